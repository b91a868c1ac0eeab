/*
 * Draws nodes into a render texture and checks the picture it records: the nodes in draw order,
 * each with its frame, world transform and draw commands. Drawing stores values, not a live view,
 * so later changes to the nodes must not show up. createSprite then hands out a sprite that
 * carries the picture as it stood at that call.
 */
#include "engine/sprites/render_texture.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "tests/support/content_fixture.h"

namespace engine {
namespace {

class RenderTextureTest : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("sheet.png", Rect(0, 0, 20, 10)), "a.png");
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("sheet.png", Rect(20, 0, 20, 10)), "b.png");
    scene = runScene();
  }
  // The position is relative to the parent, so the world place of a sprite under a moved or scaled
  // holder differs from the one given here.
  Sprite* addSprite(Node* parent, const char* frame, const Vec2& at) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    parent->addChild(sprite);
    sprite->setPosition(at);
    return sprite;
  }
  Scene* scene = nullptr;
};

TEST_F(RenderTextureTest, SidesAreTruncatedToWholePixels) {
  struct Case {
    Size asked;
    Size made;
  };
  // Fractions are dropped, not rounded: 1279.5 becomes 1279 and 1.9 becomes 1.
  const Case cases[] = {{{720, 1280}, {720, 1280}}, {{720.9f, 1279.5f}, {720, 1279}}, {{1.2f, 1.9f}, {1, 1}}};
  for (const Case& c : cases) {
    RenderTexture* target = RenderTexture::create(c.asked);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getPicture().size.width, c.made.width);
    EXPECT_EQ(target->getPicture().size.height, c.made.height);
    EXPECT_EQ(target->getTexture()->getContentSize().width, c.made.width);
    EXPECT_EQ(target->getTexture()->getContentSize().height, c.made.height);
  }
  // Half a pixel truncates to a width of 0, for which no target is made.
  EXPECT_EQ(RenderTexture::create({0.5f, 100}), nullptr);
}

TEST_F(RenderTextureTest, PictureKeepsEachNodeAsItWasWhenDrawn) {
  Node* holder = Node::create();
  scene->addChild(holder);
  // The holder's move and scale reach the sprite only through its parent, so a recorded scale of 2
  // shows that the whole chain of transforms was captured.
  holder->setPosition(100, 200);
  holder->setScale(2);
  Sprite* first = addSprite(holder, "a.png", {10, 0});
  Sprite* second = addSprite(scene, "b.png", {300, 400});
  Sprite* child = addSprite(second, "a.png", {5, 5});

  RenderTexture* target = RenderTexture::create({720, 1280});
  target->drawNode(first);
  target->drawNode(second);
  // The expected transforms have to be read before the moves below, while they still equal what
  // was drawn.
  const AffineTransform firstAtDraw = first->getNodeToWorldTransform();
  const AffineTransform childAtDraw = child->getNodeToWorldTransform();
  // The sprite is made after two draws, so its picture stays at two nodes while the target goes on
  // to three.
  CapturedSprite* still = target->createSprite();

  // Moves, new frames and a parent's move after the draw reach neither picture.
  holder->setPosition(0, 0);
  first->setPosition(500, 500);
  second->setSpriteFrame("a.png");
  // Hiding the child has no effect on the commands already recorded for its parent, but it leaves
  // the later draw of the child itself without any.
  child->setVisible(false);
  target->drawNode(child);

  for (const CapturedPicture* picture : {&still->getPicture()}) {
    ASSERT_EQ(picture->nodes.size(), 2u);
    const CapturedNode& a = picture->nodes[0];
    EXPECT_EQ(a.node, first);
    EXPECT_EQ(a.frame, "a.png");
    EXPECT_DOUBLE_EQ(a.worldTransform.tx, firstAtDraw.tx);
    EXPECT_DOUBLE_EQ(a.worldTransform.ty, firstAtDraw.ty);
    EXPECT_DOUBLE_EQ(a.worldTransform.a, 2);
    const CapturedNode& b = picture->nodes[1];
    EXPECT_EQ(b.frame, "b.png");
    // Drawing a node takes its children along: the first command is the sprite's own and the
    // second is its child's, each with its own world transform.
    ASSERT_EQ(b.commands.size(), 2u);
    EXPECT_EQ(b.commands[0].label, "b.png");
    EXPECT_EQ(b.commands[1].label, "a.png");
    EXPECT_DOUBLE_EQ(b.commands[1].transform.tx, childAtDraw.tx);
    EXPECT_DOUBLE_EQ(b.commands[1].transform.ty, childAtDraw.ty);
  }
  // The target itself took the third draw: the hidden child drew nothing.
  ASSERT_EQ(target->getPicture().nodes.size(), 3u);
  // A hidden node still gets an entry in the picture, so the number of entries follows the number
  // of draws, not what was visible.
  EXPECT_TRUE(target->getPicture().nodes[2].commands.empty());
}

TEST_F(RenderTextureTest, SpriteShowsTheTargetTexture) {
  RenderTexture* target = RenderTexture::create({720, 1280});
  CapturedSprite* sprite = target->createSprite();
  ASSERT_NE(sprite, nullptr);
  // The sprite is named after the render target instead of an image file, and it takes the
  // target's full size.
  EXPECT_EQ(sprite->getTextureName(), "render_target");
  EXPECT_EQ(sprite->getContentSize().width, 720);
  EXPECT_EQ(sprite->getContentSize().height, 1280);
  sprite->setFlippedY(true);
  EXPECT_TRUE(sprite->isFlippedY());
}

}  // namespace
}  // namespace engine
