/*
 * Plays the whole jigsaw screen: opening, rolling, claiming, tips, keys and chests. A roll has two
 * halves. The press at once stores the spent die, the face, its goods, any opened piece and any
 * chest; the animation, the popup and the claim then only show them. The tests therefore check the
 * store right after the tap and again at the end, where a second payment would show up. Draws are
 * fixed through LayerJigsaw::random, and time moves only by tick, so the tick counts decide which
 * stage of the roll is seen.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/keyboard.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_3d.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_jigsaw.h"
#include "game/events/timed/layer_jigsaw_convert.h"
#include "game/events/timed/layer_jigsaw_reward.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/home/scene_home.h"
#include "game/shop/layer_reward_popup.h"
#include "tests/game/events/timed/jigsaw_fixture.h"

namespace {

// The whole roll: the die's turn and the wobble, 1.85 s.
constexpr int kRollTicks = 111;

// The random source and the holder's angles are statics that outlive a screen. They are put back
// after each test, so that a fixed draw or a turned holder does not reach the next one.
class JigsawScreen : public quillow::test::JigsawFixture {
 protected:
  void SetUp() override {
    JigsawFixture::SetUp();
    LayerJigsaw::holderAngles = {230, 60, 96};
  }
  void TearDown() override {
    LayerJigsaw::random = nullptr;
    LayerJigsaw::holderAngles = {230, 60, 96};
    JigsawFixture::TearDown();
  }
  // Tickets, dice, the last face and the first openPieces pieces open.
  LayerJigsaw* open(int tickets, int dice, int face = 0, int openPieces = 0, int convertShown = 0) {
    // The fields are tickets, dice, last face, one flag per piece, the convert mark and a closing
    // 3. They have to be stored before create, because opening the screen already turns full tens
    // of tickets into dice.
    std::string config = std::to_string(tickets) + "*" + std::to_string(dice) + "*" + std::to_string(face);
    for (int i = 0; i < LayerJigsaw::kPieces; ++i) config += i < openPieces ? "*1" : "*0";
    storeConfig(config + "*" + std::to_string(convertShown) + "*3");
    LayerJigsaw* screen = LayerJigsaw::create();
    scene->addChild(screen, 0, "LayerJigsaw");
    tick(kTicksPerSecond / 2);
    return screen;
  }
  // Every draw gives value: the face is value mod 6, the first piece tried value mod 16.
  static void drawAlways(int value) {
    // The value is captured by copy, since the function is called long after this one has
    // returned. One roll may draw twice, for the face and for the piece, and both draws get the
    // same value.
    LayerJigsaw::random = [value] { return value; };
  }
  // Counts instead of looking up one child, so that a popup opened twice gives 2 and fails the
  // test.
  int popups(const char* name) const {
    int n = 0;
    for (engine::Node* child : scene->getChildren()) n += child->getName() == name ? 1 : 0;
    return n;
  }
  // Finds the first child by its type, for popups that are looked up through their base class and
  // not by name. It gives null when there is none.
  template <typename T>
  T* child() const {
    for (engine::Node* node : scene->getChildren())
      if (auto* found = dynamic_cast<T*>(node)) return found;
    return nullptr;
  }
};

TEST_F(JigsawScreen, OpeningTurnsTicketsIntoDiceAndDrawsTheState) {
  LayerJigsaw* screen = open(35, 1, 4, 2);
  // Of 35 tickets three full tens become 6 dice, so 1 die becomes 7 and 5 tickets stay. The result
  // is already in the store and not only on the labels.
  EXPECT_EQ(getStringSetting(kJigsawConfigKey, ""), "5*7*4*1*1*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*3");
  ASSERT_NE(screen->diceText(), nullptr);
  EXPECT_EQ(screen->diceText()->getString(), "7");
  ASSERT_NE(screen->ticketText(), nullptr);
  EXPECT_EQ(screen->ticketText()->getString(), "5/10");
  ASSERT_NE(screen->ticketBar(), nullptr);
  EXPECT_FLOAT_EQ(screen->ticketBar()->getPercent(), 50);
  for (int i = 0; i < LayerJigsaw::kPieces; ++i) {
    ASSERT_NE(screen->piece(i), nullptr) << i;
    ASSERT_NE(screen->indicator(i), nullptr) << i;
    EXPECT_EQ(screen->piece(i)->isVisible(), i < 2) << i;
    EXPECT_EQ(screen->indicator(i)->isVisible(), i < 2) << i;
  }
  // The die shows its last face in front, in its tilted holder; the flat picture waits hidden.
  ASSERT_NE(screen->die(), nullptr);
  EXPECT_EQ(screen->die()->getRotation3D(), engine::Vec3(0, 0, 270));
  EXPECT_FLOAT_EQ(screen->die()->getScale(), 50);
  EXPECT_FLOAT_EQ(screen->die()->getGlobalZOrder(), 1);
  EXPECT_TRUE(screen->die()->isVisible());
  ASSERT_NE(screen->dieHolder(), nullptr);
  EXPECT_EQ(screen->dieHolder()->getRotation3D(), engine::Vec3(230, 60, 96));
  ASSERT_NE(screen->flatDie(), nullptr);
  EXPECT_FALSE(screen->flatDie()->isVisible());
  // Dice ready: the dice panel loops, the ticket panel rests on its quiet frame.
  ASSERT_NE(screen->dicePanelTimeline(), nullptr);
  EXPECT_TRUE(screen->dicePanelTimeline()->isPlaying());
  EXPECT_EQ(screen->dicePanelTimeline()->getStartFrame(), 30);
  EXPECT_EQ(screen->dicePanelTimeline()->getEndFrame(), 310);
  ASSERT_NE(screen->ticketPanelTimeline(), nullptr);
  EXPECT_EQ(screen->ticketPanelTimeline()->getCurrentFrame(), 70);
  EXPECT_FALSE(screen->ticketPanelTimeline()->isPlaying());
  for (int t = 0; t < LayerJigsaw::ButtonCount; ++t)
    EXPECT_NE(screen->button(static_cast<LayerJigsaw::Button>(t)), nullptr) << t;
}

TEST_F(JigsawScreen, ChestsRestOpenFromTheirCounts) {
  struct Case {
    int open;
    int frames[3];
  };
  // The chests open at 5, 11 and 16 pieces. The counts lie on both sides of each threshold: at 10
  // only the first chest rests at frame 240, at 11 the second does too. Frame 105 is the closed
  // rest.
  const Case cases[] = {{4, {105, 105, 105}},  {5, {240, 105, 105}},  {10, {240, 105, 105}},
                        {11, {240, 240, 105}}, {15, {240, 240, 105}}, {16, {240, 240, 240}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open);
    LayerJigsaw* screen = open(0, 1, 0, c.open);
    for (int k = 0; k < 3; ++k) {
      ASSERT_NE(screen->chestTimeline(k), nullptr);
      EXPECT_EQ(screen->chestTimeline(k)->getCurrentFrame(), c.frames[k]) << "chest " << k;
    }
    screen->removeFromParent();
  }
}

TEST_F(JigsawScreen, ARollAtNoDiceIsRefused) {
  // Nine tickets are one short of a die, so opening the screen does not supply one and the roll
  // really has nothing to spend.
  LayerJigsaw* screen = open(9, 0, 2);
  const std::string before = getStringSetting(kJigsawConfigKey, "");
  EXPECT_EQ(screen->dicePanelTimeline()->getCurrentFrame(), 370);
  EXPECT_EQ(screen->ticketPanelTimeline()->getCurrentFrame(), 20);
  tapCentre(screen->button(LayerJigsaw::Roll));
  // The wait goes five ticks past a whole roll, so that a reward opened late by a refused roll
  // would still be caught.
  tick(kRollTicks + 5);
  EXPECT_FALSE(screen->isBusy());
  EXPECT_EQ(getStringSetting(kJigsawConfigKey, ""), before);
  EXPECT_EQ(popups("LayerJigsawReward"), 0);
  EXPECT_EQ(LayerJigsaw::rewardIndex, -1);
}

TEST_F(JigsawScreen, ARollSpinsTheDieAndLeavesEveryButtonInertUntilItsReward) {
  drawAlways(3);
  LayerJigsaw* screen = open(0, 2);
  engine::ui::Widget* roll = screen->button(LayerJigsaw::Roll);
  tapCentre(roll);
  // No tick has run since the tap: the die is spent and the face is decided before the animation
  // starts. Going away in the middle of the spin cannot change the result.
  EXPECT_EQ(LayerJigsaw::getDice(), 1);
  EXPECT_EQ(LayerJigsaw::getLastFace(), 3);
  EXPECT_EQ(LayerJigsaw::rewardIndex, 3);
  EXPECT_FALSE(roll->isEnabled());
  EXPECT_TRUE(screen->isBusy());
  EXPECT_EQ(screen->diceText()->getString(), "1");

  // Mid-roll the die spins whole turns and the holder is in the air.
  tick(kTicksPerSecond / 2);
  EXPECT_GT(screen->die()->getRotation3D().x, 700);
  EXPECT_GT(screen->dieHolder()->getPositionY(), 100);
  // Each of these buttons would open a popup or leave the screen if it worked now. The checks
  // after the next wait show that the taps were dropped and not kept for later.
  for (LayerJigsaw::Button tag : {LayerJigsaw::Close, LayerJigsaw::Help, LayerJigsaw::DiceShop, LayerJigsaw::Play})
    tapCentre(screen->button(tag));
  // 30 ticks have passed and 76 more follow, which makes 106 of 111: the last moments before the
  // reward. The ten ticks after the checks carry the roll over its end.
  tick(kRollTicks - kTicksPerSecond / 2 - 5);
  EXPECT_EQ(screen->getParent(), scene) << "closing during the roll waits for its reward";
  EXPECT_EQ(popups("LayerJigsawHelp"), 0);
  EXPECT_EQ(popups("LayerJigsawDiceShop"), 0);
  EXPECT_EQ(popups("LayerJigsawReward"), 0);

  tick(10);
  // The turn ends on whole turns plus the pose of the face: 2160 is six turns and 1440 four, so
  // what is left is 270 degrees about y for face 3. The holder is back at its starting point.
  EXPECT_EQ(screen->die()->getRotation3D(), engine::Vec3(2160, 1440 + 270, 1440));
  EXPECT_EQ(screen->dieHolder()->getPosition(), engine::Vec2::ZERO);
  EXPECT_TRUE(roll->isEnabled());
  EXPECT_FALSE(screen->isBusy());
  EXPECT_EQ(popups("LayerJigsawReward"), 1);
  // The reward popup covers the screen: the flat picture of face 3 stands in for the die.
  EXPECT_FALSE(screen->die()->isVisible());
  EXPECT_TRUE(screen->flatDie()->isVisible());
  EXPECT_EQ(screen->flatDie()->getSpriteFrameName(), LayerJigsaw::faceFrames[3]);

  // With the popup gone the close button acts: frames 92..120, then the layer goes.
  scene->getChildByName("LayerJigsawReward")->removeFromParent();
  tapCentre(screen->button(LayerJigsaw::Close));
  tick(kTicksPerSecond / 2);
  EXPECT_EQ(popups("LayerJigsaw"), 0);
}

TEST_F(JigsawScreen, TheLastDieLowersBothPanels) {
  drawAlways(0);
  LayerJigsaw* screen = open(0, 1);
  tapCentre(screen->button(LayerJigsaw::Roll));
  EXPECT_EQ(LayerJigsaw::getDice(), 0);
  // The panels start to lower at the press, not at the end of the roll. They finish on frames 370
  // and 20, the same ones on which a screen opened without dice rests.
  EXPECT_EQ(screen->dicePanelTimeline()->getStartFrame(), 350);
  EXPECT_EQ(screen->dicePanelTimeline()->getEndFrame(), 370);
  EXPECT_TRUE(screen->dicePanelTimeline()->isPlaying());
  EXPECT_EQ(screen->ticketPanelTimeline()->getStartFrame(), 0);
  EXPECT_EQ(screen->ticketPanelTimeline()->getEndFrame(), 20);
  tick(30);
  EXPECT_EQ(screen->dicePanelTimeline()->getCurrentFrame(), 370);
  EXPECT_FALSE(screen->dicePanelTimeline()->isPlaying());
}

TEST_F(JigsawScreen, APopupBeforeAnyRollShowsTheFlatDieAsItWas) {
  LayerJigsaw* screen = open(0, 1, 4);
  const std::string frame = screen->flatDie()->getSpriteFrameName();
  // No roll has set a face, so there is no index to choose a picture with. The flat die must keep
  // the frame it had, which is compared below.
  EXPECT_EQ(LayerJigsaw::rewardIndex, -1);
  tapCentre(screen->button(LayerJigsaw::Help));
  EXPECT_EQ(popups("LayerJigsawHelp"), 1);
  EXPECT_TRUE(screen->flatDie()->isVisible());
  EXPECT_FALSE(screen->die()->isVisible());
  EXPECT_EQ(screen->flatDie()->getSpriteFrameName(), frame);
  // Called directly while the help popup is still on the scene, which shows that this call alone
  // swaps the flat picture for the die again.
  LayerJigsaw::showDice3d();
  EXPECT_TRUE(screen->die()->isVisible());
  EXPECT_FALSE(screen->flatDie()->isVisible());
}

TEST_F(JigsawScreen, TipsPopForTwoSecondsAndPlayAsksForTheLevelStart) {
  LayerJigsaw* screen = open(0, 1);
  const struct {
    LayerJigsaw::Button button;
    int tip;
  } cases[] = {{LayerJigsaw::Chest0, 0}, {LayerJigsaw::Chest1, 1}, {LayerJigsaw::Chest2, 2}, {LayerJigsaw::DiceTip, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tip);
    engine::Node* tip = screen->tip(c.tip);
    ASSERT_NE(tip, nullptr);
    EXPECT_FLOAT_EQ(tip->getScale(), 0);
    tapCentre(screen->button(c.button));
    // The tip is full size after a quarter of a second, already shrinking at 2.25 seconds and gone
    // at 2.5.
    tick(kTicksPerSecond / 4);
    EXPECT_FLOAT_EQ(tip->getScale(), 1);
    tick(2 * kTicksPerSecond);
    EXPECT_LT(tip->getScale(), 1);
    tick(kTicksPerSecond / 4);
    EXPECT_FLOAT_EQ(tip->getScale(), 0);
  }
  // The mark is set to a value that the button does not write, so the 5 must come from the tap. It
  // is set back at the end because it is a static.
  SceneHome::layerToShow = -1;
  tapCentre(screen->button(LayerJigsaw::Play));
  EXPECT_EQ(SceneHome::layerToShow, 5);
  EXPECT_TRUE(screen->flatDie()->isVisible());
  SceneHome::layerToShow = -1;
}

TEST_F(JigsawScreen, KeysTurnTheHolderOneDegreeWithinAFullTurn) {
  LayerJigsaw* screen = open(0, 1);
  struct Case {
    std::array<int, 3> from;
    engine::KeyCode key;
    engine::Vec3 to;
  };
  // A, S and D take one degree from x, y and z, while Q, W and E add one. Both ends wrap, so 0
  // goes down to 359 and 359 goes up to 0, and the angles stay within 0 to 359. Z changes no
  // angle.
  const Case cases[] = {
      {{0, 60, 96}, engine::KeyCode::KEY_A, {359, 60, 96}},   {{359, 60, 96}, engine::KeyCode::KEY_Q, {0, 60, 96}},
      {{230, 0, 96}, engine::KeyCode::KEY_S, {230, 359, 96}}, {{230, 359, 96}, engine::KeyCode::KEY_W, {230, 0, 96}},
      {{230, 60, 0}, engine::KeyCode::KEY_D, {230, 60, 359}}, {{230, 60, 359}, engine::KeyCode::KEY_E, {230, 60, 0}},
      {{230, 60, 96}, engine::KeyCode::KEY_Z, {230, 60, 96}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    LayerJigsaw::holderAngles = c.from;
    // The node is given a rotation that fits none of the cases. The expected result can then only
    // come from holderAngles, which shows that the keys work on the stored angles and not on what
    // the node shows.
    screen->dieHolder()->setRotation3D(engine::Vec3(1, 2, 3));
    engine::Director::getInstance()->getEventDispatcher()->dispatchKey(c.key, false);
    EXPECT_EQ(screen->dieHolder()->getRotation3D(), c.to);
  }
}

TEST_F(JigsawScreen, APieceStoredAtTheRollComesInAtTheClaimWithTheChestItReached) {
  struct Case {
    int openBefore;
    const char* popup;  // null: no chest
    std::vector<JigsawReward> rewards;
  };
  // A chest comes with the piece that reaches its count: the fifth, the eleventh and the
  // sixteenth. With 5 open the roll opens the sixth, which reaches none. The rewards are pairs of
  // item and count.
  const std::vector<Case> cases = {
      {4, "LayerQuickReward", {{2, 2}, {1, 1}}},
      {5, nullptr, {}},
      {10, "LayerChestReward", {{0, 1}, {2, 3}, {5, 1}}},
      {15, "LayerChestReward", {{0, 2}, {1, 2}, {5, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.openBefore);
    drawAlways(4);  // face 4 (a piece); the search starts at piece 4: the first closed one from there opens
    LayerJigsaw* screen = open(0, 2, 0, c.openBefore);
    std::vector<int> before;
    // Read before the press, since the chest's goods are stored by the roll. Taken any later,
    // these counts would already include them.
    for (const JigsawReward& r : c.rewards) before.push_back(ItemStore::getCount(r.item));
    // Used right after the roll and again at the very end with the same expected totals, so a
    // chest that is paid a second time by its popup fails.
    const auto expectChestStored = [&](const char* when) {
      for (std::size_t i = 0; i < c.rewards.size(); ++i)
        EXPECT_EQ(ItemStore::getCount(c.rewards[i].item), before[i] + c.rewards[i].count) << when << ", reward " << i;
    };
    tapCentre(screen->button(LayerJigsaw::Roll));
    expectChestStored("at the roll");
    // The first openBefore pieces are open, so the index of the new one equals that count: with 10
    // open the search passes 4 to 9 and stops at 10.
    EXPECT_TRUE(LayerJigsaw::isPieceOpen(c.openBefore));
    EXPECT_EQ(LayerJigsaw::getOpenPieceCount(), c.openBefore + 1);
    engine::Node* piece = screen->piece(c.openBefore);
    EXPECT_FALSE(piece->isVisible()) << "hidden until the claim";
    EXPECT_FALSE(screen->indicator(c.openBefore)->isVisible());
    tick(kRollTicks + 2);
    auto* reward = dynamic_cast<LayerJigsawReward*>(scene->getChildByName("LayerJigsawReward"));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->reward().item, LayerJigsaw::kPieceItem);
    tapCentre(reward->claimButton());
    // The claim makes the piece visible at scale 0 in the same step, and it grows from there over
    // the following ticks.
    EXPECT_TRUE(piece->isVisible());
    EXPECT_FLOAT_EQ(piece->getScale(), 0);
    EXPECT_TRUE(screen->isBusy()) << "the chest waits for the piece: nothing closes meanwhile";
    tick(kTicksPerSecond / 2);
    // The piece is still coming in at half a second, so no chest may cover it yet. By one second
    // it has landed, and the chest's popup is there if one was reached.
    EXPECT_EQ(child<LayerRewardPopup>(), nullptr);
    tick(kTicksPerSecond / 2);
    EXPECT_FALSE(screen->isBusy());
    EXPECT_FLOAT_EQ(piece->getScale(), 1.05f);
    EXPECT_FLOAT_EQ(piece->getRotation(), 0);
    EXPECT_TRUE(screen->indicator(c.openBefore)->isVisible());
    EXPECT_EQ(LayerJigsaw::getOpenPieceCount(), c.openBefore + 1) << "the claim opens nothing more";
    LayerRewardPopup* chest = child<LayerRewardPopup>();
    if (!c.popup) {
      EXPECT_EQ(chest, nullptr);
    } else {
      ASSERT_NE(chest, nullptr);
      EXPECT_STREQ(chest->getTypeName(), c.popup);
      ASSERT_EQ(chest->getRewardCount(), static_cast<int>(c.rewards.size()));
      for (int i = 0; i < chest->getRewardCount(); ++i) {
        EXPECT_EQ(chest->getItem(i), c.rewards[static_cast<std::size_t>(i)].item) << i;
        EXPECT_EQ(chest->getCount(i), c.rewards[static_cast<std::size_t>(i)].count) << i;
      }
      // The show runs out and its flights land: they only show what is stored.
      tick(6 * kTicksPerSecond);
      EXPECT_EQ(child<LayerRewardPopup>(), nullptr);
    }
    expectChestStored("after the claim and the popup's flights");
    screen->removeFromParent();
  }
}

TEST_F(JigsawScreen, EveryFacePaysAtTheRollWhateverGoesBeforeTheClaim) {
  // The roll stores the spent die and the face's goods in one step; the
  // screen (and with it any popup) gone right after the press pays nothing
  // more, and neither does a claim after the whole roll.
  struct Case {
    int face;
    int openBefore;
    int convertShown;
    GameItem item;  // what is stored; -1: none
    int count;
    int openAfter;
  };
  const Case cases[] = {
      {0, 0, 0, 6, 1, 0},                                             // an item face
      {1, 0, 0, ItemStore::kCoins, 2000, 0},                          // the coin face
      {5, 4, 0, 2, 2, 5},                                             // a piece face reaching the first chest
      {4, 16, 0, ItemStore::kCoins, LayerJigsawConvert::kCoins, 16},  // the conversion
      {4, 16, 1, ItemStore::kCoins, 2000, 16},                        // a piece face after it
  };
  // All the cases run twice, once with the screen removed straight after the press and once with
  // the popup claimed. The stored result has to be the same both ways.
  for (bool claim : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(claim ? "claimed, face " : "screen gone, face ") + std::to_string(c.face) + " convert " +
                   std::to_string(c.convertShown));
      // The value also chooses where the search for a piece starts. In the third case, face 5 with
      // pieces 0 to 3 open, it opens piece 5; that is the fifth open piece, so the first chest
      // pays its two of item 2.
      drawAlways(c.face);
      LayerJigsaw* screen = open(0, 2, 0, c.openBefore, c.convertShown);
      const int before = c.item < 0 ? 0 : ItemStore::getCount(c.item);
      tapCentre(screen->button(LayerJigsaw::Roll));
      const auto expectStored = [&] {
        EXPECT_EQ(LayerJigsaw::getDice(), 1);
        EXPECT_EQ(LayerJigsaw::getLastFace(), c.face);
        EXPECT_EQ(LayerJigsaw::getOpenPieceCount(), c.openAfter);
        // The convert mark is required only where all pieces were open before the roll; in the
        // other cases the second half makes the check pass.
        EXPECT_TRUE(LayerJigsaw::isConvertShown() || c.openBefore < LayerJigsaw::kPieces);
        if (c.item >= 0) {
          EXPECT_EQ(ItemStore::getCount(c.item), before + c.count);
        }
        LayerJigsaw::configs.clear();  // read back from the store, as after a restart
        EXPECT_EQ(LayerJigsaw::getDice(), 1);
        EXPECT_EQ(LayerJigsaw::getOpenPieceCount(), c.openAfter);
      };
      expectStored();
      if (claim) {
        tick(kRollTicks + 2);
        // A complete picture without the mark leads to the convert popup. With the mark already
        // set, the same face gives the ordinary reward popup.
        engine::Node* popup = scene->getChildByName(
            c.openBefore == LayerJigsaw::kPieces && !c.convertShown ? "LayerJigsawConvert" : "LayerJigsawReward");
        ASSERT_NE(popup, nullptr);
        auto* reward = dynamic_cast<LayerJigsawReward*>(popup);
        auto* convert = dynamic_cast<LayerJigsawConvert*>(popup);
        // The popup is of one type or the other, so one of the two casts is null and the other
        // supplies the button.
        tapCentre(reward ? reward->claimButton() : convert->claimButton());
      } else {
        screen->removeFromParent();
      }
      // Eight seconds let the flights and any chest show run out, so that a late second payment
      // would be in the counts checked next.
      tick(8 * kTicksPerSecond);
      expectStored();
      EXPECT_EQ(ItemCoins::getShownCoins(), ItemCoins::getCoins()) << "nothing held back at the end";
      // Loops over a copy of the child list, because removeFromParent changes the scene's own list
      // and would upset a loop that runs over it.
      for (engine::Node* node : std::vector<engine::Node*>(scene->getChildren().begin(), scene->getChildren().end()))
        node->removeFromParent();
    }
  }
}

TEST_F(JigsawScreen, APieceFaceOpensAPieceThroughItsRewardPopup) {
  drawAlways(5);  // face 5, the search from piece 5
  LayerJigsaw* screen = open(0, 2);
  tapCentre(screen->button(LayerJigsaw::Roll));
  tick(kRollTicks + 2);
  auto* reward = dynamic_cast<LayerJigsawReward*>(scene->getChildByName("LayerJigsawReward"));
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->reward().item, LayerJigsaw::kPieceItem);
  EXPECT_TRUE(LayerJigsaw::isPieceOpen(5)) << "opened at the roll";
  tapCentre(reward->claimButton());
  // One piece is open before and after the claim: the claim brings the stored piece into view and
  // does not open another.
  EXPECT_EQ(LayerJigsaw::getOpenPieceCount(), 1);
  tick(kTicksPerSecond);
  EXPECT_TRUE(screen->piece(5)->isVisible());
  EXPECT_TRUE(screen->die()->isVisible()) << "the popup's close shows the die again";
}

TEST_F(JigsawScreen, WithThePictureCompleteAPieceFaceConvertsOnceThenPaysCoins) {
  drawAlways(4);
  // Two dice are needed, one for the roll that converts and one for the roll after it. Face 4 asks
  // for a piece both times, and with all 16 open none is left to give.
  LayerJigsaw* screen = open(0, 2, 0, LayerJigsaw::kPieces);
  const int coins = ItemCoins::getCoins();
  tapCentre(screen->button(LayerJigsaw::Roll));
  EXPECT_TRUE(LayerJigsaw::isConvertShown());
  EXPECT_EQ(ItemCoins::getCoins(), coins + LayerJigsawConvert::kCoins) << "stored with the mark at the roll";
  tick(kRollTicks + 2);
  EXPECT_EQ(popups("LayerJigsawConvert"), 1);
  EXPECT_EQ(popups("LayerJigsawReward"), 0);
  scene->getChildByName("LayerJigsawConvert")->removeFromParent();
  EXPECT_EQ(ItemCoins::getCoins(), coins + LayerJigsawConvert::kCoins) << "kept when the popup goes unclaimed";

  // The mark was stored by the first roll, so the conversion is not offered again. The same face
  // now pays kCoinFaceAmount coins through the reward popup.
  tapCentre(screen->button(LayerJigsaw::Roll));
  tick(kRollTicks + 2);
  EXPECT_EQ(popups("LayerJigsawConvert"), 0);
  auto* reward = dynamic_cast<LayerJigsawReward*>(scene->getChildByName("LayerJigsawReward"));
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->reward().item, ItemStore::kCoins);
  EXPECT_EQ(reward->reward().count, LayerJigsaw::kCoinFaceAmount);
}

}  // namespace
