// The merge game's ticket counter on the play HUD: shown while a merge run is
// on, it counts the tickets of the running level. Tickets fly in from the
// removed bubble; the count rises at once and the label when they land. The
// give-up confirmation reads the count. Owned by the HUD it is added to.
#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"

class NodeMergeTicketCounter final : public engine::Node {
 public:
  static NodeMergeTicketCounter* create();
  ~NodeMergeTicketCounter() override;
  const char* getTypeName() const override { return "NodeMergeTicketCounter"; }

  // Keeps the holder (shown while a run is on), adds the counter to the
  // parent and zeroes the level's count.
  void bindNode(engine::Node* holder, engine::Node* parent);
  // The label: "x" and the count.
  void refresh();
  // The holder shown exactly while the merge run has a second left.
  void updateVisible();
  const std::string& getShownText() const { return shown_; }

  // Tickets collected in the running level.
  static int levelTickets;
  // Adds count tickets at once and flies them from the world position to the
  // bound counter, whose label follows when they land.
  static void flyTickets(const engine::Vec2& from, int count);
  // The counter bound last; null when none lives.
  static NodeMergeTicketCounter* instance;

  static constexpr float kFlightSeconds = 1.0f;
  static constexpr float kBumpSeconds = 1.0f / 3.0f;

 private:
  void fly(const engine::Vec2& from);

  engine::RefPtr<engine::Timeline> timeline_;
  engine::Node* holder_ = nullptr;
  engine::Node* label_ = nullptr;
  std::string shown_;
};
