#include "app/host/host_editor.h"

#include "engine/core/director.h"
#include "game/level/level_store.h"
#include "game/play/scene_level_editor.h"

namespace quillow::host {

void enterLevelEditor(int level) {
  // The editor board reads the current level when it is built.
  LevelStore::setCurrentLevel(level);
  engine::Director::getInstance()->replaceScene(SceneLevelEditor::createScene());
}

}  // namespace quillow::host
