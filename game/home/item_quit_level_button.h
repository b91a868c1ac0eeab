// A ready in-level HUD button for leaving a level: it offers the extra-moves
// video first, then the give-up confirmation when progress would be lost, else
// the leave-level confirmation. No screen places it yet. Owned by its parent.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Timeline;
}

class BoardInterface;

class ItemQuitLevelButton final : public engine::Node {
 public:
  static ItemQuitLevelButton* create();
  const char* getTypeName() const override { return "ItemQuitLevelButton"; }

  // Runs the button's timeline on the holder, wires the button and adds the item to parent.
  void bindNode(engine::Node* holder, engine::Node* parent);
  // Sets the button's text again.
  void refresh();
  // Plays the button in when it is hidden, out when it shows.
  void show();
  void hide();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // The board of the level being left, handed on to a continue offer the choice may reopen.
  BoardInterface* board = nullptr;

 private:
  engine::Node* holder_ = nullptr;
  engine::Node* parent_ = nullptr;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::Timeline> timeline_;
};
