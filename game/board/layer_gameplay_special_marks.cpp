// The specials' dispatch and the colour-wide and line markers: the arrow's line,
// the bottle's colour, the magic ball's wave and the crystal clusters.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/board/area_marker_support.h"
#include "game/board/board_state.h"
#include "game/bubbles/kinds/arrow_bubble.h"
#include "game/bubbles/kinds/colour_bottle_bubble.h"

using area_marks::canTake;
using area_marks::isUnmarked;
using area_marks::mark;

namespace {

// The arrow walks one cell every 3.75 frames, at most 11 cells.
constexpr float kArrowStep = 3.75f / 60.0f;
constexpr int kArrowCells = 11;
// The bottle's bubbles go once its own effect has flown to them.
constexpr float kBottleDelay = 1.1666666f;
// The bottle's removal effect reads a random node tag of 0 to 19 on every target.
constexpr int kBottleTags = 20;
// Colours a bottle keeps; others (none, or a kind's own value) draw a board colour.
constexpr int kLastBottleColour = 9;

}  // namespace

int BoardState::drawRandom() { return engine::Random::next(); }

BubbleColors BoardState::drawBoardColour() { return boardColours.empty() ? BubbleColors::Red : *boardColours.begin(); }

void BoardState::markSpecialArea(PlateIdx cell) {
  Bubble* bubble = bubbleAt(cell);
  if (bubble == nullptr) return;
  const std::uint64_t key = cell.pack();
  if (std::find(chainSetOff_.begin(), chainSetOff_.end(), key) != chainSetOff_.end()) return;
  chainSetOff_.push_back(key);
  ++chainDepth_;
  dispatchSpecialArea(cell, *bubble);
  if (--chainDepth_ == 0) chainSetOff_.clear();
}

void BoardState::dispatchSpecialArea(PlateIdx cell, const Bubble& bubble) {
  const float delay = bubble.markDelay;
  switch (static_cast<BubbleTypes>(bubble.kind)) {
    case BubbleTypes::Bomb: markKind3Area(cell, delay); break;
    case BubbleTypes::BigBomb: markKind4Area(cell, delay); break;
    case BubbleTypes::Rainbow: markRainbowArea(cell, delay); break;
    case BubbleTypes::Booster7: markKind7Area(cell, delay); break;
    case BubbleTypes::Prop: markPropArea(cell, delay); break;
    case BubbleTypes::Arrow: markArrowLine(cell, delay); break;
    case BubbleTypes::ColourBottle: markBottleBubbles(cell, delay); break;
    case BubbleTypes::LineBlaster: markKind43Line(cell, delay); break;
    case BubbleTypes::ConeBlaster: markKind44Cone(cell, static_cast<int>(delay)); break;
    case BubbleTypes::ConeBlasterTail: {
      // The tail passes the blast on to the cone blaster above it, on either side.
      const int p = cell.row & 1;
      for (const PlateIdx above :
           {PlateIdx{cell.column - 1 + p, cell.row - 1}, PlateIdx{cell.column + p, cell.row - 1}})
        if (isKind(bubbleAt(above), BubbleTypes::ConeBlaster)) markKind44Cone(above, static_cast<int>(delay));
      break;
    }
    case BubbleTypes::Bee: markBeeTargets(cell, delay); break;
    case BubbleTypes::Broom: markBroomSweep(cell, delay); break;
    default: break;
  }
}

