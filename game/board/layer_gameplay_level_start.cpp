// The level start: the shooter queue shows, the chosen and video-won pre-level
// boosters apply one after the other, then the first guides and the board opens.
#include <algorithm>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/system/log.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/boss_bubble.h"
#include "game/core/node_actions.h"
#include "game/core/sound.h"
#include "game/guide/layer_guide.h"
#include "game/home/item_pre_level_booster.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_hud.h"
#include "game/play/layer_level_start.h"
#include "game/play/node_lightning_effect.h"
#include "game/shop/layer_add_bubbles_animation.h"
#include "game/shop/layer_elf_fly_effect.h"
#include "game/shop/layer_special_bubble_fly.h"

namespace {

// The first level starts sooner; each step of the sequence runs 0.1 s after its pause.
constexpr float kFirstLevelShooterDelay = 0.5f;
constexpr float kShooterDelay = 1.5f;
constexpr float kStepAfterPause = 0.1f;
// Mode 4: the villain throws 1.5 s in; the shooter waits for the routes, 0.15 s a step.
constexpr float kVillainThrowDelay = 1.5f;
constexpr float kRouteStep = 0.15f;

// The pauses after each booster, by flag (items 3, 4, 5, 6).
constexpr float kLightningPause = 2.2166667f;
constexpr float kExtraBubblesPause = 2.6666667f;
constexpr float kGlowwormsPause = 1.5f;
constexpr float kThreeBubblesPause = 2.0833333f;
constexpr int kBoosterStrikes = 3;
constexpr int kBoosterGlowworms = 3;
constexpr int kBoosterShots = 3;

// Effect layers' names on the board.
constexpr const char* kThreeBubblesLayerName = "LayerBubbleAdd3Boosters";
constexpr const char* kGlowwormLayerName = "LayerBubbleAddGlowworm";
constexpr const char* kAddBubblesLayerName = "LayerBubbleAddBubbles";
constexpr const char* kLightningLayerName = "LayerBubbleLightning";
constexpr const char* kBoosterSound = "bd_sli_algorithm";

constexpr float kFramesPerSecond = 60;
constexpr float kThreeBubblesFirstFrame = 65;
constexpr float kGlowwormFirstFrame = 30;
constexpr float kPickStepFrames = 10;
constexpr float kChangeAfterFlight = 1.0f;
constexpr float kDoneAfterChange = 1.0f;
// Lightning: strikes 1/3 s apart from 1/3 s in; the group pops 0.3833 s after its strike.
constexpr float kStrikeStep = 1.0f / 3.0f;
constexpr float kPopAfterStrike = 0.38333333f;
constexpr float kEndAfterPop = 1.0f / 6.0f;
constexpr float kDropAfterRemoval = 0.05f;

// Pre-level booster items by flag.
constexpr GameItem kFirstBoosterItem = 3;

engine::Vec2 positionIn(engine::Node* target, engine::Node* from, const engine::Vec2& point) {
  return target->convertToNodeSpace(from->convertToWorldSpace(point));
}

}  // namespace

void LayerGameplay::startLevel() {
  if (levelMode != kModeVillainStart) {
    const float delay = level == kFirstLevel ? kFirstLevelShooterDelay : kShooterDelay;
    showShooterBubbles(delay, true);
    startBoosterSequence(delay);
    return;
  }
  runAfterDelay(this, engine::CallFunc::create([this] {
                  const PlateIdx cell{static_cast<int>(LevelStore::defeatData.bossPos.x),
                                      static_cast<int>(LevelStore::defeatData.bossPos.y)};
                  if (cell.column >= 0 && cell.row >= 0)
                    if (auto* boss = dynamic_cast<BossBubble*>(bubbleAt(cell))) boss->playThrow();
                  const float delay = static_cast<float>(advanceBossRoutes(kRouteStep, false)) * kRouteStep;
                  showShooterBubbles(delay, true);
                  startBoosterSequence(delay);
                }),
                kVillainThrowDelay);
}

