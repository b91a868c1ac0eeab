// One booster button of the level screen's booster bar, bound to one item: it
// shows the owned count, the coin price or the free introduction, and arms the
// matching cannon special ball. Owned by the node it is added to.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "game/home/item_store.h"

namespace engine::ui {
class Widget;
}

class BoardInterface;

class NodeBoosterButton final : public engine::Node {
 public:
  static NodeBoosterButton* create();
  ~NodeBoosterButton() override;
  const char* getTypeName() const override { return "NodeBoosterButton"; }

  // Binds the button layout to the item, adds itself to parent, wires the
  // touch, follows "booster_count_change" and refreshes.
  void bind(engine::Node* button, engine::Node* parent, GameItem item);
  // Locked, free introduction, price or count, from the store.
  void refresh();
  // A release on the button: arms the item's special ball when it is free, owned
  // or affordable, else sends the player to the coin store.
  void press();

  // The special ball a booster item arms; -1 for items that arm none.
  static int specialBallOf(GameItem item);

  GameItem item = ItemStore::kNoItem;
  // The board whose cannon the ball goes to; the HUD hands on its own.
  BoardInterface* board = nullptr;
  engine::RefPtr<engine::Node> button;
  engine::RefPtr<engine::ui::Widget> touchWidget;
  engine::RefPtr<engine::Node> picture;
  engine::RefPtr<engine::Node> priceGroup;
  engine::RefPtr<engine::Node> priceLabel;
  engine::RefPtr<engine::Node> countGroup;
  engine::RefPtr<engine::Node> countLabel;
};
