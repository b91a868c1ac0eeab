/*
 * Loads emitter settings from a particle plist and runs them as a clock that counts particles
 * without drawing them. An init fills the settings; advance then ages the live particles, emits
 * new ones while emission is on and ends the system once its finish time has passed. The elapsed
 * time, the stop time and the duration decide that moment between them, together with the particle
 * life. After the end advance returns at once, and resetSystem is the way back.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/core/component.h"
#include "engine/plist/plist_reader.h"
#include "engine/system/file_utils.h"
#include "engine/system/kept_by_name.h"
#include "engine/system/log.h"

namespace engine {

namespace {

float number(const PlistValue& settings, const char* key, float fallback = 0) {
  const double v = settings[key].asDouble(fallback);
  return std::isfinite(v) ? static_cast<float>(v) : fallback;
}

ParticleColor color(const PlistValue& settings, const std::string& prefix) {
  return {number(settings, (prefix + "Red").c_str(), 1), number(settings, (prefix + "Green").c_str(), 1),
          number(settings, (prefix + "Blue").c_str(), 1), number(settings, (prefix + "Alpha").c_str(), 1)};
}

}  // namespace

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
  return createAutoreleasedWith<ParticleSystem>(&ParticleSystem::initWithFile, plistFile);
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int count) {
  return createAutoreleasedWith<ParticleSystem>(&ParticleSystem::initWithTotalParticles, count);
}

bool ParticleSystem::initWithTotalParticles(int count) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setTotalParticles(count);
  return attachClock<TickPhase::Particles>(this);
}

namespace {

// A particle file's settings, read and parsed once per name. Files that do not
// read or are not a dictionary are not kept, so each load logs them again.
std::shared_ptr<const PlistValue> particleSettings(const std::string& plistFile) {
  static KeptByName<const PlistValue> kept;
  if (std::shared_ptr<const PlistValue> settings = kept.find(plistFile)) return settings;
  const std::uint64_t clearings = KeptByName<const PlistValue>::clearingsNow();
  std::optional<PlistValue> settings = loadPlistFile(plistFile);
  if (!settings || !settings->isDictionary()) {
    if (settings) ENGINE_LOG_WARN("particles: '%s' is not a dictionary", plistFile.c_str());
    return nullptr;
  }
  auto shared = std::make_shared<const PlistValue>(std::move(*settings));
  kept.keep(plistFile, clearings, shared);
  return shared;
}

}  // namespace

bool ParticleSystem::initWithFile(const std::string& plistFile) {
  // Holding the shared pointer here keeps the dictionary alive through the init, whatever happens
  // to the cached entry.
  const std::shared_ptr<const PlistValue> settings = particleSettings(plistFile);
  if (settings == nullptr) return false;
  file_ = plistFile;
  return initWithDictionary(*settings, folderOf(plistFile));
}

bool ParticleSystem::initWithDictionary(const PlistValue& settings, const std::string& folder) {
  const double total = settings["maxParticles"].asDouble(0);
  // Clamped as a double first, since converting one outside the int range is undefined;
  // setTotalParticles then applies the real cap, so 50000 becomes 10000.
  if (!initWithTotalParticles(std::isfinite(total) ? static_cast<int>(std::clamp(total, 0.0, 1e9)) : 0)) return false;
  duration_ = number(settings, "duration", kParticleDurationInfinity);
  if (duration_ < 0) duration_ = kParticleDurationInfinity;
  setLife(number(settings, "particleLifespan", 1));
  setLifeVar(number(settings, "particleLifespanVariance"));
  // Without a rate of its own the system gets one that keeps it about full: 100 particles living 2
  // seconds give 50 a second. This needs life_ and totalParticles_ set already.
  const float rate = number(settings, "emissionRate", -1);
  setEmissionRate(
      rate >= 0 ? rate
                : (life_ > 0 ? static_cast<float>(totalParticles_) / life_ : static_cast<float>(totalParticles_)));
  mode_ = settings["emitterType"].asInt(0) == 1 ? EmitterMode::RADIUS : EmitterMode::GRAVITY;
  positionType_ = static_cast<PositionType>(std::clamp<std::int64_t>(settings["positionType"].asInt(0), 0, 2));
  sourcePosition_ = Vec2(number(settings, "sourcePositionx"), number(settings, "sourcePositiony"));
  posVar_ = Vec2(number(settings, "sourcePositionVariancex"), number(settings, "sourcePositionVariancey"));
  gravity_ = Vec2(number(settings, "gravityx"), number(settings, "gravityy"));
  speed_ = number(settings, "speed");
  speedVar_ = number(settings, "speedVariance");
  angle_ = number(settings, "angle");
  angleVar_ = number(settings, "angleVariance");
  startSize_ = number(settings, "startParticleSize");
  endSize_ = number(settings, "finishParticleSize");
  startColor_ = color(settings, "startColor");
  endColor_ = color(settings, "finishColor");
  blend_.src = static_cast<std::uint32_t>(settings["blendFuncSource"].asInt(kBlendOne));
  blend_.dst = static_cast<std::uint32_t>(settings["blendFuncDestination"].asInt(kBlendOneMinusSrcAlpha));
  const std::string texture = settings["textureFileName"].asString();
  // The two strings are joined as they are, so folder must end in its separator. A name that holds
  // a slash is taken as it stands.
  texture_ = texture.empty() || texture.find('/') != std::string::npos ? texture : folder + texture;
  return true;
}

void ParticleSystem::describe(std::string& out) const {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, " particles=%d active=%d elapsed=%.3f", getParticleCount(), active_ ? 1 : 0,
                elapsed_);
  out += buffer;
  Node::describe(out);
}

// The seed is left alone, so a restarted system carries on its random sequence instead of
// repeating it.
void ParticleSystem::resetSystem() {
  active_ = true;
  finished_ = false;
  elapsed_ = 0;
  emitCounter_ = 0;
  stoppedAt_ = std::numeric_limits<double>::infinity();
  particles_.clear();
}

void ParticleSystem::stopSystem() {
  // Only the first stop counts; a repeated one would record a later time and push the finish back.
  if (!active_) return;
  active_ = false;
  stoppedAt_ = elapsed_;
}

double ParticleSystem::getFinishTime() const {
  // Emission ends at the stop or at the duration, whichever is earlier, and the longest possible
  // life follows. Duration 2, life 1 and variance 0.5 finish at 3.5; a stop at 0.75 makes that
  // 2.25.
  double emissionEnd = stoppedAt_;
  if (duration_ >= 0) emissionEnd = std::min(emissionEnd, static_cast<double>(duration_));
  return emissionEnd + static_cast<double>(life_) + static_cast<double>(lifeVar_);
}

void ParticleSystem::setDuration(float duration) {
  duration_ = std::isfinite(duration) && duration >= 0 ? duration : kParticleDurationInfinity;
}

void ParticleSystem::setLife(float life) { life_ = std::isfinite(life) && life > 0 ? life : 0; }

void ParticleSystem::setLifeVar(float lifeVar) { lifeVar_ = std::isfinite(lifeVar) ? std::fabs(lifeVar) : 0; }

void ParticleSystem::setTotalParticles(int count) { totalParticles_ = std::clamp(count, 0, kMaxParticlesLimit); }

void ParticleSystem::advance(float dt) {
  if (finished_) return;
  elapsed_ += dt;
  for (float& remaining : particles_) remaining -= dt;
  std::erase_if(particles_, [](float remaining) { return remaining <= 0; });
  if (active_) {
    // The fraction is carried over: at 20 a second and steps of 0.125, the first step makes 2.5
    // and asks for 2 particles, the next reaches 3.0 and asks for 3.
    emitCounter_ += static_cast<double>(emissionRate_) * dt;
    const double whole = std::floor(emitCounter_);
    emitCounter_ -= whole;
    emit(static_cast<int>(std::min(whole, static_cast<double>(kMaxParticlesLimit))));
    if (duration_ >= 0 && elapsed_ >= duration_ - kTimeTolerance) active_ = false;
  }
  if (elapsed_ < getFinishTime() - kTimeTolerance) return;
  finished_ = true;
  active_ = false;
  particles_.clear();
  // Must stay last: the parent's reference may be the only one, and then the removal destroys this
  // system.
  if (autoRemove_ && getParent() != nullptr) removeFromParentAndCleanup(true);
}

void ParticleSystem::cleanup() {
  Node::cleanup();
  stopSystem();
  particles_.clear();
}

void ParticleSystem::emit(int count) {
  // Negative when the total was lowered below the live count; the loop then does not run.
  const int room = totalParticles_ - getParticleCount();
  for (int i = 0; i < std::min(count, room); ++i) {
    const float life = life_ + lifeVar_ * nextRandom();
    if (life > 0) particles_.push_back(life);
  }
}

float ParticleSystem::nextRandom() {
  // A small generator of its own, so that particle counts repeat run after run.
  seed_ = seed_ * 1664525u + 1013904223u;
  // The top 24 bits over 2^23 span 0 to just under 2, so the result lies in [-1, 1). Seed 1 first
  // gives about -0.527, which turns a life of 1 with variance 0.5 into about 0.736.
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

}  // namespace engine
