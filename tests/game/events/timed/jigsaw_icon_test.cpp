/*
 * Binds the jigsaw's icon to a hand-built holder and checks what the holder shows and what a touch
 * does. The inputs are two pieces of shared state: the stored config text, which starts with
 * tickets and dice, and the static LayerJigsaw::endTime. Both must be set before bindNode, because
 * the tests read visibility and badge text straight after it. The badge counts every ten tickets
 * as two dice in advance, and the touch test confirms that the opened screen then really holds
 * that number.
 */
#include "game/events/timed/jigsaw_icon.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_jigsaw.h"
#include "tests/game/events/timed/jigsaw_fixture.h"

namespace {

// A holder shaped like the home map's: the button, its countdown and its dice badge.
engine::Node* makeHolder(engine::ui::Text*& countdown, engine::ui::Text*& badgeCount) {
  // Both texts bear the name "Text", so only their parents, Node_collected for the countdown and
  // Sprite_ready for the badge, tell them apart. The holder has no parent when it is returned; the
  // caller adds it to the scene.
  engine::Node* holder = engine::Node::create();
  auto* button = engine::ui::Button::create();
  holder->addChild(button, 0, "Button_booster");
  engine::Node* timer = engine::Node::create();
  button->addChild(timer, 0, "Node_collected");
  countdown = engine::ui::Text::create("", "", 20);
  timer->addChild(countdown, 0, "Text");
  engine::Node* badge = engine::Node::create();
  button->addChild(badge, 0, "Sprite_ready");
  badgeCount = engine::ui::Text::create("", "", 20);
  badge->addChild(badgeCount, 0, "Text");
  return holder;
}

class JigsawIconTest : public quillow::test::JigsawFixture {
 protected:
  // A holder on the scene with its icon bound; the badge's count text out.
  engine::Node* placeIcon(engine::ui::Text*& badgeCount) {
    engine::ui::Text* countdown = nullptr;
    engine::Node* holder = makeHolder(countdown, badgeCount);
    scene->addChild(holder);
    JigsawIcon::create()->bindNode(holder, scene);
    return holder;
  }
};

TEST_F(JigsawIconTest, ShowsWhileRunningWithTheDiceTheScreenWillHold) {
  struct Case {
    const char* config;
    bool running;
    bool holderShown, badgeShown;
    const char* count;
  };
  // The count is the dice plus two for each full ten tickets: 29 tickets and 1 die give 1 + 2 * 2
  // = 5. The last case shows that the badge keeps its own visible flag when the run is over; it is
  // the holder that hides it.
  const Case cases[] = {
      // Ten tickets are two dice once the screen opens.
      {"10*0", true, true, true, "2"}, {"9*0", true, true, false, "0"},  {"29*1", true, true, true, "5"},
      {"0*3", true, true, true, "3"},  {"0*3", false, false, true, "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    storeConfig(c.config);
    LayerJigsaw::endTime = c.running ? getNowSecs() + 3600 : getNowSecs() - 1;
    engine::ui::Text* countdown = nullptr;
    engine::ui::Text* badgeCount = nullptr;
    engine::Node* holder = makeHolder(countdown, badgeCount);
    scene->addChild(holder);
    JigsawIcon* icon = JigsawIcon::create();
    icon->bindNode(holder, scene);
    EXPECT_EQ(icon->getParent(), scene);
    EXPECT_EQ(icon->getName(), "Holder_jigsaw");
    EXPECT_EQ(holder->isVisible(), c.holderShown);
    ASSERT_NE(icon->badge(), nullptr);
    EXPECT_EQ(icon->badge()->isVisible(), c.badgeShown);
    EXPECT_EQ(badgeCount->getString(), c.count);
    if (c.running) {
      EXPECT_FALSE(countdown->getString().empty());
    }
    // The icon is a child of the scene and not of the holder, so removing the holder alone would
    // leave the icon bound in the next case.
    holder->removeFromParent();
    icon->removeFromParent();
  }
}

TEST_F(JigsawIconTest, HidesOnTheTickThatEndsTheRun) {
  storeConfig("0*2");
  LayerJigsaw::endTime = getNowSecs() + 2;
  engine::ui::Text* badgeCount = nullptr;
  engine::Node* holder = placeIcon(badgeCount);
  EXPECT_TRUE(holder->isVisible());
  // The end is moved into the past instead of waiting for it. The 70 ticks are a little over one
  // second, so an update made once a second has run, and the holder must hide without a second
  // bindNode.
  LayerJigsaw::endTime = getNowSecs() - 1;
  tick(70);
  EXPECT_FALSE(holder->isVisible());
}

// The touch opens the screen on the home scene, which turns the tickets into dice.
TEST_F(JigsawIconTest, ATouchOpensTheScreenBesideTheIcon) {
  storeConfig("12*1");
  LayerJigsaw::endTime = getNowSecs() + 3600;
  engine::ui::Text* badgeCount = nullptr;
  engine::Node* holder = placeIcon(badgeCount);
  holder->setPosition(engine::Vec2(100, 100));
  EXPECT_EQ(badgeCount->getString(), "3");
  auto* button = holder->getChildByName("Button_booster");
  // The button was made without a picture, so it gets a size for the tap to land on.
  button->setContentSize(engine::Size(80, 80));
  tapCentre(button);
  auto* screen = dynamic_cast<LayerJigsaw*>(scene->getChildByName("LayerJigsaw"));
  ASSERT_NE(screen, nullptr);
  // Twelve tickets and one die have become 1 + 2 = 3 dice with 2 tickets left, the number that the
  // badge promised before the touch.
  EXPECT_EQ(LayerJigsaw::getDice(), 3);
  EXPECT_EQ(LayerJigsaw::getTickets(), 2);
}

}  // namespace
