// The chest tip of the merge shop: a tip bubble of its own layout that shows a
// two-line text for a while. Owned by the node it is added to.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"

namespace engine::ui {
class Text;
}

class NodeMergeTip final : public engine::Node {
 public:
  static NodeMergeTip* create();
  const char* getTypeName() const override { return "NodeMergeTip"; }
  bool init() override;
  void showTip(const std::string& text);
  const std::string& getShownText() const { return shown_; }

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  engine::ui::Text* text_ = nullptr;
  std::string shown_;
};
