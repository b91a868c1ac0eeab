// Readers of four older level formats kept for the level pipeline: the grid XML
// format (converted to compact text as it is read), grid JSON, card JSON and the
// property-list settings.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <tinyxml2.h>

#include "engine/plist/plist_reader.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/core/number_text.h"
#include "game/core/split_string.h"
#include "game/level/json_values.h"
#include "game/level/level_cells.h"
#include "game/level/level_file.h"
#include "game/level/level_store.h"

namespace {

// Both grid readers store this as the width without looking at the columns of the cells they read;
// the height, in contrast, is worked out from the rows.
constexpr int kGridColumns = 12;
constexpr int kGridMode = 2;
// Stands for an absent overlay, so that an attribute given as 0 can still be told from one that is
// not there.
constexpr int kNoOverlay = -1;
constexpr int kNoRandomId = -1;
// A group chance counts when it holds this (the single-precision 0.099) at least once.
constexpr double kGroupChanceStep = static_cast<double>(0.099f);
constexpr int kCardKinds = 4;
constexpr int kMissingSpecialNum = -1;
// Takes the place of a special number given as -1, so a card with "num" -1 is stored with 100,
// while 7 stays 7.
constexpr int kSpecialNumForAny = 100;
constexpr int kDefaultRewardCoins = 10;
constexpr int kPlistWildCost = 5000;
constexpr std::size_t kPlistStars = 3;
constexpr std::size_t kPlistJars = 4;

// The start chances of the grid formats and the palette colour each one adds, in order.
constexpr std::pair<const char*, BubbleColors> kGridStartChances[] = {
    {"redStartChance", BubbleColors::Red},       {"blueStartChance", BubbleColors::Blue},
    {"yellowStartChance", BubbleColors::Yellow}, {"greenStartChance", BubbleColors::Green},
    {"purpleStartChance", BubbleColors::Purple}, {"pinkStartChance", BubbleColors::Pink},
};
// The order of the entries is the order of the palette, and it matches the table of the XML
// format, so both formats list the same set of colours alike.
constexpr std::pair<const char*, BubbleColors> kGridJsonStartChances[] = {
    {"rSC", BubbleColors::Red},   {"bSC", BubbleColors::Blue},    {"ySC", BubbleColors::Yellow},
    {"gSC", BubbleColors::Green}, {"puSC", BubbleColors::Purple}, {"piSC", BubbleColors::Pink},
};
// The group chance lists, one number per random-colour group, in the order of their colours.
constexpr std::pair<const char*, BubbleColors> kGroupChances[] = {
    {"randomRedChance", BubbleColors::Red},       {"randomYellowChance", BubbleColors::Yellow},
    {"randomGreenChance", BubbleColors::Green},   {"randomBlueChance", BubbleColors::Blue},
    {"randomPurpleChance", BubbleColors::Purple}, {"randomPinkChance", BubbleColors::Pink},
};

// Card members kept as given, and those kept only when above 0.
constexpr std::pair<const char*, std::int32_t CardData::*> kCardFields[] = {
    {"r", &CardData::r}, {"z", &CardData::z}, {"i", &CardData::i}, {"l", &CardData::l},
    {"b", &CardData::b}, {"s", &CardData::s}, {"g", &CardData::g},
};
// An absent or negative value ends as 0 here, whereas the fields of the table above keep a
// negative number.
constexpr std::pair<const char*, std::int32_t CardData::*> kPositiveCardFields[] = {
    {"fl", &CardData::fl},
    {"st", &CardData::st},
    {"var", &CardData::var},
    {"w", &CardData::w},
};
// Card-level tables filled from integer arrays of the same name.
const std::pair<const char*, std::vector<int>*> kCardTables[] = {
    {"continuousRewardScores", &LevelStore::continuousRewardScores},
    {"bottomCardCost", &LevelStore::bottomCardCost},
    {"cancelCost", &LevelStore::cancelCost},
    {"boosterCost", &LevelStore::boosterCost},
    {"continuousRewardCoins", &LevelStore::continuousRewardCoins},
    {"bottomCardRewardScores", &LevelStore::bottomCardRewardScores},
    {"boosterType", &LevelStore::boosterType},
};
// These pointers lead straight to the store's static members. A key the file lacks writes 0 over
// the value of the level before.
const std::pair<const char*, int*> kCardValues[] = {
    {"bottomNum", &LevelStore::bottomNum},
    {"cardSendInterval", &LevelStore::cardSendInterval},
    {"cardFlyInterval", &LevelStore::cardFlyInterval},
    {"sendCardPosY", &LevelStore::sendCardPosY},
};

// The grid XML, grid JSON and card readers all build this same name and none of them detects the
// format, so the caller has to pick the reader that fits the file.
std::string oldLevelFileName(int level) { return "levels/level" + std::to_string(level) + ".data"; }

std::string plistFileName(int level) { return "levelData/level_" + std::to_string(level) + ".xml"; }

// The fallback covers an absent attribute only. One that is present goes through parseLevelInt
// whatever its text is.
int intAttribute(const tinyxml2::XMLElement* element, const char* name, int fallback) {
  const char* value = element->Attribute(name);
  return value ? parseLevelInt(value) : fallback;
}

// A number attribute; absent or not a number gives the fallback. NaN never compares above 0.
double numberAttribute(const tinyxml2::XMLElement* element, const char* name, double fallback) {
  const char* value = element->Attribute(name);
  return value ? wholeNumberOr(value, fallback, name) : fallback;
}

// Every group and flag is emptied first, because a level may lack some or all of the lists and
// would otherwise keep groups of the level before. Within a group the colours follow the order of
// kGroupChances.
void applyGroupChances(const tinyxml2::XMLElement* root) {
  for (auto& group : LevelStore::tibboPopRandomColors) group.clear();
  LevelStore::tibboPopRandomIsGlobal.fill(false);
  for (const auto& [name, colour] : kGroupChances) {
    const char* list = root->Attribute(name);
    if (!list) continue;
    const std::vector<std::string> chances = splitString(list, ",", false);
    // The position in the list is the group index, and numbers past the last group are ignored.
    // For the red list "0,0.1,0.05", group 1 gets red since 0.1 / 0.099 is about 1.01, while group
    // 2 does not since 0.05 / 0.099 is about 0.51.
    for (std::size_t k = 0; k < chances.size() && k < LevelStore::tibboPopRandomColors.size(); ++k)
      if (wholeNumberOr(chances[k], 0.0, name) / kGroupChanceStep >= 1.0)
        LevelStore::tibboPopRandomColors[k].push_back(colour);
  }
  if (const char* list = root->Attribute("randomIsGlobal")) {
    const std::vector<std::string> flags = splitString(list, ",", false);
    // A flag list shorter than the group count leaves the remaining groups at the false they were
    // filled with above.
    for (std::size_t k = 0; k < flags.size() && k < LevelStore::tibboPopRandomIsGlobal.size(); ++k)
      LevelStore::tibboPopRandomIsGlobal[k] = parseLevelInt(flags[k]) != 0;
  }
}

// Besides building the cell this adds to LevelStore::randomIds, so the caller must clear that set
// before the first cell and not after it.
BubbleData gridXmlCell(const tinyxml2::XMLElement* element) {
  BubbleData cell;
  cell.col = intAttribute(element, "grid_x", 0);
  cell.row = intAttribute(element, "grid_y", 0);
  cell.code = intAttribute(element, "typeID", 0);
  cell.subCode = intAttribute(element, "normalBubbleSubType", 0);
  cell.code2 = intAttribute(element, "dataValue", 0);
  cell.topCode = intAttribute(element, "overlays", kNoOverlay);
  cell.param = intAttribute(element, "randomBubbleId", kNoRandomId);
  // The test is on the attribute and not on the value, which keeps the -1 of cells without an id
  // out of the set.
  if (element->Attribute("randomBubbleId")) LevelStore::randomIds.insert(cell.param);
  return cell;
}

bool isStoredRow(int row) { return row >= 0 && row < kMaxLevelRows; }

// Rows past the grid are left out, as the compact reader leaves them out.
void dropRowsOutsideGrid(const char* format, int level) {
  // Negative rows go too, which the second call in parseGridXmlLevel relies on after it has moved
  // the rows down by one.
  const std::size_t dropped =
      std::erase_if(LevelStore::bubbleDatas, [](const BubbleData& c) { return !isStoredRow(c.row); });
  if (dropped > 0) ENGINE_LOG_WARN("%s level %d: %zu cells outside the grid rows left out", format, level, dropped);
}

// The fields not set here, such as topCode and param, stay at the defaults of BubbleData; the
// overlay of this format is kept as text in text2.
BubbleData gridJsonCell(const cJSON* object) {
  BubbleData cell;
  cell.col = jsonInt(object, "x", 0);
  cell.row = jsonInt(object, "y", 0);
  cell.code = jsonInt(object, "rBId", 0);
  cell.subCode = jsonInt(object, "nBST", 0);
  cell.code2 = jsonInt(object, "dV", 0);
  cell.text1 = jsonString(object, "d");
  cell.text2 = jsonString(object, "o");
  cell.cellTypeId = jsonInt(object, "tId", 0);
  return cell;
}

// Fills one card from an entry of "desk". Without a number under "special", num keeps the default
// of CardData.
CardData cardFrom(const cJSON* object) {
  CardData card;
  card.id = jsonInt(object, "id", 0);
  if (const cJSON* num = jsonNumberItem(jsonObject(object, "special"), "num")) {
    card.num = jsonItemInt(num, 0);
    if (card.num == kMissingSpecialNum) card.num = kSpecialNumForAny;
  }
  // A card without a kind gets one drawn from the game's generator, which is not
  // reseeded, so that cards read within one second still differ.
  const cJSON* t = jsonNumberItem(object, "t");
  // A kind given by the file is taken as it is and not brought into the range of the drawn ones.
  card.t = t ? jsonItemInt(t, 0) : engine::Random::next() % kCardKinds;
  for (const auto& [name, field] : kCardFields) card.*field = jsonInt(object, name, 0);
  for (const auto& [name, field] : kPositiveCardFields) card.*field = std::max(0, jsonInt(object, name, 0));
  card.o = jsonIntList(jsonArray(object, "o"));
  card.x = static_cast<float>(jsonInt(object, "x", 0));
  card.y = static_cast<float>(jsonInt(object, "y", 0));
  return card;
}

// The text of a setting stored as a string or a number; null for an absent key or
// a nested container, which keep the member as it was.
const engine::PlistValue* plistSetting(const engine::PlistValue& settings, const char* key) {
  const engine::PlistValue* value = settings.find(key);
  return value && (value->isString() || value->isNumber()) ? value : nullptr;
}

// The settings of a property-list dictionary; a key the file lacks keeps its member.
void applyPlistSettings(const engine::PlistValue& settings) {
  if (const engine::PlistValue* shots = plistSetting(settings, "remainCount"))
    LevelStore::bottomBubbleCounts = parseLevelInt(shots->asString());
  // The old scores are cleared only once the key is known to be usable, so a file without it
  // leaves them alone. Pieces after the third are ignored, and completeStarScores runs last
  // because the text may hold fewer.
  if (const engine::PlistValue* stars = plistSetting(settings, "star")) {
    LevelStore::starScores.clear();
    for (const std::string& piece : splitString(stars->asString(), ", ", true)) {
      if (LevelStore::starScores.size() == kPlistStars) break;
      LevelStore::starScores.push_back(parseLevelInt(piece));
    }
    completeStarScores(LevelStore::starScores);
  }
  // When the key is present the list ends with exactly four fills: "0.5, 1" becomes 0.5, 1, 0, 0,
  // and a fifth number is ignored.
  if (const engine::PlistValue* fills = plistSetting(settings, "bombFill")) {
    LevelStore::boosterFills.clear();
    for (const std::string& piece : splitString(fills->asString(), ", ", true)) {
      if (LevelStore::boosterFills.size() == kPlistJars) break;
      // strtof gives 0 for text that is no number, but infinity for one too large for a float and
      // NaN for "nan"; the finite check turns both into 0 before they reach the store.
      const float fill = std::strtof(piece.c_str(), nullptr);
      LevelStore::boosterFills.push_back(std::isfinite(fill) ? fill : 0.0f);
    }
    LevelStore::boosterFills.resize(kPlistJars, 0.0f);
  }
  // Set for every dictionary that is applied, whichever of the keys above it holds.
  LevelStore::wildCost = kPlistWildCost;
}

}  // namespace

