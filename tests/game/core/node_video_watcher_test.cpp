/*
 * Follows a video request from start to announcement. requestVideo stores the kind and sends a
 * message to the Java side, onVideoWatched raises a flag, and a watcher in the scene checks that
 * flag once a second and notifies the observers. Kind and flags are static and outlive a single
 * test, so the fixture resets them. The observer must read the kind during the notice, because it
 * is cleared afterwards.
 */
#include "game/core/node_video_watcher.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "game/core/native_entry_points.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/support/engine_fixture.h"

namespace {

using platform::JavaCall;

class VideoWatcher : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The journal is compared as a whole, so calls made by an earlier test must not be in it.
    java = &platform::JavaBridgeStandIn::installFresh();
    NodeVideoWatcher::type = VideoRequestNone;
    NodeVideoWatcher::isReady = false;
    NodeVideoWatcher::isWatchFinish = false;
    engine::NotificationCenter::getInstance()->addObserver(
        this, kNotificationVideoWatched, [this](engine::Ref*) { notices.push_back(NodeVideoWatcher::type); });
    scene = runScene();
  }
  void TearDown() override {
    // Some tests end with the flag still raised, and the next watcher to run would announce it.
    NodeVideoWatcher::isWatchFinish = false;
    platform::JavaBridgeStandIn::installFresh();
    EngineFixture::TearDown();
  }
  // Whole seconds of frames.
  void seconds(int n) { tick(60 * n); }

  platform::JavaBridgeStandIn* java = nullptr;
  engine::Scene* scene = nullptr;
  std::vector<int> notices;  // the request kind each notice saw
};

// Each request asks the Java side for one video, and the kind it stored is the one
// the announcement of the watched video carries to the observers.
TEST_F(VideoWatcher, RequestStoresTheKindAndAsksForAVideo) {
  scene->addChild(NodeVideoWatcher::create());
  const int kinds[] = {VideoRequestFiveExtraMoves, VideoRequestLevelStartBooster, VideoRequestDoubleReward,
                       VideoRequestFreeCoins};
  std::vector<JavaCall> asked;
  for (int kind : kinds) {
    SCOPED_TRACE(kind);
    NodeVideoWatcher::requestVideo(static_cast<VideoRequestType>(kind));
    // The journal keeps growing, so the expected list gains one message per request; comparing all
    // of it also shows that nothing else was sent.
    asked.push_back({JavaCall::Kind::Message, 8, 0, {}, {}});
    EXPECT_EQ(java->journal(), asked);
    onVideoWatched();
    // Two seconds contain a check wherever the watcher stands in its one-second cycle.
    seconds(2);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), kind);
  }
  EXPECT_EQ(notices.size(), 4u);
}

// Reports before a check, several watchers, and a report while none lives.
TEST_F(VideoWatcher, AWatchedVideoIsAnnouncedOnceAtTheNextCheck) {
  struct Case {
    const char* what;
    int watchers;
    int reports;
  };
  const Case cases[] = {{"one watcher, one report", 1, 1},
                        {"two reports before one check", 1, 2},
                        {"three watchers", 3, 1},
                        {"three watchers, two reports", 3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notices.clear();
    // Watchers left from the previous case would add to this case's count.
    scene->removeAllChildrenWithCleanup(true);
    for (int i = 0; i < c.watchers; ++i) scene->addChild(NodeVideoWatcher::create());
    tick();
    NodeVideoWatcher::requestVideo(VideoRequestLevelStartBooster);
    for (int i = 0; i < c.reports; ++i) onVideoWatched();
    tick(30);
    EXPECT_TRUE(notices.empty()) << "the check runs once a second";
    seconds(1);
    // Reports before a check merge because the flag is a bool, and the first watcher to see it
    // lowers it, so the others find nothing to announce.
    EXPECT_EQ(notices, std::vector<int>{VideoRequestLevelStartBooster});
    EXPECT_FALSE(NodeVideoWatcher::isWatchFinish);
    seconds(3);
    EXPECT_EQ(notices.size(), 1u);
  }
}

TEST_F(VideoWatcher, AReportWithoutAWatcherWaitsForOne) {
  onVideoWatched();
  seconds(2);
  EXPECT_TRUE(notices.empty());
  // With no watcher to lower it, the flag stays up until one is added, and that one then announces
  // the old report.
  EXPECT_TRUE(NodeVideoWatcher::isWatchFinish);
  scene->addChild(NodeVideoWatcher::create());
  seconds(2);
  EXPECT_EQ(notices.size(), 1u);
}

TEST_F(VideoWatcher, TheLatestRequestKindCountsForALateAnswer) {
  scene->addChild(NodeVideoWatcher::create());
  NodeVideoWatcher::requestVideo(VideoRequestFiveExtraMoves);
  // There is one slot for the kind, so this request overwrites the first, and a video asked for
  // under the earlier kind is announced under this one.
  NodeVideoWatcher::requestVideo(VideoRequestLevelStartBooster);
  onVideoWatched();
  seconds(2);
  EXPECT_EQ(notices, std::vector<int>{VideoRequestLevelStartBooster});
}

// One request pays once: a report repeated after the announcement finds no kind.
TEST_F(VideoWatcher, ARepeatedReportAfterTheAnnouncementFindsNoKind) {
  scene->addChild(NodeVideoWatcher::create());
  NodeVideoWatcher::requestVideo(VideoRequestDoubleReward);
  onVideoWatched();
  seconds(2);
  onVideoWatched();
  seconds(2);
  // The kind is cleared after the observers have run: the first notice still sees the reward kind,
  // the second sees none and so has nothing to pay for.
  EXPECT_EQ(notices, (std::vector<int>{VideoRequestDoubleReward, VideoRequestNone}));
  NodeVideoWatcher::requestVideo(VideoRequestFreeCoins);
  onVideoWatched();
  seconds(2);
  EXPECT_EQ(notices.back(), VideoRequestFreeCoins);
}

TEST_F(VideoWatcher, OnlyStatusOneMeansReady) {
  const struct {
    int status;
    // A ready status comes before 2 and before 0, so each of those is seen switching the flag off;
    // -1 just leaves it off.
    bool ready;
  } cases[] = {{1, true}, {2, false}, {1, true}, {0, false}, {-1, false}};
  for (const auto& c : cases) {
    onVideoStatus(c.status);
    EXPECT_EQ(NodeVideoWatcher::isReady, c.ready) << c.status;
  }
}

TEST_F(VideoWatcher, RemovedWatcherStopsChecking) {
  NodeVideoWatcher* watcher = NodeVideoWatcher::create();
  scene->addChild(watcher);
  tick();
  watcher->removeFromParent();
  // The report comes after the removal, so the flag is raised but no check runs to announce it.
  onVideoWatched();
  seconds(2);
  EXPECT_TRUE(notices.empty());
}

}  // namespace
