// The reward popups' one timed show, their capacities and their fly targets.
#include "game/shop/layer_reward_popup.h"

#include <string>
#include <vector>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/home/coin_counter_target.h"
#include "game/play/popup_layout.h"

namespace {

// Name-table slots of the shared layout parts.
constexpr int kSlotContent = 288;
constexpr int kSlotItemsPanel = 1904;
constexpr int kSlotBurstHolder = 473;
constexpr int kSlotItemSlot = 1037;
constexpr int kSlotBurst = 1909;

// The values follow the field order of RewardPopupStyle, so a swapped pair still compiles.
// Capacity must stay within kMaxRewards, because storeReward checks only capacity before it writes
// to the arrays, and shown must not exceed capacity.
constexpr RewardPopupStyle kQuickStyle{2298, 2303, 1927, 2, 2, 1, 3};
constexpr RewardPopupStyle kChestStyle{1900, 1905, 1907, 3, 3, 1, 3};
// Capacity 3, shown 1, first slot 2: three rewards can be stored, but only index 0 is granted and
// shown, in the slot numbered 2.
constexpr RewardPopupStyle kGiftStyle{2248, 1905, 1907, 3, 1, 2, 1};

constexpr int kOpenLastFrame = 30;
constexpr int kItemsOpenLastFrame = 105;
constexpr int kItemsShowFirstFrame = 200;
constexpr int kItemsShowLastFrame = 255;
constexpr int kIconsFirstFrame = 30;
constexpr int kIconsLastFrame = 65;
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
constexpr int kIconLabelRaise = 8;
constexpr float kBurstSeconds = 2.0f;
// The sound cues: the first at 0.5 s, the next ones after these gaps.
constexpr float kFirstCueAt = 0.5f;
// Two gaps allow at most three cues in a style; with three they play at 0.5, 0.9667 and 1.5834 s.
constexpr float kCueGaps[] = {0.4667f, 0.6167f};
// Item 22 is shown and flown but credited by the caller.
constexpr GameItem kCallerCredited = 22;
constexpr GameItem kDreamDashDice = 21;

const engine::Vec2 kGiftDefaultTarget(50, 1230);
const engine::Vec2 kDiceTarget(600, 170);
const engine::Vec2 kCallerCreditedTarget(552, 1212.59f);
constexpr float kTallScreenRaise = 160;

void playTimeline(engine::Timeline* timeline, int from, int to) {
  if (timeline) timeline->play(from, to, false);
}

}  // namespace

bool LayerRewardPopup::init() {
  if (!engine::Layer::init()) return false;
  playSound("bd_ime_overhead", false);
  engine::Timeline* timeline = nullptr;
  root_ = addPopupLayout(this, getNameById(style_.layoutSlot), &timeline);
  timeline_ = timeline;
  playTimeline(timeline_.get(), 0, kOpenLastFrame);
  itemsPanel_ = childBySlot(childBySlot(root_.get(), kSlotContent), kSlotItemsPanel);
  // The items move on a timeline of their own, apart from the popup's. When the node or the
  // timeline is missing, itemsTimeline_ stays null, and the later play call skips it.
  if (engine::Node* animation = childBySlot(itemsPanel_.get(), style_.itemsAnimationSlot)) {
    itemsTimeline_ = engine::LayoutReader::createTimeline(getNameById(style_.itemsTimelineSlot));
    if (itemsTimeline_) {
      itemsTimeline_->runOn(animation);
      itemsTimeline_->play(0, kItemsOpenLastFrame, false);
    }
  }
  playSoundCues();
  // The k...At constants are times from creation, so each delay is the difference to the step
  // before: 2.0833, 0.2667, 2.0 and 0.3333 s, which add up to 4.6833. They must stay in rising
  // order. The whole show, its removal included, runs as one action on this layer, so stopping the
  // layer's actions would leave the popup on screen.
  runAction(engine::Sequence::create(
      engine::DelayTime::create(kItemsTimelineAt), engine::CallFunc::create([this] {
        playTimeline(itemsTimeline_.get(), kItemsShowFirstFrame, kItemsShowLastFrame);
      }),
      engine::DelayTime::create(kIconsAt - kItemsTimelineAt), engine::CallFunc::create([this] { showIcons(); }),
      engine::DelayTime::create(kFlightsAt - kIconsAt), engine::CallFunc::create([this] { startFlights(); }),
      engine::DelayTime::create(kRemovalAt - kFlightsAt), engine::RemoveSelf::create()));
  return true;
}

