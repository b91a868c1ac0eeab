// The star tournament: a contest of the player's stars from won levels against
// 30 simulated opponents whose scores grow over the contest. It keeps its own
// timer: the scheduler asks tryStart each time it runs and then starts the next
// contest with resetEvent, which first pays the finished one's prize by mail.
// The class is the contest's board (owned by the node it is added to) and
// holds the event's class-wide state: the stored keys below and the lists.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Timeline;
namespace ui {
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

class NodeCountDown;
class NodeTournamentRow;

inline constexpr char kTournamentEndKey[] = "tournament_endtime";
inline constexpr char kTournamentUserStarKey[] = "tournament_user_star";
inline constexpr char kTournamentIdxKey[] = "tournament_idx";
inline constexpr char kTournamentShowedKey[] = "tournament_showed";
inline constexpr char kTournamentEndStarsKey[] = "tournament_end_stars";
inline constexpr char kTournamentNamesKey[] = "tournament_names";

class LayerTournament final : public engine::Layer {
 public:
  static LayerTournament* create();
  ~LayerTournament() override;
  const char* getTypeName() const override { return "LayerTournament"; }
  bool init() override;
  // The board while the player has a place in it, else the notice.
  void refresh();
  // The pinned copy of the player's row shows while the own row is scrolled out of sight.
  void updateUserRowVisible();
  void onSecondTick(float dt);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  static constexpr float kBoardHeight = 2265;
  static constexpr float kRowStep = 75;

  static constexpr int kOpponents = 30;
  static constexpr int kUnranked = 30;
  static constexpr int kPrizePlaces = 10;
  static constexpr int kFirstLevel = 31;
  // A contest and its cool-down each last at most this long.
  static constexpr int kWindow = 172800;
  // The text shown as the player's own name.
  static constexpr int kPlayerNameText = 538;

  // Whether the next contest starts now: from level 31, once the last one is at
  // least kWindow s over (or never started); pays the finished one's prize first.
  static bool tryStart();
  // Starts a contest: the prize of the last one, a new index, names and final
  // scores, and an end at the second local midnight from now.
  static void resetEvent();
  // Seconds until the contest ends; -1 while none runs.
  static int getSecondsLeft();
  // The start popup opens by itself once per contest, from level 31.
  static bool shouldAutoShow();
  // A won level's stars, counted only while the contest runs.
  static void addUserStars(int stars);
  // Mails the prize of a top-ten place, ranked against the opponents' final scores.
  static void awardTournament();
  static int rewardCoinsForRank(int rank);
  // 0-based place of the player among the opponents' current scores; ties go to
  // the player; kUnranked without a star or below every opponent.
  static int getUserRank();
  // Name and stars shown in row 0..29 of the board.
  static std::string getName(int row);
  static int getRowStars(int row);
  static int getUserStars();
  static int getContestIndex();

  // Opponents' names and final scores drawn anew from the random source, stored.
  static void generateNames();
  static void generateEndStars();
  // The stored names, drawn anew when the list is not 30 names.
  static void readNames();
  // The opponents' scores from the stored final ones: grown by the part of the
  // contest gone, or final when `full`; drawn anew when the list is not 30.
  static void readEndStars(bool full);

  static const std::array<int, kPrizePlaces> rewardCoins;
  static const std::array<int, kOpponents> endStars;

  // The contest's end, -1 until read.
  static inline int endTime = -1;
  // The opponents' current scores, highest first, and their names.
  static inline std::vector<int> vectorStars;
  static inline std::vector<std::string> names;
  // The random source of the draws (0..RAND_MAX); tests may set a sequence.
  static inline std::function<int()> random;

  engine::ui::ScrollView* board() const { return board_.get(); }
  engine::Node* notice() const { return notice_.get(); }
  NodeTournamentRow* pinnedRow() const { return pinned_.get(); }
  const std::vector<engine::RefPtr<NodeTournamentRow>>& rows() const { return rows_; }
  engine::ui::Widget* closeButton() const { return close_.get(); }

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::ScrollView> board_;
  engine::RefPtr<engine::Node> notice_;
  engine::RefPtr<engine::Node> pinnedNode_;
  engine::RefPtr<NodeTournamentRow> pinned_;
  std::vector<engine::RefPtr<NodeTournamentRow>> rows_;
  engine::RefPtr<NodeCountDown> countDown_;
  engine::RefPtr<engine::ui::Widget> close_;
  bool closing_ = false;

  static int nextRandom();
  static void ensureScores();
  // The opponent a row shows for a player at rank.
  static int opponentOfRow(int row, int rank);
};
