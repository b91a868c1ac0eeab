/*
 * Checks effects that add themselves to a parent and leave it when finished, and the delayed start
 * of a looping timeline. The fixture writes one layout with a timeline and one without, so
 * one-shot effects are tried both ways. Frames are counted at 60 a second, and the tests look just
 * before and right at the moment something should happen. Calls that cannot succeed must return
 * null and leave the scene without children.
 */
#include "game/core/node_effects.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/particles/particle_system.h"
#include "game/core/node_actions.h"
#include "tests/support/asset_fixture.h"

namespace {

// A layout whose timeline moves its child "spark" along x by one point a frame.
constexpr const char* kEffectLayout = R"({
  "root": { "type": "node", "name": "effect", "children": [ { "type": "node", "name": "spark" } ] },
  "timeline": { "duration": 100,
    "tracks": [ { "path": "spark", "property": "position", "keys": [[0, [0, 0]], [100, [100, 0]]] } ] }
})";

class NodeEffects : public AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    writeAsset("effects/spark.csb", kEffectLayout);
    // With no timeline to play, this layout shows that an effect's lifetime comes from the frame
    // count passed in and not from an animation ending.
    writeAsset("effects/still.csb", R"({"root": {"type": "node", "name": "still"}})");
    scene = runScene();
  }
  engine::Scene* scene = nullptr;
};

TEST_F(NodeEffects, ParticleEffectIsPlacedAndRemovesItselfWhenFinished) {
  engine::ParticleSystem* particles =
      addParticleEffect(scene, "samples/sample_particle.plist", engine::Vec2(40, 50), engine::Vec2(0, 1), 2.5f);
  ASSERT_NE(particles, nullptr);
  // The parent lets go of the system when it finishes, so this reference keeps the pointer valid
  // for the last getParent check.
  engine::RefPtr<engine::ParticleSystem> held(particles);
  EXPECT_EQ(particles->getParent(), scene);
  EXPECT_EQ(particles->getPosition(), engine::Vec2(40, 50));
  EXPECT_EQ(particles->getAnchorPoint(), engine::Vec2(0, 1));
  EXPECT_FLOAT_EQ(particles->getScale(), 2.5f);
  EXPECT_TRUE(particles->isAutoRemoveOnFinish());

  // The sample emits for 0.5 s and its particles live up to 1.2 s: gone after 1.7 s.
  tick(100);
  EXPECT_EQ(particles->getParent(), scene);
  // 100 frames are about 1.67 s, just short of 1.7 s; five more make 1.75 s.
  tick(5);
  EXPECT_EQ(particles->getParent(), nullptr);
}

TEST_F(NodeEffects, ParticleEffectWithoutFileOrParentAddsNothing) {
  EXPECT_EQ(addParticleEffect(scene, "samples/none.plist", engine::Vec2(), engine::Vec2(), 1), nullptr);
  EXPECT_EQ(addParticleEffect(scene, nullptr, engine::Vec2(), engine::Vec2(), 1), nullptr);
  EXPECT_EQ(addParticleEffect(nullptr, "samples/sample_particle.plist", engine::Vec2(), engine::Vec2(), 1), nullptr);
  // A failed call must not leave a half-prepared effect behind in the scene.
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeEffects, LayoutEffectPlaysOnceAndIsGoneAfterItsFrames) {
  const struct {
    const char* layout;
    int frames;
  } cases[] = {{"effects/spark.csb", 30}, {"effects/spark.csb", 1}, {"effects/still.csb", 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + " for " + std::to_string(c.frames));
    engine::Node* effect = playLayoutEffectOnce(scene, c.layout, engine::Vec2(7, 9), c.frames);
    ASSERT_NE(effect, nullptr);
    engine::RefPtr<engine::Node> held(effect);
    EXPECT_EQ(effect->getParent(), scene);
    EXPECT_EQ(effect->getPosition(), engine::Vec2(7, 9));
    // For the one-frame case this is zero ticks, so the effect is checked as it was right after
    // the call.
    tick(c.frames - 1);
    EXPECT_EQ(effect->getParent(), scene) << "still showing one frame before the end";
    // The layout without a timeline has no such child and skips this check. In the other, x equals
    // the frame number: after 29 of 30 frames it is 29.
    if (engine::Node* spark = effect->getChildByName("spark")) {
      EXPECT_FLOAT_EQ(spark->getPositionX(), static_cast<float>(c.frames - 1)) << "the timeline runs from frame 0";
    }
    tick();
    EXPECT_EQ(effect->getParent(), nullptr) << "removed after frames / 60 seconds";
  }
}

