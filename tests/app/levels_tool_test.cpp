// quillow-levels: reading levels of each format, converting the older ones into
// the data folder only, and the exit status of bad commands and files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/levels/levels_tool.h"
#include "engine/system/file_utils.h"
#include "game/level/level_file.h"
#include "game/level/level_store.h"
#include "tests/support/log_capture.h"

namespace {

namespace fs = std::filesystem;

// Calls the tool in process through runLevelsTool, so a test gets the exit status as a return
// value and the two outputs as strings. Each test has a temporary folder of its own. The search
// paths, asset root and writable path belong to the process-wide FileUtils instance, so they are
// saved before a test and put back after it; otherwise what one run leaves there could still be in
// force in the next test.
class LevelsTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's final name over the X's, so the pattern has to be a local array
    // and not a pointer to a string literal.
    char pattern[] = "/tmp/quillow-levels-tool-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    searchPaths_ = files->getSearchPaths();
    assetRoot_ = files->getAssetRoot();
    writablePath_ = files->getWritablePath();
  }

  void TearDown() override {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths(searchPaths_);
    files->setAssetRoot(assetRoot_);
    files->setWritablePath(writablePath_);
    // Given an error_code, remove_all reports a failure instead of throwing, so a folder that
    // cannot be deleted does not fail the test.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // Both streams are emptied first, so out_ and err_ hold the text of the latest run only. A test
  // that needs the output of one run has to check or copy it before calling run again.
  int run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    return runLevelsTool(args, out_, err_);
  }

  // Only composes the path; nothing here creates the folder, so a test can tell from its existence
  // whether the tool made it.
  std::string data() const { return (root_ / "data").string(); }

  // Every file below the temporary folder, relative to it.
  std::vector<std::string> filesWritten() const {
    // Folders are left out, so an empty one would not show in this list. Input files that a test
    // itself puts below root_ would show.
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root_))
      if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), root_).string());
    // Directory iteration has no fixed order; sorting makes the result comparable with a literal
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Produces an enciphered asset by running the decoder over plain text, which relies on that
  // transform being its own inverse.
  void writeEncodedLevel(const std::string& name, const std::string& text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    decodeLevelBytes(bytes);
    // The name may contain a folder, as in appearance/out3, and an ofstream does not create
    // missing folders.
    fs::create_directories((root_ / "assets" / name).parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // the tool opens the file. Binary mode keeps the enciphered bytes as they are.
    std::ofstream(root_ / "assets" / name, std::ios::binary) << std::string(bytes.begin(), bytes.end());
  }

  fs::path root_;
  std::ostringstream out_;
  std::ostringstream err_;

 private:
  std::vector<std::string> searchPaths_;
  std::string assetRoot_;
  std::string writablePath_;
};

TEST_F(LevelsTool, ReadsEachFormatOfTheSampleAssets) {
  // The args leave out --data, which the loop adds. The lines are fragments that must each occur
  // somewhere in the output, in no fixed order; a newline inside a fragment pins it to the start
  // or end of a line, as "\nB " asks for a line that begins with B.
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> lines;
  } cases[] = {
      {{"read", "json", "10"},
       {"mode 4\n", "cell 4/0 kind 52 ", "boss hits 6, glowworm rate 20, at 4/0\n",
        "throw 30%: ", "route 2/3 2/4 2/5\n"}},
      {{"read", "xml", "2005"},
       {"mode 7\n", "defeat goal 5, jump rows 2, bad bubbles 3 of 0/0 kind 2 ", "stars 3333/6666/10000\n"}},
      {{"read", "keyword", "1"}, {"row 0: "}},
      {{"read", "compact", "851"}, {"\nB "}},
      {{"read", "grid-json", "3"}, {"shots 28\n", "stars 1500/3000/4500\n"}},
      {{"read", "card", "4"}, {"card level: bottom 20", "card 3 num 100 "}},
      {{"read", "plist", "1"}, {"shots 30\n", "jars 20/0/7/0\n"}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.args[1]);
    // Changes the case in place, which is why the table is not const. The option stands before the
    // command here, while the convert test also passes it after the command, so both positions are
    // exercised.
    c.args.insert(c.args.begin(), {"--data", data()});
    ASSERT_EQ(run(c.args), 0) << err_.str();
    for (const std::string& line : c.lines)
      EXPECT_NE(out_.str().find(line), std::string::npos) << line << "\n" << out_.str();
  }
  EXPECT_FALSE(fs::exists(data())) << "reading a format that does not convert makes no data folder";
}

