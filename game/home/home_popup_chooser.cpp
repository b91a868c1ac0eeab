/*
 * Picks at most one popup per run for the home scene by walking an ordered table of rows and
 * opening the first that applies. A popup closed through removeHomePopupAfter posts a notification
 * that leads back through onCheckShowLayer into another run, so popups follow one another until
 * nothing applies or the visit's limit is reached. The static popupShown flag and showLayerTimes
 * counter carry this chain, and the first run on a scene resets both. Calls into the home scene's
 * own screens and holders go through hooks, which may be unset and are tested before use.
 */
#include "game/home/home_popup_chooser.h"

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/system/log.h"
#include "game/core/name_table.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/game_dream_dash.h"
#include "game/events/board/layer_monopoly.h"
#include "game/events/timed/layer_level_pass.h"
#include "game/events/timed/layer_level_pass_season_end.h"
#include "game/events/timed/layer_magic_pair.h"
#include "game/events/timed/layer_shell_event.h"
#include "game/events/timed/layer_tournament.h"
#include "game/events/timed/layer_tournament_start.h"
#include "game/events/timed/layer_treasure_wheel.h"
#include "game/guide/layer_guide.h"
#include "game/home/item_level_quest.h"
#include "game/home/layer_daily_reward.h"
#include "game/home/layer_rate_us.h"
#include "game/home/scene_home.h"
#include "game/house/game_villa.h"
#include "game/house/layer_villa_guide.h"
#include "game/house/layer_build.h"
#include "game/merge/scene_merge.h"
#include "game/minigames/layer_monkey_run.h"
#include "game/minigames/scene_jackpot_drop.h"
#include "game/shop/layer_double_by_video.h"
#include "game/shop/layer_flower_sale.h"
#include "game/shop/layer_magical_sale.h"
#include "game/shop/layer_piggy_bank.h"
#include "game/shop/layer_wonder_deals.h"
#include "game/shop/sales_offer_manager.h"

// Doubles as the gate of the chain: while it is false, a closing popup's notification starts no
// new run.
bool HomePopupChooser::popupShown = false;
int HomePopupChooser::showLayerTimes = 0;
HomePopupHooks HomePopupChooser::hooks;
std::vector<std::string> HomePopupChooser::requested;

