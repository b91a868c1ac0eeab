// The level-win popup that closes a won level: the win animation, the level's
// coins paid out, the won stars dropped in one by one, each running event's
// share of the win, the win's analytics and the time of the last win. Its
// buttons go on to the next level. The play layer adds it; it belongs to that layer.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Ref;
class Timeline;
namespace ui {
class Text;
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

inline constexpr const char* kLastWinTimeKey = "last_win_time";

class HeldCoins;

class LayerLevelWin final : public engine::Layer {
 public:
  static LayerLevelWin* create();
  LayerLevelWin();
  ~LayerLevelWin() override;
  const char* getTypeName() const override { return "LayerLevelWin"; }

  // Builds the popup, counts the win toward the chest and the passes and stores the time of this win.
  bool init() override;
  // The coin reward, the win's analytics, then the timed coin and star steps.
  // The win is stored here in one transaction: its coins and receipt, the house
  // stars, the star chest's stars, the event rows' shares and the won level
  // (the next level is current from now on, so a relaunch does not replay it).
  void reportWinAnalytics();
  // Each running event's share of the win, for the level's stars, stored now,
  // once; the rows that show them are made and held until showEventRows.
  void grantEventWinRewards(int stars);
  // The held event rows placed on the popup, each with its flying effect.
  void showEventRows();
  // The flying effect toward event row r.
  void flyWinEventItem(int row);
  // Game-clock seconds since the win before this one; 0 before any.
  static int secondsSinceLastWin();
  // Both buttons: the press look; a release goes on to the next level, once.
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // The level reward: 100 coins and 10 more per 95 levels, raised by the bonus percent.
  static int levelReward(int level, int bonusPercent);

  // Game-clock second of the win before this one; 0 before any win.
  static int lastWinTime;
  // Releases of the popup's buttons since start-up; they space the interstitials.
  static int pressCount;

  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> rootTimeline;
  engine::RefPtr<engine::Node> starPanel;
  engine::RefPtr<engine::Timeline> starPanelTimeline;
  std::array<engine::RefPtr<engine::Node>, 3> stars;
  engine::RefPtr<engine::ui::Text> collectedLabel;
  engine::RefPtr<engine::ui::Text> rewardLabel;
  engine::RefPtr<engine::ui::Text> totalLabel;
  engine::RefPtr<engine::Node> bonusMarker;

 private:
  // Shows the coin step (labels, counters, the doubled share) of coins stored at the win.
  void showCoinStep();
  void dropStar(int index);
  void landStar(int index);
  void goOn();
  // The y of event row r: one under the other from the top, higher on a tall screen.
  static float rowY(int row);
  // The jackpot row shows its turn of five tickets into a free drop (stored with
  // the win) a while after its flight.
  static void showJackpotConversion(engine::Layer* jackpotRow, int row);

  struct HeldRow {
    engine::RefPtr<engine::Layer> layer;
    std::string name;
    bool jackpot = false;
  };
  // The rows made with the win's shares, not placed yet.
  std::vector<HeldRow> heldRows_;
  bool rowsShown_ = false;
  // The level this popup won; 0 until the win is stored.
  int wonLevel_ = 0;

  int starCount_ = 0;
  int collected_ = 0;
  int reward_ = 0;
  int total_ = 0;
  bool doubled_ = false;
  bool coinStepShown_ = false;
  bool rowsGranted_ = false;
  bool leaving_ = false;
  // The win's coins, stored with the win, while the coin step has not shown them.
  std::unique_ptr<HeldCoins> coinsHeld_;
  // The doubled share of the coins, stored with the win, while its flight has not started.
  std::unique_ptr<HeldCoins> doublingHeld_;
  engine::RefPtr<engine::Node> doublingPulse_;
};
