// Effects a few removed bubbles start: a glowworm set free hops off and waits for
// the turn end, a colour bottle's sparks fly to the bubbles it takes, and a cone
// blaster shows its shelf. None of them changes a cell.
#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/layout/layout_reader.h"
#include "engine/particles/motion_streak.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/kinds/boss_bubble.h"
#include "game/bubbles/kinds/colour_bottle_bubble.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/core/layout_math.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/level/level_store.h"

namespace {

// The glowworm plays its hit at double speed while it hops up to 120 points each way.
constexpr float kElfScale = 0.8f;
constexpr float kElfHopTimeScale = 2;
constexpr int kElfHopSpread = 240;
constexpr float kElfHopSeconds = 0.25f;
constexpr int kModeBoss = 4;

// The shelf layout's children: the big form hides the first, the small one the other two.
constexpr int kShelfBigHiddenSlot = 253;
constexpr int kShelfSmallHiddenSlots[] = {252, 1426};
constexpr int kBigConeVariant = 3;
constexpr const char* kShelfLayout = "begin/sql_represent.csb";

}  // namespace

engine::SkeletonAnimation* LayerGameplay::createHoppingElf(engine::Node* parent, engine::Vec2 position,
                                                           engine::Vec2& hop) {
  engine::SkeletonAnimation* elf = engine::SkeletonAnimation::createWithFile(
      "att_online/att_software/elves.skel", "att_online/att_software/elves.atlas", 1.0f);
  if (elf == nullptr || parent == nullptr) return nullptr;
  parent->addChild(elf);
  elf->setTimeScale(kElfHopTimeScale);
  elf->setPosition(position);
  elf->setScale(kElfScale * bubbleScale);
  elf->setAnimation(0, "3_hit", false);
  const int a = randomInt();
  const int b = randomInt();
  hop = engine::Vec2(static_cast<float>(kElfHopSpread / 2 - a % kElfHopSpread),
                     static_cast<float>(kElfHopSpread / 2 - b % kElfHopSpread));
  return elf;
}

void LayerGameplay::settleElf(engine::SkeletonAnimation* elf) {
  elf->setTimeScale(1);
  elf->setAnimation(0, "animation", true);
}

void LayerGameplay::releaseElf(engine::Vec2 position) {
  playSound("bd_doo_ski", false);
  engine::Vec2 hop;
  engine::SkeletonAnimation* elf = createHoppingElf(effectLayer.get(), position, hop);
  if (elf == nullptr) return;
  pendingElves.emplace_back(elf);
  elf->runAction(
      engine::Sequence::create(engine::MoveBy::create(kElfHopSeconds, hop), engine::CallFunc::create([this, elf] {
                                 settleElf(elf);
                                 if (LevelStore::mode != kModeBoss) return;
                                 const GridPoint at = LevelStore::defeatData.bossPos;
                                 const PlateIdx cell{static_cast<int>(at.x), static_cast<int>(at.y)};
                                 if (auto* boss = dynamic_cast<BossBubble*>(bubbleAt(cell))) boss->playHit();
                               })));
}

void LayerGameplay::burstLinkedBubbles(ColourBottleBubble* bottle) { flySparksToTargets(access_, bottle); }

void LayerGameplay::playShelfEffect(ConeBlasterBubble* blaster) {
  playSound("bd_aus_late", false);
  // The shelf plays its timeline's whole length.
  const engine::Timeline* timeline = engine::LayoutReader::createTimeline(kShelfLayout);
  const int frames = timeline != nullptr ? timeline->getDuration() : 0;
  engine::Node* shelf = playLayoutEffect(effectLayer.get(), kShelfLayout, blaster->getPosition(), frames);
  if (shelf == nullptr) return;
  shelf->setScale(bubbleScale);
  auto hide = [shelf](int slot) {
    if (engine::Node* child = shelf->getChildByName(getNameById(slot))) child->setVisible(false);
  };
  if (blaster->variant == kBigConeVariant) {
    hide(kShelfBigHiddenSlot);
  } else {
    for (const int slot : kShelfSmallHiddenSlots) hide(slot);
  }
}
