// Coins, the game's soft currency: the static coin store that every part of
// the game pays in and spends through. The balance is the stored int
// "goldCount"; nothing else writes that key.
#pragma once

inline constexpr const char* kCoinsKey = "goldCount";
inline constexpr int kStartingCoins = 5000;
inline constexpr const char* kNotificationCoinsChanged = "gold_count_change";

class ItemCoins final {
 public:
  // "goldCount", 5000 for a new player.
  static int getCoins();
  // Stores coins + n, never below 0 and never past the largest int (a sum that
  // would wrap keeps the most coins an int holds), and posts "gold_count_change".
  static void addCoins(int n);
};
