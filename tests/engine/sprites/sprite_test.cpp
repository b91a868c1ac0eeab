/*
 * Checks what a sprite takes from its picture source: its size, texture name and anchor when made
 * from a sheet frame, an image file or nothing, and what stays in place when a look-up fails. The
 * last test drives a whole frame instead. It puts sprites in a scene, turns on the renderer's
 * recording, ticks once and reads the recorded commands back.
 */
#include "engine/sprites/sprite.h"

#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/core/renderer.h"
#include "engine/core/scene.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "tests/support/content_fixture.h"

namespace engine {
namespace {

using SpriteTest = quillow::test::ContentFixture;

TEST_F(SpriteTest, SizeComesFromTheFrameOrTheImageHeader) {
  const struct {
    const char* what;
    Sprite* sprite;
    Size size;
    std::string texture;
  } cases[] = {
      {"frame of the sample sheet",
       Sprite::createWithSpriteFrameName("samples/button_normal.png"),
       {120, 48},
       "samples/sample_sheet.png"},
      {"trimmed frame takes its source size",
       Sprite::createWithSpriteFrameName("samples/star_4.png"),
       {32, 32},
       "samples/sample_sheet.png"},
      {"PNG file", Sprite::create("samples/sample_picture.png"), {300, 200}, "samples/sample_picture.png"},
      {"empty sprite", Sprite::create(), {0, 0}, ""},
  };
  for (const auto& c : cases) {
    // A null sprite has to end the test here, since the lines below dereference it.
    ASSERT_NE(c.sprite, nullptr) << c.what;
    EXPECT_EQ(c.sprite->getContentSize(), c.size) << c.what;
    EXPECT_EQ(c.sprite->getTextureName(), c.texture) << c.what;
    EXPECT_EQ(c.sprite->getAnchorPoint(), Vec2::ANCHOR_MIDDLE) << c.what;
  }
}

TEST_F(SpriteTest, UnknownFramesAndFilesGiveNullWithoutLiveObjects) {
  // The frame index is read at the first miss; read it first so that only the sprites count.
  SpriteFrameCache::getInstance()->loadFrameIndex();
  // Objects still waiting in the pool must be gone before the baseline is taken. If they were
  // released between the two counts, the number would drop and could hide a leaked sprite.
  AutoreleasePool::getInstance()->clear();
  const long before = Ref::getLiveObjectCount();
  EXPECT_EQ(Sprite::createWithSpriteFrameName("samples/nothing.png"), nullptr);
  EXPECT_EQ(Sprite::create("samples/nothing.png"), nullptr);
  EXPECT_EQ(Sprite::create("samples/sample_sheet.plist"), nullptr);  // exists, but no picture
  EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
  EXPECT_EQ(Ref::getLiveObjectCount(), before);
}

TEST_F(SpriteTest, SettingAnUnknownFrameKeepsThePicture) {
  Sprite* sprite = Sprite::createWithSpriteFrameName("samples/star_1.png");
  ASSERT_NE(sprite, nullptr);
  sprite->setSpriteFrame("samples/button_normal.png");
  EXPECT_EQ(sprite->getSpriteFrameName(), "samples/button_normal.png");
  EXPECT_EQ(sprite->getContentSize(), Size(120, 48));
  // An unknown name is ignored, so the frame name and the 120 by 48 size of the button both stay.
  sprite->setSpriteFrame("samples/missing.png");
  EXPECT_EQ(sprite->getSpriteFrameName(), "samples/button_normal.png");
  EXPECT_FALSE(sprite->setTexture("samples/missing.png"));
  EXPECT_EQ(sprite->getContentSize(), Size(120, 48));
  EXPECT_TRUE(sprite->setTexture("samples/sample_picture.png"));
  EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size(300, 200));
}

TEST_F(SpriteTest, VisitRecordsOneQuadPerPictureInDrawingOrder) {
  Scene* scene = runScene();
  Sprite* back = Sprite::createWithSpriteFrameName("samples/star_1.png");
  Sprite* front = Sprite::create("samples/sample_picture.png");
  // The front sprite is added first but with order 1, the back one second with -1, so only sorting
  // by that order puts star_1 at index 0. The sprite without a picture must record nothing, hence
  // two commands for three children.
  scene->addChild(front, 1);
  scene->addChild(back, -1);
  scene->addChild(Sprite::create());
  front->setBlendFunc(BlendFunc::ADDITIVE);
  Renderer* renderer = Director::getInstance()->getRenderer();
  renderer->setRecording(true);
  renderer->clearCommands();
  tick();
  renderer->setRecording(false);
  ASSERT_EQ(renderer->getCommands().size(), 2u);
  EXPECT_EQ(renderer->getCommands()[0].label, "samples/star_1.png");
  EXPECT_EQ(renderer->getCommands()[1].label, "samples/sample_picture.png");
  EXPECT_EQ(renderer->getCommands()[1].state, "blend=1,1");
}

}  // namespace
}  // namespace engine
