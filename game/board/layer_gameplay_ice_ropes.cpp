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

void LayerGameplay::crackNeighbourIce(PlateIdx cell) { thawNeighboursAndOpenGifts(access_, cell); }

void LayerGameplay::loosenNeighbourRopes(Bubble* bubble) { releaseRopeGroup(access_, bubble); }
