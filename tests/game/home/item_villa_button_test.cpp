/*
 * Covers what the villa button does when bound and when touched: binding moves its holder down on
 * tall screens, and touches tint the button and, on release, post show_villa_view. Touch events
 * are passed straight to onTouch, and the tests watch the position, the colour and a count of the
 * notifications.
 */
#include "game/home/item_villa_button.h"

#include <gtest/gtest.h>

#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/log_capture.h"

namespace {

class VillaButton : public quillow::test::EngineFixture {
 protected:
  void TearDown() override {
    // The tall screen flag is global and outlives the scene, so it goes back to 0 for the tests
    // that follow.
    setTallScreen(0);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    EngineFixture::TearDown();
  }
  testing_support::LogCapture log;  // the sample assets have no sounds
};

TEST_F(VillaButton, MovesDownOnTallScreens) {
  for (bool tall : {false, true}) {
    SCOPED_TRACE(tall);
    // Set before bindNode, which places the holder by it. On a tall screen the holder ends at 1100
    // - 160 = 940, with x unchanged.
    setTallScreen(tall ? 1 : 0);
    engine::Scene* scene = runScene();
    engine::Node* holder = engine::LayoutReader::createNode(getNameById(1013));
    ASSERT_NE(holder, nullptr);
    holder->setPosition(engine::Vec2(70, 1100));
    scene->addChild(holder);
    ItemVillaButton::create()->bindNode(holder, scene);
    EXPECT_EQ(holder->getPosition(), engine::Vec2(70, tall ? 940 : 1100));
  }
}

// Grey while pressed, white again on a cancel or a release; only a release of
// the villa tag asks for the villa view.
TEST_F(VillaButton, AReleaseAsksForTheVillaView) {
  int asked = 0;
  engine::NotificationCenter::getInstance()->addObserver(this, "show_villa_view", [&asked](engine::Ref*) { ++asked; });
  engine::Scene* scene = runScene();
  engine::Node* holder = engine::LayoutReader::createNode(getNameById(1013));
  scene->addChild(holder);
  ItemVillaButton* item = ItemVillaButton::create();
  item->bindNode(holder, scene);
  auto* button = dynamic_cast<engine::ui::Widget*>(childBySlot(holder, 897));
  ASSERT_NE(button, nullptr);
  const engine::Color3B grey(180, 180, 180);
  const engine::Color3B white(255, 255, 255);
  item->onTouch(button, engine::ui::TouchEventType::BEGAN);
  EXPECT_EQ(button->getColor(), grey);
  // A cancel has to restore the colour as a release does, or the button would stay grey after the
  // finger slides off.
  item->onTouch(button, engine::ui::TouchEventType::CANCELED);
  EXPECT_EQ(button->getColor(), white);
  EXPECT_EQ(asked, 0);
  item->onTouch(button, engine::ui::TouchEventType::BEGAN);
  item->onTouch(button, engine::ui::TouchEventType::ENDED);
  EXPECT_EQ(button->getColor(), white);
  EXPECT_EQ(asked, 1);
  // Only the tag changes on the same widget, so it is the tag that decides whether a release posts
  // the request.
  button->setTag(3);
  item->onTouch(button, engine::ui::TouchEventType::ENDED);
  EXPECT_EQ(asked, 1) << "another tag asks nothing";
}

}  // namespace
