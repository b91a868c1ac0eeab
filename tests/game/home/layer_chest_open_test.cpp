/*
 * Follows the chest popup from its creation to the payout. The rewards are rolled when the popup
 * is created; the first press on its button reveals them and the second pays them, so both go
 * through the same onTouch and the popup's state decides what a press does. Paying and emptying
 * the chest's stored count belong together at the second press, and the flight of the coins
 * afterwards changes the shown balance alone. Expected rewards come from replaying the seeded
 * random sequence.
 */
#include "game/home/layer_chest_open.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/random.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/home/item_coins.h"
#include "game/home/item_level_chest.h"
#include "game/home/item_store.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/log_capture.h"

namespace {

constexpr int kFps = 60;
constexpr const char* kChestKey = "level_chest_level";

// Slot 2 has no count here because it always pays a single booster, while slots 1 and 3 always pay
// coins.
struct Rewards {
  int coins1;
  GameItem booster;
  int coins3;
};

// The rolls of a fresh popup after seeding: slot 1's coins, slot 2's r mod 100
// and then its booster, slot 3's coins.
Rewards expectedRolls(unsigned seed) {
  // The order of the draws matters, since they come from one sequence and swapping two would
  // change the rewards. The generator is left four draws on, so a caller must seed it again before
  // creating the popup to compare.
  engine::Random::seed(seed);
  Rewards r{};
  // A remainder of 9 gives 1000 + 50 x 9 = 1450, the highest amount.
  r.coins1 = 1000 + 50 * (engine::Random::next() % 10);
  // Remainders 0 to 19 are 20 of 100, so about one popup in five gives booster 0 or 1.
  const bool small = engine::Random::next() % 100 <= 19;
  // Both branches use exactly one draw, which keeps the draw for slot 3 at the same place in the
  // sequence.
  r.booster = small ? engine::Random::next() % 2 : 2 + engine::Random::next() % 5;
  r.coins3 = 1000 + 50 * (engine::Random::next() % 10);
  return r;
}

class ChestOpen : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The test scene holds no coin counter, so the point where the coins land is set by hand.
    ItemCoins::endPos = engine::Vec2(600, 1200);
    // A count of 20 is a full chest. The tests tell by this key whether the chest was paid out, as
    // 0, or left alone, still 20.
    setIntSetting(kChestKey, 20);
  }

  // The popup as the level chest opens it, on a fresh scene.
  LayerChestOpen* openChest(int kind = 0) {
    engine::Scene* scene = runScene();
    LayerChestOpen* popup = LayerChestOpen::create();
    // The kind is set before the popup joins the scene; it decides the skeleton and which stored
    // count the payout empties.
    popup->setChestKind(kind);
    scene->addChild(popup, 0, kChestOpenName);
    return popup;
  }
  // Sends the events straight to the popup, so a hidden or disabled button does not stop them. The
  // popup itself has to ignore a press that comes too late.
  void press(LayerChestOpen* popup) {
    popup->onTouch(popup->getButton(), engine::ui::TouchEventType::BEGAN);
    popup->onTouch(popup->getButton(), engine::ui::TouchEventType::ENDED);
  }
  static void seconds(double s, ChestOpen* self) { self->tick(static_cast<int>(s * kFps + 0.5)); }
  std::string animation(LayerChestOpen* popup) { return popup->getChestSkeleton()->getCurrentAnimationName(0); }
  std::string buttonText(LayerChestOpen* popup) {
    return popup->getButton()->getChildByName<engine::ui::Text>("Text")->getString();
  }

  testing_support::LogCapture log;  // the sample assets have no sounds
};

