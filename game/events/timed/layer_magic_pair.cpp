#include "game/events/timed/layer_magic_pair.h"

#include <algorithm>

#include "game/core/settings.h"

namespace {

constexpr const char* kTicketsKey = "magicpair_run_ticket";
constexpr int kStartingTickets = 30;

}  // namespace

int LayerMagicPair::getTickets() { return std::max(0, getIntSetting(kTicketsKey, kStartingTickets)); }

void LayerMagicPair::addTickets(int n) { setIntSetting(kTicketsKey, getTickets() + n); }
