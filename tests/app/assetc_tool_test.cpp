// quillow-assetc: the sources enciphered by their rules, the name table as a
// C++ source, and one line naming the path for every file or folder it cannot use.
#include "app/assetc/assetc_tool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/asset_ciphers.h"
#include "game/level/level_key.h"
#include "tests/support/temp_dir.h"

namespace {

using quillow::assetc::runAssetc;

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs the tool inside the test process with its two streams caught as text. The arguments start
// at the command word, with no program name before it.
Outcome assetc(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = runAssetc(args, out, err);
  return {status, out.str(), err.str()};
}

// Text without a newline comes back whole, because find then gives npos and substr takes
// everything.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

class AssetcTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // No rule covers other/, so the copy of other/copy.txt must come out unchanged.
    dir.write("src/ciphers.txt", "# rules\nlevels/ level\ntexts/ table\n");
    dir.write("src/levels/level1", "MODE 0");
    dir.write("src/texts/t.csv", "a,b");
    dir.write("src/other/copy.txt", "as is");
    // Slots 1 and 2 are left out on purpose of the table's shape: gaps between named slots are
    // accepted.
    dir.write("names.txt", "# slot and text\n0\tfirst\n3\tfourth\n");
    dir.write("blocker", "a file where a folder would go");
  }
  testing_support::TempDir dir;
};

