/*
 * Runs a recurring star contest and draws its board. The contest lives in stored settings (end
 * time, index, player's stars, opponents' names and final scores), with static copies in memory
 * that are refilled from them. resetEvent pays the old contest and draws a new one, addUserStars
 * adds to the player's score, and readEndStars scales the opponents' final scores to the time
 * gone. Board rows ask getName and getRowStars by row number, and both place the player through
 * getUserRank, so names and stars agree on who stands where.
 */
#include "game/events/timed/layer_tournament.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <functional>

#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"
#include "game/events/timed/node_count_down.h"
#include "game/events/timed/node_tournament_row.h"
#include "game/home/scene_home.h"
#include "game/play/popup_layout.h"
#include "engine/system/random.h"
#include "game/core/game_clock.h"
#include "game/core/localized_text.h"
#include "game/core/settings.h"
#include "game/core/split_string.h"
#include "game/events/timed/timed_event_state.h"
#include "game/home/layer_mailbox.h"
#include "game/level/level_store.h"

namespace {

constexpr const char* kListSeparator = "*";
constexpr int kNameLength = 9;

std::string joinList(const std::vector<std::string>& parts) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += kListSeparator;
    text += parts[i];
  }
  return text;
}

// Seconds from now to the contest's end; may be negative or far ahead.
std::int64_t secondsToEnd(int end) { return static_cast<std::int64_t>(end) - getNowSecs(); }

}  // namespace

// By 0-based place for even contest indexes; rewardCoinsForRank pays a third of these for odd
// ones.
const std::array<int, LayerTournament::kPrizePlaces> LayerTournament::rewardCoins{90000, 45000, 30000, 24000, 21000,
                                                                                  18000, 15000, 12000, 9000,  6000};
// Base scores that generateEndStars varies for each contest. There must be one for each opponent,
// as the draw indexes this list by opponent.
const std::array<int, LayerTournament::kOpponents> LayerTournament::endStars{
    174, 90, 80, 54, 46, 42, 28, 25, 23, 19, 14, 14, 11, 11, 11, 9, 8, 6, 6, 5, 5, 4, 4, 3, 3, 3, 2, 1, 1, 1};

// An empty function tests as false and falls through to the engine's source. A replacement must
// return no negative numbers, because the draws take remainders and use them as offsets.
int LayerTournament::nextRandom() { return random ? random() : engine::Random::next(); }

bool LayerTournament::tryStart() {
  if (LevelStore::getCurrentLevel() < kFirstLevel) return false;
  const std::int64_t end = readStoredEnd(kTournamentEndKey);
  const std::int64_t now = getNowSecs();
  // Running, or in the cool-down after it; an end further ahead than a contest counts as over.
  if (end != 0 && now - end <= kWindow - 1 && (now >= end || end - now <= kWindow)) return false;
  // resetEvent pays as well, but this call has already set the player's stars to 0, so the second
  // one returns early and no prize is mailed twice.
  awardTournament();
  return true;
}

void LayerTournament::resetEvent() {
  // Has to come first: the payout reads the old contest's index, final scores and end time, all of
  // which are overwritten below.
  awardTournament();
  setIntSetting(kTournamentShowedKey, 0);
  setIntSetting(kTournamentIdxKey, getContestIndex() + 1);
  setIntSetting(kTournamentUserStarKey, 0);
  generateNames();
  generateEndStars();
  // The contest ends at the second local midnight from now: 86,401 to 172,800 s,
  // always inside the window its opponents grow over.
  const int sinceMidnight = getHour() * 3600 + getMinute() * 60 + std::min(getSec(), 59);
  // Started at 18:00:00, sinceMidnight is 64,800 and the contest runs 108,000 s, which is 30
  // hours. Capping the second at 59 keeps a leap second from pushing the length below 86,401 s.
  endTime = getNowSecs() + kWindow - sinceMidnight;
  setDoubleSetting(kTournamentEndKey, static_cast<double>(endTime));
  ENGINE_LOG_INFO("tournament: contest %d runs until %d (%d s)", getContestIndex(), endTime, kWindow - sinceMidnight);
}

int LayerTournament::getSecondsLeft() { return eventSecondsLeft(endTime, kTournamentEndKey, kWindow + 1); }

bool LayerTournament::shouldAutoShow() {
  return LevelStore::getCurrentLevel() >= kFirstLevel && getSecondsLeft() > 0 &&
         getIntSetting(kTournamentShowedKey, 0) == 0;
}

