/*
 * Runs a monthly reward track with a free and a VIP side, and the screen that shows it. Won
 * levels, the VIP flag, the month and the claims live in the settings store; the two static claim
 * lists are only a cache, reloaded before they are read here. checkMonth() compares the stored
 * month with the clock and resets the pass when a later month has come. Claims go through
 * claimStep(), which stores goods and mark together, after which the screen calls refresh() to
 * redraw all rows from the store.
 */
#include "game/events/timed/layer_monthly_pass.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/notification_center.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/java_bridge.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_level_pass.h"
#include "game/events/timed/layer_monthly_pass_unlock.h"
#include "game/guide/layer_guide.h"
#include "game/home/home_popup_chooser.h"
#include "game/play/popup_layout.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/core/split_string.h"
#include "game/events/timed/layer_multi_reward.h"
#include "game/level/level_store.h"

namespace {

constexpr const char* kFinishedLevelsKey = "monthly_finished_level";
constexpr const char* kVipKey = "monthly_vip";
constexpr const char* kMonthKey = "monthly_index";
// The stamp's year and month as YYYYMM, beside the month alone: it tells a
// clock set back from a new month. Absent in stores written before it.
constexpr const char* kStampKey = "monthly_stamp";
constexpr const char* kCollectedKey = "monthly_collected";
constexpr const char* kCollectedVipKey = "monthly_collected_vip";
// Puts the free reward popup above the offer popup, which is added to the same parent at 2.
constexpr int kFreePopupZ = 3;
// resetEvent() walks the ids from first to last, so the perks must stay one unbroken range.
constexpr GameItem kFirstPerk = 33;
constexpr GameItem kLastPerk = 36;

// A piece counts as claimed when it reads as a decimal number other than 0;
// anything else (a damaged string) reads unclaimed.
bool pieceClaimed(const std::string& piece) {
  if (piece.empty()) return false;
  char* end = nullptr;
  const long value = std::strtol(piece.c_str(), &end, 10);
  // When no digits are read, end stays at the start of the text. So "1" and "7x" count as claimed,
  // while "0" and "x1" do not.
  return end != piece.c_str() && value != 0;
}

// Rebuilds the list from text such as "1*0*1", which marks steps 1 and 3. Short or empty text is
// padded with false, so callers can index any step below kSteps without a further check.
void loadTrack(std::vector<bool>& flags, const char* key) {
  flags.clear();
  const std::string text = getStringSetting(key, "");
  if (!text.empty())
    for (const std::string& piece : splitString(text, "*", false)) flags.push_back(pieceClaimed(piece));
  while (flags.size() < static_cast<std::size_t>(LayerMonthlyPass::kSteps)) flags.push_back(false);
}

// Writes the form that loadTrack() reads: true, false, true becomes "1*0*1", with the star only
// between entries.
void saveTrack(const std::vector<bool>& flags, const char* key) {
  std::string text;
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (i != 0) text += '*';
    text += flags[i] ? '1' : '0';
  }
  setStringSetting(key, text);
}

}  // namespace

// Entry i belongs with entry i of normalCounts, so both tables must be edited together: step 1 has
// index 0 and gives item 14, 1000 times.
const std::array<GameItem, LayerMonthlyPass::kSteps> LayerMonthlyPass::noramlRewards{
    14, 5, 6, 4, 14, 3, 4, 5, 2, 14, 5, 6, 3, 4, 14, 3, 4, 5, 6, 14, 5, 6, 3, 4, 14, 0, 1, 2, 15, 14};
const std::array<int, LayerMonthlyPass::kSteps> LayerMonthlyPass::normalCounts{
    1000, 1, 1, 1, 1500, 1, 1, 1, 1, 2000, 1, 1, 1, 1, 2500, 1, 1, 1, 1, 3000, 1, 1, 1, 1, 4000, 1, 1, 1, 1, 5000};
// Paired by index with vipCounts: step 8 has index 7 and gives 10 of item 35. Items 33 to 36 occur
// only in this track, and resetEvent() takes them away again when the month ends.
const std::array<GameItem, LayerMonthlyPass::kSteps> LayerMonthlyPass::vipRewards{
    37, 0, 1, 2, 14, 3, 4, 35, 36, 14, 5, 6, 34, 33, 14, 3, 4, 35, 36, 14, 5, 6, 34, 33, 14, 0, 1, 2, 4, 14};