void BoardState::markArrowLine(PlateIdx cell, float delay) {
  auto* arrow = dynamic_cast<ArrowBubble*>(bubbleAt(cell));
  if (arrow == nullptr || !isKind(arrow, BubbleTypes::Arrow)) return;
  mark(arrow, delay, MarkArea);
  area_marks::Chain chain(*this);
  PlateIdx at = cell;
  for (int i = 1; i <= kArrowCells; ++i) {
    const int p = at.row & 1;
    switch (arrow->angle) {
      case 90: at = {at.column + 1, at.row}; break;
      case -90: at = {at.column - 1, at.row}; break;
      case 30: at = {at.column + p, at.row - 1}; break;
      case -30: at = {at.column - 1 + p, at.row - 1}; break;
      default: break;  // any other angle points nowhere: the walk stays on the arrow
    }
    if (!isValidCell(at)) break;
    Bubble* bubble = bubbleAt(at);
    // Stones and other bubbles no effect takes do not stop the line.
    if (!canTake(*this, bubble)) continue;
    if (area_marks::markOrBoss(*this, bubble, delay + static_cast<float>(i) * kArrowStep, MarkArea)) chain.note(bubble);
  }
  chain.setOff();
}

void BoardState::markBottleBubbles(PlateIdx cell, float delay) {
  auto* bottle = dynamic_cast<ColourBottleBubble*>(bubbleAt(cell));
  if (bottle == nullptr) return;
  mark(bottle, delay, MarkArea);
  bottle->targets.clear();
  const int stored = static_cast<int>(bottle->colour);
  if (stored == 0 || stored > kLastBottleColour) bottle->colour = drawBoardColour();
  const BubbleColors colour = bottle->colour;
  ENGINE_LOG_INFO("plateBottleMarkBubbles %d", static_cast<int>(colour));
  for (int n = 0, r = lowestRowCount - 1; n < visibleRowLimit && r >= 0; ++n, --r) {
    for (int c = 0; c < columnCount; ++c) {
      const PlateIdx at{c, r};
      if (!isValidCell(at)) continue;
      Bubble* bubble = bubbleAt(at);
      if (bubble == nullptr || !bubble->matchesColour(colour, false, false) || !canTake(*this, bubble)) continue;
      mark(bubble, delay + kBottleDelay, MarkArea);
      bubble->setTag(drawRandom() % kBottleTags);
      bottle->targets.push_back(bubble);
    }
  }
}

void BoardState::markColourWave(PlateIdx cell) {
  if (!isValidCell(cell)) return;
  Bubble* centre = bubbleAt(cell);
  if (centre == nullptr) return;
  if (canTake(*this, centre) && !isKind(centre, BubbleTypes::Cracking)) {
    mark(centre, 0, MarkGroup);
    if (centre->affectsNeighbours()) markSpecialArea(cell);
  }
  if (centre->color() == BubbleColors::None) return;
  // Every bubble of the centre's colour goes after its distance in cells. The wave
  // overrides earlier marks, but like every other effect it leaves the bubbles no
  // effect may remove and the ones a rotor shields.
  for (int n = 0, r = lowestRowCount - 1; n < visibleRowLimit && r >= 0; ++n, --r) {
    for (int c = 0; c < columnCount; ++c) {
      const PlateIdx at{c, r};
      if (!isValidCell(at)) continue;
      Bubble* bubble = bubbleAt(at);
      if (bubble == nullptr || bubble->color() == BubbleColors::None) continue;
      if (!centre->matchesColour(bubble->color(), false, false)) continue;
      if (!bubble->isRemovableByEffect() || isShieldedByRotor(bubble)) continue;
      const float dr = static_cast<float>(r - cell.row);
      const float dc = static_cast<float>(c - cell.column);
      bubble->markDelay = std::sqrt(dr * dr + dc * dc);
    }
  }
}

void BoardState::markCrystalCluster(PlateIdx cell, float value) {
  std::vector<PlateIdx> open{cell};
  while (!open.empty()) {
    const PlateIdx at = open.back();
    open.pop_back();
    Bubble* bubble = bubbleAt(at);
    if (!isKind(bubble, BubbleTypes::Crystal) || !isUnmarked(bubble)) continue;
    bubble->markDelay = value;
    for (const PlateIdx& next : getNeighbours(at))
      if (const Bubble* neighbour = bubbleAt(next); neighbour != nullptr && isUnmarked(neighbour)) open.push_back(next);
  }
}