namespace {

constexpr int kMostShownRuns = 2;
// The merge scene opens on the home scene under this name, as its map icon adds it.
constexpr const char* kMergeSceneName = "SceneMerge";
// The monkey run, magic pair, double by video and piggy bank slots give the child names their
// popups are added under; the others go to the holderOf hook to find the node a guide points at.
constexpr int kSlotMonkeyRun = 2898;
constexpr int kSlotMagicPair = 1855;
constexpr int kSlotDoubleByVideo = 3045;
constexpr int kSlotBuildButton = 3020;
constexpr int kSlotTreasureExpressIcon = 3010;
constexpr int kSlotJigsawIcon = 3013;
constexpr int kSlotMergeIcon = 3016;
constexpr int kSlotLevelQuest = 3017;
constexpr int kSlotMonthlyPassIcon = 3019;
constexpr int kSlotPiggyBank = 2964;

// Layer requests of the home scene.
constexpr int kLayerTreasureWheel = 12;
constexpr int kLayerAsiaJourney = 16;

// A screen that its own work has not built yet: the request is kept and logged.
void requestScreen(const std::string& what) {
  ENGINE_LOG_INFO("home popups: %s is not built yet", what.c_str());
  HomePopupChooser::requested.push_back(what);
}

void showEventLayer(SceneHome& home, int layer) {
  if (HomePopupChooser::hooks.showEventLayer)
    HomePopupChooser::hooks.showEventLayer(home, layer);
  else
    requestScreen("event layer " + std::to_string(layer));
}

bool isGuideVisible(SceneHome& home) {
  // An unset hook counts as no guide, so it does not hold back the level-start popup.
  return HomePopupChooser::hooks.isGuideVisible && HomePopupChooser::hooks.isGuideVisible(home);
}

// After a won level the next level's start popup, unless a guide shows.
void offerLevelStart(SceneHome& home) {
  if (SceneHome::fromType == EnterFromWonLevel && !isGuideVisible(home) && HomePopupChooser::hooks.showLevelStartPopup)
    HomePopupChooser::hooks.showLevelStartPopup(home);
}

// The five home guide steps, asked in order on the running home scene's overlay;
// the first that shows ends the row (it applies exactly when a step showed).
bool showHomeGuide() {
  // This serves as a row's applies test but shows the guide itself, which is why that row's open
  // does nothing. Calling it just to ask whether a guide is due would show one. Without a home
  // scene, a guide overlay or the holderOf hook the row does not apply.
  SceneHome* home = SceneHome::instance;
  LayerGuide* guide = LayerGuide::instance;
  if (!home || !guide || !HomePopupChooser::hooks.holderOf) return false;
  auto holder = [home](int slot) { return HomePopupChooser::hooks.holderOf(*home, slot); };
  // A step that showed must answer 0 on a later run, or the steps and rows after it are never
  // reached. The treasure express step does so by its setting: "te_guide" goes from 0 to 1 when it
  // shows, and the next call finds 1 where it needs 0.
  return guide->tryShowLevelQuestGuide(holder(kSlotLevelQuest)) != 0 ||
         guide->tryShowMergeGuide(holder(kSlotMergeIcon)) != 0 ||
         guide->tryShowMonthlyPassGuide(holder(kSlotMonthlyPassIcon)) != 0 ||
         guide->tryShowTreasureExpressGuide(holder(kSlotTreasureExpressIcon)) != 0 ||
         guide->tryShowJigsawGuide(holder(kSlotJigsawIcon)) != 0;
}

// The main popup's init marks it shown.
void openMonkeyRun(SceneHome& home) {
  if (LayerMonkeyRun* popup = LayerMonkeyRun::create()) home.addChild(popup, 0, getNameById(kSlotMonkeyRun));
}

// The order is the priority, and the flag after the name keeps a row out when the game has just
// started up. With the magical sale and the daily reward both due at start-up, the sale (true) is
// passed over and the daily reward (false) opens, provided no monkey run restart or home guide
// came first.
std::vector<HomePopupRow> makeRows() {
  return {
      {"monkey run again", false, [] { return LayerMonkeyRun::isRestart != 0; }, &openMonkeyRun},
      {"magical sale", true, &LayerMagicalSale::shouldAutoShow,
       [](SceneHome& home) {
         // The mark is set even when no hook is there to show the layer and the request is merely
         // recorded.
         LayerMagicalSale::markShownNow();
         showEventLayer(home, LayerKindMagicalSale);
       }},
      {"flower sale", true, &LayerFlowerSale::shouldAutoShow,
       [](SceneHome& home) {
         LayerFlowerSale::markShownNow();
         showEventLayer(home, LayerKindFlowerSale);
       }},
      {"home guides", false, &showHomeGuide, [](SceneHome&) {}},
      {"asia journey", true, &GameAsiaJourney::shouldAutoShow,
       [](SceneHome& home) {
         GameAsiaJourney::markShownNow();
         showEventLayer(home, kLayerAsiaJourney);
       }},
      {"wonder deals", true, &LayerWonderDeals::shouldAutoShow,
       [](SceneHome& home) {
         LayerWonderDeals::markShownNow();
         showEventLayer(home, LayerKindWonderDeals);
       }},
      {"daily reward", false, &LayerDailyReward::shouldAutoShow,
       [](SceneHome& home) {
         if (LayerDailyReward* reward = LayerDailyReward::create()) home.addChild(reward);
       }},
      {"sales offer", false, &SalesOfferManager::shouldAutoShow, [](SceneHome&) { SalesOfferManager::show(); }},
      {"treasure wheel", true, &LayerTreasureWheel::shouldAutoShow,
       [](SceneHome& home) {
         LayerTreasureWheel::markShownNow();
         showEventLayer(home, kLayerTreasureWheel);
       }},
      {"villa guide", false, &GameVilla::needsFirstGuide, [](SceneHome& home) { LayerVillaGuide::openOn(home); }},
      {"level pass season end", true, &LayerLevelPass::isSeasonOver,
       [](SceneHome& home) {
         if (LayerLevelPassSeasonEnd* popup = LayerLevelPassSeasonEnd::create())
           home.addChild(popup, 1, kLevelPassSeasonEndName);
       }},
      {"piggy bank", true, &LayerPiggyBank::shouldAutoShow,
       [](SceneHome& home) {
         if (LayerPiggyBank* bank = LayerPiggyBank::create()) home.addChild(bank, 0, getNameById(kSlotPiggyBank));
         LayerPiggyBank::markShownNow();
       }},
      {"rate us", true, &LayerRateUs::shouldAutoShow,
       [](SceneHome& home) {
         if (LayerRateUs* rate = LayerRateUs::create()) home.addChild(rate);
       }},
      {"tournament", true, &LayerTournament::shouldAutoShow,
       [](SceneHome& home) {
         if (!home.getChildByName(kTournamentStartName))
           if (LayerTournamentStart* start = LayerTournamentStart::create())
             home.addChild(start, 0, kTournamentStartName);
       }},
      {"merge game", true, &SceneMerge::shouldAutoShow,
       [](SceneHome& home) {
         if (!home.getChildByName(kMergeSceneName)) home.addChild(SceneMerge::create(), 0, kMergeSceneName);
       }},
      {"shell tower", true, &LayerShellEvent::shouldAutoShow,
       [](SceneHome& home) {
         LayerShellEvent::markShownNow();
         if (LayerShellEvent* tower = LayerShellEvent::create()) home.addChild(tower);
       }},
      {"12-square board", true, &LayerMonopoly::shouldAutoShow,
       [](SceneHome& home) {
         LayerMonopoly::markShownNow();
         // The mark above is already set, and the run still counts as having opened something, so
         // no later row gets a turn.
         if (home.getChildByName(kMonopolyScreenName)) return;
         if (LayerMonopoly* board = LayerMonopoly::create()) home.addChild(board, 0, kMonopolyScreenName);
       }},
      {"jackpot", true, &SceneJackpotDrop::shouldAutoShow,
       [](SceneHome&) {
         SceneJackpotDrop::markShownNow();
         // This row replaces the whole scene instead of adding a child to home.
         if (engine::Scene* board = SceneJackpotDrop::createScene())
           engine::Director::getInstance()->replaceSceneWithFade(board, SceneHome::kFadeSeconds);
       }},
      {"magic pair", true, &LayerMagicPair::shouldAutoShow,
       [](SceneHome& home) {
         LayerMagicPair::markShownNow();
         if (LayerMagicPair* screen = LayerMagicPair::create()) home.addChild(screen, 0, getNameById(kSlotMagicPair));
       }},
      {"monkey run", true, &LayerMonkeyRun::shouldAutoShow, &openMonkeyRun},
      {"dream dash", true, &GameDreamDash::shouldAutoShow,
       [](SceneHome& home) {
         GameDreamDash::markShownNow();
         showEventLayer(home, GameDreamDash::openLayerKind());
       }},
      {"double by video", true, &LayerDoubleByVideo::shouldAutoShow,
       [](SceneHome& home) {
         // An offer already open is not added twice; the run still counts as shown.
         const std::string name = getNameById(kSlotDoubleByVideo);
         if (home.getChildByName(name)) return;
         if (LayerDoubleByVideo* offer = LayerDoubleByVideo::create()) home.addChild(offer, 0, name);
       }},
  };
}

// Nothing applied: the build button's guide when it is due, else the level-start popup after a won level.
void finalChoice(SceneHome& home) {
  // Clearing the flag here ends the chain. On the guide path below it stays true, so the run is
  // counted and the next notification chooses again, whether or not the guide showed.
  if (!LayerBuild::needsButtonGuide() || GameVilla::isShow) {
    HomePopupChooser::popupShown = false;
    offerLevelStart(home);
    return;
  }
  engine::Node* holder =
      HomePopupChooser::hooks.holderOf ? HomePopupChooser::hooks.holderOf(home, kSlotBuildButton) : nullptr;
  if (LayerGuide::instance) LayerGuide::instance->tryShowHomeBuildGuide(holder);
}

// The first run on a scene starts its visit; the scene drops its observers when it goes.
void startVisitOnce(SceneHome& home) {
  // A refused registration marks a repeat run, which must keep the flag and the counter; resetting
  // them each time would lift the visit's limit. The callback holds home by reference, so it must
  // not outlive the scene.
  const bool added = engine::NotificationCenter::getInstance()->addObserver(
      &home, kNotificationCheckShowLayer, [&home](engine::Ref*) { HomePopupChooser::onCheckShowLayer(home); });
  if (!added) return;
  HomePopupChooser::popupShown = false;
  HomePopupChooser::showLayerTimes = 0;
}

}  // namespace

