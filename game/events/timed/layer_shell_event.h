// The shell tower event, whose tickets won levels earn. For now it runs only as
// the scheduler starts it, with its tickets and no screen; the event itself
// comes with its own work.
#pragma once

#include "game/events/timed/timed_event_stand_in.h"

inline constexpr char kShellEndKey[] = "shell_endTime";

class LayerShellEvent final : public TimedEventStandIn<kShellEndKey, kThreeDayRunWindow> {
 public:
  LayerShellEvent() = delete;

  // Tickets owned, read as at most 10: ten start a climb.
  static int getTickets();
  // Adds n tickets to the owned ones counted as at most 10.
  static void addTickets(int n);
};
