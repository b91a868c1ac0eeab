// The empty, stone, booster, shot, obstacle, reward and area kinds: each builds
// its body from the sample assets with its timeline, fields and look rules.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "engine/system/random.h"
#include "game/bubbles/kinds/big_bomb_bubble.h"
#include "game/bubbles/bubble_kind_classes.h"
#include "game/bubbles/kinds/colour_bottle_bubble.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/bubbles/kinds/jar_charge_bubble.h"
#include "game/bubbles/kinds/jar_drain_bubble.h"
#include "game/bubbles/kinds/line_blaster_bubble.h"
#include "game/bubbles/kinds/missile_bubble.h"
#include "game/bubbles/kinds/pop_assist_bubble.h"
#include "game/bubbles/kinds/prop_bubble.h"
#include "game/bubbles/kinds/surprise_bubble.h"
#include "game/core/name_table.h"
#include "tests/game/bubbles/bubble_factory_env.h"
#include "tests/game/bubbles/kinds/kind_body_checks.h"

namespace {

using T = BubbleTypes;
using quillow::test::KindCase;
using quillow::test::Play;

// Each row goes whole to expectKindBody(). Play::None rows stop after the mode, while Loop and
// Rest rows add frame numbers, so ConeBlaster must loop from frame 10 to 170 and not from 0. The
// test walks this table alone, so a kind without a row here goes unchecked by it.
const KindCase kKindCases[] = {
    {T::Empty, 86, Play::None},
    {T::Stone, 131, Play::None},
    {T::Booster7, 165, Play::Loop, 0, 35},
    {T::Prop, 163, Play::Loop, 0, 25},
    {T::Laser, 160, Play::None},
    {T::BirdBall, 168, Play::None},
    {T::IceBallShot, 0, Play::None},
    {T::Surprise, 138, Play::Rest, 0, 0},
    {T::Fragile, 171, Play::None},
    {T::ColourBurst, 172, Play::Loop, 0, 200},
    {T::TouchPop, 191, Play::None},
    {T::Thorn, 132, Play::None},
    {T::PopAssist, 135, Play::None},
    {T::Anchor, 136, Play::Loop, 0, 60},
    {T::JarDrain, 176, Play::Rest, 0, 0},
    {T::Gift, 184, Play::Rest, 0, 0},
    {T::Crystal, 238, Play::Rest, 0, 0},
    {T::GlowwormNest, 269, Play::Loop, 0, 850},
    {T::JarCharge, 271, Play::Loop, 0, 850},
    {T::Bomb, 161, Play::Loop, 0, 25},
    {T::BigBomb, 127, Play::Loop, 0, 35},
    {T::Rainbow, 167, Play::None},
    {T::ColourBottle, 169, Play::Loop, 0, 850},
    {T::LineBlaster, 248, Play::Loop, 0, 0},
    {T::ConeBlaster, 250, Play::Loop, 10, 170},
    {T::Missile, 280, Play::Rest, 0, 0},
    {T::BossPart, -1, Play::None},
};

// Names come back in child order, so comparing two lists catches a child that was added, removed
// or moved. A child that was merely hidden does not show up in the comparison.
std::vector<std::string> childNames(const engine::Node* node) {
  std::vector<std::string> names;
  for (const engine::Node* child : node->getChildren()) names.push_back(child->getName());
  return names;
}

class BubbleKinds : public BubbleFactoryTest {
 protected:
  // A fresh bubble of the kind, running in a scene so that its timelines move with tick().
  Bubble* makeRunning(T kind) {
    // A null result is passed on instead of being added to the scene, so a kind that cannot be
    // built fails in the caller's own assertion.
    Bubble* bubble = createBubbleOfKind(kind);
    if (bubble != nullptr) scene_->addChild(bubble);
    return bubble;
  }
  void SetUp() override {
    // The base fixture is set up before the scene is made. makeRunning() depends on scene_, so it
    // can be used from the test bodies but not earlier.
    BubbleFactoryTest::SetUp();
    scene_ = runScene();
  }

