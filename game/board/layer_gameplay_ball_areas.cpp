// The cannon's special balls' areas, which the big bomb, rainbow, row-sweep and
// prop bubbles share when set off: the blue ball's line, the two rings, the
// column upward, the rainbow's spread, the row sweep and the lowest rows.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "game/board/area_marker_support.h"
#include "game/board/board_state.h"
#include "game/bubbles/kinds/jar_drain_bubble.h"
#include "game/bubbles/kinds/pop_assist_bubble.h"

using area_marks::canTake;
using area_marks::mark;
using area_marks::markOrBoss;

namespace {

constexpr float kDegreesPerTurn = 360.0f;
constexpr float kTurn = 6.283185f;
constexpr float kRingStep = 0.33333334f;
constexpr float kSecondRing = 0.6666667f;
constexpr float kPropStep = 11.0f / 60.0f;
constexpr int kPropCells = 6;
constexpr float kRainbowStep = 0.06f;
constexpr int kRainbowPasses = 20;
constexpr float kRowSweepStep = 7.0f / 60.0f;
// The bird ball's sweep spreads from the screen's middle, 1/4 s per cell, 1.8 s after the shot.
constexpr float kScreenMiddle = 360.0f;
constexpr float kBottomSweepStep = 15.0f / 60.0f;
constexpr float kBottomSweepStart = 1.8f;

// Degrees from straight up, positive to the right, of the direction from one point to another.
float directionDegrees(const engine::Vec2& from, const engine::Vec2& to) {
  return std::atan2(to.y - from.y, to.x - from.x) * -kDegreesPerTurn / kTurn + 90.0f;
}

}  // namespace

int BoardState::markBlueBallLineFrom(float angle, const engine::Vec2& shooter) {
  area_marks::Chain chain(*this);
  int count = 0;
  for (int r = rowCount - 1; r >= 0; --r) {
    if (cellToPosition(PlateIdx{0, r}).y > boardSize.height) break;
    // The column nearest the aim and the next nearest, outside columns included.
    int best = 0;
    float bestGap = std::numeric_limits<float>::max();
    std::vector<float> gaps;
    for (int c = -2; c <= columnCount; ++c) {
      const float gap = std::fabs(angle - directionDegrees(shooter, cellToPosition(PlateIdx{c, r})));
      gaps.push_back(gap);
      if (gap < bestGap) {
        bestGap = gap;
        best = c;
      }
    }
    int second = best;
    float secondGap = std::numeric_limits<float>::max();
    for (int c = -2; c <= columnCount; ++c) {
      const float gap = gaps[static_cast<std::size_t>(c + 2)];
      if (gap > bestGap && gap < secondGap) {
        secondGap = gap;
        second = c;
      }
    }
    for (const int c : {best, second}) {
      if (c < 0 || c >= columnCount) continue;
      if (c == second && second == best) continue;
      Bubble* bubble = bubbleAt(PlateIdx{c, r});
      if (bubble == nullptr || bubble->isEmpty() || !canTake(*this, bubble)) continue;
      mark(bubble, 0, MarkGroup);
      ++count;
      chain.note(bubble);
    }
  }
  chain.setOff();
  return count;
}

namespace {

// The centre of a ball's or special's own area: marked when it may be taken (a
// cracking bubble is not), and a special of another kind there goes off at once.
void markAreaCentre(BoardState& board, PlateIdx cell, Bubble* centre, float delay, BubbleMarkTypes type,
                    BubbleTypes ownKind) {
  if (!canTake(board, centre) || isKind(centre, BubbleTypes::Cracking)) return;
  mark(centre, delay, type);
  if (centre->affectsNeighbours() && !isKind(centre, ownKind)) board.markSpecialArea(cell);
}

}  // namespace

void BoardState::markKind4Area(PlateIdx cell, float delay) {
  Bubble* centre = bubbleAt(cell);
  if (centre == nullptr) return;
  markAreaCentre(*this, cell, centre, delay, MarkArea, BubbleTypes::BigBomb);
  area_marks::Chain chain(*this);
  const std::vector<PlateIdx> ring = getNeighbours(cell);
  for (const PlateIdx& at : ring) {
    Bubble* bubble = bubbleAt(at);
    if (canTake(*this, bubble) && markOrBoss(*this, bubble, delay + kRingStep, MarkArea)) chain.note(bubble);
  }
  for (const PlateIdx& inner : ring) {
    for (const PlateIdx& at : getNeighbours(inner)) {
      Bubble* bubble = bubbleAt(at);
      if (!canTake(*this, bubble)) continue;
      // A boss part takes the first ring's delay, its boss being next to it already.
      if (isKind(bubble, BubbleTypes::MirrorBossPart)) {
        markMirrorBoss(bubble, delay + kRingStep, MarkArea);
        continue;
      }
      mark(bubble, delay + kSecondRing, MarkArea);
      chain.note(bubble);
    }
  }
  chain.setOff();
}

