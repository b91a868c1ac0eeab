/*
 * Takes over a placeholder node, rests its timeline, spins its glows and writes the time when told
 * to. The placeholder and the nodes below it are kept as plain pointers, so they must live as long
 * as showSeconds may be called.
 */
#include "game/events/timed/node_count_down.h"

#include "engine/actions/action_repeat.h"
#include "engine/actions/action_transform.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"

namespace {

constexpr int kSlotName = 1134;
constexpr int kSlotBox = 2484;
constexpr int kSlotGlows = 2485;
constexpr int kSlotGlowA = 2486;
constexpr int kSlotGlowB = 2487;

void spinForever(engine::Node* glow, float seconds, float degrees) {
  if (glow) glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(seconds, degrees)));
}

}  // namespace

NodeCountDown* NodeCountDown::create() { return engine::createAutoreleased<NodeCountDown>(); }

void NodeCountDown::bindNode(engine::Node* placeholderNode, engine::Node* parent, const std::string& timelineFile) {
  placeholder = placeholderNode;
  timeline = engine::LayoutReader::createTimeline(timelineFile);
  if (timeline && placeholder) {
    timeline->runOn(placeholder);
    timeline->play(0, 0, false);
  }
  // create returns an autoreleased node, so joining the parent is what keeps it alive.
  if (parent) parent->addChild(this, 0, getNameById(kSlotName));
  engine::Node* box = childBySlot(placeholder, kSlotBox);
  engine::Node* glows = childBySlot(box, kSlotGlows);
  glowA = childBySlot(glows, kSlotGlowA);
  glowB = childBySlot(glows, kSlotGlowB);
  label = box ? box->getChildByName<engine::ui::Text>("Text") : nullptr;
  // Glow B turns at 360 / 20 = 18 degrees a second, glow A at 720 / 10 = 72, four times as fast.
  spinForever(glowB, kGlowBSeconds, kGlowBDegrees);
  spinForever(glowA, kGlowASeconds, kGlowADegrees);
}

void NodeCountDown::showSeconds(int seconds) { setFittedText(label, formatCountdown(seconds)); }
