/*
 * Checks the home screen's lives counter and the lives popup against values written straight into
 * the settings. A typical test stores a number of lives, a refill start and perhaps an end of
 * unlimited lives, then binds or opens the view, which must show that state at once. Ticks move
 * the time on: 60 of them make one second, and a refill takes 1800 seconds. The popup fixture
 * builds on the counter fixture, shares its scene, and swaps the label lookup for one inside the
 * popup's panel.
 */
#include "game/home/item_lives_icon.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "engine/system/clock.h"
#include "engine/ui/text.h"
#include "game/core/game_clock.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/home/layer_lives.h"
#include "game/play/layer_item_activate.h"
#include "tests/support/engine_fixture.h"

namespace {

class LivesCounter : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    loadLanguageTable();
    scene = runScene();
  }
  // A counter bound to its layout on the scene.
  ItemLivesIcon* bind() {
    // The holder is placed and added to the scene before the icon binds to it. The checks read the
    // texts through this pointer, so label() follows the counter that was bound last.
    holder = engine::LayoutReader::createNode(getNameById(900));
    EXPECT_NE(holder, nullptr);
    holder->setPosition(200, 1200);
    scene->addChild(holder);
    ItemLivesIcon* icon = ItemLivesIcon::create();
    icon->bindNode(holder, scene);
    return icon;
  }
  engine::ui::Text* label(const char* name) const { return holder->getChildByName<engine::ui::Text>(name); }
  static void lives(int n, int refillStartedAgo) {
    // A negative refillStartedAgo stores 0, the value that stands for no refill running; otherwise
    // the start lies that many seconds in the past.
    setIntSetting(kLivesKey, n);
    setIntSetting(kLivesRefillStartKey, refillStartedAgo < 0 ? 0 : getNowSecs() - refillStartedAgo);
  }

  engine::Scene* scene = nullptr;
  engine::Node* holder = nullptr;
};

TEST_F(LivesCounter, TimeAndCountByState) {
  struct Case {
    const char* name;
    int lives;
    int refillStartedAgo;  // -1: no refill running
    int unlimitedSeconds;
    const char* count;
    float rotation;
    std::string time;
  };
  // The counting row has used 100 of 1800 seconds, so 1700 are left: 28 minutes 20 seconds.
  // Unlimited lives outrank the two stored ones: the count becomes an 8 turned by 90 degrees,
  // which reads as an infinity sign, and 3725 seconds show with an hour part.
  const Case cases[] = {
      {"full", 5, -1, 0, "5", 0, getStringById(9)},
      {"counting", 3, 100, 0, "3", 0, "28:20"},
      {"no countdown below five", 4, -1, 0, "4", 0, "00:00"},
      {"unlimited", 2, -1, 3725, "8", 90, "01:02:05"},
  };
  ASSERT_EQ(getStringById(9), "Full");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lives(c.lives, c.refillStartedAgo);
    setIntSetting(kUnlimitedLivesEndKey, c.unlimitedSeconds ? getNowSecs() + c.unlimitedSeconds : 0);
    ItemLivesIcon* icon = bind();
    EXPECT_EQ(label("Text_count")->getString(), c.count);
    EXPECT_FLOAT_EQ(label("Text_count")->getRotation(), c.rotation);
    EXPECT_EQ(label("Text_time")->getString(), c.time);
    // Both nodes go before the next row, so that a counter from this row is not left on the scene
    // while the next one's settings are written.
    icon->removeFromParent();
    holder->removeFromParent();
  }
}

TEST_F(LivesCounter, BelowFiveWithoutACountdownTheRefillStartsAndCountsEverySecond) {
  lives(4, -1);
  bind();
  EXPECT_EQ(getIntSetting(kLivesRefillStartKey, 0), getNowSecs()) << "the refill starts now";
  tick(60);
  EXPECT_EQ(label("Text_time")->getString(), "29:59");
  // One second has already passed, so 1798 more leave a single second of the 1800. The 60 ticks
  // that follow use it up and let the counter notice the end.
  engine::Clock::advance(1798);
  tick(60);
  EXPECT_EQ(label("Text_count")->getString(), "5") << "a life earned";
  EXPECT_EQ(label("Text_time")->getString(), "Full");
  // The fallback of -1 differs from 0, so this holds only if a 0 was really stored: at five lives
  // the refill is switched off, not started again.
  EXPECT_EQ(getIntSetting(kLivesRefillStartKey, -1), 0);
}

TEST_F(LivesCounter, ThePerkBadgeShowsWhileThePerkIsOwned) {
  bind();
  engine::Node* badge = holder->getChildByName("Node_perk_badge")->getChildByName("Sprite_perk");
  EXPECT_FALSE(badge->isVisible());
  // The count changes after the binding, so the badge has to follow the setting on a later tick
  // instead of being decided once.
  setIntSetting("booster_count34", 10);
  tick(60);
  EXPECT_TRUE(badge->isVisible());
}

