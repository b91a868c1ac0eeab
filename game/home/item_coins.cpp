#include "game/home/item_coins.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/scheduler.h"
#include "engine/layout/layout_reader.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "engine/ui/text.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/home/item_store.h"

namespace {

// Name-table slots: the flying coin's layout, the counter's layout and its plus button.
constexpr int kSlotFlyingCoin = 325;
constexpr int kSlotCounterLayout = 896;
constexpr int kSlotPlusButton = 897;
constexpr const char* kTextChild = "Text";

constexpr int kCoinZOrder = 11;
constexpr int kCoinLastFrame = 11;
constexpr float kCoinDelayStep = 0.04f;
constexpr float kCoinDelayJitter = 0.02f;
constexpr int kCoinDelayJitterSteps = 3;
constexpr float kRemainderAfterLanding = 0.1f;
// The coin icon sits this far left of the counter's holder.
const engine::Vec2 kCoinIconOffset(-84, 0);

constexpr const char* kFlightSound = "bd_xsl_thirsty";
constexpr const char* kFirstLandingSound = "bd_yea_connect";

// Stores coins + n within 0 and the largest int; no notice.
void storeCoins(int n) {
  const std::int64_t sum = static_cast<std::int64_t>(ItemCoins::getCoins()) + n;
  setIntSetting(kCoinsKey, static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

// Posts "gold_count_change" on the next frame, for changes made while a
// screen may be in the middle of going.
void announceCoinsLater() {
  static const char target = 0;
  engine::Director::getInstance()->getScheduler()->schedule(
      [](float) { engine::NotificationCenter::getInstance()->postNotification(kNotificationCoinsChanged); }, &target,
      0.0f, 0, 0.0f, false, "coins_paid_late");
}

// What a coin flight still holds back: coins stored before the flight that
// the counters do not show yet. Every step of the flight holds it; when the
// last step goes without having landed everything (its parent was removed or
// its actions stopped), the rest is released then, so that leaving a screen
// during a flight never hides coins.
class CoinFlightPurse final {
 public:
  explicit CoinFlightPurse(int amount) : unlanded_(amount) {}
  CoinFlightPurse(const CoinFlightPurse&) = delete;
  CoinFlightPurse& operator=(const CoinFlightPurse&) = delete;
  ~CoinFlightPurse() {
    if (unlanded_ == 0) return;
    ItemCoins::coinsInFlight -= unlanded_;
    announceCoinsLater();
  }

  void land(int n) {
    unlanded_ -= n;
    ItemCoins::coinsInFlight -= n;
    engine::NotificationCenter::getInstance()->postNotification(kNotificationCoinsChanged);
  }

 private:
  int unlanded_;
};

// A flying coin from its layout; a missing layout gives an empty node, so the
// coins still land.
engine::Node* makeFlyingCoin() {
  const std::string layout = getNameById(kSlotFlyingCoin);
  engine::Node* coin = engine::LayoutReader::createNode(layout);
  if (!coin) return engine::Node::create();
  if (engine::Timeline* timeline = engine::LayoutReader::createTimeline(layout)) {
    timeline->runOn(coin);
    timeline->play(0, kCoinLastFrame, true);
  }
  return coin;
}

}  // namespace

engine::Vec2 ItemCoins::endPos;
int ItemCoins::coinsInFlight = 0;

ItemCoins* ItemCoins::create() { return engine::createAutoreleased<ItemCoins>(); }

ItemCoins::~ItemCoins() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  if (plusButton_) plusButton_->addTouchEventListener(nullptr);
}

int ItemCoins::getCoins() { return getIntSetting(kCoinsKey, kStartingCoins); }

void ItemCoins::addCoins(int n) {
  storeCoins(n);
  engine::NotificationCenter::getInstance()->postNotification(kNotificationCoinsChanged);
}

namespace {

// The twelve coins and the remainder's step of a flight; the purse releases what lands.
void runCoinFlight(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int amount) {
  playSound(kFlightSound, false);
  const auto purse = std::make_shared<CoinFlightPurse>(amount);
  const int share = amount / ItemCoins::kFlyingCoins;
  float latestDelay = 0;
  for (int i = 0; i < ItemCoins::kFlyingCoins; ++i) {
    engine::Node* coin = makeFlyingCoin();
    parent->addChild(coin, kCoinZOrder);
    coin->setRotation(static_cast<float>(engine::Random::next() % 360));
    coin->setPosition(from);
    coin->setVisible(false);
    engine::BezierConfig curve;
    curve.controlPoint1 = ItemStore::randomBezierControlUp(from, to);
    curve.controlPoint2 = ItemStore::randomBezierControlUp(from, to);
    curve.endPosition = to;
    const float delay = static_cast<float>(i) * kCoinDelayStep +
                        kCoinDelayJitter * static_cast<float>(engine::Random::next() % kCoinDelayJitterSteps);
    latestDelay = std::max(latestDelay, delay);
    const bool first = i == 0;
    coin->runAction(engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(delay),
                                             engine::BezierTo::create(ItemCoins::kFlightSeconds, curve),
                                             engine::CallFunc::create([purse, share, first] {
                                               purse->land(share);
                                               if (first) playSound(kFirstLandingSound, false);
                                             }),
                                             engine::RemoveSelf::create()));
  }
  engine::Node* remainder = engine::Node::create();
  parent->addChild(remainder, 0);
  const int rest = amount % ItemCoins::kFlyingCoins;
  remainder->runAction(engine::Sequence::create(
      engine::DelayTime::create(latestDelay + kRemainderAfterLanding + ItemCoins::kFlightSeconds),
      engine::CallFunc::create([purse, rest] { purse->land(rest); }), engine::RemoveSelf::create()));
}

}  // namespace

