// A popped bubblifier or windmill turns the bubbles within two cells into plain
// normal bubbles, each after a short wait: the bubblifier gives each its own
// colour, the windmill the whole area one colour. Bubbles already marked pop
// as they are; bosses, their parts, skulls and mirror bosses stay.
#include <set>
#include <utility>

#include "engine/actions/actions.h"
#include "game/board/board_marks.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/tibbo_bubble_figure.h"
#include "game/core/sound.h"

namespace {

constexpr float kBubblifyWait = 1.0f / 3;
constexpr int kBubblifyEffectFrames = 37;
constexpr int kBubblifyCentreFrames = 60;

bool isSingleColourNormal(const Bubble& bubble) {
  const NormalBubble* normal = bubble.asNormalBubble();
  return bubble.kind == static_cast<int>(BubbleTypes::Normal) && normal != nullptr &&
         normal->secondColour == BubbleColors::None;
}

}  // namespace

std::vector<PlateIdx> LayerGameplay::conversionArea(PlateIdx centre) const { return ::conversionArea(access_, centre); }

void LayerGameplay::convertArea(PlateIdx centre, float wait, const std::function<void(Bubble*, PlateIdx)>& convert) {
  ::convertArea(access_, centre, wait, convert);
}

NormalBubble* LayerGameplay::replaceWithNormal(PlateIdx cell, BubbleColors colour, const char* effect, int frames) {
  return ::replaceWithNormal(access_, cell, colour, effect, frames);
}

void LayerGameplay::bubblifyArea(PlateIdx centre) {
  convertArea(centre, kBubblifyWait, [this](Bubble* bubble, PlateIdx cell) {
    if (isSingleColourNormal(*bubble)) {
      for (const BubbleAttachment id : {BubbleAttachment::Fly, BubbleAttachment::Cloud, BubbleAttachment::RidingTibbo})
        bubble->setAttachment(id, false);
      bubble->refresh();
      return;
    }
    replaceWithNormal(cell, randomLevelColour(), "begin/sql_partial.csb", kBubblifyEffectFrames);
  });
  if (engine::Node* effect =
          playLayoutEffect(effectLayer.get(), "begin/sql_program.csb", cellToPosition(centre), kBubblifyCentreFrames))
    effect->setScale(bubbleScale);
  playSound("bd_imm_debugger", false);
}

void LayerGameplay::paintAreaOneColour(PlateIdx centre) { ::paintAreaOneColour(access_, centre); }
