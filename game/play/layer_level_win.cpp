// The level-win popup: its build, the win's analytics and rewards, the timed
// coin and star steps, the event rows and the buttons that lead on.
#include "game/core/percent.h"
#include "game/play/layer_level_win.h"

#include <cstdio>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/layout/timeline.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/core/java_bridge.h"
#include "game/core/name_table.h"
#include "game/core/node_effects.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/game_dream_dash.h"
#include "game/events/board/layer_asia_journey_building_upgrade.h"
#include "game/events/board/layer_dream_dash_top.h"
#include "game/events/board/layer_monopoly.h"
#include "game/events/board/layer_monopoly_lap.h"
#include "game/events/timed/layer_jigsaw.h"
#include "game/events/timed/layer_jigsaw_win.h"
#include "game/events/timed/layer_magic_pair.h"
#include "game/events/timed/layer_magic_pair_win.h"
#include "game/events/timed/layer_monthly_pass.h"
#include "game/events/timed/layer_shell_event.h"
#include "game/events/timed/layer_shell_win.h"
#include "game/events/timed/layer_tournament.h"
#include "game/events/timed/layer_wish_wheel.h"
#include "game/events/timed/layer_wish_wheel_win.h"
#include "game/home/coin_counter_target.h"
#include "game/home/item_coins.h"
#include "game/home/item_level_chest.h"
#include "game/home/item_level_quest.h"
#include "game/home/item_star_chest.h"
#include "game/home/item_star_meter.h"
#include "game/home/item_store.h"
#include "game/home/scene_home.h"
#include "game/house/game_villa.h"
#include "game/level/level_store.h"
#include "game/merge/layer_merge_tickets_gained.h"
#include "game/merge/scene_merge.h"
#include "game/minigames/layer_jackpot_tickets.h"
#include "game/minigames/layer_mini_game_win.h"
#include "game/minigames/layer_monkey_run.h"
#include "game/minigames/scene_jackpot_drop.h"
#include "game/play/layer_level_hud.h"
#include "game/play/scene_game.h"
#include "game/shop/layer_magical_sale.h"
#include "game/shop/layer_treasure_express_reward.h"
#include "game/shop/layer_treasure_express_sale.h"

