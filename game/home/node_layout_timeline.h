// One-shot burst effects driven by a layout: the layout's piece holder (slot
// 96) holds small pieces and, in its custom property, the burst's parameters.
// NodeLayoutTimeline throws every piece outward from the origin;
// NodeLayoutTimelineOnce starts the layout's own timeline and leaves the pieces
// in place. Both scatter scale, turn and fade, then remove themselves. The
// caller makes the node, loads it and places it; its parent owns it.
#pragma once

#include <string>

#include "engine/core/node.h"

// The burst's parameters from the property text: keys and values joined by "*".
struct BurstParams {
  float time = 1;       // frames of 1/60 s
  float start = 30;     // start scale in percent, halved
  float end = 0;        // end scale in percent
  float distance = 50;  // throw distance in points
  // Duration T in seconds, start scale S0 and end scale S1.
  float seconds() const { return time / 60.0f; }
  float startScale() const { return start / 100.0f * 0.5f; }
  float endScale() const { return end / 100.0f; }
};

// Too short a text (under 3 characters) or fewer than 2 pieces gives the
// defaults; pairs are read in order, a later key wins, unknown keys are skipped,
// "distance" only when asked, and a value that is not a whole number (no
// digits, or trailing text) reads 0 with a log line.
BurstParams readBurstParams(const std::string& property, bool withDistance);

class NodeLayoutTimeline final : public engine::Node {
 public:
  static NodeLayoutTimeline* create();
  const char* getTypeName() const override { return "NodeLayoutTimeline"; }
  void load(const std::string& layoutFile, engine::Node* parent);
};

class NodeLayoutTimelineOnce final : public engine::Node {
 public:
  static NodeLayoutTimelineOnce* create();
  const char* getTypeName() const override { return "NodeLayoutTimelineOnce"; }
  void load(const std::string& layoutFile, engine::Node* parent);
};
