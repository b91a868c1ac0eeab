#include "app/host/host_editor.h"

#include "app/host/host_board.h"
#include "engine/core/director.h"
#include "game/editor/layer_editor_board.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_start.h"
#include "game/play/scene_level_editor.h"

namespace quillow::host {

void enterLevelEditor(int level, const std::vector<int>& boosters) {
  // The editor board reads the current level when it is built; its level start applies the chosen boosters.
  LevelStore::setCurrentLevel(level);
  for (const int entry : boosters) LayerLevelStart::isSelect[static_cast<std::size_t>(entry)] = true;
  engine::Director::getInstance()->replaceScene(SceneLevelEditor::createScene());
}

bool shootInLevelEditor(const std::vector<int>& draws) {
  LayerEditorBoard* board = runningEditorBoard();
  if (board == nullptr) return false;
  // The board takes its preset draws from the back.
  LayerEditorBoard::rands.assign(draws.rbegin(), draws.rend());
  board->autoAimAndShoot();
  return true;
}

}  // namespace quillow::host
