// The level-start sequence on a running board: its timing, the boosters' order,
// pauses and charges, the booster effects and the lightning node.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/settings.h"
#include "game/guide/layer_guide.h"
#include "game/home/item_store.h"
#include "game/play/layer_level_start.h"
#include "game/play/node_lightning_effect.h"
#include "game/play/node_shots_counter.h"
#include "tests/game/board/play_layer_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using quillow::test::boardText;

// Three rows of plain bubbles: every pick finds one.
const std::vector<std::string> kFullBoard = {"1 1 2 2 3 3 1 1 2 2 3 3", "1 2 2 3 3 1 1 2 2 3 3",
                                             "2 2 3 3 1 1 2 2 3 3 1 1"};

// Plays the level start on a small board. A test calls ready(), sets the chosen and won boosters,
// calls startLevel() and lets runSequence() collect the logged steps with their frames. The
// booster choices are static members of LayerLevelStart, which is why they are reset on both sides
// of a test.
class LevelStart : public quillow::test::PlayLayerFixture {
 protected:
  void SetUp() override {
    PlayLayerFixture::SetUp();
    LayerLevelStart::isSelect = {};
    LayerLevelStart::videoFinalBooster = -1;
  }
  void TearDown() override {
    // Cleared again here so that a choice left by a failed test does not reach tests outside this
    // fixture.
    LayerLevelStart::isSelect = {};
    LayerLevelStart::videoFinalBooster = -1;
    PlayLayerFixture::TearDown();
  }

  // The board with the sample level's own start played out and closed again.
  LayerGameplay& ready(const std::vector<std::string>& rows, int level = 2) {
    LayerGameplay& layer = build(boardText(rows));
    // 150 frames are 2.5 s, well past the 96 frames a start without boosters takes.
    tick(150);
    // Changed after the build, so the rows stay as given and only the start the test triggers sees
    // this level.
    layer.level = level;
    // Closes the board again; otherwise open() would be true at once and runSequence() would stop
    // at frame 0.
    layer.setBoardTouchable(false);
    return layer;
  }
  // The gate blocks touches while enabled, so an open board is one whose gate is off.
  bool open() const { return !layer_->touchGate->isEnabled(); }
  static void choose(std::initializer_list<int> items) {
    // Items 3 to 6 map to flags 0 to 3: item 5 sets isSelect[2]. Flags set earlier stay set.
    for (int item : items) LayerLevelStart::isSelect[static_cast<std::size_t>(item - 3)] = true;
  }
  static int count(int item) { return ItemStore::getCount(item); }
  // The frames (from now) at which each "level start: booster" line is logged, until the board opens.
  std::vector<std::pair<int, std::string>> runSequence(int frames) {
    testing_support::LogCapture log;
    std::vector<std::pair<int, std::string>> events;
    // Outlives the frame loop, so each log line is looked at once and gets the frame in which it
    // first showed up.
    std::size_t seen = 0;
    // Frame 0 is read before any tick, so the number stored with an event is the number of ticks
    // so far.
    for (int frame = 0; frame <= frames; ++frame) {
      for (; seen < log.lines().size(); ++seen)
        if (log.lines()[seen].find("level start: ") != std::string::npos) {
          const std::string& line = log.lines()[seen];
          // 13 is the length of "level start: "; what is left is the text the tests compare.
          events.emplace_back(frame, line.substr(line.find("level start: ") + 13));
        }
      // Tested after the log is read, so the line that reports the opening is kept before the loop
      // ends.
      if (open()) break;
      tick(1);
    }
    return events;
  }
  int countKind(BubbleTypes kind) {
    int n = 0;
    for (const BubbleRow& row : layer_->grid)
      for (const auto& bubble : row)
        if (bubble && bubble->kind == static_cast<int>(kind)) ++n;
    return n;
  }
};

