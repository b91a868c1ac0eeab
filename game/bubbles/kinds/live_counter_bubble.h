// The live counter (kind 35): a root that, while awake, covers a neighbouring
// normal bubble with a vine each turn; a pop next to it puts it to sleep for three
// turns. The board sets its poses. Owned by the board node it is added to.
#pragma once

#include <cstdint>

#include "game/bubbles/bubble.h"

class LiveCounterBubble final : public Bubble {
 public:
  static LiveCounterBubble* create();
  bool init() override;
  // The base look only: the board plays the awake and sleeping poses.
  void refresh() override;
  const char* getTypeName() const override { return "LiveCounterBubble"; }

  // Awake: live above 0.
  bool isLive() const { return live > 0; }
  // True: one step nearer waking, never past 1; false: asleep for three turn ends.
  void setLive(bool liveNow);

  // 1 awake; -2, -1 and 0 asleep.
  std::int32_t live = 0;
};