namespace {

// Applied to root, and once more to the top part inside it, which therefore rises by 160 in all.
// Nodes added to the popup itself miss root's shift, so they carry their own tall positions: the
// skeleton goes from 750 to 830 and the doubling effect from 640 to 720.
constexpr float kTallScreenLift = 80;

constexpr int kSlotLayout = 2811;
constexpr int kSlotBackdrop = 286;
constexpr int kSlotTopPart = 473;
constexpr int kLayoutOpenEndFrame = 150;
constexpr engine::Color4B kBackdropColour{0, 0, 0, 200};

constexpr const char* kWinSkeleton = "att_online/att_dtd/Spine_Level_Win.skel";
constexpr const char* kWinAtlas = "att_online/att_dtd/Spine_Level_Win.atlas";
constexpr engine::Vec2 kWinSkeletonAt{360, 750};
constexpr engine::Vec2 kWinSkeletonAtTall{360, 830};
constexpr float kWinSkeletonScale = 0.7f;
constexpr float kWinSkeletonShown = 2.6667f;
constexpr float kWinSkeletonGoes = 0.2f;

constexpr int kSlotStarPanel = 2815;
constexpr int kSlotPanelHolder = 288;
constexpr int kSlotPanel = 289;
constexpr int kSlotHomeButton = 290;
constexpr int kSlotNextButton = 2820;
constexpr int kSlotCoinsBox = 293;
constexpr int kSlotTitles[] = {294, 295, 296};
// Paired by index with kSlotTitles: title i gets text i, so both arrays must keep the same length
// and order.
constexpr int kTitleTexts[] = {79, 80, 81};
constexpr int kNextButtonText = 82;
constexpr int kSlotTotalLabel = 297;
constexpr int kSlotCollected = 298;
constexpr int kSlotReward = 299;
constexpr int kSlotBonusMarker = 2829;
constexpr int kSlotStarHolderPrefix = 2830;
constexpr int kSlotStar = 943;
constexpr const char* kTextName = "Text";

constexpr const char* kStarLightSkeleton = "att_online/att_device/star_win_light.skel";
constexpr const char* kStarLightAtlas = "att_online/att_device/star_win_light.atlas";
constexpr engine::Vec2 kStarLightAt{80, 429};

// The reward: 100 coins, 10 more for every 95 levels; item 33 is the reward bonus in percent.
constexpr int kRewardBase = 100;
// The step uses whole division by kRewardLevels: levels below 95 pay 100, levels 95 to 189 pay
// 110, and level 200 pays 2 * 10 + 100 = 120, before the bonus.
constexpr int kRewardStep = 10;
constexpr int kRewardLevels = 95;
constexpr int kRewardBonusItem = 33;
constexpr int kDoubleCoinsItem = 18;

// Exclusive bound: level 499 is the last one logged, so with steps of 50 the event names end in a
// group from 0 to 9.
constexpr int kWinEventLevels = 500;
constexpr int kWinEventStep = 50;
constexpr int kTestGroupFirstLevel = 10;
constexpr int kTestGroupLastLevel = 19;

// Matches kWinSkeletonShown, so the coin step starts about when the skeleton shrinks away,
// provided the report directly follows the build.
constexpr float kSequenceDelay = 2.66667f;
constexpr float kStarDelay = 0.5f;
constexpr int kCoinStepEndFrame = 35;

constexpr int kSlotDoubling = 2832;
constexpr engine::Vec2 kDoublingAt{360, 640};
constexpr engine::Vec2 kDoublingAtTall{360, 720};
constexpr int kDoublingEndFrame = 110;
constexpr int kPopupEffectZ = 11;
constexpr float kDoublingPulse = 0.3f;
constexpr float kDoublingScale = 1.1f;

// A star is raised by this much and then moved down by the same amount, so it ends exactly where
// the layout put it.
constexpr float kStarDrop = 250;
constexpr float kStarStartScale = 5;
constexpr std::uint8_t kStarStartOpacity = 60;
constexpr float kStarStartRotation = 90;
// Shorter than kStarDelay: each star lands 0.1 seconds before the next one starts to fall.
constexpr float kStarFall = 0.4f;
constexpr engine::Vec2 kStarParticlesAt{60, 60};
constexpr const char* kStarParticles[] = {"independent/cd_wed_song.plist", "independent/cd_met_qualified.plist"};
// Paired by index with kStarParticles: the duration set on each effect.
constexpr float kStarParticleTimes[] = {0.5f, 3.0f};

// Event rows: one under the other from the top, 160 higher on a tall screen.
constexpr int kEventRowZ = 10;
constexpr float kRowX = 360;
constexpr float kFirstRowY = 1201;
constexpr float kRowPitch = 110;
// Rows are children of the popup, not of root, so they take the whole lift here: 160, the same as
// root's 80 plus the top part's own 80.
constexpr float kTallRowLift = 160;
constexpr float kRowFlightStart = 0.78333336f;
constexpr float kRowFlightStep = 0.2f;
constexpr float kRowFlight = 0.7f;
constexpr float kRowFlightX = 173;
constexpr float kRowFlightFrom = 250;
constexpr const char* kRowFlightParticles = "independent/cd_add_bitmap.plist";
constexpr int kSlotRowBurst = 2845;
constexpr int kRowBurstEndFrame = 45;
constexpr float kRowBurstShown = 0.75f;

// A row only while its bar has room: ten shell tickets start a climb, twelve
// Dream Dash tickets fill the bar. Before its row the shell tower and the
// jackpot count the win as one ticket; the Dream Dash row reads the stars.
bool shellHasRoom() { return LayerShellEvent::getTickets() <= 9; }
bool dreamDashHasRoom() { return GameDreamDash::getTickets() <= 11; }
// The star count is ignored here and in addJackpotTicket; the parameter is there so that both fit
// EventRow::beforeRow.
void addShellTicket(int) { LayerShellEvent::addTickets(1); }
void addJackpotTicket(int) { SceneJackpotDrop::addJackpotTickets(1); }
void setDreamDashTickets(int stars) { LayerDreamDashTop::startCount = stars; }

// Gives every row class the same signature. A pointer to a function returning a derived layer does
// not convert to one returning engine::Layer*, so Row::create cannot go into the table directly.
template <typename Row>
engine::Layer* createRow() {
  return Row::create();
}

// The jackpot row also turns five tickets into a free drop once its flight has landed.
constexpr int kSlotJackpotRow = 2835;
constexpr int kJackpotTicketsForDrop = 5;
// Counted from one stagger step after the flight's start, so the change comes 0.2 + 0.9 - 0.7 =
// 0.4 seconds after landing. For row 0 the flight lands at about 1.48 and the free drop shows at
// about 1.88.
constexpr float kJackpotConversionAfterFlight = 0.9f;

// One event's part in a win. grantEventWinRewards calls the members in a fixed order: secondsLeft,
// hasRoom, beforeRow, create. The row layer is made after beforeRow, so its init already sees the
// ticket or star count set there.
struct EventRow {
  // Resolved with getNameById to the node name the row is added under; showEventRows uses the same
  // name to remove an earlier row.
  int nameSlot;
  int (*secondsLeft)();
  bool (*hasRoom)();           // null: room always
  void (*beforeRow)(int);      // with the stars; null: nothing
  engine::Layer* (*create)();  // the row layer; its init grants and shows the event's share
};
// The order here is the order on screen, top to bottom. Events without a row take no space, so an
// entry's index is not its row number.
constexpr EventRow kEventRows[] = {
    {2834, &LayerShellEvent::getSecondsLeft, &shellHasRoom, &addShellTicket, &createRow<LayerShellWin>},
    {kSlotJackpotRow, &SceneJackpotDrop::getSecondsLeft, nullptr, &addJackpotTicket, &createRow<LayerJackpotTickets>},
    {2836, &LayerMonopoly::getSecondsLeft, nullptr, nullptr, &createRow<LayerMonopolyLap>},
    {2837, &SceneMerge::getSecondsLeft, nullptr, nullptr, &createRow<LayerMergeTicketsGained>},
    {2838, &LayerMagicPair::getSecondsLeft, nullptr, nullptr, &createRow<LayerMagicPairWin>},
    {2839, &LayerMonkeyRun::getSecondsLeft, nullptr, nullptr, &createRow<LayerMiniGameWin>},
    {2840, &GameDreamDash::getSecondsLeft, &dreamDashHasRoom, &setDreamDashTickets, &createRow<LayerDreamDashTop>},
    {2841, &LayerWishWheel::getSecondsLeft, nullptr, nullptr, &createRow<LayerWishWheelWin>},
    {2842, &LayerTreasureExpressSale::getSecondsLeft, nullptr, nullptr, &createRow<LayerTreasureExpressReward>},
    {2843, &LayerJigsaw::getSecondsLeft, nullptr, nullptr, &createRow<LayerJigsawWin>},
    {2844, &GameAsiaJourney::getSecondsLeft, nullptr, nullptr, &createRow<LayerAsiaJourneyBuildingUpgrade>},
};

constexpr int kInterstitialMessage = 3;
// Compared with the next level, not the won one: from winning level 49 on, every press sends the
// message.
constexpr int kInterstitialEveryPressFrom = 50;
// Winning levels 1 to 3 leads straight into the next level's scene; from level 4 on the win leads
// home. reportWinAnalytics and goOn both test the next level against this, and they must agree, or
// stars would be stored for a flight that the home scene is not entered for.
constexpr int kPlaySceneLevels = 4;
constexpr float kNextLevelFade = 0.6f;

void setLabel(engine::ui::Text* label, int value) {
  if (label != nullptr) label->setString(std::to_string(value));
}

}  // namespace

