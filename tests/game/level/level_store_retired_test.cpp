// Readers of the older formats on small fixtures: grid XML with its converted
// text, grid JSON, card JSON and the property-list settings.
#include <set>
#include <string>
#include <vector>

#include "engine/system/random.h"
#include "game/level/level_store.h"
#include "tests/game/level/level_files_env.h"

namespace {

// Both parts are pasted in as they are, so quotes and spacing are up to the caller.
std::string gridXml(const std::string& attributes, const std::string& cells) {
  return "<level " + attributes + ">" + cells + "</level>";
}

// The extra attributes must begin with a space, as they follow the closing quote of typeID
// directly. The typeID is fixed at 1; a test that needs a cell without one writes the element by
// hand.
std::string bubble(int x, int y, const std::string& extra = "") {
  return "<Bubble grid_x=\"" + std::to_string(x) + "\" grid_y=\"" + std::to_string(y) + "\" typeID=\"1\"" + extra +
         "/>";
}

// Cells at columns 1 to 10 of rows 0 to rows - 1, the tenth column only on the
// rows the grid writer keeps it on.
std::string gridRows(int rows) {
  std::string cells;
  // For 9 rows the test below is (8 - y) % 2 == 0, for 10 rows (9 - y) % 2 == 1. Both keep column
  // 10 on the even rows, counted from the top of the file, which gives 86 and 95 cells.
  const int startLine = rows % 2 == 0 ? 1 : 0;
  for (int y = 0; y < rows; ++y)
    for (int x = 1; x <= 10; ++x)
      if (x < 10 || (rows - 1 - y) % 2 == startLine) cells += bubble(x, y);
  return cells;
}

using GridXmlLevel = LevelFilesTest;

TEST_F(GridXmlLevel, RootAttributesGiveShotsStarsColoursAndQueue) {
  ASSERT_TRUE(LevelStore::parseGridXmlLevel(
      9, gridXml(R"(remainingBubble="27" star1="5" star2="9" star3="900" redStartChance="0.5" pinkStartChance="0"
                   yellowStartChance="0.1" randomBlueChance="0,0.2,0.05" randomRedChance="0.099,0.0989,1,1,1,1,1,1,1,1,1,1,1,1,1"
                   randomIsGlobal="1,0,2,x" forcedSecondBubble="7" horzFill="0.5")",
                 bubble(1, 0))));
  EXPECT_EQ(LevelStore::mode, 2);
  EXPECT_EQ(LevelStore::bottomBubbleCounts, 27);
  // Derived from star3 alone: a third and two thirds of 900. The 5 and 9 given for the first two
  // are not used.
  EXPECT_EQ(LevelStore::starScores, (std::vector<int>{300, 600, 900}));
  // A start chance of 0 leaves the colour out, so pink is missing from the list while red and
  // yellow are in.
  EXPECT_EQ(colourValues(LevelStore::randomColors), (std::vector<int>{1, 2}));
  // The place of a number in a chance list picks the group. Group 0 has red at 0.099, which is
  // just enough, and blue at 0. Group 1 has blue at 0.2, and group 2 has blue at 0.05, too low,
  // next to red at 1.
  EXPECT_EQ(colourValues(LevelStore::tibboPopRandomColors[0]), (std::vector<int>{1}));
  EXPECT_EQ(colourValues(LevelStore::tibboPopRandomColors[1]), (std::vector<int>{4})) << "0.0989 is below the step";
  EXPECT_EQ(colourValues(LevelStore::tibboPopRandomColors[2]), (std::vector<int>{1}));
  EXPECT_EQ(colourValues(LevelStore::tibboPopRandomColors[12]), (std::vector<int>{1}));
  // A number other than 0 counts as true, so 2 does, while text such as "x" gives false. fillStore
  // set every flag to true, so the two false ones must have been written by the reader.
  EXPECT_EQ(LevelStore::tibboPopRandomIsGlobal[0], true);
  EXPECT_EQ(LevelStore::tibboPopRandomIsGlobal[1], false);
  EXPECT_EQ(LevelStore::tibboPopRandomIsGlobal[2], true);
  EXPECT_EQ(LevelStore::tibboPopRandomIsGlobal[3], false);
  // The forced second bubble 7 adds no colour, which is why one entry is left in both lists.
  EXPECT_EQ(colourValues(LevelStore::orderColors), (std::vector<int>{4})) << "an absent first colour is code 0, blue";
  EXPECT_EQ(colourValues(LevelStore::tmpColors), (std::vector<int>{4}));
  // These go with level 9; the horzFill of 0.5 in the root shows up in none of them.
  EXPECT_EQ(LevelStore::boosterFills, (std::vector<float>{20, 10, 7, 0}));
}

