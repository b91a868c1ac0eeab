// The tibbo figure: its two stacked skeletons, the skin by skin set and colour,
// and the endless loop of random idles.
#include "game/bubbles/tibbo_bubble_figure.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/random.h"
#include "game/bubbles/bubble.h"
#include "tests/game/bubbles/bubble_look_support.h"

namespace {

using TibboFigure = quillow::test::LookFixture;

// One choice starts the same animation on both the tibbo and its skin, so a single row describes
// both skeletons.
struct Idle {
  const char* animation;
  int frames;  // until the next choice, at 60 frames a second
};
// The order of the rows matters: a random value modulo 4 is the index. A draw of 6 gives row 2,
// cryPopAni, and the next choice 176 frames later.
constexpr Idle kIdles[4] = {{"setPopAni", 240}, {"squeezePopAni", 124}, {"cryPopAni", 176}, {"kickPopAni", 160}};

TEST_F(TibboFigure, SkinComesFromTheSkinSetFolderAndTheColourAtlas) {
  struct Case {
    int skinSet;
    int colour;
    const char* folder;
    const char* atlas;
  };
  // Colours 1 to 5 name their atlas directly, 6 to 8 map to 62 to 64, and the values outside that
  // range tried here (0, 9, 11) fall back to Bubble01. Skin sets 3 and -1 share the folder of set
  // 0.
  const Case cases[] = {
      {0, 1, "att_online/att_flood/", "Bubble01.atlas"},    {0, 5, "att_online/att_flood/", "Bubble05.atlas"},
      {1, 6, "att_online/att_cold/", "Bubble62.atlas"},     {1, 7, "att_online/att_cold/", "Bubble63.atlas"},
      {2, 8, "att_online/att_activate/", "Bubble64.atlas"}, {2, 2, "att_online/att_activate/", "Bubble02.atlas"},
      {3, 4, "att_online/att_flood/", "Bubble04.atlas"},    {-1, 3, "att_online/att_flood/", "Bubble03.atlas"},
      {1, 0, "att_online/att_cold/", "Bubble01.atlas"},     {1, 9, "att_online/att_cold/", "Bubble01.atlas"},
      {0, 11, "att_online/att_flood/", "Bubble01.atlas"},
  };
  for (const Case& c : cases) {
    // The skin set is static state read while the skin is made, so it has to be in place before
    // create.
    Bubble::bubbleSet = c.skinSet;
    TibboBubbleFigure* figure = TibboBubbleFigure::create(static_cast<BubbleColors>(c.colour));
    ASSERT_NE(figure, nullptr);
    engine::SkeletonAnimation* skin = figure->getSkinSkeleton();
    ASSERT_NE(skin, nullptr) << c.skinSet << " " << c.colour;
    EXPECT_EQ(skin->getSkeletonFile(), std::string(c.folder) + "skeletonBubble.skel") << c.skinSet;
    EXPECT_EQ(skin->getAtlasFile(), std::string(c.folder) + c.atlas) << c.skinSet << " " << c.colour;
    EXPECT_FLOAT_EQ(skin->getLoadScale(), 1.0f);
    EXPECT_EQ(skin->getParent(), figure);
    EXPECT_EQ(skin->getLocalZOrder(), 0);
  }
}

TEST_F(TibboFigure, TheTibboStandsAboveItsSkin) {
  TibboBubbleFigure* figure = onBoard(TibboBubbleFigure::create(BubbleColors::Green));
  engine::SkeletonAnimation* tibbo = figure->getFigureSkeleton();
  ASSERT_NE(tibbo, nullptr);
  EXPECT_EQ(tibbo->getName(), "TibboSa");
  EXPECT_EQ(tibbo->getLocalZOrder(), 1);
  EXPECT_EQ(tibbo->getPosition(), engine::Vec2());
  EXPECT_EQ(tibbo->getSkeletonFile(), "att_online/att_cover/bubble_tibbo_1.skel");
  EXPECT_EQ(tibbo->getAtlasFile(), "att_online/att_cover/bubble_tibbo_1.atlas");
  EXPECT_EQ(quillow::test::childNames(figure).size(), 2u);
}

TEST_F(TibboFigure, ANewColourReplacesTheSkinWhichWaitsForTheNextIdle) {
  // Drawing two values and then seeding again lets the test foresee the figure's own choices. This
  // holds only while the figure takes one draw per choice and nothing else draws in between.
  engine::Random::seed(3);
  const Idle first = kIdles[engine::Random::next() % 4];
  const Idle second = kIdles[engine::Random::next() % 4];
  engine::Random::seed(3);
  TibboBubbleFigure* figure = onBoard(TibboBubbleFigure::create(BubbleColors::Red));
  tick(10);
  figure->assignColour(BubbleColors::Yellow);
  // Set and colour change together here, so the atlas path checked below shows that assignColour
  // reads the current set and not the one the figure was created with.
  Bubble::bubbleSet = 2;
  figure->assignColour(BubbleColors::Cyan);
  int skins = 0;
  for (engine::Node* child : figure->getChildren())
    if (child != figure->getFigureSkeleton()) ++skins;
  EXPECT_EQ(skins, 1) << "one skin however often the colour changes";
  engine::SkeletonAnimation* skin = figure->getSkinSkeleton();
  EXPECT_EQ(skin->getAtlasFile(), "att_online/att_activate/Bubble64.atlas");
  EXPECT_EQ(skin->getCurrentAnimationName(), "") << "the new skin shows its set-up pose";
  // The tibbo carries on with its idle; swapping the skin does not restart it.
  EXPECT_EQ(figure->getFigureSkeleton()->getCurrentAnimationName(), first.animation);

  // Ten frames have already passed, and one more is added to step over the boundary. For
  // squeezePopAni that is 124 - 10 + 1 = 115, which ends on frame 125.
  tick(first.frames - 10 + 1);
  EXPECT_EQ(skin->getCurrentAnimationName(), second.animation) << "the next choice animates the new skin";
  EXPECT_EQ(skin->getSkinName(), "default") << "its skin set by the empty name";
  EXPECT_FALSE(skin->getCurrent(0)->getLoop());
}

TEST_F(TibboFigure, IdlesFollowOneAnotherAfterEachOnesDelay) {
  engine::Random::seed(42);
  Idle expected[6];
  for (Idle& idle : expected) idle = kIdles[engine::Random::next() % 4];
  engine::Random::seed(42);
  TibboBubbleFigure* figure = onBoard(TibboBubbleFigure::create(BubbleColors::Blue));
  engine::SkeletonAnimation* tibbo = figure->getFigureSkeleton();
  engine::SkeletonAnimation* skin = figure->getSkinSkeleton();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(tibbo->getCurrentAnimationName(), expected[i].animation) << i;
    EXPECT_EQ(skin->getCurrentAnimationName(), expected[i].animation) << i;
    EXPECT_FALSE(tibbo->getCurrent(0)->getLoop()) << i;
    // The next choice starts over: the track's time drops back.
    int frames = 0;
    // The same idle can be drawn twice in a row, so a changed name would not reveal every new
    // choice. A fall in the track's time does.
    float last = tibbo->getCurrent(0)->getAnimationTime();
    // The limit ends the wait if no new choice comes; frames is then 10 too high and fails the
    // tolerance of 1 below.
    while (frames < expected[i].frames + 10) {
      tick();
      ++frames;
      const float now = tibbo->getCurrent(0)->getAnimationTime();
      if (now < last) break;
      last = now;
    }
    EXPECT_NEAR(frames, expected[i].frames, 1) << i << " " << expected[i].animation;
  }

  // Removal from the parent may drop the last reference, so this one keeps the figure alive for
  // the question that follows.
  engine::RefPtr<TibboBubbleFigure> held(figure);
  figure->removeFromParent();
  EXPECT_EQ(figure->getNumberOfRunningActions(), 0u) << "the loop ends with the figure";
}

}  // namespace
