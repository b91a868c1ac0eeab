// The treasure express sale: a one-day board of twelve reward cells revealed
// with tickets. Ten tickets pay one spin, whose cursor walks the board and
// reveals the cell it stops on into one of four slots; four reveals can be
// bought together at the tier's price, or cleared by a restart (free once per
// board, then 2,000 coins). Here the sale's stored state with its static
// operations, and the sale popup with its board. The popup is owned by the
// scene it is added to.
#pragma once

#include <array>
#include <string>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/events/timed/timed_event_state.h"
#include "game/home/item_store.h"

inline constexpr char kTreasureExpressEndKey[] = "treasure_express_endtime";
inline constexpr char kTreasureExpressConfigKey[] = "treasure_express_config";
inline constexpr const char* kTreasureExpressTexts = "painter_treasure_express.csv";

// List entries: tickets, free restarts, cursor cell, cells revealed, the four revealed cells, sales started.
class LayerTreasureExpressSale final
    : public engine::Layer,
      public TimedSaleState<kTreasureExpressEndKey, kTreasureExpressConfigKey, kOneDayRunWindow, 9> {
 public:
  static constexpr int kCells = 12;
  static constexpr int kSlots = 4;
  static constexpr int kSpinTickets = 10;
  static constexpr int kRestartCoins = 2000;
  static constexpr int kLowerTierMessage = 82;
  static constexpr int kHigherTierMessage = 83;
  // The board's items and their amounts in the lower and the higher tier, by cell.
  static const std::array<GameItem, kCells> rewardItems;
  static const std::array<int, kCells> rewardCount0;
  static const std::array<int, kCells> rewardCount1;

  // A new run: 10 tickets, one free restart, the cursor on cell 8, nothing
  // revealed, and the sale count on by one (its parity picks the tier). Stored.
  static void resetEvent();
  // A new run would drop the reveals a pending purchase of this sale pays for.
  static bool mayRestart();
  static bool hasPendingPurchase();

  static int ticket();
  static int getFreeRestarts();
  // The cursor's cell; a stored value outside the board reads 0.
  static int index();
  static int getRevealedCount();
  // The k-th revealed cell, or -1 when k or the stored cell is off the board.
  static int getRevealedCell(int k);
  static int getSaleCount();
  static bool isHigherTier();
  // The cell's amount in the current tier; 0 off the board.
  static int getCellCount(int cell);
  static bool isCoinCell(int cell) { return cell == 2 || cell == 8; }
  // Adds n tickets (never below 0), stored.
  static void addTickets(int n);
  static std::string priceLabel();
  static int purchaseMessage();

  // The spin's draw a from cell p with the reveals stored now, from the game's
  // rand() sequence: the walk makes a + 25 steps.
  static int drawSpin(int p);
  // Where a walk of a + 25 steps from cell p stops.
  static int landingCell(int p, int a);

  static LayerTreasureExpressSale* create();
  const char* getTypeName() const override { return "LayerTreasureExpressSale"; }
  bool init() override;
  ~LayerTreasureExpressSale() override;

  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // Takes the tickets, stores the landing and its reveal at once, then walks the cursor there.
  void spin();
  // One step of the walk; steps left after this one.
  void stepCursor(int steps);
  // A bought board's reset, stored by the purchase's delivery together with
  // its pending unit and its payment: nothing revealed any more.
  static void clearBoughtBoard();
  // The delivery of a bought board while this popup is open: the popup keeps
  // showing the bought reveals (buy and restart off) until it slides them away.
  void holdBoughtBoard();
  // After a purchase: the board slides away and comes back empty; it shows
  // the reset the delivery stored and stores nothing itself.
  void slideInNewBoard();

  // Seconds one step of the walk waits before and after the cursor's jump.
  static float stepDelay(int steps);

  engine::ui::Widget* spinButton() const { return spinButton_.get(); }
  engine::ui::Widget* buyButton() const { return buyButton_.get(); }
  engine::ui::Widget* restartButton() const { return restartButton_.get(); }
  engine::ui::Widget* helpButton() const { return helpButton_.get(); }
  engine::ui::Widget* closeButton() const { return closeButton_.get(); }
  engine::Node* board() const { return board_.get(); }
  engine::Node* cursor() const { return cursor_.get(); }
  engine::Node* cell(int i) const { return cells_[static_cast<std::size_t>(i)].get(); }
  engine::ui::Text* cellLabel(int i) const { return cellLabels_[static_cast<std::size_t>(i)].get(); }
  engine::Node* slotIcon(int k) const { return slotIcons_[static_cast<std::size_t>(k)].get(); }
  engine::ui::Text* slotLabel(int k) const { return slotLabels_[static_cast<std::size_t>(k)].get(); }
  engine::Node* tip() const { return tip_.get(); }
  engine::ui::Text* tipText() const { return tipText_.get(); }
  engine::Node* allRevealedBadge() const { return badge_.get(); }
  engine::ui::Text* ticketsLabel() const { return ticketsLabel_.get(); }
  engine::ui::Text* ticketsCountLabel() const { return ticketsCountLabel_.get(); }
  engine::ui::Text* priceText() const { return priceLabel_.get(); }
  engine::Node* coinPrice() const { return coinPrice_.get(); }
  engine::ui::Text* freeCountLabel() const { return freeCountLabel_.get(); }
  bool isWalking() const { return walkingSlot_ >= 0; }
  int walkingPosition() const { return walkPosition_; }

 private:
  void bindNodes(engine::Node* root);
  void setCellLabels();
  void showTip(int row);
  void popBadge();
  void land();
  void setButtonsEnabled(bool buy, bool close, bool restart);
  engine::Vec2 cellPosition(int cell) const;
  // Reveals shown so far: a reveal stored at the spin's start shows when its
  // icon lands, a bought board's until it slides away.
  int shownReveals() const;

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::Node> board_;
  engine::RefPtr<engine::Timeline> boardTimeline_;
  engine::RefPtr<engine::Node> cursor_;
  engine::RefPtr<engine::Timeline> cursorTimeline_;
  std::array<engine::RefPtr<engine::Node>, kCells> cells_{};
  std::array<engine::RefPtr<engine::ui::Text>, kCells> cellLabels_{};
  std::array<engine::RefPtr<engine::Node>, kSlots> slotIcons_{};
  std::array<engine::RefPtr<engine::ui::Text>, kSlots> slotLabels_{};
  engine::RefPtr<engine::ui::Text> ticketsLabel_;
  engine::RefPtr<engine::ui::Text> ticketsCountLabel_;
  engine::RefPtr<engine::Node> tip_;
  engine::RefPtr<engine::ui::Text> tipText_;
  engine::RefPtr<engine::Node> badge_;
  engine::RefPtr<engine::ui::Widget> spinButton_;
  engine::RefPtr<engine::ui::Widget> buyButton_;
  engine::RefPtr<engine::ui::Widget> restartButton_;
  engine::RefPtr<engine::ui::Widget> helpButton_;
  engine::RefPtr<engine::ui::Widget> closeButton_;
  engine::RefPtr<engine::ui::Text> priceLabel_;
  engine::RefPtr<engine::Node> freeLabel_;
  engine::RefPtr<engine::ui::Text> freeCountLabel_;
  engine::RefPtr<engine::Node> coinPrice_;
  // The walk's cell, apart from the stored cursor cell while the cursor walks.
  int walkPosition_ = 0;
  // The reveal slot the walk fills, -1 while no walk runs.
  int walkingSlot_ = -1;
  int landingCell_ = 0;
  // A bought board on show after its reset was stored, until the slide-in.
  bool holdingBoughtBoard_ = false;
};
