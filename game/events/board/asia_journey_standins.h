// The least forms of the Asia Journey's building panel and task icon, whose
// own work completes them: the panel is an empty layer that keeps the building
// it was opened for and closes on its close button; the task icon only binds
// to its holder. Each is owned by the node it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

class LayerAsiaJourneyMain final : public engine::Layer {
 public:
  static LayerAsiaJourneyMain* create() { return engine::createAutoreleased<LayerAsiaJourneyMain>(); }
  const char* getTypeName() const override { return "LayerAsiaJourneyMain"; }
  bool init() override;
  ~LayerAsiaJourneyMain() override;
  engine::ui::Widget* closeButton() const { return close_.get(); }

  // The building the panel shows, set by its opener first.
  static inline int buildingIndex = 0;

 private:
  engine::RefPtr<engine::ui::Widget> close_;
};

class AsiaJourneyTaskIcon final : public engine::Node {
 public:
  static AsiaJourneyTaskIcon* create() { return engine::createAutoreleased<AsiaJourneyTaskIcon>(); }
  const char* getTypeName() const override { return "AsiaJourneyTaskIcon"; }
  // Adds itself to the holder.
  void bindNode(engine::Node* holder, engine::Node* parent);
};
