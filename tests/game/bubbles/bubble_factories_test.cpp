/*
 * Checks that the bubble factories turn level data into the right bubbles: keyword codes, compact
 * code tuples, configuration records, random boosters and single kinds. Most tests are tables
 * whose rows hold the input, the scripted random draws and the expected kind, colours and
 * attachments. setDraws fills the pool that the factories draw from, and drawsLeft shows that a
 * cell took exactly the expected number. Palettes, random groups and the remembered group colour
 * are static state that a test sets before it builds a cell, so the order of cells can matter. The
 * last tests feed in unknown and extreme codes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/system/random.h"
#include "game/bubbles/bubble_kind_classes.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/bubbles/kinds/line_blaster_bubble.h"
#include "tests/game/bubbles/bubble_factory_env.h"

namespace {

using C = BubbleColors;
using T = BubbleTypes;

// These are attachment ids as plain numbers. The fly has id 0, so 0 is a real attachment and
// cannot stand for none.
constexpr int kGem = 1, kCloud = 2, kIce = 3, kNet = 5, kGlowworms = 11, kRandomColour = 12, kRandomSecond = 13,
              kTibbo = 14, kOctopus = 16, kCrown = 17, kAlien = 22, kLantern = 36, kDirt = 37, kFly = 0;

// Attachments are compared as a list, so their order counts. The tables name them in ascending id
// order, for example glowworms (11) before random colour (12).
MadeBubble made(T kind, C colour = C::None, C second = C::None, std::vector<int> attachments = {}) {
  return {static_cast<int>(kind), static_cast<int>(colour), static_cast<int>(second), std::move(attachments)};
}

// A kind that has no class yet gives no bubble and says so; every other kind is checked in full.
void expectMade(Bubble* bubble, const MadeBubble& expected, const testing_support::LogCapture& log,
                const std::string& what) {
  // The assertion leaves just this helper, not the test that called it. Callers therefore check
  // for null again before they read the bubble.
  ASSERT_NE(bubble, nullptr) << what << ": " << log.all();
  EXPECT_EQ(describeBubble(bubble), expected) << what;
}

// --- Keyword cells ------------------------------------------------------------------

struct KeywordCase {
  int code;
  MadeBubble expected;
};

// The list is built once and shared by two tests: one checks each row, the other treats the codes
// as known and skips them. A code added here therefore also leaves the sweep over codes without a
// meaning.
const std::vector<KeywordCase>& keywordCases() {
  static const std::vector<KeywordCase> cases = {
      {0, made(T::Empty)},
      {1, made(T::Normal, C::Red)},
      {2, made(T::Normal, C::Yellow)},
      {3, made(T::Normal, C::Green)},
      {4, made(T::Normal, C::Blue)},
      {5, made(T::Normal, C::Purple)},
      {6, made(T::ColourBottle)},
      {11, made(T::Normal, C::Red, C::None, {kGem})},
      {12, made(T::Normal, C::Yellow, C::None, {kGem})},
      {13, made(T::Normal, C::Green, C::None, {kGem})},
      {14, made(T::Normal, C::Blue, C::None, {kGem})},
      {15, made(T::Normal, C::Purple, C::None, {kGem})},
      {16, made(T::ColourBurst)},
      {17, made(T::Stone)},
      {18, made(T::TouchPop)},
      {19, made(T::Worm)},
      {20, made(T::Worm)},
      {23, made(T::Normal, C::Red, C::None, {kGlowworms})},
      {25, made(T::Flip)},
      {26, made(T::Countdown)},
      {27, made(T::Flip)},
      {30, made(T::Normal, C::Red, C::Blue)},
      {31, made(T::Normal, C::Red, C::Green)},
      {32, made(T::Normal, C::Yellow, C::Red)},
      {33, made(T::Leaf)},
      {34, made(T::Arrow)},
      {35, made(T::Arrow)},
      {36, made(T::Arrow)},
      {37, made(T::Arrow)},
      {39, made(T::Normal, C::Blue, C::None, {kGlowworms})},
      {40, made(T::Normal, C::Green, C::None, {kGlowworms})},
      {41, made(T::Normal, C::Yellow, C::None, {kGlowworms})},
      {42, made(T::ColourFlower)},
      {43, made(T::Bomb)},
      {44, made(T::Normal, C::Blue, C::Green)},
      {45, made(T::Normal, C::Yellow, C::Blue)},
      {46, made(T::Normal, C::Yellow, C::Green)},
      {47, made(T::Booster7)},
      {49, made(T::Normal, C::Purple, C::Red)},
      {50, made(T::Normal, C::Purple, C::Yellow)},
      {51, made(T::Normal, C::Purple, C::Green)},
      {52, made(T::Normal, C::Purple, C::Blue)},
      {59, made(T::Normal, C::Crown, C::None, {kCrown})},
      {62, made(T::Normal, C::Pink)},
      {63, made(T::Normal, C::Orange)},
      {64, made(T::Normal, C::Cyan)},
      {66, made(T::Normal, C::Blue, C::Purple)},
      {67, made(T::Normal, C::Cyan, C::Green)},
      {70, made(T::Normal, C::Yellow, C::Green)},
      {72, made(T::Normal, C::Yellow, C::Cyan)},
      {78, made(T::Normal, C::Yellow, C::Purple)},
      {89, made(T::Normal, C::Purple, C::None, {kGlowworms})},
      {90, made(T::Normal, C::Pink, C::None, {kGlowworms})},
      {91, made(T::Normal, C::Orange, C::None, {kGlowworms})},
      {92, made(T::Normal, C::Cyan, C::None, {kGlowworms})},
      {93, made(T::Normal, C::Pink, C::None, {kGem})},
      {94, made(T::Normal, C::Orange, C::None, {kGem})},
      {95, made(T::Normal, C::Cyan, C::None, {kGem})},
      {96, made(T::Surprise)},
      {97, made(T::GlowwormNest)},
  };
  return cases;
}

using KeywordCells = BubbleFactoryTest;

TEST_F(KeywordCells, EachCodeGivesItsKindColoursAndAttachmentsAndKeepsItsCell) {
  for (const KeywordCase& c : keywordCases()) {
    // A new capture for each case keeps the failure text to the log lines of that one code.
    testing_support::LogCapture log;
    // Column 3 and row 4 differ, so swapped arguments would show in the checks below.
    Bubble* bubble = Bubble::createFromCodes(c.code, 0, 3, 4);
    expectMade(bubble, c.expected, log, "code " + std::to_string(c.code));
    if (bubble == nullptr) continue;
    EXPECT_EQ(bubble->column, 3);
    EXPECT_EQ(bubble->row, 4);
    EXPECT_EQ(bubble->cellCode, c.code);
    // A number label marks a code the factory does not know, so none may appear here.
    EXPECT_TRUE(bubbleLabels(bubble).empty()) << "code " << c.code;
  }
}

TEST_F(KeywordCells, CodesWithoutAMeaningGiveASurpriseBubbleShowingTheCode) {
  std::set<int> known;
  for (const KeywordCase& c : keywordCases()) known.insert(c.code);
  // Codes 7 and 29 have a meaning but draw random colours, so they are missing from the shared
  // table and must be added by hand.
  known.insert({7, 29});
  for (int code = -2; code <= 120; ++code) {
    if (known.count(code) != 0) continue;
    Bubble* bubble = Bubble::createFromCodes(code, 0, 0, 0);
    ASSERT_NE(bubble, nullptr) << code;
    EXPECT_EQ(bubble->kind, static_cast<int>(T::Surprise)) << code;
    // The label is the code in decimal, with its sign: -2 shows "-2".
    EXPECT_EQ(bubbleLabels(bubble), std::vector<std::string>{std::to_string(code)});
    EXPECT_EQ(bubble->cellCode, code);
  }
  // Code 8 stands for the unknown codes here. Its label is the last child added to the bubble.
  Bubble* eight = Bubble::createFromCodes(8, 0, 0, 0);
  auto* label = dynamic_cast<engine::Label*>(eight->getChildren().back());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getFontName(), "Arial");
  EXPECT_FLOAT_EQ(label->getSystemFontSize(), 50.0f);
  EXPECT_EQ(label->getTextColor(), engine::Color4B(255, 0, 0, 255));
}

TEST_F(KeywordCells, RandomColourCodesDrawFromTheLevelPalette) {
  setPalette({C::Red, C::Yellow, C::Green, C::Blue});
  struct Case {
    int code;
    // These are the raw values in the order the cell takes them. A colour draw is reduced modulo
    // the palette size and a glowworm draw modulo 100.
    std::vector<int> draws;
    MadeBubble expected;
  };
  // With four colours, draw 6 picks index 2, green. The second draw of code 7 adds glowworms below
  // 3 percent: 2 and 102 do, 3 does not. For code 29, draws 2, 6 and 10 all pick green, so the
  // second colour comes from the fourth draw, 3, which is blue.
  const Case cases[] = {
      {7, {1, 3}, made(T::Normal, C::Yellow, C::None, {kRandomColour})},
      {7, {6, 2}, made(T::Normal, C::Green, C::None, {kGlowworms, kRandomColour})},
      {7, {0, 102}, made(T::Normal, C::Red, C::None, {kGlowworms, kRandomColour})},
      // The second colour is drawn again while it equals the first.
      {29, {2, 6, 10, 3}, made(T::Normal, C::Green, C::Blue)},
      {29, {0, 1}, made(T::Normal, C::Red, C::Yellow)},
  };
  for (const Case& c : cases) {
    setDraws(c.draws);
    EXPECT_EQ(describeBubble(Bubble::createFromCodes(c.code, 0, 0, 0)), c.expected) << c.code;
    // A pool that is used up shows that no draw was skipped. A draw too many or too few would
    // shift the colours of all later cells.
    EXPECT_EQ(drawsLeft(), 0) << c.code;
  }
  // Without a palette the first five colours are drawn.
  setPalette({});
  // 7 modulo 5 is 2, green, and 99 is far above the glowworm limit.
  setDraws({7, 99});
  EXPECT_EQ(describeBubble(Bubble::createFromCodes(7, 0, 0, 0)), made(T::Normal, C::Green, C::None, {kRandomColour}));
}

TEST_F(KeywordCells, OverlayCodesAddTheirDecoration) {
  struct Case {
    int overlay;
    std::vector<int> attachments;
    int tibboState;
    bool chain;
  };
  // The figure's state runs against the order of the codes: overlay 3 sets state 2 and overlay 4
  // sets state 1. A state of -1 means there is no figure.
  const Case cases[] = {
      {0, {}, -1, false},     {1, {kCloud}, -1, false}, {3, {}, 2, false},          {4, {}, 1, false},
      {5, {kNet}, -1, false}, {6, {kIce}, -1, false},   {8, {kOctopus}, -1, false}, {10, {}, -1, true},
  };
  for (const Case& c : cases) {
    Bubble* bubble = Bubble::createFromCodes(2, c.overlay, 0, 0);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(describeBubble(bubble).attachments, c.attachments) << c.overlay;
    EXPECT_EQ(bubble->tibboState, c.tibboState) << c.overlay;
    EXPECT_EQ(bubble->chain, c.chain) << c.overlay;
  }
  testing_support::LogCapture log;
  // An unknown overlay leaves the bubble as its keyword code made it and is reported in the log.
  Bubble* bubble = Bubble::createFromCodes(2, 7, 0, 0);
  EXPECT_EQ(describeBubble(bubble), made(T::Normal, C::Yellow));
  EXPECT_TRUE(log.contains("overlay code 7")) << log.all();
}

// --- Compact cells --------------------------------------------------------------------

struct Decorations {
  // A value of -1 means the decoration is absent. Zero cannot mean that, because 0 is a real jar
  // marker and a real shield angle.
  int ironChain = -1;
  int rope = -1;
  int jarMarker = -1;
  int shieldAngle = -1;
  int shieldStep = 0;
  int vineChain = -1;
  int tibbo = -1;
  int phantom = -1;
  int cover = -1;
  bool chain = false;
  bool minusTwo = false;
  bool plusTwo = false;
  bool fillBooster = false;

  // The comparison covers each field by itself, so a field added later is compared as well. It
  // must then also be filled in decorationsOf and printed below.
  bool operator==(const Decorations&) const = default;
};

Decorations decorationsOf(const Bubble& b) {
  // The values are matched to the fields by position. Most neighbours share a type, so a changed
  // field order would still compile and would mix up the decorations.
  Decorations d{b.ironChainCode,
                b.ropeState,
                b.jarChargeMarker,
                b.shieldAngle,
                b.shieldStep,
                b.vineChainCode,
                b.tibboState,
                b.phantomState,
                b.coverState,
                b.chain,
                b.minusTwo,
                b.plusTwo,
                false};
  // The flag belongs to normal bubbles; for other kinds it stays false.
  if (const NormalBubble* normal = b.asNormalBubble()) d.fillBooster = normal->fillBooster;
  return d;
}

// The test framework uses this to print both sides when a comparison fails. It has to stay in the
// same namespace as the type to be found.
std::ostream& operator<<(std::ostream& out, const Decorations& d) {
  return out << "{iron " << d.ironChain << " rope " << d.rope << " jar " << d.jarMarker << " shield " << d.shieldAngle
             << "/" << d.shieldStep << " vine " << d.vineChain << " tibbo " << d.tibbo << " phantom " << d.phantom
             << " cover " << d.cover << " chain " << d.chain << " -2 " << d.minusTwo << " +2 " << d.plusTwo << " fill "
             << d.fillBooster << "}";
}

Decorations iron(int code) {
  Decorations d;
  d.ironChain = code;
  return d;
}

struct CompactCase {
  // The five numbers stand in the order in which createFromCodesExt takes them.
  int code, extra, colourCode, cover, colourOverride;
  MadeBubble expected;
  Decorations decorations;
  std::vector<std::string> labels;
  // An empty list means the draws of the cell are not counted, because the result does not depend
  // on them.
  std::vector<int> draws = {};  // the board's draws the cell makes, the closing draw included
};

std::vector<CompactCase> compactCases() {
  Decorations none;
  // Each call starts from a bubble without decorations and lets the function change it, so a row
  // names just what differs.
  auto with = [](auto set) {
    Decorations d;
    set(d);
    return d;
  };
  // Compact colours are numbered apart from keyword codes: 0 is blue here, where keyword code 0 is
  // an empty cell. In the row 2, 0, 3 the bubble code makes yellow and the colour code adds green
  // as the second colour. A colour code of -1 adds none, and neither does 5. Some rows show that a
  // code depends on its neighbours: extra code 62 sets the booster flag on bubble code 1 but not
  // on 2, and bubble code 10 is a stone until cover code 49 turns it into a random colour with an
  // iron chain.
  std::vector<CompactCase> cases = {
      // Level colour codes, with a second colour from the colour code.
      {0, 0, -1, 0, -1, made(T::Normal, C::Blue), none, {}},
      {1, 0, -1, 0, -1, made(T::Normal, C::Red), none, {}},
      {2, 0, 3, 0, -1, made(T::Normal, C::Yellow, C::Green), none, {}},
      {3, 0, 0, 0, -1, made(T::Normal, C::Green, C::Blue), none, {}},
      {69, 0, 2, 0, -1, made(T::Normal, C::Purple, C::Yellow), none, {}},
      {70, 0, 5, 0, -1, made(T::Normal, C::Pink), none, {}},
      // Kinds by bubble code.
      {5, 0, -1, 0, -1, made(T::BigBomb), none, {}},
      {6, 0, -1, 0, -1, made(T::Booster7), none, {}},
      {7, 0, -1, 0, -1, made(T::Prop), none, {}},
      {8, 0, -1, 0, -1, made(T::Bomb), none, {}},
      {10, 0, -1, 0, -1, made(T::Stone), none, {}},
      {11, 0, -1, 0, -1, made(T::Thorn), none, {}},
      {12, 0, -1, 0, -1, made(T::Ice), none, {}},
      {13, 0, -1, 0, -1, made(T::PopAssist), none, {}},
      {22, 0, -1, 0, -1, made(T::Bounce), none, {}},
      {43, 0, -1, 0, -1, made(T::Bounce), none, {}},
      // The car takes a level colour (1 + 2 mod 5), drawn before the closing draw.
      {26, 0, -1, 0, -1, made(T::ColourCar, C::Green), none, {}, {2, 0}},
      {63, 0, -1, 0, -1, made(T::Anchor), none, {}},
      {64, 0, -1, 0, -1, made(T::JarDrain), none, {}},
      {65, 0, -1, 0, -1, made(T::Gift), none, {}},
      {68, 0, -1, 0, -1, made(T::Gift), none, {}},
      {72, 0, -1, 0, -1, made(T::Smoke), none, {}},
      {77, 0, -1, 0, -1, made(T::Smoke), none, {}},
      {75, 0, -1, 0, -1, made(T::Crystal), none, {}},
      {78, 0, -1, 0, -1, made(T::Cannon), none, {}},
      {84, 0, -1, 0, -1, made(T::ThornToggle), none, {}},
      {115, 0, -1, 0, -1, made(T::LiveCounter), none, {}},
      {124, 0, -1, 0, -1, made(T::Counter), none, {}},
      {134, 0, -1, 0, -1, made(T::Linked), none, {}},
      {137, 0, -1, 0, -1, made(T::Cracking), none, {}},
      {149, 0, -1, 0, -1, made(T::Rotor), none, {}},
      {156, 0, -1, 0, -1, made(T::Leaf), none, {}},
      {173, 0, -1, 0, -1, made(T::Toggle), none, {}},
      {185, 0, -1, 0, -1, made(T::LineBlaster), none, {}},
      {191, 0, -1, 0, -1, made(T::ConeBlaster), none, {}},
      {201, 0, -1, 0, -1, made(T::ColourFlower), none, {}},
      {202, 0, 2, 0, -1, made(T::MirrorBoss), none, {}},
      {203, 0, 2, 0, -1, made(T::MirrorBossPart), none, {}},
      {204, 0, -1, 0, -1, made(T::Rudder), none, {}},
      {206, 0, -1, 0, -1, made(T::PaintSplash), none, {}},
      {207, 0, -1, 0, -1, made(T::GlowwormNest), none, {}},
      {208, 0, -1, 0, -1, made(T::JarCharge), none, {}},
      {225, 0, -1, 0, -1, made(T::ColourBurst), none, {}},
      // Extra codes that choose the class of a coloured cell.
      {1, 158, -1, 0, -1, made(T::ColourToken), none, {}},
      {1, 157, -1, 0, -1, made(T::Paint), none, {}},
      {1, 132, -1, 0, -1, made(T::ColourFish), none, {}},
      // Iron chains, by bubble code (colour from the colour code) or by cover code (colour from the bubble code).
      {16, 0, 2, 0, -1, made(T::Normal, C::Yellow), iron(16), {}},
      {44, 0, 0, 0, -1, made(T::Normal, C::Blue), iron(44), {}},
      {21, 0, 5, 0, -1, made(T::Normal), iron(21), {}},
      {1, 0, -1, 35, -1, made(T::Normal, C::Red), iron(35), {}},
      // Above 5 the bubble code is a random code: a level colour (1 + 2 mod 5), kept by the closing draw.
      {10, 0, -1, 49, -1, made(T::Normal, C::Green), iron(49), {}, {2, 0}},
      // Extra codes.
      {1, 14, -1, 0, -1, made(T::Normal, C::Red), with([](Decorations& d) { d.minusTwo = true; }), {}},
      {1, 15, -1, 0, -1, made(T::Normal, C::Red), with([](Decorations& d) { d.plusTwo = true; }), {}},
      {1, 51, -1, 0, -1, made(T::Normal, C::Red, C::None, {kGem}), none, {}},
      {1, 62, -1, 0, -1, made(T::Normal, C::Red), with([](Decorations& d) { d.fillBooster = true; }), {}},
      {2, 62, -1, 0, -1, made(T::Normal, C::Yellow), none, {}},
      {1, 86, -1, 0, -1, made(T::Normal, C::Red), with([](Decorations& d) { d.tibbo = 2; }), {}},
      {1, 87, -1, 0, -1, made(T::Normal, C::Red), with([](Decorations& d) { d.tibbo = 1; }), {}},
      {1, 88, -1, 0, -1, made(T::Normal, C::Red), with([](Decorations& d) { d.cover = 2; }), {}},
      {1, 123, -1, 0, -1, made(T::Normal, C::Red, C::None, {kDirt}), none, {}},
      {1, 130, -1, 0, -1, made(T::Normal, C::Red), with([](Decorations& d) { d.phantom = 1; }), {}},
      {1, 131, -1, 0, -1, made(T::Normal, C::Red), with([](Decorations& d) { d.phantom = 2; }), {}},
      {1, 133, -1, 0, -1, made(T::Normal, C::Red, C::None, {kLantern}), none, {}},
      {1, 200, -1, 0, -1, made(T::Normal, C::Red, C::None, {kGlowworms}), none, {}},
      {10, 51, -1, 0, -1, made(T::Stone, C::None, C::None, {kGem}), none, {}},
      {5, 157, -1, 0, -1, made(T::BigBomb), none, {}},
      {1, -1, -1, 0, -1, made(T::Normal, C::Red), none, {}},
      // Codes the factory does not know are shown as numbers.
      {1, 300, -1, 0, -1, made(T::Normal, C::Red), none, {"300"}},
      {10, 132, -1, 0, -1, made(T::Stone), none, {"132"}},
      {1, 0, -1, 300, -1, made(T::Normal, C::Red), none, {"300"}},
      {1, 7, -1, 400, -1, made(T::Normal, C::Red), none, {"7", "400"}},
      {300, 0, -1, 0, -1, made(T::Normal, C::Cyan), none, {"300"}},
      // Cover codes.
      {1, 0, -1, 159, -1, made(T::Normal, C::Red), with([](Decorations& d) { d.rope = 1; }), {}},
      {1, 0, -1, 160, -1, made(T::Normal, C::Red), with([](Decorations& d) { d.rope = 2; }), {}},
      {1, 0, -1, 86, -1, made(T::Normal, C::Red), with([](Decorations& d) { d.tibbo = 2; }), {}},
      {1, 0, -1, 87, -1, made(T::Normal, C::Red), with([](Decorations& d) { d.tibbo = 1; }), {}},
      {1, 0, -1, 210, -1, made(T::Normal, C::Red), with([](Decorations& d) { d.vineChain = 210; }), {}},
      {1, 0, -1, 222, -1, made(T::Normal, C::Red), with([](Decorations& d) { d.vineChain = 222; }), {}},
      {1, 0, -1, 223, -1, made(T::Normal, C::Red, C::None, {kFly}), none, {}},
      {1, 0, -1, 224, -1, made(T::Normal, C::Red), with([](Decorations& d) { d.chain = true; }), {}},
      // Cover codes 14 and 15 stand for the extra code.
      {1, 51, -1, 15, -1, made(T::Normal, C::Red), with([](Decorations& d) { d.plusTwo = true; }), {}},
      {1, 300, -1, 14, -1, made(T::Normal, C::Red), with([](Decorations& d) { d.minusTwo = true; }), {}},
  };
  // The markers do not rise with the cover code: 161 gives 3, 162 gives 0 and 166 gives 5. The
  // table is indexed by the cover code minus 161.
  const int jarMarkers[] = {3, 0, 2, 4, 1, 5};
  for (int cover = 161; cover <= 166; ++cover)
    cases.push_back({1,
                     0,
                     -1,
                     cover,
                     -1,
                     made(T::Normal, C::Red),
                     with([&](Decorations& d) { d.jarMarker = jarMarkers[cover - 161]; }),
                     {}});
  // Codes 167 to 169 and 170 to 172 go through the same three angles. The two halves differ in the
  // direction of the step.
  const int shieldAngles[] = {0, 120, 60, 0, 120, 60};
  for (int cover = 167; cover <= 172; ++cover)
    cases.push_back({1,
                     0,
                     -1,
                     cover,
                     -1,
                     made(T::Normal, C::Red),
                     with([&](Decorations& d) {
                       d.shieldAngle = shieldAngles[cover - 167];
                       // For example, 168 gives angle 120 with step -1, and 171 gives angle 120
                       // with step 1.
                       d.shieldStep = cover <= 169 ? -1 : 1;
                     }),
                     {}});
  return cases;
}

using CompactCells = BubbleFactoryTest;

TEST_F(CompactCells, EachTupleGivesItsKindColoursDecorationsAndNumberLabels) {
  for (const CompactCase& c : compactCases()) {
    const std::string what = "cell " + std::to_string(c.code) + "/" + std::to_string(c.extra) + "/" +
                             std::to_string(c.colourCode) + "/" + std::to_string(c.cover);
    testing_support::LogCapture log;
    // The pool is set anew for each tuple, so draws left by one cell cannot change the next.
    setDraws(c.draws);
    Bubble* bubble = Bubble::createFromCodesExt(c.code, c.extra, c.colourCode, c.cover, c.colourOverride, 0, 0);
    expectMade(bubble, c.expected, log, what);
    // Just the rows that script their draws are held to an exact count.
    if (!c.draws.empty()) {
      EXPECT_EQ(drawsLeft(), 0) << what;
    }
    // expectMade has already reported a missing bubble; this skips the checks that would read it.
    if (bubble == nullptr) continue;
    EXPECT_EQ(decorationsOf(*bubble), c.decorations) << what;
    EXPECT_EQ(bubbleLabels(bubble), c.labels) << what;
  }
}

TEST_F(CompactCells, NumberLabelsUseTheDigitAtlasInTheirCodesColour) {
  // Neither extra code 7 nor cover code 400 is known, so the bubble carries one label for each.
  Bubble* bubble = Bubble::createFromCodesExt(1, 7, -1, 400, -1, 0, 0);
  ASSERT_NE(bubble, nullptr);
  std::vector<engine::Color3B> colours;
  for (engine::Node* child : bubble->getChildren())
    if (auto* label = dynamic_cast<engine::Label*>(child)) {
      EXPECT_EQ(label->getKind(), engine::Label::Kind::CharMap);
      EXPECT_EQ(label->getContentSize().height, 42.0f);
      colours.push_back(label->getColor());
    }
  // The extra code comes first in red and the cover code second in green. The colours tell which
  // of the two fields was not understood.
  EXPECT_EQ(colours, (std::vector<engine::Color3B>{{255, 0, 0}, {0, 255, 0}}));
}

TEST_F(CompactCells, BlasterParametersFollowTheirCode) {
  // The angle falls by 60 degrees with each code and wraps below zero: 189 gives 0 and 190 gives
  // 300.
  const int angles[] = {240, 180, 120, 60, 0, 300};
  for (int code = 185; code <= 190; ++code) {
    auto* blaster = dynamic_cast<LineBlasterBubble*>(Bubble::createFromCodesExt(code, 0, -1, 0, -1, 0, 0));
    ASSERT_NE(blaster, nullptr) << code;
    EXPECT_EQ(blaster->angle, angles[code - 185]);
  }
  for (int code : {191, 192}) {
    auto* cone = dynamic_cast<ConeBlasterBubble*>(Bubble::createFromCodesExt(code, 0, -1, 0, -1, 0, 0));
    ASSERT_NE(cone, nullptr) << code;
    // The variant skips 2: code 191 gives 1 and code 192 gives 3.
    EXPECT_EQ(cone->variant, code == 191 ? 1 : 3);
  }
}

TEST_F(CompactCells, MovesChangeIsOneToThreeEitherWay) {
  std::set<int> seen;
  // The change comes from the C generator, so a range of fixed seeds is tried to reach all six
  // values.
  for (unsigned seed = 1; seed <= 60; ++seed) {
    // The closing draw comes from the pool, so the C generator keeps its seed.
    setDraws({0});
    engine::Random::seed(seed);
    Bubble* bubble = Bubble::createFromCodesExt(1, 209, -1, 0, -1, 0, 0);
    ASSERT_NE(bubble, nullptr);
    seen.insert(bubble->movesChange);
    EXPECT_TRUE(bubbleLabels(bubble).empty());
  }
  // Comparing the whole set proves two things at once: each of the six values turned up, and 0
  // never did.
  EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 1, 2, 3}));
}

// --- Random-colour cells and the remembered colour -------------------------------------

using RandomColourCells = BubbleFactoryTest;

TEST_F(RandomColourCells, GroupPalettesOfThreeOrMoreColoursAreUsedSmallerOnesFallBackToTheLevel) {
  // The level palette has two colours, so a fallback to it can be told from the three colours of
  // group 1.
  setPalette({C::Red, C::Yellow});
  LevelStore::tibboPopRandomColors[1] = {C::Pink, C::Orange, C::Cyan};
  LevelStore::tibboPopRandomColors[3] = {C::Pink, C::Orange};
  struct Case {
    int code;
    std::vector<int> draws;  // the cell's draw, its glowworm draw, the closing draw
    C colour;
  };
  // Code 28 with draw 2 takes index 2 of its own list, cyan. For code 52 the list is too short, so
  // draw 1 picks yellow from the level. For code 61, 3 modulo 2 is 1, yellow again. The 50 in the
  // middle adds no glowworms.
  const Case cases[] = {
      {28, {2, 50, 0}, C::Cyan},    // group 1: its own palette
      {52, {1, 50, 0}, C::Yellow},  // group 3: two colours only, the level's palette
      {27, {0, 50, 0}, C::Red},     // group 0 has no palette
      {61, {3, 50, 0}, C::Yellow},  // group 12
  };
  for (const Case& c : cases) {
    setDraws(c.draws);
    Bubble* bubble = Bubble::createFromCodesExt(c.code, 0, -1, 0, -1, 0, 0);
    EXPECT_EQ(describeBubble(bubble), made(T::Normal, c.colour, C::None, {kRandomColour})) << c.code;
    EXPECT_EQ(drawsLeft(), 0) << c.code;
  }
  // Draw 0 picks pink from the list of group 1, and 2 is below the glowworm limit of 3.
  setDraws({0, 2, 0});
  EXPECT_EQ(describeBubble(Bubble::createFromCodesExt(28, 0, -1, 0, -1, 0, 0)),
            made(T::Normal, C::Pink, C::None, {kGlowworms, kRandomColour}));
}

TEST_F(RandomColourCells, AGlobalGroupKeepsOneColourForARunOfItsCodeUntilAnotherCellComes) {
  setPalette({C::Red, C::Yellow, C::Green});
  LevelStore::tibboPopRandomIsGlobal[1] = true;
  // The code goes through the whole factory on purpose, because building a cell is what updates
  // the remembered colour.
  auto colourOf = [](int code) {
    const Bubble* bubble = Bubble::createFromCodesExt(code, 0, -1, 0, -1, 0, 0);
    return describeBubble(bubble).colour;
  };
  // Each cell takes three draws: colour, glowworms and the closing one. The second cell draws 2,
  // which would be green, but keeps the yellow of the first.
  setDraws({1, 50, 2, 2, 50, 0});
  EXPECT_EQ(colourOf(28), static_cast<int>(C::Yellow));
  EXPECT_EQ(colourOf(28), static_cast<int>(C::Yellow)) << "a draw is still made, the remembered colour wins";
  EXPECT_EQ(drawsLeft(), 0);

  // The plain cell between takes just the closing draw, so seven values cover the three cells.
  // After it the draw of 2 counts again and gives green.
  setDraws({1, 50, 2, 0, 2, 50, 0});
  EXPECT_EQ(colourOf(28), static_cast<int>(C::Yellow));
  EXPECT_EQ(colourOf(1), static_cast<int>(C::Red)) << "a plain colour cell between";
  EXPECT_EQ(colourOf(28), static_cast<int>(C::Green)) << "breaks the run";
  EXPECT_EQ(drawsLeft(), 0);

  // The last colour kept was green. The first cell still comes out yellow from its own draw, so a
  // group that is not global does not look at it.
  LevelStore::tibboPopRandomIsGlobal[1] = false;
  setDraws({1, 50, 2, 2, 50, 0});
  EXPECT_EQ(colourOf(28), static_cast<int>(C::Yellow));
  EXPECT_EQ(colourOf(28), static_cast<int>(C::Green)) << "a group that is not global draws every cell";
}

TEST_F(RandomColourCells, AnOverrideTakesOverWhenTheLevelHasMoreThanThreeRandomIds) {
  setPalette({C::Red, C::Yellow, C::Green, C::Blue});
  struct Case {
    int colourOverride;
    std::set<int> randomIds;
    std::vector<int> draws;
    C colour;
  };
  // Draw 0 picks red from the palette, so red means that the override had no effect. The row with
  // override 4 takes one value more than the others: its second value, 3, picks blue.
  const Case cases[] = {
      {2, {1, 2, 3, 4}, {0, 50, 0}, C::Yellow},  {9, {1, 2, 3, 4}, {0, 50, 0}, C::Green},  // 9 wraps to 3
      {4, {1, 2, 3, 4}, {0, 3, 50, 0}, C::Blue},  // level code 4 has no colour: drawn again with the override's code
      {2, {1, 2, 3}, {0, 50, 0}, C::Red},         // three ids are not enough
      {-1, {1, 2, 3, 4}, {0, 50, 0}, C::Red},
  };
  for (const Case& c : cases) {
    LevelStore::randomIds = c.randomIds;
    setDraws(c.draws);
    EXPECT_EQ(describeBubble(Bubble::createFromCodesExt(27, 0, -1, 0, c.colourOverride, 0, 0)).colour,
              static_cast<int>(c.colour))
        << c.colourOverride;
    EXPECT_EQ(drawsLeft(), 0) << c.colourOverride;
  }
}

TEST_F(RandomColourCells, ARandomGroupSecondColourIsDrawnUntilItDiffersFromTheFirst) {
  setPalette({C::Blue, C::Blue, C::Red});
  // Group 0 remembers its first draw, so a second colour equal to the first stays.
  setDraws({0, 0});
  // Bubble code 0 is blue, and the drawn index 0 is blue too. The two values are the group's draw
  // and the closing draw, so no redraw took place.
  EXPECT_EQ(describeBubble(Bubble::createFromCodesExt(0, 0, 7, 0, -1, 0, 0)), made(T::Normal, C::Blue, C::Blue));
  EXPECT_EQ(drawsLeft(), 0);
  // A group that does not remember draws again.
  LevelStore::tibboPopRandomColors[1] = {C::Blue, C::Blue, C::Green};
  // The first two draws hit the two blue entries and are rejected, the third picks green, and the
  // last value is the closing draw.
  setDraws({0, 1, 2, 0});
  EXPECT_EQ(describeBubble(Bubble::createFromCodesExt(0, 0, 28, 0, -1, 0, 0)), made(T::Normal, C::Blue, C::Green));
  EXPECT_EQ(drawsLeft(), 0);
}

// --- Configuration cells -----------------------------------------------------------------

BubbleConfigData config(int type, int colour = 0, int colour2 = 0, std::vector<int> tops = {}, int param = 0) {
  BubbleConfigData record;
  // Column 5 and row 6 are fixed and differ from each other, so the tests can check that the
  // record's cell reaches the bubble.
  record.col = 5;
  record.row = 6;
  record.type = type;
  record.color = colour;
  record.color2 = colour2;
  record.param = param;
  // The attachment ids keep the order of the list; the second number of each entry is -1
  // throughout.
  for (int id : tops) record.tops.push_back({id, -1});
  return record;
}

using ConfigCells = BubbleFactoryTest;

TEST_F(ConfigCells, EachKindOfTheFormatIsMadeAndOthersGiveNothing) {
  // This local set hides the helper of the same name, which is why the calls below are written
  // with a leading double colon.
  const std::set<int> made = {1,  2,  3,  4,  6,  7,  11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 25,
                              52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67};
  for (int type = -1; type <= 70; ++type) {
    testing_support::LogCapture log;
    // Colour 2 is passed for each kind. It shows as yellow on the normal bubble and does not
    // change what is expected of the others.
    Bubble* bubble = Bubble::createFromConfig(config(type, 2, 0));
    if (made.count(type) == 0) {
      // A number outside the set gives null and not a placeholder bubble, unlike the keyword and
      // compact codes.
      EXPECT_EQ(bubble, nullptr) << type;
      continue;
    }
    // A colour car starts red whatever the record's colour.
    const MadeBubble expected = type == 1    ? ::made(T::Normal, C::Yellow)
                                : type == 25 ? ::made(T::ColourCar, C::Red)
                                             : ::made(static_cast<T>(type));
    expectMade(bubble, expected, log, "kind " + std::to_string(type));
    if (bubble == nullptr) continue;
    EXPECT_EQ(bubble->column, 5);
    EXPECT_EQ(bubble->row, 6);
  }
  // In a record 3 is green and 4 is blue, as with the keyword codes, and 0 means no colour.
  EXPECT_EQ(describeBubble(Bubble::createFromConfig(config(1, 3, 4))), ::made(T::Normal, C::Green, C::Blue));
}

TEST_F(ConfigCells, AttachmentsSetTheirFlagsAndRandomColoursAreRedrawnUntilTheyDiffer) {
  setPalette({C::Red, C::Yellow, C::Green});
  struct Case {
    BubbleConfigData record;
    std::vector<int> draws;
    MadeBubble expected;
  };
  // In the second row, draw 1 is yellow like the second colour and is rejected, 0 gives red, and 3
  // just misses the glowworms. In the fourth row, 2 is green like the first colour and 4 modulo 3
  // gives yellow; a second colour makes no glowworm draw. In the row with both, 1 gives yellow, 50
  // no glowworms, the next 1 repeats yellow, and 3 modulo 3 gives red.
  const Case cases[] = {
      {config(1, 1, 0, {kGem, kDirt}), {}, made(T::Normal, C::Red, C::None, {kGem, kDirt})},
      {config(1, 1, 2, {kRandomColour}), {1, 0, 3}, made(T::Normal, C::Red, C::Yellow, {kRandomColour})},
      {config(1, 1, 2, {kRandomColour}), {2, 2}, made(T::Normal, C::Green, C::Yellow, {kGlowworms, kRandomColour})},
      {config(1, 3, 0, {kRandomSecond}), {2, 4}, made(T::Normal, C::Green, C::Yellow, {kRandomSecond})},
      // Both: the first colour differs from the old second colour, the new second colour from the new first.
      {config(1, 1, 1, {kRandomColour, kRandomSecond}),
       {1, 50, 1, 3},
       made(T::Normal, C::Yellow, C::Red, {kRandomColour, kRandomSecond})},
      {config(2, 0, 0, {kIce, 4}), {}, made(T::Stone, C::None, C::None, {kIce, 4})},
  };
  for (const Case& c : cases) {
    setDraws(c.draws);
    EXPECT_EQ(describeBubble(Bubble::createFromConfig(c.record)), c.expected) << c.expected;
    EXPECT_EQ(drawsLeft(), 0) << c.expected;
  }
}

TEST_F(ConfigCells, GlowwormChanceGrowsWithThePlaysOfABossLevel) {
  struct Case {
    int mode, playTimes, rate, draw;
    bool glowworms;
  };
  // The rows come in pairs on both sides of the limit, since a draw has to be below it. With one
  // play and a rate of 0 the limit is 1 x 5 + 0 = 5, so 4 gives glowworms and 5 does not.
  const Case cases[] = {
      {0, 5, 13, 2, true},  {0, 5, 13, 3, false},   // 3 percent outside boss levels
      {4, 2, 13, 22, true}, {4, 2, 13, 23, false},  // 2 x 5 + 13 percent
      {4, 1, 0, 4, true},   {4, 1, 0, 5, false},
  };
  for (const Case& c : cases) {
    LevelStore::mode = c.mode;
    LayerGameplay::levelPlayTimes = c.playTimes;
    LevelStore::defeatData.glowwormRate = c.rate;
    // The first value picks the colour; the second is the one compared with the limit.
    setDraws({0, c.draw});
    const MadeBubble result = describeBubble(Bubble::createFromConfig(config(1, 0, 0, {kRandomColour})));
    EXPECT_EQ(std::count(result.attachments.begin(), result.attachments.end(), kGlowworms), c.glowworms ? 1 : 0)
        << c.mode << " " << c.playTimes << " " << c.draw;
  }
}

TEST_F(ConfigCells, TibboFacingAndAlienStateComeWithTheirAttachments) {
  struct Case {
    int param;
    std::set<int> tibboStates;
  };
  // Parameter 1 fixes state 1 and 0 fixes state 2. With 7 the state is random, so either one is
  // accepted.
  const Case cases[] = {{1, {1}}, {0, {2}}, {7, {1, 2}}};
  for (const Case& c : cases)
    for (unsigned seed = 1; seed <= 8; ++seed) {
      engine::Random::seed(seed);
      Bubble* bubble = Bubble::createFromConfig(config(1, 1, 0, {kTibbo}, c.param));
      ASSERT_NE(bubble, nullptr);
      EXPECT_EQ(c.tibboStates.count(bubble->tibboState), 1u) << c.param << ": " << bubble->tibboState;
    }
  Bubble* alien = Bubble::createFromConfig(config(1, 1, 0, {kAlien}));
  // The attachment alone sets this state; the record has no field of its own for it here.
  EXPECT_EQ(alien->alienState, 1);
  EXPECT_EQ(describeBubble(alien).attachments, std::vector<int>{kAlien});
}

TEST_F(ConfigCells, AttachmentIdsOutsideTheFlagsAreSkippedWithALogLine) {
  testing_support::LogCapture log;
  // The highest id in use in these tables is 37, so 38 is the first one past the end. The cloud
  // stands between bad ids to show that skipping one does not stop the rest.
  Bubble* bubble = Bubble::createFromConfig(config(1, 1, 0, {-1, kCloud, 38, 1000}));
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(describeBubble(bubble).attachments, std::vector<int>{kCloud});
  EXPECT_TRUE(log.contains("attachment 38")) << log.all();
  EXPECT_TRUE(log.contains("attachment -1")) << log.all();
}

// --- Palettes that cannot give another colour ---------------------------------------------

using OneColourPalettes = BubbleFactoryTest;

TEST_F(OneColourPalettes, RedrawsStopAtOnceWhenNoOtherColourCanCome) {
  setPalette({C::Red});
  struct Case {
    std::string what;
    std::function<Bubble*()> make;
    // This is the number of draws the cell may use before it accepts a colour equal to the other
    // one.
    int draws;
    MadeBubble expected;
  };
  // The keyword pair draws once for each colour. The configuration colour takes its draw and the
  // glowworm draw, the second colour alone takes one, and the compact group takes its draw and the
  // closing one.
  const Case cases[] = {
      {"keyword pair", [] { return Bubble::createFromCodes(29, 0, 0, 0); }, 2, made(T::Normal, C::Red, C::Red)},
      {"configuration colour", [] { return Bubble::createFromConfig(config(1, 2, 1, {kRandomColour})); }, 2,
       made(T::Normal, C::Red, C::Red, {kRandomColour})},
      {"configuration second colour", [] { return Bubble::createFromConfig(config(1, 1, 0, {kRandomSecond})); }, 1,
       made(T::Normal, C::Red, C::Red, {kRandomSecond})},
      {"compact group second colour", [] { return Bubble::createFromCodesExt(1, 0, 28, 0, -1, 0, 0); }, 2,
       made(T::Normal, C::Red, C::Red)},
  };
  for (const Case& c : cases) {
    // Each value is 7, which picks red from a palette of one and adds no glowworms. Twenty values
    // leave room to see a redraw that goes on too long.
    setDraws(std::vector<int>(20, 7));
    EXPECT_EQ(describeBubble(c.make()), c.expected) << c.what;
    EXPECT_EQ(20 - drawsLeft(), c.draws) << c.what;
  }
}

TEST_F(OneColourPalettes, ARememberedColourEqualToTheFirstStopsTheRedraw) {
  setPalette({C::Red, C::Blue});
  // This sets the state as if a cell with code 7 had just been drawn in blue.
  Bubble::lastRandomGroupCode = 7;
  Bubble::lastRandomGroupColour = C::Blue;
  // Draw 0 would pick red from the palette, so the expected blue shows that the remembered colour
  // wins. Drawing again could not change it, and the second colour stays equal to the first.
  setDraws(std::vector<int>(20, 0));
  EXPECT_EQ(describeBubble(Bubble::createFromCodesExt(0, 0, 7, 0, -1, 0, 0)), made(T::Normal, C::Blue, C::Blue));
  EXPECT_EQ(20 - drawsLeft(), 2) << "the remembered colour's draw and the closing draw";
}

TEST_F(OneColourPalettes, AGroupListOfOneColourStopsTheRedrawThoughTheLevelHasMore) {
  setPalette({C::Red, C::Blue});
  // Three entries are enough for the group's list to be used, even if they are all the same
  // colour. Draw 1 would be blue in the level palette, so the red result shows which list was
  // taken.
  LevelStore::tibboPopRandomColors[1] = {C::Red, C::Red, C::Red};
  setDraws(std::vector<int>(20, 1));
  EXPECT_EQ(describeBubble(Bubble::createFromCodesExt(1, 0, 28, 0, -1, 0, 0)), made(T::Normal, C::Red, C::Red));
  EXPECT_EQ(20 - drawsLeft(), 2) << "the group's draw and the closing draw";
  // With a second colour in the list the redraw goes on until it comes.
  LevelStore::tibboPopRandomColors[1] = {C::Red, C::Red, C::Green};
  // Draws 0, 1 and 3 all land on a red entry, as 3 modulo 3 is 0. Then 5 modulo 3 is 2, green, and
  // the last value is the closing draw.
  setDraws({0, 1, 3, 5, 0});
  EXPECT_EQ(describeBubble(Bubble::createFromCodesExt(1, 0, 28, 0, -1, 0, 0)), made(T::Normal, C::Red, C::Green));
  EXPECT_EQ(drawsLeft(), 0);
}

TEST_F(OneColourPalettes, AnEmptyPoolThatRepeatsItselfStillBuilds) {
  // With the pool empty and the clock standing still every draw gives the same value.
  setPalette({C::Red, C::Blue});
  // A loop that redraws until the colours differ would never end on a repeated value. Returning at
  // all is what is checked here, so the colours are left open.
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(Bubble::createFromCodes(29, 0, 0, 0), nullptr);
    ASSERT_NE(Bubble::createFromConfig(config(1, 0, 0, {kRandomColour, kRandomSecond})), nullptr);
    ASSERT_NE(Bubble::createFromCodesExt(1, 0, 28, 0, -1, 0, 0), nullptr);
  }
}

// --- Random booster bubbles and the stone maker ----------------------------------------------

using BoosterAndStoneMakers = BubbleFactoryTest;

TEST_F(BoosterAndStoneMakers, EachBoosterKindTakesAFifthOfTheDraws) {
  // The draw is taken modulo 100 and split into steps of 20. The rows test both ends of each step,
  // and 1234 becomes 34, which lies in the second one.
  const std::pair<int, T> cases[] = {{0, T::Rainbow}, {19, T::Rainbow}, {20, T::Booster7},  {39, T::Booster7},
                                     {40, T::Prop},   {59, T::Prop},    {60, T::BigBomb},   {79, T::BigBomb},
                                     {80, T::Laser},  {99, T::Laser},   {1234, T::Booster7}};
  for (const auto& [draw, kind] : cases) {
    setDraws({draw});
    Bubble* bubble = Bubble::createRandomBoosterBubble();
    ASSERT_NE(bubble, nullptr) << draw;
    EXPECT_EQ(bubble->kind, static_cast<int>(kind)) << draw;
    EXPECT_EQ(drawsLeft(), 0);
  }
}

TEST_F(BoosterAndStoneMakers, OnlyTheStoneIsMadeByKind) {
  // The loop covers the whole range of kinds, so a kind that createByKind learns to make later
  // will fail here until it is added.
  for (int kind = 0; kind < kBubbleTypeCount; ++kind) {
    Bubble* bubble = Bubble::createByKind(static_cast<T>(kind));
    if (kind == static_cast<int>(T::Stone)) {
      ASSERT_NE(bubble, nullptr);
      EXPECT_EQ(bubble->kind, kind);
    } else {
      EXPECT_EQ(bubble, nullptr) << kind;
    }
  }
}

}  // namespace

namespace {

// --- Codes from damaged files --------------------------------------------------------------

using DamagedCells = BubbleFactoryTest;

// A code without a meaning gives the documented bubble, a surprise bubble showing a
// keyword code, a colour-8 bubble numbered with a compact code, no bubble for a
// configuration kind (the cell stays empty), and one log line naming the code.
TEST_F(DamagedCells, UnknownCodesGiveTheDocumentedBubbleAndALogLine) {
  setPalette({C::Red, C::Green});
  // A default record is what describeBubble returns for a null bubble, so the rows without a
  // bubble can share the same comparison.
  const MadeBubble none;
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing. The call is delayed
    // until the row's own log capture is running.
    Bubble* (*make)();
    MadeBubble made;
    std::vector<std::string> labels;
    const char* logged;  // nullptr: no log line
  } cases[] = {
      {"keyword 8",
       [] { return Bubble::createFromCodes(8, 0, 1, 2); },
       made(T::Surprise),
       {"8"},
       "keyword cell code 8 "},
      {"keyword -3",
       [] { return Bubble::createFromCodes(-3, 0, 1, 2); },
       made(T::Surprise),
       {"-3"},
       "keyword cell code -3 "},
      {"keyword 96", [] { return Bubble::createFromCodes(96, 0, 1, 2); }, made(T::Surprise), {}, nullptr},
      {"compact 230",
       [] { return Bubble::createFromCodesExt(230, 0, 0, 0, -1, 1, 2); },
       made(T::Normal, C(8)),
       {"230"},
       "compact cell code 230 "},
      {"compact -7",
       [] { return Bubble::createFromCodesExt(-7, 0, 0, 0, -1, 1, 2); },
       made(T::Normal, C(8)),
       {"-7"},
       "compact cell code -7 "},
      {"compact 1",
       [] { return Bubble::createFromCodesExt(1, 0, 0, 0, -1, 1, 2); },
       made(T::Normal, C::Red, C::Blue),
       {},
       nullptr},
      {"config kind 5", [] { return Bubble::createFromConfig(config(5, 1)); }, none, {}, "5/6: kind 5 makes no bubble"},
      {"config kind 51", [] { return Bubble::createFromConfig(config(51)); }, none, {}, "kind 51 makes no bubble"},
      {"config kind -2", [] { return Bubble::createFromConfig(config(-2)); }, none, {}, "kind -2 makes no bubble"},
      {"config kind 0", [] { return Bubble::createFromConfig(config(0)); }, none, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::LogCapture log;
    Bubble* bubble = c.make();
    EXPECT_EQ(describeBubble(bubble), c.made);
    EXPECT_EQ(bubbleLabels(bubble), c.labels);
    if (c.logged) {
      // One line and no more: a bad code must not be reported twice for the same cell.
      EXPECT_EQ(log.lines().size(), 1u) << log.all();
      // The expected keyword and compact texts end in a space, so that code 8 does not match a
      // line about code 80.
      EXPECT_TRUE(log.contains(c.logged)) << log.all();
    } else {
      EXPECT_TRUE(log.lines().empty()) << log.all();
    }
    // The placeholder bubbles are refreshed as well, since a board would do the same with them.
    if (bubble != nullptr) bubble->refresh();
  }
}

// Every code with odd companions: a keyword code always makes a bubble, and a log
// line comes exactly with the surprise bubble that shows the code; every bubble
// made refreshes without harm.
TEST_F(DamagedCells, AnyCodeBuildsAndRefreshesWithoutHarm) {
  const testing_support::LogCapture quiet;  // the sweep logs many unknown codes
  setPalette({C::Red, C::Green});
  // The smallest int is written as a subtraction because 2147483648 does not fit in an int. The
  // other values include codes with a meaning of their own, such as 28 for a random group and 209
  // for the moves change.
  const int odd[] = {-2147483647 - 1, -1, 0, 7, 28, 62, 132, 158, 209, 2147483647};
  for (int code = -3; code <= 230; ++code) {
    SCOPED_TRACE(code);
    testing_support::LogCapture log;
    Bubble* keyword = Bubble::createFromCodes(code, 0, 0, 0);
    ASSERT_NE(keyword, nullptr);
    // Both conditions are needed: code 96 makes a surprise bubble too, but a proper one without a
    // label, and it must not be logged.
    const bool shown = keyword->kind == static_cast<int>(T::Surprise) &&
                       bubbleLabels(keyword) == std::vector<std::string>{std::to_string(code)};
    // The test runs in both directions: a missing log line fails, and so does one for a known
    // code. The space at the end keeps code 1 from matching code 12.
    EXPECT_EQ(log.contains("keyword cell code " + std::to_string(code) + " "), shown) << log.all();
    for (int other : odd) {
      // The odd value goes in as the overlay of a keyword cell, then as extra code, colour code
      // and override of a compact cell, and last as colour code and cover code.
      for (Bubble* bubble :
           {Bubble::createFromCodes(code, other, 0, 0), Bubble::createFromCodesExt(code, other, other, 0, other, 0, 0),
            Bubble::createFromCodesExt(code, 0, other, other, -1, 0, 0)}) {
        if (bubble == nullptr) continue;
        bubble->refresh();
        bubble->refreshMarker();
      }
    }
  }
  for (int type = -2; type <= 70; ++type)
    for (int other : odd) {
      // The odd number is used as both colours, as the first attachment and as the parameter. Ids
      // 12, 13, 14 and 22 add the random colours, the figure and the alien, which have steps of
      // their own in the factory.
      BubbleConfigData record = config(type, other, other, {other, 12, 13, 14, 22}, other);
      // Kinds without a class return null here, which is allowed; the bubbles that are made must
      // also survive a refresh.
      if (Bubble* bubble = Bubble::createFromConfig(record)) bubble->refresh();
    }
}

}  // namespace