  engine::Scene* scene_ = nullptr;
};

TEST_F(BubbleKinds, EachKindBuildsItsBodyAndTimelineFromTheSampleAssets) {
  for (const KindCase& c : kKindCases)
    quillow::test::expectKindBody(
        c, [this](T kind) { return makeRunning(kind); }, [this](int frames) { tick(frames); });
}

TEST_F(BubbleKinds, EmptyCellShowsNothingButItsLayoutWhateverItsState) {
  // The cast gives null both for a missing bubble and for one of another class, so a single
  // assertion covers both failures.
  auto* empty = dynamic_cast<EmptyBubble*>(makeRunning(T::Empty));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->beamMark, -1);
  // The list is taken before any state is set. Two attachments, a chain and a mark delay other
  // than the unmarked -1 then all ask for a look at once, and neither refresh may add a child.
  const std::vector<std::string> before = childNames(empty);
  empty->setAttachment(BubbleAttachment::Cloud, true);
  empty->setAttachment(BubbleAttachment::Ice, true);
  empty->chain = true;
  empty->markDelay = 0;
  empty->refresh();
  empty->refreshMarker();
  EXPECT_EQ(childNames(empty), before);
  // The name list holds direct children alone. A picture added one level down, on the overlay,
  // would slip past it, so the overlay is checked separately.
  EXPECT_TRUE(empty->overlayNode->getChildren().empty());
}

TEST_F(BubbleKinds, PropsSpinTheirPropellerAtSpeedsDrawnEachTime) {
  std::set<float> speeds;
  // A fixed seed makes the 24 draws the same on each run. The final set compares floats exactly,
  // so the expected speeds must be the very values the kind sets, and a fourth speed or a missing
  // one fails.
  engine::Random::seed(7);
  for (int i = 0; i < 24; ++i) {
    Bubble* prop = makeRunning(T::Prop);
    ASSERT_NE(prop, nullptr);
    auto* propeller =
        dynamic_cast<engine::SkeletonAnimation*>(prop->overlayNode->getChildByName(PropBubble::kSkeletonName));
    ASSERT_NE(propeller, nullptr);
    EXPECT_EQ(propeller->getLocalZOrder(), 0);
    EXPECT_EQ(propeller->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(propeller->getCurrentAnimationName(0), "animation");
    // The track entry is asserted before its loop flag is read, since a skeleton with no running
    // animation would give nothing to read from.
    ASSERT_NE(propeller->getCurrent(0), nullptr);
    EXPECT_TRUE(propeller->getCurrent(0)->getLoop());
    speeds.insert(propeller->getTimeScale());
  }
  EXPECT_EQ(speeds, (std::set<float>{0.95f, 1.0f, 1.05f}));
}

// The first refresh() picks a window of 720 frames starting at a multiple of 120, from 0 to 480. A
// start of 240, for example, must give an end of 960.
TEST_F(BubbleKinds, SurpriseBubbleLoopsOneIdleWindowThatLaterRefreshesKeep) {
  std::set<int> starts;
  engine::Random::seed(3);
  for (int i = 0; i < 30; ++i) {
    Bubble* surprise = makeRunning(T::Surprise);
    ASSERT_NE(surprise, nullptr);
    // The later checks read through this raw pointer, so they also rely on refresh() keeping the
    // same timeline object and not building a new one.
    engine::Timeline* timeline = surprise->kindTimeline.get();
    surprise->refresh();
    ASSERT_TRUE(timeline->isPlaying());
    const int start = timeline->getStartFrame();
    EXPECT_EQ(start % 120, 0);
    EXPECT_EQ(timeline->getEndFrame(), start + 720);
    starts.insert(start);
    // A window that starts at frame 0 still rests there: it is kept all the same.
    surprise->refresh();
    EXPECT_EQ(timeline->getStartFrame(), start);
  }
  EXPECT_EQ(starts, (std::set<int>{0, 120, 240, 360, 480}));
  Bubble* surprise = makeRunning(T::Surprise);
  surprise->refresh();
  const int start = surprise->kindTimeline->getStartFrame();
  // The earlier loop refreshed without letting time pass. Here the timeline has run for 30 ticks
  // first, so a refresh in the middle of the window must keep it too.
  tick(30);
  surprise->refresh();
  EXPECT_EQ(surprise->kindTimeline->getStartFrame(), start);
}

TEST_F(BubbleKinds, PopEffectIsArmedOnTheKindsThatHaveOne) {
  auto* assist = dynamic_cast<PopAssistBubble*>(makeRunning(T::PopAssist));
  auto* drain = dynamic_cast<JarDrainBubble*>(makeRunning(T::JarDrain));
  ASSERT_NE(assist, nullptr);
  ASSERT_NE(drain, nullptr);
  // Neither bubble has been refreshed or hit, so the flag must already be set by the time creation
  // is done.
  EXPECT_TRUE(assist->popEffect);
  EXPECT_TRUE(drain->popEffect);
}

// The variant is drawn while the bubble is made, and refresh() is deliberately absent: the picture
// must agree with the variant straight after creation. Sixteen seeded draws have to produce both
// variants, so neither branch of the picture check goes unused.
TEST_F(BubbleKinds, JarChargePictureMatchesItsVariantFromTheStart) {
  std::set<int> variants;
  engine::Random::seed(11);
  for (int i = 0; i < 16; ++i) {
    auto* jar = dynamic_cast<JarChargeBubble*>(makeRunning(T::JarCharge));
    ASSERT_NE(jar, nullptr);
    auto* picture = dynamic_cast<engine::Sprite*>(jar->overlayNode->getChildByName(getNameById(88)));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getSpriteFrameName(),
              jar->variant == 1 ? "begin/moscow/poss_handle.png" : "begin/moscow/poss_associative.png");
    variants.insert(jar->variant);
  }
  EXPECT_EQ(variants, (std::set<int>{0, 1}));
}

