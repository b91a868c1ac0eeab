#include "game/merge/layer_merge_build_help.h"

namespace {

constexpr int kSlotLayout = 3649;

}  // namespace

LayerMergeBuildHelp* LayerMergeBuildHelp::create() { return engine::createAutoreleased<LayerMergeBuildHelp>(); }

// The third text repeats the second.
bool LayerMergeBuildHelp::init() { return initPopup(kSlotLayout, {{760, 430, 3}, {761, 431, 3}, {762, 431, 3}}); }
