// The JSON level format of the first levels of one A/B group: cells as layer
// lists, goal codes, repeated row blocks, gem fill and palette, and the boss set-up.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/system/log.h"
#include "game/level/json_values.h"
#include "game/level/level_cells.h"
#include "game/level/level_file.h"
#include "game/level/level_store.h"

namespace {

constexpr int kJsonColumns = 11;
// A layout of 11 rows or fewer is given 12, so that the board has room below it.
constexpr int kMinJsonRows = 12;
constexpr int kDefaultMode = 2;
constexpr int kGemMode = 2;
constexpr int kBossMode = 4;
constexpr int kBossGoalCode = 3;
constexpr int kDefaultRepeats = 3;
constexpr double kWeightPercent = 100.0;
constexpr int kMaxThrowWeight = 100;

// Goal codes of the file and the modes they give; other codes leave kDefaultMode.
constexpr std::pair<int, int> kGoalModes[] = {{0, 0}, {1, 1}, {kBossGoalCode, kBossMode}};

// Layer ids with a fixed effect: the kind they set, or the attachment they add.
enum class LayerEffect { Kind, Attachment };
struct LayerRule {
  int id;
  LayerEffect effect;
  int value;
};
constexpr LayerRule kLayerRules[] = {
    {3, LayerEffect::Kind, 2},         {4, LayerEffect::Attachment, 2},   {5, LayerEffect::Kind, 3},
    {6, LayerEffect::Kind, 21},        {7, LayerEffect::Kind, 7},         {8, LayerEffect::Attachment, 0},
    {14, LayerEffect::Attachment, 11}, {15, LayerEffect::Kind, 11},       {16, LayerEffect::Attachment, 5},
    {25, LayerEffect::Kind, 12},       {26, LayerEffect::Kind, 14},       {27, LayerEffect::Attachment, 14},
    {34, LayerEffect::Attachment, 3},  {35, LayerEffect::Attachment, 15}, {36, LayerEffect::Kind, 18},
    {37, LayerEffect::Kind, 19},       {38, LayerEffect::Kind, 55},       {39, LayerEffect::Kind, 17},
    {40, LayerEffect::Attachment, 16}, {41, LayerEffect::Kind, 15},       {42, LayerEffect::Kind, 20},
    {43, LayerEffect::Kind, 56},
};
constexpr int kNormalLayer = 0;
constexpr int kTwoColourLayer = 31;
constexpr int kGemLayer = 19;
constexpr int kBossLayer = 21;

// Colours tried, in order, to complete a palette; after them every colour 1 to 6 is in it.
constexpr std::array<int, 6> kPaletteOrder = {1, 4, 2, 3, 5, 6};

// What one read collects beyond the cells.
struct JsonLevelReading {
  bool levelCells = true;  // false while the boss set-up's throw cells are read
  int bossLayers = 0;
  int gemLayers = 0;
  std::set<int> usedColours;
  int skippedLayers = 0;
  int skippedCells = 0;
};

std::string jsonFileName(int level) { return "appearance/out" + std::to_string(level); }

bool isJsonColourCode(int code) { return code >= 1 && code <= 5; }

// The first colour of a normal layer: "c" 1 to 5 sets it; none or another code
// makes it a random colour.
void applyFirstColour(const cJSON* p, BubbleConfigData& cell, JsonLevelReading& reading) {
  const int code = jsonInt(p, "c", 0);
  if (!isJsonColourCode(code)) {
    addAttachment(cell, BubbleAttachment::RandomColour);
    return;
  }
  cell.color = static_cast<int>(LevelStore::colorFromJsonCode(code));
  if (reading.levelCells) reading.usedColours.insert(cell.color);
}

// The second colour of a two-colour layer, read only when "c" is absent.
void applySecondColour(const cJSON* p, BubbleConfigData& cell) {
  const int code = jsonNumberItem(p, "c") ? 0 : jsonInt(p, "sc", 0);
  if (isJsonColourCode(code))
    cell.color2 = static_cast<int>(LevelStore::colorFromJsonCode(code));
  else
    addAttachment(cell, BubbleAttachment::RandomSecondColour);
}

const LayerRule* layerRule(int id) {
  for (const LayerRule& rule : kLayerRules)
    if (rule.id == id) return &rule;
  return nullptr;
}

// Applies one layer object to the cell; ids outside the format change nothing.
void applyLayer(const cJSON* layer, BubbleConfigData& cell, JsonLevelReading& reading) {
  const cJSON* idItem = jsonNumberItem(layer, "id");
  const int id = jsonItemInt(idItem, -1);
  const LayerRule* rule = layerRule(id);
  const bool special = id == kNormalLayer || id == kTwoColourLayer || id == kGemLayer || id == kBossLayer;
  // The throw cells of a boss hold neither gems nor bosses.
  const bool allowed = idItem && (rule || special) && (reading.levelCells || (id != kGemLayer && id != kBossLayer));
  if (!allowed) {
    ++reading.skippedLayers;
    return;
  }
  const cJSON* p = jsonObject(layer, "p");
  if (const cJSON* s = jsonNumberItem(p, "s"))
    cell.param = jsonItemInt(s, 0);
  else if (const cJSON* d = jsonNumberItem(p, "d"))
    cell.param = jsonItemInt(d, 0);

  if (rule) {
    if (rule->effect == LayerEffect::Kind)
      cell.type = rule->value;
    else
      cell.tops.push_back(BubbleTopData{rule->value, -1});
    return;
  }
  switch (id) {
    case kNormalLayer:
    case kTwoColourLayer:
      cell.type = static_cast<int>(BubbleTypes::Normal);
      applyFirstColour(p, cell, reading);
      if (id == kTwoColourLayer) applySecondColour(p, cell);
      break;
    case kGemLayer:
      addAttachment(cell, BubbleAttachment::Gem);
      ++reading.gemLayers;
      break;
    case kBossLayer:
      cell.type = static_cast<int>(reading.bossLayers == 0 ? BubbleTypes::Boss : BubbleTypes::BossPart);
      ++reading.bossLayers;
      break;
    default: break;
  }
}

BubbleConfigData cellFromLayers(const cJSON* layers, JsonLevelReading& reading) {
  BubbleConfigData cell;
  const cJSON* layer = nullptr;
  cJSON_ArrayForEach(layer, layers) applyLayer(layer, cell, reading);
  return cell;
}

// Column and row of a cell's "p" array; false when they are missing or outside the grid.
bool cellPosition(const cJSON* cellObject, int& col, int& row) {
  const std::vector<int> p = jsonIntList(jsonArray(cellObject, "p"));
  if (p.size() < 2) return false;
  col = p[0];
  row = p[1];
  return col >= 0 && col < kJsonColumns && row >= 0 && row < kMaxLevelRows;
}

// The required members of a level, checked before the store changes.
const char* missingJsonKey(const cJSON* root) {
  if (!cJSON_IsObject(root)) return "(top-level object)";
  for (const char* key : {"q", "gm", "gl", "c"})
    if (!jsonNumberItem(root, key)) return key;
  for (const char* key : {"g", "sl"})
    if (!jsonArray(root, key)) return key;
  if (jsonInt(root, "gm", 0) == kBossGoalCode) {
    const cJSON* gmp = jsonObject(root, "gmp");
    if (!gmp) return "gmp";
    if (!jsonNumberItem(gmp, "bl")) return "gmp.bl";
    if (!jsonArray(gmp, "rp")) return "gmp.rp";
    if (!jsonObject(gmp, "rct")) return "gmp.rct";
  }
  return nullptr;
}

int modeFromGoalCode(int code) {
  for (const auto& [goal, mode] : kGoalModes)
    if (goal == code) return mode;
  return kDefaultMode;
}

void readCells(const cJSON* cells, JsonLevelReading& reading) {
  const cJSON* cellObject = nullptr;
  cJSON_ArrayForEach(cellObject, cells) {
    int col = 0;
    int row = 0;
    if (!cellPosition(cellObject, col, row)) {
      ++reading.skippedCells;
      continue;
    }
    BubbleConfigData cell = cellFromLayers(jsonArray(cellObject, "b"), reading);
    cell.col = col;
    cell.row = row;
    LevelStore::cy = std::max(LevelStore::cy, row + 1);
    if (cell.type == static_cast<int>(BubbleTypes::Boss))
      LevelStore::defeatData.bossPos = GridPoint{static_cast<float>(col), static_cast<float>(row)};
    LevelStore::bubbleCoinfigDatas.push_back(std::move(cell));
  }
}

// Repeats the top block of rows; an odd row count keeps its last row below the copies.
void repeatRows(int blockRows, int repeats) {
  int rows = LevelStore::cy;
  const bool odd = rows % 2 != 0;
  if (odd) --rows;
  // A block taller than the layout would put copies below the grid; it is the layout.
  const int block = blockRows == 0 || blockRows > rows ? rows : blockRows;
  repeats = boundedRowRepeats(repeats, std::max(rows, 1));
  if (repeats < 2) return;
  LevelStore::cy = rows * repeats + (odd ? 1 : 0);
  LevelStore::bubbleCoinfigDatas = repeatRowBlock(std::move(LevelStore::bubbleCoinfigDatas), block, repeats);
}

// Adds colours in the fixed order until the palette has `wanted` colours; the
// cells' own colours count. A size the six colours cannot reach stops at six.
std::vector<BubbleColors> completePalette(std::set<int> colours, int wanted, int level) {
  for (int colour : kPaletteOrder) {
    if (static_cast<int>(colours.size()) >= wanted) break;
    colours.insert(colour);
  }
  if (static_cast<int>(colours.size()) < wanted)
    ENGINE_LOG_WARN("json level %d: palette of %d colours asked, %zu possible", level, wanted, colours.size());
  std::vector<BubbleColors> palette;
  for (int colour : colours) palette.push_back(static_cast<BubbleColors>(colour));
  return palette;
}

void readStarScores(const cJSON* list) {
  LevelStore::starScores = jsonIntList(list);
  completeStarScores(LevelStore::starScores);
  LevelStore::starScores[0] = LevelStore::starScores[2] / 3;
  LevelStore::starScores[1] = static_cast<int>(2LL * LevelStore::starScores[2] / 3);
}

// One throw weight of the boss: the id of a throw cell and its weight in percent.
struct ThrowWeight {
  int id;
  double weight;
};

std::vector<ThrowWeight> readThrowWeights(const cJSON* rct) {
  const cJSON* rca = jsonArray(rct, "rca");
  const cJSON* ri = jsonArray(cJSON_GetArrayItem(rca, 0), "ri");
  std::vector<ThrowWeight> weights;
  double remainder = kWeightPercent;
  const cJSON* entry = nullptr;
  cJSON_ArrayForEach(entry, ri) {
    const double weight = jsonNumber(entry, "p", 0.0) * kWeightPercent;
    weights.push_back({jsonInt(entry, "id", 0), weight});
    remainder = truncateToInt(remainder - weight);
  }
  weights.push_back({0, remainder});
  return weights;
}

void readThrowCells(const cJSON* rct, const std::vector<ThrowWeight>& weights) {
  JsonLevelReading throwReading;
  throwReading.levelCells = false;
  const cJSON* element = nullptr;
  cJSON_ArrayForEach(element, jsonArray(rct, "rip")) {
    const int id = jsonInt(element, "id", 0);
    const auto found = std::find_if(weights.begin(), weights.end(), [id](const ThrowWeight& w) { return w.id == id; });
    if (found == weights.end() || truncateToInt(found->weight) < 1) continue;
    // Weights are percent of one draw; more than 100 would only overflow the board's running sum.
    LevelStore::defeatData.throwWeights.push_back(std::min(truncateToInt(found->weight), kMaxThrowWeight));
    LevelStore::defeatData.throwBubbles.push_back(cellFromLayers(jsonArray(element, "b"), throwReading));
  }
}

bool isGridPoint(int x, int y) { return x >= 0 && x < kJsonColumns && y >= 0 && y < kMaxLevelRows; }

// Every path with at least one point, as the file gives it: a missing coordinate
// is -1, and points outside the grid stay for the board to refuse where it walks
// the path, so that every path keeps its index. A path without points is left out.
void readThrowPaths(const cJSON* paths) {
  int empty = 0;
  const cJSON* path = nullptr;
  cJSON_ArrayForEach(path, paths) {
    std::vector<GridPoint> points;
    const cJSON* pointList = cJSON_IsArray(path) ? path : nullptr;
    const cJSON* point = nullptr;
    cJSON_ArrayForEach(point, pointList) {
      const cJSON* list = cJSON_IsArray(point) ? point : nullptr;
      points.push_back(GridPoint{static_cast<float>(jsonItemInt(cJSON_GetArrayItem(list, 0), -1)),
                                 static_cast<float>(jsonItemInt(cJSON_GetArrayItem(list, 1), -1))});
    }
    if (points.empty()) {
      ++empty;
      continue;
    }
    LevelStore::defeatData.throwPaths.push_back(std::move(points));
  }
  if (empty > 0) ENGINE_LOG_WARN("json level: %d boss paths without points left out", empty);
}

// One skull for each distinct first point of the paths, by column then row; a
// first point outside the grid gives no cell.
void addSkullCells() {
  std::set<std::pair<int, int>> heads;
  for (const auto& path : LevelStore::defeatData.throwPaths)
    heads.insert({static_cast<int>(path.front().x), static_cast<int>(path.front().y)});
  for (const auto& [x, y] : heads) {
    if (!isGridPoint(x, y)) {
      ENGINE_LOG_WARN("json level: boss path starts at %d/%d outside the grid; no skull there", x, y);
      continue;
    }
    BubbleConfigData skull;
    skull.col = x;
    skull.row = y;
    skull.type = static_cast<int>(BubbleTypes::Skull);
    LevelStore::bubbleCoinfigDatas.push_back(std::move(skull));
  }
}

}  // namespace

