/*
 * Checks the rules of a climb through floors of shells: what a start costs, where the ghost lands,
 * which prizes are drawn, and what collecting, giving up or resetting leaves stored. Progress
 * lives in the settings, so a typical test writes floor, ghost floor, treats, coins or prize text
 * there, acts on a ShellClimb, and reads the settings back. The clock, whose second decides the
 * ghost's first shell and the late kinds, and the draws, fed from a preset list, are made
 * predictable. Labels, counts and slots are read after loadRewards.
 */
#include "game/events/timed/shell_climb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/notification_center.h"
#include "engine/system/clock.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_shell_event.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/home/layer_lives.h"
#include "tests/support/engine_fixture.h"

namespace {

constexpr const char* kRewardsKey = "shell_rewards";

class ShellTower : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // endTime is static and outlives a test, so a value left by another one has to be replaced; -1
    // stands for no run.
    LayerShellEvent::endTime = -1;
    engine::NotificationCenter::getInstance()->addObserver(this, kNotificationShowCoinsStore,
                                                           [this](engine::Ref*) { ++shopRequests; });
  }
  void TearDown() override {
    // The observer's lambda holds a pointer to this fixture, so it has to go first, or a later
    // shop request would count into a dead object.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    EngineFixture::TearDown();
  }

  // Sets the clock within the start minute so that now mod 10 and now mod 4 are the given ones.
  static void setClockMods(int mod10, int mod4) {
    // The pair of remainders repeats after 20 seconds, so a minute holds each pair that exists.
    // Both must have the parity of now: 7 and 3 can be met, 7 and 2 cannot and end in FAIL, which
    // leaves this helper but not the calling test.
    for (int s = 0; s < 60; ++s) {
      engine::Clock::setLocalTime(2026, 3, 10, 12, 0, s);
      if (getNowSecs() % 10 == mod10 && getNowSecs() % 4 == mod4) return;
    }
    FAIL() << "no second with mods " << mod10 << " " << mod4;
  }

  // A climb whose draws come from values, then 0 for every further draw; drawn counts them.
  ShellClimb climbWith(std::vector<int> values) {
    presets = std::move(values);
    drawn = 0;
    // The lambda reads the fixture's members, not a copy, so another call of climbWith also
    // rewinds the draws of climbs made earlier, and the fixture has to outlive the climb.
    return ShellClimb([this] {
      const std::size_t at = static_cast<std::size_t>(drawn++);
      return at < presets.size() ? presets[at] : 0;
    });
  }

  // Writes the stored values without a range check, so tests can plant illegal ones too. Floor -1
  // means no climb, ghost floor -1 no ghost met yet.
  static void setClimb(int floor, int ghostFloor, int treats = 0) {
    setIntSetting("shell_floor", floor);
    setIntSetting("ghost_floor", ghostFloor);
    setIntSetting("treat_idx", treats);
  }

  // Counts requests to open the coin shop, the sign that a price could not be paid.
  int shopRequests = 0;
  std::vector<int> presets;
  int drawn = 0;
};

