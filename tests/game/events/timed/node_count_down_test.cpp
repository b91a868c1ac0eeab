// The shared countdown widget: its placeholder, glows and text.
#include "game/events/timed/node_count_down.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "tests/support/engine_fixture.h"

namespace {

// Binds a NodeCountDown to a small placeholder tree and checks the glows' rotation, the label's
// text and the layout's timeline. bindNode() takes the placeholder with the label and glows, the
// owner that the widget is added to, and this layout file. The glows then turn as ticks pass,
// while the text changes only through showSeconds().
constexpr const char* kFile = "disassembler/russian/wast_competition.csb";

class CountDown : public quillow::test::EngineFixture {
 protected:
  // A placeholder as the owners' layouts give it: box (2484) with its label and the glows (2485: 2486, 2487).
  engine::Node* makePlaceholder(engine::Node* parent) {
    // The tree is put together by hand, and the names come from the name table by id, so no
    // literal has to be kept in step with it.
    engine::Node* placeholder = engine::Node::create();
    engine::Node* box = engine::Node::create();
    box->setName(getNameById(2484));
    placeholder->addChild(box);
    box->addChild(engine::ui::Text::create(), 0, "Text");
    engine::Node* glows = engine::Node::create();
    glows->setName(getNameById(2485));
    box->addChild(glows);
    for (int slot : {2486, 2487}) {
      engine::Node* glow = engine::Node::create();
      glow->setName(getNameById(slot));
      glows->addChild(glow);
    }
    parent->addChild(placeholder);
    return placeholder;
  }
};

TEST_F(CountDown, BindsToThePlaceholderAndSpinsTheGlowsAtTheirRates) {
  engine::Scene* scene = runScene();
  engine::Node* placeholder = makePlaceholder(scene);
  NodeCountDown* widget = NodeCountDown::create();
  widget->bindNode(placeholder, scene, kFile);
  EXPECT_EQ(scene->getChildByName(getNameById(1134)), widget);
  ASSERT_NE(widget->label, nullptr);
  ASSERT_NE(widget->glowA, nullptr);
  ASSERT_NE(widget->glowB, nullptr);
  EXPECT_NE(widget->timeline, nullptr);
  tick(150);  // 2.5 s: A a quarter of its 10 s turn of 720 degrees, B an eighth of 360
  EXPECT_NEAR(widget->glowA->getRotation(), 180.0f, 0.5f);
  EXPECT_NEAR(widget->glowB->getRotation(), 45.0f, 0.5f);
  // Forever: past their first turns they go on.
  tick(60 * 20);
  // 1350 ticks are 22.5 s by now. B makes one turn in 20 s, so it stands at 405: the rotation adds
  // up and isn't wrapped at 360.
  EXPECT_NEAR(widget->glowB->getRotation(), 45.0f + 360.0f, 1.0f);
  EXPECT_GT(widget->glowA->getRotation(), 720.0f);
}

TEST_F(CountDown, ShowsTheSecondsAsTheClockFormatsThem) {
  engine::Scene* scene = runScene();
  NodeCountDown* widget = NodeCountDown::create();
  widget->bindNode(makePlaceholder(scene), scene, kFile);
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit. 86399 is a second short of a day and shows
  // no day part. For -1 the expected text comes from formatCountdown() itself, so only the handing
  // over is checked.
  const struct {
    int seconds;
    std::string text;
  } cases[] = {
      {90061, "1d 01:01:01"}, {86399, "23:59:59"}, {59, "00:00:59"}, {0, "00:00:00"}, {-1, formatCountdown(-1)}};
  for (const auto& c : cases) {
    widget->showSeconds(c.seconds);
    EXPECT_EQ(widget->label->getString(), c.text) << c.seconds;
  }
}

TEST_F(CountDown, AMissingPlaceholderOrFileLeavesAWidgetThatDrawsNothing) {
  engine::Scene* scene = runScene();
  NodeCountDown* bare = NodeCountDown::create();
  // With no placeholder there is no label, so showSeconds() has to cope with a null one. The
  // widget is still added to its owner.
  bare->bindNode(nullptr, scene, "no/such_file.csb");
  bare->showSeconds(100);
  EXPECT_EQ(bare->label, nullptr);
  EXPECT_EQ(bare->getParent(), scene);
}

}  // namespace

namespace {

TEST_F(CountDown, AReopenedOwnerStartsAtFrameZeroWithFreshGlows) {
  engine::Scene* scene = runScene();
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    engine::Node* owner = engine::Node::create();
    scene->addChild(owner);
    engine::Node* placeholder = makePlaceholder(owner);
    // The reference keeps the widget alive on its own, whatever the owner releases when it is
    // removed at the end of the pass.
    engine::RefPtr<NodeCountDown> widget(NodeCountDown::create());
    widget->bindNode(placeholder, owner, kFile);
    ASSERT_NE(widget->timeline, nullptr);
    EXPECT_EQ(widget->timeline->getCurrentFrame(), 0);
    EXPECT_FLOAT_EQ(widget->glowA->getRotation(), 0.0f);
    EXPECT_FLOAT_EQ(widget->glowB->getRotation(), 0.0f);
    // One action per glow: a second one would turn it at the wrong speed.
    EXPECT_EQ(widget->glowA->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(widget->glowB->getNumberOfRunningActions(), 1u);
    tick(300);
    // After 5 s the layout's timeline still rests on frame 0, so the glows' turning comes from
    // their actions and not from it.
    EXPECT_EQ(widget->timeline->getCurrentFrame(), 0);
    owner->removeFromParent();
  }
}

}  // namespace
