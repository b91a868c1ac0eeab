#include "game/home/scene_home.h"

#include "engine/core/ref.h"

EnterLevelFromType SceneHome::fromType = EnterFromStartUp;

SceneHome* SceneHome::createScene() { return engine::createAutoreleased<SceneHome>(); }
