// The win popup's merge row: the level's tickets join the stored ones at once
// and the chest bar fills from the old share to the new, through a full bar
// when a chest was completed on the way.
#include "game/merge/layer_merge_tickets_gained.h"

#include <algorithm>

#include "game/merge/item_blue_chest.h"
#include "game/merge/node_merge_ticket_counter.h"
#include "tests/game/merge/merge_fixture.h"

namespace {

class MergeTicketsGained : public MergeFixture {
 protected:
  // The level's ticket count is static and resetMergeState leaves it alone, so without this line
  // it would leak into the next test.
  void TearDown() override {
    NodeMergeTicketCounter::levelTickets = 0;
    MergeFixture::TearDown();
  }
};

TEST_F(MergeTicketsGained, CommitsTheLevelsTicketsAndFillsTheBar) {
  struct Case {
    int stored, gained, chests;
    float before, after;
    bool moves, wraps;
    const char* progress;
    int badge;
  };
  // A chest takes 15 tickets and the bar shows the remainder: 10 is 66.667 percent, and 10 + 7 =
  // 17 leaves 2, or 13.333 percent, with one chest on the badge. Gaining exactly 15 ends at the
  // same share, so the bar neither moves nor wraps though the badge rises. Stored chests add to
  // the badge, and 15 stored tickets already show as 0/15 with a badge of 1.
  const Case cases[] = {
      {10, 7, 0, 66.667f, 13.333f, true, true, "2/15", 1},
      {3, 4, 0, 20, 46.667f, true, false, "7/15", 0},
      {5, 0, 0, 33.333f, 33.333f, false, false, "5/15", 0},
      {5, 15, 0, 33.333f, 33.333f, false, false, "5/15", 1},
      {0, 0, 2, 0, 0, false, false, "0/15", 2},
      {15, 0, 0, 0, 0, false, false, "0/15", 1},
  };
  for (const Case& c : cases) {
    store()->setIntegerForKey("merge_ticket", c.stored);
    store()->setIntegerForKey("merge_chest_count0", c.chests);
    NodeMergeTicketCounter::levelTickets = c.gained;
    auto* row = LayerMergeTicketsGained::create();
    scene->addChild(row);
    // No frame has run since create, so the tickets are stored by building the row and not by its
    // animation. Leaving the popup early cannot lose them.
    EXPECT_EQ(ItemBlueChest::getMergeTickets(), c.stored + c.gained) << c.stored << "+" << c.gained << ": at once";
    EXPECT_NEAR(row->getPercentBefore(), c.before, 1e-3) << c.stored << "+" << c.gained;
    EXPECT_NEAR(row->getPercentAfter(), c.after, 1e-3) << c.stored << "+" << c.gained;
    EXPECT_EQ(row->isWrapping(), c.wraps) << c.stored << "+" << c.gained;
    // The bar holds its old share for at least this half second, and must have reached the new
    // one, labels included, 2 seconds after opening.
    seconds(0.5);
    EXPECT_NEAR(row->getBarPercent(), c.before, 1e-3) << "still waiting";
    seconds(1.5);
    EXPECT_NEAR(row->getBarPercent(), c.after, 1e-3) << c.stored << "+" << c.gained;
    EXPECT_EQ(row->getProgressText(), c.progress) << c.stored << "+" << c.gained;
    EXPECT_EQ(row->getBadgeCount(), c.badge) << c.stored << "+" << c.gained;
    row->removeFromParent();
  }
}

TEST_F(MergeTicketsGained, TheWrapPassesAFullBar) {
  store()->setIntegerForKey("merge_ticket", 10);
  NodeMergeTicketCounter::levelTickets = 7;
  auto* row = LayerMergeTicketsGained::create();
  scene->addChild(row);
  EXPECT_EQ(row->getProgressText(), "10/15") << "the labels wait for the bar";
  float highest = 0;
  // The bar is sampled on each of 120 frames, 2 seconds at 60 a second, because the full bar lasts
  // only a moment. A direct move from 66.667 to 13.333 would end at the same value but never come
  // near 95.
  for (int i = 0; i < 120; ++i) {
    tick(1);
    highest = std::max(highest, row->getBarPercent());
  }
  EXPECT_GT(highest, 95) << "the bar runs to its end before it starts again";
  EXPECT_NEAR(row->getBarPercent(), 13.333f, 1e-3);
  EXPECT_EQ(row->getProgressText(), "2/15");
}

}  // namespace

namespace {

class MergeTicketCounter : public MergeFixture {
 protected:
  // Clears the static count this suite raises, for the same reason as in the suite above.
  void TearDown() override {
    NodeMergeTicketCounter::levelTickets = 0;
    MergeFixture::TearDown();
  }
};

TEST_F(MergeTicketCounter, CountsAtOnceAndShowsTheTicketsWhenTheyLand) {
  engine::Node* holder = engine::Node::create();
  scene->addChild(holder);
  NodeMergeTicketCounter::levelTickets = 9;
  auto* counter = NodeMergeTicketCounter::create();
  // After create and bindNode the 9 left from before is gone, so bind the counter before the
  // level's first tickets fly or they are wiped too.
  counter->bindNode(holder, scene.get());
  EXPECT_FALSE(holder->isVisible()) << "no merge run";
  EXPECT_EQ(NodeMergeTicketCounter::levelTickets, 0) << "a new level counts from 0";
  NodeMergeTicketCounter::flyTickets(engine::Vec2(300, 300), 3);
  NodeMergeTicketCounter::flyTickets(engine::Vec2(400, 300), 4);
  // The total rises with the call, 3 + 4 = 7, while the label waits for the flights. Code that
  // needs the true number must read the static count and not the text.
  EXPECT_EQ(NodeMergeTicketCounter::levelTickets, 7);
  EXPECT_EQ(counter->getShownText(), "x0");
  // At 1.2 seconds the label still reads x0 and at 1.5 seconds x7, so it takes the whole total
  // when it changes.
  seconds(1.2);
  EXPECT_EQ(counter->getShownText(), "x0") << "landed, the bump still runs";
  seconds(0.3);
  EXPECT_EQ(counter->getShownText(), "x7");
  // The count is static and outlives the node: with the counter removed, 2 more tickets still
  // bring 7 to 9.
  counter->removeFromParent();
  NodeMergeTicketCounter::flyTickets(engine::Vec2(), 2);
  EXPECT_EQ(NodeMergeTicketCounter::levelTickets, 9) << "counted without a counter too";
}

}  // namespace
