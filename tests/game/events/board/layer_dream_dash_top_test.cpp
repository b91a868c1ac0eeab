/*
 * Checks the LayerDreamDashTop row, which adds newly won stars to the stored tickets and then
 * moves a bar to the new amount. The tickets are changed at once on creation, while the bar, its
 * knob and the labels follow after kDelay. Both the stored tickets and the static startCount must
 * be set before the row is created.
 */
#include "game/events/board/layer_dream_dash_top.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/core/settings.h"
#include "game/events/board/game_dream_dash.h"
#include "tests/support/engine_fixture.h"

namespace {

class DreamDashRow : public quillow::test::EngineFixture {
 protected:
  LayerDreamDashTop* makeRow(int tickets, int stars) {
    setIntSetting("dream_ticket", tickets);
    LayerDreamDashTop::startCount = stars;
    engine::Scene* scene = runScene();
    LayerDreamDashTop* row = LayerDreamDashTop::create();
    scene->addChild(row);
    return row;
  }
  // Runs the director for about the given seconds.
  void runFor(float seconds) { tick(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

TEST_F(DreamDashRow, AFullBarRunsOverAndStartsAgain) {
  GameDreamDash::setDiceCount(3);
  LayerDreamDashTop* row = makeRow(11, 3);
  ASSERT_TRUE(row->bar);
  ASSERT_TRUE(row->countLabel);
  // The store already holds 11 + 3 = 14, while the label and the bar still show the old 11 of 12,
  // or 91.67 percent.
  EXPECT_EQ(GameDreamDash::getTickets(), 14);
  EXPECT_EQ(row->countLabel->getString(), "11/12");
  EXPECT_NEAR(row->bar->getPercent(), 91.67f, 0.01f);
  EXPECT_EQ(row->badgeLabel->getString(), "3");
  // The three stars take about a second, so the one that fills the bar arrives a third of a second
  // after the delay. The check looks 0.05 s before that moment and then 0.05 s after it.
  runFor(LayerDreamDashTop::kDelay + 1.0f / 3 - 0.05f);
  EXPECT_GT(row->bar->getPercent(), 95.0f);
  runFor(0.1f);
  EXPECT_LT(row->bar->getPercent(), 5.0f);
  EXPECT_EQ(row->countLabel->getString(), "2/12");
  runFor(0.7f);
  EXPECT_NEAR(row->bar->getPercent(), 16.67f, 0.01f);
  // The knob follows the bar's end over a width of 222: 16.67 percent gives about 37.
  EXPECT_NEAR(row->knob->getPositionX(), 16.67f / 100 * 222, 0.05f);
  EXPECT_EQ(row->badgeLabel->getString(), "6");
}

TEST_F(DreamDashRow, BarMovesTable) {
  struct Case {
    int tickets, stars;
    float from, to;
    const char* text;
  };
  // 9 + 3 fills the bar exactly, and it then ends empty at 0/12 and not at 100 percent. With no
  // stars the bar stays where it was.
  for (const Case& c :
       std::vector<Case>{{0, 3, 0, 25, "3/12"}, {5, 0, 41.67f, 41.67f, "5/12"}, {9, 3, 75, 0, "0/12"}}) {
    SCOPED_TRACE(c.tickets);
    LayerDreamDashTop* row = makeRow(c.tickets, c.stars);
    EXPECT_NEAR(row->bar->getPercent(), c.from, 0.01f);
    runFor(LayerDreamDashTop::kDelay + 1.1f);
    EXPECT_NEAR(row->bar->getPercent(), c.to, 0.01f);
    EXPECT_EQ(row->countLabel->getString(), c.text);
    // The row does not turn tickets into dice: in the last case all 12 are still stored.
    EXPECT_EQ(GameDreamDash::getTickets(), c.tickets + c.stars);
  }
}

}  // namespace
