#include "game/merge/scene_merge.h"

#include "engine/core/ref.h"

SceneMerge* SceneMerge::create() { return engine::createAutoreleased<SceneMerge>(); }
