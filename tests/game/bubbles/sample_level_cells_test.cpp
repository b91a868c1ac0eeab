// Every cell of every shipped sample level, of every format, read through the
// level store's readers and made by the factory the play board uses for that
// format, becomes a bubble; with a seeded pool the whole build repeats exactly.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/system/random.h"
#include "game/bubbles/bubble_kind_classes.h"
#include "game/bubbles/kinds/line_blaster_bubble.h"
#include "tests/game/bubbles/bubble_factory_env.h"

namespace {

// Which factory the board hands the cells of the store's layout to.
enum class Cells { Keyword, Compact, Config };

struct SampleLevel {
  std::string file;
  std::function<void()> read;
  Cells cells;
  // The retired formats carry codes of their own that the compact factory shows as numbers.
  bool codesOfTheFactory = true;
};

std::vector<SampleLevel> sampleLevels() {
  std::vector<SampleLevel> levels;
  for (int level = 1; level <= 10; ++level)
    levels.push_back({"holiday/topic_" + std::to_string(level) + ".data",
                      [level] { LevelStore::readKeywordLevel(level); }, Cells::Keyword});
  for (int level = 851; level <= 855; ++level)
    levels.push_back({"boating/translate" + std::to_string(level), [level] { LevelStore::readCompactLevel(level); },
                      Cells::Compact});
  levels.push_back({"race/put851", [] { LevelStore::readCompactLevelAlt(851); }, Cells::Compact});
  for (int level = 1; level <= 19; ++level)
    levels.push_back(
        {"appearance/out" + std::to_string(level), [level] { LevelStore::readJsonLevel(level); }, Cells::Config});
  for (int level = 2001; level <= 2005; ++level)
    levels.push_back(
        {"operand/nonumber" + std::to_string(level), [level] { LevelStore::readXmlLevel(level); }, Cells::Config});
  // The retired formats share one file name; each sample is of one of them.
  levels.push_back({"levels/level1.data (row table)", [] { LevelStore::readRowTableLevel(1); }, Cells::Compact, false});
  levels.push_back({"levels/level2.data (grid xml)", [] { LevelStore::readGridXmlLevel(2); }, Cells::Compact, false});
  levels.push_back({"levels/level3.data (grid json)", [] { LevelStore::readGridJsonLevel(3); }, Cells::Compact, false});
  return levels;
}

// One made cell, as far as a rebuild must repeat it.
struct BuiltCell {
  std::string where;
  MadeBubble bubble;
  std::vector<std::string> labels;
  bool operator==(const BuiltCell&) const = default;
};

// Makes every cell of the level the store holds, as the board lays a level in.
std::vector<BuiltCell> buildCells(Cells cells, const std::function<void(const std::string&, Bubble*, int)>& check) {
  std::vector<BuiltCell> built;
  auto keep = [&](const std::string& where, Bubble* bubble, int kind) {
    check(where, bubble, kind);
    built.push_back({where, describeBubble(bubble), bubbleLabels(bubble)});
  };
  switch (cells) {
    case Cells::Keyword:
      for (std::size_t i = 0; i < LevelStore::bubbles.size(); ++i)
        for (std::size_t j = 0; j < LevelStore::bubbles[i].size(); ++j) {
          const int code = LevelStore::bubbles[i][j];
          const int overlay = i < LevelStore::bubbleExtras.size() && j < LevelStore::bubbleExtras[i].size()
                                  ? LevelStore::bubbleExtras[i][j]
                                  : 0;
          keep("cell " + std::to_string(j) + "," + std::to_string(i) + " code " + std::to_string(code) + "/" +
                   std::to_string(overlay),
               Bubble::createFromCodes(code, overlay, static_cast<int>(j), static_cast<int>(i)), -1);
        }
      break;
    case Cells::Compact:
      for (const BubbleData& cell : LevelStore::bubbleDatas)
        keep("cell " + std::to_string(cell.col) + "," + std::to_string(cell.row) + " tuple " +
                 std::to_string(cell.code) + "/" + std::to_string(cell.subCode) + "/" + std::to_string(cell.code2) +
                 "/" + std::to_string(cell.topCode) + "/" + std::to_string(cell.param),
             Bubble::createFromCodesExt(cell.code, cell.subCode, cell.code2, cell.topCode, cell.param, cell.col,
                                        LevelStore::cy - 1 - cell.row),
             -1);
      break;
    case Cells::Config:
      for (const BubbleConfigData& cell : LevelStore::bubbleCoinfigDatas)
        keep("cell " + std::to_string(cell.col) + "," + std::to_string(cell.row) + " kind " + std::to_string(cell.type),
             Bubble::createFromConfig(cell), cell.type);
      break;
  }
  return built;
}

// The kinds the configuration factory makes; its other kinds give no bubble and
// the board leaves their cells empty.
bool configKindIsMade(int kind) {
  return kind == 1 || kind == 2 || kind == 3 || kind == 4 || kind == 6 || kind == 7 || kind == 11 || kind == 12 ||
         (kind >= 14 && kind <= 21) || kind == 25 || (kind >= 52 && kind <= 67);
}

class SampleLevelCells : public BubbleFactoryTest {
 protected:
  // Builds every sample level in turn; `check` sees each cell with what was logged while it was made.
  std::vector<BuiltCell> buildAll(const std::function<void(const SampleLevel&, const std::string&, Bubble*, int,
                                                           const testing_support::LogCapture&)>& check,
                                  bool resetEachLevel) {
    std::vector<BuiltCell> all;
    for (const SampleLevel& level : sampleLevels()) {
      SCOPED_TRACE(level.file);
      if (resetEachLevel) resetLevelState();
      level.read();
      testing_support::LogCapture log;
      const std::vector<BuiltCell> built =
          buildCells(level.cells, [&](const std::string& where, Bubble* bubble, int kind) {
            check(level, level.file + " " + where, bubble, kind, log);
            log.clear();
          });
      EXPECT_GT(built.size(), 10u) << "the sample was read";
      all.insert(all.end(), built.begin(), built.end());
    }
    return all;
  }

