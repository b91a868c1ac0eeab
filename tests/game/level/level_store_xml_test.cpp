// XML levels: cell codes, cells by position, attachment layers, targets, queue,
// palette, jars, row repetition, gem placement and damaged documents.
#include <algorithm>
#include <string>
#include <vector>

#include "game/level/level_store.h"
#include "tests/game/level/level_files_env.h"

namespace {

// Name and text are inserted without escaping, so they must not contain markup characters. This
// form carries lists such as elements and attachment layers.
std::string property(const std::string& name, const std::string& text) {
  return "<property name=\"" + name + "\">" + text + "</property>";
}

// The extra text goes straight into the tag after the value, so it has to begin with a space, as
// in " times=\"3\"".
std::string valueProperty(const std::string& name, const std::string& value, const std::string& extra = "") {
  return "<property name=\"" + name + "\" value=\"" + value + "\"" + extra + "/>";
}

// Width and height are signed and written as given, which lets tests ask for grids that are empty,
// negative or huge.
std::string xmlLevel(int width, int height, const std::string& properties) {
  return "<map width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\">" + properties +
         "</map>";
}

using XmlLevel = LevelFilesTest;

// The first character picks the kind, and for A to E also the colour. A second colour letter fills
// color2, and a second character "2" adds attachment 1, the gem; others, like the 7 of "B7", are
// ignored. Some kinds fall back instead of failing: M with no digit from 1 to 4 gets param 4, and
// Z with no known digit gets type 6. "+7" and a lone "-" give an empty cell.
TEST(XmlBubbleCode, CodesGiveKindsColoursParamsAndAttachments) {
  struct Case {
    const char* code;
    int type;
    int color;
    int color2;
    int param;
    std::vector<int> tops;
  } cases[] = {
      {"0", 0, 0, 0, 0, {}},
      {"A", 1, 1, 0, 0, {}},
      {"B", 1, 3, 0, 0, {}},
      {"C", 1, 4, 0, 0, {}},
      {"D", 1, 6, 0, 0, {}},
      {"E", 1, 2, 0, 0, {}},
      {"A2", 1, 1, 0, 0, {1}},
      {"CA", 1, 4, 1, 0, {}},
      {"EDx", 1, 2, 6, 0, {}},
      {"B7", 1, 3, 0, 0, {}},
      {"@R", 20, 0, 0, 2, {}},
      {"@D", 1, 0, 0, 0, {13, 12}},
      {"@2", 1, 0, 0, 0, {12, 1}},
      {"@", 1, 0, 0, 0, {12}},
      {"@x", 1, 0, 0, 0, {12}},
      {"+-", 19, 0, 0, 2, {}},
      {"+1", 19, 0, 0, 0, {}},
      {"+5", 21, 0, 0, 0, {}},
      {"+7", 0, 0, 0, 0, {}},
      {"+", 0, 0, 0, 0, {}},
      {"-1", 19, 0, 0, 1, {}},
      {"-", 0, 0, 0, 0, {}},
      {"G", 4, 0, 0, 0, {}},
      {"H", 7, 0, 0, 0, {}},
      {"J", 17, 0, 0, 0, {}},
      {"K", 1, 9, 0, 0, {17}},
      {"L", 11, 0, 0, 0, {}},
      {"M1", 12, 0, 0, 0, {}},
      {"M2", 12, 0, 0, 1, {}},
      {"M3", 12, 0, 0, 2, {}},
      {"M4", 12, 0, 0, 3, {}},
      {"M", 12, 0, 0, 4, {}},
      {"M7", 12, 0, 0, 4, {}},
      {"N", 14, 0, 0, 0, {}},
      {"O", 18, 0, 0, 0, {}},
      {"P", 2, 0, 0, 0, {}},
      {"Q", 58, 0, 0, 0, {}},
      {"R", 20, 0, 0, 0, {}},
      {"R1", 20, 0, 0, 0, {}},
      {"R2", 20, 0, 0, 3, {}},
      {"T", 59, 0, 0, 0, {}},
      {"V", 57, 0, 0, 0, {}},
      {"W", 55, 0, 0, 0, {}},
      {"X", 16, 0, 0, 0, {}},
      {"Y", 56, 0, 0, 0, {}},
      {"Z1", 60, 0, 0, 0, {}},
      {"Z2", 61, 0, 0, 0, {}},
      {"Z3", 62, 0, 0, 0, {}},
      {"Z4", 63, 0, 0, 0, {}},
      {"Z5", 64, 0, 0, 0, {}},
      {"Z6", 66, 0, 0, 0, {}},
      {"Z7", 67, 0, 0, 0, {}},
      {"Z8", 15, 0, 0, 0, {}},
      {"Z9", 6, 0, 0, 0, {}},
      {"Z", 6, 0, 0, 0, {}},
      // Codes of no kind of the format are empty cells.
      {"", 0, 0, 0, 0, {}},
      {"a", 0, 0, 0, 0, {}},
      {"9", 0, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const BubbleConfigData cell = LevelStore::parseXmlBubbleCode(c.code);
    EXPECT_EQ(cell.type, c.type);
    EXPECT_EQ(cell.color, c.color);
    EXPECT_EQ(cell.color2, c.color2);
    EXPECT_EQ(cell.param, c.param);
    // The order of the attachments is compared too: "@D" must give 13 before 12.
    EXPECT_EQ(topTypes(cell), c.tops);
    // A code says nothing about its place, so column and row stay 0 until the level reader sets
    // them.
    EXPECT_EQ(cell.col, 0);
    EXPECT_EQ(cell.row, 0);
  }
  // The direction of "@M" is random, so only its range can be checked. Repeating the call makes a
  // value outside 0 to 3 more likely to show up.
  for (int i = 0; i < 40; ++i) {
    const BubbleConfigData arrow = LevelStore::parseXmlBubbleCode("@M");
    EXPECT_EQ(arrow.type, 12);
    EXPECT_TRUE(arrow.param >= 0 && arrow.param <= 3) << "the direction is drawn while reading";
  }
}

TEST_F(XmlLevel, CellsFillTheGridRowByRow) {
  // Element i goes to column i % width and row i / width, so with width 3 the fourth element lands
  // at column 0, row 1. The "0" in third place is stored as a cell of type 0 and is not skipped.
  ASSERT_TRUE(LevelStore::parseXmlLevel(
      2001, xmlLevel(3, 2, property("elements", "A2;B;0;CA") + valueProperty("target", "baby:1"))));
  const auto& cells = LevelStore::bubbleCoinfigDatas;
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ((std::vector<int>{cells[0].col, cells[0].row, cells[0].type, cells[0].color}),
            (std::vector<int>{0, 0, 1, 1}));
  EXPECT_EQ(topTypes(cells[0]), (std::vector<int>{1}));
  EXPECT_EQ((std::vector<int>{cells[1].col, cells[1].row, cells[1].color}), (std::vector<int>{1, 0, 3}));
  EXPECT_EQ((std::vector<int>{cells[2].col, cells[2].row, cells[2].type}), (std::vector<int>{2, 0, 0}));
  EXPECT_EQ((std::vector<int>{cells[3].col, cells[3].row, cells[3].color, cells[3].color2}),
            (std::vector<int>{0, 1, 4, 1}));
  EXPECT_EQ(storedGemCount(), 1) << "the gem of the elements meets the goal; none is placed";
  EXPECT_EQ(LevelStore::cx, 3);
  EXPECT_EQ(LevelStore::cy, 2);

  ASSERT_TRUE(LevelStore::parseXmlLevel(2001, xmlLevel(2, 3, property("elements", "A;B;C;D;E"))));
  std::vector<int> cols, rows;
  for (const BubbleConfigData& cell : LevelStore::bubbleCoinfigDatas) {
    cols.push_back(cell.col);
    rows.push_back(cell.row);
  }
  EXPECT_EQ(cols, (std::vector<int>{0, 1, 0, 1, 0}));
  EXPECT_EQ(rows, (std::vector<int>{0, 0, 1, 1, 2}));

  // A second list goes on after the first: no two cells share a place.
  ASSERT_TRUE(LevelStore::parseXmlLevel(
      2001, xmlLevel(2, 2, property("elements", "A;B;C") + property("elements", "D;E") + property("frozens", ";;;a"))));
  cols.clear();
  rows.clear();
  for (const BubbleConfigData& cell : LevelStore::bubbleCoinfigDatas) {
    cols.push_back(cell.col);
    rows.push_back(cell.row);
  }
  // The count runs on over both lists, so D and E are elements 3 and 4. With two columns E lands
  // in row 2, although the height is given as 2.
  EXPECT_EQ(cols, (std::vector<int>{0, 1, 0, 1, 0}));
  EXPECT_EQ(rows, (std::vector<int>{0, 0, 1, 1, 2}));
  EXPECT_EQ(topTypes(LevelStore::bubbleCoinfigDatas[3]), (std::vector<int>{3})) << "the fourth cell of the whole list";
  EXPECT_EQ(LevelStore::bubbleCoinfigDatas[3].color, 6);
}

// Item n of a layer belongs to cell n, so the leading semicolon in each case skips cell 0 and aims
// at cell 1. Most letters add one attachment. The three switch letters add the same attachment 14
// and differ in param, and "m" of the chameleons adds none but changes the type to 25. Layer names
// are case-sensitive.
TEST_F(XmlLevel, AttachmentLayersApplyByPosition) {
  struct Case {
    std::string layer;
    std::string items;
    std::vector<int> tops1;  // attachments of cell 1
    int type1;
    int param1;
  } cases[] = {
      {"flyings", ";f", {0}, 1, 0},
      {"coverings", ";b", {2}, 1, 0},
      {"frozens", ";a", {3}, 1, 0},
      {"locks", ";g", {5}, 1, 0},
      {"helpers", ";h", {11}, 1, 0},
      {"producers", ";i", {15}, 1, 0},
      {"producers", ";j", {16}, 1, 0},
      {"masks", ";k", {18}, 1, 0},
      {"wings", ";l", {19}, 1, 0},
      {"unionCoverings", ";o", {20}, 1, 0},
      {"unionCoverings", ";n", {21}, 1, 0},
      {"dCoverings", ";p", {22}, 1, 0},
      {"switchs", ";c", {14}, 1, 0},
      {"switchs", ";d", {14}, 1, 1},
      {"switchs", ";e", {14}, 1, 2},
      {"chameleons", ";m", {}, 25, 0},
      // Letters of another layer, longer items and items past the cells change nothing.
      {"frozens", ";f", {}, 1, 0},
      {"frozens", ";aa", {}, 1, 0},
      {"Frozens", ";a", {}, 1, 0},
      {"frozens", ";;;;;;a", {}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer + " " + c.items);
    ASSERT_TRUE(
        LevelStore::parseXmlLevel(2001, xmlLevel(3, 1, property("elements", "A;CE;B") + property(c.layer, c.items))));
    const auto& cells = LevelStore::bubbleCoinfigDatas;
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_TRUE(cells[0].tops.empty());
    EXPECT_EQ(topTypes(cells[1]), c.tops1);
    EXPECT_EQ(cells[1].type, c.type1);
    EXPECT_EQ(cells[1].param, c.param1);
    EXPECT_EQ(cells[1].color, 4) << "colours stay";
    EXPECT_EQ(cells[1].color2, 2);
  }

  // The empty middle item adds nothing but still counts as a position, so the second "a" reaches
  // cell 2 and not cell 1.
  ASSERT_TRUE(
      LevelStore::parseXmlLevel(2001, xmlLevel(3, 1, property("elements", "A;A;A") + property("frozens", "a;;a"))));
  EXPECT_EQ(topTypes(LevelStore::bubbleCoinfigDatas[0]), (std::vector<int>{3}));
  EXPECT_TRUE(LevelStore::bubbleCoinfigDatas[1].tops.empty());
  EXPECT_EQ(topTypes(LevelStore::bubbleCoinfigDatas[2]), (std::vector<int>{3}));

  // Properties are applied in document order, and a layer changes only cells that already exist.
  // Elements must therefore come before their layers.
  ASSERT_TRUE(
      LevelStore::parseXmlLevel(2001, xmlLevel(3, 1, property("frozens", "a;;a") + property("elements", "A;A;A"))));
  for (const BubbleConfigData& cell : LevelStore::bubbleCoinfigDatas)
    EXPECT_TRUE(cell.tops.empty()) << "a layer before the cells";

  ASSERT_TRUE(LevelStore::parseXmlLevel(2001, xmlLevel(1, 1, property("elements", "+1") + property("switchs", "e"))));
  EXPECT_EQ(topTypes(LevelStore::bubbleCoinfigDatas[0]), (std::vector<int>{14}));
  EXPECT_EQ(LevelStore::bubbleCoinfigDatas[0].param, 2) << "the switch replaces the code's parameter";
}

// The word before the colon picks the mode. An unknown word, an empty target or one with three
// parts gives mode 5. A number counts as the boss goal for "boss" and as the number of gems for
// "baby"; "baby:all" places none.
TEST_F(XmlLevel, TargetsSetTheMode) {
  struct Case {
    std::string target;
    int mode;
    int bossGoal;
    int gems;
  } cases[] = {
      {"bubble:all", 0, 42, 0}, {"path:all", 1, 42, 0},     {"wheel:1", 6, 42, 0},  {"boss:3", 7, 3, 0},
      {"boss", 7, 42, 0},       {"baby", 2, 42, 0},         {"baby:all", 2, 42, 0}, {"baby:3", 2, 42, 3},
      {"gems:2", 5, 42, 0},     {"bubble:all:x", 5, 42, 0}, {"", 5, 42, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    // The filled store holds a boss goal of 42, so 42 in the table means that the target left the
    // goal alone. "boss" without a number does so too.
    fillStore();
    ASSERT_TRUE(LevelStore::parseXmlLevel(
        2001, xmlLevel(4, 1, property("elements", "A;B;C;E") + valueProperty("target", c.target))));
    EXPECT_EQ(LevelStore::mode, c.mode);
    EXPECT_EQ(LevelStore::defeatThrowData.bossGoal, c.bossGoal);
    EXPECT_EQ(storedGemCount(), c.gems);
  }
}

TEST_F(XmlLevel, GemPlacementReachesTheGoalOnNormalBubbles) {
  // A2 already brings one gem, so two more are placed to reach 3. P and H are not of type 1 and
  // must not receive any.
  ASSERT_TRUE(LevelStore::parseXmlLevel(
      2001, xmlLevel(5, 2, property("elements", "A2;B;P;C;E;A;H;B;C;E") + valueProperty("target", "baby:3"))));
  EXPECT_EQ(storedGemCount(), 3);
  for (const BubbleConfigData& cell : LevelStore::bubbleCoinfigDatas) {
    const std::vector<int> tops = topTypes(cell);
    const int gems = static_cast<int>(std::count(tops.begin(), tops.end(), 1));
    // A bubble that has a gem is not chosen again, so the total of 3 means three different
    // bubbles.
    EXPECT_LE(gems, 1);
    if (gems) {
      EXPECT_EQ(cell.type, 1);
    }
  }

  // Too few normal bubbles, or no cells at all: placement ends with what it can.
  struct Case {
    // The goal of a million in these cases can never be met. Placement has to stop once no free
    // normal bubble is left: "A;P;P" ends with one gem, and "P;H" with none.
    std::string elements;
    int gems;
  } cases[] = {{"A;P;P", 1}, {"P;H", 0}, {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elements);
    // For the empty case the elements property is left out completely, so the goal meets a level
    // without cells.
    const std::string props = c.elements.empty() ? "" : property("elements", c.elements);
    ASSERT_TRUE(LevelStore::parseXmlLevel(2001, xmlLevel(3, 1, props + valueProperty("target", "baby:1000000"))));
    EXPECT_EQ(storedGemCount(), c.gems);
  }
}

TEST_F(XmlLevel, QueuePaletteAndJars) {
  // The queue letters are the cell letters but for "D": purple in the queue, pink on the board.
  ASSERT_TRUE(LevelStore::parseXmlLevel(
      2500, xmlLevel(1, 1, property("seqs", "A;D;x;BB;;E;B;C") + valueProperty("chance", "A:50,D:20,Q:5"))));
  // "x", "BB" and the empty item are dropped: a queue item must be exactly one known letter. Both
  // colour lists receive the same queue.
  EXPECT_EQ(colourValues(LevelStore::tmpColors), (std::vector<int>{1, 5, 2, 3, 4}));
  EXPECT_EQ(colourValues(LevelStore::orderColors), (std::vector<int>{1, 5, 2, 3, 4}));
  // The palette reads D as 6, like a cell and unlike the queue. The unknown letter Q is not
  // dropped here but kept as 0.
  EXPECT_EQ(colourValues(LevelStore::randomColors), (std::vector<int>{1, 6, 0}));

  struct Case {
    int level;
    std::string partner;
    std::vector<float> fills;
  } cases[] = {
      {2500, "C:1", {20, 10, 0, 0}},   {2500, "", {20, 0, 0, 0}},       {4, "D", {0, 0, 7, 0}},
      {2500, "C,D:3", {20, 10, 7, 0}}, {2500, "CD,c:1", {20, 0, 0, 0}},
  };
  // The partner letter C fills the second jar with 10 and D the third with 7, with or without a
  // number after the colon. "CD" and "c" match neither. The 20 in the first jar does not come from
  // a partner: level 2500 has it even without the property.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.partner);
    const std::string props = c.partner.empty() ? "" : valueProperty("partner", c.partner);
    ASSERT_TRUE(LevelStore::parseXmlLevel(c.level, xmlLevel(1, 1, props)));
    EXPECT_EQ(LevelStore::boosterFills, c.fills);
  }
}

// Only some values survive a missing property. The bubble count stays at the 77 of the filled
// store, while mode, start line and queue are set anew.
TEST_F(XmlLevel, StarsAreFixedAndMissingPropertiesKeepTheLevelBefore) {
  fillStore();
  ASSERT_TRUE(LevelStore::parseXmlLevel(2001, xmlLevel(2, 1, property("elements", "A;B"))));
  EXPECT_EQ(LevelStore::starScores, (std::vector<int>{3333, 6666, 10000}));
  EXPECT_EQ(LevelStore::mode, 5);
  EXPECT_EQ(LevelStore::bottomBubbleCounts, 77);
  EXPECT_EQ(LevelStore::startLine, 0);
  EXPECT_EQ(LevelStore::difficulty, 4) << "not the XML reader's";
  EXPECT_TRUE(LevelStore::tmpColors.empty());
  // "31x" is read up to its first non-digit, so trailing text does not spoil the number.
  ASSERT_TRUE(
      LevelStore::parseXmlLevel(2001, xmlLevel(2, 1, valueProperty("move", "25") + valueProperty("move", "31x"))));
  EXPECT_EQ(LevelStore::bottomBubbleCounts, 31) << "a later property wins";
}

// The loop value is the number of top rows to repeat, and times counts the passes, the last of
// which is the whole grid. Height 4, loop 2 and times 2 put rows 0-1 at 0-1 and all four rows at
// 2-5. cy is height times passes, here 8, so it can exceed the rows filled. A times value that is
// missing, 0 or no number counts as 3, and a loop below 2 repeats nothing.
TEST_F(XmlLevel, LoopRepeatsTheTopRows) {
  struct Case {
    int height;
    std::string loop;
    int cy;
    std::vector<int> rowsOfColumnZero;
  } cases[] = {
      {3, valueProperty("loop", "3", " times=\"3\""), 9, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {4, valueProperty("loop", "2", " times=\"2\""), 8, {0, 1, 2, 3, 4, 5}},
      {4, valueProperty("loop", "2", " times=\"0\""), 12, {0, 1, 2, 3, 4, 5, 6, 7}},
      {4, valueProperty("loop", "2"), 12, {0, 1, 2, 3, 4, 5, 6, 7}},
      {4, valueProperty("loop", "2", " times=\"x\""), 12, {0, 1, 2, 3, 4, 5, 6, 7}},
      {4, valueProperty("loop", "1", " times=\"5\""), 4, {0, 1, 2, 3}},
      {4, valueProperty("loop", "0"), 4, {0, 1, 2, 3}},
      // A block taller than the grid is the grid; huge counts are bounded.
      {3, valueProperty("loop", "50", " times=\"2\""), 6, {0, 1, 2, 3, 4, 5}},
      {3, valueProperty("loop", "3", " times=\"2000000000\""), 30, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loop);
    std::string elements;
    // Twice the height in elements fills the two columns of the grid exactly.
    for (int i = 0; i < 2 * c.height; ++i) elements += (i ? ";" : "") + std::string("A");
    ASSERT_TRUE(LevelStore::parseXmlLevel(2001, xmlLevel(2, c.height, property("elements", elements) + c.loop)));
    EXPECT_EQ(LevelStore::cy, c.cy);
    std::vector<int> rows;
    for (const BubbleConfigData& cell : LevelStore::bubbleCoinfigDatas) {
      // One column is enough to list the rows, as each filled row has one cell in it.
      if (cell.col == 0) rows.push_back(cell.row);
      EXPECT_LT(cell.row, LevelStore::cy);
    }
    // The case with the huge count gives no row list. It checks only that cy stops at 30, ten
    // passes of height 3, and that cells stay below it.
    if (!c.rowsOfColumnZero.empty()) {
      EXPECT_EQ(rows, c.rowsOfColumnZero);
    }
  }

  // Loop value 4, times 3, height 12: rows 0-3 at 0-3 and 4-7, then all twelve at 8-19.
  std::string elements;
  for (int i = 0; i < 12; ++i) elements += (i ? ";" : "") + std::string("A");
  ASSERT_TRUE(LevelStore::parseXmlLevel(
      2001, xmlLevel(1, 12, property("elements", elements) + valueProperty("loop", "4", " times=\"3\""))));
  // cy is 12 * 3 = 36, although the cells end at row 19.
  EXPECT_EQ(LevelStore::cy, 36);
  ASSERT_EQ(LevelStore::bubbleCoinfigDatas.size(), 20u);
  EXPECT_EQ(LevelStore::bubbleCoinfigDatas[4].row, 4);
  EXPECT_EQ(LevelStore::bubbleCoinfigDatas[8].row, 8);
  EXPECT_EQ(LevelStore::bubbleCoinfigDatas[19].row, 19);
}

TEST_F(XmlLevel, DefeatSettingsOfABossLevel) {
  // The bad bubble is given as a cell code, so "A2" has to yield the same type, colour and gem as
  // it would among the elements.
  ASSERT_TRUE(LevelStore::parseXmlLevel(
      2005,
      xmlLevel(2, 1,
               property("elements", "V;A") + valueProperty("target", "boss:5") + valueProperty("bossAvgJumpRows", "2") +
                   valueProperty("badBubbleCount", "3") + valueProperty("badBubble", "A2"))));
  EXPECT_EQ(LevelStore::mode, 7);
  const DefeatThrowData& d = LevelStore::defeatThrowData;
  EXPECT_EQ(d.bossGoal, 5);
  EXPECT_EQ(d.bossAvgJumpRows, 2);
  EXPECT_EQ(d.badBubbleCount, 3);
  EXPECT_EQ(d.badBubble.type, 1);
  EXPECT_EQ(d.badBubble.color, 1);
  EXPECT_EQ(topTypes(d.badBubble), (std::vector<int>{1}));
}

// Children before the first property element are skipped. From there on the tag no longer matters
// and the name attribute decides, so the "other" element supplies two cells.
TEST_F(XmlLevel, PropertiesStartAtTheFirstPropertyChild) {
  const std::string text = "<map width=\"2\" height=\"1\"><cell name=\"move\" value=\"9\"/>" +
                           valueProperty("move", "12") +
                           "<other name=\"elements\">A;B</other><property name=\"bogus\" value=\"1\"/></map>";
  ASSERT_TRUE(LevelStore::parseXmlLevel(2001, text));
  EXPECT_EQ(LevelStore::bottomBubbleCounts, 12);
  EXPECT_EQ(LevelStore::bubbleCoinfigDatas.size(), 2u) << "every later sibling counts, whatever its tag";
  EXPECT_TRUE(logged("bubbleElement Text= "));
}

// A width of 0, below 0 or far too large leaves the level without cells, yet it still counts as
// read. A bad height does not: with height -5 and width 2, three elements need two rows and cy
// becomes 2. A height of 100000 is cut to 2000.
TEST_F(XmlLevel, UnusableGridsPlaceNoCells) {
  struct Case {
    int width;
    int height;
    std::size_t cells;
    int cy;
  } cases[] = {{0, 2, 0, 2}, {-3, 2, 0, 2}, {100000, 2, 0, 2}, {2, -5, 3, 2}, {1, 100000, 3, 2000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // The log is emptied for each case, so a message from an earlier one cannot satisfy the check
    // below.
    logLines.clear();
    ASSERT_TRUE(LevelStore::parseXmlLevel(
        2001, xmlLevel(c.width, c.height, property("elements", "A;B;C") + property("frozens", "a;a;a"))));
    EXPECT_EQ(LevelStore::bubbleCoinfigDatas.size(), c.cells);
    EXPECT_EQ(LevelStore::cy, c.cy);
    if (c.cells == 0) {
      EXPECT_TRUE(logged("places no cells"));
    }
  }
  // More elements than the rows a grid may have: those past the bound are left out.
  std::string many;
  // With one column each element needs a row of its own, so 2100 elements ask for more rows than
  // kMaxLevelRows allows. The height of 3 does not limit them.
  for (int i = 0; i < 2100; ++i) many += (i ? ";" : "") + std::string("A");
  ASSERT_TRUE(LevelStore::parseXmlLevel(2001, xmlLevel(1, 3, property("elements", many))));
  EXPECT_EQ(LevelStore::bubbleCoinfigDatas.size(), static_cast<std::size_t>(kMaxLevelRows));
  EXPECT_EQ(LevelStore::cy, kMaxLevelRows) << "the grid covers every row the cells reach";
}

// A refused document must change nothing, so the text has to be parsed in full before the store is
// touched. The last case nests 5000 unclosed tags and must come back as a normal failure.
TEST_F(XmlLevel, DamagedDocumentsLeaveTheStoreAndAreLogged) {
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "<a>";
  const std::string cases[] = {"", "plain text", "<map width=\"2\">", "<!-- only a comment -->", "<a></b>", deep};
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 40));
    fillStore();
    const StoreSnapshot before = StoreSnapshot::capture();
    logLines.clear();
    EXPECT_FALSE(LevelStore::parseXmlLevel(2002, text));
    EXPECT_TRUE(StoreSnapshot::capture() == before);
    EXPECT_TRUE(logged("xml level 2002"));
  }
}

// A missing or damaged file is no level: the cells of the level read before
// go, so that the board refuses it instead of replaying them; the rest stays.
TEST_F(XmlLevel, ReadsTheEncodedFileAndLeavesNoCellsWhenItCannot) {
  writeLevelFile("operand/nonumber2100", xmlLevel(2, 1, property("elements", "A;B") + valueProperty("move", "19")));
  writeLevelFile("operand/nonumber2101", "<level width=\"2\"><property");
  // hasLevelCells looks at the XML cells only while this set is selected, so the checks below
  // depend on it.
  LevelStore::levelSet = kLevelSetXml;
  LevelStore::readXmlLevel(2100);
  EXPECT_EQ(LevelStore::bottomBubbleCounts, 19);
  EXPECT_EQ(LevelStore::bubbleCoinfigDatas.size(), 2u);

  // Level 2999 has no file, and 2101 has one that breaks off inside a tag. Both must end in the
  // same state.
  for (int level : {2999, 2101}) {
    SCOPED_TRACE(level);
    fillStore();
    ASSERT_TRUE(LevelStore::hasLevelCells());
    // The expected state is the filled store with just its XML cells removed, so a change to any
    // other captured value fails the comparison.
    StoreSnapshot expected = StoreSnapshot::capture();
    expected.configs.clear();
    LevelStore::readXmlLevel(level);
    EXPECT_TRUE(StoreSnapshot::capture() == expected) << "jar fills included";
    EXPECT_FALSE(LevelStore::hasLevelCells());
  }
  EXPECT_TRUE(logged("operand/nonumber2999 is missing"));
  EXPECT_TRUE(logged("xml level 2101 cannot be read"));
}

// These are the cell colours, where D is 6; the queue reads the same letter as 5. Lower-case
// letters, F and the null character give 0.
TEST(XmlColourLetter, LettersGiveColours) {
  const std::pair<char, int> cases[] = {{'A', 1}, {'B', 3}, {'C', 4}, {'D', 6},
                                        {'E', 2}, {'F', 0}, {'a', 0}, {'\0', 0}};
  for (const auto& [letter, colour] : cases)
    EXPECT_EQ(static_cast<int>(LevelStore::colorFromXmlLetter(letter)), colour);
}

}  // namespace
