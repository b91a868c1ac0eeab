/*
 * Tests the chest, quick and gift reward popups: a reward is paid into the item or coin store when
 * it is added, and the icons that appear and fly afterwards only show it. A test adds a popup to a
 * running scene, gives it rewards, ticks the engine to chosen times and compares the stores and
 * the scene's children with their state before. Other tests cover how many rewards a popup keeps
 * and to which point its icons fly. Stores and the tall screen setting outlast a single popup, so
 * amounts are mostly compared as differences.
 */
#include "game/shop/layer_reward_popup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/home/coin_counter_target.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/home/scene_home.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/log_capture.h"

namespace {

constexpr int kFps = 60;

// The coin counter's holder in the home scene's top bar, searched depth first.
const engine::Node* coinsHolder(const engine::Node* node) {
  // Name 10 counts only directly under a parent with name 96, so a node of the same name elsewhere
  // is passed over. Gives null when no such pair exists.
  for (const engine::Node* child : node->getChildren()) {
    if (child->getName() == getNameById(10) && node->getName() == getNameById(96)) return child;
    if (const engine::Node* found = coinsHolder(child)) return found;
  }
  return nullptr;
}

class RewardPopups : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // A made-up point that is easy to recognise: it is the fly target expected in scenes without
    // the home's top bar.
    ItemCoins::endPos = engine::Vec2(111, 222);
  }
  void TearDown() override {
    // The setting would otherwise reach the tests that run afterwards.
    setTallScreen(0);
    EngineFixture::TearDown();
  }

  // Ticks until `seconds` after the popup was added.
  void runUntil(double seconds) {
    // Times count from the popup's opening, not from the last call: 2.30 s is tick 138 and 2.40 s
    // is tick 144, so the second call runs 6 ticks. A time already passed runs none.
    const int frame = static_cast<int>(std::lround(seconds * kFps));
    if (frame > elapsed_) tick(frame - elapsed_);
    elapsed_ = std::max(elapsed_, frame);
  }
  template <typename Popup>
  Popup* open(Popup* popup, engine::Scene* scene) {
    scene->addChild(popup);
    // Restarts the time for runUntil, so the popup has to be opened before any time is run for it.
    elapsed_ = 0;
    return popup;
  }

  testing_support::LogCapture log;  // the sample assets have no sounds
  int elapsed_ = 0;
};

// Each reward is stored as it is added; icons come at 2.35 s, the flights
// start at 4.35 s and the popup goes at 4.6833 s, and none of it pays again.
TEST_F(RewardPopups, TheRewardsAreStoredAsAddedAndTheShowOnlyShowsThem) {
  engine::Scene* scene = runScene();
  auto* popup = open(LayerChestReward::create(), scene);
  popup->addReward(3, 1, engine::Vec2(-1000, -1000));
  popup->addReward(4, 2, engine::Vec2(300, 300));
  popup->addReward(5, 3, engine::Vec2(-1000, -1000));
  // Keeps the popup alive once the scene has let go of it, because its parent is still asked for
  // after 4.6833 s.
  engine::RefPtr<LayerChestReward> held(popup);
  // The three items start at 3 each here, so adding 1, 2 and 3 gives 4, 5 and 6.
  EXPECT_EQ(ItemStore::getCount(3), 4) << "stored as added";
  EXPECT_EQ(ItemStore::getCount(4), 5);
  EXPECT_EQ(ItemStore::getCount(5), 6);

  runUntil(2.30);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(popup->getSlot(i)->getChildrenCount(), 0u) << i;
  runUntil(2.40);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(popup->getSlot(i)->getChildrenCount(), 1u) << "icon in slot " << i + 1;

  // This number includes the popup itself, hence before + 3 during the flights and before - 1 at
  // the end.
  const std::size_t before = scene->getChildrenCount();
  runUntil(4.30);
  EXPECT_EQ(scene->getChildrenCount(), before) << "no flight yet";
  runUntil(4.40);
  EXPECT_EQ(scene->getChildrenCount(), before + 3) << "three icons fly on the popup's parent";
  EXPECT_EQ(popup->getParent(), scene);
  runUntil(4.70);
  EXPECT_EQ(popup->getParent(), nullptr) << "gone at 4.6833 s";
  runUntil(8.0);
  EXPECT_EQ(ItemStore::getCount(3), 4) << "granted once";
  EXPECT_EQ(ItemStore::getCount(4), 5);
  EXPECT_EQ(ItemStore::getCount(5), 6);
  EXPECT_EQ(scene->getChildrenCount(), before - 1) << "the popup and its icons are gone";
}

