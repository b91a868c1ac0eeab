// The merge scene's one-line tip: anyone posts a text with showFlatTip and the
// tip plays its timeline with it. Owned by the scene it is added to.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"

namespace engine::ui {
class Text;
}

inline constexpr const char* kMergeShowTips = "show_tips";

class NodeMergeTipFlat final : public engine::Node {
 public:
  static NodeMergeTipFlat* create();
  ~NodeMergeTipFlat() override;
  const char* getTypeName() const override { return "NodeMergeTipFlat"; }

  void bindNode(engine::Node* layoutNode, engine::Node* scene);
  // Keeps the text for the tip and posts "show_tips".
  static void showFlatTip(const std::string& text);
  void onShowTips(engine::Ref* object);

  static std::string contentString;
  engine::ui::Text* getText() const { return text_; }

 private:
  engine::Node* layoutNode_ = nullptr;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::ui::Text* text_ = nullptr;
};
