// The group searches that put removal marks: the same-colour group of a shot,
// the group matching a reference bubble, the collected group, and the rules
// of rotors, mirror-boss parts and cone blasters inside them.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "game/board/board_state.h"
#include "game/bubbles/bubble.h"

namespace {

// The waves stop here on any board.
constexpr int kLastWave = 999;
// A cone blaster drawn into a group goes a tenth of a wave after its neighbour, plus a tenth.
constexpr float kConeDelayPerWave = 0.1f;
constexpr float kConeDelayBase = 0.1f;
// The boss's tag: the side the part that passed the mark lies on.
constexpr int kHitFromRight = 1;
constexpr int kHitFromLeft = -1;

bool isUnmarked(const Bubble* bubble) { return bubble->markDelay == kUnmarked; }

}  // namespace

template <typename Joins, typename Links>
void BoardState::markGroupWaves(int startDepth, const Joins& joins, const Links& links, bool throughBossParts,
                                BubbleColors tag, bool rewriteCells, GroupWaves& waves) {
  const GridView view = gridView();
  // Only cells next to a bubble of the last wave can join: a flag per cell
  // spares the neighbour look-ups everywhere else. Marks put during a wave are
  // one higher, so the wave's own bubbles stay as they were found.
  std::vector<char> nearWave(static_cast<std::size_t>(rowCount * columnCount));
  for (int depth = startDepth; depth <= kLastWave; ++depth) {
    const auto wave = static_cast<float>(depth);
    std::fill(nearWave.begin(), nearWave.end(), 0);
    bool anyInWave = false;
    for (int row = 0; row < rowCount; ++row)
      for (int column = 0; column < columnCount; ++column) {
        const PlateIdx cell{column, row};
        const Bubble* bubble = bubbleAt(cell);
        if (bubble == nullptr || bubble->markDelay != wave || !isValidCell(cell)) continue;
        anyInWave = true;
        for (const PlateIdx& next : neighbourRing(view, cell))
          nearWave[static_cast<std::size_t>(next.row * columnCount + next.column)] = 1;
      }
    if (!anyInWave) break;
    bool linked = false;
    // Rows from the bottom up, columns from the left: the order of the members.
    for (int row = rowCount - 1; row >= 0; --row)
      for (int column = 0; column < columnCount; ++column) {
        if (nearWave[static_cast<std::size_t>(row * columnCount + column)] == 0) continue;
        const PlateIdx cell{column, row};
        Bubble* bubble = bubbleAt(cell);
        if (bubble == nullptr || !isUnmarked(bubble) || !isValidCell(cell)) continue;
        const Bubble* linker = nullptr;
        for (const PlateIdx& next : neighbourRing(view, cell)) {
          const Bubble* neighbour = bubbleAt(next);
          if (neighbour != nullptr && neighbour->markDelay == wave && links(*neighbour, depth)) {
            linker = neighbour;
            break;
          }
        }
        if (linker == nullptr || isShieldedByRotor(bubble) || !joins(*bubble)) continue;
        const float mark = linker->markDelay + 1;
        if (throughBossParts && isKind(bubble, BubbleTypes::MirrorBossPart)) {
          // A boss part passes the mark on to its boss and stays unmarked itself.
          if (Bubble* boss = markMirrorBossInto(bubble, mark, MarkGroup, &waves.bossParts)) {
            waves.members.push_back(boss);
            linked = true;
          }
          continue;
        }
        bubble->markDelay = mark;
        bubble->markType = MarkGroup;
        // The removal reads the matched colour back from the tag.
        if (tag != BubbleColors::None) bubble->setTag(static_cast<int>(tag));
        if (rewriteCells) {
          bubble->column = column;
          bubble->row = row;
        }
        waves.members.push_back(bubble);
        linked = true;
      }
    if (!linked) break;
  }
}

Bubble* BoardState::startGroupSearch(PlateIdx start, int startDepth, GroupWaves& waves) {
  Bubble* startBubble = bubbleAt(start);
  // The start bubble joins whatever its colour; a bubble already marked is not counted again.
  if (startBubble != nullptr && isUnmarked(startBubble)) {
    startBubble->markDelay = static_cast<float>(startDepth);
    startBubble->markType = MarkGroup;
    waves.members.push_back(startBubble);
  }
  return startBubble;
}

int BoardState::finishGroupSearch(Bubble* startBubble, const GroupWaves& waves, int minimum) {
  const int count = static_cast<int>(waves.members.size());
  if (count < minimum) {
    if (startBubble != nullptr) startBubble->markType = MarkNone;
    for (Bubble* member : waves.members) member->markDelay = kUnmarked;
    // The parts a boss took its mark with were marked by this search too.
    for (Bubble* part : waves.bossParts) part->markDelay = kUnmarked;
    return 0;
  }
  if (kindsOnBoard[static_cast<std::size_t>(BubbleTypes::ConeBlaster)] != 0)
    for (Bubble* member : waves.members) markConeBlastersAround(member);
  return count;
}

