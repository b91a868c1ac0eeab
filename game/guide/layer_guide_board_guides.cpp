// The guide steps that build the overlay themselves for the board and the
// level start: the two- and three-target bubble steps with their own fingers,
// the booster guide over a fresh booster toggle and the win-streak guide.
#include <cstdio>
#include <string>

#include "engine/system/log.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/text_setters.h"
#include "game/guide/guide_steps.h"
#include "game/guide/layer_guide.h"
#include "game/home/item_pre_level_booster.h"
#include "game/home/item_win_streak.h"

namespace {

using CatcherPlace = LayerGuide::CatcherPlace;
using FingerPlace = LayerGuide::FingerPlace;
using Nudge = LayerGuide::Nudge;

constexpr int kSlotFirstFinger = 2791;
constexpr int kSlotSecondFinger = 2792;
constexpr int kSlotThirdFinger = 2793;
constexpr int kSlotStreakLayout = 926;
constexpr int kSlotBoosterLayout = 994;
// The item number makes one key per booster, so each booster is taught once: item 3 gives
// booster_guide3. The longest int makes 24 characters, which fits the 32-byte buffer.
constexpr const char* kBoosterGuideKey = "booster_guide%d";
constexpr int kCopyZ = 1;
constexpr float kFingerSide = 110;
// Subtracted from y in both uses, so the finger ends up 70 below its target, turned by 180.
constexpr float kFingerAbove = 70;
constexpr float kTallStreakShift = 160;
constexpr engine::Vec2 kScreenCentre{640, 360};

// Shares its key with the steps in layer_guide_steps.cpp: step N is due at N - 1 and leaves N, so
// step 7 there waits until step 6 here has written 6.
const GuideCounter kBubbleCounter = keyCounter("bubble_guide");

// A second or third target button over a target, as the catcher is placed.
void placeTargetButton(LayerGuide& guide, engine::ui::Widget* button, const engine::Vec2& at, int tag) {
  guide.placeCatcher(button, CatcherPlace{1, at, tag});
}

}  // namespace

int LayerGuide::tryShowBubbleGuideStep6(engine::Node* first, engine::Node* second) {
  // Comes first because it turns away a null first target, which the lines below need. The second
  // may be null; then its button and finger are skipped.
  if (!advanceGuideCounter(*this, kBubbleCounter, 5, true, first)) return 0;
  const engine::Vec2 w1 = anchorInWorld(first);
  showSelfBuilt(guideText({nullptr, 164}), 2, 700, CatcherPlace{1, w1, 12},
                FingerPlace{true, {w1.x + kFingerSide, w1.y}, 90}, {first, second}, Nudge::Multiply);
  if (second) {
    const engine::Vec2 w2 = anchorInWorld(second);
    placeTargetButton(*this, secondTargetButton.get(), w2, 13);
    placeFinger(getNameById(kSlotSecondFinger), {w2.x + kFingerSide, w2.y}, 90);
  }
  return 1;
}

int LayerGuide::tryShowBubbleGuideStep9(engine::Node* first, engine::Node* second, engine::Node* third) {
  if (!advanceGuideCounter(*this, kBubbleCounter, 8, true, first)) return 0;
  const engine::Vec2 w1 = anchorInWorld(first);
  if (tapCatcher) tapCatcher->setEnabled(true);
  showSelfBuilt(guideText({nullptr, 166}), 3, 700, CatcherPlace{1, w1, 14}, FingerPlace{false, {}, 0},
                {first, second, third}, Nudge::Multiply);
  // The shared finger is left out above; each target gets its own, named by slot. The third stands
  // on the left at -90: a target at x 600 has it at 490, where a right-hand one would be at 710.
  placeFinger(getNameById(kSlotFirstFinger), {w1.x + kFingerSide, w1.y}, 90);
  if (second) {
    const engine::Vec2 w2 = anchorInWorld(second);
    placeTargetButton(*this, secondTargetButton.get(), w2, 15);
    placeFinger(getNameById(kSlotSecondFinger), {w2.x + kFingerSide, w2.y}, 90);
  }
  if (third) {
    const engine::Vec2 w3 = anchorInWorld(third);
    placeTargetButton(*this, thirdTargetButton.get(), w3, 16);
    placeFinger(getNameById(kSlotThirdFinger), {w3.x - kFingerSide, w3.y}, -90);
  }
  return 1;
}

void LayerGuide::tryShowBoosterGuide(const engine::Vec2& worldPoint, GameItem item) {
  char key[32];
  std::snprintf(key, sizeof key, kBoosterGuideKey, item);
  if (getIntSetting(key, 0) != 0) return;
  if (!isRunning() || root == nullptr) {
    ENGINE_LOG_INFO("guide: %s not shown, no overlay on the screen", key);
    return;
  }
  // Loaded before the key is written, so a missing layout leaves this booster's guide due for the
  // next try.
  engine::Node* holder = createSlotLayout(kSlotBoosterLayout);
  if (holder == nullptr) {
    ENGINE_LOG_WARN("guide: %s not shown, the booster layout is missing", key);
    return;
  }
  setIntSetting(key, 1);
  setHint(getStringById(54), 2, isTallScreen() ? 970 : 810);
  if (secondPanelButton) secondPanelButton->setVisible(false);
  placeCatcher(tapCatcher.get(), CatcherPlace{1, worldPoint, 3});
  placeFinger(kFingerName, {worldPoint.x, worldPoint.y - kFingerAbove}, 180);
  ItemPreLevelBooster* booster = ItemPreLevelBooster::create();
  booster->item = item;
  booster->bindNode(holder, this);
  // The toggle is only there to be looked at; the tap belongs to the catcher with tag 3.
  if (booster->button()) booster->button()->setEnabled(false);
  removeChildNamed(kCopyName);
  // The world point is used directly as a position inside the overlay, so the two line up only
  // while the overlay sits unshifted and unscaled at the world origin.
  holder->setPosition(worldPoint);
  addChild(holder, kCopyZ, kCopyName);
  taughtBooster = item;
  setVisible(true);
}

void LayerGuide::tryShowStreakGuide(engine::Node* target) {
  if (!advanceGuideCounter(*this, keyCounter("streak_guide"), 0, true, target)) return;
  // The counter has already moved on, so with the layout missing the hint, finger and catcher
  // still show, without the streak copy, and the guide does not come back.
  engine::Node* holder = createSlotLayout(kSlotStreakLayout);
  const engine::Vec2 p = target->getPosition();
  const float shift = isTallScreen() ? kTallStreakShift : 0;
  setHint(getStringById(52), 2, 360);
  if (secondPanelButton) secondPanelButton->setVisible(false);
  placeCatcher(tapCatcher.get(), CatcherPlace{100, kScreenCentre, 2});
  // The position is in the target's parent. On a tall screen finger and copy move 160 right
  // together: a target at (200, 500) puts the finger at (360, 430) and the copy at (360, 500).
  placeFinger(kFingerName, {p.x + shift, p.y - kFingerAbove}, 180);
  removeChildNamed(kCopyName);
  if (holder) {
    ItemWinStreak* streak = ItemWinStreak::create();
    streak->bindNode(holder, this);
    holder->setPosition(p.x + shift, p.y);
    addChild(holder, kCopyZ, kCopyName);
    streak->refresh();
  } else {
    ENGINE_LOG_WARN("guide: the streak layout is missing");
  }
  setVisible(true);
}
