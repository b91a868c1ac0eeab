/*
 * Opens the GameDreamDashTrack layer on a running scene, advances it frame by frame and reads its
 * timelines, buttons and popups. What a track shows comes from settings, so each test writes them
 * before open(). A board's state can be read from its frame: 0 is locked, 110 finished and 195
 * open as the current board. Button presses go either through a real tap or straight to onButton
 * with a tag, which also reaches the handler when the widget is disabled.
 */
#include "game/events/board/game_dream_dash_track.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/events/board/game_dream_dash.h"
#include "game/home/item_coins.h"
#include "game/home/scene_home.h"
#include "game/play/play_nodes.h"
#include "tests/support/engine_fixture.h"

namespace {

// tick() counts frames, 60 to the second, so 50 ticks are 0.8333 s.
constexpr int kSecond = 60;

class DreamDashTrack : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameDreamDash::endTime = -1;
    setIntSetting("levelId", 31);
    setDoubleSetting(kDreamDashEndKey, getNowSecs() + 3600.0);
    // The guide was seen: the board states alone.
    setBoolSetting("showDreamDashLevelGuide", true);
    scene = runScene();
  }
  void TearDown() override {
    // The cached end is static and would otherwise carry this test's run over into the next one.
    GameDreamDash::endTime = -1;
    EngineFixture::TearDown();
  }
  GameDreamDashTrack* open() {
    GameDreamDashTrack* track = GameDreamDashTrack::create();
    scene->addChild(track);
    return track;
  }
  // A board without a timeline gives -1, which no expected list contains, so the comparison fails
  // instead of dereferencing null.
  static std::vector<int> frames(const GameDreamDashTrack* track) {
    std::vector<int> out;
    for (const auto& b : track->boards) out.push_back(b.timeline ? b.timeline->getCurrentFrame() : -1);
    return out;
  }
  // A board counts as tappable only when both of its widgets are enabled; a missing btn counts as
  // not tappable.
  static std::vector<bool> tappable(const GameDreamDashTrack* track) {
    std::vector<bool> out;
    for (const auto& b : track->boards) out.push_back(b.btn && b.btn->isEnabled() && b.button->isEnabled());
    return out;
  }
  engine::Scene* scene = nullptr;
};

TEST_F(DreamDashTrack, AFreshRunShowsBoardOneCurrentAndOnlyItOpens) {
  GameDreamDashTrack* track = open();
  // Held, so that the track can be looked at once it has left the scene.
  const engine::RefPtr<GameDreamDashTrack> held(track);
  // 195 is the last frame of the unlock range 120..195, so the current board rests as if its
  // unlock had already played.
  EXPECT_EQ(frames(track), (std::vector<int>{195, 0, 0, 0, 0}));
  EXPECT_EQ(tappable(track), (std::vector<bool>{true, false, false, false, false}));
  // The -1 is a marker. Calling the handler directly passes by the disabled widget, so the handler
  // itself has to refuse: the track stays and no layer is requested.
  SceneHome::layerToShow = -1;
  track->onButton(2);
  tick(kSecond);
  EXPECT_EQ(track->getParent(), scene);
  EXPECT_EQ(SceneHome::layerToShow, -1);
  ASSERT_NE(track->boards[0].btn, nullptr);
  tapCentre(track->boards[0].btn);
  EXPECT_EQ(SceneHome::layerToShow, LayerKindDreamDash);
  // The tap sets layerToShow at once, while the track leaves the scene only within the next half
  // second.
  tick(30);
  EXPECT_EQ(track->getParent(), nullptr);
}

TEST_F(DreamDashTrack, AStoredBoardOutsideTheFiveReadsAsTheFirstAsOnTheBoardScreen) {
  // Boards are stored counting from 0, so 0 to 4 are valid; 7 and -1 test both sides of that
  // range.
  for (int stored : {7, -1}) {
    setIntSetting("dice_level_1", stored);
    GameDreamDashTrack* track = open();
    EXPECT_EQ(frames(track), (std::vector<int>{195, 0, 0, 0, 0})) << stored;
    EXPECT_EQ(tappable(track), (std::vector<bool>{true, false, false, false, false})) << stored;
    track->removeFromParent();
  }
}

TEST_F(DreamDashTrack, AFinishedBoardPlaysItsFinishAndTheNextOneUnlocks) {
  // Board 3 is now the current one and board 2 the one just finished. showDiceLevelAni asks for
  // the animation and is cleared on opening, so the finish plays only once.
  setIntSetting("dice_level_1", 3);
  setIntSetting("dice_level_old", 2);
  setBoolSetting("showDiceLevelAni", true);
  GameDreamDashTrack* track = open();
  EXPECT_FALSE(getBoolSetting("showDiceLevelAni", true));
  const auto& finished = track->boards[2].timeline;
  EXPECT_TRUE(finished->isPlaying());
  EXPECT_EQ(finished->getStartFrame(), 60);
  EXPECT_EQ(finished->getEndFrame(), 110);
  EXPECT_EQ(frames(track)[0], 110);
  EXPECT_EQ(frames(track)[1], 110);
  EXPECT_EQ(frames(track)[3], 0);
  EXPECT_EQ(frames(track)[4], 0);
  // The finished board can be tapped while its finish still plays, but the next one stays closed
  // until its unlock is over.
  EXPECT_EQ(tappable(track), (std::vector<bool>{true, true, true, false, false}));
  // The finish covers frames 60 to 110, which are 50 frames, and the unlock follows it.
  tick(50);  // 0.8333 s: the unlock starts
  const auto& unlocking = track->boards[3].timeline;
  EXPECT_EQ(unlocking->getStartFrame(), 120);
  EXPECT_EQ(unlocking->getEndFrame(), 195);
  EXPECT_FALSE(tappable(track)[3]);
  // The unlock needs 195 - 120 = 75 frames. After 74 the board is still closed, and two more carry
  // it past the end.
  tick(74);
  EXPECT_FALSE(tappable(track)[3]);
  tick(2);  // 1.25 s later it can be tapped
  EXPECT_TRUE(tappable(track)[3]);
  EXPECT_EQ(frames(track)[3], 195);
}

