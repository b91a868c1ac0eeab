// A scene's camera, data only: a 3D position that actions may move. By default
// it looks at the middle of the visible area from visible height / 2 / tan 30°.
// The scene that made it owns it.
#pragma once

#include "engine/core/node.h"

namespace engine {

class Camera final : public Node {
 public:
  static Camera* create();
  bool init() override;
  const char* getTypeName() const override { return "Camera"; }

  // Puts the camera back at the default place for the current visible size.
  void resetToDefaultPosition();
  static Vec3 defaultPosition(const Size& visibleSize);

  Camera() = default;
};

}  // namespace engine
