// What a popped normal bubble does to the six bubbles around it: flowers and
// ice take its colour and turn normal, live counters fall asleep, covers,
// helmets and ropes loosen.
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/colour_flower_bubble.h"
#include "game/bubbles/kinds/ice_bubble.h"
#include "game/bubbles/kinds/live_counter_bubble.h"
#include "game/core/sound.h"

namespace {
// A riding tibbo in this state keeps a flower closed.
constexpr int kTibboHoldsFlower = 2;
constexpr float kHelmetBlastSeconds = 0.5f;
constexpr int kRopeEffectFrames = 60;
}  // namespace

void LayerGameplay::reactToNeighbourPop(Bubble* removed) {
  if (removed == nullptr) return;
  if (!removed->isSolidNormal() && removed->kind != static_cast<int>(BubbleTypes::ColourCar)) return;
  const PlateIdx cell{removed->column, removed->row};
  const BubbleColors popped = removed->color();
  // The crown colour stands for no colour of its own: a level colour takes its place.
  auto colourFromPop = [this, popped] { return popped == BubbleColors::Crown ? randomLevelColour() : popped; };
  for (const PlateIdx next : getNeighbours(cell)) {
    Bubble* n = bubbleAt(next);
    if (n == nullptr) continue;
    if (n->kind == static_cast<int>(BubbleTypes::ColourFlower) && n->tibboState != kTibboHoldsFlower) {
      auto* flower = static_cast<ColourFlowerBubble*>(n);
      flower->kind = static_cast<int>(BubbleTypes::Normal);
      playSound("bubble_change", false);
      BubbleColors colour = colourFromPop();
      if (colour == BubbleColors::None) colour = randomLevelColour();
      flower->colour = colour;
      flower->revertToNormal();
      changedCells.push_back(next);
    }
    if (n->kind == static_cast<int>(BubbleTypes::Ice)) {
      auto* ice = static_cast<IceBubble*>(n);
      ice->colour = colourFromPop();
      // A hidden colour leaves the ice as it is, colourless.
      if (ice->colour != BubbleColors::None) {
        playSound("bd_cli_lvalue", false);
        ice->revertToNormal();
        ice->kind = static_cast<int>(BubbleTypes::Normal);
      }
    }
    if (n->kind == static_cast<int>(BubbleTypes::LiveCounter)) static_cast<LiveCounterBubble*>(n)->setLive(false);
    if (n->coverState >= 1) {
      n->coverState = 0;
      n->refresh();
    }
    if (n->hasAttachment(BubbleAttachment::Helmet)) {
      n->setAttachment(BubbleAttachment::Helmet, false);
      n->refresh();
      playSound("bd_unc_way", false);
      playSkeletonEffect("att_online/att_worried/casque.skel", "att_online/att_worried/casque.atlas", "blast1",
                         kHelmetBlastSeconds, n->getPosition());
    }
    if (n->ropeState == kRopeStateSecond && removed->ropeState <= 0) {
      n->ropeState = kRopeStateFirst;
      n->refresh();
      playSound("bd_pla_standard", false);
      if (engine::Node* effect =
              playLayoutEffect(effectLayer.get(), "begin/sql_spend.csb", n->getPosition(), kRopeEffectFrames))
        effect->setScale(bubbleScale);
    }
  }
}
