/*
 * Shows the rules popup and takes it away again without touching the event's progress. Setting up
 * fills the texts and binds the close button to onClose, which plays the last part of the same
 * timeline and then removes the layer.
 */
#include "game/events/board/layer_monopoly_extra.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/csv_text.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/board/monopoly_nodes.h"
#include "game/play/play_nodes.h"

namespace {

constexpr int kSlotLayout = 2194;
constexpr int kSlotPicture = 758;
constexpr int kSlotText = 395;
constexpr int kSlotClose = 290;
constexpr int kRulesRow = 14;
constexpr const char* kRulesTable = "painter_flower_sale.csv";
constexpr int kRuleTexts[] = {314, 315, 316};
constexpr std::uint8_t kDimAlpha = 250;
constexpr int kOpenLast = 125;
constexpr float kRemoveDelay = 1.0f / 3.0f;

}  // namespace

LayerMonopolyExtra* LayerMonopolyExtra::create() { return engine::createAutoreleased<LayerMonopolyExtra>(); }

bool LayerMonopolyExtra::init() {
  if (!engine::Layer::init()) return false;
  playSound("bd_can_exception", false);
  engine::Timeline* opened = nullptr;
  root = openMonopolyPopup(this, kSlotLayout, kDimAlpha, kOpenLast, true, &opened);
  timeline = opened;
  // The layout counts from 1 and the array from 0: Text_rule1 gets 314 and Text_rule3 gets 316.
  for (int i = 0; i < 3; ++i)
    setLocalizedTextLines(findMonopolyText(root.get(), "Text_rule" + std::to_string(i + 1)), kRuleTexts[i], 3);
  // Language 0 uses the picture and leaves the text hidden and unfilled; the table is read for the
  // other languages only.
  const bool firstLanguage = getLanguage() == 0;
  if (engine::Node* picture = findNamedNode(root.get(), getNameById(kSlotPicture))) picture->setVisible(firstLanguage);
  if (engine::ui::Text* text = findMonopolyText(root.get(), getNameById(kSlotText))) {
    text->setVisible(!firstLanguage);
    if (!firstLanguage) setFittedText(text, CsvText::getString(kRulesTable, kRulesRow));
  }
  bindMonopolyButton(root.get(), getNameById(kSlotClose), 0,
                     [this](engine::Ref* s, engine::ui::TouchEventType t) { onClose(s, t); });
  return true;
}

void LayerMonopolyExtra::onClose(engine::Ref* sender, engine::ui::TouchEventType type) {
  // greyButtonPress stands first so that it sees each touch event, even after closing has begun;
  // closing_ then lets just one removal be started.
  if (!greyButtonPress(sender, type, true) || closing_) return;
  closing_ = true;
  if (timeline) timeline->play(155, 175, false);
  playSound("bd_bla_object", false);
  // The wait leaves the closing frames time to play before the layer goes.
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
}
