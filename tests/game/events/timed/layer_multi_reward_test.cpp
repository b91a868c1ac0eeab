// The multi-reward popup: where its icons sit, and that it only shows what its
// caller stored, whether it runs to the last landing or goes before it.
#include "game/events/timed/layer_multi_reward.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "game/home/item_store.h"
#include "tests/support/engine_fixture.h"

namespace {

constexpr int kTicksPerSecond = 60;

class MultiReward : public quillow::test::EngineFixture {
 protected:
  // The director is reset before the base fixture is torn down, so the scene run by open() does
  // not reach the next test.
  void TearDown() override {
    engine::Director::getInstance()->reset();
    EngineFixture::TearDown();
  }
  // Adding 0.5 rounds to the nearest tick, since the cast alone would drop a product that falls
  // just below a whole number.
  void seconds(float s) { tick(static_cast<int>(s * kTicksPerSecond + 0.5f)); }

  // A shown popup over a running scene with the given items.
  LayerMultiReward* open(const std::vector<ItemStore::Item>& items) {
    // The rewards are added before show(), so the popup knows all of them when it is shown. The
    // raw pointer keeps nothing alive; a test that looks at the popup after its removal holds a
    // RefPtr.
    engine::Scene* scene = runScene();
    LayerMultiReward* popup = LayerMultiReward::create();
    scene->addChild(popup);
    for (const ItemStore::Item& item : items) popup->addReward(item.id, item.count);
    popup->show();
    return popup;
  }
};

TEST(MultiRewardSlots, RowsOfSixCentredOnZero) {
  struct Case {
    int n;
    std::vector<engine::Vec2> at;
  };
  // Slots are 120 apart, six to a row, each row centred by itself. One row sits at y 0, two rows
  // at 35 and -35. With n = 7, slot 6 is alone in the second row and so gets x 0.
  const Case cases[] = {
      {1, {{0, 0}}},
      {2, {{-60, 0}, {60, 0}}},
      {3, {{-120, 0}, {0, 0}, {120, 0}}},
      {6, {{-300, 0}, {-180, 0}, {-60, 0}, {60, 0}, {180, 0}, {300, 0}}},
      {7, {{-300, 35}, {-180, 35}, {-60, 35}, {60, 35}, {180, 35}, {300, 35}, {0, -35}}},
      {12,
       {{-300, 35},
        {-180, 35},
        {-60, 35},
        {60, 35},
        {180, 35},
        {300, 35},
        {-300, -35},
        {-180, -35},
        {-60, -35},
        {60, -35},
        {180, -35},
        {300, -35}}},
  };
  for (const Case& c : cases)
    for (int j = 0; j < c.n; ++j) {
      const engine::Vec2 at = LayerMultiReward::slotPosition(j, c.n);
      EXPECT_FLOAT_EQ(at.x, c.at[static_cast<std::size_t>(j)].x) << "n " << c.n << " j " << j;
      EXPECT_FLOAT_EQ(at.y, c.at[static_cast<std::size_t>(j)].y) << "n " << c.n << " j " << j;
    }
}

TEST_F(MultiReward, IconsSitBelowTheirSlotsInIdOrder) {
  std::vector<ItemStore::Item> items;
  // Seven different ids, added out of order, fill one row of six and start a second.
  for (GameItem id : {6, 0, 3, 1, 4, 2, 5}) items.push_back({id, 1});
  LayerMultiReward* popup = open(items);
  ASSERT_EQ(popup->icons().size(), 7u);
  ASSERT_EQ(popup->copies().size(), 7u);
  EXPECT_EQ(popup->icons()[0]->getName(), "item");
  EXPECT_FLOAT_EQ(popup->icons()[0]->getPositionX(), -300);
  // An icon hangs 65 below its slot: 35 - 65 = -30 in the first row and -35 - 65 = -100 in the
  // second.
  EXPECT_FLOAT_EQ(popup->icons()[0]->getPositionY(), 35 - 65);
  EXPECT_FLOAT_EQ(popup->icons()[6]->getPositionX(), 0);
  EXPECT_FLOAT_EQ(popup->icons()[6]->getPositionY(), -35 - 65);
  for (const auto& copy : popup->copies()) EXPECT_FALSE(copy->isVisible());
}

TEST_F(MultiReward, StoresNothingAndClosesAfterTheLastCopyLands) {
  for (bool removedEarly : {false, true}) {
    SCOPED_TRACE(removedEarly ? "removed before the landing" : "to the last landing");
    const int before3 = ItemStore::getCount(3);
    const int before4 = ItemStore::getCount(4);
    // Equal ids are merged, 2 + 1 = 3, so there are two copies to land. The RefPtr lets the popup
    // be read after it has left the scene.
    engine::RefPtr<LayerMultiReward> popup(open({{3, 2}, {4, 1}, {3, 1}}));
    EXPECT_EQ(popup->count(3), 3);
    if (removedEarly) {
      // Half a second is before any landing. The clock still runs on below, to show that nothing
      // is stored later either.
      seconds(0.5f);
      popup->removeFromParent();
    } else {
      // The second copy waits 0.1 s more than the first: after the first lands the popup stays.
      seconds(2.0f);
      EXPECT_FALSE(popup->landed());
      EXPECT_NE(popup->getParent(), nullptr);
      // 2.2 s in all, enough for the second copy, which was still in flight at 2.0 s.
      seconds(0.2f);
      EXPECT_TRUE(popup->landed());
    }
    seconds(3.0f);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(ItemStore::getCount(3), before3);
    EXPECT_EQ(ItemStore::getCount(4), before4);
  }
}

TEST_F(MultiReward, IdsOutsideTheItemsAreIgnored) {
  LayerMultiReward* popup = LayerMultiReward::create();
  engine::RefPtr<LayerMultiReward> keep(popup);
  for (GameItem id : {-1, 44, 1000}) popup->addReward(id, 7);
  // 43 is the highest id taken. The refused ids read as 0 afterwards, not as the 7 that was
  // passed.
  popup->addReward(43, 1);
  EXPECT_EQ(popup->count(43), 1);
  EXPECT_EQ(popup->count(44), 0);
  EXPECT_EQ(popup->count(-1), 0);
}

}  // namespace
