#include "game/merge/layer_merge_help.h"

#include "engine/actions/actions.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/merge/layer_merge_board.h"
#include "game/merge/merge_layouts.h"

namespace {

constexpr int kSlotLayout = 3513;
constexpr int kTitleText = 409;
constexpr int kOpenLastFrame = 108;
constexpr int kCloseFirstFrame = 154;
constexpr int kCloseLastFrame = 175;
constexpr float kRemoveDelay = 1.0f / 3.0f;
constexpr const char* kSound = "bd_hom_ring";

}  // namespace

LayerMergeHelp* LayerMergeHelp::create() { return engine::createAutoreleased<LayerMergeHelp>(); }

bool LayerMergeHelp::init() {
  if (!engine::Layer::init()) return false;
  playSound(kSound, false);
  engine::Timeline* timeline = nullptr;
  engine::Node* root = addPopupLayout(this, kSlotLayout, kOpenLastFrame, &timeline);
  timeline_ = timeline;
  if (!root) return true;
  fillHelpPanel(root, kTitleText, {{760, 410, 3}, {761, 411, 3}, {762, 412, 4}},
                [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  return true;
}

void LayerMergeHelp::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button || button->getTag() != 0) return;
  closing_ = true;
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::CallFunc::create([] {
                                       if (LayerMergeBoard::instance) LayerMergeBoard::instance->checkMergeGuide();
                                     }),
                                     engine::RemoveSelf::create()));
  playSound(kSound, false);
}
