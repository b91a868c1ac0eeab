// The chest icons' shared behaviour: binding, the redraw from the stored
// count, the tip and the opening of the chest popup.
#include "game/home/item_chest_icon.h"

#include <algorithm>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener.h"
#include "engine/core/notification_center.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/name_table.h"
#include "game/core/node_actions.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/home_item_standins.h"
#include "game/home/item_level_chest.h"
#include "game/home/layer_chest_open.h"
#include "game/home/item_star_chest.h"

namespace {

// Name-table slots of the chest layout and its widgets.
constexpr int kSlotLayout = 941;
constexpr int kSlotButton = 385;
constexpr int kSlotPicture = 943;
constexpr int kSlotChestHolder = 944;
constexpr int kSlotPerkBadge = 159;
constexpr int kSlotReadySign = 743;
constexpr int kSlotTip = 947;
constexpr int kSlotTipText = 949;
constexpr int kSlotOpenButton = 948;
constexpr int kSlotProgress = 950;
constexpr int kSlotBar = 4;
constexpr const char* kTextChild = "Text";

constexpr int kOpenTextId = 35;
constexpr int kTipLines = 2;
constexpr int kTipOpenFrom = 20;
constexpr int kTipOpenTo = 40;
constexpr int kTipCloseFrom = 50;
constexpr int kTipCloseTo = 70;
// The closing frames 50 to 70 are 20 frames, a third of a second at 60 frames per second; hiding
// the tip sooner would cut them off.
constexpr float kTipHideDelay = 1.0f / 3.0f;
// Counted from the start of the opening frames, not from their end.
constexpr float kTipShownSeconds = 2.5f;

constexpr float kChestTimeScale = 0.9f;
constexpr float kChestScale = 0.25f;
constexpr const char* kIdle = "idle";
constexpr const char* kStandby = "standby";

constexpr const char* kFingerSkeleton = "att_online/att_more/dq_doily_beenies";
constexpr const char* kFingerAnimation = "animation";
const engine::Vec2 kFingerPosition(-55, 50);
constexpr float kFingerRotation = 270;

constexpr const char* kTouchSound = "bd_she_profile";

engine::ui::Text* textOf(engine::Node* node) {
  return node ? node->getChildByName<engine::ui::Text>(kTextChild) : nullptr;
}
void setShown(engine::Node* node, bool shown) {
  if (node) node->setVisible(shown);
}
engine::SkeletonAnimation* makeSkeleton(const std::string& stem) {
  return engine::SkeletonAnimation::createWithFile(stem + ".skel", stem + ".atlas");
}

}  // namespace

// The notification center and both buttons hold callbacks into this icon, so all are released
// before it goes.
ItemChestIcon::~ItemChestIcon() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  if (button_) button_->addTouchEventListener(nullptr);
  if (openButton_) openButton_->addTouchEventListener(nullptr);
}

// Collects the widgets first and draws last, so that refresh finds everything in place. Widgets
// absent from the layout stay null, and the later steps test for that.
void ItemChestIcon::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  timeline_ = runLayoutTimeline(holder, getNameById(kSlotLayout), 0);
  // Added under its own name, which lets it be looked up on the parent.
  if (parent) parent->addChild(this, 0, iconName());
  // Both buttons share one handler, so either of them opens a full chest.
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(holder, kSlotButton));
  openButton_ = dynamic_cast<engine::ui::Widget*>(childBySlot(holder, kSlotOpenButton));
  if (button_) button_->addTouchEventListener(handler);
  if (openButton_) openButton_->addTouchEventListener(handler);
  picture_ = childBySlot(holder, kSlotPicture);
  // A chest without a filling picture hides it once here; refresh leaves that picture alone
  // afterwards.
  if (!chest_.pictureWhileFilling) setShown(picture_.get(), false);
  perkBadge_ = childBySlot(holder, kSlotPerkBadge);
  readySign_ = childBySlot(holder, kSlotReadySign);
  progress_ = childBySlot(holder, kSlotProgress);
  bar_ = dynamic_cast<engine::ui::LoadingBar*>(childBySlot(progress_.get(), kSlotBar));
  label_ = textOf(progress_.get());
  if (engine::Node* chestHolder = childBySlot(holder, kSlotChestHolder)) {
    skeleton_ = makeSkeleton(chest_.skeleton);
    if (skeleton_) {
      skeleton_->setTimeScale(kChestTimeScale);
      skeleton_->setScale(kChestScale);
      skeleton_->setPosition(engine::Vec2(0, 0));
      skeleton_->setAnimation(0, kIdle, true);
      // Matches the animation just started, so the first refresh of a filling chest does not start
      // it over.
      idle_ = true;
      chestHolder->addChild(skeleton_.get());
    }
  }
  tip_ = childBySlot(holder, kSlotTip);
  tipText_ = textOf(childBySlot(tip_.get(), kSlotTipText));
  setShown(tip_.get(), false);
  if (tipText_) setLocalizedTextLines(tipText_.get(), chest_.tipTextId, kTipLines);
  if (engine::ui::Text* openText = textOf(openButton_.get())) setLocalizedText(openText, kOpenTextId);
  tipOpen_ = false;

  // Any touch-down anywhere closes the tip; the touch goes on to whatever it meets.
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(false);
  listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
    hideTip();
    return false;
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  engine::NotificationCenter::getInstance()->addObserver(this, &ItemChestIcon::onRefreshNotice, chest_.refreshNotice);
  refresh();
}