// Leaving the scene early, before or during the flights, neither loses a
// reward nor pays it again.
TEST_F(RewardPopups, AReplacedSceneGrantsEveryRewardOnce) {
  // The scene is replaced before the first tick, while the icons are shown, and after the popup
  // has gone but its icons are in the air.
  const struct {
    double replacedAt;
    bool flying;
  } cases[] = {{0.0, false}, {4.0, false}, {5.0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.replacedAt);
    engine::Scene* scene = runScene();
    auto* popup = open(LayerQuickReward::create(), scene);
    engine::RefPtr<LayerQuickReward> held(popup);
    // Read again in each case, since the amounts granted in the cases before are still in the
    // stores.
    const int boosters = ItemStore::getCount(3);
    const int coins = ItemCoins::getCoins();
    popup->addReward(3, 2);
    popup->addReward(ItemStore::kCoins, 400);
    if (c.replacedAt > 0) runUntil(c.replacedAt);
    if (c.flying) {
      EXPECT_EQ(popup->getParent(), nullptr);
    }
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    tick(2);
    EXPECT_EQ(ItemStore::getCount(3), boosters + 2) << "granted when added";
    EXPECT_EQ(ItemCoins::getCoins(), coins + 400);
    // Six seconds are longer than the popup's whole run, so a payment left waiting in an action
    // would show up here.
    tick(6 * kFps);
    EXPECT_EQ(ItemStore::getCount(3), boosters + 2) << "and never again";
    EXPECT_EQ(ItemCoins::getCoins(), coins + 400);
  }
}

TEST_F(RewardPopups, CapacityAndShownRewards) {
  engine::Scene* scene = runScene();
  // Item 3 is left out, so from there on index and item differ: counts[3], [4] and [5] belong to
  // items 4, 5 and 6.
  const int counts[] = {ItemStore::getCount(0), ItemStore::getCount(1), ItemStore::getCount(2),
                        ItemStore::getCount(4), ItemStore::getCount(5), ItemStore::getCount(6)};
  auto* quick = open(LayerQuickReward::create(), scene);
  quick->addReward(3, 1);
  quick->addReward(4, 1);
  // The dropped reward has a count of 9, so adding it by mistake would show clearly in item 5.
  quick->addReward(5, 9);
  EXPECT_EQ(quick->getRewardCount(), 2) << "a third reward is ignored";
  EXPECT_EQ(quick->getSlot(2), nullptr) << "two slots shown";

  auto* chest = LayerChestReward::create();
  scene->addChild(chest);
  chest->addReward(6, 1, engine::Vec2(-1000, -1000));  // slots 2 and 3 stay item 0 x 0
  // One slot is taken already, so the first two calls fill the chest and the third is dropped:
  // item 1 gains 2 x 7 = 14, not 21.
  for (int i = 0; i < 3; ++i) chest->addReward(1, 7, engine::Vec2(-1000, -1000));
  EXPECT_EQ(chest->getRewardCount(), 3) << "a fourth reward is ignored";

  auto* emptyChest = LayerChestReward::create();
  scene->addChild(emptyChest);
  emptyChest->addReward(6, 2, engine::Vec2(-1000, -1000));
  // An empty slot reads as item 0 with count 0. Item 0 is a real item, so it is the count that
  // keeps such a slot from adding anything.
  EXPECT_EQ(emptyChest->getItem(1), 0);
  EXPECT_EQ(emptyChest->getCount(2), 0);

  auto* gift = LayerGiftReward::create();
  scene->addChild(gift);
  // Four rewards for three places, of which only the first is paid: item 2 gains 1, while the 5 of
  // items 4, 5 and 6 must not arrive.
  gift->addReward(2, 1);
  gift->addReward(4, 5);
  gift->addReward(5, 5);
  gift->addReward(6, 5);
  EXPECT_EQ(gift->getRewardCount(), 3);
  EXPECT_EQ(gift->getSlot(0)->getName(), getNameById(1037) + "2") << "the gift shows in the middle slot";
  EXPECT_EQ(gift->getSlot(1), nullptr);

  tick(7 * kFps);
  EXPECT_EQ(ItemStore::getCount(0), counts[0]) << "an empty slot adds nothing";
  EXPECT_EQ(ItemStore::getCount(1), counts[1] + 14) << "the chest's slots 2 and 3";
  EXPECT_EQ(ItemStore::getCount(2), counts[2] + 1) << "the gift grants its first reward";
  EXPECT_EQ(ItemStore::getCount(4), counts[3] + 1) << "the quick popup's two";
  EXPECT_EQ(ItemStore::getCount(5), counts[4]) << "nothing past a popup's rewards";
  EXPECT_EQ(ItemStore::getCount(6), counts[5] + 3) << "the first chest and the empty one";
}

