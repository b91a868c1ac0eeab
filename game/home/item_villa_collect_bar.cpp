#include "game/home/item_villa_collect_bar.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/notification_center.h"
#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/progress_to.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/item_store.h"
#include "game/home/item_villa_button.h"
#include "game/house/game_villa.h"
#include "game/shop/layer_reward_popup.h"

namespace {

// Name-table slots: the layout, the button and, inside it, the progress label, bar and badge.
constexpr int kSlotLayout = 1008;
constexpr int kSlotButton = 385;
constexpr int kSlotProgressLabel = 1010;
constexpr int kSlotProgressBar = 4;
constexpr int kSlotBadge = 836;
constexpr int kTextTitle = 292;

constexpr const char* kBuiltKey = "furnitureIndex_%d";
constexpr const char* kStageKey = "villaCollectTimes_%d";

struct Villa {
  int pieces;
  // Target by stage; -1 is a completed villa.
  std::array<int, ItemVillaCollectBar::kStages> targets;
};
constexpr std::array<Villa, ItemVillaCollectBar::kVillas> kVillaTable{{
    {24, {24, -1, 0, 0}},
    {29, {29, -1, 0, 0}},
    {27, {27, -1, 0, 0}},
    {26, {26, -1, 0, 0}},
    {26, {26, -1, 0, 0}},
}};
// Villas after these give no villa-view gift flag.
constexpr int kLastVillaWithView = 3;
constexpr int kFinishedTarget = -1;

// The gift: coins, a small booster and a timed booster.
constexpr int kGiftCoinsBase = 5000;
constexpr int kGiftCoinsStep = 1000;
constexpr int kGiftCoinsSteps = 4;
constexpr int kGiftBoosters = 2;
constexpr int kGiftBoosterMost = 2;
constexpr GameItem kGiftFirstTimer = 7;
constexpr int kGiftTimers = 4;
constexpr int kGiftTimerMinutes = 30;
const engine::Vec2 kDefaultFlyPoint(LayerChestReward::kDefaultTarget, LayerChestReward::kDefaultTarget);

std::string villaKey(const char* format, int villa) {
  char key[32];
  std::snprintf(key, sizeof key, format, villa);
  return key;
}

bool inTable(int villa) { return villa >= 0 && villa < ItemVillaCollectBar::kVillas; }

int builtPieces(int villa) { return getIntSetting(villaKey(kBuiltKey, villa).c_str(), 0); }

int stageOf(int villa) { return getIntSetting(villaKey(kStageKey, villa).c_str(), 0); }

// A villa outside the table, or a stage past the table, counts as finished.
int targetOf(int villa, int stage) {
  if (!inTable(villa) || stage < 0 || stage >= ItemVillaCollectBar::kStages) return kFinishedTarget;
  return kVillaTable[static_cast<std::size_t>(villa)].targets[static_cast<std::size_t>(stage)];
}

int piecesOf(int villa) { return inTable(villa) ? kVillaTable[static_cast<std::size_t>(villa)].pieces : 0; }

// Stars for one piece: 3 in the first villa, 6 in every later one.
int piecePrice(int villa) { return std::min(3 * villa + 3, 6); }

std::string progressText(int built, int target) {
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d", built, target);
  return text;
}

}  // namespace

ItemVillaCollectBar* ItemVillaCollectBar::create() { return engine::createAutoreleased<ItemVillaCollectBar>(); }

ItemVillaCollectBar::~ItemVillaCollectBar() {
  if (button_) button_->addTouchEventListener(nullptr);
}

void ItemVillaCollectBar::bindNode(engine::Node* holder, int villa, engine::Node* parent) {
  holder_ = holder;
  timeline_ = runSlotLayoutTimeline(kSlotLayout, holder);
  if (timeline_) timeline_->gotoFrameAndPause(0);
  if (parent) parent->addChild(this);
  villa_ = villa;
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(holder, kSlotButton));
  if (button_) {
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
    progressLabel_ = dynamic_cast<engine::ui::Text*>(childBySlot(button_.get(), kSlotProgressLabel));
    progressBar_ = dynamic_cast<engine::ui::LoadingBar*>(childBySlot(button_.get(), kSlotProgressBar));
    titleLabel_ = button_->getChildByName<engine::ui::Text>("Text");
    badge_ = childBySlot(button_.get(), kSlotBadge);
    badgeLabel_ = badge_ ? badge_->getChildByName<engine::ui::Text>("Text") : nullptr;
  }
  if (!inTable(villa)) ENGINE_LOG_WARN("villa bar: villa %d is not in the table, shown as finished", villa);
  setFittedText(titleLabel_.get(), getStringById(kTextTitle) + std::to_string(villa + 2));
  refresh(false);
}