// Slots 1 and 3 are coins in steps of 50 from 1000; slot 2 is booster 0 or 1
// when its r mod 100 is at most 19, else 2..6. Each slot shows its icon.
TEST_F(ChestOpen, TheRewardsAreRolledInTheirOrder) {
  // Records which booster branch the seeds led to. Two entries at the end prove that the 40 seeds
  // reached both.
  std::set<bool> smallSeen;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    const Rewards want = expectedRolls(seed);
    smallSeen.insert(want.booster <= 1);
    // expectedRolls has used up draws, so the same seed is set again for the popup.
    engine::Random::seed(seed);
    LayerChestOpen* popup = LayerChestOpen::create();
    // This popup is never added to a scene, so the reference keeps it alive for the round.
    engine::RefPtr<LayerChestOpen> held(popup);
    EXPECT_EQ(popup->getRewardItem(0), ItemStore::kCoins);
    EXPECT_EQ(popup->getRewardCount(0), want.coins1);
    EXPECT_EQ(popup->getRewardItem(1), want.booster);
    EXPECT_EQ(popup->getRewardCount(1), 1);
    EXPECT_EQ(popup->getRewardItem(2), ItemStore::kCoins);
    EXPECT_EQ(popup->getRewardCount(2), want.coins3);
    for (int c : {want.coins1, want.coins3}) {
      EXPECT_GE(c, 1000);
      EXPECT_LE(c, 1450);
      EXPECT_EQ(c % 50, 0);
    }
    EXPECT_GE(want.booster, 0);
    EXPECT_LE(want.booster, 6);
  }
  EXPECT_EQ(smallSeen.size(), 2u) << "both booster branches were rolled";

  LayerChestOpen* popup = openChest();
  engine::Node* root = popup->getChildren().front();  // the layout
  engine::Node* slots = childBySlot(childBySlot(root, 288), 2223);
  ASSERT_NE(slots, nullptr);
  for (int i = 1; i <= 3; ++i) {
    // The slot nodes are numbered from 1 but the reward getters count from 0, hence the i - 1
    // further down.
    engine::Node* holder = childBySlot(slots->getChildByName(getNameById(2753) + std::to_string(i)), 2754);
    ASSERT_NE(holder, nullptr) << i;
    ASSERT_EQ(holder->getChildrenCount(), 1u) << i;
    const engine::Node* icon = holder->getChildren()[0];
    EXPECT_EQ(icon->getPosition(), engine::Vec2(45, 80));
    EXPECT_FLOAT_EQ(icon->getScale(), 0.6f);
    // The item's icon with its plain amount label moved 15 down.
    engine::RefPtr<engine::Node> want(
        ItemStore::createItemIcon(popup->getRewardItem(i - 1), popup->getRewardCount(i - 1), -15, false));
    // The label is compared with that of a newly made icon, so the test does not fix how ItemStore
    // writes an amount.
    const auto* label = icon->getChildByName<engine::ui::Text>("Text");
    const auto* wantLabel = want->getChildByName<engine::ui::Text>("Text");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), wantLabel->getString());
    EXPECT_EQ(label->getPosition(), wantLabel->getPosition());
    EXPECT_TRUE(label->isVisible());
  }
}

// The chest enters; the button shows 1.4 s later; the first press reveals the
// rewards for about 2.4 s with the button hidden, then offers to collect.
TEST_F(ChestOpen, TheChestEntersAndTheFirstPressReveals) {
  LayerChestOpen* popup = openChest();
  EXPECT_EQ(popup->getChestSkeleton()->getSkeletonFile(), "att_online/att_as/chest_blue.skel");
  EXPECT_EQ(animation(popup), "init");
  EXPECT_FALSE(popup->getButton()->isVisible());
  EXPECT_EQ(buttonText(popup), getStringById(35));
  seconds(0.55, this);
  EXPECT_EQ(animation(popup), "whereabouts");
  // The waits end at 1.35 s and then 1.45 s, on either side of the 1.4 s at which the button
  // appears.
  seconds(0.8, this);
  EXPECT_FALSE(popup->getButton()->isVisible()) << "hidden until 1.4 s";
  seconds(0.1, this);
  EXPECT_TRUE(popup->getButton()->isVisible());
  seconds(0.4, this);
  EXPECT_EQ(animation(popup), "standby");

  press(popup);
  EXPECT_TRUE(popup->isOpened());
  EXPECT_FALSE(popup->getButton()->isVisible());
  EXPECT_EQ(animation(popup), "oppen1");
  EXPECT_FLOAT_EQ(popup->getChestSkeleton()->getTimeScale(), 1.3f);
  // 1.1 s lies between the start of slot 1 at 1.03 s and that of slot 2 at 1.9 s, so one moves
  // while the other still rests.
  seconds(1.1, this);
  engine::Node* slots = childBySlot(childBySlot(popup->getChildren().front(), 288), 2223);
  engine::Node* first = slots->getChildByName(getNameById(2753) + "1");
  engine::Node* second = slots->getChildByName(getNameById(2753) + "2");
  EXPECT_GT(first->getNumberOfRunningActions(), 0u) << "slot 1 wobbles from 1.03 s";
  EXPECT_EQ(childBySlot(first, 237)->getChildrenCount(), 1u) << "and shines";
  EXPECT_EQ(second->getNumberOfRunningActions(), 0u) << "slot 2 from 1.9 s";
  EXPECT_EQ(animation(popup), "oppen2");
  // The faster time scale belongs to the first opening animation and must be back at 1 once the
  // second one plays.
  EXPECT_FLOAT_EQ(popup->getChestSkeleton()->getTimeScale(), 1.0f);
  // Ends 2.35 s after the press and the next wait at 2.45 s, around the moment the button returns.
  seconds(1.25, this);
  EXPECT_FALSE(popup->getButton()->isVisible()) << "hidden through the reveal";
  seconds(0.1, this);
  EXPECT_TRUE(popup->getButton()->isVisible());
  EXPECT_EQ(buttonText(popup), getStringById(36));
  EXPECT_EQ(animation(popup), "box");
  EXPECT_EQ(getIntSetting(kChestKey, 0), 20) << "the chest stays full until the rewards are collected";
}

