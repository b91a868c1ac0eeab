/*
 * Opens a two-button layout and, on a press, closes it, resets the stored race through
 * LayerMonkeyRun and has the main popup redraw itself. It keeps no race state of its own.
 */
#include "game/minigames/layer_mini_game_restart.h"

#include <cstdint>

#include "engine/core/node.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/text_setters.h"
#include "game/minigames/layer_monkey_run.h"

namespace {

constexpr int kSlotLayout = 1846;
constexpr int kOpenLast = 20;
constexpr int kCloseFirst = 80;
constexpr int kCloseLast = 100;
constexpr std::uint8_t kDimAlpha = 200;

}  // namespace

bool LayerMiniGameRestart::init() {
  if (!engine::Layer::init()) return false;
  // When openLayout reports false the layer still counts as initialised, only without buttons and
  // texts.
  if (!openLayout(kSlotLayout, kOpenLast, kDimAlpha, "bd_ime_overhead")) return true;
  bindButton(290, 0);
  bindButton(436, 1);
  setText(509, 352, 3);
  setText(436, 353);
  if (engine::Node* title = findMagicPairNode(root.get(), 300))
    if (auto* text = title->getChildByName<engine::ui::Text>("Text")) setLocalizedText(text, 349);
  return true;
}

int LayerMiniGameRestart::times() { return getIntSetting(kMonkeyRunRestartsKey, 0); }

// The tag is ignored, so both buttons act alike. The reset comes before the refresh, because
// refresh draws from the stored level.
void LayerMiniGameRestart::onButton(int) {
  close(kCloseFirst, kCloseLast);
  LayerMonkeyRun::restartRace();
  ENGINE_LOG_INFO("monkey run: race restarted at level 1 (restart %d)", LayerMiniGameRestart::times());
  // The main popup is looked up by name beside this one; when it is gone, the restart is stored
  // all the same.
  if (engine::Node* parent = getParent())
    if (auto* screen = dynamic_cast<LayerMonkeyRun*>(parent->getChildByName(getNameById(LayerMonkeyRun::kScreenSlot))))
      screen->refresh();
}
