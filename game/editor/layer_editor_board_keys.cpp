// The editor keys: C copies the cursor cell's record into the brush, V pastes
// the brush into the cursor cell, S saves the board as compact level text.
#include <sstream>
#include <string>

#include "engine/core/node.h"
#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/editor/layer_editor_board.h"
#include "game/level/level_store.h"

namespace {

constexpr int kNoBrush = -2;
constexpr int kEmptyBrush = -1;

std::string bubbleLine(const BubbleData& record, int rowFromBottom) {
  return "B " + std::to_string(record.col) + "/" + std::to_string(rowFromBottom) + "/" + std::to_string(record.code) +
         "/" + std::to_string(record.subCode) + "/" + std::to_string(record.code2) + "/" +
         std::to_string(record.topCode) + "/" + std::to_string(record.param) + "\n";
}

}  // namespace

void LayerEditorBoard::onKeyReleased(engine::KeyCode key, engine::Event*) {
  switch (key) {
    case engine::KeyCode::KEY_C: copyCursorCell(); break;
    case engine::KeyCode::KEY_V: pasteBrush(); break;
    case engine::KeyCode::KEY_S: saveLevelText(); break;
    default: break;
  }
}

void LayerEditorBoard::copyCursorCell() {
  if (!isValidCell(cursorCell)) return;
  if (const Bubble* bubble = getBubbleAt(cursorCell)) brush = bubble->levelData;
}

void LayerEditorBoard::pasteBrush() {
  if (brush.code == kNoBrush) return;
  // Only cells of the board take a paste: a bubble above the start line or in an
  // odd row's outer slot would be saved where the level cannot show it.
  if (!isValidCell(cursorCell)) return;
  Bubble* bubble = brush.code == kEmptyBrush
                       ? EmptyBubble::create()
                       : Bubble::createFromCodesExt(brush.code, brush.subCode, brush.code2, brush.topCode, brush.param,
                                                    cursorCell.column, cursorCell.row);
  if (bubble == nullptr) return;
  bubble->column = cursorCell.column;
  bubble->row = cursorCell.row;
  if (boardNode) boardNode->addChild(bubble);
  bubble->levelData = brush;
  bubble->levelData.col = cursorCell.column;
  bubble->levelData.row = cursorCell.row;
  setBubbleAt(cursorCell, bubble, true);
}

std::string LayerEditorBoard::buildEditorLevelText() const {
  // The settings header with the board's own mode and size in place of the
  // fixed ones, and its start line, so that the file reads back to this board.
  std::istringstream header(LevelStore::buildLevelSettingsText());
  std::string text;
  int index = 0;
  for (std::string line; std::getline(header, line); ++index) {
    if (index == 0 && line.rfind("M ", 0) == 0) line = "M " + std::to_string(levelMode);
    if (index == 1 && line.rfind("S ", 0) == 0)
      line = "S " + std::to_string(columnCount) + "/" + std::to_string(rowCount);
    text += line + "\n";
    if (line.rfind("ST ", 0) == 0) text += "SL " + std::to_string(startLine) + "\n";
  }
  for (int row = rowCount - 1; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      const Bubble* bubble = getBubbleAt(PlateIdx{column, row});
      if (bubble == nullptr || bubble->levelData.code < 0) continue;
      // The reader lowers every row by one on a start line of 1; the row written makes up for it.
      const int fromBottom = startLine == 1 ? rowCount - row : rowCount - 1 - row;
      text += bubbleLine(bubble->levelData, fromBottom);
    }
  return text;
}

bool LayerEditorBoard::saveLevelText() {
  const std::string path = kSavedLevelPath + std::to_string(level);
  // The file goes below the writable data folder, through a temporary file, so a
  // failed write leaves the previous file whole.
  if (!engine::FileUtils::getInstance()->writeStringToFile(buildEditorLevelText(), path)) {
    ENGINE_LOG_WARN("editor board: level %d could not be saved to %s in the data folder", level, path.c_str());
    return false;
  }
  ENGINE_LOG_WARN("editor board: level %d saved to %s in the data folder", level, path.c_str());
  return true;
}
