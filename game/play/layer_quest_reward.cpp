/*
 * Shows won rewards as icons that move into a row, then flies them to the counters when Collect is
 * released. Rewards are added first and show() is called after, because the row is laid out for
 * the number of icons present at that moment. Icons, items and counts lie in three vectors that
 * share one index, while the coins are summed in one held batch beside them. Collect starts the
 * flights and the closing frames; a delayed step then clears the pending flag, posts the
 * notification and removes the layer.
 */
#include "game/play/layer_quest_reward.h"

#include <array>
#include <memory>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_spawn.h"
#include "engine/actions/action_transform.h"
#include "engine/core/notification_center.h"
#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/core/button_press.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/home/coin_counter_target.h"
#include "game/home/home_popup_chooser.h"
#include "game/home/item_coins.h"
#include "game/home/item_level_quest.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotLayout = 3067;
constexpr int kSlotPanelHolder = 288;
constexpr int kSlotTitleText = 395;
constexpr int kSlotSubtitle = 3073;
constexpr int kSlotTitlePicture = 3071;
constexpr int kSlotCollect = 385;
constexpr int kTextTitle = 20;
constexpr int kTextSubtitle = 21;
constexpr int kIconStyle = 5;
constexpr int kShowLastFrame = 50;
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
constexpr float kCoinsFromX = 360;
constexpr float kFlyScale = 0.6f;
constexpr const char* kIconName = "item";
constexpr const char* kFlySound = "bd_bea_restless";

// x of each slot of a row of one, two and three items.
constexpr std::array<std::array<float, 3>, 3> kSlotX{{{360, 0, 0}, {260, 460, 0}, {210, 360, 510}}};
constexpr float kTallRowY = 688;
constexpr float kRowY = 608;

}  // namespace

LayerQuestReward* LayerQuestReward::create() { return engine::createAutoreleased<LayerQuestReward>(); }

// A popup gone without a Collect has nothing left to grant: its rewards were
// stored as they were added. rewardPending is left to the next home scene's
// quest panel, which may already hold a reward of its own.
LayerQuestReward::~LayerQuestReward() = default;

bool LayerQuestReward::init() {
  if (!engine::Layer::init()) return false;
  playSound("bd_ime_overhead", false);
  engine::Timeline* timeline = nullptr;
  root_ = addPopupLayout(this, getNameById(kSlotLayout), &timeline);
  timeline_ = timeline;
  // Held on frame 0 until show().
  if (timeline_) timeline_->play(0, 0, false);
  engine::Node* panel = childBySlot(root_.get(), kSlotPanelHolder);
  setSlotText(panel, kSlotTitleText, kTextTitle);
  setSlotText(panel, kSlotSubtitle, kTextSubtitle);
  // The picture title stands for the text one in the first language only.
  const bool pictureTitle = getLanguage() == 0;
  if (engine::Node* picture = childBySlot(root_.get(), kSlotTitlePicture)) picture->setVisible(pictureTitle);
  if (engine::Node* title = childBySlot(panel, kSlotTitleText)) title->setVisible(!pictureTitle);
  bindPopupButton(panel, kSlotCollect, 0,
                  [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); });
  // Icons added before show() are children of this layer, so they stay unseen with it.
  setVisible(false);
  return true;
}

engine::Vec2 LayerQuestReward::getItemSlotPosition(int n, int i) {
  // Both numbers are clamped to the table, so no input reads past it. For n = 2 and i = 1 the row
  // is 1 and the place 1, giving x 460; for n = 5 and i = 4 both become 2, giving x 510.
  const int row = n < 1 ? 0 : (n > 3 ? 2 : n - 1);
  const int place = i < 0 ? 0 : (i > row ? row : i);
  return {kSlotX[static_cast<std::size_t>(row)][static_cast<std::size_t>(place)], isTallScreen() ? kTallRowY : kRowY};
}

