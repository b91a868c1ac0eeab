#include "game/events/timed/layer_shell_event.h"

#include <algorithm>

#include "game/core/settings.h"

namespace {

constexpr const char* kTicketsKey = "shell_ticket";
constexpr int kMostTickets = 10;

}  // namespace

int LayerShellEvent::getTickets() { return std::min(getIntSetting(kTicketsKey, 0), kMostTickets); }

void LayerShellEvent::addTickets(int n) { setIntSetting(kTicketsKey, getTickets() + n); }
