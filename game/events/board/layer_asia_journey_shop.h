// The Asia Journey's two dice shops of three packs each: the plain shop
// (messages 90..92, whose packs also run the extra-coins period) and the
// super-dice shop (93..95, the super-dice period). A buy only asks the Java
// side; the purchase delivery grants the pack. Owned by the node it is added to.
#pragma once

#include "game/events/board/asia_journey_popup.h"

class AsiaJourneyShop : public AsiaJourneyPopup {
 public:
  bool init() override;
  static constexpr int kPacks = 3;

 protected:
  AsiaJourneyShop(int layoutSlot, int descriptionRow, int messageBase)
      : layoutSlot_(layoutSlot), descriptionRow_(descriptionRow), messageBase_(messageBase) {}
  void onButton(int tag) override;

 private:
  int layoutSlot_;
  int descriptionRow_;
  int messageBase_;
};

class LayerAsiaJourneyShopDice final : public AsiaJourneyShop {
 public:
  LayerAsiaJourneyShopDice() : AsiaJourneyShop(1168, 5, 89) {}
  static LayerAsiaJourneyShopDice* create() { return engine::createAutoreleased<LayerAsiaJourneyShopDice>(); }
  const char* getTypeName() const override { return "LayerAsiaJourneyShopDice"; }
};

class LayerAsiaJourneyShopSuperDice final : public AsiaJourneyShop {
 public:
  LayerAsiaJourneyShopSuperDice() : AsiaJourneyShop(1183, 7, 92) {}
  static LayerAsiaJourneyShopSuperDice* create() { return engine::createAutoreleased<LayerAsiaJourneyShopSuperDice>(); }
  const char* getTypeName() const override { return "LayerAsiaJourneyShopSuperDice"; }
};
