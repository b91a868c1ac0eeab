/*
 * Checks the counter of the shots left: where it attaches, which of its two labels it shows and
 * how that label pulses. The fixture gives the level 12 shots, places a ring layout in a running
 * scene and attaches the counter to it. Most checks then set shotsLeft, call changeShotsLeft and
 * tick the engine to move the pulse along. The level's shots and the stored bubble positions are
 * static, so teardown restores the one and clears the other.
 */
#include "game/play/node_shots_counter.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/board/layer_gameplay.h"
#include "game/level/level_store.h"
#include "tests/support/engine_fixture.h"

namespace {

class ShotsRing : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    savedShots_ = LevelStore::bottomBubbleCounts;
    // Must be set before attaching, which takes the first count from here; 12 is high enough for
    // the normal label.
    LevelStore::bottomBubbleCounts = 12;
    ring_ = engine::LayoutReader::createNode("play/shots_ring.csb");
    ASSERT_NE(ring_, nullptr);
    // Placed before attaching, because the stored bubble positions depend on where the ring
    // stands.
    ring_->setPosition(360, 150);
    engine::Scene* scene = runScene();
    scene->addChild(ring_.get());
    counter_ = NodeShotsCounter::create();
    counter_->attachToCannon(ring_.get(), scene);
  }
  void TearDown() override {
    LevelStore::bottomBubbleCounts = savedShots_;
    LayerGameplay::bottomBubblePoses.clear();
    EngineFixture::TearDown();
  }
  std::string text(const engine::RefPtr<engine::Node>& label) {
    return dynamic_cast<engine::ui::Text*>(label.get())->getString();
  }
  // Shots from `from`, changed by delta, and the pulse played out.
  void change(int from, int delta) {
    counter_->shotsLeft = from;
    // With false the count may switch to the warning label and pulses; with true it changes
    // plainly. The pulse just starts here, and ticks move it on.
    counter_->changeShotsLeft(delta, false);
  }

  int savedShots_ = 0;
  engine::RefPtr<engine::Node> ring_;
  engine::RefPtr<NodeShotsCounter> counter_;
};

TEST_F(ShotsRing, AttachingStoresTheSlotsAndShowsTheLevelsShots) {
  EXPECT_EQ(counter_->getParent(), ring_->getParent());
  EXPECT_EQ(counter_->getName(), "NodeBubbleBottomRing");
  ASSERT_EQ(LayerGameplay::bottomBubblePoses.size(), 3u);
  EXPECT_EQ(LayerGameplay::bottomBubblePoses[0], engine::Vec2(360, 150));
  // Relative to the ring at (360, 150), this slot lies 107 to the left and 40 down, the next one
  // 200 to the left and 53 down.
  EXPECT_EQ(LayerGameplay::bottomBubblePoses[1], engine::Vec2(253, 110));
  EXPECT_EQ(LayerGameplay::bottomBubblePoses[2], engine::Vec2(160, 97));
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(ring_->getChildByName("Node_slot" + std::to_string(i))->isVisible());
  EXPECT_EQ(counter_->shotsLeft, 12);
  EXPECT_EQ(text(counter_->countLabel), "12");
  EXPECT_TRUE(counter_->countLabel->isVisible());
  EXPECT_FALSE(counter_->warningLabel->isVisible());
  EXPECT_TRUE(counter_->ringTimeline->isPlaying());
}

TEST_F(ShotsRing, FewShotsPulseTheWarningForEver) {
  // 2 - 3 would be -1; the count stops at 0.
  change(2, -3);
  EXPECT_EQ(counter_->shotsLeft, 0);
  EXPECT_EQ(text(counter_->warningLabel), "0");
  EXPECT_FALSE(counter_->countLabel->isVisible());
  EXPECT_TRUE(counter_->warningLabel->isVisible());
  // Long after a single pulse would have ended, one action still runs, so the warning repeats.
  tick(600);
  EXPECT_EQ(counter_->warningLabel->getNumberOfRunningActions(), 1u);

  // The border lies between 5 and 6: 6 - 1 brings the warning, 5 + 1 brings the normal label back.
  change(6, -1);
  EXPECT_EQ(text(counter_->warningLabel), "5");
  EXPECT_FALSE(counter_->countLabel->isVisible());
  EXPECT_TRUE(counter_->warningLabel->isVisible());
  change(5, 1);
  EXPECT_TRUE(counter_->countLabel->isVisible());
  EXPECT_FALSE(counter_->warningLabel->isVisible());
}

// Above 9 the normal label pulses to 0.9, 1.05, 0.9 and rests at 1.0; from 6 to 9 at 1.1, 1.25, 1.1 and 1.2.
TEST_F(ShotsRing, PulsesBySetOfScales) {
  struct Case {
    int from;
    int delta;
    float firstPeak;
    float rest;
  };
  // The new count picks the scales, not the old one: 10 - 1 = 9 already uses the larger set. 6 + 1
  // = 7 shows that a gain pulses too.
  for (const Case& c : {Case{11, -1, 0.9f, 1.0f}, Case{10, -1, 1.1f, 1.2f}, Case{6, 1, 1.1f, 1.2f}}) {
    SCOPED_TRACE(c.from);
    // The case before may have left the label resting at 1.2.
    counter_->countLabel->setScale(1.0f);
    change(c.from, c.delta);
    EXPECT_EQ(text(counter_->countLabel), std::to_string(c.from + c.delta));
    tick(7);  // just past the first 0.11 s
    EXPECT_NEAR(counter_->countLabel->getScale(), c.firstPeak, 0.02f);
    tick(30);
    EXPECT_FLOAT_EQ(counter_->countLabel->getScale(), c.rest);
  }
}

TEST_F(ShotsRing, PlainChangesAndHiddenCounts) {
  // Otherwise the count of running actions below could include that pulse.
  tick(30);  // the attaching pulse is over
  counter_->shotsLeft = 3;
  // 3 - 1 = 2 is in the warning range, yet a plain change keeps the normal label.
  counter_->changeShotsLeft(-1, true);
  EXPECT_TRUE(counter_->countLabel->isVisible());
  EXPECT_FALSE(counter_->warningLabel->isVisible());
  EXPECT_EQ(counter_->countLabel->getNumberOfRunningActions(), 0u);
  counter_->showCount(false);
  EXPECT_FALSE(counter_->countLabel->isVisible());
  EXPECT_FALSE(counter_->warningLabel->isVisible());
  // Showing the count again picks the label anew, so 2 now appears as a warning.
  counter_->showCount(true);
  EXPECT_TRUE(counter_->warningLabel->isVisible());
  EXPECT_EQ(text(counter_->warningLabel), "2");
}

}  // namespace
