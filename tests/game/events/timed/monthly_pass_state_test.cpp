// The monthly pass's state: the steps reached from won levels, the month stamp
// and the reset of a new month, the stored claim flags and the claims through
// the multi-reward popup.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/system/clock.h"
#include "engine/system/key_value_store.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_monthly_pass.h"
#include "game/events/timed/layer_multi_reward.h"
#include "game/home/item_store.h"
#include "game/level/level_store.h"
#include "tests/support/engine_fixture.h"

namespace {

constexpr int kTicksPerSecond = 60;

std::string flags(const std::string& first, int total) {
  std::string text = first;
  for (int i = 1; i < total; ++i) text += "*0";
  return text;
}

class MonthlyPassState : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::NotificationCenter::getInstance()->addObserver(this, kNotificationUpdateMonthlyIcon,
                                                           [this](engine::Ref*) { ++iconUpdates; });
  }
  void TearDown() override {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Director::getInstance()->reset();
    EngineFixture::TearDown();
  }
  // A pass of month storedMonth with VIP, 42 won levels, claims and 7 of each
  // perk, and the stamp's YYYYMM (0: a store from before it was kept).
  static void seedPass(int level, int clockYear, int clockMonth, int storedMonth, int stamp) {
    engine::Clock::setLocalTime(clockYear, clockMonth, 10, 12, 0, 0);
    LevelStore::setCurrentLevel(level);
    engine::KeyValueStore::getInstance()->deleteKey("monthly_stamp");
    if (stamp != 0) setIntSetting("monthly_stamp", stamp);
    setIntSetting("monthly_index", storedMonth);
    setIntSetting("monthly_vip", 1);
    setIntSetting("monthly_finished_level", 42);
    setStringSetting("monthly_collected", "1*1");
    setStringSetting("monthly_collected_vip", "1");
    for (GameItem perk = 33; perk <= 36; ++perk) ItemStore::addItem(perk, 7 - ItemStore::getCount(perk));
  }
  // The seeded pass kept whole, or cleared with the perks.
  static void expectPass(bool reset) {
    EXPECT_EQ(LayerMonthlyPass::isVip(), !reset);
    EXPECT_EQ(getIntSetting("monthly_finished_level", -1), reset ? 0 : 42);
    EXPECT_EQ(getStringSetting("monthly_collected", "?"), reset ? "" : "1*1");
    EXPECT_EQ(getStringSetting("monthly_collected_vip", "?"), reset ? "" : "1");
    for (GameItem perk = 33; perk <= 36; ++perk) EXPECT_EQ(ItemStore::getCount(perk), reset ? 0 : 7);
  }
  LayerMultiReward* multiReward(engine::Node* parent) const {
    for (engine::Node* child : parent->getChildren())
      if (auto* popup = dynamic_cast<LayerMultiReward*>(child)) return popup;
    return nullptr;
  }
  int iconUpdates = 0;
};

TEST_F(MonthlyPassState, StepsReachedFromWonLevels) {
  struct Case {
    int won;
    bool vip;
    int reached;
    int claimable;
  };
  const Case cases[] = {
      {0, false, 0, 0},  {9, false, 0, 0},     {10, false, 1, 1},   {10, true, 1, 2},
      {95, false, 9, 9}, {300, false, 30, 30}, {450, true, 30, 60}, {-5, true, 0, 0},
  };
  for (const Case& c : cases) {
    setIntSetting("monthly_finished_level", c.won);
    setIntSetting("monthly_vip", c.vip ? 1 : 0);
    EXPECT_EQ(LayerMonthlyPass::getReachedSteps(), c.reached) << c.won;
    EXPECT_EQ(LayerMonthlyPass::getClaimableCount(), c.claimable) << c.won << " vip " << c.vip;
  }
  // Claimed steps no longer count, per track.
  setIntSetting("monthly_finished_level", 30);
  setIntSetting("monthly_vip", 1);
  setStringSetting("monthly_collected", "1*1");
  setStringSetting("monthly_collected_vip", "0*1*1");
  EXPECT_EQ(LayerMonthlyPass::getClaimableCount(), 2);
  setIntSetting("monthly_vip", 2);  // any other value than 1 is no VIP
  EXPECT_EQ(LayerMonthlyPass::getClaimableCount(), 1);
}

