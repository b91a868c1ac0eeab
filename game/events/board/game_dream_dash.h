// The Dream Dash board event: its stored state (run clock, dice, tickets, star
// count, the timed gift's countdown) with the statics that the scheduler, the
// chooser, the item store, the level win and the delivery call, and the board
// screen: the token on its loop of 30 squares, the roll, the coins of each step
// flying into the bar, the items lying on the squares and the popups of the bar's
// thirds, the full bar and the free dice. The home scene owns the screens it opens.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "game/events/board/dream_dash_board.h"

class HeldCoins;

namespace engine {
class SkeletonAnimation;
class Timeline;
namespace ui {
class LoadingBar;
class Text;
class Widget;
}  // namespace ui
}  // namespace engine

inline constexpr const char* kNotificationDiceAdded = "add_dice_num";

inline constexpr char kDreamDashEndKey[] = "dream_endTime";

class GameDreamDash final : public engine::Layer {
 public:
  static GameDreamDash* create();
  // One screen kept for the whole process, made on first use; nothing in the game calls it.
  static GameDreamDash* getInstance();
  ~GameDreamDash() override;
  const char* getTypeName() const override { return "GameDreamDash"; }
  // Builds the board screen: tickets become dice, the layout, its buttons and observers; then show().
  bool init() override;

  // The run lasts five days; a stored end further ahead reads as no run.
  static constexpr int kRunSeconds = 432000;
  // The run's first seconds in which the chooser opens the event by itself.
  static constexpr int kFreshRunSeconds = 14;
  // Seconds after a showing in which the chooser does not show it again.
  static constexpr int kShowPause = 1020;
  // Tickets of a full bar, and the dice it is worth.
  static constexpr int kTicketsPerBar = 12;
  static constexpr int kDicePerBar = 3;
  // Length of the timed gift's countdown.
  static constexpr int kGiftSeconds = 600;

  // end − now while the run is on (0 < end − now ≤ five days), else -1; the end
  // is read from "dream_endTime" into endTime once per process.
  static int getSecondsLeft();
  // Player above level 30 and now ≤ end ≤ now + five days, the end read from the store.
  static bool isDreamDashActive();
  // In the run's first 14 s, or while it runs with exactly 12 tickets, and not
  // within 1020 s of the last showing.
  static bool shouldAutoShow();
  static void markShownNow();
  // Which screen opens: the track until its guide has been seen, else the board.
  static int openLayerKind();
  // Asks the home scene for that screen.
  static void openEvent();
  // A new run: the board, token, bar, dice and tickets back to their start, the
  // end five days ahead and a new gift countdown. endTime is left as it is.
  static void resetEvent();

  // Dice in hand ("dice_count", 3 for a new player).
  static int getDiceCount();
  static void setDiceCount(int n);
  // Adds n dice (n may be negative), never below 0, and posts "add_dice_num".
  static void addDice(int n);
  // Tickets toward the next dice; 12 fill the bar.
  static int getTickets();
  static void addTickets(int n);
  // Every full bar of tickets becomes 3 dice; the rest stays. Done as the board opens.
  static void convertTickets();
  static int getStarCount();
  static void setStarCount(int n);
  // The timed gift's countdown: -1 up to level 30 or while it waits (it ended
  // less than 600 s ago), the seconds left while it runs, else a new 600.
  static int getGiftSecondsLeft();

  // The run's end, -1 until read; the scheduler sets it when it starts the event.
  static inline int endTime = -1;
  // A first-purchase gift is pending.
  static inline bool bFirstBuy = false;

  // Buttons by tag.
  enum Tag {
    TagBack = 1,
    TagSale = 2,
    TagRoll = 3,
    TagPlay = 4,
    TagThirdClaim = 5,
    TagCompleteClaim = 6,
    TagHelp = 7,
    TagFirstGiftClaim = 8,
    TagHintClose = 9,
  };

  // The opening: tools dealt or restored, the token on its square, the bars, the
  // buttons by the dice, the one-second tick, the two-day reminder and the flying offer.
  void show();
  // A release of a tagged button; ignored while the token moves.
  void onButton(int tag);
  // Spends a die and plays the roll and the walk; with no dice only the no-dice state.
  void rollDreamDashDice();
  // The roll button while dice are left, else the buy button.
  void refreshDiceState();
  void refreshBars();
  bool isMoving() const { return moving_; }
  // Where the token stands on a square, and where an item lies on it.
  static engine::Vec2 squarePoint(int square);
  static engine::Vec2 toolPoint(int square);

