// The bubble factories: level cells of every format turned into bubbles of the
// right kind, colour, decorations and kind parameters, and the random colours they draw.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/labels/label.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/kinds/arrow_bubble.h"
#include "game/bubbles/kinds/bounce_bubble.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_kind_classes.h"
#include "game/bubbles/kinds/cannon_bubble.h"
#include "game/bubbles/kinds/colour_car_bubble.h"
#include "game/bubbles/kinds/colour_fish_bubble.h"
#include "game/bubbles/kinds/colour_token_bubble.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/bubbles/kinds/counter_bubble.h"
#include "game/bubbles/kinds/cracking_bubble.h"
#include "game/bubbles/kinds/flip_bubble.h"
#include "game/bubbles/kinds/line_blaster_bubble.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/bubbles/kinds/live_counter_bubble.h"
#include "game/bubbles/kinds/mirror_boss_bubble.h"
#include "game/bubbles/kinds/mirror_boss_part_bubble.h"
#include "game/bubbles/kinds/paint_bubble.h"
#include "game/bubbles/kinds/thorn_toggle_bubble.h"
#include "game/bubbles/kinds/toggle_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/rotor_bubble.h"
#include "game/bubbles/kinds/rudder_bubble.h"
#include "game/bubbles/kinds/smoke_bubble.h"
#include "game/bubbles/kinds/worm_bubble.h"
#include "game/level/level_store.h"

std::int32_t Bubble::lastRandomGroupCode = 27;
BubbleColors Bubble::lastRandomGroupColour = BubbleColors::None;

