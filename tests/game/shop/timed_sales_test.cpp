// The stored state of the four scheduled sales: their lists, resets and clocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/shop/layer_flower_sale.h"
#include "game/shop/layer_magical_sale.h"
#include "game/shop/layer_treasure_express_sale.h"
#include "game/shop/layer_wonder_deals.h"
#include "tests/support/engine_fixture.h"

namespace {

using List = std::vector<int>;

// The four sales keep their list and end time in static members, which outlive a test. Both are
// therefore dropped before and after each test, so that every sale starts from the settings the
// test itself writes.
class TimedSales : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    forgetAll();
  }
  void TearDown() override {
    forgetAll();
    EngineFixture::TearDown();
  }
  static void forgetAll() {
    LayerTreasureExpressSale::configs.clear();
    LayerMagicalSale::configs.clear();
    LayerFlowerSale::configs.clear();
    LayerWonderDeals::configs.clear();
    LayerTreasureExpressSale::endTime = -1;
    LayerMagicalSale::endTime = -1;
    LayerFlowerSale::endTime = -1;
    LayerWonderDeals::endTime = -1;
  }
  // Reads the setting, not the list in memory, so a change that was not saved shows up; "?" stands
  // for a key with no value.
  static std::string stored(const char* key) { return getStringSetting(key, "?"); }
};

TEST_F(TimedSales, ResetsStartARunAndStoreTheList) {
  // Tickets go to 10 rather than 3 + 10, and the last entry counts on from 6 to 7; the reveals
  // between them are zeroed.
  setStringSetting(kTreasureExpressConfigKey, "3*0*5*4*1*2*3*4*6");
  LayerTreasureExpressSale::resetEvent();
  EXPECT_EQ(LayerTreasureExpressSale::configs, (List{10, 1, 8, 0, 0, 0, 0, 0, 7}));
  EXPECT_EQ(stored(kTreasureExpressConfigKey), "10*1*8*0*0*0*0*0*7");

  setStringSetting(kFlowerSaleConfigKey, "1*2");
  LayerFlowerSale::resetEvent();
  EXPECT_EQ(stored(kFlowerSaleConfigKey), "-1*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*0");

  // Only the first three entries are cleared: 8 and 9 lie beyond them and survive the reset.
  setStringSetting(kWonderDealsConfigKey, "5*900*2*8*9");
  LayerWonderDeals::resetEvent();
  EXPECT_EQ(stored(kWonderDealsConfigKey), "0*0*0*8*9");
}

// With no list stored the last entry counts from 0, so two resets give 1 and then 2.
TEST_F(TimedSales, TreasureExpressTierFlipsFromAFreshStore) {
  LayerTreasureExpressSale::resetEvent();
  EXPECT_EQ(LayerTreasureExpressSale::configs[8], 1);
  LayerTreasureExpressSale::resetEvent();
  EXPECT_EQ(LayerTreasureExpressSale::configs[8], 2);
}

TEST_F(TimedSales, MagicalResetLeavesTheOtherSales) {
  setStringSetting(kMagicalSaleConfigKey, "3*2*5*1");
  setStringSetting(kFlowerSaleConfigKey, "1*-1");
  setStringSetting(kTreasureExpressConfigKey, "10*1*8");
  setStringSetting(kWonderDealsConfigKey, "4*4");
  LayerMagicalSale::resetEvent();
  EXPECT_EQ(stored(kMagicalSaleConfigKey), "0*0*0*0");
  EXPECT_EQ(LayerMagicalSale::getPendingProgress(), 0);
  EXPECT_EQ(stored(kFlowerSaleConfigKey), "1*-1");
  EXPECT_EQ(stored(kTreasureExpressConfigKey), "10*1*8");
  EXPECT_EQ(stored(kWonderDealsConfigKey), "4*4");
}

TEST_F(TimedSales, ListsLoadPaddedToEachSalesLength) {
  setStringSetting(kTreasureExpressConfigKey, "10*1*8");
  LayerTreasureExpressSale::loadConfigs();
  EXPECT_EQ(LayerTreasureExpressSale::configs, (List{10, 1, 8, 0, 0, 0, 0, 0, 0}));
  // A single value without a separator does not count as a list, so the 4 is lost and thirteen
  // zeros remain. The parentheses matter: List{13, 0} would be a list of two entries.
  setStringSetting(kFlowerSaleConfigKey, "4");
  LayerFlowerSale::loadConfigs();
  EXPECT_EQ(LayerFlowerSale::configs, List(13, 0));
  LayerWonderDeals::loadConfigs();
  EXPECT_EQ(LayerWonderDeals::configs, List(3, 0));
  setStringSetting(kMagicalSaleConfigKey, "1*2*3");
  // Progress is the third entry, loaded on demand; setting it saves the list padded to four.
  EXPECT_EQ(LayerMagicalSale::getPendingProgress(), 3);
  LayerMagicalSale::setPendingProgress(6);
  EXPECT_EQ(stored(kMagicalSaleConfigKey), "1*2*6*0");
}

TEST_F(TimedSales, ClocksUseEachSalesWindow) {
  struct Case {
    const char* key;
    int (*secondsLeft)();
    int ahead;
    int left;
  };
  // Two sales are tried exactly at the edge of their window and two a second beyond it, where the
  // clock answers -1 instead of a long countdown.
  const Case cases[] = {
      {kTreasureExpressEndKey, &LayerTreasureExpressSale::getSecondsLeft, 86400, 86400},
      {kFlowerSaleEndKey, &LayerFlowerSale::getSecondsLeft, 86401, -1},
      {kMagicalSaleEndKey, &LayerMagicalSale::getSecondsLeft, 172800, 172800},
      {kWonderDealsEndKey, &LayerWonderDeals::getSecondsLeft, 172801, -1},
  };
  for (const Case& c : cases) {
    setDoubleSetting(c.key, static_cast<double>(getNowSecs()) + c.ahead);
    EXPECT_EQ(c.secondsLeft(), c.left) << c.key;
  }
}

}  // namespace
