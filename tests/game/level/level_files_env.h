// Fixture of the level tests that need files of their own: a temporary asset
// folder searched before the sample assets (level files written into it get the
// level key), a temporary writable folder, and a store set to known values.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <deque>
#include <set>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/system/file_utils.h"
#include "game/level/level_file.h"
#include "game/level/level_store.h"
#include "tests/game/level/level_test_env.h"

inline std::vector<int> topTypes(const BubbleConfigData& cell) {
  std::vector<int> types;
  for (const BubbleTopData& top : cell.tops) types.push_back(top.type);
  return types;
}

template <typename Container>
std::vector<int> colourValues(const Container& list) {
  std::vector<int> values;
  for (BubbleColors c : list) values.push_back(static_cast<int>(c));
  return values;
}

// Gems (attachment 1) over all configuration cells of the store.
inline int storedGemCount() {
  int gems = 0;
  for (const BubbleConfigData& cell : LevelStore::bubbleCoinfigDatas)
    for (const BubbleTopData& top : cell.tops) gems += top.type == 1;
  return gems;
}

// Every member of the store a level reader writes, to see that a refused level changed none.
struct StoreSnapshot {
  int mode, cx, cy, startLine, bottomBubbleCounts, difficulty;
  std::vector<int> starScores;
  std::vector<float> boosterFills;
  std::vector<BubbleColors> randomColors;
  std::deque<BubbleColors> orderColors;
  std::vector<BubbleColors> tmpColors;
  std::array<std::vector<BubbleColors>, kRandomGroupCount> groups;
  std::array<bool, kRandomGroupCount> groupFlags;
  std::set<int> randomIds;
  std::vector<BubbleData> bubbleDatas;
  std::vector<BubbleConfigData> configs;
  DefeatData defeat;
  DefeatThrowData defeatThrow;
  std::vector<CardData> cards;
  int wildCost;

  static StoreSnapshot capture() {
    using S = LevelStore;
    return {S::mode,
            S::cx,
            S::cy,
            S::startLine,
            S::bottomBubbleCounts,
            S::difficulty,
            S::starScores,
            S::boosterFills,
            S::randomColors,
            S::orderColors,
            S::tmpColors,
            S::tibboPopRandomColors,
            S::tibboPopRandomIsGlobal,
            S::randomIds,
            S::bubbleDatas,
            S::bubbleCoinfigDatas,
            S::defeatData,
            S::defeatThrowData,
            S::cards,
            S::wildCost};
  }
  bool operator==(const StoreSnapshot&) const = default;
};

class LevelFilesTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    char pattern[] = "/tmp/quillow-level-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    previousSearchPaths_ = files->getSearchPaths();
    previousWritablePath_ = files->getWritablePath();
    files->addSearchPath((root_ / "assets").string(), true);
    files->setWritablePath((root_ / "data").string());
    fillStore();
  }

  void TearDown() override {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths(previousSearchPaths_);
    files->setWritablePath(previousWritablePath_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    LevelTest::TearDown();
  }

  // Stores the text as a level file is stored: with the level key applied by position.
  void writeLevelFile(const std::string& name, const std::string& text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    decodeLevelBytes(bytes);
    writeFile(root_ / "assets" / name, std::string(bytes.begin(), bytes.end()));
  }

  void writePlainFile(const std::string& name, const std::string& text) { writeFile(root_ / "assets" / name, text); }

  // A file of the writable folder; empty when there is none.
  std::string writtenFile(const std::string& name) const {
    std::ifstream in(root_ / "data" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::filesystem::path root() const { return root_; }

  // Known values in every member a reader may keep, so that tests see what it changed.
  static void fillStore() {
    LevelStore::mode = 5;
    LevelStore::cx = 9;
    LevelStore::cy = 7;
    LevelStore::startLine = 3;
    LevelStore::bottomBubbleCounts = 77;
    LevelStore::difficulty = 4;
    LevelStore::starScores = {1, 2, 3};
    LevelStore::boosterFills = {1.0f, 1.0f, 1.0f, 1.0f};
    LevelStore::randomColors = {BubbleColors::Cyan};
    LevelStore::orderColors = {BubbleColors::Orange};
    LevelStore::tmpColors = {BubbleColors::Orange};
    for (auto& group : LevelStore::tibboPopRandomColors) group = {BubbleColors::Cyan};
    LevelStore::tibboPopRandomIsGlobal.fill(true);
    LevelStore::randomIds = {99};
    LevelStore::bubbles = {{1, 2}};
    LevelStore::bubbleExtras = {{0, 0}};
    LevelStore::bubbleDatas = {BubbleData{}};
    BubbleConfigData old;
    old.type = 2;
    LevelStore::bubbleCoinfigDatas = {old};
    LevelStore::defeatData = DefeatData{};
    LevelStore::defeatData.bl = 42;
    LevelStore::defeatThrowData = DefeatThrowData{};
    LevelStore::defeatThrowData.bossGoal = 42;
  }

 private:
  static void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    // A new packaged file, as an asset update brings one: the engine forgets what it kept.
    engine::FileUtils::getInstance()->purgeCachedEntries();
  }

  std::filesystem::path root_;
  std::vector<std::string> previousSearchPaths_;
  std::string previousWritablePath_;
};
