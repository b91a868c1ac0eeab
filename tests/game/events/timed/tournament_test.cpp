/*
 * Runs the tournament's rules first without any screen, then through its start popup, its board
 * and its home map icon. The contest's end, the opponents' scores and their names are static
 * members that cache what the settings store holds, so a test that changes the store must also
 * drop the cached copy before the change is seen. Opponents' scores grow with the time passed
 * towards stored finals, and the player's rank, row, badge and prize all follow from comparing the
 * stored stars with them.
 */
#include "game/events/timed/layer_tournament.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/notification_center.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/system/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_tournament_start.h"
#include "game/events/timed/node_tournament_row.h"
#include "game/events/timed/tournament_icon.h"
#include "game/home/layer_mailbox.h"
#include "game/level/level_store.h"
#include "tests/support/engine_fixture.h"

namespace {

// The tournament's statics outlive a single test, so they are cleared both before and after each
// one; otherwise a cached end or score list would leak into the next test.
class Tournament : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    forget();
    // 31 is the lowest level at which a contest starts, so tests that don't care about the level
    // pass that condition.
    LevelStore::setCurrentLevel(31);
  }
  void TearDown() override {
    forget();
    EngineFixture::TearDown();
  }
  // Drops the cached copies but leaves the settings alone. An end of -1 and empty lists make the
  // next use go back to the store, and a null random source hands the draws back to the default
  // one.
  static void forget() {
    LayerTournament::endTime = -1;
    LayerTournament::vectorStars.clear();
    LayerTournament::names.clear();
    LayerTournament::random = nullptr;
    LayerMailbox::mails.clear();
  }
  // Opponents whose final scores are the given list, a contest ending at `end`.
  static void contest(const std::string& finals, int end) {
    setStringSetting(kTournamentEndStarsKey, finals);
    setDoubleSetting(kTournamentEndKey, end);
    // Without dropping the cache here, a second contest in the same test would still be judged by
    // the end and scores of the first.
    LayerTournament::endTime = -1;
    LayerTournament::vectorStars.clear();
  }
  // Builds one value per opponent with a separator before each entry but the first, so thirty(7)
  // is "7*7*...*7" with thirty sevens and no stray '*' that would count as another part.
  static std::string thirty(int value) {
    std::string text;
    for (int i = 0; i < LayerTournament::kOpponents; ++i) text += (i ? "*" : "") + std::to_string(value);
    return text;
  }
  // The base final scores, as a stored list.
  static std::string baseFinals() {
    std::string text;
    for (int i = 0; i < LayerTournament::kOpponents; ++i)
      text += (i ? "*" : "") + std::to_string(LayerTournament::endStars[static_cast<std::size_t>(i)]);
    return text;
  }
};

