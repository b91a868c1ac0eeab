// The nodes both scenes show act on the editor board that hands itself to them:
// a full jar arms its ball in this board's cannon, a booster button arms its
// ball and the HUD's cancel button takes it out again.
#include <gtest/gtest.h>

#include "engine/ui/widget.h"
#include "game/home/item_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_booster_button.h"
#include "game/play/node_color_charge_jar.h"
#include "tests/game/editor/editor_board_fixture.h"

namespace {

class EditorSharedNodes : public quillow::test::EditorBoardFixture {
 protected:
  void SetUp() override {
    EditorBoardFixture::SetUp();
    ASSERT_NE(build(twoRowLevel(8, 7)), nullptr);
    ASSERT_NE(board_->hud, nullptr);
    ASSERT_NE(board_->colourJar, nullptr);
  }
  void TearDown() override {
    LayerCannonSpecialBall::boughtBall = false;
    EditorBoardFixture::TearDown();
  }
};

TEST_F(EditorSharedNodes, AFullJarArmsItsBallInThisBoardsCannon) {
  NodeColorChargeJar& jars = *board_->colourJar;
  jars.jars[2].fill = NodeColorChargeJar::kFull;
  jars.onJarTouched(2, engine::ui::TouchEventType::ENDED);
  tick(30);
  EXPECT_EQ(LayerCannonSpecialBall::boosterIndex, 6) << "the green jar's ball";
  EXPECT_FALSE(LayerCannonSpecialBall::boughtBall) << "a jar's ball is given, never paid";
  EXPECT_EQ(jars.jars[2].fill, 0);
  ASSERT_NE(board_->hud->cancelButton, nullptr);
  EXPECT_FALSE(board_->hud->cancelButton->isVisible()) << "a jar's ball cannot be taken out";
}

TEST_F(EditorSharedNodes, ABoosterButtonArmsItsBallAndTheCancelButtonTakesItOut) {
  NodeBoosterButton* button = nullptr;
  for (const auto& candidate : board_->hud->boosterButtons)
    if (candidate && NodeBoosterButton::specialBallOf(candidate->item) >= 0) button = candidate.get();
  ASSERT_NE(button, nullptr);
  ItemStore::addItem(button->item, 1);
  button->press();
  EXPECT_EQ(LayerCannonSpecialBall::boosterIndex, NodeBoosterButton::specialBallOf(button->item));
  EXPECT_TRUE(LayerCannonSpecialBall::boughtBall);
  ASSERT_NE(board_->hud->cancelButton, nullptr);
  board_->hud->onButtonTouch(board_->hud->cancelButton.get(), static_cast<int>(engine::ui::TouchEventType::ENDED));
  EXPECT_FALSE(LayerCannonSpecialBall::isArmed());
}

}  // namespace
