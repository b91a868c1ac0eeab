/*
 * Shows a help popup with three texts and a title. Its one bound button, like any other tag, goes
 * through onButton() and closes it.
 */
#include "game/events/timed/layer_magic_pair_help.h"

#include "game/bubbles/bubble_nodes.h"
#include "game/core/localized_text.h"

namespace {

constexpr int kSlotLayout = 1890;
constexpr int kSlotClose = 290;
constexpr int kSlotTitleText = 395;
constexpr int kSlotTitlePicture = 758;
constexpr int kOpenLast = 108;
constexpr int kCloseFirst = 120;
constexpr int kCloseLast = 140;
constexpr std::uint8_t kDimAlpha = 250;

}  // namespace

bool LayerMagicPairHelp::init() {
  if (!engine::Layer::init()) return false;
  // If the layout fails to open, init still succeeds and leaves a layer without button or texts.
  if (!openLayout(kSlotLayout, kOpenLast, kDimAlpha, "bd_ime_overhead")) return true;
  bindButton(kSlotClose, 0);
  setText(760, 504);
  setText(761, 505);
  setText(762, 506);
  setTitle(kSlotTitlePicture, kSlotTitleText, 503);
  return true;
}

void LayerMagicPairHelp::onButton(int) { close(kCloseFirst, kCloseLast); }
