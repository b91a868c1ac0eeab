// What a full removal does to the cells around it: the neighbours' ice melts,
// a neighbouring gift opens into a booster, and a rope on the removed bubble is
// cut together with every rope joined to it.
#include "game/board/board_marks.h"
#include "game/board/layer_gameplay.h"
#include "game/board/removal_effect_rules.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/big_bomb_bubble.h"
#include "game/bubbles/kinds/bomb_bubble.h"
#include "game/bubbles/kinds/booster_bubble7.h"
#include "game/bubbles/kinds/prop_bubble.h"
#include "game/core/sound.h"

void LayerGameplay::openGift(PlateIdx cell, Bubble* gift) {
  Bubble* booster = openGiftBubble(effectLayer.get(), gift->getPosition(), bubbleScale, randomInt());
  if (booster == nullptr) return;
  bubbleLayer->addChild(booster);
  setBubbleAt(cell, booster, true);
}

void LayerGameplay::crackNeighbourIce(PlateIdx cell) {
  for (const PlateIdx around : getNeighbours(cell)) {
    Bubble* bubble = bubbleAt(around);
    if (bubble == nullptr) continue;
    if (bubble->hasAttachment(BubbleAttachment::Ice)) {
      bubble->setAttachment(BubbleAttachment::Ice, false);
      bubble->refresh();
    }
    // A gift that is itself being removed opens by its own removal.
    if (bubble->kind == static_cast<int>(BubbleTypes::Gift) && bubble->markDelay == kUnmarked) openGift(around, bubble);
  }
}

void LayerGameplay::loosenNeighbourRopes(Bubble* bubble) {
  if (bubble->ropeState <= 0) return;
  bubble->ropeState = 0;
  bubble->refresh();
  playSound("bd_pla_standard", false);
  // Depth first through the roped neighbours; each cut clears the rope before going on, so none is cut twice.
  for (const PlateIdx around : getNeighbours(PlateIdx{bubble->column, bubble->row})) {
    Bubble* next = bubbleAt(around);
    if (next != nullptr && next->ropeState > 0) loosenNeighbourRopes(next);
  }
}
