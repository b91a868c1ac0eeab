// The nodes every timed event's home-map icon binds the same way: the holder
// shown while the event runs, the icon layout's timeline resting on frame 0,
// the button, the countdown label ("Text" under its countdown node) and the
// badge with its "Text" label.
#pragma once

#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

struct EventIconNodes {
  engine::RefPtr<engine::Timeline> timeline;
  engine::RefPtr<engine::ui::Widget> button;
  engine::RefPtr<engine::ui::Text> countdown;
  engine::RefPtr<engine::Node> badge;
  engine::RefPtr<engine::ui::Text> badgeLabel;
};

// Binds icon to holder: adds it to parent under name and routes the button's touches to handler.
EventIconNodes bindEventIconNodes(engine::Node* icon, engine::Node* holder, engine::Node* parent, bool running,
                                  int layoutSlot, const char* name, engine::ui::Widget::TouchCallback handler);

// Writes the time left while any is left; the last text stays once it runs out.
void showEventIconCountdown(engine::ui::Text* countdown, int seconds);

// Shows the badge while shown, with count on its label.
void showEventIconBadge(engine::Node* badge, engine::ui::Text* label, bool shown, int count);
