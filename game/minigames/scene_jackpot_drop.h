// The jackpot ball drop mini game. For now only its clock, tickets and free drops
// are here, and the event does not run: its seconds left read -1. The event
// itself comes with its own work.
#pragma once

inline constexpr const char* kJackpotTicketsKey = "jackpot_ticket";
inline constexpr const char* kJackpotFreeDropsKey = "dropFreeCount";

class SceneJackpotDrop final {
 public:
  SceneJackpotDrop() = delete;
  // Seconds until the event ends; -1 while it does not run.
  static int getSecondsLeft() { return standInSecondsLeft; }
  // What the clock reads until the event is built; tests switch the event on through it.
  static inline int standInSecondsLeft = -1;
  // The run's end as the scheduler sets it when it starts the event.
  static inline int endTime = -1;
  // The jackpot opens by itself only with its own work.
  static bool shouldAutoShow() { return false; }
  static void markShownNow() {}

  // Tickets toward the next free drop, read as at most 5: five make one.
  static int getTickets();
  // Adds n tickets (n may be negative) to the owned ones counted as at most 5.
  static void addJackpotTickets(int n);
  // Adds n to the free drops owned.
  static void addJackpotFreeDrops(int n);
};
