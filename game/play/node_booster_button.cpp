// A booster button: its four looks and what a press does.
#include "game/play/node_booster_button.h"

#include <array>
#include <string>

#include "engine/core/notification_center.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/board/board_interface.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/home/item_coins.h"
#include "game/play/play_nodes.h"

namespace {

constexpr int kSlotFreeGlowName = 28;
constexpr int kSlotPicture = 224;
constexpr int kSlotTouchHolder = 288;
constexpr int kSlotTouchWidget = 385;
constexpr int kSlotFreeGlowLayout = 390;
constexpr int kSlotPriceGroup = 421;
constexpr int kSlotCountGroup = 422;
constexpr const char* kTextChild = "Text";
constexpr const char* kCountChanged = "booster_count_change";
constexpr const char* kShowCoinsStore = "show_coins_store";
constexpr const char* kSoundNoCoins = "bd_she_profile";
// A lying eight reads as the infinity sign of a free booster.
constexpr const char* kInfinityText = "8";
constexpr float kInfinityRotation = 90;
constexpr int kFreeGlowZ = -1;
constexpr float kFreeGlowScale = 0.8f;
constexpr int kFreeGlowLastFrame = 200;
constexpr std::uint8_t kLockedOpacity = 128;
const engine::Color3B kLockedTint(200, 200, 200);

struct BoosterBall {
  GameItem item;
  int ball;
};
// Pairs of item and ball. The two numberings differ (item 2 arms ball 0, item 0 arms ball 1), so
// an item must go through this table before it reaches the board.
constexpr std::array<BoosterBall, 5> kBoosterBalls{{{0, 1}, {2, 0}, {11, 3}, {12, 4}, {42, 5}}};

void setText(engine::Node* label, const std::string& text) {
  if (auto* t = dynamic_cast<engine::ui::Text*>(label)) t->setString(text);
}

}  // namespace

NodeBoosterButton* NodeBoosterButton::create() { return engine::createAutoreleased<NodeBoosterButton>(); }

// The observer added in bind captures this, so it has to go before the node does.
NodeBoosterButton::~NodeBoosterButton() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

int NodeBoosterButton::specialBallOf(GameItem id) {
  for (const BoosterBall& entry : kBoosterBalls)
    if (entry.item == id) return entry.ball;
  // Ball 0 is a real ball, which is why "none" is -1 and callers test for ball >= 0.
  return -1;
}

void NodeBoosterButton::bind(engine::Node* buttonNode, engine::Node* parent, GameItem boundItem) {
  item = boundItem;
  button = buttonNode;
  if (parent != nullptr) parent->addChild(this);
  // Parts the layout lacks stay null; refresh and the listener set-up check for that, so a button
  // without a price or count group still binds.
  if (button != nullptr) {
    engine::Node* holder = findNamedNode(button.get(), getNameById(kSlotTouchHolder));
    touchWidget = dynamic_cast<engine::ui::Widget*>(findNamedNode(holder, getNameById(kSlotTouchWidget)));
    picture = findNamedNode(button.get(), getNameById(kSlotPicture));
    priceGroup = findNamedNode(button.get(), getNameById(kSlotPriceGroup));
    priceLabel = priceGroup != nullptr ? priceGroup->getChildByName(kTextChild) : nullptr;
    countGroup = findNamedNode(button.get(), getNameById(kSlotCountGroup));
    countLabel = countGroup != nullptr ? countGroup->getChildByName(kTextChild) : nullptr;
  }
  if (touchWidget != nullptr)
    touchWidget->addTouchEventListener([this](engine::Ref* sender, engine::ui::TouchEventType type) {
      if (showButtonPress(sender, type)) press();
    });
  engine::NotificationCenter::getInstance()->addObserver(this, kCountChanged, [this](engine::Ref*) { refresh(); });
  // Notifications tell only of later changes, so the first look is set here, after the parts are
  // found.
  refresh();
}

// The tests run from strongest to weakest: locked, unlimited, none owned, owned. A locked item
// thus shows neither group even when some are owned, and an unlimited one shows the infinity sign
// even with a count of 0.
void NodeBoosterButton::refresh() {
  const int owned = ItemStore::getCount(item);
  if (!ItemStore::isItemUnlocked(item)) {
    if (touchWidget != nullptr) touchWidget->setEnabled(false);
    if (picture != nullptr) {
      picture->setOpacity(kLockedOpacity);
      picture->setColor(kLockedTint);
    }
    setNodeShown(priceGroup.get(), false);
    setNodeShown(countGroup.get(), false);
    return;
  }
  if (touchWidget != nullptr) touchWidget->setEnabled(true);
  // Undoes the locked look, since the same picture is used again once the item is unlocked.
  if (picture != nullptr) {
    picture->setOpacity(255);
    picture->setColor(engine::Color3B::WHITE);
  }
  if (ItemStore::isUnlimitedActive(item)) {
    setNodeShown(countGroup.get(), true);
    setNodeShown(priceGroup.get(), false);
    setText(countLabel.get(), kInfinityText);
    if (countLabel != nullptr) countLabel->setRotation(kInfinityRotation);
    const std::string glowName = getNameById(kSlotFreeGlowName);
    // Refresh runs again on each count change and press; the lookup by name keeps it from adding
    // another glow each time.
    if (button != nullptr && button->getChildByName(glowName) == nullptr) {
      const std::string layout = getNameById(kSlotFreeGlowLayout);
      if (engine::Node* glow = engine::LayoutReader::createNode(layout)) {
        glow->setScale(kFreeGlowScale);
        button->addChild(glow, kFreeGlowZ, glowName);
        if (engine::Timeline* timeline = engine::LayoutReader::createTimeline(layout)) {
          timeline->runOn(glow);
          timeline->play(0, kFreeGlowLastFrame, true);
        }
      }
    }
    return;
  }
  // The label is shared with the infinity sign; without this, a count shown after the free time
  // would lie on its side.
  if (countLabel != nullptr) countLabel->setRotation(0);
  // With 0 owned the price takes the place of the count; with 3 owned the label reads "3".
  if (owned < 1) {
    setNodeShown(countGroup.get(), false);
    setNodeShown(priceGroup.get(), true);
    setText(priceLabel.get(), CsvText::formatThousands(ItemStore::getBoosterPrice(item)));
    return;
  }
  setNodeShown(countGroup.get(), true);
  setNodeShown(priceGroup.get(), false);
  setText(countLabel.get(), std::to_string(owned));
}

void NodeBoosterButton::press() {
  // Any one of the three is enough, and coins equal to the price count as affordable. Nothing is
  // deducted here; the press only checks that the booster can be had.
  if (ItemStore::isUnlimitedActive(item) || ItemStore::getCount(item) > 0 ||
      ItemCoins::getCoins() >= ItemStore::getBoosterPrice(item)) {
    const int ball = specialBallOf(item);
    // An item without a ball does nothing here and does not open the store. The true differs from
    // the jars' call, which passes false for a ball that is not paid for.
    if (ball >= 0 && board != nullptr) board->useBooster(ball, true);
  } else {
    playSound(kSoundNoCoins, false);
    engine::NotificationCenter::getInstance()->postNotification(kShowCoinsStore);
  }
  // Brings the look up to date on both paths, whether or not a count notification came.
  refresh();
}