int BoardState::findColourGroup(PlateIdx start, BubbleColors colour, int minimum, int startDepth, bool cloudFlag) {
  GroupWaves waves;
  Bubble* startBubble = startGroupSearch(start, startDepth, waves);
  const auto matches = [colour, cloudFlag](const Bubble& bubble) {
    return bubble.matchesColour(colour, cloudFlag, true);
  };
  // From the first wave on only matching bubbles pass the group on; the start passes it whatever it is.
  const auto links = [&matches](const Bubble& neighbour, int depth) { return depth == 0 || matches(neighbour); };
  markGroupWaves(startDepth, matches, links, true, colour, false, waves);
  if (startBubble != nullptr && startBubble->phantomState == kPhantomFaded) {
    startBubble->markDelay = kUnmarked;
    startBubble->markType = MarkNone;
  }
  return finishGroupSearch(startBubble, waves, minimum);
}

int BoardState::findGroupMatching(PlateIdx start, const Bubble* reference, int minimum, int startDepth,
                                  bool cloudFlag) {
  GroupWaves waves;
  Bubble* startBubble = startGroupSearch(start, startDepth, waves);
  const auto joins = [reference, cloudFlag](const Bubble& bubble) {
    return bubble.isRemovableByEffect() && bubble.hasSameColour(reference, cloudFlag);
  };
  const auto anyLink = [](const Bubble&, int) { return true; };
  markGroupWaves(startDepth, joins, anyLink, false, BubbleColors::None, true, waves);
  return finishGroupSearch(startBubble, waves, minimum);
}

std::vector<Bubble*> BoardState::collectColourGroup(PlateIdx start, BubbleColors colour) {
  GroupWaves waves;
  const auto matches = [colour](const Bubble& bubble) { return bubble.matchesColour(colour, false, true); };
  Bubble* startBubble = bubbleAt(start);
  if (startBubble != nullptr && matches(*startBubble)) {
    startBubble->markDelay = 0;
    startBubble->markType = MarkGroup;
    waves.members.push_back(startBubble);
  }
  const auto links = [&matches](const Bubble& neighbour, int) { return matches(neighbour); };
  markGroupWaves(0, matches, links, true, BubbleColors::None, false, waves);
  return waves.members;
}

Bubble* BoardState::markMirrorBoss(Bubble* part, float mark, BubbleMarkTypes type) {
  return markMirrorBossInto(part, mark, type, nullptr);
}

Bubble* BoardState::markMirrorBossInto(Bubble* part, float mark, BubbleMarkTypes type,
                                       std::vector<Bubble*>* markedParts) {
  if (part == nullptr) return nullptr;
  Bubble* boss = nullptr;
  for (Bubble* neighbour : getNeighbourBubbles(PlateIdx{part->column, part->row}))
    if (isKind(neighbour, BubbleTypes::MirrorBoss) && isUnmarked(neighbour)) {
      boss = neighbour;
      break;
    }
  if (boss == nullptr) return nullptr;
  boss->markDelay = mark;
  boss->markType = type;
  boss->setTag(part->getPositionX() > boss->getPositionX() ? kHitFromRight : kHitFromLeft);
  for (Bubble* neighbour : getNeighbourBubbles(PlateIdx{boss->column, boss->row}))
    if (isKind(neighbour, BubbleTypes::MirrorBossPart) && isUnmarked(neighbour)) {
      neighbour->markDelay = mark;
      neighbour->markType = type;
      if (markedParts != nullptr) markedParts->push_back(neighbour);
    }
  return boss;
}

bool BoardState::isShieldedByRotor(const Bubble* bubble) const {
  if (bubble == nullptr || kindsOnBoard[static_cast<std::size_t>(BubbleTypes::Rotor)] == 0) return false;
  return isInRotorArm(gridView(), bubble);
}

void BoardState::markConeBlastersAround(Bubble* bubble) {
  if (bubble == nullptr) return;
  for (const PlateIdx& cell : getNeighbours(PlateIdx{bubble->column, bubble->row})) {
    Bubble* neighbour = bubbleAt(cell);
    if (!isKind(neighbour, BubbleTypes::ConeBlaster) || !isUnmarked(neighbour)) continue;
    neighbour->markDelay = bubble->markDelay * kConeDelayPerWave + kConeDelayBase;
    markKind44Cone(cell, static_cast<int>(neighbour->markDelay));
  }
}

void BoardState::clearAllMarks() {
  for (BubbleRow& row : grid)
    for (engine::RefPtr<Bubble>& bubble : row)
      if (bubble) {
        bubble->markDelay = kUnmarked;
        bubble->markType = MarkNone;
      }
}
