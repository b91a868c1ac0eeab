// The home scene's build, its requests (event screens, the level-start popup,
// the shield, the build layer), its observers and its buttons.
#include "game/home/scene_home.h"

#include <algorithm>
#include <array>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener.h"
#include "engine/core/notification_center.h"
#include "engine/core/touch.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/node_video_watcher.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_level_pass.h"
#include "game/events/timed/layer_treasure_wheel.h"
#include "game/events/timed/level_pass_icon.h"
#include "game/events/timed/layer_monthly_pass.h"
#include "game/events/timed/monthly_pass_icon.h"
#include "game/events/timed/treasure_wheel_icon.h"
#include "game/events/timed/layer_tournament.h"
#include "game/events/timed/tournament_icon.h"
#include "game/events/timed/wish_wheel_icon.h"
#include "game/guide/layer_guide.h"
#include "game/home/activity_manager.h"
#include "game/events/timed/jigsaw_icon.h"
#include "game/events/timed/layer_jigsaw.h"
#include "game/events/timed/node_shell_icon.h"
#include "game/home/home_item_standins.h"
#include "game/home/home_popup_chooser.h"
#include "game/home/item_coins.h"
#include "game/home/item_level_chest.h"
#include "game/home/item_level_quest.h"
#include "game/home/item_lives_icon.h"
#include "game/home/item_setting_button.h"
#include "game/home/item_star_chest.h"
#include "game/home/item_star_meter.h"
#include "game/home/item_unlimited_timer.h"
#include "game/home/item_villa_button.h"
#include "game/home/item_villa_collect_bar.h"
#include "game/home/item_villa_entry.h"
#include "game/home/layer_settings_panel.h"
#include "game/house/game_villa.h"
#include "game/house/game_villa_screen.h"
#include "game/house/layer_build.h"
#include "game/house/node_build_button.h"
#include "game/merge/item_merge_icon.h"
#include "game/minigames/node_jackpot_icon.h"
#include "game/minigames/node_monkey_run_icon.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_start.h"
#include "game/shop/flower_sale_icon.h"
#include "game/shop/layer_double_reward.h"
#include "game/shop/layer_flower_sale.h"
#include "game/shop/layer_free_coins.h"
#include "game/shop/layer_magical_sale.h"
#include "game/shop/layer_piggy_bank.h"
#include "game/shop/layer_sales_offer.h"
#include "game/shop/node_magical_sale_icon.h"
#include "game/events/timed/magic_pair_icon.h"
#include "game/events/board/game_dream_dash.h"
#include "game/events/board/game_dream_dash_track.h"
#include "game/events/board/asia_journey_icon.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/layer_dream_icon.h"
#include "game/events/board/layer_monopoly_icon.h"
#include "game/shop/piggy_bank_icon.h"
#include "game/play/layer_quest_reward.h"
#include "game/shop/treasure_express_icon.h"
#include "game/shop/layer_wonder_deals.h"
#include "game/shop/wonder_deals_icon.h"

