/*
 * Enters the play scene at a chosen level and checks what it sets up and how it answers from
 * outside: notifications that open popups or lead home, and finished videos that add shots. Much
 * of the state involved is static or held by singletons, so the fixture resets the video watcher,
 * the music id, the director and the notification center around the tests. A test sets its static
 * state first, enters a level, then posts or ticks and looks at the scene's children.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/ref.h"
#include "engine/sprites/sprite.h"
#include "engine/system/audio.h"
#include "game/board/layer_gameplay.h"
#include "game/core/name_table.h"
#include "game/core/node_video_watcher.h"
#include "game/core/settings.h"
#include "game/home/layer_settings_panel.h"
#include "game/level/level_store.h"
#include "game/play/layer_continue_offer.h"
#include "game/play/layer_level_lost_popup.h"
#include "game/play/layer_quit_level_confirm.h"
#include "game/play/node_shots_counter.h"
#include "game/play/scene_game.h"
#include "game/home/item_coins.h"
#include "game/shop/layer_coin_store.h"
#include "game/shop/layer_extra_moves_video.h"
#include "tests/support/asset_fixture.h"

namespace {

class PlayScene : public AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    // The watcher's request and finish flag are static; a leftover pair from another test could
    // pay shots in this one.
    NodeVideoWatcher::type = VideoRequestNone;
    NodeVideoWatcher::isWatchFinish = false;
    // -1 stands for no music started, which the music test uses as its starting point.
    LayerSettingsPanel::musicId = -1;
  }
  void TearDown() override {
    // The scene is released before the singletons are reset, so it is not kept alive past the
    // director and notification center state it was run with.
    scene = nullptr;
    engine::Director::getInstance()->reset();
    engine::NotificationCenter::getInstance()->reset();
    NodeVideoWatcher::type = VideoRequestNone;
    NodeVideoWatcher::isWatchFinish = false;
    AssetFixture::TearDown();
  }
  SceneGame* enter(int level) {
    // The level has to be stored before createScene, which takes no argument and finds the level
    // there.
    LevelStore::setCurrentLevel(level);
    scene = SceneGame::createScene();
    runScene(scene.get());
    return scene.get();
  }
  static std::string running() { return engine::Director::getInstance()->getRunningScene()->getTypeName(); }

  engine::RefPtr<SceneGame> scene;
};

TEST_F(PlayScene, SevenLevelsShareABackgroundAndTwelveGoRound) {
  // The file number is level / 7, taken modulo 12. Level 6 gives 0, level 7 gives 1, level 83
  // gives 11, and level 84 gives 12, which wraps to 0. The cases sit on both sides of the two
  // borders.
  const struct {
    int level;
    const char* file;
  } cases[] = {{6, "metadata/science0.jpg"},
               {7, "metadata/science1.jpg"},
               {83, "metadata/science11.jpg"},
               {84, "metadata/science0.jpg"}};
  for (const auto& c : cases) EXPECT_EQ(SceneGame::backgroundFile(c.level), c.file) << c.level;

  enter(7);
  engine::Sprite* background = nullptr;
  // The background has no name to look up, so the first sprite among the children is taken.
  for (engine::Node* child : scene->getChildren())
    if (background == nullptr) background = dynamic_cast<engine::Sprite*>(child);
  ASSERT_NE(background, nullptr);
  const auto& children = scene->getChildren();
  // Children with equal z-order are drawn in list order, so the earlier position is what puts the
  // picture behind the board.
  EXPECT_LT(std::find(children.begin(), children.end(), background),
            std::find(children.begin(), children.end(), scene->gameplay.get()))
      << "drawn under the board";
  EXPECT_EQ(background->getTextureName(), "metadata/science1.jpg");
  // Anchored at its top centre, the picture hangs down from this point; a taller or shorter image
  // would still meet the same upper edge.
  EXPECT_EQ(background->getAnchorPoint(), (engine::Vec2{0.5f, 1.0f}));
  EXPECT_EQ(background->getPosition(), (engine::Vec2{360, 1280}));
  EXPECT_EQ(background->getColor(), (engine::Color3B{128, 128, 128}));
  ASSERT_NE(scene->gameplay, nullptr);
  EXPECT_EQ(scene->gameplay->getParent(), scene.get());
  EXPECT_EQ(SceneGame::camera, scene->getDefaultCamera());
}

TEST_F(PlayScene, MenuMusicStartsOnceAndNotWhenSwitchedOff) {
  // The setting works in reverse: 1 keeps the music silent and 0 lets it play.
  setIntSetting("amusic", 1);
  enter(1);
  EXPECT_EQ(LayerSettingsPanel::musicId, -1);
  setIntSetting("amusic", 0);
  enter(2);
  const int music = LayerSettingsPanel::musicId;
  EXPECT_NE(music, -1);
  enter(3);
  EXPECT_EQ(LayerSettingsPanel::musicId, music) << "still playing: not started again";
}

TEST_F(PlayScene, ANewLevelResetsThePopupsState) {
  // These statics outlive a scene, so they are given used-up values here and entering a level has
  // to bring them back to their starting state.
  LayerContinueOffer::index = 3;
  LayerContinueOffer::showReopen = true;
  LayerExtraMovesVideo::hasShowAdd3 = true;
  LayerQuitLevelConfirm::hasPlayed = true;
  enter(2);
  EXPECT_EQ(LayerContinueOffer::index, 0);
  EXPECT_FALSE(LayerContinueOffer::showReopen);
  EXPECT_FALSE(LayerExtraMovesVideo::hasShowAdd3);
  EXPECT_FALSE(LayerQuitLevelConfirm::hasPlayed);
}

TEST_F(PlayScene, GoToLevelFadesHome) {
  enter(5);
  engine::NotificationCenter::getInstance()->postNotification(kNotificationGoToLevel);
  tick();
  // The home scene is already the running one after a single tick, while the fade still goes on
  // for the rest of its 0.6 s, or 36 ticks.
  EXPECT_EQ(running(), "SceneHome");
  EXPECT_TRUE(engine::Director::getInstance()->isFading());
  tick(36);
  EXPECT_FALSE(engine::Director::getInstance()->isFading()) << "0.6 s later the play scene is gone";
}

TEST_F(PlayScene, TheCoinStoreOpensUnderItsName) {
  enter(2);
  engine::NotificationCenter::getInstance()->postNotification(kNotificationShowCoinsStore);
  auto* store = dynamic_cast<LayerCoinStore*>(scene->getChildByName(getNameById(2959)));
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->getLocalZOrder(), 1);
}

TEST_F(PlayScene, EveryShowLoseAddsALosePopup) {
  enter(2);
  // Nothing merges repeated requests: two posts have to give two popups side by side, both under
  // the same name.
  engine::NotificationCenter::getInstance()->postNotification(kNotificationShowLose);
  engine::NotificationCenter::getInstance()->postNotification(kNotificationShowLose);
  int popups = 0;
  for (engine::Node* child : scene->getChildren())
    popups += child->getName() == "LayerLose" && dynamic_cast<LayerLevelLostPopup*>(child) != nullptr ? 1 : 0;
  EXPECT_EQ(popups, 2);
}

TEST_F(PlayScene, ExtraBubbleVideosPayOnlyTheirOwnRequest) {
  // Only the two extra-moves requests add shots. The five-shot case runs without an open offer, to
  // show that paying does not depend on one; the free-coins and empty requests must leave both the
  // counter and the offer alone.
  const struct {
    VideoRequestType kind;
    int extraShots;
    bool offerOpen;
  } cases[] = {{VideoRequestThreeExtraMoves, 3, true},
               {VideoRequestFiveExtraMoves, 5, false},
               {VideoRequestFreeCoins, 0, true},
               {VideoRequestNone, 0, true}};
  for (const auto& c : cases) {
    enter(2);
    ASSERT_NE(scene->gameplay, nullptr);
    // Held, so that a closed offer can still be asked where it is.
    engine::RefPtr<LayerExtraMovesVideo> offer = engine::createAutoreleased<LayerExtraMovesVideo>();
    if (c.offerOpen) scene->addChild(offer.get(), 0, getNameById(2957));
    const int before = scene->gameplay->shotsCounter->shotsLeft;
    // The request kind says what a finished video is worth, so it is set before the finish flag is
    // raised.
    NodeVideoWatcher::type = c.kind;
    NodeVideoWatcher::isWatchFinish = true;
    // The watcher looks once a second; the added shots count when their animation ends.
    tick(300);
    EXPECT_EQ(scene->gameplay->shotsCounter->shotsLeft, before + c.extraShots) << c.kind;
    const bool paid = c.extraShots > 0;
    if (c.offerOpen) {
      EXPECT_EQ(offer->getParent() == nullptr, paid) << c.kind << ": a paid video closes the offer";
    }
    // A repeated report without a new request pays nothing.
    NodeVideoWatcher::isWatchFinish = true;
    tick(300);
    EXPECT_EQ(scene->gameplay->shotsCounter->shotsLeft, before + c.extraShots) << c.kind;
  }
}

TEST_F(PlayScene, ALevelWithoutABoardStillRuns) {
  // No board exists for this level number, so the gameplay pointer stays null and code that uses
  // it has to allow for that.
  enter(9999);
  EXPECT_EQ(scene->gameplay, nullptr);
  EXPECT_EQ(LayerGameplay::instance, nullptr);
  tick(10);
  EXPECT_EQ(running(), "SceneGame");
}

}  // namespace