// The coins the last win paid in all, doubled share included: the win's receipt.
constexpr const char* kLastWinCoinsKey = "last_win_coins";

// The time of the win before this one: init reads it from the settings before it stores the new
// time. It is 0 until a popup has been built, or when no earlier win is stored.
int LayerLevelWin::lastWinTime = 0;
// Shared by all popups, so the alternation in goOn carries on from one win to the next.
int LayerLevelWin::pressCount = 0;

LayerLevelWin* LayerLevelWin::create() { return engine::createAutoreleased<LayerLevelWin>(); }

LayerLevelWin::LayerLevelWin() = default;
LayerLevelWin::~LayerLevelWin() = default;

// Pure arithmetic on its arguments. A bonus below 1, including a negative one, leaves the base
// reward as it is.
int LayerLevelWin::levelReward(int level, int bonusPercent) {
  const int reward = (level / kRewardLevels) * kRewardStep + kRewardBase;
  if (bonusPercent < 1) return reward;
  return raisedByPercent(reward, bonusPercent);
}

// Measures from the previous win, or returns 0 when none is known, so a caller cannot tell "just
// now" from "no earlier win" by the value alone.
int LayerLevelWin::secondsSinceLastWin() { return lastWinTime < 1 ? 0 : getNowSecs() - lastWinTime; }

