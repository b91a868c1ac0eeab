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
constexpr float kWindmillWait = 0.5f;
constexpr int kBubblifyEffectFrames = 37;
constexpr int kWindmillEffectFrames = 48;
constexpr int kBubblifyCentreFrames = 60;
constexpr int kWindmillCentreFrames = 65;

bool isSingleColourNormal(const Bubble& bubble) {
  const NormalBubble* normal = bubble.asNormalBubble();
  return bubble.kind == static_cast<int>(BubbleTypes::Normal) && normal != nullptr &&
         normal->secondColour == BubbleColors::None;
}

bool keepsItsKind(const Bubble& bubble) {
  return bubble.kind == static_cast<int>(BubbleTypes::MirrorBoss) ||
         bubble.kind == static_cast<int>(BubbleTypes::MirrorBossPart);
}

}  // namespace

std::vector<PlateIdx> LayerGameplay::conversionArea(PlateIdx centre) const {
  std::set<std::pair<int, int>> cells{{centre.column, centre.row}};
  for (const PlateIdx near : getNeighbours(centre)) {
    cells.insert({near.column, near.row});
    for (const PlateIdx far : getNeighbours(near)) cells.insert({far.column, far.row});
  }
  std::vector<PlateIdx> area;
  for (const auto& [column, row] : cells)
    if (isValidCell(PlateIdx{column, row})) area.push_back(PlateIdx{column, row});
  return area;
}

void LayerGameplay::convertArea(PlateIdx centre, float wait, const std::function<void(Bubble*, PlateIdx)>& convert) {
  for (const PlateIdx cell : conversionArea(centre)) {
    Bubble* bubble = bubbleAt(cell);
    if (bubble == nullptr || bubble->markDelay != kUnmarked || bubble->isEmpty()) continue;
    const int kind = bubble->kind;
    if (kind == static_cast<int>(BubbleTypes::Boss) || kind == static_cast<int>(BubbleTypes::BossPart) ||
        kind == static_cast<int>(BubbleTypes::Skull))
      continue;
    bubble->runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                               engine::CallFunc::create([this, bubble, cell, convert] {
                                                 // A bubble that left its cell meanwhile (dropped, replaced) stays as it is.
                                                 if (bubbleAt(cell) == bubble && !keepsItsKind(*bubble)) convert(bubble, cell);
                                               })));
  }
}

NormalBubble* LayerGameplay::replaceWithNormal(PlateIdx cell, BubbleColors colour, const char* effect, int frames) {
  NormalBubble* normal = NormalBubble::create(colour);
  if (normal == nullptr || !bubbleLayer) return nullptr;
  normal->refresh();
  bubbleLayer->addChild(normal);
  setBubbleAt(cell, normal, true);
  playLayoutEffect(normal, effect, engine::Vec2(0, 0), frames);
  return normal;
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

void LayerGameplay::paintAreaOneColour(PlateIdx centre) {
  const BubbleColors colour = randomLevelColour();
  convertArea(centre, kWindmillWait, [this, colour](Bubble* bubble, PlateIdx cell) {
    if (isSingleColourNormal(*bubble)) {
      NormalBubble* normal = bubble->asNormalBubble();
      normal->colour = colour;
      if (normal->tibboFigure) normal->tibboFigure->assignColour(colour);
      bubble->setAttachment(BubbleAttachment::Cloud, false);
      bubble->refresh();
      playLayoutEffect(bubble, "begin/sql_flexibility.csb", engine::Vec2(0, 0), kWindmillEffectFrames);
      return;
    }
    replaceWithNormal(cell, colour, "begin/sql_flexibility.csb", kWindmillEffectFrames);
  });
  if (engine::Node* effect =
          playLayoutEffect(effectLayer.get(), "begin/sql_broke.csb", cellToPosition(centre), kWindmillCentreFrames))
    effect->setScale(bubbleScale);
  playSound("bd_lon_http", false);
}
