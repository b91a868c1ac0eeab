// The piggy bank: from level 25, periods of six days in which every won level
// drops coins into the bank, up to 65,000; from 40,000 the player may buy the
// bank out with one real-money purchase. Each period is followed by a pause of
// six days. The statics keep the "piggy_" keys (read and written at once); the
// layer is the bank's popup, opened by the home chooser or the home icon and
// owned by the home scene it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
namespace ui {
class Text;
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

class NodeCountDown;

inline constexpr const char* kPiggyCoinsKey = "piggy_coins";
inline constexpr const char* kPiggyEndTimeKey = "piggy_endtime";
inline constexpr const char* kPiggyBoughtKey = "piggy_buy";
inline constexpr const char* kPiggyShowKey = "piggy_show";
inline constexpr const char* kPiggyGuideKey = "piggy_guide";
inline constexpr const char* kNotificationPiggyCountChanged = "piggy_count_change";

class LayerPiggyBank final : public engine::Layer {
 public:
  static LayerPiggyBank* create();
  ~LayerPiggyBank() override;
  const char* getTypeName() const override { return "LayerPiggyBank"; }
  bool init() override;

  // Seconds left of the running period; -1 below level 25 and in the pause.
  // Starts a new period when none was stored, the pause is over or the stored
  // end lies more than a period ahead.
  static int getSecondsLeft();
  // A fresh period from now: no coins, not bought, no automatic show yet.
  static void resetEvent();
  // The stored coins, read as 0..65,000.
  static int getCoins();
  // Coins (capped as read) + n, never below 0; posts "piggy_count_change".
  static void addPiggyCoins(int n);
  static bool isBought();
  static void setBought();
  // The home chooser's ladder: the period's start, buyable, full, last day.
  static bool shouldAutoShow();
  static void markShownNow();

  // Buy button, progress bar, and the message or the last-day panel.
  void refresh();
  // Close (tag 0), buy (tag 1), help (tag 2).
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // The countdown, once a second.
  void tick(float dt);

  static constexpr int fullCoinsCount = 65000;
  static constexpr int openCoinsCount = 40000;
  static constexpr int kPeriodSeconds = 518400;
  static constexpr int kLastDaySeconds = 86399;
  static constexpr int kFirstLevel = 25;
  static constexpr int kBuyMessage = 68;

  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> timeline;
  engine::ui::Widget* buyButton = nullptr;
  engine::Node* priceLabel = nullptr;
  engine::Node* lockedLabel = nullptr;
  engine::ui::Widget* progressBar = nullptr;
  engine::Node* lastDayPanel = nullptr;
  engine::ui::Text* message = nullptr;
  NodeCountDown* countDown = nullptr;

 private:
  bool closing_ = false;
};

// The bank's help: how the bank fills and pays. Added beside the bank popup.
class LayerPiggyBankHelp final : public engine::Layer {
 public:
  static LayerPiggyBankHelp* create();
  const char* getTypeName() const override { return "LayerPiggyBankHelp"; }
  bool init() override;
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::RefPtr<engine::Timeline> timeline;

 private:
  bool closing_ = false;
};
