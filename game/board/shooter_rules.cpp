// The shooter's shared colour rules: the help chance, the pick, the best colours and the reach sweep.
#include "game/board/shooter_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "game/board/board_marks.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/big_bomb_bubble.h"
#include "game/bubbles/kinds/bird_ball_bubble.h"
#include "game/bubbles/kinds/booster_bubble7.h"
#include "game/bubbles/kinds/magic_ball_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/prop_bubble.h"
#include "game/bubbles/kinds/rainbow_bubble.h"
#include "game/bubbles/tibbo_bubble_figure.h"
#include "game/core/node_effects.h"
#include "game/level/level_store.h"

namespace {

constexpr int kPercent = 100;
// A helpful pick takes the best colour unless its second draw says otherwise.
constexpr int kBestColourShare = 49;
constexpr int kNetBest = 100;

struct HelpBand {
  int lastLevel;
  int step;
};
// step is added for each play after the first. The last band takes the levels past 299; its
// lastLevel is not read.
constexpr std::array<HelpBand, 4> kHelpBands{{{99, 10}, {199, 8}, {299, 6}, {0, 3}}};

// 650 rays from -65 degrees in steps of 0.2, each of up to 100 steps 20 points high.
constexpr int kRayCount = 650;
constexpr float kFirstRayAngle = -65.0f;
constexpr float kRayAngleStep = 0.2f;
constexpr int kRaySteps = 100;
constexpr float kRayStepHeight = 20.0f;
constexpr float kRayStepWidthLimit = 20.0f;
constexpr float kRayWallMargin = 15.0f;
constexpr float kRayPi = 3.1415925f;
constexpr float kReachedMark = 0.0f;

constexpr const char* kChameleonEffect = "begin/sql_monitor.csb";
constexpr int kChameleonEffectEndFrame = 48;

struct RayStep {
  float x;
  float y;
};

// Each ray's step, halved by the size of its sideways part; a bounce only turns
// the sign, so the halving holds for the whole ray. The same for every sweep.
std::array<RayStep, kRayCount> rayStepsFor(bool halveBothWays) {
  std::array<RayStep, kRayCount> steps{};
  for (int ray = 0; ray < kRayCount; ++ray) {
    const float angle = kFirstRayAngle + kRayAngleStep * static_cast<float>(ray);
    // Angles count from straight up, and negative ones lean right. Ray 0, at -65 degrees, gets a
    // sideways step of about 42.9 for a height of 20; two halvings make it 10.7 by 5, the same
    // direction in shorter steps.
    const float t = std::tan((angle - 90.0f) / 360.0f * 2.0f * kRayPi);
    float stepX = kRayStepHeight / t;
    float stepY = kRayStepHeight;
    // With halveBothWays off, only steps to the right are shortened: the last ray, at 64.8
    // degrees, then keeps about -42.5 by 20, and with it on becomes -10.6 by 5.
    while ((halveBothWays ? std::fabs(stepX) : stepX) > kRayStepWidthLimit) {
      stepX *= 0.5f;
      stepY *= 0.5f;
    }
    steps[static_cast<std::size_t>(ray)] = {stepX, stepY};
  }
  return steps;
}

const std::array<RayStep, kRayCount>& raySteps(bool halveBothWays) {
  static const std::array<RayStep, kRayCount> bothWays = rayStepsFor(true);
  static const std::array<RayStep, kRayCount> rightOnly = rayStepsFor(false);
  return halveBothWays ? bothWays : rightOnly;
}

}  // namespace

// The base falls in straight lines that join: 100 at level 0, 60 at 100, 40 at 200, 30 at 300.
// Level 150 gives 50, and a third play adds 2 * 8 for 66. The result is not clamped:
// pickShooterColour compares it with a draw of 0 to 99, so 100 or more passes each time and 0 or
// less does not pass.
int shooterHelpChance(int level, int playTimes) {
  const double l = level;
  int base = 0;
  std::size_t band = 0;
  if (level <= kHelpBands[0].lastLevel) {
    base = static_cast<int>(l / 100.0 * -40.0 + 100.0);
  } else if (level <= kHelpBands[1].lastLevel) {
    base = static_cast<int>((l - 100.0) / -100.0 * 20.0 + 60.0);
    band = 1;
  } else if (level <= kHelpBands[2].lastLevel) {
    base = static_cast<int>((l - 200.0) / -100.0 * 10.0 + 40.0);
    band = 2;
  } else {
    base = 30 - 10 * (level / 1000);
    band = 3;
  }
  return playTimes < 2 ? base : base + (playTimes - 1) * kHelpBands[band].step;
}

