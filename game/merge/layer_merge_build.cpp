#include "game/merge/layer_merge_build.h"

#include "engine/core/ref.h"

LayerMergeBuild* LayerMergeBuild::create() { return engine::createAutoreleased<LayerMergeBuild>(); }
