// The shot's landing contacts: how the six bubbles around the landing cell react
// to it, and the play side of the special areas (the cannon's blue line, the
// missiles' picks, the paint pot's crystals) that need the running board.
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/log.h"
#include "game/board/area_marker_support.h"
#include "game/board/landing_rules.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/kinds/cracking_bubble.h"
#include "game/bubbles/kinds/crystal_bubble.h"
#include "game/bubbles/kinds/missile_bubble.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"

using area_marks::mark;

namespace {

// Three rockets; a pick that is a special itself is drawn again, a few times at most.
constexpr int kMissileTargets = 3;
constexpr int kMissileDrawsPerTarget = 3;
constexpr float kMissileDelay = 1.2f;

// The play board's markers and scene steps for the landing contacts.
class PlayContactSteps final : public ContactSteps {
 public:
  explicit PlayContactSteps(LayerGameplay& board) : board_(board) {}
  void markArea(BubbleTypes kind, PlateIdx cell) override {
    switch (kind) {
      case BubbleTypes::Bomb: board_.markKind3Area(cell, 0); break;
      case BubbleTypes::BigBomb: board_.markKind4Area(cell, 0); break;
      case BubbleTypes::Rainbow: board_.markRainbowArea(cell, 0); break;
      case BubbleTypes::Booster7: board_.markKind7Area(cell, 0); break;
      case BubbleTypes::Prop: board_.markPropArea(cell, 0); break;
      case BubbleTypes::Arrow: board_.markArrowLine(cell, 0); break;
      case BubbleTypes::ColourBottle: board_.markBottleBubbles(cell, 0); break;
      case BubbleTypes::Crystal: board_.markCrystalCluster(cell, 0); break;
      case BubbleTypes::LineBlaster: board_.markKind43Line(cell, 0); break;
      case BubbleTypes::Bee: board_.markBeeTargets(cell, 0); break;
      case BubbleTypes::Broom: board_.markBroomSweep(cell, 0); break;
      default: break;
    }
  }
  BubbleColors drawPaintColour() override { return board_.randomLevelColour(); }
  void crackChain(CrackingBubble* cracking) override { board_.crackCrackingChain(cracking); }
  bool isShieldedByRotor(const Bubble& bubble) const override { return board_.isShieldedByRotor(&bubble); }
  void crystalliseAround(PlateIdx cell, BubbleColors colour) override { board_.crystalliseAround(cell, colour); }
  void moveAlienMonster(Bubble* bubble) override { board_.moveAlienMonster(bubble); }
  void openHelmetsAround(PlateIdx cell) override { board_.openHelmetsAround(cell); }

 private:
  LayerGameplay& board_;
};

}  // namespace

int LayerGameplay::drawRandom() { return randomInt(); }

BubbleColors LayerGameplay::drawBoardColour() { return randomLevelColour(); }

int LayerGameplay::onShotLanded(Bubble* shot, PlateIdx cell, bool real) {
  PlayContactSteps steps(*this);
  return reactToLanding(gridView(), kPlayContactRule, steps, shot, cell, real);
}

void LayerGameplay::crackCrackingChain(Bubble* bubble) {
  auto* cracking = dynamic_cast<CrackingBubble*>(bubble);
  if (cracking == nullptr) return;
  // The plank runs along its angle: level, or falling to the right (60) or to the left (-60).
  for (const int side : {-1, 1}) {
    PlateIdx at{cracking->column, cracking->row};
    for (;;) {
      const int p = at.row & 1;
      switch (cracking->angle) {
        case 0: at = {at.column + side, at.row}; break;
        case 60: at = side < 0 ? PlateIdx{at.column - 1 + p, at.row - 1} : PlateIdx{at.column + p, at.row + 1}; break;
        case -60: at = side < 0 ? PlateIdx{at.column - 1 + p, at.row + 1} : PlateIdx{at.column + p, at.row - 1}; break;
        default: return;
      }
      auto* segment = dynamic_cast<CrackingBubble*>(isValidCell(at) ? bubbleAt(at) : nullptr);
      if (segment == nullptr || segment->angle != cracking->angle) break;
      segment->stage = cracking->stage;
      if (cracking->markDelay >= 0 && area_marks::isUnmarked(segment)) segment->markDelay = cracking->markDelay;
      segment->refresh();
    }
  }
}

void LayerGameplay::moveAlienMonster(Bubble* bubble) {
  if (bubble == nullptr) return;
  playSound("bd_reg_compiler", false);
  // The monster swaps its pose: state 0 rests on "idle2", any other on "idle1".
  bubble->alienState = bubble->alienState == 0 ? 1 : 0;
  if (bubble->alienAnimation)
    bubble->alienAnimation->setAnimation(0, bubble->alienState == 0 ? "idle2" : "idle1", true);
}

void LayerGameplay::openHelmetsAround(PlateIdx cell) {
  ENGINE_LOG_INFO("%d, %d", cell.column, cell.row);
  for (Bubble* bubble : getNeighbourBubbles(cell)) {
    if (bubble == nullptr || !bubble->hasAttachment(BubbleAttachment::Helmet) || bubble->helmetState != 0) continue;
    bubble->helmetState = 1;
    if (bubble->helmetAnimation) bubble->helmetAnimation->setAnimation(0, "open", false);
  }
}

std::int32_t LayerGameplay::markBlueBallLine(float angle) {
  const engine::Vec2 shooter = bottomBubblePoses.empty() ? cannonPosition : bottomBubblePoses.front();
  return markBlueBallLineFrom(angle, shooter);
}

void LayerGameplay::markMissileTargets(PlateIdx cell, float delay) {
  auto* missile = dynamic_cast<MissileBubble*>(bubbleAt(cell));
  if (missile != nullptr) missile->targets.clear();
  for (int target = 0; target < kMissileTargets; ++target) {
    Bubble* pick = nullptr;
    for (int draw = 0; draw < kMissileDrawsPerTarget && pick == nullptr; ++draw) {
      Bubble* drawn = pickRandomMarkableBubble(true);
      if (drawn == nullptr) return;
      if (!drawn->affectsNeighbours()) pick = drawn;
    }
    // Every draw was a special: no more rockets.
    if (pick == nullptr) return;
    mark(pick, delay + kMissileDelay, MarkArea);
    if (missile != nullptr) missile->targets.push_back(pick);
  }
}

void LayerGameplay::crystalliseAround(PlateIdx cell, BubbleColors colour) { turnAreaToGlass(access_, cell, colour); }
