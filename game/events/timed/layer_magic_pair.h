// The magic pair event. For now it runs only as the scheduler starts it, with
// its tickets and no screen; the event itself comes with its own work.
#pragma once

#include "game/events/timed/timed_event_stand_in.h"

inline constexpr char kMagicPairEndKey[] = "magicpair_run_endtime";

class LayerMagicPair final : public TimedEventStandIn<kMagicPairEndKey, kTwoDayRunWindow> {
 public:
  LayerMagicPair() = delete;
  // Tickets owned ("magicpair_run_ticket", 30 for a new player; a negative stored count reads 0).
  static int getTickets();
  static void addTickets(int n);
};
