// The shipped JSON and XML sample levels: each reads into a board that can be
// played, the boss levels carry their set-up, and together they use every key,
// layer and cell code of both formats.
#include <set>
#include <string>
#include <tinyxml2.h>
#include <utility>
#include <vector>

#include "game/core/split_string.h"
#include "game/level/json_values.h"
#include "game/level/level_file.h"
#include "game/level/level_store.h"
#include "tests/game/level/level_files_env.h"

namespace {

// Both ends are included, since the loops run while level <= kLastJsonSample: "appearance/out1" up
// to "appearance/out19" are read. A sample numbered outside this range is not covered until the
// bounds are moved.
constexpr int kFirstJsonSample = 1;
constexpr int kLastJsonSample = 19;
constexpr int kXmlSamples[] = {2001, 2002, 2003, 2004, 2005};

// A failed read is recorded with the file name but does not stop the test here, because a fatal
// ASSERT needs a function that returns void. The text is still returned, and the callers assert on
// the parse that follows.
std::string sampleText(const std::string& name) {
  std::string text;
  EXPECT_TRUE(readLevelText(name, text)) << name;
  return text;
}

// Checks a board the play layer can build: cells in the grid, one per cell, the
// short odd rows respected, colours the shooter can match, shots and stars.
void expectPlayableBoard(int columns) {
  // insert() reports in .second whether the pair was new, so a second record for the same column
  // and row fails at that record.
  std::set<std::pair<int, int>> used;
  std::set<int> palette;
  // The colours are turned into numbers once, so that cell colours and queue colours can both be
  // looked up in the same set.
  for (BubbleColors c : LevelStore::randomColors) palette.insert(static_cast<int>(c));
  int normals = 0;
  for (const BubbleConfigData& cell : LevelStore::bubbleCoinfigDatas) {
    EXPECT_TRUE(used.insert({cell.col, cell.row}).second) << "one record per cell " << cell.col << "," << cell.row;
    EXPECT_GE(cell.col, 0);
    // With 11 columns an even row accepts columns 0 to 10 and an odd row only 0 to 9.
    EXPECT_LT(cell.col, cell.row % 2 == 0 ? columns : columns - 1) << "odd rows are one cell shorter";
    EXPECT_LT(cell.row, LevelStore::cy);
    if (cell.type == 1) ++normals;
    // Colour values 0 and 9 are let through without a palette entry, yet such cells have already
    // been counted as normals above.
    if (cell.type == 1 && cell.color != 0 && cell.color != 9) {
      EXPECT_TRUE(palette.count(cell.color)) << cell.color;
    }
  }
  EXPECT_GT(normals, 10);
  // The palette is a set, so a colour listed twice in randomColors counts once: three different
  // colours are needed. An empty orderColors passes the loop below.
  EXPECT_GE(palette.size(), 3u);
  for (BubbleColors c : LevelStore::orderColors)
    EXPECT_TRUE(palette.count(static_cast<int>(c))) << "queue colours are on the board";
  EXPECT_GT(LevelStore::bottomBubbleCounts, 0);
  // This one is fatal because the lines after it index the vector. It leaves only this helper; the
  // calling test carries on with its next statement.
  ASSERT_EQ(LevelStore::starScores.size(), 3u);
  EXPECT_LT(LevelStore::starScores[0], LevelStore::starScores[1]);
  EXPECT_LT(LevelStore::starScores[1], LevelStore::starScores[2]);
}

using ConfigSampleLevels = LevelFilesTest;

// Each level is parsed into the shared static LevelStore and checked before the next one replaces
// it. Mode 2 adds the gem check, and mode 4 adds the boss checks below the continue.
TEST_F(ConfigSampleLevels, JsonLevelsArePlayableAndBossLevelsCarryTheirSetUp) {
  int bossLevels = 0;
  for (int level = kFirstJsonSample; level <= kLastJsonSample; ++level) {
    SCOPED_TRACE(level);
    // Cleared for each level, so that a line logged for one sample is not blamed on the next.
    logLines.clear();
    ASSERT_TRUE(LevelStore::parseJsonLevel(level, sampleText("appearance/out" + std::to_string(level))));
    // The message is built only when the check fails, which means logLines has an entry, so
    // front() is not called on an empty list.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
    expectPlayableBoard(LevelStore::cx);
    if (LevelStore::mode == 2) {
      EXPECT_GT(storedGemCount(), 0) << "a gem level has gems to collect";
    }
    if (LevelStore::mode != 4) continue;
    ++bossLevels;
    const DefeatData& d = LevelStore::defeatData;
    EXPECT_GT(d.bl, 0);
    EXPECT_FALSE(d.throwPaths.empty());
    EXPECT_FALSE(d.throwBubbles.empty());
    int bosses = 0;
    // The comparison adds 1 for a cell of type 52 and 0 for others, giving the number checked on
    // the next line.
    for (const BubbleConfigData& cell : LevelStore::bubbleCoinfigDatas) bosses += cell.type == 52;
    EXPECT_EQ(bosses, 1);
    for (const auto& path : d.throwPaths) {
      // The first point of a route is matched with x as column and y as row against the cells of
      // type 54. One match is enough, and the flag starts again at false for each route.
      bool skull = false;
      for (const BubbleConfigData& cell : LevelStore::bubbleCoinfigDatas)
        skull = skull || (cell.type == 54 && cell.col == path.front().x && cell.row == path.front().y);
      EXPECT_TRUE(skull) << "every route starts at a skull";
    }
  }
  // Without this the boss checks could pass simply because no sample had mode 4.
  EXPECT_GE(bossLevels, 1);
}

TEST_F(ConfigSampleLevels, XmlLevelsArePlayableAndTheBossLevelHasDefeatSettings) {
  bool defeatLevel = false;
  for (int level : kXmlSamples) {
    SCOPED_TRACE(level);
    logLines.clear();
    ASSERT_TRUE(LevelStore::parseXmlLevel(level, sampleText("operand/nonumber" + std::to_string(level))));
    // Unlike the JSON samples, these may log, but only lines that begin with "bubbleElement";
    // find() returning 0 means the match is at the very start.
    for (const std::string& line : logLines) EXPECT_EQ(line.find("bubbleElement"), 0u) << line;
    // Each row of the list has width cells; the last one of an odd row is left empty.
    std::vector<BubbleConfigData> placed = LevelStore::bubbleCoinfigDatas;
    // Empty cells leave the store only after the copy was taken. With width 11, the filler at
    // column 10 of an odd row would otherwise break the "col < columns - 1" rule in
    // expectPlayableBoard, while the copy still has it for the loop below.
    std::erase_if(LevelStore::bubbleCoinfigDatas, [](const BubbleConfigData& c) { return c.type == 0; });
    for (const BubbleConfigData& cell : placed)
      if (cell.row % 2 == 1 && cell.col == LevelStore::cx - 1) {
        EXPECT_EQ(cell.type, 0);
      }
    expectPlayableBoard(LevelStore::cx);
    if (LevelStore::mode == 7) {
      defeatLevel = true;
      EXPECT_GT(LevelStore::defeatThrowData.bossGoal, 0);
      EXPECT_GT(LevelStore::defeatThrowData.bossAvgJumpRows, 0);
      EXPECT_GT(LevelStore::defeatThrowData.badBubbleCount, 0);
      EXPECT_NE(LevelStore::defeatThrowData.badBubble.type, 0);
    }
  }
  EXPECT_TRUE(defeatLevel);
}

// Every member name met anywhere in a JSON tree, and the layer ids and goal codes.
void collectJson(const cJSON* item, std::set<std::string>& keys, std::set<int>& layerIds) {
  const cJSON* child = nullptr;
  // The macro walks the children of objects and arrays alike, and does nothing for a plain value,
  // which is where the recursion ends.
  cJSON_ArrayForEach(child, item) {
    // Array elements have no member name, so the pointer is null for them and must be tested
    // before it is used.
    if (child->string) keys.insert(child->string);
    if (child->string && std::string(child->string) == "b") {
      const cJSON* layer = nullptr;
      // A layer without an "id" adds the fallback -1, which the layer check does not look for.
      cJSON_ArrayForEach(layer, child) layerIds.insert(jsonInt(layer, "id", -1));
    }
    collectJson(child, keys, layerIds);
  }
}

// The samples are pooled, so a key may come from a single level. A name used at several depths is
// one entry in the set, and the check does not tell where it was found.
TEST_F(ConfigSampleLevels, JsonLevelsTogetherUseEveryKeyLayerAndGoal) {
  std::set<std::string> keys;
  std::set<int> layerIds;
  std::set<int> goals;
  for (int level = kFirstJsonSample; level <= kLastJsonSample; ++level) {
    const JsonDocument document = parseJsonText(sampleText("appearance/out" + std::to_string(level)));
    ASSERT_TRUE(document);
    collectJson(document.get(), keys, layerIds);
    // A level without "gm" would add -1 and break the exact comparison of goals at the end; the
    // key and layer checks, by contrast, accept extra entries.
    goals.insert(jsonInt(document.get(), "gm", -1));
  }
  for (const char* key :
       {"q", "gm", "gl", "c", "gmp", "pq", "g",  "sl", "ct",           "cd", "repeat", "n",   "repeatline", "p",
        "b", "id", "d",  "s", "c",   "sc", "fc", "bl", "glowwormRate", "rp", "rct",    "rip", "rca",        "ri"})
    EXPECT_TRUE(keys.count(key)) << key;
  for (int id : {0, 31, 3, 4, 5, 6, 7, 8, 14, 15, 16, 19, 21, 25, 26, 27, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43})
    EXPECT_TRUE(layerIds.count(id)) << id;
  EXPECT_EQ(goals, (std::set<int>{0, 1, 2, 3}));
}

// The text goes straight to tinyxml2 instead of through LevelStore, so this checks what the
// samples contain, not how the level reader treats it.
TEST_F(ConfigSampleLevels, XmlLevelsTogetherUseEveryPropertyLayerLetterAndCode) {
  std::set<std::string> properties, layerItems, codes, targets;
  for (int level : kXmlSamples) {
    tinyxml2::XMLDocument document;
    const std::string text = sampleText("operand/nonumber" + std::to_string(level));
    ASSERT_EQ(document.Parse(text.data(), text.size()), tinyxml2::XML_SUCCESS);
    for (const tinyxml2::XMLElement* p = document.RootElement()->FirstChildElement("property"); p;
         p = p->NextSiblingElement()) {
      const std::string name = p->Attribute("name");
      properties.insert(name);
      // GetText() returns null for an element without text, and a std::string must not be built
      // from null.
      const std::string content = p->GetText() ? p->GetText() : "";
      // Only the part before the first colon is kept, so a value starting "boss:" is counted as
      // "boss".
      if (name == "target") targets.insert(splitString(p->Attribute("value"), ":", false)[0]);
      // Cell codes are collected bare, while items of other properties get the property name in
      // front: item "i" under "producers" becomes "producers i", so the same letter in two layers
      // stays distinct.
      if (name == "elements")
        for (const std::string& code : splitString(content, ";", false)) codes.insert(code);
      else
        for (const std::string& item : splitString(content, ";", true)) layerItems.insert(name + " " + item);
    }
  }
  for (const char* name :
       {"move",   "target",    "elements", "flyings",         "coverings",      "frozens",  "locks",      "helpers",
        "masks",  "producers", "wings",    "dCoverings",      "unionCoverings", "switchs",  "chameleons", "seqs",
        "chance", "partner",   "loop",     "bossAvgJumpRows", "badBubbleCount", "badBubble"})
    EXPECT_TRUE(properties.count(name)) << name;
  for (const char* item : {"flyings f", "coverings b", "frozens a", "locks g", "helpers h", "producers i",
                           "producers j", "masks k", "wings l", "unionCoverings o", "unionCoverings n", "dCoverings p",
                           "switchs c", "switchs d", "switchs e", "chameleons m"})
    EXPECT_TRUE(layerItems.count(item)) << item;
  for (const char* code : {"0",  "A",  "B", "C", "D", "E", "A2", "AB", "@",  "@M", "@R", "@D", "@2", "+-", "+1", "+5",
                           "-1", "G",  "H", "J", "K", "L", "M",  "M1", "M2", "M3", "M4", "N",  "O",  "P",  "Q",  "R",
                           "R1", "R2", "T", "V", "W", "X", "Y",  "Z",  "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "Z7", "Z8"})
    EXPECT_TRUE(codes.count(code)) << code;
  // An exact match: a target kind outside this list fails too, unlike the one-way checks above.
  EXPECT_EQ(targets, (std::set<std::string>{"bubble", "path", "wheel", "baby", "boss"}));
}

}  // namespace
