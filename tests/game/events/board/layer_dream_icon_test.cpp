/*
 * Drives a LayerDreamIcon bound to a hand-built button tree and checks when the holder shows, what
 * the countdown and the dice badge read, and which layer a tap asks for. The tests steer the icon
 * through stored settings and through statics that SetUp puts back to -1. A value changed after
 * bind() shows up only once enough frames have been ticked for the icon's one-second refresh.
 */
#include "game/events/board/layer_dream_icon.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/events/board/game_dream_dash.h"
#include "game/home/scene_home.h"
#include "tests/support/engine_fixture.h"

namespace {

class DreamIcon : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Statics outlive a test, so a run or a requested layer left by one test would leak into the
    // next.
    GameDreamDash::endTime = -1;
    SceneHome::layerToShow = -1;
  }
  // The holder as the map lays it out: the button with its countdown and dice badge.
  LayerDreamIcon* bind() {
    engine::Scene* scene = runScene();
    holder = engine::Node::create();
    scene->addChild(holder);
    button = engine::ui::Button::create();
    button->setName("Button_booster");
    button->setContentSize(engine::Size(100, 100));
    holder->addChild(button);
    engine::Node* timeHolder = engine::Node::create();
    timeHolder->setName("Node_collected");
    button->addChild(timeHolder);
    countdown = engine::ui::Text::create("", "", 24);
    countdown->setName("Text_time");
    timeHolder->addChild(countdown);
    badge = engine::Node::create();
    badge->setName("Sprite_ready");
    button->addChild(badge);
    badgeText = engine::ui::Text::create("", "", 18);
    badgeText->setName("Text");
    badge->addChild(badgeText);
    LayerDreamIcon* icon = LayerDreamIcon::create();
    icon->bindNode(holder, scene);
    return icon;
  }
  engine::Node* holder = nullptr;
  engine::ui::Button* button = nullptr;
  engine::ui::Text* countdown = nullptr;
  engine::Node* badge = nullptr;
  engine::ui::Text* badgeText = nullptr;
};

TEST_F(DreamIcon, ShownOnlyWhileARunIsOnWithItsCountdownAndDice) {
  bind();
  EXPECT_FALSE(holder->isVisible());
  EXPECT_EQ(countdown->getString(), "00:00:00");
  EXPECT_EQ(badgeText->getString(), "3");

  // A run starts: the icon shows within a second; 12 tickets count as 3 more dice.
  setDoubleSetting(kDreamDashEndKey, getNowSecs() + 3600.0);
  // With the static back at -1 the newly stored end time is picked up.
  GameDreamDash::endTime = -1;
  setIntSetting("dream_ticket", 12);
  // 61 frames are just over a second at 60 a second, enough for one refresh.
  tick(61);
  EXPECT_TRUE(holder->isVisible());
  // About 3599 seconds are left by now, so only hours and minutes are compared.
  EXPECT_EQ(countdown->getString().substr(0, 5), "00:59");
  EXPECT_EQ(badgeText->getString(), "6");

  GameDreamDash::setDiceCount(0);
  setIntSetting("dream_ticket", 0);
  tick(61);
  EXPECT_FALSE(badge->isVisible());
}

TEST_F(DreamIcon, ATapOpensTheTrackFirstThenTheBoard) {
  setDoubleSetting(kDreamDashEndKey, getNowSecs() + 3600.0);
  bind();
  tapCentre(button);
  EXPECT_EQ(SceneHome::layerToShow, LayerKindDreamDashTrack);
  // Until this flag is set a tap leads to the track; afterwards the same tap leads to the board.
  setBoolSetting("showDreamDashLevelGuide", true);
  tapCentre(button);
  EXPECT_EQ(SceneHome::layerToShow, LayerKindDreamDash);
}

}  // namespace
