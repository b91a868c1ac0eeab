// The wish wheel's ticket counter on the play HUD. A popped ticket bubble flies
// its tickets into it; the count holds the tickets of the running level until
// the level-win row moves them into the stored count (and the give-up
// confirmation warns of them). The HUD binds one counter and owns it.
#pragma once

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"

class NodeWishWheelTickets final : public engine::Node {
 public:
  static NodeWishWheelTickets* create();
  const char* getTypeName() const override { return "NodeWishWheelTickets"; }
  ~NodeWishWheelTickets() override;

  // Tickets collected in the running level: 0 at the HUD's bind.
  static int levelTickets;
  // The counter the HUD bound last, null while none is up.
  static NodeWishWheelTickets* bound;

  void bindNode(engine::Node* counter, engine::Node* parent);
  void refresh();
  // The counter shows only while the event runs; tickets still count after its end.
  void updateVisible();
  // Adds count tickets at once and flies a ticket from the world position into
  // the bound counter, whose label follows when the flight has landed.
  static void flyTickets(const engine::Vec2& from, int count);

  engine::Node* counter() const { return counter_.get(); }
  engine::ui::Text* label() const { return label_.get(); }

 private:
  engine::RefPtr<engine::Node> counter_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Text> label_;
};