namespace {

// Name-table slots of the home layout.
constexpr int kSlotLayout = 2984;
constexpr int kSlotBackground = 2514;
constexpr int kSlotPanel = 2987;
constexpr int kSlotPanelTop = 2;
constexpr int kSlotPanelBottom = 6;
constexpr int kSlotTopBar = 96;
constexpr int kSlotChestBar = 1059;
constexpr int kSlotEventColumn = 1091;
constexpr int kSlotPlayHolder = 3028;
constexpr int kSlotPlayButton = 1828;
constexpr int kSlotPlayTimeline = 3030;
constexpr int kSlotShield = 3031;
constexpr int kSlotLevelStart = 3065;
constexpr int kSlotVilla = 3066;
// This row is filled by makeRowTwentyFour, because its content depends on whether the villa is
// shown.
constexpr int kSlotRowTwentyFour = 3020;
constexpr const char* kTextChild = "Text";

constexpr float kTallPanelY = 160;
constexpr float kBackgroundWidth = 768;
constexpr float kBackgroundHeight = 1386;
// One timeline holds both movements of the home controls: frames 20 to 40 bring them in, 0 to 20
// take them out.
constexpr int kHudEnterFrom = 20;
constexpr int kHudEnterTo = 40;
constexpr int kHudLeaveFrom = 0;
constexpr int kHudLeaveTo = 20;
// The map lies below the layout, and the guide and shield lie above it. Popups are added at 0, so
// the shield and guide stay over them too.
constexpr int kGuideZ = 1;
constexpr int kShieldZ = 1;
constexpr int kMapZ = -2;
constexpr int kBuildLevelStartMax = 5;
constexpr float kChooserDelay = 0.5f;
constexpr int kPlayTag = 0;
constexpr int kShieldTag = 1;
constexpr const char* kPlaySound = "bd_she_profile";

// The chooser asks the home scene through these; tests put their own in after the scene is made.
void installChooserHooks() {
  // The hooks are static and receive the scene as an argument. They capture nothing, so each new
  // home scene can install them again without leaving a pointer to the old one.
  HomePopupHooks& hooks = HomePopupChooser::hooks;
  // Lowering the shield means enabling the home's touches, hence true.
  hooks.disableTouchShield = [](SceneHome& home) { home.setHomeTouchEnabled(true); };
  hooks.showLevelStartPopup = [](SceneHome& home) { home.showLevelStartPopup(); };
  hooks.isGuideVisible = [](SceneHome& home) {
    const LayerGuide* guide = home.getGuide();
    return guide && guide->isVisible();
  };
  hooks.showEventLayer = [](SceneHome&, int layer) { SceneHome::showEventLayer(layer); };
  hooks.holderOf = [](SceneHome& home, int slot) { return home.findHolder(slot); };
}

}  // namespace

// Set in init and cleared by the destructor of the same scene. During a fade between two home
// scenes it already names the newer one.
SceneHome* SceneHome::instance = nullptr;
EnterLevelFromType SceneHome::fromType = EnterFromStartUp;
// Carries the argument of kNotificationShowLayer, which is posted without an object.
int SceneHome::layerToShow = -1;

SceneHome* SceneHome::createScene() { return engine::createAutoreleased<SceneHome>(); }

// The origin is stored before the new scene is made, so it is already right while that scene
// builds itself. If no scene can be made, the running one stays.
void SceneHome::returnToHome(EnterLevelFromType from) {
  fromType = from;
  if (SceneHome* home = createScene()) engine::Director::getInstance()->replaceSceneWithFade(home, kFadeSeconds);
}

// The kind has to be stored before the post, since the observer reads it from the static.
void SceneHome::showEventLayer(int kind) {
  layerToShow = kind;
  engine::NotificationCenter::getInstance()->postNotification(kNotificationShowLayer);
}

// Both statics are cleared only if they still belong to this scene: a newer home scene may have
// set them before the old one is destroyed.
SceneHome::~SceneHome() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  unschedule(&SceneHome::onSecondTick);
  // Nothing may reach a home scene that went, nor the villa view it held.
  if (instance == this) instance = nullptr;
  if (GameVilla::instance && GameVilla::instance->getParent() == this) GameVilla::instance = nullptr;
}

// Searches the bars in the order top, event column, bottom, chest; the first match wins, and null
// means that no bar has the slot.
engine::Node* SceneHome::findHolder(int slot) const {
  for (engine::Node* bar : {topBar_.get(), eventColumn_.get(), bottomBar_.get(), chestBar_.get()})
    if (engine::Node* holder = childBySlot(bar, slot)) return holder;
  return nullptr;
}

