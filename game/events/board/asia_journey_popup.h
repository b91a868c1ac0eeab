// What every Asia Journey popup shares: the layout of its slot opened with the
// common shape (sound, dimmed backdrop, tall-screen shift, frames 0..20), its
// buttons routed by tag with the press look, and the close (frames 80..100,
// 1/3 s, the close callback, removal). Owned by the node it is added to.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

namespace engine::ui {
class Text;
}

class AsiaJourneyPopup : public engine::Layer {
 public:
  ~AsiaJourneyPopup() override;
  engine::ui::Widget* buttonWithTag(int tag) const;
  bool isClosing() const { return closing_; }

 protected:
  // Opens the layout of the slot; its root, null when it is missing (logged).
  engine::Node* openLayout(int layoutSlot);
  // The widget of the slot under parent, bound with the tag.
  engine::ui::Widget* bindButton(engine::Node* parent, int slot, int tag);
  // The press of a bound button ended: the action of its tag.
  virtual void onButton(int tag) = 0;
  // The close: the closing frames and sound, then after 1/3 s the callback and the removal.
  void closeWith(const std::function<void()>& callback, int firstFrame = 80, int lastFrame = 100);

  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::Node> root_;

 private:
  std::vector<engine::RefPtr<engine::ui::Widget>> buttons_;
  bool closing_ = false;
};

// The journey table's row into the text widget of the slot under parent (fitted, in lines when above 1).
void setJourneyText(engine::Node* parent, int slot, int row, int lines = 1);
// A text widget of the slot under parent, or null.
engine::ui::Text* journeyText(engine::Node* parent, int slot);

// The close of a full-screen journey layer: its sound, its closing frames and its removal after the seconds.
void closeJourneyScreen(engine::Node* screen, engine::Timeline* timeline, int firstFrame, int lastFrame, float seconds);
// One spark of a roll, on parent: hidden at start, shown after the delay with
// its sound, it jumps to target while shrinking, calls arrived and goes.
void flyJourneySpark(engine::Node* parent, const engine::Vec2& start, const engine::Vec2& target, float delay,
                     float height, float startScale, std::function<void()> arrived);
// The die's throw: it grows and jumps in place for 0.6 s, then landed runs (on runner when there is no die).
void throwJourneyDie(engine::Node* runner, engine::Node* die, std::function<void()> landed);
