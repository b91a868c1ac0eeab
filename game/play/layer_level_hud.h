// The in-level HUD: the fixed controls around the board during a level. The
// goal (counter, icon or progress bar by the level's mode), the coins picked
// up in the level, the coin counter and the star meter, the four booster
// buttons, the cancel button of an armed special ball, the settings button
// and the counters of the running collection events. The play layer creates
// one in its set-up and owns it; board code moves the goal counter, adds level
// coins and flies things to its icons.
#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"

namespace engine {
class SkeletonAnimation;
}
namespace engine::ui {
class LoadingBar;
class Widget;
}  // namespace engine::ui

class BoardInterface;
class ItemCoins;
class ItemStarMeter;
class NodeBoosterButton;
class NodeMagicPairTickets;
class NodeMiniGameTicket;
class NodeMergeTicketCounter;
class NodeWishWheelTickets;
class TreasureExpressTicket;

class LayerLevelHud final : public engine::Layer {
 public:
  static constexpr int kBoosterButtons = 4;
  static constexpr int kEventCounters = 5;

  static LayerLevelHud* create();
  ~LayerLevelHud() override;
  const char* getTypeName() const override { return "LayerLevelHud"; }
  // Builds the layout and its widgets for the current level (a missing layout leaves the counters only).
  bool init() override;

  // Goal counter = n; its maximum grows to n when n is larger.
  void setTargetCount(int n);
  // Goal counter += delta, not below 0, shown in the goal label; the tibbo head
  // smiles (mode 2) or the progress bar follows (modes 4 and 7).
  void changeTargetCount(int delta);
  // Coins earned in the level += delta, not below 0, shown with thousands separators.
  static void changeCoins(int delta);
  // Coins earned += delta at once, shown only when landCoins says they arrived.
  static void countCoinsOnTheWay(int delta);
  static void landCoins(int delta);
  engine::Vec2 getTargetIconWorldPosition() const;
  engine::Vec2 getCoinsIconWorldPosition() const;
  // The board the HUD serves, handed on to its booster buttons; the cancel button takes its armed ball back.
  void setBoard(BoardInterface* servedBoard);
  BoardInterface* board() const { return board_; }
  // The booster bar shows while no special ball is armed, the cancel button while one is.
  void refreshBoosterBar();
  // After a special ball was shot: the booster bar back, the cancel button away.
  void showBoosterBar();
  // The hint on each booster button whose free introduction runs.
  void showNewBoosterGuides();
  // The visible event counters one under another at the right edge, below the blue jar when it is on.
  void layoutEventCounters();
  // The press look of the cancel (tag 0) and settings (tag 1) buttons; a release acts.
  void onButtonTouch(engine::Ref* sender, int type);

  // Coins earned in the current level.
  static int coinsCount;
  // Of those, the coins still flying to the HUD: the label does not show them yet.
  static int coinsOnTheWay;
  // Which collection events run, in counter order (magic pair, mini game, merge,
  // wish wheel, treasure express); their counters show only while they run.
  static std::array<bool, kEventCounters> runningEvents;

  int targetCount = 0;
  int targetMax = 0;
  int level = 0;
  bool boosterBarShown = true;

  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> timeline;
  engine::RefPtr<engine::Node> topGroup;
  engine::RefPtr<engine::Node> goalBarGroup;
  engine::RefPtr<engine::ui::LoadingBar> goalBar;
  engine::RefPtr<engine::Node> goalBarPicture;
  engine::RefPtr<engine::Node> boosterBar;
  engine::RefPtr<engine::ui::Widget> cancelButton;
  engine::RefPtr<engine::ui::Widget> settingsButton;
  engine::RefPtr<engine::Node> goalGroup;
  engine::RefPtr<engine::Node> goalIcon;
  engine::RefPtr<engine::Node> goalLabel;
  engine::RefPtr<engine::Node> coinsIcon;
  engine::RefPtr<engine::Node> coinsLabel;
  engine::RefPtr<ItemCoins> coins;
  engine::RefPtr<ItemStarMeter> starMeter;
  std::array<engine::RefPtr<NodeBoosterButton>, kBoosterButtons> boosterButtons;
  std::array<engine::RefPtr<engine::Node>, kEventCounters> eventCounters;
  // The treasure express's counter, bound to the last event holder; it shows while the sale runs.
  engine::RefPtr<NodeWishWheelTickets> wishWheelTickets;
  engine::RefPtr<TreasureExpressTicket> treasureTicket;
  engine::RefPtr<NodeMagicPairTickets> magicPairTickets;
  engine::RefPtr<NodeMiniGameTicket> miniGameTickets;
  engine::RefPtr<NodeMergeTicketCounter> mergeTickets;
  engine::RefPtr<engine::SkeletonAnimation> tibboHead;

 private:
  void dressGoal();
  void bindWidgets();
  void refreshCoinsLabel();
  // The HUD whose label changeCoins refreshes; null while none exists.
  static LayerLevelHud* current_;
  BoardInterface* board_ = nullptr;
};
