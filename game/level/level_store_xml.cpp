// The XML level format of the levels from 2001 on: a flat list of cell codes,
// one-letter attachment layers laid over it by position, and level properties.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <tinyxml2.h>

#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/core/split_string.h"
#include "game/level/level_cells.h"
#include "game/level/level_file.h"
#include "game/level/level_store.h"

namespace {

constexpr int kFixedThirdStar = 10000;
constexpr int kGemMode = 2;
constexpr int kDefeatMode = 7;
constexpr int kDefaultLoopTimes = 3;
constexpr int kArrowDirections = 4;
constexpr int kWormSpitParam = 2;
constexpr int kFlipParamMinus = 2;
constexpr int kRandomArrowParam = 4;

// Targets compared on their whole value.
constexpr std::pair<const char*, int> kTargetModes[] = {{"bubble:all", 0}, {"path:all", 1}, {"wheel:1", 6}};

// Cell codes whose first character alone gives the kind.
constexpr std::pair<char, BubbleTypes> kPlainCodes[] = {
    {'G', BubbleTypes::BigBomb},      {'H', BubbleTypes::Booster7},    {'J', BubbleTypes::ColourBurst},
    {'L', BubbleTypes::ColourFlower}, {'N', BubbleTypes::ColourBottle}, {'O', BubbleTypes::TouchPop},
    {'P', BubbleTypes::Stone},        {'Q', BubbleTypes::BlackHole},   {'T', BubbleTypes::MonsterHead},
    {'V', BubbleTypes::MechanicVillain}, {'W', BubbleTypes::Missile},  {'X', BubbleTypes::Leaf},
    {'Y', BubbleTypes::Bubblifier},
};

// Kinds of the codes "Z1" to "Z8".
constexpr BubbleTypes kZCodes[] = {
    BubbleTypes::FairyBunch, BubbleTypes::Cauldron, BubbleTypes::BottleElves, BubbleTypes::ManEater,
    BubbleTypes::IceBall,    BubbleTypes::Bee,      BubbleTypes::Broom,       BubbleTypes::Fragile,
};

// One letter of an attachment layer: the attachment it adds, or for the switch
// layer also the facing it sets, or for the chameleon layer the kind it gives.
enum class LayerEffect { Attachment, Switch, Kind };
struct LayerLetter {
  const char* property;
  char letter;
  LayerEffect effect;
  int value;
  int param;
};
constexpr LayerLetter kLayerLetters[] = {
    {"flyings", 'f', LayerEffect::Attachment, 0, 0},
    {"coverings", 'b', LayerEffect::Attachment, 2, 0},
    {"frozens", 'a', LayerEffect::Attachment, 3, 0},
    {"locks", 'g', LayerEffect::Attachment, 5, 0},
    {"helpers", 'h', LayerEffect::Attachment, 11, 0},
    {"producers", 'i', LayerEffect::Attachment, 15, 0},
    {"producers", 'j', LayerEffect::Attachment, 16, 0},
    {"masks", 'k', LayerEffect::Attachment, 18, 0},
    {"wings", 'l', LayerEffect::Attachment, 19, 0},
    {"unionCoverings", 'o', LayerEffect::Attachment, 20, 0},
    {"unionCoverings", 'n', LayerEffect::Attachment, 21, 0},
    {"dCoverings", 'p', LayerEffect::Attachment, 22, 0},
    {"switchs", 'c', LayerEffect::Switch, 14, 0},
    {"switchs", 'd', LayerEffect::Switch, 14, 1},
    {"switchs", 'e', LayerEffect::Switch, 14, 2},
    {"chameleons", 'm', LayerEffect::Kind, 25, 0},
};

// What one read collects beyond the store.
struct XmlLevelReading {
  int gemGoal = 0;
  int gemCount = 0;
  int loopRows = 0;
  int loopTimes = 0;
  bool jarC = false;
  bool jarD = false;
  bool usableWidth = true;
  std::size_t elementCount = 0;
  std::size_t droppedElements = 0;
};

std::string xmlFileName(int level) { return "operand/nonumber" + std::to_string(level); }

std::string valueOf(const tinyxml2::XMLElement* property) {
  const char* value = property->Attribute("value");
  return value ? std::string(value) : std::string();
}

std::string textOf(const tinyxml2::XMLElement* property) {
  const char* text = property->GetText();
  return text ? std::string(text) : std::string();
}

int intValueOf(const tinyxml2::XMLElement* property) { return parseLevelInt(valueOf(property)); }

int intAttribute(const tinyxml2::XMLElement* element, const char* name) {
  const char* value = element->Attribute(name);
  return value ? parseLevelInt(value) : 0;
}

bool isColourLetter(char c) { return c >= 'A' && c <= 'E'; }

void applyTarget(const std::string& value, XmlLevelReading& reading) {
  const std::vector<std::string> pieces = splitString(value, ":", false);
  if (pieces[0] == "baby") {
    LevelStore::mode = kGemMode;
    if (pieces.size() >= 2 && pieces[1] != "all") reading.gemGoal = parseLevelInt(pieces[1]);
    return;
  }
  if (pieces[0] == "boss") {
    LevelStore::mode = kDefeatMode;
    if (pieces.size() >= 2) LevelStore::defeatThrowData.bossGoal = parseLevelInt(pieces[1]);
    return;
  }
  for (const auto& [target, mode] : kTargetModes)
    if (value == target) LevelStore::mode = mode;
}

// Item i goes to column i mod width, row i div width; a width no board can take
// places no cell, and rows past the row bound are left out.
void applyElements(const std::string& text, XmlLevelReading& reading) {
  auto& cells = LevelStore::bubbleCoinfigDatas;
  for (const std::string& item : splitString(text, ";", false)) {
    const std::size_t index = reading.elementCount++;
    if (!reading.usableWidth) continue;
    const std::size_t width = static_cast<std::size_t>(LevelStore::cx);
    if (index / width >= static_cast<std::size_t>(kMaxLevelRows)) {
      ++reading.droppedElements;
      continue;
    }
    BubbleConfigData cell = LevelStore::parseXmlBubbleCode(item);
    cell.col = static_cast<int>(index % width);
    cell.row = static_cast<int>(index / width);
    if (hasAttachment(cell, BubbleAttachment::Gem)) ++reading.gemCount;
    cells.push_back(std::move(cell));
  }
}

void applyLayer(const std::string& property, const std::string& text) {
  std::vector<const LayerLetter*> letters;
  for (const LayerLetter& layer : kLayerLetters)
    if (property == layer.property) letters.push_back(&layer);
  auto& cells = LevelStore::bubbleCoinfigDatas;
  std::size_t index = 0;
  for (const std::string& item : splitString(text, ";", false)) {
    const std::size_t i = index++;
    if (item.size() != 1 || i >= cells.size()) continue;
    for (const LayerLetter* layer : letters) {
      if (layer->letter != item[0]) continue;
      BubbleConfigData& cell = cells[i];
      switch (layer->effect) {
        case LayerEffect::Attachment:
          cell.tops.push_back(BubbleTopData{layer->value, -1});
          break;
        case LayerEffect::Switch:
          cell.tops.push_back(BubbleTopData{layer->value, -1});
          cell.param = layer->param;
          break;
        case LayerEffect::Kind:
          cell.type = layer->value;
          break;
      }
    }
  }
}

bool isLayerProperty(const std::string& name) {
  return std::any_of(std::begin(kLayerLetters), std::end(kLayerLetters),
                     [&name](const LayerLetter& layer) { return name == layer.property; });
}

void applySequence(const std::string& text) {
  for (const std::string& item : splitString(text, ";", false)) {
    if (item.size() != 1 || !isColourLetter(item[0])) continue;
    // One letter is one colour everywhere in the format: "D" is pink in the queue
    // too, since no cell or palette letter gives purple.
    const BubbleColors colour = LevelStore::colorFromXmlLetter(item[0]);
    LevelStore::orderColors.push_back(colour);
    LevelStore::tmpColors.push_back(colour);
  }
}

// Each item adds the colour of its letter; a letter of no colour adds colour 0, as
// the format has it, and is logged, since random bubbles drawing it have no colour.
void applyChance(const std::string& value) {
  for (const std::string& item : splitString(value, ",", false)) {
    const std::string first = splitString(item, ":", false)[0];
    const BubbleColors colour = LevelStore::colorFromXmlLetter(first.empty() ? '\0' : first[0]);
    if (colour == BubbleColors::None) ENGINE_LOG_WARN("xml level: chance item \"%s\" names no colour", item.c_str());
    LevelStore::randomColors.push_back(colour);
  }
}

void applyPartner(const std::string& value, XmlLevelReading& reading) {
  for (const std::string& item : splitString(value, ",", false)) {
    const std::string first = splitString(item, ":", false)[0];
    if (first == "C") reading.jarC = true;
    else if (first == "D") reading.jarD = true;
  }
}

void applyLoop(const tinyxml2::XMLElement* property, XmlLevelReading& reading) {
  reading.loopRows = intValueOf(property);
  const int times = intAttribute(property, "times");
  reading.loopTimes = times >= 1 ? times : kDefaultLoopTimes;
}

void applyProperty(const tinyxml2::XMLElement* property, XmlLevelReading& reading) {
  const char* nameText = property->Attribute("name");
  if (!nameText) return;
  const std::string name = nameText;
  if (name == "move") LevelStore::bottomBubbleCounts = intValueOf(property);
  else if (name == "target") applyTarget(valueOf(property), reading);
  else if (name == "elements") applyElements(textOf(property), reading);
  else if (isLayerProperty(name)) applyLayer(name, textOf(property));
  else if (name == "seqs") applySequence(textOf(property));
  else if (name == "chance") applyChance(valueOf(property));
  else if (name == "partner") applyPartner(valueOf(property), reading);
  else if (name == "loop") applyLoop(property, reading);
  else if (name == "bossAvgJumpRows") LevelStore::defeatThrowData.bossAvgJumpRows = intValueOf(property);
  else if (name == "badBubbleCount") LevelStore::defeatThrowData.badBubbleCount = intValueOf(property);
  else if (name == "badBubble") LevelStore::defeatThrowData.badBubble = LevelStore::parseXmlBubbleCode(valueOf(property));
}

// Repeats the top loop rows; a block taller than the grid is the grid itself, so
// that no copy lands below it.
void repeatLoopRows(const XmlLevelReading& reading) {
  if (reading.loopRows < 2) return;
  const int block = std::min(reading.loopRows, std::max(LevelStore::cy, 1));
  const int times = boundedRowRepeats(reading.loopTimes, std::max(LevelStore::cy, 1));
  if (times < 1) return;
  LevelStore::cy *= times;
  LevelStore::bubbleCoinfigDatas = repeatRowBlock(LevelStore::bubbleCoinfigDatas, block, times);
}

void setNormalColours(BubbleConfigData& cell, char first, char second) {
  cell.type = static_cast<int>(BubbleTypes::Normal);
  cell.color = static_cast<int>(LevelStore::colorFromXmlLetter(first));
  if (second == '2') addAttachment(cell, BubbleAttachment::Gem);
  else if (isColourLetter(second)) cell.color2 = static_cast<int>(LevelStore::colorFromXmlLetter(second));
}

void setRandomNormal(BubbleConfigData& cell, char second) {
  cell.type = static_cast<int>(BubbleTypes::Normal);
  if (second == 'D') addAttachment(cell, BubbleAttachment::RandomSecondColour);
  addAttachment(cell, BubbleAttachment::RandomColour);
  if (second == '2') addAttachment(cell, BubbleAttachment::Gem);
}

void setKind(BubbleConfigData& cell, BubbleTypes kind, int param = 0) {
  cell.type = static_cast<int>(kind);
  cell.param = param;
}

}  // namespace

