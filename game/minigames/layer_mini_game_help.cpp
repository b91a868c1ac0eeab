/*
 * Opens the help layout and fills in its texts; if the layout does not open, init still returns
 * true and leaves a popup without bound buttons or texts.
 */
#include "game/minigames/layer_mini_game_help.h"

#include <cstdint>

namespace {

constexpr int kSlotLayout = 2933;
constexpr int kOpenLast = 108;
constexpr int kCloseFirst = 120;
constexpr int kCloseLast = 140;
constexpr std::uint8_t kDimAlpha = 250;

}  // namespace

bool LayerMiniGameHelp::init() {
  if (!engine::Layer::init()) return false;
  if (!openLayout(kSlotLayout, kOpenLast, kDimAlpha, "bd_ime_overhead")) return true;
  bindButton(290, 0);
  setText(760, 504, 2);
  setText(761, 505);
  setText(762, 506);
  setTitle(758, 395, 503);
  return true;
}

void LayerMiniGameHelp::onButton(int) { close(kCloseFirst, kCloseLast); }
