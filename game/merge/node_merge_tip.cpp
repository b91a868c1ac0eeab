/*
 * Builds the bubble once in init and keeps its timeline and text, so that each showTip only swaps
 * the string and replays the same frames from the first.
 */
#include "game/merge/node_merge_tip.h"

#include "engine/ui/text.h"
#include "game/merge/merge_layouts.h"
#include "game/core/text_setters.h"

namespace {

constexpr int kSlotLayout = 3510;
constexpr int kSlotTextHolder = 224;
constexpr int kShowFirstFrame = 1;
constexpr int kShowLastFrame = 300;
constexpr int kLines = 2;

}  // namespace

NodeMergeTip* NodeMergeTip::create() { return engine::createAutoreleased<NodeMergeTip>(); }

bool NodeMergeTip::init() {
  if (!engine::Node::init()) return false;
  engine::Timeline* timeline = nullptr;
  engine::Node* layout = createHeldSlotLayout(kSlotLayout, 0, &timeline);
  timeline_ = timeline;
  addChild(layout);
  // Without the holder or its Text child text_ stays null; showTip then still records the string
  // and plays the frames.
  if (engine::Node* holder = findBySlots(layout, {kSlotTextHolder}))
    text_ = holder->getChildByName<engine::ui::Text>("Text");
  return true;
}

void NodeMergeTip::showTip(const std::string& text) {
  shown_ = text;
  if (text_) setFittedTextLines(text_, text, kLines);
  if (timeline_) timeline_->play(kShowFirstFrame, kShowLastFrame, false);
}