TEST_F(GridXmlLevel, CellsAndTheStartLine) {
  ASSERT_TRUE(LevelStore::parseGridXmlLevel(
      4, gridXml("", bubble(1, 0) +
                         bubble(2, 8, R"( overlays="3" randomBubbleId="5" normalBubbleSubType="200" dataValue="2")") +
                         bubble(3, 4) + "<Other grid_x=\"4\" grid_y=\"1\"/>" + bubble(1, 50000))));
  // The highest row kept is 8, so there are 9 rows; row 50000 is dropped before it can count.
  EXPECT_EQ(LevelStore::cy, 9);
  EXPECT_EQ(LevelStore::startLine, 0) << "an odd row count keeps the rows";
  ASSERT_EQ(LevelStore::bubbleDatas.size(), 4u) << "every later sibling is a cell; rows past the grid are left out";
  EXPECT_EQ(LevelStore::bubbleDatas[0].topCode, -1);
  EXPECT_EQ(LevelStore::bubbleDatas[0].param, -1);
  const BubbleData& second = LevelStore::bubbleDatas[1];
  // The values 3, 5, 200 and 2 come from overlays, randomBubbleId, normalBubbleSubType and
  // dataValue. They all differ, so two mixed-up attributes would be noticed.
  EXPECT_EQ((std::vector<int>{second.col, second.row, second.topCode, second.param, second.subCode, second.code2}),
            (std::vector<int>{2, 8, 3, 5, 200, 2}));
  // The 99 from fillStore is gone, and the -1 of cells without a random id is not collected.
  EXPECT_EQ(LevelStore::randomIds, (std::set<int>{5}));
  // The Other element has no typeID, so its code stays 0.
  EXPECT_EQ(LevelStore::bubbleDatas[3].code, 0);
  EXPECT_EQ(LevelStore::boosterFills, (std::vector<float>{0, 0, 0, 0}));

  // Rows 0 and 9 make an even count of 10, so the start line is 1 and each row moves up by one:
  // row 9 becomes 8 and row 0 becomes -1, which is outside the grid.
  ASSERT_TRUE(LevelStore::parseGridXmlLevel(4, gridXml("", bubble(1, 0) + bubble(2, 9))));
  EXPECT_EQ(LevelStore::cy, 10);
  EXPECT_EQ(LevelStore::startLine, 1);
  ASSERT_EQ(LevelStore::bubbleDatas.size(), 1u) << "the bottom row drops out of the grid";
  EXPECT_EQ(LevelStore::bubbleDatas[0].row, 8);
  // The text keeps row 9 and gives column 2 as 1, since it counts columns from 0. The level parsed
  // before under the same number had no cell in row 9, so the match belongs to this one.
  EXPECT_NE(writtenFile("BubbleLevelsPopNew10/level4").find("B 1/9/1/"), std::string::npos)
      << "the text is written before the rows move";
}