  static constexpr float kWalkDelay = 1.5f;
  static constexpr float kStepSeconds = 0.2f;
  static constexpr float kCoinFlightSeconds = 0.5f;
  static constexpr float kPopupDelay = 0.4f;
  static constexpr float kNoticeDelay = 0.6f;
  static constexpr float kCompleteLeaveDelay = 2.5f;
  static constexpr float kThirdCloseDelay = 1.7f;
  static constexpr float kFirstGiftDelay = 0.5f;
  static constexpr float kWheelSeconds = 4.3f;
  static constexpr int kReminderPause = 172799;
  static constexpr int kFlyPause = 1799;

  struct ToolSlot {
    DreamDashTool tool;
    engine::RefPtr<engine::Node> icon;
  };

  // The random source of the roll, the steps and the prizes; tests preset it.
  DreamDashBoard rules;
  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> timeline;
  engine::RefPtr<engine::Node> board;
  engine::RefPtr<engine::Node> token;
  std::array<engine::RefPtr<engine::SkeletonAnimation>, 2> dice;
  engine::ui::Widget* rollButton = nullptr;
  engine::ui::Widget* buyButton = nullptr;
  engine::ui::Text* diceLabel = nullptr;
  engine::ui::Text* ticketsLabel = nullptr;
  engine::ui::LoadingBar* ticketsBar = nullptr;
  engine::ui::LoadingBar* coinBar = nullptr;
  engine::ui::Text* goldStarLabel = nullptr;
  engine::ui::Text* prizeLabel = nullptr;
  engine::ui::Text* countdownLabel = nullptr;
  std::vector<ToolSlot> tools;
  // The timed gift's node; it lies on the board (and pays) once shown.
  engine::RefPtr<engine::Node> giftNode;
  bool giftOnBoard = false;
  int giftSquare = 0;
  // The popups over the board, each null while closed.
  engine::RefPtr<engine::Node> thirdPopup;
  engine::RefPtr<engine::Node> completePopup;
  engine::RefPtr<engine::Node> firstGiftPopup;
  engine::RefPtr<engine::Node> wheel;
  engine::RefPtr<engine::Node> flyingOffer;
  DreamDashPrize thirdReward;
  // The board-complete prize: its total and the number shown while counting up.
  int completeTarget = 0;
  int completeShown = 0;
  bool counting = false;

 private:
  void buildNodes();
  // The token bobs up and down on its square while it waits.
  void bobToken();
  void placeTools();
  // Stores the goods of a move the rules left to the screen, in the roll's transaction.
  void storeMoveGoods();
  void walkStep(std::size_t at);
  void flyStepCoins(int square, int coins);
  void landOn(int square);
  void endMove();
  // An item's icon flying from one point to another for the look; what it shows was credited already.
  void flyLook(int item, int amount, const engine::Vec2& from, const engine::Vec2& to);
  // Lays the timed gift on its square: drawn anew, or (restore) the stored one.
  void placeTimedGift(bool restore);
  void openThirdPopup();
  void claimThird();
  void openCompletePopup();
  void claimComplete();
  void countUp(float dt);
  void openWheel(const DreamDashPrize& prize);
  void openGiftPopup();
  void openFirstGiftPopup();
  void claimFirstGift();
  void flyOffer();
  void secondTick(float dt);
  void onDiceAdded();
  engine::Vec2 hudPoint() const;

  bool moving_ = false;
  int coinsInFlight_ = 0;
  bool landed_ = false;
  bool thirdClaimed_ = false;
  bool completeClaimed_ = false;
  // The complete prize, stored with the board's advance, until its claim flies it.
  std::shared_ptr<HeldCoins> completeCoins_;
  // The move of the last roll, stored whole at the roll; the walk shows it.
  DreamDashMove move_;
  // The landing square's coins, stored at the roll, until the landing flies them.
  std::shared_ptr<HeldCoins> landingCoins_;
  // While a move is shown the bars show these, not the store, which already holds
  // the move: raised as the step coins and the landing's goods arrive.
  bool barsHeld_ = false;
  int shownBoard_ = 0;
  int shownCollected_ = 0;
  int shownStars_ = 0;
  bool firstGiftClaimed_ = false;
  float soundTimer_ = 0;
};
