#include "game/events/timed/layer_monthly_pass.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/notification_center.h"
#include "engine/system/log.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/core/split_string.h"
#include "game/events/timed/layer_multi_reward.h"
#include "game/level/level_store.h"
#include "game/shop/purchase_popups.h"

namespace {

constexpr const char* kFinishedLevelsKey = "monthly_finished_level";
constexpr const char* kVipKey = "monthly_vip";
constexpr const char* kMonthKey = "monthly_index";
constexpr const char* kCollectedKey = "monthly_collected";
constexpr const char* kCollectedVipKey = "monthly_collected_vip";
constexpr int kFreePopupZ = 3;
constexpr GameItem kFirstPerk = 33;
constexpr GameItem kLastPerk = 36;

// A piece counts as claimed when it reads as a decimal number other than 0;
// anything else (a damaged string) reads unclaimed.
bool pieceClaimed(const std::string& piece) {
  if (piece.empty()) return false;
  char* end = nullptr;
  const long value = std::strtol(piece.c_str(), &end, 10);
  return end != piece.c_str() && value != 0;
}

void loadTrack(std::vector<bool>& flags, const char* key) {
  flags.clear();
  const std::string text = getStringSetting(key, "");
  if (!text.empty())
    for (const std::string& piece : splitString(text, "*", false)) flags.push_back(pieceClaimed(piece));
  while (flags.size() < static_cast<std::size_t>(LayerMonthlyPass::kSteps)) flags.push_back(false);
}

void saveTrack(const std::vector<bool>& flags, const char* key) {
  std::string text;
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (i != 0) text += '*';
    text += flags[i] ? '1' : '0';
  }
  setStringSetting(key, text);
}

}  // namespace

const std::array<GameItem, LayerMonthlyPass::kSteps> LayerMonthlyPass::noramlRewards{
    14, 5, 6, 4, 14, 3, 4, 5, 2, 14, 5, 6, 3, 4, 14, 3, 4, 5, 6, 14, 5, 6, 3, 4, 14, 0, 1, 2, 15, 14};
const std::array<int, LayerMonthlyPass::kSteps> LayerMonthlyPass::normalCounts{
    1000, 1, 1, 1, 1500, 1, 1, 1, 1, 2000, 1, 1, 1, 1, 2500, 1, 1, 1, 1, 3000, 1, 1, 1, 1, 4000, 1, 1, 1, 1, 5000};
const std::array<GameItem, LayerMonthlyPass::kSteps> LayerMonthlyPass::vipRewards{
    37, 0, 1, 2, 14, 3, 4, 35, 36, 14, 5, 6, 34, 33, 14, 3, 4, 35, 36, 14, 5, 6, 34, 33, 14, 0, 1, 2, 4, 14};
const std::array<int, LayerMonthlyPass::kSteps> LayerMonthlyPass::vipCounts{
    5, 5, 5, 5, 20000, 5, 5, 10, 10, 20000, 5, 5, 15, 15, 20000,
    5, 5, 15, 15, 20000, 5, 5, 35, 35, 20000, 5, 5, 5, 5, 20000};

std::vector<bool> LayerMonthlyPass::collected;
std::vector<bool> LayerMonthlyPass::collectedVip;

void LayerMonthlyPass::addWonLevel() {
  if (LevelStore::getCurrentLevel() < kFirstCountedLevel) return;
  setIntSetting(kFinishedLevelsKey, getIntSetting(kFinishedLevelsKey, 0) + 1);
}

void LayerMonthlyPass::setVip() { setIntSetting(kVipKey, 1); }

bool LayerMonthlyPass::isVip() { return getIntSetting(kVipKey, 0) == 1; }

void LayerMonthlyPass::refresh() { notePurchasePopupCall("LayerMonthlyPass::refresh"); }

bool LayerMonthlyPass::shouldAutoShow() { return LevelStore::getCurrentLevel() >= kFirstCountedLevel; }

int LayerMonthlyPass::getFinishedLevels() { return std::max(0, getIntSetting(kFinishedLevelsKey, 0)); }

int LayerMonthlyPass::getReachedSteps() { return std::min(kSteps, getFinishedLevels() / kStepLevels); }

int LayerMonthlyPass::stampedMonth() {
  const int stored = getIntSetting(kMonthKey, 0);
  if (stored >= 1 && stored <= 12) return stored;
  // Not stamped yet, or a value that is no month: this month is the pass's.
  if (stored != 0) ENGINE_LOG_INFO("monthly pass: stored month %d is no month, stamped again", stored);
  const int month = getMonth();
  setIntSetting(kMonthKey, month);
  return month;
}

bool LayerMonthlyPass::checkMonth() {
  if (LevelStore::getCurrentLevel() < kFirstCountedLevel) return false;
  const int stamped = stampedMonth();
  if (stamped == getMonth()) return false;
  ENGINE_LOG_INFO("monthly pass: month %d over, the pass starts again in month %d", stamped, getMonth());
  resetEvent();
  return true;
}

void LayerMonthlyPass::resetEvent() {
  setIntSetting(kVipKey, 0);
  setStringSetting(kCollectedKey, "");
  setStringSetting(kCollectedVipKey, "");
  setIntSetting(kFinishedLevelsKey, 0);
  setIntSetting(kMonthKey, 0);
  for (GameItem perk = kFirstPerk; perk <= kLastPerk; ++perk) ItemStore::addItem(perk, -ItemStore::getCount(perk));
}

void LayerMonthlyPass::loadClaims() {
  loadTrack(collected, kCollectedKey);
  loadTrack(collectedVip, kCollectedVipKey);
}

void LayerMonthlyPass::saveClaims() {
  if (collected.size() < static_cast<std::size_t>(kSteps) || collectedVip.size() < static_cast<std::size_t>(kSteps))
    loadClaims();
  saveTrack(collected, kCollectedKey);
  saveTrack(collectedVip, kCollectedVipKey);
}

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

bool LayerMonthlyPass::isClaimed(int step, bool vip) {
  loadClaims();
  const std::vector<bool>& flags = vip ? collectedVip : collected;
  return step >= 0 && static_cast<std::size_t>(step) < flags.size() && flags[static_cast<std::size_t>(step)];
}

bool LayerMonthlyPass::claimStep(engine::Node* parent, int step, bool vip) {
  if (step < 0 || step >= kSteps || !parent) return false;
  if (vip && !isVip()) return false;
  LayerMultiReward* popup = LayerMultiReward::create();
  if (!popup) return false;
  if (vip)
    parent->addChild(popup);
  else
    parent->addChild(popup, kFreePopupZ);
  const auto i = static_cast<std::size_t>(step);
  const GameItem item = vip ? vipRewards[i] : noramlRewards[i];
  if (item != ItemStore::kNoItem) popup->addReward(item, vip ? vipCounts[i] : normalCounts[i]);
  loadClaims();
  (vip ? collectedVip : collected)[i] = true;
  saveClaims();
  engine::NotificationCenter::getInstance()->postNotification(kNotificationUpdateMonthlyIcon);
  ENGINE_LOG_INFO("monthly pass: step %d of the %s track claimed", step + 1, vip ? "VIP" : "free");
  popup->show();
  return true;
}