const std::array<int, LayerMonthlyPass::kSteps> LayerMonthlyPass::vipCounts{5, 5, 5,  5,  20000, 5, 5, 10, 10, 20000,
                                                                            5, 5, 15, 15, 20000, 5, 5, 15, 15, 20000,
                                                                            5, 5, 35, 35, 20000, 5, 5, 5,  5,  20000};

// Both lists are empty until loadClaims() first runs, so code that indexes them must call it
// before.
std::vector<bool> LayerMonthlyPass::collected;
std::vector<bool> LayerMonthlyPass::collectedVip;

// Wins below the first counted level leave the counter alone, the same limit that checkMonth() and
// shouldAutoShow() use.
void LayerMonthlyPass::addWonLevel() {
  if (LevelStore::getCurrentLevel() < kFirstCountedLevel) return;
  setIntSetting(kFinishedLevelsKey, getIntSetting(kFinishedLevelsKey, 0) + 1);
}

void LayerMonthlyPass::setVip() { setIntSetting(kVipKey, 1); }

bool LayerMonthlyPass::isVip() { return getIntSetting(kVipKey, 0) == 1; }

bool LayerMonthlyPass::shouldAutoShow() { return LevelStore::getCurrentLevel() >= kFirstCountedLevel; }

// A negative stored count reads as 0, which keeps the divisions and remainders taken from it out
// of negative numbers.
int LayerMonthlyPass::getFinishedLevels() { return std::max(0, getIntSetting(kFinishedLevelsKey, 0)); }

// The division drops unfinished steps: at 10 levels a step, 37 levels give 3 steps. Further wins
// after the last step still raise the level count, but the result stays at kSteps, so it can bound
// a loop over the claim lists.
int LayerMonthlyPass::getReachedSteps() { return std::min(kSteps, getFinishedLevels() / kStepLevels); }

namespace {

// Two decimal digits are left for the month, so May 2030 gives 203005, and dividing by 100 splits
// it again.
int currentStamp() { return getYear() * 100 + getMonth(); }

// The stored stamp as a month number (year x 12 + month - 1), when it is a
// month and agrees with the stored month; nothing otherwise.
std::optional<int> storedStampMonth(int stampedMonth) {
  const int stamp = getIntSetting(kStampKey, 0);
  const int year = stamp / 100;
  const int month = stamp % 100;
  // An absent stamp reads as 0 and fails the year test. A stamp that disagrees with the stored
  // month is not used either, and checkMonth() then falls back to comparing the month alone.
  if (year < 1970 || month < 1 || month > 12 || month != stampedMonth) return std::nullopt;
  // Counting months without a break makes year ends plain: December 2030 is 24371 and January 2031
  // is 24372. getMonthNumber() must count the same way, because checkMonth() compares the two.
  return year * 12 + (month - 1);
}

}  // namespace

// Reading can also write: with no valid month stored, this stamps the current one and returns it.
// That is how a pass gets its month after resetEvent() has set it to 0.
int LayerMonthlyPass::stampedMonth() {
  const int stored = getIntSetting(kMonthKey, 0);
  if (stored >= 1 && stored <= 12) return stored;
  // Not stamped yet, or a value that is no month: this month is the pass's.
  if (stored != 0) ENGINE_LOG_INFO("monthly pass: stored month %d is no month, stamped again", stored);
  const int month = getMonth();
  // Month and stamp go in as one step, because storedStampMonth() rejects a stamp whose month
  // differs from the stored one.
  engine::KeyValueStore::getInstance()->transaction([month] {
    setIntSetting(kMonthKey, month);
    setIntSetting(kStampKey, currentStamp());
  });
  return month;
}

