// The shell tower event: a 72-hour run in which ten shell tickets, one per won
// level, start a climb of 30 floors. The class is the tower's screen (start
// panel, the scrolling tower with its climber, four shells, the rewards bar,
// the ghost and top panels and three dialogs), owned by the home scene it is
// added to; its statics hold the event's stored state. The climb's rules are
// ShellClimb's.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"
#include "game/events/timed/shell_climb.h"
#include "game/events/timed/timed_event_state.h"

namespace engine {
class Timeline;
namespace ui {
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

inline constexpr char kShellEndKey[] = "shell_endTime";

class LayerShellEvent final : public engine::Layer {
 public:
  static LayerShellEvent* create();
  ~LayerShellEvent() override;
  const char* getTypeName() const override { return "LayerShellEvent"; }
  bool init() override;

  // Redraws the screen from the stored climb: the start panel, a floor's shells, or the top.
  void refresh();
  // Lays the rewards bar out: one icon per kind held, labelled as collecting pays.
  void showRewardsBar(bool withTopBonus);
  // The prize-icon layout showing only kind's icon (13 is the ghost); null when missing.
  static engine::Node* createPrizeIcon(int kind);
  // Where the index-th shown icon of a prize list goes (see ShellClimb::slotPosition).
  engine::Vec2 rewardSlotPosition(int index, int spacing, int gap) const;
  // Makes the layer visible with its opening frames.
  void show();

  void pickShell(int shell);
  void onActionButton();
  void onCloseButton();
  void onTreatButton();
  void onGiveUpButton();
  void onDialogButton(engine::Ref* sender, engine::ui::TouchEventType type);

  void showStopDialog();
  void showGiveUpDialog();
  void showRewardsDialog();

  static constexpr int kFloors = 30;
  static constexpr float kPickRiseSeconds = 67.0f / 60.0f;
  static constexpr float kPickBurstSeconds = 1.6167f;
  static constexpr float kPickRevealSeconds = 3.6167f;
  static constexpr float kPickEndSeconds = 3.7f;
  static constexpr float kOpenDelay = 0.2f;
  static constexpr const char* kQuitDialogName = "ui_shell_quit";
  static constexpr const char* kRewardDialogName = "ui_shell_reward";

  // The random source of the shells' draws (never negative); tests may set a sequence.
  static inline std::function<int()> random;

  ShellClimb& climb() { return climb_; }
  engine::ui::Widget* actionButton() const { return action_.get(); }
  engine::ui::Widget* closeButton() const { return close_.get(); }
  engine::ui::Widget* shellButton(int shell) const { return shells_[static_cast<std::size_t>(shell)].button.get(); }
  engine::Node* shellContent(int shell) const { return shells_[static_cast<std::size_t>(shell)].content.get(); }
  engine::Node* startPanel() const { return startPanel_.get(); }
  engine::Node* gamePanel() const { return gamePanel_.get(); }
  engine::Node* shellRow() const { return shellRow_.get(); }
  engine::Node* ghostPanel() const { return ghostPanel_.get(); }
  engine::Node* topPanel() const { return topPanel_.get(); }
  engine::Node* barIcon(int kind) const { return barIcons_[static_cast<std::size_t>(kind)].get(); }
  engine::Node* barHolder() const { return barHolder_.get(); }
  engine::Node* climber() const { return climber_.get(); }
  engine::Node* floorItem(int floor) const;
  engine::ui::ScrollView* tower() const { return tower_.get(); }
  engine::ui::Text* treatPrice() const { return treatPrice_.get(); }
  engine::ui::Text* enabledLabel() const { return enabledLabel_.get(); }
  engine::Node* flyingIcon() const { return flying_.get(); }

  static constexpr const char* kTicketsKey = "shell_ticket";
  static constexpr const char* kFloorKey = "shell_floor";
  static constexpr const char* kGhostFloorKey = "ghost_floor";
  static constexpr const char* kTreatsKey = "treat_idx";
  static constexpr int kMostTickets = 10;
  static constexpr int kMostTreats = 10;
  static constexpr int kTopFloor = 29;