// Building the popup has lasting effects: near its end it counts the level for the chest and the
// monthly pass, adds the stars to the tournament and stores the win time. It must therefore run
// once per win. Coins, house stars and the next level wait for reportWinAnalytics.
bool LayerLevelWin::init() {
  if (!engine::Layer::init()) return false;
  playSound("bd_top_race", false);
  const bool tall = isTallScreen();

  root = createSlotLayout(kSlotLayout);
  // An empty node stands in for a layout that could not be made, so the later steps can still add
  // to root and move it.
  if (!root) root = engine::Node::create();
  addChild(root.get());
  root->setPositionY(tall ? kTallScreenLift : 0);

  if (engine::SkeletonAnimation* win = createBubbleSkeleton(kWinSkeleton, kWinAtlas)) {
    win->setAnimation(0, "idle", false);
    win->setPosition(tall ? kWinSkeletonAtTall : kWinSkeletonAt);
    win->setScale(kWinSkeletonScale);
    addChild(win);
    win->runAction(engine::Sequence::create(
        engine::DelayTime::create(kWinSkeletonShown),
        engine::Spawn::create(engine::ScaleTo::create(kWinSkeletonGoes, 0), engine::FadeOut::create(kWinSkeletonGoes)),
        engine::RemoveSelf::create()));
  }

  if (engine::Node* backdrop = childBySlot(root.get(), kSlotBackdrop)) {
    const engine::Size size = backdrop->getContentSize();
    backdrop->addChild(engine::LayerColor::create(kBackdropColour, size.width, size.height));
  }

  rootTimeline = runSlotLayoutTimeline(kSlotLayout, root.get());
  if (rootTimeline) rootTimeline->gotoFrameAndPlay(0, kLayoutOpenEndFrame, false);
  if (engine::Node* top = childBySlot(root.get(), kSlotTopPart); top != nullptr && tall)
    top->setPositionY(top->getPositionY() + kTallScreenLift);

  starPanel = createSlotLayout(kSlotStarPanel);
  if (!starPanel) starPanel = engine::Node::create();
  root->addChild(starPanel.get());
  starPanelTimeline = runSlotLayoutTimeline(kSlotStarPanel, starPanel.get());
  // Held on frame 0 until showCoinStep plays it, so the panel does not open before its numbers are
  // filled in.
  if (starPanelTimeline) starPanelTimeline->gotoFrameAndPause(0);

  engine::Node* panel = childBySlot(childBySlot(starPanel.get(), kSlotPanelHolder), kSlotPanel);
  // Finds a button in the panel, tags it and routes its touches to onButtonTouch. Returns null
  // when the layout has no such widget, which is why the result is tested before the Next button's
  // text is set.
  const auto bindButton = [this, panel](int slot, int tag) {
    auto* button = dynamic_cast<engine::ui::Widget*>(childBySlot(panel, slot));
    if (button == nullptr) return static_cast<engine::ui::Widget*>(nullptr);
    button->setTag(tag);
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); });
    return button;
  };
  bindButton(kSlotHomeButton, 0);
  if (engine::ui::Widget* next = bindButton(kSlotNextButton, 1))
    setLocalizedText(dynamic_cast<engine::ui::Text*>(next->getChildByName(kTextName)), kNextButtonText);
  engine::Node* coinsBox = childBySlot(panel, kSlotCoinsBox);
  for (std::size_t i = 0; i < std::size(kSlotTitles); ++i)
    setLocalizedText(dynamic_cast<engine::ui::Text*>(childBySlot(coinsBox, kSlotTitles[i])), kTitleTexts[i]);
  totalLabel = dynamic_cast<engine::ui::Text*>(childBySlot(coinsBox, kSlotTotalLabel));
  engine::Node* collected = childBySlot(panel, kSlotCollected);
  engine::Node* reward = childBySlot(panel, kSlotReward);
  if (collected != nullptr) collectedLabel = dynamic_cast<engine::ui::Text*>(collected->getChildByName(kTextName));
  if (reward != nullptr) rewardLabel = dynamic_cast<engine::ui::Text*>(reward->getChildByName(kTextName));
  bonusMarker = childBySlot(reward, kSlotBonusMarker);

  const std::string holderName = getNameById(kSlotStarHolderPrefix);
  // Holder names count from 1 while the array counts from 0: stars[0] sits in the holder whose
  // name ends in 1. A star that is not found stays null, and dropStar skips it.
  for (std::size_t n = 0; n < stars.size(); ++n) {
    engine::Node* holder = panel != nullptr ? panel->getChildByName(holderName + std::to_string(n + 1)) : nullptr;
    stars[n] = childBySlot(holder, kSlotStar);
    if (stars[n]) stars[n]->setVisible(false);
  }

  // The count must be brought up to date before it is read; the star light and the tournament
  // stars below both depend on it.
  ItemStarMeter::updateStars();
  starCount_ = ItemStarMeter::getStars();
  if (starCount_ == 3) {
    if (engine::SkeletonAnimation* light = createBubbleSkeleton(kStarLightSkeleton, kStarLightAtlas)) {
      light->setAnimation(0, "animation", true);
      light->setPosition(kStarLightAt);
      starPanel->addChild(light, 0, "light");
    }
  }

  ItemLevelChest::addLevels(1);
  LayerMonthlyPass::addWonLevel();
  LayerTournament::addUserStars(starCount_);

  // Read before the next line overwrites it, or secondsSinceLastWin would measure from this win
  // and return about 0.
  lastWinTime = getIntSetting(kLastWinTimeKey, 0);
  setIntSetting(kLastWinTimeKey, getNowSecs());
  return true;
}

