/*
 * Runs a three-step cycle on stepCounter and matches animation and sound to the phase. Calls to
 * eatStep are the only clock: a turn without one does not advance the cycle.
 */
#include "game/bubbles/kinds/monster_head_bubble.h"

#include "engine/skeleton/skeleton_animation.h"
#include "game/bubbles/kinds/kind_body.h"
#include "game/bubbles/kinds/monster_kind_parts.h"
#include "game/core/sound.h"

namespace {
constexpr const char* kSkeleton = "att_online/att_lantern/monster_head";
constexpr int kCycle = 3;
constexpr float kMouthOpenSeconds = 0.83333f;

// The idle of each turn of the cycle that does not open the mouth.
const char* const kRestlessIdles[kCycle] = {nullptr, "idle2", "idle3"};
}  // namespace

MonsterHeadBubble* MonsterHeadBubble::create() { return engine::createAutoreleased<MonsterHeadBubble>(); }

bool MonsterHeadBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::MonsterHead);
  setKindBodyNode(*this, nullptr);
  skeleton = addKindSkeleton(overlayNode.get(), kSkeleton, engine::Vec2(0, 0));
  playLooping(skeleton.get(), "idle1");
  stepCounter = 0;
  return true;
}

bool MonsterHeadBubble::eatStep() {
  ++stepCounter;
  // Calls 1, 2 and 3 give phases 1, 2 and 0. The second remainder keeps a negative counter in
  // range too: -1 gives (-1 + 3) % 3 = 2.
  const int phase = ((stepCounter % kCycle) + kCycle) % kCycle;
  if (phase != 0) {
    // Phase 0 never gets here, so the null entry of the table is not played.
    playLooping(skeleton.get(), kRestlessIdles[phase]);
    playSound("bd_exp_dollar", false);
    return false;
  }
  playOnceThen(skeleton.get(), "open_mouth", "idle1", true, kMouthOpenSeconds);
  playSound("bd_mou_precedence", false);
  return true;
}
