// The popup after a wonder deal was bought: it grants the bought deal as it
// opens and moves the ladder's stored place on with the grant; its OK opens
// the ladder when none is open and lets it move up. Owned by the scene the
// purchase delivery adds it to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class LayerWonderDealsComplete final : public engine::Layer {
 public:
  static LayerWonderDealsComplete* create();
  const char* getTypeName() const override { return "LayerWonderDealsComplete"; }
  bool init() override;
  ~LayerWonderDealsComplete() override;

  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::ui::Widget* okButton() const { return ok_.get(); }
  int shownItems() const { return shown_; }

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> ok_;
  int shown_ = 0;
  bool closing_ = false;
};
