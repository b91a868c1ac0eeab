/*
 * Checks the row that turns won stars into jigsaw tickets. The new total is stored before the
 * first tick, and the bar, its head and the label then only catch up with it. The row does not
 * exchange tickets for dice: it shows the total modulo ten and counts the full tens on the dice
 * badge.
 */
#include "game/events/timed/layer_jigsaw_win.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_jigsaw.h"
#include "game/home/item_star_meter.h"
#include "tests/game/events/timed/jigsaw_fixture.h"

namespace {

class JigsawRow : public quillow::test::JigsawFixture {
 protected:
  // starsCount is a static, so stars left here would be won again by a later test.
  void TearDown() override {
    ItemStarMeter::starsCount = 0;
    JigsawFixture::TearDown();
  }
  LayerJigsawWin* showRow(int tickets, int dice, int stars) {
    storeConfig(std::to_string(tickets) + "*" + std::to_string(dice));
    ItemStarMeter::starsCount = stars;
    LayerJigsawWin* row = LayerJigsawWin::create();
    scene->addChild(row);
    return row;
  }
};

TEST_F(JigsawRow, WonStarsBecomeTicketsAndFillTheBar) {
  struct Case {
    const char* name;
    int tickets, dice, stars;
    float barBefore, barAfter;
    const char* labelBefore;
    const char* labelAfter;
    bool badgeBefore, badgeAfter;
    const char* diceAfter;
    int stored;
  };
  // In the first case 8 + 3 makes 11 stored tickets: the bar ends at 1/10, or 10 percent, and the
  // full ten shows as 2 dice.
  const Case cases[] = {
      {"a wrap through ten", 8, 0, 3, 80, 10, "8/10", "1/10", false, true, "2", 11},
      {"part of ten", 2, 1, 3, 20, 50, "2/10", "5/10", true, true, "1", 5},
      {"no stars", 4, 0, 0, 40, 40, "4/10", "4/10", false, false, "0", 4},
      // Ten stored tickets are two dice once the screen opens, and the badge says so.
      {"ten tickets and no dice", 10, 0, 1, 0, 10, "0/10", "1/10", true, true, "2", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayerJigsawWin* row = showRow(c.tickets, c.dice, c.stars);
    ASSERT_NE(row->bar(), nullptr);
    ASSERT_NE(row->ticketsLabel(), nullptr);
    ASSERT_NE(row->barHead(), nullptr);
    ASSERT_NE(row->badge(), nullptr);
    EXPECT_FLOAT_EQ(row->bar()->getPercent(), c.barBefore);
    EXPECT_EQ(row->ticketsLabel()->getString(), c.labelBefore);
    EXPECT_EQ(row->badge()->isVisible(), c.badgeBefore);
    EXPECT_EQ(LayerJigsaw::getTickets(), c.stored);
    tick(3 * kTicksPerSecond);
    EXPECT_FLOAT_EQ(row->bar()->getPercent(), c.barAfter);
    // The head sits at the bar's filled end: at 50 percent it is half of kBarWidth along.
    EXPECT_NEAR(row->barHead()->getPositionX(), c.barAfter / 100 * LayerJigsawWin::kBarWidth, 0.01);
    EXPECT_EQ(row->ticketsLabel()->getString(), c.labelAfter);
    EXPECT_EQ(row->badge()->isVisible(), c.badgeAfter);
    if (c.badgeAfter) {
      EXPECT_EQ(row->diceLabel()->getString(), c.diceAfter);
    }
    row->removeFromParent();
  }
}

TEST_F(JigsawRow, AWrapCountsUpToTenFirst) {
  LayerJigsawWin* row = showRow(8, 0, 3);
  std::vector<std::string> seen;
  for (int t = 0; t < 3 * kTicksPerSecond; ++t) {
    tick();
    const std::string& text = row->ticketsLabel()->getString();
    // Only changes are kept, so many ticks with the same text give one entry. The bar must reach
    // 10/10 before it starts again, and it goes straight on to 1/10 without showing 0/10.
    if (seen.empty() || seen.back() != text) seen.push_back(text);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"8/10", "9/10", "10/10", "1/10"}));
}

}  // namespace