TEST_F(BubbleKinds, LineBlasterTurnsToItsAngleAndFlipsForTheLeftwardOnes) {
  struct Case {
    int angle;
    float scaleY;
  };
  // Rotation alone would leave the leftward angles upside down, so 120, 180 and 240 also mirror
  // vertically. At 180 the turn points the body left and a scaleY of -1 sets it upright again.
  // Scale X must stay 1, because mirroring that axis as well would undo the turn's direction.
  const Case cases[] = {{0, 1}, {60, 1}, {120, -1}, {180, -1}, {240, -1}, {300, 1}};
  for (const Case& c : cases) {
    auto* blaster = dynamic_cast<LineBlasterBubble*>(makeRunning(T::LineBlaster));
    ASSERT_NE(blaster, nullptr);
    blaster->angle = c.angle;
    blaster->refresh();
    EXPECT_FLOAT_EQ(blaster->overlayNode->getRotation(), static_cast<float>(c.angle)) << c.angle;
    EXPECT_FLOAT_EQ(blaster->overlayNode->getScaleY(), c.scaleY) << c.angle;
    EXPECT_FLOAT_EQ(blaster->overlayNode->getScaleX(), 1.0f) << c.angle;
  }
}

TEST_F(BubbleKinds, ConeBlasterShowsTheHalfOfItsVariantAndGlowsWhileMarked) {
  struct Case {
    int variant;
    bool firstShown;
  };
  // Variant 1 shows the second half and variant 3 the first, and exactly one half is visible in
  // either case.
  for (const Case& c : {Case{1, false}, Case{3, true}}) {
    auto* cone = dynamic_cast<ConeBlasterBubble*>(makeRunning(T::ConeBlaster));
    ASSERT_NE(cone, nullptr);
    ASSERT_TRUE(cone->firstHalf && cone->secondHalf && cone->firstGlow && cone->secondGlow);
    EXPECT_EQ(cone->firstHalf->getName(), getNameById(252));
    EXPECT_EQ(cone->secondHalf->getName(), getNameById(253));
    EXPECT_EQ(cone->firstGlow->getName(), getNameById(255));
    // The glow hangs under a node of its own, so it is checked through its parent's name as well
    // as its own.
    EXPECT_EQ(cone->firstGlow->getParent()->getName(), getNameById(254));
    cone->variant = c.variant;
    // A mark delay of -1 means unmarked. It is set explicitly so that the dark glows below do not
    // depend on the starting value.
    cone->markDelay = -1;
    cone->refresh();
    EXPECT_EQ(cone->firstHalf->isVisible(), c.firstShown) << c.variant;
    EXPECT_EQ(cone->secondHalf->isVisible(), !c.firstShown) << c.variant;
    EXPECT_FALSE(cone->firstGlow->isVisible());
    EXPECT_FALSE(cone->secondGlow->isVisible());

    cone->markDelay = 0.5f;
    cone->refresh();
    EXPECT_TRUE(cone->firstGlow->isVisible());
    EXPECT_TRUE(cone->secondGlow->isVisible());
    // The marker may be absent or present but hidden. Either passes, as long as it is not seen
    // together with the glows.
    const engine::Node* marker = cone->overlayNode->getChildByName(getNameById(35));
    if (marker != nullptr) {
      EXPECT_FALSE(marker->isVisible()) << "the glows stand in for the marker";
    }

    cone->markDelay = -1;
    // Removing the mark goes through refreshMarker() alone, so that call must put the glows out
    // without a full refresh().
    cone->refreshMarker();
    EXPECT_FALSE(cone->firstGlow->isVisible());
    EXPECT_FALSE(cone->secondGlow->isVisible());
  }
}

