// The magic pair event: a timed card-pair game of eight stages. Tickets won in
// levels pay for a stage; the stage is played on the card board; every second
// stage opens a chest. The statics hold the stored run (the "magicpair_" keys,
// read and written at once); the layer is the event screen with its stage path,
// bar and chests, always added to the running scene under the name of slot 1855.
#pragma once

#include <array>
#include <functional>

#include <utility>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "game/events/timed/monkey_run_level_cost.h"
#include "game/events/timed/ticket_race_screen.h"
#include "game/home/item_store.h"

inline constexpr char kMagicPairEndKey[] = "magicpair_run_endtime";
inline constexpr const char* kMagicPairTicketsKey = "magicpair_run_ticket";
inline constexpr const char* kMagicPairStageKey = "magicpair_level";
inline constexpr const char* kMagicPairFinishKey = "magicpair_level_finish";
inline constexpr const char* kMagicPairShowTimeKey = "magicpair_run_showtime";

// What the tickets owned buy from the current stage on.
using MagicPairProgress = RaceProgress;

class LayerMagicPair final : public TicketRaceScreen {
 public:
  static constexpr int kRunSeconds = 172800;
  static constexpr int kFreshRunSeconds = 14;
  static constexpr int kShowPause = 900;
  static constexpr int kFirstLevel = 31;
  static constexpr int kScreenSlot = 1855;
  static constexpr int kBoardSlot = 1874;
  static constexpr int kChests = 4;
  static constexpr std::array<int, kChests> chestPercent{22, 48, 73, 100};

  // Seconds until the run ends while 0 < left < 172801, else -1 (the end is read once).
  static int getSecondsLeft();
  // Tickets owned ("magicpair_run_ticket", 30 for a new player; a negative stored count reads 0).
  static int getTickets();
  static void addTickets(int n);
  // The current stage; a stored stage below 1 reads 1.
  static int getStage();
  static int getStageCost();
  static bool hasEnoughTickets();
  static bool isStageFinished();
  static void setStageFinished(bool finished);
  // From level 31 while the stored end (read afresh) lies within the run from now.
  static bool isActive();
  static MagicPairProgress computeStageProgress();
  // The first 14 s of a run or a payable stage, at most once per 900 s (the stored end read afresh).
  static bool shouldAutoShow();
  static void markShownNow();
  // A new run starts at stage 1 with no finish pending; tickets and boosters carry over.
  static void resetEvent();

  // What chest 1..4 holds: (item, count) pairs, coins first; the random picks are drawn here.
  static std::vector<std::pair<GameItem, int>> chestContents(int chest);

  static LayerMagicPair* create();
  ~LayerMagicPair() override;
  const char* getTypeName() const override { return "LayerMagicPair"; }
  bool init() override;
  // Countdown, tickets, the short-of-tickets note and the cost, once a second.
  void tick(float dt);
  // Stage path, bar and chests of the current stage; a won stage starts its finish sequence.
  void refresh();
  // The show of a won stage, whose next stage and chest were stored as the
  // refresh found it won: the bar moved, the stored chest opened.
  void finishStage(int stage, const std::vector<std::pair<GameItem, int>>& contents);
  // Close (tag 0), play (1), help (2), shop (3).
  void onButton(engine::Ref* sender, engine::ui::TouchEventType type) override;

  // The run's end, -1 until read; the scheduler sets it when it starts a run.
  static inline int endTime = -1;

  engine::ui::Widget* bar = nullptr;
  std::array<engine::Node*, 8> stageNodes{};
  std::array<engine::RefPtr<engine::Timeline>, 8> stageTimelines{};
  std::array<engine::Node*, kChests> chestNodes{};
  std::array<engine::RefPtr<engine::Timeline>, kChests> chestTimelines{};

 private:
  void setBar(float percent);
  void moveBar(float seconds, float percent, std::function<void()> then);
  void openChest(int chest, const std::vector<std::pair<GameItem, int>>& contents);
};
