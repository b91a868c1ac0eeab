// The least form of the Asia Journey's task icon, whose own work completes it:
// it only binds to its holder. Owned by the node it is added to.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"

class AsiaJourneyTaskIcon final : public engine::Node {
 public:
  static AsiaJourneyTaskIcon* create() { return engine::createAutoreleased<AsiaJourneyTaskIcon>(); }
  const char* getTypeName() const override { return "AsiaJourneyTaskIcon"; }
  // Adds itself to the holder.
  void bindNode(engine::Node* holder, engine::Node* parent);
};