// Two waits meet here. A contest that is still running blocks a new one, and so does the cool-down
// of 172800 s after its end, whose last blocked second is 172799. A stored end further ahead than
// the window can't belong to a real contest and is treated as if there were none, which keeps a
// clock set back from blocking the event for long.
TEST_F(Tournament, TryStartFollowsLevelContestAndCoolDown) {
  struct Case {
    const char* name;
    int level;
    bool started;  // whether a contest end is stored
    int endFromNow;
    bool starts;
  };
  const Case cases[] = {
      {"below level 31", 30, false, 0, false},
      {"never started", 31, false, 0, true},
      {"contest running", 31, true, 3600, false},
      {"172,799 s after the end", 40, true, -172799, false},
      {"172,800 s after the end", 40, true, -172800, true},
      {"an end more than a window ahead", 40, true, 172801, true},
      {"an end exactly a window ahead", 40, true, 172800, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelStore::setCurrentLevel(c.level);
    // A stored 0 stands for a contest that never started. The cached end isn't cleared between
    // cases, so each answer has to come from the value written here.
    setDoubleSetting(kTournamentEndKey, c.started ? getNowSecs() + c.endFromNow : 0.0);
    EXPECT_EQ(LayerTournament::tryStart(), c.starts);
  }
}

// The length is the rest of today plus one full day. At 12:00:00 that is 43200 + 86400 = 129600 s,
// and at 23:59:59 it is 1 + 86400 = 86401 s. Exactly at midnight a whole day counts as the rest,
// giving 172800 s, the longest contest and just inside the run window.
TEST_F(Tournament, ContestEndsAtTheSecondMidnight) {
  struct Case {
    int hour, minute, second;
    int length;
  };
  const Case cases[] = {{0, 0, 30, 172770}, {12, 0, 0, 129600}, {23, 59, 59, 86401}, {0, 0, 0, 172800}};
  for (const Case& c : cases) {
    engine::Clock::setLocalTime(2026, 3, 10, c.hour, c.minute, c.second);
    LayerTournament::resetEvent();
    EXPECT_EQ(LayerTournament::getSecondsLeft(), c.length) << c.hour << ":" << c.minute << ":" << c.second;
    EXPECT_EQ(static_cast<int>(getDoubleSetting(kTournamentEndKey, 0)), getNowSecs() + c.length);
  }
  // Each reset moves the index up by one, so the four cases leave it at 4.
  EXPECT_EQ(LayerTournament::getContestIndex(), 4);
}

TEST_F(Tournament, ResetDrawsThirtyNamesAndSortedFinals) {
  // Set to 1 first, so that the 0 below proves the reset clears it and the start popup may show
  // again for the new contest.
  setIntSetting(kTournamentShowedKey, 1);
  LayerTournament::resetEvent();
  EXPECT_EQ(getIntSetting(kTournamentShowedKey, -1), 0);
  EXPECT_EQ(getIntSetting(kTournamentIdxKey, 0), 1);
  ASSERT_EQ(LayerTournament::names.size(), 30u);
  for (const std::string& name : LayerTournament::names) {
    EXPECT_EQ(name.size(), 9u);
    EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_#"),
              std::string::npos);
  }
  ASSERT_EQ(LayerTournament::vectorStars.size(), 30u);
  // Each final lies at 90 % to 109 % of a base score, highest first.
  EXPECT_GE(LayerTournament::vectorStars[0], 156);
  // The leader comes from the base score 174: 0.90 * 174 = 156.6 is cut to 156 and 1.09 * 174 =
  // 189.66 to 189.
  EXPECT_LE(LayerTournament::vectorStars[0], 189);
  for (std::size_t i = 1; i < 30; ++i) EXPECT_GE(LayerTournament::vectorStars[i - 1], LayerTournament::vectorStars[i]);
  // What is stored reads back as the same names.
  const std::vector<std::string> drawn = LayerTournament::names;
  // The names are read from the store over the drawn ones, which is why a copy was taken first.
  LayerTournament::readNames();
  EXPECT_EQ(LayerTournament::names, drawn);
}

TEST_F(Tournament, DrawsFollowTheRandomSource) {
  int next = 0;
  // A counter in place of chance makes each draw predictable. A name uses nine draws, so name i
  // begins at draw 9 * i.
  LayerTournament::random = [&next] { return next++; };
  LayerTournament::generateNames();
  // Characters 0..63 in order: a..z, A..Z, 0..9, '_', '#'.
  EXPECT_EQ(LayerTournament::names[0], "abcdefghi");
  // Name 5 begins at draw 45, which is 19 places into the capitals and so 'T'; draws 52 and 53 are
  // the first two digits.
  EXPECT_EQ(LayerTournament::names[5], "TUVWXYZ01");
  EXPECT_EQ(LayerTournament::names[6], "23456789_");
  // Draw 63 is the last character, '#', and draw 64 wraps round to 'a'.
  EXPECT_EQ(LayerTournament::names[7], "#abcdefgh");
  // A draw of 19 gives 109 % of the base: (int)(1.09 * 174) = 189.
  LayerTournament::random = [] { return 19; };
  LayerTournament::generateEndStars();
  EXPECT_EQ(LayerTournament::vectorStars[0], 189);
  EXPECT_EQ(LayerTournament::vectorStars[29], 1);
  // The finals are stored as well as cached. After 189 come (int)(1.09 * 90) = 98 and (int)(1.09 *
  // 80) = 87.
  EXPECT_EQ(getStringSetting(kTournamentEndStarsKey, "").substr(0, 10), "189*98*87*");
}

