#include "engine/system/file_utils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::FileUtils;
using testing_support::TempDir;
namespace fs = std::filesystem;

class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files().setSearchPaths({});
    files().setAssetRoot(assets.path());
    files().setWritablePath(writable.path());
  }
  void TearDown() override {
    files().setSearchPaths({});
    files().setAssetRoot("");
  }
  static FileUtils& files() { return *FileUtils::getInstance(); }
  TempDir assets;
  TempDir writable;
};

// Names resolve against the search paths in order: front ones first, then
// appended ones in the order they came, then the asset root itself.
TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
  assets.write("root_only.txt", "root");
  assets.write("champion_micro/both.txt", "champion");
  assets.write("menu_lantern/both.txt", "lantern");
  assets.write("menu_lantern/lantern_only.txt", "lantern only");
  assets.write("front/both.txt", "front");
  assets.write("both.txt", "root both");
  // A folder of the name is no file: the look-up goes on past it.
  assets.write("champion_micro/folder_first.txt/inner.txt", "inner");
  assets.write("menu_lantern/folder_first.txt", "lantern file");
  TempDir elsewhere;
  elsewhere.write("absolute.txt", "absolute");

  files().addSearchPath("champion_micro");
  files().addSearchPath("menu_lantern");
  struct Case {
    const char* name;
    const char* content;
  };
  const std::vector<Case> appended = {{"both.txt", "champion"},
                                      {"lantern_only.txt", "lantern only"},
                                      {"root_only.txt", "root"},
                                      {"folder_first.txt", "lantern file"}};
  for (const Case& c : appended) EXPECT_EQ(files().getStringFromFile(c.name), c.content) << c.name;

  files().addSearchPath("front", true);
  EXPECT_EQ(files().getStringFromFile("both.txt"), "front");
  files().addSearchPath(elsewhere.path());
  EXPECT_EQ(files().getStringFromFile("absolute.txt"), "absolute");
  EXPECT_EQ(files().getStringFromFile(elsewhere.file("absolute.txt")), "absolute");
  EXPECT_EQ(files().fullPathForFilename("lantern_only.txt"), assets.file("menu_lantern/lantern_only.txt"));
}

TEST_F(FileUtilsTest, MissingEmptyAndFolderNames) {
  assets.write("empty.txt", "");
  assets.write("sub/inner.txt", "x");
  struct Case {
    const char* name;
    bool found;
  };
  const std::vector<Case> cases = {
      {"missing.txt", false}, {"", false}, {"empty.txt", true}, {"sub", false}, {"/no/such/file", false}};
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = {1, 2, 3};
    EXPECT_EQ(files().getDataFromFile(c.name, bytes), c.found) << c.name;
    EXPECT_TRUE(bytes.empty()) << c.name << ": the old buffer content must not be left behind";
    EXPECT_EQ(files().isFileExist(c.name), c.found) << c.name;
    EXPECT_EQ(files().fullPathForFilename(c.name).empty(), !c.found) << c.name;
  }
}

TEST_F(FileUtilsTest, ReadsBinaryBytesWhole) {
  const std::string bytes("a\0b\xff\r\n", 6);
  assets.write("binary.bin", bytes);
  const std::vector<std::uint8_t> read = files().getDataFromFile("binary.bin");
  EXPECT_EQ(std::string(read.begin(), read.end()), bytes);

  // Larger than any stream buffer, and into a buffer that held more before.
  std::string large(3 * 1024 * 1024 + 17, '\0');
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 31 % 251);
  assets.write("large.bin", large);
  std::string text(large.size() + 100, 'x');
  ASSERT_TRUE(files().getStringFromFile("large.bin", text));
  EXPECT_TRUE(text == large);
  ASSERT_TRUE(files().getStringFromFile("binary.bin", text));
  EXPECT_EQ(text, bytes);
}

// A found path is remembered: a file put later into an earlier search folder is
// not seen until the search paths change, the memory is purged or a write lands.
TEST_F(FileUtilsTest, FoundPathsAreRememberedUntilTheSearchChanges) {
  assets.write("level.txt", "root");
  files().addSearchPath("first");
  EXPECT_EQ(files().getStringFromFile("level.txt"), "root");
  assets.write("first/level.txt", "first");
  EXPECT_EQ(files().fullPathForFilename("level.txt"), assets.file("level.txt")) << "the remembered path";
  files().purgeCachedEntries();
  EXPECT_EQ(files().getStringFromFile("level.txt"), "first");

  files().setSearchPaths({"second", "first"});
  assets.write("second/level.txt", "second");
  EXPECT_EQ(files().getStringFromFile("level.txt"), "second") << "new search paths forget the old finds";
  files().setAssetRoot(writable.path());
  EXPECT_EQ(files().getStringFromFile("level.txt"), "") << "a new asset root forgets them too";
  files().setAssetRoot(assets.path());
  EXPECT_EQ(files().getStringFromFile("level.txt"), "second");

  files().setSearchPaths({writable.path(), "second"});
  EXPECT_EQ(files().getStringFromFile("level.txt"), "second");
  ASSERT_TRUE(files().writeStringToFile("written", "level.txt"));
  EXPECT_EQ(files().getStringFromFile("level.txt"), "written") << "a write forgets them";
}

