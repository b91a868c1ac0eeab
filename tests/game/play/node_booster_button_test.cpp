/*
 * Checks the booster buttons of the play screen: how a button looks for a level and a stock, and
 * what a press does. The fixture puts a play layer with a special ball layer into a running scene,
 * binds a button to a layout and counts the posts that ask for the coin store. Level, stock and
 * coins are global state, so a test writes them before the bind or press that depends on them. A
 * press leaves its result in static members of the special ball layer, and teardown resets the
 * armed index.
 */
#include "game/play/node_booster_button.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "engine/system/audio.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/board/layer_gameplay.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "tests/support/engine_fixture.h"

namespace {

class BoosterButton : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    scene_ = runScene();
    // A bare play layer with its special ball, for the presses to arm.
    game_ = engine::detail::createAndInit<LayerGameplay>([](LayerGameplay& l) { return l.engine::Layer::init(); });
    // The lambda runs just the base Layer init, so the test fills in the static instance and the
    // special ball layer itself.
    LayerGameplay::instance = game_.get();
    game_->specialBallLayer = LayerCannonSpecialBall::create();
    game_->addChild(game_->specialBallLayer.get());
    scene_->addChild(game_.get());
    engine::NotificationCenter::getInstance()->addObserver(this, "show_coins_store",
                                                           [this](engine::Ref*) { ++storeCalls; });
  }
  void TearDown() override {
    // The callback captures this fixture, so it must be gone before the fixture is destroyed.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // The index is static: a ball armed by one test would otherwise still be set in the next.
    LayerCannonSpecialBall::boosterIndex = -1;
    LayerGameplay::instance = nullptr;
    game_ = nullptr;
    EngineFixture::TearDown();
  }
  NodeBoosterButton* bind(GameItem item) {
    engine::Node* layout = engine::LayoutReader::createNode("play/booster_button.csb");
    EXPECT_NE(layout, nullptr);
    scene_->addChild(layout);
    NodeBoosterButton* button = NodeBoosterButton::create();
    button->bind(layout, scene_, item);
    button->board = game_.get();
    return button;
  }
  static std::string text(const engine::RefPtr<engine::Node>& label) {
    return dynamic_cast<engine::ui::Text*>(label.get())->getString();
  }

  engine::Scene* scene_ = nullptr;
  engine::RefPtr<LayerGameplay> game_;
  int storeCalls = 0;
};

TEST_F(BoosterButton, LooksByLockFreeIntroductionPriceAndCount) {
  struct Case {
    int level;
    int owned;
    bool enabled;
    bool price;
    bool count;
    std::string label;
  };
  const Case cases[] = {
      {12, 3, false, false, false, ""},     // locked: no price, no count
      {13, 0, true, false, true, "8"},      // the introducing level: free, an infinity sign
      {14, 0, true, true, false, "3,000"},  // none owned: the price
      {14, 2, true, false, true, "2"},      // owned: the count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    LevelStore::setCurrentLevel(c.level);
    // Written before bind, so the look under test comes from bind itself and not from a later
    // change of the count.
    setIntSetting("booster_count0", c.owned);
    NodeBoosterButton* button = bind(0);
    EXPECT_EQ(button->touchWidget->isEnabled(), c.enabled);
    EXPECT_EQ(button->picture->getOpacity(), c.enabled ? 255 : 128);
    EXPECT_EQ(button->priceGroup->isVisible(), c.price);
    EXPECT_EQ(button->countGroup->isVisible(), c.count);
    if (c.price) {
      EXPECT_EQ(text(button->priceLabel), c.label);
    }
    if (c.count) {
      EXPECT_EQ(text(button->countLabel), c.label);
    }
    // The infinity sign is an 8 turned by 90 degrees. No case owns eight items, so the label alone
    // marks the free case.
    const bool free = c.label == "8";
    EXPECT_EQ(button->countLabel->getRotation(), free ? 90 : 0);
    engine::Node* glow = button->button->getChildByName("Node_free_glow");
    EXPECT_EQ(glow != nullptr, free);
    if (glow != nullptr) {
      EXPECT_EQ(glow->getLocalZOrder(), -1);
      EXPECT_FLOAT_EQ(glow->getScale(), 0.8f);
    }
  }
}

TEST_F(BoosterButton, FollowsTheCountAndArmsItsBall) {
  LevelStore::setCurrentLevel(20);
  setIntSetting("booster_count0", 1);
  NodeBoosterButton* button = bind(0);
  // The label goes from 1 to 5 without a new bind, so the button follows changes of the store.
  ItemStore::addItem(0, 4);
  EXPECT_EQ(text(button->countLabel), "5");
  button->press();
  EXPECT_TRUE(LayerCannonSpecialBall::isRainbowBall());
  EXPECT_TRUE(LayerCannonSpecialBall::boughtBall);
  EXPECT_EQ(ItemStore::getCount(0), 5) << "paid only when shot";
  EXPECT_EQ(storeCalls, 0);
}

TEST_F(BoosterButton, APressWithoutCoinsOpensTheCoinStore) {
  LevelStore::setCurrentLevel(30);
  setIntSetting("booster_count2", 0);
  // One coin below the price of item 2: 3499 opens the store, 3500 arms the ball.
  setIntSetting("goldCount", 3499);
  NodeBoosterButton* button = bind(2);
  // Emptied so that the last sound in the record comes from the press.
  engine::Audio::getInstance()->clearRecord();
  button->press();
  EXPECT_FALSE(LayerCannonSpecialBall::isArmed());
  EXPECT_EQ(storeCalls, 1);
  ASSERT_FALSE(engine::Audio::getInstance()->played().empty());
  EXPECT_NE(engine::Audio::getInstance()->played().back().file.find("bd_she_profile"), std::string::npos);
  // Enough coins arm the blue ball.
  setIntSetting("goldCount", 3500);
  button->press();
  EXPECT_TRUE(LayerCannonSpecialBall::isBlueBall());
  EXPECT_EQ(storeCalls, 1);
}

// Ball 0 is a real ball, armed by item 2, so an item without a ball, such as 1 or 43, gives -1 and
// not 0.
TEST(BoosterBalls, ItemsArmTheirBalls) {
  EXPECT_EQ(NodeBoosterButton::specialBallOf(0), 1);
  EXPECT_EQ(NodeBoosterButton::specialBallOf(2), 0);
  EXPECT_EQ(NodeBoosterButton::specialBallOf(11), 3);
  EXPECT_EQ(NodeBoosterButton::specialBallOf(12), 4);
  EXPECT_EQ(NodeBoosterButton::specialBallOf(42), 5);
  EXPECT_EQ(NodeBoosterButton::specialBallOf(43), -1);
  EXPECT_EQ(NodeBoosterButton::specialBallOf(1), -1);
}

}  // namespace