// Settles the win: works out what it pays, logs it, stores everything in one transaction and then
// starts the timed show. showCoinStep and the event rows rely on the members filled in here, so it
// belongs after init and before any button press.
void LayerLevelWin::reportWinAnalytics() {
  // Read again, so that the rewards use the count at the time of the report and not the one init
  // kept.
  starCount_ = ItemStarMeter::getStars();
  const int bonus = ItemStore::getCount(kRewardBonusItem);
  if (bonusMarker) bonusMarker->setVisible(bonus > 0);
  const int level = LevelStore::getCurrentLevel();
  reward_ = levelReward(level, bonus);
  // Every coin of the level is counted by now, those still flying to the HUD too.
  collected_ = LayerLevelHud::coinsCount;
  // With 40 coins collected and a reward of 120 the total is 160; when doubled, 160 is held twice
  // and the receipt says 320.
  total_ = collected_ + reward_;
  doubled_ = ItemStore::getUnlimitedSecondsLeft(kDoubleCoinsItem) >= 1;

  if (level <= kWinEventLevels - 1) {
    // Level 137 gives group 137 / 50 = 2, so its events end in 2. The value pads the level to
    // three digits: level 7 is sent as "007@" and the number.
    const std::string group = std::to_string(level / kWinEventStep);
    char value[32];
    std::snprintf(value, sizeof value, "%03d@%d", level, LayerGameplay::bottomLeftBubble);
    logEvent("a_win_left_bubbles" + group, value);
    std::snprintf(value, sizeof value, "%03d@%d", level, ItemStarMeter::score / 1000);
    logEvent("a_win_score" + group, value);
  }
  if (level >= kTestGroupFirstLevel && level <= kTestGroupLastLevel) {
    const int group = getIntSetting("a_test_bubble", 0);
    if (group == 1 || group == 2)
      logEvent("a_test_bubble", (std::to_string(level) + "@" + std::to_string(group) + "r").c_str());
  }
  // The win decides everything it pays: its coins (and their doubled share)
  // with the receipt, the house stars, the star chest's stars, the event rows'
  // shares, the quest's bubbles and rewards and the won level are stored
  // together. The coin step, the doubling, the star drops, the rows and the
  // home scene's star flight and quest counting only show them.
  engine::KeyValueStore::getInstance()->transaction([&] {
    setIntSetting("level_play_times", 0);
    GameVilla::setStarCount(starCount_ + GameVilla::getStarCount());
    // Made inside the transaction, so the coins are stored with the rest of the win while the
    // counters keep the old amount until the hold is released in showCoinStep.
    coinsHeld_ = std::make_unique<HeldCoins>(total_);
    // A second hold of the same size, kept apart so that the doubled share can appear later than
    // the first.
    if (doubled_) doublingHeld_ = std::make_unique<HeldCoins>(total_);
    setIntSetting(kLastWinCoinsKey, doubled_ ? 2 * total_ : total_);
    // Only a win that leads home shows its stars flying into the star chest.
    if (level + 1 > kPlaySceneLevels) ItemStarChest::storeWonStars(starCount_);
    // A win with no star has no star step, so no event row.
    if (starCount_ > 0) grantEventWinRewards(starCount_);
    ItemLevelQuest::countWonBubbles();
    // Last: the rows' events read the level that was won.
    wonLevel_ = level;
    // Must follow grantEventWinRewards: moved ahead of it, the events would see the next level
    // instead of the won one.
    LevelStore::setCurrentLevel(level + 1);
  });
  playSound("bd_adu_vector", false);

  std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(kSequenceDelay),
                                               engine::CallFunc::create([this] { showCoinStep(); })};
  // The cap of 3 keeps the index within the three stars. Counting from the report, the coins show
  // at 2.67 seconds and the stars start at 3.17, 3.67 and 4.17.
  for (int i = 0; i < 3 && i < starCount_; ++i) {
    steps.push_back(engine::DelayTime::create(kStarDelay));
    steps.push_back(engine::CallFunc::create([this, i] { dropStar(i); }));
  }
  // Runs on the popup itself, so the stopAllActions in goOn cancels whichever steps have not
  // happened yet.
  runAction(engine::Sequence::create(steps));
}

