/*
 * Drives the host from end to end with small scripts and checks what comes out: the exit status,
 * the journal on one stream and the error text on another. The fixture's play() writes the script
 * into a temporary folder, builds a host on it and runs it, with either the real game or a bare
 * shell application. Status 0 means the session held, 1 a failed expect or an unusable path, and 2
 * a script or usage error. Plays within one test share a data folder, so a later play is a later
 * launch of the same install. The table of game entry points is global to the process, so tests
 * fill it before a play and the fixture clears it afterwards.
 */
#include "app/host/host.h"

#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/core/glview.h"
#include "engine/core/touch.h"
#include "engine/system/audio.h"
#include "engine/system/clock.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "game/board/layer_gameplay.h"
#include "platform/application.h"
#include "platform/game_entry_points.h"
#include "platform/java_bridge.h"
#include "tests/support/child_process.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using quillow::host::Host;
using quillow::host::HostOptions;

// Default stream formatting drops needless decimals, so (370, 600.5) becomes "370,600.5", the form
// in which the expected journals hold it.
std::string point(const engine::Vec2& p) {
  std::ostringstream out;
  out << p.x << "," << p.y;
  return out.str();
}

// A Java shell's application that only sets up the view and runs an empty
// scene: the host's own journal sources are checked with it, apart from the game.
class ShellApp final : public platform::Application {
 public:
  void initContextAttributes() override {}
  // The returned value shows up in the journal as "launch true".
  bool onLaunch() override {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::createWithRect("Quillow", engine::Rect(0, 0, 720, 1280), 1.0f);
    director->setOpenGLView(view);
    // The design size equals the view's rectangle, so nothing is scaled and a script's touch at
    // 360 640 reaches a listener as 360,640.
    view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::EXACT_FIT);
    // The scene counts as running only from the first frame on. That is why scripts that need a
    // scene begin with "frames 1".
    director->runWithScene(engine::Scene::create());
    // The event leaves no trace of its own that a test could look for, so this listener turns it
    // into a "java log renderer recreated" line.
    director->getEventDispatcher()->addCustomEventListener(engine::kEventRendererRecreated, [](engine::EventCustom*) {
      platform::JavaBridge::current().logLine("renderer recreated");
    });
    return true;
  }
  // Stopping the animation is what makes later "frames" and "seconds" lines run nothing until the
  // app returns to the foreground.
  void onEnterBackground() override {
    engine::Director::getInstance()->stopAnimation();
    engine::Audio::getInstance()->pauseAll();
  }
  void onEnterForeground() override {
    engine::Director::getInstance()->startAnimation();
    engine::Audio::getInstance()->resumeAll();
  }
};

// Stands in for the game's incoming entry points: each one leaves traces that
// the journal must show (Java calls, store writes, notifications, sounds, scenes).
void installTestEntryPoints() {
  // The reference matters: the assignments below must land in the shared table that the host
  // calls, not in a copy of it.
  platform::GameEntryPoints& entries = platform::gameEntryPoints();
  // The listeners exist only once a script has run "video-status", so that line has to come before
  // the touch and key lines it should answer.
  entries.onVideoStatus = [](int) {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto* touch = engine::EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [](engine::Touch* t, engine::Event*) {
      platform::JavaBridge::current().logLine("began " + point(t->getLocation()));
      // Taking the touch here is what lets the later move and end of the same touch reach this
      // listener.
      return true;
    };
    touch->onTouchMoved = [](engine::Touch* t, engine::Event*) {
      platform::JavaBridge::current().logLine("moved " + point(t->getLocation()));
    };
    touch->onTouchEnded = [](engine::Touch* t, engine::Event*) {
      platform::JavaBridge::current().logLine("ended " + point(t->getLocation()));
    };
    // A fixed priority ties the listener to no node, so the journal can name only "a listener of
    // fixed priority 1" as the taker.
    dispatcher->addEventListenerWithFixedPriority(touch, 1);
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [](engine::KeyCode key, engine::Event*) {
      platform::JavaBridge::current().logLine(std::string("key ") + engine::keyCodeName(key));
    };
    dispatcher->addEventListenerWithFixedPriority(keys, 1);
  };
  // The order of these calls is part of the expected journal: store, notify, sound, then java
  // message.
  entries.onItemBought = [](int id) {
    const std::string key = "item_bought" + std::to_string(id);
    // A key not stored yet counts from 0, so the first purchase of 1004 stores item_bought1004 =
    // 1.
    engine::KeyValueStore::getInstance()->updateInteger(key, 0, [](int n) { return n + 1; });
    engine::NotificationCenter::getInstance()->postNotification("msg_item_bought");
    // The path names no existing sound on purpose. It gives the "(missing)" journal line and also
    // the engine warning that the log test waits for.
    engine::Audio::getInstance()->playEffect("sax/no_such_sound.ogg");
    platform::JavaBridge::current().sendMessage(id);
  };
  entries.onVideoWatched = [] {
    engine::Scene* next = engine::Scene::create();
    // The name is set before the scene is handed over, so the journal's scene line can already
    // show "second".
    next->setName("second");
    // The journal names the incoming scene at frame 2, long before a 0.6 second fade, about 36
    // frames at 60 a second, can be over.
    engine::Director::getInstance()->replaceSceneWithFade(next, 0.6f);
  };
}

