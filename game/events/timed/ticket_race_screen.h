// The event screen of a ticket race (the card pair, the monkey run): its
// layout with the close, Play, help and shop buttons, the title, the ticket
// count, the cost and the countdown, the short-of-tickets note and a skeleton
// that opens when Play pays. Each race adds its own track. Owned by the node
// it is added to.
#pragma once

#include <functional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "game/core/node_actions.h"

namespace engine {
class Node;
namespace ui {
class Text;
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

// A new Popup added to parent at z-order 0 under name; nothing without a parent.
template <class Popup>
void addNamedPopup(engine::Node* parent, const std::string& name) {
  if (!parent) return;
  if (Popup* popup = Popup::create()) parent->addChild(popup, 0, name);
}

class TicketRaceScreen : public engine::Layer {
 public:
  static constexpr int kTagClose = 0;
  static constexpr int kTagPlay = 1;
  static constexpr int kTagHelp = 2;
  static constexpr int kTagShop = 3;

  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> timeline;
  engine::ui::Widget* closeButton = nullptr;
  engine::ui::Widget* playButton = nullptr;
  engine::ui::Text* ticketLabel = nullptr;
  engine::ui::Text* costLabel = nullptr;
  engine::ui::Text* countdownLabel = nullptr;
  engine::Node* shortNote = nullptr;
  engine::Node* skeleton = nullptr;

 protected:
  struct Look {
    int layoutSlot;
    int titleText;
    int playText;
    int shortText;
    int shortLines;  // 0: as the text is
    const char* skeletonFile;
    const char* skeletonAtlas;
    engine::Vec2 skeletonPosition;
  };
  // The layout with its buttons routed to onButton, its texts and the idle
  // skeleton; false when the layout is missing (the screen stays empty).
  bool openScreen(const Look& look);
  // Frames 20..140 looping from 1/3 s after the opening, unless it closes first.
  void loopAfterOpening();
  // The close button: frames 340..360, its sound, and 1/3 s later
  // "check_show_layer" and the screen's removal.
  void closeScreen();
  // Play paid: frames 140..300, both buttons off, the sound; 2 s later the
  // skeleton opens, 1 s after that frames 80..100, and 1/3 s later leave runs.
  void playOpening(std::function<void()> leave);
  // The cost label: the text id, a space and the cost.
  void showCost(int costText, int cost);
  // The tag of the button a press ended on (its press shown); kNoPress while the
  // screen closes, for the other touch phases and for a sender that is no node.
  static constexpr int kNoPress = -1;
  int pressedTag(engine::Ref* sender, engine::ui::TouchEventType type) const;
  virtual void onButton(engine::Ref* sender, engine::ui::TouchEventType type) = 0;
  bool closing = false;
};