TEST_F(NodeEffects, LayoutEffectWithoutLayoutOrParentAddsNothing) {
  EXPECT_EQ(playLayoutEffectOnce(scene, "effects/absent.csb", engine::Vec2(), 30), nullptr);
  EXPECT_EQ(playLayoutEffectOnce(nullptr, "effects/spark.csb", engine::Vec2(), 30), nullptr);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// Prepares a node with its timeline already attached but not playing, so a test decides when it
// starts. The base SetUp has to run first because it writes the layout loaded here.
class TimelineAfterDelay : public NodeEffects {
 protected:
  void SetUp() override {
    NodeEffects::SetUp();
    node = engine::LayoutReader::createNode("effects/spark.csb");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use both
    // pointers unchecked.
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    timeline = engine::LayoutReader::createTimeline("effects/spark.csb");
    ASSERT_NE(timeline, nullptr);
    timeline->runOn(node);
  }
  engine::Node* node = nullptr;
  engine::Timeline* timeline = nullptr;
};

TEST_F(TimelineAfterDelay, StartsLoopingOnceTheOffsetHasRunUpToFrom) {
  // The wait is from - offset frames: {40, 60, 10} waits 30 and {5, 8, 4} waits 1. An offset equal
  // to from, or beyond it as in {20, 30, 50}, starts the timeline within the call itself.
  const struct {
    int from, to, offset, waitTicks;
  } cases[] = {{40, 60, 10, 30}, {40, 60, 0, 40}, {5, 8, 4, 1}, {20, 30, 20, 0}, {20, 30, 50, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + ".." + std::to_string(c.to) + " from " + std::to_string(c.offset));
    // The cases share one timeline, which the previous case left looping; without this reset the
    // checks for not playing and for frame 0 would fail.
    timeline->gotoFrameAndPause(0);
    playTimelineAfterDelay(node, timeline, c.from, c.to, c.offset);
    if (c.waitTicks > 0) {
      tick(c.waitTicks - 1);
      EXPECT_FALSE(timeline->isPlaying()) << "not before (from - offset) / 60 seconds";
      // The offset just shortens the wait. The timeline itself does not advance meanwhile, and
      // jumps to from when it starts.
      EXPECT_EQ(timeline->getCurrentFrame(), 0);
      tick();
    }
    ASSERT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getStartFrame(), c.from);
    EXPECT_EQ(timeline->getEndFrame(), c.to);
    // It loops: one round later it is back on from.
    tick(c.to - c.from + 1);
    // A round takes to - from + 1 ticks because both end frames are shown: 40 to 60 is 21 frames.
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), c.from);
  }
}

TEST_F(TimelineAfterDelay, NullArgumentsAndStoppedNodesStartNothing) {
  playTimelineAfterDelay(nullptr, timeline, 10, 20, 0);
  playTimelineAfterDelay(node, nullptr, 10, 20, 0);
  tick(20);
  EXPECT_FALSE(timeline->isPlaying());

  // The wait is an action of the node: stopping them drops the start.
  playTimelineAfterDelay(node, timeline, 10, 20, 0);
  tick(5);
  stopNodeActions(node);
  // The wait was stopped 5 frames into 10, so these 20 frames run well past the time it would have
  // ended.
  tick(20);
  EXPECT_FALSE(timeline->isPlaying());
}

TEST_F(TimelineAfterDelay, TheWaitKeepsTheTimelineAlive) {
  // A timeline that nothing else holds any more still starts when its time comes.
  engine::Timeline* loose = engine::LayoutReader::createTimeline("effects/spark.csb");
  ASSERT_NE(loose, nullptr);
  engine::RefPtr<engine::Timeline> watch(loose);
  playTimelineAfterDelay(node, loose, 3, 9, 0);
  tick(3);
  EXPECT_TRUE(loose->isPlaying());
  EXPECT_EQ(loose->getStartFrame(), 3);
}

}  // namespace
