#include "game/events/timed/layer_wish_wheel.h"

#include <algorithm>

#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/core/settings.h"
#include "game/events/timed/timed_event_state.h"

const std::array<int, LayerWishWheel::kSegments> LayerWishWheel::wheelPercent{100, 50, 200, 30, 120, 90, 160, 70};
const std::array<int, LayerWishWheel::kBundleSize> LayerWishWheel::rewardCount{18000, 2, 2, 2, 2};
// Coins first, then four boosters by item id.
const std::array<int, LayerWishWheel::kBundleSize> LayerWishWheel::rewardItems{14, 0, 2, 1, 5};

int LayerWishWheel::getSecondsLeft() { return eventSecondsLeft(endTime, kWishWheelEndKey, kOneDayRunWindow); }

void LayerWishWheel::resetEvent() {
  setIntSetting(kWishWheelSpinsKey, 0);
  setIntSetting(kWishWheelValueKey, kBaseValue);
  setIntSetting(kWishWheelTicketsKey, kTicketsPerSpin);
}

int LayerWishWheel::getTickets() { return std::max(getIntSetting(kWishWheelTicketsKey, kTicketsPerSpin), 0); }
void LayerWishWheel::addTickets(int count) { setIntSetting(kWishWheelTicketsKey, getTickets() + count); }

int LayerWishWheel::getValue() {
  const int value = getIntSetting(kWishWheelValueKey, kBaseValue);
  return value < kBaseValue + 1 ? kBaseValue : value;
}
void LayerWishWheel::setValue(int value) { setIntSetting(kWishWheelValueKey, value); }
int LayerWishWheel::getSpinTimes() { return getIntSetting(kWishWheelSpinsKey, 0); }

int LayerWishWheel::wheelAngleOf(int value) {
  for (int k = 0; k < kSegments; ++k)
    if (wheelPercent[static_cast<std::size_t>(k)] == value) return k * 45;
  return 0;
}
int LayerWishWheel::getWheelAngle() { return wheelAngleOf(getValue()); }

int LayerWishWheel::rewardAmount(int entry, int value) {
  if (entry < 0 || entry >= kBundleSize) return 0;
  const float factor = static_cast<float>(value) / 100.0f + 1.0f;
  const int amount = static_cast<int>(factor * static_cast<float>(rewardCount[static_cast<std::size_t>(entry)]));
  return amount > 1000 ? amount / 1000 * 1000 : amount;
}

bool LayerWishWheel::segmentOpen(int segment, int spinsBefore) {
  switch (segment) {
    case 0: return spinsBefore >= 3;
    case 2: return spinsBefore >= 10;
    case 4: return spinsBefore >= 5;
    case 6: return spinsBefore >= 7;
    default: return true;
  }
}

int LayerWishWheel::drawSegment(int spinsBefore) {
  int segment = 0;
  do {
    segment = (random ? random() : engine::Random::next()) % kSegments;
    if (segment < 0) segment += kSegments;
  } while (!segmentOpen(segment, spinsBefore));
  return segment;
}

int LayerWishWheel::startSpin() {
  const int spins = getSpinTimes();
  setIntSetting(kWishWheelSpinsKey, spins + 1);
  const int segment = drawSegment(spins);
  ENGINE_LOG_INFO("wish wheel: spin %d lands on %d %%", spins + 1, wheelPercent[static_cast<std::size_t>(segment)]);
  return segment;
}

void LayerWishWheel::finishSpin(int segment) {
  setIntSetting(kWishWheelTicketsKey, getTickets() - kTicketsPerSpin);
  const int percent = wheelPercent[static_cast<std::size_t>(segment % kSegments)];
  if (percent > getValue()) setValue(percent);
}