// Reached from the timed sequence and from goOn; the flag makes the second call do nothing. No
// coins are granted here, only shown.
void LayerLevelWin::showCoinStep() {
  if (coinStepShown_) return;
  coinStepShown_ = true;
  if (starPanelTimeline) starPanelTimeline->gotoFrameAndPlay(0, kCoinStepEndFrame, false);
  // The coins and the receipt were stored at the win.
  const int total = total_;
  setLabel(collectedLabel.get(), collected_);
  setLabel(rewardLabel.get(), reward_);
  setLabel(totalLabel.get(), total);
  // The counters show the coins now. The doubled share stays held until its
  // flight shows it (or the popup goes first).
  coinsHeld_.reset();
  if (!doubled_) return;
  // goOn sets leaving_ before it calls this, so a win that is skipped releases the doubled share
  // without the effect or the flight.
  if (leaving_) {
    doublingHeld_.reset();
    return;
  }

  const engine::Vec2 at = isTallScreen() ? kDoublingAtTall : kDoublingAt;
  if (engine::Node* doubling = createSlotLayout(kSlotDoubling)) {
    doubling->setPosition(at);
    addChild(doubling, kPopupEffectZ);
    if (engine::Timeline* t = runSlotLayoutTimeline(kSlotDoubling, doubling))
      t->gotoFrameAndPlay(0, kDoublingEndFrame, false);
  }
  // The pulse runs on the total label. Without one, an empty node added to the popup takes its
  // place, so the same timing still leads to the doubled share's flight.
  doublingPulse_ = totalLabel ? static_cast<engine::Node*>(totalLabel.get()) : engine::Node::create();
  if (doublingPulse_->getParent() == nullptr) addChild(doublingPulse_.get());
  doublingPulse_->runAction(
      engine::Sequence::create(engine::ScaleTo::create(kDoublingPulse, kDoublingScale),
                               engine::CallFunc::create([this, total] { setLabel(totalLabel.get(), total * 2); }),
                               engine::ScaleTo::create(kDoublingPulse, 1.0f), engine::CallFunc::create([this, at] {
                                 // The label switches to the doubled total after 0.3 seconds, at
                                 // full size, and the flight starts at 0.6. The hold may have been
                                 // released before then, and there is nothing left to fly.
                                 if (!doublingHeld_) return;
                                 doublingHeld_->fly(getParent(), at, coinCounterTarget(getParent()));
                                 doublingHeld_.reset();
                               })));
}

void LayerLevelWin::dropStar(int index) {
  // Comes before the null check, so the event rows appear with the first star even when the layout
  // lacks that star.
  if (index == 0) showEventRows();
  engine::Node* star = stars[static_cast<std::size_t>(index)].get();
  if (star == nullptr) return;
  star->setPositionY(star->getPositionY() + kStarDrop);
  star->setVisible(true);
  star->setScale(kStarStartScale);
  star->setOpacity(kStarStartOpacity);
  star->setRotation(kStarStartRotation);
  star->runAction(engine::Sequence::create(
      engine::EaseSineIn::create(engine::Spawn::create(
          engine::ScaleTo::create(kStarFall, 1.0f), engine::RotateTo::create(kStarFall, 0.0f),
          engine::MoveBy::create(kStarFall, {0, -kStarDrop}), engine::FadeTo::create(kStarFall, 255))),
      engine::CallFunc::create([this, index] { landStar(index); })));
}

