// The skeleton figure kinds: each loops its figure on its body from creation,
// at speed 1 or at a speed drawn per figure, and the factories make them from
// every level format that holds them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/random.h"
#include "game/bubbles/bubble_kind_classes.h"
#include "game/bubbles/kinds/figure_bubbles.h"
#include "game/core/name_table.h"
#include "tests/game/bubbles/bubble_factory_env.h"
#include "tests/game/bubbles/bubble_look_support.h"
#include "tests/support/log_capture.h"

namespace {

using quillow::test::LookFixture;
using T = BubbleTypes;

// One expected row per kind. The tests loop over these rows, so a new figure kind gets the shared
// checks by adding a row to the table below.
struct FigureCase {
  T kind;
  int bodySlot;  // the body layout resting on frame 0; 0 for a plain node
  // Path without an extension; the test appends .skel and .atlas, so both files must share this
  // stem.
  const char* skeleton;
  const char* name;  // the figure's node name; "" for none
  // True when the speed is drawn from 0.95, 1.0 and 1.05; false when it stays at 1.0.
  bool drawnSpeed;
  const char* animation;
};

const FigureCase kFigures[] = {
    {T::PaintSplash, 267, "att_online/att_initialization/PaintEffect", "", false, "Wait"},
    {T::Bubblifier, 174, "att_online/att_cream/bubblifier", "bubblifier", true, "animation"},
    {T::FairyBunch, 0, "att_online/att_band/fairy_bunch", "", false, "animation"},
    {T::BottleElves, 0, "att_online/att_pound/bottle_elves", "bottle_elves", true, "idle"},
    {T::IceBall, 0, "att_online/att_load/ice_ball", "", true, "idle"},
    {T::Bee, 0, "att_online/att_cil/bee", "", true, "idle"},
    {T::Broom, 0, "att_online/att_wait/broom", "", true, "idle"},
    {T::Leaf, 0, "att_online/att_micro/leaf", "", true, "idle"},
};

// The figure: the one skeleton among the body's children.
engine::SkeletonAnimation* figureOf(const Bubble* bubble) {
  // Returns null both for no skeleton and for more than one, so a non-null result proves there is
  // exactly one. The body must exist, as overlayNode is followed without a check.
  engine::SkeletonAnimation* found = nullptr;
  for (engine::Node* child : bubble->overlayNode->getChildren())
    if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(child)) {
      if (found != nullptr) return nullptr;
      found = skeleton;
    }
  return found;
}

class FigureKinds : public LookFixture {
 protected:
  // Creates the bubble and puts it on the board, as in play. A failed creation comes back as null
  // and is not added, so callers assert on the result before using it.
  Bubble* make(T kind) {
    Bubble* bubble = createBubbleOfKind(kind);
    if (bubble != nullptr) board->addChild(bubble);
    return bubble;
  }
};

TEST_F(FigureKinds, EachFigureLoopsItsSkeletonOnItsBody) {
  for (const FigureCase& c : kFigures) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // Made anew for each kind and before the bubble, so it holds only what this creation logs, and
    // a line from an earlier kind cannot fail a later one.
    testing_support::LogCapture log;
    Bubble* bubble = make(c.kind);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(log.lines().empty()) << log.all();
    EXPECT_EQ(bubble->kind, static_cast<int>(c.kind));
    ASSERT_TRUE(bubble->overlayNode);
    EXPECT_EQ(bubble->overlayNode->getParent(), bubble);

    engine::SkeletonAnimation* figure = figureOf(bubble);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getSkeletonFile(), std::string(c.skeleton) + ".skel");
    EXPECT_EQ(figure->getAtlasFile(), std::string(c.skeleton) + ".atlas");
    EXPECT_FLOAT_EQ(figure->getLoadScale(), 1.0f);
    EXPECT_EQ(figure->getName(), c.name);
    EXPECT_EQ(figure->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(figure->getCurrentAnimationName(0), c.animation);
    ASSERT_NE(figure->getCurrent(0), nullptr);
    EXPECT_TRUE(figure->getCurrent(0)->getLoop());

    // Slot 0 means no layout was loaded, so the figure is the only child and there is no timeline
    // to check. The other rows, slots 267 and 174, go on to the checks below.
    if (c.bodySlot == 0) {
      EXPECT_EQ(bubble->overlayNode->getChildrenCount(), 1u) << "a plain node holds only the figure";
      EXPECT_FALSE(bubble->kindTimeline);
      continue;
    }
    EXPECT_GT(bubble->overlayNode->getChildrenCount(), 1u) << getNameById(c.bodySlot);
    ASSERT_TRUE(bubble->kindTimeline);
    EXPECT_EQ(bubble->kindTimeline->getTarget(), bubble->overlayNode.get());
    // Let time pass first: a timeline that was wrongly left playing would have moved off frame 0
    // by now.
    tick(5);
    EXPECT_FALSE(bubble->kindTimeline->isPlaying());
    EXPECT_EQ(bubble->kindTimeline->getCurrentFrame(), 0);
  }
}

