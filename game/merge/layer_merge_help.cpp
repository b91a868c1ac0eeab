/*
 * Sets the close callback, then builds the popup; the board is looked up at close time, so it may
 * be gone by then.
 */
#include "game/merge/layer_merge_help.h"

#include "game/merge/layer_merge_board.h"

namespace {

constexpr int kSlotLayout = 3513;

}  // namespace

LayerMergeHelp* LayerMergeHelp::create() { return engine::createAutoreleased<LayerMergeHelp>(); }

bool LayerMergeHelp::init() {
  onClosed_ = [] {
    if (LayerMergeBoard::instance) LayerMergeBoard::instance->checkMergeGuide();
  };
  return initPopup(kSlotLayout, {{760, 410, 3}, {761, 411, 3}, {762, 412, 4}});
}
