/*
 * Attaches tagged handlers to buttons and plays popups out; both functions are stateless, and the
 * caller keeps the popup and its timeline.
 */
#include "game/merge/merge_popups.h"

#include "engine/actions/actions.h"
#include "engine/core/node.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"
#include "game/core/sound.h"

namespace {

constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
constexpr float kRemoveDelay = 1.0f / 3.0f;

}  // namespace

bool wireMergeButton(engine::Node* node, int tag, const MergeTouchHandler& handler) {
  // A null node also fails the cast, so a button that was not found returns false and nothing is
  // wired.
  auto* button = dynamic_cast<engine::ui::Widget*>(node);
  if (!button) return false;
  button->setTag(tag);
  button->addTouchEventListener(handler);
  return true;
}

void closeMergePopup(engine::Node* popup, engine::Timeline* timeline, const char* sound) {
  if (timeline) timeline->play(kCloseFirstFrame, kCloseLastFrame, false);
  popup->runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
  playSound(sound, false);
}
