// The home screen's icon of the running sale: the picture of its kind and the
// countdown, hidden while no sale runs; a press opens the sale's popup. Made
// and bound by the home scene, owned by the parent it binds to.
#pragma once

#include <array>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

namespace engine::ui {
class Text;
}

class SalesIcon final : public engine::Node {
 public:
  static SalesIcon* create();
  ~SalesIcon() override;

  const char* getTypeName() const override { return "SalesIcon"; }

  bool init() override;
  // Starts a sale when one is due, sets the icon up on its holder and adds it to parent as "SalesIcon".
  void bindNode(engine::Node* holder, engine::Node* parent);
  // Shows the picture of the current kind and the time left; hides the holder once the sale is over.
  void refresh();
  void onSecondTick(float elapsed);
  // The usual press look; a release opens the current sale's popup.
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // The icon picture of each sale kind.
  static constexpr std::array<int, 5> kPictureOfKind{3, 1, 1, 0, 2};

 private:
  engine::RefPtr<engine::Node> holder_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::Node* parent_ = nullptr;
  engine::RefPtr<engine::ui::Widget> button_;
  std::array<engine::RefPtr<engine::Node>, 4> pictures_;
  engine::RefPtr<engine::ui::Text> countdown_;
};
