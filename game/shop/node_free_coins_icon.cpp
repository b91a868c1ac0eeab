/*
 * Drives an icon whose widgets live under a holder made elsewhere; this node itself supplies the
 * timer and the touch handling. bindNode finds the widgets, applies the level lock and starts a
 * one-second tick, and each tick runs refresh, which asks LayerFreeCoins for the watches left or
 * the time to the next one. The popup is added to the parent given to bindNode.
 */
#include "game/shop/node_free_coins_icon.h"

#include <string>

#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/node_video_watcher.h"
#include "game/core/text_setters.h"
#include "game/level/level_store.h"
#include "game/shop/layer_free_coins.h"

namespace {

constexpr int kSlotTimeline = 2244;
constexpr int kSlotButton = 385;
constexpr int kSlotLabelHolder = 298;
constexpr int kSlotBadge = 743;
constexpr int kSlotPopupName = 3063;
constexpr const char* kTextChild = "Text";
constexpr const char* kNodeName = "NodeFreeCoinsIcon";
constexpr int kLoopLastFrame = 110;
constexpr int kTextLabel = 22;
const engine::Color3B kLockedTint(200, 200, 200);

bool unlocked() { return LevelStore::getCurrentLevel() >= NodeFreeCoinsIcon::kMinLevel; }

}  // namespace

NodeFreeCoinsIcon* NodeFreeCoinsIcon::create() { return engine::createAutoreleased<NodeFreeCoinsIcon>(); }

// The listener captures this icon, while the button belongs to the holder's tree and can live
// longer.
NodeFreeCoinsIcon::~NodeFreeCoinsIcon() {
  if (button_) button_->addTouchEventListener(nullptr);
}

bool NodeFreeCoinsIcon::init() { return engine::Node::init(); }

void NodeFreeCoinsIcon::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  if (engine::Timeline* timeline = runSlotLayoutTimeline(kSlotTimeline, holder)) {
    timeline_ = timeline;
    timeline->play(0, kLoopLastFrame, true);
  }
  if (parent) parent->addChild(this, 0, kNodeName);
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(holder, kSlotButton));
  engine::Node* labelHolder = childBySlot(button_.get(), kSlotLabelHolder);
  if (labelHolder) label_ = labelHolder->getChildByName<engine::ui::Text>(kTextChild);
  badge_ = childBySlot(button_.get(), kSlotBadge);
  if (badge_) badgeCount_ = badge_->getChildByName<engine::ui::Text>(kTextChild);
  if (button_)
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); });
  if (holder) {
    // The tint, the label's visibility and the button's lock are decided only here; refresh does
    // not undo them when the level rises later.
    if (unlocked()) {
      holder->setVisible(true);
    } else {
      holder->setColor(kLockedTint);
      if (badge_) badge_->setVisible(false);
      if (labelHolder) labelHolder->setVisible(false);
      if (button_) button_->setEnabled(false);
    }
  }
  refresh();
  schedule(&NodeFreeCoinsIcon::onSecondTick, 1.0f);
}

void NodeFreeCoinsIcon::refresh() {
  // Due watches are given back before the count is read, otherwise the icon would show the old
  // count until the next tick.
  LayerFreeCoins::refreshFreeCoinsWatches();
  const int watches = LayerFreeCoins::getWatches();
  if (badgeCount_) badgeCount_->setString(std::to_string(watches));
  if (watches > 0) {
    if (label_) setLocalizedText(label_.get(), kTextLabel);
    if (badge_) {
      // With a video ready but the level too low, neither branch runs and the badge stays hidden
      // as bindNode left it.
      if (!NodeVideoWatcher::isReady)
        badge_->setVisible(false);
      else if (unlocked())
        badge_->setVisible(true);
    }
    return;
  }
  // The sum is done in long long so that start plus duration cannot overflow an int. A result of 0
  // is still shown; a negative one leaves the previous text in place.
  const long long left =
      static_cast<long long>(LayerFreeCoins::getRegainStart()) + LayerFreeCoins::kRegainSeconds - getNowSecs();
  if (left >= 0 && label_) setFittedText(label_.get(), formatCountdownShort(static_cast<int>(left)));
  if (badge_) badge_->setVisible(false);
}

void NodeFreeCoinsIcon::onSecondTick(float) { refresh(); }

void NodeFreeCoinsIcon::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  // A disabled button takes no touch; the level gate holds for a call from elsewhere too.
  if (!unlocked()) return;
  engine::Node* parent = getParent();
  const std::string name = getNameById(kSlotPopupName);
  // The popup is found by its name, so while one is open another tap adds nothing.
  if (!parent || parent->getChildByName(name)) return;
  if (LayerFreeCoins* popup = LayerFreeCoins::create()) parent->addChild(popup, 0, name);
}