std::vector<HomePopupRow>& HomePopupChooser::rows() {
  // Built on the first call and shared from then on, so a row changed through the reference stays
  // changed. Adding or removing rows from within an applies test would break the loop in
  // chooseHomePopup.
  static std::vector<HomePopupRow> table = makeRows();
  return table;
}

void removeHomePopupAfter(engine::Node* popup, float delay) {
  // The popup must not be null. It is still attached to its parent when the notification goes out,
  // because the removal is the last step of the sequence.
  popup->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([] {
                                              engine::NotificationCenter::getInstance()->postNotification(
                                                  kNotificationCheckShowLayer);
                                            }),
                                            engine::RemoveSelf::create()));
}

void HomePopupChooser::onCheckShowLayer(SceneHome& home) {
  if (popupShown) chooseHomePopup(home);
}

void chooseHomePopup(SceneHome& home) {
  // Has to come first, because on a new scene it clears the flag and counter that the rest of the
  // run sets and reads.
  startVisitOnce(home);
  // A level quest's reward about to be handed out holds everything back, the shield too.
  if (ItemLevelQuest::rewardPending) {
    // With the flag up, a later notification tries again; returning before the count means the
    // wait uses up none of the visit's runs.
    HomePopupChooser::popupShown = true;
    return;
  }
  if (HomePopupChooser::hooks.disableTouchShield) HomePopupChooser::hooks.disableTouchShield(home);
  HomePopupChooser::popupShown = true;
  // The count is compared before it is raised, so three counted runs pass with 0, 1 and 2, and the
  // fourth finds 3 and offers just the level start.
  if (HomePopupChooser::showLayerTimes > kMostShownRuns) {
    HomePopupChooser::popupShown = false;
    offerLevelStart(home);
  } else {
    bool opened = false;
    for (const HomePopupRow& row : HomePopupChooser::rows()) {
      // Tested before applies, so a skipped row is not even asked.
      if (row.needsReturn && SceneHome::fromType == EnterFromStartUp) continue;
      if (!row.applies()) continue;
      ENGINE_LOG_INFO("home popups: %s", row.name);
      // Nothing below uses home once a row has opened, so a row may replace the scene.
      row.open(home);
      opened = true;
      break;
    }
    if (!opened) finalChoice(home);
  }
  // After a mini game the chain stops at one choice: the flag drops even if a popup opened, its
  // closing starts no new run, and the counter stays as it was.
  if (SceneHome::fromType == EnterFromMiniGame)
    HomePopupChooser::popupShown = false;
  else if (HomePopupChooser::popupShown)
    ++HomePopupChooser::showLayerTimes;
}