void LevelStore::readGridXmlLevel(int level) {
  std::string& text = levelTextBuffer();
  if (readLevelText(oldLevelFileName(level), text)) parseGridXmlLevel(level, text);
}

// Replaces the level in the store and returns true, or returns false before any member is changed.
// The steps depend on each other: cells and height come first, then the jar fills and the level
// text, and the row shift comes last.
bool LevelStore::parseGridXmlLevel(int level, const std::string& text) {
  tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
  // Malformed text and a document without any element both end in a null root. The elements belong
  // to the document, so the pointers below are valid only while it lives.
  const tinyxml2::XMLElement* root =
      document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS ? document.FirstChildElement() : nullptr;
  if (!root) {
    ENGINE_LOG_WARN("grid xml level %d does not parse; the store keeps the level read before", level);
    return false;
  }
  mode = kGridMode;
  bottomBubbleCounts = intAttribute(root, "remainingBubble", 0);
  starScores = starScoresFromThird(intAttribute(root, "star3", 0));
  randomColors.clear();
  for (const auto& [name, colour] : kGridStartChances)
    if (numberAttribute(root, name, 0.0) > 0.0) randomColors.push_back(colour);
  // Read here with the other root attributes but used only when the jar fills are computed, after
  // the cells are in place.
  const bool horizontalJar = numberAttribute(root, "horzFill", 0.0) > 0.0;
  applyGroupChances(root);
  orderColors.clear();
  tmpColors.clear();
  // A code that maps to no colour is skipped without leaving a gap, so a level with only the
  // second bubble forced has that colour at the front of both lists.
  for (const char* name : {"forcedFirstBubble", "forcedSecondBubble"}) {
    const BubbleColors colour = colorFromLevelCode(intAttribute(root, name, 0));
    if (colour == BubbleColors::None) continue;
    orderColors.push_back(colour);
    tmpColors.push_back(colour);
  }

  const tinyxml2::XMLElement* first = root->FirstChildElement("Bubble");
  if (first) ENGINE_LOG_DEBUG("bubbleElement Text= %s", first->GetText() ? first->GetText() : "");
  bubbleDatas.clear();
  randomIds.clear();
  cx = kGridColumns;
  cy = 0;
  startLine = 0;
  // Starts at the first "Bubble" element and then takes each following sibling element whatever
  // its name is.
  for (const tinyxml2::XMLElement* element = first; element; element = element->NextSiblingElement()) {
    BubbleData cell = gridXmlCell(element);
    // The height is the highest stored row plus one: cells in rows 0 to 7 give 8. Rows outside the
    // bounds are not counted, so a stray cell that is dropped below cannot stretch the grid.
    if (isStoredRow(cell.row)) cy = std::max(cy, cell.row + 1);
    bubbleDatas.push_back(std::move(cell));
  }
  dropRowsOutsideGrid("grid xml", level);
  // An even height, which includes 0 for a level without cells, sets startLine to 1 and leads to
  // the row shift at the end.
  if (cy % 2 == 0) startLine = 1;
  boosterFills = compactJarFills(level, horizontalJar);
  // Must run before the shift below, while the cells still have the rows the file gave them.
  writeGridLevelText(level);
  if (startLine == 1) {
    // With rows 0 to 7 the cells move to rows -1 to 6, and the drop that follows removes those of
    // the former row 0. The height cy stays at 8.
    for (BubbleData& cell : bubbleDatas) --cell.row;
    dropRowsOutsideGrid("grid xml", level);
  }
  return true;
}

