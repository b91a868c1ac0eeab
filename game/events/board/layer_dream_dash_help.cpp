/*
 * Builds the popup from one layout, fills in its texts and plays frames 0 to 108. The close button
 * plays frames 120 to 140, and the layer removes itself after kRemoveDelay. Both halves work on
 * the root and timeline set during init.
 */
#include "game/events/board/layer_dream_dash_help.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"
#include "game/core/sound.h"
#include "game/events/board/dream_dash_nodes.h"

namespace {

constexpr int kSlotLayout = 753;
constexpr int kSlotClose = 290;
constexpr int kSlotTitle = 487;
// The three paragraphs' text slots and their texts.
constexpr int kParagraphs[3][2] = {{760, 558}, {761, 559}, {762, 560}};
constexpr int kTitleText = 328;
constexpr int kParagraphLines = 3;
constexpr const char* kSound = "bd_twe_trousers";

}  // namespace

LayerDreamDashHelp* LayerDreamDashHelp::create() { return engine::createAutoreleased<LayerDreamDashHelp>(); }

LayerDreamDashHelp::~LayerDreamDashHelp() = default;

bool LayerDreamDashHelp::init() {
  if (!engine::Layer::init()) return false;
  playSound(kSound, false);
  root = addDreamLayout(this, kSlotLayout, 0, timeline, "help");
  // Without the layout init still succeeds, leaving an empty layer with no dimming, texts or close
  // button.
  if (!root) return true;
  if (timeline) timeline->play(0, 108, false);
  addDreamDimming(root.get());
  setDreamText(root.get(), kSlotTitle, kTitleText);
  for (const auto& paragraph : kParagraphs) setDreamText(root.get(), paragraph[0], paragraph[1], kParagraphLines);
  wireDreamButton(findDreamNode(root.get(), kSlotClose), 0, [this](int) { close(); });
  return true;
}

void LayerDreamDashHelp::close() {
  // The flag lets only the first call through; a second one during the delay would restart the
  // closing frames and queue another removal.
  if (closing_) return;
  closing_ = true;
  playSound("bd_she_profile", false);
  if (timeline) timeline->play(120, 140, false);
  if (auto* button = dynamic_cast<engine::ui::Widget*>(findDreamNode(root.get(), kSlotClose)))
    button->setEnabled(false);
  playSound(kSound, false);
  // Removal waits a third of a second so the closing frames can be seen.
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
}
