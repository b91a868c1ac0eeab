/*
 * Draws and stores a chest's prize, then shows the chest opening and the prize flying off.
 * storePrize() does the granting in one transaction and returns an index; initWithPrize() takes
 * such an index and only plays the show. Normally the layer runs by itself through payout() and
 * removes itself. A balloon drawn while the guide building is still 0 instead waits for a button
 * press, which leads through onButton() to balloonAway().
 */
#include "game/events/board/layer_asia_journey_chest_open.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/events/board/asia_journey_board_names.h"
#include "game/events/board/game_asia_journey.h"
#include "game/guide/layer_guide.h"
#include "game/home/coin_counter_target.h"
#include "game/home/scene_home.h"
#include "game/play/popup_layout.h"

using namespace asia_journey;

namespace {

constexpr int kSlotLayout = 1198;
constexpr int kSlotBackdrop = 286;
constexpr int kSlotHolderOuter = 96;
constexpr int kSlotHolderMiddle = 1203;
constexpr int kSlotHolder = 932;
constexpr int kSlotButton = 1208;
constexpr float kIconScale = 1.3f;
constexpr float kFlyScale = 0.8f;
constexpr float kGuideDelay = 1.6666666f;
constexpr float kPayoutDelay = 1.9833333f;
constexpr float kBalloonDelay = 0.48333332f;
constexpr float kLeaveDelay = 0.51666665f;
constexpr float kExtraCoinsDelay = 0.8f;
constexpr float kFlightSeconds = 1.0f;
constexpr GameItem kDiceItem = 39;
const engine::Vec2 kCoinTargetShift{15, -45};

// A node's position is in its parent's space, so the parent does the conversion. Without a node or
// parent the result is the zero vector.
engine::Vec2 worldOf(const engine::Node* node) {
  return node && node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : engine::Vec2{};
}

GameAsiaJourney* boardIn(engine::Node* node) {
  return node ? dynamic_cast<GameAsiaJourney*>(node->getChildByName(getNameById(kSlotBoard))) : nullptr;
}

// The icon of the extra coins flies to the board's counter and is only a picture: nothing is granted as it lands.
void flyIconOnly(GameItem item, int count, engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to) {
  engine::Node* icon = parent ? ItemStore::createItemIcon(item, count, 0, false) : nullptr;
  if (!icon) return;
  icon->setPosition(parent->convertToNodeSpace(from));
  icon->setScale(kFlyScale);
  parent->addChild(icon, 10);
  // The points come in world coordinates and are converted to the parent's space. Both control
  // points are random, so flights between the same ends take different curves.
  engine::BezierConfig curve{parent->convertToNodeSpace(ItemStore::randomBezierControl(from, to)),
                             parent->convertToNodeSpace(ItemStore::randomBezierControl(from, to)),
                             parent->convertToNodeSpace(to)};
  icon->runAction(
      engine::Sequence::create(engine::BezierTo::create(kFlightSeconds, curve), engine::RemoveSelf::create()));
}

}  // namespace

// Parallel to rewardItemCount: one index picks the item here and its amount there, so the two
// lists have to change together. Index 4, for example, is item 40 with an amount of 2000.
const std::array<GameItem, LayerAsiaJourneyChestOpen::kPrizes> LayerAsiaJourneyChestOpen::rewardItems{3,  6,  39, 0, 40,
                                                                                                      41, 40, 5,  40};
const std::array<int, LayerAsiaJourneyChestOpen::kPrizes> LayerAsiaJourneyChestOpen::rewardItemCount{
    2, 2, 2, 1, 2000, 1, 3000, 2, 5000};

// Looks beside this layer first and then in the home scene. The result may be null, and callers
// allow for that.
GameAsiaJourney* LayerAsiaJourneyChestOpen::board() const {
  if (GameAsiaJourney* b = boardIn(getParent())) return b;
  return boardIn(SceneHome::instance);
}

int LayerAsiaJourneyChestOpen::storePrize(GameAsiaJourney* b) {
  int prize = 0;
  // The task progress, the draw and the grant are stored together, so an interruption cannot count
  // the chest without giving its prize.
  engine::KeyValueStore::getInstance()->transaction([&] {
    GameAsiaJourney::addTaskProgress(AsiaTaskChestsOpened, 1);
    prize = GameAsiaJourney::draw() % kPrizes;
    // With a balloon distance of 9 or less the balloon is replaced by a draw from the first five
    // prizes. Without a board the distance is unknown and the balloon stays, but then it is only
    // logged.
    if (prize == kBalloonPrize && b && b->getBalloonDistance() <= 9) prize = GameAsiaJourney::draw() % 5;
    const auto at = static_cast<std::size_t>(prize);
    if (prize == kBalloonPrize) {
      if (b)
        b->storeBalloon();
      else
        ENGINE_LOG_INFO("asia journey: a balloon without a board carries nothing");
    } else if (isExtraCoinsPrize(prize)) {
      // Extra coins go to the journey's own count and not to the item store.
      GameAsiaJourney::setExtraCoins(GameAsiaJourney::getExtraCoins() + rewardItemCount[at]);
    } else {
      ItemStore::addItem(rewardItems[at], rewardItemCount[at]);
    }
  });
  ENGINE_LOG_INFO("asia journey: the chest holds prize %d (item %d x %d)", prize,
                  rewardItems[static_cast<std::size_t>(prize)], rewardItemCount[static_cast<std::size_t>(prize)]);
  return prize;
}

