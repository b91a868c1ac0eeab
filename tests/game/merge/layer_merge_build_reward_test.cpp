// The building reward and help popups: the count-up, the collect press that
// pays at once and moves the run on, one reward popup at a time, the help closing.
#include "game/merge/layer_merge_build_reward.h"

#include <string>
#include <vector>

#include "game/core/name_table.h"
#include "game/home/item_coins.h"
#include "game/merge/layer_merge_build_help.h"
#include "tests/game/merge/merge_fixture.h"

namespace {

// These tests never touch a board: openRewardIfFinished() decides from the stored building index,
// the stored flags and the selected building, so writing those three is enough to make a building
// count as finished.
class MergeBuildReward : public MergeFixture {
 protected:
  // Builds the stored form of a finished building: kPositions fields joined by '*', of which only
  // the first counts[building] are "1". The fields past the building's own count stay "0" and must
  // not keep it from counting as finished.
  static std::string allDelivered(int building) {
    std::string text;
    for (int i = 0; i < LayerMergeBuild::kPositions; ++i)
      text += (i ? "*" : "") + std::string(i < LayerMergeBuild::counts[building] ? "1" : "0");
    return text;
  }
  // Makes the building both the current one (merge_build_index) and the selected one. The reward
  // opens only when the two agree, which the paged-back test uses by changing the index
  // afterwards.
  void finishBuilding(int building) {
    store()->setIntegerForKey("merge_build_index", building);
    store()->setStringForKey(("merge_build_finished" + std::to_string(building)).c_str(), allDelivered(building));
    LayerMergeBuild::setSelectedBuilding(building);
  }
  LayerMergeBuildReward* openedReward() {
    return dynamic_cast<LayerMergeBuildReward*>(scene->getChildByName(getNameById(3552)));
  }
};

TEST_F(MergeBuildReward, CountsUpThenCollects) {
  LayerMergeBuildReward::rewardCoins = 12000;
  auto* reward = LayerMergeBuildReward::create();
  scene->addChild(reward);
  struct Step {
    int step;
    const char* shown;
  };
  // 12,000 coins over 120 steps would be 100 a step, yet step 119 already shows 12,209. The
  // running text may overshoot, and only the last step has to land on the exact amount.
  const Step steps[] = {{1, "321"}, {10, "1,210"}, {119, "12,209"}, {120, "12,000"}};
  for (const Step& s : steps) {
    // Asking before each tick proves the refusal at every step below 120. The loop ends on
    // reaching 120, so this test itself never collects.
    while (reward->getStep() < s.step) {
      EXPECT_FALSE(reward->collect()) << "refused at step " << reward->getStep();
      tick(1);
    }
    EXPECT_EQ(reward->getShownText(), s.shown) << s.step;
  }
  EXPECT_TRUE(reward->isCollectable());
}

TEST_F(MergeBuildReward, CollectPaysAtOnceAndMovesToTheNextBuilding) {
  // Starting from 100 shows that the payment is added to the balance: 100 + 10,000 = 10,100.
  store()->setIntegerForKey("goldCount", 100);
  finishBuilding(0);
  ASSERT_TRUE(LayerMergeBuild::openRewardIfFinished(scene.get()));
  LayerMergeBuildReward* reward = openedReward();
  ASSERT_NE(reward, nullptr);
  EXPECT_FALSE(LayerMergeBuild::openRewardIfFinished(scene.get())) << "one popup at a time";
  // Long enough for the count-up to finish, since collect() is refused before its last step.
  seconds(2.1);
  ASSERT_TRUE(reward->collect());
  EXPECT_EQ(ItemCoins::getCoins(), 10100) << "paid with the press";
  EXPECT_EQ(store()->getIntegerForKey("merge_build_index"), 1);
  EXPECT_EQ(store()->getIntegerForKey("merge_build_all"), 0);
  EXPECT_FALSE(reward->collect()) << "paid once";
  // The popup is still closing when the second collect() is refused above. By now it has gone, and
  // the balance must not have moved again.
  seconds(0.5);
  EXPECT_EQ(openedReward(), nullptr);
  EXPECT_EQ(ItemCoins::getCoins(), 10100);
  EXPECT_FALSE(LayerMergeBuild::openRewardIfFinished(scene.get())) << "building 1 is not finished";
}

// Building 4 has no successor, so its claim is recorded by merge_build_all while the index stays
// at 4. That flag is what stops the reward from opening again.
TEST_F(MergeBuildReward, TheLastRewardOpensAgainUntilClaimedAndPaysOnce) {
  store()->setIntegerForKey("goldCount", 0);
  finishBuilding(4);
  ASSERT_TRUE(LayerMergeBuild::openRewardIfFinished(scene.get()));
  EXPECT_EQ(store()->getIntegerForKey("merge_build_all"), 0) << "not before the claim";
  // The popup goes unclaimed (its scene closed): the next check opens it again.
  openedReward()->removeFromParent();
  ASSERT_TRUE(LayerMergeBuild::openRewardIfFinished(scene.get()));
  // rewardCoins is static and is set when the popup is opened, so it can be read here without the
  // popup.
  EXPECT_EQ(LayerMergeBuildReward::rewardCoins, 1000000);
  seconds(2.1);
  ASSERT_TRUE(openedReward()->collect());
  EXPECT_EQ(ItemCoins::getCoins(), 1000000);
  EXPECT_EQ(store()->getIntegerForKey("merge_build_all"), 1);
  EXPECT_EQ(store()->getIntegerForKey("merge_build_index"), 4);
  seconds(0.5);
  EXPECT_FALSE(LayerMergeBuild::openRewardIfFinished(scene.get()));
  EXPECT_EQ(ItemCoins::getCoins(), 1000000);
}

TEST_F(MergeBuildReward, APagedBackFinishedBuildingOpensNothing) {
  finishBuilding(0);
  // Replaces the index that finishBuilding() stored and leaves building 0 selected, as after
  // paging back from building 1.
  store()->setIntegerForKey("merge_build_index", 1);
  EXPECT_FALSE(LayerMergeBuild::openRewardIfFinished(scene.get()));
  EXPECT_EQ(openedReward(), nullptr);
}

}  // namespace

namespace {

class MergeBuildHelp : public MergeFixture {};

TEST_F(MergeBuildHelp, ClosesOnceAThirdOfASecondAfterItsPress) {
  auto* help = LayerMergeBuildHelp::create();
  scene->addChild(help, 0, "LayerMergeBuildHelp");
  // The second press falls into the closing time and must neither restart it nor remove the popup
  // twice. It is still there after 0.2 seconds and gone after 0.4.
  help->close();
  help->close();
  seconds(0.2);
  EXPECT_NE(scene->getChildByName("LayerMergeBuildHelp"), nullptr);
  seconds(0.2);
  EXPECT_EQ(scene->getChildByName("LayerMergeBuildHelp"), nullptr);
}

}  // namespace
