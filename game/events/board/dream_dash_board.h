// The rules of the Dream Dash board without its screen: the board now played,
// the tools dealt onto its squares, the roll and the token's walk, what the
// landing square pays, the prize draws, the bar's thirds and the step to the
// next board. The state lives in the store under the event's keys.
#pragma once

#include <array>
#include <functional>
#include <vector>

struct DreamDashTool {
  int square = 0;
  int item = 0;
};

struct DreamDashRoll {
  bool rolled = false;  // false: no dice, nothing moved
  int die1 = 0;
  int die2 = 0;
  std::vector<int> path;  // squares stepped on, the last is the landing square
};

struct DreamDashPrize {
  int item = 0;
  int amount = 0;
};

enum class DreamDashBar { Short, Third, Complete };

// A whole move as decided at the roll; the screen's walk only shows it.
struct DreamDashMove {
  DreamDashRoll roll;
  std::vector<int> stepCoins;  // the coins of each step of roll.path
  int tool = -1;               // item lying on the landing square, -1 for none
  // What the landing paid: the tool's pay, the wheel's prize or the timed gift's.
  DreamDashPrize landing{-1, 0};
  DreamDashBar bar = DreamDashBar::Short;
  DreamDashPrize third{-1, 0};  // the third-of-bar reward when bar is Third
};

class DreamDashBoard {
 public:
  static constexpr int kBoards = 5;
  static constexpr int kSquares = 30;
  static constexpr int kTimedGiftItem = 28;
  static constexpr std::array<int, kBoards> kMoneyData{800, 900, 1000, 1200, 1500};
  static constexpr std::array<int, kBoards> kMoneyTotalData{12000, 15000, 18000, 21000, 25000};
  static constexpr std::array<int, kBoards> kToolCount{10, 10, 11, 11, 12};

  // Draws come from draw (0..max, like rand()); the default is the game's random source.
  explicit DreamDashBoard(std::function<int()> draw = {});

  // Board 0..4 of the current pass; a stored value outside reads 0.
  static int board();
  // Square 0..29 of the token; a stored value outside reads 0.
  static int arrowIndex();
  static int collected();
  static int goldStars();
  // The amount shown with a tool's item.
  static int toolAmount(int item);

  // The tools of the current board: dealt once per board (and again when a
  // stored slot is unreadable), else read back.
  std::vector<DreamDashTool> dealOrRestore();
  // Spends a die and rolls two (the player's first roll is 2 and 4) and lays out
  // the token's path. With no dice nothing happens.
  DreamDashRoll roll();
  static void stepTo(int square);
  // Rolls and decides the whole move at once, storing what the rules keep: the
  // spent die, the landing square, the steps' coins in the bar, what payLanding
  // credits, the timed gift's mark (and its gold stars), the bar's third or full
  // bar and a third reward of gold stars. Other items and coins of the landing,
  // the wheel, the gift and the third are left to the caller, which stores them
  // in the same transaction. With no dice nothing happens.
  DreamDashMove play(const std::vector<DreamDashTool>& lying);
  // Coins one step drops into the bar: 11..19.
  int drawStepCoins();
  static void addCollected(int coins);
  // Adds to the gold-star total of the board now played.
  static void addGoldStars(int stars);
  // What the landing square's tool pays. Dice, gold stars and bar coins are
  // credited here (a die without the dice notice); the caller credits the rest
  // (coins, items, the wheel's prize, the timed gift).
  DreamDashPrize payLanding(int square, const std::vector<DreamDashTool>& tools);
  // The prize wheel's draw, or (wheel false) the gift popup's.
  DreamDashPrize drawPrize(bool wheel);
  // The first item of the third-of-bar reward.
  DreamDashPrize drawThirdReward();
  // After the last coin of a move: a third or the full bar reached, counted.
  // Without a timed gift lying on the board its countdown is cleared.
  DreamDashBar checkBar(bool giftOnBoard);
  // The board-complete prize: the board's gold stars plus its prize.
  static int completePrize();
  // The next board (after board 4 board 0 of the next pass).
  static void advanceBoard();
  // One frame of the count-up from shown toward target.
  static int countUpStep(int shown, int target);
  // The timed gift's square: a gift placed anew draws one from the gift squares
  // and stores it; a restored gift keeps the stored square while it is readable.
  int timedGiftSquare(bool restore);

 private:
  int next();
  std::function<int()> draw_;
};