BubbleColors pickShooterColour(int chance, BubbleColors levelColour, const std::function<int()>& draw,
                               const std::function<std::vector<BubbleColors>()>& bestColours) {
  // A queued order comes first: its front colour is used up from the shared queue, and no draw is
  // taken.
  if (!LevelStore::orderColors.empty()) {
    const BubbleColors next = LevelStore::orderColors.front();
    LevelStore::orderColors.pop_front();
    return next;
  }
  if (draw() % kPercent >= chance) return levelColour;
  const std::vector<BubbleColors> helpful = bestColours();
  if (helpful.empty()) return levelColour;
  // Half of the draws, 50 to 99, choose evenly from the whole list, which includes the best. With
  // two colours the first is therefore picked in about 75 of 100 helpful cases. The list must have
  // the best colour first, as bestShotColours returns it.
  if (draw() % kPercent > kBestColourShare) return helpful[static_cast<std::size_t>(draw()) % helpful.size()];
  return helpful[0];
}

std::vector<BubbleColors> bestShotColours(const GridView& view, int lowestRowCount, const std::vector<Bubble*>& targets,
                                          const std::function<int(Bubble*)>& value,
                                          const std::function<void()>& clearMarks) {
  if (targets.empty()) return {};
  int best = 0;
  int second = 0;
  BubbleColors bestColour = BubbleColors::None;
  BubbleColors secondColour = BubbleColors::None;
  int netRow = 0;
  for (Bubble* target : targets) {
    // value is expected to leave marks on the bubbles its shot would free, and the net scan below
    // reads them; clearing first keeps those of the previous target out.
    clearMarks();
    const PlateIdx cell{target->column, target->row};
    int v = value(target);
    // One PopAssist bubble next to the target is enough to make the shot worth nothing.
    for (const PlateIdx& around : neighbourRing(view, cell))
      if (isKind(view.bubbleAt(around), BubbleTypes::PopAssist)) v = 0;
    if (v > best && target->color() != BubbleColors::Crown) {
      if (best > 0 && second < best) {
        second = best;
        secondColour = bestColour;
      }
      bestColour = target->color();
      best = v;
    }
    // A shot that frees a net bubble lower than any before is the best there is.
    for (int row = std::min(lowestRowCount, view.rowCount) - 1; row >= 0; --row)
      for (int column = 0; column < view.columnCount; ++column) {
        // Rows are scanned from the lowest up, and lower means a higher row index. Since netRow
        // starts at 0, a net in row 0 does not count. A markDelay below zero means that this
        // target's shot did not mark the bubble.
        const Bubble* bubble = view.bubbleAt(PlateIdx{column, row});
        if (bubble == nullptr || bubble->markDelay < 0 || !bubble->hasAttachment(BubbleAttachment::Net) ||
            row <= netRow)
          continue;
        netRow = row;
        if (v >= 1) {
          bestColour = bubble->color();
          best = kNetBest;
        }
      }
  }
  // At most two colours, the best first, and the two may be equal. On an empty list
  // pickShooterColour falls back to the level's colour.
  std::vector<BubbleColors> colours;
  if (best > 0) colours.push_back(bestColour);
  if (second > 0) colours.push_back(secondColour);
  clearMarks();
  return colours;
}

void ReachRays::reset(const ReachTargetsRule& rule, const ReachTargetsSweep& sweep) {
  sweep_ = sweep;
  halveBothWays_ = rule.halveBothWays;
  rays_.resize(kept_ ? kRayCount : 1);
  rayInSlot_ = -1;
  if (kept_)
    for (int i = 0; i < kRayCount; ++i) startRay(rays_[static_cast<std::size_t>(i)], i);
}

int ReachRays::rayCount() { return kRayCount; }

void ReachRays::startRay(Ray& ray, int index) const {
  const RayStep& step = raySteps(halveBothWays_)[static_cast<std::size_t>(index)];
  ray.crossings.clear();
  ray.offsetX = 0;
  ray.offsetY = 0;
  ray.stepX = step.x;
  ray.stepY = step.y;
  ray.steps = 0;
}