TEST_F(BubbleKinds, ACloudOnABigBombOrBottleShowsOnlyTheCloudUntilItGoes) {
  for (T kind : {T::BigBomb, T::ColourBottle}) {
    Bubble* bubble = makeRunning(kind);
    ASSERT_NE(bubble, nullptr);
    const std::vector<std::string> body = childNames(bubble->overlayNode.get());
    bubble->setAttachment(BubbleAttachment::Cloud, true);
    bubble->refresh();
    ASSERT_TRUE(bubble->cloudNode) << static_cast<int>(kind);
    EXPECT_TRUE(bubble->cloudNode->isVisible());
    // The cloud is itself a child of the overlay, so it is skipped by pointer while its siblings
    // are checked.
    for (const engine::Node* child : bubble->overlayNode->getChildren())
      if (child != bubble->cloudNode.get()) {
        EXPECT_FALSE(child->isVisible()) << child->getName();
      }

    bubble->setAttachment(BubbleAttachment::Cloud, false);
    bubble->refresh();
    // The hiding has to be undone by the refresh after the cloud goes. A sibling left invisible
    // here would leave the bubble partly blank on the board.
    for (const engine::Node* child : bubble->overlayNode->getChildren())
      if (child != bubble->cloudNode.get()) {
        EXPECT_TRUE(child->isVisible()) << child->getName();
      }
  }
}

TEST_F(BubbleKinds, AreaKindsStartWithTheirFieldsEmpty) {
  auto* bottle = dynamic_cast<ColourBottleBubble*>(makeRunning(T::ColourBottle));
  auto* missile = dynamic_cast<MissileBubble*>(makeRunning(T::Missile));
  auto* blaster = dynamic_cast<LineBlasterBubble*>(makeRunning(T::LineBlaster));
  ASSERT_NE(bottle, nullptr);
  ASSERT_NE(missile, nullptr);
  ASSERT_NE(blaster, nullptr);
  EXPECT_EQ(bottle->colour, BubbleColors::None);
  EXPECT_TRUE(bottle->targets.empty());
  EXPECT_TRUE(missile->targets.empty());
  EXPECT_FLOAT_EQ(blaster->blastEndTime, 0.0f);
  // A fresh bubble of each kind is asked, with no colour, target or angle set, so the answer must
  // come from the kind itself.
  for (T kind : {T::Bomb, T::BigBomb, T::Rainbow, T::ColourBottle, T::LineBlaster, T::ConeBlaster, T::Missile})
    EXPECT_TRUE(makeRunning(kind)->affectsNeighbours()) << static_cast<int>(kind);
}

}  // namespace
