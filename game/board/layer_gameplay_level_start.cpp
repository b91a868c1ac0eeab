// The level start: the shooter bubbles grow in and the board opens for touches.
// The boosters, guides, tickets and colour help of the start come with their features.
#include "engine/actions/actions.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/level/level_store.h"

namespace {
// The first level starts sooner; the board opens a moment after the shooter shows.
constexpr float kFirstLevelShooterDelay = 0.5f;
constexpr float kShooterDelay = 1.5f;
constexpr float kOpenAfterShooter = 0.1f;
}  // namespace

void LayerGameplay::startLevel() {
  const float delay = level == kFirstLevel ? kFirstLevelShooterDelay : kShooterDelay;
  showShooterBubbles(delay, false);
  // Waits on the bubble layer, so that a waiting start never keeps the layer alive.
  bubbleLayer->runAction(engine::Sequence::create(engine::DelayTime::create(delay + kOpenAfterShooter),
                                     engine::CallFunc::create([this] { setBoardTouchable(true); })));
}

void LayerGameplay::placeEventTickets() {}

void LayerGameplay::applyColourHelp() {}