  // Seconds until the run ends, inside its three-day window; -1 while it does not run.
  static int getSecondsLeft() { return eventSecondsLeft(endTime, kShellEndKey, kThreeDayRunWindow); }
  // Tickets owned, read as at most 10: ten start a climb for free.
  static int getTickets();
  // Adds n tickets to the owned ones counted as at most 10.
  static void addTickets(int n);
  // The floor whose shells are offered: -1 without a climb, 29 at the top (stored values read clamped).
  static int getFloor();
  // The floor of the last ghost of this climb, -1 when never (read clamped to -1..29).
  static int getGhostFloor();
  // Treats bought in this climb, read clamped to 0..10.
  static int getTreats();
  // A new run: no tickets, no climb. The climb's prize list is left as it is.
  static void resetEvent();
  // Ends a climb (start screen): no tickets, floor and ghost -1, no treats.
  static void endClimb();
  static void markShownNow();
  // True while the run started at most 14 s ago or ten tickets are held, and
  // the screen did not open by itself in the last 900 s.
  static bool shouldAutoShow();

  // The run's end, -1 until read; the scheduler sets it when it starts the event.
  static inline int endTime = -1;

 private:
  struct Shell {
    engine::RefPtr<engine::Node> node;
    engine::RefPtr<engine::ui::Widget> button;
    engine::RefPtr<engine::Node> holder;
    engine::RefPtr<engine::Node> sign;
    engine::RefPtr<engine::Node> content;
    engine::RefPtr<engine::Node> tint;
    engine::RefPtr<engine::Timeline> timeline;
  };

  void bindWidgets(engine::Node* main);
  void setFixedTexts();
  void showStartPanel();
  void showFloor(int floor);
  void placeClimber(int floor);
  void scrollTo(int floor);
  void showFloorHighlight(int floor);
  void setShellsEnabled(bool enabled);
  void playShells(int from, int to, bool loop);
  void showActionReady();
  // The pick's timed steps.
  void riseAfterPick(const ShellClimb::Pick& pick, int floorBefore);
  void revealOthers(const ShellClimb::Pick& pick, engine::Vec2 target);
  void settlePick(const ShellClimb::Pick& pick);
  void finishPick(const ShellClimb::Pick& pick);
  void showGhostPanel();
  void playRoot(int from, int to, bool loop);
  // Dialogs: the layout added under its name with its backdrop and opening frames.
  engine::Node* openDialog(int layoutSlot, const char* name, engine::RefPtr<engine::Timeline>& timeline);
  // The stop or give-up dialog: its body text and the tag of its confirm button; its panel.
  engine::Node* openQuitDialog(int layoutSlot, int bodyText, int confirmTag);
  void addPrizeList(engine::Node* panel, int spacing, int gap, engine::Vec2 offset, float scale, float allScale);
  void closeDialog(engine::Timeline* timeline, const char* name);
  void onButton(engine::Ref* sender, engine::ui::TouchEventType type, bool pressLook,
                const std::function<void(engine::ui::Widget*)>& act);

  ShellClimb climb_;
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::Node> main_;
  engine::RefPtr<engine::Node> startPanel_;
  engine::RefPtr<engine::Node> gamePanel_;
  engine::RefPtr<engine::ui::Widget> close_;
  engine::RefPtr<engine::ui::Widget> action_;
  engine::RefPtr<engine::ui::ScrollView> tower_;
  std::array<engine::RefPtr<engine::ui::Text>, 3> startTexts_;
  std::array<float, 3> startScales_{1, 1, 1};
  engine::RefPtr<engine::Node> shellRow_;
  engine::RefPtr<engine::Node> ghostPanel_;
  engine::RefPtr<engine::Node> topPanel_;
  engine::RefPtr<engine::Node> barHolder_;
  std::array<Shell, ShellClimb::kShells> shells_;
  engine::RefPtr<engine::ui::Text> ghostText_;
  engine::RefPtr<engine::ui::Widget> treat_;
  engine::RefPtr<engine::ui::Text> treatLabel_;
  engine::RefPtr<engine::ui::Text> treatPrice_;
  engine::RefPtr<engine::Node> treatCoin_;
  engine::RefPtr<engine::ui::Widget> giveUp_;
  engine::RefPtr<engine::ui::Text> giveUpLabel_;
  engine::RefPtr<engine::ui::Text> startLabel_;
  engine::RefPtr<engine::ui::Text> enabledLabel_;
  engine::RefPtr<engine::ui::Text> disabledLabel_;
  engine::RefPtr<engine::Node> priceGroup_;
  engine::RefPtr<engine::Node> ticketGroup_;
  engine::RefPtr<engine::Node> climber_;
  std::array<engine::RefPtr<engine::Node>, kFloors> floors_;
  std::array<engine::RefPtr<engine::Node>, ShellClimb::kKinds> barIcons_;
  engine::RefPtr<engine::Node> flying_;
  engine::RefPtr<engine::Timeline> quitTimeline_;
  engine::RefPtr<engine::Timeline> rewardTimeline_;
  engine::RefPtr<engine::Node> rewardPanel_;
};
