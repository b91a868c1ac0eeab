#include "game/events/timed/layer_monthly_pass.h"

#include "game/core/settings.h"
#include "game/level/level_store.h"
#include "game/shop/purchase_popups.h"

namespace {

constexpr const char* kFinishedLevelsKey = "monthly_finished_level";
constexpr int kFirstCountedLevel = 67;
constexpr const char* kVipKey = "monthly_vip";
// The pass opens by itself above this level.
constexpr int kAutoShowAfterLevel = 66;

}  // namespace

void LayerMonthlyPass::addWonLevel() {
  if (LevelStore::getCurrentLevel() < kFirstCountedLevel) return;
  setIntSetting(kFinishedLevelsKey, getIntSetting(kFinishedLevelsKey, 0) + 1);
}

void LayerMonthlyPass::setVip() { setIntSetting(kVipKey, 1); }

bool LayerMonthlyPass::isVip() { return getIntSetting(kVipKey, 0) == 1; }

void LayerMonthlyPass::refresh() { notePurchasePopupCall("LayerMonthlyPass::refresh"); }

bool LayerMonthlyPass::shouldAutoShow() { return LevelStore::getCurrentLevel() > kAutoShowAfterLevel; }
