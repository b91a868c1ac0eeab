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

// Each completes in its own work (the villa items, the sales, the event and mini-game icons).
class ItemVillaEntry final : public HomeItemStandIn<ItemVillaEntry> {
 public:
  const char* getTypeName() const override { return "ItemVillaEntry"; }
};
class ItemVillaButton final : public HomeItemStandIn<ItemVillaButton> {
 public:
  const char* getTypeName() const override { return "ItemVillaButton"; }
};
class TreasureWheelIcon final : public HomeItemStandIn<TreasureWheelIcon> {
 public:
  const char* getTypeName() const override { return "TreasureWheelIcon"; }
};
class NodeMonkeyRunIcon final : public HomeItemStandIn<NodeMonkeyRunIcon> {
 public:
  const char* getTypeName() const override { return "NodeMonkeyRunIcon"; }
};
class MagicPairIcon final : public HomeItemStandIn<MagicPairIcon> {
 public:
  const char* getTypeName() const override { return "MagicPairIcon"; }
};
class NodeShellIcon final : public HomeItemStandIn<NodeShellIcon> {
 public:
  const char* getTypeName() const override { return "NodeShellIcon"; }
};
class LayerMonopolyIcon final : public HomeItemStandIn<LayerMonopolyIcon> {
 public:
  const char* getTypeName() const override { return "LayerMonopolyIcon"; }
};
class NodeDreamDashIcon final : public HomeItemStandIn<NodeDreamDashIcon> {
 public:
  const char* getTypeName() const override { return "NodeDreamDashIcon"; }
};
class NodeMagicalSaleIcon final : public HomeItemStandIn<NodeMagicalSaleIcon> {
 public:
  const char* getTypeName() const override { return "NodeMagicalSaleIcon"; }
};
class FlowerSaleIcon final : public HomeItemStandIn<FlowerSaleIcon> {
 public:
  const char* getTypeName() const override { return "FlowerSaleIcon"; }
};
class JigsawIcon final : public HomeItemStandIn<JigsawIcon> {
 public:
  const char* getTypeName() const override { return "JigsawIcon"; }
};
class AsiaJourneyIcon final : public HomeItemStandIn<AsiaJourneyIcon> {
 public:
  const char* getTypeName() const override { return "AsiaJourneyIcon"; }
};
class WonderDealsIcon final : public HomeItemStandIn<WonderDealsIcon> {
 public:
  const char* getTypeName() const override { return "WonderDealsIcon"; }
};
class MonthlyPassIcon final : public HomeItemStandIn<MonthlyPassIcon> {
 public:
  const char* getTypeName() const override { return "MonthlyPassIcon"; }
};
class LevelPassIcon final : public HomeItemStandIn<LevelPassIcon> {
 public:
  const char* getTypeName() const override { return "LevelPassIcon"; }
};
// The villa's collection bar in row 24 while the villa is open; its own work completes it.
class ItemVillaCollectBar final : public engine::Node {
 public:
  static ItemVillaCollectBar* create() { return engine::createAutoreleased<ItemVillaCollectBar>(); }
  const char* getTypeName() const override { return "ItemVillaCollectBar"; }
  void bindNode(engine::Node* holder, engine::Node* parent, int petIndex);
  void refresh(bool animated);
};

// The villa view on the home scene; its own work completes it.
class GameVillaView final : public engine::Node {
 public:
  static GameVillaView* create() { return engine::createAutoreleased<GameVillaView>(); }
  const char* getTypeName() const override { return "GameVilla"; }
};

// The chest opening popup until its own work lands: a layer "layerChestOpen"
// told which chest it opens, that closes on a tap and grants nothing. Because it
// never collects, the chest stays full.
class LayerChestOpen final : public engine::Layer {
 public:
  static LayerChestOpen* create() { return engine::createAutoreleased<LayerChestOpen>(); }
  const char* getTypeName() const override { return "LayerChestOpen"; }
  bool init() override;
  // 0 the level chest (blue), 1 the star chest (purple).
  void setChestKind(int kind) { chestKind = kind; }
  int chestKind = -1;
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
