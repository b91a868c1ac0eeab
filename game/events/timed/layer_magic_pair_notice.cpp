/*
 * Opens its layout and removes itself without any input; the button handler is empty.
 */
#include "game/events/timed/layer_magic_pair_notice.h"

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"

namespace {

constexpr int kSlotLayout = 1817;
constexpr int kOpenLast = 180;
constexpr float kShowSeconds = 3.0f;

}  // namespace

bool LayerMagicPairNotice::init() {
  if (!engine::Layer::init()) return false;
  openLayout(kSlotLayout, kOpenLast, 0, "bd_con_sealed");
  // The result of openLayout is not tested, so the removal is scheduled even when no layout
  // opened.
  runAction(engine::Sequence::create(engine::DelayTime::create(kShowSeconds), engine::RemoveSelf::create()));
  return true;
}