// The order of steps matters. The bars come before bindItems, which looks up holders in them, the
// guide exists before a level-start popup is linked to it, and the shield is up and the chooser's
// hooks are set before the chooser is scheduled.
bool SceneHome::init() {
  if (!SceneBase::init()) return false;
  instance = this;
  LayerSettingsPanel::playMenuMusic();
  // The scene keeps its own copy of the level for the play button's label; advanceLevel renews it
  // together with the store.
  level_ = LevelStore::getCurrentLevel();

  const std::string layout = getNameById(kSlotLayout);
  root_ = engine::LayoutReader::createNode(layout);
  // An empty node stands in for a layout that failed to load, so root_ is not null in the steps
  // below.
  if (!root_) root_ = engine::Node::create();
  addChild(root_.get());
  timeline_ = engine::LayoutReader::createTimeline(layout);
  if (timeline_) {
    timeline_->runOn(root_.get());
    timeline_->play(kHudEnterFrom, kHudEnterTo, false);
  }

  ActivityManager::init();

  if (engine::Node* background = childBySlot(root_.get(), kSlotBackground)) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Takes the larger ratio so the picture covers both directions: a visible area of 1536 by 2048
    // gives 2 and about 1.48, so the scale is 2. Smaller screens keep the scale from the layout.
    if (visible.width > kBackgroundWidth || visible.height > kBackgroundHeight)
      background->setScale(std::max(visible.width / kBackgroundWidth, visible.height / kBackgroundHeight));
    background->setVisible(false);
  }

  engine::Node* panel = childBySlot(root_.get(), kSlotPanel);
  engine::Node* top = childBySlot(panel, kSlotPanelTop);
  if (top) top->setPositionY(isTallScreen() ? kTallPanelY : 0);
  topBar_ = childBySlot(top, kSlotTopBar);
  chestBar_ = childBySlot(top, kSlotChestBar);
  eventColumn_ = childBySlot(top, kSlotEventColumn);
  bottomBar_ = childBySlot(panel, kSlotPanelBottom);

  // Needs the four bars found above; before that, findHolder would find no slot.
  bindItems();

  guide_ = LayerGuide::create();
  if (guide_) addChild(guide_.get(), kGuideZ);

  engine::Node* playHolder = childBySlot(bottomBar_.get(), kSlotPlayHolder);
  playButton_ = dynamic_cast<engine::ui::Widget*>(childBySlot(playHolder, kSlotPlayButton));
  if (playButton_) {
    playButton_->setTag(kPlayTag);
    playButton_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); });
    playTimeline_ = engine::LayoutReader::createTimeline(getNameById(kSlotPlayTimeline));
    // The timeline drives the button's parent, so it needs that parent to be present, and it waits
    // on frame 0.
    if (playTimeline_ && playButton_->getParent()) {
      playTimeline_->runOn(playButton_->getParent());
      playTimeline_->gotoFrameAndPause(0);
    }
    levelLabel_ = playButton_->getChildByName<engine::ui::Text>(kTextChild);
  }
  refreshLevelLabel();

  engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
  centre->addObserver(this, &SceneHome::onShowLayer, kNotificationShowLayer);
  centre->addObserver(this, &SceneHome::onMsgVideoWatched, kNotificationVideoWatched);
  // The settings panel posts this name after it has redrawn itself for a new language or changed
  // mail.
  centre->addObserver(this, &SceneHome::onLanguageChanged, "update_language");

  shield_ = dynamic_cast<engine::ui::Widget*>(childBySlot(root_.get(), kSlotShield));
  if (shield_) {
    shield_->setTag(kShieldTag);
    shield_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); });
    // The shield moves from the layout to the scene itself so that kShieldZ puts it over the whole
    // layout. The reference in shield_ keeps it alive between the two calls.
    shield_->removeFromParent();
    addChild(shield_.get(), kShieldZ);
  }
  // The home starts with its touches blocked until setHomeTouchEnabled(true), which the chooser
  // can reach through its disableTouchShield hook.
  setHomeTouchEnabled(false);
  installChooserHooks();

  // With stars still on the meter, neither the post nor the chooser is started here, and the
  // shield stays up for now.
  if (ItemStarMeter::getStars() <= 0) {
    centre->postNotification(kNotificationItemBought);
    scheduleOnce([this](float) { chooseHomePopup(*this); }, kChooserDelay, "home_chooser");
  }

  layoutEventIcons();
  layoutRightColumn();
  playStarFlight();

  // A second watcher beside the base scene's; the two share one flag, so a video is announced once.
  addChild(NodeVideoWatcher::create());
  // Passes touches on to the villa view. The instance is tested in each callback because the view
  // may appear or go while a finger is down, and true is returned even without a view, so the
  // later callbacks of that touch still come.
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [](engine::Touch* touch, engine::Event*) {
    if (GameVilla::instance) GameVilla::onTouchBegan(touch->getLocation());
    return true;
  };
  listener->onTouchMoved = [](engine::Touch* touch, engine::Event*) {
    if (GameVilla::instance) GameVilla::onTouchMoved(touch->getLocation(), touch);
  };
  listener->onTouchEnded = [](engine::Touch* touch, engine::Event*) {
    if (GameVilla::instance) GameVilla::onTouchEnded(touch->getLocation());
  };
  // Tying the listener to this scene ends it together with the scene.
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

  schedule(&SceneHome::onSecondTick, 1.0f);
  return true;
}

