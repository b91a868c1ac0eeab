// The wish wheel event: a day of spins, each taking 10 tickets and possibly
// raising the value, the bonus percentage of a coin and booster bundle the
// player can buy. The class is the wheel's screen (opened from the home icon,
// owned by the node it is added to) and holds the event's class-wide state:
// the stored keys below.
#pragma once

#include <array>
#include <functional>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Timeline;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

inline constexpr char kWishWheelEndKey[] = "wish_wheel_endtime";
inline constexpr char kWishWheelTicketsKey[] = "wwt";
inline constexpr char kWishWheelValueKey[] = "wwreward";
inline constexpr char kWishWheelSpinsKey[] = "ww_spin_times";

class LayerWishWheel final : public engine::Layer {
 public:
  static LayerWishWheel* create();
  ~LayerWishWheel() override;
  const char* getTypeName() const override { return "LayerWishWheel"; }
  bool init() override;
  // Redraws the value, the tickets, the bundle and which of spin or buy is offered.
  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // Pays and decides a spin at once, then turns the wheel onto its segment;
  // the tickets and the value are shown when it stops.
  void spin();

  static constexpr float kTurnSeconds = 6.0f;
  static constexpr float kTurnDegrees = 4320.0f;
  // The four steps of a pulse: up, down (its smallest point), up again, back.
  static constexpr std::array<float, 4> kPulseSeconds{0.2f, 0.233f, 0.3f, 0.1f};

  static constexpr int kTicketsPerSpin = 10;
  static constexpr int kBaseValue = 30;
  static constexpr int kSegments = 8;
  static constexpr int kBundleSize = 5;
  // The Java message of the bundle's purchase.
  static constexpr int kBuyMessage = 81;

  // Seconds until the event ends; -1 while it does not run.
  static int getSecondsLeft();
  // A new run: 10 tickets, the base value, no spins.
  static void resetEvent();
  static bool shouldAutoShow() { return false; }
  static void markShownNow() {}

  // Stored tickets, never below 0.
  static int getTickets();
  static void addTickets(int count);
  // Stored value, never below the base value.
  static int getValue();
  static void setValue(int value);
  static int getSpinTimes();
  // Rest angle of the wheel for the value; 0 for a value not on the wheel.
  static int getWheelAngle();
  static int wheelAngleOf(int value);
  // Amount of bundle entry at the value: single precision, above 1000 cut to thousands.
  static int rewardAmount(int entry, int value);

  // The segment a spin lands on after spinsBefore spins: drawn again while locked.
  static int drawSegment(int spinsBefore);
  static bool segmentOpen(int segment, int spinsBefore);
  // What a spin decided: its segment (-1 when no spin was paid) and whether it raised the value.
  struct SpinOutcome {
    int segment = -1;
    bool raised = false;
  };
  // A spin decided at its start, in one store transaction: the tickets taken,
  // the spin counted, the segment drawn and the value raised when the
  // segment's percentage is above it. With fewer than 10 tickets nothing is
  // stored and no spin is made.
  static SpinOutcome startSpin();

  static const std::array<int, kSegments> wheelPercent;
  static const std::array<int, kBundleSize> rewardCount;
  static const std::array<int, kBundleSize> rewardItems;

  // The run's end, -1 until read; the scheduler sets it when it starts the event.
  static inline int endTime = -1;
  // The random source of the draws (0..RAND_MAX); tests may set a sequence.
  static inline std::function<int()> random;

  engine::Node* wheel() const { return wheel_.get(); }
  engine::ui::Widget* spinButton() const { return spin_.get(); }
  engine::ui::Widget* buyButton() const { return buy_.get(); }
  engine::ui::Widget* closeButton() const { return close_.get(); }
  engine::ui::Text* valueLabel() const { return value_.get(); }
  engine::ui::Text* ticketsLabel() const { return tickets_.get(); }
  engine::ui::Text* rewardLabel(int entry) const { return rewards_[static_cast<std::size_t>(entry)].get(); }
  engine::Node* spinGroup() const { return spinGroup_.get(); }
  engine::Node* buyGroup() const { return buyGroup_.get(); }
  engine::Node* highlight() const { return highlight_.get(); }
  engine::Node* indicator() const { return indicator_.get(); }
  engine::Node* rewardPanel() const { return rewardPanel_.get(); }
  engine::Node* valueEffect() const { return valueEffect_.get(); }
  engine::Timeline* valueEffectTimeline() const { return valueEffectTimeline_.get(); }

 private:
  // The spin button is enabled only while a spin can be paid.
  void setButtonsEnabled(bool enabled);
  // The spin group with 10 tickets or more, else the buy group.
  void showSpinOrBuy();
  void onTurnEnded(const SpinOutcome& outcome);
  // A second after the spark: the spin button's beat shows the taken tickets; a raise shows the value.
  void settleSpin(const SpinOutcome& outcome);
  void showSpentTickets();
  // Stars thrown about the pointer as the wheel stops.
  void burstStars();
  // The raised value's spark jumps from the pointer to the value label.
  void flySpark();

  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::Node> wheel_;
  engine::RefPtr<engine::ui::Widget> spin_;
  engine::RefPtr<engine::ui::Widget> buy_;
  engine::RefPtr<engine::ui::Widget> close_;
  engine::RefPtr<engine::ui::Text> value_;
  engine::RefPtr<engine::ui::Text> tickets_;
  std::array<engine::RefPtr<engine::ui::Text>, kBundleSize> rewards_;
  engine::RefPtr<engine::Node> spinGroup_;
  engine::RefPtr<engine::Node> buyGroup_;
  engine::RefPtr<engine::Node> highlight_;
  engine::RefPtr<engine::Node> indicator_;
  engine::RefPtr<engine::Node> pointer_;
  engine::RefPtr<engine::Node> valueEffect_;
  engine::RefPtr<engine::Timeline> valueEffectTimeline_;
  engine::RefPtr<engine::Node> rewardPanel_;
  // From a spin's start until its tickets are shown: no second spin meanwhile.
  bool spinning_ = false;
  bool closing_ = false;
};
