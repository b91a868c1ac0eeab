// The merge scene's orders button. For now it binds to its holder and does
// nothing more; the orders come with their own work. Owned by its parent.
#pragma once

#include "engine/core/node.h"

class ItemOrderIcon final : public engine::Node {
 public:
  static ItemOrderIcon* create();
  const char* getTypeName() const override { return "ItemOrderIcon"; }
  void bindNode(engine::Node* holder, engine::Node* parent);
};
