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

namespace {

namespace fs = std::filesystem;

class LevelsTool : public ::testing::Test {
 protected:
  void SetUp() override {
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
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  int run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    return runLevelsTool(args, out_, err_);
  }

  std::string data() const { return (root_ / "data").string(); }

  // Every file below the temporary folder, relative to it.
  std::vector<std::string> filesWritten() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root_))
      if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), root_).string());
    std::sort(names.begin(), names.end());
    return names;
  }

  void writeEncodedLevel(const std::string& name, const std::string& text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    decodeLevelBytes(bytes);
    fs::create_directories((root_ / "assets" / name).parent_path());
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
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> lines;
  } cases[] = {
      {{"read", "json", "10"}, {"mode 4\n", "cell 4/0 kind 52 ", "boss hits 6, glowworm rate 20, at 4/0\n", "throw 30%: ", "route 2/3 2/4 2/5\n"}},
      {{"read", "xml", "2005"}, {"mode 7\n", "defeat goal 5, jump rows 2, bad bubbles 3 of 0/0 kind 2 ", "stars 3333/6666/10000\n"}},
      {{"read", "keyword", "1"}, {"row 0: "}},
      {{"read", "compact", "851"}, {"\nB "}},
      {{"read", "grid-json", "3"}, {"shots 28\n", "stars 1500/3000/4500\n"}},
      {{"read", "card", "4"}, {"card level: bottom 20", "card 3 num 100 "}},
      {{"read", "plist", "1"}, {"shots 30\n", "jars 20/0/7/0\n"}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.args[1]);
    c.args.insert(c.args.begin(), {"--data", data()});
    ASSERT_EQ(run(c.args), 0) << err_.str();
    for (const std::string& line : c.lines) EXPECT_NE(out_.str().find(line), std::string::npos) << line << "\n" << out_.str();
  }
  EXPECT_FALSE(fs::exists(data())) << "reading a format that does not convert makes no data folder";
}

TEST_F(LevelsTool, ConvertsOlderFormatsIntoTheDataFolderOnly) {
  ASSERT_EQ(run({"--data", data(), "convert", "row-table", "1"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "wrote " + data() + "/levelsKingdomUn/level1\n");
  ASSERT_EQ(run({"convert", "grid-xml", "2", "--data", data()}), 0) << err_.str();
  EXPECT_EQ(filesWritten(), (std::vector<std::string>{"data/BubbleLevelsPopNew10/level2", "data/levelsKingdomUn/level1"}))
      << "nothing lands outside the data folder";

  std::ifstream in(root_ / "data/BubbleLevelsPopNew10/level2");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<BubbleData> read = LevelStore::bubbleDatas;
  LevelStore::parseCompactLevel(2, text);
  ASSERT_EQ(LevelStore::bubbleDatas.size(), read.size());
  for (std::size_t i = 0; i < read.size(); ++i) EXPECT_EQ(LevelStore::bubbleDatas[i].col, read[i].col - 1);

  std::ofstream(root_ / "blocker") << "a file where the data folder would go";
  EXPECT_EQ(run({"--data", (root_ / "blocker" / "data").string(), "convert", "row-table", "1"}), 4);
  EXPECT_NE(err_.str().find("could not be written"), std::string::npos) << err_.str();
  EXPECT_EQ(out_.str(), "") << "a failed write is not reported as written";
}

TEST_F(LevelsTool, BadCommandsAndFilesGiveTheirStatus) {
  writeEncodedLevel("appearance/out3", "{\"q\":1");
  const std::string assets = (root_ / "assets").string();
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  } cases[] = {
      {{}, 1, "usage:"},
      {{"read", "json"}, 1, "usage:"},
      {{"read", "nosuch", "1"}, 1, "unknown format"},
      {{"read", "json", "1x"}, 1, "unknown format or level number"},
      {{"convert", "json", "3"}, 1, "are not converted"},
      {{"read", "json", "55"}, 2, "appearance/out55 is missing"},
      {{"--assets", assets, "read", "json", "3"}, 3, "is no json level"},
      {{"--assets", assets, "read", "plist", "1"}, 2, "levelData/level_1.xml is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(run(c.args), c.status);
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
  }
  EXPECT_EQ(run({"formats"}), 0);
  EXPECT_NE(out_.str().find("row-table  older row-table JSON"), std::string::npos);
}

}  // namespace