void BoardState::markPropArea(PlateIdx cell, float delay) {
  Bubble* centre = bubbleAt(cell);
  if (centre == nullptr) return;
  markAreaCentre(*this, cell, centre, delay, MarkPropArea, BubbleTypes::Prop);
  area_marks::Chain chain(*this);
  // The same column index upward, so the line zigzags half a cell between rows.
  for (int j = 1; j <= kPropCells && cell.row - j >= 0; ++j) {
    const PlateIdx at{cell.column, cell.row - j};
    if (!isValidCell(at)) continue;
    Bubble* bubble = bubbleAt(at);
    if (canTake(*this, bubble) && markOrBoss(*this, bubble, delay + static_cast<float>(j) * kPropStep, MarkPropArea))
      chain.note(bubble);
  }
  chain.setOff();
}

void BoardState::markRainbowArea(PlateIdx cell, float delay) {
  Bubble* start = bubbleAt(cell);
  if (start == nullptr) return;
  mark(start, delay, MarkRainbowArea);
  area_marks::Chain chain(*this);
  std::vector<const Bubble*> noted;
  const auto later = [](const Bubble* candidate, const Bubble* from) {
    return candidate->markDelay == kUnmarked || candidate->markDelay > from->markDelay + kRainbowStep;
  };
  for (int pass = 0; pass < kRainbowPasses; ++pass) {
    bool changed = false;
    for (int r = rowCount - 1; r >= 0; --r) {
      for (int c = 0; c < columnCount; ++c) {
        const PlateIdx at{c, r};
        Bubble* candidate = bubbleAt(at);
        if (candidate == nullptr || isShieldedByRotor(candidate) || !candidate->isRemovableByEffect() ||
            candidate->isProtected())
          continue;
        for (const PlateIdx& next : getNeighbours(at)) {
          Bubble* from = bubbleAt(next);
          if (from == nullptr) continue;
          // Everything next to the start goes 0.06 s after it, whatever its colour.
          if (from->markDelay == delay && later(candidate, from)) {
            if (isKind(from, BubbleTypes::MirrorBossPart)) {
              changed = markMirrorBoss(from, delay + kRainbowStep, MarkArea) != nullptr || changed;
            } else {
              mark(candidate, from->markDelay + kRainbowStep, MarkRainbowArea);
              changed = true;
              if (candidate->affectsNeighbours() && std::find(noted.begin(), noted.end(), candidate) == noted.end()) {
                noted.push_back(candidate);
                chain.note(candidate);
              }
            }
            break;
          }
          // From each marked bubble its own colour spreads on, 0.06 s a step, the shortest delay winning.
          const int colour = static_cast<int>(candidate->color());
          if (from->markDelay >= 0 && later(candidate, from) && colour >= 1 && colour <= 9 &&
              candidate->hasSameColour(from, false)) {
            mark(candidate, from->markDelay + kRainbowStep, MarkRainbowArea);
            changed = true;
            break;
          }
        }
      }
    }
    if (!changed) break;
  }
  chain.setOff();
}

void BoardState::markKind7Area(PlateIdx cell, float delay) {
  Bubble* centre = bubbleAt(cell);
  if (centre == nullptr) return;
  markAreaCentre(*this, cell, centre, delay, MarkKind7Area, BubbleTypes::Booster7);
  area_marks::Chain chain(*this);
  for (int i = 0; i < columnCount; ++i) {
    const PlateIdx at{i, cell.row};
    if (!isValidCell(at)) continue;
    Bubble* bubble = bubbleAt(at);
    if (!canTake(*this, bubble)) continue;
    const float step = static_cast<float>(std::abs(i - cell.column)) * kRowSweepStep;
    if (markOrBoss(*this, bubble, delay + step, MarkKind7Area)) chain.note(bubble);
    // The removal throws the bubble away from the sweep's centre.
    bubble->setTag(static_cast<int>(directionDegrees(centre->getPosition(), bubble->getPosition())));
  }
  chain.setOff();
}

void BoardState::markBottomRowArea() {
  area_marks::Chain chain(*this);
  for (int n = 0, r = lowestRowCount - 1; n < visibleRowLimit && r >= 0; ++n, --r) {
    for (int c = 0; c < columnCount; ++c) {
      const PlateIdx at{c, r};
      if (!isValidCell(at)) continue;
      Bubble* bubble = bubbleAt(at);
      if (bubble == nullptr || !bubble->isRemovableByEffect() || !area_marks::isUnmarked(bubble)) continue;
      const engine::Vec2 centre = cellToPosition(at);
      mark(bubble, std::fabs(centre.x - kScreenMiddle) / cellWidth * kBottomSweepStep + kBottomSweepStart,
           MarkSpecialBallArea);
      bubble->setPosition(centre);
      chain.note(bubble);
      if (auto* assist = dynamic_cast<PopAssistBubble*>(bubble)) assist->popEffect = false;
      if (auto* drain = dynamic_cast<JarDrainBubble*>(bubble)) drain->popEffect = false;
    }
  }
  chain.setOff();
}
