// The group searches both boards share: the waves that put group marks, the
// mirror boss a part passes its mark to, and the cone blasters a group draws
// in. A board hands in its grid and the rule values where the boards differ.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "game/board/board_marks.h"
#include "game/board/board_rules.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_types.h"

// Where the play board and the editor board search their groups differently.
struct GroupRule {
  // From the first wave on, a bubble marked with the wave links a candidate only
  // when it matches too (the play board); else any bubble marked with the wave links.
  bool linkerMustMatch = true;
  // A mirror-boss part passes the mark on to its boss and stays unmarked itself.
  bool throughBossParts = true;
  // Members take the searched colour as tag; the removal reads it back.
  bool tagsColour = true;
  // Only cells in play take part; else every slot of the grid rectangle does.
  bool cellsInPlayOnly = true;
  // A cone blaster's lower cell next to a member sets off the cone blaster above it, marked or not.
  bool coneTailForwards = false;
};
inline constexpr GroupRule kPlayGroupRule{};
inline constexpr GroupRule kEditorGroupRule{.linkerMustMatch = false,
                                            .throughBossParts = false,
                                            .tagsColour = false,
                                            .cellsInPlayOnly = false,
                                            .coneTailForwards = true};

// A board's grid for a group search, the kinds it holds that change the search,
// and its cone-blaster marker (cell, start delay in whole seconds).
template <typename MarkCone>
struct GroupBoard {
  GridView view;
  bool rotorsPresent = false;
  bool coneBlastersPresent = false;
  const MarkCone& markCone;
};

// The members a search marked, in scan order, and the boss parts marked on the way.
struct GroupWaves {
  std::vector<Bubble*> members;
  std::vector<Bubble*> bossParts;
};

// From the marked bubbles of each depth, every unmarked bubble that joins and has
// a linking neighbour gets depth + 1, rows from the bottom up. Any bubble marked
// with the depth is a source, also one marked before the search began.
template <typename Joins, typename Links>
void markGroupWaves(const GridView& view, const GroupRule& rule, bool rotorsPresent, int startDepth, const Joins& joins,
                    const Links& links, BubbleColors tag, bool rewriteCells, GroupWaves& waves);

// The unmarked mirror boss next to a part, and its unmarked parts, get the mark;
// the boss's tag is the side it is hit from. Null, nothing marked, when none is next to it.
Bubble* markMirrorBoss(const GridView& view, Bubble* part, float mark, BubbleMarkTypes type,
                       std::vector<Bubble*>* markedParts);

// Unmarked cone blasters next to a member go off a tenth of a wave after it, plus a
// tenth; with tailForwards an unmarked cone-blaster tail next to it sets off the cone
// blaster above the tail the same way, marked or not.
template <typename MarkCone>
void drawInConeBlasters(const GridView& view, bool tailForwards, const Bubble& member, const MarkCone& markCone);

// The same-colour group of a cell in waves from the start depth: the start bubble
// joins whatever its colour, every other member must match; a faded phantom start
// counts but is unmarked again. Returns the members, or 0 with the search's marks
// undone when fewer than minimum; else the cone blasters next to them are drawn in.
template <typename MarkCone>
int findColourGroup(const GroupBoard<MarkCone>& board, const GroupRule& rule, PlateIdx start, BubbleColors colour,
                    int minimum, int startDepth, bool cloudFlag);

// As findColourGroup, with members removable by effects that share the reference
// bubble's colours; any marked neighbour links, members learn their cells, no boss
// parts, no tags and no phantom rule.
template <typename MarkCone>
int findGroupMatching(const GroupBoard<MarkCone>& board, const GroupRule& rule, PlateIdx start, const Bubble* reference,
                      int minimum, int startDepth, bool cloudFlag);

// --- Definitions -------------------------------------------------------------------

namespace group_search_detail {

// The waves stop here on any board.
inline constexpr int kLastWave = 999;
// A cone blaster drawn into a group goes a tenth of a wave after its neighbour, plus a tenth.
inline constexpr float kConeDelayPerWave = 0.1f;
inline constexpr float kConeDelayBase = 0.1f;

inline bool isUnmarked(const Bubble* bubble) { return bubble->markDelay == kUnmarked; }

// The start bubble, marked with the start depth when it is unmarked.
Bubble* startGroup(const GridView& view, PlateIdx start, int startDepth, GroupWaves& waves);
// Below the minimum the search's marks are undone and the result is 0.
int finishGroup(Bubble* startBubble, const GroupWaves& waves, int minimum);

}  // namespace group_search_detail

