// The star tournament. For now no round starts by itself (its own start rule
// comes with the tournament's work) and a won level's stars are not counted;
// its end still reads from its own key, so a round counts as running.
#pragma once

#include "game/events/timed/timed_event_stand_in.h"

inline constexpr char kTournamentEndKey[] = "tournament_endtime";

class LayerTournament final : public TimedEventStandIn<kTournamentEndKey, kTwoDayRunWindow> {
 public:
  LayerTournament() = delete;

  // Whether a new round starts now; its answer until the tournament is built.
  static bool tryStart() { return standInStarts; }
  // Tests switch the round start on through it.
  static inline bool standInStarts = false;
  // The stars of a won level, counted while a round runs.
  static void addUserStars(int /*stars*/) {}
};