// Returns true only when the pass was reset by this call. With a usable stamp, the same or an
// earlier month keeps the pass and a later one resets it; without one, only a different month
// number resets it.
bool LayerMonthlyPass::checkMonth() {
  if (LevelStore::getCurrentLevel() < kFirstCountedLevel) return false;
  // This has to come before the stamp is read, since it may write that stamp. On a fresh store the
  // two months then match and nothing is reset.
  const int stamped = stampedMonth();
  if (const std::optional<int> stampMonth = storedStampMonth(stamped)) {
    const int now = getMonthNumber();
    // The year is part of the comparison: a pass from May 2030 opened in May 2031 is 12 months old
    // and gets reset, although the month alone would match.
    if (now == *stampMonth) return false;
    // A clock set back or a time zone moved across a month's end: the pass, and a VIP bought for it, stay.
    if (now < *stampMonth) {
      ENGINE_LOG_INFO("monthly pass: the clock reads a month before the pass's (%d), the pass stays",
                      getIntSetting(kStampKey, 0));
      return false;
    }
  } else if (stamped == getMonth()) {
    // Stamped before the full stamp was kept: this month's pass gets it now.
    setIntSetting(kStampKey, currentStamp());
    return false;
  }
  ENGINE_LOG_INFO("monthly pass: month %d over, the pass starts again in month %d", stamped, getMonth());
  // The new month's pass (its stamp, progress and VIP) is one store step.
  engine::KeyValueStore::getInstance()->transaction([] { resetEvent(); });
  return true;
}

// Leaves the month at 0, so the next stampedMonth() call writes the new month and stamp. The
// cached claim lists are not touched here, so they are out of date until loadClaims() runs again.
void LayerMonthlyPass::resetEvent() {
  setIntSetting(kVipKey, 0);
  setStringSetting(kCollectedKey, "");
  setStringSetting(kCollectedVipKey, "");
  setIntSetting(kFinishedLevelsKey, 0);
  setIntSetting(kMonthKey, 0);
  // Adding the negative of the held count brings each perk to zero: 15 held means adding -15.
  for (GameItem perk = kFirstPerk; perk <= kLastPerk; ++perk) ItemStore::addItem(perk, -ItemStore::getCount(perk));
}

void LayerMonthlyPass::loadClaims() {
  loadTrack(collected, kCollectedKey);
  loadTrack(collectedVip, kCollectedVipKey);
}

// Writes both lists whole, so they should be freshly loaded before a flag is changed.
void LayerMonthlyPass::saveClaims() {
  // A list that was never loaded is empty, and saving it would wipe the stored claims. Loading
  // here replaces whatever the lists held.
  if (collected.size() < static_cast<std::size_t>(kSteps) || collectedVip.size() < static_cast<std::size_t>(kSteps))
    loadClaims();
  saveTrack(collected, kCollectedKey);
  saveTrack(collectedVip, kCollectedVipKey);
}

// Counts rewards, not steps. With 3 steps reached, free step 1 claimed and no VIP claim made, the
// result is 5 with VIP (2 free, 3 VIP) and 2 without.
int LayerMonthlyPass::getClaimableCount() {
  const bool vip = isVip();
  const int reached = getReachedSteps();
  loadClaims();
  int n = 0;
  for (int i = 0; i < reached; ++i) {
    if (!collected[static_cast<std::size_t>(i)]) ++n;
    if (vip && !collectedVip[static_cast<std::size_t>(i)]) ++n;
  }
  return n;
}

// The step counts from 0, and one outside the list reads as unclaimed.
bool LayerMonthlyPass::isClaimed(int step, bool vip) {
  loadClaims();
  const std::vector<bool>& flags = vip ? collectedVip : collected;
  return step >= 0 && static_cast<std::size_t>(step) < flags.size() && flags[static_cast<std::size_t>(step)];
}

// Grants one reward, with the step counted from 0, and returns true once goods and mark are
// written. It does not test whether the step is reached or still unclaimed; the caller has to. The
// pass screen does so by showing claim buttons only where refresh() finds a claim due.
bool LayerMonthlyPass::claimStep(engine::Node* parent, int step, bool vip) {
  if (step < 0 || step >= kSteps || !parent) return false;
  if (vip && !isVip()) return false;
  // The popup is created before anything is granted, so a failure here leaves both goods and claim
  // untouched.
  LayerMultiReward* popup = LayerMultiReward::create();
  if (!popup) return false;
  if (vip)
    parent->addChild(popup);
  else
    parent->addChild(popup, kFreePopupZ);
  const auto i = static_cast<std::size_t>(step);
  const GameItem item = vip ? vipRewards[i] : noramlRewards[i];
  const int count = vip ? vipCounts[i] : normalCounts[i];
  // The goods and the claim mark in one store step; the popup only shows them.
  engine::KeyValueStore::getInstance()->transaction([&] {
    if (item != ItemStore::kNoItem) {
      ItemStore::addItem(item, count);
      popup->addReward(item, count);
    }
    // The lists are reloaded just before the flag is set, because saveClaims() writes every flag
    // of both tracks and would store outdated ones too.
    loadClaims();
    (vip ? collectedVip : collected)[i] = true;
    saveClaims();
  });
  // Posted after the transaction, so a listener that calls getClaimableCount() already sees the
  // new claim.
  engine::NotificationCenter::getInstance()->postNotification(kNotificationUpdateMonthlyIcon);
  ENGINE_LOG_INFO("monthly pass: step %d of the %s track claimed", step + 1, vip ? "VIP" : "free");
  popup->show();
  return true;
}

