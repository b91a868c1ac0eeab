/*
 * Follows opacity and colour through fades and tints, checking the start, the halfway point and
 * the end. Each action begins from the node's current look, so the tests set that first and then
 * tick through the action in two halves.
 */
#include "engine/actions/action_look.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/actions/action_test_support.h"

namespace {

using engine::Color3B;
using engine::FadeIn;
using engine::FadeOut;
using engine::FadeTo;
using engine::TintBy;
using engine::TintTo;

class LookActionTest : public quillow::test::ActionTest {};

TEST_F(LookActionTest, FadesGoFromTheCurrentOpacity) {
  struct Case {
    const char* name;
    std::uint8_t start;
    std::function<engine::ActionInterval*()> make;
    int ticks;
    std::uint8_t middle;
    std::uint8_t end;
  };
  const Case cases[] = {
      {"fade out", 200, [] { return FadeOut::create(0.5f); }, 30, 100, 0},
      {"fade in", 55, [] { return FadeIn::create(0.5f); }, 30, 155, 255},
      {"fade to", 0, [] { return FadeTo::create(1.0f, 127); }, 60, 64, 127},
      {"fade out in no time", 255, [] { return FadeOut::create(0); }, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Node* node = addNode();
    node->setOpacity(c.start);
    node->runAction(c.make());
    EXPECT_EQ(node->getOpacity(), c.start);
    // For the one-tick case this is tick(0), and the whole step falls to the second call. For
    // "fade to" the middle is 63.5, which must round to 64.
    tick(c.ticks / 2);
    if (c.ticks > 1) {
      EXPECT_EQ(node->getOpacity(), c.middle);
    }
    tick(c.ticks - c.ticks / 2);
    EXPECT_EQ(node->getOpacity(), c.end);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(LookActionTest, TintsReachTheirColourAndStayInRange) {
  engine::Node* toWhite = addNode();
  toWhite->setColor(Color3B(180, 180, 180));
  toWhite->runAction(TintTo::create(0.8f, Color3B::WHITE));
  engine::Node* shifted = addNode();
  shifted->setColor(Color3B(200, 100, 10));
  // Red and blue leave the 0 to 255 range: the sums are 250, 75, -10 halfway and 300, 50, -30 at
  // the end, and the colour read back is clamped.
  shifted->runAction(TintBy::create(0.8f, 100, -50, -40));
  tick(24);
  EXPECT_EQ(toWhite->getColor(), Color3B(218, 218, 218));
  EXPECT_EQ(shifted->getColor(), Color3B(250, 75, 0));
  tick(24);
  EXPECT_EQ(toWhite->getColor(), Color3B::WHITE);
  EXPECT_EQ(shifted->getColor(), Color3B(255, 50, 0));
}

}  // namespace
