// Coins, the game's soft currency. ItemCoins is the static coin store that
// every part of the game pays in and spends through (the stored int
// "goldCount"; nothing else writes that key), the coin flights (twelve coins
// that show coins stored at a claim, while the counters count them up as they
// land), and the coin counter node of the home scene,
// the level HUD and event screens, whose plus button asks for the coin shop.
// A counter is made by the screen that shows it and owned by its parent.
#pragma once

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

namespace engine::ui {
class Text;
}

inline constexpr const char* kCoinsKey = "goldCount";
inline constexpr int kStartingCoins = 5000;
inline constexpr const char* kNotificationCoinsChanged = "gold_count_change";
inline constexpr const char* kNotificationShowCoinsStore = "show_coins_store";

// Coins stored at a decision whose flight starts later: made, it stores them
// and the counters hold them back; fly() shows them flying, and a hold that
// goes without flying releases them to the counters at once.
class HeldCoins final {
 public:
  explicit HeldCoins(int amount);
  HeldCoins(const HeldCoins&) = delete;
  HeldCoins& operator=(const HeldCoins&) = delete;
  ~HeldCoins();

  int amount() const { return amount_; }
  // Stores n more coins, held back with the rest.
  void add(int n);
  void fly(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to);

 private:
  int amount_;
  int held_;
};

class ItemCoins final : public engine::Node {
 public:
  static ItemCoins* create();
  ~ItemCoins() override;

  const char* getTypeName() const override { return "ItemCoins"; }

  // "goldCount", 5000 for a new player.
  static int getCoins();
  // Stores coins + n, never below 0 and never past the largest int (a sum that
  // would wrap keeps the most coins an int holds), and posts "gold_count_change".
  static void addCoins(int n);
  // Shows twelve coins flying from `from` to `to` on parent for coins already
  // stored; nothing is paid. The counters hold the amount back and count it up
  // as the coins land, so they show the stored coins once the flight is over
  // (or its parent went).
  static void showCoinFlight(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int amount);
  // A claim's coins: stored at once (inside the caller's store transaction,
  // with its mark), then shown flying to the counter.
  static void addCoinsAndFly(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int amount);
  // The stored coins less those still flying to a counter: what counters show.
  static int getShownCoins();

  // Sets the counter up on a layout already placed in the screen and adds it to parent.
  void bindNode(engine::Node* holder, engine::Node* parent);
  // The label shows the coins with thousands separators.
  void refresh();
  // The plus button: the usual press look; a release asks for the coin shop.
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void onCoinsChanged(engine::Ref* object);

  // World position of the coin icon of the last bound counter; flights go there.
  static engine::Vec2 endPos;
  // Coins stored and still flying to a counter.
  static int coinsInFlight;

  static constexpr int kFlyingCoins = 12;
  static constexpr float kFlightSeconds = 1.5f;

 private:
  engine::Node* holder_ = nullptr;
  engine::RefPtr<engine::Timeline> timeline_;
  // Held, so that a counter and its layout may go in either order: the counter
  // never writes to a label that went, and a press on a button whose counter
  // went reaches no one.
  engine::RefPtr<engine::ui::Widget> plusButton_;
  engine::RefPtr<engine::ui::Text> label_;
};
