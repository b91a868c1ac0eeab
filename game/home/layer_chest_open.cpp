// The chest opening popup: the rolled rewards, the chest's entry, the reveal
// and the collecting press.
#include "game/home/layer_chest_open.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_repeat.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_spawn.h"
#include "engine/actions/action_transform.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/key_value_store.h"
#include "engine/system/random.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/coin_counter_target.h"
#include "game/home/item_chest_icon.h"
#include "game/home/item_coins.h"
#include "game/home/node_layout_timeline.h"
#include "game/play/popup_layout.h"

namespace {

// Name-table slots of the popup's layout.
constexpr int kSlotLayout = 2746;
constexpr int kSlotContent = 288;
constexpr int kSlotButton = 385;
constexpr int kSlotChestHolder = 944;
constexpr int kSlotSlotsPanel = 2223;
constexpr int kSlotRewardSlot = 2753;
constexpr int kSlotIconHolder = 2754;
constexpr int kSlotShineHolder = 237;
constexpr int kSlotBurst = 1909;
constexpr int kTextOpen = 35;
constexpr int kTextCollect = 36;

// A skeleton and the atlas it is drawn with; the two paths have to belong together.
struct ChestLook {
  const char* skeleton;
  const char* atlas;
};
constexpr ChestLook kLevelChestLook{"att_online/att_as/chest_blue.skel", "att_online/att_as/chest_blue.atlas"};
constexpr ChestLook kStarChestLook{"att_online/att_short/chest_purple.skel", "att_online/att_short/chest_purple.atlas"};
// Any other kind gets the star chest's look.
constexpr int kLevelChestKind = 0;
constexpr float kChestScale = 0.6f;
constexpr float kRevealTimeScale = 1.3f;

// Rewards: coins in steps of 50 from 1000 in the outer slots, a booster in the middle.
constexpr int kCoinBase = 1000;
constexpr int kCoinStep = 50;
constexpr int kCoinSteps = 10;
constexpr int kSmallBoosterChance = 19;  // r mod 100 at most this: booster 0 or 1
constexpr int kSmallBoosters = 2;
constexpr int kFirstLargeBooster = 2;
constexpr int kLargeBoosters = 5;

const engine::Vec2 kIconPlace(45, 80);
constexpr float kIconScale = 0.6f;
constexpr int kIconLabelDrop = -15;
constexpr const char* kShineLayout = "PurpleColors_list_connect.csb";
constexpr float kBurstSeconds = 2.0f;

// Two stretches of the popup's one timeline: reveal plays the first, collect the second.
constexpr int kOpenFirstFrame = 30;
constexpr int kOpenLastFrame = 196;
constexpr int kCollectFirstFrame = 300;
constexpr int kCollectLastFrame = 320;
const engine::Vec2 kCoinsFrom(360, 640);
const engine::Vec2 kCoinsFromTall(360, 800);

// Both movements add up to zero (2 - 4 + 2), so repeating them never drifts. The turn takes 4 s
// and the bob 3.6 s, so the bob rests 0.4 s in each round.
engine::Action* wobble() {
  engine::FiniteTimeAction* turn = engine::Sequence::create(
      engine::RotateBy::create(1, 2), engine::RotateBy::create(2, -4), engine::RotateBy::create(1, 2));
  engine::FiniteTimeAction* bob = engine::Sequence::create(engine::MoveBy::create(0.8f, engine::Vec2(0, 2)),
                                                           engine::MoveBy::create(2, engine::Vec2(0, -4)),
                                                           engine::MoveBy::create(0.8f, engine::Vec2(0, 2)));
  return engine::RepeatForever::create(engine::Spawn::create(turn, bob));
}

// Gives 1000 to 1450 in steps of 50, as the factor runs from 0 to 9.
int rollCoins() { return kCoinBase + kCoinStep * (engine::Random::next() % kCoinSteps); }

}  // namespace

LayerChestOpen* LayerChestOpen::create() { return engine::createAutoreleased<LayerChestOpen>(); }

