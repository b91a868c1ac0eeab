/*
 * Adds the level's tickets to the stored ones and animates a chest bar from the old share to the
 * new. init() measures the share on both sides of the addition and plans one or two segments,
 * which update() plays after a delay. The addition happens in init() itself, so running it twice
 * for a level would add the tickets twice. While the bar moves, the labels keep the old numbers
 * until its end.
 */
#include "game/merge/layer_merge_tickets_gained.h"

#include <algorithm>

#include "engine/ui/loading_bar.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/localized_text.h"
#include "game/merge/item_blue_chest.h"
#include "game/merge/merge_layouts.h"
#include "game/merge/node_merge_ticket_counter.h"

namespace {

constexpr int kSlotLayout = 3741;
constexpr int kSlotGroup = 1002;
constexpr int kSlotTitle = 737;
constexpr int kSlotProgress = 739;
constexpr int kSlotBar = 741;
constexpr int kSlotBadge = 743;
constexpr int kSlotIconHolder = 746;
constexpr int kSlotIcon = 183;
constexpr int kTitleText = 389;
constexpr int kLastFrame = 275;

// The percentage of the chest in progress: a quarter of its tickets gives 25, and a whole multiple
// gives 0, never 100.
float shareOfChest(int tickets) {
  return static_cast<float>(tickets % LayerMergeTicketsGained::kTicketsPerChest) /
         LayerMergeTicketsGained::kTicketsPerChest * 100;
}

}  // namespace

bool LayerMergeTicketsGained::init() {
  if (!engine::Layer::init()) return false;
  if (engine::Node* root = createSlotLayout(kSlotLayout)) {
    addChild(root);
    timeline_ = runSlotLayoutTimeline(kSlotLayout, root);
    if (timeline_) timeline_->play(0, kLastFrame, false);
    engine::Node* group = childBySlot(root, kSlotGroup);
    if (engine::Node* title = childBySlot(group, kSlotTitle)) setNodeText(title, getStringById(kTitleText));
    progressLabel_ = childBySlot(group, kSlotProgress);
    barWidget_ = childBySlot(group, kSlotBar);
    badge_ = childBySlot(group, kSlotBadge);
    if (badge_) badgeLabel_ = badge_->getChildByName("Text");
    barIcon_ = findBySlots(group, {kSlotIconHolder, kSlotIcon});
  }
  refreshLabels();
  // Has to be read before the tickets are added, or there would be no difference to animate.
  before_ = shareOfChest(ItemBlueChest::getMergeTickets());
  showBar(before_);
  // The level's tickets join the stored ones now, whatever the bar shows.
  ItemBlueChest::addMergeTickets(NodeMergeTicketCounter::levelTickets);
  after_ = shareOfChest(ItemBlueChest::getMergeTickets());
  // Only the shares are compared. Going from 80 to 30 plays 80 to 100 in 0.2 seconds, then 0 to 30
  // in 0.3. Equal shares, from no tickets or from whole chests exactly, skip the animation and
  // just update the labels.
  if (after_ > before_) {
    segments_ = {{before_, after_, kFillSeconds}};
  } else if (after_ < before_) {
    // A chest was completed on the way: to the end, from empty to the new share.
    segments_ = {{before_, 100, (100 - before_) / 100}, {0, after_, after_ / 100}};
  } else {
    refreshLabels();
    return true;
  }
  // Starting below zero makes the delay: no segment can begin or end until elapsed_ reaches 0.
  elapsed_ = -kDelay;
  scheduleUpdate();
  return true;
}

void LayerMergeTicketsGained::update(float dt) {
  elapsed_ += dt;
  // Leftover time carries into the next segment. In the 80 to 30 case, 0.25 seconds finishes the
  // first and leaves 0.05, which shows 5 percent. A segment of zero length, when the new share is
  // 0, is finished here and so never reaches the division below.
  while (segment_ < segments_.size() && elapsed_ >= segments_[segment_].seconds) {
    elapsed_ -= segments_[segment_].seconds;
    showBar(segments_[segment_].to);
    ++segment_;
  }
  if (segment_ >= segments_.size()) {
    unscheduleUpdate();
    refreshLabels();
    return;
  }
  if (elapsed_ < 0) return;
  const Segment& s = segments_[segment_];
  showBar(s.from + (s.to - s.from) * std::min(1.0f, elapsed_ / s.seconds));
}

void LayerMergeTicketsGained::showBar(float percent) {
  bar_ = percent;
  if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(barWidget_)) bar->setPercent(percent);
  // The icon travels with the end of the fill: 50 percent puts it at half of kTrack.
  if (barIcon_) barIcon_->setPositionX(percent / 100 * kTrack);
}

void LayerMergeTicketsGained::refreshLabels() {
  const int tickets = ItemBlueChest::getMergeTickets();
  // Whole chests' worth of stored tickets count together with the chests of kind 0 already held;
  // nothing is converted here.
  const int chests = tickets / kTicketsPerChest + ItemBlueChest::getChestCount(0);
  badgeCount_ = chests > 0 ? chests : 0;
  if (badge_) badge_->setVisible(chests > 0);
  if (badgeLabel_) setNodeText(badgeLabel_, std::to_string(chests));
  progressText_ = std::to_string(tickets % kTicketsPerChest) + "/" + std::to_string(kTicketsPerChest);
  if (progressLabel_) setNodeText(progressLabel_, progressText_);
}