namespace {

// --- Random colours -----------------------------------------------------------

// A level without a palette draws from the first five colours.
constexpr int kDefaultPaletteSize = 5;
// A group palette is used once it holds this many colours.
constexpr std::size_t kMinGroupPalette = 3;
// Codes below this one (the plain colour codes) always go through the remembered pair.
constexpr int kFirstRandomCode = 27;
// "Draw again until it differs" stops at once when no draw can give another colour
// (a one-colour palette or group list, or a remembered colour equal to the other
// one), and gives up after this many draws otherwise, keeping the last colour: an
// empty pool read while the clock stands still repeats one value for ever. The
// bound is twice the pool the base scene keeps, so a run of prepared values that
// all give the same colour is used up before it, and the draws stay those of an
// unbounded loop whenever that loop would end on a prepared value.
constexpr int kMaxColourDraws = 1000;

// A draw modulo n of the board's random source, as an index into n entries.
int drawIndex(int n) {
  const int r = LayerGameplay::randomInt() % n;
  return r < 0 ? r + n : r;
}

BubbleColors levelRandomColour() {
  const std::vector<BubbleColors>& palette = LevelStore::randomColors;
  if (palette.empty()) return static_cast<BubbleColors>(1 + drawIndex(kDefaultPaletteSize));
  return palette[static_cast<std::size_t>(drawIndex(static_cast<int>(palette.size())))];
}

bool levelPaletteHasOther(BubbleColors other) {
  const std::vector<BubbleColors>& palette = LevelStore::randomColors;
  if (palette.empty()) return true;  // colours 1 to 5 always hold another
  return std::any_of(palette.begin(), palette.end(), [other](BubbleColors c) { return c != other; });
}

int randomGroupOf(int code) {
  if (code == 28) return 1;
  if (code == 50) return 2;
  if (code >= 52 && code <= 61) return code - 49;
  return 0;
}

bool groupUsesMemory(int code, int group) {
  return code < kFirstRandomCode || LevelStore::tibboPopRandomIsGlobal[static_cast<std::size_t>(group)];
}

const std::vector<BubbleColors>& groupPalette(int group) {
  return LevelStore::tibboPopRandomColors[static_cast<std::size_t>(group)];
}

// Whether a further pickRandomGroupColour(code) can give a colour other than `other`:
// not when the remembered pair will answer with `other` again, nor when every colour
// the draw can reach is `other`.
bool groupDrawCanDiffer(int code, BubbleColors other) {
  const int group = randomGroupOf(code);
  if (groupUsesMemory(code, group) && Bubble::lastRandomGroupColour != BubbleColors::None &&
      Bubble::lastRandomGroupCode == code)
    return Bubble::lastRandomGroupColour != other;
  const std::vector<BubbleColors>& palette = groupPalette(group);
  if (palette.size() < kMinGroupPalette) return levelPaletteHasOther(other);
  return std::any_of(palette.begin(), palette.end(), [other](BubbleColors c) { return c != other; });
}

// Redraws `colour` while it equals `other`, as long as a draw can still differ.
template <typename Draw, typename CanDiffer>
BubbleColors redrawUntilDiffers(BubbleColors colour, BubbleColors other, Draw draw, CanDiffer canDiffer) {
  for (int draws = 1; colour == other && draws < kMaxColourDraws && canDiffer(); ++draws) colour = draw();
  return colour;
}

BubbleColors levelRandomColourOtherThan(BubbleColors other) {
  return redrawUntilDiffers(levelRandomColour(), other, levelRandomColour,
                            [other] { return levelPaletteHasOther(other); });
}

BubbleColors groupColourOtherThan(int code, BubbleColors other) {
  return redrawUntilDiffers(
      Bubble::pickRandomGroupColour(code), other, [code] { return Bubble::pickRandomGroupColour(code); },
      [code, other] { return groupDrawCanDiffer(code, other); });
}

// --- Shared pieces -------------------------------------------------------------

NormalBubble* makeNormal(BubbleColors colour, BubbleColors secondColour = BubbleColors::None) {
  NormalBubble* bubble = NormalBubble::create(colour);
  if (bubble != nullptr) bubble->secondColour = secondColour;
  return bubble;
}

void setAttachment(Bubble* bubble, BubbleAttachment id) {
  if (bubble != nullptr) bubble->setAttachment(id, true);
}

// Digit-atlas labels mark codes the factory does not know.
constexpr const char* kNumberAtlas = "fan/character/libr_gettogether.png";
constexpr int kNumberCellWidth = 35;
constexpr int kNumberCellHeight = 42;
const engine::Color3B kExtraLabelColour{255, 0, 0};
const engine::Color3B kCoverLabelColour{0, 255, 0};

void addNumberLabel(Bubble& bubble, int number, const engine::Color3B* colour) {
  engine::Label* label = engine::Label::createWithCharMap(kNumberAtlas, kNumberCellWidth, kNumberCellHeight, '0');
  if (label == nullptr) return;
  label->setString(std::to_string(number));
  if (colour != nullptr) label->setColor(*colour);
  bubble.addChild(label);
}

// --- Configuration cells ---------------------------------------------------------

constexpr int kConfigGlowwormChance = 3;
constexpr int kBossLevelMode = 4;
constexpr int kGlowwormChancePerPlay = 5;

// The kinds a configuration cell can hold; every other kind makes no bubble.
bool isConfigKind(int kind) {
  switch (kind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 11:
    case 12:
    case 52:
    case 53: return true;
    default: return (kind >= 14 && kind <= 21) || kind == 25 || (kind >= 54 && kind <= 67);
  }
}

Bubble* makeConfigKind(const BubbleConfigData& record) {
  if (!isConfigKind(record.type)) {
    // Kind 0 is an empty cell; any other kind no bubble is made for leaves its cell empty too.
    if (record.type != 0)
      ENGINE_LOG_WARN("configuration cell %d/%d: kind %d makes no bubble; the cell stays empty", record.col, record.row,
                      record.type);
    return nullptr;
  }
  if (record.type == static_cast<int>(BubbleTypes::Normal))
    return makeNormal(static_cast<BubbleColors>(record.color), static_cast<BubbleColors>(record.color2));
  return createBubbleOfKind(static_cast<BubbleTypes>(record.type));
}

// Arrows by configuration direction 0 to 3; any other direction draws a size, then a sign.
constexpr int kConfigArrowAngles[] = {-90, -30, 30, 90};
constexpr int kDrawnArrowSteep = 90;
constexpr int kDrawnArrowShallow = 30;

void applyConfigArrowAngle(Bubble& bubble, int direction) {
  auto* arrow = dynamic_cast<ArrowBubble*>(&bubble);
  if (arrow == nullptr) return;
  if (direction >= 0 && direction < static_cast<int>(std::size(kConfigArrowAngles))) {
    arrow->angle = kConfigArrowAngles[direction];
    return;
  }
  const int size = engine::Random::next() % 2 != 0 ? kDrawnArrowSteep : kDrawnArrowShallow;
  arrow->angle = engine::Random::next() % 2 != 0 ? -size : size;
}

// A worm faces right for direction 0, is mirrored for 3, and either way at random otherwise.
void applyWormDirection(Bubble& bubble, int direction) {
  auto* worm = dynamic_cast<WormBubble*>(&bubble);
  if (worm == nullptr) return;
  if (direction == 3)
    worm->variant = true;
  else if (direction == 0)
    worm->variant = false;
  else
    worm->variant = engine::Random::next() % 2 == 1;
}

// The flip sign of a configuration cell: direction 0 plus, 1 minus, any other a coin toss.
void applyConfigFlipDirection(Bubble& bubble, int direction) {
  auto* flip = dynamic_cast<FlipBubble*>(&bubble);
  if (flip == nullptr) return;
  if (direction == 0)
    flip->direction = 1;
  else if (direction == 1)
    flip->direction = -1;
  else
    flip->direction = engine::Random::next() % 2 == 1 ? -1 : 1;
}

int glowwormChance() {
  if (LevelStore::mode != kBossLevelMode) return kConfigGlowwormChance;
  return LayerGameplay::levelPlayTimes * kGlowwormChancePerPlay + LevelStore::defeatData.glowwormRate;
}

// The two facings of a riding tibbo; the second hides the colour.
constexpr int kTibboStateFirst = 1;
constexpr int kTibboStateSecond = 2;

void applyConfigAttachments(Bubble& bubble, const BubbleConfigData& record) {
  NormalBubble* normal = bubble.asNormalBubble();
  BubbleColors colour = normal != nullptr ? normal->colour : BubbleColors::None;
  BubbleColors secondColour = normal != nullptr ? normal->secondColour : BubbleColors::None;
  for (const BubbleTopData& top : record.tops) {
    if (top.type < 0 || top.type >= kBubbleAttachmentCount) {
      ENGINE_LOG_WARN("configuration cell %d/%d: attachment %d is out of range", record.col, record.row, top.type);
      continue;
    }
    const auto id = static_cast<BubbleAttachment>(top.type);
    bubble.setAttachment(id, true);
    switch (id) {
      case BubbleAttachment::RandomColour:
        colour = levelRandomColourOtherThan(secondColour);
        if (drawIndex(100) < glowwormChance()) bubble.setAttachment(BubbleAttachment::Glowworms, true);
        break;
      case BubbleAttachment::RandomSecondColour: secondColour = levelRandomColourOtherThan(colour); break;
      case BubbleAttachment::RidingTibbo:
        if (record.param == 1)
          bubble.tibboState = kTibboStateFirst;
        else if (record.param == 0)
          bubble.tibboState = kTibboStateSecond;
        else
          bubble.tibboState = 1 + engine::Random::next() % 2;
        break;
      case BubbleAttachment::AlienMonster: bubble.alienState = 1; break;
      default: break;
    }
  }
  if (normal != nullptr) {
    normal->colour = colour;
    normal->secondColour = secondColour;
  }
}

// --- Keyword cells -----------------------------------------------------------------

// What a keyword cell code adds beyond its kind and colours.
enum class KeywordExtra { None, Gem, Glowworms, Crown, RandomColour, RandomPair };

struct KeywordCell {
  int code;
  BubbleTypes kind;
  int colour;
  int secondColour;
  KeywordExtra extra;
};

constexpr KeywordCell kKeywordCells[] = {
    {0, BubbleTypes::Empty, 0, 0, KeywordExtra::None},
    {1, BubbleTypes::Normal, 1, 0, KeywordExtra::None},
    {2, BubbleTypes::Normal, 2, 0, KeywordExtra::None},
    {3, BubbleTypes::Normal, 3, 0, KeywordExtra::None},
    {4, BubbleTypes::Normal, 4, 0, KeywordExtra::None},
    {5, BubbleTypes::Normal, 5, 0, KeywordExtra::None},
    {6, BubbleTypes::ColourBottle, 0, 0, KeywordExtra::None},
    {7, BubbleTypes::Normal, 0, 0, KeywordExtra::RandomColour},
    {11, BubbleTypes::Normal, 1, 0, KeywordExtra::Gem},
    {12, BubbleTypes::Normal, 2, 0, KeywordExtra::Gem},
    {13, BubbleTypes::Normal, 3, 0, KeywordExtra::Gem},
    {14, BubbleTypes::Normal, 4, 0, KeywordExtra::Gem},
    {15, BubbleTypes::Normal, 5, 0, KeywordExtra::Gem},
    {16, BubbleTypes::ColourBurst, 0, 0, KeywordExtra::None},
    {17, BubbleTypes::Stone, 0, 0, KeywordExtra::None},
    {18, BubbleTypes::TouchPop, 0, 0, KeywordExtra::None},
    {19, BubbleTypes::Worm, 0, 0, KeywordExtra::None},
    {20, BubbleTypes::Worm, 0, 0, KeywordExtra::None},
    {23, BubbleTypes::Normal, 1, 0, KeywordExtra::Glowworms},
    {25, BubbleTypes::Flip, 0, 0, KeywordExtra::None},
    {26, BubbleTypes::Countdown, 0, 0, KeywordExtra::None},
    {27, BubbleTypes::Flip, 0, 0, KeywordExtra::None},
    {29, BubbleTypes::Normal, 0, 0, KeywordExtra::RandomPair},
    {30, BubbleTypes::Normal, 1, 4, KeywordExtra::None},
    {31, BubbleTypes::Normal, 1, 3, KeywordExtra::None},
    {32, BubbleTypes::Normal, 2, 1, KeywordExtra::None},
    {33, BubbleTypes::Leaf, 0, 0, KeywordExtra::None},
    {34, BubbleTypes::Arrow, 0, 0, KeywordExtra::None},
    {35, BubbleTypes::Arrow, 0, 0, KeywordExtra::None},
    {36, BubbleTypes::Arrow, 0, 0, KeywordExtra::None},
    {37, BubbleTypes::Arrow, 0, 0, KeywordExtra::None},
    {39, BubbleTypes::Normal, 4, 0, KeywordExtra::Glowworms},
    {40, BubbleTypes::Normal, 3, 0, KeywordExtra::Glowworms},
    {41, BubbleTypes::Normal, 2, 0, KeywordExtra::Glowworms},
    {42, BubbleTypes::ColourFlower, 0, 0, KeywordExtra::None},
    {43, BubbleTypes::Bomb, 0, 0, KeywordExtra::None},
    {44, BubbleTypes::Normal, 4, 3, KeywordExtra::None},
    {45, BubbleTypes::Normal, 2, 4, KeywordExtra::None},
    {46, BubbleTypes::Normal, 2, 3, KeywordExtra::None},
    {47, BubbleTypes::Booster7, 0, 0, KeywordExtra::None},
    {49, BubbleTypes::Normal, 5, 1, KeywordExtra::None},
    {50, BubbleTypes::Normal, 5, 2, KeywordExtra::None},
    {51, BubbleTypes::Normal, 5, 3, KeywordExtra::None},
    {52, BubbleTypes::Normal, 5, 4, KeywordExtra::None},
    {59, BubbleTypes::Normal, 9, 0, KeywordExtra::Crown},
    {62, BubbleTypes::Normal, 6, 0, KeywordExtra::None},
    {63, BubbleTypes::Normal, 7, 0, KeywordExtra::None},
    {64, BubbleTypes::Normal, 8, 0, KeywordExtra::None},
    {66, BubbleTypes::Normal, 4, 5, KeywordExtra::None},
    {67, BubbleTypes::Normal, 8, 3, KeywordExtra::None},
    {70, BubbleTypes::Normal, 2, 3, KeywordExtra::None},
    {72, BubbleTypes::Normal, 2, 8, KeywordExtra::None},
    {78, BubbleTypes::Normal, 2, 5, KeywordExtra::None},
    {89, BubbleTypes::Normal, 5, 0, KeywordExtra::Glowworms},
    {90, BubbleTypes::Normal, 6, 0, KeywordExtra::Glowworms},
    {91, BubbleTypes::Normal, 7, 0, KeywordExtra::Glowworms},
    {92, BubbleTypes::Normal, 8, 0, KeywordExtra::Glowworms},
    {93, BubbleTypes::Normal, 6, 0, KeywordExtra::Gem},
    {94, BubbleTypes::Normal, 7, 0, KeywordExtra::Gem},
    {95, BubbleTypes::Normal, 8, 0, KeywordExtra::Gem},
    {96, BubbleTypes::Surprise, 0, 0, KeywordExtra::None},
    {97, BubbleTypes::GlowwormNest, 0, 0, KeywordExtra::None},
};

// A random-colour normal bubble carries glowworms when a draw modulo 100 is at most this.
constexpr int kRandomGlowwormChance = 2;

const KeywordCell* keywordCell(int code) {
  for (const KeywordCell& cell : kKeywordCells)
    if (cell.code == code) return &cell;
  return nullptr;
}

Bubble* makeKeywordNormal(const KeywordCell& cell) {
  switch (cell.extra) {
    case KeywordExtra::RandomColour: {
      Bubble* bubble = makeNormal(levelRandomColour());
      setAttachment(bubble, BubbleAttachment::RandomColour);
      if (drawIndex(100) <= kRandomGlowwormChance) setAttachment(bubble, BubbleAttachment::Glowworms);
      return bubble;
    }
    case KeywordExtra::RandomPair: {
      const BubbleColors colour = levelRandomColour();
      return makeNormal(colour, levelRandomColourOtherThan(colour));
    }
    default: break;
  }
  Bubble* bubble = makeNormal(static_cast<BubbleColors>(cell.colour), static_cast<BubbleColors>(cell.secondColour));
  if (cell.extra == KeywordExtra::Gem) setAttachment(bubble, BubbleAttachment::Gem);
  if (cell.extra == KeywordExtra::Glowworms) setAttachment(bubble, BubbleAttachment::Glowworms);
  if (cell.extra == KeywordExtra::Crown) setAttachment(bubble, BubbleAttachment::Crown);
  return bubble;
}

// A code without a meaning gives a surprise bubble that shows the code.
constexpr const char* kUnknownCodeFont = "Arial";
constexpr float kUnknownCodeFontSize = 50.0f;

Bubble* makeUnknownKeywordCell(int code) {
  ENGINE_LOG_WARN("keyword cell code %d means nothing; a surprise bubble shows it", code);
  Bubble* bubble = createBubbleOfKind(BubbleTypes::Surprise);
  if (bubble == nullptr) return nullptr;
  engine::Label* label =
      engine::Label::createWithSystemFont(std::to_string(code), kUnknownCodeFont, kUnknownCodeFontSize);
  if (label != nullptr) {
    label->setTextColor(engine::Color4B(255, 0, 0, 255));
    bubble->addChild(label);
  }
  return bubble;
}

// Arrows by keyword code 34 to 37.
constexpr int kFirstKeywordArrow = 34;
constexpr int kKeywordArrowAngles[] = {-30, 30, -90, 90};

Bubble* makeKeywordArrow(int code) {
  Bubble* bubble = createBubbleOfKind(BubbleTypes::Arrow);
  if (auto* arrow = dynamic_cast<ArrowBubble*>(bubble)) arrow->angle = kKeywordArrowAngles[code - kFirstKeywordArrow];
  return bubble;
}

// Keyword code 20 is the mirrored worm, 19 the plain one.
constexpr int kMirroredWormCode = 20;

Bubble* makeKeywordWorm(int code) {
  Bubble* bubble = createBubbleOfKind(BubbleTypes::Worm);
  if (auto* worm = dynamic_cast<WormBubble*>(bubble)) worm->variant = code == kMirroredWormCode;
  return bubble;
}

// Keyword code 27 is the flip bubble that starts on minus; code 25 keeps its plus.
constexpr int kMinusFlipCode = 27;

Bubble* makeKeywordCell(int code) {
  const KeywordCell* cell = keywordCell(code);
  if (cell == nullptr) return makeUnknownKeywordCell(code);
  if (cell->kind == BubbleTypes::Normal) return makeKeywordNormal(*cell);
  if (cell->kind == BubbleTypes::Arrow) return makeKeywordArrow(code);
  if (cell->kind == BubbleTypes::Worm) return makeKeywordWorm(code);
  Bubble* bubble = createBubbleOfKind(cell->kind);
  if (auto* flip = dynamic_cast<FlipBubble*>(bubble); flip != nullptr && code == kMinusFlipCode) flip->direction = -1;
  return bubble;
}

void applyKeywordOverlay(Bubble& bubble, int overlayCode) {
  switch (overlayCode) {
    case 0: break;
    case 1: bubble.setAttachment(BubbleAttachment::Cloud, true); break;
    case 3: bubble.tibboState = kTibboStateSecond; break;
    case 4: bubble.tibboState = kTibboStateFirst; break;
    case 5: bubble.setAttachment(BubbleAttachment::Net, true); break;
    case 6: bubble.setAttachment(BubbleAttachment::Ice, true); break;
    case 8: bubble.setAttachment(BubbleAttachment::Octopus, true); break;
    case 10: bubble.chain = true; break;
    default:
      ENGINE_LOG_WARN("keyword cell %d/%d: overlay code %d means nothing", bubble.column, bubble.row, overlayCode);
      break;
  }
}

// --- Compact cells -------------------------------------------------------------------

constexpr int kLastPlainColourCode = 5;   // bubble codes up to it are level colour codes
constexpr int kLastLevelColourCode = 6;   // colour codes above it are random-group codes
constexpr int kLevelColourCodeCycle = 6;  // an override above it wraps around
constexpr std::size_t kOverrideMinRandomIds = 3;
constexpr int kUnknownCellColour = 8;
constexpr int kPlusTwoCode = 15;
constexpr int kMinusTwoCode = 14;

// Extra codes that choose the class of a coloured cell.
constexpr int kColourTokenExtra = 158;
constexpr int kPaintExtra = 157;
constexpr int kColourFishExtra = 132;

BubbleColors levelColour(int code) { return LevelStore::colorFromLevelCode(code); }

// A colour code that is either a level colour code or, above `lastLevelCode`, a random-group code.
BubbleColors cellColour(int code, int lastLevelCode) {
  return code > lastLevelCode ? Bubble::pickRandomGroupColour(code) : levelColour(code);
}

// The class of a coloured cell follows its extra code.
Bubble* makeColouredKind(BubbleColors colour, int extraCode) {
  switch (extraCode) {
    case kColourTokenExtra: return ColourTokenBubble::create(colour);
    case kPaintExtra: return PaintBubble::create(colour);
    case kColourFishExtra: return ColourFishBubble::create(colour);
    default: return makeNormal(colour);
  }
}

Bubble* makeColourCell(int bubbleCode, int extraCode, int colourCode) {
  const BubbleColors colour = levelColour(bubbleCode);
  if (extraCode == kColourTokenExtra || extraCode == kPaintExtra || extraCode == kColourFishExtra)
    return makeColouredKind(colour, extraCode);
  const BubbleColors second =
      colourCode > kLastLevelColourCode ? groupColourOtherThan(colourCode, colour) : levelColour(colourCode);
  return makeNormal(colour, second);
}

Bubble* makeRandomColourCell(int bubbleCode, int extraCode, int colourOverride) {
  BubbleColors colour = Bubble::pickRandomGroupColour(bubbleCode);
  if (colourOverride >= 0 && LevelStore::randomIds.size() > kOverrideMinRandomIds) {
    colour =
        levelColour(colourOverride < kLevelColourCodeCycle ? colourOverride : colourOverride % kLevelColourCodeCycle);
    if (colour == BubbleColors::None) colour = Bubble::pickRandomGroupColour(colourOverride);
  }
  Bubble* bubble = makeColouredKind(colour, extraCode);
  setAttachment(bubble, BubbleAttachment::RandomColour);
  if (drawIndex(100) <= kRandomGlowwormChance && bubble != nullptr &&
      bubble->kind == static_cast<int>(BubbleTypes::Normal))
    setAttachment(bubble, BubbleAttachment::Glowworms);
  return bubble;
}

Bubble* makeIronChainCell(BubbleColors colour, int chainCode) {
  NormalBubble* bubble = makeNormal(colour);
  if (bubble != nullptr) bubble->ironChainCode = chainCode;
  return bubble;
}

// Line blasters by code 185 to 190.
constexpr int kLineBlasterAngles[] = {240, 180, 120, 60, 0, 300};

Bubble* makeLineBlaster(int code) {
  Bubble* bubble = createBubbleOfKind(BubbleTypes::LineBlaster);
  if (auto* blaster = dynamic_cast<LineBlasterBubble*>(bubble)) blaster->angle = kLineBlasterAngles[code - 185];
  return bubble;
}

Bubble* makeConeBlaster(int code) {
  Bubble* bubble = createBubbleOfKind(BubbleTypes::ConeBlaster);
  if (auto* blaster = dynamic_cast<ConeBlasterBubble*>(bubble)) blaster->variant = code == 191 ? 1 : 3;
  return bubble;
}

bool inRange(int code, int first, int last) { return code >= first && code <= last; }

// Rotors by code 149 to 154: the turning step, the start angle and the mirror of the body.
constexpr int kFirstRotorCode = 149;
constexpr int kLastRotorCode = 154;
struct RotorStart {
  int step;
  int angle;
  float mirror;
};
constexpr RotorStart kRotorStarts[] = {{-1, 0, 1}, {-1, 60, 1}, {-1, 120, 1}, {1, 0, -1}, {1, 60, -1}, {1, 300, -1}};

// Linked bubbles and rudders: the first code of each pair turns with step -1, the second with +1.
constexpr int kLinkedStepMinusCode = 134;
constexpr int kLinkedStepPlusCode = 135;
constexpr int kRudderStepMinusCode = 204;
constexpr int kRudderStepPlusCode = 205;

Bubble* makeRotor(int code) {
  Bubble* bubble = createBubbleOfKind(BubbleTypes::Rotor);
  auto* rotor = dynamic_cast<RotorBubble*>(bubble);
  if (rotor == nullptr) return bubble;
  const RotorStart& start = kRotorStarts[code - kFirstRotorCode];
  rotor->step = start.step;
  rotor->angle = start.angle;
  rotor->overlayNode->setScaleX(start.mirror);
  rotor->overlayNode->setRotation(static_cast<float>(start.angle));
  return bubble;
}

Bubble* makeLinked(int code) {
  Bubble* bubble = createBubbleOfKind(BubbleTypes::Linked);
  if (auto* linked = dynamic_cast<LinkedBubble*>(bubble)) linked->step = code == kLinkedStepMinusCode ? -1 : 1;
  return bubble;
}

Bubble* makeRudder(int code) {
  Bubble* bubble = createBubbleOfKind(BubbleTypes::Rudder);
  if (auto* rudder = dynamic_cast<RudderBubble*>(bubble)) rudder->step = code == kRudderStepMinusCode ? -1 : 1;
  return bubble;
}

// The compact codes of the turning kinds, each made with its settings.
bool isTurningKindCode(int code) {
  return inRange(code, kFirstRotorCode, kLastRotorCode) || inRange(code, kLinkedStepMinusCode, kLinkedStepPlusCode) ||
         inRange(code, kRudderStepMinusCode, kRudderStepPlusCode);
}

Bubble* makeTurningKind(int code) {
  if (inRange(code, kFirstRotorCode, kLastRotorCode)) return makeRotor(code);
  if (inRange(code, kLinkedStepMinusCode, kLinkedStepPlusCode)) return makeLinked(code);
  return makeRudder(code);
}

bool isSmokeCode(int code) { return code == 72 || code == 73 || code == 76 || code == 77; }

// Cannons by code 78 to 83: the first fires every third turn, the others every second.
constexpr int kSlowCannonCode = 78;
constexpr int kSlowCannonPeriod = 3;
constexpr int kFastCannonPeriod = 2;

Bubble* makeCannon(int code) {
  return CannonBubble::create(code == kSlowCannonCode ? kSlowCannonPeriod : kFastCannonPeriod);
}

bool isBounceCode(int code) {
  switch (code) {
    case 22:
    case 23:
    case 29:
    case 30:
    case 33:
    case 34:
    case 41:
    case 42:
    case 43: return true;
    default: return false;
  }
}

bool isRandomColourCode(int code) { return code == 27 || code == 28 || code == 50 || inRange(code, 52, 61); }

// The kind of the compact codes whose class takes no colour or parameter from the factory.
struct CompactKind {
  int first;
  int last;
  BubbleTypes kind;
};

constexpr CompactKind kCompactKinds[] = {
    {5, 5, BubbleTypes::BigBomb},
    {6, 6, BubbleTypes::Booster7},
    {7, 7, BubbleTypes::Prop},
    {8, 8, BubbleTypes::Bomb},
    {10, 10, BubbleTypes::Stone},
    {11, 11, BubbleTypes::Thorn},
    {12, 12, BubbleTypes::Ice},
    {13, 13, BubbleTypes::PopAssist},
    {63, 63, BubbleTypes::Anchor},
    {64, 64, BubbleTypes::JarDrain},
    {65, 68, BubbleTypes::Gift},
    {75, 75, BubbleTypes::Crystal},
    {84, 85, BubbleTypes::ThornToggle},
    {115, 115, BubbleTypes::LiveCounter},
    {124, 129, BubbleTypes::Counter},
    {137, 145, BubbleTypes::Cracking},
    {156, 156, BubbleTypes::Leaf},
    {173, 184, BubbleTypes::Toggle},
    {201, 201, BubbleTypes::ColourFlower},
    {206, 206, BubbleTypes::PaintSplash},
    {207, 207, BubbleTypes::GlowwormNest},
    {208, 208, BubbleTypes::JarCharge},
    {225, 225, BubbleTypes::ColourBurst},
};

constexpr int kMirrorBossPartCode = 203;

// The settings of the counter and toggle kinds that their compact codes carry.
// Thorn toggles: 84 starts with the thorns out, 85 with them in.
constexpr int kThornsOutCode = 84;
// Live counters more than this many rows above the bottom start asleep.
constexpr int kLiveCounterAwakeRows = 7;
// Counters: code 124 counts 9, down to 129 that counts 4; those in the top rows start armed.
constexpr int kCounterCountBase = 133;
constexpr int kCounterArmedBelowRow = 8;
// Cracking planks: three codes per angle, the stage counting down within each.
constexpr int kCrackingAngles[] = {-60, 0, 60};
constexpr int kCrackingFirstCode = 137;
constexpr int kCrackingCodesPerAngle = 3;
// Beam emitters by code 173 to 184: on at the start, angle and mode.
struct ToggleSetting {
  bool on;
  int angle;
  int mode;
};
constexpr ToggleSetting kToggleSettings[] = {
    {true, 0, 2},    {true, 300, 2},  {true, 240, 2}, {true, 180, 2}, {false, 0, 2},  {false, 300, 2},
    {false, 240, 2}, {false, 180, 2}, {true, 0, 1},   {true, 300, 1}, {true, 240, 1}, {true, 180, 1},
};

void applyCompactKindSettings(Bubble& bubble, int bubbleCode, int row) {
  if (auto* thorns = dynamic_cast<ThornToggleBubble*>(&bubble)) {
    thorns->thornsOut = bubbleCode == kThornsOutCode;
  } else if (auto* live = dynamic_cast<LiveCounterBubble*>(&bubble)) {
    live->setLive(LevelStore::cy - 1 - row <= kLiveCounterAwakeRows);
  } else if (auto* counter = dynamic_cast<CounterBubble*>(&bubble)) {
    counter->count = kCounterCountBase - bubbleCode;
    counter->armed = row < kCounterArmedBelowRow;
  } else if (auto* cracking = dynamic_cast<CrackingBubble*>(&bubble);
             cracking != nullptr && inRange(bubbleCode, 137, 145)) {
    const int step = bubbleCode - kCrackingFirstCode;
    cracking->angle = kCrackingAngles[step / kCrackingCodesPerAngle];
    cracking->stage = kCrackingCodesPerAngle - 1 - step % kCrackingCodesPerAngle;
  } else if (auto* toggle = dynamic_cast<ToggleBubble*>(&bubble); toggle != nullptr && inRange(bubbleCode, 173, 184)) {
    const ToggleSetting& setting = kToggleSettings[bubbleCode - 173];
    toggle->on = setting.on;
    toggle->angle = setting.angle;
    toggle->mode = setting.mode;
  }
}

const CompactKind* compactKind(int code) {
  for (const CompactKind& row : kCompactKinds)
    if (inRange(code, row.first, row.last)) return &row;
  return nullptr;
}

Bubble* makeUnknownCompactCell(int code) {
  ENGINE_LOG_WARN("compact cell code %d means nothing; a numbered bubble shows it", code);
  Bubble* bubble = makeNormal(static_cast<BubbleColors>(kUnknownCellColour));
  if (bubble != nullptr) addNumberLabel(*bubble, code, nullptr);
  return bubble;
}

// The codes makeCompactCell makes a bubble of; any other shows as a numbered bubble.
bool knownCompactCell(int bubbleCode) {
  return inRange(bubbleCode, 0, 3) || bubbleCode == 69 || bubbleCode == 70 || isIronChainCode(bubbleCode) ||
         isRandomColourCode(bubbleCode) || isBounceCode(bubbleCode) || bubbleCode == 26 || bubbleCode == 202 ||
         bubbleCode == kMirrorBossPartCode || inRange(bubbleCode, 185, 192) || isTurningKindCode(bubbleCode) ||
         isSmokeCode(bubbleCode) || inRange(bubbleCode, 78, 83) || compactKind(bubbleCode) != nullptr;
}

Bubble* makeCompactCell(int bubbleCode, int extraCode, int colourCode, int colourOverride) {
  if (inRange(bubbleCode, 0, 3) || bubbleCode == 69 || bubbleCode == 70)
    return makeColourCell(bubbleCode, extraCode, colourCode);
  if (isIronChainCode(bubbleCode)) return makeIronChainCell(cellColour(colourCode, kLastPlainColourCode), bubbleCode);
  if (isRandomColourCode(bubbleCode)) return makeRandomColourCell(bubbleCode, extraCode, colourOverride);
  if (isBounceCode(bubbleCode)) return BounceBubble::create(bubbleCode);
  if (bubbleCode == 26) {
    const BubbleColors carColour = levelRandomColour();  // drawn before the class is made
    Bubble* bubble = createBubbleOfKind(BubbleTypes::ColourCar);
    if (auto* car = dynamic_cast<ColourCarBubble*>(bubble)) car->colour = carColour;
    return bubble;
  }
  if (bubbleCode == 202) return MirrorBossBubble::create(cellColour(colourCode, kLastLevelColourCode));
  if (bubbleCode == kMirrorBossPartCode) {
    const bool levelColourCode = colourCode <= kLastLevelColourCode;
    return MirrorBossPartBubble::create(levelColourCode ? levelColour(colourCode) : BubbleColors::None);
  }
  if (inRange(bubbleCode, 185, 190)) return makeLineBlaster(bubbleCode);
  if (bubbleCode == 191 || bubbleCode == 192) return makeConeBlaster(bubbleCode);
  if (isTurningKindCode(bubbleCode)) return makeTurningKind(bubbleCode);
  if (isSmokeCode(bubbleCode)) return SmokeBubble::create(bubbleCode);
  if (inRange(bubbleCode, 78, 83)) return makeCannon(bubbleCode);
  if (const CompactKind* row = compactKind(bubbleCode)) return createBubbleOfKind(row->kind);
  return makeUnknownCompactCell(bubbleCode);
}

constexpr int kMovesChangeExtra = 209;
constexpr int kMovesChangeSteps = 3;
constexpr int kMovesChangeNegativeBelow = 50;  // percent

void applyCompactExtra(Bubble& bubble, int extraCode) {
  switch (extraCode) {
    case kMinusTwoCode: bubble.minusTwo = true; return;
    case kPlusTwoCode: bubble.plusTwo = true; return;
    case 51: bubble.setAttachment(BubbleAttachment::Gem, true); return;
    case 62:
      if (NormalBubble* normal = bubble.asNormalBubble(); normal != nullptr && bubble.color() != BubbleColors::Yellow)
        normal->fillBooster = true;
      return;
    case 86: bubble.tibboState = kTibboStateSecond; return;
    case 87: bubble.tibboState = kTibboStateFirst; return;
    case 88: bubble.coverState = kCoverSecondStage; return;
    case 123: bubble.setAttachment(BubbleAttachment::Dirt, true); return;
    case 130: bubble.phantomState = kPhantomSolid; return;
    case 131: bubble.phantomState = kPhantomFaded; return;
    case 133: bubble.setAttachment(BubbleAttachment::Lantern, true); return;
    case 200: bubble.setAttachment(BubbleAttachment::Glowworms, true); return;
    case kMovesChangeExtra: {
      int moves = 1 + engine::Random::next() % kMovesChangeSteps;
      if (engine::Random::next() % 100 < kMovesChangeNegativeBelow) moves = -moves;
      bubble.movesChange = moves;
      return;
    }
    case kColourFishExtra:
      if (bubble.kind != static_cast<int>(BubbleTypes::ColourFish))
        addNumberLabel(bubble, extraCode, &kExtraLabelColour);
      return;
    case kPaintExtra:
    case kColourTokenExtra: return;
    default:
      if (extraCode >= 1) addNumberLabel(bubble, extraCode, &kExtraLabelColour);
      return;
  }
}

// Jar charge markers by cover code 161 to 166.
constexpr int kJarMarkers[] = {3, 0, 2, 4, 1, 5};
// Shields by cover code 167 to 172: angle, and the turning step.
constexpr int kShieldAngles[] = {0, 120, 60, 0, 120, 60};

void applyCompactCover(Bubble& bubble, int coverCode) {
  if (coverCode == 159 || coverCode == 160) {
    bubble.ropeState = coverCode == 159 ? kRopeStateFirst : kRopeStateSecond;
  } else if (inRange(coverCode, 161, 166)) {
    bubble.jarChargeMarker = kJarMarkers[coverCode - 161];
  } else if (inRange(coverCode, 167, 172)) {
    bubble.shieldAngle = kShieldAngles[coverCode - 167];
    bubble.shieldStep = coverCode <= 169 ? -1 : 1;
  } else if (coverCode == 86) {
    bubble.tibboState = kTibboStateSecond;
  } else if (coverCode == 87) {
    bubble.tibboState = kTibboStateFirst;
  } else if (isVineChainCode(coverCode)) {
    bubble.vineChainCode = coverCode;
  } else if (coverCode == 223) {
    bubble.setAttachment(BubbleAttachment::Fly, true);
  } else if (coverCode == 224) {
    bubble.chain = true;
  } else if (!isIronChainCode(coverCode) && coverCode >= 1) {
    addNumberLabel(bubble, coverCode, &kCoverLabelColour);
  }
}

// --- Random booster bubbles ------------------------------------------------------------

// Each booster kind takes a fifth of a draw modulo 100, in this order.
constexpr BubbleTypes kRandomBoosterKinds[] = {BubbleTypes::Rainbow, BubbleTypes::Booster7, BubbleTypes::Prop,
                                               BubbleTypes::BigBomb, BubbleTypes::Laser};
constexpr int kRandomBoosterShare = 20;

}  // namespace

