// The in-level fly layers: the special bubbles' flights, the curve's side, and
// the added shots' bubbles, label and arrivals on a running board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/action_interval.h"
#include "engine/ui/text.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/play/node_shots_counter.h"
#include "game/shop/booster_flight.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/shop/layer_add_bubbles_animation.h"
#include "game/shop/layer_elf_fly_effect.h"
#include "game/shop/layer_special_bubble_fly.h"
#include "tests/game/board/play_layer_fixture.h"

namespace {

// Adds lookups into the add-shots layout to the running-board fixture. They return null or an
// empty list when a node is missing, so a test fails on a comparison and does not crash in the
// helper.
class BoosterFly : public quillow::test::PlayLayerFixture {
 protected:
  // The normal bubbles flying in the add-shots layer's container, by colour number.
  static std::vector<int> flyingColours(engine::Node* container) {
    std::vector<int> colours;
    if (!container) return colours;
    for (engine::Node* child : container->getChildren())
      if (auto* bubble = dynamic_cast<NormalBubble*>(child)) colours.push_back(static_cast<int>(bubble->colour));
    return colours;
  }
  // Searches the grandchildren only: the groups lie one level down, inside the layout root that
  // the layer holds.
  static engine::Node* group(engine::Node* layer, const char* name) {
    for (engine::Node* child : layer->getChildren())
      if (engine::Node* found = child->getChildByName(name)) return found;
    return nullptr;
  }
  // Follows group, Node_lantern, Node_flyers and gives null as soon as one of them is missing.
  static engine::Node* container(engine::Node* layer, const char* groupName) {
    engine::Node* g = group(layer, groupName);
    engine::Node* holder = g ? g->getChildByName("Node_lantern") : nullptr;
    return holder ? holder->getChildByName("Node_flyers") : nullptr;
  }
};

TEST_F(BoosterFly, ASpecialBubbleOutsideTheThreeDoesNothing) {
  engine::RefPtr<LayerSpecialBubbleFly> fly = LayerSpecialBubbleFly::create();
  scene_->addChild(fly.get());
  // The record is emptied so that the sounds counted below come from this test's own calls.
  engine::Audio::getInstance()->clearRecord();
  const std::size_t children = fly->getChildrenCount();
  // Just outside the range at both ends: 0 to 2 are the known special bubbles, so 3 and -1 must
  // add no child and play no sound.
  for (int index : {3, -1}) fly->flySpecialBubble(index, engine::Vec2(100, 100));
  EXPECT_EQ(fly->getChildrenCount(), children);
  EXPECT_TRUE(engine::Audio::getInstance()->played().empty());
  fly->flySpecialBubble(1, engine::Vec2(100, 900));
  EXPECT_EQ(played("bd_cle_fourth"), 1);
  EXPECT_GT(fly->getChildrenCount(), children);
  // One tick more than the 60 of the one-second flight, so that the landing has surely run.
  tick(61);
  EXPECT_EQ(played("bd_kin_spoon"), 1) << "landed after one second";
  fly->removeFromParent();
}

TEST_F(BoosterFly, TheCurveBendsToTheSideOfTheTarget) {
  // Halfway up a vertical flight the curve has left the straight line, to the
  // right for a target on the right and to the left otherwise (straight up too).
  struct Case {
    float targetX;
    float sign;
  };
  // The start is at x = 300, so these targets lie to the right, to the left and straight above.
  // For 400 the straight line is at 350 halfway, and the curve has to be more than 1 beyond it.
  for (const Case& c : {Case{400, 1}, Case{200, -1}, Case{300, -1}}) {
    engine::Node* node = engine::Node::create();
    scene_->addChild(node);
    const engine::Vec2 from(300, 100);
    const engine::Vec2 to(c.targetX, 700);
    node->setPosition(from);
    node->runAction(boosterCurve(from, to));
    tick(30);
    const float straightX = from.x + (to.x - from.x) * 0.5f;
    // Going up, the right of the path is towards larger x.
    const float side = node->getPosition().x - straightX;
    // Multiplying by the expected sign lets one comparison serve both sides: a bend to the left
    // gives a negative side, times -1, which is positive again.
    EXPECT_GT(side * c.sign, 1.0f) << c.targetX;
    // 30 + 40 ticks go past the end of the one-second curve, where the node has to rest exactly on
    // the target, whichever way it bent.
    tick(40);
    EXPECT_EQ(node->getPosition(), to);
    node->removeFromParent();
  }
}

TEST_F(BoosterFly, ThreeAddedShotsLeaveInTurnCountDownAndEnd) {
  build(quillow::test::boardText({"1 2 3"}));
  // Taken before the animation starts, as the base for the final count.
  const int shots = layer_->shotsCounter->shotsLeft;
  engine::RefPtr<LayerAddBubblesAnimation> animation = LayerAddBubblesAnimation::create();
  // Each arrival counts on the board that plays the animation, as the board wires it.
  animation->onShotArrived = [this] {
    layer_->shotsCounter->changeShotsLeft(1, false);
    layer_->updateShooterDisplay();
  };
  animation->playAddBubbles(3);
  // The animation is filled by playAddBubbles first and added to the board afterwards, so its
  // delay starts with the layer in place.
  layer_->addChild(animation.get());
  ASSERT_NE(animation->label(), nullptr);
  EXPECT_EQ(animation->label()->getString(), "+3");
  EXPECT_TRUE(group(animation.get(), "Node3")->isVisible());
  EXPECT_FALSE(group(animation.get(), "Node5")->isVisible());
  tick(6);  // the 1/12 s start delay
  EXPECT_EQ(flyingColours(container(animation.get(), "Node3")), (std::vector<int>{1, 2, 3}));
  // Each leaves at (50 + 10 i) / 60 s and arrives 1/3 s later.
  std::vector<std::string> labels;
  std::vector<int> arrivals;
  // Advances one tick at a time to catch the frame in which the counter rises. The last arrival is
  // due near frame 90, so 100 frames cover all three.
  for (int frame = 1; frame <= 100; ++frame) {
    const int before = layer_->shotsCounter->shotsLeft;
    tick(1);
    if (layer_->shotsCounter->shotsLeft > before) {
      arrivals.push_back(frame);
      labels.push_back(animation->label()->getString());
    }
  }
  ASSERT_EQ(arrivals.size(), 3u);
  // The first bubble leaves at tick 50 and flies for 20, so it lands near 70; the next ones follow
  // 10 ticks apart. One tick of slack allows for rounding in the action times.
  EXPECT_NEAR(arrivals[0], 50 + 20, 1);
  EXPECT_NEAR(arrivals[1], 60 + 20, 1);
  EXPECT_NEAR(arrivals[2], 70 + 20, 1);
  // The label is read in the same frame as the arrival, so it already shows what is still to come:
  // +2 after the first of three.
  EXPECT_EQ(labels, (std::vector<std::string>{"+2", "+1", "+0"}));
  EXPECT_FALSE(animation->label()->isVisible());
  EXPECT_EQ(layer_->shotsCounter->shotsLeft, shots + 3);
  // The loop ended about 10 ticks after the last arrival; 45 more make 55, beyond the 40 ticks
  // that 2/3 s takes.
  tick(45);
  EXPECT_EQ(animation->getParent(), nullptr) << "gone 2/3 s after the last arrival";
}

TEST_F(BoosterFly, FourShotsUseTheFiveSlotGroupAndNoneOnlyTheLabel) {
  build(quillow::test::boardText({"1 2 3"}));
  engine::RefPtr<LayerAddBubblesAnimation> four = LayerAddBubblesAnimation::create();
  four->playAddBubbles(4);
  layer_->addChild(four.get());
  tick(6);
  engine::Node* slots = container(four.get(), "Node5");
  // There is no group of four, so the layout for five is used with one slot left empty and the
  // colours still run from 1 upwards.
  EXPECT_EQ(flyingColours(slots), (std::vector<int>{1, 2, 3, 4}));
  for (engine::Node* child : slots->getChildren())
    if (auto* bubble = dynamic_cast<NormalBubble*>(child); bubble && bubble->colour == BubbleColors::Blue) {
      // Bubbles take their places from the layout's slot nodes, so moving a slot there moves the
      // bubble as well.
      EXPECT_EQ(bubble->getPosition(), slots->getChildByName("Slot_3")->getPosition());
    }

  engine::RefPtr<LayerAddBubblesAnimation> none = LayerAddBubblesAnimation::create();
  // The removal hangs on the last arrival. With no shots there is none, so the layer is still on
  // the board after 200 ticks and whoever added it has to take it away.
  none->playAddBubbles(0);
  layer_->addChild(none.get());
  tick(200);
  EXPECT_EQ(none->label()->getString(), "+0");
  EXPECT_TRUE(flyingColours(container(none.get(), "Node3")).empty());
  EXPECT_EQ(none->getParent(), layer_.get()) << "no arrival, no removal";
}

TEST_F(BoosterFly, AnElfFliesFromTheLayoutsSourceShrinkingAndLandsAfterOneSecond) {
  // The layout is raised on a tall screen, so the elves start 80 higher.
  for (const int tall : {0, 1}) {
    // Names the round in a failure message, since both run the same checks.
    SCOPED_TRACE(tall ? "tall" : "short");
    setTallScreen(tall);
    engine::Audio::getInstance()->clearRecord();
    engine::RefPtr<LayerElfFlyEffect> fly = LayerElfFlyEffect::create();
    scene_->addChild(fly.get(), 0, "LayerBubbleAddGlowworm");
    engine::Node* source = nullptr;
    for (engine::Node* child : fly->getChildren())
      if (engine::Node* found = child->getChildByName(getNameById(2445))) source = found;
    ASSERT_NE(source, nullptr);
    // Read from the layout and not written as a fixed number, so the same check holds for both
    // screen heights. The world position is compared with the elf's own position in the layer.
    const engine::Vec2 start = source->convertToWorldSpaceAR(engine::Vec2::ZERO);
    const engine::Vec2 target(120, 600);
    fly->flyElfTo(target);
    EXPECT_EQ(played("bd_cle_fourth"), 1);
    auto* elf = fly->getChildByName("elves");
    ASSERT_NE(elf, nullptr);
    EXPECT_EQ(elf->getPosition(), start);
    EXPECT_FLOAT_EQ(elf->getScale(), 0.6f);
    tick(30);
    // Halfway through, the scale must lie strictly between the 0.6 it starts with and 0.2, which
    // shows a gradual change and no jump at either end.
    EXPECT_LT(elf->getScale(), 0.6f);
    EXPECT_GT(elf->getScale(), 0.2f);
    EXPECT_EQ(played("bd_chi_expensive"), 0);
    EXPECT_EQ(played("bd_kin_spoon"), 0);
    // 30 + 31 makes 61 ticks, just past one second, when the chime, the landing sound and the
    // elf's removal are all due.
    tick(31);
    EXPECT_EQ(played("bd_chi_expensive"), 1) << "the chime one second after the layer came";
    EXPECT_EQ(played("bd_kin_spoon"), 1) << "landed after one second";
    EXPECT_EQ(fly->getChildByName("elves"), nullptr) << "the elf goes at its landing";
    tick(60);
    EXPECT_EQ(fly->getParent(), scene_) << "the layer stays for the board to remove";
    // The layer does not leave by itself, so it is removed here before the next round adds its
    // own.
    fly->removeFromParent();
  }
  // Goes back to the short screen, so the last round's setting does not reach later tests.
  setTallScreen(0);
}

}  // namespace
