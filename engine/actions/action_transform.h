// Actions on the target's scale and rotation (degrees, clockwise positive).
// Owned like every action: by the action manager or by the container holding them.
#pragma once

#include "engine/actions/action_interval.h"
#include "engine/core/geometry.h"

namespace engine {

// From the scale at the start to the given scale.
class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  bool init(float duration, float scaleX, float scaleY);
  ScaleTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(double t) override;

 protected:
  float startX_ = 1;
  float startY_ = 1;
  float endX_ = 1;
  float endY_ = 1;
  float argX_ = 1;
  float argY_ = 1;
};

// To the scale at the start times the given factors.
class ScaleBy final : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float factor);
  static ScaleBy* create(float duration, float factorX, float factorY);
  ScaleBy* clone() const override;
  void startWithTarget(Node* target) override;
};

// The 2D form takes the shortest turn (the difference brought into −180..180)
// and ends reading exactly the target angle. The 3D form turns each axis by the
// plain difference, so a target several turns away spins that many turns.
class RotateTo final : public ActionInterval {
 public:
  static RotateTo* create(float duration, float angle);
  static RotateTo* create(float duration, const Vec3& angles);
  bool init(float duration, const Vec3& angles, bool threeD);
  RotateTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(double t) override;

 private:
  Vec3 end_;
  Vec3 start_;
  double diff_ = 0;
  bool threeD_ = false;
};

// Adds the angle over the time, never normalised. Incremental like the move-by
// kinds, so turns that run at once add up.
class RotateBy final : public ActionInterval {
 public:
  static RotateBy* create(float duration, float angle);
  static RotateBy* create(float duration, const Vec3& angles);
  bool init(float duration, const Vec3& angles, bool threeD);
  RotateBy* clone() const override;
  void startWithTarget(Node* target) override;
  void update(double t) override;

 private:
  Vec3 read() const;
  Vec3 angles_;
  Vec3 start_;
  Vec3 previous_;
  bool threeD_ = false;
};

}  // namespace engine