class HostTest : public ::testing::Test {
 protected:
  // The table outlives the test, and one test stores an entry that captures its own locals by
  // reference. Clearing it keeps such an entry from being called in a later test and lets tests
  // that need an empty table start with one.
  void TearDown() override { platform::gameEntryPoints() = {}; }

  // Plays a script on the game, or on the plain shell app when asked.
  int play(const std::string& script, bool shellOnly = false, const std::string& clock = "2026-03-10 12:00:00",
           bool tallScreen = true) {
    // Only the script is replaced between plays. The store folder beside it stays, which is what
    // makes a second play a second launch.
    data.write("session.txt", script);
    // Each play is a new launch: the board's random pool starts empty, as in a new process.
    LayerGameplay::rands.clear();
    HostOptions options;
    options.assets = QUILLOW_DEFAULT_ASSETS;
    options.data = data.file("store");
    options.script = data.file("session.txt");
    // A fixed launch time keeps dates and values derived from them the same in each run, such as
    // start_time = 828100800 for the default.
    options.clock = clock;
    // Sets the answer for Java value 1 to 1, seen in the journal as "java value 1 -> 1". Value 3
    // is not set here and is answered with -1.
    if (tallScreen) options.values = {{1, 1}};
    // Both streams are emptied so that the checks after a play see that play alone.
    out.str("");
    err.str("");
    Host host(options, out, err);
    // The factory has to be replaced before run(), which launches the application. Without it the
    // host runs the game itself.
    if (shellOnly) host.setApplicationFactory([] { return std::make_unique<ShellApp>(); });
    return host.run();
  }

