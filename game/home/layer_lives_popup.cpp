// The lives popup: the lives, the countdown to the next life, the full or
// unlimited state and the refill perk's badge, redrawn every second.
#include <string>

#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/text_setters.h"
#include "game/home/item_store.h"
#include "game/home/layer_lives.h"
#include "game/play/popup_layout.h"

namespace {

// Name-table slots of the layout and its widgets.
constexpr int kSlotLayout = 1504;
constexpr int kSlotTitleHolder = 300;
constexpr int kSlotInfoPanel = 1509;
constexpr int kSlotTime = 904;
constexpr int kSlotLine = 1476;
constexpr int kSlotState = 1513;
constexpr int kSlotCount = 181;
constexpr int kSlotPerkBadge = 903;
constexpr int kSlotClose = 290;
constexpr int kSlotConfirm = 436;

constexpr int kTextTitle = 0;
constexpr int kTextNextLife = 1;
constexpr int kTextFull = 2;
constexpr int kTextConfirm = 3;
constexpr int kTextUnlimited = 4;
constexpr int kStateLines = 2;

constexpr GameItem kRefillPerk = 34;
// An "8" turned upright on its side reads as infinity.
constexpr const char* kInfinity = "8";
constexpr float kInfinityTurn = 90;
constexpr const char* kTickKey = "lives_popup_tick";

engine::ui::Text* textBySlot(engine::Node* node, int slot) {
  return dynamic_cast<engine::ui::Text*>(childBySlot(node, slot));
}

void setShown(engine::Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

}  // namespace

LayerLives* LayerLives::create() { return engine::createAutoreleased<LayerLives>(); }

// Widgets that are not found stay null, and refresh tests for that before using them. The first
// refresh runs here so that the popup does not wait a second for its first values.
bool LayerLives::init() {
  if (!engine::Layer::init()) return false;
  root_ = openPopup(this, kSlotLayout, timeline_);
  engine::Node* panel = popupPanel(root_.get());
  setSlotCaption(panel, kSlotTitleHolder, kTextTitle);
  engine::Node* info = childBySlot(panel, kSlotInfoPanel);
  timeLabel_ = textBySlot(info, kSlotTime);
  lineLabel_ = textBySlot(info, kSlotLine);
  stateLabel_ = textBySlot(info, kSlotState);
  countLabel_ = textBySlot(info, kSlotCount);
  perkBadge_ = childBySlot(info, kSlotPerkBadge);
  auto touch = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  bindPopupButton(panel, kSlotClose, 0, touch);
  bindPopupButton(panel, kSlotConfirm, 1, touch);
  setSlotCaption(panel, kSlotConfirm, kTextConfirm);
  refresh();
  schedule([this](float elapsed) { onSecondTick(elapsed); }, 1.0f, kTickKey);
  return true;
}

void LayerLives::refresh() {
  if (lineLabel_) setLocalizedText(lineLabel_.get(), kTextNextLife);
  // Unlimited lives return before refillLives, so lives earned meanwhile are not added yet. The
  // stored start is left as it is, and the first refresh after the unlimited time ends settles
  // them.
  if (hasUnlimitedLives()) {
    if (stateLabel_) setLocalizedTextLines(stateLabel_.get(), kTextUnlimited, kStateLines);
    if (countLabel_) {
      countLabel_->setString(kInfinity);
      countLabel_->setRotation(kInfinityTurn);
    }
    setShown(lineLabel_.get(), false);
    setShown(timeLabel_.get(), false);
    setShown(stateLabel_.get(), true);
    setShown(perkBadge_.get(), false);
    return;
  }
  if (stateLabel_) setLocalizedTextLines(stateLabel_.get(), kTextFull, kStateLines);
  // This call may raise the stored count, so it comes before both reads of getLivesCount below. An
  // answer of -1 leaves the old countdown text in place.
  const int secondsToNext = refillLives();
  if (timeLabel_ && secondsToNext >= 0) timeLabel_->setString(formatCountdown(secondsToNext));
  if (countLabel_) {
    countLabel_->setString(std::to_string(getLivesCount()));
    // Undoes the quarter turn of the infinity sign, which is still set when unlimited time runs
    // out while the popup is open.
    countLabel_->setRotation(0);
  }
  // With five lives the state text shows and the countdown is hidden; with four it is the other
  // way round. The perk badge depends on the perk alone.
  const bool full = getLivesCount() >= kMaxLives;
  setShown(lineLabel_.get(), !full);
  setShown(timeLabel_.get(), !full);
  setShown(stateLabel_.get(), full);
  setShown(perkBadge_.get(), ItemStore::getCount(kRefillPerk) >= 1);
}

void LayerLives::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // The tag is not read, since both buttons do the same. closing_ lets the closing start once
  // only.
  if (!showButtonPress(sender, type) || closing_) return;
  closing_ = true;
  // Stops the tick first, so that no refresh is scheduled while the popup closes.
  unschedule(kTickKey);
  closePopup(this, timeline_.get());
}

void LayerLives::onSecondTick(float) { refresh(); }