TEST_F(Tournament, OpponentsGrowOverTheContest) {
  // Half the window left: every opponent stands at half its final score.
  contest(baseFinals(), getNowSecs() + 86400);
  LayerTournament::readEndStars(false);
  // With 86400 of 172800 s left, half the time is gone: 174 / 2 = 87, and 90 / 2 = 45 for the next
  // one.
  EXPECT_EQ(LayerTournament::vectorStars[0], 87);
  EXPECT_EQ(LayerTournament::vectorStars[1], 45);
  // At a contest's start an opponent stands at (window - length) / window of its final.
  contest(thirty(100), getNowSecs() + 129600);
  LayerTournament::readEndStars(false);
  // 172800 - 129600 = 43200 s count as passed, a quarter of the window, so 25 of 100. A contest
  // shorter than the window therefore doesn't open with its opponents at 0.
  EXPECT_EQ(LayerTournament::vectorStars[0], 25);
  // At and after the end it reaches the final, and full always reads the final.
  contest(thirty(100), getNowSecs() - 1);
  LayerTournament::readEndStars(false);
  EXPECT_EQ(LayerTournament::vectorStars[0], 100);
  contest(thirty(100), getNowSecs() + 129600);
  // The same contest that gave 25 above gives 100 when the full scores are asked for, whatever
  // time is left.
  LayerTournament::readEndStars(true);
  EXPECT_EQ(LayerTournament::vectorStars[0], 100);
}

// Rows and ranking index thirty opponents, so a list of any other length is replaced as a whole
// instead of being padded or cut. The second text has 31 entries and fails by one.
TEST_F(Tournament, ListsNotOfThirtyAreDrawnAnew) {
  const std::string stored[] = {"5*4*3*2*1", thirty(7) + "*7", "", "garbage"};
  for (const std::string& text : stored) {
    contest(text, getNowSecs() + 1000);
    LayerTournament::readEndStars(false);
    ASSERT_EQ(LayerTournament::vectorStars.size(), 30u) << text;
    // The stored texts hold no number above 7, so a leader at 156 or more can only come from a new
    // draw.
    EXPECT_GE(LayerTournament::vectorStars[0], 156) << text;
    setStringSetting(kTournamentNamesKey, text);
    LayerTournament::readNames();
    EXPECT_EQ(LayerTournament::names.size(), 30u) << text;
    // Rows past the stored list's length read a drawn opponent, never past the lists.
    setIntSetting(kTournamentUserStarKey, 0);
    EXPECT_FALSE(LayerTournament::getName(29).empty());
  }
}

// The rank counts from 0 and equals the number of opponents with strictly more stars. With 90
// stars, the ten opponents at 100 down to 91 are ahead, so the rank is 10; the opponent also at 90
// is placed behind the player. With 70 all thirty are ahead and the rank is 30.
TEST_F(Tournament, RankTiesGoToThePlayer) {
  struct Case {
    int stars;
    int rank;
  };
  // Finals 100, 99, ..., 71 at the end of the contest.
  std::string finals;
  for (int i = 0; i < 30; ++i) finals += (i ? "*" : "") + std::to_string(100 - i);
  const Case cases[] = {{100, 0}, {101, 0}, {99, 1}, {90, 10}, {72, 28}, {71, 29}, {70, 30}, {0, 30}};
  for (const Case& c : cases) {
    // The contest is set up again in each pass so that the scores are read afresh from the store.
    contest(finals, getNowSecs() - 10);
    setIntSetting(kTournamentUserStarKey, c.stars);
    EXPECT_EQ(LayerTournament::getUserRank(), c.rank) << c.stars;
  }
  // No star is no place, even against opponents at 0.
  contest(thirty(0), getNowSecs() - 10);
  setIntSetting(kTournamentUserStarKey, 0);
  EXPECT_EQ(LayerTournament::getUserRank(), LayerTournament::kUnranked);
  // One star is enough to leave the unranked state, and against thirty zeros it takes first place.
  setIntSetting(kTournamentUserStarKey, 1);
  EXPECT_EQ(LayerTournament::getUserRank(), 0);
}

