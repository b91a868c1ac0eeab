/*
 * Checks the bookkeeping of the audio singleton: which ids plays get, what counts as playing, and
 * what the list of plays records. The sound files hold a few letters of text, so the tests depend
 * on a file being found and not on sound data. A test ends a tick by calling endTick, and that is
 * when one-shots finish. Since the singleton outlives each test, the fixture resets it before and
 * after and points the file search at its own folder.
 */
#include "engine/system/audio.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/system/file_utils.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::Audio;
using testing_support::TempDir;

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets.write("sax/pop.ogg", "ogg");
    assets.write("sax/bd_mak_drive.mp3", "mp3");
    engine::FileUtils::getInstance()->setSearchPaths({assets.path()});
    audio().reset();
  }
  void TearDown() override {
    audio().reset();
    // The search paths belong to another singleton, so without this later look-ups would still
    // name this test's folder.
    engine::FileUtils::getInstance()->setSearchPaths({});
  }
  static Audio& audio() { return *Audio::getInstance(); }
  TempDir assets;
};

TEST_F(AudioTest, IdsAreDistinctAndNeverReused) {
  std::set<int> ids;
  for (int i = 0; i < 5; ++i) {
    const int id = audio().playEffect("sax/pop.ogg");
    // Ids count up from 0 after the reset, and stopping a sound does not free its number: the
    // effects take 0 to 4 and the music adds a sixth id.
    EXPECT_EQ(id, i);
    ids.insert(id);
    audio().stop(id);
    audio().endTick();
  }
  ids.insert(audio().playMusic("sax/bd_mak_drive.mp3"));
  EXPECT_EQ(ids.size(), 6u);
  ASSERT_EQ(audio().played().size(), 6u);
  EXPECT_TRUE(audio().played().back().music);
  EXPECT_TRUE(audio().played().back().loop);
}

TEST_F(AudioTest, MissingFileGivesMinusOneAndIsLogged) {
  testing_support::LogCapture log;
  EXPECT_EQ(audio().playEffect("sax/no_such.ogg"), -1);
  EXPECT_TRUE(log.contains("sax/no_such.ogg")) << log.all();
  // A failed play is recorded too, with -1 as its id, although nothing sounds.
  ASSERT_EQ(audio().played().size(), 1u);
  EXPECT_EQ(audio().played()[0].id, -1);
  EXPECT_FALSE(audio().isPlaying(-1));
  EXPECT_EQ(audio().playEffect("sax/pop.ogg"), 0) << "a failed play takes no id";
}

TEST_F(AudioTest, LoopsPlayUntilStoppedAndOneShotsEndAfterTheirTick) {
  const int loop = audio().playEffect("sax/pop.ogg", true);
  const int once = audio().playEffect("sax/pop.ogg", false);
  EXPECT_TRUE(audio().isPlaying(once)) << "a one-shot plays during the tick it started in";
  audio().endTick();
  EXPECT_FALSE(audio().isPlaying(once));
  for (int tick = 0; tick < 600; ++tick) audio().endTick();
  EXPECT_TRUE(audio().isPlaying(loop));
  audio().stop(loop);
  EXPECT_FALSE(audio().isPlaying(loop));
}

TEST_F(AudioTest, ResumeAllBringsBackOnlyWhatPauseAllPaused) {
  const int music = audio().playMusic("sax/bd_mak_drive.mp3");
  const int once = audio().playEffect("sax/pop.ogg");
  audio().pauseAll();
  EXPECT_FALSE(audio().isPlaying(music)) << "paused does not count as playing";
  // This tick ends while the one-shot is paused and must not use up its life; only the endTick
  // after resumeAll finishes it.
  audio().endTick();
  const int startedWhilePaused = audio().playEffect("sax/pop.ogg", true);
  const int stoppedWhilePaused = audio().playEffect("sax/pop.ogg", true);
  // A sound stopped during the pause must not be revived by resumeAll.
  audio().stop(stoppedWhilePaused);
  audio().resumeAll();
  EXPECT_TRUE(audio().isPlaying(music));
  EXPECT_TRUE(audio().isPlaying(once)) << "a paused one-shot did not finish while paused";
  EXPECT_TRUE(audio().isPlaying(startedWhilePaused));
  EXPECT_FALSE(audio().isPlaying(stoppedWhilePaused));
  audio().endTick();
  EXPECT_FALSE(audio().isPlaying(once));
  audio().resumeAll();
  EXPECT_FALSE(audio().isPlaying(once)) << "a second resume brings nothing back";
}

TEST_F(AudioTest, WatcherHearsEveryPlayAsItIsRecorded) {
  testing_support::LogCapture log;
  std::vector<std::string> heard;
  audio().setPlayWatcher([&](const Audio::Record& r) {
    heard.push_back(r.file + " " + std::to_string(r.id) + (r.loop ? " loop" : "") + (r.music ? " music" : ""));
  });
  audio().playEffect("sax/pop.ogg");
  audio().playEffect("sax/none.ogg");
  audio().playMusic("sax/bd_mak_drive.mp3");
  // The watcher holds a reference to heard, so it is taken off before that goes out of scope. The
  // play after it must add no entry.
  audio().setPlayWatcher(nullptr);
  audio().playEffect("sax/pop.ogg");
  EXPECT_EQ(heard, (std::vector<std::string>{"sax/pop.ogg 0", "sax/none.ogg -1", "sax/bd_mak_drive.mp3 1 loop music"}));
}

TEST_F(AudioTest, StopOfMinusOneOrUnknownIdsChangesNothing) {
  const int music = audio().playMusic("sax/bd_mak_drive.mp3");
  audio().stop(-1);
  audio().stop(music + 100);
  EXPECT_TRUE(audio().isPlaying(music));
  audio().stopAll();
  EXPECT_FALSE(audio().isPlaying(music));
}

}  // namespace
