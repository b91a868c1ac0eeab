/*
 * Sets up the level editor's scene and forwards its notifications to the static helpers of
 * SceneGame. Its init mirrors the play scene's, including the popup reset, but puts the editor
 * board over a fixed picture. Going home, losing and paying video bubbles therefore behave as in
 * play, with the editor board as the target.
 */
#include "game/play/scene_level_editor.h"

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/sprites/sprite.h"
#include "game/core/node_video_watcher.h"
#include "game/editor/layer_editor_board.h"
#include "game/play/scene_game.h"

engine::Camera* SceneLevelEditor::camera = nullptr;

SceneLevelEditor* SceneLevelEditor::createScene() { return engine::createAutoreleased<SceneLevelEditor>(); }

SceneLevelEditor::~SceneLevelEditor() {
  // Cleared just when it still points at this scene's camera, so a later editor scene's pointer
  // survives.
  if (camera == getDefaultCamera()) camera = nullptr;
}

bool SceneLevelEditor::init() {
  if (!SceneBase::init()) return false;
  // The fixed picture, centred and stretched to the visible height; a missing one leaves none.
  if (engine::Sprite* background = engine::Sprite::create(kBackgroundFile)) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    background->setPosition(visible.width / 2, visible.height / 2);
    const float height = background->getContentSize().height;
    // The check avoids dividing by zero. A picture 500 high on a visible height of 1000 gets a
    // vertical scale of 2; its width is not stretched.
    if (height > 0) background->setScaleY(visible.height / height);
    addChild(background);
  }
  board = LayerEditorBoard::create();
  if (board) addChild(board.get());

  SceneGame::resetLevelPopups();
  engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
  centre->addObserver(this, &SceneLevelEditor::onGoHome, kNotificationGoToLevel);
  centre->addObserver(this, &SceneLevelEditor::onShowLose, kNotificationShowLose);
  addChild(NodeVideoWatcher::create());
  centre->addObserver(this, &SceneLevelEditor::onVideoWatched, kNotificationVideoWatched);
  camera = getDefaultCamera();
  return true;
}

void SceneLevelEditor::onGoHome(engine::Ref*) { SceneGame::fadeHome(); }

void SceneLevelEditor::onShowLose(engine::Ref*) { SceneGame::openLosePopup(this, board.get()); }

void SceneLevelEditor::onVideoWatched(engine::Ref*) {
  const int bubbles = SceneGame::takeVideoExtraBubbles(this);
  // The board is null when its creation failed, and a count of 0 means the video was for something
  // else.
  if (bubbles > 0 && board) board->addExtraBubbles(bubbles);
}
