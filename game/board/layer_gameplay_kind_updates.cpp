// The board's updates of the kinds that change with the course of the game:
// beam emitters measure their beams, countdowns count the shots, crowns follow the shooter.
#include <algorithm>

#include "engine/actions/actions.h"
#include "game/board/layer_gameplay.h"
#include "game/board/shooter_rules.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/countdown_bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/toggle_bubble.h"
#include "game/play/layer_cannon_special_ball.h"

namespace {

// A used-up countdown's normal bubble shows once the countdown's last number has turned.
constexpr float kCountdownReplaceDelay = 0.48333332f;

}  // namespace

void LayerGameplay::updateBeams() { updateBeams(*this); }

void LayerGameplay::updateBeams(BoardState& board) {
  if (board.kindsOnBoard[static_cast<std::size_t>(BubbleTypes::Toggle)] == 0) return;
  markRayCells(board.gridView(), board.lowestRowCount);
}

bool LayerGameplay::tickCountdownBubbles() {
  bool replaced = false;
  const int lowest = std::min(lowestRowCount, rowCount) - 1;
  for (int row = lowest; row >= 0 && row > lowest - visibleRowLimit; --row)
    for (int column = 0; column < columnCount; ++column) {
      const PlateIdx cell{column, row};
      auto* countdown = dynamic_cast<CountdownBubble*>(bubbleAt(cell));
      if (countdown == nullptr || countdown->decrementCount()) continue;
      NormalBubble* normal = NormalBubble::create(randomLevelColour());
      if (normal == nullptr) continue;
      normal->refresh();
      normal->setVisible(false);
      normal->setPosition(countdown->getPosition());
      if (bubbleLayer) bubbleLayer->addChild(normal);
      setBubbleAt(cell, normal, false);
      // The countdown leaves the cell now and the screen once its last number has turned.
      const engine::RefPtr<Bubble> usedUp(countdown);
      normal->runAction(engine::Sequence::create(engine::DelayTime::create(kCountdownReplaceDelay),
                                                 engine::CallFunc::create([usedUp] { usedUp->removeFromParent(); }),
                                                 engine::Show::create()));
      replaced = true;
    }
  return replaced;
}

void LayerGameplay::updateCrownColours(int rows) {
  BubbleColors target = BubbleColors::Crown;
  if (!LayerCannonSpecialBall::isArmed()) {
    if (shooterBubbles.empty() || !shooterBubbles.front()) return;
    target = shooterBubbles.front()->color();
    // An empty placeholder in the cannon while a shot flies has no colour to give.
    if (!isPaintColour(static_cast<int>(target))) return;
  }
  recolourChameleonBubbles(gridView(), lowestRowCount, rows, target);
}
