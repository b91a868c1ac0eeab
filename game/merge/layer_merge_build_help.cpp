#include "game/merge/layer_merge_build_help.h"

#include "engine/actions/actions.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_flags.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/merge/merge_layouts.h"

namespace {

constexpr int kSlotLayout = 3649;
constexpr int kTitleText = 409;
constexpr int kOpenLastFrame = 108;
constexpr int kCloseFirstFrame = 154;
constexpr int kCloseLastFrame = 175;
constexpr float kRemoveDelay = 1.0f / 3.0f;
constexpr const char* kSound = "bd_hom_ring";

}  // namespace

LayerMergeBuildHelp* LayerMergeBuildHelp::create() { return engine::createAutoreleased<LayerMergeBuildHelp>(); }

bool LayerMergeBuildHelp::init() {
  if (!engine::Layer::init()) return false;
  playSound(kSound, false);
  engine::Timeline* timeline = nullptr;
  engine::Node* root = addPopupLayout(this, kSlotLayout, kOpenLastFrame, &timeline);
  timeline_ = timeline;
  if (!root) return true;
  // The third text repeats the second.
  fillHelpPanel(root, kTitleText, {{760, 430, 3}, {761, 431, 3}, {762, 431, 3}},
                [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  return true;
}

void LayerMergeBuildHelp::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (button && button->getTag() == 0) close();
}

void LayerMergeBuildHelp::close() {
  if (closing_) return;
  closing_ = true;
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
  playSound(kSound, false);
}
