// The treasure wheel: a 24-hour paid event of two eight-segment wheels, one
// paying coins, one paying item 1. Each bought spin turns both; a right-wheel
// segment won once is marked and pays 100 from then on. The run's state lives
// in the "treasure_wheel_*" keys; the screen is owned by the home scene.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <utility>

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

inline constexpr char kTreasureWheelEndKey[] = "treasure_wheel_endtime";
inline constexpr const char* kNotificationTreasureWheelClaimed = "treasure_wheel_claimed";

class LayerTreasureWheel final : public engine::Layer {
 public:
  static LayerTreasureWheel* create();
  ~LayerTreasureWheel() override;
  const char* getTypeName() const override { return "LayerTreasureWheel"; }
  bool init() override;

  static constexpr int kSegments = 8;
  static constexpr int kMarkedReward = 100;
  static constexpr int kBuyMessage = 62;
  static constexpr int kProduct = 12;
  static constexpr float kTurnSeconds = 3.9f;
  static const std::array<int, kSegments> rewardCoinsCount;
  static const std::array<int, kSegments> rewardBoosterCount;

  static int getSecondsLeft();
  static bool shouldAutoShow();
  static void markShownNow();
  static void resetEvent();
  // A new run started because the stored end lay far ahead (a clock set
  // back): the run's state is reset, but a bought spin not yet used is kept,
  // counted as the new run's first purchase.
  static void restartKeepingBoughtSpin();
  static void setBought(bool bought);
  static bool isBought();
  static int getBoughtTimes();
  // Segment 0 always counts as marked; a segment outside 0..7 never.
  static bool isSegmentMarked(int segment);
  static int countMarkedSegments();
  // Marks one segment 0..7, keeping the other stored fields; others are ignored.
  static void markSegment(int segment);
  static int getCoinReward();
  static int getBoosterReward();
  // The right wheel's stop for the t-th bought spin of the run, from draws of
  // 0..7: spins 1..3 avoid the marked segments, spin 4 stops on a marked one,
  // later spins take one draw.
  static int chooseRightSegment(int boughtTimes, const std::function<int()>& draw);

  // The wheel's popups: opens the layout of the slot on popup, fills the named
  // texts with their rows of the wheel's text table and routes the buttons
  // "Button_close", "Button_buy" and "Button_ok" to handler; the panel or null.
  static engine::Node* openWheelPopup(engine::Node* popup, int layoutSlot, engine::RefPtr<engine::Timeline>& timeline,
                                      std::initializer_list<std::pair<const char*, int>> rows,
                                      const std::function<void(engine::Ref*, engine::ui::TouchEventType)>& handler);

  static inline int endTime = -1;
  static inline int rewardIndexLeft = 0;
  static inline int rewardIndexRight = 0;
  // What the spin in progress paid, as its result popup shows it.
  static inline int wonCoins = 0;
  static inline int wonItems = 0;

  // A spin's pay in one store step, at its start: the coins and items of the
  // stops in `rewardIndexLeft` / `rewardIndexRight`, the bought spin spent and
  // a newly won right segment marked. The wheels and popups only show it.
  static void paySpin();

  void refresh();
  void spinWheels();
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void onSecondTick(float dt);

  engine::Node* panel() const { return panel_.get(); }
  NodeCountDown* countDown() const { return countDown_.get(); }
  bool isSpinning() const { return spinning_; }

 private:
  void onRewardClaimed();
  void setButtonsEnabled(bool enabled);
  engine::Node* segmentNode(const char* what, int segment) const;

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Node> panel_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<NodeCountDown> countDown_;
  bool firstClose_ = true;
  bool closing_ = false;
  bool spinning_ = false;
  bool wonMarked_ = false;
};