TEST_F(MonthlyPassState, WinsCountFromLevel67) {
  struct Case {
    int level;
    int counted;
  };
  const Case cases[] = {{1, 0}, {66, 0}, {67, 1}, {500, 1}};
  for (const Case& c : cases) {
    setIntSetting("monthly_finished_level", 0);
    LevelStore::setCurrentLevel(c.level);
    LayerMonthlyPass::addWonLevel();
    EXPECT_EQ(getIntSetting("monthly_finished_level", -1), c.counted) << c.level;
    EXPECT_EQ(LayerMonthlyPass::shouldAutoShow(), c.level > 66) << c.level;
  }
}

TEST_F(MonthlyPassState, MonthStampAndReset) {
  struct Case {
    const char* name;
    int level;
    int storedMonth;  // 0: not stamped
    int clockMonth;
    int clockYear;
    bool reset;
    int monthAfter;
  };
  const Case cases[] = {
      {"first stamp", 67, 0, 3, 2026, false, 3},         {"same month", 80, 3, 3, 2026, false, 3},
      {"twelve months later", 80, 3, 3, 2027, false, 3}, {"next month", 80, 3, 4, 2026, true, 0},
      {"december to january", 80, 12, 1, 2027, true, 0}, {"stored month out of range", 80, 13, 5, 2026, false, 5},
      {"below level 67", 66, 3, 4, 2026, false, 3},      {"below level 67, unstamped", 10, 0, 4, 2026, false, 0},
  };
  // Stores written before the stamp's year was kept: the month number alone decides.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seedPass(c.level, c.clockYear, c.clockMonth, c.storedMonth, 0);
    EXPECT_EQ(LayerMonthlyPass::checkMonth(), c.reset);
    EXPECT_EQ(getIntSetting("monthly_index", -1), c.monthAfter);
    expectPass(c.reset);
  }
}

// With the stamp's year stored, a clock set back never cancels the pass and
// its VIP, while any later month still starts it again.
TEST_F(MonthlyPassState, TheStampsYearTellsAClockSetBackFromALaterMonth) {
  struct Case {
    const char* name;
    int stamp;  // YYYYMM, 0: none stored
    int storedMonth;
    int clockYear;
    int clockMonth;
    bool reset;
    int stampAfter;
  };
  const Case cases[] = {
      {"a month back", 202603, 3, 2026, 2, false, 202603},
      {"a year back, same month number", 202603, 3, 2025, 3, false, 202603},
      {"back across a new year", 202601, 1, 2025, 12, false, 202601},
      {"same month", 202603, 3, 2026, 3, false, 202603},
      {"next month", 202603, 3, 2026, 4, true, 202603},
      {"december to january", 202612, 12, 2027, 1, true, 202612},
      {"twelve months later", 202603, 3, 2027, 3, true, 202603},
      {"stamp not of the stored month: the month number decides", 202604, 3, 2026, 3, false, 202603},
      {"no stamp yet: this month's pass gets it", 0, 3, 2026, 3, false, 202603},
      {"a stamp that is no month", 202613, 3, 2026, 2, true, 202613},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seedPass(80, c.clockYear, c.clockMonth, c.storedMonth, c.stamp);
    EXPECT_EQ(LayerMonthlyPass::checkMonth(), c.reset);
    // The VIP bought for the pass stays on a clock set back; the perks still go with every new month.
    expectPass(c.reset);
    EXPECT_EQ(getIntSetting("monthly_stamp", -1), c.stampAfter);
    if (c.reset) {
      // The next stamp takes the new month with its year.
      EXPECT_EQ(LayerMonthlyPass::stampedMonth(), c.clockMonth);
      EXPECT_EQ(getIntSetting("monthly_stamp", -1), c.clockYear * 100 + c.clockMonth);
    }
  }
}

