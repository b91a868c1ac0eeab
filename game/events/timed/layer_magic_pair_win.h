// The magic pair's row on the level-win popup: it adds the level's tickets to
// the event and shows the way to the next payable stage. Owned by the popup
// it is added to.
#pragma once

#include "game/events/timed/ticket_progress_row.h"

class LayerMagicPairWin final : public TicketProgressRow {
 public:
  LayerMagicPairWin();
  static LayerMagicPairWin* create() { return engine::createAutoreleased<LayerMagicPairWin>(); }
  const char* getTypeName() const override { return "LayerMagicPairWin"; }

 protected:
  void findParts(engine::Node* parts) override;
};