TEST_F(GridXmlLevel, ConvertedTextReadsBackIntoTheSameCells) {
  // An odd and an even row count, so that both start lines go through the conversion.
  for (int rows : {9, 10}) {
    SCOPED_TRACE(rows);
    writeLevelFile(
        "levels/level61.data",
        gridXml(R"(remainingBubble="20" star3="600" redStartChance="1" blueStartChance="1")", gridRows(rows)));
    // Reading the file also writes the converted text to the writable folder, which the second
    // half of the loop reads back.
    LevelStore::readGridXmlLevel(61);
    std::vector<BubbleData> expected = LevelStore::bubbleDatas;
    // The grid XML counts columns from 1 and the compact text from 0. Rows need no change here:
    // the text holds them unmoved, so for 10 rows parseCompactLevel has to make the same shift
    // itself.
    for (BubbleData& cell : expected) --cell.col;
    // Two empty lists would be equal as well, and the comparison below would then show nothing.
    ASSERT_FALSE(expected.empty());

    // Wipes what the XML reader stored, so that the checks after it see just what comes from the
    // text.
    fillStore();
    LevelStore::parseCompactLevel(61, writtenFile("BubbleLevelsPopNew10/level61"));
    EXPECT_EQ(LevelStore::bubbleDatas, expected);
    EXPECT_EQ(LevelStore::cx, 10);
    EXPECT_EQ(LevelStore::bottomBubbleCounts, 20);
    EXPECT_EQ(LevelStore::starScores, (std::vector<int>{200, 400, 600}));
  }
}

TEST_F(GridXmlLevel, DamagedDocumentsAndMissingFilesLeaveTheStore) {
  // Empty text, a tag that is never closed, a document with a comment but no element, and plain
  // text: none of them has a root to read.
  for (const char* text : {"", "<level", "<!-- nothing -->", "text"}) {
    fillStore();
    const StoreSnapshot before = StoreSnapshot::capture();
    EXPECT_FALSE(LevelStore::parseGridXmlLevel(5, text)) << text;
    EXPECT_TRUE(StoreSnapshot::capture() == before) << text;
  }
  // The store still holds the values of the last fillStore. Unlike readJsonLevel, this reader
  // keeps the old cells when the file is missing.
  const StoreSnapshot before = StoreSnapshot::capture();
  LevelStore::readGridXmlLevel(777);
  EXPECT_TRUE(StoreSnapshot::capture() == before);
  EXPECT_TRUE(writtenFile("BubbleLevelsPopNew10/level777").empty());
}

using GridJsonLevel = LevelFilesTest;

TEST_F(GridJsonLevel, CellsStarsShotsColoursAndJars) {
  const std::string text =
      R"({"bubbles":[{"x":3,"y":2,"rBId":69,"nBST":200,"dV":1,"d":"a","o":"b","tId":4},{"x":0,"y":0},
      {"x":1,"y":-4}],"stars":[100,200,300],"rB":25,"rSC":0.5,"bSC":0,"puSC":1,"piSC":2})";
  struct Case {
    int level;
    std::vector<float> fills;
  } cases[] = {{4, {0, 0, 0, 0}}, {10, {20, 0, 0, 0}}, {11, {20, 0, 7, 0}}};
  for (const Case& c : cases) {
    fillStore();
    ASSERT_TRUE(LevelStore::parseGridJsonLevel(c.level, text));
    EXPECT_EQ(LevelStore::boosterFills, c.fills) << c.level;
  }
  // The loop parsed the same text three times, so these checks apply to the last pass, level 11.
  // The third bubble, with y -4, is left out.
  ASSERT_EQ(LevelStore::bubbleDatas.size(), 2u);
  const BubbleData& first = LevelStore::bubbleDatas[0];
  // Fields the text does not give are 0 in this format: topCode and param are 0 here, where the
  // grid XML reader leaves -1.
  EXPECT_EQ((std::vector<int>{first.col, first.row, first.code, first.subCode, first.code2, first.topCode, first.param,
                              first.cellTypeId}),
            (std::vector<int>{3, 2, 69, 200, 1, 0, 0, 4}));
  EXPECT_EQ(first.text1, "a");
  EXPECT_EQ(first.text2, "b");
  EXPECT_EQ(LevelStore::cx, 12);
  // One more than the highest row kept, 2; the twelve-row minimum of the JSON levels does not
  // apply here.
  EXPECT_EQ(LevelStore::cy, 3);
  EXPECT_EQ(LevelStore::starScores, (std::vector<int>{100, 200, 300})) << "given as they are";
  EXPECT_EQ(LevelStore::bottomBubbleCounts, 25);
  // A chance above 1, like the 2 of "piSC", counts like any other positive one, and the 0 of "bSC"
  // leaves its colour out.
  EXPECT_EQ(colourValues(LevelStore::randomColors), (std::vector<int>{1, 5, 6}));
  EXPECT_EQ(LevelStore::mode, 5) << "not the grid JSON reader's";
  EXPECT_EQ(LevelStore::startLine, 3);
  // Still the Orange that fillStore put there, so this reader does not touch the list either.
  EXPECT_EQ(colourValues(LevelStore::tmpColors), (std::vector<int>{7}));

  // Every key but "stars" is missing and the level is still accepted. The 500 is repeated, not
  // divided into thirds as in the JSON and XML levels.
  ASSERT_TRUE(LevelStore::parseGridJsonLevel(4, R"({"stars":[500]})"));
  EXPECT_EQ(LevelStore::starScores, (std::vector<int>{500, 500, 500})) << "a short list is completed";
  EXPECT_FALSE(LevelStore::parseGridJsonLevel(4, "[1]"));
}

