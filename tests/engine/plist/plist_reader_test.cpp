/*
 * Feeds property-list text to parsePlist and checks the tree, or the reason for failure, that
 * comes back. Document tests wrap a body in a full XML prolog, scalar tests build PlistValue
 * objects directly, and file tests write into a temporary directory before loading from it. Text
 * parsing reports failure through an error string, while file loading reports it through the log,
 * so the file tests swap the log sink for as long as a capture object lives.
 */
#include "engine/plist/plist_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/system/log.h"

namespace engine {
namespace {

// The body is pasted in unescaped, so callers write their own entities, and a deliberately broken
// body stays broken inside a valid frame.
std::string wrap(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">" +
         body + "</plist>";
}

// Collects log lines while it lives.
class LogCapture final {
 public:
  // The sink holds this object's address, so a capture has to stay where it was built. The sink
  // that was active before is kept and put back by the destructor, which makes nested captures
  // unwind in order.
  LogCapture() {
    previous_ = Log::setSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
  }
  ~LogCapture() { Log::setSink(previous_); }
  std::vector<std::string> lines;

 private:
  Log::Sink previous_;
};

// The integer has blanks around its digits and the base64 text is split by a line break, so
// passing means that both kinds of whitespace are ignored.
TEST(PlistReader, ReadsEveryKindIntoTheTree) {
  const std::string xml = wrap(
      "<dict>"
      "<key>name</key><string>a &amp; b</string>"
      "<key>count</key><integer> -42 </integer>"
      "<key>ratio</key><real>0.25</real>"
      "<key>on</key><true/>"
      "<key>off</key><false/>"
      "<key>when</key><date>2020-01-02T03:04:05Z</date>"
      "<key>blob</key><data>SGVs\nbG8=</data>"
      "<key>list</key><array><integer>1</integer><string>two</string><array/></array>"
      "<key>frames</key><dict><key>x.png</key><dict><key>frame</key><string>{{1,2},{3,4}}</string></dict></dict>"
      "</dict>");
  std::string error;
  const auto root = parsePlist(xml, &error);
  ASSERT_TRUE(root) << error;
  ASSERT_TRUE(root->isDictionary());
  // Keys come back in document order, not sorted: "name" stays ahead of "count".
  EXPECT_EQ(root->keys(),
            (std::vector<std::string>{"name", "count", "ratio", "on", "off", "when", "blob", "list", "frames"}));
  EXPECT_EQ((*root)["name"].asString(), "a & b");
  EXPECT_EQ((*root)["count"].getType(), PlistValue::Type::Integer);
  EXPECT_EQ((*root)["count"].asInt(), -42);
  EXPECT_DOUBLE_EQ((*root)["ratio"].asDouble(), 0.25);
  EXPECT_TRUE((*root)["on"].asBool());
  // The fallback is true here, so a false result can only come from the stored value.
  EXPECT_FALSE((*root)["off"].asBool(true));
  EXPECT_EQ((*root)["when"].getType(), PlistValue::Type::Date);
  EXPECT_EQ((*root)["when"].asString(), "2020-01-02T03:04:05Z");
  EXPECT_EQ((*root)["blob"].asString(), "Hello");
  const PlistValue& list = (*root)["list"];
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list.at(0).asInt(), 1);
  EXPECT_EQ(list.at(1).asString(), "two");
  EXPECT_TRUE(list.at(2).isArray());
  // Index 3 is one past the end of a three-item list and yields a null value instead of failing.
  EXPECT_TRUE(list.at(3).isNull());
  EXPECT_EQ((*root)["frames"]["x.png"]["frame"].asString(), "{{1,2},{3,4}}");
  // A missing key also yields a null value, which can be indexed again, so a chain of lookups
  // needs no check at each step.
  EXPECT_TRUE((*root)["missing"]["deeper"].isNull());
}

TEST(PlistReader, AcceptsABareRootValueAndKeepsWhitespaceInStrings) {
  const auto root = parsePlist("<array><string>  two  words </string></array>");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->at(0).asString(), "  two  words ");
}