BubbleColors LevelStore::colorFromXmlLetter(char letter) {
  switch (letter) {
    case 'A': return BubbleColors::Red;
    case 'B': return BubbleColors::Green;
    case 'C': return BubbleColors::Blue;
    case 'D': return BubbleColors::Pink;
    case 'E': return BubbleColors::Yellow;
    default: return BubbleColors::None;
  }
}

BubbleConfigData LevelStore::parseXmlBubbleCode(const std::string& code) {
  BubbleConfigData cell;
  if (code.empty()) return cell;
  const char first = code[0];
  const char second = code.size() > 1 ? code[1] : '\0';
  for (const auto& [letter, kind] : kPlainCodes) {
    if (letter == first) {
      setKind(cell, kind);
      return cell;
    }
  }
  if (isColourLetter(first)) {
    setNormalColours(cell, first, second);
    return cell;
  }
  switch (first) {
    case '@':
      if (second == 'M') setKind(cell, BubbleTypes::Arrow, engine::Random::next() % kArrowDirections);
      else if (second == 'R') setKind(cell, BubbleTypes::Worm, kWormSpitParam);
      else setRandomNormal(cell, second);
      break;
    case '+':
      if (second == '-') setKind(cell, BubbleTypes::Flip, kFlipParamMinus);
      else if (second == '1') setKind(cell, BubbleTypes::Flip, 0);
      else if (second == '5') setKind(cell, BubbleTypes::Countdown);
      break;
    case '-':
      if (second == '1') setKind(cell, BubbleTypes::Flip, 1);
      break;
    case 'K':
      setKind(cell, BubbleTypes::Normal);
      cell.color = static_cast<int>(BubbleColors::Crown);
      addAttachment(cell, BubbleAttachment::Crown);
      break;
    case 'M':
      setKind(cell, BubbleTypes::Arrow, second >= '1' && second <= '4' ? second - '1' : kRandomArrowParam);
      break;
    case 'R':
      setKind(cell, BubbleTypes::Worm, second == '2' ? 3 : 0);
      break;
    case 'Z':
      setKind(cell, second >= '1' && second <= '8' ? kZCodes[second - '1'] : BubbleTypes::Rainbow);
      break;
    default:
      // "0", and codes of no kind of the format, are empty cells.
      break;
  }
  return cell;
}

