// Documents nested far deeper than any level are refused by every text reader
// (cJSON and tinyxml2 keep depth limits of their own), leaving the store as it
// was, instead of running the parse off the end of the stack.
#include <functional>
#include <string>

#include "game/level/level_store.h"
#include "tests/game/level/level_files_env.h"

namespace {

constexpr int kDepth = 100000;

std::string repeated(const std::string& piece, int times) {
  std::string text;
  text.reserve(piece.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Well-formed documents: every opened level is closed again.
std::string deepJson(const std::string& member) {
  return "{\"" + member + "\":" + repeated("[", kDepth) + repeated("]", kDepth) + "}";
}

std::string deepXml(const std::string& root, const std::string& child) {
  return "<" + root + ">" + repeated("<" + child + ">", kDepth) + repeated("</" + child + ">", kDepth) + "</" + root +
         ">";
}

using DeepNesting = LevelFilesTest;

TEST_F(DeepNesting, EveryTextReaderRefusesIt) {
  struct Case {
    const char* reader;
    std::function<bool(const std::string&)> parse;
    std::string text;
  } cases[] = {
      {"json", [](const std::string& t) { return LevelStore::parseJsonLevel(3, t); }, deepJson("g")},
      {"xml", [](const std::string& t) { return LevelStore::parseXmlLevel(2001, t); },
       deepXml("map width=\"11\" height=\"6\"", "property")},
      {"grid xml", [](const std::string& t) { return LevelStore::parseGridXmlLevel(5, t); },
       deepXml("level", "Bubble")},
      {"grid json", [](const std::string& t) { return LevelStore::parseGridJsonLevel(5, t); }, deepJson("bubbles")},
      {"card", [](const std::string& t) { return LevelStore::parseCardLevel(t); }, deepJson("desk")},
      {"property list", [](const std::string& t) { return LevelStore::parsePlistLevelSettings(t); },
       "<plist><dict><key>star</key>" + repeated("<array>", kDepth) + repeated("</array>", kDepth) + "</dict></plist>"},
      {"row table", [](const std::string& t) { return LevelStore::parseRowTableLevel(5, t, "1/2/3"); }, deepJson("1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reader);
    fillStore();
    const StoreSnapshot before = StoreSnapshot::capture();
    EXPECT_FALSE(c.parse(c.text));
    EXPECT_TRUE(StoreSnapshot::capture() == before);
  }
}

}  // namespace
