// A particle emitter read from a particle plist. Headless it keeps the
// emitter's settings and a simple, deterministic particle count, and above
// all its timing: after a start, emission lasts the duration (-1: endless),
// and the system has finished at duration + life + life variance; with
// auto-remove it then removes itself with cleanup in that tick. A hidden
// system still ages. Owned by its parent like any node.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/plist/plist_value.h"
#include "engine/sprites/blend_func.h"

namespace engine {

// A duration that never ends.
inline constexpr float kParticleDurationInfinity = -1;
// Alive particles are kept at or below this, whatever a file asks for.
inline constexpr int kMaxParticlesLimit = 10000;

struct ParticleColor {
  float r = 1, g = 1, b = 1, a = 1;
};

class ParticleSystem : public Node {
 public:
  enum class PositionType { FREE, RELATIVE, GROUPED };
  enum class EmitterMode { GRAVITY = 0, RADIUS = 1 };

  ParticleSystem();
  ~ParticleSystem() override;
  // Null (logged) when the file is missing or malformed. The system starts emitting at once.
  static ParticleSystem* create(const std::string& plistFile);
  static ParticleSystem* createWithTotalParticles(int count);
  bool initWithFile(const std::string& plistFile);
  // Settings from a parsed particle dictionary; a texture is found beside folder.
  bool initWithDictionary(const PlistValue& settings, const std::string& folder);
  bool initWithTotalParticles(int count);

  const char* getTypeName() const override { return "ParticleSystem"; }
  void describe(std::string& out) const override;

  // Starts emission again from time 0 (start and reset are the same).
  void resetSystem();
  void start() { resetSystem(); }
  // Ends emission now; the live particles die out.
  void stopSystem();
  bool isActive() const { return active_; }
  // Seconds since the last start.
  double getElapsed() const { return elapsed_; }
  // Seconds after the start at which the system has finished (infinity for endless).
  double getFinishTime() const;
  bool isFinished() const { return finished_; }

  // Changing it while the system runs moves the finish time.
  void setDuration(float duration);
  float getDuration() const { return duration_; }
  void setLife(float life);
  float getLife() const { return life_; }
  void setLifeVar(float lifeVar);
  float getLifeVar() const { return lifeVar_; }
  void setTotalParticles(int count);
  int getTotalParticles() const { return totalParticles_; }
  void setEmissionRate(float rate) { emissionRate_ = rate > 0 ? rate : 0; }
  float getEmissionRate() const { return emissionRate_; }
  int getParticleCount() const { return static_cast<int>(particles_.size()); }

  void setAutoRemoveOnFinish(bool autoRemove) { autoRemove_ = autoRemove; }
  bool isAutoRemoveOnFinish() const { return autoRemove_; }

  // Emitter settings, kept for a renderer.
  void setPositionType(PositionType type) { positionType_ = type; }
  PositionType getPositionType() const { return positionType_; }
  EmitterMode getEmitterMode() const { return mode_; }
  void setSourcePosition(const Vec2& p) { sourcePosition_ = p; }
  const Vec2& getSourcePosition() const { return sourcePosition_; }
  void setPosVar(const Vec2& v) { posVar_ = v; }
  const Vec2& getPosVar() const { return posVar_; }
  void setGravity(const Vec2& g) { gravity_ = g; }
  const Vec2& getGravity() const { return gravity_; }
  void setSpeed(float s) { speed_ = s; }
  float getSpeed() const { return speed_; }
  void setSpeedVar(float s) { speedVar_ = s; }
  float getSpeedVar() const { return speedVar_; }
  void setAngle(float a) { angle_ = a; }
  float getAngle() const { return angle_; }
  void setAngleVar(float a) { angleVar_ = a; }
  float getAngleVar() const { return angleVar_; }
  void setStartSize(float s) { startSize_ = s; }
  float getStartSize() const { return startSize_; }
  void setEndSize(float s) { endSize_ = s; }
  float getEndSize() const { return endSize_; }
  void setStartColor(const ParticleColor& c) { startColor_ = c; }
  const ParticleColor& getStartColor() const { return startColor_; }
  void setEndColor(const ParticleColor& c) { endColor_ = c; }
  const ParticleColor& getEndColor() const { return endColor_; }
  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }
  void setTextureName(const std::string& name) { texture_ = name; }
  const std::string& getTextureName() const { return texture_; }
  const std::string& getFileName() const { return file_; }

  // One step of the particle clock (the director calls it in the particle phase).
  void advance(float dt);
  // Cleanup ends emission and kills every particle for good.
  void cleanup() override;

 private:
  void emit(int count);
  float nextRandom();

  std::string file_;
  float duration_ = kParticleDurationInfinity;
  float life_ = 1;
  float lifeVar_ = 0;
  int totalParticles_ = 0;
  float emissionRate_ = 0;
  bool autoRemove_ = false;
  PositionType positionType_ = PositionType::FREE;
  EmitterMode mode_ = EmitterMode::GRAVITY;
  Vec2 sourcePosition_;
  Vec2 posVar_;
  Vec2 gravity_;
  float speed_ = 0;
  float speedVar_ = 0;
  float angle_ = 0;
  float angleVar_ = 0;
  float startSize_ = 0;
  float endSize_ = 0;
  ParticleColor startColor_;
  ParticleColor endColor_;
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
  std::string texture_;

  bool active_ = true;
  bool finished_ = false;
  double elapsed_ = 0;
  // When emission stopped early, the time from which the last particles die out.
  double stoppedAt_ = std::numeric_limits<double>::infinity();
  double emitCounter_ = 0;
  std::vector<float> particles_;  // remaining life of each live particle
  std::uint32_t seed_ = 1;
};

using ParticleSystemQuad = ParticleSystem;

}  // namespace engine
