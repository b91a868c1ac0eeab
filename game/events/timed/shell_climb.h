// The rules of a shell tower climb: the prize list of the climb, the draw of
// the four shells of a floor with the ghost in one of them, treats, giving up,
// stopping and collecting. The shell tower screen holds one while it is open
// and shows what its operations return.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/geometry.h"

class ShellClimb final {
 public:
  static constexpr int kKinds = 13;
  static constexpr int kGhost = 13;
  static constexpr int kShells = 4;
  // Coins a climb costs per ticket missing from ten.
  static constexpr int kCoinsPerMissingTicket = 2000;
  static constexpr int kTopBonus = 100000;

  // Units one count of each kind is worth.
  static constexpr std::array<int, kKinds> kUnits{1500, 30, 1, 1, 1, 1, 1, 1, 10, 10, 10, 10, 1};

  // What one pick drew and stored.
  struct Pick {
    std::array<int, kShells> contents{};
    int ghostShell = 0;
    int picked = 0;
    // The picked shell's content: a prize kind, or kGhost.
    int content = 0;
    // "shell_floor" after the pick (unchanged on the ghost).
    int floor = 0;
    bool ghost() const { return content == kGhost; }
  };

  // draw gives the game's random numbers (never negative); the engine's rand() by default.
  explicit ShellClimb(std::function<int()> draw = {});

  // The stored prize list: 13 zero counts unless "shell_rewards" holds more than 12 fields.
  void loadRewards();
  void saveRewards() const;
  int count(int kind) const { return counts_[static_cast<std::size_t>(kind)]; }
  const std::array<int, kKinds>& counts() const { return counts_; }

  // Coins the start costs now: 0 with ten or more tickets.
  static int startCost();
  // Starts a climb on floor 0. False, with "show_coins_store" posted and nothing
  // changed, when the player's coins do not cover the start.
  bool start();

  // Draws the shells of the stored floor and opens shell p (0..3). A prize is
  // counted, the prize list and the next floor are stored at once, so a screen
  // that goes during the reveal keeps both. Nothing happens outside a climb.
  Pick pick(int p);

  // Coins the next treat costs: free, 15,000, 15,000, then 35,000.
  static int treatPrice();
  // Buys a treat after the ghost: false, with "show_coins_store" posted, when the coins are short.
  bool treat();
  // Gives up after the ghost: the prize list is lost and the climb ends; nothing is paid.
  void giveUp();

  // Showing the prize list: at the top a coin count of 0 is raised to 1, so
  // every showing says what collecting pays. Call before reading labels.
  void showPrizeList();
  // The amount a kind's count is worth, with the top bonus for coins at the top.
  int amount(int kind) const;
  // The text of a kind's icon: "x3", "30min" or the coins alone.
  std::string label(int kind) const;
  // Pays every kind with an amount above 0 and ends the climb, in one store step.
  void collect();

  // Kinds with a count above 0: the icons a prize list shows.
  int shownKinds() const;
  // The icons a prize list shows before kind's own, in kind order.
  int shownBefore(int kind) const;
  // Where the index-th shown icon of a prize list goes, icons spacing apart:
  // one centred row of up to six, else a row of six above the rest, the rows
  // gap further apart.
  engine::Vec2 slotPosition(int index, int spacing, int gap) const;

 private:
  int draw();

  std::function<int()> draw_;
  std::array<int, kKinds> counts_{};
};
