// The moves after a shot's removals that no single cell's turn makes: bubbles
// carrying golden beetles fly up into the highest free cell they reach, and the
// glowworms set free fly to a target and hit it. Both hand on to the turn end.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/log.h"
#include "game/board/board_marks.h"
#include "game/board/board_park.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/boss_bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/core/sound.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_shots_counter.h"

namespace {

// The values connectState takes during the search for the winged flight: markFlyReach writes these
// three, and flyWingedBubbles then picks the cells that ended as kReachable. kBlocked equals the 0
// written when the marks are reset, so a cell that the search never visits counts as blocked.
constexpr std::int32_t kUnknownReach = -1;
constexpr std::int32_t kBlocked = 0;
constexpr std::int32_t kReachable = 1;

// The winged flight: seconds per route cell, and per cell of the longest flight before the drop.
constexpr float kFlyCellSeconds = 0.06f;
constexpr float kFlightWaitPerCell = 0.08f;
constexpr float kIdleAfterLanding = 0.16667f;

// The glowworms' flight: (15 + draw mod 10) frames, the hit, the hop off.
constexpr int kElfFlightFrames = 15;
constexpr int kElfFlightSpread = 10;
constexpr float kElfGoneAfter = 0.46666f;
constexpr float kElfHitWait = 1.0f / 3.0f;
constexpr float kElfRemovalWait = 0.2f;
constexpr float kBossWinDropAfter = 0.5f;

bool isWinged(const Bubble& bubble) { return bubble.hasAttachment(BubbleAttachment::GoldenBeetles); }

// The glowworm's figure: the node itself or its first skeletal child.
engine::SkeletonAnimation* elfFigure(engine::Node* elf) {
  if (auto* figure = dynamic_cast<engine::SkeletonAnimation*>(elf)) return figure;
  for (engine::Node* child : elf->getChildren())
    if (auto* figure = dynamic_cast<engine::SkeletonAnimation*>(child)) return figure;
  // For a node without a skeleton the result is null; the hit callback then skips the "4_last"
  // animation but still plays its sound and, on a boss level, counts the hit.
  return nullptr;
}

}  // namespace

// Here rows serves as a row index: with 8 rows down to the lowest bubble, rows 0 to 7 are the
// board and row 8 below them is the seed row. Free or winged cells there start as reachable, rows
// above wait as unknown, and the flood begins once the whole area has its states. When rows is not
// below rowCount, no row matches it, so there are no seeds.
void LayerGameplay::markFlyReach(int rows) {
  std::vector<PlateIdx> seeds;
  for (int r = std::min(rows, rowCount - 1); r >= 0; --r)
    for (int column = 0; column < columnCount; ++column) {
      const PlateIdx cell{column, r};
      Bubble* bubble = bubbleAt(cell);
      if (bubble == nullptr) continue;
      // A markDelay of 0 or more blocks a cell whatever it holds, so old marks must be reset
      // before the call, as flyWingedBubbles does.
      if (!isValidCell(cell) || bubble->markDelay >= 0) {
        bubble->connectState = kBlocked;
      } else if (r != rows) {
        bubble->connectState = kUnknownReach;
      } else if (bubble->isEmpty() || isWinged(*bubble)) {
        bubble->connectState = kReachable;
        seeds.push_back(cell);
      } else {
        bubble->connectState = kBlocked;
      }
    }
  // A winged seed carries its own reach: only free seeds spread it.
  for (const PlateIdx& seed : seeds)
    if (!isWinged(*bubbleAt(seed))) floodOpenCells(seed);
}

