// The cannon's special ball: the holders of the seven kinds, the armed kind's
// skeleton and the payment of a bought ball.
#include "game/play/layer_cannon_special_ball.h"

#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/log.h"
#include "game/board/layer_gameplay.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/home/item_coins.h"

namespace {

// The values index kLooks, boosterTypes and the holder, timeline and skeleton arrays, so a new
// kind needs its row at the same place in each. kNone lies below zero, which is why an armed ball
// is recognised by an index of 0 or more.
enum SpecialBall : int { kNone = -1, kBlue = 0, kRainbow, kWater, kBird, kFire, kMagic, kGreen };

constexpr int kSlotLayout = 581;
constexpr int kSlotGlowA = 583;
constexpr int kSlotGlowTimeline = 584;
constexpr int kSlotGlowB = 585;
constexpr int kGlowLastFrame = 170;
constexpr int kRainbowShowLastFrame = 30;
constexpr int kLoopLastFrame = 35;
// Used by playFireAnimation on the blue ball's timeline, not on that of the kFire kind.
constexpr int kFireLastFrame = 70;
constexpr const char* kSoundInit = "bd_ime_overhead";
constexpr const char* kSoundBlueArmed = "bd_dht_worry";
constexpr const char* kSoundFire = "bd_son_belgium";
constexpr const char* kShowUp = "show_up";
constexpr const char* kIdle = "idle_rotate";

// init uses the slots and loops to set up a holder, armSpecialBall the rest to build the figure.
// skeleton is a path without an ending, as .skel and .atlas are appended there.
struct BallLook {
  int holderSlot;
  int timelineSlot;
  const char* skeleton;
  float idleDelay;
  // The holder's timeline loops over its first frames instead of resting on frame 0.
  bool loops;
};
constexpr std::array<BallLook, LayerCannonSpecialBall::kBallKinds> kLooks{{
    {587, 588, "att_online/att_lose/blueball", 2.33333f, false},
    {589, 590, "att_online/att_invention/Rainbow", 2.43333f, false},
    {591, 592, "att_online/att_city/WarerBall", 2.93333f, false},
    {593, 594, "att_online/att_may/birdball", 2.33333f, false},
    {595, 596, "att_online/att_canada/Fireball", 2.13333f, true},
    {597, 598, "att_online/att_her/BubbleMagicBall", 2.33333f, true},
    {599, 600, "att_online/att_feature/Greenball", 2.43333f, true},
}};

// Gives the origin when there are no bubble poses. Holders are placed with it in init only, so the
// poses have to be filled before the layer is created.
engine::Vec2 cannonMouth() {
  return LayerGameplay::bottomBubblePoses.empty() ? engine::Vec2{} : LayerGameplay::bottomBubblePoses[0];
}

void loopGlow(engine::Node* layout, int childSlot) {
  engine::Node* child = layout->getChildByName(getNameById(childSlot));
  if (child == nullptr) return;
  engine::Timeline* timeline = engine::LayoutReader::createTimeline(getNameById(kSlotGlowTimeline));
  if (timeline == nullptr) return;
  timeline->runOn(child);
  timeline->play(0, kGlowLastFrame, true);
}

}  // namespace

// Static, so the armed kind belongs to the class and outlasts a single layer.
int LayerCannonSpecialBall::boosterIndex = kNone;
bool LayerCannonSpecialBall::boughtBall = false;
// The item that pays for each kind, in the order of SpecialBall. Rainbow and water share item 0
// and so draw on the same stock.
const std::array<GameItem, LayerCannonSpecialBall::kBallKinds> LayerCannonSpecialBall::boosterTypes{2,  0,  0, 11,
                                                                                                    12, 42, 43};

LayerCannonSpecialBall* LayerCannonSpecialBall::create() {
  return engine::createAutoreleased<LayerCannonSpecialBall>();
}