TEST_F(LivesCounter, ATouchOpensTheLivesPopupOrTheRefillWithoutALife) {
  struct Case {
    int lives;
    bool unlimited;
    const char* opens;
    const char* notOpened;
  };
  // Zero lives lead to the refill only when no unlimited time runs; the second row has zero lives
  // too and still gets the ordinary popup. The refill started 10 seconds ago, far from the 1800
  // that would add a life during the test.
  const Case cases[] = {
      {0, false, kLivesRefillName, kLivesPopupName},
      {0, true, kLivesPopupName, kLivesRefillName},
      {3, false, kLivesPopupName, kLivesRefillName},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lives << " lives" << (c.unlimited ? ", unlimited" : ""));
    lives(c.lives, 10);
    setIntSetting(kUnlimitedLivesEndKey, c.unlimited ? getNowSecs() + 60 : 0);
    ItemLivesIcon* icon = bind();
    tick();
    engine::Node* button = holder->getChildByName("Button_add_coins");
    tapCentre(button);
    engine::Node* popup = scene->getChildByName(c.opens);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(scene->getChildByName(c.notOpened), nullptr);
    if (c.lives == 0 && !c.unlimited)
      EXPECT_NE(dynamic_cast<LayerItemActivate*>(popup), nullptr);
    else
      EXPECT_NE(dynamic_cast<LayerLives*>(popup), nullptr);
    popup->removeFromParent();
    icon->removeFromParent();
    holder->removeFromParent();
    tick();
  }
}

TEST_F(LivesCounter, ASecondTouchOpensNoSecondPopup) {
  bind();
  tick();
  engine::Node* button = holder->getChildByName("Button_add_coins");
  tapCentre(button);
  tapCentre(button);
  int popups = 0;
  // Children are counted one by one because a lookup by name would return a single popup even if
  // there were two.
  for (engine::Node* child : scene->getChildren()) popups += child->getName() == kLivesPopupName ? 1 : 0;
  EXPECT_EQ(popups, 1);
}

class LivesPopup : public LivesCounter {
 protected:
  LayerLives* open() {
    LayerLives* popup = LayerLives::create();
    scene->addChild(popup, 0, kLivesPopupName);
    // The panel is reached through the popup's first child and kept as a plain pointer. It belongs
    // to the latest open(), which sets it anew, and should not be used after that popup is gone.
    info = popup->getChildren()
               .front()
               ->getChildByName("Holder_panel")
               ->getChildByName("Panel_main")
               ->getChildByName("Panel_info");
    return popup;
  }
  // Hides the counter's label() so that the same call reads the popup's texts. The popup tests
  // bind no counter, so holder stays null in them.
  engine::ui::Text* label(const char* name) const { return info->getChildByName<engine::ui::Text>(name); }
  bool shown(const char* name) const { return info->getChildByName(name)->isVisible(); }

  engine::Node* info = nullptr;
};

TEST_F(LivesPopup, ShowsTheStateOfTheLives) {
  struct Case {
    const char* name;
    int lives;
    int unlimitedSeconds;
    int perk;
    const char* count;
    bool counting;  // line and time shown, state hidden
    std::string state;
    bool badge;
  };
  // The unlimited row owns 20 of the perk, as the refilling row does, yet expects no badge:
  // unlimited time hides it along with the countdown.
  const Case cases[] = {
      {"full", 5, 0, 0, "5", false, getStringById(2), false},
      {"refilling", 2, 0, 20, "2", true, getStringById(2), true},
      {"unlimited", 1, 600, 20, "8", false, getStringById(4), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setIntSetting(kLivesKey, c.lives);
    setIntSetting(kLivesRefillStartKey, c.lives < 5 ? getNowSecs() - 100 : 0);
    setIntSetting(kUnlimitedLivesEndKey, c.unlimitedSeconds ? getNowSecs() + c.unlimitedSeconds : 0);
    setIntSetting("booster_count34", c.perk);
    LayerLives* popup = open();
    EXPECT_EQ(label("Text_count")->getString(), c.count);
    EXPECT_FLOAT_EQ(label("Text_count")->getRotation(), c.unlimitedSeconds ? 90 : 0);
    EXPECT_EQ(shown("Text_line"), c.counting);
    EXPECT_EQ(shown("Text_time"), c.counting);
    EXPECT_EQ(shown("Text_state"), !c.counting);
    // Compared in the refilling row as well, where the text is hidden, so the popup has to fill it
    // in whichever state it shows.
    EXPECT_EQ(label("Text_state")->getString(), breakIntoLines(c.state, 2));
    EXPECT_EQ(label("Text_line")->getString(), getStringById(1));
    EXPECT_EQ(shown("Sprite_perk"), c.badge);
    popup->removeFromParent();
  }
}

TEST_F(LivesPopup, CountsDownEverySecondAndEitherButtonCloses) {
  setIntSetting(kLivesKey, 3);
  // Stored once for both buttons, so the second popup opens on a refill that has already run for a
  // while. That is why the expected times are worked out from the stored start and are not fixed
  // texts.
  setIntSetting(kLivesRefillStartKey, getNowSecs());
  for (const char* button : {"Button_close", "Button_confirm"}) {
    SCOPED_TRACE(button);
    open();
    EXPECT_EQ(label("Text_time")->getString(),
              formatCountdown(1800 - (getNowSecs() - getIntSetting(kLivesRefillStartKey, 0))));
    tick(60);
    EXPECT_EQ(label("Text_time")->getString(),
              formatCountdown(1800 - (getNowSecs() - getIntSetting(kLivesRefillStartKey, 0))));
    engine::Node* panel = info->getParent();
    engine::Node* widget = panel->getChildByName(button);
    ASSERT_NE(widget, nullptr);
    tick(20);
    // The second tap falls into the closing delay and must not put the removal off. A third of a
    // second is 20 ticks: the popup is still there after 19 and gone after 21.
    tapCentre(widget);
    tapCentre(widget);
    tick(19);
    EXPECT_NE(scene->getChildByName(kLivesPopupName), nullptr);
    tick(2);
    EXPECT_EQ(scene->getChildByName(kLivesPopupName), nullptr) << "removed 1/3 s after the release";
  }
}

}  // namespace
