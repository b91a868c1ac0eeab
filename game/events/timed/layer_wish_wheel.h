// The wish wheel event: a day of spins, each taking 10 tickets and possibly
// raising the value, the bonus percentage of a coin and booster bundle the
// player can buy. Class-wide state only: the stored keys below.
#pragma once

#include <array>
#include <functional>

inline constexpr char kWishWheelEndKey[] = "wish_wheel_endtime";
inline constexpr char kWishWheelTicketsKey[] = "wwt";
inline constexpr char kWishWheelValueKey[] = "wwreward";
inline constexpr char kWishWheelSpinsKey[] = "ww_spin_times";

class LayerWishWheel final {
 public:
  LayerWishWheel() = delete;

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
  // A spin's stored outcome: counts the spin and draws its segment.
  static int startSpin();
  // What the turn's end settles: the tickets taken, the value raised when above.
  static void finishSpin(int segment);

  static const std::array<int, kSegments> wheelPercent;
  static const std::array<int, kBundleSize> rewardCount;
  static const std::array<int, kBundleSize> rewardItems;

  // The run's end, -1 until read; the scheduler sets it when it starts the event.
  static inline int endTime = -1;
  // The random source of the draws (0..RAND_MAX); tests may set a sequence.
  static inline std::function<int()> random;
};