// Builds the closed popup and fixes its rewards. The chest is not here yet: setChestKind adds it
// and needs the root and chest holder found by this method, so it has to be called afterwards.
bool LayerChestOpen::init() {
  if (!engine::Layer::init()) return false;
  engine::Timeline* mainTimeline = nullptr;
  root_ = addPopupLayout(this, getNameById(kSlotLayout), &mainTimeline);
  timeline_ = mainTimeline;
  engine::Node* content = childBySlot(root_.get(), kSlotContent);
  button_ = bindPopupButton(content, kSlotButton, 0,
                            [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  if (button_) {
    // Stays hidden until the entry started by setChestKind shows it.
    button_->setVisible(false);
    buttonLabel_ = button_->getChildByName<engine::ui::Text>("Text");
    setLocalizedText(buttonLabel_.get(), kTextOpen);
  }
  chestHolder_ = childBySlot(content, kSlotChestHolder);
  engine::Node* slotsPanel = childBySlot(content, kSlotSlotsPanel);
  const std::string slotName = getNameById(kSlotRewardSlot);
  for (int i = 0; i < kRewards; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Layout names count from 1, the arrays from 0.
    slots_[at] = slotsPanel ? slotsPanel->getChildByName(slotName + std::to_string(i + 1)) : nullptr;
    iconHolders_[at] = childBySlot(slots_[at].get(), kSlotIconHolder);
    shineHolders_[at] = childBySlot(slots_[at].get(), kSlotShineHolder);
  }
  // Must come before the icons are made. collect later reads the same arrays, so the player gets
  // exactly what the icons show.
  rollRewards();
  opened_ = false;
  for (int i = 0; i < kRewards; ++i) {
    const auto at = static_cast<std::size_t>(i);
    engine::Node* icon = ItemStore::createItemIcon(rewardItems_[at], rewardCounts_[at], kIconLabelDrop, false);
    // A missing icon or holder costs only the picture; collect still grants the reward.
    if (!icon || !iconHolders_[at]) continue;
    icon->setPosition(kIconPlace);
    icon->setScale(kIconScale);
    iconHolders_[at]->addChild(icon);
  }
  return true;
}

void LayerChestOpen::rollRewards() {
  rewardItems_[0] = ItemStore::kCoins;
  rewardCounts_[0] = rollCoins();
  // r 0..19 is 20 values of 100, so with even draws boosters 0 and 1 come up 10% each, and
  // boosters 2..6 share the other 80% at 16% each.
  const bool small = engine::Random::next() % 100 <= kSmallBoosterChance;
  rewardItems_[1] =
      small ? engine::Random::next() % kSmallBoosters : kFirstLargeBooster + engine::Random::next() % kLargeBoosters;
  rewardCounts_[1] = 1;
  rewardItems_[2] = ItemStore::kCoins;
  rewardCounts_[2] = rollCoins();
}

// Adds the chest and starts its entry. The kind is kept because it decides more than the look:
// spendChest later empties the chest of this kind. Call it once, since each call adds another
// skeleton and entry sequence.
void LayerChestOpen::setChestKind(int kind) {
  chestKind_ = kind;
  const ChestLook& look = kind == kLevelChestKind ? kLevelChestLook : kStarChestLook;
  chestSkeleton_ = createBubbleSkeleton(look.skeleton, look.atlas);
  if (chestSkeleton_) {
    chestSkeleton_->setTimeScale(1);
    chestSkeleton_->setScale(kChestScale);
    chestSkeleton_->setPosition(engine::Vec2());
    if (chestHolder_) chestHolder_->addChild(chestSkeleton_.get());
    chestSkeleton_->setAnimation(0, "init", false);
  }
  if (!root_) return;
  // The chest lands at 0.5 s. kButtonShowsAt counts from the start of the entry, so the half
  // second already spent is taken off the next delay. The idle loop begins 0.36667 s after the
  // button shows.
  root_->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
                                              playSound("bd_put_appearance", false);
                                              if (chestSkeleton_) chestSkeleton_->setAnimation(0, "whereabouts", false);
                                            }),
                                            engine::DelayTime::create(kButtonShowsAt - 0.5f),
                                            engine::CallFunc::create([this] {
                                              if (button_) button_->setVisible(true);
                                            }),
                                            engine::DelayTime::create(0.36667f), engine::CallFunc::create([this] {
                                              if (chestSkeleton_) chestSkeleton_->setAnimation(0, "standby", true);
                                            })));
}

// One button serves two presses: the first reveals, the next collects, and any later one only
// makes the sound. opened_ and collected_ hold that state.
void LayerChestOpen::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound("bd_she_profile", false);
  if (!opened_) {
    reveal();
  } else if (!collected_) {
    collect();
  }
}

