/*
 * Checks the rules of the journey record, a list of numbers joined by "*", and the calculations
 * that need no board on screen. Most tests write entries by index, call the static GameAsiaJourney
 * methods and read back either the raw entry or the getter. The two can differ on purpose, because
 * getters clamp or reject values that the record may still hold. Walks and balloon flights are
 * computed from a tile array passed in, so they use no stored state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/events/board/game_asia_journey.h"
#include "tests/game/events/board/asia_journey_fixture.h"

namespace {

// Adds nothing to the shared fixture and only gives these tests their own suite name.
class AsiaJourneyState : public quillow::test::AsiaJourneyFixture {};

TEST_F(AsiaJourneyState, RecordTable) {
  struct Case {
    const char* stored;
    std::vector<int> first;  // the first entries read
    std::size_t length;
  };
  // A shorter record is filled up with zeros to 32 entries, so code may index up to 31 whatever
  // was stored.
  const std::vector<Case> cases{
      {"", {0, 0, 0}, 32},
      {"5", {0, 0, 0}, 32},  // a lone value is no record
      {"5*2", {5, 2, 0}, 32},
      {"7*x*3", {7, 0, 3}, 32},  // a bad part reads 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    storeConfig(c.stored);
    GameAsiaJourney::loadJourneyConfig();
    // The size has to hold before the entries are indexed, so a failure stops here.
    ASSERT_EQ(GameAsiaJourney::configs.size(), c.length);
    for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(GameAsiaJourney::configs[i], c.first[i]) << i;
    EXPECT_EQ(GameAsiaJourney::configs[31], 0);
  }
  std::string longer;
  // Builds "0*1*2" and so on up to 33, where each value equals its index and a shifted entry would
  // show.
  for (int i = 0; i < 34; ++i) longer += (i ? "*" : "") + std::to_string(i);
  storeConfig(longer);
  EXPECT_EQ(GameAsiaJourney::getTickets(), 0);
  ASSERT_EQ(GameAsiaJourney::configs.size(), 34u) << "a longer record keeps its extras";
  GameAsiaJourney::addTickets(1);
  // Adding one ticket rewrites the whole record: entry 0 goes from 0 to 1, and the extra entries
  // 32 and 33 are written back too.
  EXPECT_EQ(getStringSetting(kAsiaJourneyConfigKey, "").substr(0, 4), "1*1*");
  EXPECT_NE(getStringSetting(kAsiaJourneyConfigKey, "").find("*32*33"), std::string::npos);
}

TEST_F(AsiaJourneyState, ResetKeepsGuidesAndPeriodsAndStartsATask) {
  const int now = getNowSecs();
  storeEntries({{0, 9},
                {1, 40},
                {3, 3},
                {4, 200},
                {5, now + 100},
                {6, now + 600},
                {14, 50},
                {15, 7000},
                {29, 1},
                {30, 1},
                {31, now - 10}});
  watchPosts();
  GameAsiaJourney::resetEvent();
  EXPECT_EQ(entry(3), 3);
  EXPECT_EQ(GameAsiaJourney::getFreeDiceSecondsLeft(), 600);
  EXPECT_EQ(entry(5), now + 100);
  EXPECT_EQ(entry(29), 1);
  EXPECT_EQ(entry(30), 1);
  // The reset does not clear everything to 0: the 40 dice become the starting 2, and the last face
  // becomes index 7.
  EXPECT_EQ(entry(1), 2);
  EXPECT_EQ(entry(2), 7);
  for (int i : {0, 4, 14, 15, 19, 20, 31}) EXPECT_EQ(entry(i), 0) << i;
  // A task lasts 100800 seconds, which is 28 hours.
  EXPECT_EQ(entry(16), now + 100800) << "a new task";
  // The new task is drawn at random here, so only the lower bound of its need can be checked.
  EXPECT_GE(GameAsiaJourney::getTaskNeed(), 2);
  EXPECT_EQ(GameAsiaJourney::configs.size(), 32u);
  // Resetting changes dice and tickets as well, yet only the task's post may go out.
  EXPECT_EQ(posts, (std::vector<std::string>{"aisa_task_changed"}));
}

TEST_F(AsiaJourneyState, DiceNeverGoBelowZeroAndAlwaysPost) {
  storeEntries({{1, 1}});
  watchPosts();
  // 1 - 3 would be -2; the stored value stops at 0 and the post is still sent.
  GameAsiaJourney::addDice(-3);
  EXPECT_EQ(GameAsiaJourney::getDice(), 0);
  EXPECT_EQ(entry(1), 0);
  EXPECT_EQ(posts, (std::vector<std::string>{"aisa_dice_changed"}));
  GameAsiaJourney::addTickets(-5);
  EXPECT_EQ(GameAsiaJourney::getTickets(), 0);
}

TEST_F(AsiaJourneyState, PaidPeriodsExtendFromTheirEndAndStayInsideTheirWindow) {
  const int now = getNowSecs();
  struct Case {
    int storedIn;  // seconds from now of the stored end; 0 for none
    int purchases;
    int extraLeft;
    int superLeft;
  };
  // A pack adds 1800 seconds to the later of now and the stored end: 600 + 1800 = 2400, but an end
  // 50 seconds ago gives just 1800. 35000 + 1800 = 36800 is over the limit, and the two limits
  // differ by one second.
  const std::vector<Case> cases{
      {0, 2, 3600, 3600},        // from an expired period twice: now + 3600
      {600, 1, 2400, 2400},      // 10 minutes left + a pack: 40 minutes
      {-50, 1, 1800, 1800},      // ended: 30 minutes from now
      {35000, 1, 36000, 35999},  // capped to the window that still shows it running
      {0, 25, 36000, 35999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.storedIn << " x" << c.purchases);
    // A 0 in the table stores a plain 0, meaning no period, and not the current time.
    storeEntries({{5, c.storedIn ? now + c.storedIn : 0}, {6, c.storedIn ? now + c.storedIn : 0}});
    for (int i = 0; i < c.purchases; ++i) {
      GameAsiaJourney::addExtraCoins30m();
      GameAsiaJourney::addSuperDice30m();
    }
    EXPECT_EQ(GameAsiaJourney::getExtraCoinsSecondsLeft(), c.extraLeft);
    EXPECT_EQ(GameAsiaJourney::getFreeDiceSecondsLeft(), c.superLeft);
  }
  // These are the first values past each window: extra coins still count at 36000 seconds, super
  // dice only up to 35999. Without the cap a long row of purchases would end up here and read as
  // nothing.
  storeEntries({{5, now + 36001}, {6, now + 36000}});
  EXPECT_EQ(GameAsiaJourney::getExtraCoinsSecondsLeft(), 0) << "further ahead than the window: not running";
  EXPECT_EQ(GameAsiaJourney::getFreeDiceSecondsLeft(), 0);
}

TEST_F(AsiaJourneyState, RunClockAndReadClamps) {
  // A run may end at most 432000 seconds ahead, which is 5 days; one second more gives -1.
  setDoubleSetting(kAsiaJourneyEndKey, getNowSecs() + 432001.0);
  EXPECT_EQ(GameAsiaJourney::getSecondsLeft(), -1);
  // Putting the static end time back to -1 makes the next call take the newly stored setting.
  GameAsiaJourney::endTime = -1;
  setDoubleSetting(kAsiaJourneyEndKey, getNowSecs() + 432000.0);
  EXPECT_EQ(GameAsiaJourney::getSecondsLeft(), 432000);

  const int now = getNowSecs();
  // Each value lies just or far outside its range, except entry 22. The need of 0 reads as 2, and
  // the count of 40 is then cut to that need. The task's end is one second beyond its 28 hours,
  // and building 0's end one second beyond the longest hour that counts.
  storeEntries({{2, 8}, {4, 900}, {18, 0}, {19, 40}, {16, now + 100801}, {21, now + 3600}, {22, now + 3599}});
  EXPECT_EQ(GameAsiaJourney::getLastFaceIndex(), 7) << "a face index outside 0..7 reads clamped";
  EXPECT_EQ(GameAsiaJourney::getPlayerTile(), 375) << "a token outside the board reads clamped";
  EXPECT_EQ(GameAsiaJourney::getTaskNeed(), 2);
  EXPECT_EQ(GameAsiaJourney::getTaskCurrentCount(), 2);
  EXPECT_EQ(GameAsiaJourney::getTaskSecondsLeft(), 0);
  EXPECT_EQ(GameAsiaJourney::getBuildingRewardSecondsLeft(0), 0);
  EXPECT_EQ(GameAsiaJourney::getBuildingRewardSecondsLeft(1), 3599);
  // Reading clamps a bad index but writing refuses it, so the stored 8 stays as it was.
  GameAsiaJourney::setLastFaceIndex(9);
  EXPECT_EQ(entry(2), 8) << "an index outside 0..7 is not stored";
  EXPECT_EQ(GameAsiaJourney::getFaceValue(8), 1);

  // Building 0 holds up to 60 points and building 7 up to 100. Index 8 is no building; counted on
  // from entry 7 it would fall on entry 15, outside the progress entries.
  GameAsiaJourney::setBuildingProgress(0, 75);
  GameAsiaJourney::setBuildingProgress(7, 130);
  GameAsiaJourney::setBuildingProgress(8, 5);
  EXPECT_EQ(GameAsiaJourney::getBuildingProgress(0), 60);
  EXPECT_EQ(GameAsiaJourney::getBuildingProgress(7), 100);
  EXPECT_EQ(GameAsiaJourney::getBuildingProgress(8), 0);
}

TEST_F(AsiaJourneyState, FacesFollowTheSuperDicePeriod) {
  for (int i = 0; i < GameAsiaJourney::kFaces; ++i)
    EXPECT_EQ(GameAsiaJourney::getFaceValue(i), GameAsiaJourney::diceSides[static_cast<std::size_t>(i)]);
  storeEntries({{6, getNowSecs() + 100}});
  // During the period face 7 gives 40 instead of 20 and face 0 gives 2 instead of 1.
  EXPECT_EQ(GameAsiaJourney::getFaceValue(7), 40);
  EXPECT_EQ(GameAsiaJourney::getFaceValue(0), 2);
}

TEST_F(AsiaJourneyState, AutoShowTable) {
  const int now = getNowSecs();
  struct Case {
    int shownAgo;
    int tickets;
    int dice;
    bool shows;
  };
  // The last showing must be more than 1200 seconds ago, so 1200 itself is too soon. Twelve
  // tickets or two dice are then enough, while a single die with 11 tickets is not.
  const std::vector<Case> cases{
      {1200, 12, 0, false}, {1201, 12, 0, true}, {1201, 0, 2, true}, {1201, 11, 1, false}, {1201, 24, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shownAgo << " " << c.tickets << " " << c.dice);
    storeEntries({{0, c.tickets}, {1, c.dice}, {31, now - c.shownAgo}});
    GameAsiaJourney::endTime = now + 1000;
    EXPECT_EQ(GameAsiaJourney::shouldAutoShow(), c.shows);
    GameAsiaJourney::endTime = now - 1;
    EXPECT_FALSE(GameAsiaJourney::shouldAutoShow()) << "a journey that has ended does not open by itself";
  }
  GameAsiaJourney::markShownNow();
  EXPECT_EQ(entry(31), now);
}

TEST_F(AsiaJourneyState, TasksCountOnlyTheirOwnType) {
  // The first draw picks the task's type and the second its need, so the order in the list
  // matters.
  drawInTurn({1, 7});
  GameAsiaJourney::startNewTask();
  EXPECT_EQ(GameAsiaJourney::getTaskType(), 1);
  EXPECT_EQ(GameAsiaJourney::getTaskNeed(), 17);
  watchPosts();
  GameAsiaJourney::addTaskProgress(2, 7);
  EXPECT_EQ(GameAsiaJourney::getTaskCurrentCount(), 0);
  EXPECT_TRUE(posts.empty());
  GameAsiaJourney::addTaskProgress(1, 20);
  // The count is cut to the need of 17 before the second 20 is added, which gives 37 and not 40.
  GameAsiaJourney::addTaskProgress(1, 20);
  EXPECT_EQ(entry(19), 37) << "progress never passes the need by more than one addition";
  EXPECT_EQ(posts, (std::vector<std::string>{"aisa_task_changed", "aisa_task_changed"}));

  struct Need {
    int type;
    int draw;
    int need;
  };
  // For type 3 each step of the draw is worth 1000: a draw of 0 needs 11000 and a draw of 5 needs
  // 16000.
  for (const Need& n : std::vector<Need>{{0, 19, 49}, {2, 29, 109}, {3, 5, 16000}, {3, 0, 11000}, {4, 3, 5}}) {
    drawInTurn({n.type, n.draw});
    GameAsiaJourney::startNewTask();
    EXPECT_EQ(GameAsiaJourney::getTaskNeed(), n.need) << n.type;
  }
}

TEST_F(AsiaJourneyState, WalkTable) {
  std::array<int, GameAsiaJourney::kTiles> tiles{};
  // Tile 7 holds a building, tile 3 a chest and tile 375 is the final one; the rest are normal.
  tiles[0] = -1;
  tiles[7] = 3;
  tiles[3] = 2;
  tiles[375] = 10;
  struct Case {
    int from;
    int points;
    int steps;
    int jumps;
    int slides;
    float slideSeconds;
  };
  // Jumps and slides add up to the steps. The first walk has 20 points, passes the chest on tile 3
  // and ends on the building at tile 7, so 7 steps are 2 jumps and 5 slides. From 370 only 5 steps
  // are left to tile 375.
  const std::vector<Case> cases{
      {0, 20, 7, 2, 5, 0.4f},  // stops on the building
      {0, 4, 4, 4, 0, 0},       {8, 6, 6, 2, 4, 0.3f},
      {8, 12, 12, 2, 10, 0.2f}, {370, 40, 5, 2, 3, 0.3f},  // never past the final tile
      {1, 2, 2, 2, 0, 0},                                  // a chest does not stop the walk
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " + " << c.points);
    const GameAsiaJourney::Walk walk = GameAsiaJourney::planWalk(tiles, c.from, c.points);
    EXPECT_EQ(walk.steps, c.steps);
    EXPECT_EQ(walk.jumps, c.jumps);
    EXPECT_EQ(walk.slides, c.slides);
    EXPECT_FLOAT_EQ(walk.slideSeconds, c.slideSeconds);
  }
  // More points mean a shorter gap: 40 sparks take 40 * 0.03 = 1.2 seconds, and 4 take 0.8.
  EXPECT_FLOAT_EQ(GameAsiaJourney::sparkGap(40), 0.03f);
  EXPECT_FLOAT_EQ(GameAsiaJourney::sparkGap(4), 0.2f);
}

TEST_F(AsiaJourneyState, BalloonTable) {
  std::array<int, GameAsiaJourney::kTiles> tiles{};
  tiles[375] = 10;
  // Tiles 301 to 331 become coin tiles with one normal tile left at 310, so a flight from 300 can
  // only end 10 tiles on.
  for (int t = 301; t <= 331; ++t) tiles[static_cast<std::size_t>(t)] = 1;
  tiles[310] = 0;
  struct Case {
    int token;
    int building;  // -1 for none
    int distance;
  };
  // From 300 a building on 329 is 29 tiles away and cancels the flight, while one on 330 does not.
  // From 315 there are normal tiles within reach, so the 0 comes from the nearness of the end
  // alone.
  const std::vector<Case> cases{
      {300, -1, 10},   // the farthest normal tile within 30; chest and coin tiles do not block
      {300, 329, 0},   // a building within token..token + 29
      {300, 330, 10},  // just beyond
      {315, -1, 0},    // too near the end
      {100, -1, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.token << " " << c.building);
    // Each case changes its own copy, so a building placed for one case is gone in the next.
    auto board = tiles;
    board[302] = 2;
    if (c.building >= 0) board[static_cast<std::size_t>(c.building)] = 5;
    EXPECT_EQ(GameAsiaJourney::balloonDistance(board, c.token), c.distance);
  }
}

}  // namespace
