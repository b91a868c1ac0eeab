/*
 * Adds short-lived nodes to a parent and lets the engine remove them, particles by their own
 * finish flag and layout effects by a timed action. Frame counts become seconds through
 * framesToSeconds, so a wait runs beside a timeline and is not driven by it. The two functions
 * that add nodes check what the engine created before they touch the parent.
 */
#include "game/core/node_effects.h"

#include <cstdint>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/particles/particle_system.h"

namespace {

// Layout timelines count 60 frames per second.
constexpr float kFramesPerSecond = 60.0f;

// The division is done in float, so 90 frames give 1.5 seconds and not 1.
float framesToSeconds(std::int64_t frames) { return static_cast<float>(frames) / kFramesPerSecond; }

}  // namespace

engine::ParticleSystem* addParticleEffect(engine::Node* parent, const char* particleFile, const engine::Vec2& position,
                                          const engine::Vec2& anchor, float scale) {
  if (parent == nullptr || particleFile == nullptr) return nullptr;
  engine::ParticleSystem* particles = engine::ParticleSystem::create(particleFile);
  if (particles == nullptr) return nullptr;
  particles->setAnchorPoint(anchor);
  particles->setPosition(position);
  particles->setScale(scale);
  // Without this the finished system would stay a child of the parent.
  particles->setAutoRemoveOnFinish(true);
  parent->addChild(particles);
  return particles;
}

engine::Node* playLayoutEffectOnce(engine::Node* parent, const std::string& layoutFile, const engine::Vec2& position,
                                   int frames) {
  if (parent == nullptr) return nullptr;
  engine::Node* effect = engine::LayoutReader::createNode(layoutFile);
  if (effect == nullptr) return nullptr;
  parent->addChild(effect);
  effect->setPosition(position);
  if (engine::Timeline* timeline = engine::LayoutReader::createTimeline(layoutFile)) {
    timeline->runOn(effect);
    timeline->play(0, frames, false);
  }
  // The removal has its own wait: with 30 frames the effect goes after 0.5 seconds, whether or not
  // a timeline was found. Stopping the effect's actions would cancel it and leave the node in
  // place.
  effect->runAction(
      engine::Sequence::create(engine::DelayTime::create(framesToSeconds(frames)), engine::RemoveSelf::create()));
  return effect;
}

void playTimelineAfterDelay(engine::Node* node, engine::Timeline* timeline, int from, int to, int offset) {
  if (node == nullptr || timeline == nullptr) return;
  // With from 40 and offset 10 the wait is 30 frames, or 0.5 seconds; with both at 10 the loop
  // starts at once.
  if (from <= offset) {
    timeline->play(from, to, true);
    return;
  }
  // The wait holds the timeline, so it can still start if its node let it go meanwhile.
  engine::RefPtr<engine::Timeline> held(timeline);
  // Widened before the subtraction, so that a large negative offset cannot overflow int.
  node->runAction(engine::Sequence::create(engine::DelayTime::create(framesToSeconds(std::int64_t{from} - offset)),
                                           engine::CallFunc::create([held, from, to] { held->play(from, to, true); })));
}
