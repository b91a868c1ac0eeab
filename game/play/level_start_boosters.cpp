/*
 * Hands out the boosters picked before a level and plays three of their effects. takeVideoBooster
 * turns a booster won by video into a selection, so it has to run before takeChosenBooster, which
 * then gives one booster per call until none is left. Each effect adds its node to the board,
 * picks bubbles through the stage's functions and spreads its steps over time with delays. The
 * delayed steps hold copies of what they need from the stage, which is passed by reference and may
 * be gone when they run.
 */
#include "game/play/level_start_boosters.h"

#include <algorithm>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/system/log.h"
#include "game/bubbles/bubble.h"
#include "game/core/node_actions.h"
#include "game/core/sound.h"
#include "game/home/item_pre_level_booster.h"
#include "game/play/layer_level_start.h"
#include "game/play/node_lightning_effect.h"
#include "game/shop/layer_elf_fly_effect.h"
#include "game/shop/layer_special_bubble_fly.h"

namespace {

// The pauses after each booster, by selection (items 3, 4, 5, 6).
constexpr float kLightningPause = 2.2166667f;
constexpr float kExtraBubblesPause = 2.6666667f;
constexpr float kGlowwormsPause = 1.5f;
// The same moment as the first bubble's change: 65 / 60 + 1 = 2.083 seconds. The glowworms' 1.5 is
// likewise 30 / 60 + 1, so these pauses go with the frame constants below.
constexpr float kThreeBubblesPause = 2.0833333f;
constexpr int kFirstBoosterItem = 3;

constexpr const char* kThreeBubblesLayerName = "LayerBubbleAdd3Boosters";
constexpr const char* kGlowwormLayerName = "LayerBubbleAddGlowworm";
constexpr const char* kLightningLayerName = "LayerBubbleLightning";
constexpr const char* kBoosterSound = "bd_sli_algorithm";

constexpr float kFramesPerSecond = 60;
constexpr float kThreeBubblesFirstFrame = 65;
constexpr float kGlowwormFirstFrame = 30;
constexpr float kPickStepFrames = 10;
constexpr float kChangeAfterFlight = 1.0f;
constexpr float kDoneAfterChange = 1.0f;
constexpr float kStrikeStep = 1.0f / 3.0f;
constexpr float kPopAfterStrike = 0.38333333f;
constexpr float kEndAfterPop = 1.0f / 6.0f;

engine::Vec2 positionIn(engine::Node* target, engine::Node* from, const engine::Vec2& point) {
  // Two layers may be offset or scaled differently, so the point passes through world space. With
  // no source node it is taken to be in the target's space already.
  return from != nullptr ? target->convertToNodeSpace(from->convertToWorldSpace(point)) : point;
}

void runLater(engine::Node* node, float delay, std::function<void()> step) {
  runAfterDelay(node, engine::CallFunc::create(std::move(step)), delay);
}

}  // namespace

std::optional<LevelStartBooster> takeChosenBooster(int& videoBoosterFlag) {
  struct Step {
    int flag;
    float pause;
  };
  // Items 6, 5, 4, 3: the order the boosters apply in.
  constexpr Step kSteps[] = {
      {3, kThreeBubblesPause}, {2, kGlowwormsPause}, {1, kExtraBubblesPause}, {0, kLightningPause}};
  // With flags 0 and 3 selected, the first call returns flag 3 as item 6, the second flag 0 as
  // item 3, and the third nullopt.
  for (const Step& step : kSteps) {
    bool& selected = LayerLevelStart::isSelect[static_cast<std::size_t>(step.flag)];
    if (!selected) continue;
    // Cleared before the payment is tried, so a booster that could not be paid for is not found
    // again by the next call.
    selected = false;
    LevelStartBooster booster{step.flag, step.flag + kFirstBoosterItem, step.pause, videoBoosterFlag == step.flag,
                              true};
    // A booster won by video is a gift; a chosen one applies only when it was paid for (or runs unlimited).
    if (booster.byVideo) videoBoosterFlag = -1;
    // For a video gift useOne is not called at all, so nothing is taken from the player's stock. A
    // refused booster is still returned, with applies false, so the caller has to check that field
    // before it plays an effect.
    if (!booster.byVideo && !ItemPreLevelBooster::useOne(booster.item)) {
      ENGINE_LOG_WARN("level start: booster %d chosen but none owned; not applied", booster.item);
      booster.applies = false;
      return booster;
    }
    ENGINE_LOG_INFO("level start: booster %d%s", booster.item, booster.byVideo ? " (won by video)" : "");
    return booster;
  }
  return std::nullopt;
}

bool takeVideoBooster(int& videoBoosterFlag) {
  const int item = LayerLevelStart::videoFinalBooster;
  if (item == -1) return false;
  // Item 5 becomes flag 2. An item outside the table selects nothing, but it is used up all the
  // same and the function returns true: the result says that a video booster was waiting, not that
  // it was selected.
  const int flag = item - kFirstBoosterItem;
  if (flag >= 0 && flag < LayerLevelStart::kBoosters) {
    LayerLevelStart::isSelect[static_cast<std::size_t>(flag)] = true;
    videoBoosterFlag = flag;
  }
  LayerLevelStart::videoFinalBooster = -1;
  return true;
}