// The chest popup's given points, the coin counter otherwise; the gift's
// target by item unless its caller set one.
TEST_F(RewardPopups, FlyTargets) {
  const struct {
    bool home;
    bool tall;
  } scenes[] = {{false, false}, {true, false}, {true, true}};
  for (const auto& s : scenes) {
    SCOPED_TRACE(testing::Message() << "home " << s.home << " tall " << s.tall);
    setTallScreen(s.tall ? 1 : 0);
    engine::Scene* scene = s.home ? runScene(SceneHome::createScene()) : runScene();
    engine::Vec2 counter(111, 222);
    if (s.home) {
      // The holder's place within the top bar, 84 to the left and 160 up when tall.
      const engine::Node* holder = coinsHolder(scene);
      ASSERT_NE(holder, nullptr);
      counter = holder->getPosition() + engine::Vec2(-84, s.tall ? 160 : 0);
    }
    const engine::Vec2 target = coinCounterTarget(scene);
    EXPECT_EQ(target, counter);

    auto* chest = LayerChestReward::create();
    scene->addChild(chest);
    // A coordinate of -1000 in either place makes the whole point count as not given, so the first
    // two slots fly to the coin counter and (5, 6) is used as it stands.
    chest->addReward(3, 1, engine::Vec2(-1000, 5));
    chest->addReward(3, 1, engine::Vec2(5, -1000));
    chest->addReward(3, 1, engine::Vec2(5, 6));
    EXPECT_EQ(chest->flyTargetOf(0), target);
    EXPECT_EQ(chest->flyTargetOf(1), target);
    EXPECT_EQ(chest->flyTargetOf(2), engine::Vec2(5, 6));
    auto* quick = LayerQuickReward::create();
    scene->addChild(quick);
    EXPECT_EQ(quick->flyTargetOf(1), target);
  }
  const float raise = 160;
  // A preset of (-1, -1) means that no target was set, while (-1, 5) is a real one: unlike for the
  // chest, both coordinates must match. The tall screen raises items 3 and 22 by 160, as in
  // 1212.59 + 160 = 1372.59, and leaves item 21 where it is.
  const struct {
    GameItem item;
    bool tall;
    engine::Vec2 preset;
    engine::Vec2 target;
  } gifts[] = {
      {3, false, {-1, -1}, {50, 1230}}, {3, true, {-1, -1}, {50, 1230 + raise}}, {21, false, {-1, -1}, {600, 170}},
      {21, true, {-1, -1}, {600, 170}}, {22, false, {-1, -1}, {552, 1212.59f}},  {22, true, {-1, -1}, {552, 1372.59f}},
      {22, true, {80, 90}, {80, 90}},   {21, false, {-1, 5}, {-1, 5}},
  };
  for (const auto& g : gifts) {
    SCOPED_TRACE(testing::Message() << "gift item " << g.item << " tall " << g.tall);
    setTallScreen(g.tall ? 1 : 0);
    engine::Scene* scene = runScene();
    auto* gift = LayerGiftReward::create();
    scene->addChild(gift);
    gift->addReward(g.item, 1);
    gift->flyTarget = g.preset;
    EXPECT_EQ(gift->flyTargetOf(0), g.target);
    // The answer is kept in the popup's own field, so from then on it counts as a set target.
    EXPECT_EQ(gift->flyTarget, g.target) << "stored back";
  }
}

// An item the store draws no icon for still flies (an empty node) and is granted once.
TEST_F(RewardPopups, AnItemWithoutAnIconIsStillGrantedOnce) {
  engine::Scene* scene = runScene();
  auto* gift = open(LayerGiftReward::create(), scene);
  const int before = ItemStore::getCount(12);
  gift->addReward(12, 2);
  runUntil(8.0);
  EXPECT_EQ(ItemStore::getCount(12), before + 2);
}

}  // namespace