// Ten tickets are a full set. With 7, three are missing, so 10000 coins drop by 6000 to 4000; with
// 10 or 12 the start is free. With none the price is 20000, and 19999 coins are refused.
TEST_F(ShellTower, StartCostsTwoThousandPerMissingTicketAndSpendsThemAll) {
  struct Case {
    int tickets;
    int coins;
    bool started;
    int coinsAfter;
  };
  const Case cases[] = {
      {7, 10000, true, 4000}, {10, 50, true, 50}, {12, 0, true, 0}, {9, 2000, true, 0}, {0, 19999, false, 19999},
  };
  for (const Case& c : cases) {
    setIntSetting("shell_ticket", c.tickets);
    setIntSetting(kCoinsKey, c.coins);
    // A successful start has to overwrite these with 0, -1 and 0, while the refused one has to
    // leave them standing.
    setClimb(-1, 7, 3);
    shopRequests = 0;
    ShellClimb climb;
    EXPECT_EQ(climb.start(), c.started) << c.tickets;
    EXPECT_EQ(ItemCoins::getCoins(), c.coinsAfter) << c.tickets;
    EXPECT_EQ(shopRequests, c.started ? 0 : 1) << c.tickets;
    // The fallback -5 is no value that a start stores, so a missing key would show up as a
    // mismatch.
    EXPECT_EQ(getIntSetting("shell_ticket", -5), c.started ? 0 : c.tickets) << c.tickets;
    EXPECT_EQ(getIntSetting("shell_floor", -5), c.started ? 0 : -1) << c.tickets;
    EXPECT_EQ(getIntSetting("ghost_floor", -5), c.started ? -1 : 7) << c.tickets;
    EXPECT_EQ(getIntSetting("treat_idx", -5), c.started ? 0 : 3) << c.tickets;
  }
}

// The ghost begins on shell now mod 4. Picked there, it is met on floor 4 of a fresh climb but
// moves on at floors 0 and 3, or two floors above the last ghost. Another shell meets it once the
// gap to the last ghost reaches the threshold: floor 4 with ghost floor -1 is a gap of 5, forced
// by draw 0 (threshold 5) but not by draw 1 (threshold 6). On floor 25 the same draws give 2 and 3
// against a gap of 2.
TEST_F(ShellTower, GhostPlacement) {
  // With now mod 10 above 4 each shell takes two draws, so the ninth is the threshold's.
  struct Case {
    const char* what;
    int floor;
    int ghostFloor;
    int picked;  // -1: the clock's shell, else an offset from it
    int thresholdDraw;
    bool met;
  };
  const Case cases[] = {
      {"floor 0, the clock's shell moves on", 0, -1, 0, 2, false},
      {"floor 3, the clock's shell moves on", 3, -1, 0, 2, false},
      {"two floors above the last ghost", 10, 8, 0, 2, false},
      {"fresh climb on floor 4, threshold 5 forces it", 4, -1, 1, 0, true},
      {"fresh climb on floor 4, threshold 6 does not", 4, -1, 1, 1, false},
      {"fresh climb on floor 4, the clock's shell", 4, -1, 0, 1, true},
      {"floor 25 within two floors, threshold 2 forces it", 25, 23, 0, 0, true},
      {"floor 25, threshold 3 leaves the moved ghost", 25, 23, 0, 1, false},
  };
  const int clockShell = 3;
  setClockMods(7, clockShell);
  for (const Case& c : cases) {
    setClimb(c.floor, c.ghostFloor);
    ShellClimb climb = climbWith({1, 1, 1, 1, 1, 1, 1, 1, c.thresholdDraw});
    // The remainder wraps shell 3 plus 1 round to shell 0.
    const int p = (clockShell + c.picked) % ShellClimb::kShells;
    const ShellClimb::Pick pick = climb.pick(p);
    // Four shells at two draws and one threshold draw make nine, whether or not the ghost is met.
    EXPECT_EQ(drawn, 9) << c.what;
    EXPECT_EQ(std::count(pick.contents.begin(), pick.contents.end(), ShellClimb::kGhost), 1) << c.what;
    EXPECT_EQ(pick.ghost(), c.met) << c.what;
    EXPECT_EQ(pick.contents[static_cast<std::size_t>(pick.ghostShell)], ShellClimb::kGhost) << c.what;
    // Meeting the ghost records its floor and keeps the climber there. A safe pick goes up one
    // floor and leaves the old ghost floor, from which later gaps are measured.
    EXPECT_EQ(getIntSetting("ghost_floor", -5), c.met ? c.floor : c.ghostFloor) << c.what;
    EXPECT_EQ(LayerShellEvent::getFloor(), c.met ? c.floor : c.floor + 1) << c.what;
    EXPECT_EQ(pick.floor, LayerShellEvent::getFloor()) << c.what;
  }
}

