/*
 * Hangs the task icon under its holder; without a holder it does nothing.
 */
#include "game/events/board/asia_journey_standins.h"

void AsiaJourneyTaskIcon::bindNode(engine::Node* holder, engine::Node*) {
  if (holder) holder->addChild(this);
}
