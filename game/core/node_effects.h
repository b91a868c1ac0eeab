// One-shot effects placed on engine nodes: particle systems that remove
// themselves when done, layout animations played once and then removed, and
// a layout timeline started after a delay. The effect nodes belong to their
// parents in the scene graph; nothing here keeps state.
#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace engine {
class Node;
class ParticleSystem;
class Timeline;
}  // namespace engine

// A particle system from the file with the anchor, position and scale, removing
// itself when it has finished, added to the parent. Null (nothing added) when
// the parent is null or the file cannot be read.
engine::ParticleSystem* addParticleEffect(engine::Node* parent, const char* particleFile, const engine::Vec2& position,
                                          const engine::Vec2& anchor, float scale);

// The layout's node added to the parent at the position, its timeline played
// once from frame 0 to `frames`, and the node removed after frames / 60 seconds.
// Null (nothing added) when the parent is null or the layout cannot be read; a
// layout without a readable timeline still shows and goes.
engine::Node* playLayoutEffectOnce(engine::Node* parent, const std::string& layoutFile, const engine::Vec2& position,
                                   int frames);

// Starts the timeline looping between frames from and to once a 60-frame
// timeline would have run from frame `offset` to frame `from`, i.e. after
// (from - offset) / 60 seconds, waiting as an action of the node (stopping the
// node's actions or cleaning it up cancels the start). No wait at all when
// from <= offset. Null node or timeline does nothing.
void playTimelineAfterDelay(engine::Node* node, engine::Timeline* timeline, int from, int to, int offset);
