// The play layer's statics, its start and its end: a layer that goes takes the
// pointers to itself and to its board layers with it, so nothing made later reaches them.
#include "game/board/layer_gameplay.h"

#include "engine/core/event_listener.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble.h"
#include "game/guide/layer_guide.h"
#include "game/guide/layer_guide_hand.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_color_charge_jar.h"
#include "game/play/node_shots_counter.h"

LayerGameplay* LayerGameplay::instance = nullptr;
int LayerGameplay::startTime = 0;
int LayerGameplay::bottomLeftBubble = 0;
std::vector<engine::Vec2> LayerGameplay::bottomBubblePoses;

namespace {

bool isInside(const engine::Node* node, const engine::Node* root) {
  for (const engine::Node* n = node; n != nullptr; n = n->getParent())
    if (n == root) return true;
  return false;
}

}  // namespace

LayerGameplay::LayerGameplay() = default;

LayerGameplay::~LayerGameplay() {
  if (instance == this) instance = nullptr;
  // The children still exist here: the node base releases them after this body.
  if (isInside(Bubble::nodeTopRoot, this)) Bubble::nodeTopRoot = nullptr;
  if (isInside(Bubble::nodeBottomRoot, this)) Bubble::nodeBottomRoot = nullptr;
}

bool LayerGameplay::init() { return engine::Layer::init(); }
