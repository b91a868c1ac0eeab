/*
 * Fills the rules popup from the text table and closes it again. init loads the layout and its
 * timeline directly instead of through openPopup, because this layout has its own frame ranges: 0
 * to 108 opens it and 120 to 140 closes it. onTouch must pass the closing range to
 * closeJigsawPopup, whose defaults are 80 and 100. The popup reads no event state.
 */
#include "game/events/timed/layer_jigsaw_help.h"

#include <cstdint>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/layout_reader.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_jigsaw.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotLayout = 1963;
constexpr int kSlotBackdrop = 286;
constexpr int kSlotPanel = 288;
constexpr int kSlotTitle = 395;
constexpr int kSlotClose = 290;
constexpr int kOpenLastFrame = 108;
constexpr int kCloseFirstFrame = 120;
constexpr int kCloseLastFrame = 140;
constexpr float kTallScreenOffset = 80;
constexpr std::uint8_t kDimAlpha = 250;
constexpr int kTitleRow = 14;
constexpr const char* kCsvFile = "painter_flower_sale.csv";

// The three rule texts: slot, row and lines.
struct RuleText {
  int slot, row, lines;
};
// The first entry puts row 15 into the text at slot 760 with 3 lines. Another rule needs an entry
// here and a text node in the layout.
constexpr RuleText kRules[] = {{760, 15, 3}, {761, 16, 3}, {762, 17, 1}};

engine::ui::Text* textOf(engine::Node* parent, int slot) {
  return dynamic_cast<engine::ui::Text*>(childBySlot(parent, slot));
}

}  // namespace

LayerJigsawHelp* LayerJigsawHelp::create() { return engine::createAutoreleased<LayerJigsawHelp>(); }

LayerJigsawHelp::~LayerJigsawHelp() {
  // close_ is null when the layout could not be loaded; otherwise its callback captures this and
  // must go first.
  if (close_) close_->addTouchEventListener(nullptr);
}

bool LayerJigsawHelp::init() {
  if (!engine::Layer::init()) return false;
  playSound("bd_can_exception", false);
  const std::string file = getNameById(kSlotLayout);
  engine::Node* root = engine::LayoutReader::createNode(file);
  // init stops here but still returns true, leaving the layer empty with timeline_ and close_
  // null.
  if (!root) {
    ENGINE_LOG_ERROR("jigsaw: no help layout %s", file.c_str());
    return true;
  }
  addChild(root);
  // Moves the whole popup, backdrop included, by 80 on a tall screen.
  root->setPositionY(isTallScreen() ? kTallScreenOffset : 0);
  if (engine::Node* backdrop = childBySlot(root, kSlotBackdrop)) {
    const engine::Size& size = backdrop->getContentSize();
    // The dimming is a child of the backdrop and takes its size, so it follows the offset set on
    // the root. Alpha 250 of 255 leaves the screen behind barely visible.
    backdrop->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha), size.width, size.height));
  }
  if (engine::Timeline* timeline = engine::LayoutReader::createTimeline(file)) {
    // Kept in the member because onTouch plays the closing frames from it long after init has
    // returned.
    timeline_ = timeline;
    timeline->runOn(root);
    timeline->play(0, kOpenLastFrame, false);
  }
  engine::Node* panel = childBySlot(root, kSlotPanel);
  for (const RuleText& rule : kRules)
    if (engine::ui::Text* text = textOf(panel, rule.slot))
      setFittedTextLines(text, CsvText::getString(kCsvFile, rule.row), rule.lines);
  if (engine::ui::Text* title = textOf(panel, kSlotTitle))
    setFittedText(title, CsvText::getString(kCsvFile, kTitleRow));
  close_ = bindPopupButton(panel, kSlotClose, 0,
                           [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  return true;
}

void LayerJigsawHelp::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // Touches are ignored once the close has begun, so the closing frames and the removal start
  // once.
  if (!showButtonPress(sender, type) || closing_) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button || button->getTag() != 0) return;
  closing_ = true;
  closeJigsawPopup(this, timeline_.get(), kCloseFirstFrame, kCloseLastFrame);
}