// Reached only through dropStar's sequence, so the star exists. Plays the landing sound and
// particles, then shakes the whole panel for 0.2 seconds.
void LayerLevelWin::landStar(int index) {
  playSound("bd_con_just", false);
  engine::Node* star = stars[static_cast<std::size_t>(index)].get();
  for (std::size_t i = 0; i < std::size(kStarParticles); ++i)
    if (engine::ParticleSystem* p = addParticleEffect(star, kStarParticles[i], kStarParticlesAt, {0.5f, 0.5f}, 1.0f))
      p->setDuration(kStarParticleTimes[i]);
  engine::Node* panel = starPanel.get();
  // Each shake starts from rest: a shake cut short would otherwise leave its offset or stretch
  // behind, and the relative moves of the next one would build on it.
  panel->stopAllActions();
  panel->setPosition(0, 0);
  panel->setScale(1.0f);
  constexpr float kStep = 0.1f;
  panel->runAction(engine::Spawn::create(
      engine::JumpBy::create(2 * kStep, {0, 0}, 20, 1),
      engine::Sequence::create(engine::MoveBy::create(kStep, {-10, 0}), engine::MoveBy::create(kStep, {10, 0})),
      engine::Sequence::create(engine::ScaleTo::create(kStep, 0.98f, 1.02f), engine::ScaleTo::create(kStep, 1.0f))));
}

// Stores the events' shares at the win and makes the row layers now, though they are shown seconds
// later. The flag keeps a second call from paying twice. heldRows_ keeps the layers until
// showEventRows puts them on screen.
void LayerLevelWin::grantEventWinRewards(int starsWon) {
  if (rowsGranted_) return;
  rowsGranted_ = true;
  engine::KeyValueStore::getInstance()->transaction([&] {
    for (const EventRow& row : kEventRows) {
      const std::string name = getNameById(row.nameSlot);
      // Every event counts as running from one second left.
      if (row.secondsLeft() < 1 || (row.hasRoom != nullptr && !row.hasRoom())) {
        // The entry without a layer still carries the name, so showEventRows can remove an older
        // row of an event that has ended or is full.
        heldRows_.push_back({nullptr, name, false});
        continue;
      }
      if (row.beforeRow != nullptr) row.beforeRow(starsWon);
      engine::Layer* rowLayer = row.create();
      const bool jackpot = row.nameSlot == kSlotJackpotRow;
      // Five jackpot tickets make one free drop, stored with the ticket; the row
      // was made first, so it shows the full bar, then the drop after its flight.
      if (jackpot && SceneJackpotDrop::getTickets() >= kJackpotTicketsForDrop) {
        SceneJackpotDrop::addJackpotFreeDrops(1);
        // Empties the count: with 4 tickets held, the win's ticket makes 5, the row is built
        // showing 5, then one free drop is added and the count returns to 0.
        SceneJackpotDrop::addJackpotTickets(-SceneJackpotDrop::getTickets());
        if (auto* tickets = dynamic_cast<LayerJackpotTickets*>(rowLayer)) tickets->holdConversion();
      }
      heldRows_.push_back({rowLayer, name, jackpot});
    }
    // The sale has no row here; a win adds its stars to the sale's pending progress for as long as
    // the sale runs.
    if (LayerMagicalSale::getSecondsLeft() >= 1)
      LayerMagicalSale::setPendingProgress(starsWon + LayerMagicalSale::getPendingProgress());
  });
}

// Puts the prepared layers on screen and starts their effects; nothing is granted here. Called by
// the first star or by goOn, whichever comes first.
void LayerLevelWin::showEventRows() {
  if (rowsShown_) return;
  rowsShown_ = true;
  // Counts only the rows that are shown, so positions and flight delays have no gaps for events
  // that are not running.
  int shown = 0;
  for (const HeldRow& row : heldRows_) {
    // Every row's name is cleared, whether or not its event runs.
    if (engine::Node* old = getChildByName(row.name)) old->removeFromParent();
    if (!row.layer) continue;
    row.layer->setPosition(kRowX, rowY(shown));
    addChild(row.layer.get(), kEventRowZ, row.name);
    flyWinEventItem(shown);
    if (row.jackpot) showJackpotConversion(row.layer.get(), shown);
    ++shown;
  }
  heldRows_.clear();
}

float LayerLevelWin::rowY(int row) {
  // On a normal screen rows 0, 1 and 2 stand at 1201, 1091 and 981; on a tall one at 1361, 1251
  // and 1141.
  return kFirstRowY + (isTallScreen() ? kTallRowLift : 0) - kRowPitch * static_cast<float>(row);
}

