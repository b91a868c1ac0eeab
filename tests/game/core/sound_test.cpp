/*
 * Checks how playSound turns a bare name into a path under "sax/" and hands it to the audio
 * engine. The fixture writes two sound files as assets, and played() reads back the engine's own
 * record, so a test can tell a request that failed in the engine from one that never got there.
 */
#include "game/core/sound.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/system/audio.h"
#include "game/core/settings.h"
#include "game/home/layer_settings_panel.h"
#include "tests/support/asset_fixture.h"

namespace {

class Sound : public AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    writeAsset("sax/bd_ime_overhead.ogg", "ogg");
    writeAsset("sax/bd_loop.ogg", "ogg");
  }
  const std::vector<engine::Audio::Record>& played() const { return engine::Audio::getInstance()->played(); }
};

TEST_F(Sound, PlaysTheSaxFileOnceOrLoopingWhileSoundIsOn) {
  EXPECT_TRUE(LayerSettingsPanel::isSoundOn()) << "a missing \"asound\" reads as on";
  const int once = playSound("bd_ime_overhead", false);
  const int loop = playSound("bd_loop", true);
  EXPECT_GE(once, 0);
  EXPECT_GE(loop, 0);
  EXPECT_NE(once, loop);
  ASSERT_EQ(played().size(), 2u);
  EXPECT_EQ(played()[0].file, "sax/bd_ime_overhead.ogg");
  EXPECT_FALSE(played()[0].loop);
  EXPECT_FALSE(played()[0].music);
  EXPECT_EQ(played()[1].file, "sax/bd_loop.ogg");
  EXPECT_TRUE(played()[1].loop);
  EXPECT_TRUE(engine::Audio::getInstance()->isPlaying(loop));
}

TEST_F(Sound, SoundSwitchOffPlaysNothing) {
  // The stored value works as a mute flag: 0 means on, and the nonzero values tried here, -1
  // included, mean off.
  const struct {
    int stored;
    bool on;
  } cases[] = {{1, false}, {2, false}, {-1, false}, {0, true}};
  for (const auto& c : cases) {
    setIntSetting("asound", c.stored);
    EXPECT_EQ(LayerSettingsPanel::isSoundOn(), c.on) << c.stored;
    // Without this the requests of the earlier cases would still count below.
    engine::Audio::getInstance()->clearRecord();
    const int once = playSound("bd_ime_overhead", false);
    const int loop = playSound("bd_loop", true);
    if (c.on) {
      EXPECT_EQ(played().size(), 2u);
    } else {
      EXPECT_EQ(once, -1);
      EXPECT_EQ(loop, -1);
      EXPECT_TRUE(played().empty()) << c.stored;
    }
  }
}

TEST_F(Sound, MissingFileGivesTheEnginesAnswer) {
  EXPECT_EQ(playSound("no_such_sound", false), -1);
  // The request is on record although it failed, so this -1 comes from the engine.
  ASSERT_EQ(played().size(), 1u);
  EXPECT_EQ(played()[0].file, "sax/no_such_sound.ogg");
}

TEST_F(Sound, NamesThatDoNotFitThePathPlayNothing) {
  // "sax/" + 55 + ".ogg" makes 63 characters, or 64 bytes with the terminator. One character more
  // is refused before the engine sees it, as the single record at the end shows.
  const std::string longest(55, 'n');
  writeAsset("sax/" + longest + ".ogg", "ogg");
  EXPECT_GE(playSound(longest.c_str(), false), 0);
  EXPECT_EQ(playSound((longest + "n").c_str(), false), -1);
  EXPECT_EQ(playSound(nullptr, false), -1);
  EXPECT_EQ(played().size(), 1u);
}

}  // namespace
