/*
 * Ends a level on a running board and checks what follows: bonus bubbles for the shots left, their
 * launches, score and coins, then the win popup, with the piggy bank introduction before it in one
 * case. The tests using win() get a started level whose remaining shots have just been turned into
 * bubbles; they then tick frame by frame and read the layer. Score, coins and prepared draws are
 * static and shared by the levels a test starts in a row, so a test that loops removes its layer
 * before starting the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/system/file_utils.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/home/item_star_meter.h"
#include "game/play/layer_level_hud.h"
#include "game/play/layer_level_win.h"
#include "game/play/node_shots_counter.h"
#include "game/shop/layer_piggy_bank_intro.h"
#include "tests/support/play_level_fixture.h"

namespace {

class LevelEnd : public quillow::test::PlayLevelFixture {
 protected:
  // Starts the level and ends it with `shots` left; the bonus bubbles, in the order they were made.
  std::vector<engine::RefPtr<NormalBubble>> win(int level, int shots, int score = 0) {
    // A function that returns a value cannot use ASSERT_NE, so a failed start is recorded here and
    // the lines below still run.
    EXPECT_NE(start(level), nullptr);
    runLevelStart();
    // Set after the level start, so this count replaces the one the level gave.
    layer->shotsCounter->shotsLeft = shots;
    ItemStarMeter::score = score;
    // Every random draw answers 0: red bubbles, offsets (-50, -80), flights of 35 frames.
    LayerGameplay::rands.assign(2000, 0);
    // The children present before the call; a NormalBubble missing from this list afterwards is a
    // bonus bubble. The pointers are only compared.
    std::vector<engine::Node*> before(layer->getChildren().begin(), layer->getChildren().end());
    layer->popRemainingBubbles(shots);
    // Held by reference, so a test can still read a bubble's parent and position after it has left
    // the layer.
    std::vector<engine::RefPtr<NormalBubble>> bonus;
    for (engine::Node* child : layer->getChildren())
      if (auto* bubble = dynamic_cast<NormalBubble*>(child);
          bubble != nullptr && std::find(before.begin(), before.end(), child) == before.end())
        bonus.emplace_back(bubble);
    return bonus;
  }
  LayerLevelWin* popup() const { return dynamic_cast<LayerLevelWin*>(layer->getChildByName(getNameById(380))); }
  // Counts by type, because a lookup by name yields one node and would hide a second popup.
  int popupCount() const {
    int n = 0;
    for (engine::Node* child : layer->getChildren()) n += dynamic_cast<LayerLevelWin*>(child) != nullptr ? 1 : 0;
    return n;
  }
  std::string scoreFile(int level) const {
    return engine::FileUtils::getInstance()->getStringFromFile(engine::FileUtils::getInstance()->getWritablePath() +
                                                               "level_" + std::to_string(level) + ".txt");
  }
  // With namedOnly the points are Node_0 to Node_8 in index order, and the layout must have all
  // nine; otherwise every child counts, in child order. A layout that cannot be created gives an
  // empty list.
  static std::vector<engine::Vec2> targetPoints(int slot, bool namedOnly) {
    std::vector<engine::Vec2> points;
    engine::RefPtr<engine::Node> layout = createSlotLayout(slot);
    if (!layout) return points;
    for (int i = 0; namedOnly && i < 9; ++i)
      points.push_back(layout->getChildByName("Node_" + std::to_string(i))->getPosition());
    if (!namedOnly)
      for (engine::Node* child : layout->getChildren()) points.push_back(child->getPosition());
    return points;
  }
};

TEST_F(LevelEnd, NoShotLeftOpensThePopupAtOnceAndStillWritesTheScore) {
  EXPECT_TRUE(win(3, 0, 1234).empty());
  EXPECT_EQ(LayerGameplay::bottomLeftBubble, 0);
  EXPECT_NE(popup(), nullptr) << "the popup opens without a frame passing";
  // The third number is the score handed to win().
  EXPECT_EQ(scoreFile(3), "STARS 100/200/1234");
  EXPECT_FALSE(layer->touchGate->isEnabled());
}

TEST_F(LevelEnd, ThreeShotsLaunchLastMadeFirstAndTheCheckFollowsAfterTheWait) {
  const auto bonus = win(3, 3);
  ASSERT_EQ(bonus.size(), 3u);
  // Making the bubbles takes no shots; the counter falls with each launch.
  EXPECT_EQ(layer->shotsCounter->shotsLeft, 3);
  // Launch i waits i x 5 frames (i x 0.0833333 s); the third bubble made (i = 0) goes on the first.
  const struct {
    int frame;
    int shotsLeft;
  } launches[] = {{1, 2}, {4, 2}, {5, 1}, {9, 1}, {10, 0}};
  // The frame reached so far. Ticking by the difference gives steps of 1, 3, 1, 4 and 1 frames, so
  // each launch is checked just before and at its frame.
  int at = 0;
  for (const auto& step : launches) {
    tick(step.frame - at);
    at = step.frame;
    EXPECT_EQ(layer->shotsCounter->shotsLeft, step.shotsLeft) << "frame " << step.frame;
  }
  // 3 x 0.1 + 1.1666666 s = 88 frames.
  tick(87 - at);
  EXPECT_EQ(popup(), nullptr);
  tick();
  EXPECT_NE(popup(), nullptr);
  EXPECT_EQ(LayerGameplay::bottomLeftBubble, 3);
}

TEST_F(LevelEnd, EachShotScores500AndPays20Coins) {
  for (const int shots : {1, 4}) {
    // The score starts at 0 in both rounds, and the coins must start afresh too: the second round
    // expects 80, not 20 + 80.
    const auto bonus = win(5, shots);
    // The bonus is decided as the bubbles are made: 10 coins each and the 10 of
    // the coin its pop sends, counted at once so a win paid early has them all.
    EXPECT_EQ(LayerLevelHud::coinsCount, 20 * shots);
    EXPECT_EQ(LayerLevelHud::coinsOnTheWay, 10 * shots) << "the coins to come are not shown yet";
    // 300 frames are 5 s, enough for the launches, the flights and the coins to finish.
    tick(300);
    EXPECT_EQ(LayerLevelHud::coinsCount, 20 * shots) << "their landing adds nothing";
    EXPECT_EQ(LayerLevelHud::coinsOnTheWay, 0) << "and shows them";
    EXPECT_EQ(ItemStarMeter::score, 500 * shots);
    EXPECT_EQ(layer->shotsCounter->shotsLeft, 0);
    for (const auto& bubble : bonus) EXPECT_EQ(bubble->getParent(), nullptr) << "the bonus bubbles go";
    scene->removeChild(layer.get());
  }
}

// A popped bonus bubble's coin first dips 100 below the bubble, then flies up to the HUD's coin icon.
TEST_F(LevelEnd, TheCoinDipsBelowThePopBeforeItFliesToTheIcon) {
  win(5, 1);
  std::vector<engine::Node*> known(layer->getChildren().begin(), layer->getChildren().end());
  engine::RefPtr<engine::Node> coin;
  engine::Vec2 start;
  float lowest = 0;
  // Watches frame by frame: first for the coin to appear, then for its lowest point, until it
  // leaves the layer.
  for (int frame = 0; frame < 300; ++frame) {
    tick();
    if (!coin) {
      for (engine::Node* child : layer->getChildren())
        if (child->getLocalZOrder() == 1 && dynamic_cast<Bubble*>(child) == nullptr &&
            std::find(known.begin(), known.end(), child) == known.end()) {
          coin = child;
          start = child->getPosition();
          lowest = start.y;
        }
      // Renewed each frame until the coin is found, so only a child added during the latest tick
      // can be taken for it.
      known.assign(layer->getChildren().begin(), layer->getChildren().end());
      continue;
    }
    if (coin->getParent() == nullptr) break;
    lowest = std::min(lowest, coin->getPositionY());
  }
  ASSERT_TRUE(coin) << "the pop adds its coin";
  // The height is sampled once a frame, so the turning point can fall between two samples; hence
  // the tolerance of 2.
  EXPECT_NEAR(lowest, start.y - 100, 2.0f);
  const engine::Vec2 icon = layer->hud->getCoinsIconWorldPosition();
  EXPECT_GT(icon.y, start.y) << "the icon stands above the board, so the dip goes away from it first";
}

TEST_F(LevelEnd, TargetPointsByLevelAndShots) {
  struct Case {
    int level;
    int shots;
    int slot;
    bool named;
  };
  // Both level and shots choose the layout: level 15 uses the named points of slot 342 with 12
  // shots but slot 343 with 8, and level 16 uses slot 343 even with 12.
  const Case cases[] = {{15, 12, 342, true}, {15, 8, 343, false}, {16, 12, 343, false}};
  for (const Case& c : cases) {
    const std::vector<engine::Vec2> points = targetPoints(c.slot, c.named);
    // Also keeps the modulo below from dividing by zero.
    ASSERT_FALSE(points.empty()) << c.slot;
    const auto bonus = win(c.level, c.shots);
    ASSERT_EQ(bonus.size(), static_cast<std::size_t>(c.shots));
    tick(300);
    for (int j = 0; j < c.shots; ++j) {
      // The bubble made last launches first, so creation order is turned round: of 12 bubbles, the
      // first made is launch 11.
      const int i = c.shots - 1 - j;
      // More launches than points start over: with nine points, launch 11 goes to point 11 % 9 =
      // 2. The added vector is the offset that zero draws give.
      const engine::Vec2 expected = points[static_cast<std::size_t>(i) % points.size()] + engine::Vec2{-50, -80};
      EXPECT_NEAR(bonus[static_cast<std::size_t>(j)]->getPositionX(), expected.x, 0.01) << c.level << " bubble " << i;
      EXPECT_NEAR(bonus[static_cast<std::size_t>(j)]->getPositionY(), expected.y, 0.01) << c.level << " bubble " << i;
    }
    scene->removeChild(layer.get());
  }
}

TEST_F(LevelEnd, TargetLayoutWithoutPointsStillScoresPaysAndFinishes) {
  // Written before the level starts, so the layout is already without children when the bonus
  // bubbles look for their targets.
  writeAsset("board/bonus_targets.csb", R"({"root": {"type": "node", "name": "root"}})");
  const auto bonus = win(16, 2);
  ASSERT_EQ(bonus.size(), 2u);
  const engine::Vec2 cannon = LayerGameplay::bottomBubblePoses.front();
  tick(300);
  // Exact equality holds because a bubble without a target stays where it was made.
  for (const auto& bubble : bonus) EXPECT_EQ(bubble->getPosition(), cannon) << "no flight";
  EXPECT_EQ(ItemStarMeter::score, 1000);
  EXPECT_EQ(LayerLevelHud::coinsCount, 40);
  EXPECT_NE(popup(), nullptr);
}

TEST_F(LevelEnd, ShowLevelWinTwiceAddsOnePopup) {
  ASSERT_NE(start(3), nullptr);
  layer->showLevelWin();
  layer->showLevelWin();
  EXPECT_EQ(popupCount(), 1);
}

TEST_F(LevelEnd, PiggyBankCheck) {
  struct Case {
    const char* what;
    int level;
    // Seconds from now to the stored end time; 0 puts the end at this very moment.
    int endAhead;
    int coins;
    int bought;
    bool introFirst;
  };
  // Only the last row combines level 25, an end time an hour ahead, 61000 coins and nothing
  // bought, and only there does the introduction come first.
  const Case cases[] = {
      {"below the bank's first level", 3, 3600, 0, 0, false},
      {"in the pause", 25, 0, 0, 0, false},
      {"full", 25, 3600, 65000, 0, false},
      {"bought", 25, 3600, 0, 1, false},
      {"running", 25, 3600, 61000, 0, true},
  };
  for (const Case& c : cases) {
    setDoubleSetting("piggy_endtime", static_cast<double>(getNowSecs()) + c.endAhead);
    setIntSetting("piggy_coins", c.coins);
    setIntSetting("piggy_buy", c.bought);
    setIntSetting("piggy_guide", 1);
    ASSERT_NE(start(c.level), nullptr);
    // Called twice on purpose: the counts below require that the second call adds neither another
    // introduction nor another popup.
    layer->checkPiggyBankPopup();
    layer->checkPiggyBankPopup();
    const std::string introName = getNameById(379);
    // The introduction hangs on the scene, while the win popup is a child of the layer, so each is
    // looked for in its own place.
    auto* intro = dynamic_cast<LayerPiggyBankIntro*>(scene->getChildByName(introName));
    int intros = 0;
    for (engine::Node* child : scene->getChildren()) intros += child->getName() == introName ? 1 : 0;
    EXPECT_EQ(intros, c.introFirst ? 1 : 0) << c.what;
    EXPECT_EQ(popupCount(), c.introFirst ? 0 : 1) << c.what;
    if (intro != nullptr) {
      // The deposit popup leads to the win popup by itself, 3.14 s on.
      tick(190);
      EXPECT_EQ(scene->getChildByName(introName), nullptr) << c.what;
      EXPECT_EQ(popupCount(), 1) << c.what << ": the popup follows the introduction";
    }
    scene->removeChild(layer.get());
  }
}

}  // namespace
