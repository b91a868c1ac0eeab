#include "game/editor/layer_editor_board.h"

#include "engine/core/ref.h"

LayerEditorBoard* LayerEditorBoard::create() { return engine::createAutoreleased<LayerEditorBoard>(); }
