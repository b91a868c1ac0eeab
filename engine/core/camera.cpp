/*
 * Places the camera in front of the middle of the visible area, at a distance derived from its
 * height.
 */
#include "engine/core/camera.h"

#include <cmath>
#include <numbers>

#include "engine/core/director.h"

namespace engine {

Camera* Camera::create() { return createAutoreleased<Camera>(); }

bool Camera::init() {
  if (!Node::init()) return false;
  resetToDefaultPosition();
  return true;
}

Vec3 Camera::defaultPosition(const Size& visible) {
  const double halfHeight = visible.height / 2.0;
  // At this distance a 60° vertical view spans exactly the visible height: for 960 × 640 the
  // position is about (480, 320, 554.3).
  const double distance = halfHeight / std::tan(std::numbers::pi / 6.0);
  return {visible.width / 2, static_cast<float>(halfHeight), static_cast<float>(distance)};
}

void Camera::resetToDefaultPosition() { setPosition3D(defaultPosition(Director::getInstance()->getVisibleSize())); }

}  // namespace engine
