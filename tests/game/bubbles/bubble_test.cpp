/*
 * Checks how a bubble derives its colour, its matches and its yes-or-no properties from its kind,
 * attachments and decoration states. Most tests are tables: a row builds a fresh bubble, applies a
 * setup step to its public fields and compares what the bubble then answers. NormalBubble objects
 * supply a main and a second colour, while KindBubble stands in for other kinds with an optional
 * colour of its own. The later tests cover the starting values, the phantom and shield steps, and
 * the static layer pointers that bubbles share, which have to be cleared when the layer they
 * belong to is destroyed.
 */
#include "game/bubbles/bubble.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "tests/game/bubbles/bubble_test_kinds.h"
#include "tests/support/content_fixture.h"

namespace {

using quillow::test::KindBubble;
using quillow::test::makeNormal;
using Change = std::function<void(Bubble&)>;

constexpr BubbleColors kRed = BubbleColors::Red;
constexpr BubbleColors kBlue = BubbleColors::Blue;
constexpr BubbleColors kGreen = BubbleColors::Green;
constexpr BubbleColors kNone = BubbleColors::None;

// Sets both halves of a closed helmet, because neither hides the colour alone: the colour table
// expects red for the attachment with helmetState 1, and red again for helmetState 0 without the
// attachment.
void closeHelmet(Bubble& b) {
  b.setAttachment(BubbleAttachment::Helmet, true);
  b.helmetState = kHelmetClosed;
}

using BubbleTest = quillow::test::BubbleFixture;

// A red normal bubble (or another kind) after a setup step, and the colour it reports.
TEST_F(BubbleTest, ColourFollowsKindAndHidingDecorations) {
  struct Case {
    const char* what;
    int kind;  // 1: a normal bubble; other kinds: a bare kind with its own colour green
    Change setup;
    BubbleColors expected;
  };
  // The chain rows sit on the edges of the hiding runs. 16 and 18 end the first run and 35 and 40
  // the second, while 19 and 44 are iron codes that leave the colour visible. For vines, 210 is
  // the one code that shows and 211 the first that hides. For rope, tibbo and cover, state 1 shows
  // and state 2 hides.
  const Case cases[] = {
      {"plain", 1, [](Bubble&) {}, kRed},
      {"iron chain 16 hides", 1, [](Bubble& b) { b.ironChainCode = 16; }, kNone},
      {"iron chain 18 hides", 1, [](Bubble& b) { b.ironChainCode = 18; }, kNone},
      {"iron chain 35 hides", 1, [](Bubble& b) { b.ironChainCode = 35; }, kNone},
      {"iron chain 40 hides", 1, [](Bubble& b) { b.ironChainCode = 40; }, kNone},
      {"iron chain 19 shows", 1, [](Bubble& b) { b.ironChainCode = 19; }, kRed},
      {"iron chain 44 shows", 1, [](Bubble& b) { b.ironChainCode = 44; }, kRed},
      {"vine chain 210 shows", 1, [](Bubble& b) { b.vineChainCode = 210; }, kRed},
      {"vine chain 211 hides", 1, [](Bubble& b) { b.vineChainCode = 211; }, kNone},
      {"closed helmet hides", 1, closeHelmet, kNone},
      {"open helmet shows", 1,
       [](Bubble& b) {
         // The attachment set by closeHelmet stays on and only the state is replaced, so this row
         // proves that the state decides once the helmet is there.
         closeHelmet(b);
         b.helmetState = 1;
       },
       kRed},
      {"helmet state 0 without the helmet", 1, [](Bubble& b) { b.helmetState = 0; }, kRed},
      {"rope 1 shows", 1, [](Bubble& b) { b.ropeState = 1; }, kRed},
      {"rope 2 hides", 1, [](Bubble& b) { b.ropeState = 2; }, kNone},
      {"tibbo 1 shows", 1, [](Bubble& b) { b.tibboState = 1; }, kRed},
      {"tibbo 2 hides", 1, [](Bubble& b) { b.tibboState = 2; }, kNone},
      {"cover 1 shows", 1, [](Bubble& b) { b.coverState = 1; }, kRed},
      {"cover 2 hides", 1, [](Bubble& b) { b.coverState = 2; }, kNone},
      {"faded phantom still reports", 1, [](Bubble& b) { b.phantomState = kPhantomFaded; }, kRed},
      {"flower kind ignores iron chains", 11, [](Bubble& b) { b.ironChainCode = 16; }, kRed},
      {"worm kind ignores the helmet", 20, closeHelmet, kRed},
      {"ice kind hidden by rope 2", 22, [](Bubble& b) { b.ropeState = 2; }, kNone},
      {"big bomb", 4, [](Bubble&) {}, BubbleColors::BigBomb},
      {"rainbow", 6, [](Bubble&) {}, BubbleColors::Rainbow},
      {"magic ball keeps its own", 5, [](Bubble&) {}, kGreen},
      {"colour fish keeps its own", 34, [](Bubble&) {}, kGreen},
      {"mirror boss keeps its own", 46, [](Bubble&) {}, kGreen},
      {"black hole hidden by cover 2", 58, [](Bubble& b) { b.coverState = 2; }, kNone},
      {"stone has none", 2, [](Bubble&) {}, kNone},
      {"empty has none", 0, [](Bubble&) {}, kNone},
      {"normal kind id on a bare bubble has none", 1000, [](Bubble& b) { b.kind = 1; }, kNone},
  };
  for (const Case& c : cases) {
    Bubble* bubble = nullptr;
    // These four kinds report the colour of a normal bubble, so they need a real NormalBubble
    // object, whose kind id is then overwritten. The row with kind 1000 avoids this branch on
    // purpose: it builds a bare bubble and its setup changes the kind to 1, which shows that the
    // id alone yields no colour.
    if (c.kind == 1 || c.kind == 11 || c.kind == 20 || c.kind == 22) {
      NormalBubble* normal = makeNormal(kRed);
      normal->kind = c.kind;
      bubble = normal;
    } else {
      // Green differs from the red used above, so a green result can only come from the kind's own
      // colour. The stone row also owns green and must still report none.
      bubble = KindBubble::create(c.kind, kGreen);
    }
    // No refresh follows the setup, so color() has to work from the fields as they stand at the
    // call.
    c.setup(*bubble);
    EXPECT_EQ(bubble->color(), c.expected) << c.what;
  }
}

// A red bubble with a blue second colour, asked for a colour under the cloud and protect flags.
TEST_F(BubbleTest, MatchesAColourByBothColoursAndCovers) {
  struct Case {
    const char* what;
    Change setup;
    BubbleColors asked;
    // When true, a cloud blocks the match. When false, a clouded bubble matches as if it were
    // uncovered.
    bool cloudFlag;
    // When true, ice, dirt or an alien monster blocks the match, for the second colour as well as
    // the main one. Rope state 1 does not count as protection.
    bool protectFlag;
    bool expected;
  };
  // The two colours are lost separately. A closed helmet takes away red but leaves blue matching,
  // while a faded phantom matches neither, although color() still reports its red in the table
  // above.
  const Case cases[] = {
      {"main colour", [](Bubble&) {}, kRed, false, false, true},
      {"second colour", [](Bubble&) {}, kBlue, false, false, true},
      {"other colour", [](Bubble&) {}, kGreen, false, false, false},
      {"no colour never matches", [](Bubble&) {}, kNone, false, false, false},
      {"closed helmet: main lost", closeHelmet, kRed, false, false, false},
      {"closed helmet: second kept", closeHelmet, kBlue, false, false, true},
      {"faded phantom: main lost", [](Bubble& b) { b.phantomState = kPhantomFaded; }, kRed, false, false, false},
      {"faded phantom: second lost", [](Bubble& b) { b.phantomState = kPhantomFaded; }, kBlue, false, false, false},
      {"cover 2: second lost", [](Bubble& b) { b.coverState = 2; }, kBlue, false, false, false},
      {"cloud, flag off", [](Bubble& b) { b.setAttachment(BubbleAttachment::Cloud, true); }, kRed, false, true, true},
      {"cloud, flag on", [](Bubble& b) { b.setAttachment(BubbleAttachment::Cloud, true); }, kRed, true, false, false},
      {"cloud over ice, flag off",
       [](Bubble& b) {
         // Ice alone fails under these same flags, as the row "ice, protect on" shows. With the
         // cloud on top the match succeeds, so a cloud with its flag off also overrides the ice
         // beneath it.
         b.setAttachment(BubbleAttachment::Cloud, true);
         b.setAttachment(BubbleAttachment::Ice, true);
       },
       kRed, false, true, true},
      {"ice, protect off", [](Bubble& b) { b.setAttachment(BubbleAttachment::Ice, true); }, kRed, false, false, true},
      {"ice, protect on", [](Bubble& b) { b.setAttachment(BubbleAttachment::Ice, true); }, kRed, false, true, false},
      {"dirt, protect on", [](Bubble& b) { b.setAttachment(BubbleAttachment::Dirt, true); }, kBlue, false, true, false},
      {"alien, protect on", [](Bubble& b) { b.setAttachment(BubbleAttachment::AlienMonster, true); }, kRed, false, true,
       false},
      {"rope 1 does not protect", [](Bubble& b) { b.ropeState = 1; }, kRed, false, true, true},
      {"unprotected, protect on", [](Bubble&) {}, kRed, true, true, true},
  };
  for (const Case& c : cases) {
    NormalBubble* bubble = makeNormal(kRed, kBlue);
    c.setup(*bubble);
    EXPECT_EQ(bubble->matchesColour(c.asked, c.cloudFlag, c.protectFlag), c.expected) << c.what;
  }
  // The remaining checks use bare kinds: an empty cell matches no colour, and kind 34 matches
  // through the colour it keeps, even with the protect flag on, since nothing covers it.
  EXPECT_FALSE(KindBubble::create(0)->matchesColour(kRed, false, false));
  EXPECT_TRUE(KindBubble::create(34, kGreen)->matchesColour(kGreen, false, true));
  EXPECT_FALSE(KindBubble::create(2)->matchesColour(kNone, false, false)) << "two colourless things do not match";
}

// This bubble (red, second blue) against another bubble.
TEST_F(BubbleTest, MatchesAnotherBubbleThroughEitherSecondColour) {
  struct Case {
    const char* what;
    Change setupThis;
    BubbleColors otherColour;
    BubbleColors otherSecond;
    Change setupOther;
    bool cloudFlag;
    bool expected;
  };
  // Stands for "no setup" so that every row holds a callable; calling an empty std::function would
  // throw.
  const Change none = [](Bubble&) {};
  // Matching between bubbles is stricter than matching a colour. A closed helmet on this bubble
  // blocks its blue second colour here, though matchesColour still accepts blue, and ice or dirt
  // block the match without any protect flag. On the other side, cover state 2 hides the second
  // colour, so green with a hidden red shares nothing with red and blue.
  const Case cases[] = {
      {"main against main", none, kRed, kNone, none, false, true},
      {"second against main", none, kBlue, kNone, none, false, true},
      {"other's second against main", none, kGreen, kRed, none, false, true},
      {"other's second against second", none, kGreen, kBlue, none, false, true},
      {"nothing shared", none, kGreen, BubbleColors::Yellow, none, false, false},
      {"other's second hidden by its cover", none, kGreen, kRed, [](Bubble& b) { b.coverState = 2; }, false, false},
      {"closed helmet shares neither colour", closeHelmet, kRed, kNone, none, false, false},
      {"closed helmet ignores the other's second", closeHelmet, kGreen, kBlue, none, false, false},
      {"ice never matches", [](Bubble& b) { b.setAttachment(BubbleAttachment::Ice, true); }, kRed, kNone, none, false,
       false},
      {"dirt never matches", [](Bubble& b) { b.setAttachment(BubbleAttachment::Dirt, true); }, kRed, kNone, none, false,
       false},
      {"cloud, flag off", [](Bubble& b) { b.setAttachment(BubbleAttachment::Cloud, true); }, kRed, kNone, none, false,
       true},
      {"cloud, flag on", [](Bubble& b) { b.setAttachment(BubbleAttachment::Cloud, true); }, kRed, kNone, none, true,
       false},
      {"faded phantom loses main", [](Bubble& b) { b.phantomState = kPhantomFaded; }, kRed, kNone, none, false, false},
  };
  for (const Case& c : cases) {
    NormalBubble* self = makeNormal(kRed, kBlue);
    c.setupThis(*self);
    NormalBubble* other = makeNormal(c.otherColour, c.otherSecond);
    c.setupOther(*other);
    // The call is made one way only, with the decorated bubble as receiver, so the rows say
    // nothing about the reverse direction.
    EXPECT_EQ(self->hasSameColour(other, c.cloudFlag), c.expected) << c.what;
  }
  EXPECT_FALSE(KindBubble::create(0)->hasSameColour(makeNormal(kRed), false)) << "an empty cell matches nothing";
  EXPECT_FALSE(KindBubble::create(2)->hasSameColour(KindBubble::create(23), false)) << "colourless kinds do not match";
  // Kind 47 keeps its own red and finds it in the other bubble's second colour, so second colours
  // count for bare kinds as well.
  EXPECT_TRUE(KindBubble::create(47, kRed)->hasSameColour(makeNormal(kGreen, kRed), false));
  // A null neighbour is an accepted argument and gives no match.
  EXPECT_FALSE(makeNormal(kRed)->hasSameColour(nullptr, false));
}

// Which predicates hold for a kind with a decoration.
TEST_F(BubbleTest, PredicatesByKindAndDecoration) {
  struct Case {
    const char* what;
    int kind;
    Change setup;
    // The rows fill these eight flags by position, in this order, so a flag added or moved here
    // has to be added or moved in every row.
    bool removable, pathTarget, endCell, touchBlocked, isProtected, solidNormal, gem, code;
  };
  const Change none = [](Bubble&) {};
  // Several pairs separate rules that look alike. Iron code 17 stops removal of a normal bubble
  // but not of a stone, and code 20 stops neither. Ice and bee cells block touch and protect,
  // whereas dirt and the alien monster protect without blocking touch. A gem counts on a normal
  // bubble but not on a flower.
  const Case cases[] = {
      {"empty", 0, none, true, true, true, false, false, false, false, false},
      {"normal", 1, none, true, false, false, false, false, true, false, false},
      {"leaf", 16, none, true, false, true, false, false, false, false, false},
      {"colour token", 41, none, false, true, true, false, false, false, false, false},
      {"thorn", 23, none, false, false, false, false, false, false, false, false},
      {"mechanic villain", 57, none, false, false, false, false, false, false, false, false},
      {"normal, iron chain 17", 1, [](Bubble& b) { b.ironChainCode = 17; }, false, false, false, false, false, true,
       false, false},
      {"normal, iron chain 20", 1, [](Bubble& b) { b.ironChainCode = 20; }, true, false, false, false, false, true,
       false, false},
      {"normal, vine chain 212", 1, [](Bubble& b) { b.vineChainCode = 212; }, false, false, false, false, false, true,
       false, false},
      {"stone, iron chain 17", 2, [](Bubble& b) { b.ironChainCode = 17; }, true, false, false, false, false, false,
       false, false},
      {"faded phantom", 1, [](Bubble& b) { b.phantomState = kPhantomFaded; }, false, true, true, false, false, false,
       false, false},
      {"solid phantom", 1, [](Bubble& b) { b.phantomState = kPhantomSolid; }, true, false, false, false, false, true,
       false, false},
      {"empty under rope 2", 0, [](Bubble& b) { b.ropeState = 2; }, true, false, false, true, true, false, false,
       false},
      {"faded phantom under rope 2", 1,
       [](Bubble& b) {
         // Both states apply at once: the phantom still prevents removal, while the rope takes
         // away the path target and end cell that a faded phantom has without it. An empty cell
         // under the same rope stays removable.
         b.phantomState = kPhantomFaded;
         b.ropeState = 2;
       },
       false, false, false, true, true, false, false, false},
      {"ice", 1, [](Bubble& b) { b.setAttachment(BubbleAttachment::Ice, true); }, true, false, false, true, true, true,
       false, false},
      {"bee cell", 1, [](Bubble& b) { b.setAttachment(BubbleAttachment::BeeCell, true); }, false, false, false, true,
       true, true, false, false},
      {"bee-cell core on a bomb", 3, [](Bubble& b) { b.setAttachment(BubbleAttachment::BeeCellCore, true); }, false,
       false, false, true, true, false, false, false},
      {"dirt", 1, [](Bubble& b) { b.setAttachment(BubbleAttachment::Dirt, true); }, true, false, false, false, true,
       true, false, false},
      {"alien monster", 1, [](Bubble& b) { b.setAttachment(BubbleAttachment::AlienMonster, true); }, true, false, false,
       false, true, true, false, false},
      {"gem", 1, [](Bubble& b) { b.setAttachment(BubbleAttachment::Gem, true); }, true, false, false, false, false,
       true, true, false},
      {"gem on a flower", 11, [](Bubble& b) { b.setAttachment(BubbleAttachment::Gem, true); }, true, false, false,
       false, false, false, false, false},
      {"glowworms on a stone", 2, [](Bubble& b) { b.setAttachment(BubbleAttachment::Glowworms, true); }, true, false,
       false, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    // The cast gives both branches a common type; NormalBubble and KindBubble pointers do not
    // convert to each other.
    Bubble* bubble = c.kind == 1 || c.kind == 11 ? static_cast<Bubble*>(makeNormal(kRed)) : KindBubble::create(c.kind);
    // makeNormal takes no kind, so the flower rows need their id 11 written here. For the other
    // rows this repeats the value already set.
    bubble->kind = c.kind;
    c.setup(*bubble);
    EXPECT_EQ(bubble->isRemovableByEffect(), c.removable) << c.what;
    EXPECT_EQ(bubble->isPathTarget(), c.pathTarget) << c.what;
    EXPECT_EQ(bubble->isValidEndCell(), c.endCell) << c.what;
    EXPECT_EQ(bubble->isTouchBlocked(), c.touchBlocked) << c.what;
    EXPECT_EQ(bubble->isProtected(), c.isProtected) << c.what;
    EXPECT_EQ(bubble->isSolidNormal(), c.solidNormal) << c.what;
    EXPECT_EQ(bubble->hasGem(), c.gem) << c.what;
    EXPECT_EQ(bubble->hasCode(), c.code) << c.what;
  }
}

// Absence is -1 and not 0 because 0 can be a real value: shield angle 0 is a position the shield
// turns to, and a mark delay of 0 counts as marked. The attachments array is the exception, with 0
// for an attachment that is not there.
TEST_F(BubbleTest, StartsWithEveryDecorationAbsent) {
  Bubble* bubble = KindBubble::create(2);
  EXPECT_EQ(bubble->phantomState, -1);
  EXPECT_EQ(bubble->ropeState, -1);
  EXPECT_EQ(bubble->ironChainCode, -1);
  EXPECT_EQ(bubble->helmetState, -1);
  EXPECT_EQ(bubble->vineChainCode, -1);
  EXPECT_EQ(bubble->shieldAngle, -1);
  EXPECT_EQ(bubble->tibboState, -1);
  EXPECT_EQ(bubble->jarChargeMarker, -1);
  EXPECT_EQ(bubble->coverState, -1);
  EXPECT_FLOAT_EQ(bubble->markDelay, -1.0f);
  EXPECT_EQ(bubble->connectState, 1);
  for (int id = 0; id < kBubbleAttachmentCount; ++id) EXPECT_EQ(bubble->attachments[id], 0) << id;
  EXPECT_TRUE(bubble->isUpdateScheduled());
}

// The toggle only swaps states 1 and 2. States -1 and 0 must stay as they are and start no fade.
TEST_F(BubbleTest, PhantomTogglesBetweenSolidAndFaded) {
  // Has to come first, since the loop adds its bubbles to the running scene.
  runScene();
  struct Case {
    int from;
    int to;
    int opacity;  // of the colour picture once the fade is done; -1: no fade
  };
  // From state 2 the bubble goes to 1 and ends fully opaque at 255; from 1 it goes to 2 and ends
  // at opacity 100.
  const Case cases[] = {{2, 1, 255}, {1, 2, 100}, {-1, -1, -1}, {0, 0, -1}};
  for (const Case& c : cases) {
    NormalBubble* bubble = makeNormal(kBlue);
    engine::Director::getInstance()->getRunningScene()->addChild(bubble);
    bubble->phantomState = c.from;
    bubble->togglePhantom();
    EXPECT_EQ(bubble->phantomState, c.to) << c.from;
    if (!bubble->colourSprite) continue;
    // Counted before any time passes, while a fade that has just begun is still listed.
    EXPECT_EQ(bubble->colourSprite->getNumberOfRunningActions(), c.opacity < 0 ? 0u : 1u) << c.from;
    // Long enough for the fade to finish, because the opacity is compared with its end value and
    // not with one on the way.
    tick(20);
    if (c.opacity >= 0) {
      EXPECT_EQ(bubble->colourSprite->getOpacity(), c.opacity) << c.from;
    }
  }
}

// Angles wrap within 0 to 300: 300 plus one step is 360 and becomes 0, and 0 minus one step
// becomes 300. An angle of -1 means no shield and must not start turning.
TEST_F(BubbleTest, ShieldTurnsBySixtyDegreeSteps) {
  struct Case {
    int angle;
    int step;
    int expected;
  };
  const Case cases[] = {{-1, 1, -1}, {300, 1, 0}, {0, -1, 300}, {60, 1, 120}, {120, -1, 60}};
  for (const Case& c : cases) {
    Bubble* bubble = KindBubble::create(1);
    bubble->shieldAngle = c.angle;
    bubble->shieldStep = c.step;
    bubble->rotateShield();
    EXPECT_EQ(bubble->shieldAngle, c.expected) << c.angle << " " << c.step;
  }
}

TEST_F(BubbleTest, PlayLayerPointersClearedWhenTheLayerGoes) {
  engine::RefPtr<LayerGameplay> layer(engine::createAutoreleased<LayerGameplay>());
  engine::Node* boardNode = engine::Node::create();
  // Both root nodes hang below the layer and are freed with it, so static pointers to them would
  // dangle if the layer did not clear them.
  layer->addChild(boardNode);
  engine::Node* top = engine::Node::create();
  engine::Node* bottom = engine::Node::create();
  boardNode->addChild(top, 10);
  boardNode->addChild(bottom);
  LayerGameplay::instance = layer.get();
  Bubble::nodeTopRoot = top;
  Bubble::nodeBottomRoot = bottom;
  // Drops the pool's references, leaving the RefPtr as the layer's only outside owner. Without
  // this the assignment below would not destroy the layer, and the pointers would still be set.
  engine::AutoreleasePool::getInstance()->clear();

  layer = nullptr;
  EXPECT_EQ(LayerGameplay::instance, nullptr);
  EXPECT_EQ(Bubble::nodeTopRoot, nullptr);
  EXPECT_EQ(Bubble::nodeBottomRoot, nullptr);

  // A bubble made afterwards with a top-layer attachment finds no layer to reach.
  NormalBubble* late = makeNormal(kRed);
  late->setAttachment(BubbleAttachment::Fly, true);
  late->refresh();
  EXPECT_FALSE(late->flyAnimation);
}

// A layer may be destroyed after its successor has taken over the statics. Its destruction may
// clear them only if they are its own.
TEST_F(BubbleTest, AnotherLayerLeavesTheRunningOnesPointers) {
  engine::RefPtr<LayerGameplay> running(engine::createAutoreleased<LayerGameplay>());
  engine::RefPtr<LayerGameplay> old(engine::createAutoreleased<LayerGameplay>());
  engine::Node* top = engine::Node::create();
  running->addChild(top);
  LayerGameplay::instance = running.get();
  Bubble::nodeTopRoot = top;
  engine::AutoreleasePool::getInstance()->clear();
  // Destroys the layer that is not the instance, so the pointers of the running one must survive.
  old = nullptr;
  EXPECT_EQ(LayerGameplay::instance, running.get());
  EXPECT_EQ(Bubble::nodeTopRoot, top);
  // The owner goes now, and the same destruction has to clear both pointers.
  running = nullptr;
  EXPECT_EQ(LayerGameplay::instance, nullptr);
  EXPECT_EQ(Bubble::nodeTopRoot, nullptr);
}

}  // namespace
