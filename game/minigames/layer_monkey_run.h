// The monkey run mini game. For now it runs only as the scheduler starts it,
// with its tickets and no screen; the game itself comes with its own work.
#pragma once

#include "game/events/timed/timed_event_stand_in.h"

inline constexpr char kMonkeyRunEndKey[] = "monkey_run_endtime";

class LayerMonkeyRun final : public TimedEventStandIn<kMonkeyRunEndKey, kTwoDayRunWindow> {
 public:
  LayerMonkeyRun() = delete;
  // Set when a mini-game level is left, so that the home scene opens the game again.
  static inline bool isRestart = false;
  // Tickets owned: "monkey_run_ticket" += n.
  static void addTickets(int n);
};
