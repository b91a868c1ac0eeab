// The shell tower's three dialogs: stop the climb, give up after the ghost, and
// collect the prizes. Each is a layout added to the screen under its name.
#include <string>
#include <vector>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_spawn.h"
#include "engine/actions/action_transform.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/node_actions.h"
#include "game/core/button_press.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/play/popup_layout.h"
#include "game/events/timed/layer_shell_event.h"
#include "game/events/timed/layer_shell_screen_slots.h"

using namespace shell_screen;

namespace {

// The wait between starting a dialog's closing frames 80..100 and removing it.
constexpr float kCloseSeconds = 1.0f / 3.0f;
constexpr float kIconStagger = 0.1f;
constexpr float kIconFlySeconds = 0.5f;
constexpr float kIconFlyScale = 0.7f;
// Added to the stagger of all icons before the rewards dialog closes. With three icons the last
// starts at 0.2 s and lands at 0.7 s, and the closing begins at 0.3 + 0.7 = 1.0 s, so 0.3 s after
// the last landing.
constexpr float kCollectTail = 0.7f;
// Where collected icons fly: the coin counter's corner of the screen.
constexpr engine::Vec2 kCollectTarget{-310, 535.55f};
constexpr float kCollectTargetTallY = 695.55f;

// One handler serves all three dialogs, so each button role needs a tag of its own.
enum DialogTag { kStopConfirm = 0, kBack = 1, kCollect = 2, kGiveUpConfirm = 3 };

void setButtonLabel(engine::Node* panel, int slot, int textId) {
  engine::Node* button = childBySlot(panel, slot);
  if (auto* label = button ? button->getChildByName<engine::ui::Text>("text") : nullptr)
    setLocalizedText(label, textId);
}

}  // namespace

// Returns the dialog's main panel, not the dialog itself, which is later found again by its name.
// The timeline goes out through the reference, for the closing frames.
engine::Node* LayerShellEvent::openDialog(int layoutSlot, const char* name,
                                          engine::RefPtr<engine::Timeline>& timeline) {
  engine::Timeline* opened = nullptr;
  engine::Node* dialog = addPopupLayout(this, getNameById(layoutSlot), &opened);
  // Assigned before the null check, so a failed open does not leave the timeline of an earlier
  // dialog in the member.
  timeline = opened;
  if (!dialog) return nullptr;
  dialog->setName(name);
  dialog->setLocalZOrder(1);
  playSound("bd_hom_ring", false);
  engine::Node* panel = childBySlot(dialog, kSlotMain);
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onDialogButton(sender, type); };
  // All three slots are tried in every dialog; a slot the layout lacks gives a null cast and is
  // passed over.
  for (int slot : {kSlotDialogYes, kSlotDialogNo, kSlotDialogCollect})
    if (auto* button = dynamic_cast<engine::ui::Widget*>(childBySlot(panel, slot)))
      button->addTouchEventListener(handler);
  return panel;
}

void LayerShellEvent::addPrizeList(engine::Node* panel, int spacing, int gap, engine::Vec2 offset, float scale,
                                   float allScale) {
  // Callers pass on the result of opening a dialog unchecked, so a missing panel ends here.
  if (!panel) return;
  // At the top the coin count is raised first, so the list says what collecting pays.
  if (getFloor() > kTopFloor - 1) climb_.showPrizeList();
  // With every kind present the list is at its longest, and allScale replaces scale.
  const bool all = climb_.shownKinds() == ShellClimb::kKinds;
  int shown = 0;
  for (int kind = 0; kind < ShellClimb::kKinds; ++kind) {
    if (climb_.count(kind) <= 0) continue;
    engine::Node* icon = createPrizeIcon(kind);
    if (!icon) continue;
    // The collect press finds the icons again by this tag. The face below carries plain kPrizeTag,
    // but as a child of the icon, so it does not clash with the icon of kind 0 in the panel.
    panel->addChild(icon, 0, kPrizeTag + kind);
    engine::Node* face = icon->getChildByTag(kPrizeTag);
    if (auto* label = dynamic_cast<engine::ui::Text*>(childBySlot(face, kSlotPrizeAmount)))
      setFittedText(label, climb_.label(kind));
    // shown moves on with each placed icon, not with each kind, so kinds without a count leave no
    // gaps.
    icon->setPosition(rewardSlotPosition(shown++, spacing, gap) + offset);
    icon->setScale(all ? allScale : scale);
  }
}

// The stop and give-up dialogs share one name and one timeline, so the same code closes either.
// They differ in layout, body text and the tag of the yes button, which decides what a
// confirmation does.
engine::Node* LayerShellEvent::openQuitDialog(int layoutSlot, int bodyText, int confirmTag) {
  engine::Node* panel = openDialog(layoutSlot, kQuitDialogName, quitTimeline_);
  if (!panel) return nullptr;
  if (auto* title = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotDialogTitle))) setLocalizedText(title, 250);
  if (auto* body = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotDialogBody)))
    setLocalizedTextLines(body, bodyText, 2);
  if (engine::Node* yes = childBySlot(panel, kSlotDialogYes)) yes->setTag(confirmTag);
  if (engine::Node* no = childBySlot(panel, kSlotDialogNo)) no->setTag(kBack);
  setButtonLabel(panel, kSlotDialogYes, 251);
  setButtonLabel(panel, kSlotDialogNo, 252);
  return panel;
}

