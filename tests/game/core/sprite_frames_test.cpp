/*
 * Tests the helpers that look up cached sprite frames, build and cache frame animations, and add
 * frame sprites to a parent. Since the frames are made up, each carries its number as its width;
 * frameNumbers reads the widths back, which turns the order of an animation into a plain list of
 * numbers.
 */
#include "game/core/sprite_frames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/sprites/animation.h"
#include "engine/sprites/animation_cache.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_frame.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "tests/support/content_fixture.h"

namespace {

class SpriteFrames : public quillow::test::ContentFixture {
 protected:
  // Adds frames prefix1.png .. prefixN.png, each with its number as its width.
  void addFrames(const std::string& prefix, int count) {
    // Numbering begins at 1, as the animation helpers expect.
    for (int n = 1; n <= count; ++n)
      engine::SpriteFrameCache::getInstance()->addSpriteFrame(
          engine::SpriteFrame::create("sheet.png", engine::Rect(0, 0, static_cast<float>(n), 10)),
          prefix + std::to_string(n) + ".png");
  }
  // The frame numbers of an animation, read back from the frame widths.
  static std::vector<int> frameNumbers(const engine::Animation* animation) {
    std::vector<int> numbers;
    for (const auto& frame : animation->getFrames()) numbers.push_back(static_cast<int>(frame->getRect().size.width));
    return numbers;
  }
};

TEST_F(SpriteFrames, NumberedFramesComeFromTheCache) {
  addFrames("coin_", 2);
  ASSERT_NE(getNumberedSpriteFrame("coin_", 2), nullptr);
  // Prefix and number must lead to the very same cached frame as the full name.
  EXPECT_EQ(getNumberedSpriteFrame("coin_", 2), getSpriteFrameByName("coin_2.png"));
  EXPECT_EQ(getNumberedSpriteFrame("coin_", 3), nullptr);
  EXPECT_EQ(getSpriteFrameByName("nothing.png"), nullptr);
}

TEST_F(SpriteFrames, FrameAnimationsTakeTheirFramesInOrder) {
  addFrames("run", 4);
  // The start is a shift counted from 0 that wraps at the count: 3 frames from 5 begin at 5 mod 3
  // = 2, which is frame 3, then 1 and 2. A start of -1 wraps back to the last frame, and a start
  // equal to the count changes nothing. Reversed animations take no start.
  const struct {
    int count, start;
    bool reversed;
    std::vector<int> frames;
  } cases[] = {
      {3, 0, false, {1, 2, 3}},     {3, 5, false, {3, 1, 2}}, {4, 2, false, {3, 4, 1, 2}}, {4, 4, false, {1, 2, 3, 4}},
      {4, -1, false, {4, 1, 2, 3}}, {1, 9, false, {1}},       {3, 0, true, {3, 2, 1}},     {4, 0, true, {4, 3, 2, 1}},
      {6, 0, false, {1, 2, 3, 4}},  // frames missing from the cache are left out
  };
  for (const auto& c : cases) {
    // All cases share one cache name, so the lookup below also shows that a later animation
    // replaces the earlier one.
    engine::Animation* animation = c.reversed ? cacheFrameAnimationReversed("run", c.count, 0.1f, "run_anim")
                                              : cacheFrameAnimation("run", c.count, 0.1f, "run_anim", c.start);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(frameNumbers(animation), c.frames) << c.count << " from " << c.start << (c.reversed ? " reversed" : "");
    EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation("run_anim"), animation);
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.1f);
    EXPECT_EQ(animation->getLoops(), 1u);
  }
  // A count of zero or less gives no animation and leaves the name out of the cache.
  EXPECT_EQ(cacheFrameAnimation("run", 0, 0.1f, "none", 0), nullptr);
  EXPECT_EQ(cacheFrameAnimationReversed("run", -2, 0.1f, "none"), nullptr);
  EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation("none"), nullptr);
}

TEST_F(SpriteFrames, SpritesAreAddedWithPositionAndAnchor) {
  addFrames("star", 1);
  engine::Scene* scene = runScene();
  // An anchor other than the centre proves that the argument is applied.
  engine::Sprite* sprite = addSpriteFrameChild(scene, "star1.png", engine::Vec2(30, 40), engine::Vec2(0, 1));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getParent(), scene);
  EXPECT_EQ(sprite->getPosition(), engine::Vec2(30, 40));
  EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0, 1));
  EXPECT_EQ(sprite->getLocalZOrder(), 0);

  engine::Sprite* centred = addCenteredSpriteFrameChild(scene, "star1.png", engine::Vec2(5, 6));
  ASSERT_NE(centred, nullptr);
  EXPECT_EQ(centred->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
  EXPECT_EQ(centred->getPosition(), engine::Vec2(5, 6));

  // Counted before the failing calls, to show that an unknown or null frame name adds no child.
  const std::size_t children = scene->getChildrenCount();
  EXPECT_EQ(addSpriteFrameChild(scene, "missing.png", engine::Vec2(), engine::Vec2()), nullptr);
  EXPECT_EQ(addCenteredSpriteFrameChild(scene, nullptr, engine::Vec2()), nullptr);
  EXPECT_EQ(scene->getChildrenCount(), children);
}

}  // namespace