// The second "a" overwrites 1 with 2 but does not move behind "b", so the key list holds each name
// once, at its first position.
TEST(PlistReader, RepeatedKeyKeepsItsPlaceAndTakesTheLaterValue) {
  const auto root = parsePlist(
      wrap("<dict><key>a</key><integer>1</integer><key>b</key><true/><key>a</key><integer>2</integer></dict>"));
  ASSERT_TRUE(root);
  EXPECT_EQ(root->keys(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ((*root)["a"].asInt(), 2);
}

TEST(PlistReader, MalformedInputGivesNothingAndAReason) {
  std::string deep;
  // One array more than the limit, with matching end tags, so the text is well-formed and only its
  // depth can make it fail.
  for (int i = 0; i < kMaxPlistDepth + 1; ++i) deep += "<array>";
  for (int i = 0; i < kMaxPlistDepth + 1; ++i) deep += "</array>";
  const struct {
    const char* what;
    std::string xml;
  } cases[] = {
      {"not XML", "this is not xml"},
      {"empty input", ""},
      {"unclosed element", wrap("<dict><key>a</key><string>x</dict>")},
      {"key without value", wrap("<dict><key>a</key></dict>")},
      {"value without key", wrap("<dict><string>x</string></dict>")},
      {"key in an array", wrap("<array><key>a</key></array>")},
      {"unknown element", wrap("<dict><key>a</key><float>1</float></dict>")},
      {"bad integer", wrap("<integer>12abc</integer>")},
      {"empty integer", wrap("<integer></integer>")},
      {"integer overflow", wrap("<integer>99999999999999999999999</integer>")},
      {"bad real", wrap("<real>one</real>")},
      {"bad data", wrap("<data>@@@@</data>")},
      {"empty plist", wrap("")},
      {"two values in plist", wrap("<true/><false/>")},
      {"nesting past the limit", wrap(deep)},
  };
  // Failure has two parts: no root is returned, and the error string is filled in.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(parsePlist(c.xml, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

// Each row gives the results of the four reads when the fallbacks are 7, 7, false and "fallback".
// A 7 in a row therefore means that the value had no number to offer. Text is read by its leading
// number, so "-3px" gives -3, while "true" gives no number yet still reads as a true boolean.
// Reals lose their fraction toward zero, -2.9 becoming -2, and 1e300 is held at INT64_MAX instead
// of overflowing.
TEST(PlistValue, ScalarReadsConvertBetweenKinds) {
  const struct {
    PlistValue value;
    std::int64_t asInt;
    double asDouble;
    bool asBool;
    std::string asString;
  } cases[] = {
      {PlistValue::makeString("12.75"), 12, 12.75, true, "12.75"},
      {PlistValue::makeString("-3px"), -3, -3, true, "-3px"},
      {PlistValue::makeString("0"), 0, 0, false, "0"},
      {PlistValue::makeString("true"), 7, 7, true, "true"},
      {PlistValue::makeString("word"), 7, 7, false, "word"},
      {PlistValue::makeReal(-2.9), -2, -2.9, true, "-2.9"},
      {PlistValue::makeReal(1e300), INT64_MAX, 1e300, true, "1e+300"},
      {PlistValue::makeInteger(5), 5, 5, true, "5"},
      {PlistValue::makeBoolean(true), 1, 1, true, "true"},
      {PlistValue::makeArray(), 7, 7, false, "fallback"},
      {PlistValue(), 7, 7, false, "fallback"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.asInt(7), c.asInt) << c.asString;
    EXPECT_DOUBLE_EQ(c.value.asDouble(7), c.asDouble) << c.asString;
    EXPECT_EQ(c.value.asBool(false), c.asBool) << c.asString;
    EXPECT_EQ(c.value.asString("fallback"), c.asString);
  }
  // Text that spells a floating-point special value does not count as a number, so the fallback 4
  // comes back.
  EXPECT_EQ(PlistValue::makeString("nan").asInt(4), 4);
}

class PlistFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run at the same time from deleting each
    // other's files.
    dir_ = std::filesystem::temp_directory_path() / ("plist_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string write(const std::string& name, const std::string& text) {
    const auto path = dir_ / name;
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the path is returned and loaded. Binary mode keeps line ends as given.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  std::filesystem::path dir_;
};

TEST_F(PlistFiles, MissingAndMalformedFilesLogOneLineEach) {
  // The capture has to exist before the first load, since both loads are expected to log, and it
  // stays in place until the test ends.
  LogCapture log;
  EXPECT_FALSE(loadPlistFile((dir_ / "absent.plist").string()));
  EXPECT_FALSE(loadPlistFile(write("broken.plist", wrap("<dict><key>a</key>"))));
  // Exactly one line per failed file, in load order, each naming its file.
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].find("absent.plist"), std::string::npos);
  EXPECT_NE(log.lines[1].find("broken.plist"), std::string::npos);
}

TEST_F(PlistFiles, StringDictionaryTakesTopLevelScalars) {
  const auto path =
      write("settings.plist", wrap("<dict><key>speed</key><real>1.5</real><key>name</key><string>x</string>"
                                   "<key>nested</key><dict/><key>on</key><true/></dict>"));
  // Scalars are turned into text, 1.5 into "1.5" and the true element into "true". The nested
  // dictionary has no text form and is left out instead of appearing as an empty entry.
  const auto strings = loadPlistStrings(path);
  EXPECT_EQ(strings, (std::map<std::string, std::string>{{"speed", "1.5"}, {"name", "x"}, {"on", "true"}}));
  // A root that is not a dictionary gives an empty map.
  EXPECT_TRUE(loadPlistStrings(write("list.plist", wrap("<array/>"))).empty());
}

}  // namespace
}  // namespace engine
