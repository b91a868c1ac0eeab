// The shooter queue on screen: its pop-in, the refill after a shot with the jump
// into the cannon, bubbles put straight into the cannon, and the swap's ends.
#include "engine/actions/actions.h"
#include "engine/layout/timeline.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/node_actions.h"
#include "game/level/level_store.h"
#include "game/play/node_shots_counter.h"

namespace {

// The next bubble waits beside the cannon at this share of the board scale.
constexpr float kNextBubbleShare = 0.85f;
constexpr float kPopInSeconds = 1.0f / 3.0f;
// Slot 1 pops in at 1 - 0.15 = 0.85 of the board scale, the same as kNextBubbleShare. The two must
// agree, or the waiting bubble's size would differ between the pop-in and a refill.
constexpr float kPopInShrinkPerSlot = 0.15f;
// The cannon's timeline plays up to its rest frame when the queue shows.
constexpr int kCannonRestFrame = 52;
// The refill's jump from slot 1 into the cannon.
constexpr float kJumpSeconds = 0.2f;
constexpr float kJumpHeight = 50;

bool isPlaceholder(const Bubble* bubble) { return bubble->kind == static_cast<int>(BubbleTypes::Empty); }

}  // namespace

// Grows the queue's bubbles from nothing after the delay. With recolour set, the normal bubbles
// among the first two get new colours before they are refreshed, so the new colour shows from the
// start.
void LayerGameplay::showShooterBubbles(float delay, bool recolour) {
  if (recolour)
    for (std::size_t i = 0; i < shooterBubbles.size() && i < 2; ++i)
      if (NormalBubble* normal = shooterBubbles[i]->asNormalBubble();
          normal != nullptr && shooterBubbles[i]->kind == static_cast<int>(BubbleTypes::Normal))
        normal->colour = pickNextShooterColour();

  const int shotsLeft = shotsCounter ? shotsCounter->shotsLeft : 0;
  for (std::size_t i = 0; i < shooterBubbles.size(); ++i) {
    Bubble* bubble = shooterBubbles[i].get();
    if (isPlaceholder(bubble)) continue;
    bubble->refresh();
    bubble->setScale(0);
    // With fewer than two shots left, the bubble in slot 1 stays at scale 0.
    if (i == 1 && shotsLeft < 2) continue;
    bubble->setVisible(true);
    const bool cannon = i == 0;
    const float scale = (1 - kPopInShrinkPerSlot * static_cast<float>(i)) * bubbleScale;
    bubble->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([this, cannon] {
                                   // The ring, aim line, crowns and guide belong to the cannon, so
                                   // they follow slot 0 alone and run once per showing.
                                   if (!cannon) return;
                                   if (shotsCounter && shotsCounter->ring) shotsCounter->ring->setVisible(true);
                                   if (shooterRingTimeline)
                                     shooterRingTimeline->gotoFrameAndPlay(0, kCannonRestFrame, false);
                                 }),
                                 engine::EaseBackOut::create(engine::ScaleTo::create(kPopInSeconds, scale)),
                                 engine::CallFunc::create([this, cannon] {
                                   if (!cannon) return;
                                   updateAimLineColour();
                                   updateCrownColours(visibleRowLimit + kCrownRowsBeyondVisible);
                                   showFirstBoardGuide();
                                 })));
  }
}

