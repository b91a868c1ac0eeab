// An editor board built the way the editor scene builds it, on a level of the
// test's own: the compact level text is written, enciphered, into the test's
// asset folder, becomes the current level and is read by the board's init.
#pragma once

#include <cmath>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/system/audio.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_kind_classes.h"
#include "game/core/game_flags.h"
#include "game/editor/layer_editor_board.h"
#include "game/level/level_key.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/level_ticket_kinds.h"
#include "tests/support/asset_fixture.h"

namespace quillow::test {

// A "B" line of one colour code, row counted from the bottom.
inline std::string compactCell(int column, int row, int code) {
  return "B " + std::to_string(column) + "/" + std::to_string(row) + "/" + std::to_string(code) + "/0/-1/0/-1\n";
}

class EditorBoardFixture : public AssetFixture {
 protected:
  // A level number no sample uses.
  static constexpr int kLevel = 2901;

  void SetUp() override {
    AssetFixture::SetUp();
    registerLevelTicketKinds();  // as the level's scene does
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
  static std::string cell(int column, int row, int code) { return compactCell(column, row, code); }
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
  // A board of the columns and rows: a full top row of colours 1 and 2 in turn, a row of colour 3 below it.
  static std::string twoRowLevel(int columns, int rows) {
    std::string text = "M 0\nS " + std::to_string(columns) + "/" + std::to_string(rows) + "\nL 0/20\nST 1/2/3\n";
    for (int column = 0; column < columns; ++column) text += cell(column, rows - 1, column % 2 + 1);
    for (int column = 0; column < columns - 1; ++column) text += cell(column, rows - 2, 3);
    return text;
  }
  // Puts a new bubble of the kind into the cell.
  Bubble* place(BubbleTypes kind, int column, int row) {
    Bubble* bubble = createBubbleOfKind(kind);
    board_->boardNode->addChild(bubble);
    board_->setBubbleAt(PlateIdx{column, row}, bubble, true);
    return bubble;
  }
  // How often the sound played since markSounds.
  void markSounds() { soundsFrom_ = engine::Audio::getInstance()->played().size(); }
  int played(const std::string& sound) const {
    const auto& records = engine::Audio::getInstance()->played();
    int n = 0;
    for (std::size_t i = soundsFrom_; i < records.size(); ++i) n += records[i].file == "sax/" + sound + ".ogg" ? 1 : 0;
    return n;
  }
  // The board's children under the name.
  int childrenNamed(const std::string& name) const {
    int n = 0;
    for (engine::Node* child : board_->getChildren()) n += child->getName() == name ? 1 : 0;
    return n;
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
  std::size_t soundsFrom_ = 0;
  engine::RefPtr<LayerEditorBoard> board_;
};

}  // namespace quillow::test
