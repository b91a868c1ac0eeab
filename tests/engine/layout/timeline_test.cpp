/*
 * Plays the sample popup's timeline on a loaded node tree and checks frames, node properties and
 * the last-frame callback tick by tick. The fixture attaches the timeline to the root without
 * playing it, so a test starts from the loaded state and picks its own range. The last test parses
 * timeline text directly and checks what is rejected and what is dropped.
 */
#include "engine/layout/timeline.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "engine/sprites/sprite.h"
#include "tests/engine/layout/sample_popup_fixture.h"

namespace engine {
namespace {

constexpr const char* kSample = quillow::test::kSamplePopup;

class TimelineTest : public quillow::test::SamplePopupFixture {
 protected:
  void SetUp() override {
    SamplePopupFixture::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so without this check
    // the code would go on with a null root.
    if (HasFatalFailure()) return;
    timeline = LayoutReader::createTimeline(kSample);
    ASSERT_NE(timeline, nullptr);
    timeline->runOn(root);
    timeline->setLastFrameCallFunc([this] { ++lastFrameCalls; });
  }
  Node* frameNode() { return root->getChildByName("frame"); }
  Node* panel() { return frameNode()->getChildByName("panel"); }

  Timeline* timeline = nullptr;
  int lastFrameCalls = 0;
};

TEST_F(TimelineTest, PlaysOneFramePerTickAtSpeedOne) {
  const struct {
    const char* what;
    int from, to;
    bool loop;
    float speed;
    int ticks;
    int frame;
    bool playing;
    int calls;
  } cases[] = {
      {"once, before its end", 0, 35, false, 1, 34, 34, true, 0},
      {"once, on its end", 0, 35, false, 1, 35, 35, false, 1},
      {"once, long after", 0, 35, false, 1, 50, 35, false, 1},
      {"closing range", 80, 100, false, 1, 20, 100, false, 1},
      {"loop reaches its end", 23, 77, true, 1, 54, 77, true, 1},
      {"loop wraps after its end", 23, 77, true, 1, 55, 23, true, 1},
      {"loop, second round", 23, 77, true, 1, 109, 77, true, 2},
      {"hold", 52, 52, false, 1, 200, 52, false, 1},
      {"half speed", 0, 100, false, 0.5f, 20, 10, true, 0},
      {"coin speed 0.53", 0, 100, false, 0.53f, 100, 53, true, 0},
  };
  // The cases run one after another on the same timeline, so the counter and speed are set anew
  // before play. The loop 23..77 reaches 77 after 54 ticks and goes back to 23 on the 55th; 54 +
  // 55 = 109 ticks reach 77 a second time, hence two calls. The hold 52..52 ends once however long
  // it is ticked.
  for (const auto& c : cases) {
    lastFrameCalls = 0;
    timeline->setTimeSpeed(c.speed);
    timeline->play(c.from, c.to, c.loop);
    // No tick has run yet: play itself moves to the first frame.
    EXPECT_EQ(timeline->getCurrentFrame(), c.from) << c.what;
    tick(c.ticks);
    EXPECT_EQ(timeline->getCurrentFrame(), c.frame) << c.what;
    EXPECT_EQ(timeline->isPlaying(), c.playing) << c.what;
    EXPECT_EQ(timeline->getEndFrame(), c.to) << c.what;
    EXPECT_EQ(lastFrameCalls, c.calls) << c.what;
  }
}

TEST_F(TimelineTest, TracksSetTheirNodesAtEachFrame) {
  EXPECT_EQ(timeline->getDuration(), 100);
  // Attached but not played: the loaded state stays and the frame is 0.
  EXPECT_EQ(timeline->getCurrentFrame(), 0);
  EXPECT_FLOAT_EQ(panel()->getScale(), 1);
  timeline->play(0, 35, false);
  EXPECT_FLOAT_EQ(panel()->getScale(), 0.5f);
  EXPECT_EQ(panel()->getOpacity(), 0);
  EXPECT_EQ(frameNode()->getPosition(), Vec2(360, 540));
  auto* star = dynamic_cast<Sprite*>(panel()->getChildByName("star"));
  // The sprite frame switches in a step at frame 10: after 9 ticks the first picture still shows,
  // and the next tick brings the second.
  tick(9);
  EXPECT_EQ(star->getSpriteFrameName(), "samples/star_1.png");
  tick();
  EXPECT_EQ(star->getSpriteFrameName(), "samples/star_2.png");
  // 9 + 1 + 25 ticks make 35, the end of the range.
  tick(25);
  EXPECT_FLOAT_EQ(panel()->getScale(), 1);
  EXPECT_EQ(panel()->getOpacity(), 255);
  EXPECT_EQ(frameNode()->getPosition(), Vec2(360, 640));
  EXPECT_EQ(star->getSpriteFrameName(), "samples/star_3.png");
  EXPECT_NEAR(star->getRotation(), 126, 1e-3);
  timeline->gotoFrameAndPause(90);
  EXPECT_EQ(panel()->getOpacity(), 128);
  EXPECT_EQ(frameNode()->getPosition(), Vec2(360, 690));
  EXPECT_TRUE(frameNode()->isVisible());
  // A paused timeline stays where it was put, so 30 more ticks leave it on frame 90.
  tick(30);
  EXPECT_EQ(timeline->getCurrentFrame(), 90);
  timeline->gotoFrameAndPause(100);
  EXPECT_FALSE(frameNode()->isVisible());
  EXPECT_EQ(root->getChildByName("background")->getColor(), Color3B::BLACK);
}

TEST_F(TimelineTest, RunsOnASecondLoadByNodeNames) {
  Node* other = LayoutReader::createNode(kSample);
  scene->addChild(other);
  timeline->runOn(other);
  EXPECT_EQ(timeline->getTarget(), other);
  timeline->play(0, 35, false);
  EXPECT_FLOAT_EQ(other->getChildByName("frame")->getChildByName("panel")->getScale(), 0.5f);
  // The first tree keeps its loaded scale of 1, which shows that runOn moved the timeline over to
  // the other tree and did not add a second target.
  EXPECT_FLOAT_EQ(panel()->getScale(), 1);
  // A tree that lacks the named nodes is left alone.
  Node* bare = Node::create();
  scene->addChild(bare);
  Timeline* second = LayoutReader::createTimeline(kSample);
  second->runOn(bare);
  second->play(0, 100, false);
  // The frame count advances even though the tracks find no nodes to set.
  tick(100);
  EXPECT_EQ(second->getCurrentFrame(), 100);
}

TEST_F(TimelineTest, StopAllActionsLeavesItAndCleanupStopsIt) {
  timeline->play(0, 100, false);
  tick(10);
  // Unlike the actions run on the root, the timeline goes on after this call: 10 ticks before and
  // 10 after give frame 20.
  root->stopAllActions();
  tick(10);
  EXPECT_EQ(timeline->getCurrentFrame(), 20);
  EXPECT_TRUE(timeline->isPlaying());
  // Holds the root while it has no parent; removal could otherwise free it before it is added
  // again.
  RefPtr<Node> keep(root);
  root->removeFromParent();
  EXPECT_FALSE(timeline->isPlaying());
  scene->addChild(root);
  // Coming back into the scene does not resume playback, but the timeline is still attached: the
  // play below works without another runOn.
  tick(10);
  EXPECT_EQ(timeline->getCurrentFrame(), 20);
  timeline->play(40, 50, false);
  tick(10);
  EXPECT_EQ(timeline->getCurrentFrame(), 50);
}

TEST_F(TimelineTest, PlayFromADelayedCallbackStartsAtOnceAndAdvancesNextTick) {
  timeline->play(0, 100, true);
  root->runAction(
      Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { timeline->play(80, 100, false); })));
  // The delay of 0.5 s ends on tick 30, where the callback replaces the loop. The frame is then 80
  // and not 81, so the new range is not advanced in the tick that started it.
  tick(30);
  EXPECT_EQ(timeline->getCurrentFrame(), 80);
  tick(20);
  EXPECT_EQ(timeline->getCurrentFrame(), 100);
  // The first range was replaced at about frame 30 of 100, so the one call comes from the second
  // range.
  EXPECT_EQ(lastFrameCalls, 1);
}