TEST_F(Tournament, RowsShowThePlayerAtItsRank) {
  std::string finals;
  for (int i = 0; i < 30; ++i) finals += (i ? "*" : "") + std::to_string(100 - i);
  contest(finals, getNowSecs() - 10);
  setStringSetting(kTournamentNamesKey,
                   "n0*n1*n2*n3*n4*n5*n6*n7*n8*n9*n10*n11*n12*n13*n14*n15*n16*n17*n18*n19*n20*n21*"
                   "n22*n23*n24*n25*n26*n27*n28*n29");
  // Only 100 and 99 beat 98, which puts the player in row 2. The opponent n2 has 98 too and moves
  // down to row 3. From there on a row shows the opponent with an index one lower, so row 29 shows
  // n28 and n29 drops off the list.
  setIntSetting(kTournamentUserStarKey, 98);
  ASSERT_EQ(LayerTournament::getUserRank(), 2);
  EXPECT_EQ(LayerTournament::getName(1), "n1");
  EXPECT_EQ(LayerTournament::getRowStars(1), 99);
  EXPECT_EQ(LayerTournament::getRowStars(2), 98);
  EXPECT_EQ(LayerTournament::getName(3), "n2");
  EXPECT_EQ(LayerTournament::getRowStars(3), 98);
  EXPECT_EQ(LayerTournament::getName(29), "n28");
}

TEST_F(Tournament, PrizeByPlaceAndContestParity) {
  const int odd[] = {30000, 15000, 10000, 8000, 7000, 6000, 5000, 4000, 3000, 2000};
  // The contest's index picks the prize table: an odd one pays the amounts listed above, an even
  // one those in rewardCoins. Both have ten places, and rank 10 is the first that pays nothing.
  for (int idx : {1, 2}) {
    setIntSetting(kTournamentIdxKey, idx);
    for (int rank = 0; rank < 10; ++rank)
      EXPECT_EQ(LayerTournament::rewardCoinsForRank(rank),
                idx == 1 ? odd[rank] : LayerTournament::rewardCoins[static_cast<std::size_t>(rank)])
          << idx << " " << rank;
    EXPECT_EQ(LayerTournament::rewardCoinsForRank(10), 0);
    EXPECT_EQ(LayerTournament::rewardCoinsForRank(30), 0);
  }
}

TEST_F(Tournament, AwardMailsThePrizeOfThePlaceAgainstFinalScores) {
  // The end is kept in a variable because the mail must carry the contest's own end as its time,
  // not the moment of the award.
  const int end = getNowSecs() + 86400;
  // Loaded while half grown: 87, 45, 40, ... The award must rank against 174, 90, 80, ...
  contest(baseFinals(), end);
  LayerTournament::readEndStars(false);
  ASSERT_EQ(LayerTournament::vectorStars[1], 45);
  setIntSetting(kTournamentIdxKey, 2);
  // 85 stars tell the two score lists apart. Against the finals, 174 and 90 are ahead and the
  // player is third. Against the half-grown cache only 87 would be ahead, which would wrongly pay
  // second place.
  setIntSetting(kTournamentUserStarKey, 85);
  LayerTournament::awardTournament();
  ASSERT_EQ(LayerMailbox::mails.size(), 1u);
  // The mail counts places from 1, so the rank of 2 is stored as 3.
  EXPECT_EQ(LayerMailbox::mails[0].rank, 3);
  EXPECT_EQ(LayerMailbox::mails[0].coins, 30000);
  EXPECT_EQ(LayerMailbox::mails[0].time, end);
  EXPECT_FALSE(LayerMailbox::mails[0].claimed);
  // Paying out clears the stars, and that is what keeps the same contest from being paid twice.
  EXPECT_EQ(LayerTournament::getUserStars(), 0);
  // The mail is written to the settings too, so it doesn't live in the static list alone.
  EXPECT_FALSE(getStringSetting(kMailsKey, "").empty());
  // A second award has no stars left to pay.
  LayerTournament::awardTournament();
  EXPECT_EQ(LayerMailbox::mails.size(), 1u);
}

// A place without a prize still ends the contest for the player: no mail is sent, yet the stars
// are cleared and can't count towards the next contest.
TEST_F(Tournament, NoMailBelowTheTopTen) {
  contest(baseFinals(), getNowSecs() - 10);
  setIntSetting(kTournamentUserStarKey, 3);
  LayerTournament::awardTournament();
  EXPECT_TRUE(LayerMailbox::mails.empty());
  EXPECT_EQ(LayerTournament::getUserStars(), 0);
}