TEST_F(DreamDashTrack, AFinishedPassPaysTheAllBoardsPrizeOnceAndCelebrates) {
  // The second pass keeps its board under dice_level_2. It starts at board 0, while dice_level_old
  // still names the last board of the pass before.
  setIntSetting("dice_index", 2);
  setIntSetting("dice_level_2", 0);
  setIntSetting("dice_level_old", 4);
  setBoolSetting("showDiceLevelAni", true);
  setBoolSetting("bCompleteAllBoards", true);
  // The prize is measured as a difference, so the balance the test starts with does not matter.
  const int coins = ItemCoins::getCoins();
  GameDreamDashTrack* track = open();
  EXPECT_EQ(ItemCoins::getCoins() - coins, GameDreamDashTrack::kAllBoardsPrize);
  EXPECT_FALSE(getBoolSetting("bCompleteAllBoards", true));
  // All five boards first stand as finished, although board 0 is already the current one; its
  // unlock starts only after the 50 frames below.
  EXPECT_EQ(frames(track), (std::vector<int>{110, 110, 110, 110, 110}));
  tick(50);
  EXPECT_EQ(track->boards[0].timeline->getStartFrame(), 120);
  ASSERT_NE(track->celebration, nullptr);
  // Opened 0.3 s in, the celebration loops frames 47..346 from 0.7833 s after its opening.
  ASSERT_NE(track->celebrationTimeline, nullptr);
  // The loop is due 18 + 47 = 65 frames after the track opened. 50 have passed, so 14 more stop at
  // frame 64, and the two ticks further down step over the change.
  tick(18 + 46 - 50);
  EXPECT_EQ(track->celebrationTimeline->getEndFrame(), 47);
  tick(2);
  EXPECT_EQ(track->celebrationTimeline->getStartFrame(), 47);
  EXPECT_EQ(track->celebrationTimeline->getEndFrame(), 346);
  auto* button = dynamic_cast<engine::ui::Widget*>(findNamedNode(track->celebration.get(), "Button_take"));
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->isVisible());
  // The limit of ten seconds makes a count that never ends fail at the next check instead of
  // hanging the test.
  for (int f = 0; f < 10 * kSecond && track->counting; ++f) tick();
  EXPECT_EQ(track->countShown, GameDreamDashTrack::kAllBoardsPrize);
  auto* label = dynamic_cast<engine::ui::Text*>(findNamedNode(track->celebration.get(), "Text_coin_total"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "60000");
  EXPECT_TRUE(button->isVisible());
  // Its button leads to the follow-up once; the follow-up's closes it.
  track->onButton(9);
  track->onButton(9);
  tick(30);
  EXPECT_EQ(track->celebration, nullptr);
  ASSERT_NE(track->followUp, nullptr);
  ASSERT_NE(track->followUpTimeline, nullptr);
  track->onButton(10);
  // Pressed before its idle loop began, the follow-up plays its closing frames to the end.
  tick(28);
  EXPECT_EQ(track->followUpTimeline->getStartFrame(), 335);
  tick(12);
  EXPECT_EQ(track->followUp, nullptr);
  // Reopened, the track pays nothing more.
  track->removeFromParent();
  // The first opening cleared bCompleteAllBoards, so a new track finds nothing to pay.
  open();
  tick(kSecond);
  EXPECT_EQ(ItemCoins::getCoins() - coins, GameDreamDashTrack::kAllBoardsPrize);
}

TEST_F(DreamDashTrack, TheGuideShowsOnTheFirstOpeningOnly) {
  // Undoes the fixture's setting, which would hide the guide.
  setBoolSetting("showDreamDashLevelGuide", false);
  GameDreamDashTrack* first = open();
  ASSERT_NE(first->guide, nullptr);
  EXPECT_TRUE(first->guide->isVisible());
  EXPECT_FALSE(first->closeNode->isVisible());
  // The flag is stored on opening and not at the end of the guide, so a track left halfway still
  // counts as seen.
  EXPECT_TRUE(getBoolSetting("showDreamDashLevelGuide", false));
  // Opening the track also stores the time of showing, from which GameDreamDash measures its pause
  // before showing by itself again.
  EXPECT_EQ(getIntSetting("dream_showtime", 0), getNowSecs());
  // 2.2 s and a sixth are 142 frames, so 150 lie safely past the change.
  tick(150);  // 2.2 s and a sixth: the guide's second part
  EXPECT_TRUE(first->doily->isVisible());
  first->removeFromParent();
  GameDreamDashTrack* second = open();
  EXPECT_FALSE(second->guide->isVisible());
  EXPECT_TRUE(second->closeNode->isVisible());
}

TEST_F(DreamDashTrack, TheCountdownNeverShowsANegativeTime) {
  struct Case {
    double endFromNow;
    int shown;
  };
  for (const Case& c : std::vector<Case>{{3600, 3600}, {-10, 0}}) {
    // The cached end has to be dropped for each row, or the second one would still count down the
    // first row's 3600 s.
    GameDreamDash::endTime = -1;
    setDoubleSetting(kDreamDashEndKey, getNowSecs() + c.endFromNow);
    GameDreamDashTrack* track = open();
    ASSERT_NE(track->countdownLabel, nullptr);
    EXPECT_EQ(track->countdownLabel->getString(), formatCountdown(c.shown));
    track->removeFromParent();
  }
}

}  // namespace