namespace {

template <class Item>
Item* bindItem(int slot, const SceneHome& home, engine::Node* scene) {
  // The item is made even when no bar has the slot; bindNode then receives a null holder.
  Item* item = Item::create();
  if (item) item->bindNode(home.findHolder(slot), scene);
  return item;
}

}  // namespace

// Pairs each item with its holder's slot in the home layout. The items kept in fields are those
// that onLanguageChanged redraws; the others are not needed here after binding.
void SceneHome::bindItems() {
  bindItem<ItemCoins>(10, *this, this);
  livesIcon_ = bindItem<ItemLivesIcon>(2998, *this, this);
  bindItem<ItemVillaEntry>(2999, *this, this);
  bindItem<ItemVillaButton>(3000, *this, this);
  bindItem<TournamentIcon>(3001, *this, this);
  bindItem<TreasureWheelIcon>(3002, *this, this);
  bindItem<NodeMonkeyRunIcon>(3003, *this, this);
  bindItem<MagicPairIcon>(3004, *this, this);
  bindItem<NodeShellIcon>(3005, *this, this);
  bindItem<LayerMonopolyIcon>(3006, *this, this);
  bindItem<NodeJackpotIcon>(3007, *this, this);
  bindItem<LayerDreamIcon>(3008, *this, this);
  bindItem<WishWheelIcon>(3009, *this, this);
  bindItem<TreasureExpressIcon>(3010, *this, this);
  bindItem<NodeMagicalSaleIcon>(3011, *this, this);
  bindItem<FlowerSaleIcon>(3012, *this, this);
  bindItem<JigsawIcon>(3013, *this, this);
  bindItem<AsiaJourneyIcon>(3014, *this, this);
  bindItem<WonderDealsIcon>(3015, *this, this);
  mergeIcon_ = bindItem<ItemMergeIcon>(3016, *this, this);
  bindItem<ItemLevelQuest>(3017, *this, this);
  freeCoinsIcon_ = bindItem<NodeFreeCoinsIcon>(3018, *this, this);
  monthlyPassIcon_ = bindItem<MonthlyPassIcon>(3019, *this, this);
  makeRowTwentyFour();
  bindItem<ItemSettingButton>(3021, *this, this);
  starChest_ = bindItem<ItemStarChest>(3022, *this, this);
  levelChest_ = bindItem<ItemLevelChest>(3023, *this, this);
  bindItem<ItemUnlimitedTimer>(3024, *this, this);
  levelPassIcon_ = bindItem<LevelPassIcon>(3025, *this, this);
  bindItem<PiggyBankIcon>(3026, *this, this);
  bindItem<SalesIcon>(3027, *this, this);
}