// Reach is worked out once, before a bubble moves; from then on the free list is kept current by
// hand as movers take cells and leave others. The drop and the turn end are scheduled even when
// nothing flies, then with a wait of 0, so the turn goes on either way.
float LayerGameplay::flyWingedBubbles() {
  for (BubbleRow& row : grid)
    for (engine::RefPtr<Bubble>& bubble : row)
      if (bubble) {
        bubble->markDelay = kUnmarked;
        bubble->connectState = 0;
      }
  lowestRowCount = countRowsToLowestBubble();
  const int reachRows = lowestRowCount;
  markFlyReach(reachRows);

  std::vector<PlateIdx> freeCells;
  std::vector<engine::RefPtr<Bubble>> movers;
  for (int r = 0; r < std::min(reachRows, rowCount); ++r)
    for (int column = 0; column < columnCount; ++column) {
      Bubble* bubble = bubbleAt(PlateIdx{column, r});
      if (bubble == nullptr || bubble->connectState != kReachable) continue;
      if (bubble->isEmpty()) {
        freeCells.push_back(PlateIdx{column, r});
      } else if (isWinged(*bubble)) {
        // The stored cell is brought in line with the grid because the flight loop reads its start
        // from these two fields.
        bubble->column = column;
        bubble->row = r;
        // Rows are scanned from the top and each find goes in front, so the lowest bubbles fly
        // first: finds in rows 2, 5 and 7 are listed as 7, 5, 2.
        movers.insert(movers.begin(), engine::RefPtr<Bubble>(bubble));
      }
    }
  // The held-back ones of the last drop follow; one already in the list moves once.
  for (const engine::RefPtr<Bubble>& loose : looseWingedBubbles)
    if (std::find(movers.begin(), movers.end(), loose) == movers.end()) movers.push_back(loose);
  looseWingedBubbles.clear();

  // A held-back bubble may sit below the scanned rows, so the range stretches to the lowest mover;
  // the cap at the last row keeps setRowDelays inside the grid.
  int lastRow = reachRows;
  for (const engine::RefPtr<Bubble>& mover : movers) lastRow = std::max(lastRow, mover->row);
  lastRow = std::min(lastRow, rowCount - 1);
  const auto setRowDelays = [this, lastRow](float delay) {
    for (int r = 0; r <= lastRow; ++r)
      for (engine::RefPtr<Bubble>& bubble : grid[static_cast<std::size_t>(r)])
        if (bubble) bubble->markDelay = delay;
  };

  std::size_t flightLength = 0;
  for (std::size_t j = 0; j < movers.size() && j < freeCells.size(); ++j) {
    Bubble* mover = movers[j].get();
    const PlateIdx from{mover->column, mover->row};
    // A bubble that has left its cell since it was listed no longer flies from it.
    if (bubbleAt(from) != mover) continue;
    const auto highest = std::min_element(freeCells.begin(), freeCells.end(),
                                          [](const PlateIdx& a, const PlateIdx& b) { return a.row < b.row; });
    const PlateIdx target = *highest;
    // Row 0 is the top and flights only go up: from row 5 a free cell in row 3 will do, while one
    // in row 5 or 6 leaves the bubble where it is.
    if (target.row >= from.row) continue;
    ENGINE_LOG_INFO("############%d", target.row);
    freeCells.erase(highest);
    // Whatever an earlier search or flight left in markDelay is overwritten before the next
    // search.
    setRowDelays(kPathFarDepth);
    std::vector<PlateIdx> path = findParkPath(from, target, 0);
    // The search also ends on any top-row cell: only a free one takes the mover.
    if (path.size() < 2 || !bubbleAt(path.back())->isEmpty()) continue;
    // The path ended on a different top-row cell: that one is now taken, while the target erased
    // above is still free and goes back on the list.
    if (path.back() != target) {
      std::erase(freeCells, path.back());
      freeCells.push_back(target);
    }
    const std::vector<PlateIdx> route(path.begin() + 1, path.end());
    ENGINE_LOG_INFO("path end##########%d", route.back().row);
    EmptyBubble* left = EmptyBubble::create();
    if (bubbleLayer) bubbleLayer->addChild(left);
    // The movers list holds a reference, which keeps the bubble alive while its grid slot passes
    // to the empty bubble.
    setBubbleAt(from, left, false);
    // The cell left behind is open for the movers that follow.
    left->connectState = kReachable;
    mover->markDelay = kUnmarked;
    if (mover->beetlesAnimation) mover->beetlesAnimation->setAnimation(0, "fly_go", true);
    moveAlongPath(mover, route);
    freeCells.push_back(from);
    // The 1 adds back the path entry that route leaves out. A path of 6 cells flies for 5 * 0.06 =
    // 0.30 s and gives a wait of 6 * 0.08 = 0.48 s, so the drop comes after the landing.
    flightLength = std::max(flightLength, route.size() + 1);
  }
  setRowDelays(kUnmarked);

  const float wait = static_cast<float>(flightLength) * kFlightWaitPerCell;
  runAfter(wait, [this] {
    dropUnconnectedBubbles();
    runTurnEnd();
  });
  return wait;
}

void LayerGameplay::moveAlongPath(Bubble* bubble, const std::vector<PlateIdx>& route) {
  if (bubble == nullptr || route.empty()) return;
  // Saved here and restored after the grid change: the bubble belongs to its new cell at once,
  // while its node still starts the flight from where it was seen.
  const engine::Vec2 onScreen = bubble->getPosition();
  setBubbleAt(route.back(), bubble, true);
  bubble->setPosition(onScreen);
  std::vector<engine::FiniteTimeAction*> steps;
  for (const PlateIdx& cell : route) steps.push_back(engine::MoveTo::create(kFlyCellSeconds, cellToPosition(cell)));
  engine::RefPtr<Bubble> keep(bubble);
  steps.push_back(engine::CallFunc::create([keep] {
    keep->setRotation(0);
    if (keep->beetlesAnimation) {
      keep->beetlesAnimation->setAnimation(0, "fly_end", false);
      keep->beetlesAnimation->addAnimation(0, "idle", true, kIdleAfterLanding);
    }
  }));
  bubble->runAction(engine::Sequence::create(steps));
}