using CardLevel = LevelFilesTest;

TEST_F(CardLevel, CardsAndTables) {
  // Cards without "t" draw their kind at random, and a fixed seed makes the draw for the third
  // card the same in each run.
  engine::Random::seed(5);
  ASSERT_TRUE(
      LevelStore::parseCardLevel(R"({"bottomNum":20,"bottomCardRewardCoins":[25,40],"continuousRewardScores":[1,2],
      "bottomCardCost":[9],"cardSendInterval":3,"cardFlyInterval":2,"cancelCost":[500,900],"boosterCost":[7],
      "continuousRewardCoins":[5],"passRate":62.9,"sendCardPosY":300,"bottomCardRewardScores":[50],"wildCost":[4000,1],
      "boosterType":[0,2],"starScores":[1000,2000,3000],"desk":[
      {"id":1,"special":{"num":-1},"t":2,"fl":-3,"st":4,"var":0,"w":1,"r":1,"z":2,"i":3,"l":4,"b":5,"s":6,"g":7,"o":[2,3],"x":120,"y":600},
      {"id":2,"special":{"num":7}},{"id":3}]})"));
  EXPECT_EQ(LevelStore::bottomNum, 20);
  // Several settings are lists in the file but single values in the store, and the first entry is
  // taken: 25 of [25,40] here, 4000 of [4000,1] for the wild price.
  EXPECT_EQ(LevelStore::bottomCardRewardCoins, 25);
  EXPECT_EQ(LevelStore::cancelCost, (std::vector<int>{500, 900}));
  EXPECT_EQ(LevelStore::getUndoCost(1), 900);
  // The fraction is cut off, not rounded: 62.9 would otherwise give 63.
  EXPECT_EQ(LevelStore::passRate, 62);
  EXPECT_EQ(LevelStore::wildCost, 4000);
  EXPECT_EQ(LevelStore::starScores, (std::vector<int>{1000, 2000, 3000}));
  EXPECT_EQ(LevelStore::boosterType, (std::vector<int>{0, 2}));
  ASSERT_EQ(LevelStore::cards.size(), 3u);
  const CardData& first = LevelStore::cards[0];
  // Three outcomes for num: -1 in "special" becomes 100, another number such as 7 is kept, and a
  // card without "special" gets -1. So -1 in the store does not mean what it means in the file.
  EXPECT_EQ(first.num, 100) << "-1 in the file means any";
  EXPECT_EQ(first.t, 2);
  EXPECT_EQ(first.fl, 0) << "kept only above 0";
  EXPECT_EQ(first.st, 4);
  EXPECT_EQ((std::vector<int>{first.r, first.z, first.i, first.l, first.b, first.s, first.g, first.w}),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1}));
  EXPECT_EQ(first.o, (std::vector<int>{2, 3}));
  EXPECT_EQ(first.x, 120.0f);
  EXPECT_EQ(first.y, 600.0f);
  EXPECT_EQ(LevelStore::cards[1].num, 7);
  EXPECT_EQ(LevelStore::cards[2].num, -1) << "no special";
  EXPECT_TRUE(LevelStore::cards[2].t >= 0 && LevelStore::cards[2].t <= 3);
  EXPECT_EQ(LevelStore::mode, 5) << "no other member changes";

  // A parse starts from defaults instead of keeping the last level: the cards go, the stars become
  // zeros and an empty reward list gives 10.
  ASSERT_TRUE(LevelStore::parseCardLevel(R"({"bottomCardRewardCoins":[]})"));
  EXPECT_EQ(LevelStore::bottomCardRewardCoins, 10);
  EXPECT_TRUE(LevelStore::cards.empty());
  EXPECT_EQ(LevelStore::starScores, (std::vector<int>{0, 0, 0}));
}