void LayerGameplay::startBoosterSequence(float delay) {
  runAfterDelay(this, engine::CallFunc::create([this] { applyNextBooster(); }), delay + kStepAfterPause);
}

bool LayerGameplay::applyVideoBooster() {
  const int item = LayerLevelStart::videoFinalBooster;
  if (item == -1) return false;
  const int flag = item - kFirstBoosterItem;
  if (flag >= 0 && flag < LayerLevelStart::kBoosters) {
    LayerLevelStart::isSelect[static_cast<std::size_t>(flag)] = true;
    videoBoosterFlag = flag;
  }
  startBoosterSequence(0);
  LayerLevelStart::videoFinalBooster = -1;
  return true;
}

void LayerGameplay::applyNextBooster() {
  struct Step {
    int flag;
    float pause;
  };
  // Items 6, 5, 4, 3: the order the boosters apply in.
  constexpr Step kSteps[] = {{3, kThreeBubblesPause}, {2, kGlowwormsPause}, {1, kExtraBubblesPause}, {0, kLightningPause}};
  for (const Step& step : kSteps) {
    bool& selected = LayerLevelStart::isSelect[static_cast<std::size_t>(step.flag)];
    if (!selected) continue;
    selected = false;
    const GameItem item = step.flag + kFirstBoosterItem;
    // A booster won by video is a gift; a chosen one applies only when it was paid for (or runs unlimited).
    const bool byVideo = videoBoosterFlag == step.flag;
    if (byVideo) videoBoosterFlag = -1;
    if (!byVideo && !ItemPreLevelBooster::useOne(item)) {
      ENGINE_LOG_WARN("level start: booster %d chosen but none owned; not applied", item);
      startBoosterSequence(0);
      return;
    }
    ENGINE_LOG_INFO("level start: booster %d%s", item, byVideo ? " (won by video)" : "");
    switch (step.flag) {
      case 3: addThreeBoosterBubbles(); break;
      case 2: addGlowworms(kBoosterGlowworms); break;
      case 1: addExtraBubbles(kBoosterShots); break;
      default: playLightningBooster(kBoosterStrikes); break;
    }
    startBoosterSequence(step.pause);
    return;
  }
  if (applyVideoBooster()) return;

  ENGINE_LOG_INFO("level start: the board opens");
  showLevel1Cursor();
  showLevel4Guide();
  showAimLevelCursor();
  if (hud) hud->showNewBoosterGuides();
  showLevel20BubbleGuide();
  setBoardTouchable(true);
}

void LayerGameplay::addThreeBoosterBubbles() {
  LayerSpecialBubbleFly* fly = LayerSpecialBubbleFly::create();
  if (!fly) return;
  addChild(fly, 0, kThreeBubblesLayerName);
  playSound(kBoosterSound, false);
  // The picks are made at once, before any bubble changes; the layer goes after the last change.
  std::vector<Bubble*> picks;
  for (int i = 0; i < LayerSpecialBubbleFly::kSpecialBubbles; ++i) {
    Bubble* bubble = pickRandomNormalBubble(true);
    // The pick falls back on a bubble it gave before once no plain bubble is left.
    if (!bubble || std::find(picks.begin(), picks.end(), bubble) != picks.end()) break;
    picks.push_back(bubble);
  }
  ENGINE_LOG_INFO("booster: %zu bubbles turn special", picks.size());
  for (std::size_t n = 0; n < picks.size(); ++n) {
    const int i = static_cast<int>(n);
    engine::RefPtr<Bubble> target = picks[n];
    const PlateIdx cell{target->column, target->row};
    const engine::Vec2 to = positionIn(fly, bubbleLayer.get(), target->getPosition());
    const bool last = n + 1 == picks.size();
    fly->runAction(engine::Sequence::create(
        engine::DelayTime::create((kThreeBubblesFirstFrame + kPickStepFrames * static_cast<float>(i)) / kFramesPerSecond),
        engine::CallFunc::create([fly, i, to] { fly->flySpecialBubble(i, to); }), engine::DelayTime::create(kChangeAfterFlight),
        engine::CallFunc::create([this, i, cell, target] {
          if (bubbleAt(cell) != target.get()) return;
          Bubble* special = LayerSpecialBubbleFly::createSpecialBubble(i);
          if (!special) return;
          bubbleLayer->addChild(special);
          setBubbleAt(cell, special, true);
        }),
        engine::DelayTime::create(kDoneAfterChange), engine::CallFunc::create([fly, last] {
          if (last) fly->removeFromParent();
        })));
  }
}

