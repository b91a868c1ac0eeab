/*
 * Stores a random deposit in the bank, counts it down on a label and then hands over to the
 * board's win popup. init chooses between two flows by the stored guide mark: one runs through on
 * timers, the other halts the timeline at frame 27 until the player taps. In the second flow
 * onTouch resumes the timeline and starts the same count with shorter delays. Both flows end in
 * close, which needs board to have been set by then.
 */
#include "game/shop/layer_piggy_bank_intro.h"

#include <functional>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/timeline.h"
#include "engine/system/random.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/board/board_interface.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/node_actions.h"
#include "game/core/button_press.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/play/popup_layout.h"
#include "game/shop/layer_piggy_bank.h"

namespace {

constexpr int kSlotLayout = 2433;
constexpr int kSlotBackdrop = 286;
constexpr int kSlotContent = 288;
constexpr int kSlotGuide = 2437;
constexpr int kSlotTotalBox = 2438;
constexpr int kSlotTotal = 1075;
constexpr int kSlotDepositBox = 1634;
constexpr int kSlotDeposit = 26;
constexpr int kTextGuide = 590;
constexpr int kGuideLines = 4;
constexpr int kGuideLastFrame = 27;
constexpr int kLastFrame = 157;
constexpr int kFifths = 5;
// Without the guide the first step comes at 0.6 s and close at 3.14 s; after a tap they come at
// 0.06 s and 2.6 s. Both leave 2.54 s between them, so a change to one pair needs the same change
// to the other.
constexpr float kFirstStep = 0.6f;
constexpr float kFirstStepAfterTap = 0.06f;
constexpr float kStep = 0.1f;
constexpr float kWaveDelay = 0.78f;
constexpr float kGuideDelay = 0.54f;
constexpr const char* kCountSound = "bd_ann_there";
constexpr const char* kWaveSound = "bd_rea_wave";
constexpr const char* kTapSound = "bd_bla_object";

}  // namespace

LayerPiggyBankIntro* LayerPiggyBankIntro::create() { return engine::createAutoreleased<LayerPiggyBankIntro>(); }

// A deposit of 3,347 gives 2677, 2008, 1338 and 669 for four down to one fifths, the fractions
// being cut off.
int LayerPiggyBankIntro::shownFraction(int deposit, int fifths) {
  return static_cast<int>(static_cast<float>(deposit) * static_cast<float>(fifths) / static_cast<float>(kFifths));
}

bool LayerPiggyBankIntro::init() {
  if (!engine::Layer::init()) return false;
  root = openPopup(this, kSlotLayout, timeline);
  engine::Node* content = childBySlot(root.get(), kSlotContent);
  guidePanel = childBySlot(content, kSlotGuide);
  if (guidePanel) {
    if (auto* text = guidePanel->getChildByName<engine::ui::Text>("Text"))
      setLocalizedTextLines(text, kTextGuide, kGuideLines);
    guidePanel->setVisible(false);
  }

  // Stored before anything shows: a level left during the popup keeps its deposit.
  deposit = kDepositBase + engine::Random::next() % kDepositSpread;
  // The deposit is the base plus a remainder: a random 12,347 leaves 347 and gives 3,347. It is
  // added before the total is read below, so the label includes it; a bank at 64,000 then shows
  // the cap of 65,000.
  LayerPiggyBank::addPiggyCoins(deposit);
  if (engine::Node* total = childBySlot(childBySlot(content, kSlotTotalBox), kSlotTotal))
    totalLabel = total->getChildByName<engine::ui::Text>("Text");
  depositLabel = dynamic_cast<engine::ui::Text*>(childBySlot(childBySlot(content, kSlotDepositBox), kSlotDeposit));
  setFittedText(totalLabel, std::to_string(LayerPiggyBank::getCoins()));
  setFittedText(depositLabel, std::to_string(deposit));

  // A mark other than 0 means the guide has been shown, so the whole timeline runs without a stop
  // and close is already scheduled here.
  if (getIntSetting(kPiggyGuideKey, 0) != 0) {
    if (timeline) timeline->play(0, kLastFrame, false);
    countDown(kFirstStep);
    runAction(delayedCall(kWinDelay, [this] { close(); }));
    return true;
  }
  if (timeline) timeline->play(0, kGuideLastFrame, false);
  engine::Node* backdrop = childBySlot(root.get(), kSlotBackdrop);
  if (guidePanel)
    guidePanel->runAction(delayedCall(kGuideDelay, [this, backdrop] {
      // The mark is stored only when the guide appears, so a popup that goes before this delay
      // ends shows the guide again next time. The backdrop takes touches from here on, not
      // earlier, which keeps a tap from arriving before the guide is visible.
      setIntSetting(kPiggyGuideKey, 1);
      if (auto* button = dynamic_cast<engine::ui::Widget*>(backdrop)) {
        button->setTag(0);
        button->setTouchEnabled(true);
        button->addTouchEventListener([this](engine::Ref* s, engine::ui::TouchEventType t) { onTouch(s, t); });
      }
      guidePanel->setVisible(true);
    }));
  return true;
}

// The delays add up along the sequence: with a first delay of 0.6 s, "0" appears at 1.0 s and the
// wave sounds at 1.78 s. The deposit must be set before the call, since the texts are worked out
// here and copied into the steps.
void LayerPiggyBankIntro::countDown(float firstDelay) {
  if (!depositLabel) return;
  engine::ui::Text* label = depositLabel;
  const int amount = deposit;
  auto show = [label](const std::string& text) { return [label, text] { setFittedText(label, text); }; };
  label->runAction(engine::Sequence::create(
      delayedCall(firstDelay,
                  [label, amount, firstDelay] {
                    // Without the tap the first step sounds; after it the tap already did.
                    if (firstDelay == kFirstStep) playSound(kCountSound, false);
                    setFittedText(label, std::to_string(shownFraction(amount, 4)));
                  }),
      delayedCall(kStep, show(std::to_string(shownFraction(amount, 3)))),
      delayedCall(kStep, show(std::to_string(shownFraction(amount, 2)))),
      delayedCall(kStep, show(std::to_string(shownFraction(amount, 1)))), delayedCall(kStep, show("0")),
      delayedCall(kWaveDelay, [] { playSound(kWaveSound, false); })));
}

void LayerPiggyBankIntro::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  if (guidePanel) guidePanel->setVisible(false);
  // Turning touch off keeps a second tap from starting another count and scheduling another close.
  if (auto* panel = dynamic_cast<engine::ui::Widget*>(sender)) panel->setTouchEnabled(false);
  if (timeline) timeline->play(kGuideLastFrame, kLastFrame, false);
  playSound(kCountSound, false);
  playSound(kTapSound, false);
  countDown(kFirstStepAfterTap);
  runAction(delayedCall(kWinDelayAfterTap, [this] { close(); }));
}

void LayerPiggyBankIntro::close() {
  // Removal from the parent may drop the last reference, and board is read after it, so this
  // reference keeps the object alive until the method ends.
  engine::RefPtr<LayerPiggyBankIntro> keep(this);
  removeFromParent();
  if (board != nullptr) board->showLevelWin();
}
