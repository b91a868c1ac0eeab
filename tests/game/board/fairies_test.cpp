/*
 * Checks how freed fairies fly to the shooter and recolour it. The fairy helper queues a token in
 * pendingFairies, flyFairiesToShooter empties that list and starts the flights after the given
 * delay, and each arrival plays a sound and removes its fairy.
 */
#include <gtest/gtest.h>

#include "game/bubbles/kinds/colour_token_bubble.h"
#include "tests/game/board/pop_fixture.h"

namespace {

using quillow::test::boardText;

class Fairies : public quillow::test::PopFixture {
 protected:
  // A freed fairy of the colour on the bubble layer at the point.
  engine::RefPtr<Bubble> fairy(BubbleColors colour, engine::Vec2 at) {
    // The token is both a child of the bubble layer and an entry in the pending list. The returned
    // reference lets a test read it after both have dropped it.
    ColourTokenBubble* token = ColourTokenBubble::create(colour);
    EXPECT_NE(token, nullptr);
    token->setPosition(at);
    layer_->bubbleLayer->addChild(token);
    layer_->pendingFairies.emplace_back(token);
    return engine::RefPtr<Bubble>(token);
  }
};

TEST_F(Fairies, NonePendingPlaysNothing) {
  build(boardText({"1 1 1"}));
  const BubbleColors before = layer_->getShooterColour();
  layer_->flyFairiesToShooter(0.2f);
  tick(60);
  EXPECT_EQ(played("bd_sub_skeleton"), 0);
  EXPECT_EQ(layer_->getShooterColour(), before);
}

TEST_F(Fairies, TheLastFairyInTheListGivesTheShooterItsColour) {
  build(boardText({"1 1 1"}));
  normalShooter().colour = BubbleColors::Red;
  engine::RefPtr<Bubble> blue = fairy(BubbleColors::Blue, {100, 600});
  engine::RefPtr<Bubble> green = fairy(BubbleColors::Green, {500, 700});
  layer_->flyFairiesToShooter(0.5f);
  // The list is emptied at launch, not at arrival, so a second call would not send the same
  // fairies again.
  EXPECT_TRUE(layer_->pendingFairies.empty());
  tick(55);  // the delay and most of the flight
  EXPECT_EQ(normalShooter().colour, BubbleColors::Red) << "nothing before the arrival";
  // Frame 55 + 10 = 65 is past the arrival at frame 60.
  tick(10);  // 0.5 s + 0.5 s is frame 60
  EXPECT_EQ(played("bd_sub_skeleton"), 2);
  EXPECT_EQ(normalShooter().colour, BubbleColors::Green);
  EXPECT_EQ(blue->getParent(), nullptr) << "each fairy goes at its arrival";
  EXPECT_EQ(green->getParent(), nullptr);
}

TEST_F(Fairies, ASpecialShooterKeepsItsLookButTheArrivalPlays) {
  build(boardText({"1 1 1"}));
  Bubble* rainbow = createBubbleOfKind(BubbleTypes::Rainbow);
  ASSERT_NE(rainbow, nullptr);
  layer_->addChild(rainbow);
  layer_->shooterBubbles.front() = rainbow;
  fairy(BubbleColors::Blue, {100, 600});
  layer_->flyFairiesToShooter(0);
  // With no delay the 0.5 s flight ends at frame 30, so 40 frames cover it.
  tick(40);
  EXPECT_EQ(played("bd_sub_skeleton"), 1);
  EXPECT_EQ(rainbow->kind, static_cast<int>(BubbleTypes::Rainbow));
  EXPECT_EQ(rainbow->color(), BubbleColors::Rainbow);
}

}  // namespace
