// An editor board built the way the editor scene builds it, on a level of the
// test's own: the compact level text is written, enciphered, into the test's
// asset folder, becomes the current level and is read by the board's init.
#pragma once

#include <cmath>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "game/bubbles/bubble.h"
#include "game/core/game_flags.h"
#include "game/editor/layer_editor_board.h"
#include "game/level/level_key.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "tests/support/asset_fixture.h"

namespace quillow::test {

class EditorBoardFixture : public AssetFixture {
 protected:
  // A level number no sample uses.
  static constexpr int kLevel = 2901;

  void SetUp() override {
    AssetFixture::SetUp();
    LayerEditorBoard::rands.clear();
    LayerCannonSpecialBall::boosterIndex = -1;
    setTallScreen(0);
    scene_ = runScene();
  }
  void TearDown() override {
    if (board_) board_->removeFromParent();
    board_ = nullptr;
    LayerEditorBoard::rands.clear();
    LayerCannonSpecialBall::boosterIndex = -1;
    setTallScreen(0);
    AssetFixture::TearDown();
  }

  // "B" lines of one colour code each, row counted from the bottom.
  static std::string cell(int column, int row, int code) {
    return "B " + std::to_string(column) + "/" + std::to_string(row) + "/" + std::to_string(code) + "/0/-1/0/-1\n";
  }
  void writeLevel(int level, const std::string& text) {
    std::string bytes = text;
    for (std::size_t i = 0; i < bytes.size(); ++i)
      bytes[i] = static_cast<char>(bytes[i] ^ kLevelKey[i % kLevelKeyLength]);
    writeAsset("boating/translate" + std::to_string(level), bytes);
  }
  // The board of the level text, on the running scene; null when it builds none.
  LayerEditorBoard* build(const std::string& text, int level = kLevel) {
    writeLevel(level, text);
    LevelStore::setCurrentLevel(level);
    if (board_) board_->removeFromParent();
    board_ = LayerEditorBoard::create();
    if (board_) scene_->addChild(board_.get());
    return board_.get();
  }
  Bubble& at(int column, int row) {
    Bubble* bubble = board_->getBubbleAt(PlateIdx{column, row});
    if (bubble == nullptr) {
      ADD_FAILURE() << "no bubble at " << column << ", " << row;
      std::abort();
    }
    return *bubble;
  }
  // The aim vector from the cannon to a cell's centre.
  engine::Vec2 aimAt(PlateIdx cell) const {
    return board_->cellToPosition(cell) - LayerEditorBoard::bottomBubblePoses[0];
  }

  engine::Scene* scene_ = nullptr;
  engine::RefPtr<LayerEditorBoard> board_;
};

}  // namespace quillow::test
