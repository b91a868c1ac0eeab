// The twelve-building board event: a ring of 24 squares crossed with two
// dice; every step pays board cash, the squares pay coins, boosters, dice or
// a gift, and board cash buys the twelve buildings of a small town in turn.
// The statics hold the stored run (the "monopoly_" keys, read and written at
// once) and what the scheduler, the chooser, the item store and the level win
// call; an instance is the board screen, added to the home scene under the
// name "layerMonopoly" and owned by it.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"

class HeldCoins;

namespace engine {
class Node;
class SkeletonAnimation;
namespace ui {
class LoadingBar;
class Text;
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

inline constexpr char kMonopolyEndKey[] = "monopoly_endTime";
inline constexpr const char* kMonopolyDiceKey = "monopoly_dice_count";
inline constexpr const char* kMonopolyTicketKey = "monopoly_ticket";
inline constexpr const char* kMonopolyPosKey = "monopoly_user_pos";
inline constexpr const char* kMonopolyFinishKey = "monopoly_finish_count";
inline constexpr const char* kMonopolyCashKey = "monopoly_cash_count";
inline constexpr const char* kMonopolyExtraCoinKey = "monopoly_extra_coin";
inline constexpr const char* kMonopolyShowTimeKey = "monopoly_showtime";
// Set when the token lands on the gift square and cleared when the gift's boxes
// are collected: an owed gift opens again with the board.
inline constexpr const char* kMonopolyGiftOwedKey = "monopoly_gift_owed";
// The name the board screen goes under, on the map layer or the home scene.
inline constexpr const char* kMonopolyScreenName = "layerMonopoly";

// The three animated parts of the board follow one of these states.
enum BuildCashBoardStatus { kStatusOpen = 0, kStatusClose = 1, kStatusShown = 2, kStatusIdle = 3 };

class LayerMonopoly final : public engine::Layer {
 public:
  static constexpr int kRunSeconds = 432000;
  // The first 172,814 s of a run open the board by itself (at least this many seconds left).
  static constexpr int kFreshRunLeft = 259186;
  static constexpr int kShowPause = 720;
  static constexpr int kStartingDice = 3;
  static constexpr int kTicketsPerBar = 12;
  static constexpr int kDicePerBar = 3;
  static constexpr int kSquares = 24;
  static constexpr int kBuildings = 12;
  static constexpr int kPlaneSquare = 6;
  static constexpr int kPlaneSteps = 12;
  static constexpr int kStepCashBase = 185;
  static constexpr int kStepCashSpread = 30;
  static constexpr int kCompletionCoins = 40000;
  static constexpr std::array<int, kBuildings> buildCost{3000,  8000,  8000,  8000,  10000, 10000,
                                                         10000, 13000, 13000, 13000, 18000, 25000};

  // What the square reached pays.
  enum class SquareReward { kNothing, kStartCash, kBooster, kRandomReward, kCoins, kGiftChoice };
  struct SquarePay {
    SquareReward kind = SquareReward::kNothing;
    int amount = 0;  // cash or coins; the booster's item id
    bool operator==(const SquarePay&) const = default;
  };
  static SquarePay squarePay(int square);
  // What the random-reward popup pays for its draw 0..2: 8000 cash, a die, 5000 bonus coins.
  static constexpr int kRandomCash = 8000;
  static constexpr int kRandomBonus = 5000;

  // ---- The stored run ----
  // end − now while 0 < end − now ≤ five days, else -1; the end is read once into endTime.
  static int getSecondsLeft();
  // A fresh run (its first 172,814 s) or a full bar of exactly 12 tickets, and
  // not within 720 s of the last showing.
  static bool shouldAutoShow();
  static void markShownNow();
  // A new run: square, buildings, bonus coins and cash back to 0, at least 3 dice.
  static void resetEvent();
  // The counts below read a negative stored value as 0.
  static int getDiceCount();
  // Adds n dice (n may be negative), never below 0.
  static void addDice(int n);
  static int getTickets();
  static void addTickets(int n);
  // Every full bar of 12 tickets becomes 3 dice; done as the board opens.
  static void convertTickets();
  // The token's square, 0..23 (a stored value outside reads clamped).
  static int getUserPos();
  // Buildings standing, 0..12 (a stored value outside reads clamped).
  static int getFinishCount();
  static int getCashCount();
  static int getExtraCoin();
  // Board cash the next building costs; 0 once all twelve stand.
  static int nextBuildCost();
  // Dice the badges count: owned and those the full ticket bars will give.
  static int shownDice();