// ---- The pass screen ----

namespace {

constexpr int kSlotLayout = 2560;
constexpr int kSlotRowLayout = 2583;
constexpr int kSlotOfferName = 2963;
constexpr int kSlotPanelHolder = 288;
constexpr int kSlotPanel = 289;
constexpr int kSlotHeader = 1546;
constexpr int kSlotAllReached = 1054;
constexpr int kSlotClose = 290;
constexpr int kSlotUnlockA = 2570;
constexpr int kSlotUnlockB = 1557;
constexpr int kSlotUnlockC = 1556;
constexpr int kSlotUnlockText = 2580;
constexpr int kSlotScroll = 323;
constexpr int kSlotTip = 973;
constexpr int kSlotRowBackground = 1037;
constexpr int kSlotFreePanel = 1570;
constexpr int kSlotVipPanel = 1559;
constexpr int kSlotTick = 1000;
constexpr int kSlotFreeButton = 2424;
constexpr int kSlotVipButton = 1585;
constexpr int kSlotStepHolder = 1576;
constexpr int kSlotReached = 1577;
constexpr int kSlotStepNumber = 1535;
constexpr int kSlotTitle = 2567;
constexpr int kSlotDaysLeft = 2568;
constexpr int kSlotSubtitle = 2569;
constexpr int kSlotToNext = 1080;
constexpr int kSlotProgressText = 1010;
constexpr int kSlotBar = 4;
constexpr int kSlotStepNow = 2576;
constexpr int kSlotStepNext = 2577;

constexpr int kTextAllReached = 141;
constexpr int kTextUnlock = 143;
constexpr int kTextClaim = 144;
constexpr int kTextVipLocked = 133;
constexpr int kTextTip = 134;
constexpr int kTextToNextA = 145;
constexpr int kTextToNextB = 146;
constexpr int kTextMonth = 147;
constexpr int kTextSubtitle = 148;
constexpr int kTextDaysLeft = 125;

// Claim tags carry the step: 12 is the VIP reward with index 2, and 52 the free one. The VIP range
// must end before 50, which limits kSteps to 40.
enum Tag { kTagClose = 0, kTagUnlock = 3, kTagVipClaim = 10, kTagFreeClaim = 50 };

// This is the 30 steps of the reward tables times 10 levels. It is a number of its own and has to
// be changed along with them.
constexpr int kAllReachedLevels = 300;
constexpr int kScrolledFromLevels = 50;
constexpr float kRowX = 236;
// Row 1 sits here and each further row 129 lower, which puts row 30 at 3828 - 29 * 129 = 87.
constexpr float kRowTopY = 3828;
constexpr float kRowHeight = 129;
constexpr float kScrollBase = 3870;
constexpr float kIconX = 82;
constexpr float kIconY = 64;
constexpr float kIconScale = 0.55f;
constexpr float kIconTextScale = 1.5f;
constexpr int kIconYOffset = 15;
constexpr int kButtonZ = 1;
constexpr int kOfferZ = 2;
constexpr float kGuideDelay = 1.0f / 3;
constexpr float kRemoveDelay = 0.33333334f;
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
constexpr float kGlowScaleY = 1.15f;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kAhead(200, 200, 200);
constexpr const char* kLight = "light";
constexpr const char* kText = "Text";

engine::ui::Text* textOf(engine::Node* node) { return dynamic_cast<engine::ui::Text*>(node); }
engine::ui::Text* captionOf(engine::Node* node) {
  return node ? node->getChildByName<engine::ui::Text>(kText) : nullptr;
}
void setShown(engine::Node* node, bool visible) {
  if (node) node->setVisible(visible);
}
void setString(engine::ui::Text* text, const std::string& value) {
  if (text) setFittedText(text, value);
}

// A reward icon of a row's panel: the item's icon lifted by 15, or nothing for -1.
void addRowIcon(engine::Node* panel, GameItem id, int count) {
  if (!panel) return;
  // Without an item the whole panel is hidden, including the button and tick inside it.
  panel->setVisible(id != ItemStore::kNoItem);
  if (id == ItemStore::kNoItem) return;
  engine::Node* icon = ItemStore::createItemIcon(id, count, kIconYOffset, true);
  if (!icon) return;
  icon->setPosition(engine::Vec2(kIconX, kIconY));
  icon->setScale(kIconScale);
  // The count is a child of the icon and shrinks with it; 0.55 * 1.5 leaves it at 0.825 of its
  // size, so it stays readable.
  if (engine::Node* text = icon->getChildByName(kText)) text->setScale(kIconTextScale);
  panel->addChild(icon);
}

// A touch that starts on a row panel is passed on, so the scroll view underneath can still be
// dragged.
void passTouches(engine::Node* node) {
  if (auto* widget = dynamic_cast<engine::ui::Widget*>(node)) widget->setSwallowTouches(false);
}

}  // namespace

