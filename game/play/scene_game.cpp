/*
 * Builds the scene a level is played in and answers three notifications while it runs. Its init
 * puts the play layer over the background, adds the video watcher and subscribes the handlers. The
 * static helpers take the scene and board as arguments and touch no instance state, so the level
 * editor scene runs the same logic with its own board. A watched video becomes a bubble count in
 * takeVideoExtraBubbles, which onVideoWatched then hands to the play layer.
 */
#include "game/minigames/node_mini_game_ticket.h"
#include "game/play/scene_game.h"

#include "engine/core/camera.h"
#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/ref.h"
#include "engine/sprites/sprite.h"
#include "game/board/layer_gameplay.h"
#include "game/core/name_table.h"
#include "game/core/node_video_watcher.h"
#include "game/home/item_coins.h"
#include "game/home/layer_settings_panel.h"
#include "game/home/scene_home.h"
#include "game/level/level_store.h"
#include "game/play/layer_continue_offer.h"
#include "game/play/layer_level_lost_popup.h"
#include "game/play/layer_quit_level_confirm.h"
#include "game/shop/layer_coin_store.h"
#include "game/shop/layer_extra_moves_video.h"

namespace {

constexpr int kClosedLevelTickets = 15;

// Seven levels share a picture; twelve pictures go round.
constexpr int kLevelsPerBackground = 7;
constexpr int kBackgroundCount = 12;
constexpr engine::Color3B kBackgroundTint{128, 128, 128};
constexpr float kHomeFade = 0.6f;
constexpr const char* kLosePopupName = "LayerLose";
constexpr int kSlotExtraMovesOffer = 2957;
constexpr int kThreeMoreBubbles = 3;
constexpr int kFiveMoreBubbles = 5;

}  // namespace

engine::Camera* SceneGame::camera = nullptr;

SceneGame* SceneGame::createScene() { return engine::createAutoreleased<SceneGame>(); }

SceneGame::~SceneGame() {
  // Another play scene may have stored its own camera here by now; clearing without the comparison
  // would drop that newer pointer.
  if (camera == getDefaultCamera()) camera = nullptr;
}

std::string SceneGame::backgroundFile(int level) {
  // Integer division groups the levels: level 6 gives picture 0, level 7 gives 1 and level 83
  // gives 11, while level 84 gives 12 and wraps back to 0.
  return "metadata/science" + std::to_string((level / kLevelsPerBackground) % kBackgroundCount) + ".jpg";
}

bool SceneGame::init() {
  if (!SceneBase::init()) return false;
  LayerSettingsPanel::playMenuMusic();

  // A missing picture leaves the scene without a background; the level still runs.
  if (engine::Sprite* background = engine::Sprite::create(backgroundFile(LevelStore::getCurrentLevel()))) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Anchored by its top centre and not scaled, so a picture taller than the screen loses its
    // lower part, never its top.
    background->setAnchorPoint({0.5f, 1.0f});
    background->setColor(kBackgroundTint);
    background->setPosition(visible.width / 2, visible.height);
    addChild(background);
  }

  // The member keeps its own reference beside the one held by the child list. It may stay null, so
  // onVideoWatched tests it before paying bubbles.
  gameplay = engine::createAutoreleased<LayerGameplay>();
  if (gameplay) addChild(gameplay.get());

  resetLevelPopups();

  engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
  centre->addObserver(this, &SceneGame::onGoHome, kNotificationGoToLevel);
  centre->addObserver(this, &SceneGame::onShowLose, kNotificationShowLose);
  addChild(NodeVideoWatcher::create());
  centre->addObserver(this, &SceneGame::onVideoWatched, kNotificationVideoWatched);
  camera = getDefaultCamera();
  return true;
}

// These are static members of the popup classes and outlive any scene. Without this reset a new
// level would start with the values the last one left.
void SceneGame::resetLevelPopups() {
  LayerContinueOffer::index = 0;
  LayerContinueOffer::showReopen = false;
  LayerExtraMovesVideo::hasShowAdd3 = false;
  LayerQuitLevelConfirm::hasPlayed = false;
}

void SceneGame::fadeHome() {
  // The current scene stays in place when no home scene can be made.
  if (SceneHome* home = SceneHome::createScene())
    engine::Director::getInstance()->replaceSceneWithFade(home, kHomeFade);
}

void SceneGame::openLosePopup(engine::Node* scene, const BoardInterface* board) {
  if (LayerLevelLostPopup* popup = LayerLevelLostPopup::create(board)) scene->addChild(popup, 0, kLosePopupName);
}

int SceneGame::takeVideoExtraBubbles(engine::Node* scene) {
  // The watcher keeps the kind of the request being answered; other kinds are paid by their own observers.
  int bubbles = 0;
  // A three-move request gives 3 and a five-move request gives 5. Other kinds return before the
  // lookup below, so an open offer is left alone.
  if (NodeVideoWatcher::type == VideoRequestThreeExtraMoves)
    bubbles = kThreeMoreBubbles;
  else if (NodeVideoWatcher::type == VideoRequestFiveExtraMoves)
    bubbles = kFiveMoreBubbles;
  else
    return 0;
  // The cast yields null when no such child exists or it has another type; the bubbles are still
  // returned then.
  if (auto* offer = dynamic_cast<LayerExtraMovesVideo*>(scene->getChildByName(getNameById(kSlotExtraMovesOffer))))
    offer->close();
  return bubbles;
}

void SceneGame::onGoHome(engine::Ref*) { fadeHome(); }

void SceneGame::onShowLose(engine::Ref*) { openLosePopup(this, gameplay.get()); }

void SceneGame::onVideoWatched(engine::Ref*) {
  const int bubbles = takeVideoExtraBubbles(this);
  if (bubbles > 0 && gameplay) gameplay->addExtraBubbles(bubbles);
}

void SceneGame::closeCallback() { NodeMiniGameTicket::levelTickets = kClosedLevelTickets; }
