/*
 * Ties the sale's remaining time to an icon on the home map. bindNode collects the icon's nodes,
 * starts the looping animation and schedules tick, which moves the particle to the animated node
 * and then lets refresh update visibility and countdown. The plain pointers refer to nodes in the
 * holder's tree, so they are good only while that tree keeps those nodes.
 */
#include "game/shop/node_magical_sale_icon.h"

#include "engine/layout/timeline.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/event_icon_nodes.h"
#include "game/home/scene_home.h"
#include "game/shop/layer_magical_sale.h"

namespace {

constexpr int kSlotTimeline = 3376;
constexpr int kSlotFollowed = 3379;
constexpr int kSlotParticleHolder = 3380;
constexpr int kLoopLastFrame = 180;
constexpr float kTickSeconds = 1.0f / 60.0f;
constexpr const char* kParticleFile = "terrible/trav_mexico.plist";

// Both ends are excluded: with 0 seconds left, or with the full kTwoDayRunWindow left, the sale
// does not count as running.
bool running() {
  const int left = LayerMagicalSale::getSecondsLeft();
  return left > 0 && left < kTwoDayRunWindow;
}

}  // namespace

NodeMagicalSaleIcon* NodeMagicalSaleIcon::create() { return engine::createAutoreleased<NodeMagicalSaleIcon>(); }

void NodeMagicalSaleIcon::bindNode(engine::Node* holderNode, engine::Node* parent) {
  // Set first, because refresh returns early without a holder.
  holder = holderNode;
  EventIconNodes nodes = bindEventIconNodes(this, holderNode, parent, running(), kSlotTimeline, "NodeMagicalSaleIcon",
                                            [this](engine::Ref* s, engine::ui::TouchEventType t) { onTouch(s, t); });
  timeline = nodes.timeline;
  if (timeline) timeline->play(0, kLoopLastFrame, true);
  iconButton = nodes.button.get();
  countdownLabel = nodes.countdown.get();
  followed = childBySlot(iconButton, kSlotFollowed);
  // Sets the right visibility at once, so the icon does not wait for the first tick.
  refresh();
  schedule(&NodeMagicalSaleIcon::tick, kTickSeconds);
  if (engine::Node* particleHolder = childBySlot(iconButton, kSlotParticleHolder)) {
    particles = engine::ParticleSystem::create(kParticleFile);
    // The particle holder owns the particle system; the member is only a plain pointer to it, and
    // null if creation failed, which tick checks.
    if (particles) particleHolder->addChild(particles);
  }
}

void NodeMagicalSaleIcon::refresh() {
  if (!holder) return;
  const bool shows = running();
  holder->setVisible(shows);
  // The text is left alone while the icon is hidden.
  if (shows) setFittedText(countdownLabel, formatCountdown(LayerMagicalSale::getSecondsLeft()));
}

void NodeMagicalSaleIcon::tick(float) {
  if (particles && followed) {
    // Copies a position local to the followed node's parent, so the two coincide only if the
    // particle holder shares that parent's origin and scale.
    particles->setPosition(followed->getPosition());
    particles->setVisible(followed->isVisible());
  }
  refresh();
}

void NodeMagicalSaleIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound("bd_she_profile", false);
  SceneHome::showEventLayer(LayerKindMagicalSale);
}
