// The star chest of the home scene: every won star counts toward 20 (fewer
// with the star perk), then it opens the purple chest popup. Its count and
// goal are statics that the home scene's star flight fills; the icon is owned
// by its parent.
#pragma once

#include <algorithm>

#include "game/home/item_chest_icon.h"

class ItemStarChest final : public ItemChestIcon {
 public:
  static ItemStarChest* create();
  ItemStarChest();
  const char* getTypeName() const override { return "ItemStarChest"; }
  bool init() override;

  // One star of the home scene's flight lands: a sparkle on the holder, the
  // count shows one more of the stars stored with the win, and the button bumps.
  void addStar();
  // "star_chest_star" += n, kept within 0 .. starsNeeded.
  static void addStars(int n);
  // The won stars stored at the win; the count shows them as the flight lands them.
  static void storeWonStars(int stars);
  // Stars stored with the win that the star flight has not landed yet.
  static inline int starsInFlight = 0;
  // The stored stars, never below 0.
  static int getStars();
  // The goal for a perk percentage: the quotient rounded to single precision,
  // the rest in double precision, cut toward zero, never below 1.
  static int goalForPerk(int percent);

  // Stars needed to open the chest; 20 again whenever an icon is made.
  static inline int starsNeeded = 20;
  static constexpr int kDefaultGoal = 20;
  static constexpr const char* kIconName = "ItemStarChestIcon";

  // The chest popup collected this chest: one goal comes off the count.
  static void collect();
  static const Chest kChest;
  static constexpr int kChestKind = 1;

 protected:
  std::string iconName() const override { return kIconName; }
  int count() const override { return std::max(0, getStars() - starsInFlight); }
  int goal() const override { return starsNeeded; }
  void applyPerk(int percent) override { starsNeeded = goalForPerk(percent); }
  ItemChestIcon* twin() const override;
};
