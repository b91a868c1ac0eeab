// The twelve-building board's icon on the home map: shown while a run is on,
// with the run's countdown and a badge of the dice the player can roll; a tap
// opens the board on the map layer. The home scene makes it, binds it to its
// holder and owns it.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "game/home/event_icon_nodes.h"

class LayerMonopolyIcon final : public engine::Node {
 public:
  static LayerMonopolyIcon* create() { return engine::createAutoreleased<LayerMonopolyIcon>(); }
  const char* getTypeName() const override { return "LayerMonopolyIcon"; }
  void bindNode(engine::Node* iconNode, engine::Node* parent);
  void refresh();
  void tick(float dt);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::RefPtr<engine::Node> holder;
  engine::Node* mapLayer = nullptr;
  EventIconNodes nodes;
  engine::ui::Text* countdownLabel = nullptr;
};
