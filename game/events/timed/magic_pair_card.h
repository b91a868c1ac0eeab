// One card of the magic pair board: bound to a place of the stage layout, it
// shows the card layout with its front picture, turns up and down, and flies
// off when its pair is found. Owned by its place in the layout.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"

namespace engine {
namespace ui {
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

class NodeMagicPairBoard;

class MagicPairCard final : public engine::Node {
 public:
  static constexpr int kKinds = 15;
  static constexpr float kLeaveSeconds = 1.4333333f;

  static MagicPairCard* create() { return engine::createAutoreleased<MagicPairCard>(); }
  const char* getTypeName() const override { return "MagicPairCard"; }
  // Loads the card layout into the place and routes its button to the board.
  void bindNode(engine::Node* place, NodeMagicPairBoard* board);
  // The front picture "roll/nearest/item<kind + 1>.png"; none for kinds above 14.
  void setFace();
  void deal();
  void flipUp();
  void flipDown();
  // The leave frames, then a jump off to the side of direction (±1), a turn and a fade; then removal.
  void flyAway(int direction);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  int kind = 0;
  bool faceUp = false;
  engine::Node* place = nullptr;
  engine::RefPtr<engine::Node> layout;
  engine::RefPtr<engine::Timeline> timeline;
  engine::ui::Widget* button = nullptr;
  engine::Node* front = nullptr;
  NodeMagicPairBoard* board = nullptr;
};
