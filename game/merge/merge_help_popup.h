// What the merge help popups share: the popup layout of their slot opened with
// its sound, the help panel's title and texts, and the close button playing the
// closing frames before the popup removes itself.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class MergeHelpPopup : public engine::Layer {
 public:
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // Closes the popup as its close button does.
  void close();

 protected:
  // Each text is (widget slot, text id, lines).
  bool initPopup(int slotLayout, std::initializer_list<std::array<int, 3>> texts);
  // Runs once the closing frames are over, just before the popup goes.
  std::function<void()> onClosed_;

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  bool closing_ = false;
};
