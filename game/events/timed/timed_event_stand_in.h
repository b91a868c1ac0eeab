// What a scheduled event that is not built yet gives the scheduler, the home
// scene and the chooser: its end from its own end-time key, so a started event
// counts as running; a reset that is only counted; no popup of its own. The
// event classes derive from it until their own work replaces it.
#pragma once

#include "game/events/timed/timed_event_state.h"

template <const char* EndKey, int RunWindow>
class TimedEventStandIn {
 public:
  // Seconds until the run ends, inside the run's window; -1 while it does not run.
  static int getSecondsLeft() { return eventSecondsLeft(endTime, EndKey, RunWindow); }
  // A new run: nothing of the event's own state exists yet, so the start is counted.
  static void resetEvent() { ++resetCount; }
  static bool shouldAutoShow() { return false; }
  static void markShownNow() {}

  // The run's end, -1 until read; the scheduler sets it when it starts the event.
  static inline int endTime = -1;
  // Resets since the process started (or a test cleared it).
  static inline int resetCount = 0;
};