TEST_F(Tournament, StarsCountOnlyWhileTheContestRuns) {
  setDoubleSetting(kTournamentEndKey, getNowSecs() + 100);
  LayerTournament::addUserStars(3);
  EXPECT_EQ(LayerTournament::getUserStars(), 3);
  // Only the cached end is moved here while the stored one still has time left, so the refusal
  // below shows that the cache decides.
  LayerTournament::endTime = getNowSecs() - 1;
  LayerTournament::addUserStars(3);
  EXPECT_EQ(LayerTournament::getUserStars(), 3);
}

// Three conditions must hold together: a contest is running, its popup hasn't been shown yet and
// the level is at least 31. The test breaks the last two one at a time, putting the shown mark
// back before it lowers the level.
TEST_F(Tournament, StartPopupShowsOncePerContestFromLevel31) {
  setDoubleSetting(kTournamentEndKey, getNowSecs() + 100);
  EXPECT_TRUE(LayerTournament::shouldAutoShow());
  setIntSetting(kTournamentShowedKey, 1);
  EXPECT_FALSE(LayerTournament::shouldAutoShow());
  setIntSetting(kTournamentShowedKey, 0);
  LevelStore::setCurrentLevel(30);
  EXPECT_FALSE(LayerTournament::shouldAutoShow());
}

}  // namespace

namespace {

class TournamentStart : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The end goes straight into the cache, so no stored contest is needed. 3661 s is 01:01:01,
    // which gives every field of the countdown a value.
    LayerTournament::endTime = getNowSecs() + 3661;
  }
  void TearDown() override {
    LayerTournament::endTime = -1;
    EngineFixture::TearDown();
  }
};

TEST_F(TournamentStart, OpeningMarksThePopupShownAndCountsDown) {
  engine::Scene* scene = runScene();
  // The reference keeps the popup alive after it has left the scene, so its parent can still be
  // asked for at the end.
  engine::RefPtr<LayerTournamentStart> start(LayerTournamentStart::create());
  scene->addChild(start.get());
  // Opening the popup is enough to set the mark; the player needn't press anything for it to count
  // as shown.
  EXPECT_EQ(getIntSetting(kTournamentShowedKey, 0), 1);
  ASSERT_NE(start->closeButton(), nullptr);
  ASSERT_NE(start->goButton(), nullptr);
  auto* box = start->getChildByName("Node_countdown");
  EXPECT_NE(box, nullptr);
  tapCentre(start->closeButton());
  // Closing isn't finished at the tap itself, so some ticks must pass before the popup has left
  // its parent.
  tick(30);
  EXPECT_EQ(start->getParent(), nullptr);
}

}  // namespace

namespace {

class TournamentBoard : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LayerTournament::endTime = -1;
    LayerTournament::vectorStars.clear();
    LayerTournament::names.clear();
    // A contest over a second ago: the scores stand at their finals 100, 99, ..., 71.
    std::string finals;
    for (int i = 0; i < 30; ++i) finals += (i ? "*" : "") + std::to_string(100 - i);
    setStringSetting(kTournamentEndStarsKey, finals);
    // An end in the past makes the scores independent of the time passed, so the rows can be
    // compared with fixed numbers.
    setDoubleSetting(kTournamentEndKey, getNowSecs() - 1);
    setIntSetting(kTournamentIdxKey, 2);
  }
  void TearDown() override {
    LayerTournament::endTime = -1;
    LayerTournament::vectorStars.clear();
    LayerTournament::names.clear();
    EngineFixture::TearDown();
  }
};

TEST_F(TournamentBoard, RowsShowTheRankingAndThePrizes) {
  setIntSetting(kTournamentUserStarKey, 98);
  engine::Scene* scene = runScene();
  engine::RefPtr<LayerTournament> board(LayerTournament::create());
  scene->addChild(board.get());
  ASSERT_EQ(board->rows().size(), 30u);
  ASSERT_NE(board->board(), nullptr);
  EXPECT_TRUE(board->board()->isVisible());
  EXPECT_FALSE(board->notice()->isVisible());
  // 98 stars are beaten by 100 and 99 alone, so the player's own row is the one at index 2. Row 3
  // shows the same number for the tied opponent but isn't highlighted.
  const NodeTournamentRow& own = *board->rows()[2];
  EXPECT_TRUE(own.highlight()->isVisible());
  EXPECT_EQ(own.starsLabel()->getString(), "98");
  EXPECT_EQ(board->rows()[3]->starsLabel()->getString(), "98");
  EXPECT_FALSE(board->rows()[3]->highlight()->isVisible());
  // Prizes go to ten places, so row 9 is the last to show one.
  EXPECT_TRUE(board->rows()[9]->prize()->isVisible());
  EXPECT_FALSE(board->rows()[10]->prize()->isVisible());
  // The player's row pushes the opponents down by one: row 29 holds opponent 28 with 100 - 28 =
  // 72.
  EXPECT_EQ(board->rows()[29]->starsLabel()->getString(), "72");
}

