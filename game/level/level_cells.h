// Helpers the configuration-format readers share: attachments of a cell, the
// bounded gem placement, row repetition, jar fills and star lists. Plain
// functions over the level records; nothing here owns anything.
#pragma once

#include <cstdint>
#include <vector>

#include "game/bubbles/bubble_types.h"
#include "game/level/level_records.h"

// Most copies of a repeated row block a level may ask for; more would only grow the grid.
inline constexpr int kMaxRowRepeats = 10;

inline bool hasAttachment(const BubbleConfigData& cell, BubbleAttachment attachment) {
  for (const BubbleTopData& top : cell.tops)
    if (top.type == static_cast<int>(attachment)) return true;
  return false;
}
// Appends the attachment with value -1, as every reader writes it.
void addAttachment(BubbleConfigData& cell, BubbleAttachment attachment);

// Gives normal bubbles without a gem a gem, drawn at random with the game's
// generator, until `gemCount` reaches `goal`. The draws stop when no eligible cell
// is left, and after a bounded number of misses the remaining gems go to the
// eligible cells in list order, so the placement always ends. Returns the new count.
int placeGems(std::vector<BubbleConfigData>& cells, int gemCount, int goal);

// Repeats the rows 0 to blockRows - 1 `copies` times at a stride of blockRows: copy
// r holds the cells of those rows moved down by r x blockRows, and the last copy
// holds every cell. The cells keep their list order within each copy.
std::vector<BubbleConfigData> repeatRowBlock(std::vector<BubbleConfigData> cells, int blockRows, int copies);

// Copies of a row block that keep blockRows x copies (+1) within the row bound.
int boundedRowRepeats(int copies, int blockRows);

// The four jar fills in jar order: 20 for the first jar, 10 for the second and 7
// for the third when active, the fourth always 0.
std::vector<float> jarFills(bool firstJar, bool secondJar, bool thirdJar);
// The jar rule of the keyword format, also taken by the JSON formats: the first
// jar from level 5 on, the third from level 11 on.
std::vector<float> keywordJarFills(int level);
// The jar rule of the compact format, also taken by the grid XML format: the
// first jar from level 5 on, the second when the file asks, the third from level 8 on.
std::vector<float> compactJarFills(int level, bool secondJar);
inline constexpr int kFirstJarLevel = 5;

// A star list the stars screens can read: fewer than three scores are completed
// with the last one (0 when there is none); extra scores stay.
void completeStarScores(std::vector<int>& scores);

// Removes the cells whose row lies at or past the row bound, with a log line.
void dropCellsBelowRowBound(std::vector<BubbleConfigData>& cells);

// A file number as an int: truncated toward zero, saturated at the int range, NaN as 0.
int truncateToInt(double value);
