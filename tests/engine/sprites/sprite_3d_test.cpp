/*
 * Creates 3D sprites from a model and a texture path and checks their stored properties, rotation
 * and place in the draw order. Creation depends on the model alone, and a failed one must leave no
 * object behind. The rotation and drawing tests need a running scene, because actions and draw
 * commands advance only with its ticks.
 */
#include "engine/sprites/sprite_3d.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/actions/action_transform.h"
#include "engine/core/director.h"
#include "engine/core/renderer.h"
#include "engine/core/scene.h"
#include "engine/sprites/sprite.h"
#include "tests/support/content_fixture.h"

namespace engine {
namespace {

using Sprite3DTest = quillow::test::ContentFixture;

constexpr const char* kModel = "block/bd_hor_block.c3b";
constexpr const char* kTexture = "block/bd_ban_beatles.png";

TEST_F(Sprite3DTest, KeepsItsPathsScaleRotationAndGlobalZ) {
  Sprite3D* die = Sprite3D::create(kModel, kTexture);
  ASSERT_NE(die, nullptr);
  die->setScale(50);
  die->setRotation3D(Vec3(0, 0, 270));
  die->setGlobalZOrder(1);
  EXPECT_EQ(die->getModelPath(), kModel);
  EXPECT_EQ(die->getTexturePath(), kTexture);
  EXPECT_EQ(die->getRotation3D(), Vec3(0, 0, 270));
  std::string line;
  die->describe(line);
  // The text begins with a space so that it can follow other words on a line. The global Z set
  // above is not part of it.
  EXPECT_EQ(line, " model=block/bd_hor_block.c3b texture=block/bd_ban_beatles.png scale=50 rotation3d=(0,0,270)");
}

TEST_F(Sprite3DTest, AMissingModelGivesNullWithoutLiveObjects) {
  // Objects left in the pool from earlier are released first, so that they do not blur the count.
  // The pool is not cleared again before the second count, so a failed node that was merely left
  // in it would still show up.
  AutoreleasePool::getInstance()->clear();
  const long before = Ref::getLiveObjectCount();
  EXPECT_EQ(Sprite3D::create("block/missing.c3b", kTexture), nullptr);
  EXPECT_EQ(Sprite3D::create("", kTexture), nullptr);
  EXPECT_EQ(Ref::getLiveObjectCount(), before);
  // Only the model is read: an unknown texture still gives a node.
  EXPECT_NE(Sprite3D::create(kModel, "block/missing.png"), nullptr);
}

// Turning to several whole turns away spins by the plain difference and ends on the target.
TEST_F(Sprite3DTest, ARotateToSpinsWholeTurnsAndEndsOnTheFace) {
  Scene* scene = runScene();
  Sprite3D* die = Sprite3D::create(kModel, kTexture);
  ASSERT_NE(die, nullptr);
  scene->addChild(die);
  die->setRotation3D(Vec3(0, 90, 0));
  // One second is 60 ticks, so the 30 below reach the middle. Y runs from 90 to 1620, and halfway
  // is (90 + 1620) / 2 = 855. A turn by the shortest way would cover only 90 degrees.
  die->runAction(RotateTo::create(1.0f, Vec3(2160, 1440 + 180, 1440)));
  tick(30);
  const Vec3 half = die->getRotation3D();
  EXPECT_NEAR(half.x, 1080, 1);
  EXPECT_NEAR(half.y, 855, 1);
  EXPECT_NEAR(half.z, 720, 1);
  tick(40);
  // The end value is exact and is not reduced to 0 to 360: 1620 stays 1620 and does not become
  // 180.
  EXPECT_EQ(die->getRotation3D(), Vec3(2160, 1620, 1440));
}

TEST_F(Sprite3DTest, DrawsAfterFlatPicturesOfALowerGlobalZ) {
  Scene* scene = runScene();
  Sprite3D* die = Sprite3D::create(kModel, kTexture);
  ASSERT_NE(die, nullptr);
  // The 3D sprite joins the scene first and would be drawn first by order of adding. Its higher
  // global Z moves it behind the flat picture in the command list.
  die->setGlobalZOrder(1);
  scene->addChild(die);
  scene->addChild(Sprite::create("samples/sample_picture.png"));
  Renderer* renderer = Director::getInstance()->getRenderer();
  renderer->setRecording(true);
  // Old commands are dropped so that the list holds just what the next tick draws. It can still be
  // read after recording is switched off.
  renderer->clearCommands();
  tick();
  renderer->setRecording(false);
  ASSERT_EQ(renderer->getCommands().size(), 2u);
  EXPECT_EQ(renderer->getCommands()[0].label, "samples/sample_picture.png");
  EXPECT_EQ(renderer->getCommands()[1].label, kModel);
  EXPECT_EQ(renderer->getCommands()[1].kind, RenderCommand::Kind::Custom);
}

}  // namespace
}  // namespace engine