void LevelStore::readXmlLevel(int level) {
  std::string text;
  if (loadLevelFileText(xmlFileName(level), text)) parseXmlLevel(level, text);
}

bool LevelStore::parseXmlLevel(int level, const std::string& text) {
  tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
  if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
    ENGINE_LOG_WARN("xml level %d does not parse (%s); the store keeps the level read before", level,
                    document.ErrorName());
    return false;
  }
  const tinyxml2::XMLElement* root = document.FirstChildElement();
  if (!root) {
    ENGINE_LOG_WARN("xml level %d has no root element; the store keeps the level read before", level);
    return false;
  }

  XmlLevelReading reading;
  cx = intAttribute(root, "width");
  cy = std::clamp(intAttribute(root, "height"), 0, kMaxLevelRows);
  reading.usableWidth = isUsableGridSize(cx, cy);
  if (!reading.usableWidth) ENGINE_LOG_WARN("xml level %d: width %d places no cells", level, cx);
  startLine = 0;
  bubbleCoinfigDatas.clear();
  orderColors.clear();
  tmpColors.clear();
  randomColors.clear();
  starScores = starScoresFromThird(kFixedThirdStar);

  const tinyxml2::XMLElement* first = root->FirstChildElement("property");
  if (first) ENGINE_LOG_DEBUG("bubbleElement Text= %s", textOf(first).c_str());
  for (const tinyxml2::XMLElement* property = first; property; property = property->NextSiblingElement())
    applyProperty(property, reading);
  if (reading.droppedElements > 0)
    ENGINE_LOG_WARN("xml level %d: %zu cells past row %d left out", level, reading.droppedElements, kMaxLevelRows);
  // The grid covers every row the cell list reaches.
  for (const BubbleConfigData& cell : bubbleCoinfigDatas) cy = std::max(cy, cell.row + 1);

  repeatLoopRows(reading);
  if (mode == kGemMode && reading.gemGoal > reading.gemCount)
    placeGems(bubbleCoinfigDatas, reading.gemCount, reading.gemGoal);
  boosterFills = jarFills(level >= kFirstJarLevel, reading.jarC, reading.jarD);
  if (bubbleCoinfigDatas.empty()) ENGINE_LOG_WARN("xml level %d has no cells", level);
  return true;
}
