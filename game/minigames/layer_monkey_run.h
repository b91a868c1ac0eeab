// The monkey run: a timed event in which tickets won in bubble levels pay for
// the race levels of a track of eight; milestones after race levels 2, 4, 6
// and 8 pay rewards, and after level 8 the race starts again. The statics hold
// the stored run (the "monkey_" keys, read and written at once); the layer is
// the event's main popup with the track, its runner and the curtain, added to
// the home scene under the name of slot 2898.
//
// Play spends the race level's tickets and closes the popup: no race game is
// played here. A won race level is reported with setLevelFinished(true); the
// next refresh of the popup then stores the finish with its milestone reward
// and shows them.
#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "game/events/timed/monkey_run_level_cost.h"
#include "game/events/timed/ticket_race_screen.h"
#include "game/home/item_store.h"

inline constexpr char kMonkeyRunEndKey[] = "monkey_run_endtime";
inline constexpr const char* kMonkeyRunTicketsKey = "monkey_run_ticket";
inline constexpr const char* kMonkeyRunLevelKey = "monkey_level";
inline constexpr const char* kMonkeyRunFinishKey = "monkey_level_finish";
inline constexpr const char* kMonkeyRunRestartsKey = "monkey_restart_times";
inline constexpr const char* kMonkeyRunShowTimeKey = "monkey_run_showtime";

class LayerMonkeyRun final : public TicketRaceScreen {
 public:
  static constexpr int kRunSeconds = 172800;
  static constexpr int kFreshRunSeconds = 14;
  static constexpr int kShowPause = 480;
  static constexpr int kStartTickets = 30;
  static constexpr int kFirstLevel = 3000;
  static constexpr int kScreenSlot = 2898;
  static constexpr int kMilestones = 4;

  // Seconds until the run ends while 0 < left <= 172800, else -1 (the end is read once).
  static int getSecondsLeft();
  // The first 14 s of a run, or a run on with the race level payable; at most once per 480 s.
  static bool shouldAutoShow();
  static void markShownNow();
  // A new run: race level 1, 30 tickets, the end 48 h from now, no restarts, no finish pending.
  static void resetEvent();
  // Tickets owned ("monkey_run_ticket", 30 when missing; negative reads 0).
  static int getTickets();
  // Adds n (negative to spend); a negative stored count is replaced by n.
  static void addTickets(int n);
  // The race level; a stored level below 1 reads 1.
  static int getLevel();
  // The race level's cost; 38 above level 8.
  static int getLevelCost();
  static bool hasEnoughTickets();
  static RaceProgress computeRaceProgress();
  static bool isLevelFinished();
  static void setLevelFinished(bool finished);
  // From level 3000 while the stored end (read afresh) lies 0..172800 s ahead.
  static bool isOpenToPlayer();
  // The stored finish of a race level: the flag cleared, the level moved on
  // (level 8 stays 8 until the restart). Returns the level finished.
  static int finishLevel();
  // The race from level 1 again, one more restart counted; tickets stay.
  static void restartRace();

  // The run's end, -1 until read; the scheduler sets it when it starts a run.
  static inline int endTime = -1;
  // Set by the quit popup: the home scene opens the main popup again.
  static inline int isRestart = 0;

  static LayerMonkeyRun* create();
  ~LayerMonkeyRun() override;
  const char* getTypeName() const override { return "LayerMonkeyRun"; }
  bool init() override;
  // Countdown, tickets, the short-of-tickets hint and the cost.
  void tick(float dt);
  // The track for the current race level; a won level starts its finish.
  void refresh();
  // Close (tag 0), play (1), help (2), shop (3).
  void onButton(engine::Ref* sender, engine::ui::TouchEventType type) override;

  engine::Node* runner = nullptr;
  std::array<engine::Node*, MonkeyRunLevelCost::kStages> levelNodes{};
  std::array<engine::RefPtr<engine::Timeline>, MonkeyRunLevelCost::kStages> levelTimelines{};
  std::array<engine::Node*, kMilestones> milestoneNodes{};
  std::array<engine::RefPtr<engine::Timeline>, kMilestones> milestoneTimelines{};

 private:
  // The finish of a won level whose store step is done: the runner's run and,
  // at an even level, the milestone's stored rewards shown.
  void runFinish(int level, const std::vector<std::pair<GameItem, int>>& rewards);
  // The runner's move in 0.5 s to the x of node, then the step.
  void moveRunner(engine::Node* to, std::function<void()> then);
  void enablePlay();
};
