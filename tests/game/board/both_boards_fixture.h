// The play board's grid and the editor board built from one picture, for the
// rules both boards share: each case runs on both, with the answer each board's
// rule values give.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "game/board/board_state.h"
#include "game/editor/layer_editor_board.h"
#include "tests/game/editor/editor_board_fixture.h"
#include "tests/support/board_fixture.h"

namespace quillow::test {

enum class Board { Play, Editor };
inline constexpr Board kBothBoards[] = {Board::Play, Board::Editor};
inline const char* boardName(Board board) { return board == Board::Play ? "play board" : "editor board"; }

// One picture of rows from the top, one digit a cell (0 an empty cell, 1 to 3 a
// bubble of the colour), each row filled up with empty cells to 12 columns: as the
// editor's compact level text and as the play board's keyword rows.
struct BoardTexts {
  std::string editor;
  std::string play;
};
inline BoardTexts boardTexts(const std::vector<std::string>& picture) {
  constexpr std::size_t kColumns = 12;
  std::vector<std::string> rows = picture;
  for (std::string& row : rows) row.resize(std::max(row.size(), kColumns), '0');
  const int rowCount = static_cast<int>(rows.size());
  const int columns = static_cast<int>(kColumns);
  BoardTexts texts;
  texts.editor = "M 0\nS " + std::to_string(columns) + "/" + std::to_string(rowCount) + "\nL 0/20\nST 1/2/3\n";
  for (int r = 0; r < rowCount; ++r) {
    for (int c = 0; c < columns; ++c) {
      const int code = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] - '0';
      texts.play += (c > 0 ? " " : "") + std::to_string(code);
      if (code != 0) texts.editor += compactCell(c, rowCount - 1 - r, code);
    }
    texts.play += "\n";
  }
  return texts;
}

class BothBoardsFixture : public EditorBoardFixture {
 protected:
  void SetUp() override {
    EditorBoardFixture::SetUp();
    resetLevelLayout();
    layer_ = engine::Node::create();
  }
  void TearDown() override {
    play_.grid.clear();
    layer_ = nullptr;
    resetLevelLayout();
    EditorBoardFixture::TearDown();
  }

  // Rows from the top, one digit a cell: 0 an empty cell, 1 to 3 a bubble of the colour.
  // Both boards have 12 columns, the rows filled up with empty cells; the kinds each board holds are counted.
  void buildBoth(const std::vector<std::string>& picture) {
    const BoardTexts texts = boardTexts(picture);
    ASSERT_NE(build(texts.editor), nullptr);
    layTestBoard(play_, layer_.get(), texts.play, 0, 0, false, engine::Size{kDesignWidth, kDesignHeight});
    countKinds();
  }
  Bubble* at(Board board, PlateIdx cell) const {
    return board == Board::Play ? play_.bubbleAt(cell) : board_->getBubbleAt(cell);
  }
  // Puts the bubble into the cell of the board, the old one removed, and counts the kinds again.
  template <typename B>
  B* put(Board board, PlateIdx cell, B* bubble) {
    if (board == Board::Play) {
      layer_->addChild(bubble);
      play_.setBubbleAt(cell, bubble, true);
    } else {
      board_->boardNode->addChild(bubble);
      board_->setBubbleAt(cell, bubble, true);
    }
    countKinds();
    return bubble;
  }
  int findColourGroup(Board board, PlateIdx start, BubbleColors colour, int minimum, int depth = 0) {
    return board == Board::Play ? play_.findColourGroup(start, colour, minimum, depth, false)
                                : board_->findColourGroup(start, colour, minimum, depth, false);
  }
  int findGroupMatching(Board board, PlateIdx start, const Bubble& like, int minimum) {
    return board == Board::Play ? play_.findGroupMatching(start, &like, minimum, 0, false)
                                : board_->findColourGroup(start, like, minimum, 0, false);
  }
  BubbleColors mostFrequentColour(Board board, const std::vector<PlateIdx>& cells) const {
    return board == Board::Play ? play_.getMostFrequentColour(cells) : board_->getMostFrequentColour(cells);
  }
  void clearMarks(Board board) {
    if (board == Board::Play)
      play_.clearAllMarks();
    else
      board_->clearAllMarks();
  }

  BoardState play_;
  engine::RefPtr<engine::Node> layer_;

 private:
  void countKinds() {
    play_.kindsOnBoard.fill(0);
    board_->kindPresent.fill(0);
    for (const BubbleRow& row : play_.grid)
      for (const engine::RefPtr<Bubble>& bubble : row)
        if (bubble && bubble->kind >= 0 && bubble->kind < kBubbleTypeCount)
          play_.kindsOnBoard[static_cast<std::size_t>(bubble->kind)] = 1;
    for (const BubbleRow& row : board_->grid)
      for (const engine::RefPtr<Bubble>& bubble : row)
        if (bubble && bubble->kind >= 0 && bubble->kind < kBubbleTypeCount)
          board_->kindPresent[static_cast<std::size_t>(bubble->kind)] = 1;
  }
};

}  // namespace quillow::test
