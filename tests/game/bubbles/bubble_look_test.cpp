// The base look of a bubble: overlays made and removed by refresh with their
// exit effects, the z-order rule, the removal marker, the skin-set pictures and
// the pop effects, read from the engine's tree dump.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/tibbo_bubble_figure.h"
#include "engine/system/file_utils.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "tests/game/bubbles/bubble_look_support.h"
#include "tests/support/log_capture.h"

namespace {

using quillow::test::childLine;
using quillow::test::childNames;
using quillow::test::countOf;
using quillow::test::KindBubble;
using quillow::test::makeNormal;
using quillow::test::timesPlayed;
using quillow::test::unnamedLayouts;
using Change = std::function<void(Bubble&)>;

using BubbleLook = quillow::test::LookFixture;

// At 60 frames a second 75 frames last 1.25 s, which leaves 0.2 s beyond the longest exit. If an
// exit is made longer than that, this must grow too, or the checks that the effects remove
// themselves will run while one is still playing.
constexpr int kFramesPastEveryExit = 75;  // 1.25 s: the longest exit (the net's jump) is 1.05 s

void attach(Bubble& b, BubbleAttachment id) { b.setAttachment(id, true); }
void detach(Bubble& b, BubbleAttachment id) { b.setAttachment(id, false); }

// Where the effect of a state that goes plays.
enum class Exit {
  // The helper checks this as strictly as the others: no new layout may appear on the overlay node
  // and none at all on the bubble's parent.
  None,
  OnOverlay,        // a layout on the overlay node
  RaisedOnOverlay,  // the same at z 60
  OnBoard,          // a layout on the bubble's parent, where the bubble is, at z 60
  NetFlight,        // the net's own layout jumps off from the bubble's parent at z 5
};

// One row of the overlay table, run by checkOverlayCase. The exit range must be set for the two
// overlay exits and for the board exit, because the helper passes it straight to a string search;
// only rows with no exit or the net's flight may leave it null.
struct OverlayCase {
  const char* what;
  Change set;
  Change clear;
  const char* name;
  bool stays;             // the overlay outlives its state
  const char* exitSound;  // null: silent
  Exit exit;
  const char* exitRange;  // the exit layout's timeline range, when it has one
};

// Takes one bubble through absent, shown and cleared again for a single state. The bubble must
// already have a parent, and that parent must hold no leftover exit layouts, since those on the
// board are counted outright and not compared with an earlier number.
void checkOverlayCase(Bubble* bubble, const OverlayCase& c) {
  engine::Node* overlay = bubble->overlayNode.get();
  bubble->setPosition(100, 200);
  bubble->refresh();
  // The refresh before this proves that a bubble without the state has no such overlay, so the one
  // counted later can only come from the state set below.
  EXPECT_EQ(countOf(childNames(overlay), c.name), 0) << c.what;

  c.set(*bubble);
  // Refreshing twice is the point here: a refresh that added an overlay without looking for the
  // existing one would leave two of the same name.
  bubble->refresh();
  bubble->refresh();
  EXPECT_EQ(countOf(childNames(overlay), c.name), 1) << c.what << ": one overlay however often refreshed";
  // The overlay stays at the default position inside the overlay node even though the bubble
  // stands at (100, 200), so its place on the board comes from its parents alone.
  EXPECT_EQ(overlay->getChildByName(c.name)->getPosition(), engine::Vec2()) << c.what;

  // Sounds made while the state was set must not count, as the checks below want either exactly
  // one exit sound or an empty record.
  engine::Audio::getInstance()->clearRecord();
  // The overlay node may already hold children named "root" that are no exit effects, so the
  // effect is found as a rise of one over this count.
  const std::size_t effectsBefore = unnamedLayouts(overlay).size();
  c.clear(*bubble);
  // The second refresh sees a state that is already gone. It must neither start another exit
  // layout nor play the sound again, which is why the counts below are exact.
  bubble->refresh();
  bubble->refresh();
  EXPECT_EQ(countOf(childNames(overlay), c.name), c.stays ? 1 : 0) << c.what;
  if (c.exitSound != nullptr) {
    EXPECT_EQ(timesPlayed(c.exitSound), 1) << c.what << ": the exit sound plays once";
  } else {
    // A silent case allows no sound of any kind, not merely the absence of a known exit sound.
    EXPECT_TRUE(engine::Audio::getInstance()->played().empty()) << c.what;
  }

  const std::vector<engine::Node*> onOverlay = unnamedLayouts(overlay);
  const std::vector<engine::Node*> onBoard = unnamedLayouts(bubble->getParent());
  switch (c.exit) {
    case Exit::None:
      EXPECT_EQ(onOverlay.size(), effectsBefore) << c.what;
      EXPECT_TRUE(onBoard.empty()) << c.what;
      break;
    case Exit::OnOverlay:
    case Exit::RaisedOnOverlay:
      // The assertion leaves this helper when the count is wrong, so the last element read below
      // exists. The test that called the helper carries on with its next steps.
      ASSERT_EQ(onOverlay.size(), effectsBefore + 1) << c.what;
      // The dump covers the whole effect layout, so the range text shows both which frames were
      // chosen and that the timeline is running.
      EXPECT_NE(engine::dumpNodeTree(onOverlay.back()).find(c.exitRange), std::string::npos) << c.what;
      EXPECT_EQ(onOverlay.back()->getLocalZOrder(), c.exit == Exit::RaisedOnOverlay ? 60 : 0) << c.what;
      break;
    case Exit::OnBoard:
      ASSERT_EQ(onBoard.size(), 1u) << c.what;
      EXPECT_NE(engine::dumpNodeTree(onBoard[0]).find(c.exitRange), std::string::npos) << c.what;
      // The effect is a sibling of the bubble and not its child, so it has to be given the
      // bubble's own position to appear in the same place.
      EXPECT_EQ(onBoard[0]->getPosition(), bubble->getPosition()) << c.what;
      EXPECT_EQ(onBoard[0]->getLocalZOrder(), 60) << c.what;
      break;
    case Exit::NetFlight:
      ASSERT_EQ(onBoard.size(), 1u) << c.what;
      EXPECT_EQ(onBoard[0]->getLocalZOrder(), 5) << c.what;
      // No frame has passed since the state was cleared, so the one running action is the jump
      // that has just begun. The flying layout has no timeline range to check, which is why the
      // action is counted instead.
      EXPECT_EQ(onBoard[0]->getNumberOfRunningActions(), 1u) << c.what;
      break;
  }
}

TEST_F(BubbleLook, RefreshMakesOneOverlayPerStateAndRemovesItWithItsExitEffect) {
  using A = BubbleAttachment;
  // Each row gives the change that sets a state, the change that clears it, the overlay's name,
  // whether the overlay stays, the exit sound, the kind of exit and its timeline range. The last
  // three rows keep their overlay after the state has ended, so they expect a count of one where
  // the others expect none.
  const OverlayCase cases[] = {
      {"cloud", [](Bubble& b) { attach(b, A::Cloud); }, [](Bubble& b) { detach(b, A::Cloud); }, "TopCloud", false,
       nullptr, Exit::OnOverlay, "range=0..35 playing"},
      {"bee cell", [](Bubble& b) { attach(b, A::BeeCell); }, [](Bubble& b) { detach(b, A::BeeCell); },
       "BubbleTopBeeCell", false, nullptr, Exit::None, nullptr},
      {"bee-cell core", [](Bubble& b) { attach(b, A::BeeCellCore); }, [](Bubble& b) { detach(b, A::BeeCellCore); },
       "BubbleTopBeeCell", false, nullptr, Exit::None, nullptr},
      {"ice", [](Bubble& b) { attach(b, A::Ice); }, [](Bubble& b) { detach(b, A::Ice); }, "TopIce", false,
       "bd_cli_lvalue", Exit::OnOverlay, "range=0..60 playing"},
      {"dirt", [](Bubble& b) { attach(b, A::Dirt); }, [](Bubble& b) { detach(b, A::Dirt); }, "TopDirt", false,
       "bd_spa_override", Exit::RaisedOnOverlay, "range=0..60 playing"},
      {"chain", [](Bubble& b) { b.chain = true; }, [](Bubble& b) { b.chain = false; }, "TopChain", false, nullptr,
       Exit::OnOverlay, "range=0..60 playing"},
      {"rope", [](Bubble& b) { b.ropeState = 1; }, [](Bubble& b) { b.ropeState = 0; }, "TopRope", false, nullptr,
       Exit::OnBoard, "range=0..60 playing"},
      {"jar charge marker", [](Bubble& b) { b.jarChargeMarker = 0; }, [](Bubble& b) { b.jarChargeMarker = -1; },
       "TopJarMarker", false, nullptr, Exit::None, nullptr},
      {"shield", [](Bubble& b) { b.shieldAngle = 120; }, [](Bubble& b) { b.shieldAngle = -1; }, "TopShield", false,
       nullptr, Exit::None, nullptr},
      {"riding tibbo",
       [](Bubble& b) {
         // Both parts are needed, because a refresh resets a tibbo state that has no riding tibbo
         // to -1. For the same reason the clearing change only detaches and leaves the state field
         // to the refresh.
         attach(b, A::RidingTibbo);
         b.tibboState = 1;
       },
       [](Bubble& b) { detach(b, A::RidingTibbo); }, "TopTibbo", false, nullptr, Exit::None, nullptr},
      {"helmet", [](Bubble& b) { attach(b, A::Helmet); }, [](Bubble& b) { detach(b, A::Helmet); }, "TopHelmet", false,
       nullptr, Exit::None, nullptr},
      {"net", [](Bubble& b) { attach(b, A::Net); }, [](Bubble& b) { detach(b, A::Net); }, "TopNet", false, "bd_nut_dna",
       Exit::NetFlight, nullptr},
      {"vine chain", [](Bubble& b) { b.vineChainCode = 210; }, [](Bubble& b) { b.vineChainCode = -1; }, "TopVineChain",
       false, nullptr, Exit::None, nullptr},
      {"minus two", [](Bubble& b) { b.minusTwo = true; }, [](Bubble& b) { b.minusTwo = false; }, "TopMinus2", true,
       nullptr, Exit::None, nullptr},
      {"plus two", [](Bubble& b) { b.plusTwo = true; }, [](Bubble& b) { b.plusTwo = false; }, "TopPlus2", true, nullptr,
       Exit::None, nullptr},
      {"moves change", [](Bubble& b) { b.movesChange = 1; }, [](Bubble& b) { b.movesChange = 0; }, "TopPlusMinusChange",
       true, nullptr, Exit::None, nullptr},
  };
  for (const OverlayCase& c : cases) {
    // The same rules must hold for a normal bubble and for a plain kind, so each row runs on a new
    // bubble of both sorts.
    for (bool normal : {false, true}) {
      // The casts give both branches of the conditional one pointer type.
      Bubble* bubble = normal ? static_cast<Bubble*>(onBoard(makeNormal(BubbleColors::Green)))
                              : static_cast<Bubble*>(onBoard(KindBubble::create(2)));
      SCOPED_TRACE(normal ? "normal bubble" : "stone");
      checkOverlayCase(bubble, c);
      // The effects were started by the helper's last refreshes and are still playing when it
      // returns. Only after this wait can both parents be expected to be free of them, which the
      // next bubble's board count also depends on.
      tick(kFramesPastEveryExit);
      EXPECT_TRUE(unnamedLayouts(bubble->overlayNode.get()).empty()) << c.what << ": exit effects remove themselves";
      EXPECT_TRUE(unnamedLayouts(board).empty()) << c.what;
      bubble->removeFromParent();
    }
  }
}

// Checks the fields the bubble keeps beside its overlays: nodes and timelines are filled when the
// overlay is made and let go according to each state's own rule. Other code reaches the overlays
// through these fields, so one left filled would point at a look that has ended.
TEST_F(BubbleLook, StateFieldsFollowTheirOverlays) {
  Bubble* bubble = onBoard(KindBubble::create(2));
  bubble->setAttachment(BubbleAttachment::Helmet, true);
  bubble->jarChargeMarker = 0;
  bubble->shieldAngle = 120;
  bubble->movesChange = -2;
  bubble->refresh();
  EXPECT_EQ(bubble->helmetState, kHelmetClosed) << "a new helmet starts closed";
  EXPECT_EQ(bubble->helmetAnimation->getCurrentAnimationName(), "close");
  ASSERT_TRUE(bubble->jarMarkerTimeline);
  EXPECT_NE(childLine(bubble->overlayNode.get(), "TopJarMarker").find("range=0..120 playing loop"), std::string::npos);
  // The rotation is already 120 right after the first refresh, so a new shield is placed at its
  // angle and does not turn towards it.
  EXPECT_FLOAT_EQ(bubble->shieldNode->getRotation(), 120);
  ASSERT_TRUE(bubble->movesChangeTimeline);

  // The two fields have different resting values: -1 means no jar marker, as 0 is a real marker
  // state, while 0 means no moves change, as negative numbers are real changes.
  bubble->jarChargeMarker = -1;
  bubble->movesChange = 0;
  bubble->refresh();
  EXPECT_FALSE(bubble->jarMarkerNode);
  EXPECT_FALSE(bubble->jarMarkerTimeline);
  EXPECT_FALSE(bubble->movesChangeTimeline) << "the moves-change timeline goes, its node stays";
  EXPECT_TRUE(bubble->movesChangeNode);

  // A tibbo state without the riding tibbo is dropped by the next refresh.
  Bubble* lone = onBoard(KindBubble::create(1));
  // The state is set without the attachment, so the refresh finds nothing riding the bubble and
  // puts the field back to -1.
  lone->tibboState = 1;
  lone->refresh();
  EXPECT_EQ(lone->tibboState, -1);
}

TEST_F(BubbleLook, RopeShowsItsFirstOrSecondLook) {
  Bubble* bubble = onBoard(KindBubble::create(2));
  // One bubble goes through all three states, and the return to 1 shows that the second look is
  // undone and not merely added over the first.
  for (int state : {1, 2, 1}) {
    bubble->ropeState = state;
    bubble->refresh();
    ASSERT_TRUE(bubble->ropeNode);
    // Exactly one of the two pictures is visible at a time: state 1 shows Rope_1 and hides Rope_2,
    // and state 2 does the reverse.
    EXPECT_EQ(bubble->ropeNode->getChildByName("Rope_1")->isVisible(), state != 2) << state;
    EXPECT_EQ(bubble->ropeNode->getChildByName("Rope_2")->isVisible(), state == 2) << state;
  }
}

// The code picks one of three pictures and a rotation for the whole node. Several codes share a
// picture and differ only in the turn: 211, 213, 217 and 221 all show VineChain_2, at 0, 180, 60
// and 240 degrees.
TEST_F(BubbleLook, VineChainCodeChoosesPictureAndTurn) {
  struct Case {
    int code;
    const char* shown;  // null: no picture
    float rotation;
  };
  // The last two rows, 209 and 230, match no picture. The node is still made and turned to 120
  // degrees, but all three pictures in it are hidden.
  const Case cases[] = {{210, "VineChain_1", 0},   {211, "VineChain_2", 0},   {212, "VineChain_3", 0},
                        {213, "VineChain_2", 180}, {216, "VineChain_3", 120}, {217, "VineChain_2", 60},
                        {220, "VineChain_3", 300}, {221, "VineChain_2", 240}, {222, "VineChain_3", 240},
                        {209, nullptr, 120},       {230, nullptr, 120}};
  for (const Case& c : cases) {
    Bubble* bubble = onBoard(KindBubble::create(2));
    bubble->vineChainCode = c.code;
    bubble->refresh();
    ASSERT_TRUE(bubble->vineChainNode) << c.code;
    EXPECT_FLOAT_EQ(bubble->vineChainNode->getRotation(), c.rotation) << c.code;
    // All three pictures are checked for each code, so a picture left visible beside the right one
    // fails as surely as a missing one.
    for (const char* picture : {"VineChain_1", "VineChain_2", "VineChain_3"}) {
      const bool shown = c.shown != nullptr && std::string(picture) == c.shown;
      EXPECT_EQ(bubble->vineChainNode->getChildByName(picture)->isVisible(), shown) << c.code << " " << picture;
    }
  }
}

// The same bubble is refreshed with 2, -1 and 3, so texts and frame must be rewritten on a node
// that already exists, also when the sign changes back.
TEST_F(BubbleLook, MovesChangeShowsSignAndFrameOfTheNumber) {
  Bubble* bubble = onBoard(KindBubble::create(2));
  struct Step {
    int change;
    const char* plusText;
    const char* numberText;
    int frame;
  };
  // The plus text is a plus sign put before the number whatever its sign, so -1 gives "+-1" there
  // and "-1" in the other text. The timeline frame selects between the two: 0 for a gain and 20
  // for a loss.
  const Step steps[] = {{2, "+2", "2", 0}, {-1, "+-1", "-1", 20}, {3, "+3", "3", 0}};
  for (const Step& s : steps) {
    bubble->movesChange = s.change;
    bubble->refresh();
    const std::string plus = childLine(bubble->movesChangeNode.get(), "Text_plus");
    const std::string number = childLine(bubble->movesChangeNode.get(), "Text_minus");
    EXPECT_NE(plus.find(std::string("text=\"") + s.plusText + "\""), std::string::npos) << s.change << plus;
    EXPECT_NE(number.find(std::string("text=\"") + s.numberText + "\""), std::string::npos) << s.change << number;
    ASSERT_TRUE(bubble->movesChangeTimeline);
    // No frame is run between the refresh and this check, so the timeline stands where the refresh
    // put it.
    EXPECT_EQ(bubble->movesChangeTimeline->getCurrentFrame(), s.frame) << s.change;
  }
}

// Skeleton attachments: where each goes, what it plays, and that it goes with its attachment.
TEST_F(BubbleLook, SkeletonAttachmentsPlayTheirIdleWhereTheyBelong) {
  // The pointer to member lets one loop read a different animation field of the bubble for each
  // row.
  struct Case {
    BubbleAttachment attachment;
    engine::RefPtr<engine::SkeletonAnimation> Bubble::*field;
    bool onTopLayer;
    int alienState;
    const char* animation;
  };
  // The first three animations belong on the shared top layer, the others on the bubble's own
  // overlay node. The alien monster has two rows because its state selects the idle: 0 plays
  // "idle2" and 1 plays "idle1". The other rows do not test that field and leave it at 0.
  const Case cases[] = {
      {BubbleAttachment::Fly, &Bubble::flyAnimation, true, 0, "idle"},
      {BubbleAttachment::SnowMonster, &Bubble::snowMonsterAnimation, true, 0, "snow_monster"},
      {BubbleAttachment::Octopus, &Bubble::octopusAnimation, true, 0, "octopus"},
      {BubbleAttachment::GoldenBeetles, &Bubble::beetlesAnimation, false, 0, "idle"},
      {BubbleAttachment::AlienMonster, &Bubble::alienAnimation, false, 0, "idle2"},
      {BubbleAttachment::AlienMonster, &Bubble::alienAnimation, false, 1, "idle1"},
  };
  for (const Case& c : cases) {
    Bubble* bubble = onBoard(KindBubble::create(2));
    // The state has to be in place before the refresh, which reads it when it chooses the alien's
    // idle.
    bubble->alienState = c.alienState;
    bubble->setAttachment(c.attachment, true);
    bubble->refresh();
    engine::SkeletonAnimation* animation = (bubble->*c.field).get();
    ASSERT_NE(animation, nullptr) << c.animation;
    EXPECT_EQ(animation->getParent(), c.onTopLayer ? top : bubble->overlayNode.get()) << c.animation;
    EXPECT_EQ(animation->getCurrentAnimationName(), c.animation);
    EXPECT_TRUE(animation->getCurrent(0)->getLoop()) << c.animation;
    bubble->refresh();
    // Comparing the pointer shows that the second refresh kept the animation; a rebuilt one would
    // start its idle over.
    EXPECT_EQ((bubble->*c.field).get(), animation) << "made once";

    bubble->setAttachment(c.attachment, false);
    bubble->refresh();
    EXPECT_FALSE(bubble->*c.field) << c.animation;
    EXPECT_EQ(animation->getParent(), nullptr) << c.animation;
  }
}

// An animation on the top layer is not a child of the bubble, so the bubble itself has to copy its
// scale and position to it and take it away at the end.
TEST_F(BubbleLook, TopLayerAnimationsFollowTheBubbleAndGoWithIt) {
  // This reference keeps the bubble alive after it leaves the board, so that the test decides when
  // it is destroyed.
  engine::RefPtr<Bubble> bubble(onBoard(KindBubble::create(2)));
  bubble->setScale(0.5f);
  bubble->setPosition(100, 200);
  bubble->overlayNode->setPosition(10, 20);
  bubble->setAttachment(BubbleAttachment::Fly, true);
  bubble->refresh();
  // A second reference to the animation lets its parent be read after the bubble has gone.
  engine::RefPtr<engine::SkeletonAnimation> fly = bubble->flyAnimation;
  ASSERT_TRUE(fly);
  EXPECT_FLOAT_EQ(fly->getScaleX(), 0.5f) << "takes the bubble's scale";
  // The overlay node's offset is scaled with the bubble before it is added: 100 + 0.5 * 10 = 105
  // and 200 + 0.5 * 20 = 210.
  EXPECT_EQ(fly->getPosition(), engine::Vec2(105, 210));
  bubble->setPosition(300, 400);
  // Moving the bubble does not move the animation by itself; the next frame does. The offset stays
  // (5, 10), so (300, 400) becomes (305, 410).
  tick();
  EXPECT_EQ(fly->getPosition(), engine::Vec2(305, 410)) << "kept over the bubble every frame";

  bubble->removeFromParent();
  // The pool may still hold references from autoreleased creation. With those dropped, clearing
  // the variable below releases the last one and the bubble's destructor runs at once.
  engine::AutoreleasePool::getInstance()->clear();
  bubble = nullptr;
  EXPECT_EQ(fly->getParent(), nullptr) << "a bubble that goes takes its fly off the top layer";
  EXPECT_EQ(top->getChildrenCount(), 0u);
}

TEST_F(BubbleLook, RidingTibboFacesByItsStateAndTurns) {
  struct Case {
    int state;
    const char* idle;  // what refresh starts
    bool idleLoops;
    int turnedState;       // after toggleTibboFacing
    const char* turn;      // null: no turn
    const char* turnIdle;  // queued after the turn
  };
  // States 1 and 2 swap, each with its own turn animation and the idle of the new side. State 0
  // has no side to turn to, so the toggle leaves both the state and the idle alone.
  const Case cases[] = {
      {1, "idle02", false, 2, "02", "idle01"},
      {2, "idle01", true, 1, "01", "idle02"},
      {0, "idle01", true, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    Bubble* bubble = onBoard(KindBubble::create(1));
    bubble->setAttachment(BubbleAttachment::RidingTibbo, true);
    bubble->tibboState = c.state;
    bubble->refresh();
    auto* tibbo = bubble->overlayNode->getChildByName<engine::SkeletonAnimation>("TopTibbo");
    ASSERT_NE(tibbo, nullptr) << c.state;
    EXPECT_EQ(tibbo->getSkeletonFile(), "att_online/att_native/Spine_Ball_tibbo.skel");
    EXPECT_EQ(tibbo->getLocalZOrder(), 3);
    EXPECT_EQ(tibbo->getCurrentAnimationName(), c.idle) << c.state;
    EXPECT_EQ(tibbo->getCurrent(0)->getLoop(), c.idleLoops) << c.state;

    bubble->toggleTibboFacing();
    // The field changes at once, while the animation still has the turn to play.
    EXPECT_EQ(bubble->tibboState, c.turnedState) << c.state;
    if (c.turn == nullptr) {
      EXPECT_EQ(tibbo->getCurrentAnimationName(), c.idle) << "no turn from state " << c.state;
      continue;
    }
    EXPECT_EQ(tibbo->getCurrentAnimationName(), c.turn) << c.state;
    // 15 frames are 0.25 s, just short of the 0.266667 s delay, so the turn must still be current.
    // Three more frames make 0.3 s, which is past it.
    tick(15);
    EXPECT_EQ(tibbo->getCurrentAnimationName(), c.turn) << c.state;
    tick(3);  // the idle is queued 0.266667 s after the turn starts
    EXPECT_EQ(tibbo->getCurrentAnimationName(), c.turnIdle) << c.state;
    EXPECT_TRUE(tibbo->getCurrent(0)->getLoop());
  }
  // Without the animation the facing still turns.
  Bubble* bare = onBoard(KindBubble::create(1));
  // This bubble is never refreshed and so has no animation; the toggle must change the state from
  // 2 to 1 without looking for one.
  bare->tibboState = 2;
  bare->toggleTibboFacing();
  EXPECT_EQ(bare->tibboState, 1);
}

// The angle field and the node's rotation part for a while: rotateShield sets the new angle
// immediately and the node then turns to it over several frames.
TEST_F(BubbleLook, ShieldOverlayTurnsToTheNewAngle) {
  Bubble* bubble = onBoard(KindBubble::create(2));
  bubble->shieldAngle = 60;
  bubble->shieldStep = 1;
  bubble->refresh();
  ASSERT_TRUE(bubble->shieldNode);
  EXPECT_EQ(bubble->shieldNode->getName(), "TopShield");
  EXPECT_FLOAT_EQ(bubble->shieldNode->getRotation(), 60);
  bubble->rotateShield();
  EXPECT_EQ(bubble->shieldAngle, 120);
  // After 10 frames the node must be strictly between 60 and 120, so neither a jump to the end nor
  // a turn that has not begun would pass. After 25 frames in all it must have arrived.
  tick(10);
  const float halfway = bubble->shieldNode->getRotation();
  EXPECT_GT(halfway, 60);
  EXPECT_LT(halfway, 120);
  tick(15);
  EXPECT_FLOAT_EQ(bubble->shieldNode->getRotation(), 120);
  bubble->refresh();
  EXPECT_FLOAT_EQ(bubble->shieldNode->getRotation(), 120) << "an existing shield is not turned back";
}

// The board goes first: its top layer takes the animations along, and the bubble lets go of them safely.
TEST_F(BubbleLook, BubbleOutlivingItsBoardLetsGoOfItsTopLayerAnimations) {
  engine::RefPtr<LayerGameplay> layer(engine::createAutoreleased<LayerGameplay>());
  engine::Node* layerTop = engine::Node::create();
  layer->addChild(layerTop, 10);
  // The layer is registered as the running one and its child as the bubbles' top layer, so that
  // destroying the layer also has to clear the shared pointer to that child.
  LayerGameplay::instance = layer.get();
  Bubble::nodeTopRoot = layerTop;
  // The bubble is held by this reference alone and is not put on the board, so it outlives the
  // layer.
  engine::RefPtr<Bubble> bubble(KindBubble::create(2));
  bubble->setAttachment(BubbleAttachment::Octopus, true);
  bubble->setAttachment(BubbleAttachment::SnowMonster, true);
  bubble->refresh();
  ASSERT_TRUE(bubble->octopusAnimation);
  // Without this the pool could keep the layer alive, and clearing the reference below would not
  // destroy it.
  engine::AutoreleasePool::getInstance()->clear();

  layer = nullptr;
  EXPECT_EQ(Bubble::nodeTopRoot, nullptr);
  EXPECT_EQ(bubble->octopusAnimation->getParent(), nullptr);
  // The per-frame update still runs with two animations that have no parent and with no top layer
  // to put them on.
  bubble->update(0);
  // The octopus is taken off in the ordinary way after its layer has gone. The snow monster stays
  // attached, so the bubble's destructor at the end meets the same situation.
  bubble->setAttachment(BubbleAttachment::Octopus, false);
  bubble->refresh();
  EXPECT_FALSE(bubble->octopusAnimation);
  bubble = nullptr;
}

TEST_F(BubbleLook, ZOrderFollowsTheFirstRuleThatApplies) {
  struct Case {
    const char* what;
    int kind;
    Change setup;
    int z;
  };
  const Change none = [](Bubble&) {};
  // Rows that fit two rules fix the order between them. Kind 58 alone gets 8, with a shield 7, and
  // with a net and a shield 5, so the net is asked first, then the shield, then the kind.
  // Reordering the rules changes these results even when each rule is right by itself.
  const Case cases[] = {
      {"net before a shield", 58,
       [](Bubble& b) {
         attach(b, BubbleAttachment::Net);
         b.shieldAngle = 60;
       },
       5},
      {"shield before kind 58", 58, [](Bubble& b) { b.shieldAngle = 60; }, 7},
      {"shield at angle 0 does not count", 2, [](Bubble& b) { b.shieldAngle = 0; }, 0},
      {"linked", 36, none, 7},
      {"rotor before a rope", 38, [](Bubble& b) { b.ropeState = 1; }, 7},
      {"smoke", 30, none, 8},
      {"bee", 66, none, 8},
      {"rope before a big bomb's own", 4, [](Bubble& b) { b.ropeState = 1; }, 3},
      {"riding tibbo", 1, [](Bubble& b) { b.tibboState = 2; }, 3},
      {"lantern", 1, [](Bubble& b) { attach(b, BubbleAttachment::Lantern); }, 3},
      {"booster 7", 7, none, 4},
      {"colour bottle", 14, none, 4},
      {"cone blaster", 44, none, 5},
      {"black hole", 58, none, 8},
      {"worm", 20, none, 2},
      {"skull", 54, none, 2},
      {"vine chain", 1, [](Bubble& b) { b.vineChainCode = 210; }, 7},
      {"vine chain before a phantom", 1,
       [](Bubble& b) {
         // Alone the faded phantom would give -1, so a result of 7 shows that the vine chain is
         // asked first.
         b.vineChainCode = 215;
         b.phantomState = 2;
       },
       7},
      {"jar marker 1", 1, [](Bubble& b) { b.jarChargeMarker = 1; }, 2},
      {"jar marker 0 does not count", 1, [](Bubble& b) { b.jarChargeMarker = 0; }, 0},
      {"faded phantom", 1, [](Bubble& b) { b.phantomState = 2; }, -1},
      {"faded phantom before a mark", 1,
       [](Bubble& b) {
         // A mark alone raises the bubble to 1, but the faded phantom is asked earlier and keeps
         // it at -1, beneath its unmarked neighbours at 0.
         b.phantomState = 2;
         b.markDelay = 0.5f;
       },
       -1},
      {"solid phantom", 1, [](Bubble& b) { b.phantomState = 1; }, 2},
      {"marked", 1, [](Bubble& b) { b.markDelay = 0; }, 1},
      {"marked with type 10 still rises", 1,
       [](Bubble& b) {
         // Mark type 10 shows no marker, yet the z-order depends on the delay alone, so the bubble
         // still rises to 1.
         b.markDelay = 0;
         b.markType = 10;
       },
       1},
      {"plain", 1, none, 0},
      {"stone", 2, none, 0},
  };
  for (const Case& c : cases) {
    Bubble* bubble = onBoard(KindBubble::create(c.kind));
    // No rule yields 99, so a refresh that fails to set the z-order cannot pass by chance, not
    // even in the rows that expect 0.
    bubble->setLocalZOrder(99);
    c.setup(*bubble);
    bubble->refresh();
    EXPECT_EQ(bubble->getLocalZOrder(), c.z) << c.what;
  }
  // Kind 36 would be given 7, so the 9 that remains shows that the flag stops the rules
  // altogether.
  Bubble* fixed = onBoard(KindBubble::create(36));
  fixed->setLocalZOrder(9);
  fixed->zOrderFixed = true;
  fixed->refresh();
  EXPECT_EQ(fixed->getLocalZOrder(), 9) << "a fixed z-order is left alone";
}

// The marker's look is told by its layout's picture and the end frame of its loop.
TEST_F(BubbleLook, RemovalMarkerFollowsMarkDelayAndMarkType) {
  struct Case {
    const char* what;
    float markDelay;
    int markType;
    bool blueBall;
    const char* picture;  // null: no marker
    const char* loop;
  };
  // Any delay below zero means unmarked, even -0.01, and zero already counts as marked. Among
  // marked bubbles type 10 comes first and hides the marker even with the blue ball, then the blue
  // ball wins over the rainbow look of type 7, and other types get the plain marker.
  const Case cases[] = {
      {"not marked", -1, 0, false, nullptr, nullptr},
      {"not marked, below -1", -0.01f, 7, false, nullptr, nullptr},
      {"group mark", 0, 0, false, "looks/marker.png", "range=0..90 playing loop"},
      {"later mark", 1.5f, 3, false, "looks/marker.png", "range=0..90 playing loop"},
      {"rainbow area", 0.2f, 7, false, "looks/marker_rainbow.png", "range=0..90 playing loop"},
      {"type 10 shows nothing", 0, 10, false, nullptr, nullptr},
      {"type 10 with the blue ball", 0, 10, true, nullptr, nullptr},
      {"blue ball", 0, 0, true, "looks/marker_blue.png", "range=0..115 playing loop"},
      {"blue ball over rainbow area", 0, 7, true, "looks/marker_blue.png", "range=0..115 playing loop"},
  };
  for (const Case& c : cases) {
    // The marker can be brought up to date alone or as part of the full refresh, and both ways
    // must end in the same look.
    for (bool markerOnly : {false, true}) {
      // Index 0 is the blue ball and -1 is no booster. The value is shared by all bubbles, so it
      // is set again for every row.
      LayerCannonSpecialBall::boosterIndex = c.blueBall ? 0 : -1;
      ASSERT_EQ(LayerCannonSpecialBall::isBlueBall(), c.blueBall);
      Bubble* bubble = onBoard(KindBubble::create(2));
      bubble->markDelay = c.markDelay;
      bubble->markType = c.markType;
      if (markerOnly)
        bubble->refreshMarker();
      else
        bubble->refresh();
      const std::vector<std::string> names = childNames(bubble->overlayNode.get());
      const std::string marker = engine::dumpNodeTree(bubble->overlayNode->getChildByName("TopMarker"));
      EXPECT_EQ(countOf(names, "TopMarker"), c.picture ? 1 : 0) << c.what;
      if (c.picture == nullptr) continue;
      EXPECT_NE(marker.find(c.picture), std::string::npos) << c.what << marker;
      EXPECT_NE(marker.find(c.loop), std::string::npos) << c.what << marker;
      EXPECT_EQ(bubble->overlayNode->getChildByName("TopMarker")->getLocalZOrder(), 2) << c.what;
    }
  }
}

// The look is chosen when the marker is made and not at later refreshes. Only a negative delay
// removes it, and the next mark then chooses afresh.
TEST_F(BubbleLook, MarkerKeepsItsLookUntilTheMarkIsCleared) {
  LayerCannonSpecialBall::boosterIndex = 0;
  Bubble* bubble = onBoard(KindBubble::create(2));
  bubble->markDelay = 0;
  bubble->refresh();
  engine::Node* marker = bubble->overlayNode->getChildByName("TopMarker");
  ASSERT_NE(marker, nullptr);

  LayerCannonSpecialBall::boosterIndex = -1;  // the ball is fired
  bubble->markDelay = 0.4f;
  bubble->refresh();
  // The mark is still on, merely with another delay, so the same node must remain, and with it the
  // blue picture although the ball is no longer active.
  EXPECT_EQ(bubble->overlayNode->getChildByName("TopMarker"), marker);
  EXPECT_NE(engine::dumpNodeTree(marker).find("looks/marker_blue.png"), std::string::npos);

  bubble->markDelay = -1;
  bubble->refreshMarker();
  EXPECT_EQ(bubble->overlayNode->getChildByName("TopMarker"), nullptr);
  bubble->markDelay = 0;
  bubble->refreshMarker();
  EXPECT_NE(engine::dumpNodeTree(bubble->overlayNode.get()).find("looks/marker.png"), std::string::npos)
      << "a new mark takes the look of now";
}

TEST_F(BubbleLook, BodyPicturesBySkinSet) {
  struct Case {
    int skinSet;
    BubbleColors colour;
    const char* frame;
  };
  // Sets 1 and 2 have folders of their own, while 0, 3 and -1 use the basic pictures. A colour
  // without a body picture, such as None, Crown or Rainbow, falls back to the basic red one even
  // under set 1 or 2.
  const Case cases[] = {
      {0, BubbleColors::Red, "begin/moscow/appe_suspend.png"},
      {0, BubbleColors::Cyan, "begin/moscow/appe_only.png"},
      {1, BubbleColors::Red, "begin/moscow/spend/xslt_annotation.png"},
      {1, BubbleColors::Blue, "begin/moscow/spend/xslt_february.png"},
      {1, BubbleColors::Cyan, "begin/moscow/spend/xslt_xml.png"},
      {2, BubbleColors::Yellow, "begin/moscow/declaration/xslt_year.png"},
      {2, BubbleColors::Cyan, "begin/moscow/declaration/xslt_egg.png"},
      {3, BubbleColors::Purple, "begin/moscow/appe_in_place.png"},
      {-1, BubbleColors::Orange, "begin/moscow/appe_override.png"},
      {1, BubbleColors::None, "begin/moscow/appe_suspend.png"},
      {2, BubbleColors::Crown, "begin/moscow/appe_suspend.png"},
      {1, BubbleColors::Rainbow, "begin/moscow/appe_suspend.png"},
  };
  for (const Case& c : cases) {
    Bubble::bubbleSet = c.skinSet;
    EXPECT_STREQ(Bubble::getBubbleSpritePath(c.colour), c.frame) << c.skinSet << " " << static_cast<int>(c.colour);
  }
  // A normal bubble's colour picture takes the skin set of the moment it refreshes.
  for (int skinSet : {0, 1}) {
    // The set is shared by all bubbles, so it must be changed before the bubble is made and draws
    // its colour.
    Bubble::bubbleSet = skinSet;
    NormalBubble* bubble = onBoard(makeNormal(BubbleColors::Green));
    const std::string frame = skinSet == 1 ? "spend/xslt_dbms.png" : "appe_bring.png";
    EXPECT_NE(childLine(bubble->overlayNode.get(), "Sprite_colour").find("frame=begin/moscow/" + frame),
              std::string::npos)
        << skinSet;
  }
}

TEST_F(BubbleLook, SecondColourPicturesByLevelSetAndSkinSet) {
  struct Case {
    int levelSet;
    int skinSet;
    BubbleColors colour;
    const char* frame;
  };
  // Both settings count: level sets 0 to 2 are sampled with one series of pictures and 3 and 4
  // with another, each in the folder of the skin set. Skin set 5 uses the basic folder. None and
  // Crown give the basic red picture of the first series, whatever the two sets are.
  const Case cases[] = {
      {0, 0, BubbleColors::Red, "begin/moscow/appe_deploy.png"},
      {1, 0, BubbleColors::Cyan, "begin/moscow/BubbleDown64.png"},
      {2, 1, BubbleColors::Pink, "begin/moscow/spend/xslt_cursor.png"},
      {0, 2, BubbleColors::Orange, "begin/moscow/declaration/sick_manager.png"},
      {3, 0, BubbleColors::Blue, "begin/moscow/BubbleDown01_04.png"},
      {4, 1, BubbleColors::Cyan, "begin/moscow/spend/xslt_august.png"},
      {3, 2, BubbleColors::Red, "begin/moscow/declaration/sick_breakpoint.png"},
      {4, 5, BubbleColors::Yellow, "begin/moscow/appe_tonight.png"},
      {3, 1, BubbleColors::None, "begin/moscow/appe_deploy.png"},
      {0, 1, BubbleColors::Crown, "begin/moscow/appe_deploy.png"},
  };
  for (const Case& c : cases) {
    LevelStore::levelSet = c.levelSet;
    Bubble::bubbleSet = c.skinSet;
    EXPECT_STREQ(Bubble::getSecondColourSpritePath(c.colour), c.frame)
        << c.levelSet << " " << c.skinSet << " " << static_cast<int>(c.colour);
  }
}

TEST_F(BubbleLook, PopEffectByColourOrOwnKind) {
  struct Case {
    const char* what;
    std::function<Bubble*()> make;
    const char* picture;  // of the effect layout; null: none
  };
  const auto normal = [](BubbleColors colour, Change setup) {
    // Colour and setup are captured by value because the returned maker runs later, in the loop,
    // when the parameters of this call no longer exist.
    return [colour, setup]() -> Bubble* {
      NormalBubble* b = makeNormal(colour);
      setup(*b);
      return b;
    };
  };
  const Change none = [](Bubble&) {};
  // A cover state of 2 suppresses the effect, but a tibbo state of 2 does not, and the bubble pops
  // in its own colour. Stone, bomb, rainbow and booster 7 share one burst picture, while the magic
  // ball takes the colour it was created with.
  const Case cases[] = {
      {"red", normal(BubbleColors::Red, none), "begin/moscow/appe_suspend.png"},
      {"cyan", normal(BubbleColors::Cyan, none), "begin/moscow/appe_only.png"},
      {"crown colour", normal(BubbleColors::Crown, none), nullptr},
      {"hidden by the cover", normal(BubbleColors::Blue, [](Bubble& b) { b.coverState = 2; }), nullptr},
      {"hidden by the riding tibbo: own colour", normal(BubbleColors::Blue, [](Bubble& b) { b.tibboState = 2; }),
       "begin/moscow/appe_evaluate.png"},
      {"stone", [] { return KindBubble::create(2); }, "looks/burst.png"},
      {"bomb", [] { return KindBubble::create(3); }, "looks/burst.png"},
      {"rainbow", [] { return KindBubble::create(6); }, "looks/burst.png"},
      {"booster 7", [] { return KindBubble::create(7); }, "looks/burst.png"},
      {"magic ball keeps its colour", [] { return KindBubble::create(5, BubbleColors::Yellow); },
       "begin/moscow/appe_busy.png"},
      {"big bomb", [] { return KindBubble::create(4); }, nullptr},
      {"empty", [] { return KindBubble::create(0); }, nullptr},
  };
  for (const Case& c : cases) {
    Bubble* bubble = c.make();
    // The effect comes back without a parent, so this reference keeps it alive while it is
    // examined.
    engine::RefPtr<engine::Node> effect(bubble->createRemoveEffect());
    engine::RefPtr<engine::Timeline> timeline(bubble->createRemoveEffectTimeline());
    if (c.picture == nullptr) {
      EXPECT_FALSE(effect) << c.what;
      // Layout and timeline go together: a bubble without the one must not offer the other.
      EXPECT_FALSE(timeline) << c.what;
      continue;
    }
    ASSERT_TRUE(effect) << c.what;
    EXPECT_TRUE(timeline) << c.what;
    EXPECT_EQ(effect->getParent(), nullptr) << "the board adds it";
    EXPECT_NE(engine::dumpNodeTree(effect.get()).find(c.picture), std::string::npos) << c.what;
  }
  // Indexed by the colour's number. Entries 0, 1 and 9 hold the same layout, so the first and last
  // colours share the one used for 1.
  const char* const layouts[] = {"begin/data_raw.csb",          "begin/data_raw.csb",        "begin/data_sax.csb",
                                 "begin/data_export.csb",       "begin/data_watchtower.csb", "begin/data_hurry.csb",
                                 "begin/data_disassembler.csb", "begin/data_begin.csb",      "begin/data_ouch.csb",
                                 "begin/data_raw.csb"};
  for (int colour = 0; colour <= 9; ++colour)
    EXPECT_STREQ(Bubble::getRemoveEffectPath(static_cast<BubbleColors>(colour)), layouts[colour]) << colour;
}

// Every attachment and decoration at once, then all taken off again.
void decorateWithEverything(NormalBubble& b) {
  // The flags are written straight into the array, so nothing is built here; all the overlays are
  // made together by the refresh that follows.
  for (int id = 0; id < kBubbleAttachmentCount; ++id) b.attachments[id] = 1;
  b.secondColour = BubbleColors::Red;
  b.chain = true;
  b.ropeState = 2;
  b.jarChargeMarker = 1;
  b.shieldAngle = 60;
  b.minusTwo = b.plusTwo = true;
  b.movesChange = -3;
  // 216 is a code with a picture and a turn of its own, VineChain_3 at 120 degrees, so the overlay
  // takes the full path.
  b.vineChainCode = 216;
  b.ironChainCode = 45;
  b.fillBooster = true;
  b.glowwormCount = 2;
  b.tibboState = 2;
  b.mergeTickets = b.magicPairTickets = 1;
  b.markDelay = 0;
}

void stripEverything(NormalBubble& b) {
  // Attachments, chain, rope and mark are cleared here. The other decorations keep their values,
  // so the refresh that follows runs with a mixture of ended and lasting states.
  for (int id = 0; id < kBubbleAttachmentCount; ++id) b.attachments[id] = 0;
  b.chain = false;
  b.ropeState = -1;
  b.markDelay = -1;
}

// Runs a fully decorated bubble through its state operations and back to bare.
void exerciseEveryState(NormalBubble& bubble, const std::function<void(int)>& tick) {
  decorateWithEverything(bubble);
  // The overlays have to exist before the operations below, so that turning the shield and the
  // tibbo also acts on their nodes.
  bubble.refresh();
  bubble.setCoverState(1);
  bubble.togglePhantom();
  bubble.rotateShield();
  bubble.toggleTibboFacing();
  // Half a second lets the turns begin and run before their overlays are taken away.
  tick(30);
  stripEverything(bubble);
  bubble.refresh();
  // Exit effects started by the last refresh run to their end here, so their own removal is
  // exercised as well.
  tick(kFramesPastEveryExit);
}

// Layouts whose slots name missing files leave their overlays out; the bubble and the game go on.
TEST_F(BubbleLook, MissingOverlayLayoutsAreSkipped) {
  // Capturing starts before the first bubble is made, so messages about layouts that cannot be
  // found are kept for the check at the end.
  testing_support::LogCapture log;
  // The slots are changed before the bubble is created, because layouts are looked up by name
  // while it is built and refreshed. The fixture puts the old texts back afterwards, so other
  // tests are not affected.
  for (int slot : {35, 36, 39, 42, 44, 45, 47,  48,  49,  50,  52,  53,  54,  56,  61,  63,  66, 68,
                   69, 70, 74, 91, 92, 94, 100, 101, 103, 104, 106, 107, 108, 109, 110, 111, 118})
    setSlot(slot, "looks/no_such_layout.csb");
  setSlot(88, "");  // the colour picture's name
  NormalBubble* bubble = onBoard(makeNormal(BubbleColors::Red));
  decorateWithEverything(*bubble);
  bubble->refresh();
  const std::vector<std::string> names = childNames(bubble->overlayNode.get());
  for (const char* name : {"TopCloud",
                           "BubbleTopBeeCell",
                           "TopIce",
                           "TopDirt",
                           "TopChain",
                           "TopRope",
                           "TopJarMarker",
                           "TopShield",
                           "TopNet",
                           "TopMinus2",
                           "TopPlus2",
                           "TopPlusMinusChange",
                           "TopVineChain",
                           "TopMarker",
                           "TopMerge",
                           "TopLantern",
                           "TopCrown",
                           "TopVine",
                           "TopFillBooster",
                           "TopIronChain",
                           "NodeCardMergeTicket",
                           "NodeCardMaigcPairTicket"})
    EXPECT_EQ(countOf(names, name), 0) << name;
  // The helmet's slot is left alone, so its overlay proves that the refresh went on past the
  // missing layouts and did not stop at the first.
  EXPECT_EQ(countOf(names, "TopHelmet"), 1) << "overlays with their assets are still made";
  EXPECT_FALSE(bubble->colourSprite);
  // The helper is a free function without access to the fixture, so the frame stepping is handed
  // to it as a callable.
  exerciseEveryState(*bubble, [this](int n) { tick(n); });
  EXPECT_TRUE(log.contains("no_such_layout")) << log.all();
  EXPECT_EQ(bubble->createGemNode(), nullptr);
}

// With no asset at all every look is left out, and nothing else changes.
TEST_F(BubbleLook, EveryStateBuildsWithoutAnyAsset) {
  testing_support::LogCapture log;
  // From here on files are looked for under the test's temporary directory, so even names that are
  // right lead to nothing.
  engine::FileUtils::getInstance()->setAssetRoot(tempDir());
  // 15 / 10 = 1 is odd and 25 / 10 = 2 is even, so the two levels cover both ways of dressing a
  // normal bubble.
  for (int level : {15, 25}) {  // odd decade: tibbo figure; even: gem picture and glint
    // The level is set before the bubble is made, as the choice between figure and gem depends on
    // it.
    LevelStore::setCurrentLevel(level);
    NormalBubble* bubble = onBoard(NormalBubble::create(BubbleColors::Orange));
    ASSERT_NE(bubble, nullptr) << "a bubble without its body layout still plays";
    exerciseEveryState(*bubble, [this](int n) { tick(n); });
    EXPECT_FALSE(bubble->colourSprite);
    // Nothing may be left under the overlay node after the round, neither an empty holder for a
    // missing picture nor an exit effect.
    EXPECT_EQ(bubble->overlayNode->getChildrenCount(), 0u) << engine::dumpNodeTree(bubble);
    EXPECT_EQ(bubble->createRemoveEffect(), nullptr);
    EXPECT_EQ(bubble->createGemNode(), nullptr);
  }
  // The figure is also made directly, since it must come back as a usable node, merely without
  // children, when its files are missing.
  TibboBubbleFigure* figure = onBoard(TibboBubbleFigure::create(BubbleColors::Blue));
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->getChildrenCount(), 0u);
  // 300 frames are five seconds, enough to show that the idle action does not end or fail for want
  // of something to move.
  tick(300);
  EXPECT_EQ(figure->getNumberOfRunningActions(), 1u) << "the idle loop goes on with nothing to animate";
  EXPECT_FALSE(log.lines().empty());
}

}  // namespace
