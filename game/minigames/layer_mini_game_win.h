// The monkey run's row on the level-win popup: it adds the level's tickets to
// the event and shows the way to the next payable race level; its texts are
// set again also when the bar does not move. Owned by the popup it is added to.
#pragma once

#include "game/events/timed/ticket_progress_row.h"

class LayerMiniGameWin final : public TicketProgressRow {
 public:
  static constexpr float kMarkerDelay = 0.7f;

  LayerMiniGameWin();
  static LayerMiniGameWin* create() { return engine::createAutoreleased<LayerMiniGameWin>(); }
  const char* getTypeName() const override { return "LayerMiniGameWin"; }
  // The title's text again, for a language change.
  void refreshLanguage() { refreshTexts(); }

 protected:
  engine::Node* partsRoot() override;
  void findParts(engine::Node* parts) override;
};