void LayerTournament::addUserStars(int stars) {
  // Stars won between contests are dropped, so the score that awaits its payout stays as it was
  // when the contest ended.
  if (getSecondsLeft() <= 0) return;
  setIntSetting(kTournamentUserStarKey, getUserStars() + stars);
}

void LayerTournament::awardTournament() {
  const int stars = getUserStars();
  if (stars < 1) return;
  // The contest is over: rank against where the opponents ended, whatever was grown before.
  readEndStars(true);
  const int rank = getUserRank();
  // Cleared only after the rank is known, since getUserRank reads this setting, and before the
  // prize check, so a score without a prize isn't carried into the next contest.
  setIntSetting(kTournamentUserStarKey, 0);
  const int end = readStoredEnd(kTournamentEndKey);
  if (rank >= kPrizePlaces) {
    ENGINE_LOG_INFO("tournament: contest %d over, %d stars, no prize place", getContestIndex(), stars);
    return;
  }
  const int coins = rewardCoinsForRank(rank);
  ENGINE_LOG_INFO("tournament: contest %d over, %d stars, place %d pays %d coins by mail", getContestIndex(), stars,
                  rank + 1, coins);
  LayerMailbox::addMail(rank + 1, coins, end);
}

int LayerTournament::rewardCoinsForRank(int rank) {
  if (rank < 0 || rank >= kPrizePlaces) return 0;
  const int coins = rewardCoins[static_cast<std::size_t>(rank)];
  // The index goes up before a contest starts, so the first one has index 1 and is odd: first
  // place pays 90000 / 3 = 30000 there and 90000 in the second contest.
  return getContestIndex() % 2 == 1 ? coins / 3 : coins;
}

void LayerTournament::ensureScores() {
  // Scores already in memory are kept, however old. This lets awardTournament rank against the
  // final scores it has just read; a caller that wants scores for the present moment calls
  // readEndStars(false) first.
  if (vectorStars.size() < kOpponents) readEndStars(false);
}

int LayerTournament::getUserRank() {
  ensureScores();
  const int stars = getUserStars();
  if (stars < 1) return kUnranked;
  // The list runs from highest to lowest, so the first score the player reaches is the place.
  // Against 150, 80 and 70, a player with 80 gets 1, ahead of the equal opponent.
  for (int i = 0; i < kOpponents; ++i)
    if (stars >= vectorStars[static_cast<std::size_t>(i)]) return i;
  return kUnranked;
}

// Opponents below the player move down one row. At rank 4, row 3 shows opponent 3, row 4 is the
// player and row 5 shows opponent 4. Thirty rows hold 31 contestants, so the last opponent has no
// row while the player is ranked.
int LayerTournament::opponentOfRow(int row, int rank) { return row < rank ? row : row - 1; }

std::string LayerTournament::getName(int row) {
  if (names.size() != kOpponents) readNames();
  const int rank = getUserRank();
  // Also true for row kUnranked when the player has no place, which is how the pinned row still
  // gets the player's name.
  if (row == rank) return getStringById(kPlayerNameText);
  const int opponent = opponentOfRow(row, rank);
  if (opponent < 0 || opponent >= kOpponents) return {};
  return names[static_cast<std::size_t>(opponent)];
}

int LayerTournament::getRowStars(int row) {
  // Beyond giving the place, this call makes sure that vectorStars is filled before it is indexed
  // below.
  const int rank = getUserRank();
  if (row == rank) return getUserStars();
  const int opponent = opponentOfRow(row, rank);
  if (opponent < 0 || opponent >= kOpponents) return 0;
  return vectorStars[static_cast<std::size_t>(opponent)];
}

int LayerTournament::getUserStars() { return getIntSetting(kTournamentUserStarKey, 0); }
int LayerTournament::getContestIndex() { return getIntSetting(kTournamentIdxKey, 0); }

void LayerTournament::generateNames() {
  names.clear();
  for (int n = 0; n < kOpponents; ++n) {
    std::string name;
    for (int i = 0; i < kNameLength; ++i) {
      // The 64 values map to 26 small letters, 26 capitals, 10 digits, '_' and '#'; 28 gives 'C'
      // and 55 gives '3'. None of them may be the list separator '*', or the stored names would
      // split into too many parts on reading.
      const int c = nextRandom() % 64;
      if (c < 26)
        name += static_cast<char>('a' + c);
      else if (c < 52)
        name += static_cast<char>('A' + (c - 26));
      else if (c < 62)
        name += static_cast<char>('0' + (c - 52));
      else
        name += c == 62 ? '_' : '#';
    }
    names.push_back(name);
  }
  setStringSetting(kTournamentNamesKey, joinList(names));
}