// The first draw is a kind, the second a test. While now mod 10 is at most 4, a test of 24 or less
// takes a third draw, added to 9: 0, 24, 2 gives 11. Kinds 7 and 12 then take a draw that keeps
// them at 50; below 50 one more draw is added to 2, so 7, 60, 49, 3 gives 5.
TEST_F(ShellTower, ContentDraws) {
  struct Case {
    const char* what;
    int mod10;
    std::vector<int> draws;
    int content;
    int drawsForShell;
  };
  const Case cases[] = {
      {"late kinds drawn while now mod 10 is 0 to 4", 4, {0, 24, 2}, 11, 3},
      {"and not from 5 on", 5, {0, 24, 2}, 0, 2},
      {"a test draw above 24 skips them", 0, {3, 25}, 3, 2},
      {"kind 7 becomes 2 to 5 at 49", 9, {7, 60, 49, 3}, 5, 4},
      {"kind 7 stays at 50", 9, {7, 60, 50}, 7, 3},
      {"kind 12 becomes 2 to 5", 9, {12, 60, 0, 0}, 2, 4},
      {"a late kind 12 may still become 2 to 5", 0, {12, 0, 3, 0, 1}, 3, 5},
      {"or stay", 0, {12, 0, 3, 50}, 12, 4},
  };
  for (const Case& c : cases) {
    // Picking the clock's shell (1 or 2, by the parity of now) on floor 0 moves the ghost on.
    const int clockShell = 2 - c.mod10 % 2;
    // The ghost ends on shell 2 or 3, so shell 0, the one compared below, keeps the content it
    // drew.
    setClockMods(c.mod10, clockShell);
    setClimb(0, -1);
    ShellClimb climb = climbWith(c.draws);
    const ShellClimb::Pick pick = climb.pick(clockShell);
    EXPECT_EQ(pick.contents[0], c.content) << c.what;
    EXPECT_EQ(pick.ghostShell, clockShell + 1) << c.what;
    // Every further shell takes two zero draws from here on, then the threshold one.
    EXPECT_EQ(drawn, c.drawsForShell + (c.mod10 <= 4 ? 3 : 2) * 3 + 1) << c.what;
  }
}

// The first treat of a climb is free, the second and third cost 15000, later ones 35000. The
// stored count is brought into 0 to 10 before one is added, so -3 becomes 1 and 14 becomes 11.
TEST_F(ShellTower, TreatsCostByTheTreatsBought) {
  struct Case {
    int treats;
    int price;
  };
  const Case cases[] = {{0, 0}, {1, 15000}, {2, 15000}, {3, 35000}, {9, 35000}, {10, 35000}, {14, 35000}, {-3, 0}};
  for (const Case& c : cases) {
    setClimb(5, 5, c.treats);
    // Enough for the highest price, so no case in this loop asks for the shop and the count
    // checked after it starts from zero.
    setIntSetting(kCoinsKey, 40000);
    EXPECT_EQ(ShellClimb::treatPrice(), c.price) << c.treats;
    ShellClimb climb;
    EXPECT_TRUE(climb.treat()) << c.treats;
    EXPECT_EQ(ItemCoins::getCoins(), 40000 - c.price) << c.treats;
    EXPECT_EQ(getIntSetting("treat_idx", -5), std::clamp(c.treats, 0, 10) + 1) << c.treats;
    EXPECT_EQ(LayerShellEvent::getFloor(), 5);
  }
  setClimb(5, 5, 1);
  // One coin short: the refusal asks for the shop once and leaves coins and treats alone.
  setIntSetting(kCoinsKey, 14999);
  ShellClimb climb;
  EXPECT_FALSE(climb.treat());
  EXPECT_EQ(shopRequests, 1);
  EXPECT_EQ(ItemCoins::getCoins(), 14999);
  EXPECT_EQ(getIntSetting("treat_idx", -5), 1);
}

