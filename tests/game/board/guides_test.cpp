/*
 * Starts whole levels and watches the guide cursor that swings above the shooter and the hand with
 * its hint text. Which level shows which cursor depends on the level set, chosen here by a setting
 * or written to the level store directly. The sweep tests sample the cursor's rotation once a
 * frame and compare its turning points and its largest step with the expected speed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/touch.h"
#include "engine/ui/text.h"
#include "game/board/layer_gameplay.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/guide/layer_guide_hand.h"
#include "game/level/level_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/play_level_fixture.h"

namespace {

class InLevelGuides : public quillow::test::PlayLevelFixture {
 protected:
  // The group is a stored setting and outlives the level, so it goes back to 0 for the tests that
  // follow.
  void TearDown() override {
    setIntSetting("a_test_bubble", 0);
    PlayLevelFixture::TearDown();
  }
  // Looked up afresh on each call, because the cursor can leave the layer. The result is null when
  // there is none.
  engine::Node* cursor() const { return layer->getChildByName(getNameById(354)); }

  struct Sweep {
    // The start values lie outside the angles tested, so the first frame replaces both.
    float lowest = 1000;
    float highest = -1000;
    float largestStep = 0;
  };
  // The cursor's rotation over the frames.
  Sweep sweep(int frames) {
    Sweep s;
    // Needs a cursor on the layer when the sweep begins.
    float last = cursor()->getRotation();
    for (int i = 0; i < frames && cursor() != nullptr; ++i) {
      tick();
      const float now = cursor()->getRotation();
      s.lowest = std::min(s.lowest, now);
      s.highest = std::max(s.highest, now);
      s.largestStep = std::max(s.largestStep, std::abs(now - last));
      last = now;
    }
    return s;
  }
};

TEST_F(InLevelGuides, LevelOneCursorSweepsBetweenMinusAndPlus60) {
  ASSERT_NE(start(1), nullptr);
  runLevelStart();
  ASSERT_NE(cursor(), nullptr);
  EXPECT_EQ(cursor()->getPosition(), LayerGameplay::bottomBubblePoses.front());
  EXPECT_TRUE(layer->guideHand->isVisible());
  EXPECT_EQ(layer->guideHand->text->getString(), getStringById(52));
  EXPECT_FLOAT_EQ(layer->guideHand->textPanel->getPositionY(), 850);
  // A marker text: if the hint were set again on each frame, it would be gone after the sweep.
  layer->guideHand->text->setString("changed");
  // 300 frames at 70 / 60 degrees cover 350 degrees, more than the 240 of a full swing there and
  // back, so both ends are reached. The tolerance of 1.3 is just above one step.
  const Sweep s = sweep(300);
  EXPECT_NEAR(s.largestStep, 70.0f / 60.0f, 0.01f) << "70 degrees per second";
  EXPECT_NEAR(s.lowest, -60, 1.3f);
  EXPECT_NEAR(s.highest, 60, 1.3f);
  EXPECT_EQ(layer->guideHand->text->getString(), "changed") << "the hint is set once, when the cursor is made";
  EXPECT_NE(layer->guideHand->hand->getPosition(), LayerGuideHand::kParkedHand) << "the hand follows the cursor";
}

TEST_F(InLevelGuides, AimCursorByLevelSet) {
  struct Case {
    int level;
    int abGroup;  // 2 plays the first levels from the JSON set
    bool cursor;
  };
  // Level 7 runs again after group 2, which shows that the setting is read at each start.
  const Case cases[] = {{7, 0, true}, {2, 0, false}, {3, 2, true}, {7, 0, true}};
  for (const Case& c : cases) {
    setIntSetting("a_test_bubble", c.abGroup);
    ASSERT_NE(start(c.level), nullptr) << c.level;
    runLevelStart();
    EXPECT_EQ(cursor() != nullptr, c.cursor) << c.level << " group " << c.abGroup;
    if (c.cursor) {
      EXPECT_EQ(cursor()->getTag(), -1);
      EXPECT_EQ(layer->guideHand->text->getString(), getStringById(56));
      // 400 frames at 10 / 60 degrees cover about 67 degrees, over twice the 28 of a swing between
      // 38 and 52 and back.
      const Sweep s = sweep(400);
      EXPECT_NEAR(s.largestStep, 10.0f / 60.0f, 0.01f);
      EXPECT_NEAR(s.lowest, 38, 0.2f);
      EXPECT_NEAR(s.highest, 52, 0.2f);
    }
    // Takes this case's layer out of the scene before the next start adds another.
    scene->removeChild(layer.get());
  }
}

TEST_F(InLevelGuides, TheFirstTouchRemovesTheCursorAndHidesTheHand) {
  ASSERT_NE(start(1), nullptr);
  runLevelStart();
  ASSERT_NE(cursor(), nullptr);
  engine::RefPtr<engine::Touch> touch = engine::Touch::create(0, {360, 800});
  layer->onTouchBegan(touch.get(), nullptr);
  EXPECT_EQ(cursor(), nullptr);
  EXPECT_FALSE(layer->guideHand->isVisible());
  // A step still scheduled for the removed cursor would show up within these frames.
  tick(30);
  EXPECT_EQ(cursor(), nullptr) << "no step runs on";
}

TEST_F(InLevelGuides, LevelFourWithoutElvesShowsNoGuide) {
  // Created before the level starts, so lines logged during the start are caught too.
  testing_support::LogCapture log;
  ASSERT_NE(start(4), nullptr);
  runLevelStart();
  EXPECT_FALSE(log.contains("level-4 guide")) << log.all();
}

TEST_F(InLevelGuides, GuideLevelsByLevelSet) {
  const struct {
    int levelSet;
    int aimLevel;
    int firstGuideLevel;
  } cases[] = {{kLevelSetKeyword, 7, 2}, {kLevelSetCompact, 7, 2}, {kLevelSetJson, 3, 2}, {kLevelSetXml, 2, 3}};
  for (const auto& c : cases) {
    // Both functions read this static on each call, so no level has to be started.
    LevelStore::levelSet = c.levelSet;
    EXPECT_EQ(LayerGameplay::aimCursorLevel(), c.aimLevel) << c.levelSet;
    EXPECT_EQ(LayerGameplay::firstGuideLevel(), c.firstGuideLevel) << c.levelSet;
  }
}

}  // namespace
