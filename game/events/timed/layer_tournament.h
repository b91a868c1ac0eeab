// The star tournament. For now no round runs, so a won level's stars are not
// counted; the tournament comes with the timed events' own work.
#pragma once

class LayerTournament final {
 public:
  LayerTournament() = delete;

  // The stars of a won level, counted while a round runs.
  static void addUserStars(int /*stars*/) {}
};