void LayerChestOpen::reveal() {
  // Set at once, and the button hidden, so that no further press starts a second reveal.
  opened_ = true;
  if (button_) button_->setVisible(false);
  if (chestSkeleton_) {
    chestSkeleton_->setTimeScale(kRevealTimeScale);
    chestSkeleton_->setAnimation(0, "oppen1", false);
  }
  playSound("bd_non_different", false);
  // The bursts and slots run on a helper node that removes itself, apart from the chest's own
  // sequence below. Bursts come at about 0.7, 1.57 and 2.4 s, and each slot starts a third of a
  // second after its burst, at about 1.03, 1.9 and 2.73 s.
  engine::Node* steps = engine::Node::create();
  addChild(steps);
  steps->runAction(
      engine::Sequence::create(engine::DelayTime::create(0.7f), engine::CallFunc::create([this] { playBurst(); }),
                               engine::DelayTime::create(0.33333f), engine::CallFunc::create([this] { startSlot(0); }),
                               engine::DelayTime::create(0.53333f), engine::CallFunc::create([this] { playBurst(); }),
                               engine::DelayTime::create(0.33333f), engine::CallFunc::create([this] { startSlot(1); }),
                               engine::DelayTime::create(0.5f), engine::CallFunc::create([this] { playBurst(); }),
                               engine::DelayTime::create(0.33333f), engine::CallFunc::create([this] { startSlot(2); }),
                               engine::RemoveSelf::create()));
  // Played twice, 0.76667 s apart. The callbacks hold copies of this lambda, as the local is gone
  // when they run.
  const auto playOpened = [this] {
    if (chestSkeleton_) chestSkeleton_->setAnimation(0, "oppen2", false);
  };
  // The first two delays fit the faster skeleton: at time scale 1.3, 0.153846 s is 0.2 s of
  // animation and 0.717946 s is 0.93333 s. The later ones run at scale 1 and need no such
  // conversion. Changing kRevealTimeScale therefore means changing these two delays as well.
  runAction(engine::Sequence::create(engine::DelayTime::create(0.153846f), engine::CallFunc::create([this] {
                                       if (timeline_) timeline_->play(kOpenFirstFrame, kOpenLastFrame, false);
                                     }),
                                     engine::DelayTime::create(0.717946f), engine::CallFunc::create([this, playOpened] {
                                       // Back to normal speed before the next animation, which
                                       // would otherwise also run 1.3 times as fast.
                                       if (chestSkeleton_) chestSkeleton_->setTimeScale(1);
                                       playOpened();
                                     }),
                                     engine::DelayTime::create(0.76667f), engine::CallFunc::create(playOpened),
                                     engine::DelayTime::create(0.76667f), engine::CallFunc::create([this] {
                                       // The button returns at about 2.41 s, shortly before the
                                       // third slot starts moving. A press in between is fine for
                                       // the rewards, which were fixed in init.
                                       if (button_) button_->setVisible(true);
                                       setLocalizedText(buttonLabel_.get(), kTextCollect);
                                       if (chestSkeleton_) chestSkeleton_->setAnimation(0, "box", true);
                                     })));
}

// The sound comes even without a chest holder. Each burst lives 2 s and the three start less than
// 0.9 s apart, so they overlap and each needs its own node.
void LayerChestOpen::playBurst() {
  playSound("bd_zoo_aloud", false);
  if (!chestHolder_) return;
  if (engine::Node* burst = engine::LayoutReader::createNode(getNameById(kSlotBurst))) {
    chestHolder_->addChild(burst);
    burst->runAction(engine::Sequence::create(engine::DelayTime::create(kBurstSeconds), engine::RemoveSelf::create()));
  }
}

// Expects a slot from 0 to kRewards - 1, as the arrays are not range-checked. The wobble has no
// end of its own; it lasts as long as the slot node does.
void LayerChestOpen::startSlot(int slot) {
  const auto at = static_cast<std::size_t>(slot);
  if (slots_[at]) slots_[at]->runAction(wobble());
  if (!shineHolders_[at]) return;
  NodeLayoutTimeline* shine = NodeLayoutTimeline::create();
  shine->load(kShineLayout, shineHolders_[at].get());
  shine->setPosition(engine::Vec2());
}

void LayerChestOpen::collect() {
  // Set before anything is stored, so a second press cannot grant the rewards again.
  collected_ = true;
  if (button_) button_->setEnabled(false);
  if (timeline_) timeline_->play(kCollectFirstFrame, kCollectLastFrame, false);
  // The rewards, their coins and the emptied chest are stored together at the
  // press; the coins' flight only shows them.
  engine::KeyValueStore::getInstance()->transaction([this] {
    // Both coin rewards are added up into one payment and one flight: 1200 and 1450 become a
    // single 2650.
    int coins = 0;
    for (int i = 0; i < kRewards; ++i) {
      const auto at = static_cast<std::size_t>(i);
      if (rewardItems_[at] == ItemStore::kCoins) {
        coins += rewardCounts_[at];
      } else {
        ItemStore::addItemFromReward(rewardItems_[at], rewardCounts_[at]);
      }
    }
    engine::Node* parent = getParent();
    // The flight is given the parent, not this popup, because the popup removes itself soon after
    // the press.
    ItemCoins::addCoinsAndFly(parent, isTallScreen() ? kCoinsFromTall : kCoinsFrom, coinCounterTarget(parent), coins);
    spendChest();
  });
  // Everything is stored by now, so this delay only sets how long the popup stays on screen.
  runAction(engine::Sequence::create(engine::DelayTime::create(kCollectRemovalSeconds), engine::RemoveSelf::create()));
}

void LayerChestOpen::spendChest() const { ItemChestIcon::collectChest(chestKind_); }
