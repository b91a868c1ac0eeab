// What the monster kinds share: their skeletons added to the body, the
// "play once, then go on with another" step, and the swallow that carries a
// bubble into a monster's body and lets it vanish there. Nothing here keeps
// state; the nodes belong to the parents they are added to.
#pragma once

#include <functional>
#include <string>

#include "engine/core/geometry.h"

namespace engine {
class Node;
class SkeletonAnimation;
}  // namespace engine

class Bubble;

// The skeleton of "<base>.skel" / "<base>.atlas" added to parent at the position
// (under the name when one is given); null, with nothing added, when it is missing.
engine::SkeletonAnimation* addKindSkeleton(engine::Node* parent, const std::string& base, const engine::Vec2& position,
                                           const std::string& name = "");
// The same, drawn a random time scale so that neighbours do not move in step, idling on a loop.
engine::SkeletonAnimation* addIdlingSkeleton(engine::Node* parent, const std::string& base, const std::string& name,
                                             const char* idle);
// Plays `once` now and queues `next` to start `delay` seconds after it. A null skeleton does nothing.
void playOnceThen(engine::SkeletonAnimation* skeleton, const char* once, const char* next, bool nextLoops, float delay);
// Sets a looping animation now. A null skeleton does nothing.
void playLooping(engine::SkeletonAnimation* skeleton, const char* name);

// Takes the prey out of its parent into `into` at the same place on the screen and
// at scale 1, moves it to `to` while it shrinks to nothing over `seconds`, runs
// `then` and removes the prey. The prey's actions run on the prey, so nothing is
// left behind when the monster goes first: the prey goes with it.
void swallowBubble(Bubble& prey, engine::Node& into, const engine::Vec2& to, float seconds, std::function<void()> then);
