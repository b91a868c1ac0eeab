// Touch input and the aim: for now only the aim's root node exists and the board
// takes no touch itself; the aim line, the swap and the shot come with the aim.
#include "game/board/layer_gameplay.h"

void LayerGameplay::initShooter() {
  aimRoot = engine::Node::create();
  addChild(aimRoot.get());
}

void LayerGameplay::updateAimLineColour() {}

bool LayerGameplay::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) { return false; }

void LayerGameplay::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void LayerGameplay::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
