// Seeded random play on every sample level: after every turn the board must be
// whole, unmarked, open for the next shot and counted right, with no bubble
// left on the board's layer outside the grid.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/system/random.h"
#include "engine/ui/widget.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/node_shots_counter.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/support/asset_fixture.h"
#include "tests/support/board_fixture.h"
#include "tests/support/log_capture.h"

namespace {

constexpr int kTurnsPerLevel = 5;
constexpr int kFramesToStart = 600;
constexpr int kFramesPerTurn = 900;
// Long enough for every drop, float and pop that a turn started to finish.
constexpr int kSettleFrames = 240;
constexpr int kPreparedDraws = 4000;

class Soak : public AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    platform::JavaBridgeStandIn::installFresh();
    setTallScreen(0);
    setIntSetting("a_test_bubble", 0);
    scene_ = runScene();
  }
  void TearDown() override {
    layer_ = nullptr;
    engine::Director::getInstance()->reset();
    LayerGameplay::rands.clear();
    LayerCannonSpecialBall::boosterIndex = -1;
    quillow::test::resetLevelLayout();
    platform::JavaBridgeStandIn::installFresh();
    AssetFixture::TearDown();
  }

  bool open() const { return layer_->touchGate && !layer_->touchGate->isEnabled(); }
  bool offerShown() const { return scene_->getChildByName(getNameById(305)) != nullptr; }
  bool idle() const { return open() || layer_->goalReached || offerShown(); }
  bool waitUntilIdle(int limit) {
    for (int frame = 0; frame < limit; ++frame) {
      if (idle()) return true;
      tick();
    }
    return idle();
  }

  // What breaks the rules that hold between turns, one line each.
  std::string turnFaults() const {
    std::ostringstream faults;
    faults << quillow::test::checkBoardInvariant(*layer_, layer_->bubbleLayer.get());
    std::set<const Bubble*> inGrid;
    for (const BubbleRow& row : layer_->grid)
      for (const auto& bubble : row) {
        inGrid.insert(bubble.get());
        if (bubble->markDelay >= 0)
          faults << "(" << bubble->column << ", " << bubble->row << ") still marked " << bubble->markDelay << "\n";
      }
    for (engine::Node* child : layer_->bubbleLayer->getChildren())
      if (auto* bubble = dynamic_cast<Bubble*>(child); bubble != nullptr && inGrid.count(bubble) == 0)
        faults << "a " << bubble->getTypeName() << " outside the grid stays on the board at (" << bubble->getPositionX()
               << ", " << bubble->getPositionY() << "), visible " << bubble->isVisible() << ", cell (" << bubble->column
               << ", " << bubble->row << ")\n";
    if (layer_->shotsCounter && layer_->shotsCounter->shotsLeft < 0) faults << "shots below 0\n";
    if (layer_->lowestRowCount != layer_->countRowsToLowestBubble())
      faults << "lowestRowCount " << layer_->lowestRowCount << ", recount " << layer_->countRowsToLowestBubble()
             << "\n";
    return faults.str();
  }

  testing_support::LogCapture log;  // the sample assets have no sounds
  engine::Scene* scene_ = nullptr;
  engine::RefPtr<LayerGameplay> layer_;
};

TEST_F(Soak, SeededShotsOnEverySampleLevelKeepTheBoardWhole) {
  const std::vector<int> levels{1,   2,   3,   4,   5,   6,    7,    8,    9,    10,  14,
                                851, 852, 853, 854, 855, 2001, 2002, 2003, 2004, 2005};
  std::mt19937 seeded(20261231);
  int aimsWithoutCell = 0;
  int shotsTaken = 0;
  for (const int level : levels) {
    engine::Random::seed(static_cast<unsigned int>(level));
    LayerGameplay::rands.clear();
    for (int i = 0; i < kPreparedDraws; ++i) LayerGameplay::rands.push_back(static_cast<int>(seeded() % 1000000));
    LevelStore::setCurrentLevel(level);
    layer_ = engine::createAutoreleased<LayerGameplay>();
    ASSERT_NE(layer_, nullptr) << level;
    scene_->addChild(layer_.get());
    ASSERT_TRUE(waitUntilIdle(kFramesToStart)) << "level " << level << " never opens";
    // A sweeping guide cursor previews its aim and keeps the preview's marks on
    // purpose; the player's first touch takes it away, as here.
    layer_->hideLevel1Cursor();
    layer_->hideAimLevelCursor();
    layer_->clearAllMarks();
    EXPECT_EQ(turnFaults(), "") << "level " << level << " at the start";
    std::uniform_real_distribution<float> across(-300, 300);
    std::uniform_real_distribution<float> up(250, 900);
    for (int turn = 0; turn < kTurnsPerLevel && !layer_->goalReached && !offerShown(); ++turn) {
      if (layer_->updateAimLine({across(seeded), up(seeded)}) < 0 || layer_->aimPoints.size() < 2) continue;
      // An aim whose trace finds no landing cell and does not leave the board gives the
      // landing nowhere to put the shot; such aims are counted apart, not shot.
      if (layer_->landingCell == kNoCell && !layer_->aimLeftBoard) {
        ++aimsWithoutCell;
        continue;
      }
      layer_->tryShoot();
      ++shotsTaken;
      EXPECT_TRUE(waitUntilIdle(kFramesPerTurn)) << "level " << level << " turn " << turn << " never ends";
      tick(kSettleFrames);
      EXPECT_EQ(turnFaults(), "") << "level " << level << " turn " << turn;
      if (!idle()) break;
    }
    layer_->removeFromParent();
    layer_ = nullptr;
    tick();
  }
  RecordProperty("aimsWithoutCell", aimsWithoutCell);
  EXPECT_GE(shotsTaken, static_cast<int>(levels.size()) * 3) << "most aims are shot";
}

}  // namespace