// Missing parts are tolerated: a kind without a node keeps an empty holder, one without a timeline
// still gets its holder, and a missing layout is only logged. The other methods therefore test
// these members for null.
bool LayerCannonSpecialBall::init() {
  if (!engine::Layer::init()) return false;
  playSound(kSoundInit, false);
  layout_ = engine::LayoutReader::createNode(getNameById(kSlotLayout));
  if (layout_ != nullptr) {
    addChild(layout_.get());
    if (engine::Timeline* timeline = engine::LayoutReader::createTimeline(getNameById(kSlotLayout))) {
      timeline->runOn(layout_.get());
      timeline->play(0, timeline->getDuration(), true);
    }
    loopGlow(layout_.get(), kSlotGlowA);
    loopGlow(layout_.get(), kSlotGlowB);
    for (int kind = 0; kind < kBallKinds; ++kind) {
      const BallLook& look = kLooks[static_cast<std::size_t>(kind)];
      engine::Node* node = layout_->getChildByName(getNameById(look.holderSlot));
      if (node == nullptr) continue;
      node->setVisible(false);
      node->setPosition(cannonMouth());
      holders_[static_cast<std::size_t>(kind)] = node;
      engine::Timeline* timeline = engine::LayoutReader::createTimeline(getNameById(look.timelineSlot));
      if (timeline == nullptr) continue;
      holderTimelines_[static_cast<std::size_t>(kind)] = timeline;
      timeline->runOn(node);
      if (look.loops)
        timeline->play(0, kLoopLastFrame, true);
      else
        timeline->gotoFrameAndPause(0);
    }
  } else {
    ENGINE_LOG_WARN("cannon special ball: no layout %s", getNameById(kSlotLayout).c_str());
  }
  // The static state may still name a ball from an earlier layer, so a new one starts disarmed and
  // hidden.
  boosterIndex = kNone;
  boughtBall = false;
  setVisible(false);
  return true;
}

bool LayerCannonSpecialBall::isArmed() { return boosterIndex >= 0; }
bool LayerCannonSpecialBall::isBlueBall() { return boosterIndex == kBlue; }
bool LayerCannonSpecialBall::isRainbowBall() { return boosterIndex == kRainbow; }
bool LayerCannonSpecialBall::isWaterBall() { return boosterIndex == kWater; }
bool LayerCannonSpecialBall::isBirdBall() { return boosterIndex == kBird; }
bool LayerCannonSpecialBall::isFireBall() { return boosterIndex == kFire; }
bool LayerCannonSpecialBall::isMagicBall() { return boosterIndex == kMagic; }
bool LayerCannonSpecialBall::isGreenBall() { return boosterIndex == kGreen; }

// The cast relies on ArmedBall numbering the kinds as SpecialBall does.
ArmedBall LayerCannonSpecialBall::armedBall() {
  return boosterIndex >= 0 && boosterIndex < kBallKinds ? static_cast<ArmedBall>(boosterIndex) : ArmedBall::None;
}

// Makes the same choice as payForSpecialBall without spending: one item in stock is enough,
// otherwise the coins must at least equal the price. It does not look at boughtBall.
bool LayerCannonSpecialBall::armedBallCanBePaid() {
  if (boosterIndex < 0 || boosterIndex >= kBallKinds) return false;
  const GameItem item = boosterTypes[static_cast<std::size_t>(boosterIndex)];
  return ItemStore::getCount(item) > 0 || ItemCoins::getCoins() >= ItemStore::getBoosterPrice(item);
}

// The ids are the boosterTypes entries of these four kinds. Water also uses item 0 but is not
// covered, so water, fire and green give false. payForSpecialBall does not consult this method.
bool LayerCannonSpecialBall::armedBallIsFree() {
  return (ItemStore::isUnlimitedActive(0) && isRainbowBall()) || (ItemStore::isUnlimitedActive(42) && isMagicBall()) ||
         (ItemStore::isUnlimitedActive(2) && isBlueBall()) || (ItemStore::isUnlimitedActive(11) && isBirdBall());
}

