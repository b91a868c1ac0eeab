// The buildings overview: where the strip opens, the row scales while it
// scrolls, the badge, and a row tap with and without the building screen.
#include "game/merge/layer_merge_over_view.h"

#include <cmath>

#include "game/core/name_table.h"
#include "tests/game/merge/merge_fixture.h"

namespace {

class MergeOverView : public MergeFixture {
 protected:
  // Call this after the built and selected building are set, since the opening position, row
  // scales and badge are checked with no later update. The tap test looks the layer up by this
  // name.
  LayerMergeOverView* openOverView() {
    auto* overview = LayerMergeOverView::create();
    scene->addChild(overview, 0, "LayerMergeOverView");
    return overview;
  }
};

TEST_F(MergeOverView, OpensOnTheShownBuildingWithTheBadgeOnTheBuiltOne) {
  store()->setIntegerForKey("merge_build_index", 4);
  LayerMergeBuild::setSelectedBuilding(3);
  LayerMergeOverView* overview = openOverView();
  // Row 3 is centred when the strip stands three spacings to the left: 3 * 574.43 = 1723.29.
  EXPECT_NEAR(overview->getScrollView()->getInnerContainerPosition().x, -1723.29f, 0.01f);
  for (int i = 0; i < LayerMergeOverView::kRows; ++i) {
    EXPECT_FLOAT_EQ(overview->getRowScale(i), i == 3 ? 1.0f : 0.8f) << i;
    EXPECT_EQ(overview->isBadgeShown(i), i == 4) << i;
  }
}

TEST_F(MergeOverView, RowsGrowNearTheCentre) {
  struct Case {
    float x;
    int row;
    float scale;
  };
  // Midway between rows 1 and 2, both are half a spacing from the centre, so their scale is 0.8 +
  // 0.2 * 0.5 = 0.9. From a whole spacing away it stays at 0.8.
  const float half = -1.5f * LayerMergeOverView::kSpacing;
  const Case cases[] = {
      {half, 1, 0.9f}, {half, 2, 0.9f}, {half, 0, 0.8f},    {half, 3, 0.8f},
      {0, 0, 1.0f},    {0, 1, 0.8f},    {-574.9f, 1, 1.0f}, {200, 0, 0.8f + 0.2f * (1 - 200 / 574.43f)}};
  for (const Case& c : cases)
    EXPECT_NEAR(LayerMergeOverView::rowScale(c.row, c.x), c.scale, 1e-3) << c.x << " " << c.row;
  LayerMergeOverView* overview = openOverView();
  overview->getScrollView()->setInnerContainerPosition(engine::Vec2(half, 0));
  overview->onScroll();
  EXPECT_NEAR(overview->getRowScale(1), 0.9f, 1e-3);
  EXPECT_NEAR(overview->getRowScale(4), 0.8f, 1e-3);
}

TEST_F(MergeOverView, ARowTapShowsThatBuildingOnlyUnderTheScreen) {
  LayerMergeBuild::setSelectedBuilding(0);
  openOverView()->press(2);
  EXPECT_EQ(LayerMergeBuild::getSelectedBuilding(), 0) << "no building screen: only closes";
  seconds(1.2);
  EXPECT_EQ(scene->getChildByName("LayerMergeOverView"), nullptr);

  // An empty node under this name is enough to count as the building screen, so the same tap now
  // changes the selection.
  scene->addChild(engine::Node::create(), 0, getNameById(3700));
  openOverView()->press(2);
  EXPECT_EQ(LayerMergeBuild::getSelectedBuilding(), 2);
  // Lets the tapped overview finish closing before another opens under the same name.
  seconds(1.2);
  openOverView()->press(6);
  EXPECT_EQ(LayerMergeBuild::getSelectedBuilding(), 2) << "the close button only closes";
}

}  // namespace
