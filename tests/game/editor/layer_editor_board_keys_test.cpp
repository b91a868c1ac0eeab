// The editor keys and the saved level: copy and paste between cells of the
// board, the text the S key writes, where it lands, a failed write, and every
// sample level saved and read back to the same board.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/glview.h"
#include "engine/system/file_utils.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "tests/game/editor/editor_board_fixture.h"
#include "tests/support/log_capture.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kGlobalFlags = "RG 0/0/0/0/0/0/0/0/0/0/0/0/0\n";

std::string header(int columns, int rows, const std::string& more = "") {
  return "M 5\nS " + std::to_string(columns) + "/" + std::to_string(rows) + "\nL 0/20\nST 100/200/300\n" + more;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

using Record = std::tuple<int, int, int, int, int, int, int>;

std::vector<Record> storedRecords() {
  std::vector<Record> records;
  for (const BubbleData& d : LevelStore::bubbleDatas)
    records.emplace_back(d.col, d.row, d.code, d.subCode, d.code2, d.topCode, d.param);
  std::sort(records.begin(), records.end());
  return records;
}

class EditorKeys : public quillow::test::EditorBoardFixture {
 protected:
  void cursor(int column, int row) { board_->cursorCell = PlateIdx{column, row}; }
  void key(engine::KeyCode code) { board_->onKeyReleased(code, nullptr); }
  fs::path savedFile(int level = kLevel) const {
    return fs::path(engine::FileUtils::getInstance()->getWritablePath()) /
           (std::string(LayerEditorBoard::kSavedLevelPath) + std::to_string(level));
  }
};

TEST_F(EditorKeys, CopyAndPasteBetweenCellsOfTheBoard) {
  // Seven rows at start line 1: row 0 is no cell of the board, and the file's rows are one higher.
  ASSERT_NE(build(header(10, 7, "SL 1\n") + cell(0, 6, 1) + cell(3, 4, 3)), nullptr);
  ASSERT_EQ(at(3, 3).color(), BubbleColors::Green);
  Bubble* red = &at(0, 1);
  ASSERT_EQ(red->color(), BubbleColors::Red);

  // V before any C has no brush.
  cursor(4, 3);
  key(engine::KeyCode::KEY_V);
  EXPECT_EQ(at(4, 3).kind, static_cast<int>(BubbleTypes::Empty));

  // C on the outer slot of an odd row copies nothing.
  cursor(9, 1);
  key(engine::KeyCode::KEY_C);
  EXPECT_EQ(board_->brush.code, -2);

  cursor(0, 1);
  key(engine::KeyCode::KEY_C);
  EXPECT_EQ(board_->brush.code, 1);
  cursor(4, 3);
  key(engine::KeyCode::KEY_V);
  EXPECT_EQ(at(4, 3).color(), BubbleColors::Red);
  EXPECT_EQ(at(4, 3).levelData.col, 4);
  EXPECT_EQ(at(4, 3).levelData.row, 3);
  EXPECT_EQ(at(4, 3).getParent(), board_->boardNode.get());
  EXPECT_EQ(&at(0, 1), red);

  // V never pastes where the board shows no cell: above the start line, or the outer odd slot.
  for (const PlateIdx& nowhere : {PlateIdx{2, 0}, PlateIdx{9, 3}, PlateIdx{10, 2}, PlateIdx{-1, 2}}) {
    SCOPED_TRACE(testing::Message() << nowhere.column << ", " << nowhere.row);
    Bubble* before = board_->getBubbleAt(nowhere);
    cursor(nowhere.column, nowhere.row);
    key(engine::KeyCode::KEY_V);
    EXPECT_EQ(board_->getBubbleAt(nowhere), before);
  }

  // An empty cell's record makes an empty brush: V empties a bubble's cell, S writes no line for it.
  cursor(5, 5);
  key(engine::KeyCode::KEY_C);
  EXPECT_EQ(board_->brush.code, -1);
  cursor(3, 3);
  key(engine::KeyCode::KEY_V);
  EXPECT_EQ(at(3, 3).kind, static_cast<int>(BubbleTypes::Empty));
  EXPECT_EQ(at(3, 3).levelData.code, -1);
  const std::string text = board_->buildEditorLevelText();
  EXPECT_EQ(text.find("B 3/"), std::string::npos) << text;
  EXPECT_NE(text.find("B 4/4/1/0/-1/0/-1\n"), std::string::npos) << text;
}

// Other keys do nothing; the board hears its keys through its keyboard listener.
TEST_F(EditorKeys, OnlyCVAndSAct) {
  ASSERT_NE(build(header(10, 5) + cell(0, 4, 1)), nullptr);
  cursor(0, 0);
  for (const engine::KeyCode other : {engine::KeyCode::KEY_X, engine::KeyCode::KEY_ENTER, engine::KeyCode::KEY_B})
    key(other);
  EXPECT_EQ(board_->brush.code, -2);
  EXPECT_FALSE(fs::exists(savedFile()));
  engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
  ASSERT_NE(view, nullptr);
  view->handleKeyPress(engine::KeyCode::KEY_C);
  view->handleKeyRelease(engine::KeyCode::KEY_C);
  EXPECT_EQ(board_->brush.code, 1);
  view->handleKeyPress(engine::KeyCode::KEY_S);
  view->handleKeyRelease(engine::KeyCode::KEY_S);
  EXPECT_TRUE(fs::exists(savedFile()));
}

// The header is the level's settings with the board's own mode, size and start
// line; every line ends with a line feed; empty lists give no line.
TEST_F(EditorKeys, SavedTextHeaderAndRows) {
  struct Case {
    const char* name;
    std::string level;
    std::string text;
  };
  const Case cases[] = {
      {"placeholders only", header(10, 5),
       "M 5\nS 10/5\nL 0/20\nST 100/200/300\nSL 0\nW 0\n" + std::string(kGlobalFlags)},
      {"start line 0: the bottom row is row 0", header(11, 5, "RC 1/2\nR3 4/5\n") + cell(2, 0, 2) + cell(0, 4, 1),
       "M 5\nS 11/5\nL 0/20\nST 100/200/300\nSL 0\nRC 1/2\nW 0\nR3 4/5\n" + std::string(kGlobalFlags) +
           "B 2/0/2/0/-1/0/-1\nB 0/4/1/0/-1/0/-1\n"},
      {"start line 1: the bottom row is row 1", header(12, 6, "SL 1\n") + cell(1, 1, 3) + cell(0, 5, 1),
       "M 5\nS 12/6\nL 0/20\nST 100/200/300\nSL 1\nW 0\n" + std::string(kGlobalFlags) +
           "B 1/1/3/0/-1/0/-1\nB 0/5/1/0/-1/0/-1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(build(c.level), nullptr);
    EXPECT_EQ(board_->buildEditorLevelText(), c.text);
  }
}

// S writes below the data folder and reads back through the compact reader to the same board.
TEST_F(EditorKeys, SaveWritesAFileThatReadsBack) {
  ASSERT_NE(build(header(10, 5, "RC 1/2/3\n") + cell(0, 4, 1) + cell(4, 2, 2) + cell(9, 0, 3), 37), nullptr);
  const std::vector<Record> before = storedRecords();
  testing_support::LogCapture log;
  key(engine::KeyCode::KEY_S);
  const fs::path file = savedFile(37);
  ASSERT_TRUE(fs::exists(file)) << log.all();
  EXPECT_EQ(file.filename(), "level37");
  EXPECT_EQ(file.parent_path().filename(), "BubbleLevelsPopEditor");
  EXPECT_TRUE(log.contains("level 37 saved to BubbleLevelsPopEditor/level37")) << log.all();
  const std::string text = readFile(file);
  EXPECT_EQ(text, board_->buildEditorLevelText());
  LevelStore::parseCompactLevel(37, text);
  EXPECT_EQ(storedRecords(), before);
  EXPECT_EQ(LevelStore::cx, 10);
  EXPECT_EQ(LevelStore::cy, 5);
  EXPECT_EQ(LevelStore::mode, 5);
}

// A write that fails leaves the previous file whole and says so; the board is unchanged.
TEST_F(EditorKeys, AFailedSaveKeepsThePreviousFile) {
  ASSERT_NE(build(header(10, 5) + cell(0, 4, 1)), nullptr);
  ASSERT_TRUE(board_->saveLevelText());
  const std::string previous = readFile(savedFile());
  cursor(0, 0);
  key(engine::KeyCode::KEY_C);
  cursor(5, 2);
  key(engine::KeyCode::KEY_V);
  // The temporary file's name is taken by a folder: the new text cannot be written.
  fs::create_directories(fs::path(savedFile().string() + ".tmp"));
  testing_support::LogCapture log;
  EXPECT_FALSE(board_->saveLevelText());
  EXPECT_TRUE(log.contains("could not be saved")) << log.all();
  EXPECT_EQ(readFile(savedFile()), previous);
  EXPECT_EQ(at(5, 2).color(), BubbleColors::Red);
}

// Every compact sample level saves to text that reads back to the same board:
// mode, width, rows, start line, palettes and cells.
TEST_F(EditorKeys, EverySampleLevelReloadsToTheSameBoard) {
  for (int level = 851; level <= 861; ++level) {
    SCOPED_TRACE(level);
    LevelStore::setCurrentLevel(level);
    if (board_) board_->removeFromParent();
    board_ = LayerEditorBoard::create();
    ASSERT_NE(board_, nullptr);
    const auto settings = [] {
      return std::make_tuple(LevelStore::mode, LevelStore::cx, LevelStore::cy, LevelStore::startLine,
                             LevelStore::randomColors, LevelStore::tmpColors, LevelStore::tibboPopRandomColors,
                             LevelStore::tibboPopRandomIsGlobal, LevelStore::bottomBubbleCounts, LevelStore::starScores,
                             LevelStore::boosterFills);
    };
    const auto before = settings();
    const std::vector<Record> cells = storedRecords();
    LevelStore::parseCompactLevel(level, board_->buildEditorLevelText());
    EXPECT_TRUE(settings() == before);
    EXPECT_EQ(storedRecords(), cells);
  }
}

}  // namespace