void LayerGameplay::refillShooterQueue(float delay) {
  // A hidden front bubble is the sign that it was shot. While it is visible the cannon counts as
  // loaded and nothing is refilled.
  if (shooterBubbles.empty() || shooterBubbles.front()->isVisible()) return;
  const engine::Vec2 slot0 = !bottomBubblePoses.empty() ? bottomBubblePoses[0] : cannonPosition;
  const engine::Vec2 slot1 = bottomBubblePoses.size() > 1 ? bottomBubblePoses[1] : slot0;

  // The ornament hangs on the old cannon bubble. This reference keeps it alive between parents,
  // and detaching it without cleanup keeps its running actions.
  engine::RefPtr<engine::Node> ornament = shooterQueueOrnament;
  if (ornament) ornament->removeFromParentAndCleanup(false);
  shooterBubbles.front()->removeFromParent();
  shooterBubbles.erase(shooterBubbles.begin());
  // One new bubble is made when fewer than two remain, so a longer prepared queue is used up
  // first.
  if (shooterBubbles.size() < 2) {
    NormalBubble* next = NormalBubble::create(pickNextShooterColour());
    if (next != nullptr) {
      addChild(next);
      next->setScale(0);
      next->setPosition(slot0);
      next->refresh();
      shooterBubbles.emplace_back(next);
    }
  }
  if (shooterBubbles.empty()) return;
  Bubble* cannonBubble = shooterBubbles.front().get();
  if (ornament) {
    cannonBubble->addChild(ornament.get());
    ornament->setPosition(0, 0);
    // Stays hidden during the jump and is shown again by the landing step below.
    ornament->setVisible(false);
  }
  updateCrownColours(visibleRowLimit + kCrownRowsBeyondVisible);

  // A growth or pop-in still running would fight the position and scale set next.
  stopNodeActions(cannonBubble);
  cannonBubble->setPosition(slot1);
  cannonBubble->setScale(kNextBubbleShare * bubbleScale);
  cannonBubble->runAction(
      engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(),
                               engine::Spawn::create(engine::JumpTo::create(kJumpSeconds, slot0, kJumpHeight, 1),
                                                     engine::ScaleTo::create(kJumpSeconds, bubbleScale)),
                               engine::CallFunc::create([this, cannonBubble] {
                                 // The goal may be reached while the bubble is in the air, so this
                                 // is tested on landing.
                                 if (goalReached) cannonBubble->setVisible(false);
                                 if (shooterQueueOrnament) shooterQueueOrnament->setVisible(true);
                                 updateAimLineColour();
                               })));

  if (shooterBubbles.size() < 2) return;
  Bubble* next = shooterBubbles[1].get();
  // A missing counter is treated like fewer than two shots, and the waiting bubble stays at scale
  // 0.
  if (shotsCounter == nullptr || shotsCounter->shotsLeft < 2) {
    next->setScale(0);
    return;
  }
  next->setPosition(slot1);
  next->setScale(0);
  // Grows over the same 0.2 seconds as the cannon bubble's jump, so both finish together.
  next->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                           engine::ScaleTo::create(kJumpSeconds, kNextBubbleShare * bubbleScale)));
}

// Adds an extra bubble at the front of the queue. A real bubble already there moves back one slot,
// while a placeholder is removed.
void LayerGameplay::putBubbleInCannon(Bubble* bubble) {
  if (bubble == nullptr) return;
  engine::RefPtr<Bubble> keep(bubble);
  // The bubble comes on top of the level's shots, so the counter goes up by one to pay for it.
  if (shotsCounter) shotsCounter->changeShotsLeft(1, false);
  if (shooterQueueOrnament) {
    // Moved before the placeholder is removed, since the ornament may be hanging on it.
    moveToParent(shooterQueueOrnament.get(), bubble);
    shooterQueueOrnament->setPosition(0, 0);
  }
  bubble->setPosition(bottomBubblePoses.empty() ? cannonPosition : bottomBubblePoses[0]);
  if (!shooterBubbles.empty() && isPlaceholder(shooterBubbles.front().get())) {
    shooterBubbles.front()->removeFromParent();
    shooterBubbles.erase(shooterBubbles.begin());
  }
  shooterBubbles.insert(shooterBubbles.begin(), keep);
  updateShooterDisplay();
}

void LayerGameplay::finishSwapIntoCannon() {
  // The ornament is shown before the display and aim line are updated for the bubble now in the
  // cannon.
  if (shooterQueueOrnament) shooterQueueOrnament->setVisible(true);
  updateShooterDisplay();
  updateAimLineColour();
}
