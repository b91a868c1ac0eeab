/*
 * Plays the gift of extra shots: bubbles appear in a layout and fly one after another to the
 * shooter while a "+n" label counts down. Building the layer only attaches the layout and hides
 * its two slot groups, so playAddBubbles must follow to choose a group and look up its nodes.
 * After a short delay it creates the bubbles in one pass, each with its own timed action sequence.
 * Every sequence ends in arrive, which reports one shot and lowers the label. The arrival with the
 * last index starts the closing animation and the layer's removal.
 */
#include "game/shop/layer_add_bubbles_animation.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/node_actions.h"
#include "game/core/sound.h"
#include "game/shop/booster_flight.h"

namespace {

// Name-table slots: the layout, the group's holder, label, container and the slots' name stem.
constexpr int kSlotLayout = 2204;
constexpr int kSlotGroupHolder = 96;
constexpr int kSlotLabel = 181;
constexpr int kSlotContainer = 2210;
constexpr int kSlotStem = 2211;
constexpr const char* kSmallGroup = "Node3";
constexpr const char* kLargeGroup = "Node5";
constexpr int kSmallGroupSlots = 3;
constexpr int kLargeGroupSlots = 5;
// Up to this many shots use the small group.
constexpr int kSmallGroupMost = 3;

constexpr int kOpenLastFrame = 50;
constexpr int kCloseFirstFrame = 60;
constexpr int kCloseLastFrame = 100;
constexpr float kLeaveFrames = 50;
constexpr float kLeaveStepFrames = 10;
constexpr float kFramesPerSecond = 60;
constexpr float kFlightSeconds = 1.0f / 3.0f;
constexpr float kRemoveDelay = 2.0f / 3.0f;

constexpr const char* kOpenSound = "bd_ime_overhead";
constexpr const char* kBubbleSound = "bd_sli_algorithm";
constexpr const char* kLeaveSound = "bd_ven_shared";
constexpr const char* kDoneSound = "bd_chi_expensive";

std::string plusText(int n) { return "+" + std::to_string(n); }

}  // namespace

LayerAddBubblesAnimation* LayerAddBubblesAnimation::create() {
  return engine::createAutoreleased<LayerAddBubblesAnimation>();
}

bool LayerAddBubblesAnimation::init() {
  if (!engine::Layer::init()) return false;
  playSound(kOpenSound, false);
  engine::Timeline* timeline = nullptr;
  root_ = addFlyLayout(this, kSlotLayout, kOpenLastFrame, &timeline);
  timeline_ = timeline;
  // Both groups stay hidden until playAddBubbles knows which one fits the count.
  for (const char* group : {kSmallGroup, kLargeGroup})
    if (engine::Node* node = root_ ? root_->getChildByName(group) : nullptr) node->setVisible(false);
  return true;
}

// The nodes found here are kept in members because the delayed callback and arrive use them later.
// A count of 3 takes the three-slot group, 4 takes the five-slot one.
void LayerAddBubblesAnimation::playAddBubbles(int n) {
  const bool small = n <= kSmallGroupMost;
  const int slotCount = small ? kSmallGroupSlots : kLargeGroupSlots;
  engine::Node* group = root_ ? root_->getChildByName(small ? kSmallGroup : kLargeGroup) : nullptr;
  engine::Node* holder = group ? group->getChildByName(getNameById(kSlotGroupHolder)) : nullptr;
  label_ = holder ? holder->getChildByName<engine::ui::Text>(getNameById(kSlotLabel)) : nullptr;
  container_ = holder ? holder->getChildByName(getNameById(kSlotContainer)) : nullptr;
  slots_.clear();
  for (int i = 0; i < slotCount; ++i)
    slots_.emplace_back(container_ ? container_->getChildByName(getNameById(kSlotStem) + std::to_string(i)) : nullptr);
  if (group) group->setVisible(true);
  if (label_) {
    label_->setString(plusText(n));
    label_->setLocalZOrder(1);
  }
  if (n < 1) return;

  runAfterDelay(
      this, engine::CallFunc::create([this, n, slotCount] {
        // Without a container the bubbles go on the layer itself; their slots are then null and
        // they keep their default position and scale.
        engine::Node* parent = container_ ? container_.get() : static_cast<engine::Node*>(this);
        for (int i = 0; i < n; ++i) {
          // Slots and colours repeat when n exceeds the slot count: with five slots, i = 6 gives
          // slot 1 and colour value 2.
          const int slotIndex = i % slotCount;
          NormalBubble* bubble = NormalBubble::create(static_cast<BubbleColors>(slotIndex + 1));
          if (!bubble) continue;
          parent->addChild(bubble, 0);
          if (engine::Node* slot = slots_[static_cast<std::size_t>(slotIndex)].get()) {
            bubble->setPosition(slot->getPosition());
            bubble->setScale(slot->getScale());
          }
          playSound(kBubbleSound, false);
          // The target is read once, as the bubble is created, so a shooter position that changes
          // before the launch is not followed. With no position known, the world origin is the
          // target.
          engine::Vec2 shooter =
              LayerGameplay::bottomBubblePoses.empty() ? engine::Vec2(0, 0) : LayerGameplay::bottomBubblePoses.front();
          engine::Vec2 to = parent->convertToNodeSpace(shooter);
          if (isTallScreen()) to.y -= kFlyLayoutTallOffset;
          // Bubble 0 waits 50 / 60 = 0.83 s, bubble 1 waits 1 s, bubble 2 waits 1.17 s. The flight
          // time is the same for each, so they land in index order.
          const float leave = (kLeaveFrames + kLeaveStepFrames * static_cast<float>(i)) / kFramesPerSecond;
          bubble->runAction(engine::Sequence::create(
              engine::DelayTime::create(leave), engine::CallFunc::create([] { playSound(kLeaveSound, false); }),
              engine::MoveTo::create(kFlightSeconds, to), engine::CallFunc::create([this, i, n] { arrive(i, n); }),
              engine::RemoveSelf::create()));
        }
      }),
      kStartDelay);
}

void LayerAddBubblesAnimation::arrive(int index, int n) {
  if (onShotArrived) onShotArrived();
  // For n = 3 the label reads "+2", "+1" and "+0"; the last is hidden at once below.
  if (label_) label_->setString(plusText(n - index - 1));
  if (index != n - 1) return;
  if (label_) label_->setVisible(false);
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  playSound(kDoneSound, false);
  // The wait of 2/3 s equals the 40 closing frames, 60 to 100, at 60 frames per second.
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
}
