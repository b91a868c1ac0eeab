/*
 * Flies an item's icon to a point and pays the item into the store once, whether or not the icon
 * arrives. The flight's callback shares a FlightGrant, which pays on landing or, failing that,
 * when the callback is destroyed.
 */
#include "game/shop/item_flight_standin.h"

#include <memory>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/node.h"
#include "engine/system/log.h"

namespace {

// What a flight still owes; granted by the landing, or when the flight's last
// step goes without having landed.
class FlightGrant final {
 public:
  FlightGrant(GameItem id, int count) : id_(id), count_(count) {}
  FlightGrant(const FlightGrant&) = delete;
  FlightGrant& operator=(const FlightGrant&) = delete;
  ~FlightGrant() { grant(); }

  void grant() {
    // The destructor also runs after a landing; without this flag a count of 3 would be added
    // twice, giving 6.
    if (granted_) return;
    granted_ = true;
    ItemStore::addItem(id_, count_);
  }

 private:
  GameItem id_;
  int count_;
  bool granted_ = false;
};

}  // namespace

void flyItemGranting(GameItem id, engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int count,
                     float scale) {
  if (!parent) {
    ENGINE_LOG_WARN("item flight without a parent: item %d x%d granted at once", id, count);
    ItemStore::addItem(id, count);
    return;
  }
  engine::Node* icon = ItemStore::createItemIcon(id, count, 0, false);
  // An empty node stands in for a missing icon, so the sequence still runs and the item is still
  // paid.
  if (!icon) icon = engine::Node::create();
  parent->addChild(icon, 1);
  icon->setPosition(from);
  icon->setScale(scale);
  // Shared because the callback may be copied while the grant may not; the last copy to go
  // triggers the destructor.
  const auto owed = std::make_shared<FlightGrant>(id, count);
  icon->runAction(engine::Sequence::create(engine::MoveTo::create(kGrantingFlightSeconds, to),
                                           engine::CallFunc::create([owed] { owed->grant(); }),
                                           engine::RemoveSelf::create()));
}
