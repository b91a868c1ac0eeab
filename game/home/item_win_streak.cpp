/*
 * Keeps a goal as plain numbers (steps, progress, rewardKind, slots) and draws the widgets from
 * them. bindNode collects the widgets, rolls a goal with resetStreak and draws it with refresh;
 * resetStreak itself draws nothing, so a refresh has to follow it. addWin fills one slot and
 * animates just that step, and the win that completes the goal starts the reward animation, which
 * rolls the next one.
 */
#include "game/home/item_win_streak.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/layout/timeline.h"
#include "engine/sprites/sprite.h"
#include "engine/system/random.h"
#include "engine/ui/image_view.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/name_table.h"

namespace {

constexpr int kSlotStreakLayout = 926;
constexpr int kSlotPanel = 288;
constexpr int kSlotBar = 928;
constexpr int kSlotStepPrefix = 929;
constexpr int kSlotStepPicture = 105;
constexpr int kSlotDoneSign = 931;
constexpr int kSlotRewardHolder = 932;
constexpr int kSlotRewardPicture = 224;
constexpr const char* kStepFrame = "background/rollerskating/type";
constexpr const char* kRewardFrame = "background/rollerskating/reward";
// Slot values 1..7 have a step picture; a kind-5 win shows the seventh.
constexpr int kLastPicture = 7;
constexpr int kSpecialWinKind = 5;
constexpr float kFillSeconds = 0.3f;
constexpr float kRewardWaitSeconds = 1;
constexpr float kRewardDropSeconds = 0.3f;
constexpr float kRewardDropHeight = 100;

// Handles a Sprite or an ImageView, whichever the layout uses; a null or other node is left alone.
void showFrame(engine::Node* node, const std::string& frame) {
  if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
    sprite->setSpriteFrame(frame);
  else if (auto* image = dynamic_cast<engine::ui::ImageView*>(node))
    image->loadTexture(frame, engine::ui::TextureResType::PLIST);
}

}  // namespace

ItemWinStreak* ItemWinStreak::create() { return engine::createAutoreleased<ItemWinStreak>(); }

void ItemWinStreak::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  if (holder) {
    timeline_ = runSlotLayoutTimeline(kSlotStreakLayout, holder);
    if (timeline_) timeline_->gotoFrameAndPause(0);
  }
  if (parent) parent->addChild(this);
  engine::Node* panel = childBySlot(holder, kSlotPanel);
  bar_ = childBySlot(panel, kSlotBar);
  // Taken before the first refresh narrows the bar, so it is the width for all six steps.
  if (bar_) fullBarSize_ = bar_->getContentSize();
  const std::string stepPrefix = getNameById(kSlotStepPrefix);
  for (int i = 0; i < kMaxSteps; ++i) {
    engine::Node* step = panel ? panel->getChildByName(stepPrefix + std::to_string(i + 1)) : nullptr;
    const auto at = static_cast<std::size_t>(i);
    stepNodes_[at] = step;
    pictures_[at] = childBySlot(step, kSlotStepPicture);
    doneSigns_[at] = childBySlot(step, kSlotDoneSign);
  }
  // Positive when step 1 lies to the right of step 2: at x 300 and 230 the pitch is 70, and
  // refresh takes 140 off the bar for a four-step goal.
  if (stepNodes_[0] && stepNodes_[1])
    pitch_ = static_cast<int>(stepNodes_[0]->getPositionX() - stepNodes_[1]->getPositionX());
  reward_ = childBySlot(childBySlot(panel, kSlotRewardHolder), kSlotRewardPicture);
  resetStreak();
  refresh();
}

void ItemWinStreak::resetStreak() {
  progress = 0;
  rewardKind = engine::Random::next() % 3;
  slots.fill(0);
  // Kind 2 is rolled again to make it rarer: r 0..24 gives kind 0, 25..49 kind 1, and 50..99 keeps
  // 2. With even draws it is left in about one goal of six.
  if (rewardKind == 2) {
    const int r = engine::Random::next() % 100;
    if (r <= 24)
      rewardKind = 0;
    else if (r <= 49)
      rewardKind = 1;
  }
  // Uses the final kind, so it must follow the second roll. Kinds 0 and 1 get 4 or 5 steps, kind 2
  // gets 5 or 6, which never exceeds kMaxSteps.
  steps = (rewardKind == 2 ? 5 : 4) + engine::Random::next() % 2;
}

