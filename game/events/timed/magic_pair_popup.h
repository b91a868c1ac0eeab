// The frame the ticket events' small popups share: the layout of a name-table
// slot with its dim layer and opening frames, buttons that act on release, and
// the close frames followed by the removal 1/3 s later. Owned by the node the
// popup is added to.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"

namespace engine {
class Node;
namespace ui {
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

// The first node under `under` (depth first) named by the slot; null when none.
engine::Node* findMagicPairNode(engine::Node* under, int slot);

class MagicPairPopup : public engine::Layer {
 public:
  ~MagicPairPopup() override;
  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> timeline;

 protected:
  // Loads the layout with a dim layer of `dimAlpha` (none when 0), plays 0..openLast.
  bool openLayout(int layoutSlot, int openLast, std::uint8_t dimAlpha, const char* sound);
  // The button of the slot (searched anywhere under the root) tagged and routed to onButton.
  engine::ui::Widget* bindButton(int slot, int tag);
  // The same for a node already found.
  engine::ui::Widget* routeButton(engine::Node* node, int tag);
  // Text id into the text widget (or its "Text" child) of the slot, broken
  // into that many lines when lines is above 0.
  void setText(int slot, int textId, int lines = 0);
  // The title: the picture of pictureSlot for language 0, the text of textSlot with textId for the others.
  void setTitle(int pictureSlot, int textSlot, int textId);
  // Close frames, the closing sound, then removal after 1/3 s with `then` run just before.
  void close(int firstFrame, int lastFrame, std::function<void()> then = {});
  // A release of a tagged button; presses only change its look.
  virtual void onButton(int tag) = 0;
  bool closing = false;
};
