/*
 * Runs frame animations on a sprite and compares the frame name shown after each tick with the
 * expected one. The fixture registers three frames cut from one sheet, plus a separate start frame
 * that the sprite shows until an action changes it. Time moves only through tick, at 60 a second,
 * so a delay of 0.1 s is six ticks.
 */
#include "engine/sprites/animate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/sprites/animation_cache.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "tests/support/content_fixture.h"

namespace engine {
namespace {

class AnimateTest : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    for (int i = 1; i <= 3; ++i) {
      const std::string name = "f" + std::to_string(i) + ".png";
      frames.push_back(SpriteFrame::create("sheet.png", Rect(10.0f * i, 0, 10, 10)));
      SpriteFrameCache::getInstance()->addSpriteFrame(frames.back(), name);
    }
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("other.png", Rect(0, 0, 4, 4)), "start.png");
    scene = runScene();
    sprite = Sprite::createWithSpriteFrameName("start.png");
    scene->addChild(sprite);
  }
  void TearDown() override {
    // The vector holds plain pointers, so it is emptied before the base class tears its content
    // down.
    frames.clear();
    ContentFixture::TearDown();
  }
  // The frame shown after each of n ticks.
  std::vector<std::string> shownOver(int n) {
    std::vector<std::string> shown;
    for (int i = 0; i < n; ++i) {
      tick();
      shown.push_back(sprite->getSpriteFrameName());
    }
    return shown;
  }
  std::vector<SpriteFrame*> frames;
  Scene* scene = nullptr;
  Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, FramesShowInOrderForTheirDelayAndTheLastStays) {
  // The third number is the delay in ticks: 0.1 s is 6, 1/60 s is 1 and 0.05 s is 3.
  const struct {
    float delay;
    unsigned loops;
    int ticksPerFrame;
  } cases[] = {{0.1f, 1, 6}, {1.0f / 60, 1, 1}, {0.05f, 2, 3}};
  for (const auto& c : cases) {
    Animation* animation = Animation::createWithSpriteFrames(frames, c.delay, c.loops);
    Animate* animate = Animate::create(animation);
    ASSERT_NE(animate, nullptr);
    sprite->runAction(animate);
    const int total = c.ticksPerFrame * 3 * static_cast<int>(c.loops);
    std::vector<std::string> expected;
    for (int t = 1; t <= total + 5; ++t) {
      // Time already includes the current tick, so a frame changes on the tick that completes its
      // delay. With 6 ticks per frame, tick 5 shows f1, tick 6 shows f2, and from tick 18 on f3
      // stays. With 3 ticks and two loops, tick 9 gives 3 % 3 = 0, which is f1 again.
      const int index = t >= total ? 2 : (t / c.ticksPerFrame) % 3;
      expected.push_back("f" + std::to_string(index + 1) + ".png");
    }
    EXPECT_EQ(shownOver(total + 5), expected) << "delay " << c.delay << " loops " << c.loops;
    // A finished action removes itself, so the next row starts with none running.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(AnimateTest, RestoresTheEarlierFrameWhenAsked) {
  Animation* animation = Animation::createWithSpriteFrames(frames, 0.1f);
  animation->setRestoreOriginalFrame(true);
  sprite->runAction(Animate::create(animation));
  // Three frames of 0.1 s end at tick 18. Tick 17 is the last to show f3, and the next one brings
  // the earlier frame back.
  tick(17);
  EXPECT_EQ(sprite->getSpriteFrameName(), "f3.png");
  tick();
  EXPECT_EQ(sprite->getSpriteFrameName(), "start.png");
}

TEST_F(AnimateTest, CacheKeepsAnimationsByNameAndCopiesStartFresh) {
  // The null entry is dropped and takes no time, so two frames of 0.2 s last 0.4 s and f3 follows
  // f1 directly.
  std::vector<SpriteFrame*> withGap = {frames[0], nullptr, frames[2]};
  Animation* animation = Animation::createWithSpriteFrames(withGap, 0.2f);
  EXPECT_EQ(animation->getFrames().size(), 2u);
  EXPECT_FLOAT_EQ(animation->getDuration(), 0.4f);
  AnimationCache::getInstance()->addAnimation(animation, "blink");
  EXPECT_EQ(AnimationCache::getInstance()->getAnimation("blink"), animation);
  EXPECT_EQ(AnimationCache::getInstance()->getAnimation("wink"), nullptr);
  EXPECT_EQ(Animate::create(nullptr), nullptr);

  Animate* original = Animate::create(animation);
  Sprite* second = Sprite::createWithSpriteFrameName("start.png");
  scene->addChild(second);
  sprite->runAction(original);
  // Twelve ticks are 0.2 s, which moves the original on to f3. The clone is made at that point and
  // still begins at f1, since it shares the animation but not the progress.
  tick(12);
  second->runAction(original->clone());
  tick();
  EXPECT_EQ(sprite->getSpriteFrameName(), "f3.png");
  EXPECT_EQ(second->getSpriteFrameName(), "f1.png");
}

}  // namespace
}  // namespace engine