void ItemVillaCollectBar::refresh(bool animate) {
  const int built = builtPieces(villa_);
  const int stage = stageOf(villa_);
  const int target = targetOf(villa_, stage);
  // A finished villa (or a stage without a piece count) is full: built of built.
  const bool finished = target <= 0;
  const float percent = finished ? 100.0f : static_cast<float>(built) * 100.0f / static_cast<float>(target);
  if (progressLabel_) progressLabel_->setString(progressText(built, finished ? built : target));
  if (progressBar_) {
    progressBar_->stopAllActions();
    if (animate) {
      progressBar_->runAction(engine::ui::ProgressTo::create(kFillSeconds, percent));
    } else {
      progressBar_->setPercent(percent);
    }
  }
  // The completion and its gift were stored at the purchase; the bar shows them once.
  if (animate && giftToShow && giftToShow->villa == villa_) {
    engine::Node* step = progressLabel_ ? static_cast<engine::Node*>(progressLabel_.get()) : this;
    // The label belongs to the holder's layout, which may outlive the bar: the step holds the bar.
    const engine::RefPtr<ItemVillaCollectBar> self(this);
    step->runAction(engine::Sequence::create(engine::DelayTime::create(kCompletionDelay),
                                             engine::CallFunc::create([self, built] { self->complete(built); })));
  }
  const int buyable = canBuildCount();
  setFittedText(badgeLabel_.get(), std::to_string(buyable));
  if (badge_) badge_->setVisible(buyable > 0);
}

bool ItemVillaCollectBar::storeCompletion(int villa) {
  const int stage = stageOf(villa);
  const int target = targetOf(villa, stage);
  // Only a villa still building completes, and only once: the stage moves on with the gift.
  if (stage != 0 || target <= 0 || builtPieces(villa) < target) return false;
  setIntSetting(villaKey(kStageKey, villa).c_str(), stage + 1);
  Gift gift;
  gift.villa = villa;
  // The draws in this order: coins, the booster, its count, the timed booster.
  gift.coins = kGiftCoinsBase + (engine::Random::next() % kGiftCoinsSteps) * kGiftCoinsStep;
  gift.booster = engine::Random::next() % kGiftBoosters;
  gift.boosterCount = engine::Random::next() % kGiftBoosterMost + 1;
  gift.timer = kGiftFirstTimer + engine::Random::next() % kGiftTimers;
  ItemStore::addItem(ItemStore::kCoins, gift.coins);
  ItemStore::addItem(gift.booster, gift.boosterCount);
  ItemStore::addItem(gift.timer, kGiftTimerMinutes);
  giftToShow = gift;
  return true;
}

void ItemVillaCollectBar::complete(int built) {
  refresh(false);
  float delay = kGiftDelay;
  if (villa_ >= 0 && villa_ <= kLastVillaWithView && built >= piecesOf(villa_)) {
    bShowVillaGift = true;
    delay = kGiftDelayWithView;
  }
  engine::Node* wait = engine::Node::create();
  wait->setVisible(false);
  addChild(wait);
  wait->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                           engine::CallFunc::create([this] { openGift(); }),
                                           engine::RemoveSelf::create()));
}

void ItemVillaCollectBar::openGift() {
  if (!giftToShow) return;
  const Gift stored = *giftToShow;
  giftToShow.reset();
  LayerChestReward* gift = LayerChestReward::create();
  if (!gift) return;
  // The purchase stored the gift; the popup only shows it.
  gift->markGrantedByCaller();
  if (engine::Node* parent = getParent()) parent->addChild(gift);
  gift->addReward(ItemStore::kCoins, stored.coins, kDefaultFlyPoint);
  gift->addReward(stored.booster, stored.boosterCount, kDefaultFlyPoint);
  gift->addReward(stored.timer, kGiftTimerMinutes, kDefaultFlyPoint);
}

int ItemVillaCollectBar::canBuildCount() const {
  int stars = GameVilla::getStarCount();
  const int built = builtPieces(villa_);
  const int total = piecesOf(villa_);
  const int price = piecePrice(villa_);
  int count = 0;
  // One piece at a time, at most the villa's piece count (and at least one look).
  for (int i = 0; i < std::max(total, 1); ++i) {
    if (built + count < total && stars >= price) {
      ++count;
      stars -= price;
    }
  }
  return count;
}

void ItemVillaCollectBar::flyToBar(const engine::Vec2&) {
  engine::Node* wait = engine::Node::create();
  wait->setVisible(false);
  addChild(wait);
  wait->runAction(engine::Sequence::create(engine::DelayTime::create(kFlyToBarDelay),
                                           engine::CallFunc::create([this] { refresh(true); }),
                                           engine::RemoveSelf::create()));
}

void ItemVillaCollectBar::onTouch(engine::Ref*, engine::ui::TouchEventType type) {
  if (type != engine::ui::TouchEventType::ENDED) return;
  playSound("bd_she_profile", false);
  engine::NotificationCenter::getInstance()->postNotification(kNotificationShowVillaView);
}