TEST_F(CardLevel, CardsWithoutAKindDifferWithinOneSecond) {
  std::string desk;
  // The cards have an id but no "t", so each of the 40 kinds has to be drawn.
  for (int i = 0; i < 40; ++i) desk += (i ? "," : "") + std::string("{\"id\":") + std::to_string(i) + "}";
  ASSERT_TRUE(LevelStore::parseCardLevel("{\"desk\":[" + desk + "]}"));
  std::set<int> kinds;
  for (const CardData& card : LevelStore::cards) kinds.insert(card.t);
  // If each card seeded the generator afresh from a clock that counts seconds, all 40 would get
  // the same kind. With kinds 0 to 3 drawn freely, 40 equal ones are practically impossible.
  EXPECT_GT(kinds.size(), 1u);
}

using PlistLevelSettings = LevelFilesTest;

TEST_F(PlistLevelSettings, ShotsStarsJarsAndTheWildPrice) {
  // This test writes no file for level 1, so the numbers below come from the sample assets and
  // have to change together with them.
  LevelStore::readPlistLevelSettings(1);
  EXPECT_EQ(LevelStore::bottomBubbleCounts, 30);
  EXPECT_EQ(LevelStore::starScores, (std::vector<int>{1000, 2000, 3000}));
  EXPECT_EQ(LevelStore::boosterFills, (std::vector<float>{20, 0, 7, 0}));
  EXPECT_EQ(LevelStore::wildCost, 5000);
  EXPECT_EQ(LevelStore::mode, 5);

  const std::string dict =
      R"(<plist><dict><key>remainCount</key><string>12</string><key>star</key><string>1,2 ,,3 4</string>
      <key>bombFill</key><string>20,0,7,0,9</string></dict></plist>)";
  ASSERT_TRUE(LevelStore::parsePlistLevelSettings(dict));
  // Entries are split at commas and the empty one is skipped; "2 " loses its space and "3 4" is
  // read up to the space, which gives 1, 2 and 3.
  EXPECT_EQ(LevelStore::starScores, (std::vector<int>{1, 2, 3}));
  // Four jars take four fills, so the fifth number is dropped.
  EXPECT_EQ(LevelStore::boosterFills, (std::vector<float>{20, 0, 7, 0}));
  ASSERT_TRUE(
      LevelStore::parsePlistLevelSettings("<plist><dict><key>bombFill</key><string>5,nan</string></dict></plist>"));
  // An entry that is no finite number counts as 0, and the missing ones are filled up with 0 as
  // well.
  EXPECT_EQ(LevelStore::boosterFills, (std::vector<float>{5, 0, 0, 0}));
  EXPECT_EQ(LevelStore::bottomBubbleCounts, 12) << "a key the file lacks keeps its value";
  // Numbers stored as <integer> count as their text; a nested container is no setting.
  ASSERT_TRUE(LevelStore::parsePlistLevelSettings(
      "<plist><dict><key>remainCount</key><integer>7</integer><key>star</key><array><string>9</string></array>"
      "</dict></plist>"));
  EXPECT_EQ(LevelStore::bottomBubbleCounts, 7);
  // The array is passed over, not read as an empty list, so the stars of the earlier text remain.
  EXPECT_EQ(LevelStore::starScores, (std::vector<int>{1, 2, 3}));

  fillStore();
  const StoreSnapshot before = StoreSnapshot::capture();
  // One snapshot covers both failures: a missing settings file, and a list whose root is an array
  // instead of a dictionary.
  LevelStore::readPlistLevelSettings(404);
  EXPECT_FALSE(LevelStore::parsePlistLevelSettings("<plist><array/></plist>"));
  EXPECT_TRUE(StoreSnapshot::capture() == before);
  EXPECT_TRUE(logged("levelData/level_404.xml are missing"));
}

}  // namespace
