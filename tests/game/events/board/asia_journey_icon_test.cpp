/*
 * Checks the journey's home icon and the star row of the building upgrade layer against stored
 * tickets and dice. The fixture writes entry 0 (tickets) and entry 1 (dice), a case creates the
 * widget, and ticks move it on before its labels and bars are read. The icon decides its looping
 * timeline once at binding but refreshes its badge as time passes. The row adds the static star
 * count to the tickets on creation and animates towards the new value afterwards, so that count
 * must be set before the row is created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/core/game_clock.h"
#include "game/events/board/asia_journey_icon.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/layer_asia_journey_building_upgrade.h"
#include "game/home/item_star_meter.h"
#include "tests/game/events/board/asia_journey_fixture.h"

namespace {

class AsiaJourneyIconAndRow : public quillow::test::AsiaJourneyFixture {
 protected:
  // The star count is static and outlives a test, so it goes back to 0 or the next row created
  // would add it to its tickets.
  void TearDown() override {
    ItemStarMeter::starsCount = 0;
    AsiaJourneyFixture::TearDown();
  }
  // A holder as the home layout has it: the button with its countdown and badge labels.
  engine::Node* addHolder() {
    engine::Node* holder = engine::Node::create();
    holder->setPosition({100, 600});
    engine::ui::Button* button = engine::ui::Button::create();
    button->setName("Button_booster");
    button->setContentSize({100, 100});
    // Both labels are named "Text", so only the differently named parent nodes tell the countdown
    // from the badge.
    for (const char* name : {"Node_collected", "Sprite_ready"}) {
      engine::Node* node = engine::Node::create();
      node->setName(name);
      engine::ui::Text* text = engine::ui::Text::create();
      text->setName("Text");
      node->addChild(text);
      button->addChild(node);
    }
    holder->addChild(button);
    scene->addChild(holder);
    return holder;
  }
  // Each call adds another holder to the scene and the earlier ones stay, so a test must read the
  // icon it was just given.
  AsiaJourneyIcon* bindIcon() {
    auto* icon = AsiaJourneyIcon::create();
    icon->bindNode(addHolder(), scene);
    tick();
    return icon;
  }
  void runFor(int seconds) { GameAsiaJourney::endTime = getNowSecs() + seconds; }
};

TEST_F(AsiaJourneyIconAndRow, IconTable) {
  struct Case {
    int tickets;
    int dice;
    bool badge;
    std::string rolls;
    bool looping;
  };
  // Twelve tickets are worth three rolls and each die one more: 25 tickets and 2 dice give 2 * 3 +
  // 2 = 8, while 11 tickets give 0.
  const std::vector<Case> cases{
      {11, 0, false, "0", false},
      {12, 0, true, "3", true},
      {0, 1, true, "1", true},
      {25, 2, true, "8", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tickets << " tickets, " << c.dice << " dice");
    // Three days, one hour, one minute and one second, which leaves the text starting with "3d "
    // well clear of a day change.
    runFor(3 * 86400 + 3661);
    storeEntries({{0, c.tickets}, {1, c.dice}});
    AsiaJourneyIcon* icon = bindIcon();
    EXPECT_TRUE(icon->holder()->isVisible());
    EXPECT_EQ(icon->badge()->isVisible(), c.badge);
    EXPECT_EQ(icon->badgeLabel()->getString(), c.rolls);
    ASSERT_NE(icon->timeline(), nullptr);
    EXPECT_EQ(icon->timeline()->isPlaying(), c.looping) << "decided at binding";
    EXPECT_EQ(icon->countdown()->getString().substr(0, 3), "3d ");
    // In the first case this takes the rolls from 0 to 1, so the badge appears while the timeline
    // bound without rolls stays at rest.
    GameAsiaJourney::addDice(1);
    tick(kTicksPerSecond);
    EXPECT_TRUE(icon->badge()->isVisible()) << "the badge follows every second";
    EXPECT_EQ(icon->timeline()->isPlaying(), c.looping) << "the timeline does not";
  }
  GameAsiaJourney::endTime = getNowSecs() - 1;
  AsiaJourneyIcon* icon = bindIcon();
  EXPECT_FALSE(icon->holder()->isVisible()) << "no run, no icon";
}

TEST_F(AsiaJourneyIconAndRow, TheIconOpensANewBoardSilently) {
  runFor(1000);
  AsiaJourneyIcon* icon = bindIcon();
  tapCentre(icon->button());
  tick();
  EXPECT_NE(dynamic_cast<GameAsiaJourney*>(scene->getChildByName("GameAsiaJourney")), nullptr);
}

TEST_F(AsiaJourneyIconAndRow, RowTable) {
  struct Case {
    int tickets;
    int stars;
    int after;
    std::string counterAtEnd;
    float barAtEnd;
    bool badgeAtEnd;
  };
  // 10 + 3 = 13 tickets leave 1 of the next 12, so the bar ends at 8.33 percent; 4 + 2 = 6 end at
  // 50.
  const std::vector<Case> cases{
      {10, 3, 13, "1/12", 100.0f / 12, true},  // the bar fills, wraps and ends at 1 of 12
      {4, 2, 6, "6/12", 50, false},
      {5, 0, 5, "5/12", 500.0f / 12, false},  // no stars: nothing moves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tickets << " + " << c.stars);
    storeEntries({{0, c.tickets}});
    ItemStarMeter::starsCount = c.stars;
    auto* row = LayerAsiaJourneyBuildingUpgrade::create();
    scene->addChild(row);
    EXPECT_EQ(GameAsiaJourney::getTickets(), c.after) << "the stars join the tickets at once";
    ASSERT_NE(row->counter(), nullptr);
    // The counter still shows the tickets from before the stars, although the sum is already
    // stored.
    EXPECT_EQ(row->counter()->getString(), std::to_string(c.tickets) + "/12");
    tick(static_cast<int>(0.8 * kTicksPerSecond) + 1);
    EXPECT_EQ(row->bar()->getNumberOfRunningActions() > 0, c.stars > 0);
    tick(kTicksPerSecond + 6);
    EXPECT_EQ(row->counter()->getString(), c.counterAtEnd);
    EXPECT_NEAR(row->bar()->getPercent(), c.barAtEnd, 0.01);
    // The marker travels 222 units over a full bar, so 50 percent puts it at 111.
    EXPECT_NEAR(row->marker()->getPositionX(), c.barAtEnd / 100 * 222, 0.01);
    EXPECT_EQ(row->badge()->isVisible(), c.badgeAtEnd);
    row->removeFromParent();
  }
  EXPECT_EQ(LayerAsiaJourneyBuildingUpgrade::countAt(10.0f / 12 * 100, 1.0f / 12 * 100, 20), 12)
      << "a wrap counts up to 12/12";
  storeEntries({{0, 0}});
  ItemStarMeter::starsCount = -2;
  auto* row = LayerAsiaJourneyBuildingUpgrade::create();
  scene->addChild(row);
  EXPECT_EQ(GameAsiaJourney::getTickets(), 0) << "tickets never below 0";
}

}  // namespace
