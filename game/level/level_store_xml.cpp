// The XML level format of the levels from 2001 on: a flat list of cell codes,
// one-letter attachment layers laid over it by position, and level properties.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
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
    {'G', BubbleTypes::BigBomb},         {'H', BubbleTypes::Booster7},     {'J', BubbleTypes::ColourBurst},
    {'L', BubbleTypes::ColourFlower},    {'N', BubbleTypes::ColourBottle}, {'O', BubbleTypes::TouchPop},
    {'P', BubbleTypes::Stone},           {'Q', BubbleTypes::BlackHole},    {'T', BubbleTypes::MonsterHead},
    {'V', BubbleTypes::MechanicVillain}, {'W', BubbleTypes::Missile},      {'X', BubbleTypes::Leaf},
    {'Y', BubbleTypes::Bubblifier},
};

// kPlainCodes indexed by the character, -1 for the others.
constexpr std::array<int, 256> kPlainKinds = [] {
  std::array<int, 256> kinds{};
  kinds.fill(-1);
  for (const auto& [letter, kind] : kPlainCodes) kinds[static_cast<unsigned char>(letter)] = static_cast<int>(kind);
  return kinds;
}();

// Kinds of the codes "Z1" to "Z8".
constexpr BubbleTypes kZCodes[] = {
    BubbleTypes::FairyBunch, BubbleTypes::Cauldron, BubbleTypes::BottleElves, BubbleTypes::ManEater,
    BubbleTypes::IceBall,    BubbleTypes::Bee,      BubbleTypes::Broom,       BubbleTypes::Fragile,
};

// One letter of an attachment layer: the attachment it adds, or for the switch
// layer also the facing it sets, or for the chameleon layer the kind it gives.
enum class LayerEffect { Attachment, Switch, Kind };
struct LayerLetter {
  std::string_view property;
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
  // Where the next element goes.
  int nextCol = 0;
  int nextRow = 0;
};

void setCellFromCode(std::string_view code, BubbleConfigData& cell);

BubbleConfigData cellFromCode(std::string_view code) {
  BubbleConfigData cell;
  setCellFromCode(code, cell);
  return cell;
}

std::string xmlFileName(int level) { return "operand/nonumber" + std::to_string(level); }

std::string_view valueOf(const tinyxml2::XMLElement* property) {
  const char* value = property->Attribute("value");
  return value ? std::string_view(value) : std::string_view();
}

std::string_view textOf(const tinyxml2::XMLElement* property) {
  const char* text = property->GetText();
  return text ? std::string_view(text) : std::string_view();
}

int intValueOf(const tinyxml2::XMLElement* property) { return parseLevelInt(std::string(valueOf(property))); }

int intAttribute(const tinyxml2::XMLElement* element, const char* name) {
  const char* value = element->Attribute(name);
  return value ? parseLevelInt(value) : 0;
}

bool isColourLetter(char c) { return c >= 'A' && c <= 'E'; }

// The first piece of an item cut at ':'.
std::string_view firstPiece(std::string_view item) { return item.substr(0, item.find(':')); }