LayerMonthlyPass* LayerMonthlyPass::create() { return engine::createAutoreleased<LayerMonthlyPass>(); }

// Builds the screen once: header, buttons, one row per step, then the first refresh(). The header
// is filled only here, while refresh() updates the rows and the unlock button.
bool LayerMonthlyPass::init() {
  if (!engine::Layer::init()) return false;
  const int w = getFinishedLevels();
  root_ = openPopup(this, kSlotLayout, timeline_);
  engine::Node* v = childBySlot(childBySlot(root_.get(), kSlotPanelHolder), kSlotPanel);
  engine::Node* header = childBySlot(v, kSlotHeader);
  setString(textOf(childBySlot(header, kSlotTitle)), std::to_string(getMonth()) + " " + getStringById(kTextMonth));
  // Today is not counted: on day 28 of 30 this shows 2, and on the last day 0.
  setString(textOf(childBySlot(header, kSlotDaysLeft)),
            std::to_string(getDaysInMonth() - getDayOfMonth()) + " " + getStringById(kTextDaysLeft));
  setString(textOf(childBySlot(v, kSlotSubtitle)), getStringById(kTextSubtitle));
  // With 10 levels a step, 37 levels show 3 to go, 7/10 and a bar at 70. At exactly 40 the count
  // starts over, with 10 to go and an empty bar.
  setString(textOf(childBySlot(header, kSlotToNext)), getStringById(kTextToNextA) + " " +
                                                          std::to_string(kStepLevels - w % kStepLevels) + " " +
                                                          getStringById(kTextToNextB));
  setString(textOf(childBySlot(header, kSlotProgressText)), std::to_string(w % kStepLevels) + "/10");
  if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(childBySlot(header, kSlotBar)))
    bar->setPercent(static_cast<float>(w % kStepLevels * 10));
  setString(captionOf(childBySlot(header, kSlotStepNow)), std::to_string(w / kStepLevels));
  setString(captionOf(childBySlot(header, kSlotStepNext)), std::to_string(w / kStepLevels + 1));
  engine::Node* allReached = childBySlot(v, kSlotAllReached);
  if (auto* text = textOf(allReached)) setLocalizedText(text, kTextAllReached);
  // Header and final message exclude each other: at 299 levels the header shows, from 300 on the
  // message.
  setShown(header, w < kAllReachedLevels);
  setShown(allReached, w >= kAllReachedLevels);
  if (engine::Node* tip = childBySlot(v, kSlotTip)) {
    tip->setVisible(false);
    if (auto* text = captionOf(tip)) setLocalizedTextLines(text, kTextTip, 2);
  }

  // All buttons share this handler, and onTouch() tells them apart by tag, so a button without its
  // own tag would not be recognised.
  auto handler = [this](engine::Ref* s, engine::ui::TouchEventType t) { onTouch(s, t); };
  bindPopupButton(v, kSlotClose, kTagClose, handler);
  unlock_ = childBySlot(childBySlot(childBySlot(v, kSlotUnlockA), kSlotUnlockB), kSlotUnlockC);
  if (auto* button = dynamic_cast<engine::ui::Widget*>(unlock_.get())) {
    button->setTag(kTagUnlock);
    button->addTouchEventListener(handler);
    if (auto* text = textOf(childBySlot(button, kSlotUnlockText))) setLocalizedText(text, kTextUnlock);
  }
  scroll_ = dynamic_cast<engine::ui::ScrollView*>(childBySlot(v, kSlotScroll));
  if (scroll_) scroll_->setScrollBarWidth(0);

  // All rows exist before the loop, with empty nodes. If a layout fails and the loop stops,
  // refresh() can still walk them through its null checks.
  rows_.assign(kSteps, Row{});
  const std::string rowFile = getNameById(kSlotRowLayout);
  for (int i = 0; i < kSteps; ++i) {
    engine::Node* layout = engine::LayoutReader::createNode(rowFile);
    if (!layout) {
      ENGINE_LOG_ERROR("monthly pass: no row layout %s", rowFile.c_str());
      break;
    }
    // Each row under its own name, so that a step's widgets can be told apart.
    const std::string name = "Row_" + std::to_string(i + 1);
    if (scroll_)
      scroll_->getInnerContainer()->addChild(layout, 0, name);
    else
      addChild(layout, 0, name);
    layout->setPosition(engine::Vec2(kRowX, kRowTopY - kRowHeight * static_cast<float>(i)));
    Row& row = rows_[static_cast<std::size_t>(i)];
    row.background = childBySlot(layout, kSlotRowBackground);
    row.freePanel = childBySlot(row.background.get(), kSlotFreePanel);
    row.vipPanel = childBySlot(row.background.get(), kSlotVipPanel);
    passTouches(row.freePanel.get());
    passTouches(row.vipPanel.get());
    row.freeTick = childBySlot(row.freePanel.get(), kSlotTick);
    row.vipTick = childBySlot(row.vipPanel.get(), kSlotTick);
    row.freeButton = childBySlot(row.freePanel.get(), kSlotFreeButton);
    row.vipButton = childBySlot(row.vipPanel.get(), kSlotVipButton);
    for (auto [node, tag] :
         {std::pair{row.freeButton.get(), kTagFreeClaim + i}, {row.vipButton.get(), kTagVipClaim + i}}) {
      auto* button = dynamic_cast<engine::ui::Widget*>(node);
      if (!button) continue;
      button->setTag(tag);
      // The button lets touches through as well, so a drag may begin on it and still scroll the
      // list.
      button->setSwallowTouches(false);
      button->addTouchEventListener(handler);
      // The reward icon is added to the same panel later with the default order 0, so the button
      // needs 1 to stay on top. The ticks below get the same order for this reason.
      button->setLocalZOrder(kButtonZ);
      if (auto* text = captionOf(button)) setLocalizedText(text, kTextClaim);
    }
    for (engine::Node* tick : {row.freeTick.get(), row.vipTick.get()})
      if (tick) tick->setLocalZOrder(kButtonZ);
    engine::Node* step = childBySlot(row.background.get(), kSlotStepHolder);
    row.reached = childBySlot(step, kSlotReached);
    const auto s = static_cast<std::size_t>(i);
    addRowIcon(row.vipPanel.get(), vipRewards[s], vipCounts[s]);
    addRowIcon(row.freePanel.get(), noramlRewards[s], normalCounts[s]);
    setString(textOf(childBySlot(step, kSlotStepNumber)), std::to_string(i + 1));
  }

  engine::RefPtr<engine::Node> guideTarget = header;
  // The reference keeps the header alive until the delayed call, and the guide is looked up only
  // then, since it may have come or gone meanwhile.
  runAction(engine::Sequence::create({engine::DelayTime::create(kGuideDelay), engine::CallFunc::create([guideTarget] {
                                        if (LayerGuide::instance)
                                          LayerGuide::instance->tryShowMonthlyPassGuideStep2(guideTarget.get());
                                      })}));
  // Opens the list near the current step once 5 steps are done: at 50 levels the offset is 5 * 129
  // - 3870 = -3225.
  if (w >= kScrolledFromLevels && scroll_)
    scroll_->setInnerContainerPosition(engine::Vec2(0, static_cast<float>(w / kStepLevels) * kRowHeight - kScrollBase));
  // Comes last because it works on unlock_ and rows_, which are filled above.
  refresh();
  return true;
}

