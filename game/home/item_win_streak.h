// A win-streak goal: a row of four to six steps that fill with a picture per
// win, from the last step back to the first, and a reward picture at the end;
// when the last step fills the reward drops in and a new random goal begins.
// Its state lives in the node only. Owned by the parent it is bound to.
#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
}  // namespace engine

class ItemWinStreak final : public engine::Node {
 public:
  static ItemWinStreak* create();
  const char* getTypeName() const override { return "ItemWinStreak"; }

  // Takes over the streak layout's widgets under holder, adds the item to parent and draws a first goal.
  void bindNode(engine::Node* holder, engine::Node* parent);
  // A new random goal with no progress.
  void resetStreak();
  // The same goal from no progress.
  void startStreak();
  // Fills the next step with the picture of the win's kind; true when exactly one win is then missing.
  // A hidden holder takes no win.
  bool addWin(int kind);
  // Empties the last filled step.
  void removeWin(int kind);
  void refresh();
  // The reward drops in and a new goal is drawn.
  void playRewardAnimation();
  void show();
  void hide();

  static constexpr int kMaxSteps = 6;

  int steps = 4;
  int progress = 0;
  int rewardKind = 0;
  std::array<int, kMaxSteps> slots{};

  engine::Node* bar() const { return bar_.get(); }
  engine::Node* stepNode(int i) const { return stepNodes_[static_cast<std::size_t>(i)].get(); }
  engine::Node* stepPicture(int i) const { return pictures_[static_cast<std::size_t>(i)].get(); }
  engine::Node* doneSign(int i) const { return doneSigns_[static_cast<std::size_t>(i)].get(); }
  engine::Node* rewardPicture() const { return reward_.get(); }
  const engine::Size& fullBarSize() const { return fullBarSize_; }
  int pitch() const { return pitch_; }

 private:
  void showStepPicture(int i);

  engine::RefPtr<engine::Node> holder_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::Node> bar_;
  engine::Size fullBarSize_;
  int pitch_ = 0;
  std::array<engine::RefPtr<engine::Node>, kMaxSteps> stepNodes_;
  std::array<engine::RefPtr<engine::Node>, kMaxSteps> pictures_;
  std::array<engine::RefPtr<engine::Node>, kMaxSteps> doneSigns_;
  engine::RefPtr<engine::Node> reward_;
};
