/*
 * Offers a restart and ignores which button was pressed: each one closes the popup, writes stage
 * 1, clears the finished flag and redraws the event screen if it is found next to this layer.
 */
#include "game/events/timed/layer_magic_pair_restart.h"

#include "engine/core/node.h"
#include "engine/system/log.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_magic_pair.h"

namespace {

constexpr int kSlotLayout = 1846;
constexpr int kSlotClose = 290;
constexpr int kSlotRestart = 436;
constexpr int kSlotMessage = 1476;
constexpr int kSlotTitle = 395;
constexpr int kOpenLast = 20;
constexpr int kCloseFirst = 80;
constexpr int kCloseLast = 100;
constexpr std::uint8_t kDimAlpha = 200;

}  // namespace

bool LayerMagicPairRestart::init() {
  if (!engine::Layer::init()) return false;
  if (!openLayout(kSlotLayout, kOpenLast, kDimAlpha, "bd_ime_overhead")) return true;
  bindButton(kSlotClose, 0);
  bindButton(kSlotRestart, 1);
  setText(kSlotRestart, 510);
  setText(kSlotMessage, 509);
  setText(kSlotTitle, 499);
  return true;
}

// Both buttons start over: the event has no stage after the last one.
void LayerMagicPairRestart::onButton(int) {
  close(kCloseFirst, kCloseLast);
  // Both values are written before refresh(), which would otherwise run against the finished
  // stage.
  setIntSetting(kMagicPairStageKey, 1);
  LayerMagicPair::setStageFinished(false);
  ENGINE_LOG_INFO("magic pair: restarted at stage 1");
  // The screen is a sibling, so it is found only while this layer still has its parent.
  if (engine::Node* parent = getParent())
    if (auto* screen = dynamic_cast<LayerMagicPair*>(parent->getChildByName(getNameById(LayerMagicPair::kScreenSlot))))
      screen->refresh();
}