TEST_F(ShellTower, TreatReturnsToTheFloorAndProtectsTheNextPicks) {
  setClockMods(5, 1);
  setClimb(5, -1);
  // Gap 6 against a threshold of 4: the ghost is forced.
  ShellClimb climb = climbWith({1, 1, 1, 1, 1, 1, 1, 1, 0});
  // The clock's ghost would be on shell 1, so meeting it on shell 3 shows that the threshold
  // forced it there.
  ASSERT_TRUE(climb.pick(3).ghost());
  EXPECT_EQ(LayerShellEvent::getGhostFloor(), 5);
  // The ghost floor 5 is what protects the picks that follow: made on floors 5, 6 and 7, they are
  // 0, 1 and 2 floors away from it.
  ASSERT_TRUE(climb.treat());
  EXPECT_EQ(LayerShellEvent::getFloor(), 5);
  // The clock's shell, picked right above the ghost, moves on.
  for (int floor = 5; floor < 8; ++floor) {
    // A new object can carry on in the middle of a climb because floor and ghost floor come from
    // the settings; replacing it here rewinds the draws.
    climb = climbWith({1, 1, 1, 1, 1, 1, 1, 1, 0});
    const ShellClimb::Pick pick = climb.pick(1);
    EXPECT_FALSE(pick.ghost()) << floor;
    EXPECT_EQ(pick.ghostShell, 2) << floor;
  }
  EXPECT_EQ(LayerShellEvent::getFloor(), 8);
}

TEST_F(ShellTower, PickStoresPrizeAndFloorAtOnce) {
  setClockMods(5, 1);
  setClimb(0, -1);
  setStringSetting(kRewardsKey, "");
  // Shell 0 draws kind 8; at now mod 10 = 5 no late kind can replace it.
  ShellClimb climb = climbWith({8, 99});
  climb.loadRewards();
  const ShellClimb::Pick pick = climb.pick(0);
  ASSERT_EQ(pick.content, 8);
  // A screen built now (the one that picked having gone) sees both.
  EXPECT_EQ(LayerShellEvent::getFloor(), 1);
  // Nothing is handed from one object to the other, so the count of 1 has to come from the
  // settings.
  ShellClimb later;
  later.loadRewards();
  EXPECT_EQ(later.count(8), 1);
  // Thirteen counts joined by asterisks, one per kind from 0 to 12; the 1 stands at index 8.
  EXPECT_EQ(getStringSetting(kRewardsKey, ""), "0*0*0*0*0*0*0*0*1*0*0*0*0");
}

// Floor -1 is no climb, 29 is the top, and 40 reads as 29. A refused pick neither draws nor
// writes, so the fallback "none" comes back for the prize text.
TEST_F(ShellTower, NoPickOutsideAClimb) {
  for (int floor : {-1, 29, 40}) {
    setClimb(floor, -1);
    ShellClimb climb = climbWith({});
    climb.pick(0);
    EXPECT_EQ(drawn, 0) << floor;
    EXPECT_EQ(getStringSetting(kRewardsKey, "none"), "none") << floor;
  }
}

// The bonus joins the coin prize at the first showing. Neither a second showing nor collecting may
// add it again, so label and payout agree.
TEST_F(ShellTower, TopShowsAndPaysTheBonus) {
  setClimb(29, 12);
  setIntSetting(kCoinsKey, 0);
  ShellClimb climb;
  climb.loadRewards();
  climb.showPrizeList();
  EXPECT_EQ(climb.label(0), "101500") << "the first showing says what collecting pays";
  climb.showPrizeList();
  EXPECT_EQ(climb.label(0), "101500");
  climb.collect();
  EXPECT_EQ(ItemCoins::getCoins(), 101500);
  EXPECT_EQ(LayerShellEvent::getFloor(), -1);
}