TEST_F(LevelsTool, ConvertsOlderFormatsIntoTheDataFolderOnly) {
  ASSERT_EQ(run({"--data", data(), "convert", "row-table", "1"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "wrote " + data() + "/levelsKingdomUn/level1\n");
  ASSERT_EQ(run({"convert", "grid-xml", "2", "--data", data()}), 0) << err_.str();
  // The second run must leave the first one's file in place, so exactly two files are expected.
  // The names sort bytewise, which puts the capital B before the small l.
  EXPECT_EQ(filesWritten(),
            (std::vector<std::string>{"data/BubbleLevelsPopNew10/level2", "data/levelsKingdomUn/level1"}))
      << "nothing lands outside the data folder";

  std::ifstream in(root_ / "data/BubbleLevelsPopNew10/level2");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The level read by the convert run is still in the static bubbleDatas. It is copied because
  // parseCompactLevel fills the same vector, and without the copy the comparison would set the new
  // cells against themselves.
  const std::vector<BubbleData> read = LevelStore::bubbleDatas;
  LevelStore::parseCompactLevel(2, text);
  ASSERT_EQ(LevelStore::bubbleDatas.size(), read.size());
  // Cells must come back in the same order with each column one lower: a cell read from the grid
  // XML at column 1 is at column 0 in the compact text. The size assertion before this keeps the
  // index within both vectors.
  for (std::size_t i = 0; i < read.size(); ++i) EXPECT_EQ(LevelStore::bubbleDatas[i].col, read[i].col - 1);

  // A regular file in the place of a parent folder makes creating the data folder fail whatever
  // the user's permissions are, so the case also holds for a test run as root.
  std::ofstream(root_ / "blocker") << "a file where the data folder would go";
  EXPECT_EQ(run({"--data", (root_ / "blocker" / "data").string(), "convert", "row-table", "1"}), 1);
  EXPECT_NE(err_.str().find("could not be written"), std::string::npos) << err_.str();
  EXPECT_EQ(out_.str(), "") << "a failed write is not reported as written";
}

// Usage errors exit 2 with the usage; files that are missing or no level of
// their format exit 1 with one line naming them.
TEST_F(LevelsTool, BadCommandsAndFilesGiveTheirStatus) {
  // The JSON lacks its closing brace. The file exists and deciphers but does not parse, which
  // leads to "is no json level" and not to the message for a missing file.
  writeEncodedLevel("appearance/out3", "{\"q\":1");
  const std::string assets = (root_ / "assets").string();
  // Status 2 stands for a command line the tool cannot accept, status 1 for a valid command whose
  // folder or file lets it down. The first line is compared in full, so a change of wording in the
  // tool has to be made here too.
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string firstLine;
  } cases[] = {
      {{}, 2, "quillow-levels: no command given; the commands are read, convert, formats or check"},
      {{"show", "1"}, 2, "quillow-levels: unknown command 'show'; the commands are read, convert, formats or check"},
      {{"read", "json"}, 2, "quillow-levels: LEVEL is required"},
      {{"read", "json", "1", "2"}, 2, "quillow-levels: unexpected word '2'"},
      {{"--data", "a", "--data", "b", "formats"}, 2, "quillow-levels: --data may be given once"},
      {{"check"}, 2, "quillow-levels: FILE is required"},
      {{"read", "nosuch", "1"},
       2,
       "quillow-levels: unknown format 'nosuch'; the formats are keyword, compact, compact-alt, json, xml, row-table, "
       "grid-xml, grid-json, card, plist"},
      {{"read", "json", "1x"}, 2, "quillow-levels: '1x' is no level number"},
      {{"convert", "json", "3"}, 2, "quillow-levels: json levels are not converted; 'row-table' and 'grid-xml' are"},
      {{"check", "--format", "nosuch", "x"},
       2,
       "quillow-levels: unknown format 'nosuch'; the formats are keyword, "
       "compact, compact-alt, json, xml, row-table, grid-xml, grid-json, card, "
       "plist"},
      {{"read", "json", "55"},
       1,
       std::string("quillow-levels: appearance/out55 is missing from the asset folder ") + QUILLOW_ASSETS_OUT},
      {{"--assets", assets + "/none", "read", "json", "1"},
       1,
       "quillow-levels: the asset folder " + assets + "/none does not exist"},
      {{"--assets", assets + "/appearance/out3", "read", "json", "1"},
       1,
       "quillow-levels: the asset folder " + assets + "/appearance/out3 is not a folder"},
      {{"--assets", assets, "read", "json", "3"}, 1, "quillow-levels: appearance/out3 is no json level"},
      {{"--assets=" + assets, "read", "plist", "1"},
       1,
       "quillow-levels: levelData/level_1.xml is missing from the asset folder " + assets},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstLine);
    EXPECT_EQ(run(c.args), c.status);
    // Only the text up to the first newline is compared. If there is no newline, find gives npos
    // and substr returns the whole text, so a message without a line end still compares correctly.
    EXPECT_EQ(err_.str().substr(0, err_.str().find('\n')), c.firstLine);
    // The pointer to --help must be there for status 2 and absent for status 1: both sides are
    // booleans, so a hint after a missing file fails as much as no hint after a bad command.
    EXPECT_EQ(err_.str().find("--help' for") != std::string::npos, c.status == 2) << err_.str();
    EXPECT_EQ(err_.str().find("Usage:"), std::string::npos) << err_.str();
  }
  EXPECT_EQ(run({"formats"}), 0);
  EXPECT_NE(out_.str().find("row-table  older row-table JSON"), std::string::npos);
  EXPECT_EQ(run({"check", "--help"}), 0);
  EXPECT_NE(out_.str().find("FILE"), std::string::npos) << out_.str();
}

