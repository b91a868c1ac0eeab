// Sprites and frame animations from the sprite-frame cache: numbered frames
// ("%s%d.png", from 1), sprites added to a parent, animations stored in the
// animation cache. The sprites belong to their parents, animations to the cache.
#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace engine {
class Animation;
class Node;
class Sprite;
class SpriteFrame;
}  // namespace engine

// The cached frame of that name, or null.
engine::SpriteFrame* getSpriteFrameByName(const std::string& name);
// The frame prefix + n + ".png", or null.
engine::SpriteFrame* getNumberedSpriteFrame(const char* prefix, int n);

// A sprite of the frame at the position with the anchor, added to the parent;
// null (nothing added) when the cache has no such frame.
engine::Sprite* addSpriteFrameChild(engine::Node* parent, const char* frameName, const engine::Vec2& position,
                                    const engine::Vec2& anchor);
engine::Sprite* addCenteredSpriteFrameChild(engine::Node* parent, const char* frameName, const engine::Vec2& position);

// An animation of `count` numbered frames starting after frame `start`
// (count 4, start 2: frames 3, 4, 1, 2), one loop, stored under `name`.
// Frames missing from the cache are left out; a count below 1 gives null.
engine::Animation* cacheFrameAnimation(const char* prefix, int count, float delay, const char* name, int start);
// The same with the frames count, count - 1, ..., 1.
engine::Animation* cacheFrameAnimationReversed(const char* prefix, int count, float delay, const char* name);
