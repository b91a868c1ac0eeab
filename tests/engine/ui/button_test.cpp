/*
 * Checks a button built from up to three pictures: its title child, the picture shown in each
 * state, and its size. Touches go through the director's dispatcher, so the look changes without
 * the test calling the button's own handlers.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/core/touch.h"
#include "engine/ui/text.h"
#include "tests/support/content_fixture.h"

namespace engine::ui {
namespace {

using ButtonTest = quillow::test::ContentFixture;

// The title child is made by the first setTitleText; before that the label is null and the text
// empty.
TEST_F(ButtonTest, TitleLivesInTheChildNamedText) {
  Button* button = Button::create("samples/button_normal.png", "", "", TextureResType::PLIST);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getTitleLabel(), nullptr);
  EXPECT_EQ(button->getTitleText(), "");
  button->setTitleText("Play");
  Text* title = button->getChildByName<Text>(kButtonTitleName);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(button->getTitleLabel(), title);
  EXPECT_EQ(title->getString(), "Play");
  // The middle of the 120 × 48 picture.
  EXPECT_EQ(title->getPosition(), Vec2(60, 24));
  button->setTitleText("Stop");
  // The second title reuses the child instead of adding another.
  EXPECT_EQ(button->getChildrenCount(), 1u);
  EXPECT_EQ(button->getTitleText(), "Stop");
  // A title a layout gave (any text child named "Text") is the one used.
  Button* fromLayout = Button::create();
  Text* own = Text::create("Go", "minus/metadataall_west.ttf", 30);
  fromLayout->addChild(own, 0, kButtonTitleName);
  fromLayout->setTitleText("Went");
  EXPECT_EQ(own->getString(), "Went");
}

TEST_F(ButtonTest, LookFollowsPressAndEnabledState) {
  Scene* scene = runScene();
  // Pictures for normal, pressed and disabled, in that order.
  Button* button = Button::create("samples/button_normal.png", "samples/button_pressed.png", "samples/star_1.png",
                                  TextureResType::PLIST);
  button->setPosition(200, 200);
  scene->addChild(button);
  EXPECT_TRUE(button->isTouchEnabled());
  EXPECT_EQ(button->getContentSize(), Size(120, 48));
  EXPECT_EQ(button->getCurrentTextureName(), "samples/button_normal.png");

  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  RefPtr<Touch> touch(Touch::create(0, Vec2(200, 200)));
  dispatcher->dispatchTouch(EventTouch::Phase::Began, touch.get());
  EXPECT_EQ(button->getCurrentTextureName(), "samples/button_pressed.png");
  // Leaving the button while still pressed brings back the normal picture, before the release.
  touch->moveTo(Vec2(400, 400));
  dispatcher->dispatchTouch(EventTouch::Phase::Moved, touch.get());
  EXPECT_EQ(button->getCurrentTextureName(), "samples/button_normal.png");
  dispatcher->dispatchTouch(EventTouch::Phase::Ended, touch.get());
  // Disabling also clears the bright state, and the third picture is shown.
  button->setEnabled(false);
  EXPECT_FALSE(button->isBright());
  EXPECT_EQ(button->getCurrentTextureName(), "samples/star_1.png");
  // A custom size stays whatever the picture.
  button->setContentSize(Size(300, 100));
  // setContentSize ended the automatic sizing, so the new 32 × 32 picture leaves 300 × 100 alone
  // until ignoreContentAdaptWithSize(true) takes the picture's size again.
  button->loadTextureNormal("samples/star_2.png", TextureResType::PLIST);
  EXPECT_EQ(button->getContentSize(), Size(300, 100));
  button->ignoreContentAdaptWithSize(true);
  EXPECT_EQ(button->getContentSize(), Size(32, 32));
}

// An unknown frame does not make create fail: the caller gets a button of size 0 that is not hit
// even at its own origin.
TEST_F(ButtonTest, MissingPicturesLeaveAnEmptyButton) {
  Button* button = Button::create("samples/none.png", "", "", TextureResType::PLIST);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getContentSize(), Size(0, 0));
  EXPECT_FALSE(button->hitTest(Vec2(0, 0)));
}

}  // namespace
}  // namespace engine::ui
