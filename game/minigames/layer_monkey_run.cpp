#include "game/minigames/layer_monkey_run.h"

#include "game/core/settings.h"

void LayerMonkeyRun::addTickets(int n) {
  constexpr const char* kTicketsKey = "monkey_run_ticket";
  setIntSetting(kTicketsKey, getIntSetting(kTicketsKey, 0) + n);
}