  // A large pool of values from a seeded generator, and the generator itself seeded after it.
  static void seedPool(unsigned seed) {
    engine::Random::seed(seed);
    std::vector<int> pool(20000);
    for (int& value : pool) value = engine::Random::next();
    LayerGameplay::rands = std::move(pool);
    engine::Random::seed(seed + 1);
  }
};

TEST_F(SampleLevelCells, EveryCellOfEverySampleLevelBuildsABubble) {
  int cellsBuilt = 0;
  buildAll(
      [&](const SampleLevel& level, const std::string& where, Bubble* bubble, int configKind,
          const testing_support::LogCapture& log) {
        if (configKind >= 0 && !configKindIsMade(configKind)) {
          EXPECT_EQ(bubble, nullptr) << where;
          return;
        }
        ASSERT_NE(bubble, nullptr) << where << ": " << log.all();
        ++cellsBuilt;
        if (level.codesOfTheFactory) {
          EXPECT_TRUE(bubbleLabels(bubble).empty()) << where << ": the samples hold only codes with a meaning";
        }
        EXPECT_FALSE(log.contains("means nothing")) << where;
        if (configKind >= 0) {
          EXPECT_EQ(bubble->kind, configKind) << where;
        }
        EXPECT_TRUE(bubble->overlayNode || bubble->asNormalBubble() != nullptr) << where;
      },
      true);
  EXPECT_GT(cellsBuilt, 1000);
}

TEST_F(SampleLevelCells, ASeededPoolBuildsTheSameBoardsAgain) {
  auto build = [this](unsigned seed) {
    resetLevelState();
    seedPool(seed);
    std::vector<BuiltCell> cells = buildAll(
        [](const SampleLevel&, const std::string&, Bubble*, int, const testing_support::LogCapture&) {}, false);
    EXPECT_GT(drawsLeft(), 0) << "every draw came from the pool";
    return cells;
  };
  const std::vector<BuiltCell> first = build(2024);
  const std::vector<BuiltCell> again = build(2024);
  ASSERT_EQ(first.size(), again.size());
  for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], again[i]) << first[i].where;
  // The draws matter: another pool colours the random cells differently.
  const std::vector<BuiltCell> other = build(77);
  ASSERT_EQ(first.size(), other.size());
  int differing = 0;
  for (std::size_t i = 0; i < first.size(); ++i) differing += !(first[i] == other[i]);
  EXPECT_GT(differing, 10);
}

}  // namespace
