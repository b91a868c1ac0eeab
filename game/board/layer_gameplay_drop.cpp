// Dropping: the bubbles that no longer hang from the top leave the board, each
// by its kind (falling, floating off as a balloon, flying, or staying), and score;
// at the end of a won level the whole board falls.
#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "engine/system/random.h"
#include "game/board/drop_rules.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/bubbles/kinds/mechanic_villain_bubble.h"
#include "game/bubbles/kinds/mirror_boss_bubble.h"
#include "game/core/sound.h"
#include "game/home/item_star_meter.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_color_charge_jar.h"

namespace {

constexpr int kModeClearBoard = 0;
constexpr int kConnected = 1;
constexpr float kBounceFallSeconds = 0.8f;
constexpr float kBounceFallHeight = 200;
constexpr float kFallHeightPerY = 1.0f / 5;
// The mirror boss breaks where it is instead of falling.
constexpr float kBossMoveDelay = 0.5f;
constexpr float kBossBreakSeconds = 1.703f;
constexpr PlateIdx kCreatureGone{-1, -2};

void bounceOff(Bubble* bubble) {
  const engine::Vec2 p = bubble->getPosition();
  fallOffScreen(bubble, kBounceFallSeconds, p.x, p.y * kFallHeightPerY + kBounceFallHeight);
}

}  // namespace

void LayerGameplay::dropUnconnectedBubbles() {
  if (colourJar) colourJar->addGreenJarFill();
  releaseLooseAnchors();
  markConnectedToTop();
  looseWingedBubbles.clear();
  for (int row = rowCount - 1; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      const engine::RefPtr<Bubble> bubble(bubbleAt(PlateIdx{column, row}));
      if (!bubble) continue;
      bubble->row = row;
      bubble->column = column;
      if (bubble->connectState == kConnected || bubble->isEmpty()) continue;
      if (bubble->hasAttachment(BubbleAttachment::Fly)) {
        // The fly lifts its bubble away later, in the winged turn.
        if (bubble->flyAnimation) bubble->flyAnimation->setAnimation(0, "up_go", true);
      } else if (bubble->hasAttachment(BubbleAttachment::GoldenBeetles)) {
        looseWingedBubbles.push_back(bubble);
      } else if (!isKind(bubble.get(), BubbleTypes::Bee)) {
        bubble->markDelay = 0;
        if (colourJar) colourJar->fillFireJar(bubble->getPosition());
        animateDroppedBubbles(bubble.get());
      }
    }
}

void LayerGameplay::releaseLooseAnchors() {
  releaseLooseHolds(gridView(), lowestRowCount, [this](Bubble* anchor) { removeBubbleWithEffect(anchor, 0); });
}

void LayerGameplay::animateDroppedBubbles(Bubble* dropped) {
  if (dropped == nullptr) return;
  const engine::RefPtr<Bubble> bubble(dropped);
  const PlateIdx cell{bubble->column, bubble->row};
  // Outside the keyword set the passes in a row count.
  ItemStarMeter::addScore(dropScore(LevelStore::levelSet == kLevelSetKeyword ? 0 : comboCount));
  if (levelMode == kModeClearBoard && bubble->isSolidNormal() && hud) hud->changeTargetCount(-1);
  if (levelMode == kModeDefeatCreature && defeatCursor.column != -1 && cell == defeatCursor) {
    hitMirrorBoss(0, kHitFromBelow);
    defeatCursor = kCreatureGone;
  }
  // An empty bubble takes the cell now; the falling node stays on the layer until its fall ends.
  if (Bubble* placeholder = Bubble::createFromCodes(0, 0, cell.column, cell.row)) {
    if (bubbleLayer) bubbleLayer->addChild(placeholder);
    setBubbleAt(cell, placeholder, false);
  }
  for (const PlateIdx& next : getNeighbours(cell)) {
    if (!isKind(bubbleAt(next), BubbleTypes::MirrorBossPart)) continue;
    if (Bubble* placeholder = Bubble::createFromCodes(0, 0, next.column, next.row)) {
      if (bubbleLayer) bubbleLayer->addChild(placeholder);
      setBubbleAt(next, placeholder, true);
    }
  }
  if (collectGoalItem(bubble.get())) {
    bubble->removeFromParent();
    return;
  }
  if (bubble->hasAttachment(BubbleAttachment::Lantern)) {
    // The balloon floats off in its colour; other colours just vanish.
    popFloaterBalloon(effectLayer.get(), *bubble, bubbleScale, [] { return engine::Random::next(); });
    bubble->removeFromParent();
    return;
  }
  if (auto* linked = dynamic_cast<LinkedBubble*>(bubble.get())) {
    breakLinkedBubble(effectLayer.get(), linked, bubbleScale);
    return;
  }
  if (isKind(bubble.get(), BubbleTypes::Bounce)) {
    bounceOff(bubble.get());
    return;
  }
  if (auto* boss = dynamic_cast<MirrorBossBubble*>(bubble.get())) {
    moveBossToNext(kBossMoveDelay);
    boss->stopAllActions();
    if (boss->mirrorSkeleton) boss->mirrorSkeleton->setAnimation(0, "Bomb", false);
    if (boss->elementSkeleton) {
      boss->elementSkeleton->removeAllChildren();
      boss->elementSkeleton->setAnimation(0, "Clear3", false);
    }
    boss->runAction(
        engine::Sequence::create(engine::DelayTime::create(kBossBreakSeconds), engine::RemoveSelf::create()));
    return;
  }
  // Three draws in this order: the side, the height, the time.
  const int side = randomInt();
  const int lift = randomInt();
  const int time = randomInt();
  fallByDraws(bubble.get(), side, lift, time);
}

void LayerGameplay::dropAllBubbles() {
  for (int row = rowCount - 1; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      Bubble* bubble = bubbleAt(PlateIdx{column, row});
      if (bubble == nullptr || bubble->isEmpty() || isKind(bubble, BubbleTypes::Boss) ||
          isKind(bubble, BubbleTypes::Skull))
        continue;
      if (auto* pivot = dynamic_cast<MechanicVillainBubble*>(bubble)) {
        if (pivot->villainSkeleton) pivot->villainSkeleton->setAnimation(0, "win", false);
        playSound("bd_lea_uml", false);
        continue;
      }
      if (isKind(bubble, BubbleTypes::Bounce)) {
        bounceOff(bubble);
        continue;
      }
      const int side = randomInt();
      const int time = randomInt();
      const int lift = engine::Random::next();
      fallByDraws(bubble, side, lift, time);
    }
}
