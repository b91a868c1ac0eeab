/*
 * Shows the running level's goal, coins, boosters and event tickets, and takes the settings and
 * cancel buttons. init looks up the layout's nodes, binds the counter and button objects to them,
 * then dresses the goal and sets out the event counters; the lookups come first because the later
 * steps use their results. Coin counts are class statics, so they can be changed without a HUD at
 * hand, and current_ is the one whose label follows. Missing nodes are skipped, so the counting
 * works without a layout. The board comes in later through setBoard.
 */
#include "game/play/layer_level_hud.h"

#include <algorithm>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/notification_center.h"
#include "engine/layout/layout_reader.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "engine/system/log.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/progress_to.h"
#include "engine/ui/widget.h"
#include "game/board/board_interface.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/events/timed/node_magic_pair_tickets.h"
#include "game/events/timed/node_wish_wheel_tickets.h"
#include "game/guide/layer_guide.h"
#include "game/home/item_coins.h"
#include "game/home/item_star_meter.h"
#include "game/home/item_store.h"
#include "game/home/layer_settings_panel.h"
#include "game/level/level_store.h"
#include "game/minigames/node_mini_game_ticket.h"
#include "game/merge/node_merge_ticket_counter.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/node_booster_button.h"
#include "game/shop/treasure_express_ticket.h"

namespace {

// Name-table slots of the HUD layout's nodes.
constexpr int kSlotLayout = 0;
constexpr int kSlotTopGroup = 2;
constexpr int kSlotGoalBarGroup = 3;
constexpr int kSlotGoalBar = 4;
constexpr int kSlotGoalBarPicture = 5;
constexpr int kSlotBoosterBar = 6;
constexpr int kSlotCancelButton = 7;
constexpr int kSlotCancelCaption = 8;
constexpr int kSlotCoinsHolder = 10;
constexpr int kSlotStarMeterHolder = 11;
constexpr int kSlotFirstBoosterButton = 12;
constexpr int kSlotFirstEventCounter = 16;
constexpr int kSlotGoalGroup = 21;
constexpr int kSlotGoalIcon = 22;
constexpr int kSlotGoalLabel = 23;
constexpr int kSlotCoinsIcon = 25;
constexpr int kSlotCoinsLabel = 26;
constexpr int kSlotSettingsButton = 27;
constexpr int kSlotFreeBadge = 28;
constexpr int kCancelCaptionText = 55;

constexpr int kTagCancel = 0;
constexpr int kTagSettings = 1;
constexpr const char* kPressSound = "bd_she_profile";
constexpr const char* kSettingsName = "LayerSetting";
constexpr int kSettingsInLevel = 1;
constexpr const char* kLanguageChanged = "update_language";

constexpr float kTallTopY = 160;
constexpr float kBarSeconds = 0.33f;
constexpr float kFullBar = 100;

// The booster buttons by item, in the bar's order; the guides go in their own order.
constexpr std::array<GameItem, LayerLevelHud::kBoosterButtons> kBoosterItems{42, 0, 2, 11};
// Has to hold the same ids as kBoosterItems: showNewBoosterGuides looks each id up there and uses
// its place as the button index, with no check for an id that isn't found.
constexpr std::array<GameItem, LayerLevelHud::kBoosterButtons> kGuideOrder{0, 42, 2, 11};

constexpr float kEventCounterX = 675;
constexpr float kEventCounterFirstY = 120;
constexpr float kEventCounterStep = 80;
// Places left free above the base position when the level has a blue jar: the first counter then
// sits at y 120 + 2 * 80 = 280 instead of 120.
constexpr int kSlotsBelowBlueJar = 2;
constexpr std::size_t kBlueJar = 1;

// The goal picture by mode: the icon's frame, or the progress bar's picture in modes 4 and 7.
struct GoalPicture {
  const char* frame;
  bool onBar;
};
constexpr std::array<GoalPicture, 8> kGoalPictures{{
    {"begin/delegation/penn_stick.png", false},
    {"begin/delegation/penn_iterative.png", false},
    {"begin/delegation/penn_define.png", false},
    {"begin/delegation/prac_spirit.png", false},
    {"begin/delegation/penn_exciting.png", true},
    {nullptr, false},
    {"begin/delegation/penn_neither.png", false},
    {"begin/delegation/prac_dare.png", true},
}};
constexpr int kModeRescue = 2;
constexpr int kModeVillain = 4;
constexpr int kModeDefeatCreature = 7;
constexpr const char* kTibboHeadSkeleton = "att_online/att_cough/tibbo_head.skel";
constexpr const char* kTibboHeadAtlas = "att_online/att_cough/tibbo_head.atlas";
const engine::Vec2 kTibboHeadOffset{0, -3};
constexpr float kTibboHeadScale = 0.9f;
constexpr float kSmileSeconds = 1.63333f;

// Where the icons sit without a layout, on the 720-wide screen below its top edge.
constexpr engine::Vec2 kTargetIconFromTop{100, 70};
constexpr engine::Vec2 kCoinsIconFromTop{620, 70};

constexpr std::size_t kWishWheelCounter = 3;
constexpr std::size_t kTreasureCounter = 4;
constexpr std::size_t kMagicPairCounter = 0;
constexpr std::size_t kMiniGameCounter = 1;
constexpr std::size_t kMergeCounter = 2;

// Tickets of the running level per event counter.
int eventTickets(std::size_t counter) {
  switch (counter) {
    case 0: return NodeMagicPairTickets::levelTickets;
    case 1: return NodeMiniGameTicket::levelTickets;
    case 2: return NodeMergeTicketCounter::levelTickets;
    case 3: return NodeWishWheelTickets::levelTickets;
    case 4: return TreasureExpressTicket::levelTickets;
    default: return 0;
  }
}

engine::Node* find(engine::Node* parent, int slot) {
  return parent ? parent->getChildByName(getNameById(slot)) : nullptr;
}

// Local coordinates start at the node's lower left corner, so the anchor fraction is scaled by the
// size first: a node of 80 by 60 with its anchor at the middle gives the local point (40, 30).
engine::Vec2 anchorInWorld(const engine::Node* node) {
  const engine::Size size = node->getContentSize();
  const engine::Vec2 anchor = node->getAnchorPoint();
  return node->convertToWorldSpace({size.width * anchor.x, size.height * anchor.y});
}

}  // namespace

