/*
 * Binds an icon of the home layout to the jackpot's stored state and redraws it every second.
 * Binding is also the moment for two bookkeeping steps, the refund of a drop that never landed and
 * the exchange of tickets for a free drop; both come before the first refresh, so the badge shows
 * their result. A press fades over to the drop board.
 */
#include "game/minigames/node_jackpot_icon.h"

#include <algorithm>
#include <string>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/layout/timeline.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/minigames/scene_jackpot_drop.h"

namespace {

constexpr int kSlotHolderTimeline = 3461;
constexpr int kSlotButton = 385;
constexpr int kSlotCountdownBox = 950;
constexpr int kSlotCountdown = 751;
constexpr int kSlotBadge = 743;
constexpr int kSlotBadgeCount = 3466;
constexpr int kTicketsForDrop = 5;
constexpr float kTickSeconds = 1;
constexpr float kBoardFade = 0.6f;

}  // namespace

NodeJackpotIcon* NodeJackpotIcon::create() { return engine::createAutoreleased<NodeJackpotIcon>(); }

NodeJackpotIcon::~NodeJackpotIcon() = default;

void NodeJackpotIcon::bindNode(engine::Node* holderNode, engine::Node* parent) {
  holder = holderNode;
  const int left = SceneJackpotDrop::getSecondsLeft();
  if (holder) {
    holder->setVisible(left > 0);
    timeline = runSlotLayoutTimeline(kSlotHolderTimeline, holder.get());
    if (timeline) timeline->gotoFrameAndPause(0);
  }
  // As a child of the parent this layer stays alive and its once-a-second schedule runs.
  if (parent != nullptr) parent->addChild(this, 0, "LayerJackpotIcon");
  iconButton = dynamic_cast<engine::ui::Widget*>(childBySlot(holder.get(), kSlotButton));
  if (iconButton) {
    iconButton->addTouchEventListener([this](engine::Ref* s, engine::ui::TouchEventType t) { onTouch(s, t); });
    countdownLabel =
        dynamic_cast<engine::ui::Text*>(childBySlot(childBySlot(iconButton.get(), kSlotCountdownBox), kSlotCountdown));
    freeDropBadge = childBySlot(iconButton.get(), kSlotBadge);
    freeDropLabel = dynamic_cast<engine::ui::Text*>(childBySlot(freeDropBadge.get(), kSlotBadgeCount));
  }
  // Bound whenever the home opens: a drop the app stopped mid-fall is refunded here even after the run.
  SceneJackpotDrop::refundUnlandedDrop();
  // Five or more tickets give one free drop and the count goes to 0. A stored 7 leaves nothing
  // over either: getTickets caps it at 5, and the same 5 is then taken away.
  if (SceneJackpotDrop::readStoredCount(kJackpotTicketsKey) >= kTicketsForDrop) {
    // The free drop and the spent tickets land together.
    engine::KeyValueStore::getInstance()->transaction([] {
      SceneJackpotDrop::addJackpotFreeDrops(1);
      SceneJackpotDrop::addJackpotTickets(-SceneJackpotDrop::getTickets());
    });
  }
  refresh();
  schedule(&NodeJackpotIcon::onTick, kTickSeconds);
}

void NodeJackpotIcon::refresh() {
  const int freeDrops = SceneJackpotDrop::getFreeDrops();
  if (freeDropBadge) freeDropBadge->setVisible(freeDrops > 0);
  setFittedText(freeDropLabel.get(), std::to_string(freeDrops));
  const int left = SceneJackpotDrop::getSecondsLeft();
  if (holder) holder->setVisible(left > 0);
  // Outside a run left is -1, which the clamp turns into 0; the holder is hidden at that time.
  setFittedText(countdownLabel.get(), formatCountdown(std::max(left, 0)));
}

void NodeJackpotIcon::onTick(float) { refresh(); }

void NodeJackpotIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound("bd_bla_object", false);
  // When no board can be made, the home scene simply stays.
  if (engine::Scene* board = SceneJackpotDrop::createScene())
    engine::Director::getInstance()->replaceSceneWithFade(board, kBoardFade);
}
