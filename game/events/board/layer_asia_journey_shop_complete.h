// The Asia Journey's purchase-done popups: one for a plain pack (extra-coins
// period), one for a super pack (super-dice period), each granting the bought
// pack and the five bonus dice once, as it opens; their close shows the bonus
// dice in LayerAsiaJourneyShopCompleteDice. Owned by the node they are added to.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "game/events/board/asia_journey_popup.h"
#include "game/home/item_store.h"

// A dice pack as its popup shows and grants it.
struct AsiaJourneyPack {
  int message;
  int firstSlot;
  std::vector<std::pair<GameItem, int>> boosters;
  int dice;
};

class AsiaJourneyShopComplete : public AsiaJourneyPopup {
 public:
  bool init() override;
  static constexpr int kRewardSlots = 7;
  static constexpr int kBonusDice = 5;
  // The pack of a purchase message 90..95; null for any other.
  static const AsiaJourneyPack* packOf(int message);
  engine::Node* rewardSlot(int k) const { return slots_[static_cast<std::size_t>(k)].get(); }
  bool granted() const { return granted_; }

 protected:
  AsiaJourneyShopComplete(int layoutSlot, int textRow, int firstMessage, int lastMessage)
      : layoutSlot_(layoutSlot), textRow_(textRow), firstMessage_(firstMessage), lastMessage_(lastMessage) {}
  virtual int buyMessage() const = 0;
  virtual void extendPeriod() const = 0;
  void onButton(int tag) override;

 private:
  int layoutSlot_;
  int textRow_;
  int firstMessage_;
  int lastMessage_;
  std::array<engine::RefPtr<engine::Node>, kRewardSlots> slots_;
  bool granted_ = false;
};

class LayerAsiaJourneyShopExtraCoinsComplete final : public AsiaJourneyShopComplete {
 public:
  LayerAsiaJourneyShopExtraCoinsComplete() : AsiaJourneyShopComplete(1291, 20, 90, 92) {}
  static LayerAsiaJourneyShopExtraCoinsComplete* create() {
    return engine::createAutoreleased<LayerAsiaJourneyShopExtraCoinsComplete>();
  }
  const char* getTypeName() const override { return "LayerAsiaJourneyShopExtraCoinsComplete"; }
  // The purchase message being shown (90..92), set by the delivery first.
  static inline int buyIndex = 0;

 protected:
  int buyMessage() const override { return buyIndex; }
  void extendPeriod() const override;
};

class LayerAsiaJourneyShopSuperDiceComplete final : public AsiaJourneyShopComplete {
 public:
  LayerAsiaJourneyShopSuperDiceComplete() : AsiaJourneyShopComplete(1301, 21, 93, 95) {}
  static LayerAsiaJourneyShopSuperDiceComplete* create() {
    return engine::createAutoreleased<LayerAsiaJourneyShopSuperDiceComplete>();
  }
  const char* getTypeName() const override { return "LayerAsiaJourneyShopSuperDiceComplete"; }
  // The purchase message being shown (93..95), set by the delivery first.
  static inline int buyIndex = 0;

 protected:
  int buyMessage() const override { return buyIndex; }
  void extendPeriod() const override;
};

// Shows the five bonus dice of a purchase (granted already by the purchase-done
// popup), with the super die while that period runs.
class LayerAsiaJourneyShopCompleteDice final : public AsiaJourneyPopup {
 public:
  static LayerAsiaJourneyShopCompleteDice* create() {
    return engine::createAutoreleased<LayerAsiaJourneyShopCompleteDice>();
  }
  const char* getTypeName() const override { return "LayerAsiaJourneyShopCompleteDice"; }
  bool init() override;
  bool showsSuperDie() const { return superDie_; }

 protected:
  void onButton(int tag) override;

 private:
  bool superDie_ = false;
};