void addThreeBoosterBubbles(const StartBoosterStage& stage) {
  LayerSpecialBubbleFly* fly = LayerSpecialBubbleFly::create();
  if (!fly || stage.board == nullptr) return;
  stage.board->addChild(fly, 0, kThreeBubblesLayerName);
  playSound(kBoosterSound, false);
  // The picks are made at once, before any bubble changes; the layer goes after the last change.
  std::vector<Bubble*> picks;
  for (int i = 0; i < LayerSpecialBubbleFly::kSpecialBubbles; ++i) {
    Bubble* bubble = stage.pick();
    // The pick falls back on a bubble it gave before once no plain bubble is left.
    if (!bubble || std::find(picks.begin(), picks.end(), bubble) != picks.end()) break;
    picks.push_back(bubble);
  }
  ENGINE_LOG_INFO("booster: %zu bubbles turn special", picks.size());
  for (std::size_t n = 0; n < picks.size(); ++n) {
    const int i = static_cast<int>(n);
    // The reference keeps the bubble alive until the delayed check. Without it a new bubble could
    // get the same address and pass for the old one.
    engine::RefPtr<Bubble> target = picks[n];
    const PlateIdx cell{target->column, target->row};
    const engine::Vec2 to = positionIn(fly, stage.bubbleLayer, target->getPosition());
    const bool last = n + 1 == picks.size();
    const auto put = stage.put;
    const auto at = stage.at;
    // For i = 1 the flight starts at 75 / 60 = 1.25 seconds, the bubble changes at 2.25, and the
    // layer goes at 3.25 if this was the last pick. Later picks start later, so the last one's
    // removal cuts no other flight short.
    fly->runAction(engine::Sequence::create(
        engine::DelayTime::create((kThreeBubblesFirstFrame + kPickStepFrames * static_cast<float>(i)) /
                                  kFramesPerSecond),
        engine::CallFunc::create([fly, i, to] { fly->flySpecialBubble(i, to); }),
        engine::DelayTime::create(kChangeAfterFlight), engine::CallFunc::create([i, cell, target, put, at] {
          // A bubble that left its cell meanwhile is not replaced.
          if (at(cell) != target.get()) return;
          if (Bubble* special = LayerSpecialBubbleFly::createSpecialBubble(i)) put(cell, special);
        }),
        engine::DelayTime::create(kDoneAfterChange), engine::CallFunc::create([fly, last] {
          if (last) fly->removeFromParent();
        })));
  }
}

void addBoosterGlowworms(const StartBoosterStage& stage, int count) {
  // No glowworm to give: no layer that nothing would remove, and no sound.
  if (count < 1 || stage.board == nullptr) return;
  LayerElfFlyEffect* fly = LayerElfFlyEffect::create();
  if (!fly) return;
  stage.board->addChild(fly, 0, kGlowwormLayerName);
  playSound(kBoosterSound, false);
  // The steps run on the bubbles, not on this layer, so each holds a reference that keeps the
  // layer valid even if the board drops it first.
  engine::RefPtr<LayerElfFlyEffect> flyRef = fly;
  for (int i = 0; i < count; ++i) {
    Bubble* bubble = stage.pick();
    if (!bubble) continue;
    const bool last = i == count - 1;
    const engine::Vec2 to = positionIn(fly, stage.bubbleLayer, bubble->getPosition());
    // Running the sequence on the bubble itself is what lets the attachment step capture a plain
    // pointer to it. The first glowworm flies at 0.5 seconds and settles at 1.5, each further one
    // 10 frames later.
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

void playLightningStrikes(const LightningStage& stage, int strikes) {
  engine::Node* board = stage.start.board;
  if (board == nullptr) return;
  stage.clearMarks();
  NodeLightningEffect* lightning = NodeLightningEffect::create();
  if (!lightning) return;
  lightning->shakenLayer = stage.start.bubbleLayer;
  board->addChild(lightning, 0, kLightningLayerName);
  // Touch is locked only after both early returns, so a strike that cannot start leaves the board
  // playable.
  stage.setTouchable(false);
  engine::RefPtr<NodeLightningEffect> effect = lightning;
  for (int i = 0; i < strikes; ++i) {
    const bool last = i == strikes - 1;
    // Strikes fall at 1/3, 2/3 and 1 second, and each picks its target when it falls. A group pops
    // 0.383 seconds after its strike, so the second pick, at 0.667, comes before the first pop, at
    // 0.717.
    runLater(board, kStrikeStep * static_cast<float>(i + 1), [stage, board, effect, last] {
      Bubble* bubble = stage.start.pick();
      if (!bubble) {
        if (last) effect->removeFromParent();
        return;
      }
      // The cell is kept instead of the bubble, because the pop comes later and the bubble may
      // have gone by then.
      const PlateIdx cell{bubble->column, bubble->row};
      effect->playLightningAt(positionIn(effect.get(), stage.start.bubbleLayer, stage.start.cellCentre(cell)));
      // A node of its own carries the timing of each pop, so overlapping strikes do not disturb
      // one another; it removes itself at the end.
      engine::Node* pop = engine::Node::create();
      board->addChild(pop);
      pop->runAction(engine::Sequence::create(
          engine::DelayTime::create(kPopAfterStrike), engine::CallFunc::create([stage, cell, last] {
            stage.clearMarks();
            // Marks are cleared on both sides of the pop, so that none carry over into or out of
            // its group search. The value popGroup returns is handed to afterLast, by the last
            // strike alone.
            const float removal = stage.popGroup(cell);
            stage.clearMarks();
            if (last) stage.afterLast(removal);
          }),
          engine::DelayTime::create(kEndAfterPop), engine::CallFunc::create([effect, last] {
            if (last) effect->removeFromParent();
          }),
          engine::RemoveSelf::create()));
    });
  }
}
