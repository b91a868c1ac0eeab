// The fairies a shot set free fly into the cannon at the turn's end; each gives
// a normal shooter bubble its colour, so the last to arrive decides it.
#include "engine/actions/actions.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/colour_token_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/layout_math.h"
#include "game/core/sound.h"

namespace {
constexpr float kFairyFlight = 0.5f;
constexpr int kArrivalEffectFrames = 29;
}  // namespace

void LayerGameplay::flyFairiesToShooter(float delay) {
  if (pendingFairies.empty()) return;
  const engine::Vec2 slot = shooterSlot(0);
  for (const engine::RefPtr<Bubble>& fairy : pendingFairies) {
    if (!fairy) continue;
    engine::Node* parent = fairy->getParent();
    // The fairies fly on the bubble layer; the cannon's slot is a world position.
    const engine::Vec2 end = parent != nullptr ? parent->convertToNodeSpace(slot) : slot;
    const engine::Vec2 start = fairy->getPosition();
    const engine::BezierConfig curve{start + (start - end) / 7, getCurveControlPointRight(start, end, 0.15f, 0.7f),
                                     end};
    const BubbleColors colour = fairy->kind == static_cast<int>(BubbleTypes::ColourToken)
                                    ? static_cast<ColourTokenBubble*>(fairy.get())->colour
                                    : fairy->color();
    fairy->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::EaseCubicIn::create(engine::BezierTo::create(kFairyFlight, curve)),
        engine::CallFunc::create([this, colour, slot] {
          playSound("bd_sub_skeleton", false);
          Bubble* shooter = shooterBubbles.empty() ? nullptr : shooterBubbles.front().get();
          if (shooter != nullptr && shooter->kind == static_cast<int>(BubbleTypes::Normal)) {
            if (NormalBubble* normal = shooter->asNormalBubble()) normal->colour = colour;
            shooter->refresh();
          }
          playLayoutEffect(this, "begin/data_composition.csb", slot, kArrivalEffectFrames);
        }),
        engine::RemoveSelf::create()));
    playMotionStreak(bubbleLayer.get(), start,
                     engine::EaseCubicIn::create(engine::BezierTo::create(kFairyFlight, curve)));
  }
  pendingFairies.clear();
}