template <typename Joins, typename Links>
void markGroupWaves(const GridView& view, const GroupRule& rule, bool rotorsPresent, int startDepth, const Joins& joins,
                    const Links& links, BubbleColors tag, bool rewriteCells, GroupWaves& waves) {
  using group_search_detail::isUnmarked;
  const int rows = view.rowCount;
  const int columns = view.columnCount;
  const auto takesPart = [&view, &rule](PlateIdx cell) { return !rule.cellsInPlayOnly || view.isValidCell(cell); };
  // Only cells next to a bubble of the last wave can join: a flag per cell spares
  // the neighbour look-ups everywhere else, and the rows between the highest and
  // the lowest flag bound the second pass. Where slots that are no cells take part,
  // a wave flags its whole geometric ring, those slots included: a slot's linker is
  // a cell next to it, so a slot next to no bubble of the wave could not join anyway.
  // Kept for the thread's life, so that a search allocates nothing.
  thread_local std::vector<char> nearWave;
  nearWave.assign(static_cast<std::size_t>(rows * columns), 0);
  // Each cell's mark as a plain array, so that finding a wave's bubbles reads
  // no bubble: the marks this search puts are written to both, and a marked
  // boss, which marks its parts wherever they are, has the array read again.
  thread_local std::vector<float> marks;
  marks.resize(static_cast<std::size_t>(rows * columns));
  const auto readMarks = [&] {
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column) {
        const Bubble* bubble = view.bubbleAt(PlateIdx{column, row});
        // A cell without a bubble holds a mark no wave has.
        marks[static_cast<std::size_t>(row * columns + column)] = bubble != nullptr ? bubble->markDelay : -1.0f;
      }
  };
  readMarks();
  bool marksStale = false;
  for (int depth = startDepth; depth <= group_search_detail::kLastWave; ++depth) {
    const auto wave = static_cast<float>(depth);
    if (marksStale) readMarks();
    marksStale = false;
    bool anyInWave = false;
    int lowestNear = -1;
    int highestNear = rows;
    const auto flag = [&](PlateIdx next) {
      nearWave[static_cast<std::size_t>(next.row * columns + next.column)] = 1;
      lowestNear = std::max(lowestNear, next.row);
      highestNear = std::min(highestNear, next.row);
    };
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column) {
        const PlateIdx cell{column, row};
        if (marks[static_cast<std::size_t>(row * columns + column)] != wave || view.bubbleAt(cell) == nullptr ||
            !takesPart(cell))
          continue;
        anyInWave = true;
        if (rule.cellsInPlayOnly) {
          for (const PlateIdx& next : neighbourRing(view, cell)) flag(next);
        } else {
          for (const PlateIdx& next : neighbourSlots(cell))
            if (next.column >= 0 && next.column < columns && next.row >= 0 && next.row < rows) flag(next);
        }
      }
    if (!anyInWave) break;
    bool linked = false;
    // Marks put during a wave are one higher, so the wave's own bubbles stay as they were found.
    for (int row = lowestNear; row >= highestNear; --row)
      for (int column = 0; column < columns; ++column) {
        char& near = nearWave[static_cast<std::size_t>(row * columns + column)];
        if (near == 0) continue;
        near = 0;
        const PlateIdx cell{column, row};
        Bubble* bubble = view.bubbleAt(cell);
        if (bubble == nullptr || !isUnmarked(bubble) || !takesPart(cell)) continue;
        const Bubble* linker = nullptr;
        for (const PlateIdx& next : neighbourRing(view, cell)) {
          const Bubble* neighbour = view.bubbleAt(next);
          if (neighbour != nullptr && neighbour->markDelay == wave && links(*neighbour, depth)) {
            linker = neighbour;
            break;
          }
        }
        if (linker == nullptr || (rotorsPresent && isInRotorArm(view, bubble)) || !joins(*bubble)) continue;
        const float mark = linker->markDelay + 1;
        if (rule.throughBossParts && isKind(bubble, BubbleTypes::MirrorBossPart)) {
          marksStale = true;
          if (Bubble* boss = markMirrorBoss(view, bubble, mark, MarkGroup, &waves.bossParts)) {
            waves.members.push_back(boss);
            linked = true;
          }
          continue;
        }
        bubble->markDelay = mark;
        marks[static_cast<std::size_t>(row * columns + column)] = mark;
        bubble->markType = MarkGroup;
        if (rule.tagsColour && tag != BubbleColors::None) bubble->setTag(static_cast<int>(tag));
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

template <typename MarkCone>
void drawInConeBlasters(const GridView& view, bool tailForwards, const Bubble& member, const MarkCone& markCone) {
  const float delay = member.markDelay * group_search_detail::kConeDelayPerWave + group_search_detail::kConeDelayBase;
  for (const PlateIdx& cell : neighbourRing(view, PlateIdx{member.column, member.row})) {
    Bubble* next = view.bubbleAt(cell);
    if (next == nullptr || !group_search_detail::isUnmarked(next)) continue;
    if (isKind(next, BubbleTypes::ConeBlaster)) {
      next->markDelay = delay;
      markCone(cell, static_cast<int>(delay));
    } else if (tailForwards && isKind(next, BubbleTypes::ConeBlasterTail)) {
      // The tail sits below its cone blaster: one of the two cells above it.
      const int i = cell.column + (cell.row & 1);
      for (const PlateIdx& up : {PlateIdx{i - 1, cell.row - 1}, PlateIdx{i, cell.row - 1}}) {
        if (!view.isValidCell(up) || !isKind(view.bubbleAt(up), BubbleTypes::ConeBlaster)) continue;
        view.bubbleAt(up)->markDelay = delay;
        markCone(up, static_cast<int>(delay));
      }
    }
  }
}

template <typename MarkCone>
int findColourGroup(const GroupBoard<MarkCone>& board, const GroupRule& rule, PlateIdx start, BubbleColors colour,
                    int minimum, int startDepth, bool cloudFlag) {
  GroupWaves waves;
  Bubble* startBubble = group_search_detail::startGroup(board.view, start, startDepth, waves);
  const auto matches = [colour, cloudFlag](const Bubble& bubble) {
    return bubble.matchesColour(colour, cloudFlag, true);
  };
  // The start passes the group on whatever it is.
  const auto links = [&matches, &rule](const Bubble& neighbour, int depth) {
    return !rule.linkerMustMatch || depth == 0 || matches(neighbour);
  };
  markGroupWaves(board.view, rule, board.rotorsPresent, startDepth, matches, links, colour, false, waves);
  if (startBubble != nullptr && startBubble->phantomState == kPhantomFaded) {
    startBubble->markDelay = kUnmarked;
    startBubble->markType = MarkNone;
  }
  const int count = group_search_detail::finishGroup(startBubble, waves, minimum);
  if (count > 0 && board.coneBlastersPresent)
    for (const Bubble* member : waves.members)
      drawInConeBlasters(board.view, rule.coneTailForwards, *member, board.markCone);
  return count;
}

template <typename MarkCone>
int findGroupMatching(const GroupBoard<MarkCone>& board, const GroupRule& rule, PlateIdx start, const Bubble* reference,
                      int minimum, int startDepth, bool cloudFlag) {
  GroupWaves waves;
  Bubble* startBubble = group_search_detail::startGroup(board.view, start, startDepth, waves);
  const auto joins = [reference, cloudFlag](const Bubble& bubble) {
    return bubble.isRemovableByEffect() && bubble.hasSameColour(reference, cloudFlag);
  };
  const auto anyLink = [](const Bubble&, int) { return true; };
  GroupRule plain = rule;
  plain.throughBossParts = false;
  markGroupWaves(board.view, plain, board.rotorsPresent, startDepth, joins, anyLink, BubbleColors::None, true, waves);
  const int count = group_search_detail::finishGroup(startBubble, waves, minimum);
  if (count > 0 && board.coneBlastersPresent)
    for (const Bubble* member : waves.members)
      drawInConeBlasters(board.view, rule.coneTailForwards, *member, board.markCone);
  return count;
}
