/*
 * Plays named animations on a skeleton node and checks when they start, complete, queue, freeze
 * and stop. The fixture puts one skeleton in a running scene and advances it through run, which
 * counts ticks, while the skeleton's listeners record each event as name@tick. Expected values are
 * thus tick numbers at 60 ticks a second: an event at 0.8 s is written as @48. The last tests
 * check the data read from the description, and which descriptions are refused.
 */
#include "engine/skeleton/skeleton_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/system/log.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

constexpr const char* kSkeleton = "samples/sample_skeleton.skel";

class SkeletonTest : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    scene = runScene();
    skeleton = SkeletonAnimation::createWithFile(kSkeleton, "other_folder/sample_skeleton.atlas", 0.5f);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
    // skeleton without checking it again.
    ASSERT_NE(skeleton, nullptr);
    scene->addChild(skeleton);
    skeleton->setStartListener(
        [this](TrackEntry* e) { starts.push_back(e->getAnimationName() + "@" + std::to_string(ticks)); });
    skeleton->setCompleteListener(
        [this](TrackEntry* e) { completions.push_back(e->getAnimationName() + "@" + std::to_string(ticks)); });
  }
  void run(int n) {
    for (int i = 0; i < n; ++i) {
      // The counter goes up before the tick, so the listeners see the number of the tick in
      // progress and the first one is 1.
      ++ticks;
      tick();
    }
  }
  Scene* scene = nullptr;
  SkeletonAnimation* skeleton = nullptr;
  int ticks = 0;
  std::vector<std::string> starts;
  std::vector<std::string> completions;
};

// A delay above zero counts from the previous entry's start: 0.8 s is tick 48. Zero or less counts
// from its end. hit2 lasts 2.1666 s, about 130 ticks, so -0.5 gives 1.6666 s, tick 100, and time
// scale 2 halves 130 to 65.
TEST_F(SkeletonTest, QueuedEntriesStartByTheirDelay) {
  const struct {
    const char* what;
    float timeScale;
    float delay;
    std::vector<std::string> startsExpected;
  } cases[] = {
      {"delay 0.8 counts from the start of the previous entry", 1, 0.8f, {"hit2@1", "idle@48"}},
      {"delay 0 starts at the previous entry's end", 1, 0, {"hit2@1", "idle@130"}},
      {"negative delay starts before that end", 1, -0.5f, {"hit2@1", "idle@100"}},
      {"time scale 2 halves the times", 2, 0, {"hit2@1", "idle@65"}},
  };
  for (const auto& c : cases) {
    // The skeleton is shared by the rows, so the record and the counter are reset, and
    // setAnimation replaces the idle still looping from the row before.
    starts.clear();
    ticks = 0;
    skeleton->setTimeScale(c.timeScale);
    ASSERT_NE(skeleton->setAnimation(0, "hit2", false), nullptr);
    ASSERT_NE(skeleton->addAnimation(0, "idle", true, c.delay), nullptr);
    run(140);
    EXPECT_EQ(starts, c.startsExpected) << c.what;
    EXPECT_EQ(skeleton->getCurrentAnimationName(), "idle") << c.what;
  }
}

// The animations last 0.5, 0.75 and 1.25 s for idle1, idle2 and idle3. An entry completes on the
// same tick on which its successor starts, as idle2 does at 75, and no tick is lost between them
// over the chain.
TEST_F(SkeletonTest, AChainOfOnceEntriesPlaysBackToBack) {
  skeleton->setAnimation(0, "idle1", false);
  for (const char* name : {"idle2", "idle1", "idle3"}) skeleton->addAnimation(0, name, false, 0);
  skeleton->addAnimation(0, "idle1", true, 0);
  run(270);
  // Starts at 0, 0.5, 1.25, 1.75 and 3.0 s; the looping idle1 completes every 0.5 s after.
  EXPECT_EQ(starts, (std::vector<std::string>{"idle1@1", "idle2@30", "idle1@75", "idle3@105", "idle1@180"}));
  EXPECT_EQ(completions, (std::vector<std::string>{"idle1@30", "idle2@75", "idle1@105", "idle3@180", "idle1@210",
                                                   "idle1@240", "idle1@270"}));
}

TEST_F(SkeletonTest, OnceEntriesHoldTheirLastPoseAndTimeScaleZeroFreezes) {
  TrackEntry* entry = skeleton->setAnimation(0, "idle", false);
  run(90);
  // After 90 ticks the one-second animation is half a second past its end, yet it is still the
  // current entry, held at 1.0 and completed only once.
  EXPECT_EQ(skeleton->getCurrent(), entry);
  EXPECT_DOUBLE_EQ(entry->getAnimationTime(), 1.0);
  EXPECT_EQ(completions, (std::vector<std::string>{"idle@60"}));
  TrackEntry* walk = skeleton->setAnimation(0, "walk", true);
  // Twelve ticks bring walk to 0.2 s of its 0.8 s, so the one tick after the freeze cannot wrap it
  // back below the frozen time.
  run(12);
  skeleton->setTimeScale(0);
  const double frozen = walk->getAnimationTime();
  run(100);
  EXPECT_DOUBLE_EQ(walk->getAnimationTime(), frozen);
  skeleton->setTimeScale(1);
  run(1);
  EXPECT_GT(walk->getAnimationTime(), frozen);
}