BubbleColors LevelStore::colorFromJsonCode(int code) {
  switch (code) {
    case 1: return BubbleColors::Red;
    case 2: return BubbleColors::Blue;
    case 3: return BubbleColors::Yellow;
    case 4: return BubbleColors::Green;
    case 5: return BubbleColors::Purple;
    default: return BubbleColors::None;
  }
}

void LevelStore::readJsonLevel(int level) {
  std::string& text = levelTextBuffer();
  if (readLevelText(jsonFileName(level), text) && parseJsonLevel(level, text)) return;
  // Without cells the board refuses the level instead of replaying the layout
  // of the level read before; every other member stays as it was.
  bubbleCoinfigDatas.clear();
  ENGINE_LOG_WARN("json level %d cannot be read; it has no cells", level);
}

bool LevelStore::parseJsonLevel(int level, const std::string& text) {
  const JsonDocument document = parseJsonText(text);
  if (!document) {
    ENGINE_LOG_WARN("json level %d does not parse; the store keeps the level read before", level);
    return false;
  }
  const cJSON* root = document.get();
  if (const char* key = missingJsonKey(root)) {
    ENGINE_LOG_WARN("json level %d lacks \"%s\"; the store keeps the level read before", level, key);
    return false;
  }

  bubbleCoinfigDatas.clear();
  cx = kJsonColumns;
  cy = 0;
  bottomBubbleCounts = jsonInt(root, "q", 0);
  mode = modeFromGoalCode(jsonInt(root, "gm", 0));
  const int blockRows = std::max(0, jsonInt(root, "gl", 0));
  const int paletteSize = jsonInt(root, "c", 0);
  const cJSON* gmp = jsonObject(root, "gmp");

  if (mode == kBossMode) readDefeatConfig(gmp);

  int repeats = blockRows >= 1 ? kDefaultRepeats : 0;
  if (const cJSON* repeat = jsonNumberItem(jsonObject(gmp, "cd"), "repeat")) repeats = jsonItemInt(repeat, 0);
  const int gemTarget = jsonInt(gmp, "ct", 0);

  orderColors.clear();
  tmpColors.clear();
  for (int code : jsonIntList(jsonArray(root, "pq"))) {
    if (!isJsonColourCode(code)) continue;
    orderColors.push_back(colorFromJsonCode(code));
    tmpColors.push_back(colorFromJsonCode(code));
  }

  JsonLevelReading reading;
  readCells(jsonArray(root, "g"), reading);
  if (reading.skippedCells > 0)
    ENGINE_LOG_WARN("json level %d: %d cells without a position in the grid left out", level, reading.skippedCells);
  if (reading.skippedLayers > 0)
    ENGINE_LOG_WARN("json level %d: %d layers of unknown ids ignored", level, reading.skippedLayers);

  if (repeats >= 2) repeatRows(blockRows, repeats);
  if (mode == kGemMode && reading.gemLayers < gemTarget) placeGems(bubbleCoinfigDatas, reading.gemLayers, gemTarget);
  if (cy < kMinJsonRows) cy = kMinJsonRows;
  // Skull cells and repeated rows may lie below the rows of the layout; the grid covers them.
  dropCellsBelowRowBound(bubbleCoinfigDatas);
  for (const BubbleConfigData& cell : bubbleCoinfigDatas) cy = std::max(cy, cell.row + 1);

  readStarScores(jsonArray(root, "sl"));
  randomColors = completePalette(reading.usedColours, paletteSize, level);
  boosterFills = keywordJarFills(level);
  if (bubbleCoinfigDatas.empty()) ENGINE_LOG_WARN("json level %d has no cells", level);
  return true;
}

void LevelStore::readDefeatConfig(const cJSON* config) {
  defeatData.throwPaths.clear();
  defeatData.throwBubbles.clear();
  defeatData.throwWeights.clear();
  defeatData.bl = jsonInt(config, "bl", 0);
  defeatData.glowwormRate = jsonInt(config, "glowwormRate", kDefaultGlowwormRate);
  const cJSON* rct = jsonObject(config, "rct");
  readThrowCells(rct, readThrowWeights(rct));
  readThrowPaths(jsonArray(config, "rp"));
  addSkullCells();
}
