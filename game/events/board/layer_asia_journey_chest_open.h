// The chest of a chest tile: it counts toward a chests task, draws one of
// nine prizes and pays it (boosters and dice fly to their counters, extra
// coins go to the board's counter, the balloon carries the token on), then
// goes. Owned by the node it is added to.
#pragma once

#include <array>

#include "game/events/board/asia_journey_popup.h"
#include "game/home/item_store.h"

class GameAsiaJourney;

class LayerAsiaJourneyChestOpen final : public AsiaJourneyPopup {
 public:
  static LayerAsiaJourneyChestOpen* create() { return engine::createAutoreleased<LayerAsiaJourneyChestOpen>(); }
  const char* getTypeName() const override { return "LayerAsiaJourneyChestOpen"; }
  bool init() override;

  static constexpr int kPrizes = 9;
  static constexpr int kBalloonPrize = 5;
  static const std::array<GameItem, kPrizes> rewardItems;
  static const std::array<int, kPrizes> rewardItemCount;
  // The prizes paid as the board's extra coins only (items 40: an icon, not an item).
  static bool isExtraCoinsPrize(int prize) { return rewardItems[static_cast<std::size_t>(prize)] == kExtraCoinsIcon; }
  static constexpr GameItem kExtraCoinsIcon = 40;

  int prize() const { return prize_; }
  engine::ui::Widget* chestButton() const { return buttonWithTag(0); }

 protected:
  void onButton(int tag) override;

 private:
  GameAsiaJourney* board() const;
  void payout();
  void balloonAway();
  engine::RefPtr<engine::Node> holder_;
  int prize_ = 0;
};
