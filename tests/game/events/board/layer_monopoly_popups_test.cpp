// The twelve-building board's small layers: the gift choice of square 12,
// the rules, the level-win row and the map icon.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/events/board/layer_monopoly.h"
#include "game/events/board/layer_monopoly_extra.h"
#include "game/events/board/layer_monopoly_gift_choice.h"
#include "game/events/board/layer_monopoly_icon.h"
#include "game/events/board/layer_monopoly_lap.h"
#include "game/home/item_star_meter.h"
#include "game/home/item_store.h"
#include "game/play/play_nodes.h"
#include "tests/support/content_fixture.h"

namespace {

// Rounds to the nearest frame at 60 a second: 1.5 s gives 90 and 0.4 s gives 24. The added half
// keeps a float product just under a whole number from losing a frame.
int frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

class MonopolyPopups : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    // The static survives from test to test. At -1 the run's end is taken from the setting a test
    // stores.
    LayerMonopoly::endTime = -1;
    scene = runScene();
  }
  void TearDown() override {
    LayerMonopoly::endTime = -1;
    // LapRowAddsTheStars writes this static, so it is cleared for whatever test runs next.
    ItemStarMeter::starsCount = 0;
    ContentFixture::TearDown();
  }
  // What the player holds of an item: counts, or the seconds of a timed item.
  static int holding(GameItem id) {
    // Ids 7 to 10 are timed and measured in seconds left, the others in pieces. Callers comparing
    // the two must scale by 60, since the boxes give timed items in minutes.
    return id >= 7 && id <= 10 ? ItemStore::getUnlimitedSecondsLeft(id) : ItemStore::getCount(id);
  }
  engine::Scene* scene = nullptr;
};

TEST_F(MonopolyPopups, GiftChoicePaysTheThreeOpenedBoxes) {
  // The expected totals are worked out from whatever the boxes hold, so the popup can be opened
  // four times without fixing its contents.
  for (int round = 0; round < 4; ++round) {
    // Held, so that its removal can be seen.
    engine::RefPtr<LayerMonopolyGiftChoice> gift(LayerMonopolyGiftChoice::create());
    scene->addChild(gift.get(), 1);
    tick(frames(1.5f));
    std::map<GameItem, int> before;
    // Taken before any box is opened, so that everything the popup pays shows as a difference.
    for (int id = 0; id <= 10; ++id) before[id] = holding(id);
    for (const auto& box : gift->boxes) {
      ASSERT_NE(box.button, nullptr);
      const bool timed = box.item.id >= 7 && box.item.id <= 10;
      EXPECT_GE(box.item.id, 0);
      EXPECT_LE(box.item.id, 10);
      if (timed) {
        EXPECT_GE(box.item.count, 10) << "timed items carry 10 to 15 minutes";
        EXPECT_LE(box.item.count, 15);
      } else {
        EXPECT_EQ(box.item.count, 1);
      }
    }
    // Taps all of the first four boxes although only three may open; the fourth must stay shut and
    // the counter must stop at 3/3.
    for (int i = 0; i < 4; ++i) tapCentre(gift->boxes[static_cast<std::size_t>(i)].button);
    EXPECT_TRUE(gift->boxes[2].opened);
    EXPECT_FALSE(gift->boxes[3].opened) << "a fourth tap does nothing";
    ASSERT_NE(gift->counterLabel, nullptr);
    EXPECT_EQ(gift->counterLabel->getString(), "(3/3)");
    std::map<GameItem, int> expected = before;
    for (int i = 0; i < 3; ++i) {
      const ItemStore::Item item = gift->boxes[static_cast<std::size_t>(i)].item;
      // Adding rather than assigning lets two boxes with the same item sum up. A timed box of 12
      // minutes counts as 720 seconds, a plain one as its count of 1.
      expected[item.id] += item.id >= 7 && item.id <= 10 ? item.count * 60 : item.count;
    }
    ASSERT_NE(gift->collectButton, nullptr);
    tapCentre(gift->collectButton);
    // A second press must not pay again; a double payment would break the totals checked below.
    tapCentre(gift->collectButton);
    // No frame passes between the press and this loop, so the goods must be stored by the press
    // itself and not by the flights. Timed items get 5 seconds of slack, plain ones none.
    for (int id = 0; id <= 10; ++id)
      EXPECT_NEAR(holding(id), expected[id], id >= 7 ? 5 : 0)
          << "stored at the press: item " << id << ", round " << round;
    tick(frames(2.5f));
    // Timed items count down by the seconds the flights took.
    for (int id = 0; id <= 10; ++id)
      EXPECT_NEAR(holding(id), expected[id], id >= 7 ? 5 : 0) << "item " << id << ", round " << round;
    // The RefPtr still holds the popup here, so its parent can be read after the scene has dropped
    // it.
    EXPECT_EQ(gift->getParent(), nullptr) << "the popup goes after its flights";
  }
}

