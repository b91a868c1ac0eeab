// The counter bubble (kind 33): a number that counts down after every shot once it
// is armed; at 0 the board takes it off and empties the colour jars. The number
// turns red below 4. Owned by the board node it is added to; the marker and the
// label point into its body.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble.h"

class CounterBubble final : public Bubble {
 public:
  static CounterBubble* create();
  bool init() override;
  // The base look; then the body's pose and the number's colour by the armed state and the count.
  void refresh() override;
  const char* getTypeName() const override { return "CounterBubble"; }

  // An armed counter above 0 counts one down; then it is armed as asked. True when the count is 0.
  bool tryCountDown(bool armNow);

  // Shown while armed: the child of slot 183 of the body's child of slot 96.
  engine::RefPtr<engine::Node> armedMarker;
  bool armed = false;
  // The number: the child of slot 181 of the body's child of slot 96.
  engine::RefPtr<engine::ui::Text> countLabel;
  std::int32_t count = 0;
};
