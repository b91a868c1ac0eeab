// The Dream Dash track: the five boards of a pass, finished, current and
// locked, with the run's countdown; the first visit's guide, the animations of
// a finished board and of the next one unlocking, the all-boards prize with its
// celebration and follow-up, and the sale and help popups. A board's tap opens
// the board screen. The home scene opens it by name and owns it.
#pragma once

#include <array>

#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class SkeletonAnimation;
class Timeline;
namespace ui {
class Text;
class Widget;
}  // namespace ui
}  // namespace engine

class GameDreamDashTrack final : public engine::Layer {
 public:
  static GameDreamDashTrack* create();
  // One track kept for the whole process, made on first use; nothing in the game calls it.
  static GameDreamDashTrack* getInstance();
  ~GameDreamDashTrack() override;
  const char* getTypeName() const override { return "GameDreamDashTrack"; }
  bool init() override;
  // The opening, the countdown, the board states and, on the first visit, the guide.
  void show();
  // The captions again in the current language; nothing in the game calls it.
  void refreshTexts();
  // Every button's release, by tag: 1..5 boards, 6 close, 7 sale, 8 help, 9 and 10 the celebration's and follow-up's.
  void onButton(int tag);

  static constexpr int kBoards = 5;
  static constexpr int kAllBoardsPrize = 60000;
  static constexpr float kRemoveDelay = 0.41666666f;
  static constexpr float kUnlockDelay = 0.8333f;
  static constexpr float kEnableDelay = 1.25f;
  // Board timeline frames: locked, finished, current.
  static constexpr int kFrameLocked = 0;
  static constexpr int kFrameFinished = 110;
  static constexpr int kFrameCurrent = 195;

  struct BoardNode {
    engine::RefPtr<engine::Node> node;
    engine::RefPtr<engine::Timeline> timeline;
    engine::ui::Widget* button = nullptr;
    engine::ui::Widget* btn = nullptr;
    engine::ui::Widget* btn2 = nullptr;
  };

  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> timeline;
  engine::Node* panel = nullptr;
  std::array<BoardNode, kBoards> boards;
  engine::Node* closeNode = nullptr;
  engine::Node* guide = nullptr;
  engine::ui::Text* countdownLabel = nullptr;
  engine::RefPtr<engine::Node> background;
  engine::RefPtr<engine::SkeletonAnimation> doily;
  engine::RefPtr<engine::Node> celebration;
  engine::RefPtr<engine::Timeline> celebrationTimeline;
  engine::RefPtr<engine::Node> followUp;
  engine::RefPtr<engine::Timeline> followUpTimeline;
  // The celebration's count-up toward the prize.
  int countTarget = kAllBoardsPrize;
  int countShown = 0;
  bool counting = false;
  bool countSound = false;
  float soundTimer = 0;

 private:
  void refreshBoards();
  void refreshCountdown(float dt);
  void leave(bool openBoard);
  void openCelebration();
  void countUp(float dt);
  void openFollowUp();
  engine::ui::Widget* celebrationButton() const;

  int current_ = 0;
  bool leaving_ = false;
};
