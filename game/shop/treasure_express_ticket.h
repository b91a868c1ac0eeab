// The treasure-express ticket counter of the in-level HUD. While the sale
// runs, a cleared ticket bubble flies its tickets into it; the count holds the
// tickets of the running level until the level-win row moves them into the
// sale's stock. The HUD binds one counter and owns it.
#pragma once

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"

class TreasureExpressTicket final : public engine::Node {
 public:
  static TreasureExpressTicket* create();
  const char* getTypeName() const override { return "TreasureExpressTicket"; }
  ~TreasureExpressTicket() override;

  // Tickets collected in the running level: 0 at the HUD's bind and at a restart.
  static int levelTickets;
  // The counter the HUD bound last, null while none is up.
  static TreasureExpressTicket* bound;

  void bindNode(engine::Node* holder, engine::Node* parent);
  void refresh();
  void updateVisibility();
  // Adds count tickets at once and flies a ticket from the world position into
  // the bound counter, whose label follows when the flight has landed.
  static void addTicketsWithFly(const engine::Vec2& from, int count);

  engine::Node* holder() const { return holder_.get(); }
  engine::ui::Text* label() const { return label_.get(); }

 private:
  void fly(const engine::Vec2& from);

  engine::RefPtr<engine::Node> holder_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Text> label_;
};
