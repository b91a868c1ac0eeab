// The least forms of the home scene's HUD items, event icons, screens and
// popups whose own work has not landed: each is a small class under its own
// name with the members the home scene uses, so that the real class replaces
// it one for one. An icon stand-in adds itself to its parent and hides its
// holder; a screen stand-in is an empty layer named after its class. Each is
// owned by the node it is added to.
#pragma once

#include <string>

#include "engine/core/layer.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"
// The sale and free-coins icons are the shop's own classes.
#include "game/shop/node_free_coins_icon.h"
#include "game/shop/sales_icon.h"

// A HUD item or icon not built yet: bound, it adds itself to the parent and
// hides the holder, so the icon columns give it no slot; refresh does nothing.
template <class Item>
class HomeItemStandIn : public engine::Node {
 public:
  static Item* create() { return engine::createAutoreleased<Item>(); }
  void bindNode(engine::Node* holder, engine::Node* parent) {
    if (holder) holder->setVisible(false);
    if (parent) parent->addChild(this);
  }
  void refresh() {}
};

// Each completes in its own work (the event and mini-game icons).
class NodeMonkeyRunIcon final : public HomeItemStandIn<NodeMonkeyRunIcon> {
 public:
  const char* getTypeName() const override { return "NodeMonkeyRunIcon"; }
};
class LayerMonopolyIcon final : public HomeItemStandIn<LayerMonopolyIcon> {
 public:
  const char* getTypeName() const override { return "LayerMonopolyIcon"; }
};
// The villa screen behind the home map; its own work completes it. While it
// is on the scene, "show_villa_view" opens the villa list over the home.
class GameVillaScreen final : public engine::Node {
 public:
  static GameVillaScreen* create() { return engine::createAutoreleased<GameVillaScreen>(); }
  const char* getTypeName() const override { return "GameVilla"; }
  void onEnter() override;
  void onExit() override;
};

// An event screen not built yet, named after its class; its own work replaces it.
class StandInScreen final : public engine::Layer {
 public:
  static StandInScreen* create(const std::string& className);
  const char* getTypeName() const override { return className_.c_str(); }
  bool initWithName(const std::string& className);

 private:
  std::string className_;
};
