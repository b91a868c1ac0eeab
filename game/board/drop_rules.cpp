/*
 * Turns bubbles leaving the board into grid changes and node actions. releaseLooseHolds works on
 * the grid in one pass, while the other node functions start an animation or an effect and return
 * at once. A falling bubble and a balloon end with RemoveSelf, so the caller has nothing to take
 * down afterwards. Random numbers come from the caller, as plain values or through a callback, and
 * no state is kept between calls.
 */
#include "game/board/drop_rules.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/layout/timeline.h"
#include "engine/sprites/sprite.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/core/node_effects.h"
#include "game/core/sound.h"

namespace {

constexpr int kDropScore = 30;
constexpr int kDropScorePerPass = 40;
// Below the screen, where falling bubbles end.
constexpr float kFallEndY = -100;
constexpr float kFallBaseSeconds = 0.8f;
constexpr float kFallSecondsStep = 0.05f;
constexpr int kFallSecondsSteps = 6;
constexpr int kFallSideRange = 300;
constexpr float kFallSideHalf = 150;
constexpr int kFallHeightRange = 100;
constexpr float kFallBaseHeight = 150;
constexpr float kFallHeightPerY = 1.0f / 5;
// The balloon that floats off: layout, its colour sprite, timeline and timing.
constexpr int kSlotBalloon = 331;
constexpr int kSlotBalloonBody = 96;
constexpr int kSlotBalloonColour = 97;
constexpr int kBalloonColourSteps = 6;
constexpr float kBalloonDelayStep = 0.1f;
constexpr int kBalloonFrames = 60;
constexpr float kBalloonLinger = 1.0f;
constexpr const char* kBalloonFrameNames[] = {
    "begin/moscow/appe_mirror.png",  "begin/moscow/appe_both.png",  "begin/moscow/appe_subroutine.png",
    "begin/moscow/appe_scenery.png", "begin/moscow/appe_tiger.png", "begin/moscow/appe_skeleton.png",
};
constexpr const char* kLinkedBreakEffect = "begin/data_happen.csb";
constexpr int kLinkedBreakFrames = 60;

// A neighbour cell without a bubble counts the same as one holding an empty bubble; one neighbour
// that is neither ends the search with false.
bool onlyEmptyAround(const GridView& view, PlateIdx cell) {
  for (const PlateIdx& next : neighbourRing(view, cell))
    if (const Bubble* neighbour = view.bubbleAt(next); neighbour != nullptr && !neighbour->isEmpty()) return false;
  return true;
}

}  // namespace

void releaseLooseHolds(const GridView& view, int rows, const std::function<void(Bubble*)>& removeNow) {
  // A row count above the grid's is cut to it, and 0 looks at nothing. The scan goes forward once:
  // a hold it has passed is not looked at again when a later removal clears the cells around it.
  for (int row = 0; row < std::min(rows, view.rowCount); ++row)
    for (int column = 0; column < view.columnCount; ++column) {
      const PlateIdx cell{column, row};
      Bubble* bubble = view.bubbleAt(cell);
      if (bubble == nullptr) continue;
      const bool net = bubble->hasAttachment(BubbleAttachment::Net);
      if (!net && !isKind(bubble, BubbleTypes::Anchor)) continue;
      if (!onlyEmptyAround(view, cell)) continue;
      // The net is tested before the kind, so an anchor under a net loses only the net in this
      // call and stays on the board.
      if (net) {
        bubble->setAttachment(BubbleAttachment::Net, false);
        bubble->refresh();
      } else {
        removeNow(bubble);
      }
    }
}

int dropScore(int passes) { return kDropScore + kDropScorePerPass * passes; }

void fallOffScreen(engine::Node* node, float seconds, float x, float height) {
  node->runAction(engine::Sequence::create(
      engine::JumpTo::create(seconds, engine::Vec2{x, kFallEndY}, static_cast<float>(static_cast<int>(height)), 1),
      engine::RemoveSelf::create()));
}

void fallByDraws(engine::Node* node, int side, int lift, int time) {
  // The start is read now, because the landing x and the height are both worked out from it.
  const engine::Vec2 p = node->getPosition();
  // From (200, 500) with side 310, lift 230 and time 8: 2 steps make 0.9 s, x is 200 + 10 - 150 =
  // 60, and the height is 100 + 30 + 150 = 280. The draws must not be negative, or the remainders
  // would be too.
  fallOffScreen(node, static_cast<float>(time % kFallSecondsSteps) * kFallSecondsStep + kFallBaseSeconds,
                p.x + static_cast<float>(side % kFallSideRange) - kFallSideHalf,
                p.y * kFallHeightPerY + static_cast<float>(lift % kFallHeightRange) + kFallBaseHeight);
}

void popFloaterBalloon(engine::Node* effects, const Bubble& bubble, float scale, const std::function<int()>& wait) {
  const int colour = static_cast<int>(bubble.color());
  // The colour is the index into the six frame names plus one, so this bound also guards the
  // look-up below. Leaving here comes before wait(), so the caller's random sequence does not move
  // on.
  if (colour < 1 || colour > kBalloonColourSteps || effects == nullptr) return;
  engine::Node* balloon = createSlotLayout(kSlotBalloon);
  if (balloon == nullptr) return;
  effects->addChild(balloon);
  // The position is the bubble's own within its parent, so it fits only when the effect layer
  // shares that parent's coordinates.
  balloon->setPosition(bubble.getPosition());
  balloon->setScale(scale);
  // When the colour sprite is not found, the balloon still floats off with the picture of its
  // layout.
  if (auto* picture =
          dynamic_cast<engine::Sprite*>(childBySlot(childBySlot(balloon, kSlotBalloonBody), kSlotBalloonColour)))
    picture->setSpriteFrame(kBalloonFrameNames[colour - 1]);
  // The callback runs after this function has returned; the reference it captures keeps the
  // timeline alive until then.
  const engine::RefPtr<engine::Timeline> timeline(runSlotLayoutTimeline(kSlotBalloon, balloon));
  // A draw of 13 gives 13 % 6 = 1, so 0.1 s. Only the sound and the timeline wait: the balloon is
  // on the layer from the start and goes 1 s after they begin, here at 1.1 s.
  const float delay = static_cast<float>(wait() % kBalloonColourSteps) * kBalloonDelayStep;
  balloon->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([timeline] {
                                                playSound("bd_tha_department", false);
                                                if (timeline) timeline->play(0, kBalloonFrames, false);
                                              }),
                                              engine::DelayTime::create(kBalloonLinger), engine::RemoveSelf::create()));
}

void breakLinkedBubble(engine::Node* effects, LinkedBubble* linked, float scale) {
  // Without an effect layer only the show is left out; the bubble still goes. The effect comes
  // first because it needs the bubble's position.
  if (effects != nullptr)
    if (engine::Node* effect =
            playLayoutEffectOnce(effects, kLinkedBreakEffect, linked->getPosition(), kLinkedBreakFrames))
      effect->setScale(scale);
  if (linked->effectNode) linked->effectNode->removeFromParent();
  linked->effectNode = nullptr;
  linked->unscheduleUpdate();
  // This comes last: leaving the parent may drop the last reference to the bubble, so nothing may
  // touch it afterwards.
  linked->removeFromParent();
}
