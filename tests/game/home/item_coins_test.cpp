#include "game/home/item_coins.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/notification_center.h"
#include "engine/system/key_value_store.h"
#include "game/core/settings.h"
#include "tests/support/engine_fixture.h"

namespace {

class Coins : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::NotificationCenter::getInstance()->addObserver(this, kNotificationCoinsChanged,
                                                           [this](engine::Ref*) { ++notices; });
  }
  int notices = 0;
};

TEST_F(Coins, ANewPlayerHasFiveThousand) {
  EXPECT_EQ(ItemCoins::getCoins(), 5000);
  EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey("goldCount"));
}

// Sums stay within 0 and the largest int; every change is announced.
TEST_F(Coins, AddCoinsClampsAndPosts) {
  struct Case {
    int before;
    int n;
    int after;
  };
  const Case cases[] = {
      {5000, 250, 5250}, {5000, -7000, 0}, {5000, -5000, 0},       {0, 0, 0},
      {INT_MAX - 5, 10, INT_MAX},         {2000000000, 2000000000, INT_MAX}, {10, INT_MIN, 0}, {-20, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " + " << c.n);
    setIntSetting("goldCount", c.before);
    notices = 0;
    ItemCoins::addCoins(c.n);
    EXPECT_EQ(ItemCoins::getCoins(), c.after);
    EXPECT_EQ(notices, 1);
  }
}

}  // namespace
