// The building panel's countdown of the building's reward hour: shown while
// it runs; a touch pops a bubble with the three rewards of the building's
// chest. Owned by the panel it is added to.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

class NodeEnterCountdown final : public engine::Node {
 public:
  static NodeEnterCountdown* create() { return engine::createAutoreleased<NodeEnterCountdown>(); }
  const char* getTypeName() const override { return "NodeEnterCountdown"; }
  ~NodeEnterCountdown() override;
  void bindNode(engine::Node* holder, engine::Node* parent);
  void tick(float);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::Node* holder() const { return holder_.get(); }
  engine::Timeline* timeline() const { return timeline_.get(); }
  engine::ui::Text* countdown() const { return countdown_.get(); }
  engine::Node* bubble() const { return bubble_.get(); }

 private:
  engine::RefPtr<engine::Node> holder_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::ui::Text> countdown_;
  engine::RefPtr<engine::Node> bubble_;
  engine::RefPtr<engine::ui::Text> bubbleText_;
  int building_ = 0;
};