void LayerLevelWin::showJackpotConversion(engine::Layer* jackpotRow, int row) {
  auto* tickets = dynamic_cast<LayerJackpotTickets*>(jackpotRow);
  // holdConversion was called only when the tickets became a free drop; any other jackpot row
  // keeps its ticket display.
  if (tickets == nullptr || !tickets->holdsConversion()) return;
  // After the row's flight has landed the row shows the free drop.
  const float after = static_cast<float>(row + 1) * kRowFlightStep + kRowFlightStart + kJackpotConversionAfterFlight;
  jackpotRow->runAction(engine::Sequence::create(engine::DelayTime::create(after),
                                                 engine::CallFunc::create([tickets] { tickets->showConversion(); })));
}

void LayerLevelWin::flyWinEventItem(int row) {
  const float y = rowY(row);
  // The delay runs on a node of its own, so stopping the popup's actions in goOn does not cancel a
  // flight that is already waiting.
  engine::Node* waiter = engine::Node::create();
  addChild(waiter);
  waiter->runAction(engine::Sequence::create(
      engine::DelayTime::create(static_cast<float>(row) * kRowFlightStep + kRowFlightStart),
      engine::CallFunc::create([this, y] {
        engine::ParticleSystem* p = engine::ParticleSystem::create(kRowFlightParticles);
        // If the particles cannot be loaded, an empty node flies instead, so the burst at the end
        // of the move still plays.
        engine::Node* flyer = p != nullptr ? static_cast<engine::Node*>(p) : engine::Node::create();
        // Starts 250 to the left of and 250 below the target, at x = 173 - 250 = -77, and rises
        // diagonally to the row.
        flyer->setPosition(kRowFlightX - kRowFlightFrom, y - kRowFlightFrom);
        addChild(flyer, kPopupEffectZ);
        flyer->runAction(engine::Sequence::create(
            engine::MoveTo::create(kRowFlight, {kRowFlightX, y}), engine::CallFunc::create([this, y] {
              if (engine::Node* burst = createSlotLayout(kSlotRowBurst)) {
                burst->setPosition(kRowFlightX, y);
                addChild(burst, kPopupEffectZ);
                if (engine::Timeline* t = runSlotLayoutTimeline(kSlotRowBurst, burst))
                  t->gotoFrameAndPlay(0, kRowBurstEndFrame, false);
                burst->runAction(
                    engine::Sequence::create(engine::DelayTime::create(kRowBurstShown), engine::RemoveSelf::create()));
              }
            }),
            engine::RemoveSelf::create()));
      }),
      engine::RemoveSelf::create()));
}

void LayerLevelWin::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // leaving_ lets one press through, so the level and the message are not handled twice. Both
  // buttons end up in goOn; the destination depends on the level, not on which of them was
  // pressed.
  if (!showButtonPress(sender, type) || leaving_) return;
  goOn();
}

void LayerLevelWin::goOn() {
  leaving_ = true;
  // A release before the sequence has shown the win shows it at once: the
  // coins, the doubled share, and the event rows of a win with stars.
  stopAllActions();
  showCoinStep();
  // Still held here means the coin step ran earlier and its pulse has not reached the flight. The
  // pulse is stopped first, then the hold is released so that the counters show the doubled share.
  if (doublingHeld_) {
    if (doublingPulse_) doublingPulse_->stopAllActions();
    doublingHeld_.reset();
  }
  if (starCount_ > 0) showEventRows();

  playSound("bd_she_profile", false);
  // The won level was stored with the win; a popup that was never reported goes on from the current level.
  if (wonLevel_ == 0) {
    wonLevel_ = LevelStore::getCurrentLevel();
    LevelStore::setCurrentLevel(wonLevel_ + 1);
  }
  const int next = wonLevel_ + 1;
  // Below level 50 every other press sends the message, starting with the first: pressCount 0
  // sends, 1 does not, 2 sends again.
  if (next >= kInterstitialEveryPressFrom || pressCount % 2 == 0) sendMessageToJava(kInterstitialMessage);
  ++pressCount;
  SceneHome::fromType = EnterFromWonLevel;
  if (next > kPlaySceneLevels) {
    engine::NotificationCenter::getInstance()->postNotification(kNotificationGoToLevel);
    return;
  }
  if (SceneGame* scene = SceneGame::createScene())
    engine::Director::getInstance()->replaceSceneWithFade(scene, kNextLevelFade);
}