// The cues run on an empty child node, so their sequence goes on beside the show's without sharing
// its delays, and the node removes itself after the last one. The first cue is pushed outside the
// loop: a style with soundCues 1 skips the loop and plays just that one.
void LayerRewardPopup::playSoundCues() {
  engine::Node* cues = engine::Node::create();
  addChild(cues);
  std::vector<engine::FiniteTimeAction*> steps;
  const auto cue = [] { playSound("bd_ove_metaprogramming", false); };
  steps.push_back(engine::DelayTime::create(kFirstCueAt));
  steps.push_back(engine::CallFunc::create(cue));
  for (int i = 1; i < style_.soundCues; ++i) {
    steps.push_back(engine::DelayTime::create(kCueGaps[i - 1]));
    steps.push_back(engine::CallFunc::create(cue));
  }
  steps.push_back(engine::RemoveSelf::create());
  cues->runAction(engine::Sequence::create(steps));
}

// The bound is the number of shown rewards, not the number added so far. The slot is looked for
// under the items animation first and directly in the panel second, so a layout may keep it in
// either place.
engine::Node* LayerRewardPopup::getSlot(int i) const {
  if (i < 0 || i >= style_.shown) return nullptr;
  const std::string name = getNameById(kSlotItemSlot) + std::to_string(style_.firstSlot + i);
  engine::Node* animation = childBySlot(itemsPanel_.get(), style_.itemsAnimationSlot);
  if (engine::Node* slot = animation ? animation->getChildByName(name) : nullptr) return slot;
  return itemsPanel_ ? itemsPanel_->getChildByName(name) : nullptr;
}

// The reward goes in at the old rewardCount, which is raised only at the end, so the test against
// shown sees this reward's own index. In the gift popup, index 0 is granted while 1 and 2 are
// merely stored. The same item added twice takes two places and is granted twice, and a count of 0
// takes a place without a grant. Since the grant happens right here, markGrantedByCaller has no
// effect on rewards already added.
bool LayerRewardPopup::storeReward(GameItem item, int count) {
  if (rewardCount >= style_.capacity) return false;
  items[static_cast<std::size_t>(rewardCount)] = item;
  counts[static_cast<std::size_t>(rewardCount)] = count;
  // A shown reward is stored as it is added: the show and the flights only show it.
  if (!grantedByCaller_ && rewardCount < style_.shown && count != 0 && item != kCallerCredited)
    ItemStore::addItem(item, count);
  ++rewardCount;
  return true;
}

// Items and counts are read when this step fires, 2.35 s after creation, so a reward added later
// gets no icon.
void LayerRewardPopup::showIcons() {
  for (int i = 0; i < style_.shown; ++i) {
    engine::Node* slot = getSlot(i);
    if (!slot) continue;
    if (engine::Node* icon = ItemStore::createRewardIcon(getItem(i), getCount(i), kIconLabelRaise, true, false))
      slot->addChild(icon);
  }
  playSound("bd_fun_poi", false);
  if (engine::Node* holder = childBySlot(itemsPanel_.get(), kSlotBurstHolder)) {
    if (engine::Node* burst = engine::LayoutReader::createNode(getNameById(kSlotBurst))) {
      holder->addChild(burst);
      // Two seconds from 2.35 s is 4.35 s, so the burst goes just as the flights start.
      burst->runAction(
          engine::Sequence::create(engine::DelayTime::create(kBurstSeconds), engine::RemoveSelf::create()));
    }
  }
  playTimeline(timeline_.get(), kIconsFirstFrame, kIconsLastFrame);
}

