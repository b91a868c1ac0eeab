/*
 * Builds one inbox row from a layout and draws the state of one mail, which it knows by index and
 * reads from the mailbox anew on each refresh instead of keeping a copy. init finds the parts and
 * prepares the grey seal; setOwner must follow, as it supplies the inbox and index and does the
 * first drawing. A tap is passed on to the inbox, and a mail notification redraws the row. Label
 * colour, timeline frame and grey seal all follow the mail's claimed flag.
 */
#include "game/home/node_mail_row.h"

#include <cstdint>
#include <string>

#include "engine/core/notification_center.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/sprite_with_effect.h"
#include "game/core/text_setters.h"
#include "game/home/layer_mailbox.h"

namespace {

constexpr int kSlotLayout = 3284;
constexpr int kSlotButton = 385;
constexpr int kSlotAge = 1540;
constexpr int kSlotName = 395;
constexpr int kSlotText = 3289;
constexpr int kSlotFrame = 3290;
constexpr int kSlotSeal = 3291;
constexpr int kSlotSealTop = 3292;
constexpr int kTextName = 539;
constexpr int kTextRow = 543;
constexpr int kRowTextLines = 2;
constexpr int kUnclaimedFrame = 0;
constexpr int kClaimedFrame = 1;
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr const char* kTouchSound = "bd_she_profile";
const engine::Color4B kClaimedColour(131, 131, 131, 255);
const engine::Color4B kUnclaimedColour(195, 116, 54, 255);

// A null node or one that is not a text fails the cast and is skipped.
void colourLabel(engine::Node* node, const engine::Color4B& colour) {
  if (auto* text = dynamic_cast<engine::ui::Text*>(node)) text->setTextColor(colour);
}

}  // namespace

NodeMailRow* NodeMailRow::create() { return engine::createAutoreleased<NodeMailRow>(); }

NodeMailRow::~NodeMailRow() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  // The listener captures this row. Clearing it keeps a button that something else still holds
  // from calling into a destroyed row.
  if (button_) button_->addTouchEventListener(nullptr);
}

bool NodeMailRow::init() {
  if (!engine::Node::init()) return false;
  const std::string file = getNameById(kSlotLayout);
  root_ = engine::LayoutReader::createNode(file);
  // Without a layout init still succeeds; the uses of the parts further down check for null.
  if (root_) {
    addChild(root_.get());
    timeline_ = engine::LayoutReader::createTimeline(file);
    if (timeline_) {
      timeline_->runOn(root_.get());
      // The timeline is not played but serves as a switch between two looks: it stays paused on
      // frame 0 for an unclaimed mail or frame 1 for a claimed one.
      timeline_->gotoFrameAndPause(kUnclaimedFrame);
    }
  }
  engine::Node* root = root_.get();
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(root, kSlotButton));
  if (button_) {
    // The list under the row still scrolls.
    button_->setSwallowTouches(false);
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  }
  age_ = childBySlot(root, kSlotAge);
  name_ = childBySlot(root, kSlotName);
  text_ = childBySlot(root, kSlotText);
  frame_ = childBySlot(root, kSlotFrame);
  if (auto* name = dynamic_cast<engine::ui::Text*>(name_.get())) setLocalizedText(name, kTextName);
  if (auto* text = dynamic_cast<engine::ui::Text*>(text_.get())) setLocalizedTextLines(text, kTextRow, kRowTextLines);

  // The claimed look: a grey copy of the seal and of its top, beside the seal.
  auto* seal = dynamic_cast<engine::Sprite*>(childBySlot(root, kSlotSeal));
  if (seal && seal->getParent()) {
    // The copy becomes a sibling of the seal, and refresh shows or hides it.
    if (SpriteWithEffect* grey = SpriteWithEffect::makeGrayNode(seal)) {
      seal->getParent()->addChild(grey);
      greySeal_ = grey;
      if (auto* top = dynamic_cast<engine::Sprite*>(childBySlot(seal, kSlotSealTop))) {
        // The top's copy hangs under the grey seal, so one setVisible call covers both.
        if (SpriteWithEffect* greyTop = SpriteWithEffect::makeGrayNode(top)) grey->addChild(greyTop);
      }
    }
  }
  engine::NotificationCenter::getInstance()->addObserver(this, &NodeMailRow::onMailChanged, kNotificationMailChanged);
  return true;
}

// Until this runs the index is -1 and no inbox is linked, so a tap selects nothing.
void NodeMailRow::setOwner(LayerMailbox* inbox, int index) {
  inbox_ = inbox;
  index_ = index;
  refresh(false);
}

// The frame's visibility is the row's sole record of being selected; a row without a frame reads
// as unselected.
bool NodeMailRow::isSelected() const { return frame_ && frame_->isVisible(); }

void NodeMailRow::refresh(bool selected) {
  const Mail m = LayerMailbox::mailAt(index_);
  if (frame_) frame_->setVisible(selected);
  const engine::Color4B& colour = m.claimed ? kClaimedColour : kUnclaimedColour;
  for (engine::Node* label : {age_.get(), name_.get(), text_.get()}) colourLabel(label, colour);
  if (timeline_) timeline_->gotoFrameAndPause(m.claimed ? kClaimedFrame : kUnclaimedFrame);
  if (greySeal_) greySeal_->setVisible(m.claimed);
  if (auto* age = dynamic_cast<engine::ui::Text*>(age_.get())) {
    // Whole days, rounded down: 200000 seconds show "2D" and anything under 86400 shows "0D". The
    // subtraction is done in 64 bits so it cannot overflow.
    const std::int64_t days = (static_cast<std::int64_t>(getNowSecs()) - m.time) / kSecondsPerDay;
    age->setString(std::to_string(days) + "D");
  }
}

void NodeMailRow::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound(kTouchSound, false);
  // The row does not mark itself; drawing the selection is left to the inbox, through refresh.
  if (inbox_) inbox_->select(index_);
}

// Redraws without the selection frame, so a selection meant to last has to be drawn again with
// refresh(true).
void NodeMailRow::onMailChanged(engine::Ref* /*object*/) { refresh(false); }