TEST_F(LevelStart, WithoutBoostersTheBoardOpensOneTenthAfterTheShooterShows) {
  // 36 frames are 0.6 s and 96 are 1.6 s; less the last 0.1 s, the shooter shows after 0.5 s on
  // level 1 and 1.5 s on level 2.
  for (auto [level, frames] : {std::pair{1, 36}, {2, 96}}) {
    SCOPED_TRACE(level);
    ready(kFullBoard, level);
    layer_->startLevel();
    const auto events = runSequence(200);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].second, "the board opens");
    EXPECT_NEAR(events[0].first, frames, 1);
    EXPECT_TRUE(open());
    // The layer goes before the next round builds its own.
    layer_->removeFromParent();
    layer_ = nullptr;
  }
}

TEST_F(LevelStart, ChosenBoostersApplyInTheirOrderWithTheirPausesAndEachCostsOne) {
  ready(kFullBoard);
  // Chosen from 3 up to 6 but applied from 6 down to 3, so the order comes from the sequence and
  // not from the choice.
  choose({3, 4, 5, 6});
  layer_->startLevel();
  // The last event is due at 96 + 131 + 96 + 166 + 139 = 628 frames; 900 is only the limit for a
  // board that does not open.
  const auto events = runSequence(900);
  ASSERT_EQ(events.size(), 5u);
  const std::vector<std::string> order{"booster 6", "booster 5", "booster 4", "booster 3", "the board opens"};
  // 1.6 s, then each pause plus 0.1 s: 2.0833, 1.5, 2.6667, 2.2167.
  const std::vector<int> frames{96, 96 + 131, 96 + 131 + 96, 96 + 131 + 96 + 166, 96 + 131 + 96 + 166 + 139};
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].second, order[i]);
    EXPECT_NEAR(events[i].first, frames[i], 2) << order[i];
  }
  for (int item = 3; item <= 6; ++item) EXPECT_EQ(count(item), 2) << item;
  // The choices are used up, so the next level does not apply them again.
  EXPECT_EQ(LayerLevelStart::isSelect, (std::array<bool, 4>{}));
}

