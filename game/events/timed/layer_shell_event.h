// The shell tower event: a 72-hour run in which ten shell tickets, one per won
// level, start a climb of 30 floors. The statics here hold the event's stored
// state; the climb's rules are ShellClimb's.
#pragma once

#include "game/events/timed/timed_event_state.h"

inline constexpr char kShellEndKey[] = "shell_endTime";

class LayerShellEvent final {
 public:
  LayerShellEvent() = delete;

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
};
