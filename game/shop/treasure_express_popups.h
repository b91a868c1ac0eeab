// The treasure express's two small popups: the help opened from the sale
// popup, and the purchase-done popup, which pays the bought board's four
// reveals of the current tier once, in its init. Each is owned by the scene it
// is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class LayerSaleTreasureExpressHelp final : public engine::Layer {
 public:
  static LayerSaleTreasureExpressHelp* create();
  const char* getTypeName() const override { return "LayerSaleTreasureExpressHelp"; }
  bool init() override;
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  engine::ui::Widget* closeButton() const { return close_.get(); }

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> close_;
  bool closing_ = false;
};

class LayerSaleTreasureExpressComplete final : public engine::Layer {
 public:
  static LayerSaleTreasureExpressComplete* create();
  const char* getTypeName() const override { return "LayerSaleTreasureExpressComplete"; }
  bool init() override;
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  engine::ui::Widget* okButton() const { return ok_.get(); }
  // The rewards shown in the panel, one icon per paid reveal.
  int shownRewards() const { return shown_; }

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> ok_;
  int shown_ = 0;
  bool closing_ = false;
};
