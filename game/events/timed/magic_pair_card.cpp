/*
 * Plays a card's life as frame ranges of one timeline: laid down, turned up, turned back or taken
 * off the board. The board binds the card first, then sets its kind and calls setFace, and later
 * starts the deal frames. Taps travel back to the board, which decides what the card does next.
 * faceUp changes as soon as a turn starts, not when its frames end.
 */
#include "game/events/timed/magic_pair_card.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_look.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_spawn.h"
#include "engine/actions/action_transform.h"
#include "engine/layout/timeline.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/sound.h"
#include "game/events/timed/node_magic_pair_board.h"

namespace {

constexpr int kSlotCard = 1812;
constexpr int kSlotButton = 385;
constexpr const char* kFrontName = "front";
constexpr int kDealFirst = 1;
constexpr int kDealLast = 31;
constexpr int kUpLast = 76;
constexpr int kDownFirst = 90;
constexpr int kDownLast = 135;
constexpr int kLeaveFirst = 151;
constexpr int kLeaveLast = 189;
constexpr float kJumpDelay = 0.6333333f;
// Together with kJumpDelay this makes 0.6333 + 0.8 = 1.4333 s, the value of kLeaveSeconds. The
// board waits that long before it tests for the end of the stage, so the three must change
// together.
constexpr float kJumpSeconds = 0.8f;
constexpr float kJumpSide = 200;
constexpr float kJumpEndY = -200;
constexpr float kJumpHeight = 500;
constexpr std::uint8_t kFadedOpacity = 128;

}  // namespace

void MagicPairCard::bindNode(engine::Node* node, NodeMagicPairBoard* owner) {
  place = node;
  board = owner;
  if (!place) return;
  place->addChild(this);
  layout = createSlotLayout(kSlotCard);
  if (!layout) return;
  addChild(layout.get());
  timeline = runSlotLayoutTimeline(kSlotCard, layout.get());
  if (timeline) timeline->gotoFrameAndPause(0);
  front = layout->getChildByName(kFrontName);
  button = dynamic_cast<engine::ui::Widget*>(childBySlot(layout.get(), kSlotButton));
  if (button)
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
}

void MagicPairCard::setFace() {
  if (kind < 0 || kind >= kKinds) return;
  auto* sprite = dynamic_cast<engine::Sprite*>(front);
  // Kinds count from 0 and pictures from 1, so kind 14 loads item15.png.
  if (sprite) sprite->setSpriteFrame("roll/nearest/item" + std::to_string(kind + 1) + ".png");
}

void MagicPairCard::deal() {
  faceUp = false;
  if (timeline) timeline->play(kDealFirst, kDealLast, false);
}

void MagicPairCard::flipUp() {
  faceUp = true;
  // Starts on the frame where the deal stopped, so the card turns without a jump.
  if (timeline) timeline->play(kDealLast, kUpLast, false);
}

void MagicPairCard::flipDown() {
  faceUp = false;
  if (timeline) timeline->play(kDownFirst, kDownLast, false);
}

void MagicPairCard::flyAway(int direction) {
  faceUp = false;
  if (timeline) timeline->play(kLeaveFirst, kLeaveLast, false);
  // The x is relative to the card, the y is absolute within its place: from x 0 with direction -1
  // the jump ends at (-200, -200).
  const engine::Vec2 to(getPositionX() + kJumpSide * static_cast<float>(direction), kJumpEndY);
  runAction(engine::Sequence::create(
      engine::DelayTime::create(kJumpDelay), engine::CallFunc::create([] { playSound("bd_cry_careless", false); }),
      engine::Spawn::create(engine::JumpTo::create(kJumpSeconds, to, kJumpHeight, 1),
                            engine::RotateBy::create(kJumpSeconds, 360.0f * static_cast<float>(direction)),
                            engine::FadeTo::create(kJumpSeconds, kFadedOpacity)),
      engine::RemoveSelf::create()));
}

void MagicPairCard::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!board || board->busy) return;
  if (showButtonPress(sender, type)) board->onCardTapped(this);
}