void LayerShellEvent::showStopDialog() { openQuitDialog(kSlotStopDialog, 253, kStopConfirm); }

void LayerShellEvent::showGiveUpDialog() {
  addPrizeList(openQuitDialog(kSlotGiveUpDialog, 255, kGiveUpConfirm), 75, 20, {0, 250}, 1.0f, 0.9f);
}

void LayerShellEvent::showRewardsDialog() {
  engine::Node* panel = openDialog(kSlotRewardDialog, kRewardDialogName, rewardTimeline_);
  // Set even when null, so the collect press cannot reach the panel of an earlier dialog.
  rewardPanel_ = panel;
  if (!panel) return;
  if (auto* title = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotDialogTitle))) setLocalizedText(title, 249);
  if (engine::Node* collect = childBySlot(panel, kSlotDialogCollect)) collect->setTag(kCollect);
  setButtonLabel(panel, kSlotDialogCollect, 248);
  // The full list of all thirteen kinds is laid out tighter.
  if (climb_.shownKinds() == ShellClimb::kKinds)
    addPrizeList(panel, 90, 20, {0, 300}, 1.0f, 1.0f);
  else
    addPrizeList(panel, 100, 20, {0, 300}, 1.1f, 1.1f);
}

void LayerShellEvent::closeDialog(engine::Timeline* timeline, const char* name) {
  if (timeline) timeline->play(80, 100, false);
  // Copied into a string because the delayed call runs after this method has returned and must not
  // depend on the caller's pointer.
  const std::string dialog = name;
  runAction(delayedCall(kCloseSeconds, [this, dialog] {
    // Looked up again at that moment, so a dialog that has already gone is no problem.
    if (engine::Node* open = getChildByName(dialog)) open->removeFromParent();
  }));
}

void LayerShellEvent::onDialogButton(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  auto* button = dynamic_cast<engine::ui::Widget*>(sender);
  if (!button) return;
  playSound("bd_she_profile", false);
  switch (button->getTag()) {
    case kStopConfirm:
      if (quitTimeline_) quitTimeline_->play(80, 100, false);
      // The next step waits until the closing frames have had their time, so the rewards dialog
      // opens after the stop dialog is removed. The floor is read then too, not at the press.
      runAction(delayedCall(kCloseSeconds, [this] {
        // The stop dialog goes with its closing frames, whichever way the climb goes on.
        if (engine::Node* open = getChildByName(kQuitDialogName)) open->removeFromParent();
        if (getFloor() > 0) {
          showRewardsDialog();
          return;
        }
        // Stopped on floor 0: the climb stays stored and the screen closes.
        playRoot(520, 535, false);
        runAction(engine::Sequence::create(engine::DelayTime::create(kCloseSeconds), engine::RemoveSelf::create()));
      }));
      break;
    case kBack:
      // The dialog stays on screen for a third of a second more; a disabled button cannot start a
      // second closing.
      button->setEnabled(false);
      closeDialog(quitTimeline_.get(), kQuitDialogName);
      break;
    case kCollect: {
      // Disabled before the prizes are stored, so one dialog collects once.
      button->setEnabled(false);
      // The prizes are stored at the press; the icons' flights and the close only show them.
      climb_.collect();
      // In the panel's own space, as the icons are its children and MoveTo works in the parent's
      // coordinates. On a tall screen the target lies 160 higher.
      const engine::Vec2 target{kCollectTarget.x, isTallScreen() ? kCollectTargetTallY : kCollectTarget.y};
      int listed = 0;
      for (int kind = 0; kind < ShellClimb::kKinds; ++kind) {
        engine::Node* icon = rewardPanel_ ? rewardPanel_->getChildByTag(kPrizeTag + kind) : nullptr;
        // A kind that was not listed has no icon and takes no turn, so the flights follow each
        // other at an even 0.1 s.
        if (!icon) continue;
        icon->runAction(engine::Sequence::create(
            engine::DelayTime::create(kIconStagger * static_cast<float>(listed++)),
            engine::Spawn::create(engine::MoveTo::create(kIconFlySeconds, target),
                                  engine::ScaleTo::create(kIconFlySeconds, kIconFlyScale)),
            engine::CallFunc::create([] { playSound("bd_gra_member", false); }), engine::RemoveSelf::create()));
      }
      // Two waits in a row: the first lets the flights end, the second lets the closing frames
      // play. The screen is redrawn after both, once the dialog is gone.
      runAction(delayedCall(kIconStagger * static_cast<float>(listed) + kCollectTail, [this] {
        if (rewardTimeline_) rewardTimeline_->play(80, 100, false);
        runAction(delayedCall(kCloseSeconds, [this] {
          if (engine::Node* open = getChildByName(kRewardDialogName)) open->removeFromParent();
          rewardPanel_ = nullptr;
          refresh();
        }));
      }));
      break;
    }
    case kGiveUpConfirm:
      button->setEnabled(false);
      closeDialog(quitTimeline_.get(), kQuitDialogName);
      // The climb is given up and the screen redrawn at once, while the dialog is still playing
      // its closing frames above it.
      climb_.giveUp();
      refresh();
      if (action_) action_->setEnabled(true);
      break;
    default: break;
  }
}