void applyTarget(std::string_view valueView, XmlLevelReading& reading) {
  const std::string value(valueView);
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
// places no cell, and rows past the row bound are left out. A second elements
// list goes on where the first ended instead of starting again at the top-left
// cell: the layers address cells by their place in the whole list, and two
// cells in one place would give one grid cell two bubbles.
void applyElements(std::string_view text, XmlLevelReading& reading) {
  auto& cells = LevelStore::bubbleCoinfigDatas;
  if (reading.usableWidth) {
    // Room for the items, but never for more cells than the rows left can hold.
    const auto items = static_cast<std::size_t>(std::count(text.begin(), text.end(), ';')) + 1;
    const auto room = static_cast<std::size_t>(kMaxLevelRows - std::min(reading.nextRow, kMaxLevelRows)) *
                      static_cast<std::size_t>(LevelStore::cx);
    cells.reserve(cells.size() + std::min(items, room));
  }
  // The place and the counts are held in locals for the walk and written back
  // once: written to the reading and read back at every item, they cost more
  // than the cell itself.
  const int width = LevelStore::cx;
  const bool usable = reading.usableWidth;
  int column = reading.nextCol;
  int row = reading.nextRow;
  std::size_t elements = 0;
  std::size_t dropped = 0;
  int gems = 0;
  forEachPiece(text, ';', [&](std::string_view item) {
    ++elements;
    if (!usable) return;
    if (row >= kMaxLevelRows) {
      ++dropped;
      return;
    }
    // Built in place: the cell lists are the bulk of a level.
    BubbleConfigData& cell = cells.emplace_back();
    setCellFromCode(item, cell);
    cell.col = column;
    cell.row = row;
    if (++column == width) {
      column = 0;
      ++row;
    }
    if (hasAttachment(cell, BubbleAttachment::Gem)) ++gems;
  });
  reading.elementCount += elements;
  reading.droppedElements += dropped;
  reading.gemCount += gems;
  reading.nextCol = column;
  reading.nextRow = row;
}

// The letters of one layer property are neighbours in kLayerLetters: [first, last).
void applyLayer(const LayerLetter* first, const LayerLetter* last, std::string_view text) {
  auto& cells = LevelStore::bubbleCoinfigDatas;
  std::size_t index = 0;
  forEachPiece(text, ';', [&](std::string_view item) {
    const std::size_t i = index++;
    if (item.size() != 1 || i >= cells.size()) return;
    for (const LayerLetter* layer = first; layer != last; ++layer) {
      if (layer->letter != item[0]) continue;
      BubbleConfigData& cell = cells[i];
      switch (layer->effect) {
        case LayerEffect::Attachment: cell.tops.push_back(BubbleTopData{layer->value, -1}); break;
        case LayerEffect::Switch:
          cell.tops.push_back(BubbleTopData{layer->value, -1});
          cell.param = layer->param;
          break;
        case LayerEffect::Kind: cell.type = layer->value; break;
      }
    }
  });
}

// The layer letters of a property name, an empty range for other names.
std::pair<const LayerLetter*, const LayerLetter*> layerLetters(std::string_view name) {
  const LayerLetter* first = std::find_if(std::begin(kLayerLetters), std::end(kLayerLetters),
                                          [name](const LayerLetter& layer) { return layer.property == name; });
  const LayerLetter* last = first;
  while (last != std::end(kLayerLetters) && last->property == name) ++last;
  return {first, last};
}

// The shooter queue's own letters: those of the cells, but "D" is purple, not pink.
// A purple shot on a board without purple is replaced by the board like any other
// colour the board lacks.
BubbleColors queueColourFromLetter(char letter) {
  return letter == 'D' ? BubbleColors::Purple : LevelStore::colorFromXmlLetter(letter);
}

void applySequence(std::string_view text) {
  forEachPiece(text, ';', [](std::string_view item) {
    if (item.size() != 1 || !isColourLetter(item[0])) return;
    const BubbleColors colour = queueColourFromLetter(item[0]);
    LevelStore::orderColors.push_back(colour);
    LevelStore::tmpColors.push_back(colour);
  });
}

// Each item adds the colour of its letter; a letter of no colour adds colour 0, as
// the format has it, and is logged, since random bubbles drawing it have no colour.
void applyChance(std::string_view value) {
  forEachPiece(value, ',', [](std::string_view item) {
    const std::string_view first = firstPiece(item);
    const BubbleColors colour = LevelStore::colorFromXmlLetter(first.empty() ? '\0' : first[0]);
    if (colour == BubbleColors::None)
      ENGINE_LOG_WARN("xml level: chance item \"%s\" names no colour", std::string(item).c_str());
    LevelStore::randomColors.push_back(colour);
  });
}

void applyPartner(std::string_view value, XmlLevelReading& reading) {
  forEachPiece(value, ',', [&reading](std::string_view item) {
    const std::string_view first = firstPiece(item);
    if (first == "C")
      reading.jarC = true;
    else if (first == "D")
      reading.jarD = true;
  });
}

void applyLoop(const tinyxml2::XMLElement* property, XmlLevelReading& reading) {
  reading.loopRows = intValueOf(property);
  const int times = intAttribute(property, "times");
  reading.loopTimes = times >= 1 ? times : kDefaultLoopTimes;
}

using PropertyReader = void (*)(const tinyxml2::XMLElement* property, XmlLevelReading& reading);

// The properties other than the layers, by name.
const std::pair<std::string_view, PropertyReader> kProperties[] = {
    {"move", [](const tinyxml2::XMLElement* p, XmlLevelReading&) { LevelStore::bottomBubbleCounts = intValueOf(p); }},
    {"target", [](const tinyxml2::XMLElement* p, XmlLevelReading& r) { applyTarget(valueOf(p), r); }},
    {"elements", [](const tinyxml2::XMLElement* p, XmlLevelReading& r) { applyElements(textOf(p), r); }},
    {"seqs", [](const tinyxml2::XMLElement* p, XmlLevelReading&) { applySequence(textOf(p)); }},
    {"chance", [](const tinyxml2::XMLElement* p, XmlLevelReading&) { applyChance(valueOf(p)); }},
    {"partner", [](const tinyxml2::XMLElement* p, XmlLevelReading& r) { applyPartner(valueOf(p), r); }},
    {"loop", applyLoop},
    {"bossAvgJumpRows", [](const tinyxml2::XMLElement* p,
                           XmlLevelReading&) { LevelStore::defeatThrowData.bossAvgJumpRows = intValueOf(p); }},
    {"badBubbleCount", [](const tinyxml2::XMLElement* p,
                          XmlLevelReading&) { LevelStore::defeatThrowData.badBubbleCount = intValueOf(p); }},
    {"badBubble", [](const tinyxml2::XMLElement* p,
                     XmlLevelReading&) { LevelStore::defeatThrowData.badBubble = cellFromCode(valueOf(p)); }},
};

void applyProperty(const tinyxml2::XMLElement* property, XmlLevelReading& reading) {
  const char* nameText = property->Attribute("name");
  if (!nameText) return;
  const std::string_view name = nameText;
  for (const auto& [propertyName, read] : kProperties) {
    if (propertyName == name) {
      read(property, reading);
      return;
    }
  }
  const auto [first, last] = layerLetters(name);
  if (first != last) applyLayer(first, last, textOf(property));
}

// Repeats the top loop rows; a block taller than the grid is the grid itself, so
// that no copy lands below it.
void repeatLoopRows(const XmlLevelReading& reading) {
  if (reading.loopRows < 2) return;
  const int block = std::min(reading.loopRows, std::max(LevelStore::cy, 1));
  const int times = boundedRowRepeats(reading.loopTimes, std::max(LevelStore::cy, 1));
  if (times < 1) return;
  LevelStore::cy *= times;
  LevelStore::bubbleCoinfigDatas = repeatRowBlock(std::move(LevelStore::bubbleCoinfigDatas), block, times);
}

void setNormalColours(BubbleConfigData& cell, char first, char second) {
  cell.type = static_cast<int>(BubbleTypes::Normal);
  cell.color = static_cast<int>(LevelStore::colorFromXmlLetter(first));
  if (second == '2')
    addAttachment(cell, BubbleAttachment::Gem);
  else if (isColourLetter(second))
    cell.color2 = static_cast<int>(LevelStore::colorFromXmlLetter(second));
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

// Fills a zeroed cell from its code.
void setCellFromCode(std::string_view code, BubbleConfigData& cell) {
  if (code.empty()) return;
  const char first = code[0];
  const char second = code.size() > 1 ? code[1] : '\0';
  if (const int kind = kPlainKinds[static_cast<unsigned char>(first)]; kind >= 0) {
    cell.type = kind;
    return;
  }
  if (isColourLetter(first)) {
    setNormalColours(cell, first, second);
    return;
  }
  switch (first) {
    case '@':
      if (second == 'M')
        setKind(cell, BubbleTypes::Arrow, engine::Random::next() % kArrowDirections);
      else if (second == 'R')
        setKind(cell, BubbleTypes::Worm, kWormSpitParam);
      else
        setRandomNormal(cell, second);
      break;
    case '+':
      if (second == '-')
        setKind(cell, BubbleTypes::Flip, kFlipParamMinus);
      else if (second == '1')
        setKind(cell, BubbleTypes::Flip, 0);
      else if (second == '5')
        setKind(cell, BubbleTypes::Countdown);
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
    case 'R': setKind(cell, BubbleTypes::Worm, second == '2' ? 3 : 0); break;
    case 'Z': setKind(cell, second >= '1' && second <= '8' ? kZCodes[second - '1'] : BubbleTypes::Rainbow); break;
    default:
      // "0", and codes of no kind of the format, are empty cells.
      break;
  }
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

BubbleConfigData LevelStore::parseXmlBubbleCode(const std::string& code) { return cellFromCode(code); }

void LevelStore::readXmlLevel(int level) {
  std::string& text = levelTextBuffer();
  if (readLevelText(xmlFileName(level), text) && parseXmlLevel(level, text)) return;
  // Without cells the board refuses the level instead of replaying the layout
  // of the level read before; every other member stays as it was.
  bubbleCoinfigDatas.clear();
  ENGINE_LOG_WARN("xml level %d cannot be read; it has no cells", level);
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
  if (first) ENGINE_LOG_DEBUG("bubbleElement Text= %s", first->GetText() ? first->GetText() : "");
  for (const tinyxml2::XMLElement* property = first; property; property = property->NextSiblingElement())
    applyProperty(property, reading);
  if (reading.droppedElements > 0)
    ENGINE_LOG_WARN("xml level %d: %zu cells past row %d left out", level, reading.droppedElements, kMaxLevelRows);
  // The grid covers every row the cell list reaches. Cells are placed row by
  // row, so the last one has the highest row.
  if (!bubbleCoinfigDatas.empty()) cy = std::max(cy, bubbleCoinfigDatas.back().row + 1);

  repeatLoopRows(reading);
  if (mode == kGemMode && reading.gemGoal > reading.gemCount)
    placeGems(bubbleCoinfigDatas, reading.gemCount, reading.gemGoal);
  boosterFills = jarFills(level >= kFirstJarLevel, reading.jarC, reading.jarD);
  if (bubbleCoinfigDatas.empty()) ENGINE_LOG_WARN("xml level %d has no cells", level);
  return true;
}
