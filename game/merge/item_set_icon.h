// The merge scene's album button. For now it binds to its holder and does
// nothing more; the album comes with its own work. Owned by its parent.
#pragma once

#include "engine/core/node.h"

class ItemSetIcon final : public engine::Node {
 public:
  static ItemSetIcon* create();
  const char* getTypeName() const override { return "ItemSetIcon"; }
  void bindNode(engine::Node* holder, engine::Node* parent);
};