void LayerQuestReward::addRewardItem(GameItem item, int count, const engine::Vec2& from) {
  // Stored at once; the coins are held back from the counters until Collect flies them.
  if (item == ItemStore::kCoins) {
    // Further coin rewards join the batch already held, yet each still gets an icon of its own
    // below.
    if (coins_)
      coins_->add(count);
    else
      coins_ = std::make_unique<HeldCoins>(count);
  } else {
    ItemStore::addItem(item, count);
  }
  addStoredRewardItem(item, count, from);
}

void LayerQuestReward::holdStoredCoins(std::unique_ptr<HeldCoins> coins) {
  // One batch of held coins flies at Collect; a second one shows at once.
  if (!coins_) coins_ = std::move(coins);
}

void LayerQuestReward::addStoredRewardItem(GameItem item, int count, const engine::Vec2& from) {
  // Without an icon the function leaves before it touches the vectors, which keeps their lengths
  // equal. The reward itself is stored by then; it is just not shown in the row.
  engine::Node* icon = ItemStore::createRewardIcon(item, count, kIconStyle, true, false);
  if (!icon) return;
  icon->setPosition(from);
  addChild(icon, 0, kIconName);
  icons_.emplace_back(icon);
  items_.push_back(item);
  counts_.push_back(count);
}

void LayerQuestReward::show() {
  setVisible(true);
  if (timeline_) timeline_->play(0, kShowLastFrame, false);
  const int n = static_cast<int>(icons_.size());
  for (int i = 0; i < n; ++i) {
    // The move and the growth run together, and all icons start at once. Three icons end at x 210,
    // 360 and 510.
    icons_[static_cast<std::size_t>(i)]->runAction(
        engine::Spawn::create(engine::MoveTo::create(kShowSeconds, getItemSlotPosition(n, i)),
                              engine::ScaleTo::create(kShowSeconds, kIconScale)));
    playSound(kFlySound, false);
  }
}

void LayerQuestReward::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || collected_) return;
  collected_ = true;
  collect();
}

void LayerQuestReward::collect() {
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  playSound("bd_bla_object", false);
  // The flights are given this layer's parent rather than the layer itself, because the layer is
  // removed after kCloseDelay.
  showFlights();
  runAction(engine::Sequence::create(engine::DelayTime::create(kCloseDelay),
                                     engine::CallFunc::create([this] { closeStep(); }), engine::RemoveSelf::create()));
}

void LayerQuestReward::showFlights() {
  for (std::size_t i = 0; i < icons_.size(); ++i) {
    // A coin icon only hides here; the summed batch after the loop flies for all coin icons
    // together.
    if (items_[i] == ItemStore::kCoins) {
      icons_[i]->setVisible(false);
      continue;
    }
    // The shown icon hides; a flying copy goes to the counters.
    engine::Node* parent = getParent();
    // The icon's position is in its own parent's space, so it goes through world space into the
    // space of the node that gets the flight. With no parent the world point is used as it is.
    const engine::Vec2 from = icons_[i]->getParent()->convertToWorldSpace(icons_[i]->getPosition());
    icons_[i]->setVisible(false);
    ItemStore::showItemFlight(items_[i], parent, parent ? parent->convertToNodeSpace(from) : from,
                              coinCounterTarget(parent), counts_[i], kFlyScale);
    playSound(kFlySound, false);
  }
  // The coins start from the middle of the row's height, at x 360, wherever their icons stood. An
  // empty batch starts no flight.
  if (coins_ && coins_->amount() >= 1)
    coins_->fly(getParent(), engine::Vec2(kCoinsFromX, getItemSlotPosition(1, 0).y), coinCounterTarget(getParent()));
  // Must come after fly(), which needs the batch; from here on this popup holds no coins back.
  coins_.reset();
}

void LayerQuestReward::closeStep() {
  // Cleared before the post, so that whoever answers the notification already finds it false.
  ItemLevelQuest::rewardPending = false;
  engine::NotificationCenter::getInstance()->postNotification(kNotificationCheckShowLayer);
}
