// A play layer on a small board for tests of the aim and the shooter: the
// board built by BoardFixture and copied into a play layer that never runs its
// init, with the shooter slots set and nothing armed.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/play/layer_cannon_special_ball.h"
#include "tests/support/board_fixture.h"

namespace quillow::test {

class AimBoardFixture : public BoardFixture {
 protected:
  // The cannon mouth and the next bubble's slot of these boards.
  static constexpr float kMouthX = 350;
  static constexpr float kMouthY = 150;

  void SetUp() override {
    BoardFixture::SetUp();
    game_ = engine::createAutoreleased<LayerGameplay>();
    LayerGameplay::bottomBubblePoses = {{kMouthX, kMouthY}, {kMouthX - 80, kMouthY - 30}, {kMouthX - 150, kMouthY - 40}};
    LayerCannonSpecialBall::boosterIndex = -1;
    LayerCannonSpecialBall::boughtBall = false;
  }
  void TearDown() override {
    LayerCannonSpecialBall::boosterIndex = -1;
    LayerGameplay::bottomBubblePoses.clear();
    static_cast<BoardState&>(*game_) = BoardState{};
    game_ = nullptr;
    BoardFixture::TearDown();
  }

  // Rows of empty cells, `columns` wide.
  static std::string emptyRows(int rows, int columns = 12) {
    std::string text;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) text += c > 0 ? " 0" : "0";
      text += "\n";
    }
    return text;
  }
  // Builds the board and hands it to the play layer.
  LayerGameplay& play(const std::string& text, int mode = 0, bool tallScreen = false) {
    buildBoard(text, mode, 0, tallScreen);
    sync();
    return *game_;
  }
  // Puts a bubble into a cell of the play layer's board.
  template <typename B>
  B* place(int column, int row, B* bubble) {
    put(column, row, bubble);
    sync();
    return bubble;
  }
  // The fixture board's cells, kind flags and rows into the play layer (its mode stays).
  void sync() {
    board_.lowestRowCount = board_.countRowsToLowestBubble();
    if (board_.lowestRowCount > board_.visibleRowLimit) board_.lowestRowCount = board_.visibleRowLimit;
    board_.placeBubbles();
    board_.kindsOnBoard.fill(0);
    for (const BubbleRow& row : board_.grid)
      for (const engine::RefPtr<Bubble>& bubble : row)
        if (bubble && bubble->kind >= 0 && bubble->kind < kBubbleTypeCount)
          board_.kindsOnBoard[static_cast<std::size_t>(bubble->kind)] = 1;
    static_cast<BoardState&>(*game_) = board_;
  }

  engine::RefPtr<LayerGameplay> game_;
};

}  // namespace quillow::test
