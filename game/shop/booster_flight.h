// The flight pieces the in-level fly layers share: the glowing trail, the
// one-second curve from a source to a target, and the landing flash. The nodes
// they make are owned by the layer they are added to.
#pragma once

#include "engine/core/geometry.h"

namespace engine {
class FiniteTimeAction;
class MotionStreak;
class Node;
class Timeline;
}  // namespace engine

inline constexpr float kBoosterFlightSeconds = 1.0f;
// Design points the fly layers' layouts sit higher on a tall screen.
inline constexpr float kFlyLayoutTallOffset = 80;

// A white additive trail, added to parent and hidden until its flight shows it; null without its texture's engine
// support.
engine::MotionStreak* addBoosterStreak(engine::Node* parent);
// The curve from `from` to `to` in one second; it bends to the right of the path
// when the target lies to the right, else to the left.
engine::FiniteTimeAction* boosterCurve(const engine::Vec2& from, const engine::Vec2& to);
// The landing sound and flash at the point of the layer.
void playBoosterLanding(engine::Node* layer, const engine::Vec2& at);
// A fly layer's layout under the layer, lifted on a tall screen, its timeline
// played once from frame 0 to lastFrame (and handed out when asked); null when the layout is missing.
engine::Node* addFlyLayout(engine::Node* layer, int slot, int lastFrame, engine::Timeline** timelineOut = nullptr);
