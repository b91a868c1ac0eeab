/*
 * Drives a countdown that sits in nodes of the panel's layout while this node itself only carries
 * the schedule. bindNode picks the building, finds the nodes, fills the reward bubble and starts a
 * tick each second. Each tick asks the game for the seconds left and updates the text, the bubble
 * and the holder's visibility from that one number. Nodes that are not found are skipped, so a
 * partial layout still works.
 */
#include "game/events/board/node_enter_countdown.h"

#include <string>

#include "engine/actions/actions.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/board/asia_journey_board_names.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/layer_asia_journey_main.h"
#include "game/home/item_store.h"

namespace {

constexpr int kSlotTimeline = 1259;
constexpr int kSlotName = 1242;
constexpr int kSlotButton = 385;
constexpr int kSlotCountdownHolder = 1154;
constexpr int kSlotText = 904;
constexpr int kSlotBubble = 1267;
constexpr int kSlotBubbleText = 1268;
constexpr int kSlotRewardPrefix = 1037;
constexpr int kBubbleRow = 14;
// Frames 0..220 loop once the building guide has been seen: one range, at binding and in the tick.
constexpr int kLoopLastFrame = 220;
constexpr int kGuideSeen = 6;

}  // namespace

NodeEnterCountdown::~NodeEnterCountdown() {
  // The listener captures this as a raw pointer, and the button belongs to the holder's tree and
  // may live longer. Without this a later touch would call into a destroyed node.
  if (button_) button_->addTouchEventListener(nullptr);
}

void NodeEnterCountdown::bindNode(engine::Node* holder, engine::Node* parent) {
  const int b = LayerAsiaJourneyMain::buildingIndex;
  // An index outside the buildings falls back to 0, which keeps the reward table lookups below
  // within bounds.
  building_ = b >= 0 && b < LayerAsiaJourneyMain::kBuildings ? b : 0;
  holder_ = holder;
  timeline_ = runSlotLayoutTimeline(kSlotTimeline, holder);
  if (timeline_) {
    if (GameAsiaJourney::getGuideBuilding() >= kGuideSeen)
      timeline_->play(0, kLoopLastFrame, true);
    else
      timeline_->gotoFrameAndPause(0);
  }
  if (parent) parent->addChild(this, 0, getNameById(kSlotName));
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(holder, kSlotButton));
  if (button_) {
    button_->setTag(0);
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  }
  countdown_ = dynamic_cast<engine::ui::Text*>(childBySlot(childBySlot(holder, kSlotCountdownHolder), kSlotText));
  bubble_ = childBySlot(holder, kSlotBubble);
  if (bubble_) {
    // Scale 0 is the bubble's hidden state; onTouch grows it from there and shrinks it back.
    bubble_->setScale(0);
    bubbleText_ = dynamic_cast<engine::ui::Text*>(childBySlot(bubble_.get(), kSlotBubbleText));
    const auto row = static_cast<std::size_t>(building_);
    for (std::size_t i = 0; i < 3; ++i) {
      engine::Node* slot = bubble_->getChildByName(getNameById(kSlotRewardPrefix) + std::to_string(i));
      engine::Node* icon = slot ? ItemStore::createItemIcon(LayerAsiaJourneyMain::rewardItems[row][i],
                                                            LayerAsiaJourneyMain::rewardCounts[row][i], 20, true)
                                : nullptr;
      // A missing slot or icon skips that one reward, and the others are still placed.
      if (!icon) continue;
      icon->setScale(0.39f);
      slot->addChild(icon);
    }
  }
  // The schedule first fires after a second, so this call sets the text and the visibility at
  // once.
  tick(0);
  schedule([this](float dt) { tick(dt); }, 1.0f, "asia_journey_enter_countdown");
}

void NodeEnterCountdown::tick(float) {
  const int left = GameAsiaJourney::getBuildingRewardSecondsLeft(building_);
  // The guide can reach its step after binding, when the timeline is still parked on frame 0. The
  // tick then starts the loop, and the isPlaying check stops it from being restarted every second.
  if (timeline_ && GameAsiaJourney::getGuideBuilding() >= kGuideSeen && !timeline_->isPlaying() &&
      timeline_->getCurrentFrame() == 0)
    timeline_->play(0, kLoopLastFrame, true);
  const std::string text = formatCountdownShort(left);
  if (countdown_) countdown_->setString(text);
  if (bubbleText_) setFittedText(bubbleText_.get(), CsvText::getString(asia_journey::kJourneyCsv, kBubbleRow) + text);
  // At 0 seconds the whole holder hides, button and bubble included; the tick goes on, so a new
  // countdown shows it again.
  if (holder_) holder_->setVisible(left > 0);
}

void NodeEnterCountdown::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound("bd_she_profile", false);
  if (!bubble_) return;
  // A touch while the bubble is open starts it over. If the old sequence kept running, its closing
  // step would shrink the reopened bubble early. One full showing lasts 0.2 + 2.0 + 0.2 = 2.4
  // seconds.
  bubble_->stopAllActions();
  bubble_->setScale(0);
  bubble_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1), engine::DelayTime::create(2.0f),
                                              engine::ScaleTo::create(0.2f, 0)));
}
