#include "game/play/scene_game.h"

#include "engine/core/ref.h"

SceneGame* SceneGame::createScene() { return engine::createAutoreleased<SceneGame>(); }
