/*
 * Follows a score through the star meter. Thresholds from LevelStore::starScores place the stars
 * when the meter is bound, addScore raises a score, ticks let the bar run after it, and the star
 * count and lights follow the bar. Score, count and thresholds are static, so the fixture sets the
 * thresholds before binding and resets all three afterwards.
 */
#include "game/home/item_star_meter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "engine/ui/loading_bar.h"
#include "game/core/name_table.h"
#include "game/level/level_store.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/log_capture.h"

namespace {

class StarMeter : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LevelStore::starScores = {1000, 2000, 4000};
    scene_ = runScene();
    holder_ = engine::LayoutReader::createNode(getNameById(934));
    ASSERT_NE(holder_, nullptr);
    scene_->addChild(holder_.get());
    meter_ = ItemStarMeter::create();
    meter_->bindNode(holder_.get(), scene_);
  }
  void TearDown() override {
    // The meter and its holder are let go before the base fixture takes the engine down.
    meter_->removeFromParent();
    meter_ = nullptr;
    holder_ = nullptr;
    LevelStore::starScores.clear();
    ItemStarMeter::score = 0;
    ItemStarMeter::starsCount = 0;
    EngineFixture::TearDown();
  }
  engine::Node* meterChild(const std::string& name) const {
    return holder_->getChildByName(getNameById(935))->getChildByName(name);
  }
  engine::Node* star(int i) const { return meterChild("Sprite_star_" + std::to_string(i)); }
  // A lit star is one with a light node under it, so the node's presence is what counts here, not
  // its visibility.
  bool lit(int i) const { return star(i)->getChildByName(ItemStarMeter::kStarLightName) != nullptr; }
  float percent() const { return static_cast<engine::ui::LoadingBar*>(meterChild(getNameById(4)))->getPercent(); }

  testing_support::LogCapture log;  // the sample assets have no sounds
  engine::Scene* scene_ = nullptr;
  engine::RefPtr<engine::Node> holder_;
  engine::RefPtr<ItemStarMeter> meter_;
};

TEST_F(StarMeter, StarsSitAtTheirThresholdsAlongTheBar) {
  EXPECT_EQ(ItemStarMeter::getInstance(), meter_.get());
  // The last threshold marks the far end at 198. The first star belongs at 1000 / 4000 * 198 =
  // 49.5 and lands on 49; the second is at 2000 / 4000 * 198 = 99.
  EXPECT_EQ(star(1)->getPositionX(), 49);
  EXPECT_EQ(star(2)->getPositionX(), 99);
  EXPECT_EQ(star(3)->getPositionX(), 198);
  EXPECT_FALSE(meterChild(getNameById(183))->isVisible()) << "the head waits for a score";
}

TEST_F(StarMeter, UpdateStarsByThresholdsLeavesTheCountBelowTheFirst) {
  struct Case {
    int score;
    int before;
    int stars;
  };
  // Reaching a threshold is enough: 1000 gives one star, and 1999 still one. Below the first
  // threshold the count is left as it was, so 999 keeps two stars if there were two.
  const Case cases[] = {{999, 0, 0}, {999, 2, 2}, {1000, 0, 1}, {1999, 0, 1}, {2000, 0, 2}, {4000, 1, 3}, {9000, 0, 3}};
  for (const Case& c : cases) {
    ItemStarMeter::score = c.score;
    ItemStarMeter::starsCount = c.before;
    ItemStarMeter::updateStars();
    EXPECT_EQ(ItemStarMeter::getStars(), c.stars) << c.score << " from " << c.before;
  }
}

TEST_F(StarMeter, TheBarFillsAtTwentyPercentASecondLightingEachStarOnce) {
  ItemStarMeter::addScore(4000);
  std::vector<int> litAt;
  for (int frame = 1; frame <= 6 * 60 && litAt.size() < 3; ++frame) {
    tick(1);
    // The count rises as the bar passes a star, not when the score is added, so the frame of each
    // rise is recorded. The limit of six seconds leaves room for a bar that needs five.
    if (static_cast<int>(litAt.size()) < ItemStarMeter::starsCount) litAt.push_back(frame);
  }
  ASSERT_EQ(litAt.size(), 3u);
  // 25 %, 50 % and 100 % of the bar at 20 points a second.
  EXPECT_NEAR(litAt[0], 75, 1);
  EXPECT_NEAR(litAt[1], 150, 1);
  EXPECT_NEAR(litAt[2], 300, 1);
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(lit(i)) << i;
  EXPECT_TRUE(meterChild(getNameById(183))->isVisible());
  tick(60);
  EXPECT_EQ(percent(), 100);

  meter_->reset();
  EXPECT_EQ(ItemStarMeter::score, 0);
  EXPECT_EQ(ItemStarMeter::getStars(), 0);
  EXPECT_EQ(percent(), 0);
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(lit(i)) << i;
  EXPECT_FALSE(meterChild(getNameById(183))->isVisible());
}

TEST_F(StarMeter, ThresholdsThatMakeNoBarLeaveItStill) {
  // No thresholds, a last threshold of 0, which cannot be divided by, and falling thresholds all
  // give no usable scale. The bar and the stars stay at 0 although 5000 is above every number
  // listed.
  for (const std::vector<int>& scores : std::vector<std::vector<int>>{{}, {0, 0, 0}, {3000, 2000, 1000}}) {
    LevelStore::starScores = scores;
    meter_->bindNode(holder_.get(), nullptr);
    ItemStarMeter::addScore(5000);
    tick(60);
    EXPECT_EQ(percent(), 0);
    ItemStarMeter::updateStars();
    EXPECT_EQ(ItemStarMeter::getStars(), 0);
  }
}

}  // namespace
