// The chest of a chest tile: one of nine prizes, drawn and stored with a
// chests task's count when the token's landing is decided (storePrize); the
// popup shows it (boosters and dice fly to their counters, extra coins go to
// the board's counter, the balloon carries the token on), then goes. Owned by
// the node it is added to.
#pragma once

#include <array>

#include "game/events/board/asia_journey_popup.h"
#include "game/home/item_store.h"

class GameAsiaJourney;

class LayerAsiaJourneyChestOpen final : public AsiaJourneyPopup {
 public:
  // The popup of a prize already stored.
  static LayerAsiaJourneyChestOpen* create(int prize) {
    return engine::createAutoreleasedWith<LayerAsiaJourneyChestOpen>(&LayerAsiaJourneyChestOpen::initWithPrize, prize);
  }
  const char* getTypeName() const override { return "LayerAsiaJourneyChestOpen"; }
  bool initWithPrize(int prize);
  // Counts the chest toward a chests task, draws its prize (a balloon too near
  // a building becomes another) and stores it in one store step: an item, the
  // board's extra coins or, with a board, the balloon's carry. Returns the prize.
  static int storePrize(GameAsiaJourney* board);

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