void LayerGameplay::addGlowworms(int count) {
  LayerElfFlyEffect* fly = LayerElfFlyEffect::create();
  if (!fly) return;
  addChild(fly, 0, kGlowwormLayerName);
  playSound(kBoosterSound, false);
  engine::RefPtr<LayerElfFlyEffect> flyRef = fly;
  for (int i = 0; i < count; ++i) {
    Bubble* bubble = pickRandomNormalBubble(true);
    if (!bubble) continue;
    const bool last = i == count - 1;
    const engine::Vec2 to = positionIn(fly, bubbleLayer.get(), bubble->getPosition());
    bubble->runAction(engine::Sequence::create(
        engine::DelayTime::create((kGlowwormFirstFrame + kPickStepFrames * static_cast<float>(i)) / kFramesPerSecond),
        engine::CallFunc::create([flyRef, to] { flyRef->flyElfTo(to); }), engine::DelayTime::create(kChangeAfterFlight),
        engine::CallFunc::create([bubble] {
          bubble->setAttachment(BubbleAttachment::Glowworms, true);
          bubble->refresh();
        }),
        engine::DelayTime::create(kDoneAfterChange), engine::CallFunc::create([flyRef, last] {
          if (last) flyRef->removeFromParent();
        })));
  }
}

void LayerGameplay::addExtraBubbles(int count) {
  extraBubblesGiven = false;
  outOfMoves = false;
  playSound(kBoosterSound, false);
  LayerAddBubblesAnimation* animation = LayerAddBubblesAnimation::create();
  if (!animation) return;
  animation->playAddBubbles(count);
  addChild(animation, 0, kAddBubblesLayerName);
}

void LayerGameplay::playLightningBooster(int strikes) {
  clearAllMarks();
  NodeLightningEffect* lightning = NodeLightningEffect::create();
  if (!lightning) return;
  addChild(lightning, 0, kLightningLayerName);
  setBoardTouchable(false);
  engine::RefPtr<NodeLightningEffect> effect = lightning;
  for (int i = 0; i < strikes; ++i) {
    const bool last = i == strikes - 1;
    runAfterDelay(this, engine::CallFunc::create([this, effect, last] {
                    Bubble* bubble = pickRandomNormalBubble(true);
                    if (!bubble) {
                      if (last) effect->removeFromParent();
                      return;
                    }
                    const PlateIdx cell{bubble->column, bubble->row};
                    effect->playLightningAt(positionIn(effect.get(), bubbleLayer.get(), cellToPosition(cell)));
                    engine::Node* pop = createTempNode();
                    pop->runAction(engine::Sequence::create(
                        engine::DelayTime::create(kPopAfterStrike), engine::CallFunc::create([this, cell, last] {
                          clearAllMarks();
                          if (Bubble* struck = bubbleAt(cell))
                            findGroupMatching(cell, struck, 1, 0, false);
                          // The strikes are no shot: no turn end follows, only what hangs loose falls.
                          const float removal = removeMarkedBubbles(false);
                          clearAllMarks();
                          if (last)
                            runAfterDelay(this, engine::CallFunc::create([this] { dropUnconnectedBubbles(); }),
                                          removal + kDropAfterRemoval);
                        }),
                        engine::DelayTime::create(kEndAfterPop), engine::CallFunc::create([effect, last] {
                          if (last) effect->removeFromParent();
                        }),
                        engine::RemoveSelf::create()));
                  }),
                  kStrikeStep * static_cast<float>(i + 1));
  }
}