// Sets every row from the stored state and keeps nothing from the previous call, so it can be run
// after each claim.
void LayerMonthlyPass::refresh() {
  const int n = getReachedSteps();
  loadClaims();
  const bool vip = isVip();
  setShown(unlock_.get(), !vip);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const Row& row = rows_[i];
    const bool reached = static_cast<int>(i) < n;
    // Plain indexing holds because loadClaims() has padded both lists to kSteps, the number of
    // rows.
    const bool claimed = collected[i];
    const bool vipClaimed = collectedVip[i];
    setShown(row.freeTick.get(), claimed);
    if (row.background) row.background->setColor(reached ? kWhite : kAhead);
    setShown(row.freeButton.get(), reached && !claimed);
    // Without VIP the button stays on every reached step, with the locked caption, because tapping
    // it is what opens the offer. With VIP it goes away once the reward is claimed.
    setShown(row.vipButton.get(), reached && (!vip || !vipClaimed));
    if (reached)
      if (auto* text = captionOf(row.vipButton.get())) setLocalizedText(text, vip ? kTextClaim : kTextVipLocked);
    // The glow marks a reached VIP reward still to claim, bought or not.
    if (engine::Node* panel = row.vipPanel.get()) {
      // Looking the glow up by name keeps repeated refreshes from stacking a second one on the
      // panel.
      engine::Node* light = panel->getChildByName(kLight);
      const bool lit = reached && !vipClaimed;
      if (lit && !light) {
        const std::string base = "att_online/att_solution/edging_light_yellow/edging_light_yellow";
        if (engine::SkeletonAnimation* glow =
                engine::SkeletonAnimation::createWithFile(base + ".skel", base + ".atlas")) {
          panel->addChild(glow, 0, kLight);
          glow->setAnimation(0, "animation", true);
          glow->setScaleY(kGlowScaleY);
        }
      } else if (!lit && light) {
        light->removeFromParent();
      }
    }
    // VIP is tested too, so a step without it shows the locked button and no tick beside it.
    setShown(row.vipTick.get(), reached && vipClaimed && vip);
    setShown(row.reached.get(), reached);
  }
}

