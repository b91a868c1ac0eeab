/*
 * Fills three pack rows from a table and sends the button presses through one handler, which tells
 * them apart by tag. A pack's index is at once its table row, its button tag and its offset from
 * the first purchase message. Buying sends the message and leaves the popup open, while the close
 * tag plays the closing frames and removes the layer after kRemoveDelay.
 */
#include "game/events/board/layer_dream_dash_sale.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/java_bridge.h"
#include "game/core/localized_text.h"
#include "game/core/sound.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/events/board/dream_dash_nodes.h"
#include "game/play/play_nodes.h"

namespace {

constexpr int kSlotLayout = 763;
constexpr int kSlotClose = 452;
constexpr int kSlotBuy = 773;
constexpr std::array<int, 3> kSlotAmounts{631, 769, 770};
constexpr int kSlotFourthAmount = 777;
constexpr int kSlotHidden = 775;
constexpr int kSlotCaption = 487;
constexpr int kSlotPictureTitle = 778;
constexpr int kCaptionText = 550;
constexpr const char* kSound = "bd_twe_trousers";

struct Pack {
  std::array<int, 3> amounts;  // the first is the dice
  float price;
};
// The order matters, because the index selects both the row on screen and the message: the pack at
// 7.99 has index 1, fills bubble_2 and sends message 71.
constexpr std::array<Pack, LayerDreamDashSale::kPacks> kPackRows{{
    {{6, 5, 9}, 3.99f},
    {{12, 9, 9}, 7.99f},
    {{20, 15, 11}, 11.99f},
}};
constexpr int kThirdPackFourthAmount = 11;

std::string amountText(int n) { return "X" + std::to_string(n); }

// Rounds to two decimals, so 3.99f prints as "$ 3.99" although the float isn't exact; snprintf
// keeps the text within the buffer.
std::string priceText(float price) {
  char text[32];
  std::snprintf(text, sizeof text, "$ %.2f", static_cast<double>(price));
  return text;
}

}  // namespace

LayerDreamDashSale* LayerDreamDashSale::create() { return engine::createAutoreleased<LayerDreamDashSale>(); }

LayerDreamDashSale::~LayerDreamDashSale() = default;

bool LayerDreamDashSale::init() {
  if (!engine::Layer::init()) return false;
  playSound(kSound, false);
  root = addDreamLayout(this, kSlotLayout, 5, timeline, "sale");
  if (!root) return true;
  // The popup is held on its first frame while the rows are filled; the opening plays at the end
  // of init.
  if (timeline) timeline->gotoFrameAndPause(0);
  addDreamDimming(root.get());
  const auto act = [this](int tag) { onButton(tag); };
  wireDreamButton(findDreamNode(root.get(), kSlotClose), kCloseTag, act);
  for (int r = 0; r < kPacks; ++r) {
    const Pack& pack = kPackRows[static_cast<std::size_t>(r)];
    engine::Node* row = findNamedNode(root.get(), "bubble_" + std::to_string(r + 1));
    for (std::size_t k = 0; k < kSlotAmounts.size(); ++k)
      setNodeText(findDreamNode(row, kSlotAmounts[k]), amountText(pack.amounts[k]));
    // Only the last pack has a fourth amount, so it is kept out of the table and written for that
    // row alone.
    if (r == kPacks - 1) setNodeText(findDreamNode(row, kSlotFourthAmount), amountText(kThirdPackFourthAmount));
    if (engine::Node* buy = findDreamNode(row, kSlotBuy)) {
      wireDreamButton(buy, r, act);
      setNodeText(buy->getChildByName("mub_1"), priceText(pack.price));
    }
    // These nodes are looked up from the root, not from the pack's row, and start hidden.
    setNodeShown(findNamedNode(root.get(), "collect_tool_" + std::to_string(r + 1)), false);
  }
  setNodeShown(findDreamNode(root.get(), kSlotHidden), false);
  setDreamText(root.get(), kSlotCaption, kCaptionText);
  // Language 0 gets the title drawn as a picture and the others the text caption; the two
  // conditions are opposite, so the titles never show together.
  const bool pictureTitle = getLanguage() == 0;
  setNodeShown(findDreamNode(root.get(), kSlotPictureTitle), pictureTitle);
  setNodeShown(findDreamNode(root.get(), kSlotCaption), !pictureTitle);
  if (timeline) timeline->play(0, 35, false);
  return true;
}

void LayerDreamDashSale::onButton(int tag) {
  // The tag is checked against the pack range first, so tag 2 sends message 72 and kCloseTag, 4,
  // falls through to the closing part.
  if (tag >= 0 && tag < kPacks) {
    playSound("bd_she_profile", false);
    sendMessageToJava(kFirstMessage + tag);
    return;
  }
  // Any other tag is ignored, as is a second close while the removal is pending.
  if (tag != kCloseTag || closing_) return;
  closing_ = true;
  playSound("bd_she_profile", false);
  if (timeline) timeline->play(182, 204, false);
  if (auto* button = dynamic_cast<engine::ui::Widget*>(findDreamNode(root.get(), kSlotClose)))
    button->setEnabled(false);
  playSound(kSound, false);
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
}