TEST_F(FigureKinds, FiguresOfOneKindMoveAtTheirOwnSpeedsUnlessTheirsIsFixed) {
  // A fixed seed makes the draws repeat from run to run, so the sets below cannot vary by chance.
  engine::Random::seed(5);
  for (const FigureCase& c : kFigures) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    std::set<float> speeds;
    // Thirty draws are ample for all three speeds to turn up. The set drops repeats, and comparing
    // it whole catches both a missing speed and an unexpected one.
    for (int i = 0; i < 30; ++i) {
      Bubble* bubble = make(c.kind);
      ASSERT_NE(bubble, nullptr);
      speeds.insert(figureOf(bubble)->getTimeScale());
    }
    if (c.drawnSpeed)
      EXPECT_EQ(speeds, (std::set<float>{0.95f, 1.0f, 1.05f}));
    else
      EXPECT_EQ(speeds, (std::set<float>{1.0f}));
  }
}

TEST_F(FigureKinds, TheFieldsTheBoardUsesStartEmptyAndTheKindsAnswerItsQuestions) {
  auto* bee = dynamic_cast<BeeBubble*>(make(T::Bee));
  auto* broom = dynamic_cast<BroomBubble*>(make(T::Broom));
  auto* leaf = dynamic_cast<LeafBubble*>(make(T::Leaf));
  // A dynamic_cast of null gives null, so this one check covers a failed creation as well as a
  // wrong class.
  ASSERT_TRUE(bee != nullptr && broom != nullptr && leaf != nullptr);
  EXPECT_FALSE(bee->target) << "set by the board's bee rule";
  EXPECT_EQ(bee->skeleton.get(), figureOf(bee));
  EXPECT_EQ(broom->skeleton.get(), figureOf(broom));
  EXPECT_EQ(leaf->skeleton.get(), figureOf(leaf));
  // The board's later animations of the figures are in their skeletons.
  EXPECT_NE(bee->skeleton->findAnimation("out"), nullptr);
  EXPECT_NE(broom->skeleton->findAnimation("ani_1"), nullptr);
  EXPECT_NE(leaf->skeleton->findAnimation("blast1"), nullptr);

  for (const FigureCase& c : kFigures) {
    Bubble* bubble = make(c.kind);
    ASSERT_NE(bubble, nullptr);
    // Only the bee and the broom affect neighbours, and only the leaf is a valid end cell; the
    // other kinds must answer false to both.
    const bool area = c.kind == T::Bee || c.kind == T::Broom;
    EXPECT_EQ(bubble->affectsNeighbours(), area) << static_cast<int>(c.kind);
    EXPECT_EQ(bubble->isValidEndCell(), c.kind == T::Leaf) << static_cast<int>(c.kind);
    EXPECT_EQ(bubble->color(), BubbleColors::None) << static_cast<int>(c.kind);
  }
}

TEST_F(FigureKinds, AMissingBodyLayoutStillGivesAFigure) {
  // Slot 267 is the paint splash's body layout in the table above. Pointing it at a file that does
  // not exist leaves the body without a timeline, yet the figure must still be there and playing.
  setSlot(267, "kinds/no_such_layout.csb");
  Bubble* splash = make(T::PaintSplash);
  ASSERT_NE(splash, nullptr);
  ASSERT_TRUE(splash->overlayNode);
  EXPECT_FALSE(splash->kindTimeline);
  ASSERT_NE(figureOf(splash), nullptr);
  EXPECT_EQ(figureOf(splash)->getCurrentAnimationName(0), "Wait");
  // Nothing is asserted after these calls; they check that refreshing and ticking cope with the
  // null timeline.
  splash->refresh();
  tick(2);
}

TEST_F(FigureKinds, EveryLevelFormatThatHoldsAFigureMakesIt) {
  struct Case {
    const char* what;
    Bubble* bubble;
    T kind;
  };
  // Column and row differ on purpose, so swapping them would show in the position check at the
  // end.
  auto config = [](T kind) {
    BubbleConfigData record;
    record.type = static_cast<int>(kind);
    record.col = 3;
    record.row = 4;
    return Bubble::createFromConfig(record);
  };
  // All the bubbles are created here, before the first assertion, and are not added to the board.
  const Case cases[] = {
      {"keyword 33", Bubble::createFromCodes(33, 0, 1, 1), T::Leaf},
      {"compact 156", Bubble::createFromCodesExt(156, 0, 0, 0, -1, 1, 1), T::Leaf},
      {"compact 206", Bubble::createFromCodesExt(206, 0, 0, 0, -1, 1, 1), T::PaintSplash},
      {"config 16", config(T::Leaf), T::Leaf},
      {"config 56", config(T::Bubblifier), T::Bubblifier},
      {"config 60", config(T::FairyBunch), T::FairyBunch},
      {"config 62", config(T::BottleElves), T::BottleElves},
      {"config 64", config(T::IceBall), T::IceBall},
      {"config 66", config(T::Bee), T::Bee},
      {"config 67", config(T::Broom), T::Broom},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.bubble, nullptr) << c.what;
    EXPECT_EQ(c.bubble->kind, static_cast<int>(c.kind)) << c.what;
    EXPECT_NE(figureOf(c.bubble), nullptr) << c.what;
    EXPECT_TRUE(bubbleLabels(c.bubble).empty()) << c.what;
  }
  // A configuration cell keeps its place; the paint splash is no configuration kind.
  EXPECT_EQ(cases[4].bubble->column, 3);
  // Index 4 is the "config 56" row, so inserting a case above it would shift which bubble is
  // checked.
  EXPECT_EQ(cases[4].bubble->row, 4);
  // The same kind is made from compact code 206 above, so only the configuration route refuses it,
  // by returning null.
  EXPECT_EQ(config(T::PaintSplash), nullptr);
}

}  // namespace
