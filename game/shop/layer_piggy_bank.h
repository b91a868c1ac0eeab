// The piggy bank: coins saved from won levels that the player may buy out.
// For now it holds what the level end asks of it: the time left of its
// period, its coins and whether it was bought. The bank's popup and its
// periods come with the shop's own work; until then no period runs.
#pragma once

class LayerPiggyBank final {
 public:
  LayerPiggyBank() = delete;

  // Seconds left of the bank's period; -1 while none runs.
  static int getSecondsLeft();
  // Coins in the bank ("piggy_coins").
  static int getCoins();
  // Bought in this period ("piggy_buy" is 1).
  static bool isBought();

  static constexpr int fullCoinsCount = 65000;
  // The period's seconds left until the bank keeps its own periods; -1: none runs.
  static int secondsLeft;
};
