// A ticket counter on the play HUD of an event that pays in tickets (the card
// pair, the monkey run): shown while the event runs, "x" and the tickets of
// the running level, and a ticket that flies into it when tickets are won.
// The count holds the level's tickets until the level-win row hands them to
// the event. The HUD binds one counter of each event and owns it.
#pragma once

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"

class EventTicketCounter : public engine::Node {
 public:
  // Binds the HUD child, joins the parent, starts the level's count at 0.
  void bindNode(engine::Node* holder, engine::Node* parent);
  // The label: "x" and the level's count.
  void refresh();
  // The holder shows while the run is on.
  void updateVisible();

  engine::RefPtr<engine::Node> holder;
  engine::RefPtr<engine::Timeline> timeline;
  engine::RefPtr<engine::ui::Text> label;

 protected:
  struct Look {
    int timelineSlot;
    float flightSeconds;
    int (*secondsLeft)();
    int runSeconds;
  };
  EventTicketCounter(const Look& look, int& count) : look_(look), count_(count) {}
  // A ticket and its trail fly from the world position into the counter, whose
  // label follows 1/3 s after the landing.
  void fly(const engine::Vec2& from);

 private:
  bool runIsOn() const;
  Look look_;
  int& count_;
};
