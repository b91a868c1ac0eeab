#include "game/core/game_flags.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/system/key_value_store.h"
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

// The level gate follows the stored level; the villa-first switch answers no
// whatever the level or the screen.
TEST_F(GameFlags, LevelTenGateReadsTheClampedCurrentLevelAndVillaNeverOpensFirst) {
  EXPECT_FALSE(isLevelAtLeastTen()) << "a missing level reads as 1";
  EXPECT_FALSE(isShowVillaFirst());
  const struct {
    int stored;
    bool atLeastTen;
  } cases[] = {{9, false}, {10, true}, {3500, true}, {-20, false}, {0, false}, {11, true}};
  for (const auto& c : cases) {
    setIntSetting("levelId", c.stored);
    EXPECT_EQ(isLevelAtLeastTen(), c.atLeastTen) << c.stored;
    for (int tall : {0, 1}) {
      setTallScreen(tall);
      EXPECT_FALSE(isShowVillaFirst()) << c.stored << (tall ? " on a tall screen" : "");
    }
  }
  setTallScreen(0);
}

// Every set reaches the store's file before it returns: a copy of the store's
// folder taken right after the writes, as a killed process leaves it, holds them,
// and so does the store reopened. Keys never set fall back to their defaults there too.
TEST_F(GameFlags, SettingsFallBackToTheirDefaultsAndStoreAtOnce) {
  EXPECT_EQ(getIntSetting("coins_test", 7), 7);
  EXPECT_TRUE(getBoolSetting("flag_test", true));
  setIntSetting("coins_test", -3);
  setBoolSetting("flag_test", false);

  namespace fs = std::filesystem;
  engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
  const fs::path file = store->filePath();
  const fs::path killed = fs::path(tempDir()) / "killed";
  fs::create_directories(killed);
  // The database and its log, not the shared-memory index, which the next open rebuilds.
  for (const char* suffix : {"", "-wal", "-journal"}) {
    const fs::path from = file.string() + suffix;
    if (fs::exists(from)) fs::copy_file(from, killed / (file.filename().string() + suffix));
  }

  for (const fs::path& folder : {killed, file.parent_path()}) {
    SCOPED_TRACE(folder.string());
    store->close();
    ASSERT_TRUE(store->open(folder.string()));
    EXPECT_EQ(getIntSetting("coins_test", 7), -3);
    EXPECT_FALSE(getBoolSetting("flag_test", true));
    EXPECT_EQ(getIntSetting("never_set_test", 7), 7);
    EXPECT_TRUE(getBoolSetting("never_set_flag_test", true));
  }
}

}  // namespace