TEST_F(TimelineTest, OneShotEffectNodeGoesAfterItsFrames) {
  // The pattern of a one-shot layout effect: play 0..30 once and remove the node after 30/60 s.
  timeline->play(0, 30, false);
  root->runAction(Sequence::create(DelayTime::create(30.0f / 60), RemoveSelf::create()));
  tick(29);
  EXPECT_EQ(root->getParent(), scene);
  tick();
  // Looked up through the scene, since the removed root may already be freed.
  EXPECT_EQ(scene->getChildByName("root"), nullptr);
}

TEST_F(TimelineTest, FileWithoutTimelineGivesAnEmptyOne) {
  auto data = LayoutReader::readTimelineData(R"({"root": {}})", "plain.csb");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->duration, 0);
  EXPECT_TRUE(data->tracks.empty());
  // A negative duration or a timeline of the wrong type fails the whole read with null, while a
  // missing timeline gives empty data.
  EXPECT_EQ(LayoutReader::readTimelineData(R"({"timeline": {"duration": -4}})", "bad.csb"), nullptr);
  EXPECT_EQ(LayoutReader::readTimelineData(R"({"timeline": []})", "bad.csb"), nullptr);
  // Faulty tracks are dropped one by one and the rest survive: a position key with a single
  // number, an unknown property and an empty key list go, which leaves two of five.
  auto partial = LayoutReader::readTimelineData(R"({"timeline": {"duration": 10, "tracks": [
      {"path": "a", "property": "position", "keys": [[0, [1, 2]], [5, [3, 4]]]},
      {"path": "a", "property": "position", "keys": [[0, 1]]},
      {"path": "a", "property": "wobble", "keys": [[0, 1]]},
      {"path": "a", "property": "opacity", "keys": []},
      {"path": "a/b", "property": "visible", "keys": [[9, false], [2, true]]}]}})",
                                                "partial.csb");
  ASSERT_NE(partial, nullptr);
  ASSERT_EQ(partial->tracks.size(), 2u);
  EXPECT_EQ(partial->tracks[1].path, (std::vector<std::string>{"a", "b"}));
  // The file lists frame 9 before frame 2; the reader puts the keys in frame order.
  EXPECT_EQ(partial->tracks[1].keys.front().frame, 2);
}

}  // namespace
}  // namespace engine