void ItemWinStreak::startStreak() {
  progress = 0;
  slots.fill(0);
  refresh();
}

void ItemWinStreak::showStepPicture(int i) {
  const int value = slots[static_cast<std::size_t>(i)];
  if (value >= 1 && value <= kLastPicture) showFrame(stepPicture(i), kStepFrame + std::to_string(value) + ".png");
}

void ItemWinStreak::refresh() {
  // Computed from the stored full width, not the present one, so repeated calls do not shrink the
  // bar further.
  if (bar_)
    bar_->setContentSize(
        engine::Size(fullBarSize_.width - static_cast<float>((kMaxSteps - steps) * pitch_), fullBarSize_.height));
  for (int i = 0; i < kMaxSteps; ++i) {
    if (engine::Node* step = stepNode(i)) step->setVisible(i < steps);
    const bool filled = slots[static_cast<std::size_t>(i)] != 0;
    if (engine::Node* picture = stepPicture(i)) picture->setVisible(filled);
    if (engine::Node* sign = doneSign(i)) sign->setVisible(filled);
    if (filled) showStepPicture(i);
  }
  if (reward_) showFrame(reward_.get(), kRewardFrame + std::to_string(rewardKind + 1) + ".png");
}

bool ItemWinStreak::addWin(int kind) {
  if (holder_ == nullptr || !holder_->isVisible()) return false;
  const int before = progress;
  progress = before + 1;
  if (before >= 0 && before < steps) {
    // Fills from the end: with 5 steps the first win takes index 4 and the fifth takes index 0.
    const int filled = steps - (before + 1);
    // Stored one above the kind because 0 means an empty slot: kind 0 becomes 1.
    slots[static_cast<std::size_t>(filled)] = kind == kSpecialWinKind ? kLastPicture : kind + 1;
    if (engine::Node* picture = stepPicture(filled)) {
      picture->setVisible(true);
      picture->setScale(0);
      picture->runAction(engine::ScaleTo::create(kFillSeconds, 1));
    }
    if (engine::Node* sign = doneSign(filled)) {
      sign->setVisible(true);
      sign->setOpacity(0);
      sign->runAction(engine::FadeTo::create(kFillSeconds, 255));
    }
    showStepPicture(filled);
  }
  if (progress == steps) playRewardAnimation();
  // With 5 steps this is true at the fourth win. The completing win gives false, also when a
  // missing reward picture has already caused a reset to progress 0.
  return steps == progress + 1;
}

void ItemWinStreak::removeWin(int /*kind*/) {
  if (progress < 1) return;
  // Mirrors the index in addWin: with 5 steps and progress 2 it clears index 3. The check keeps
  // the index from going negative when progress is above steps.
  if (steps >= progress) slots[static_cast<std::size_t>(steps - progress)] = 0;
  progress -= 1;
  refresh();
}

void ItemWinStreak::playRewardAnimation() {
  if (reward_ == nullptr) {
    resetStreak();
    refresh();
    return;
  }
  engine::Node* reward = reward_.get();
  // The new goal is set while the reward is hidden, so its picture change is not seen. The wait
  // also outlasts the 0.3 s fill of the last step. Then the reward shows at height 100 and slides
  // to the origin.
  reward->runAction(engine::Sequence::create(
      engine::Hide::create(), engine::DelayTime::create(kRewardWaitSeconds), engine::CallFunc::create([this, reward] {
        resetStreak();
        refresh();
        reward->setPositionY(kRewardDropHeight);
      }),
      engine::Show::create(), engine::MoveTo::create(kRewardDropSeconds, engine::Vec2{0, 0})));
}

void ItemWinStreak::show() {
  refresh();
  if (timeline_) timeline_->gotoFrameAndPause(0);
}

// Only puts the timeline back to frame 0; visibility, slots and progress stay as they are.
void ItemWinStreak::hide() {
  if (timeline_) timeline_->gotoFrameAndPause(0);
}