// Every row lives in the board's inner container, so a scroll moves them all,
// and the pinned copy of the player's row shows once its own row is out of sight.
TEST_F(TournamentBoard, RowsScrollWithTheBoardAndPinThePlayersRowWhenItLeaves) {
  setIntSetting(kTournamentUserStarKey, 98);
  engine::Scene* scene = runScene();
  engine::RefPtr<LayerTournament> board(LayerTournament::create());
  scene->addChild(board.get());
  engine::ui::ScrollView* view = board->board();
  ASSERT_NE(view, nullptr);
  std::vector<float> tops;
  for (const auto& row : board->rows()) {
    // The highlight's grandparent is the row's root node, the one placed in the scrolling
    // container.
    engine::Node* node = row->highlight()->getParent()->getParent();
    EXPECT_EQ(node->getParent(), view->getInnerContainer()) << row->index();
    // Going through world space gives the position as seen from the view, which changes with a
    // scroll; the position within the inner container would not.
    tops.push_back(view->convertToNodeSpace(node->convertToWorldSpace({0, 0})).y);
  }
  // The positions above were taken before this jump, so the comparison below also relies on the
  // board opening at its top.
  view->jumpToTop();
  EXPECT_FALSE(board->pinnedRow()->highlight()->getParent()->getParent()->isVisible());
  const float topY = view->getInnerContainerPosition().y;
  view->jumpToBottom();
  // Scrolling to the bottom pushes the content upwards, so the difference is positive, and each
  // row must have moved by the same amount.
  const float moved = view->getInnerContainerPosition().y - topY;
  EXPECT_GT(moved, 1000);
  for (std::size_t i = 0; i < board->rows().size(); ++i) {
    engine::Node* node = board->rows()[i]->highlight()->getParent()->getParent();
    EXPECT_NEAR(view->convertToNodeSpace(node->convertToWorldSpace({0, 0})).y, tops[i] + moved, 0.5f) << i;
  }
  // Row 2 has now left through the top of the view, so the pinned copy takes its place.
  EXPECT_TRUE(board->pinnedRow()->highlight()->getParent()->getParent()->isVisible());
}

TEST_F(TournamentBoard, ALowPlaceShowsTheNoticeInstead) {
  // 71 stars tie with the last opponent and give rank 29, the last row; 0 stars give no place.
  // Both lead to the notice. Each pass makes a new board, and no tick is needed before it shows
  // the right half.
  for (int stars : {71, 0}) {
    setIntSetting(kTournamentUserStarKey, stars);
    engine::Scene* scene = runScene();
    engine::RefPtr<LayerTournament> board(LayerTournament::create());
    scene->addChild(board.get());
    EXPECT_TRUE(board->notice()->isVisible()) << stars;
    EXPECT_FALSE(board->board()->isVisible()) << stars;
  }
}

}  // namespace

