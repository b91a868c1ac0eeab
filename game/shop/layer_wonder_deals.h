// The wonder deals, a two-day ladder of deals taken one after the other: the
// popup shows seven deals from the current one, whose top row takes the current
// deal for free or through a purchase. Here the event's stored state with its
// static operations, the deal table and the popup with its ladder move. The
// popup is owned by the scene it is added to.
#pragma once

#include <array>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/core/geometry.h"
#include "engine/ui/widget.h"
#include "game/events/timed/timed_event_state.h"

class NodeCountDown;
class NodeWonderDealsItem;

inline constexpr char kWonderDealsEndKey[] = "wonder_deals_endtime";
inline constexpr char kWonderDealsConfigKey[] = "wonderdeals_config";
inline constexpr const char* kWonderDealsTexts = "painter_treasure_wheel.csv";

// List entries: current deal, last automatic show, bought deal; a longer stored list keeps the rest.
class LayerWonderDeals final : public engine::Layer,
                               public TimedSaleState<kWonderDealsEndKey, kWonderDealsConfigKey, kTwoDayRunWindow, 3> {
 public:
  static constexpr int kDeals = 33;
  static constexpr int kDealValues = 10;
  static constexpr int kRows = 7;
  static constexpr int kBuyMessage = 96;
  static constexpr int kProduct = 46;
  static constexpr int kAutoShowSeconds = 1201;
  static constexpr int kFirstAutoShowLevel = 32;
  // Each deal: item count, price in cents (0 free), then up to four (item, amount) pairs.
  static const std::array<std::array<int, kDealValues>, kDeals> rewards;

  // A new run: entries 0..2 back to 0 (any behind them kept), stored.
  static void resetEvent();
  // A new run would drop the deal a pending purchase pays for.
  static bool mayRestart();
  static bool hasPendingPurchase();
  static bool isRunning() { return getSecondsLeft() > 0; }
  // At most once per 1,201 s, from level 32, and only while the event runs.
  static bool shouldAutoShow();
  static void markShownNow();

  // The current deal; a stored value below 0 reads 0.
  static int getCurrentDeal();
  // The current deal is taken: the ladder's stored place moves on by one.
  static void takeCurrentDeal();
  // The deal of the last purchase request; a stored value below 0 reads 0.
  static int getBoughtDeal();
  // Stored, unless a purchase is still to be delivered: that one keeps the deal it was made for.
  static void setBoughtDeal(int deal);
  // Deals past the table repeat rows 12..32.
  static int getDealRow(int deal);
  // Value i of the deal's row; 0 for an index outside the row.
  static int getDealValue(int deal, int i);

  static LayerWonderDeals* create();
  const char* getTypeName() const override { return "LayerWonderDeals"; }
  bool init() override;
  ~LayerWonderDeals() override;

  // The rows show the seven deals from the current one.
  void refresh();
  // The ladder moves up by one row; the rows show the stored deals once it has moved.
  void advanceDeals();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void tick(float dt);
  void showOverlay(bool shown);

  NodeWonderDealsItem* row(int i) const;
  engine::Node* overlay() const { return overlay_.get(); }
  engine::Node* root() const { return root_.get(); }
  engine::ui::Widget* closeButton() const { return close_.get(); }
  NodeCountDown* countDown() const { return countDown_.get(); }
  const std::array<engine::Vec2, kRows>& rowPositions() const { return rowPositions_; }

 private:
  void finishAdvance();
  // Buttons stay off while the ladder moves or once the event has ended.
  void enableButtons(bool enabled);

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::Node> overlay_;
  engine::RefPtr<engine::ui::Widget> close_;
  engine::RefPtr<NodeCountDown> countDown_;
  std::array<engine::RefPtr<NodeWonderDealsItem>, kRows> rows_;
  std::array<engine::Vec2, kRows> rowPositions_{};
  bool closing_ = false;
};