// Fills one holder with either the villa's collect bar or the build button. initOpenState comes
// first, ahead of the reading of isShow. refreshMapUi calls this again, so the map views are
// guarded against being made twice.
void SceneHome::makeRowTwentyFour() {
  GameVilla::initOpenState();
  engine::Node* holder = findHolder(kSlotRowTwentyFour);
  if (GameVilla::isShow) {
    const std::string villaName = getNameById(kSlotVilla);
    // The name marks the villa view as present, so a repeated call keeps the existing one.
    if (!getChildByName(villaName)) {
      if (GameVillaScreen* villa = GameVillaScreen::create()) addChild(villa, kMapZ, villaName);
    }
    villaBar_ = ItemVillaCollectBar::create();
    if (villaBar_) villaBar_->bindNode(holder, GameVilla::m_petIndex, this);
    return;
  }
  // The build layer is made once and kept, unlike the button below, which is replaced on each
  // call.
  if (!buildLayer_) {
    buildLayer_ = LayerBuild::create();
    if (buildLayer_) addChild(buildLayer_.get(), kMapZ);
  }
  // The old button has to leave first, or the holder would end up with two.
  if (buildButton_) buildButton_->removeFromParent();
  buildButton_ = NodeBuildButton::create();
  if (buildButton_) buildButton_->bindNode(holder, this);
}

void SceneHome::showLevelStartPopup() {
  const std::string name = getNameById(kSlotLevelStart);
  // The child name doubles as the guard: while one popup is open, a further request does nothing.
  if (getChildByName(name)) return;
  LayerLevelStart* popup = LayerLevelStart::create();
  if (!popup) return;
  // Guide and flag are set before addChild, so the popup has both by the time it enters the scene.
  popup->linkGuide(guide_.get());
  popup->returnHome = false;
  addChild(popup, 0, name);
}

// Works by the opposite: enabling the home disables and hides the shield. Without a shield nothing
// happens, and isHomeTouchEnabled then reports true.
void SceneHome::setHomeTouchEnabled(bool enabled) {
  if (!shield_) return;
  shield_->setTouchEnabled(!enabled);
  shield_->setVisible(!enabled);
}

bool SceneHome::isHomeTouchEnabled() const { return !shield_ || !shield_->isTouchEnabled(); }

// The home controls leave while the build buttons come in; refreshMapUi is the way back.
void SceneHome::showBuildLayer() {
  if (timeline_) timeline_->play(kHudLeaveFrom, kHudLeaveTo, false);
  if (buildLayer_) buildLayer_->animateButtonsIn();
}

void SceneHome::refreshMapUi() {
  if (timeline_) timeline_->play(kHudEnterFrom, kHudEnterTo, false);
  if (buildLayer_) buildLayer_->animateButtonsOut();
  if (buildButton_) buildButton_->refresh();
  // The row is made anew because the villa may have opened since it was last filled, which swaps
  // the build button for the collect bar.
  makeRowTwentyFour();
  // While the villa is not shown, the way back from building leads straight to the next level for
  // levels up to 5; from level 6 on the player has to press play.
  if (!GameVilla::isShow && LevelStore::getCurrentLevel() <= kBuildLevelStartMax) showLevelStartPopup();
}

void SceneHome::advanceLevel() {
  // Counts on from the stored level, not from the scene's copy: a stored 7 becomes 8 in both
  // places and on the label.
  level_ = LevelStore::getCurrentLevel() + 1;
  LevelStore::setCurrentLevel(level_);
  refreshLevelLabel();
}

void SceneHome::refreshLevelLabel() {
  if (!levelLabel_) return;
  // While stars are still on the meter the label stays one level behind: with level_ at 8 and 2
  // stars it shows 7, and advanceLevel or a later refresh brings it up to date.
  const int shown = ItemStarMeter::getStars() != 0 ? level_ - 1 : level_;
  setFittedText(levelLabel_.get(), getStringById(kLevelLabelTextId) + " " + std::to_string(shown));
}

