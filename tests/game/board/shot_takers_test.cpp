/*
 * Checks that a popped bubble with a minus-two marker or a negative value takes shots from the
 * counter. The counter drops at the call itself, while one token per shot flies off afterwards, so
 * the tests read the counter first and then follow the tokens frame by frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/play/node_shots_counter.h"
#include "tests/game/board/pop_fixture.h"

namespace {

using quillow::test::boardText;

class ShotTakers : public quillow::test::PopFixture {
 protected:
  // A token counts from its creation, still invisible, until it leaves the layer.
  std::vector<engine::Node*> tokens() const {
    std::vector<engine::Node*> found;
    for (engine::Node* child : layer_->getChildren())
      if (child->getName() == "shot token") found.push_back(child);
    return found;
  }
};

TEST_F(ShotTakers, ShotsTakenByMarkerAndValue) {
  struct Case {
    const char* name;
    bool minusTwo;
    int value;
    int shotsBefore;
    bool takes;
    int shotsAfter;
  };
  const Case cases[] = {
      {"minus two and -3: five", true, -3, 10, true, 5},
      {"minus two alone", true, 0, 10, true, 8},
      {"-1 alone", false, -1, 10, true, 9},
      {"one shot left: 0, not -1", true, 0, 1, true, 0},
      {"a positive value takes nothing", false, 3, 10, false, 10},
      {"nothing", false, 0, 10, false, 10},
  };
  for (const Case& c : cases) {
    build(boardText({"1 1 1"}));
    ASSERT_TRUE(layer_->shotsCounter);
    layer_->shotsCounter->shotsLeft = c.shotsBefore;
    at(1, 0).minusTwo = c.minusTwo;
    at(1, 0).movesChange = c.value;
    EXPECT_EQ(layer_->takeShotsForBubble(&at(1, 0)), c.takes) << c.name;
    EXPECT_EQ(layer_->shotsCounter->shotsLeft, c.shotsAfter) << c.name << ": at once";
    // The token count follows the penalty, not the shots left: the marker with -3 gives 2 + 3 = 5,
    // and with one shot left two tokens still fly while the counter stops at 0.
    EXPECT_EQ(tokens().size(), c.takes ? static_cast<std::size_t>(c.minusTwo ? 2 - c.value : -c.value) : 0u) << c.name;
  }
}

TEST_F(ShotTakers, TokensLeaveOneAfterAnotherAndCountOnArrival) {
  build(boardText({"1 1 1"}));
  at(1, 0).minusTwo = true;
  at(1, 0).movesChange = -3;
  layer_->takeShotsForBubble(&at(1, 0));
  const std::vector<engine::Node*> flying = tokens();
  ASSERT_EQ(flying.size(), 5u);
  // 0.3, 0.5, 0.7, 0.9 and 1.1 s: frames 18, 30, 42, 54 and 66.
  int frame = 0;
  for (std::size_t i = 0; i < flying.size(); ++i) {
    engine::Node* token = flying[i];
    // tickUntil's frames are summed, since the expected times all count from the call, not from
    // the previous token.
    frame += tickUntil([token] { return token->isVisible(); }, 40);
    EXPECT_NEAR(frame, 18 + 12 * static_cast<int>(i), 1) << "token " << i;
  }
  EXPECT_EQ(played("bd_sub_skeleton"), 1) << "at 1.1 s only the first, which left at 0.3 s, has arrived";
  tick(50);  // 0.7 s for the last one
  EXPECT_EQ(played("bd_sub_skeleton"), 5);
  EXPECT_TRUE(tokens().empty());
}

TEST_F(ShotTakers, APopInPlayTakesShotsWithOneSoundPerTwoSeconds) {
  build(boardText({"1 1 1 1"}));
  layer_->shotsCounter->shotsLeft = 20;
  at(0, 0).minusTwo = true;
  at(2, 0).minusTwo = true;
  mark(0, 0, 0, MarkGroup);
  mark(2, 0, 0.5f, MarkGroup);
  layer_->removeMarkedBubbles(false);
  tick(40);
  // 20 - 2 - 2 = 16; 40 frames cover the second mark at 0.5 s, frame 30.
  EXPECT_EQ(layer_->shotsCounter->shotsLeft, 16);
  EXPECT_EQ(played("bd_sci_associative"), 1) << "the second pop came within 2 s";
}

}  // namespace
