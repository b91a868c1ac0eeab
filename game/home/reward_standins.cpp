// Stand-ins of the item flight, the reward grant and the layout effect.
#include "game/home/reward_standins.h"

#include <memory>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/layout_reader.h"
#include "engine/system/log.h"
#include "game/home/item_coins.h"
#include "game/home/layer_lives.h"

namespace {

constexpr int kIconLabelRaise = 1;
constexpr int kSecondsPerMinute = 60;

// The grant a flight still owes; a flight that goes before landing pays it as it goes.
class ItemFlightGrant final {
 public:
  ItemFlightGrant(GameItem id, int count) : id_(id), count_(count) {}
  ItemFlightGrant(const ItemFlightGrant&) = delete;
  ItemFlightGrant& operator=(const ItemFlightGrant&) = delete;
  ~ItemFlightGrant() { pay(); }

  void pay() {
    if (paid_) return;
    paid_ = true;
    ItemStore::addItem(id_, count_);
  }

 private:
  GameItem id_;
  int count_;
  bool paid_ = false;
};

}  // namespace

void ItemStoreRewards::flyItem(GameItem id, engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to,
                               int count, float scale) {
  if (!parent) {
    ENGINE_LOG_WARN("item flight without a parent: item %d x %d granted at once", id, count);
    ItemStore::addItem(id, count);
    return;
  }
  engine::Node* icon = ItemStore::createItemIcon(id, count, kIconLabelRaise, false);
  if (!icon) icon = engine::Node::create();
  parent->addChild(icon);
  icon->setPosition(from);
  icon->setScale(scale);
  icon->setVisible(false);
  engine::BezierConfig curve;
  curve.controlPoint1 = ItemStore::randomBezierControl(from, to);
  curve.controlPoint2 = ItemStore::randomBezierControl(from, to);
  curve.endPosition = to;
  const auto grant = std::make_shared<ItemFlightGrant>(id, count);
  icon->runAction(engine::Sequence::create(engine::Show::create(), engine::BezierTo::create(kFlightSeconds, curve),
                                           engine::CallFunc::create([grant] { grant->pay(); }),
                                           engine::RemoveSelf::create()));
}

void ItemStoreRewards::addItemFromReward(GameItem id, int n) {
  if ((id >= 0 && id <= 6) || id == 15 || id == 17) {
    ItemStore::addItem(id, n);
  } else if ((id >= 7 && id <= 10) || id == 18) {
    ItemStore::addUnlimitedTime(id, n * kSecondsPerMinute);
  } else if (id == ItemStore::kCoins) {
    ItemCoins::addCoins(n);
  } else if (id == 16) {
    LayerLives::addUnlimitedLivesTime(n * kSecondsPerMinute);
  } else {
    ENGINE_LOG_WARN("reward item %d x %d is not granted", id, n);
  }
}

NodeLayoutTimeline* NodeLayoutTimeline::create() { return engine::createAutoreleased<NodeLayoutTimeline>(); }

void NodeLayoutTimeline::load(const std::string& layoutFile, engine::Node* parent) {
  if (engine::Node* layout = engine::LayoutReader::createNode(layoutFile)) addChild(layout, 0);
  if (parent) parent->addChild(this);
  runAction(engine::Sequence::create(engine::DelayTime::create(kLifeSeconds), engine::RemoveSelf::create()));
}
