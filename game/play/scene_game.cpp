#include "game/play/scene_game.h"

#include "engine/core/ref.h"
#include "game/board/layer_gameplay.h"

SceneGame* SceneGame::createScene() { return engine::createAutoreleased<SceneGame>(); }

bool SceneGame::init() {
  if (!SceneBase::init()) return false;
  if (LayerGameplay* layer = engine::createAutoreleased<LayerGameplay>()) addChild(layer);
  return true;
}