TEST_F(ShellTower, CollectPaysEachKindOnceAndEndsTheClimb) {
  setClimb(6, 2, 1);
  setIntSetting(kCoinsKey, 100);
  setStringSetting(kRewardsKey, "2*1*3*0*0*0*0*1*1*0*0*0*2");
  // Read before collecting, as the half hour is added to what is left; the std::max below counts a
  // negative value as nothing left.
  const int lifeSeconds = LayerLives::getUnlimitedSecondsLeft();
  ShellClimb climb;
  climb.loadRewards();
  climb.showPrizeList();
  const std::vector<std::pair<int, std::string>> labels = {{0, "3000"},  {1, "30min"}, {2, "x3"},  {7, "x1"},
                                                           {8, "10min"}, {12, "x2"},   {9, "0min"}};
  for (const auto& [kind, text] : labels) EXPECT_EQ(climb.label(kind), text) << kind;
  const int boosters2 = ItemStore::getCount(2);
  const int boosters0 = ItemStore::getCount(0);
  const int boosters1 = ItemStore::getCount(1);
  climb.collect();
  // Two coin prizes at 1500 each on top of the 100 held.
  EXPECT_EQ(ItemCoins::getCoins(), 3100);
  EXPECT_EQ(LayerLives::getUnlimitedSecondsLeft(), std::max(lifeSeconds, 0) + 1800);
  // Kind and item numbers differ: kind 2 pays into item 2, but kind 7 into item 0 and kind 12 into
  // item 1.
  EXPECT_EQ(ItemStore::getCount(2), boosters2 + 3);
  EXPECT_EQ(ItemStore::getCount(0), boosters0 + 1);
  EXPECT_EQ(ItemStore::getCount(1), boosters1 + 2);
  EXPECT_EQ(ItemStore::getUnlimitedSecondsLeft(7), 600);
  // With the counts back at zero and the floor at -1, the second collect below finds nothing to
  // pay.
  EXPECT_EQ(getStringSetting(kRewardsKey, ""), "0*0*0*0*0*0*0*0*0*0*0*0*0");
  EXPECT_EQ(getIntSetting("shell_ticket", -5), 0);
  EXPECT_EQ(LayerShellEvent::getFloor(), -1);
  EXPECT_EQ(LayerShellEvent::getGhostFloor(), -1);
  EXPECT_EQ(LayerShellEvent::getTreats(), 0);
  // Nothing is paid twice.
  climb.collect();
  EXPECT_EQ(ItemCoins::getCoins(), 3100);
}

// Collecting would have paid 7500 for the five coin prizes alone; the unchanged 100 shows that
// they are dropped.
TEST_F(ShellTower, GiveUpPaysNothingAndZeroesTheList) {
  setClimb(9, 9, 2);
  setIntSetting(kCoinsKey, 100);
  setStringSetting(kRewardsKey, "5*1*3*0*0*0*0*1*1*0*0*0*2");
  ShellClimb climb;
  climb.loadRewards();
  climb.giveUp();
  EXPECT_EQ(ItemCoins::getCoins(), 100);
  EXPECT_EQ(getStringSetting(kRewardsKey, ""), "0*0*0*0*0*0*0*0*0*0*0*0*0");
  EXPECT_EQ(LayerShellEvent::getFloor(), -1);
  EXPECT_EQ(LayerShellEvent::getTreats(), 0);
}