namespace {

// Kind → the screen's child-name slot and its maker; kind 5 is the level-start popup.
struct EventScreen {
  int slot;
  // A plain function pointer, to which lambdas without captures convert; this lets the table be
  // constexpr.
  engine::Node* (*make)();
};

// Indexed directly by the layer kind, so the rows must stay in the order of that enum. A row too
// many does not compile, but a missing one leaves an empty last entry, whose null maker would open
// the level-start popup.
constexpr std::array<EventScreen, LayerKindCount> kEventScreens{{
    {1604, []() -> engine::Node* { return LayerLevelPass::create(); }},
    {3047, []() -> engine::Node* { return GameDreamDash::create(); }},
    {3048, []() -> engine::Node* { return GameDreamDashTrack::create(); }},
    {2962, []() -> engine::Node* { return LayerMonthlyPass::create(); }},
    {3050, []() -> engine::Node* { return LayerTournament::create(); }},
    {kSlotLevelStart, nullptr},
    {2964, []() -> engine::Node* { return LayerPiggyBank::create(); }},
    {2965, []() -> engine::Node* { return LayerSalesOfferType0::create(); }},
    {2966, []() -> engine::Node* { return LayerSalesOfferType1::create(); }},
    {2967, []() -> engine::Node* { return LayerSalesOfferType2::create(); }},
    {2968, []() -> engine::Node* { return LayerSalesOfferType3::create(); }},
    {2969, []() -> engine::Node* { return LayerSalesOfferType4::create(); }},
    {2970, []() -> engine::Node* { return LayerTreasureWheel::create(); }},
    {2975, []() -> engine::Node* { return LayerMagicalSale::create(); }},
    {1659, []() -> engine::Node* { return LayerFlowerSale::create(); }},
    {1996, []() -> engine::Node* { return LayerJigsaw::create(); }},
    {1207, []() -> engine::Node* { return GameAsiaJourney::create(); }},
    {2535, []() -> engine::Node* { return LayerWonderDeals::create(); }},
}};

}  // namespace

void SceneHome::onShowLayer(engine::Ref*) {
  // A home scene fading out still observes; only the current one opens screens.
  if (instance != this || layerToShow < 0 || layerToShow >= LayerKindCount) return;
  const EventScreen& screen = kEventScreens[static_cast<std::size_t>(layerToShow)];
  // A null maker stands for the level-start popup, which needs the guide link and flag that
  // showLevelStartPopup sets.
  if (!screen.make) {
    showLevelStartPopup();
    return;
  }
  const std::string name = getNameById(screen.slot);
  // Tested before the maker runs, so a repeated request neither builds a second screen nor
  // discards one.
  if (getChildByName(name)) return;
  if (engine::Node* layer = screen.make()) addChild(layer, 0, name);
}

void SceneHome::onMsgVideoWatched(engine::Ref*) {
  // The watcher keeps the kind of the request in a static, as the notification's object is not
  // used. Kinds other than these two are ignored here.
  const int kind = NodeVideoWatcher::type;
  if (kind == VideoRequestFreeCoins)
    LayerFreeCoins::onVideoWatched(this);
  else if (kind == VideoRequestDoubleReward)
    LayerDoubleReward::onVideoWatched(this);
}

// Redraws the parts kept in fields. Each may be null, either because its item was not made or, for
// the build button, because the villa is shown.
void SceneHome::onLanguageChanged(engine::Ref*) {
  refreshLevelLabel();
  if (starChest_) starChest_->refresh();
  if (buildButton_) buildButton_->refresh();
  if (livesIcon_) livesIcon_->refresh();
  if (levelChest_) levelChest_->refresh();
  if (levelPassIcon_) levelPassIcon_->refresh();
  if (monthlyPassIcon_) monthlyPassIcon_->refresh();
  if (mergeIcon_) mergeIcon_->refresh();
  if (freeCoinsIcon_) freeCoinsIcon_->refresh();
}

void SceneHome::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  auto* node = dynamic_cast<engine::Node*>(sender);
  // Touches on the shield end here, before showButtonPress, so it blocks what lies under it
  // without reacting like a button.
  if (!node || node->getTag() == kShieldTag) return;
  if (!showButtonPress(sender, type)) return;
  // Play does nothing while a quest reward is pending, apart from the press handling already done.
  if (node->getTag() == kPlayTag && !ItemLevelQuest::rewardPending) {
    playSound(kPlaySound, false);
    showLevelStartPopup();
  }
}

// Runs once a second from the end of init until the destructor unschedules it, so a purchase that
// becomes pending while the home is up is picked up without a new scene.
void SceneHome::onSecondTick(float) { deliverPendingPurchases(); }