// The checker on every format of the sample sources, plain and enciphered:
// format, grid and cell count, nothing written anywhere.
TEST_F(LevelsTool, CheckReportsEveryFormatPlainOrEnciphered) {
  // The same assets exist twice: as plain text in the source tree and in the form the game reads
  // in the build's asset folder. The cases take files from both to cover the "plain source" and
  // "enciphered" wording.
  const std::string src = std::string(QUILLOW_SOURCE_DIR) + "/assets/src/";
  const std::string built = std::string(QUILLOW_ASSETS_OUT) + "/";
  // The report is one block, so its lines must follow each other directly and in this order. The
  // cell count need not be columns times rows: topic_1 has 38 cells in a 10 x 6 grid, while
  // nonumber2001 fills all 66 places of 11 x 6.
  struct Case {
    std::string file;
    std::string report;
  } cases[] = {
      {src + "holiday/topic_1.data",
       "  format: keyword (keyword text, levels up to 850), plain source\n  level: 1\n  grid: 10 x 6\n  cells: 38\n"},
      {built + "holiday/topic_1.data",
       "  format: keyword (keyword text, levels up to 850), enciphered\n  level: 1\n  grid: 10 x 6\n  cells: 38\n"},
      {src + "boating/translate851", "  format: compact (compact text, levels 851 to 2000), plain source\n"},
      {built + "race/put851", "  format: compact-alt (compact text of the second compact set), enciphered\n"},
      {built + "appearance/out10",
       "  format: json (JSON levels 1 to 19 of A/B group 2), enciphered\n  level: 10\n  grid: 11 x 12\n"},
      {src + "operand/nonumber2001",
       "  format: xml (XML levels from 2001 on), plain source\n  level: 2001\n  grid: 11 x 6\n  cells: 66\n"},
      {built + "levels/level1.data",
       "  format: row-table (older row-table JSON, converted to compact text), enciphered\n"},
      {src + "levels/level2.data", "  format: grid-xml (older grid XML, converted to compact text), plain source\n"},
      {src + "levels/level3.data", "  format: grid-json (older grid JSON), plain source\n"},
      {src + "levels/level4.data", "  format: card (card-level JSON), plain source\n  level: 4\n  cells: 4\n"},
      {src + "levelData/level_1.xml",
       "  format: plist (property-list level settings (not enciphered)), plain source\n  level: 1\n  result: reads\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(run({"check", c.file}), 0) << out_.str();
    // rfind with position 0 can match only at index 0, so this demands that the output begins with
    // the file line.
    EXPECT_EQ(out_.str().rfind("file: " + c.file + "\n", 0), 0u) << out_.str();
    EXPECT_NE(out_.str().find(c.report), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("  result: reads"), std::string::npos) << out_.str();
  }
  EXPECT_EQ(filesWritten(), std::vector<std::string>{}) << "a check writes nothing";
}

// Damaged files each give a clear problem and status 1, never an empty level
// reported as fine; the other files of the same run are still checked.
TEST_F(LevelsTool, CheckNamesTheProblemOfEveryDamagedFile) {
  const std::string src = std::string(QUILLOW_SOURCE_DIR) + "/assets/src/";
  // Returns the full path of the file it has just written, so the table below can create its
  // inputs while it is being initialised.
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(root_ / name, std::ios::binary) << bytes;
    return (root_ / name).string();
  };
  // The bytes look random but are the same on every run. They stay between 0 and 250; the first is
  // 13 and the second (7919 + 13) % 251 = 151.
  std::string noise;
  for (int i = 0; i < 300; ++i) noise += static_cast<char>((i * 7919 + 13) % 251);
  std::ifstream xmlIn(src + "operand/nonumber2001");
  const std::string xml((std::istreambuf_iterator<char>(xmlIn)), std::istreambuf_iterator<char>());
  std::ifstream keywordIn(src + "holiday/topic_1.data");
  const std::string keyword((std::istreambuf_iterator<char>(keywordIn)), std::istreambuf_iterator<char>());
  fs::create_directories(root_ / "folder");
  struct Case {
    std::string file;
    std::vector<std::string> lines;  // "problem: " is followed by the file's name in each
  } cases[] = {
      {write("noise.bin", noise),
       {"  problem: @no level format: neither the text nor the text with the level key taken off",
        "  result: does not read\n"}},
      {write("empty", ""), {"  problem: @the file is empty\n", "  result: does not read\n"}},
      {write("nonumber2001", xml.substr(0, 200)),
       {"  format: xml", "  problem: @the text stops parsing at line 4\n", "  result: does not read\n"}},
      {write("out7", "{\"q\":20,\n\"g\":[{\"p\":[0,"),
       {"  format: json", "  problem: @the text stops parsing at line 2, byte ", "  result: does not read\n"}},
      {write("topic_2.data", keyword.substr(0, 40)),
       {"  cells: 0\n", "  problem: @keyword level 2 has no grid rows\n", "  result: reads to no cells\n"}},
      {write("level_3.xml", "<?xml version=\"1.0\"?><plist><array/></plist>"),
       {"  format: plist", "  problem: @the plist reader refuses the text\n", "  result: does not read\n"}},
      {(root_ / "missing").string(), {"  problem: @no such file\n"}},
      {(root_ / "folder").string(), {"  problem: @it is a folder, not a level file\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The damaged file comes first and a good one second, so the run must go on after a problem,
    // and the good result must not turn the status back to 0.
    EXPECT_EQ(run({"check", c.file, src + "holiday/topic_1.data"}), 1);
    // Cuts the output where the good file's section starts. Without the cut, a line printed for
    // the good file could satisfy an expectation meant for the damaged one.
    const std::string report = out_.str().substr(0, out_.str().find("file: " + src));
    for (std::string line : c.lines) {
      // The path is known only at run time, so the table holds an @ in its place: "problem: @the
      // file is empty" becomes "problem: ", the path, ": the file is empty". The loop takes each
      // line by value because it is edited here.
      if (const std::size_t at = line.find('@'); at != std::string::npos) line.replace(at, 1, c.file + ": ");
      EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    }
    EXPECT_EQ(report.find("XML_"), std::string::npos) << "the designer reads no parser's error names";
    EXPECT_NE(out_.str().find("cells: 38"), std::string::npos) << "the good file after it is checked too";
  }
}

// Every problem a designer can write into a level, each in a small file, is
// named with its file and line ("FILE:LINE: what", no line for a problem of the
// whole text), and the check fails.
TEST_F(LevelsTool, CheckNamesEveryProblemWithItsFileAndLine) {
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(root_ / name, std::ios::binary) << bytes;
    return (root_ / name).string();
  };
  const std::string keywordHead = "MODE 0\nSIZE 4/2\nLIMIT 0/20\n";
  const std::string compactHead = "M 0\nS 4/2\nL 0/20\n";
  // Each text is built around one problem. Keyword rows have at least six cells unless the case is
  // about a short row, because a line of five is read as no row. RANDOMCOLOR goes by position, so
  // the 1 in its last place stands for colour 15, while RC lists the colours themselves, so 99
  // appears as written.
  struct Case {
    std::string name, text;
    int line;  // 0: the whole text
    std::string problem;
  } cases[] = {
      {"topic_5.data", keywordHead + "RANDOMCOLOR 1/1/0/0/0/0/0/0/0/0/0/0/0/0/1\n1 1 2 2 0 0\n2 2 1 1 0 0\n", 4,
       "keyword level: random colour 15 is no bubble colour; ignored"},
      {"topic_6.data", keywordHead + "1 1 x 2 0 0\n2 2 1 1 0 0\n", 4,
       "'x' in a grid row is no cell code (CODE or CODE/OVERLAY)"},
      {"topic_7.data", "MODE 0\nSIZE 8/2\nLIMIT 0/20\n1 1 2 2 0 0 1 1\n2 2 1 1 0 0 1\n", 5,
       "the row has 7 cells; SIZE gives 8 columns"},
      {"topic_8.data", "MODE 0\nSIZE 6/2\nLIMIT 0/20\n1 1 2 2 0 0 1\n2 2 1 1 0 0\n", 4,
       "the row has 7 cells; SIZE gives 6 columns"},
      {"topic_14.data", "MODE 0\nSIZE 6/2\nLIMIT 0/20\n1 1 2 2 0 0\n2 2 1 1 0\n", 5,
       "a grid row needs more than 5 cells; this line of 5 is read as no row"},
      {"topic_9.data", "MODE 0\nSIZE 6/3\nLIMIT 0/20\n1 1 2 2 0 0\n2 2 1 1 0 0\n", 0, "2 grid rows; SIZE gives 3"},
      {"topic_10.data", "MODE 0\nSIZE 6/2\nLIMIT 0/20\n1 1 2 9999 0 0\n2 2 1 1 0 0\n", 4,
       "cell code 9999 names no bubble"},
      {"topic_11.data", "MODE 0\nSIZE 6/2\nLIMIT 0/20\n1 1 2 2/7 0 0\n2 2 1 1 0 0\n", 4,
       "overlay code 7 names nothing (0, 1, 3, 4, 5, 6, 8 or 10)"},
      {"topic_12.data", "MODE 0\nSIZE 6/x\nLIMIT 0/20\n1 1 2 2 0 0\n2 2 1 1 0 0\n", 2,
       "SIZE 6/x: 'x' is no whole number"},
      {"topic_13.data", "MODE 0\nSIZE 6/2\nLIMTI 0/20\n1 1 2 2 0 0\n2 2 1 1 0 0\n", 3, "unknown keyword 'LIMTI'"},
      {"topic_900.data", "MODE 0\nSIZE 6/2\nLIMIT 0/20\n1 1 2 2 0 0\n2 2 1 1 0 0\n", 0,
       "level 900 is outside the keyword levels (1 to 850): the game never reads this file for it"},
      {"translate900", compactHead + "RC 1/2/99\nB 0/0/1/0/0/0/0\nB 1/0/2/0/0/0/0\n", 4,
       "compact level: colour 99 is no bubble colour; ignored"},
      {"translate901", compactHead + "B 0/0/1/0/0/0/0\nB 1/0/2/0/0/0\n", 5,
       "a cell has seven numbers COLUMN/ROW/CODE/EXTRA/COLOUR/COVER/PARAM, not 6"},
      {"translate902", compactHead + "B 0/0/1/0/0/0/0\nB 1/0/x/0/0/0/0\n", 5,
       "B 1/0/x/0/0/0/0: 'x' is no whole number"},
      {"translate903", compactHead + "B 0/0/1/0/0/0/0\nB 9/40/2/0/0/0/0\n", 5,
       "the cell at column 9, row 40 is outside the grid of 4 columns"},
      {"translate904", compactHead + "B 0/0/1/0/0/0/0\nX 1\n", 5, "unknown keyword 'X'"},
      {"translate907", compactHead + "B 0/0/1/0/0/0/0\nB 1/0/9999/0/0/0/0\n", 5, "cell code 9999 names no bubble"},
      {"translate905", compactHead + "B 0/0/1/0/0/0/0 5\n", 4, "'5' after the value is read by nothing"},
      {"translate10", compactHead + "B 0/0/1/0/0/0/0\n", 0,
       "level 10 is outside the compact levels (851 to 2000): the game never reads this file for it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No --format is passed: the name has to lead to the format, topic_ to keyword and translate
    // to compact, and its number gives the level. That is why topic_900 and translate10 fail on
    // their names alone, although their texts raise no other expected problem.
    const std::string file = write(c.name, c.text);
    EXPECT_EQ(run({"check", file}), 1) << out_.str();
    const std::string wanted =
        "  problem: " + file + (c.line > 0 ? ":" + std::to_string(c.line) : std::string()) + ": " + c.problem + "\n";
    EXPECT_NE(out_.str().find(wanted), std::string::npos) << wanted << out_.str();
  }
}

// A cell dropped for lying outside the grid's columns grows no row of it.
TEST_F(LevelsTool, ADroppedCellGrowsNoRow) {
  const std::string file = (root_ / "translate906").string();
  // Two cells fit the 4 x 3 grid. The third is at column 20, row 50; had it counted before being
  // dropped, the grid would be reported with far more than 3 rows.
  std::ofstream(file, std::ios::binary) << "M 0\nS 4/3\nL 0/20\nB 0/0/1/0/0/0/0\nB 1/1/1/0/0/0/0\nB 20/50/2/0/0/0/0\n";
  EXPECT_EQ(run({"check", file}), 1);
  EXPECT_NE(out_.str().find("  grid: 4 x 3\n"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("1 cells outside the grid dropped"), std::string::npos) << out_.str();
}

// A file named without a number reads as the first level of its format.
TEST_F(LevelsTool, AFileWithoutANumberIsTheFormatsFirstLevel) {
  const std::string src = std::string(QUILLOW_SOURCE_DIR) + "/assets/src/";
  std::ifstream in(src + "operand/nonumber2001", std::ios::binary);
  const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // This name has no digit in it, unlike the sample file the text is copied from, so the level
  // cannot be taken from the name.
  const std::string file = (root_ / "my-level.xml").string();
  std::ofstream(file, std::ios::binary) << xml;
  // The level falls back to 2001, where the XML levels start. The absent number is mentioned on
  // the level line but is not a problem, so the status stays 0.
  EXPECT_EQ(run({"check", "--format", "xml", file}), 0) << out_.str();
  EXPECT_NE(out_.str().find("  level: 2001 (the file name holds no number)\n"), std::string::npos) << out_.str();
}

// read on a plain source shows what check says of it and fails, instead of an empty level.
TEST_F(LevelsTool, ReadOnAPlainSourceSaysWhatCheckSays) {
  const std::string src = std::string(QUILLOW_SOURCE_DIR) + "/assets/src";
  // Points the asset folder at the source tree, where the files are not enciphered. The check
  // report goes to the normal output and the explanation to the error stream, which is compared as
  // a whole, so nothing else may be written there.
  EXPECT_EQ(run({"--assets", src, "read", "keyword", "1"}), 1);
  EXPECT_NE(out_.str().find("  format: keyword (keyword text, levels up to 850), plain source\n"), std::string::npos)
      << out_.str();
  EXPECT_EQ(err_.str(),
            "quillow-levels: holiday/topic_1.data is a plain source; the game reads levels built by "
            "quillow-assetc, so this is what check says of it\n");
  // A missing file is said once, by the tool, and not by the reader's log as well.
  testing_support::LogCapture log;
  EXPECT_EQ(run({"read", "json", "55"}), 1);
  EXPECT_FALSE(log.contains("missing")) << log.all();
}

}  // namespace