// Up to six shown kinds share one row at -257, centred on 0; the rest go into a second row. Two
// rows sit 35 plus the gap above and below -257, so a gap of 20 gives -202 and -312, while a
// single row ignores it. Six at spacing 75 start at -188: three spacings left, -225, plus the
// whole-number half 37.
TEST_F(ShellTower, PrizeListSlots) {
  struct Case {
    const char* rewards;
    int spacing;
    int gap;
    std::vector<std::pair<float, float>> slots;
  };
  const Case cases[] = {
      {"0*0*0*0*0*0*0*0*0*0*0*0*0", 70, 0, {}},
      {"1*0*0*0*0*0*0*0*0*0*0*0*0", 70, 0, {{0, -257}}},
      {"1*0*2*0*0*0*0*0*0*0*0*0*0", 70, 0, {{-35, -257}, {35, -257}}},
      {"1*1*1*0*0*0*0*0*0*0*0*0*0", 70, 20, {{-70, -257}, {0, -257}, {70, -257}}},
      {"1*1*1*1*1*1*0*0*0*0*0*0*0",
       70,
       0,
       {{-175, -257}, {-105, -257}, {-35, -257}, {35, -257}, {105, -257}, {175, -257}}},
      {"1*1*1*1*1*1*1*0*0*0*0*0*0",
       70,
       0,
       {{-175, -222}, {-105, -222}, {-35, -222}, {35, -222}, {105, -222}, {175, -222}, {0, -292}}},
      // Whole-number halves: an odd spacing leaves the rows one point off centre.
      {"1*1*1*1*1*1*1*1*0*0*0*0*0",
       75,
       20,
       {{-188, -202}, {-113, -202}, {-38, -202}, {37, -202}, {112, -202}, {187, -202}, {-38, -312}, {37, -312}}},
      {"1*1*1*1*1*1*1*1*1*1*1*1*1",
       62,
       0,
       {{-155, -222},
        {-93, -222},
        {-31, -222},
        {31, -222},
        {93, -222},
        {155, -222},
        {-186, -292},
        {-124, -292},
        {-62, -292},
        {0, -292},
        {62, -292},
        {124, -292},
        {186, -292}}},
  };
  for (const Case& c : cases) {
    // The added fourteenth field lies beyond the thirteen kinds and must not change the list.
    setStringSetting(kRewardsKey, std::string(c.rewards) + "*0");
    ShellClimb climb;
    climb.loadRewards();
    ASSERT_EQ(climb.shownKinds(), static_cast<int>(c.slots.size())) << c.rewards;
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
      const engine::Vec2 at = climb.slotPosition(static_cast<int>(i), c.spacing, c.gap);
      EXPECT_FLOAT_EQ(at.x, c.slots[i].first) << c.rewards << " slot " << i;
      EXPECT_FLOAT_EQ(at.y, c.slots[i].second) << c.rewards << " slot " << i;
    }
  }
  setStringSetting(kRewardsKey, "0*3*0*1*0*0*0*0*0*0*0*0*2");
  ShellClimb climb;
  climb.loadRewards();
  // Kinds 1, 3 and 12 are shown, so the number of shown kinds before one is also its slot: kind 12
  // takes slot 2.
  EXPECT_EQ(climb.shownBefore(0), 0);
  EXPECT_EQ(climb.shownBefore(3), 1);
  EXPECT_EQ(climb.shownBefore(12), 2);
  EXPECT_EQ(climb.shownBefore(ShellClimb::kGhost), 3) << "the ghost counts every shown kind";
}