void LayerGameplay::launchElves() {
  clearAllMarks();
  const bool bossLevel = levelMode == kModeVillainStart;
  const PlateIdx bossCell{static_cast<int>(LevelStore::defeatData.bossPos.x),
                          static_cast<int>(LevelStore::defeatData.bossPos.y)};
  lowestRowCount = countRowsToLowestBubble();

  std::vector<PlateIdx> targets;
  for (const engine::RefPtr<engine::Node>& elf : pendingElves) {
    Bubble* target = nullptr;
    if (bossLevel) {
      target = bubbleAt(bossCell);
    } else {
      for (int r = std::min(lowestRowCount, rowCount) - 1; r >= 0 && target == nullptr; --r) {
        // Limits the search to the lowest visibleRowLimit rows: with 20 rows and a limit of 11,
        // row 9 is still searched and row 8 ends the loop.
        if (lowestRowCount - r > visibleRowLimit) break;
        for (int column = 0; column < columnCount; ++column) {
          Bubble* bubble = bubbleAt(PlateIdx{column, r});
          if (bubble != nullptr && bubble->kind == static_cast<int>(BubbleTypes::Booster7) && bubble->markDelay < 0) {
            target = bubble;
            break;
          }
        }
      }
      if (target == nullptr) target = pickRandomNormalBubble(true);
    }
    if (target == nullptr) {
      elf->removeFromParent();
      continue;
    }
    // Cells are kept, not pointers, so the removal step looks up whatever the cell holds by then
    // and copes with an empty slot.
    targets.push_back(PlateIdx{target->column, target->row});
    if (elf->getParent() == nullptr && effectLayer) effectLayer->addChild(elf.get());
    // The elf must have its parent by now, as the goal is converted from the target's parent space
    // into the elf's own.
    engine::Vec2 goal = target->getPosition();
    if (target->getParent() && elf->getParent())
      goal = elf->getParent()->convertToNodeSpace(target->getParent()->convertToWorldSpace(goal));
    // With a draw of 0 or more this gives 15 to 24 frames, 0.25 to 0.4 s.
    const float flight = static_cast<float>(kElfFlightFrames + randomInt() % kElfFlightSpread) / 60.0f;
    engine::RefPtr<engine::Node> node = elf;
    elf->runAction(engine::Sequence::create(engine::MoveTo::create(flight, goal),
                                            engine::CallFunc::create([this, node, bossLevel, bossCell] {
                                              if (engine::SkeletonAnimation* figure = elfFigure(node.get()))
                                                figure->setAnimation(0, "4_last", false);
                                              playSound("bd_lon_icecream", false);
                                              if (!bossLevel) return;
                                              playSound("bd_cre_tag", false);
                                              // More elves than remaining hits can arrive; the
                                              // check stops the count at 0.
                                              if (LevelStore::defeatData.bl > 0) {
                                                --LevelStore::defeatData.bl;
                                                if (hud) hud->setTargetCount(LevelStore::defeatData.bl);
                                                if (auto* boss = dynamic_cast<BossBubble*>(bubbleAt(bossCell)))
                                                  boss->playHitHard();
                                              }
                                            }),
                                            engine::DelayTime::create(kElfGoneAfter), engine::RemoveSelf::create()));
  }
  pendingElves.clear();
  clearAllMarks();

  if (targets.empty()) {
    runTurnEnd();
    return;
  }
  // The wait is 0.533 s, longer than the slowest flight of 0.4 s, so the hits on a boss have been
  // taken off the count before it is tested here.
  runAfter(kElfHitWait + kElfRemovalWait, [this, targets, bossLevel, bossCell] {
    if (goalReached) return;
    if (!bossLevel) {
      for (const PlateIdx& cell : targets) {
        Bubble* bubble = bubbleAt(cell);
        if (bubble == nullptr || bubble->getPosition().y <= 0) continue;
        if (bubble->kind == static_cast<int>(BubbleTypes::Booster7))
          markKind7Area(cell, 0);
        else
          collectColourGroup(cell, bubble->color());
      }
      removeMarkedBubbles(true);
      clearAllMarks();
      return;
    }
    if (LevelStore::defeatData.bl > 0) {
      runTurnEnd();
      return;
    }
    if (auto* boss = dynamic_cast<BossBubble*>(bubbleAt(bossCell))) boss->playWin();
    playSound("bd_ver_soso", false);
    // Set before the half-second pause, so that a removal step still waiting returns at its
    // goalReached check.
    goalReached = true;
    runAfter(kBossWinDropAfter, [this] {
      dropAllBubbles();
      popRemainingBubbles(shotsCounter ? shotsCounter->shotsLeft : 0);
    });
  });
}