TEST_F(SkeletonTest, SetClearsTheQueueAndUnknownNamesChangeNothing) {
  std::vector<std::string> lines;
  const auto previous = Log::setSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
  TrackEntry* idle = skeleton->setAnimation(0, "idle", true);
  skeleton->addAnimation(0, "walk", false, 0.1f);
  EXPECT_EQ(skeleton->setAnimation(0, "dance", false), nullptr);
  EXPECT_EQ(skeleton->addAnimation(0, "dance", false), nullptr);
  // The limit itself is the first track index that is refused, as tracks count from 0.
  EXPECT_EQ(skeleton->setAnimation(kMaxSkeletonTracks, "idle", false), nullptr);
  Log::setSink(previous);
  // One line for each of the three refused calls, and none for the two that worked.
  EXPECT_EQ(lines.size(), 3u);
  EXPECT_EQ(skeleton->getCurrent(), idle);
  skeleton->setAnimation(0, "hit2", false);
  // The queued walk would have started after 0.1 s, within these 30 ticks, if setAnimation had
  // left it in the queue.
  run(30);
  EXPECT_EQ(skeleton->getCurrentAnimationName(), "hit2");
  // idle is missing because it was replaced before any tick ran: a start is reported by the first
  // tick that plays an entry, not by the call that sets it.
  EXPECT_EQ(starts, (std::vector<std::string>{"hit2@1"}));
}

TEST_F(SkeletonTest, CompletionListenerMayReplaceTheAnimation) {
  TrackEntry* hit = skeleton->setAnimation(0, "idle1", false);
  // The entry's own listener replaces that entry while its completion is still being reported, so
  // the skeleton has to cope with its track changing during the callback. The skeleton-wide
  // listener still records the same completion.
  hit->setCompleteListener([this](TrackEntry*) { skeleton->setAnimation(0, "walk", true); });
  run(30);
  EXPECT_EQ(skeleton->getCurrentAnimationName(), "walk");
  // walk starts from zero at tick 30, and its 48 ticks end the first pass at 78.
  run(48);
  EXPECT_EQ(completions, (std::vector<std::string>{"idle1@30", "walk@78"}));
}

TEST_F(SkeletonTest, DescriptionGivesDurationsSkinsAndBones) {
  EXPECT_FLOAT_EQ(skeleton->getAnimationDuration("hit2"), 2.1666f);
  EXPECT_FLOAT_EQ(skeleton->getAnimationDuration("dance"), 0);
  EXPECT_EQ(skeleton->getAnimationCount(), 6);
  const struct {
    int index;
    const char* name;
  } indices[] = {{1, "hit2"}, {5, "walk"}, {6, "idle"}, {-1, "idle"}};
  // Indices outside 0 to 5 fall back to the first animation, idle, instead of giving null.
  for (const auto& c : indices) EXPECT_EQ(skeleton->getAnimationByIndex(c.index)->name, c.name) << c.index;
  EXPECT_EQ(skeleton->getSkinName(), "default");
  EXPECT_TRUE(skeleton->setSkin("red"));
  EXPECT_FALSE(skeleton->setSkin("green"));
  EXPECT_EQ(skeleton->getSkinName(), "red");
  EXPECT_TRUE(skeleton->setSkin(""));
  EXPECT_EQ(skeleton->getSkinName(), "default");
  EXPECT_EQ(skeleton->getBonePosition("head"), Vec2(0, 40));
  EXPECT_NE(skeleton->findSlot("hat"), nullptr);
  EXPECT_TRUE(skeleton->setAttachment("hat", "hat_blue"));
  EXPECT_FALSE(skeleton->setAttachment("shoe", "x"));
  EXPECT_EQ(skeleton->getAtlasFile(), "other_folder/sample_skeleton.atlas");
  EXPECT_EQ(skeleton->getCurrent(), nullptr);
}

TEST_F(SkeletonTest, TracksStopWithCleanupAndWaitWhileDetached) {
  skeleton->setAnimation(0, "walk", true);
  // Removal drops the parent's reference. This one keeps the skeleton alive while it is detached,
  // and again for the last check.
  RefPtr<SkeletonAnimation> keep(skeleton);
  // Without cleanup the track survives but gets no ticks, so its start is reported only after the
  // skeleton is back in the scene.
  skeleton->removeFromParentAndCleanup(false);
  run(100);
  EXPECT_TRUE(starts.empty());
  scene->addChild(skeleton);
  run(1);
  EXPECT_EQ(starts.size(), 1u);
  // Plain removal cleans up, which empties the track.
  skeleton->removeFromParent();
  EXPECT_EQ(skeleton->getCurrent(), nullptr);
}

TEST_F(SkeletonTest, MissingOrBrokenDescriptionsGiveNull) {
  EXPECT_EQ(SkeletonAnimation::createWithFile("samples/none.skel", "samples/none.atlas"), nullptr);
  const struct {
    const char* text;
  } broken[] = {{"[]"},
                {R"({"animations": [{"duration": 1}]})"},
                {R"({"animations": [{"name": "a", "duration": -1}]})"},
                {R"({"skins": [1]})"},
                {R"({"bones": 3})"},
                {"{"}};
  for (const auto& c : broken) EXPECT_FALSE(SkeletonData::parse(c.text).has_value()) << c.text;
  // Each section may be absent, so an empty object is valid. The texts above fail because a
  // section that is present has the wrong shape, or because the JSON does not end.
  EXPECT_TRUE(SkeletonData::parse("{}").has_value());
}

}  // namespace
}  // namespace engine
