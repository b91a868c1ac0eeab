/*
 * Builds a help popup and takes it down again. initPopup adds the layout, fills its panel and
 * routes the close button to onTouch, which passes on to close(). From there an action sequence
 * owns the ending, and closing_ lets it start only once.
 */
#include "game/merge/merge_help_popup.h"

#include <vector>

#include "engine/actions/actions.h"
#include "game/core/button_press.h"
#include "game/core/sound.h"
#include "game/merge/merge_layouts.h"

namespace {

constexpr int kTitleText = 409;
constexpr int kOpenLastFrame = 108;
constexpr int kCloseFirstFrame = 154;
constexpr int kCloseLastFrame = 175;
constexpr float kRemoveDelay = 1.0f / 3.0f;
constexpr const char* kSound = "bd_hom_ring";

}  // namespace

bool MergeHelpPopup::initPopup(int slotLayout, std::initializer_list<std::array<int, 3>> texts) {
  if (!engine::Layer::init()) return false;
  playSound(kSound, false);
  engine::Timeline* timeline = nullptr;
  engine::Node* root = addPopupLayout(this, slotLayout, kOpenLastFrame, &timeline);
  timeline_ = timeline;
  // A missing layout still counts as success: the popup then exists without a panel or a timeline,
  // which is why close() checks timeline_.
  if (!root) return true;
  fillHelpPanel(root, kTitleText, texts,
                [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  return true;
}

void MergeHelpPopup::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (button && button->getTag() == 0) close();
}

void MergeHelpPopup::close() {
  if (closing_) return;
  closing_ = true;
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(kRemoveDelay)};
  // The callback goes in before RemoveSelf, since the removal can destroy the popup and onClosed_
  // with it.
  if (onClosed_) steps.push_back(engine::CallFunc::create(onClosed_));
  steps.push_back(engine::RemoveSelf::create());
  runAction(engine::Sequence::create(steps));
  playSound(kSound, false);
}
