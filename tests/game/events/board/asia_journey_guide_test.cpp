/*
 * Checks that the guide steps move on at the right moment and point at the right control. The
 * journey's board and panel are put on a real home scene, because the home scene owns the guide
 * layer they use. Entry 3 of the record is the guide step, read back through getGuideBuilding.
 */
#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"
#include "game/core/settings.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/layer_asia_journey_main.h"
#include "game/guide/layer_guide.h"
#include "game/home/scene_home.h"
#include "tests/game/events/board/asia_journey_fixture.h"

namespace {

// The journey's guide steps as the board and the panel try them over a home scene.
class AsiaJourneyGuides : public quillow::test::AsiaJourneyFixture {
 protected:
  // The settings are stored before the home scene is created, so it finds them from its first
  // frame. It then replaces the fixture's plain scene as the running one, and nodes must be added
  // to home.
  void SetUp() override {
    AsiaJourneyFixture::SetUp();
    for (const char* key : {"level_quest", "merge_guide", "te_guide", "monthly_guide"}) setIntSetting(key, 9);
    home = SceneHome::createScene();
    ASSERT_NE(home, nullptr);
    runScene(home);
    tick(kTicksPerSecond);
  }
  void TearDown() override {
    engine::Director::getInstance()->reset();
    engine::NotificationCenter::getInstance()->reset();
    AsiaJourneyFixture::TearDown();
  }
  GameAsiaJourney* openBoard() {
    auto* board = GameAsiaJourney::create();
    home->addChild(board, 0, "GameAsiaJourney");
    tick();
    return board;
  }
  SceneHome* home = nullptr;
};

// One point from tile 6 reaches the building on 7 and spends the last die, which at another step
// could open both the panel and a shop.
TEST_F(AsiaJourneyGuides, ALandingOnABuildingAtStepThreeShowsStepFourInsteadOfThePanelAndShop) {
  storeEntries({{1, 1}, {3, 3}, {4, 6}});
  GameAsiaJourney* board = openBoard();
  drawInTurn({0});
  tapCentre(board->button(1));
  tick(3 * kTicksPerSecond);
  EXPECT_EQ(GameAsiaJourney::getPlayerTile(), 7);
  EXPECT_EQ(GameAsiaJourney::getGuideBuilding(), 4);
  EXPECT_EQ(home->getChildByName("LayerAsiaJourneyMain"), nullptr);
  EXPECT_EQ(home->getChildByName("shop/treasure_wheel_offer.csb"), nullptr);
  EXPECT_EQ(home->getChildByName("LayerAsiaJourneyShopSuperDice"), nullptr);
}

TEST_F(AsiaJourneyGuides, ThePanelShowsStepFiveAThirdOfASecondAfterOpening) {
  for (int dice : {0, 2}) {
    SCOPED_TRACE(dice);
    storeEntries({{1, dice}, {3, 4}, {4, 7}});
    LayerAsiaJourneyMain::buildingIndex = 0;
    auto* panel = LayerAsiaJourneyMain::create();
    home->addChild(panel, 0, "LayerAsiaJourneyMain");
    // 15 frames are 0.25 s, still short of the third of a second; 10 more make 25 frames, about
    // 0.42 s, just past it.
    tick(kTicksPerSecond / 4);
    EXPECT_EQ(GameAsiaJourney::getGuideBuilding(), 4);
    tick(kTicksPerSecond / 6);
    EXPECT_EQ(GameAsiaJourney::getGuideBuilding(), 5);
    ASSERT_NE(home->getGuide(), nullptr);
    EXPECT_TRUE(home->getGuide()->isVisible());
    // The guide's tap catcher sits on the die, or on the play button while no die is left.
    engine::Node* target =
        dice > 0 ? panel->dieArea()->getTarget()->getChildByName("Node_die") : panel->buttonWithTag(3);
    ASSERT_NE(target, nullptr);
    engine::ui::Widget* catcher = home->getGuide()->tapCatcher.get();
    ASSERT_NE(catcher, nullptr);
    // The two nodes have different parents, so only their world positions can be compared.
    EXPECT_EQ(catcher->getParent()->convertToWorldSpace(catcher->getPosition()),
              target->getParent()->convertToWorldSpace(target->getPosition()));
    panel->removeFromParent();
    // The home scene and its guide stay for the second case, whose visibility check would
    // otherwise pass on this one's leftover.
    home->getGuide()->setVisible(false);
  }
}

}  // namespace