// The second press grants the booster at once, flies the coins to the counter
// and empties the chest, all stored at the press; a third press does nothing.
TEST_F(ChestOpen, TheSecondPressCollectsOnce) {
  engine::Random::seed(7);
  LayerChestOpen* popup = openChest();
  engine::Node* scene = popup->getParent();
  const GameItem booster = popup->getRewardItem(1);
  const int coins = popup->getRewardCount(0) + popup->getRewardCount(2);
  // Two coin slots of 1000 to 1450 each add up to 2000 to 2900.
  ASSERT_GE(coins, 2000);
  ASSERT_LE(coins, 2900);
  const int boosters = ItemStore::getCount(booster);
  const int coinsBefore = ItemCoins::getCoins();
  seconds(1.5, this);
  press(popup);
  seconds(2.5, this);
  // The popup leaves the scene during this test; the reference keeps it valid for the third press
  // and the parent check after that.
  engine::RefPtr<LayerChestOpen> held(popup);

  press(popup);
  EXPECT_EQ(ItemStore::getCount(booster), boosters + 1) << "the booster at the press";
  // getCoins is the stored balance and getShownCoins the one on the counter. They differ by the
  // reward from the press until the coins have landed.
  EXPECT_EQ(ItemCoins::getCoins(), coinsBefore + coins) << "the coins at the press too";
  EXPECT_EQ(ItemCoins::getShownCoins(), coinsBefore) << "the counter waits for the coins to land";
  EXPECT_EQ(getIntSetting(kChestKey, -1), 0) << "the chest is emptied as it pays";
  EXPECT_FALSE(popup->getButton()->isEnabled());
  press(popup);
  // 24 ticks, just past the 20 ticks that make 1/3 s.
  seconds(0.4, this);
  EXPECT_EQ(popup->getParent(), nullptr) << "gone 1/3 s after collecting";
  seconds(3.0, this);
  EXPECT_EQ(ItemCoins::getCoins(), coinsBefore + coins) << "the flight pays nothing more";
  EXPECT_EQ(ItemCoins::getShownCoins(), coinsBefore + coins);
  EXPECT_EQ(ItemStore::getCount(booster), boosters + 1) << "a third press grants nothing";
  // Zero children means that neither the popup nor a flying coin is left on the scene.
  EXPECT_EQ(scene->getChildrenCount(), 0u) << "the coins have landed";
}

// A popup that goes before collecting, revealed or not, grants nothing and
// leaves the chest full.
TEST_F(ChestOpen, ASceneReplacedBeforeCollectingKeepsTheChestFull) {
  // Revealed rewards count as not collected too; the second press is what pays.
  for (bool revealed : {false, true}) {
    SCOPED_TRACE(revealed);
    setIntSetting(kChestKey, 20);
    LayerChestOpen* popup = openChest();
    const GameItem booster = popup->getRewardItem(1);
    const int boosters = ItemStore::getCount(booster);
    const int coins = ItemCoins::getCoins();
    seconds(1.5, this);
    if (revealed) {
      press(popup);
      seconds(2.5, this);
    }
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // Long enough for a pending action of the removed popup to show itself by paying or by
    // emptying the chest.
    seconds(3.0, this);
    EXPECT_EQ(ItemStore::getCount(booster), boosters);
    EXPECT_EQ(ItemCoins::getCoins(), coins);
    EXPECT_EQ(getIntSetting(kChestKey, -1), 20);
  }
}

// The star chest's popup is purple and empties the star chest, not the level chest.
TEST_F(ChestOpen, TheStarChestIsPurpleAndPaysFromItsOwnCount) {
  // Both chests are full, so emptying the wrong one would show in the last two checks.
  setIntSetting("star_chest_star", 20);
  LayerChestOpen* popup = openChest(1);
  EXPECT_EQ(popup->getChestSkeleton()->getSkeletonFile(), "att_online/att_short/chest_purple.skel");
  EXPECT_FLOAT_EQ(popup->getChestSkeleton()->getScale(), 0.6f);
  seconds(1.5, this);
  press(popup);
  seconds(2.5, this);
  press(popup);
  EXPECT_EQ(getIntSetting("star_chest_star", -1), 0);
  EXPECT_EQ(getIntSetting(kChestKey, -1), 20);
}

}  // namespace
