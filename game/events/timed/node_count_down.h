// The time-left display that timed events and sales share: it takes over a
// placeholder of its owner's layout, rests the placeholder's timeline on its
// first frame, spins two glows forever and writes the countdown into the
// placeholder's label. It keeps no time: the owner passes the seconds left
// when it is built and from its own one-second tick. Owned by its parent.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
namespace ui {
class Text;
}
}  // namespace engine

class NodeCountDown final : public engine::Node {
 public:
  static NodeCountDown* create();
  const char* getTypeName() const override { return "NodeCountDown"; }

  // Once, right after create: drives the placeholder with the timeline of the
  // file, joins the parent and starts the glows.
  void bindNode(engine::Node* placeholder, engine::Node* parent, const std::string& timelineFile);
  // The label reads formatCountdown of the seconds, fitted into its box.
  void showSeconds(int seconds);
  // Never scheduled: the owner's tick calls showSeconds.
  void onSecondTick(float) {}

  engine::Node* placeholder = nullptr;
  engine::RefPtr<engine::Timeline> timeline;
  engine::ui::Text* label = nullptr;
  engine::Node* glowA = nullptr;
  engine::Node* glowB = nullptr;

  static constexpr float kGlowASeconds = 10;
  static constexpr float kGlowADegrees = 720;
  static constexpr float kGlowBSeconds = 20;
  static constexpr float kGlowBDegrees = 360;
};