  // The run's end, -1 until read; the scheduler sets it when it starts a run.
  static inline int endTime = -1;
  // Set while the items popup of a building is open, so its flights aim at the board's counters.
  static inline bool isMonopoly = false;

  // ---- The board screen ----
  static LayerMonopoly* create();
  ~LayerMonopoly() override;
  const char* getTypeName() const override { return "LayerMonopoly"; }
  bool init() override;
  void tick(float dt);
  void refreshTexts();
  void refreshButtons();
  // After a gift or the items popup: the completion popup when all twelve stand, then a fresh look.
  void afterReward();
  // Board cash and bonus coins, stored at once (never below 0) and shown.
  void addCash(int n);
  void addExtraCoin(int n);
  void onButton(engine::Ref* sender, engine::ui::TouchEventType type);

  void setCashBoardStatus(int status);
  void setRollStatus(int status);
  void setPanelStatus(int status);

  // The roll: spends a die, draws the dice and stores the whole move with it; the
  // dice and the walk then only show it.
  void roll();
  // Decides a move of n squares from the token's square and stores it in one
  // store step: the square reached (after the aeroplane), each step's cash and
  // what the square reached pays; then walks it. The roll's die is spent apart.
  void play(int n);
  // One step of the walk of the stored move; public for the popups and tests.
  void move();
  void buyBuilding();
  void openCompletionPopup();
  void claimCompletion();

  int steps = 0;
  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> timeline;
  std::array<engine::Node*, kSquares> squares{};
  std::array<engine::Node*, kBuildings> lots{};
  std::array<engine::Node*, kBuildings> buildings{};
  engine::Node* town = nullptr;
  engine::RefPtr<engine::Node> token;
  engine::RefPtr<engine::Timeline> tokenTimeline;
  std::array<engine::SkeletonAnimation*, 2> dice{};
  engine::ui::Text* cashLabel = nullptr;
  engine::ui::Text* bonusLabel = nullptr;
  engine::ui::Text* countdownLabel = nullptr;
  engine::ui::Text* diceLabel = nullptr;
  engine::ui::Text* ticketLabel = nullptr;
  engine::ui::LoadingBar* ticketBar = nullptr;
  engine::ui::Widget* rollButton = nullptr;
  engine::ui::Widget* buyButton = nullptr;
  engine::Node* rollNode = nullptr;
  engine::Node* panelNode = nullptr;
  engine::RefPtr<engine::Timeline> rollTimeline;
  engine::RefPtr<engine::Timeline> panelTimeline;
  engine::RefPtr<engine::Node> cashBoard;
  engine::RefPtr<engine::Timeline> cashBoardTimeline;
  engine::Node* sparkle = nullptr;
  engine::Node* completionPopup = nullptr;
  engine::ui::Widget* claimButton = nullptr;
  engine::RefPtr<engine::Timeline> completionTimeline;
  // A roll is played out: every button is inert until the square reached has paid.
  bool rolling = false;
  // A building is being bought: every button is inert until its items popup opens.
  bool building = false;

 private:
  void buildCashBoard();
  // The move decided at the roll, shown by the walk.
  struct Walk {
    int from = 0;
    std::vector<int> squares;  // every square stepped on, the aeroplane's too
    std::vector<int> cash;     // the cash of each of those steps
    std::size_t planeAt = 0;   // steps walked before the aeroplane flies
    bool plane = false;
    int square = 0;   // the square reached, whose reward is stored
    int random = -1;  // the random reward's draw 0..2
  };
  // Stores the move of n squares (no transaction of its own).
  void decide(int n);
  void showCounts();
  void paySquare(int square);
  void openRandomReward(int r);
  void throwDie(int index, int face, float delay);
  void landAndPay();
  bool closing_ = false;
  Walk walk_;
  std::size_t walked_ = 0;
  bool planeFlown_ = false;
  // Stored with the move and not shown yet: the counters show the store less these.
  int cashHeld_ = 0;
  int extraHeld_ = 0;
  int diceHeld_ = 0;
  // The coins of the square reached, stored at the roll until the landing flies them.
  std::shared_ptr<HeldCoins> squareCoins_;
};
