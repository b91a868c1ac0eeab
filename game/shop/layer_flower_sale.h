// The flower sale, a one-day sale of three offers whose slot items the player
// picks: its stored state, its option tables and the sale's popup with the
// three offer panels. The home scene owns the popup it adds.
#pragma once

#include <array>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "game/events/timed/timed_event_state.h"
#include "game/home/item_store.h"

namespace engine {
class Timeline;
namespace ui {
class Text;
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

class NodeCountDown;

inline constexpr char kFlowerSaleEndKey[] = "flower_sale_endtime";
inline constexpr char kFlowerSaleConfigKey[] = "flower_sale_config";

// List entries: nine slot choices (-1 none), three bought counts, automatic shows.
class LayerFlowerSale final : public engine::Layer,
                              public TimedSaleState<kFlowerSaleEndKey, kFlowerSaleConfigKey, kOneDayRunWindow, 13> {
 public:
  static constexpr int kOffers = 3;
  static constexpr int kMaxSlots = 3;
  static constexpr int kOptions = 4;
  static constexpr int kMaxBought = 2;
  static constexpr int kFirstProduct = 34;
  static constexpr int kFirstBuyMessage = 84;

  static LayerFlowerSale* create();
  ~LayerFlowerSale() override;
  const char* getTypeName() const override { return "LayerFlowerSale"; }
  bool init() override;

  // A new run: every choice unset, every count 0, stored.
  static void resetEvent();
  // The scheduler starts no new run while a bought offer waits for delivery:
  // the delivery reads the choices the reset would clear.
  static bool mayRestart();
  // One automatic show per whole hour left while the sale runs.
  static bool shouldAutoShow();
  static void markShownNow();
  // Choice slots of an offer: two for offers 0 and 1, three for offer 2.
  static int slotCount(int offer);
  // The chosen option, -1 when none; a stored value outside the offer's options reads as none.
  static int getChoice(int offer, int slot);
  static void setChoice(int offer, int slot, int value);
  static int getBoughtCount(int offer);
  static void addBoughtCount(int offer);
  // Slot 0 the offer's coins, slot k the option chosen for choice slot k − 1;
  // no item (kNoItem, 0) for an unset choice or an offer or slot outside the tables.
  static ItemStore::Item getSlotReward(int offer, int slot);
  // The option of a choice slot from the tables; no item outside them.
  static ItemStore::Item optionItem(int offer, int slot, int option);
  // Whether the offer's product was bought and not delivered yet: its choices are locked.
  static bool isPending(int offer);

  void refresh();
  // Close (tag 0), buy (1..3), slot buttons (5 + 3 × offer + slot).
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void tick(float dt);
  // The picker for one choice slot, added to the popup's parent.
  void openOptionPicker(engine::Node* slotNode, int offer, int slot);
  // Half a second after opening a sale with nothing chosen, the picker of the first slot.
  void autoOpenPicker();

  static constexpr std::array<int, kOffers> rewardCoins{30000, 42000, 66000};
  static const std::array<GameItem, 36> selectItems;
  static const std::array<int, 36> selectItemsCounts;

  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> timeline;
  std::array<engine::ui::Widget*, kOffers> buyButtons{};
  std::array<engine::ui::Text*, kOffers> boughtLabels{};
  std::array<std::array<engine::Node*, kMaxSlots>, kOffers> slotNodes{};
  std::array<std::array<engine::ui::Widget*, kMaxSlots>, kOffers> slotButtons{};
  NodeCountDown* countDown = nullptr;

 private:
  bool closing_ = false;
};