void ItemChestIcon::onRefreshNotice(engine::Ref*) { refresh(); }

// Redraws the whole icon from the stored count and the goal, and can be called at any time. The
// chest is either filling, with bar and label, or full, with ready sign and open button.
void ItemChestIcon::refresh() {
  const int percent = ItemStore::getCount(chest_.perk);
  setShown(perkBadge_.get(), percent > 0);
  if (engine::ui::Text* openText = textOf(openButton_.get())) setLocalizedText(openText, kOpenTextId);
  // Comes before goal() is read, because the perk changes the goal; at 0 percent the goal stays as
  // it is.
  if (percent >= 1) applyPerk(percent);
  const int c = count();
  const int target = goal();
  const bool full = c >= target;
  if (!full) {
    // The animation is set only when the state changes. Setting it on every refresh would throw
    // the loop back to its beginning.
    if (skeleton_ && !idle_) skeleton_->setAnimation(0, kIdle, true);
    idle_ = true;
  } else {
    // The finger appears on a full chest until one has been opened, which sets the guide key to 1.
    // The lookup by name keeps repeated refreshes from stacking several fingers.
    if (getIntSetting(chest_.guideKey, 0) == 0 && button_ && !button_->getChildByName(kGuideName)) {
      if (engine::SkeletonAnimation* finger = makeSkeleton(kFingerSkeleton)) {
        finger->setAnimation(0, kFingerAnimation, true);
        finger->setPosition(kFingerPosition);
        finger->setRotation(kFingerRotation);
        button_->addChild(finger, 0, kGuideName);
      }
    }
    if (skeleton_ && idle_) skeleton_->setAnimation(0, kStandby, true);
    idle_ = false;
  }
  setShown(readySign_.get(), full);
  setShown(openButton_.get(), full);
  setShown(progress_.get(), !full);
  if (chest_.pictureWhileFilling) setShown(picture_.get(), !full);
  if (label_) label_->setString(std::to_string(c) + "/" + std::to_string(target));
  // The casts keep the fraction: 5 of 20 gives 0.25 and a bar at 25, where integer division would
  // give 0.
  if (bar_) bar_->setPercent(static_cast<float>(c) / static_cast<float>(target) * 100.0f);
}

void ItemChestIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound(kTouchSound, false);
  if (tipText_) setLocalizedTextLines(tipText_.get(), chest_.tipTextId, kTipLines);
  // Tested before the tip, so a full chest opens its popup and never shows the tip.
  if (count() >= goal()) {
    openChest();
    return;
  }
  if (tipOpen_) {
    closeTip();
    return;
  }
  if (!tip_) return;
  tip_->setVisible(true);
  // At most one of the two tips stays open, so the other chest's tip is closed here.
  if (ItemChestIcon* other = twin()) other->hideTip();
  // A tip closed less than a third of a second ago still has its delayed Hide pending, which would
  // make the newly opened tip vanish.
  tip_->stopAllActions();
  if (timeline_) timeline_->play(kTipOpenFrom, kTipOpenTo, false);
  tip_->runAction(engine::Sequence::create(engine::DelayTime::create(kTipShownSeconds),
                                           engine::CallFunc::create([this] { hideTip(); })));
  tipOpen_ = true;
}

// The guard matters because every touch-down lands here: without it the closing frames would play
// on a tip that is already closed.
void ItemChestIcon::hideTip() {
  if (tipOpen_) closeTip();
}

// Stopping the actions cancels the 2.5 second timer of the opening, then the delayed Hide waits
// for the closing frames. tipOpen_ turns false at once, while the tip is still visible, so a press
// during the closing opens it again.
void ItemChestIcon::closeTip() {
  if (timeline_) timeline_->play(kTipCloseFrom, kTipCloseTo, false);
  if (tip_) {
    tip_->stopAllActions();
    tip_->runAction(engine::Sequence::create(engine::DelayTime::create(kTipHideDelay), engine::Hide::create()));
  }
  tipOpen_ = false;
}

// Marks the guide as done and removes the finger before refresh runs; with the key still 0,
// refresh would put the finger back on the full chest.
void ItemChestIcon::openChest() {
  setIntSetting(chest_.guideKey, 1);
  if (button_) button_->removeChildByName(kGuideName);
  engine::Node* parent = getParent();
  // The popup's name on the parent serves as the lock: a second press while it is open adds no
  // other popup. Without a parent only the guide is dismissed.
  if (parent && !parent->getChildByName(kPopupName)) {
    if (LayerChestOpen* popup = LayerChestOpen::create()) {
      // The kind goes in before the popup joins the scene; collectChest takes the same value to
      // choose the chest to lower.
      popup->setChestKind(chest_.kind);
      parent->addChild(popup, 0, kPopupName);
    }
  }
  refresh();
}

// Works through static calls, so no icon has to exist when the popup collects. A kind that matches
// neither chest changes nothing.
void ItemChestIcon::collectChest(int kind) {
  if (kind == ItemLevelChest::kChestKind)
    ItemLevelChest::collect();
  else if (kind == ItemStarChest::kChestKind)
    ItemStarChest::collect();
}
