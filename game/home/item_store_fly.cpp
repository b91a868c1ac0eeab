// The item store's reward flights: an item's icon flown along a curve to show
// a grant stored at its claim, and the random control points that bend a
// flight to one side of its straight path.
#include <cmath>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/node.h"
#include "engine/system/random.h"
#include "game/home/item_store.h"

namespace {

// The constants the game has always turned angles with; kept for the same curves.
constexpr float kTwoPi = 6.283185f;
constexpr float kPi = 3.1415925f;
constexpr int kPushSteps = 5;
constexpr float kPushBase = 0.3f;
constexpr float kPushStep = 0.1f;

engine::Vec2 controlPoint(const engine::Vec2& from, const engine::Vec2& to, float sideDegrees) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  const float dist = std::sqrt(dx * dx + dy * dy);
  const float angle = std::atan2(dy, dx) * 360.0f / kTwoPi;
  const float theta = (angle + sideDegrees) * kPi / 180.0f;
  const float kx = kPushBase + kPushStep * static_cast<float>(engine::Random::next() % kPushSteps);
  const float ky = kPushBase + kPushStep * static_cast<float>(engine::Random::next() % kPushSteps);
  return engine::Vec2(from.x + 0.5f * (dx + kx * dist * std::cos(theta)),
                      from.y + 0.5f * (dy + ky * dist * std::sin(theta)));
}

}  // namespace

void ItemStore::addItemAndFly(GameItem id, engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to,
                              int count, float scale) {
  addItem(id, count);
  flyItemIcon(id, parent, from, to, count, scale);
}

void ItemStore::showItemFlight(GameItem id, engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to,
                               int count, float scale) {
  flyItemIcon(id, parent, from, to, count, scale);
}

void ItemStore::flyItemIcon(GameItem id, engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to,
                            int count, float scale) {
  engine::Node* icon = parent ? createItemIcon(id, count, 1, false) : nullptr;
  if (!icon) return;
  parent->addChild(icon);
  icon->setPosition(from);
  icon->setScale(scale);
  engine::BezierConfig curve;
  curve.controlPoint1 = randomBezierControl(from, to);
  curve.controlPoint2 = randomBezierControl(from, to);
  curve.endPosition = to;
  icon->runAction(engine::Sequence::create(engine::Show::create(), engine::BezierTo::create(kItemFlightSeconds, curve),
                                           engine::RemoveSelf::create()));
}

engine::Vec2 ItemStore::randomBezierControl(const engine::Vec2& from, const engine::Vec2& to) {
  return controlPoint(from, to, -90.0f);
}

engine::Vec2 ItemStore::randomBezierControlUp(const engine::Vec2& from, const engine::Vec2& to) {
  return controlPoint(from, to, 90.0f);
}
