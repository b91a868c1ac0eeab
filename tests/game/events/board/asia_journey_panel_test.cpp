/*
 * Plays rolls in a building's panel and checks what is stored against what is shown. A case writes
 * the journey record, opens a board if it needs one, opens the panel, fixes the next face with
 * drawInTurn and taps the roll button. The press stores the result at once, while sparks, coins
 * and the reward chest catch up over the following seconds, so the length of each wait matters.
 * GameAsiaJourney::isRunning and LayerAsiaJourneyMain::buildingIndex are static and carry over
 * between panels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/events/board/asia_journey_task_icon.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/layer_asia_journey_main.h"
#include "game/events/board/node_enter_countdown.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/shop/layer_reward_popup.h"
#include "tests/game/events/board/asia_journey_fixture.h"

namespace {

// The scene child name by which has() recognises the plain shop.
constexpr const char* kPlainShop = "shop/treasure_wheel_offer.csb";

class AsiaJourneyPanel : public quillow::test::AsiaJourneyFixture {
 protected:
  // Offers take turns by the minute, so the first one is shown by hand rather than left to the
  // clock.
  GameAsiaJourney* openBoard() {
    auto* board = GameAsiaJourney::create();
    scene->addChild(board, 0, "GameAsiaJourney");
    board->offerHolder(0)->setVisible(true);
    return board;
  }
  // The building index is static and has to be set before create(). The panel member points at the
  // latest panel only and owns nothing, so it must not be used once that panel has left the scene.
  LayerAsiaJourneyMain* openPanel(int building) {
    LayerAsiaJourneyMain::buildingIndex = building;
    panel = LayerAsiaJourneyMain::create();
    scene->addChild(panel, 0, "LayerAsiaJourneyMain");
    tick();
    return panel;
  }
  void roll() { tapCentre(panel->buttonWithTag(2)); }
  // The product is cut down to whole ticks, so a fraction of a tick is dropped.
  void seconds(float s) { tick(static_cast<int>(s * kTicksPerSecond)); }
  bool has(const char* name) const { return scene->getChildByName(name) != nullptr; }
  // The reward is looked up by type, not by name; the first match is returned, or null when no
  // chest is open.
  LayerChestReward* chest() const {
    for (engine::Node* child : scene->getChildren())
      if (auto* reward = dynamic_cast<LayerChestReward*>(child)) return reward;
    return nullptr;
  }
  LayerAsiaJourneyMain* panel = nullptr;
};

TEST_F(AsiaJourneyPanel, ProgressTable) {
  struct Case {
    int progress;
    int face;
    bool super;
    int after;
    bool completes;
  };
  // Face 0 is worth 1 point and face 7 is worth 20, or 40 in a super dice period. The third case
  // would reach 50 + 20 = 70 and is cut at the building's 60.
  const std::vector<Case> cases{
      {58, 0, false, 59, false},  // one point short: grey, nothing more
      {59, 3, false, 60, true},   // full at the first spark, complete at the last
      {50, 7, false, 60, true},   // 20 sparks, stopping at 60
      {10, 7, true, 50, false},   // the super die's 40 points
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.progress << " face " << c.face << (c.super ? " super" : ""));
    // Entry 1 holds the dice, 3 the guide step, 7 the progress of building 0 and 6 the end of the
    // super dice period, where 0 means none runs.
    storeEntries({{1, 5}, {3, 6}, {7, c.progress}, {6, c.super ? getNowSecs() + 600 : 0}});
    openBoard();
    openPanel(0);
    // The queued draw is taken as the face index, so it must be set before the press.
    drawInTurn({c.face});
    roll();
    tick();
    EXPECT_TRUE(GameAsiaJourney::isRunning);
    EXPECT_EQ(GameAsiaJourney::getDice(), 4);
    // The middle 1.2 seconds match 40 sparks at the 0.03 seconds that sparkGap gives for 40
    // points, the longest roll in the table.
    seconds(0.6f + 1.2f + 0.8f);
    EXPECT_EQ(GameAsiaJourney::getBuildingProgress(0), c.after);
    EXPECT_EQ(panel->progressText()->getString(), std::to_string(c.after) + "/60");
    // The frame turns from grey (128) to full colour (255) only once the progress reaches 60.
    EXPECT_EQ(panel->buildingFrame()->getColor().r, c.after >= 60 ? 255 : 128);
    EXPECT_EQ(GameAsiaJourney::isRunning, c.completes) << "a completion holds the roll until its reward step";
    seconds(6);
    EXPECT_EQ(has("LayerAsiaJourneyMain"), !c.completes) << "a completed building's panel goes";
    EXPECT_FALSE(GameAsiaJourney::isRunning);
    // Removing a child changes the scene's own list, so the loop runs over a copy. The emptied
    // scene keeps this case's board and panel out of the next one's name lookups.
    for (engine::Node* child : std::vector<engine::Node*>(scene->getChildren())) child->removeFromParent();
  }

  // A building index beyond the board reads 0 and its sparks store nothing.
  storeEntries({{1, 5}, {3, 6}});
  openBoard();
  openPanel(9);
  EXPECT_EQ(panel->progressText()->getString(), "0/60");
  drawInTurn({3});
  roll();
  seconds(0.6f + 1.2f + 0.8f);
  EXPECT_EQ(panel->progressText()->getString(), "0/60");
  // Entries 7 to 14 hold the progress of the eight buildings, so this shows that the points did
  // not land on another building either.
  for (int b = 7; b <= 14; ++b) EXPECT_EQ(entry(b), 0) << "entry " << b;
  EXPECT_FALSE(GameAsiaJourney::isRunning);
}

// The press stores the spent die, the face's points and what they complete;
// a panel gone right after it loses nothing, and the sparks store nothing more.
TEST_F(AsiaJourneyPanel, ARollIsStoredWholeAtThePress) {
  struct Case {
    const char* what;
    int progress;
    int face;
    int hourLeft;
    int after;
    int coins;
    int dice;  // of 2 before the roll
  };
  // The second case ends with 2 - 1 + 3 = 4 dice, the 3 coming from the chest. After the hour the
  // coins are still paid but the chest is not, which leaves 1.
  const std::vector<Case> cases{
      {"points only", 10, 7, 3599, 30, 0, 1},
      {"completed within the hour", 59, 0, 3599, 60, 10000, 4},
      {"completed after the hour", 59, 0, 0, 60, 10000, 1},
  };
  for (const Case& c : cases) {
    for (const bool closeAtPress : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.what << (closeAtPress ? ", closed at the press" : ", played out"));
      const int now = getNowSecs();
      storeEntries({{1, 2}, {3, 6}, {7, c.progress}, {21, now + c.hourLeft}});
      // The flag is static and does not depend on a panel being alive, so each pass starts it from
      // a known value.
      GameAsiaJourney::isRunning = false;
      openBoard();
      openPanel(0);
      const int coins = ItemCoins::getCoins();
      const GameItem first = LayerAsiaJourneyMain::rewardItems[0][0];
      const int firstCount = ItemStore::getCount(first);
      // Four dice occur only in the case that earns the chest, so that number also tells whether
      // the chest's first item is expected.
      const int firstGain = c.dice == 4 ? LayerAsiaJourneyMain::rewardCounts[0][0] : 0;
      drawInTurn({c.face});
      // This runs once right after the press and again 12 seconds later with the same numbers, so
      // a reward stored late or stored twice fails it.
      const auto stored = [&] {
        EXPECT_EQ(entry(7), c.after);
        EXPECT_EQ(GameAsiaJourney::getLastFaceIndex(), c.face);
        EXPECT_EQ(ItemCoins::getCoins() - coins, c.coins);
        EXPECT_EQ(GameAsiaJourney::getDice(), c.dice);
        EXPECT_EQ(ItemStore::getCount(first) - firstCount, firstGain);
      };
      roll();
      stored();
      if (closeAtPress) {
        panel->removeFromParent();
        // The panel that would have ended the roll is gone, so the test clears the flag itself.
        GameAsiaJourney::isRunning = false;
      } else {
        // The record already holds the new progress here, but the label still shows the old one.
        EXPECT_EQ(panel->progressText()->getString(), std::to_string(c.progress) + "/60") << "no spark has arrived";
      }
      seconds(12);
      stored();
      for (engine::Node* child : std::vector<engine::Node*>(scene->getChildren())) child->removeFromParent();
    }
  }
}

TEST_F(AsiaJourneyPanel, CompletionTable) {
  struct Case {
    int building;
    int hourLeft;  // of the reward period when the roll starts
    int coins;
    bool chest;
  };
  // Buildings 0 to 2 pay 10000 coins here, and 3 and 6 pay 11000. Building 1 has no time left, so
  // it pays its coins without a chest.
  const std::vector<Case> cases{
      {0, 3599, 10000, true}, {2, 3599, 10000, true}, {3, 3599, 11000, true},
      {6, 3599, 11000, true}, {1, 0, 10000, false},  // the hour ran out before the roll
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "building " << c.building);
    const int now = getNowSecs();
    // A coins task: the building's coins count once toward it.
    storeEntries({{1, 2}, {3, 6}, {7 + c.building, 59}, {21 + c.building, now + c.hourLeft}, {17, 3}, {18, 30000}});
    openBoard();
    openPanel(c.building);
    const int coins = ItemCoins::getCoins();
    const int dice = GameAsiaJourney::getDice();
    drawInTurn({0});
    roll();
    seconds(2.0f);
    // The completing spark has stored the coins, the task's count and the chest's dice.
    EXPECT_EQ(ItemCoins::getCoins(), coins + c.coins);
    EXPECT_EQ(GameAsiaJourney::getTaskCurrentCount(), c.coins);
    // With the chest, 2 dice become 2 - 1 + 3 = 4, before any chest is on screen.
    EXPECT_EQ(GameAsiaJourney::getDice(), dice - 1 + (c.chest ? 3 : 0));
    EXPECT_LT(ItemCoins::getShownCoins(), ItemCoins::getCoins()) << "the counter waits for the flight";
    // Brings the time since the press to 6.5 seconds, by taking off the 2 already spent.
    seconds(0.6f + 0.8f + 5.1f - 2.0f);
    EXPECT_EQ(chest() != nullptr, c.chest);
    if (LayerChestReward* reward = chest()) {
      EXPECT_EQ(reward->getItem(0), LayerAsiaJourneyMain::rewardItems[static_cast<std::size_t>(c.building)][0]);
      // Item 39 is the journey's dice, and its count of 3 is the same 3 that were added to the
      // dice above.
      EXPECT_EQ(reward->getItem(1), 39);
      EXPECT_EQ(reward->getCount(1), 3);
      EXPECT_EQ(reward->getItem(2), LayerAsiaJourneyMain::rewardItems[static_cast<std::size_t>(c.building)][2]);
    }
    seconds(5);
    EXPECT_FALSE(has("LayerAsiaJourneyMain"));
    EXPECT_EQ(ItemCoins::getCoins(), coins + c.coins);
    EXPECT_EQ(GameAsiaJourney::getTaskCurrentCount(), c.coins) << "counted once";
    EXPECT_EQ(GameAsiaJourney::getDice(), dice - 1 + (c.chest ? 3 : 0)) << "the chest's dice granted once";
    EXPECT_EQ(ItemCoins::getShownCoins(), ItemCoins::getCoins());
    EXPECT_EQ(LayerAsiaJourneyMain::completionCoins(c.building), c.coins);
    for (engine::Node* child : std::vector<engine::Node*>(scene->getChildren())) child->removeFromParent();
  }
}

// The only die is spent for one point, 10 + 1 = 11, which leaves the building unfinished and the
// panel open. Only the shop depends on the board being in the scene.
TEST_F(AsiaJourneyPanel, TheLastDieOpensTheShopOnlyWithABoard) {
  for (bool withBoard : {true, false}) {
    SCOPED_TRACE(withBoard);
    storeEntries({{1, 1}, {3, 6}, {7, 10}});
    if (withBoard) openBoard();
    openPanel(0);
    drawInTurn({0});
    roll();
    seconds(0.6f + 0.8f);
    EXPECT_EQ(GameAsiaJourney::getBuildingProgress(0), 11);
    EXPECT_EQ(has(kPlainShop), withBoard);
    EXPECT_TRUE(has("LayerAsiaJourneyMain"));
    for (engine::Node* child : std::vector<engine::Node*>(scene->getChildren())) child->removeFromParent();
  }
  // Entry 8 is the progress of building 1, one point short of full. The scene was emptied by the
  // loop, so this panel has no board behind it.
  storeEntries({{1, 1}, {3, 6}, {8, 59}});
  openPanel(1);
  drawInTurn({0});
  roll();
  seconds(12);
  EXPECT_FALSE(has("LayerAsiaJourneyMain")) << "without a board the completed panel still goes";
}

TEST_F(AsiaJourneyPanel, ButtonsAreInertDuringARollAndDiceWakeTheAreas) {
  storeEntries({{1, 0}, {3, 6}, {7, 10}});
  openBoard();
  openPanel(0);
  // Without dice both areas rest on their first frames, 1 and 21; adding dice plays them on to
  // frames 21 and 70.
  EXPECT_EQ(panel->dieArea()->getCurrentFrame(), 1);
  EXPECT_EQ(panel->ticketArea()->getCurrentFrame(), 21);
  GameAsiaJourney::addDice(2);
  tick();
  EXPECT_TRUE(panel->dieArea()->isPlaying());
  EXPECT_TRUE(panel->ticketArea()->isPlaying());
  tick(kTicksPerSecond);
  EXPECT_EQ(panel->dieArea()->getCurrentFrame(), 21);
  EXPECT_EQ(panel->ticketArea()->getCurrentFrame(), 70);

  drawInTurn({5});
  roll();
  tick();
  ASSERT_TRUE(GameAsiaJourney::isRunning);
  // The tags cover close, help and roll. Two dice less the first roll leave 1, so a second
  // accepted roll would show as 0.
  for (int tag : {0, 1, 2, 3}) tapCentre(panel->buttonWithTag(tag));
  tick(2);
  EXPECT_EQ(GameAsiaJourney::getDice(), 1) << "a second roll waits";
  EXPECT_TRUE(has("LayerAsiaJourneyMain")) << "the close waits";
  EXPECT_FALSE(has("LayerAsiaJourneyBuildHelp"));
  seconds(3);
  EXPECT_FALSE(GameAsiaJourney::isRunning);
  // Face 5 is worth 6 points, which takes the 10 to 16.
  EXPECT_EQ(GameAsiaJourney::getBuildingProgress(0), 16);
  tapCentre(panel->buttonWithTag(1));
  tick();
  EXPECT_TRUE(has("LayerAsiaJourneyBuildHelp"));
}

TEST_F(AsiaJourneyPanel, TheCountdownShowsTheBuildingsHour) {
  const int now = getNowSecs();
  storeEntries({{3, 6}, {21, now + 3600}});
  openPanel(0);
  auto* countdown = dynamic_cast<NodeEnterCountdown*>(panel->getChildByName("Holder_enter_countdown"));
  ASSERT_NE(countdown, nullptr);
  // An end exactly 3600 seconds away does not yet count as running, so one second has to pass
  // before the label reads 59:59.
  tick(kTicksPerSecond);
  EXPECT_EQ(countdown->countdown()->getString(), "59:59");
  EXPECT_TRUE(countdown->holder()->isVisible());
  EXPECT_TRUE(countdown->timeline()->isPlaying()) << "the guide was seen: the timeline loops";
  EXPECT_EQ(countdown->timeline()->getEndFrame(), 220);
  ASSERT_EQ(countdown->bubble()->getChildByName("Node_item_0")->getChildrenCount(), 1u);
  // The hour is rewritten under the open panel, which shows that the countdown reads the record
  // again as it ticks.
  storeEntries({{3, 2}, {21, now + 2}});
  tick(3 * kTicksPerSecond);
  EXPECT_EQ(countdown->countdown()->getString(), "00:00");
  EXPECT_FALSE(countdown->holder()->isVisible());

  // Bound before the guide's step 6, the timeline rests; the tick starts the same loop once the step is passed.
  panel->removeFromParent();
  storeEntries({{3, 5}, {21, getNowSecs() + 3600}});
  openPanel(0);
  countdown = dynamic_cast<NodeEnterCountdown*>(panel->getChildByName("Holder_enter_countdown"));
  ASSERT_NE(countdown, nullptr);
  tick(kTicksPerSecond);
  EXPECT_FALSE(countdown->timeline()->isPlaying());
  EXPECT_EQ(countdown->timeline()->getCurrentFrame(), 0);
  GameAsiaJourney::setGuideBuilding(6);
  tick(kTicksPerSecond);
  EXPECT_TRUE(countdown->timeline()->isPlaying());
  EXPECT_EQ(countdown->timeline()->getEndFrame(), 220) << "one range, at binding and in the tick";
}

TEST_F(AsiaJourneyPanel, OnATallScreenTheAreasKeepToTheScreensEdges) {
  // World heights of the die area, the ticket area, the help button and the task icon's holder.
  auto heights = [this](bool tall) {
    // Each call builds a new panel after the screen kind is set and removes it again, so the two
    // sets of heights come from separate layouts.
    setTallScreen(tall ? 1 : 0);
    openPanel(0);
    auto* icon = dynamic_cast<AsiaJourneyTaskIcon*>(panel->getChildByName("AsiaJourneyTaskIcon"));
    std::vector<float> ys;
    for (engine::Node* node :
         std::vector<engine::Node*>{panel->dieArea()->getTarget(), panel->ticketArea()->getTarget(),
                                    panel->buttonWithTag(1), icon ? icon->timeline()->getTarget() : nullptr}) {
      EXPECT_NE(node, nullptr);
      // Positions are relative to the parent, so the parent converts them to world space. A
      // missing node adds 0, which keeps four heights in the list for the indexes below.
      ys.push_back(node ? node->getParent()->convertToWorldSpace(node->getPosition()).y : 0);
    }
    panel->removeFromParent();
    return ys;
  };
  const std::vector<float> normal = heights(false);
  const std::vector<float> tall = heights(true);
  // The screen setting is shared, so it is restored before the checks and does not reach later
  // tests.
  setTallScreen(0);
  EXPECT_FLOAT_EQ(tall[0], normal[0]) << "the die area stays on the bottom edge";
  EXPECT_FLOAT_EQ(tall[1], normal[1]) << "the ticket area stays on the bottom edge";
  EXPECT_FLOAT_EQ(tall[2], normal[2] + 160) << "the help button goes to the top edge";
  EXPECT_FLOAT_EQ(tall[3], normal[3] + 160) << "the task icon goes to the top edge";
}

}  // namespace