void LayerTournament::readNames() {
  names = splitString(getStringSetting(kTournamentNamesKey, ""), kListSeparator, false);
  if (names.size() != kOpponents) generateNames();
}

void LayerTournament::generateEndStars() {
  vectorStars.clear();
  for (int i = 0; i < kOpponents; ++i) {
    // The factor runs from 0.90 to 1.09 in steps of 0.01, and the product is cut to a whole
    // number: a base of 174 ends between 156 and 189, a base of 1 at 0 or 1.
    const double f = static_cast<float>(nextRandom() % 20) / 100.0f + 0.9;
    vectorStars.push_back(static_cast<int>(f * endStars[static_cast<std::size_t>(i)]));
  }
  // The variation can swap neighbours: 90 may fall to 81 while 80 rises to 87. getUserRank needs
  // the order from highest to lowest.
  std::sort(vectorStars.begin(), vectorStars.end(), std::greater<>());
  std::vector<std::string> parts;
  for (int stars : vectorStars) parts.push_back(std::to_string(stars));
  setStringSetting(kTournamentEndStarsKey, joinList(parts));
}

void LayerTournament::readEndStars(bool full) {
  const std::vector<std::string> parts =
      splitString(getStringSetting(kTournamentEndStarsKey, ""), kListSeparator, false);
  if (parts.size() != kOpponents) {
    // A list that is not one score per opponent cannot be ranked against: draw it anew.
    if (!parts.empty() && !(parts.size() == 1 && parts[0].empty()))
      ENGINE_LOG_WARN("tournament: stored final scores hold %zu entries, drawn anew", parts.size());
    generateEndStars();
    return;
  }
  // Zero left means fully grown. It stays so for a final reading, for a contest that has ended and
  // for an end further away than the window.
  std::int64_t left = 0;
  if (!full) {
    const std::int64_t toEnd = secondsToEnd(loadEventEnd(endTime, kTournamentEndKey));
    if (toEnd > 0 && toEnd <= kWindow) left = toEnd;
  }
  // With 43,200 s left the share is 0.75, so a final 80 counts as 60 now. All scores use the same
  // share, so the stored order holds without another sort. A contest shorter than the window
  // starts with part of the scores already grown.
  const float grown = static_cast<float>(kWindow - left) / static_cast<float>(kWindow);
  vectorStars.clear();
  for (const std::string& part : parts) vectorStars.push_back(static_cast<int>(grown * parseStoredInt(part)));
}

// The board.

namespace {

constexpr int kSlotLayout = 2446;
constexpr int kSlotNotice = 2451;
constexpr int kSlotPinned = 2452;
constexpr int kSlotBoard = 323;
constexpr int kSlotRowLayout = 2455;
constexpr int kSlotFirstRows = 1037;
constexpr int kSlotCountDown = 1134;
constexpr int kSlotClose = 290;
constexpr int kSlotRules = 1080;
constexpr int kSlotGo = 436;
constexpr int kSlotTitle = 300;
constexpr int kNoticeText = 531;
constexpr int kRulesText = 530;
constexpr int kGoText = 532;
constexpr int kTitleText = 529;
constexpr int kOpenLastFrame = 20;
constexpr int kLayoutRows = 3;
// Ranks 0 to 28 show the board; 29 and kUnranked show the notice instead.
constexpr int kLastBoardRank = 28;
constexpr float kRowX = 298;
constexpr float kRowTop = 46;
constexpr const char* kCountDownFile = "disassembler/russian/wast_competition.csb";

}  // namespace

LayerTournament* LayerTournament::create() { return engine::createAutoreleased<LayerTournament>(); }

LayerTournament::~LayerTournament() { unschedule(&LayerTournament::onSecondTick); }