Bubble* Bubble::createFromConfig(const BubbleConfigData& record) {
  Bubble* bubble = makeConfigKind(record);
  if (bubble == nullptr) return nullptr;
  applyConfigArrowAngle(*bubble, record.param);
  applyWormDirection(*bubble, record.param);
  applyConfigFlipDirection(*bubble, record.param);
  applyConfigAttachments(*bubble, record);
  bubble->column = record.col;
  bubble->row = record.row;
  return bubble;
}

Bubble* Bubble::createFromCodes(int bubbleCode, int overlayCode, int column, int row) {
  Bubble* bubble = makeKeywordCell(bubbleCode);
  if (bubble == nullptr) return nullptr;
  bubble->column = column;
  bubble->row = row;
  applyKeywordOverlay(*bubble, overlayCode);
  bubble->cellCode = bubbleCode;
  return bubble;
}

bool Bubble::isKeywordCellCode(int bubbleCode) { return keywordCell(bubbleCode) != nullptr; }

bool Bubble::isCompactCellCode(int bubbleCode) { return knownCompactCell(bubbleCode); }

Bubble* Bubble::createFromCodesExt(int bubbleCode, int extraCode, int colourCode, int coverCode, int colourOverride,
                                   int /*column*/, int row) {
  if (coverCode == kMinusTwoCode || coverCode == kPlusTwoCode) {
    extraCode = coverCode;
    coverCode = 0;
  }
  Bubble* bubble = isIronChainCode(coverCode)
                       ? makeIronChainCell(cellColour(bubbleCode, kLastPlainColourCode), coverCode)
                       : makeCompactCell(bubbleCode, extraCode, colourCode, colourOverride);
  // Every cell moves the remembered pair on, so a run of random cells is broken by any other cell.
  pickRandomGroupColour(bubbleCode);
  if (bubble == nullptr) return nullptr;
  if (!isIronChainCode(coverCode)) applyCompactKindSettings(*bubble, bubbleCode, row);
  applyCompactExtra(*bubble, extraCode);
  applyCompactCover(*bubble, coverCode);
  return bubble;
}

Bubble* Bubble::createRandomBoosterBubble() {
  const int share = drawIndex(100) / kRandomBoosterShare;
  return createBubbleOfKind(kRandomBoosterKinds[share]);
}

Bubble* Bubble::createByKind(BubbleTypes kind) {
  return kind == BubbleTypes::Stone ? createBubbleOfKind(kind) : nullptr;
}

BubbleColors Bubble::pickRandomGroupColour(int code) {
  const int group = randomGroupOf(code);
  const std::vector<BubbleColors>& palette = groupPalette(group);
  BubbleColors colour = palette.size() >= kMinGroupPalette
                            ? palette[static_cast<std::size_t>(drawIndex(static_cast<int>(palette.size())))]
                            : levelRandomColour();
  if (groupUsesMemory(code, group)) {
    if (lastRandomGroupColour != BubbleColors::None && lastRandomGroupCode == code) return lastRandomGroupColour;
    lastRandomGroupColour = colour;
    lastRandomGroupCode = code;
  } else if (code != lastRandomGroupCode) {
    lastRandomGroupColour = BubbleColors::None;
    lastRandomGroupCode = code;
  }
  return colour;
}