  // GoogleTest builds a new fixture object for each test, so the folder and the streams start
  // empty there, while plays inside one test share them.
  testing_support::TempDir data;
  testing_support::LogCapture log;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(HostTest, GoldenJournalOfEverySourceOfLines) {
  installTestEntryPoints();
  // The touch, key and purchase lines come before the first frame on purpose: they are answered at
  // once and carry frame 0.
  const int status = play(
      "# every source of journal lines once\n"
      "video-status 1\n"
      "touch down 360 640\n"
      "touch move 370 600.5\n"
      "touch up 370 600.5\n"
      "key BACK\n"
      "item-bought 1004\n"
      "frames 1\n"
      "video-watched\n"
      "frames 2\n"
      "background\n"
      "frames 10\n"
      "background\n"
      "foreground\n"
      "seconds 0.05\n"
      "dump\n"
      "expect line java message 1004\n"
      "expect value item_bought1004 1\n"
      "expect scene Scene\n",
      true);
  EXPECT_EQ(status, 0) << err.str();
  // The number in brackets counts the frames run so far, and a command is noted before it acts.
  // "frames 10" adds nothing in the background, so the count stays at 3, and "seconds 0.05" then
  // runs 0.05 * 60 = 3 frames and ends at 6. A listener's own line stands before the host's touch
  // line, because the taker is known only after the listener has answered. Expect lines are not
  // echoed, only counted at the end.
  EXPECT_EQ(out.str(), R"([0] launch true
[0] > video-status 1
[0] > touch down 360 640
[0] java log began 360,640
[0] touch down (360,640) taken by a listener of fixed priority 1
[0] > touch move 370 600.5
[0] java log moved 370,600.5
[0] touch move (370,600.5) to a listener of fixed priority 1
[0] > touch up 370 600.5
[0] java log ended 370,600.5
[0] touch up (370,600.5) to a listener of fixed priority 1
[0] > key BACK
[0] java log key BACK
[0] > item-bought 1004
[0] store item_bought1004 = 1
[0] notify msg_item_bought
[0] sound sax/no_such_sound.ogg (missing)
[0] java message 1004
[0] > frames 1
[1] scene Scene
[1] > video-watched
[1] > frames 2
[2] scene Scene "second"
[3] > background
[3] > frames 10
[3] > background
[3] background ignored: the app is not in the foreground
[3] > foreground
[3] > seconds 0.05
[6] > dump
[6] | Scene name="second" tag=-1 pos=(0,0) visible=1 opacity=255 actions=0 size=(720,1280) world=(0,0) worldBox=(0,0,720,1280)
[6] expects: 3 of 3 held
)");
}

// The game's own launch, a purchase report, a watched video and the life cycle.
TEST_F(HostTest, GoldenJournalOfTheGamesFirstLaunch) {
  // No test entries are installed here, so the purchase and video lines reach the entries that the
  // game sets up itself. The id -4 must leave no stored value, which the last expect checks.
  const int status = play(
      "frames 1\n"
      "item-bought 2\n"
      "item-bought 2\n"
      "item-bought -4\n"
      "video-status 1\n"
      "video-watched\n"
      "seconds 1\n"
      "background\n"
      "foreground\n"
      "board\n"
      "expect board\n"
      "|  r   r   r   y   y   y   y   g   g   g\n"
      "|    r   r   y   y   y   g   g   g   g\n"
      "|  r   r   r   y   y   y   y   g   g   g\n"
      "|    r   r   y   y   y   g   g   g   g\n"
      "|  .   .   .   .   .   .   .   .   .   .\n"
      "|    .   .   .   .   .   .   .   .   .\n"
      "expect scene SceneGame\n"
      "expect value start_times 1\n"
      "expect no-value item_bought-4\n");
  EXPECT_EQ(status, 0) << err.str();
  // Item 2 is counted up to 2 by the purchases and falls back to 1 at frame 60, together with the
  // gold, when the watched video is answered. The second that starts at frame 1 ends at frame 61.
  // Board rows alternate between 10 and 9 cells. An expect board with its rows counts as one, so
  // the four expects are board, scene, value and no-value.
  EXPECT_EQ(out.str(), R"([0] java value 1 -> 1
[0] java value 3 -> -1
[0] store start_times = 1
[0] store hasRun = true
[0] store versions = 100
[0] store start_time = 828100800
[0] java event a_game_install lang@-1#screen1
[0] store a_test_bubble = 1
[0] java event a_test_bubble 1
[0] java event a_game_start start_times@000#enter_days@000#enter_mons@00#max_level@0001#lang@-1#ver@100
[0] sound sax/bd_mak_drive.mp3 loop
[0] sound sax/bd_ime_overhead.ogg
[0] java event a_enter_play_times0 001@1
[0] launch true
[0] > frames 1
[1] scene SceneGame
[1] > item-bought 2
[1] store item_bought2 = 1
[1] > item-bought 2
[1] store item_bought2 = 2
[1] > item-bought -4
[1] > video-status 1
[1] > video-watched
[1] > seconds 1
[60] notify msg_video_watched
[60] store item_bought2 = 1
[60] store goldCount = 55000
[60] notify gold_count_change
[60] sound sax/bd_ime_overhead.ogg
[61] > background
[61] > foreground
[61] > board
[61] board 10 columns, 6 rows, start line 0, mode 0
[61] |  r   r   r   y   y   y   y   g   g   g
[61] |    r   r   y   y   y   g   g   g   g
[61] |  r   r   r   y   y   y   y   g   g   g
[61] |    r   r   y   y   y   g   g   g   g
[61] |  .   .   .   .   .   .   .   .   .   .
[61] |    .   .   .   .   .   .   .   .   .
[61] shooter r r, 20 shots left, score 0
[61] expects: 4 of 4 held
)");
}

// The same data folder a day later is the second launch of the same install.
TEST_F(HostTest, SecondLaunchOnTheSameDataFolder) {
  // This play only creates the store that the next one continues. ASSERT ends the test if it
  // fails, as the second result would then mean nothing.
  ASSERT_EQ(play("frames 1\n"), 0) << err.str();
  ASSERT_EQ(play("frames 1\nexpect value start_times 2\nexpect no-line a_game_install\n", false, "2026-03-11 12:00:00"),
            0)
      << err.str();
  // The start event carries the number of starts before this one: 001 beside a stored start_times
  // of 2, just as the first launch sends 000 beside a stored 1. Values such as start_time and
  // hasRun are not written again.
  EXPECT_EQ(out.str(), R"([0] java value 1 -> 1
[0] java value 3 -> -1
[0] store start_times = 2
[0] java event a_game_start start_times@001#enter_days@001#enter_mons@00#max_level@0001#lang@-1#ver@100
[0] java event a_game_day2 start_times@001#enter_days@001#enter_mons@00#max_level@0001#lang@-1#ver@100
[0] sound sax/bd_mak_drive.mp3 loop
[0] sound sax/bd_ime_overhead.ogg
[0] java event a_enter_play_times0 001@1
[0] launch true
[0] > frames 1
[1] scene SceneGame
[1] expects: 2 of 2 held
)");
}

// Sample content shown on the running scene plays on with the frames: the
// particles remove themselves after their time, the layout and the skeleton stay.
TEST_F(HostTest, ShownAssetsRunOnTheSceneAndARecreatedRendererIsAnnounced) {
  // The first dump comes one frame after the content is shown, while the particles still live, so
  // its lines satisfy the expects. The three seconds after it give the particles time to end
  // before the second dump.
  const int status = play(
      "frames 1\n"
      "show samples/sample_popup.csb 0 0\n"
      "show samples/sample_particle.plist 100 200\n"
      "show samples/sample_skeleton.skel 300 400\n"
      "renderer-recreated\n"
      "frames 1\n"
      "dump\n"
      "expect line show samples/sample_popup.csb\n"
      "expect line ParticleSystem name=\"\" tag=-1 pos=(100,200)\n"
      "expect line SkeletonAnimation\n"
      "expect line java log renderer recreated\n"
      "seconds 3\n"
      "dump\n",
      true);
  EXPECT_EQ(status, 0) << err.str();
  const std::string journal = out.str();
  // The first dump still lists the particles, so the search has to begin at the last "> dump" or
  // the check for their absence would fail.
  const std::string lastDump = journal.substr(journal.rfind("> dump"));
  EXPECT_EQ(lastDump.find("ParticleSystem name=\"\" tag=-1 pos=(100,200)"), std::string::npos) << lastDump;
  EXPECT_NE(lastDump.find("SkeletonAnimation"), std::string::npos) << lastDump;
  EXPECT_NE(lastDump.find("name=\"root\""), std::string::npos) << lastDump;
}

// The game's own nodes on the game's scene: a bubble from a level cell code
// with its full look (an unknown code is the numbered surprise bubble), and a
// message popup built from its layout.
TEST_F(HostTest, GameBubblesAndMessagePopupsOnTheRunningScene) {
  const int status = play(
      "frames 1\n"
      "bubble 1 100 200\n"
      "message-popup menu_lantern/PurpleColors_list_http.csb 17 8 3 1\n"
      "seconds 1\n"
      "dump\n"
      "expect line bubble 1 kind 1\n"
      "expect line message popup menu_lantern/PurpleColors_list_http.csb\n"
      "expect line LayerMessagePopup\n"
      "expect line NormalBubble name=\"\" tag=-1 pos=(100,200)\n");
  EXPECT_EQ(status, 0) << err.str() << out.str();
}

TEST_F(HostTest, FailedExpectStopsTheSessionWithStatusOne) {
  // An expect line may carry a board row after a line break, and the reason is the text in
  // parentheses that follows the command in the error message.
  struct Case {
    std::string expectLine;
    std::string why;
  };
  // The cases pin down how expects compare. A line matches by part, so "scene Scene" is found in
  // "scene SceneGame" and its no-line fails. The echo of a command is not searched, so "> frames
  // 1" is not found. The type counts: versions holds the number 100, which the text "100" does not
  // equal, and a flag does not equal 1. A board must be given whole: with one row given, row 1 is
  // compared with "no row".
  const std::vector<Case> cases = {
      {"expect scene SceneHome", "(the running scene is SceneGame)"},
      {"expect line java message 8", "(no journal line holds it)"},
      {"expect no-line scene Scene", "(a journal line holds it)"},
      {"expect value goldCount 100", "(the key is not stored)"},
      {"expect value versions 2", "(it reads 100)"},
      {"expect value versions \"100\"", "(it reads 100, a number, and \"100\" is a text)"},
      {"expect value hasRun 1", "(it reads true, a flag, and 1 is a number)"},
      {"expect line > frames 1", "(no journal line holds it)"},
      {"expect board\n|  r   r   r   y   y   y   y   g   g   b",
       "(row 0 reads '|  r   r   r   y   y   y   y   g   g   g', not '|  r   r   r   y   y   y   y   g   g   b')"},
      {"expect board\n|  r   r   r   y   y   y   y   g   g   g",
       "(row 1 reads '|    r   r   y   y   y   g   g   g   g', not 'no row')"},
  };
  // The cases run as successive launches on one store. That is fine because none of them reads a
  // value that changes from launch to launch, such as start_times.
  for (const Case& c : cases) {
    EXPECT_EQ(play("frames 1\n" + c.expectLine + "\nframes 5\n"), 1) << c.expectLine;
    // The error quotes the command's own line only, so board rows after the first line break are
    // cut off before comparing.
    const std::string command = c.expectLine.substr(0, c.expectLine.find('\n'));
    EXPECT_NE(err.str().find("line 2: failed: " + command + " " + c.why), std::string::npos) << err.str();
    EXPECT_EQ(out.str().find("> frames 5"), std::string::npos) << "nothing runs after a failed expect";
  }
}

TEST_F(HostTest, BadScriptLineLaunchesNothing) {
  // The fault is on the second line, yet the valid first line must not run either: the script is
  // read as a whole before the launch, so the journal stays empty.
  EXPECT_EQ(play("frames 1\nframes many\n"), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("line 2: frames needs a count"), std::string::npos) << err.str();
}

// The stopped main loop runs no frames, so the clock stands still in the background.
TEST_F(HostTest, BackgroundStopsTheFramesAndTheClock) {
  // Sets the clock to the same time that play() uses by default, so the reading below is the
  // launch time in seconds.
  engine::Clock::setLocalTime("2026-03-10 12:00:00");
  const std::int64_t start = engine::Clock::nowSeconds();
  ASSERT_EQ(play("seconds 1\nbackground\nseconds 30\nforeground\nseconds 2\n"), 0) << err.str();
  // One second before the background and two after it make 3. The 30 in between must add nothing.
  EXPECT_EQ(engine::Clock::nowSeconds() - start, 3);
  // One second is 60 frames, and the count is still 60 after the 30 seconds in the background.
  EXPECT_NE(out.str().find("[60] > seconds 2"), std::string::npos) << out.str();
}

TEST_F(HostTest, IncomingCallsWithoutGameEntriesAreNoted) {
  // The shell sets no entries and the test installs none, so the calls find an empty table. They
  // are noted in the journal and the session still ends with status 0.
  ASSERT_EQ(play("video-watched\nvideo-status 1\nitem-bought 3\n", true), 0);
  for (const char* line :
       {"no game entry for video-watched", "no game entry for video-status", "no game entry for item-bought"})
    EXPECT_NE(out.str().find(line), std::string::npos) << line;
}

// What the store's open found shows as the journal's first line, so that an
// expect sees it: a damaged store moved aside, a whole one that cannot be written.
TEST_F(HostTest, StoreTroubleIsAJournalLine) {
  // The file has to lie in the folder that play() passes as the data folder before the launch
  // opens it. The start_times of 1 then shows that the game began on an empty store.
  data.write("store/player.sqlite", "no database, but long enough to be read as a database header");
  ASSERT_EQ(play("expect line store trouble: player.sqlite could not be used\n"
                 "expect value start_times 1\n"),
            0)
      << err.str() << out.str();
  // Taking the text up to and including the first line break compares the whole first line, so the
  // trouble must come before anything the launch writes.
  EXPECT_EQ(out.str().substr(0, out.str().find('\n') + 1),
            "[0] store trouble: player.sqlite could not be used: moved aside to player.sqlite.broken-1, nothing in "
            "it could be read\n");

  // The fresh store of that launch, in a folder the game may not write: the
  // next launch reads it and counts on, and its writes stay in memory.
  namespace fs = std::filesystem;
  // The child may run as another user, who needs write permission on this folder to put a new
  // session.txt into it.
  fs::permissions(data.path(), fs::perms::all);
  // The old script belongs to the user running the test, and another user could not overwrite it.
  // With it gone, the child creates its own.
  fs::remove(data.file("session.txt"));
  // Everyone may read and enter the store folder but not write to it. By default SQLite creates a
  // journal file beside the database, so this blocks writes even where the file itself would allow
  // them.
  fs::permissions(data.file("store"), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // Giving up root cannot be undone within a process, so it happens in a child. Failed checks
  // there would not reach the parent's results either, so the child sends back its status and both
  // streams as text.
  testing_support::ChildProcess readOnly([this](testing_support::ChildProcess& self) {
    constexpr uid_t kNobody = 65534;
    // Root ignores permission bits, so the child must become an ordinary user. The group is
    // changed first, since after setuid the right to change it is gone. If either fails, the child
    // ends without a report and the comparison below fails on the empty text.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
    const int status =
        play("frames 1\nexpect value start_times 2\nexpect no-line a_game_install\n", false, "2026-03-11 12:00:00");
    self.report(std::to_string(status) + "\n" + out.str() + err.str());
  });
  const std::string report = readOnly.readAll();
  readOnly.wait();
  // Without write permission on the folder, a user other than root could not delete the files in
  // it afterwards.
  fs::permissions(data.file("store"), fs::perms::all);
  // Cut at the first "java value", the report holds the status line, the trouble line and the "[0]
  // " that opens the next journal line.
  EXPECT_EQ(report.substr(0, report.find("java value")),
            "0\n[0] store trouble: player.sqlite cannot be written: its values are read, writes are kept in memory "
            "only\n[0] ")
      << report;
  // The stored 1 was read and counted up, although the new value exists in memory only.
  EXPECT_NE(report.find("[0] store start_times = 2"), std::string::npos) << report;
}

// A command that cannot do what it says stops the session as a script error:
// status 2, its line and reason, and the count line says where it stopped.
TEST_F(HostTest, CommandsThatCannotDoWhatTheySayAreScriptErrors) {
  // The reason must begin with "line" and a one-digit number, because the loop takes its first six
  // characters as the place where the session stopped.
  struct Case {
    std::string script;
    std::string reason;
  };
  const std::string where = std::string(" from the asset folder ") + QUILLOW_DEFAULT_ASSETS;
  // The cases share one store, so their order matters. The last one stores levelId 23, which stays
  // for later launches, while the case before it needs a level below 23 to be refused. Cases
  // without "frames 1" check that no scene is running before the first frame.
  const std::vector<Case> cases = {
      {"show samples/sample_popup.csb 0 0\n",
       "line 1: show needs a running scene; the first comes with the first frame"},
      {"bubble 1 0 0\n", "line 1: bubble needs a running scene; the first comes with the first frame"},
      {"message-popup menu_lantern/PurpleColors_list_http.csb 17 8 3 1\n",
       "line 1: message-popup needs a running scene; the first comes with the first frame"},
      {"frames 1\nshow samples/no_such_layout.csb 0 0\n",
       "line 2: show: samples/no_such_layout.csb does not load" + where},
      {"frames 1\nshow samples/no_such.skel 0 0\n", "line 2: show: samples/no_such.skel does not load" + where},
      {"frames 1\nmessage-popup menu_lantern/none.csb 17 8 3 1\n",
       std::string("line 2: message-popup: the layout menu_lantern/none.csb is not in the asset folder ") +
           QUILLOW_DEFAULT_ASSETS},
      {"frames 1\nmerge board\n", "line 2: merge board needs an open merge scene"},
      {"frames 1\nbubble 9999 0 0\n", "line 2: bubble: 9999 is no level cell code"},
      {"merge open\n", "line 1: merge open needs a running scene"},
      {"frames 1\nmerge open\n", "line 2: merge open: the merge event does not run (level below 23 or paused)"},
      {"store levelId 23\nframes 1\nmerge open\nmerge open\n", "line 4: a merge scene is open already"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(play(c.script + "frames 5\n"), 2) << c.script;
    // The whole error text is compared, so a second message after the first would fail the case.
    EXPECT_EQ(err.str(), "quillow-host: " + data.file("session.txt") + ": " + c.reason + "\n") << c.script;
    EXPECT_EQ(out.str().find("> frames 5"), std::string::npos) << "nothing runs after a script error";
    EXPECT_NE(out.str().find("expects: 0 of 0 held; stopped at " + c.reason.substr(0, 6)), std::string::npos)
        << out.str();
  }
  // An expect that cannot be judged at all is a script error with status 2, unlike one that is
  // judged and fails, which gives 1.
  EXPECT_EQ(play("frames 1\nexpect merge board\n|  .\n"), 2);
  EXPECT_EQ(err.str(),
            "quillow-host: " + data.file("session.txt") + ": line 2: expect merge board needs an open merge scene\n");
}

// The engine's log reaches the journal with its frame, from the level it would
// print at, whole however long; stderr stays quiet.
TEST_F(HostTest, EngineLogLinesGoIntoTheJournalWithTheirFrame) {
  installTestEntryPoints();
  // The print level is shared by the whole process, so it is kept here and put back right after
  // the play, before any check.
  const engine::LogLevel before = engine::Log::printLevel();
  engine::Log::setPrintLevel(engine::LogLevel::Warn);
  // Long enough to show that a message is not cut to some fixed length on its way into the
  // journal.
  const std::string longName(3000, 'n');
  // Replaces just this one of the installed entries, while onItemBought still plays the missing
  // sound. Capturing longName by reference works because play() returns before the name goes out
  // of scope.
  platform::gameEntryPoints().onVideoStatus = [&](int) {
    ENGINE_LOG_INFO("below the level");
    ENGINE_LOG_WARN("long %s end", longName.c_str());
  };
  const int status = play(
      "frames 2\n"
      "item-bought 7\n"
      "video-status 1\n"
      "expect line log warn: audio: sax/no_such_sound.ogg not found\n",
      true);
  engine::Log::setPrintLevel(before);
  EXPECT_EQ(status, 0) << err.str();
  EXPECT_NE(out.str().find("[2] log warn: audio: sax/no_such_sound.ogg not found\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("[2] log warn: long " + longName + " end\n"), std::string::npos);
  EXPECT_EQ(out.str().find("below the level"), std::string::npos);
  EXPECT_EQ(engine::Log::printLevel(), before) << "the print level is given back";
}

// Clock lines before any other command set the launch time, and with it the
// first launch's "start_time" and A/B group (an odd minute gives group 2).
TEST_F(HostTest, LeadingClockLinesSetTheLaunchTime) {
  // The clock option is passed empty, so the launch time can come only from the script's own line.
  ASSERT_EQ(play("clock 2026-03-11 08:31:00\nframes 1\nexpect value a_test_bubble 2\n", false, ""), 0) << err.str();
  // The clock line must be the very first in the journal, ahead of anything the launch writes, or
  // the launch would already have used another time.
  EXPECT_EQ(out.str().substr(0, out.str().find('\n')), "[0] > clock 2026-03-11 08:31:00");
  // 20 h 31 min after the 828100800 of 2026-03-10 12:00:00 that the other launches show.
  EXPECT_NE(out.str().find("store start_time = 828174660\n"), std::string::npos) << out.str();
}

// Stored numbers compare as numbers, strings as their quoted text; the count
// line tells how many expects held and which one failed.
TEST_F(HostTest, ExpectValueComparesNumbersAsNumbers) {
  struct Case {
    std::string line;
    bool holds;
  };
  // start_times holds the number 1, so 1.0 and +1 equal it while the quoted "1" is a text and does
  // not. hasRun is a flag and matches true, not 1.
  const std::vector<Case> cases = {
      {"expect value start_times 1", true},  {"expect value start_times 1.0", true},
      {"expect value start_times +1", true}, {"expect value start_times \"1\"", false},
      {"expect value start_times 2", false}, {"expect value hasRun true", true},
      {"expect value hasRun 1", false},
  };
  for (const Case& c : cases) {
    // Without a new store each play would count start_times up, and the second case would read 2
    // where it expects 1.
    std::filesystem::remove_all(data.file("store"));
    EXPECT_EQ(play("frames 1\nexpect scene SceneGame\n" + c.line + "\nexpect scene SceneGame\n"), c.holds ? 0 : 1)
        << c.line << err.str();
    const std::string count = c.holds ? "expects: 3 of 3 held\n" : "expects: 1 of 3 held; line 3 failed\n";
    EXPECT_NE(out.str().find(count), std::string::npos) << c.line << "\n" << out.str();
  }
}

// A touch line names the node whose listener took the touch, with the nodes
// above it, or none; the dump shows where each node lies in the world.
TEST_F(HostTest, TouchLinesNameTheTakerAndTheDumpShowsWorldBoxes) {
  platform::gameEntryPoints().onVideoStatus = [](int) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* holder = engine::Node::create();
    holder->setName("holder");
    holder->setPosition(engine::Vec2(100, 200));
    // The scale doubles the child's offset and size. The target lies at (100 + 10 * 2, 200 + 20 *
    // 2) = (120, 240) in the world and measures 60 by 80, as the dump must show.
    holder->setScale(2);
    engine::Node* target = engine::Node::create();
    target->setName("target");
    target->setPosition(engine::Vec2(10, 20));
    target->setContentSize(engine::Size(30, 40));
    holder->addChild(target);
    scene->addChild(holder);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Decides by x alone, not by the node's box: the touch at 50 is refused and goes to none, the
    // one at 150 is taken.
    listener->onTouchBegan = [](engine::Touch* t, engine::Event*) { return t->getLocation().x > 100; };
    // Tying the listener to the target is what lets the journal name the node that took the touch
    // and the nodes above it.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, target);
  };
  // The entry adds its nodes to the running scene, so a frame has to pass before "video-status"
  // calls it.
  const int status = play(
      "frames 1\nvideo-status 1\n"
      "touch down 50 50\ntouch up 50 50\n"
      "touch down 150 260\ntouch move 160 260\ntouch up 160 260\n"
      "dump\n",
      true);
  EXPECT_EQ(status, 0) << err.str();
  for (const char* line : {"touch down (50,50) taken by none\n", "touch up (50,50) to none\n",
                           "touch down (150,260) taken by Node \"target\" in Scene/holder\n",
                           "touch move (160,260) to Node \"target\" in Scene/holder\n",
                           "touch up (160,260) to Node \"target\" in Scene/holder\n",
                           "|     Node name=\"target\" tag=-1 pos=(10,20) visible=1 opacity=255 actions=0 size=(30,40) "
                           "world=(120,240) worldBox=(120,240,60,80)\n"})
    EXPECT_NE(out.str().find(line), std::string::npos) << line << out.str();
}

// Store options and leading store lines are written before the launch, later
// ones during the run; home replaces the scene with a fade; tap presses the
// topmost visible node of a name at its centre, and a name not on screen is a
// script error.
TEST_F(HostTest, StoreHomeAndTapDriveTheGameFromTheScript) {
  // The levelId and note lines stand before any other command and so count as leading, while rate
  // comes after a frame and is stored during the run. The second after "home 1" gives the fade
  // time to run.
  ASSERT_EQ(play("store levelId 6\n"
                 "store note \"a b\"\n"
                 "frames 1\n"
                 "expect value levelId 6\n"
                 "expect value note \"a b\"\n"
                 "store rate 0.25\n"
                 "expect value rate 0.25\n"
                 "home 1\n"
                 "seconds 1\n"
                 "expect scene SceneHome\n"),
            0)
      << err.str() << out.str();
  const std::string journal = out.str();
  // Positions in the journal stand for order in time: levelId was written before the launch ended,
  // rate after it.
  EXPECT_LT(journal.find("store levelId = 6"), journal.find("launch true")) << journal;
  EXPECT_GT(journal.find("store rate = 0.25"), journal.find("launch true"));

  platform::gameEntryPoints().onVideoStatus = [](int) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    for (int i = 0; i < 3; ++i) {
      engine::Node* button = engine::Node::create();
      button->setName("button");
      button->setPosition(engine::Vec2(100.0f * (i + 1), 200));
      button->setContentSize(engine::Size(40, 20));
      button->setVisible(i != 2);  // the last one added is hidden: the one before it is on top
      // The first button gets z order 5 and the others 1, so it is on top although it was added
      // first. The tap must pick it over the later ones.
      scene->addChild(button, i == 0 ? 5 : 1);
      auto* listener = engine::EventListenerTouchOneByOne::create();
      // Once the topmost button takes the touch, the listeners below it no longer see it.
      listener->setSwallowTouches(true);
      listener->onTouchBegan = [button](engine::Touch* t, engine::Event*) {
        // In the button's own coordinates the box is always 0 to 40 by 0 to 20, wherever the
        // button stands.
        const engine::Vec2 p = button->convertToNodeSpace(t->getLocation());
        return p.x >= 0 && p.y >= 0 && p.x <= 40 && p.y <= 20;
      };
      engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
    }
  };
  ASSERT_EQ(play("frames 1\nvideo-status 1\ntap button\n", true), 0) << err.str();
  // The button's corner is at (100, 200) and it measures 40 by 20, so its centre is (120, 210).
  EXPECT_NE(out.str().find("touch down (120,210) taken by Node \"button\" in Scene\n"), std::string::npos)
      << "the highest z order is on top\n"
      << out.str();
  EXPECT_NE(out.str().find("touch up (120,210) to Node \"button\" in Scene\n"), std::string::npos) << out.str();

  // A path picks a node by the names right above it.
  platform::gameEntryPoints().onVideoStatus = [](int) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The second holder is added last, so its button is the topmost. A plain "tap button" would
    // choose that one, which makes the path's effect visible.
    for (const char* holderName : {"first", "second"}) {
      engine::Node* holder = engine::Node::create();
      holder->setName(holderName);
      // The holders stand apart in x, so the tap's position tells which button was meant: the
      // centre of the first is (100 + 20, 100 + 10) = (120, 110).
      holder->setPosition(engine::Vec2(std::string(holderName) == "first" ? 100.0f : 300.0f, 100));
      engine::Node* button = engine::Node::create();
      button->setName("button");
      button->setContentSize(engine::Size(40, 20));
      holder->addChild(button);
      scene->addChild(holder);
    }
  };
  // The first tap succeeds and leaves its touch line. The second names a parent that "first" does
  // not have, so no node fits the path and the session ends with status 2.
  ASSERT_EQ(play("frames 1\nvideo-status 1\ntap first/button\ntap scene-less/first/button\n", true), 2);
  EXPECT_NE(out.str().find("touch down (120,110)"), std::string::npos) << "the first holder's button, not the topmost\n"
                                                                       << out.str();
  EXPECT_NE(err.str().find("no visible node is named 'scene-less/first/button'"), std::string::npos) << err.str();

  EXPECT_EQ(play("frames 1\ntap nothing\nframes 1\n", true), 2);
  EXPECT_EQ(err.str(), "quillow-host: " + data.file("session.txt") +
                           ": line 2: tap: no visible node is named 'nothing' on the running scene\n");
}

// Every path the host takes, bad in each way: one line naming it and status 1;
// a bad option is a usage error (2). A file or folder that is only unreadable
// cannot be made as root, so those cases run for other users only.
TEST(HostMain, BadPathsGiveOneLineNamingThem) {
  testing_support::LogCapture log;
  testing_support::TempDir dir;
  dir.write("file.txt", "not a folder");
  // The folder exists and is not empty, but holds no game assets, which must be told apart from a
  // missing folder.
  dir.write("folder/x", "");
  dir.write("good.session", "frames 1\n");
  dir.write("bad-rules/ciphers.txt", "# prefix cipher\nholiday/ level\nocean/ zip\n");
  const std::string file = dir.file("file.txt");
  const std::string folder = dir.file("folder");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string firstLine;
  };
  // Cases about the data folder or the script leave the assets at their default, so that the path
  // under test is the one that fails. A folder under /proc cannot be made even by root, so that
  // case holds for any user.
  const std::vector<Case> cases = {
      {{"--frames", "3"}, 2, "quillow-host: unknown option '--frames'"},
      {{"--assets", dir.file("nowhere")},
       1,
       "quillow-host: the asset folder " + dir.file("nowhere") + " does not exist"},
      {{"--assets", file}, 1, "quillow-host: the asset folder " + file + " is not a folder"},
      {{"--assets", folder, "--data", dir.file("d")},
       1,
       "quillow-host: the asset folder " + folder +
           " holds no game assets (no holiday folder); give a folder built "
           "by quillow-assetc or the plain sources it builds from"},
      {{"--assets", dir.file("bad-rules"), "--data", dir.file("d")},
       1,
       "quillow-host: " + dir.file("bad-rules") + "/ciphers.txt:3: unknown cipher 'zip' (level, table or copy)"},
      {{"--data", file}, 1, "quillow-host: cannot make the data folder " + file + ": it is not a folder"},
      {{"--data", file + "/sub"}, 1, "quillow-host: cannot make the data folder " + file + "/sub"},
      {{"--data", "/proc/quillow-host-data"}, 1, "quillow-host: cannot make the data folder /proc/quillow-host-data"},
      {{"--data", dir.file("d"), "--script", dir.file("none.session")},
       1,
       "quillow-host: cannot read the script " + dir.file("none.session") + ": no such file"},
      {{"--data", dir.file("d"), "--script", folder},
       1,
       "quillow-host: cannot read the script " + folder + ": it is a folder"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    // The label is the second argument, so each case needs at least two.
    EXPECT_EQ(quillow::host::hostMain(c.args, out, err), c.status) << c.args[1];
    // Only the first line is compared, so a usage error may print more after it.
    EXPECT_EQ(err.str().substr(0, err.str().find('\n')), c.firstLine) << c.args[1];
  }
  std::ostringstream out, err;
  // The script is given here as --script=path, while the cases above pass it as two arguments.
  // Both forms must work.
  EXPECT_EQ(quillow::host::hostMain({"--data", dir.file("d"), "--script=" + dir.file("good.session")}, out, err), 0)
      << err.str();
}

}  // namespace