TEST_F(LevelStart, AVideoBoosterFollowsTheChosenOnesAndCostsNothing) {
  struct Case {
    std::vector<int> chosen;
    int video;
    std::vector<std::string> order;
    // Owned counts after the start, indexed by item - 3. All begin at 3, so a 2 marks the booster
    // that was charged.
    std::vector<int> countsOf3To6;
  };
  const Case cases[] = {
      {{5}, 3, {"booster 5", "booster 3 (won by video)", "the board opens"}, {3, 3, 2, 3}},
      // Chosen and won: applied twice, charged once.
      {{4}, 4, {"booster 4", "booster 4 (won by video)", "the board opens"}, {3, 2, 3, 3}},
      {{}, 6, {"booster 6 (won by video)", "the board opens"}, {3, 3, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.video);
    // Refilled for each case: the first one spends an item 5, and without this the second would
    // find 2 of it instead of 3.
    for (int item = 3; item <= 6; ++item) setIntSetting(("booster_count" + std::to_string(item)).c_str(), 3);
    ready(kFullBoard);
    for (int item : c.chosen) choose({item});
    LayerLevelStart::videoFinalBooster = c.video;
    layer_->startLevel();
    const auto events = runSequence(900);
    std::vector<std::string> order;
    for (const auto& event : events) order.push_back(event.second);
    EXPECT_EQ(order, c.order);
    for (int item = 3; item <= 6; ++item) EXPECT_EQ(count(item), c.countsOf3To6[item - 3]) << item;
    // -1 stands for no booster won, so the prize is gone after one start.
    EXPECT_EQ(LayerLevelStart::videoFinalBooster, -1);
    layer_->removeFromParent();
    layer_ = nullptr;
  }
}

TEST_F(LevelStart, AChosenBoosterNoneOfWhichIsOwnedIsNotApplied) {
  setIntSetting("booster_count4", 0);
  ready(kFullBoard);
  // Taken after the board is built and before the start, so any shot added by the booster would
  // show as a difference.
  const int shots = layer_->shotsCounter->shotsLeft;
  choose({4});
  layer_->startLevel();
  const auto events = runSequence(600);
  // The refusal is logged as a step of its own, followed by the opening.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].second, "booster 4 chosen but none owned; not applied");
  EXPECT_EQ(layer_->getChildByName("LayerBubbleAddBubbles"), nullptr);
  EXPECT_EQ(layer_->shotsCounter->shotsLeft, shots);
}

TEST_F(LevelStart, ThreeBoosterBubblesTakeAsManyPlainBubblesAsThereAre) {
  struct Case {
    std::vector<std::string> rows;
    int specials;
  };
  // 17 is a stone and cannot be replaced. The full board yields all three specials, two plain
  // bubbles yield two, and stones alone yield none.
  const Case cases[] = {{kFullBoard, 3}, {{"1 17 2 17"}, 2}, {{"17 17"}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.specials);
    ready(c.rows);
    // Under the fixed test clock every draw of the board's own generator is the same: the pool steers the picks.
    setDraws(std::vector<int>(12000, 0));
    layer_->addThreeBoosterBubbles();
    // The helper layer and its sound are there before a frame passes, even when no bubble can be
    // picked.
    EXPECT_NE(layer_->getChildByName("LayerBubbleAdd3Boosters"), nullptr);
    EXPECT_EQ(played("bd_sli_algorithm"), 1);
    tick(60 * 4);
    // The three kinds are added up because the test fixes how many specials appear, not which of
    // them.
    EXPECT_EQ(countKind(BubbleTypes::BigBomb) + countKind(static_cast<BubbleTypes>(7)) + countKind(BubbleTypes::Prop),
              c.specials);
    if (c.specials > 0) {
      EXPECT_EQ(layer_->getChildByName("LayerBubbleAdd3Boosters"), nullptr) << "gone after the last";
    }
    // Without this the sound count would carry over, and the next round would find 2 instead of 1.
    engine::Audio::getInstance()->clearRecord();
    layer_->removeFromParent();
    layer_ = nullptr;
  }
}

TEST_F(LevelStart, GlowwormsGiveElvesToPlainBubbles) {
  ready(kFullBoard);
  layer_->addGlowworms(3);
  EXPECT_NE(layer_->getChildByName("LayerBubbleAddGlowworm"), nullptr);
  tick(60 * 3);
  int withElves = 0;
  for (const BubbleRow& row : layer_->grid)
    for (const auto& bubble : row)
      if (bubble && bubble->hasAttachment(BubbleAttachment::Glowworms)) ++withElves;
  // Three bubbles, not three elves: picking the same bubble twice would leave this at 2.
  EXPECT_EQ(withElves, 3);
  EXPECT_EQ(layer_->getChildByName("LayerBubbleAddGlowworm"), nullptr);
}

TEST_F(LevelStart, ExtraBubblesClearTheOutOfMovesStateAndAddOneShotPerArrival) {
  ready(kFullBoard);
  // Both flags are set by hand, and the call must clear them at once, before a frame passes.
  layer_->outOfMoves = true;
  layer_->extraBubblesGiven = true;
  const int shots = layer_->shotsCounter->shotsLeft;
  layer_->addExtraBubbles(3);
  EXPECT_FALSE(layer_->outOfMoves);
  EXPECT_FALSE(layer_->extraBubblesGiven);
  EXPECT_NE(layer_->getChildByName("LayerBubbleAddBubbles"), nullptr);
  tick(120);
  EXPECT_EQ(layer_->shotsCounter->shotsLeft, shots + 3);
  // The helper layer may outlast the last arrival, so it gets another second before it must be
  // gone.
  tick(60);
  EXPECT_EQ(layer_->getChildByName("LayerBubbleAddBubbles"), nullptr);
}

TEST_F(LevelStart, LightningStrikesThreeTimesAThirdApartAndPopsTheStruckGroups) {
  ready({"1 1 1 2 2 2 3 3 3 1 1 1"});
  const int before = countKind(BubbleTypes::Normal);
  layer_->playLightningBooster(3);
  ASSERT_NE(layer_->getChildByName("LayerBubbleLightning"), nullptr);
  std::vector<int> strikes;
  for (int frame = 1; frame <= 80; ++frame) {
    // Read before the tick; a higher count afterwards means that a strike fell in this frame.
    const int n = played("bd_sup_open");
    tick(1);
    if (played("bd_sup_open") > n) strikes.push_back(frame);
  }
  ASSERT_EQ(strikes.size(), 3u);
  // A third of a second is 20 frames, for the wait before the first strike as well as for the
  // gaps.
  EXPECT_NEAR(strikes[0], 20, 1);
  EXPECT_NEAR(strikes[1] - strikes[0], 20, 1);
  EXPECT_NEAR(strikes[2] - strikes[1], 20, 1);
  tick(60 * 4);
  // From 12 bubbles the bound is 10, so the check passes with 9 or fewer left.
  EXPECT_LT(countKind(BubbleTypes::Normal), before - 3 + 1) << "each strike pops its group of three";
  EXPECT_EQ(layer_->getChildByName("LayerBubbleLightning"), nullptr);
  // The strikes shake the bubble layer, and by now it must be back at its origin.
  EXPECT_EQ(layer_->bubbleLayer->getPosition(), engine::Vec2(0, 0));
}

TEST_F(LevelStart, LightningOnABoardWithoutPlainBubblesStrikesNothing) {
  ready({"17 17 17"});
  layer_->playLightningBooster(3);
  tick(60 * 3);
  // With no plain bubble to aim at there is no strike sound, yet the helper layer still removes
  // itself.
  EXPECT_EQ(played("bd_sup_open"), 0);
  EXPECT_EQ(countKind(BubbleTypes::Stone), 3);
  EXPECT_EQ(layer_->getChildByName("LayerBubbleLightning"), nullptr);
}

TEST_F(LevelStart, ASecondStrikeRestartsTheShakeAndTheBoardEndsInPlace) {
  ready(kFullBoard);
  // Made by hand instead of through playLightningBooster(), so the test decides when and where
  // each strike falls.
  NodeLightningEffect* lightning = NodeLightningEffect::create();
  lightning->shakenLayer = layer_->bubbleLayer.get();  // as the level start hands it
  layer_->addChild(lightning);
  lightning->playLightningAt(engine::Vec2(100, 100));
  // One second into the shake of 2.5 s, so the next strike arrives while the first is still
  // running.
  tick(60);
  lightning->playLightningAt(engine::Vec2(200, 100));
  // The shake runs 30 steps of 1/12 s from the second strike: 2.5 s.
  bool moved = false;
  // 145 frames end just short of the 150 that the restarted shake lasts; the first shake alone
  // would have ended 90 frames in.
  for (int frame = 0; frame < 145; ++frame) {
    tick(1);
    if (layer_->bubbleLayer->getPosition() != engine::Vec2(0, 0)) moved = true;
  }
  EXPECT_TRUE(moved);
  // 155 frames after the second strike, past the end of the shake.
  tick(10);
  EXPECT_EQ(layer_->bubbleLayer->getPosition(), engine::Vec2(0, 0));
  // A layer taken away mid-shake puts the board back.
  lightning->playLightningAt(engine::Vec2(100, 100));
  tick(3);
  // No tick follows, so the board must be put back by the removal itself.
  lightning->removeFromParent();
  EXPECT_EQ(layer_->bubbleLayer->getPosition(), engine::Vec2(0, 0));
}

TEST_F(LevelStart, TheEndOffersTheGuidesAndTheLevel20BubbleGuideInLevelSet1) {
  ready({"1 43 2 43"}, 20);
  // A static setting that has to be in place before startLevel(), since the guide is offered at
  // the end of that sequence.
  LevelStore::levelSet = 1;
  layer_->startLevel();
  // Only plays the sequence until the board opens; the events are not needed.
  runSequence(200);
  LayerGuide* guide = LayerGuide::instance;
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(guide->isVisible());
  EXPECT_NE(guide->getChildByName(LayerGuide::kCopyName), nullptr);
}

TEST_F(LevelStart, VillainModeStartsAfterTheThrowAndTheRouteStep) {
  ready(kFullBoard);
  // Empty data leaves no route to move, so the route step takes no time.
  LevelStore::defeatData = {};
  layer_->levelMode = BoardState::kModeVillainStart;
  layer_->startLevel();
  const auto events = runSequence(200);
  ASSERT_EQ(events.size(), 1u);
  // 1.5 s to the throw, no route to move (0 steps), then 0.1 s.
  EXPECT_NEAR(events[0].first, 96, 1);
}

}  // namespace
