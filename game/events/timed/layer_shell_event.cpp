/*
 * Keeps the event's progress in integer settings and decides whether the screen may open by
 * itself. The readers supply a default and bound what they load, so an unset floor reads as no
 * climb while an unset ticket key reads as ten. shouldAutoShow checks the time left and the
 * tickets first, then the time that markShownNow stored.
 */
#include "game/events/timed/layer_shell_event.h"

#include <algorithm>

#include "game/core/game_clock.h"
#include "game/core/settings.h"

namespace {

constexpr const char* kShownKey = "last_shell_showtime";
constexpr int kRunSeconds = 259200;
// A run that started this recently opens its screen even without tickets.
constexpr int kFreshRunSeconds = 14;
constexpr int kShowInterval = 900;

}  // namespace

int LayerShellEvent::getTickets() { return std::min(getIntSetting(kTicketsKey, kMostTickets), kMostTickets); }

// The owned tickets are capped before adding: a stored 12 counts as 10, so adding 1 stores 11,
// which reads as 10 again.
void LayerShellEvent::addTickets(int n) { setIntSetting(kTicketsKey, getTickets() + n); }

int LayerShellEvent::getFloor() { return std::clamp(getIntSetting(kFloorKey, -1), -1, kTopFloor); }

int LayerShellEvent::getGhostFloor() { return std::clamp(getIntSetting(kGhostFloorKey, -1), -1, kTopFloor); }

int LayerShellEvent::getTreats() { return std::clamp(getIntSetting(kTreatsKey, 0), 0, kMostTreats); }

void LayerShellEvent::resetEvent() { endClimb(); }

void LayerShellEvent::endClimb() {
  setIntSetting(kTicketsKey, 0);
  setIntSetting(kFloorKey, -1);
  setIntSetting(kGhostFloorKey, -1);
  setIntSetting(kTreatsKey, 0);
}

void LayerShellEvent::markShownNow() { setIntSetting(kShownKey, getNowSecs()); }

bool LayerShellEvent::shouldAutoShow() {
  const int end = loadEventEnd(endTime, kShellEndKey);
  const int left = end - getNowSecs();
  // With a grace of 14 s, the time left must lie in 259186..259200.
  const bool fresh = left >= kRunSeconds - kFreshRunSeconds && left <= kRunSeconds;
  const bool ticketed = left > 0 && left <= kRunSeconds && getIntSetting(kTicketsKey, kMostTickets) >= kMostTickets;
  if (!fresh && !ticketed) return false;
  const int shown = getIntSetting(kShownKey, 0);
  return shown == 0 || getNowSecs() - shown > kShowInterval;
}