bool LayerAsiaJourneyChestOpen::initWithPrize(int prize) {
  if (!engine::Layer::init()) return false;
  playSound("bd_shi_afraid", false);
  engine::Timeline* opened = nullptr;
  engine::Node* root = addPopupLayout(this, getNameById(kSlotLayout), &opened);
  timeline_ = opened;
  root_ = root;
  if (engine::Node* backdrop = childBySlot(root, kSlotBackdrop))
    for (engine::Node* child : backdrop->getChildren())
      if (auto* dim = dynamic_cast<engine::LayerColor*>(child)) dim->setOpacity(250);
  if (timeline_) timeline_->pause();
  holder_ = childBySlot(childBySlot(childBySlot(root, kSlotHolderOuter), kSlotHolderMiddle), kSlotHolder);

  // An index outside the table shows the first or last prize instead of reading past the arrays,
  // here and later in payout().
  prize_ = std::clamp(prize, 0, kPrizes - 1);
  const auto at = static_cast<std::size_t>(prize_);
  engine::Node* icon = ItemStore::createItemIcon(rewardItems[at], rewardItemCount[at], 0, false);
  if (icon && holder_) {
    icon->setScale(kIconScale);
    holder_->addChild(icon);
  }
  engine::ui::Widget* button = bindButton(root, kSlotButton, 0);
  // Enabled again only in the guided balloon case below; otherwise the chest needs no press.
  if (button) button->setEnabled(false);

  if (prize_ == kBalloonPrize && GameAsiaJourney::getGuideBuilding() == 0) {
    if (timeline_) timeline_->play(0, 100, false);
    // The delay matches the 100 frames just started, at 60 per second. No removal is queued here:
    // the layer stays until the button is pressed, and onButton() plays the remaining frames.
    runAction(engine::Sequence::create(engine::DelayTime::create(kGuideDelay), engine::CallFunc::create([icon, button] {
                                         if (SceneHome::instance && SceneHome::instance->getGuide() && icon)
                                           SceneHome::instance->getGuide()->tryShowJourneyBalloonGuide(icon);
                                         playSound("bd_sch_send", false);
                                         if (button) button->setEnabled(true);
                                       })));
    return true;
  }
  if (timeline_) timeline_->play(0, 150, false);
  // Payout comes at 1.98 s, frame 119 of 150, and the removal 0.52 s later, as the timeline ends.
  runAction(engine::Sequence::create(engine::DelayTime::create(kPayoutDelay),
                                     engine::CallFunc::create([this] { payout(); }),
                                     engine::DelayTime::create(kLeaveDelay), engine::RemoveSelf::create()));
  return true;
}

void LayerAsiaJourneyChestOpen::onButton(int) {
  engine::ui::Widget* button = chestButton();
  if (!button || !button->isEnabled()) return;
  // Disabled first, so a second press cannot send the balloon off twice or queue another removal.
  button->setEnabled(false);
  if (timeline_) timeline_->play(100, 150, false);
  runAction(engine::Sequence::create(engine::DelayTime::create(kBalloonDelay),
                                     engine::CallFunc::create([this] { balloonAway(); }),
                                     engine::DelayTime::create(kLeaveDelay), engine::RemoveSelf::create()));
}

// Hiding the holder does not change its position, so the balloon still starts from where the icon
// was.
void LayerAsiaJourneyChestOpen::balloonAway() {
  if (holder_) holder_->setVisible(false);
  if (GameAsiaJourney* b = boardIn(getParent())) b->moveByBalloon(worldOf(holder_.get()));
}

// Shows the prize leaving the chest. The grant belongs to storePrize(); here the prize's kind only
// decides what moves and where it lands, with the coin counter as the default target.
void LayerAsiaJourneyChestOpen::payout() {
  playSound("bd_sch_send", false);
  const engine::Vec2 from = worldOf(holder_.get());
  if (holder_) holder_->setVisible(false);
  const auto at = static_cast<std::size_t>(prize_);
  const GameItem item = rewardItems[at];
  const int count = rewardItemCount[at];
  GameAsiaJourney* b = board();
  // Flights are added to the parent and not to this layer, which is removed about half a second
  // after payout while a flight icon may still be in the air.
  engine::Node* parent = getParent() ? getParent() : engine::Director::getInstance()->getRunningScene();
  engine::Vec2 to =
      coinCounterWorldPosition(SceneHome::instance ? static_cast<engine::Node*>(SceneHome::instance) : parent) +
      kCoinTargetShift;
  if (prize_ == kBalloonPrize) {
    if (b) b->moveByBalloon(from);
    return;
  }
  if (isExtraCoinsPrize(prize_)) {
    // Extra coins are the board's own count, stored as the chest opened: the board's counter shows them.
    if (b) {
      if (b->extraCoinsNode()) to = worldOf(b->extraCoinsNode());
      // The update waits 0.8 s, longer than this layer lasts, so it runs on the board. The
      // captured reference keeps the board alive until the callback is dropped.
      engine::RefPtr<GameAsiaJourney> kept(b);
      b->runAction(engine::Sequence::create(engine::DelayTime::create(kExtraCoinsDelay),
                                            engine::CallFunc::create([kept] { kept->showExtraCoins(); })));
    }
    flyIconOnly(item, count, parent, from, to);
    playSound("bd_bea_restless", false);
    return;
  }
  // Dice land on the board's dice counter when there is one; other items go to the coin counter.
  if (item == kDiceItem && b && b->diceCounter()) to = worldOf(b->diceCounter());
  ItemStore::showItemFlight(item, parent, parent->convertToNodeSpace(from), parent->convertToNodeSpace(to), count,
                            kFlyScale);
  playSound("bd_bea_restless", false);
}