TEST_F(MonthlyPassState, ClaimStringsRead) {
  struct Case {
    const char* stored;
    std::size_t size;
    int claimedSteps;  // flags set among the first 30
  };
  const Case cases[] = {
      {"", 30, 0},
      {"1*0*1", 30, 2},
      {"x*1*-3*0*2abc*", 30, 3},
      {"1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1", 32, 30},
      {"**", 30, 0},
  };
  for (const Case& c : cases) {
    setStringSetting("monthly_collected", c.stored);
    LayerMonthlyPass::loadClaims();
    EXPECT_EQ(LayerMonthlyPass::collected.size(), c.size) << c.stored;
    int claimed = 0;
    for (int i = 0; i < 30; ++i) claimed += LayerMonthlyPass::collected[static_cast<std::size_t>(i)] ? 1 : 0;
    EXPECT_EQ(claimed, c.claimedSteps) << c.stored;
  }
  // A short list is padded to 30 before saving.
  setStringSetting("monthly_collected", "1");
  LayerMonthlyPass::collected.clear();
  LayerMonthlyPass::saveClaims();
  EXPECT_EQ(getStringSetting("monthly_collected", ""), flags("1", 30));
  EXPECT_EQ(getStringSetting("monthly_collected_vip", ""), flags("0", 30));
}

TEST_F(MonthlyPassState, ClaimsThroughTheMultiRewardPopup) {
  engine::Scene* scene = runScene();
  setIntSetting("monthly_finished_level", 20);
  const int coins = ItemStore::getCount(ItemStore::kCoins);

  // The free reward of step 1: 1000 coins, the flag stored with 29 unclaimed ones.
  ASSERT_TRUE(LayerMonthlyPass::claimStep(scene, 0, false));
  LayerMultiReward* popup = multiReward(scene);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getLocalZOrder(), 3);
  EXPECT_EQ(popup->count(ItemStore::kCoins), 1000);
  EXPECT_EQ(getStringSetting("monthly_collected", ""), flags("1", 30));
  EXPECT_EQ(iconUpdates, 1);
  EXPECT_EQ(ItemStore::getCount(ItemStore::kCoins), coins + 1000) << "stored with the flag";
  tick(5 * kTicksPerSecond);
  EXPECT_EQ(ItemStore::getCount(ItemStore::kCoins), coins + 1000) << "the popup adds nothing";

  // Without VIP a VIP claim records nothing.
  EXPECT_FALSE(LayerMonthlyPass::claimStep(scene, 0, true));
  EXPECT_EQ(multiReward(scene), nullptr);
  EXPECT_EQ(getStringSetting("monthly_collected_vip", "none"), flags("0", 30));
  EXPECT_EQ(iconUpdates, 1);

  // With VIP: step 1's perk bundle of 5 gives 5 of each perk, at the default z.
  LayerMonthlyPass::setVip();
  int perks[4];
  for (int i = 0; i < 4; ++i) perks[i] = ItemStore::getCount(33 + i);
  ASSERT_TRUE(LayerMonthlyPass::claimStep(scene, 0, true));
  popup = multiReward(scene);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getLocalZOrder(), 0);
  EXPECT_EQ(getStringSetting("monthly_collected_vip", ""), flags("1", 30));
  EXPECT_TRUE(LayerMonthlyPass::isClaimed(0, true));
  EXPECT_FALSE(LayerMonthlyPass::isClaimed(1, true));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ItemStore::getCount(33 + i), perks[i] + 5) << 33 + i << ", at the claim";
  popup->removeFromParent();  // gone before its copies land
  tick(5 * kTicksPerSecond);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ItemStore::getCount(33 + i), perks[i] + 5) << 33 + i;
  EXPECT_EQ(LayerMonthlyPass::getClaimableCount(), 2);

  // Out of range steps and a missing parent claim nothing.
  EXPECT_FALSE(LayerMonthlyPass::claimStep(scene, 30, false));
  EXPECT_FALSE(LayerMonthlyPass::claimStep(scene, -1, true));
  EXPECT_FALSE(LayerMonthlyPass::claimStep(nullptr, 1, false));
  EXPECT_EQ(iconUpdates, 2);
}

TEST_F(MonthlyPassState, TracksPayTheirTotals) {
  int freeCoins = 0;
  int vipCoins = 0;
  for (int i = 0; i < LayerMonthlyPass::kSteps; ++i) {
    const auto s = static_cast<std::size_t>(i);
    if (LayerMonthlyPass::noramlRewards[s] == ItemStore::kCoins) freeCoins += LayerMonthlyPass::normalCounts[s];
    if (LayerMonthlyPass::vipRewards[s] == ItemStore::kCoins) vipCoins += LayerMonthlyPass::vipCounts[s];
  }
  EXPECT_EQ(freeCoins, 19000);
  EXPECT_EQ(vipCoins, 120000);
}

}  // namespace