void LevelStore::readGridJsonLevel(int level) {
  std::string& text = levelTextBuffer();
  if (readLevelText(oldLevelFileName(level), text)) parseGridJsonLevel(level, text);
}

// Returns false with the store unchanged when the text is not a JSON object; after that check it
// goes through to the end and returns true.
bool LevelStore::parseGridJsonLevel(int level, const std::string& text) {
  const JsonDocument document = parseJsonText(text);
  const cJSON* root = document.get();
  // cJSON_IsObject is false for a null pointer too, so a failed parse and a root of another type
  // share this exit.
  if (!cJSON_IsObject(root)) {
    ENGINE_LOG_WARN("grid json level %d does not parse; the store keeps the level read before", level);
    return false;
  }
  cx = kGridColumns;
  cy = 0;
  bubbleDatas.clear();
  const cJSON* object = nullptr;
  // The macro runs no pass for a null array, so a file without "bubbles" still loads, as a level
  // of no cells and height 0.
  cJSON_ArrayForEach(object, jsonArray(root, "bubbles")) {
    BubbleData cell = gridJsonCell(object);
    if (isStoredRow(cell.row)) cy = std::max(cy, cell.row + 1);
    bubbleDatas.push_back(std::move(cell));
  }
  dropRowsOutsideGrid("grid json", level);
  starScores = jsonIntList(jsonArray(root, "stars"));
  completeStarScores(starScores);
  bottomBubbleCounts = jsonInt(root, "rB", 0);
  randomColors.clear();
  for (const auto& [name, colour] : kGridJsonStartChances)
    if (jsonNumber(root, name, 0.0) > 0.0) randomColors.push_back(colour);
  boosterFills = keywordJarFills(level);
  return true;
}