// Goes on from where the ray last stopped until it enters a new cell, and stores that as one
// crossing. False means that the ray has used its 100 steps or left the grid at the top, and
// further calls return false at once.
template <typename CellOf>
bool ReachRays::traceOn(Ray& ray, const CellOf& cellOf) const {
  // The ray's state is held in locals for the steps, and written back once.
  float offsetX = ray.offsetX;
  float offsetY = ray.offsetY;
  float stepX = ray.stepX;
  const float stepY = ray.stepY;
  int steps = ray.steps;
  const float rightWall = sweep_.width - kRayWallMargin;
  const bool hasLast = !ray.crossings.empty();
  const Crossing last = hasLast ? ray.crossings.back() : Crossing{kNoCell, false};
  bool found = false;
  Crossing next{kNoCell, false};
  while (steps < kRaySteps) {
    ++steps;
    offsetX += stepX;
    offsetY += stepY;
    const engine::Vec2 point{sweep_.cannon.x + offsetX, sweep_.cannon.y + offsetY};
    // The point beyond the margin uses up a step but gives no crossing. With a width of 600 the
    // wall is at 585: from 580 a step of 10 reaches 590, the sign turns, and the next step is back
    // at 580, higher up.
    if (point.x >= rightWall || point.x <= kRayWallMargin) {
      // A bounce turns the sideways part for the steps after it.
      stepX = -stepX;
      continue;
    }
    if (point.y < sweep_.belowGrid) continue;
    if (point.y > sweep_.aboveGrid) {
      // Rays only climb: no later step maps to a valid cell either.
      steps = kRaySteps;
      break;
    }
    next = {cellOf(point), point.y >= sweep_.firstRowY || point.y >= sweep_.topLimit};
    // Several steps can fall in one cell; only the first makes a crossing, unless atTop has
    // changed since.
    if (hasLast && last.cell.column == next.cell.column && last.cell.row == next.cell.row && last.atTop == next.atTop)
      continue;
    found = true;
    break;
  }
  ray.offsetX = offsetX;
  ray.offsetY = offsetY;
  ray.stepX = stepX;
  ray.steps = steps;
  if (found) ray.crossings.push_back(next);
  return found;
}

template <typename CellOf, typename Visit>
void ReachRays::walkWith(int rayIndex, const CellOf& cellOf, const Visit& visit) {
  Ray& ray = rayAt(rayIndex);
  // Crossings found by earlier walks are replayed first, and the ray is traced further only when a
  // walk needs more. They hold for the sweep given to reset and for one geometry, so a change of
  // either calls for a reset.
  for (std::size_t i = 0;; ++i) {
    if (i >= ray.crossings.size() && !traceOn(ray, cellOf)) return;
    if (visit(ray.crossings[i])) return;
  }
}

template <typename Visit>
void ReachRays::walk(int rayIndex, const CellGeometry& geometry, const Visit& visit) {
  if (const PlainCellGrid* grid = geometry.plainGrid())
    walkWith(
        rayIndex, [grid](const engine::Vec2& point) { return grid->cellAt(point); }, visit);
  else
    walkWith(
        rayIndex, [&geometry](const engine::Vec2& point) { return geometry.cellUnder(point); }, visit);
}

namespace {

// What a ray finds in a valid cell, noted once per sweep, so that crossing a
// free cell reads one byte and not the bubble.
enum SweepCell : std::uint8_t { kNoBubbleCell = 0, kFreeCell = 1, kReachedFreeCell = 2, kFilledCell = 3 };

// Every bubble unmarked, as clearGridMarks does, with each valid cell's state
// noted on the same pass.
void unmarkAndNoteCells(const GridView& view, std::vector<std::uint8_t>& cells) {
  // assign resets the state bytes while reusing the vector's memory. Cells are stored row by row:
  // with 11 columns, row 2, column 3 is byte 25.
  cells.assign(static_cast<std::size_t>(view.columnCount) * static_cast<std::size_t>(view.rowCount), kNoBubbleCell);
  for (std::size_t r = 0; r < view.grid.size(); ++r) {
    const BubbleRow& row = view.grid[r];
    for (std::size_t c = 0; c < row.size(); ++c) {
      Bubble* bubble = row[c].get();
      if (bubble == nullptr) continue;
      bubble->markDelay = kUnmarked;
      bubble->markType = MarkNone;
      const PlateIdx cell{static_cast<std::int32_t>(c), static_cast<std::int32_t>(r)};
      if (view.isValidCell(cell))
        cells[r * static_cast<std::size_t>(view.columnCount) + c] = bubble->isEmpty() ? kFreeCell : kFilledCell;
    }
  }
}

}  // namespace