// Fewer than thirteen fields discard the whole text, even when twelve are readable. From thirteen
// on, an unreadable field counts as 0 and further fields are ignored.
TEST_F(ShellTower, StoredTextReadsSafely) {
  struct Case {
    const char* text;
    std::vector<int> counts;
  };
  const std::vector<int> zeros(13, 0);
  const Case cases[] = {
      {"", zeros},
      {"1*2*3", zeros},
      {"1*2*3*4*5*6*7*8*9*10*11", zeros},
      {"1*2*3*4*5*6*7*8*9*10*11*12", zeros},
      {"1*2*3*4*5*6*7*8*9*10*11*12*13", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
      {"1*x*3*4*5*6*7*8*9*10*11*12*13*99", {1, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
  };
  for (const Case& c : cases) {
    setStringSetting(kRewardsKey, c.text);
    ShellClimb climb;
    climb.loadRewards();
    EXPECT_EQ(std::vector<int>(climb.counts().begin(), climb.counts().end()), c.counts) << c.text;
  }
  struct Clamp {
    int stored;
    int floor;
    int ghost;
    int treats;
  };
  // The same stored number goes into all three settings because their ranges differ: floors run
  // from -1 to 29, treats from 0 to 10, so 12 stays a floor but becomes 10 treats.
  const Clamp clamps[] = {{-9, -1, -1, 0}, {35, 29, 29, 10}, {12, 12, 12, 10}, {4, 4, 4, 4}};
  for (const Clamp& c : clamps) {
    setClimb(c.stored, c.stored, c.stored);
    EXPECT_EQ(LayerShellEvent::getFloor(), c.floor) << c.stored;
    EXPECT_EQ(LayerShellEvent::getGhostFloor(), c.ghost) << c.stored;
    EXPECT_EQ(LayerShellEvent::getTreats(), c.treats) << c.stored;
  }
}

TEST_F(ShellTower, TicketsAndReset) {
  EXPECT_EQ(LayerShellEvent::getTickets(), 10) << "a new player holds ten";
  setIntSetting("shell_ticket", 10);
  // The stored count may reach 11 while getTickets reports at most 10. A stored 14 comes down to
  // 11 instead of going up to 15.
  LayerShellEvent::addTickets(1);
  EXPECT_EQ(getIntSetting("shell_ticket", 0), 11);
  EXPECT_EQ(LayerShellEvent::getTickets(), 10);
  setIntSetting("shell_ticket", 14);
  LayerShellEvent::addTickets(1);
  EXPECT_EQ(getIntSetting("shell_ticket", 0), 11);
  setClimb(7, 3, 2);
  setStringSetting(kRewardsKey, "1*0*0*0*0*0*0*0*0*0*0*0*0");
  setIntSetting("last_shell_showtime", 55);
  // A reset clears tickets and climb but leaves the prize text and the time of the last showing.
  LayerShellEvent::resetEvent();
  EXPECT_EQ(getIntSetting("shell_ticket", -5), 0);
  EXPECT_EQ(LayerShellEvent::getFloor(), -1);
  EXPECT_EQ(LayerShellEvent::getGhostFloor(), -1);
  EXPECT_EQ(LayerShellEvent::getTreats(), 0);
  EXPECT_EQ(getStringSetting(kRewardsKey, ""), "1*0*0*0*0*0*0*0*0*0*0*0*0") << "left prizes carry over";
  EXPECT_EQ(getIntSetting("last_shell_showtime", 0), 55);
}

// A run lasts 259200 seconds, so 259186 left means it began 14 seconds ago, still inside the
// opening window. Later in the run ten tickets are needed. Both reasons give way to a showing
// within the last 900 seconds, and more time left than a whole run counts as not running.
TEST_F(ShellTower, ShowsByItselfAtTheRunStartOrWithTenTickets) {
  struct Case {
    const char* what;
    int left;
    int tickets;
    int shownAgo;  // 0: never shown
    bool shows;
  };
  const Case cases[] = {
      {"started just now", 259200, 0, 0, true},    {"started 14 s ago", 259186, 0, 0, true},
      {"started 15 s ago", 259185, 0, 0, false},   {"ten tickets", 1000, 10, 0, true},
      {"nine tickets", 1000, 9, 0, false},         {"shown 900 s ago", 259200, 10, 900, false},
      {"shown 901 s ago", 259200, 10, 901, true},  {"not running", 0, 10, 0, false},
      {"end too far ahead", 259201, 10, 0, false},
  };
  for (const Case& c : cases) {
    LayerShellEvent::endTime = getNowSecs() + c.left;
    setIntSetting("shell_ticket", c.tickets);
    setIntSetting("last_shell_showtime", c.shownAgo == 0 ? 0 : getNowSecs() - c.shownAgo);
    EXPECT_EQ(LayerShellEvent::shouldAutoShow(), c.shows) << c.what;
  }
  LayerShellEvent::markShownNow();
  EXPECT_EQ(getIntSetting("last_shell_showtime", 0), getNowSecs());
}

}  // namespace
