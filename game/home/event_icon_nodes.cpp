/*
 * Gathers an event icon's parts by walking from the holder to the button and from there to the
 * countdown and the badge, so a part that is not found leaves its field null. The two show
 * functions then write to those parts.
 */
#include "game/home/event_icon_nodes.h"

#include <string>
#include <utility>

#include "engine/layout/layout_reader.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"

namespace {

constexpr int kSlotButton = 385;
constexpr int kSlotCountdown = 298;
constexpr int kSlotBadge = 743;
constexpr const char* kText = "Text";

}  // namespace

EventIconNodes bindEventIconNodes(engine::Node* icon, engine::Node* holder, engine::Node* parent, bool running,
                                  int layoutSlot, const char* name, engine::ui::Widget::TouchCallback handler) {
  EventIconNodes nodes;
  if (holder) {
    holder->setVisible(running);
    nodes.timeline = engine::LayoutReader::createTimeline(getNameById(layoutSlot));
    if (nodes.timeline) {
      nodes.timeline->runOn(holder);
      nodes.timeline->gotoFrameAndPause(0);
    }
  }
  if (parent) parent->addChild(icon, 0, name);
  // The button is looked up under holder, not under icon, and the cast gives null when the node
  // there is no widget; the handler is then never attached.
  nodes.button = dynamic_cast<engine::ui::Widget*>(childBySlot(holder, kSlotButton));
  if (nodes.button) nodes.button->addTouchEventListener(std::move(handler));
  engine::Node* countdownHolder = childBySlot(nodes.button.get(), kSlotCountdown);
  nodes.countdown = countdownHolder ? countdownHolder->getChildByName<engine::ui::Text>(kText) : nullptr;
  nodes.badge = childBySlot(nodes.button.get(), kSlotBadge);
  nodes.badgeLabel = nodes.badge ? nodes.badge->getChildByName<engine::ui::Text>(kText) : nullptr;
  return nodes;
}

void showEventIconCountdown(engine::ui::Text* countdown, int seconds) {
  if (seconds > 0) setFittedText(countdown, formatCountdown(seconds));
}

void showEventIconBadge(engine::Node* badge, engine::ui::Text* label, bool shown, int count) {
  if (badge) badge->setVisible(shown);
  // A hidden badge keeps its old number, since the label is written just when shown is true.
  if (shown) setFittedText(label, std::to_string(count));
}
