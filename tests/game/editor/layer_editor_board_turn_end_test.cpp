// The editor board's turn end: the close after at least 0.2 s, the reload by the
// shots left, the continue offer once, the glowworms holding the turn, the praise
// for more than 30 goal bubbles, and the row layout only when the filled rows changed.
#include <gtest/gtest.h>

#include <string>

#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/audio.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_kind_classes.h"
#include "game/core/name_table.h"
#include "game/home/item_store.h"
#include "game/play/layer_continue_offer.h"
#include "game/play/node_shots_counter.h"
#include "tests/game/editor/editor_board_fixture.h"

namespace {

engine::ui::Widget* findWidget(engine::Node* node, const std::string& name) {
  if (auto* widget = dynamic_cast<engine::ui::Widget*>(node); widget != nullptr && widget->getName() == name)
    return widget;
  for (engine::Node* child : node->getChildren())
    if (engine::ui::Widget* found = findWidget(child, name)) return found;
  return nullptr;
}

constexpr int kColumns = 8;
constexpr int kRows = 7;

class EditorTurnEnd : public quillow::test::EditorBoardFixture {
 protected:
  void SetUp() override {
    EditorBoardFixture::SetUp();
    std::string text = "M 0\nS " + std::to_string(kColumns) + "/" + std::to_string(kRows) + "\nL 0/20\nST 1/2/3\n";
    for (int column = 0; column < kColumns; ++column) text += cell(column, kRows - 1, column % 3 + 1);
    ASSERT_NE(build(text), nullptr);
    board_->shotsCounter->shotsLeft = 5;
    board_->updateGoals();
    board_->filledRowCountAtShot = board_->filledRowCount;
    board_->goalCountAtShot = board_->goalCount;
    // As after a shot: the cannon's bubble is hidden and the board closed.
    board_->shooterBubbles[0]->setVisible(false);
    board_->touchBlocker->setEnabled(true);
  }
  int offers() const {
    int n = 0;
    for (engine::Node* child : scene_->getChildren()) n += dynamic_cast<LayerContinueOffer*>(child) != nullptr ? 1 : 0;
    return n;
  }
  int played(const std::string& sound) const {
    int n = 0;
    for (const auto& record : engine::Audio::getInstance()->played())
      n += record.file == "sax/" + sound + ".ogg" ? 1 : 0;
    return n;
  }
};

// Nothing changed: no row layout, the reload at once and the close after 0.2 s (12 frames).
TEST_F(EditorTurnEnd, UnchangedBoardClosesAfterTwoTenths) {
  const engine::Vec2 before = board_->getBubbleAt(PlateIdx{0, 0})->getPosition();
  board_->runTurnEnd();
  tick(11);
  EXPECT_TRUE(board_->touchBlocker->isEnabled());
  tick(1);
  EXPECT_FALSE(board_->touchBlocker->isEnabled());
  EXPECT_EQ(board_->getBubbleAt(PlateIdx{0, 0})->getPosition(), before);
  EXPECT_TRUE(board_->shooterBubbles[0]->isVisible());
  EXPECT_EQ(board_->shooterBubbles[0]->getPosition(), LayerEditorBoard::bottomBubblePoses[0]);
}

// The reload by the shots left: the next bubble only from 2 shots on; none left opens the offer, once.
TEST_F(EditorTurnEnd, ReloadByShotsLeft) {
  const struct {
    int shots;
    bool nextShows;
    int offers;
  } cases[] = {{2, true, 0}, {1, false, 0}, {0, false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shots);
    SetUp();
    board_->shotsCounter->shotsLeft = c.shots;
    board_->runTurnEnd();
    tick(30);
    board_->shooterBubbles[0]->setVisible(false);
    board_->runTurnEnd();
    tick(30);
    EXPECT_EQ(board_->shooterBubbles[1]->getScale() > 0, c.nextShows);
    EXPECT_EQ(offers(), c.offers);
    EXPECT_FALSE(board_->touchBlocker->isEnabled());
    TearDown();
  }
}

// A special bubble shot from the cannon is replaced by a plain one of the next
// bubble's colour; the replacement takes no draw of the board's random source.
TEST_F(EditorTurnEnd, ReloadReplacesASpecialShotWithoutADraw) {
  Bubble* special = createBubbleOfKind(BubbleTypes::Bomb);
  board_->addChild(special);
  special->setVisible(false);
  board_->shooterBubbles[0] = special;
  const BubbleColors nextColour = board_->shooterBubbles[1]->color();
  LayerEditorBoard::rands = {4, 3, 2, 1};
  board_->reloadShooter(1.0f);
  EXPECT_EQ(LayerEditorBoard::rands.size(), 4u);
  EXPECT_EQ(special->getParent(), nullptr);
  ASSERT_TRUE(isKind(board_->shooterBubbles[0].get(), BubbleTypes::Normal));
  EXPECT_EQ(board_->shooterBubbles[0]->color(), nextColour);
}

// The offer's Buy pays with the owned item and gives its five shots to the board that opened it.
TEST_F(EditorTurnEnd, TheOffersBuyGivesTheShotsToThisBoard) {
  ItemStore::addItem(LayerContinueOffer::kContinueItem, 1 - ItemStore::getCount(LayerContinueOffer::kContinueItem));
  board_->shotsCounter->shotsLeft = 0;
  board_->runTurnEnd();
  tick(30);
  LayerContinueOffer* offer = nullptr;
  for (engine::Node* child : scene_->getChildren())
    if (auto* found = dynamic_cast<LayerContinueOffer*>(child)) offer = found;
  ASSERT_NE(offer, nullptr);
  engine::ui::Widget* buy = findWidget(offer, "Button_buy");
  ASSERT_NE(buy, nullptr);
  offer->onButtonTouch(buy, engine::ui::TouchEventType::ENDED);
  tick(300);
  EXPECT_EQ(ItemStore::getCount(LayerContinueOffer::kContinueItem), 0);
  EXPECT_EQ(board_->shotsCounter->shotsLeft, LayerContinueOffer::kExtraShots);
  EXPECT_EQ(offers(), 0);
}

// A pending continue offer (a kind-26 bubble went) opens at the close even with shots left.
TEST_F(EditorTurnEnd, PendingOfferOpensAtTheClose) {
  board_->continueOfferPending = true;
  board_->runTurnEnd();
  tick(12);
  EXPECT_EQ(offers(), 1);
}

// Glowworms waiting on the board hold the turn: no reload, the board stays closed.
TEST_F(EditorTurnEnd, GlowwormsHoldTheTurn) {
  board_->glowworms.emplace_back(engine::SkeletonAnimation::createWithFile("att_online/att_software/elves.skel",
                                                                           "att_online/att_software/elves.atlas", 1));
  if (!board_->glowworms.back()) GTEST_SKIP() << "no glowworm skeleton in the sample assets";
  board_->runTurnEnd();
  tick(60);
  EXPECT_TRUE(board_->touchBlocker->isEnabled());
  EXPECT_FALSE(board_->shooterBubbles[0]->isVisible());
}

// More than 30 goal bubbles with one shot are praised; exactly 30 are not.
TEST_F(EditorTurnEnd, PraiseAboveThirty) {
  for (const int taken : {30, 31}) {
    SCOPED_TRACE(taken);
    SetUp();
    const int before = played("bd_com_defer");
    board_->goalCountAtShot = board_->goalCount + taken;
    board_->runTurnEnd();
    tick(12);
    EXPECT_EQ(played("bd_com_defer") - before, taken > 30 ? 1 : 0);
    TearDown();
  }
}

// A bubble away from its cell slides there when the filled rows changed.
TEST_F(EditorTurnEnd, RowsSlideWhenTheFilledRowsChanged) {
  Bubble* bubble = board_->getBubbleAt(PlateIdx{2, 0});
  const engine::Vec2 home = board_->cellToPosition(PlateIdx{2, 0});
  bubble->setPosition(home.x, home.y - 250);
  board_->filledRowCountAtShot = board_->filledRowCount + 1;
  board_->runTurnEnd();
  // 250 points at 500 a second: half a second.
  tick(31);
  EXPECT_NEAR(bubble->getPositionY(), home.y, 0.5f);
  EXPECT_FALSE(board_->touchBlocker->isEnabled());
}

// The glowworms' release leads to the next turn end: they jump 0.25 s in, the
// groups they land on pop, and the removal's own turn end opens the board.
TEST_F(EditorTurnEnd, ReleasedGlowwormsEndInTheNextTurnEnd) {
  board_->spawnGlowworm(board_->cellToPosition(PlateIdx{3, 0}));
  if (board_->glowworms.empty()) GTEST_SKIP() << "no glowworm skeleton in the sample assets";
  LayerEditorBoard::rands.assign(40, 0);
  board_->runTurnEnd();
  EXPECT_EQ(board_->turnEndCount, 1);
  tick(14);
  EXPECT_FALSE(board_->glowworms.empty());
  tick(2);
  EXPECT_TRUE(board_->glowworms.empty());
  tick(300);
  EXPECT_TRUE(at(0, 0).isEmpty()) << "the first pick's group went";
  EXPECT_EQ(board_->turnEndCount, 2);
  EXPECT_FALSE(board_->touchBlocker->isEnabled());
}

// A colour token the row layout would bring below 521 floats off instead and
// leaves an empty cell; one already at its cell's height floats at once.
TEST_F(EditorTurnEnd, LowColourTokenFloatsAway) {
  for (const float above : {150.0f, 0.0f}) {
    SCOPED_TRACE(above);
    SetUp();
    const engine::RefPtr<Bubble> token(createBubbleOfKind(BubbleTypes::ColourToken));
    board_->boardNode->addChild(token.get());
    board_->setBubbleAt(PlateIdx{2, kRows - 1}, token.get(), true);
    const engine::Vec2 home = board_->cellToPosition(PlateIdx{2, kRows - 1});
    ASSERT_LT(home.y, 521);
    token->setPosition(home.x, home.y + above);
    board_->filledRowCountAtShot = board_->filledRowCount + 1;
    board_->runTurnEnd();
    EXPECT_TRUE(at(2, kRows - 1).isEmpty());
    EXPECT_EQ(token->getLocalZOrder(), 100);
    tick(14);
    if (above == 0) {
      EXPECT_NE(token->getPosition(), home) << "at its height it floats at once";
    }
    tick(120);
    EXPECT_EQ(token->getParent(), nullptr);
    TearDown();
  }
}

}  // namespace