bool LayerTournament::init() {
  if (!engine::Layer::init()) return false;
  engine::Node* root = openPopup(this, kSlotLayout, timeline_);
  if (timeline_) timeline_->play(0, kOpenLastFrame, false);
  engine::Node* panel = popupPanel(root);
  notice_ = childBySlot(panel, kSlotNotice);
  if (auto* notice = dynamic_cast<engine::ui::Text*>(notice_.get())) setLocalizedTextLines(notice, kNoticeText, 2);
  readNames();
  // Read again at each opening, so that the scores have grown to the present moment before the
  // rank and the rows are taken from them.
  readEndStars(false);
  const int rank = getUserRank();
  pinnedNode_ = childBySlot(panel, kSlotPinned);
  pinned_ = NodeTournamentRow::create();
  pinned_->bindNode(pinnedNode_.get(), this, rank);
  board_ = dynamic_cast<engine::ui::ScrollView*>(childBySlot(panel, kSlotBoard));
  if (board_) {
    board_->setScrollBarWidth(0);
    board_->addEventListener([this](engine::Ref*, engine::ui::ScrollView::EventType) { updateUserRowVisible(); });
    board_->setInnerContainerSize({board_->getInnerContainerSize().width, kBoardHeight});
    for (int i = 0; i < kOpponents; ++i) {
      engine::Node* row = nullptr;
      // The first three rows are already in the layout, named by the slot's name plus 1, 2 or 3;
      // the rest are created from the row layout.
      if (i < kLayoutRows) {
        row = board_->getChildByName(getNameById(kSlotFirstRows) + std::to_string(i + 1));
      } else if ((row = createSlotLayout(kSlotRowLayout))) {
        board_->addChild(row);
      }
      // Row 0 sits at y 2219 and row 29 at 44, so the 30 rows just fill the 2265 high container. A
      // change in row count or step needs a new kBoardHeight.
      if (row) row->setPosition(kRowX, kBoardHeight - kRowTop - kRowStep * static_cast<float>(i));
      // Bound even when no node was found, so the index in rows_ stays equal to the row number.
      NodeTournamentRow* bound = NodeTournamentRow::create();
      bound->bindNode(row, this, i);
      rows_.emplace_back(bound);
    }
  }
  countDown_ = NodeCountDown::create();
  countDown_->bindNode(childBySlot(panel, kSlotCountDown), this, kCountDownFile);
  countDown_->showSeconds(getSecondsLeft());
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  close_ = bindPopupButton(panel, kSlotClose, 0, handler);
  if (auto* rules = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotRules)))
    setLocalizedTextLines(rules, kRulesText, 2);
  bindPopupButton(panel, kSlotGo, 1, handler);
  setSlotCaption(panel, kSlotGo, kGoText);
  setSlotCaption(panel, kSlotTitle, kTitleText);
  refresh();
  schedule(&LayerTournament::onSecondTick, 1.0f);
  return true;
}

void LayerTournament::refresh() {
  const bool onBoard = getUserRank() <= kLastBoardRank;
  if (notice_) notice_->setVisible(!onBoard);
  if (board_) board_->setVisible(onBoard);
  if (onBoard)
    updateUserRowVisible();
  else if (pinnedNode_)
    pinnedNode_->setVisible(false);
}

void LayerTournament::updateUserRowVisible() {
  if (!board_ || !pinnedNode_) return;
  const int y = static_cast<int>(board_->getInnerContainerPosition().y);
  // Turns the scroll offset into the first row in view, with 4.2 rows visible. At y = -1860 the
  // result is 0: a player at rank 3 is in view and the pinned row hides, while at rank 5 it shows
  // because 4.5 is above 4.2. At y = 0 the view starts at 24.8. The 24.8 and 4.2 depend on the row
  // step and the height of the view.
  const float top = static_cast<float>(std::abs(y)) / -kRowStep + 24.8f;
  const float rank = static_cast<float>(getUserRank());
  pinnedNode_->setVisible(rank + 0.5f < top || rank - 0.5f > top + 4.2f);
}

void LayerTournament::onSecondTick(float) {
  if (countDown_) countDown_->showSeconds(getSecondsLeft());
}

void LayerTournament::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  // Set before closing starts, so another press on either button can't close the popup twice or
  // open a second layer.
  closing_ = true;
  closePopup(this, timeline_.get());
  auto* button = dynamic_cast<engine::ui::Widget*>(sender);
  // Tag 1 is the go button as bound in init; the close button has tag 0 and only closes.
  if (button && button->getTag() == 1) SceneHome::showEventLayer(LayerKindLevelStart);
}