namespace {

// A holder shaped like the home map's: the button with its countdown and its place badge.
struct IconHolder {
  engine::Node* holder = nullptr;
  engine::ui::Text* countdown = nullptr;
  engine::Node* badge = nullptr;
  engine::ui::Text* place = nullptr;
};

// The icon is handed just the holder and has to find the parts by name. Both labels are called
// "Text" and are told apart by their parent, so the nesting matters as much as the names.
IconHolder makeIconHolder() {
  IconHolder h;
  h.holder = engine::Node::create();
  auto* button = engine::ui::Button::create();
  h.holder->addChild(button, 0, "Button_booster");
  engine::Node* timer = engine::Node::create();
  button->addChild(timer, 0, "Node_collected");
  h.countdown = engine::ui::Text::create("", "", 20);
  timer->addChild(h.countdown, 0, "Text");
  h.badge = engine::Node::create();
  button->addChild(h.badge, 0, "Sprite_ready");
  h.place = engine::ui::Text::create("", "", 20);
  h.badge->addChild(h.place, 0, "Text");
  return h;
}

class TournamentIconTest : public Tournament {
 protected:
  void SetUp() override {
    Tournament::SetUp();
    scene = runScene();
    // Opponents at 100, 99, ..., 71 for good: the contest's scores are read in full.
    std::string finals;
    for (int i = 0; i < LayerTournament::kOpponents; ++i) finals += (i ? "*" : "") + std::to_string(100 - i);
    setStringSetting(kTournamentEndStarsKey, finals);
  }
  // Binds an icon to a fresh holder on the scene while the contest has secondsLeft to run.
  IconHolder place(int secondsLeft, int stars) {
    setDoubleSetting(kTournamentEndKey, getNowSecs() + secondsLeft);
    setIntSetting(kTournamentUserStarKey, stars);
    // The cache is dropped after the settings are written and before the icon is bound, because
    // binding already draws the countdown and the place from them.
    forget();
    IconHolder h = makeIconHolder();
    scene->addChild(h.holder);
    icon = TournamentIcon::create();
    icon->bindNode(h.holder, scene);
    return h;
  }
  engine::Scene* scene = nullptr;
  TournamentIcon* icon = nullptr;
};

TEST_F(TournamentIconTest, TheBadgeShowsThePlaceUpToTheTwentyNinth) {
  // A second before the end the opponents stand one below their finals: 99, 98, ..., 70.
  struct Case {
    int stars;
    bool badge;
    const char* place;
  };
  // Growth cuts fractions: 100 * 172799 / 172800 is just under 100 and becomes 99. With 71 stars,
  // the opponents from 99 down to 72 are ahead, 28 in all, so the badge reads 29. With 70 stars
  // there are 29 ahead and the badge stays hidden.
  const Case cases[] = {
      {99, true, "1"},   // a tie goes to the player
      {71, true, "29"},  // rank 28, the last with a badge
      {70, false, ""},   // rank 29: the board's notice, no badge
      {69, false, ""},   // below every opponent
      {0, false, ""},    // no star, no place
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    IconHolder h = place(1, c.stars);
    // The icon hangs on the scene beside the holder, not inside it, so both must be removed before
    // the next case.
    EXPECT_EQ(icon->getParent(), scene);
    EXPECT_EQ(icon->getName(), "Holder_monthly_pass");
    EXPECT_TRUE(h.holder->isVisible());
    EXPECT_EQ(h.badge->isVisible(), c.badge);
    EXPECT_EQ(h.place->getString(), c.place);
    EXPECT_EQ(h.countdown->getString(), "00:00:01");
    h.holder->removeFromParent();
    icon->removeFromParent();
  }
}

TEST_F(TournamentIconTest, CountsTheContestDownAndHidesOnTheTickAfterItsEnd) {
  // 90061 s is 86400 + 3600 + 60 + 1, one of each unit.
  IconHolder h = place(90061, 0);
  EXPECT_EQ(h.countdown->getString(), "1d 01:01:01");
  EXPECT_TRUE(h.holder->isVisible());
  setDoubleSetting(kTournamentEndKey, getNowSecs());
  // The icon would go on counting by the cached end if this weren't reset along with the stored
  // one.
  LayerTournament::endTime = -1;
  // At 60 ticks a second this is a little over one second, long enough for an update that runs
  // once a second.
  tick(70);
  EXPECT_FALSE(h.holder->isVisible());
  // In the cool-down after the contest a new home map shows no icon.
  IconHolder later = place(-10, 5);
  EXPECT_FALSE(later.holder->isVisible());
}

TEST_F(TournamentIconTest, ItsRefreshNoticeRedrawsThePlace) {
  IconHolder h = place(3600, 0);
  EXPECT_FALSE(h.badge->isVisible());
  setIntSetting(kTournamentUserStarKey, 200);
  // No tick runs between this post and the checks, so the redraw has to happen within the post
  // itself. 200 stars beat every opponent, hence place 1.
  engine::NotificationCenter::getInstance()->postNotification("update_monthly_icon");
  EXPECT_TRUE(h.badge->isVisible());
  EXPECT_EQ(h.place->getString(), "1");
}

}  // namespace
