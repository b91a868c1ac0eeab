// The merge shop's purchase-done popup: the chest of the pack bought and its
// coins (type 1 the small pack, 2 the large ones), closed by either button.
// The delivery has granted the pack already. Owned by the scene that shows it.
#pragma once

#include <string>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class LayerMergeStoreComplete final : public engine::Layer {
 public:
  static LayerMergeStoreComplete* create();
  const char* getTypeName() const override { return "LayerMergeStoreComplete"; }
  bool init() override;
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void close();

  // The pack type shown; the delivery sets it before creating the popup.
  static inline int type = 0;

  const std::string& getCoinsText() const { return coinsText_; }
  // Which chest picture shows: 1 or 2, 0 while none.
  int getShownChest() const { return shownChest_; }

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  std::string coinsText_;
  int shownChest_ = 0;
  bool closing_ = false;
};
