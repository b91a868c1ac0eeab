// Boards for tests: a small board built from a keyword level text on a plain
// node, without a play layer, and the board invariant that every later test of
// a turn can check. The fixture owns the node the bubbles are added to.
#pragma once

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "game/board/board_state.h"
#include "game/bubbles/bubble.h"
#include "game/level/level_store.h"
#include "tests/support/engine_fixture.h"

namespace quillow::test {

// What breaks the board invariant, one line per fault; empty when it holds:
// every slot holds a bubble whose column and row are its cell, every bubble is
// a child of bubbleLayer at the board's scale, and no bubble sits in two cells.
inline std::string checkBoardInvariant(const BoardState& board, const engine::Node* bubbleLayer);
// Resets the level store's layout, mode and start line that boards read.
inline void resetLevelLayout();
// Parses the keyword level text (header lines, then one line of cell codes per
// row) into the board, laid on bubbleLayer; mode and start line as given, the
// shown rows counted to the lowest bubble, on a screen of the size. The board starts unscrolled.
inline void layTestBoard(BoardState& board, engine::Node* bubbleLayer, const std::string& levelText, int mode,
                         int startLine, bool tallScreen, engine::Size screen);

class BoardFixture : public EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The keyword level text's board on layer_ (layTestBoard).
  BoardState& buildBoard(const std::string& levelText, int mode = 0, int startLine = 0, bool tallScreen = false);
  // The bubble of a cell; fails the test when there is none.
  Bubble& at(int column, int row);
  // Puts a new bubble into a cell on layer_, the old one removed; returns it.
  template <typename B>
  B* put(int column, int row, B* bubble) {
    layer_->addChild(bubble);
    board_.setBubbleAt(PlateIdx{column, row}, bubble, true);
    return bubble;
  }
  // Every bubble's connectState set to the value.
  void setAllConnectStates(int value);

  static constexpr float kTallDesignHeight = 1440;

  BoardState board_;
  engine::RefPtr<engine::Node> layer_;
};

inline std::string checkBoardInvariant(const BoardState& board, const engine::Node* bubbleLayer) {
  std::ostringstream faults;
  std::set<const Bubble*> seen;
  if (static_cast<int>(board.grid.size()) != board.rowCount)
    faults << "grid has " << board.grid.size() << " rows, rowCount " << board.rowCount << "\n";
  for (std::size_t r = 0; r < board.grid.size(); ++r) {
    const BubbleRow& row = board.grid[r];
    if (static_cast<int>(row.size()) != board.columnCount) faults << "row " << r << " has " << row.size() << " slots\n";
    for (std::size_t c = 0; c < row.size(); ++c) {
      const Bubble* bubble = row[c].get();
      if (bubble == nullptr) {
        faults << "(" << c << ", " << r << ") holds no bubble\n";
        continue;
      }
      if (bubble->column != static_cast<int>(c) || bubble->row != static_cast<int>(r))
        faults << "(" << c << ", " << r << ") holds a bubble of (" << bubble->column << ", " << bubble->row << ")\n";
      if (bubble->getParent() != bubbleLayer) faults << "(" << c << ", " << r << ") is not on the bubble layer\n";
      if (bubble->getScaleX() != board.bubbleScale || bubble->getScaleY() != board.bubbleScale)
        faults << "(" << c << ", " << r << ") has scale " << bubble->getScaleX() << "\n";
      if (!seen.insert(bubble).second) faults << "(" << c << ", " << r << ") holds a bubble of another cell\n";
    }
  }
  return faults.str();
}

inline void resetLevelLayout() {
  LevelStore::bubbles.clear();
  LevelStore::bubbleExtras.clear();
  LevelStore::bubbleDatas.clear();
  LevelStore::bubbleCoinfigDatas.clear();
  LevelStore::mode = 0;
  LevelStore::startLine = 0;
  LevelStore::cx = 0;
  LevelStore::cy = 0;
}

inline void BoardFixture::SetUp() {
  EngineFixture::SetUp();
  resetLevelLayout();
  layer_ = engine::Node::create();
}

inline void BoardFixture::TearDown() {
  board_.grid.clear();
  layer_ = nullptr;
  resetLevelLayout();
  EngineFixture::TearDown();
}

inline void layTestBoard(BoardState& board, engine::Node* bubbleLayer, const std::string& levelText, int mode,
                         int startLine, bool tallScreen, engine::Size screen) {
  LevelStore::parseKeywordLevel(1, levelText);
  LevelStore::mode = mode;
  LevelStore::startLine = startLine;
  const int rows = static_cast<int>(LevelStore::bubbles.size());
  const int columns = rows > 0 ? static_cast<int>(LevelStore::bubbles.front().size()) : 0;
  board = BoardState{};
  board.boardSize = screen;
  EXPECT_TRUE(board.setGridSize(columns, rows, tallScreen)) << columns << " x " << rows;
  board.layLevelBubbles(kLevelSetKeyword, bubbleLayer);
  board.lowestRowCount = board.countRowsToLowestBubble();
  if (board.lowestRowCount > board.visibleRowLimit) board.lowestRowCount = board.visibleRowLimit;
  board.placeBubbles();
}

inline BoardState& BoardFixture::buildBoard(const std::string& levelText, int mode, int startLine, bool tallScreen) {
  layTestBoard(board_, layer_.get(), levelText, mode, startLine, tallScreen,
               engine::Size{kDesignWidth, tallScreen ? kTallDesignHeight : kDesignHeight});
  return board_;
}

inline void BoardFixture::setAllConnectStates(int value) {
  for (BubbleRow& row : board_.grid)
    for (engine::RefPtr<Bubble>& bubble : row) bubble->connectState = value;
}

inline Bubble& BoardFixture::at(int column, int row) {
  Bubble* bubble = board_.bubbleAt(PlateIdx{column, row});
  if (bubble == nullptr) {
    ADD_FAILURE() << "no bubble at " << column << ", " << row;
    std::abort();
  }
  return *bubble;
}

}  // namespace quillow::test
