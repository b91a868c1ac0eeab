// Attachments, gem placement, row repetition, jar fills and star lists shared by
// the JSON and XML level readers and the readers of older formats.
#include "game/level/level_cells.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/level/level_file.h"
#include "game/level/level_store.h"

namespace {

// Turns loosely specified level data into bounded, complete records: it places gems, repeats and
// trims rows, and fills in jar and star lists. The functions work only on their arguments, apart
// from the shared random generator that gem placement draws from. Limits are enforced by clamping
// or dropping with a log line, so a bad level still loads.
constexpr float kFirstJarFill = 20.0f;
constexpr float kSecondJarFill = 10.0f;
constexpr float kThirdJarFill = 7.0f;
constexpr int kKeywordThirdJarLevel = 11;
constexpr int kCompactThirdJarLevel = 8;
// Random draws allowed per cell before the gems go to the remaining cells in order.
constexpr long long kGemDrawsPerCell = 64;
// Gives small grids a fair number of draws too: 10 cells get 640 + 1024 = 1664.
constexpr long long kGemDrawsExtra = 1024;

// Refusing cells that already have a gem keeps placeGems() from stacking two on one bubble.
bool takesGem(const BubbleConfigData& cell) {
  return cell.type == static_cast<int>(BubbleTypes::Normal) && !hasAttachment(cell, BubbleAttachment::Gem);
}

}  // namespace

void addAttachment(BubbleConfigData& cell, BubbleAttachment attachment) {
  cell.tops.push_back(BubbleTopData{static_cast<int>(attachment), -1});
}

int placeGems(std::vector<BubbleConfigData>& cells, int gemCount, int goal) {
  // This count falls with each gem placed and is what ends the loop when the goal exceeds the
  // cells. It also guards the modulo below, since an empty list has no eligible cell.
  long long eligible = std::count_if(cells.begin(), cells.end(), takesGem);
  const long long n = static_cast<long long>(cells.size());
  const long long drawLimit = kGemDrawsPerCell * n + kGemDrawsExtra;
  long long draws = 0;
  // Moves only forward: a cell passed over cannot become eligible again during this call.
  std::size_t nextInOrder = 0;
  while (gemCount < goal && eligible > 0) {
    std::size_t index;
    if (draws < drawLimit) {
      index = static_cast<std::size_t>(engine::Random::next() % n);
      ++draws;
    } else {
      while (!takesGem(cells[nextInOrder])) ++nextInOrder;
      index = nextInOrder;
    }
    // A miss costs a draw but places nothing. Picks made in list order always pass.
    if (!takesGem(cells[index])) continue;
    addAttachment(cells[index], BubbleAttachment::Gem);
    ++gemCount;
    --eligible;
  }
  if (gemCount < goal)
    ENGINE_LOG_WARN("level asks for %d gems but only %d normal bubbles can carry one", goal, gemCount);
  return gemCount;
}

// With 4 block rows, 3 copies and cells in rows 0 to 5, the first two copies give rows 0 to 3 and
// 4 to 7, and the last gives 8 to 13. No copies gives an empty list.
std::vector<BubbleConfigData> repeatRowBlock(std::vector<BubbleConfigData> cells, int blockRows, int copies) {
  std::vector<BubbleConfigData> repeated;
  repeated.reserve(cells.size() * static_cast<std::size_t>(std::max(copies, 0)));
  for (int r = 0; r < copies; ++r) {
    const bool last = r == copies - 1;
    for (BubbleConfigData& cell : cells) {
      // Rows beyond the block would overlap the next copy, so only the last copy keeps them.
      if (!last && cell.row >= blockRows) continue;
      // The last copy is the list's last use, so its cells move.
      BubbleConfigData& copy = last ? repeated.emplace_back(std::move(cell)) : repeated.emplace_back(cell);
      copy.row += r * blockRows;
    }
  }
  return repeated;
}

int boundedRowRepeats(int copies, int blockRows) {
  int bounded = std::min(copies, kMaxRowRepeats);
  // The one row held back leaves room for a row below the last copy. The test also avoids a
  // division by zero.
  if (blockRows > 0) bounded = std::min(bounded, (kMaxLevelRows - 1) / blockRows);
  if (bounded != copies) ENGINE_LOG_WARN("row block repeated %d times instead of %d", bounded, copies);
  return bounded;
}

std::vector<float> jarFills(bool firstJar, bool secondJar, bool thirdJar) {
  return {firstJar ? kFirstJarFill : 0.0f, secondJar ? kSecondJarFill : 0.0f, thirdJar ? kThirdJarFill : 0.0f, 0.0f};
}

// Level 4 gets no fill, level 5 gets 20, 0, 0, 0 and level 11 gets 20, 0, 7, 0; the second jar is
// never active under this rule.
std::vector<float> keywordJarFills(int level) {
  return jarFills(level >= kFirstJarLevel, false, level >= kKeywordThirdJarLevel);
}

std::vector<float> compactJarFills(int level, bool secondJar) {
  return jarFills(level >= kFirstJarLevel, secondJar, level >= kCompactThirdJarLevel);
}

void completeStarScores(std::vector<int>& scores) {
  // Copied before the list grows, as growing may move its storage. Scores 100 and 200 become 100,
  // 200, 200.
  const int fill = scores.empty() ? 0 : scores.back();
  while (scores.size() < static_cast<std::size_t>(kStarCount)) scores.push_back(fill);
}

int truncateToInt(double value) {
  // NaN fails every comparison, so it needs its own test. All three tests precede the cast because
  // casting a double outside the int range is undefined.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

void dropCellsBelowRowBound(std::vector<BubbleConfigData>& cells) {
  // The remaining cells keep their order. Only the upper bound is tested here.
  const std::size_t dropped = std::erase_if(cells, [](const BubbleConfigData& c) { return c.row >= kMaxLevelRows; });
  if (dropped > 0) ENGINE_LOG_WARN("%zu cells past row %d left out", dropped, kMaxLevelRows);
}