TEST_F(AssetcTool, EnciphersBySourceRulesAndWritesTheNameTable) {
  const Outcome run = assetc({"assets", dir.file("src"), dir.file("out")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dir.read("out/other/copy.txt"), "as is");
  const std::string level = dir.read("out/levels/level1");
  // The level cipher keeps the length, so "MODE 0" stays 6 bytes. This is an ASSERT because the
  // next line indexes the first byte.
  ASSERT_EQ(level.size(), 6u);
  // XOR with the first key byte undoes the cipher for that byte and must give back the M of "MODE
  // 0".
  EXPECT_EQ(static_cast<char>(level[0] ^ kLevelKey[0]), 'M');
  // The 3 bytes of "a,b" and the 3 of the UTF-8 mark make 6; the mask adds none.
  EXPECT_EQ(dir.read("out/texts/t.csv").size(), 6u) << "a text table gets the byte-order mark, then the mask";
  EXPECT_EQ(dir.read("out/ciphers.txt"), "") << "the rules stay behind";

  // The output named bare, in the folder the program runs in.
  const std::filesystem::path before = std::filesystem::current_path();
  // A bare name has no folder part, so the tool must cope with an empty parent path. The working
  // folder belongs to the whole process, so it is put back before the ASSERT below, which could
  // leave the test early.
  std::filesystem::current_path(dir.path());
  const Outcome bare = assetc({"name-table", "names.txt", "names.cpp"});
  std::filesystem::current_path(before);
  ASSERT_EQ(bare.status, 0) << bare.err;
  // Reading through the fixture's folder also shows that the bare output name landed in the
  // working folder.
  EXPECT_NE(dir.read("names.cpp").find("unsigned char nameTable[kNameTableSlots][kNameTableSlotSize]"),
            std::string::npos);
}

// Every bad path: one line naming it and status 1, never an abort; a bad
// command line: status 2 with the usage. (An unreadable file cannot be made
// for root, who runs the tests in CI; a folder in the way stands for it.)
TEST_F(AssetcTool, BadPathsGiveOneLineNamingThem) {
  dir.write("bad-rules/ciphers.txt", "levels/ scramble\n");
  // The file x only makes the folder exist, so the run gets past the folder check and stops at the
  // absent ciphers.txt.
  dir.write("no-rules/x", "");
  dir.write("bad-names.txt", "0\tfine\nseven\tno slot\n");
  dir.write("twice-names.txt", "# a table\n28\tNode_free_glow\n29\tother\n28\tSprite_free\n");
  const std::string blocker = dir.file("blocker");
  // One command line with the status it must end with and the exact first line of its error text.
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string firstLine;
  };
  const std::vector<Case> cases = {
      {{"assets", dir.file("nowhere"), dir.file("out")},
       1,
       "quillow-assetc: the source folder " + dir.file("nowhere") + " does not exist"},
      {{"assets", blocker, dir.file("out")}, 1, "quillow-assetc: the source folder " + blocker + " is not a folder"},
      {{"assets", dir.file("no-rules"), dir.file("out")},
       1,
       "quillow-assetc: cannot read " + dir.file("no-rules") + "/ciphers.txt: no such file"},
      {{"assets", dir.file("bad-rules"), dir.file("out")},
       1,
       "quillow-assetc: " + dir.file("bad-rules") + "/ciphers.txt:1: unknown cipher 'scramble' (level, table or copy)"},
      {{"assets", dir.file("src"), blocker}, 1, "quillow-assetc: cannot make the output folder " + blocker},
      {{"assets", dir.file("src"), blocker + "/out"},
       1,
       "quillow-assetc: cannot make the output folder " + blocker + "/out"},
      // A folder that no user, root included, may make anything in.
      {{"assets", dir.file("src"), "/proc/quillow-assetc-out"},
       1,
       "quillow-assetc: cannot make the output folder /proc/quillow-assetc-out"},
      {{"name-table", dir.file("none.txt"), dir.file("n.cpp")},
       1,
       "quillow-assetc: cannot read " + dir.file("none.txt") + ": no such file"},
      {{"name-table", dir.file("src"), dir.file("n.cpp")},
       1,
       "quillow-assetc: cannot read " + dir.file("src") + ": not a file"},
      {{"name-table", dir.file("bad-names.txt"), dir.file("n.cpp")},
       1,
       "quillow-assetc: " + dir.file("bad-names.txt") + ":2: bad name-table line (SLOT<TAB>TEXT, slot 0 to " +
           std::to_string(kNameTableSlots - 1) + ", text under " + std::to_string(kNameTableSlotSize) + " bytes)"},
      {{"name-table", dir.file("twice-names.txt"), dir.file("n.cpp")},
       1,
       "quillow-assetc: " + dir.file("twice-names.txt") + ":4: slot 28 is named already on line 2"},
      {{"name-table", dir.file("names.txt"), dir.path()},
       1,
       "quillow-assetc: cannot write " + dir.path() + ": it is a folder"},
      {{"name-table", dir.file("names.txt"), blocker + "/n.cpp"},
       1,
       "quillow-assetc: cannot make the folder " + blocker + ": Not a directory"},
      {{}, 2, "quillow-assetc: no command given; the commands are assets or name-table"},
      {{"pack", "a"}, 2, "quillow-assetc: unknown command 'pack'; the commands are assets or name-table"},
      {{"assets", "a"}, 2, "quillow-assetc: OUT_DIR is required"},
      {{"assets", "a", "b", "c"}, 2, "quillow-assetc: unexpected word 'c'"},
      {{"--frames", "assets", "a", "b"}, 2, "quillow-assetc: unknown option '--frames'"},
  };
  for (const Case& c : cases) {
    const Outcome run = assetc(c.args);
    // Names the case in any failure below, since the checks are the same for all of them. They are
    // EXPECTs, so one bad case does not hide the rest.
    SCOPED_TRACE(c.firstLine);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(firstLine(run.err), c.firstLine);
    // Comparing two truth values checks both directions: a command-line mistake must point to
    // --help, and a bad path must not.
    EXPECT_EQ(run.err.find("--help' for") != std::string::npos, c.status == 2) << run.err;
    // The full usage text stays out of the error stream for both statuses; the help test below
    // finds it on the output stream.
    EXPECT_EQ(run.err.find("Usage:"), std::string::npos) << run.err;
  }
  // Four cases above name this file as their output and fail on their input, so one look after the
  // loop covers them all.
  EXPECT_FALSE(std::filesystem::exists(dir.file("n.cpp"))) << "a bad name table writes nothing";
}

// Help is an answer and not an error: status 0, text on the output stream and nothing on the error
// stream. The two commands are given without their paths, so help must be handled before required
// arguments are demanded.
TEST_F(AssetcTool, HelpOnTheProgramAndEachCommand) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--help"}, {"assets", "--help"}, {"name-table", "-h"}}) {
    const Outcome run = assetc(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("Usage: quillow-assetc"), std::string::npos) << run.out;
  }
}

}  // namespace