std::vector<Bubble*> findReachableTargets(const ReachTargetsRule& rule, const GridView& view,
                                          const CellGeometry& geometry, ReachRays& rays,
                                          const std::function<bool(const Bubble*)>& shieldedByRotor) {
  // Kept for the thread's life, so that a sweep allocates no cell list.
  thread_local std::vector<std::uint8_t> cells;
  // The sweep has three stages: unmark and note the cells, walk the rays to collect hits, then
  // keep those hits that touch a free cell some ray crossed.
  unmarkAndNoteCells(view, cells);
  const auto indexOf = [&view](PlateIdx cell) {
    return static_cast<std::size_t>(cell.row) * static_cast<std::size_t>(view.columnCount) +
           static_cast<std::size_t>(cell.column);
  };
  std::vector<Bubble*> hits;
  // True where the ray ends: at the top, or at the first filled cell it meets.
  const auto visit = [&](const ReachRays::Crossing& crossing) {
    const PlateIdx cell = crossing.cell;
    if (!view.isValidCell(cell)) return false;
    // At the top the ray ends with no hit, even when the cell holds a bubble.
    if (crossing.atTop) return true;
    std::uint8_t& state = cells[indexOf(cell)];
    if (state == kNoBubbleCell || state == kReachedFreeCell) return false;
    Bubble* bubble = view.bubbleAt(cell);
    if (state == kFreeCell) {
      state = kReachedFreeCell;
      bubble->markDelay = kReachedMark;
      bubble->column = cell.column;
      bubble->row = cell.row;
      return false;
    }
    // Most rays end at a bubble an earlier ray listed: that is looked at first.
    if ((!rule.listEachBubbleOnce || bubble->markDelay == kUnmarked) && bubble->isRemovableByEffect() &&
        bubble->color() != BubbleColors::None && (!rule.listEachBubbleOnce || !shieldedByRotor(bubble))) {
      // The cell is written into the bubble because the last stage finds its neighbours from it.
      // With listEachBubbleOnce the mark also keeps later rays from listing it again; without it a
      // bubble can be listed several times.
      bubble->markDelay = kReachedMark;
      bubble->column = cell.column;
      bubble->row = cell.row;
      hits.push_back(bubble);
    }
    // A filled cell stops the ray whether or not its bubble was listed.
    return true;
  };
  for (int ray = 0; ray < rays.rayCount(); ++ray) rays.walk(ray, geometry, visit);
  std::vector<Bubble*> reachable;
  // Done after the last ray, since the free neighbour of a hit may be crossed by a later ray.
  for (Bubble* hit : hits)
    for (const PlateIdx& around : neighbourRing(view, PlateIdx{hit->column, hit->row}))
      if (cells[indexOf(around)] == kReachedFreeCell) {
        reachable.push_back(hit);
        break;
      }
  return reachable;
}

std::vector<Bubble*> findReachableTargets(const ReachTargetsRule& rule, const GridView& view,
                                          const CellGeometry& geometry, const ReachTargetsSweep& sweep,
                                          const std::function<bool(const Bubble*)>& shieldedByRotor) {
  ReachRays rays(rule, sweep, false);
  return findReachableTargets(rule, view, geometry, rays, shieldedByRotor);
}

Bubble* createArmedBallBubble(ArmedBall ball) {
  switch (ball) {
    case ArmedBall::Rainbow: return RainbowBubble::create();
    case ArmedBall::Water: return BoosterBubble7::create();
    case ArmedBall::Bird: return BirdBallBubble::create();
    case ArmedBall::Fire: return BigBombBubble::create();
    case ArmedBall::Magic: return MagicBallBubble::create();
    case ArmedBall::Green: return PropBubble::create();
    case ArmedBall::Blue:
    case ArmedBall::None: break;
  }
  return nullptr;
}

void recolourChameleonBubbles(const GridView& view, int lowestRowCount, int rows, BubbleColors colour) {
  // The rows are counted from the lowest up: with a lowestRowCount of 12, a taller grid and rows
  // at 5, lowest is 11 and rows 11 to 7 are visited.
  const int lowest = std::min(lowestRowCount, view.rowCount) - 1;
  for (int row = lowest; row >= 0 && row > lowest - rows; --row)
    for (int column = 0; column < view.columnCount; ++column) {
      const PlateIdx cell{column, row};
      if (!view.isValidCell(cell)) continue;
      Bubble* bubble = view.bubbleAt(cell);
      if (bubble == nullptr || bubble->kind != static_cast<int>(BubbleTypes::Normal) ||
          !bubble->hasAttachment(BubbleAttachment::Crown))
        continue;
      NormalBubble* chameleon = bubble->asNormalBubble();
      // Bubbles that already have the colour are passed over, so the effect plays only on a real
      // change.
      if (chameleon == nullptr || chameleon->colour == colour) continue;
      chameleon->colour = colour;
      if (chameleon->tibboFigure) chameleon->tibboFigure->assignColour(colour);
      chameleon->refresh();
      playLayoutEffectOnce(chameleon->overlayNode.get(), kChameleonEffect, engine::Vec2(0, 0),
                           kChameleonEffectEndFrame);
    }
}