TEST_F(MonopolyPopups, RulesShowTheirTextAndClose) {
  // Held for the same reason as the gift popup: getParent() is read after the close.
  engine::RefPtr<LayerMonopolyExtra> rules(LayerMonopolyExtra::create());
  scene->addChild(rules.get());
  ASSERT_NE(rules->root, nullptr);
  // Language 0 shows the rules picture; the other languages its text.
  ASSERT_NE(findNamedNode(rules->root.get(), "Sprite_help_title"), nullptr);
  EXPECT_TRUE(findNamedNode(rules->root.get(), "Sprite_help_title")->isVisible());
  EXPECT_FALSE(findNamedNode(rules->root.get(), "Text_message")->isVisible());
  tick(2);
  engine::Node* closeButton = findNamedNode(rules->root.get(), "Button_close");
  ASSERT_NE(closeButton, nullptr);
  tapCentre(closeButton);
  tick(frames(0.4f));
  EXPECT_EQ(rules->getParent(), nullptr);
}

TEST_F(MonopolyPopups, LapRowAddsTheStars) {
  // Tickets held before the win and the stars won, then what the row must show once its bar has
  // run: label, bar percentage and dice on the badge.
  struct Case {
    int tickets;
    int stars;
    const char* count;
    float percent;
    int badge;
  };
  // First case: 10 + 3 = 13, which is one full 12 and 1 left over, so the label reads 1/12, the
  // bar stands at 8.33 percent and the badge goes from 3 to 6.
  const Case cases[] = {
      {10, 3, "1/12", 100.0f / 12, 6},  // the bar passes 12: three more dice on the badge
      {4, 2, "6/12", 50, 3},
      {5, 0, "5/12", 500.0f / 12, 3},
  };
  for (const Case& c : cases) {
    setIntSetting(kMonopolyTicketKey, c.tickets);
    setIntSetting(kMonopolyDiceKey, 3);
    ItemStarMeter::starsCount = c.stars;
    LayerMonopolyLap* row = LayerMonopolyLap::create();
    scene->addChild(row);
    ASSERT_NE(row->badgeLabel, nullptr);
    EXPECT_EQ(row->badgeLabel->getString(), c.tickets >= 12 ? "6" : "3") << "the badge before the win";
    // The stars are already in the ticket count before a frame is ticked; the two seconds that
    // follow only move the bar and the labels.
    EXPECT_EQ(LayerMonopoly::getTickets(), c.tickets + c.stars);
    tick(frames(2.0f));
    ASSERT_NE(row->countLabel, nullptr);
    EXPECT_EQ(row->countLabel->getString(), c.count) << c.tickets;
    ASSERT_NE(row->bar, nullptr);
    EXPECT_NEAR(row->bar->getPercent(), c.percent, 0.01) << c.tickets;
    // The marker's x follows the percentage over a length of 222, so 50 percent puts it at 111.
    EXPECT_NEAR(row->marker->getPositionX(), c.percent / 100 * 222, 0.01);
    EXPECT_EQ(row->badgeLabel->getString(), std::to_string(c.badge)) << c.tickets;
    row->removeFromParent();
  }
}

TEST_F(MonopolyPopups, IconFollowsTheRun) {
  auto* holder = engine::Node::create();
  scene->addChild(holder);
  auto* button = engine::ui::Button::create();
  button->setName("Button_booster");
  button->setContentSize(engine::Size(100, 100));
  holder->addChild(button);
  auto* timeHolder = engine::Node::create();
  timeHolder->setName("Node_progress");
  button->addChild(timeHolder);
  auto* countdown = engine::ui::Text::create("", "", 24);
  countdown->setName("Text_time");
  timeHolder->addChild(countdown);
  auto* badge = engine::Node::create();
  badge->setName("Sprite_ready");
  button->addChild(badge);
  auto* badgeText = engine::ui::Text::create("", "", 18);
  badgeText->setName("Text");
  badge->addChild(badgeText);

  // Stored before bindNode(), because the checks right after it run without a tick and so see what
  // the binding itself filled in.
  setDoubleSetting(kMonopolyEndKey, getNowSecs() + 3600.0);
  setIntSetting(kMonopolyTicketKey, 13);
  setIntSetting(kMonopolyDiceKey, 2);
  LayerMonopolyIcon* icon = LayerMonopolyIcon::create();
  icon->bindNode(holder, scene);
  EXPECT_EQ(scene->getChildByName("LayerMonopolyIcon"), icon);
  EXPECT_TRUE(holder->isVisible());
  // 13 tickets hold one full 12, worth 3 dice, on top of the 2 stored.
  EXPECT_EQ(badgeText->getString(), "5");
  EXPECT_EQ(countdown->getString(), "01:00:00");

  tapCentre(button);
  auto* board = scene->getChildByName<LayerMonopoly>(kMonopolyScreenName);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->getLocalZOrder(), 0);
  tapCentre(button);
  int boards = 0;
  // Each comparison adds 0 or 1, so this counts the boards by name; the second tap must not have
  // put another on the scene.
  for (engine::Node* child : scene->getChildren()) boards += child->getName() == kMonopolyScreenName;
  EXPECT_EQ(boards, 1);

  // The run ends while the map shows: the next one-second tick hides the icon.
  LayerMonopoly::endTime = getNowSecs() - 1;
  // 59 frames fall just short of the refresh, so the icon still shows although the run is over;
  // the 60th frame hides it.
  tick(59);
  EXPECT_TRUE(holder->isVisible());
  tick(1);
  EXPECT_FALSE(holder->isVisible());
  EXPECT_EQ(countdown->getString(), "00:00:00");
}

}  // namespace
