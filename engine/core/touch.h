// One finger on the screen, in design points. A touch object lives from its
// began to its ended or cancelled; the dispatcher keeps its takers per object,
// so a touch begun inside a handler never disturbs one in progress.
#pragma once

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace engine {

class Touch final : public Ref {
 public:
  Touch() = default;
  static Touch* create(int id, const Vec2& location);
  bool init(int id, const Vec2& location);

  int getId() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getStartLocation() const { return start_; }
  Vec2 getPreviousLocation() const { return previous_; }
  // From the previous location to this one.
  Vec2 getDelta() const { return location_ - previous_; }
  void moveTo(const Vec2& location);

 private:
  int id_ = 0;
  Vec2 location_;
  Vec2 start_;
  Vec2 previous_;
};

}  // namespace engine
