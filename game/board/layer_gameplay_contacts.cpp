// The shot's landing contacts: how the six bubbles around the landing cell react
// to it, and the play side of the special areas (the cannon's blue line, the
// missiles' picks, the paint pot's crystals) that need the running board.
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/log.h"
#include "game/board/area_marker_support.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/kinds/colour_bottle_bubble.h"
#include "game/bubbles/kinds/cracking_bubble.h"
#include "game/bubbles/kinds/crystal_bubble.h"
#include "game/bubbles/kinds/missile_bubble.h"
#include "game/bubbles/kinds/paint_bubble.h"
#include "game/bubbles/kinds/thorn_toggle_bubble.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"

using area_marks::mark;

namespace {

constexpr int kNothing = 0;
constexpr int kTriggered = 1;
constexpr int kSpiked = -1;
constexpr int kPopsItsColour = -2;
constexpr int kTibboCaught = 2;
// A paint pot redraws its new colour this many times more while it draws its own.
constexpr int kPaintRedraws = 101;
// Three rockets; a pick that is a special itself is drawn again, a few times at most.
constexpr int kMissileTargets = 3;
constexpr int kMissileDrawsPerTarget = 3;
constexpr float kMissileDelay = 1.2f;

// The kinds that simply go with the removal when a shot touches them.
bool goesOnContact(int kind) {
  switch (kind) {
    case 10: case 17: case 18: case 19: case 20: case 21: case 27: case 28: case 30: case 35:
    case 38: case 49: case 50: case 55: case 56: case 60: case 61: case 62: case 64:
      return true;
    default:
      return false;
  }
}

}  // namespace

int LayerGameplay::drawRandom() { return randomInt(); }

BubbleColors LayerGameplay::drawBoardColour() { return randomLevelColour(); }

int LayerGameplay::onShotLanded(Bubble* shot, PlateIdx cell, bool real) {
  // Each neighbour that reacts overwrites the result; what it set off is removed whatever the result says.
  int result = kNothing;
  std::vector<CrackingBubble*> cracked;
  for (const PlateIdx& at : getNeighbours(cell)) {
    Bubble* bubble = bubbleAt(at);
    if (bubble == nullptr || !shieldAllows(bubble->shieldAngle, cell, at) || isShieldedByRotor(bubble) ||
        bubble->tibboState == kTibboCaught || bubble->isTouchBlocked())
      continue;
    const int kind = bubble->kind;
    int reaction = result;
    switch (static_cast<BubbleTypes>(kind)) {
      case BubbleTypes::Bomb: markKind3Area(at, 0); reaction = kTriggered; break;
      case BubbleTypes::BigBomb: markKind4Area(at, 0); reaction = kTriggered; break;
      case BubbleTypes::Rainbow: markRainbowArea(at, 0); reaction = kTriggered; break;
      case BubbleTypes::Booster7: markKind7Area(at, 0); reaction = kTriggered; break;
      case BubbleTypes::Prop: markPropArea(at, 0); reaction = kTriggered; break;
      case BubbleTypes::Arrow: markArrowLine(at, 0); reaction = kTriggered; break;
      case BubbleTypes::ColourBottle:
        if (shot != nullptr)
          if (auto* bottle = dynamic_cast<ColourBottleBubble*>(bubble)) bottle->colour = shot->color();
        markBottleBubbles(at, 0);
        reaction = kTriggered;
        break;
      case BubbleTypes::Crystal: markCrystalCluster(at, 0); reaction = kTriggered; break;
      case BubbleTypes::LineBlaster: markKind43Line(at, 0); reaction = kTriggered; break;
      case BubbleTypes::Bee:
        if (real) {
          mark(bubble, 0, MarkArea);
          markBeeTargets(at, 0);
        }
        reaction = kTriggered;
        break;
      case BubbleTypes::Broom:
        mark(bubble, 0, MarkArea);
        if (real) markBroomSweep(at, 0);
        reaction = kTriggered;
        break;
      case BubbleTypes::PopAssist: bubble->markDelay = 0; reaction = kPopsItsColour; break;
      case BubbleTypes::Thorn:
      case BubbleTypes::Toggle: reaction = kSpiked; break;
      case BubbleTypes::ThornToggle:
        if (const auto* thorns = dynamic_cast<ThornToggleBubble*>(bubble); thorns != nullptr && thorns->thornsOut)
          reaction = kSpiked;
        break;
      case BubbleTypes::Cracking: {
        if (!real) continue;
        auto* cracking = dynamic_cast<CrackingBubble*>(bubble);
        if (cracking == nullptr) continue;
        cracked.push_back(cracking);
        if (cracking->crack()) {
          bubble->markDelay = 0;
          reaction = kTriggered;
        } else {
          playSound("bd_har_configuration", false);
        }
        break;
      }
      case BubbleTypes::Paint: {
        auto* pot = dynamic_cast<PaintBubble*>(bubble);
        if (shot == nullptr || pot == nullptr) continue;
        if (pot->colour == shot->color() || isKind(shot, BubbleTypes::Rainbow)) {
          bubble->markDelay = 0;
          if (real) {
            shot->markDelay = 0;
            crystalliseAround(at, pot->colour);
          }
          reaction = kTriggered;
        } else if (real) {
          BubbleColors colour = randomLevelColour();
          for (int i = 0; i < kPaintRedraws && colour == pot->colour; ++i) colour = randomLevelColour();
          // A board of only the pot's colour leaves the pot as it is.
          if (colour != pot->colour) pot->changeColour(colour);
        }
        break;
      }
      default:
        if (kind == 51) {
          bubble->markDelay = 0;
          reaction = kSpiked;
        } else if (goesOnContact(kind)) {
          bubble->markDelay = 0;
          reaction = kTriggered;
        } else if (real && bubble->hasAttachment(BubbleAttachment::Dirt)) {
          bubble->setAttachment(BubbleAttachment::Dirt, false);
          bubble->refresh();
        } else if (real && bubble->hasAttachment(BubbleAttachment::AlienMonster)) {
          moveAlienMonster(bubble);
        }
        break;
    }
    result = reaction;
  }
  for (CrackingBubble* cracking : cracked) crackCrackingChain(cracking);
  openHelmetsAround(cell);
  return result;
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
  if (bubble->alienAnimation) bubble->alienAnimation->setAnimation(0, bubble->alienState == 0 ? "idle2" : "idle1", true);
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
