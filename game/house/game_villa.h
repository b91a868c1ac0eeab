// The house meta-game. For now it holds the star balance that won levels pay
// into; the villa comes with the house's own work.
#pragma once

class GameVilla final {
 public:
  GameVilla() = delete;

  // The star balance ("top_star_num").
  static int getStarCount();
  static void setStarCount(int stars);
};