int LayerLevelHud::coinsCount = 0;
int LayerLevelHud::coinsOnTheWay = 0;
std::array<bool, LayerLevelHud::kEventCounters> LayerLevelHud::runningEvents{};
LayerLevelHud* LayerLevelHud::current_ = nullptr;

LayerLevelHud* LayerLevelHud::create() { return engine::createAutoreleased<LayerLevelHud>(); }

LayerLevelHud::~LayerLevelHud() {
  // Another HUD may have taken over current_ in its init before this one is destroyed; the test
  // keeps this one from clearing the newer pointer.
  if (current_ == this) current_ = nullptr;
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool LayerLevelHud::init() {
  if (!engine::Layer::init()) return false;
  // Set early because changeCoins(0) further down reaches the label through current_.
  current_ = this;
  level = LevelStore::getCurrentLevel();
  root = engine::LayoutReader::createNode(getNameById(kSlotLayout));
  if (root) {
    addChild(root.get());
    timeline = engine::LayoutReader::createTimeline(getNameById(kSlotLayout));
    if (timeline) {
      timeline->runOn(root.get());
      timeline->gotoFrameAndPlay(0, 0, false);
    }
  } else {
    ENGINE_LOG_WARN("hud: no layout; the counters work without it");
  }
  topGroup = find(root.get(), kSlotTopGroup);
  goalBarGroup = find(root.get(), kSlotGoalBarGroup);
  goalBar = dynamic_cast<engine::ui::LoadingBar*>(find(goalBarGroup.get(), kSlotGoalBar));
  goalBarPicture = find(goalBarGroup.get(), kSlotGoalBarPicture);
  boosterBar = find(root.get(), kSlotBoosterBar);
  cancelButton = dynamic_cast<engine::ui::Widget*>(find(root.get(), kSlotCancelButton));
  settingsButton = dynamic_cast<engine::ui::Widget*>(find(root.get(), kSlotSettingsButton));
  goalGroup = find(topGroup.get(), kSlotGoalGroup);
  goalIcon = find(goalGroup.get(), kSlotGoalIcon);
  goalLabel = find(goalGroup.get(), kSlotGoalLabel);
  // 21 + 3 is slot 24, the group that holds the coins icon and label of slots 25 and 26.
  engine::Node* coinsGroup = find(topGroup.get(), kSlotGoalGroup + 3);
  coinsIcon = find(coinsGroup, kSlotCoinsIcon);
  coinsLabel = find(coinsGroup, kSlotCoinsLabel);

  const float top = isTallScreen() ? kTallTopY : 0;
  // Modes 4 and 7 measure the goal with a bar, the others with a number and an icon. Both groups
  // get the same height below, and just one of them is shown.
  const bool barMode = LevelStore::mode == kModeVillain || LevelStore::mode == kModeDefeatCreature;
  for (engine::Node* group : {topGroup.get(), goalBarGroup.get()})
    if (group) group->setPositionY(top);
  if (goalBarGroup) goalBarGroup->setVisible(barMode);
  if (topGroup) topGroup->setVisible(!barMode);
  if (goalBar) goalBar->setPercent(kFullBar);
  // Starts the maximum over, so the first setTargetCount of the level decides what a full bar
  // stands for.
  targetMax = 0;

  if (cancelButton) {
    cancelButton->setTag(kTagCancel);
    cancelButton->addTouchEventListener([this](engine::Ref* sender, engine::ui::TouchEventType type) {
      onButtonTouch(sender, static_cast<int>(type));
    });
    setNodeText(find(cancelButton.get(), kSlotCancelCaption), getStringById(kCancelCaptionText));
  }
  bindWidgets();
  dressGoal();
  // The statics still hold the last level's coins. They are cleared before changeCoins(0) writes
  // the label, which then starts at 0.
  coinsCount = 0;
  coinsOnTheWay = 0;
  changeCoins(0);
  if (settingsButton) {
    settingsButton->setTag(kTagSettings);
    settingsButton->addTouchEventListener([this](engine::Ref* sender, engine::ui::TouchEventType type) {
      onButtonTouch(sender, static_cast<int>(type));
    });
  }
  // The HUD's texts come from the layout and the counters, so a language change has nothing to redo.
  engine::NotificationCenter::getInstance()->addObserver(this, kLanguageChanged, [](engine::Ref*) {});
  // Needs the counters made by bindWidgets, since their own event clocks decide which of them are
  // visible.
  layoutEventCounters();
  refreshBoosterBar();
  return true;
}

void LayerLevelHud::setBoard(BoardInterface* servedBoard) {
  board_ = servedBoard;
  // The buttons exist since init but without a board, so the board is handed on here; calling this
  // again with another board or null updates them too.
  for (const auto& button : boosterButtons)
    if (button) button->board = servedBoard;
}

void LayerLevelHud::bindWidgets() {
  coins = ItemCoins::create();
  coins->bindNode(find(topGroup.get(), kSlotCoinsHolder), this);
  starMeter = ItemStarMeter::create();
  starMeter->bindNode(find(topGroup.get(), kSlotStarMeterHolder), this);
  // Button i takes layout slot 12 + i and the item at the same place in kBoosterItems, so slot 12
  // serves item 42 and slot 13 item 0.
  for (std::size_t i = 0; i < kBoosterButtons; ++i) {
    boosterButtons[i] = NodeBoosterButton::create();
    boosterButtons[i]->bind(find(boosterBar.get(), kSlotFirstBoosterButton + static_cast<int>(i)), this,
                            kBoosterItems[i]);
  }
  for (std::size_t i = 0; i < kEventCounters; ++i) {
    engine::Node* holder = find(root.get(), kSlotFirstEventCounter + static_cast<int>(i));
    eventCounters[i] = holder;
    // Starts the text at the tickets the level already holds; the ticket objects are bound to the
    // same holders below.
    if (holder) setNodeText(holder->getChildByName("Text"), std::to_string(eventTickets(i)));
  }
  wishWheelTickets = NodeWishWheelTickets::create();
  wishWheelTickets->bindNode(eventCounters[kWishWheelCounter].get(), this);
  treasureTicket = TreasureExpressTicket::create();
  treasureTicket->bindNode(eventCounters[kTreasureCounter].get(), this);
  magicPairTickets = NodeMagicPairTickets::create();
  magicPairTickets->bindNode(eventCounters[kMagicPairCounter].get(), this);
  miniGameTickets = NodeMiniGameTicket::create();
  miniGameTickets->bindNode(eventCounters[kMiniGameCounter].get(), this);
  mergeTickets = NodeMergeTicketCounter::create();
  mergeTickets->bindNode(eventCounters[kMergeCounter].get(), this);
}

void LayerLevelHud::dressGoal() {
  const int mode = LevelStore::mode;
  if (goalIcon) goalIcon->setVisible(true);
  // In mode 2 an odd level decade swaps the still icon for an animated head. The hidden icon is
  // still used, as the point the head is placed from.
  if (mode == kModeRescue && LevelStore::isOddLevelDecade()) {
    if (goalIcon) goalIcon->setVisible(false);
    tibboHead = createBubbleSkeleton(kTibboHeadSkeleton, kTibboHeadAtlas);
    if (tibboHead && goalGroup) {
      goalGroup->addChild(tibboHead.get());
      tibboHead->setPosition((goalIcon ? goalIcon->getPosition() : engine::Vec2{0, 0}) + kTibboHeadOffset);
      tibboHead->setAnimation(0, "idle", true);
      tibboHead->setScale(kTibboHeadScale);
    }
    return;
  }
  if (mode < 0 || mode >= static_cast<int>(kGoalPictures.size())) return;
  const GoalPicture& picture = kGoalPictures[static_cast<std::size_t>(mode)];
  // Mode 5 has no picture of its own, so the layout's stays.
  if (picture.frame == nullptr) return;
  auto* sprite = dynamic_cast<engine::Sprite*>(picture.onBar ? goalBarPicture.get() : goalIcon.get());
  if (sprite) sprite->setSpriteFrame(picture.frame);
}

void LayerLevelHud::setTargetCount(int n) {
  targetCount = n;
  // The maximum only grows: after a count of 30, a later call with 20 keeps 30 as the full bar.
  targetMax = std::max(targetMax, n);
  // A delta of 0 redraws the label and the bar but doesn't set off the smile, which needs a
  // falling count.
  changeTargetCount(0);
}

void LayerLevelHud::changeTargetCount(int delta) {
  // Stops at 0, so removing 3 from a count of 2 shows 0 and not -1.
  targetCount = std::max(0, targetCount + delta);
  setNodeText(goalLabel.get(), std::to_string(targetCount));
  const int mode = LevelStore::mode;
  if (mode == kModeRescue) {
    if (delta < 0 && LevelStore::isOddLevelDecade() && tibboHead) {
      tibboHead->setAnimation(0, "smile", false);
      // Queued behind the smile, so the head goes back to its idle loop by itself after 1.63333
      // seconds.
      tibboHead->addAnimation(0, "idle", true, kSmileSeconds);
    }
  } else if ((mode == kModeVillain || mode == kModeDefeatCreature) && targetMax > 0 && goalBar) {
    // The share is worked out in floats and then cut to a whole percent: 2 left of 3 gives 66. The
    // targetMax test above keeps the division from dividing by 0.
    const int percent = static_cast<int>(static_cast<float>(targetCount) / static_cast<float>(targetMax) * kFullBar);
    goalBar->runAction(engine::ui::ProgressTo::create(kBarSeconds, static_cast<float>(percent)));
  }
}

void LayerLevelHud::changeCoins(int delta) {
  coinsCount = std::max(0, coinsCount + delta);
  // With no HUD alive the count still changes; there is just no label to write.
  if (current_) current_->refreshCoinsLabel();
}

void LayerLevelHud::countCoinsOnTheWay(int delta) {
  // Coins in flight go into the total at once and into coinsOnTheWay as well, so the shown
  // difference stays the same and the label needs no refresh. With 500 shown, 100 on the way make
  // 600 and 100, which still shows 500.
  coinsCount = std::max(0, coinsCount + delta);
  coinsOnTheWay = std::max(0, coinsOnTheWay + delta);
}

void LayerLevelHud::landCoins(int delta) {
  // Takes landed coins out of the flight count and leaves the total, which already has them: of
  // 600 with 100 on the way, landing 40 leaves 60 on the way and shows 540.
  coinsOnTheWay = std::max(0, coinsOnTheWay - delta);
  if (current_) current_->refreshCoinsLabel();
}

void LayerLevelHud::refreshCoinsLabel() {
  setNodeText(coinsLabel.get(), CsvText::formatThousands(std::max(0, coinsCount - coinsOnTheWay)));
}

engine::Vec2 LayerLevelHud::getTargetIconWorldPosition() const {
  if (goalIcon) return anchorInWorld(goalIcon.get());
  const engine::Size size = getContentSize();
  // Without an icon the point is measured down from the layer's top edge: at a height of 1280 it
  // is (100, 1210) before the conversion to world space.
  return convertToWorldSpace({kTargetIconFromTop.x, size.height - kTargetIconFromTop.y});
}

engine::Vec2 LayerLevelHud::getCoinsIconWorldPosition() const {
  if (coinsIcon) return anchorInWorld(coinsIcon.get());
  const engine::Size size = getContentSize();
  return convertToWorldSpace({kCoinsIconFromTop.x, size.height - kCoinsIconFromTop.y});
}

void LayerLevelHud::refreshBoosterBar() {
  // The bar and the cancel button share one condition, so one shows while the other is hidden. The
  // armed state is a class static, so this has to be called again after a ball is armed or
  // disarmed.
  const bool armed = LayerCannonSpecialBall::isArmed();
  boosterBarShown = !armed;
  if (boosterBar) boosterBar->setVisible(!armed);
  if (cancelButton) cancelButton->setVisible(armed);
}

void LayerLevelHud::showBoosterBar() {
  // Brings the bar back without asking whether a ball is armed, unlike refreshBoosterBar.
  boosterBarShown = true;
  if (boosterBar) boosterBar->setVisible(true);
  if (cancelButton) cancelButton->setVisible(false);
}

void LayerLevelHud::showNewBoosterGuides() {
  LayerGuide* guide = LayerGuide::instance;
  if (guide == nullptr) return;
  for (GameItem item : kGuideOrder) {
    // Hints are given just for boosters that are unlimited at the moment.
    if (!ItemStore::isUnlimitedActive(item)) continue;
    const auto at = std::find(kBoosterItems.begin(), kBoosterItems.end(), item);
    // Dereferences the button object unchecked, so this relies on bindWidgets having run.
    engine::Node* button = boosterButtons[static_cast<std::size_t>(at - kBoosterItems.begin())]->button.get();
    engine::Node* badge = find(button, kSlotFreeBadge);
    // The free badge is hidden just for the length of the hint call and is shown again right after
    // it.
    if (badge) badge->setVisible(false);
    guide->showBoosterButtonHint(button);
    if (badge) badge->setVisible(true);
  }
}

void LayerLevelHud::layoutEventCounters() {
  const std::vector<float>& fills = LevelStore::boosterFills;
  // The size is tested first because the level's fill list may be too short to have an entry at
  // index 1.
  int slot = fills.size() > kBlueJar && fills[kBlueJar] > 0 ? kSlotsBelowBlueJar : 0;
  for (std::size_t i = 0; i < kEventCounters; ++i) {
    engine::Node* counter = eventCounters[i].get();
    if (counter == nullptr) continue;
    // The fallback for a counter without a bound object; a bound one overwrites it with what its
    // own update made of the node.
    bool shown = runningEvents[i];
    // A bound counter shows by its own event's clock.
    const auto follow = [counter, &shown](auto* bound) {
      if (!bound) return;
      bound->updateVisible();
      shown = counter->isVisible();
    };
    switch (i) {
      case kTreasureCounter:
        // Written out because this ticket's method is called updateVisibility, which the follow
        // lambda doesn't call.
        if (treasureTicket) {
          treasureTicket->updateVisibility();
          shown = counter->isVisible();
        }
        break;
      case kMagicPairCounter: follow(magicPairTickets.get()); break;
      case kWishWheelCounter: follow(wishWheelTickets.get()); break;
      case kMiniGameCounter: follow(miniGameTickets.get()); break;
      case kMergeCounter: follow(mergeTickets.get()); break;
      default: break;
    }
    counter->setVisible(shown);
    // A hidden counter uses up no place, so the shown ones stay 80 apart without gaps: with a blue
    // jar and only counters 0 and 3 running, they sit at y 280 and 360.
    if (!shown) continue;
    counter->setPosition(kEventCounterX, kEventCounterFirstY + kEventCounterStep * static_cast<float>(slot));
    ++slot;
  }
}

void LayerLevelHud::onButtonTouch(engine::Ref* sender, int type) {
  if (!showButtonPress(sender, static_cast<engine::ui::TouchEventType>(type))) return;
  playSound(kPressSound, false);
  const auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
  if (widget == nullptr) return;
  if (widget->getTag() == kTagSettings) {
    // The type is a static of the panel and is set before create, so it is in place while the
    // panel is being built.
    LayerSettingsPanel::type = kSettingsInLevel;
    if (engine::Node* parent = getParent()) parent->addChild(LayerSettingsPanel::create(), 0, kSettingsName);
  } else if (widget->getTag() == kTagCancel && board_ != nullptr) {
    board_->cancelSpecialBall();
  }
}
