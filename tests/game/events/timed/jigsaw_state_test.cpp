/*
 * Checks the saved state and rules of the jigsaw event without building its screen. Each test
 * writes a '*'-separated settings string, calls static functions of LayerJigsaw, then compares the
 * getters or the string that was written back. The state is static, so the fixture resets it
 * around each test and clears the list in memory to force a fresh load. Random results are fixed
 * by putting a function into LayerJigsaw::random. Items and coins are read from ItemStore as
 * differences, and the dice looks are heard through the notification centre.
 */
#include "game/events/timed/layer_jigsaw.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/notification_center.h"
#include "game/core/settings.h"
#include "game/home/item_store.h"
#include "tests/support/engine_fixture.h"

namespace {

class JigsawState : public quillow::test::EngineFixture {
 protected:
  // The base fixture goes first. The members below are static and would otherwise carry values
  // over from the test before.
  void SetUp() override {
    EngineFixture::SetUp();
    LayerJigsaw::configs.clear();
    LayerJigsaw::endTime = -1;
    LayerJigsaw::rewardIndex = -1;
    LayerJigsaw::random = nullptr;
  }
  void TearDown() override {
    LayerJigsaw::random = nullptr;
    LayerJigsaw::configs.clear();
    EngineFixture::TearDown();
  }
  // Stores the config and makes the next reader load it.
  static void store(const std::string& text) {
    // The setting is written before the list is cleared. Without the clear, the getters would go
    // on answering from the old list.
    setStringSetting(kJigsawConfigKey, text);
    LayerJigsaw::configs.clear();
  }
  static std::string stored() { return getStringSetting(kJigsawConfigKey, ""); }
  // A config of 21 entries with tickets, dice and the first `open` pieces open.
  static std::string config(int tickets, int dice, int open = 0, int convert = 0, int guide = 0) {
    // Layout by index: 0 tickets, 1 dice, 2 last face (written as 0 here), 3 to 18 the sixteen
    // pieces, 19 the convert flag, 20 the guide step. That makes 3 + 16 + 2 = 21 entries.
    std::string text = std::to_string(tickets) + "*" + std::to_string(dice) + "*0";
    for (int i = 0; i < 16; ++i) text += i < open ? "*1" : "*0";
    return text + "*" + std::to_string(convert) + "*" + std::to_string(guide);
  }
  // Every draw returns this same value until the next preset, so a test knows the result of a roll
  // beforehand.
  void preset(int value) {
    LayerJigsaw::random = [value] { return value; };
  }
};

TEST_F(JigsawState, StoredConfigReadsWithDefaults) {
  struct Case {
    const char* text;
    int tickets, dice, face;
  };
  // Entries that are absent or not numbers read as 0 while the others keep their places, as in
  // "x*3*4". Negative counts read as 0, and a loaded face is clamped to 0..5, so 9 becomes 5 and
  // -3 becomes 0.
  const Case cases[] = {
      {"", 0, 0, 0},      {"17", 0, 0, 0},     {"5*2", 5, 2, 0},   {"x*3*4", 0, 3, 4},
      {"1*1*9", 1, 1, 5}, {"1*1*-3", 1, 1, 0}, {"-4*-2", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    store(c.text);
    EXPECT_EQ(LayerJigsaw::getTickets(), c.tickets);
    EXPECT_EQ(LayerJigsaw::getDice(), c.dice);
    EXPECT_EQ(LayerJigsaw::getLastFace(), c.face);
    // Short texts are filled up to the full length, so every index exists after a load.
    EXPECT_EQ(LayerJigsaw::configs.size(), 21u);
  }
  // A lone value is ignored as a whole; the save writes all 21 entries.
  store("17");
  LayerJigsaw::saveConfig();
  EXPECT_EQ(stored(), config(0, 0));
}

TEST_F(JigsawState, CountsNeverGoBelowZero) {
  store("3*1");
  // 3 - 10 is stored as 0, not -7. The later +4 therefore gives 4, which shows that no debt is
  // remembered.
  LayerJigsaw::addTickets(-10);
  LayerJigsaw::addDice(-5);
  EXPECT_EQ(LayerJigsaw::getTickets(), 0);
  EXPECT_EQ(LayerJigsaw::getDice(), 0);
  LayerJigsaw::addTickets(4);
  // No saveConfig call is needed here: adding tickets writes the string itself.
  EXPECT_EQ(stored(), config(4, 0));
}

TEST_F(JigsawState, FacesAndPiecesOutsideTheirRangeAreRefused) {
  store(config(0, 0));
  // A valid face goes in first, so refusal can be told from clamping: a clamped 100 would read 5,
  // a clamped -1 would read 0, but 3 stays.
  LayerJigsaw::setLastFace(3);
  for (int face : {-1, 6, 100}) LayerJigsaw::setLastFace(face);
  EXPECT_EQ(LayerJigsaw::getLastFace(), 3);
  // With pieces at entries 3 to 18, piece -1 would fall on the face entry and piece 16 on the
  // convert flag. The comparison with the stored string below shows that neither is touched.
  for (int piece : {-1, 16, -100}) {
    LayerJigsaw::setPieceOpen(piece, true);
    EXPECT_FALSE(LayerJigsaw::isPieceOpen(piece));
  }
  EXPECT_EQ(LayerJigsaw::getOpenPieceCount(), 0);
  // Character 4 of "0*0*0..." is the face entry. This holds only while tickets and dice are one
  // digit each.
  EXPECT_EQ(stored(), config(0, 0).replace(4, 1, "3"));
}

TEST_F(JigsawState, ResetKeepsTheGuideStepAndGivesTwoDice) {
  store(config(8, 9, 16, 1, 2));
  // config() writes face 0, so a face is set here to give the reset something to clear.
  LayerJigsaw::setLastFace(4);
  LayerJigsaw::resetEvent();
  EXPECT_EQ(stored(), config(0, 2, 0, 0, 2));
  // Forces the getters to read the saved string, so the values below come from the store and not
  // from memory.
  LayerJigsaw::configs.clear();
  EXPECT_EQ(LayerJigsaw::getGuideStep(), 2);
  EXPECT_EQ(LayerJigsaw::getDice(), 2);
}

TEST_F(JigsawState, TicketsBecomeDiceByFullTens) {
  struct Case {
    int tickets, dice;
    int nextTickets, nextDice;
  };
  // Each full ten gives two dice and the rest stays: 35 tickets with 1 die leave 5 tickets and 1 +
  // 3 * 2 = 7 dice.
  const Case cases[] = {{29, 0, 9, 4}, {9, 1, 9, 1}, {10, 0, 0, 2}, {35, 1, 5, 7}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tickets);
    // Written without store(), so from the second case on the list in memory still holds the case
    // before.
    setStringSetting(kJigsawConfigKey, config(c.tickets, c.dice));
    LayerJigsaw::exchangeTickets();  // reads the store afresh, whatever is in memory
    EXPECT_EQ(LayerJigsaw::getTickets(), c.nextTickets);
    EXPECT_EQ(LayerJigsaw::getDice(), c.nextDice);
    EXPECT_EQ(stored(), config(c.nextTickets, c.nextDice));
  }
}

TEST_F(JigsawState, ShownDiceAreTheDiceTheScreenWillHold) {
  struct Case {
    int tickets, dice, shown;
  };
  // The shown number is the dice held plus two per full ten: 29 tickets and 1 die show 1 + 2 * 2 =
  // 5.
  const Case cases[] = {{10, 0, 2}, {9, 0, 0}, {29, 1, 5}, {0, 3, 3}};
  for (const Case& c : cases) {
    store(config(c.tickets, c.dice));
    EXPECT_EQ(LayerJigsaw::getShownDice(), c.shown) << c.tickets << " tickets, " << c.dice << " dice";
    LayerJigsaw::exchangeTickets();
    EXPECT_EQ(LayerJigsaw::getDice(), c.shown);
  }
}

TEST_F(JigsawState, RollTakesOneDieAndStoresTheFace) {
  store(config(0, 2));
  // The draw is 34, and 34 % 6 = 4. A value above 5 shows that the draw is reduced to a face.
  preset(6 * 5 + 4);
  EXPECT_EQ(LayerJigsaw::roll(), 4);
  EXPECT_EQ(LayerJigsaw::rewardIndex, 4);
  EXPECT_EQ(LayerJigsaw::getDice(), 1);
  EXPECT_EQ(LayerJigsaw::getLastFace(), 4);
  preset(1);
  EXPECT_EQ(LayerJigsaw::roll(), 1);
  EXPECT_EQ(LayerJigsaw::getDice(), 0);
  // No die left: refused, nothing changes.
  const std::string before = stored();
  // Differs from the last face, 1, so a refused roll that still recorded its draw would be
  // noticed.
  preset(3);
  EXPECT_EQ(LayerJigsaw::roll(), -1);
  EXPECT_EQ(LayerJigsaw::getDice(), 0);
  EXPECT_EQ(LayerJigsaw::rewardIndex, 1);
  EXPECT_EQ(stored(), before);
}

TEST_F(JigsawState, FacesPayTheirItem) {
  struct Case {
    int face, open;
    GameItem item;
    int count;
  };
  // Faces 4 and 5 pay item 38 while a piece is still closed, even the last one with 15 open. With
  // all 16 open they pay 2000 of item 14, as face 1 does. Face 0 pays the same in both states.
  const Case cases[] = {
      {0, 0, 6, 1},   {1, 0, 14, 2000},  {2, 0, 3, 1},      {3, 0, 4, 1},  {4, 0, 38, 1},
      {5, 15, 38, 1}, {4, 16, 14, 2000}, {5, 16, 14, 2000}, {0, 16, 6, 1},
  };
  for (const Case& c : cases) {
    store(config(0, 0, c.open));
    const JigsawReward reward = LayerJigsaw::rewardOf(c.face);
    EXPECT_EQ(reward.item, c.item) << "face " << c.face << ", " << c.open << " open";
    EXPECT_EQ(reward.count, c.count) << "face " << c.face << ", " << c.open << " open";
  }
}

TEST_F(JigsawState, ConvertShowsOnceWithEveryPieceOpen) {
  store(config(0, 0, 15));
  EXPECT_FALSE(LayerJigsaw::takeConvertStep(4));
  store(config(0, 0, 16));
  // A face other than 4 or 5 is refused and does not use up the step, so the later call with 5
  // still succeeds.
  EXPECT_FALSE(LayerJigsaw::takeConvertStep(1));
  EXPECT_FALSE(LayerJigsaw::isConvertShown());
  EXPECT_TRUE(LayerJigsaw::takeConvertStep(5));
  EXPECT_TRUE(LayerJigsaw::isConvertShown());
  EXPECT_FALSE(LayerJigsaw::takeConvertStep(4));
  EXPECT_FALSE(LayerJigsaw::takeConvertStep(5));
  EXPECT_EQ(stored(), config(0, 0, 16, 1));
}

TEST_F(JigsawState, OpeningAlwaysHitsAClosedPiece) {
  for (int r : {0, 7, 15, 16, 31, 1000003}) {
    store(config(0, 0));
    for (int opened = 0; opened < 16; ++opened) {
      // 5 and 16 share no factor, so the sixteen starts all differ modulo 16: from r = 0 they run
      // 0, 5, 10, 15, 4 and so on.
      const int piece = LayerJigsaw::openPieceFrom(r + opened * 5);
      ASSERT_GE(piece, 0);
      // A rise of exactly one shows that the piece was closed before. Once all 16 are open, the
      // call below returns -1.
      EXPECT_EQ(LayerJigsaw::getOpenPieceCount(), opened + 1);
    }
    EXPECT_EQ(LayerJigsaw::openPieceFrom(r), -1);
  }
  // With 15 open, any start opens the last one.
  for (int r = 0; r < 16; ++r) {
    store(config(0, 0, 15));
    // Starts 0 to 14 are open already, so the search has to move on to piece 15.
    EXPECT_EQ(LayerJigsaw::openPieceFrom(r), 15);
    EXPECT_EQ(LayerJigsaw::getOpenPieceCount(), 16);
  }
}

TEST_F(JigsawState, ChestsOnlyAtTheirCounts) {
  struct Case {
    int open;
    std::vector<std::pair<GameItem, int>> rewards;
  };
  // Rewards come at exactly 5, 11 and 16 open pieces. The neighbouring counts give an empty list.
  const Case cases[] = {
      {4, {}},  {5, {{2, 2}, {1, 1}}},          {6, {}}, {10, {}}, {11, {{0, 1}, {2, 3}, {5, 1}}},
      {15, {}}, {16, {{0, 2}, {1, 2}, {5, 1}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<GameItem, int>> got;
    // Turned into pairs so that whole lists can be compared, order included.
    for (const JigsawReward& r : LayerJigsaw::milestoneRewards(c.open)) got.emplace_back(r.item, r.count);
    EXPECT_EQ(got, c.rewards) << c.open << " open";
  }
}

TEST_F(JigsawState, PacksGrantOnceByMessage) {
  struct Case {
    int message;
    int coins, item0, item1, item2, dice;
    const char* label;
  };
  const Case cases[] = {{87, 20000, 0, 2, 0, 3, "x3"}, {88, 40000, 5, 0, 0, 6, "x6"}, {89, 80000, 5, 0, 10, 10, "x10"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Starting with one die shows that the pack adds to the dice: message 87 ends at 1 + 3 = 4.
    store(config(0, 1));
    // ItemStore keeps what earlier cases granted, so only differences are compared.
    const int coins = ItemStore::getCount(14), i0 = ItemStore::getCount(0), i1 = ItemStore::getCount(1),
              i2 = ItemStore::getCount(2);
    ASSERT_TRUE(LayerJigsaw::grantPack(c.message));
    EXPECT_EQ(ItemStore::getCount(14) - coins, c.coins);
    EXPECT_EQ(ItemStore::getCount(0) - i0, c.item0);
    EXPECT_EQ(ItemStore::getCount(1) - i1, c.item1);
    EXPECT_EQ(ItemStore::getCount(2) - i2, c.item2);
    EXPECT_EQ(LayerJigsaw::getDice(), 1 + c.dice);
    EXPECT_STREQ(LayerJigsaw::packOf(c.message)->diceLabel, c.label);
  }
  store(config(0, 1));
  const int coins = ItemStore::getCount(14);
  // The numbers on both sides of 87..89 are refused, and neither coins nor dice change.
  for (int message : {86, 90, -1}) EXPECT_FALSE(LayerJigsaw::grantPack(message));
  EXPECT_EQ(ItemStore::getCount(14), coins);
  EXPECT_EQ(LayerJigsaw::getDice(), 1);
}

TEST_F(JigsawState, DiceLooksArePosted) {
  std::vector<std::string> heard;
  auto* centre = engine::NotificationCenter::getInstance();
  // Only the address matters: it is the key under which both observers are added and removed.
  int owner = 0;
  for (const char* name : {kNotificationShowDice3d, kNotificationShowDice2d})
    centre->addObserver(&owner, name, [&heard, name](engine::Ref*) { heard.emplace_back(name); });
  LayerJigsaw::showDice2d();
  LayerJigsaw::showDice3d();
  // The observers hold a reference to the local list, so they must be gone before the test
  // returns.
  centre->removeAllObservers(&owner);
  // The names follow the order of the two calls, not the order in which the observers were added.
  EXPECT_EQ(heard, (std::vector<std::string>{"show_2d_dice", "show_3d_dice"}));
}

}  // namespace