// A remembered file that is gone or no longer reads is looked up anew.
TEST_F(FileUtilsTest, RememberedFileThatIsGoneIsLookedUpAgain) {
  assets.write("first/level.txt", "first");
  assets.write("level.txt", "root");
  files().addSearchPath("first");
  EXPECT_EQ(files().getStringFromFile("level.txt"), "first");
  fs::remove(assets.file("first/level.txt"));
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(files().getDataFromFile("level.txt", bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "root");
  fs::remove(assets.file("level.txt"));
  fs::create_directory(assets.file("level.txt"));
  std::string text = "old";
  EXPECT_FALSE(files().getStringFromFile("level.txt", text));
  EXPECT_TRUE(text.empty());
  EXPECT_FALSE(files().isFileExist("level.txt"));
}

// A packaged file read once is kept in memory: a change made outside the game is
// not seen until the found paths are cleared, and every clearing drops it.
TEST_F(FileUtilsTest, PackagedContentIsKeptUntilTheFoundPathsAreCleared) {
  struct Case {
    const char* clearing;
    void (*clear)(FileUtils& files, const std::string& writable);
  };
  const std::vector<Case> cases = {
      {"purgeCachedEntries", [](FileUtils& f, const std::string&) { f.purgeCachedEntries(); }},
      {"setSearchPaths", [](FileUtils& f, const std::string&) { f.setSearchPaths({}); }},
      {"addSearchPath", [](FileUtils& f, const std::string&) { f.addSearchPath("elsewhere"); }},
      {"setAssetRoot", [](FileUtils& f, const std::string&) { f.setAssetRoot(f.getAssetRoot()); }},
      {"setWritablePath", [](FileUtils& f, const std::string& w) { f.setWritablePath(w); }},
      {"writeStringToFile", [](FileUtils& f, const std::string&) { ASSERT_TRUE(f.writeStringToFile("x", "other")); }},
      {"removeFile", [](FileUtils& f, const std::string&) { f.removeFile("other"); }},
  };
  for (const Case& c : cases) {
    assets.write("level.txt", "old");
    files().purgeCachedEntries();
    std::string text;
    ASSERT_TRUE(files().getPackagedStringFromFile("level.txt", text));
    ASSERT_EQ(text, "old");
    assets.write("level.txt", "new");
    ASSERT_TRUE(files().getPackagedStringFromFile("level.txt", text));
    EXPECT_EQ(text, "old") << c.clearing << ": kept from the first read";
    EXPECT_EQ(files().getStringFromFile("level.txt"), "new") << c.clearing << ": a plain read goes to the file";
    c.clear(files(), writable.path());
    ASSERT_TRUE(files().getPackagedStringFromFile("level.txt", text));
    EXPECT_EQ(text, "new") << c.clearing;
  }
}

// Kept contents of many files stay each with its own file, also once they
// outgrow the room kept for them and start over, and a file too large to keep
// is read whole every time.
TEST_F(FileUtilsTest, PackagedContentsOfManyFilesStayApart) {
  std::vector<std::string> contents;
  for (int i = 0; i < 6; ++i) {
    // 900 KiB each: six do not fit in the room together.
    std::string content(900 * 1024 + static_cast<std::size_t>(i), static_cast<char>('a' + i));
    content[static_cast<std::size_t>(i) * 7] = '\0';
    contents.push_back(content);
    assets.write("level" + std::to_string(i), content);
  }
  contents.push_back("");
  assets.write("level6", "");
  contents.push_back("short");
  assets.write("level7", "short");
  const std::string large(1536 * 1024, 'L');
  assets.write("large", large);
  std::string text;
  for (int round = 0; round < 2; ++round)
    for (std::size_t i = 0; i < contents.size(); ++i) {
      ASSERT_TRUE(files().getPackagedStringFromFile("level" + std::to_string(i), text));
      EXPECT_TRUE(text == contents[i]) << "level" << i << " in round " << round;
    }
  ASSERT_TRUE(files().getPackagedStringFromFile("large", text));
  EXPECT_TRUE(text == large);
  assets.write("large", "changed");
  ASSERT_TRUE(files().getPackagedStringFromFile("large", text));
  EXPECT_EQ(text, "changed") << "a file too large to keep is read again";
  // The last ones read are kept: changes on disk are not seen until a clearing.
  assets.write("level7", "changed");
  ASSERT_TRUE(files().getPackagedStringFromFile("level7", text));
  EXPECT_EQ(text, "short");
  files().purgeCachedEntries();
  ASSERT_TRUE(files().getPackagedStringFromFile("level7", text));
  EXPECT_EQ(text, "changed");
}

// The game's own writes and removals are seen at once, also through a search path
// that names the writable folder; a name found nowhere is not kept.
TEST_F(FileUtilsTest, PackagedReadSeesTheGamesWritesAndRemovals) {
  assets.write("saved.txt", "shipped");
  files().setSearchPaths({writable.path()});
  std::string text;
  ASSERT_TRUE(files().getPackagedStringFromFile("saved.txt", text));
  EXPECT_EQ(text, "shipped");
  ASSERT_TRUE(files().writeStringToFile("written", "saved.txt"));
  ASSERT_TRUE(files().getPackagedStringFromFile("saved.txt", text));
  EXPECT_EQ(text, "written") << "the write lands before the shipped file";
  ASSERT_TRUE(files().writeStringToFile("written again", "saved.txt"));
  ASSERT_TRUE(files().getPackagedStringFromFile("saved.txt", text));
  EXPECT_EQ(text, "written again");
  EXPECT_TRUE(files().removeFile("saved.txt"));
  EXPECT_FALSE(fs::exists(writable.file("saved.txt")));
  ASSERT_TRUE(files().getPackagedStringFromFile("saved.txt", text));
  EXPECT_EQ(text, "shipped") << "removed, the name is found again behind it";
  EXPECT_FALSE(files().removeFile("saved.txt")) << "nothing left to remove";

  text = "left over";
  EXPECT_FALSE(files().getPackagedStringFromFile("late.txt", text));
  EXPECT_TRUE(text.empty());
  assets.write("late.txt", "late");
  ASSERT_TRUE(files().getPackagedStringFromFile("late.txt", text));
  EXPECT_EQ(text, "late") << "a file that was missing is looked for again";
}

// Changing the writable folder forgets the found paths too: a search path may name it.
TEST_F(FileUtilsTest, NewWritableFolderForgetsFoundPaths) {
  assets.write("level.txt", "root");
  files().addSearchPath("first");
  EXPECT_EQ(files().getStringFromFile("level.txt"), "root");
  assets.write("first/level.txt", "first");
  EXPECT_EQ(files().getStringFromFile("level.txt"), "root") << "the remembered path";
  files().setWritablePath(writable.path());
  EXPECT_EQ(files().getStringFromFile("level.txt"), "first");
}

TEST_F(FileUtilsTest, WritingTwiceReplacesTheWholeFile) {
  ASSERT_TRUE(files().writeStringToFile("a long first content", "levels/saved.txt"));
  ASSERT_TRUE(files().writeStringToFile("short", "levels/saved.txt"));
  EXPECT_EQ(writable.read("levels/saved.txt"), "short");
  ASSERT_TRUE(files().writeStringToFile("", writable.file("levels/saved.txt")));
  EXPECT_EQ(writable.read("levels/saved.txt"), "");
  for (const auto& entry : fs::directory_iterator(writable.file("levels")))
    EXPECT_EQ(entry.path().filename(), "saved.txt") << "no temporary file is left behind";
}

// A write that cannot finish leaves the previous file as it was.
TEST_F(FileUtilsTest, FailedWriteKeepsThePreviousContent) {
  testing_support::LogCapture log;
  ASSERT_TRUE(files().writeStringToFile("previous", "board.txt"));
  fs::create_directory(writable.file("board.txt.tmp"));
  EXPECT_FALSE(files().writeStringToFile("new", "board.txt"));
  EXPECT_EQ(writable.read("board.txt"), "previous");
  fs::remove(writable.file("board.txt.tmp"));

  writable.write("plain_file", "x");
  EXPECT_FALSE(files().writeStringToFile("data", "plain_file/inside.txt"));
  EXPECT_FALSE(files().writeStringToFile("data", ""));
  fs::create_directory(writable.file("a_folder"));
  EXPECT_FALSE(files().writeStringToFile("data", "a_folder"));
  EXPECT_TRUE(fs::is_directory(writable.file("a_folder")));
  EXPECT_FALSE(fs::exists(writable.file("a_folder.tmp")));
  EXPECT_TRUE(log.contains("plain_file/inside.txt")) << log.all();
}

TEST_F(FileUtilsTest, WritablePathIsCreatedWithATrailingSlash) {
  const std::string folder = writable.file("deeper/data");
  files().setWritablePath(folder);
  EXPECT_EQ(files().getWritablePath(), folder + "/");
  EXPECT_TRUE(fs::is_directory(folder));
}

}  // namespace
