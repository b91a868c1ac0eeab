/*
 * Checks how the burst effects read their settings from a text in the layout, and how long their
 * pieces and the effect itself live. readBurstParams turns star-separated names and values into
 * parameters. The fixture writes small layout files with such a text on the piece holder, loads
 * them into a scene and counts frames at 60 a second. Pieces are gone 0.25 s after the burst time
 * and the effect 0.3 s after it, so the checks stand just before and just after those points.
 */
#include "game/home/node_layout_timeline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/scene.h"
#include "engine/system/file_utils.h"
#include "tests/support/content_fixture.h"

namespace {

TEST(BurstParams, ThePropertyTextGivesTheParametersOrTheDefaults) {
  struct Case {
    const char* property;
    bool withDistance;
    float time, start, end, distance;
  };
  // Names and values alternate. A name without a value changes nothing, a later pair replaces an
  // earlier one, and unknown names are skipped along with their value. Names are case-sensitive,
  // so "Time" leaves the default of 1. A value that is not a number as a whole counts as 0, even
  // "12abc", while spaces, a plus sign and an exponent are accepted. Without withDistance the
  // distance stays at 50 whatever the text says.
  const Case cases[] = {
      {"", true, 1, 30, 0, 50},
      {"ab", true, 1, 30, 0, 50},
      {"time", true, 1, 30, 0, 50},
      {"time*60*start*100*end*0*distance*20", true, 60, 100, 0, 20},
      {"time*60*start*100*end*0*distance*20", false, 60, 100, 0, 50},
      {"time*60*start", true, 60, 30, 0, 50},
      {"time*10*time*20", true, 20, 30, 0, 50},
      {"time*abc*end*12.5", true, 0, 30, 12.5f, 50},
      {"time*12abc*end*+7", true, 0, 30, 7, 50},
      {"time* 8 *start*1e1", true, 8, 10, 0, 50},
      {"Time*5*colour*9*start*40", true, 1, 40, 0, 50},
  };
  for (const Case& c : cases) {
    const BurstParams p = readBurstParams(c.property, c.withDistance);
    EXPECT_FLOAT_EQ(p.time, c.time) << c.property;
    EXPECT_FLOAT_EQ(p.start, c.start) << c.property;
    EXPECT_FLOAT_EQ(p.end, c.end) << c.property;
    EXPECT_FLOAT_EQ(p.distance, c.distance) << c.property;
  }
  const BurstParams defaults = readBurstParams("", true);
  // The time is counted in frames, so the default of 1 lasts a sixtieth of a second. The start
  // value is halved as a percentage: 30 gives a scale of 0.15 and 100 gives 0.5.
  EXPECT_FLOAT_EQ(defaults.seconds(), 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(defaults.startScale(), 0.15f);
}

class Bursts : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    folder_ = tempDir() + "/burst";
    std::filesystem::create_directories(folder_);
    // The folder joins the search paths, so load can find a layout by its bare file name.
    engine::FileUtils::getInstance()->addSearchPath(folder_, true);
    scene_ = runScene();
  }
  // A layout whose piece holder carries the property and pieces at the points.
  std::string write(const std::string& property, const std::vector<std::pair<int, int>>& pieces) {
    std::string children;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (i) children += ",";
      children += R"({"type":"node","name":"P)" + std::to_string(i) + R"(","position":[)" +
                  std::to_string(pieces[i].first) + "," + std::to_string(pieces[i].second) + "]}";
    }
    // A number that rises with each file keeps two layouts in one test apart.
    const std::string name = "burst" + std::to_string(++files_) + ".csb";
    std::ofstream(folder_ + "/" + name)
        << R"({"root":{"type":"node","name":"root","children":[{"type":"node","name":"Node_lantern","customProperty":")"
        << property << R"(","children":[)" << children << "]}]}}";
    return name;
  }
  // The first child of the effect is the root of the loaded layout, and the piece holder lies
  // directly below that.
  engine::Node* holderOf(engine::Node* effect) { return effect->getChildren().front()->getChildByName("Node_lantern"); }
  std::string folder_;
  engine::Scene* scene_ = nullptr;
  int files_ = 0;
};

TEST_F(Bursts, PiecesAreThrownOutwardAndTheEffectGoesAfterItsTime) {
  const std::string file = write("time*60*start*100*end*0*distance*20", {{0, 0}, {30, 40}, {-60, 0}});
  NodeLayoutTimeline* burst = NodeLayoutTimeline::create();
  burst->load(file, scene_);
  engine::Node* holder = holderOf(burst);
  ASSERT_EQ(holder->getChildrenCount(), 3u);
  // No frame has run yet, so these are the values given at load: a start of 100 means a scale of
  // 0.5, with up to 0.2 on top.
  for (engine::Node* piece : holder->getChildren()) {
    EXPECT_GE(piece->getScale(), 0.5f - 1e-4f);
    EXPECT_LE(piece->getScale(), 0.7f + 1e-4f);
    EXPECT_GE(piece->getOpacity(), 128);
  }
  // The pieces stand in the order of the points given to write. These plain pointers may be used
  // only until the pieces are removed, so no check reads them after the next tick.
  engine::Node* atOrigin = holder->getChildren()[0];
  engine::Node* near = holder->getChildren()[1];
  engine::Node* far = holder->getChildren()[2];
  // One frame before the burst time of 60, when the pieces have nearly finished moving but still
  // exist.
  tick(59);
  EXPECT_FLOAT_EQ(atOrigin->getPositionX(), 0.0f) << "a piece at the origin stays there";
  EXPECT_FLOAT_EQ(atOrigin->getPositionY(), 0.0f);
  // d = 50, M = 60: reach 50 + 1 x 16 = 66, each axis 0.5 to 0.9 of it; the far piece reaches 60 + 16 = 76.
  EXPECT_GT(near->getPositionX(), 0.0f);
  EXPECT_LE(std::abs(far->getPositionX()), 0.9f * 76 + 1);
  // 76 frames in all are 1.267 s: past 1.25 s, when the pieces are gone, but short of 1.3 s, so
  // the effect is still in the scene. Three more make 1.317 s.
  tick(76 - 59);
  EXPECT_EQ(holder->getChildrenCount(), 0u) << "every piece goes by T + 0.25 s";
  EXPECT_EQ(burst->getParent(), scene_);
  tick(3);
  EXPECT_EQ(scene_->getChildrenCount(), 0u) << "the effect goes at T + 0.3 s";
}

TEST_F(Bursts, AnEmptyHolderOnlyWaitsAndTheOnceEffectLeavesPiecesInPlace) {
  NodeLayoutTimeline* empty = NodeLayoutTimeline::create();
  empty->load(write("time*30", {}), scene_);
  NodeLayoutTimelineOnce* once = NodeLayoutTimelineOnce::create();
  // The large distance would make any throw obvious: the piece has to stay at 40 all the same.
  once->load(write("time*30*distance*500", {{40, 0}}), scene_);
  engine::Node* piece = holderOf(once)->getChildren().front();
  tick(20);
  EXPECT_FLOAT_EQ(piece->getPositionX(), 40.0f) << "the once effect does not move its pieces";
  // 46 frames are 0.767 s, still short of 0.8 s. Four more make 0.833 s, by which time both
  // effects have to be gone.
  tick(30 - 20 + 16);
  EXPECT_EQ(empty->getParent(), scene_);
  tick(4);
  EXPECT_EQ(scene_->getChildrenCount(), 0u) << "both go at 0.5 + 0.3 s";
}

}  // namespace
