// Actions that move the target's position: straight moves, jumps and cubic
// Beziers. The "by" kinds are relative and incremental: each step adds only its
// share of the path, so moves that run at once add up, and a chain of moves
// whose deltas sum to zero ends where it began. The "to" kinds go from the
// position at the start to a fixed end and finish exactly on it. Owned like
// every action: by the action manager or by the container holding them.
#pragma once

#include "engine/actions/action_interval.h"
#include "engine/core/geometry.h"

namespace engine {

// A path measured from the target's position at the start.
class PathAction : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;
  void update(double t) override;
  bool isThreeD() const { return threeD_; }

 protected:
  struct Offset {
    double x = 0;
    double y = 0;
    double z = 0;
  };
  PathAction() = default;
  // relative: stack on other motion of the target; threeD: the path moves z too.
  bool initPath(float duration, bool relative, bool threeD);
  // Offset from the start position at progress t; zero at t = 0.
  virtual Offset offsetAt(double t) const = 0;
  const Vec3& getStartPosition() const { return start_; }
  // to − from, exact in double for float inputs, so start + it lands on to.
  static Offset difference(const Vec3& from, const Vec3& to);

 private:
  Vec3 readPosition() const;

  Vec3 start_;
  Vec3 previous_;
  bool relative_ = true;
  bool threeD_ = false;
};

class MoveBy : public PathAction {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  static MoveBy* create(float duration, const Vec3& delta);
  bool init(float duration, const Vec3& delta, bool threeD);
  MoveBy* clone() const override;

 protected:
  Offset offsetAt(double t) const override;
  Offset delta_;
};

class MoveTo final : public MoveBy {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  static MoveTo* create(float duration, const Vec3& position);
  bool init(float duration, const Vec3& position, bool threeD);
  MoveTo* clone() const override;
  void startWithTarget(Node* target) override;

 private:
  Vec3 end_;
};

// Position = the straight part + height × 4f(1 − f) upward, f the fraction
// within the current jump. Height 0 is a plain move.
class JumpBy : public PathAction {
 public:
  static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
  bool init(float duration, const Vec2& delta, float height, int jumps);
  JumpBy* clone() const override;

 protected:
  bool initJump(float duration, bool relative, float height, int jumps);
  Offset offsetAt(double t) const override;
  Offset delta_;
  float height_ = 0;
  int jumps_ = 1;
};

class JumpTo final : public JumpBy {
 public:
  static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
  bool init(float duration, const Vec2& position, float height, int jumps);
  JumpTo* clone() const override;
  void startWithTarget(Node* target) override;

 private:
  Vec2 end_;
};

struct BezierConfig {
  Vec2 controlPoint1;
  Vec2 controlPoint2;
  Vec2 endPosition;
};

// Cubic Bezier from the start through both control points to the end; all
// three points are relative to the start.
class BezierBy : public PathAction {
 public:
  static BezierBy* create(float duration, const BezierConfig& config);
  bool init(float duration, const BezierConfig& config);
  BezierBy* clone() const override;

 protected:
  Offset offsetAt(double t) const override;
  // The three points as offsets from the start.
  Offset control1_;
  Offset control2_;
  Offset end_;
  BezierConfig config_;
};

// The same with the three points in the parent's space.
class BezierTo final : public BezierBy {
 public:
  static BezierTo* create(float duration, const BezierConfig& config);
  bool init(float duration, const BezierConfig& config);
  BezierTo* clone() const override;
  void startWithTarget(Node* target) override;
};

}  // namespace engine
