// The house meta-game. For now it holds the star balance that won levels pay
// into; the villa comes with the house's own work.
#pragma once

class GameVilla final {
 public:
  GameVilla() = delete;

  // The star balance ("top_star_num").
  static int getStarCount();
  static void setStarCount(int stars);

  // The villa is open and shown instead of the build layer; never yet.
  static inline bool isShow = false;
  // The villa's first guide is due; never until the villa is built.
  static bool needsFirstGuide() { return false; }
};
