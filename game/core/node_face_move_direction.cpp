/*
 * Turns the node by the difference between its position now and at the last turn, and leaves the
 * angle alone while it rests.
 */
#include "game/core/node_face_move_direction.h"

#include <cmath>

namespace {

constexpr float kTwoPi = 6.283185f;

}  // namespace

NodeFaceMoveDirection* NodeFaceMoveDirection::create() { return engine::createAutoreleased<NodeFaceMoveDirection>(); }

bool NodeFaceMoveDirection::init() {
  if (!Node::init()) return false;
  scheduleUpdate();
  return true;
}

void NodeFaceMoveDirection::update(float) {
  const engine::Vec2 position = getPosition();
  if (position == lastPosition) return;
  const engine::Vec2 motion = position - lastPosition;
  // atan2 counts counter-clockwise and the rotation clockwise, hence the minus. Moving down (0,
  // -1) gives 90 - 90 = 0, moving right (1, 0) gives -90.
  setRotation(std::atan2(motion.y, motion.x) * -360.0f / kTwoPi - 90.0f);
  lastPosition = position;
}