// Arms one kind or, with -1, disarms; an unknown kind is logged and treated as -1. Figures of the
// other kinds are removed, so at most one exists at a time. Arming the same kind again keeps its
// figure and restarts show_up.
void LayerCannonSpecialBall::armSpecialBall(int kind, bool bought) {
  if (kind < kNone || kind >= kBallKinds) {
    ENGINE_LOG_WARN("cannon special ball: no ball of kind %d", kind);
    kind = kNone;
  }
  boosterIndex = kind;
  boughtBall = kind >= 0 && bought;
  setVisible(kind >= 0);
  for (int k = 0; k < kBallKinds; ++k) {
    const auto index = static_cast<std::size_t>(k);
    engine::RefPtr<engine::SkeletonAnimation>& figure = skeletons_[index];
    if (k != kind) {
      if (figure != nullptr) figure->removeFromParent();
      // Clearing the pointer drops the layer's own reference and makes a later arming build a new
      // figure.
      figure = nullptr;
      continue;
    }
    const BallLook& look = kLooks[index];
    if (figure == nullptr && holders_[index] != nullptr) {
      const std::string path = look.skeleton;
      figure = engine::SkeletonAnimation::createWithFile(path + ".skel", path + ".atlas", 1.0f);
      if (figure != nullptr) {
        figure->setPosition(0, 0);
        holders_[index]->addChild(figure.get());
      }
    }
    if (figure != nullptr) {
      figure->setAnimation(0, kShowUp, false);
      // Queued on the same track behind show_up, so the idle loop takes over without another call.
      figure->addAnimation(0, kIdle, true, look.idleDelay);
    }
    if (k == kRainbow && holderTimelines_[index] != nullptr)
      holderTimelines_[index]->play(0, kRainbowShowLastFrame, false);
  }
  if (kind == kBlue) playSound(kSoundBlueArmed, false);
  // setRotation may have turned this holder for an earlier ball, so each arming straightens it.
  if (holders_[kBlue] != nullptr) holders_[kBlue]->setRotation(0);
  for (int k = 0; k < kBallKinds; ++k)
    if (holders_[static_cast<std::size_t>(k)] != nullptr) holders_[static_cast<std::size_t>(k)]->setVisible(k == kind);
}

// Turns only the blue ball's holder; the layer itself and the other kinds keep their rotation.
void LayerCannonSpecialBall::setRotation(float degrees) {
  if (holders_[kBlue] != nullptr) holders_[kBlue]->setRotation(degrees);
}

// Runs the blue holder's timeline once without checking which kind is armed.
void LayerCannonSpecialBall::playFireAnimation() {
  playSound(kSoundFire, false);
  if (holderTimelines_[kBlue] != nullptr) holderTimelines_[kBlue]->play(0, kFireLastFrame, false);
}

// Spends one item if there is one, otherwise the price in coins; if neither suffices, it takes
// nothing and returns false. With no ball armed, or one that was not bought, nothing is due and it
// returns true. boughtBall stays set, so a second call pays again.
bool LayerCannonSpecialBall::payForSpecialBall() {
  if (boosterIndex < 0 || boosterIndex >= kBallKinds || !boughtBall) return true;
  const GameItem item = boosterTypes[static_cast<std::size_t>(boosterIndex)];
  if (ItemStore::getCount(item) >= 1) {
    ItemStore::addItem(item, -1);
    return true;
  }
  const int price = ItemStore::getBoosterPrice(item);
  // With a price of 90, exactly 90 coins are enough and leave 0; with 89 the log reports 1 coin
  // short.
  if (ItemCoins::getCoins() >= price) {
    ItemCoins::addCoins(-price);
    return true;
  }
  ENGINE_LOG_INFO("cannon special ball: ball %d not paid, %d coins short of %d", boosterIndex,
                  price - ItemCoins::getCoins(), price);
  return false;
}

engine::Node* LayerCannonSpecialBall::holder(int kind) const {
  return kind >= 0 && kind < kBallKinds ? holders_[static_cast<std::size_t>(kind)].get() : nullptr;
}

// Also null for a valid kind that is not armed, since armSpecialBall keeps only the armed kind's
// figure.
engine::SkeletonAnimation* LayerCannonSpecialBall::skeleton(int kind) const {
  return kind >= 0 && kind < kBallKinds ? skeletons_[static_cast<std::size_t>(kind)].get() : nullptr;
}