void LayerRewardPopup::startFlights() {
  // The flag is set before anything flies, so a second call cannot send the same rewards again.
  if (settled_) return;
  settled_ = true;
  // The flights are given the popup's parent, not the popup: this layer is removed 0.3333 s after
  // they start and would take its own children with it.
  engine::Node* parent = getParent();
  for (int i = 0; i < style_.shown; ++i) {
    engine::Node* slot = getSlot(i);
    const engine::Vec2 from = slot ? slot->convertToWorldSpace(engine::Vec2()) : convertToWorldSpace(engine::Vec2());
    ItemStore::showItemFlight(getItem(i), parent, from, flyTargetOf(i), getCount(i), kFlightScale);
  }
  playSound("bd_bea_restless", false);
  // These 20 frames last 0.3333 s at 60 frames a second, the same as the gap between kFlightsAt
  // and kRemovalAt. Changing one without the other cuts the closing short or holds its last frame.
  playTimeline(timeline_.get(), kCloseFirstFrame, kCloseLastFrame);
}

engine::Vec2 LayerRewardPopup::flyTargetOf(int) { return coinCounterTarget(); }

// The leading :: is needed: inside the class the member of the same name hides the free function.
engine::Vec2 LayerRewardPopup::coinCounterTarget() const { return ::coinCounterTarget(getParent()); }

LayerQuickReward::LayerQuickReward() : LayerRewardPopup(kQuickStyle) {}

LayerQuickReward* LayerQuickReward::create() { return engine::createAutoreleased<LayerQuickReward>(); }

void LayerQuickReward::addReward(GameItem item, int count) { storeReward(item, count); }

LayerChestReward::LayerChestReward() : LayerRewardPopup(kChestStyle) {
  // Every index starts at the marker, since a zeroed Vec2 would read as a real point at (0, 0).
  flyTargets.fill(engine::Vec2(kDefaultTarget, kDefaultTarget));
}

LayerChestReward* LayerChestReward::create() { return engine::createAutoreleased<LayerChestReward>(); }

void LayerChestReward::addReward(GameItem item, int count, const engine::Vec2& flyPoint) {
  // The index is taken before storeReward raises rewardCount. When the popup is full, storeReward
  // returns false and nothing is written; the index would then be 3, one past the end of
  // flyTargets.
  const int index = rewardCount;
  if (storeReward(item, count)) flyTargets[static_cast<std::size_t>(index)] = flyPoint;
}

engine::Vec2 LayerChestReward::flyTargetOf(int i) {
  const engine::Vec2& point = flyTargets[static_cast<std::size_t>(i)];
  // Exact float comparison works because the marker is stored and compared unchanged. A point such
  // as (-1000, 500) also goes to the coin counter.
  if (point.x != kDefaultTarget && point.y != kDefaultTarget) return point;
  return coinCounterTarget();
}

LayerGiftReward::LayerGiftReward() : LayerRewardPopup(kGiftStyle) {}

LayerGiftReward* LayerGiftReward::create() { return engine::createAutoreleased<LayerGiftReward>(); }

void LayerGiftReward::addReward(GameItem item, int count) { storeReward(item, count); }

engine::Vec2 LayerGiftReward::flyTargetOf(int i) {
  // Both coordinates must be -1 for the target to count as unset; (-1, 300) is used as it stands.
  // The choice is stored in flyTarget, so later calls return the same point whatever their index.
  if (flyTarget.x == -1 && flyTarget.y == -1) {
    const float raise = isTallScreen() ? kTallScreenRaise : 0;
    // On a tall screen the default becomes (50, 1390) and the target of item 22 (552, 1372.59);
    // the dice target stays at (600, 170) on both.
    flyTarget = kGiftDefaultTarget + engine::Vec2(0, raise);
    if (getItem(i) == kDreamDashDice) flyTarget = kDiceTarget;
    if (getItem(i) == kCallerCredited) flyTarget = kCallerCreditedTarget + engine::Vec2(0, raise);
  }
  return flyTarget;
}
