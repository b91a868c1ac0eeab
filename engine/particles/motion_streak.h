// A fading trail behind a moving node. While it runs it records where it has
// been: a point every minimum-segment distance along its path (in its
// parent's space), each dropped fade seconds after it was laid. Headless the
// points are kept for tests and the tree dump. Owned by its parent.
#pragma once

#include <deque>
#include <string>

#include "engine/core/node.h"
#include "engine/sprites/blend_func.h"

namespace engine {

// Points a trail keeps at most; the oldest go first.
inline constexpr std::size_t kMaxStreakPoints = 4096;

class MotionStreak : public Node {
 public:
  struct TrailPoint {
    Vec2 position;
    // Seconds since the point was laid.
    double age = 0;
  };

  MotionStreak();
  // Fade time in seconds, minimum segment and stroke width in points, the
  // colour and the texture path; blending is additive. Null for a negative
  // fade or stroke.
  static MotionStreak* create(float fade, float minSegment, float stroke, const Color3B& color,
                              const std::string& texturePath);
  bool initWithFade(float fade, float minSegment, float stroke, const Color3B& color, const std::string& texturePath);

  const char* getTypeName() const override { return "MotionStreak"; }
  void describe(std::string& out) const override;

  float getFadeTime() const { return fade_; }
  float getMinSegment() const { return minSegment_; }
  float getStroke() const { return stroke_; }
  void setStroke(float stroke) { stroke_ = stroke; }
  const std::string& getTexturePath() const { return texture_; }
  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }
  void tintWithColor(const Color3B& color) { setColor(color); }
  void setFastMode(bool fast) { fastMode_ = fast; }
  bool isFastMode() const { return fastMode_; }
  // When off, the trail stops laying points (old ones still fade).
  void setStartingPositionInitialized(bool initialized) { started_ = initialized; }

  const std::deque<TrailPoint>& getPoints() const { return points_; }
  // Drops every point; the next step starts a new trail where the streak is.
  void reset();

  // One step of the trail (the director calls it in the streak phase).
  void advance(float dt);
  void cleanup() override;
  // The trail starts where the streak is when it starts running.
  void onEnter() override;

 private:
  void lay(const Vec2& position);

  float fade_ = 0;
  float minSegment_ = 0;
  float stroke_ = 0;
  std::string texture_;
  BlendFunc blend_ = BlendFunc::ADDITIVE;
  bool fastMode_ = false;
  bool started_ = true;
  std::deque<TrailPoint> points_;
  // Where the newest point was laid, even after it faded.
  Vec2 lastLaid_;
  bool hasLaid_ = false;
};

}  // namespace engine
