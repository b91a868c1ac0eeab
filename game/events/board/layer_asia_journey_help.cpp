/*
 * Builds a one-page rules popup from the layout slot, text rows and line values its subclasses
 * hand to the constructor. Opening plays frames 0 to 108; the close button comes back to onButton
 * as tag 0, which plays frames 120 to 140 through closeWith.
 */
#include "game/events/board/layer_asia_journey_help.h"

#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotBackdrop = 286;
constexpr int kSlotPanelHolder = 288;
constexpr int kSlotClose = 290;
constexpr int kSlotTitlePicture = 300;
constexpr int kSlotTitleText = 395;
constexpr int kOpenLastFrame = 108;
constexpr int kCloseFirstFrame = 120;
constexpr int kCloseLastFrame = 140;
constexpr std::uint8_t kDimAlpha = 250;
constexpr std::array<int, 3> kTextSlots{760, 761, 762};

}  // namespace

bool AsiaJourneyRules::init() {
  if (!engine::Layer::init()) return false;
  playSound("bd_can_exception", false);
  engine::Timeline* opened = nullptr;
  root_ = addPopupLayout(this, getNameById(layoutSlot_), &opened);
  timeline_ = opened;
  // Only LayerColor children of the backdrop are dimmed, to 250 of 255; other children keep their
  // opacity.
  if (engine::Node* backdrop = childBySlot(root_.get(), kSlotBackdrop))
    for (engine::Node* child : backdrop->getChildren())
      if (auto* dim = dynamic_cast<engine::LayerColor*>(child)) dim->setOpacity(kDimAlpha);
  if (timeline_) timeline_->play(0, kOpenLastFrame, false);
  engine::Node* panel = childBySlot(root_.get(), kSlotPanelHolder);
  bindButton(panel, kSlotClose, 0);
  // The three arrays run in step: in LayerAsiaJourneyHelp slot 760 takes row 2 with line value 4.
  for (std::size_t i = 0; i < kTextSlots.size(); ++i) setJourneyText(panel, kTextSlots[i], rows_[i], lines_[i]);
  // Language 0 shows the title as a picture and other languages show text row 1, so the two never
  // appear together.
  const bool picture = getLanguage() == 0;
  if (engine::Node* title = childBySlot(panel, kSlotTitlePicture)) title->setVisible(picture);
  if (engine::ui::Text* title = journeyText(panel, kSlotTitleText)) {
    title->setVisible(!picture);
    if (!picture) setJourneyText(panel, kSlotTitleText, 1);
  }
  return true;
}

void AsiaJourneyRules::onButton(int tag) {
  if (tag == 0) closeWith(nullptr, kCloseFirstFrame, kCloseLastFrame);
}