// The warning is given here because parseCardLevel is not told the level number. When the text
// cannot be read, the parser is not called and this warning is not given.
void LevelStore::readCardLevel(int level) {
  std::string& text = levelTextBuffer();
  if (readLevelText(oldLevelFileName(level), text) && !parseCardLevel(text))
    ENGINE_LOG_WARN("card level %d does not parse; the store keeps the level read before", level);
}

bool LevelStore::parseCardLevel(const std::string& text) {
  const JsonDocument document = parseJsonText(text);
  const cJSON* root = document.get();
  if (!cJSON_IsObject(root)) return false;
  cards.clear();
  starScores.clear();
  // Each table is replaced as a whole, so nothing of the card level before is mixed into it.
  for (const auto& [name, table] : kCardTables) *table = jsonIntList(jsonArray(root, name));
  for (const auto& [name, value] : kCardValues) *value = jsonInt(root, name, 0);
  const std::vector<int> rewardCoins = jsonIntList(jsonArray(root, "bottomCardRewardCoins"));
  // The file holds a list but the store one number: the first entry counts, and an empty list
  // gives 10.
  bottomCardRewardCoins = rewardCoins.empty() ? kDefaultRewardCoins : rewardCoins.front();
  passRate = truncateToInt(jsonNumber(root, "passRate", 0.0));
  const std::vector<int> wild = jsonIntList(jsonArray(root, "wildCost"));
  // Unlike the reward coins, an absent or empty list has no default here and leaves the former
  // cost in place.
  if (!wild.empty()) wildCost = wild.front();
  starScores = jsonIntList(jsonArray(root, "starScores"));
  completeStarScores(starScores);
  const cJSON* card = nullptr;
  cJSON_ArrayForEach(card, jsonArray(root, "desk")) cards.push_back(cardFrom(card));
  return true;
}

void LevelStore::readPlistLevelSettings(int level) {
  // Property lists are stored plain, without the level key.
  const std::string name = plistFileName(level);
  // An empty result and a property list whose root is not a dictionary are treated alike: a
  // warning, and no member changed.
  const std::optional<engine::PlistValue> settings = engine::loadPlistFile(name);
  if (settings && settings->isDictionary())
    applyPlistSettings(*settings);
  else
    ENGINE_LOG_WARN("level settings %s are missing or no property list; the store keeps them", name.c_str());
}

// Does the same as the file reader for text already in memory, but reports failure by its result
// and logs nothing itself.
bool LevelStore::parsePlistLevelSettings(const std::string& text) {
  const std::optional<engine::PlistValue> settings = engine::parsePlist(text);
  if (!settings || !settings->isDictionary()) return false;
  applyPlistSettings(*settings);
  return true;
}
