#include "game/core/game_flags.h"

#include <gtest/gtest.h>

#include "game/core/settings.h"
#include "tests/support/asset_fixture.h"

namespace {

class GameFlags : public AssetFixture {};

TEST_F(GameFlags, TallScreenIsAnyNonZeroValue) {
  const struct {
    int value;
    bool tall;
  } cases[] = {{0, false}, {1, true}, {-1, true}, {2, true}, {0, false}};
  for (const auto& c : cases) {
    setTallScreen(c.value);
    EXPECT_EQ(isTallScreen(), c.tall) << c.value;
  }
}

TEST_F(GameFlags, LevelTenGateReadsTheClampedCurrentLevel) {
  EXPECT_FALSE(isLevelAtLeastTen()) << "a missing level reads as 1";
  const struct {
    int stored;
    bool atLeastTen;
  } cases[] = {{9, false}, {10, true}, {3500, true}, {-20, false}, {0, false}, {11, true}};
  for (const auto& c : cases) {
    setIntSetting("levelId", c.stored);
    EXPECT_EQ(isLevelAtLeastTen(), c.atLeastTen) << c.stored;
  }
}

TEST_F(GameFlags, VillaNeverOpensFirst) {
  setIntSetting("levelId", 500);
  EXPECT_FALSE(isShowVillaFirst());
}

TEST_F(GameFlags, SettingsFallBackToTheirDefaultsAndStoreAtOnce) {
  EXPECT_EQ(getIntSetting("coins_test", 7), 7);
  EXPECT_TRUE(getBoolSetting("flag_test", true));
  setIntSetting("coins_test", -3);
  setBoolSetting("flag_test", false);
  EXPECT_EQ(getIntSetting("coins_test", 7), -3);
  EXPECT_FALSE(getBoolSetting("flag_test", true));
}

}  // namespace