void LayerMonthlyPass::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // Once closing has begun, taps no longer act, so the closing animation cannot be started twice
  // or a reward claimed during it.
  if (!showButtonPress(sender, type) || closing_) return;
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (!node) return;
  const int tag = node->getTag();
  if (tag == kTagClose) {
    close();
  } else if (tag == kTagUnlock) {
    // The purchase is handed to the Java side; the VIP flag and this screen do not change here.
    sendMessageToJava(kBuyMessage);
  } else if (tag >= kTagVipClaim && tag < kTagVipClaim + kSteps) {
    if (!isVip()) {
      openOffer();
      return;
    }
    // The popup goes to this layer's parent, beside the pass rather than inside it. The rows are
    // redrawn only when the claim went through.
    if (claimStep(getParent(), tag - kTagVipClaim, true)) refresh();
  } else if (tag >= kTagFreeClaim && tag < kTagFreeClaim + kSteps) {
    if (claimStep(getParent(), tag - kTagFreeClaim, false)) refresh();
  }
}

void LayerMonthlyPass::openOffer() {
  engine::Node* parent = getParent();
  if (!parent) return;
  const std::string name = getNameById(kSlotOfferName);
  // The name marks an offer that is already open, so repeated taps do not add another.
  if (parent->getChildByName(name)) return;
  if (LayerMonthlyPassUnlock* offer = LayerMonthlyPassUnlock::create()) parent->addChild(offer, kOfferZ, name);
  playSound("bd_she_profile", false);
}

// Blocks further taps first, then plays the closing frames and schedules the removal; the layer
// stays attached until the delay has passed.
void LayerMonthlyPass::close() {
  closing_ = true;
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  // The order matters: the notification goes out after the delay but before RemoveSelf, so
  // listeners run while this layer is still in the tree.
  runAction(engine::Sequence::create({engine::DelayTime::create(kRemoveDelay), engine::CallFunc::create([] {
                                        engine::NotificationCenter::getInstance()->postNotification(
                                            kNotificationCheckShowLayer);
                                      }),
                                      engine::RemoveSelf::create()}));
  playSound("bd_bla_object", false);
  // The level pass's notification, as the pass has always posted on close.
  engine::NotificationCenter::getInstance()->postNotification(kNotificationUpdateFarmPassIcon);
}