void ItemCoins::showCoinFlight(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int amount) {
  if (!parent) return;
  const int held = std::max(0, amount);
  coinsInFlight += held;
  runCoinFlight(parent, from, to, held);
}

void ItemCoins::addCoinsAndFly(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int amount) {
  // Held back first, so that the counters never show the coins before they land.
  const int held = parent ? std::max(0, amount) : 0;
  coinsInFlight += held;
  addCoins(amount);
  if (parent) runCoinFlight(parent, from, to, held);
}

HeldCoins::HeldCoins(int amount) : amount_(amount), held_(std::max(0, amount)) {
  ItemCoins::coinsInFlight += held_;
  ItemCoins::addCoins(amount);
}

void HeldCoins::add(int n) {
  const int held = std::max(0, n);
  held_ += held;
  amount_ += n;
  ItemCoins::coinsInFlight += held;
  ItemCoins::addCoins(n);
}

HeldCoins::~HeldCoins() {
  if (held_ == 0) return;
  ItemCoins::coinsInFlight -= held_;
  announceCoinsLater();
}

void HeldCoins::fly(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to) {
  if (!parent) return;
  const int held = held_;
  held_ = 0;
  runCoinFlight(parent, from, to, held);
}

int ItemCoins::getShownCoins() { return std::max(0, getCoins() - std::max(0, coinsInFlight)); }

void ItemCoins::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  if (holder) {
    timeline_ = engine::LayoutReader::createTimeline(getNameById(kSlotCounterLayout));
    if (timeline_) {
      timeline_->runOn(holder);
      timeline_->gotoFrameAndPause(0);
    }
  }
  if (parent) parent->addChild(this);
  if (plusButton_) plusButton_->addTouchEventListener(nullptr);
  plusButton_ = holder ? holder->getChildByName<engine::ui::Widget>(getNameById(kSlotPlusButton)) : nullptr;
  label_ = nullptr;
  if (plusButton_) {
    plusButton_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
    label_ = plusButton_->getChildByName<engine::ui::Text>(kTextChild);
  }
  refresh();
  if (holder) endPos = holder->convertToWorldSpace(kCoinIconOffset);
  engine::NotificationCenter::getInstance()->addObserver(this, &ItemCoins::onCoinsChanged, kNotificationCoinsChanged);
}

void ItemCoins::refresh() {
  if (label_) label_->setString(CsvText::formatThousands(getShownCoins()));
}

void ItemCoins::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (showButtonPress(sender, type))
    engine::NotificationCenter::getInstance()->postNotification(kNotificationShowCoinsStore);
}

void ItemCoins::onCoinsChanged(engine::Ref*) { refresh(); }
