// The rotating and directional kinds and the linked bubble: their bodies from the
// sample assets, their turns driven frame by frame, the outline a linked bubble
// draws from its neighbours, and the settings the factories give them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/layout/timeline.h"
#include "engine/sprites/sprite.h"
#include "engine/system/random.h"
#include "game/bubbles/kinds/arrow_bubble.h"
#include "game/bubbles/kinds/bounce_bubble.h"
#include "game/bubbles/bubble_kind_classes.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/bubbles/kinds/rotor_bubble.h"
#include "game/bubbles/kinds/rudder_bubble.h"
#include "game/core/name_table.h"
#include "tests/game/bubbles/bubble_factory_env.h"

namespace {

using T = BubbleTypes;

// A turn of 0.33 s and a swing of 0.2 s, in frames, with a frame to spare.
constexpr int kTurnFrames = 21;
constexpr int kSwingFrames = 13;

// Puts bubbles into a running scene on top of the factory environment, because a turn moves on
// only while its node is in the scene that tick() drives. Tests that just read a bubble's settings
// can skip this and call the factories directly.
class TurningKinds : public BubbleFactoryTest {
 protected:
  void SetUp() override {
    BubbleFactoryTest::SetUp();
    scene_ = runScene();
  }

  // A bubble running in the scene, so that its actions move with tick().
  template <typename K>
  K* running(Bubble* bubble) {
    // A bubble of another class, or a null one, gives null here and is not added to the scene, so
    // a caller's ASSERT_NE also catches a factory that built the wrong class.
    auto* typed = dynamic_cast<K*>(bubble);
    if (typed != nullptr) scene_->addChild(typed);
    return typed;
  }
  template <typename K>
  K* make(T kind) {
    return running<K>(createBubbleOfKind(kind));
  }

  // A plain pointer that the fixture does not own. gtest builds a new fixture for each test, so
  // SetUp() fills it afresh each time.
  engine::Scene* scene_ = nullptr;
};

// Null and nodes that are not sprites both give an empty string, so a missing child shows up as a
// failed comparison with the expected picture and not as a crash.
std::string frameOf(const engine::Node* node) {
  const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
  return sprite == nullptr ? std::string() : sprite->getSpriteFrameName();
}

// --- Bodies ---------------------------------------------------------------------

TEST_F(TurningKinds, EachKindBuildsItsBodyFromTheSampleAssetsWithItsNamedParts) {
  struct Case {
    T kind;
    bool heldTimeline;  // the body's timeline is kept, resting on frame 0
  };
  for (const Case& c : {Case{T::Arrow, false}, Case{T::Rotor, true}, Case{T::Rudder, true}, Case{T::Linked, true},
                        Case{T::Bounce, false}}) {
    const std::string what = "kind " + std::to_string(static_cast<int>(c.kind));
    // Made anew in each round and before the bubble, so that the lines it holds come from building
    // this one kind.
    testing_support::LogCapture log;
    Bubble* bubble = make<Bubble>(c.kind);
    ASSERT_NE(bubble, nullptr) << what;
    EXPECT_EQ(bubble->kind, static_cast<int>(c.kind)) << what;
    ASSERT_TRUE(bubble->overlayNode) << what;
    EXPECT_EQ(bubble->overlayNode->getParent(), bubble) << what;
    EXPECT_TRUE(log.lines().empty()) << what << ": " << log.all();
    if (c.heldTimeline) {
      ASSERT_TRUE(bubble->kindTimeline) << what;
      EXPECT_EQ(bubble->kindTimeline->getTarget(), bubble->overlayNode.get()) << what;
      // A few frames pass before the check, since a timeline that was playing would have left
      // frame 0 by then.
      tick(5);
      EXPECT_FALSE(bubble->kindTimeline->isPlaying()) << what;
      EXPECT_EQ(bubble->kindTimeline->getCurrentFrame(), 0) << what;
    } else {
      EXPECT_FALSE(bubble->kindTimeline) << what;
    }
  }

  auto* arrow = make<ArrowBubble>(T::Arrow);
  ASSERT_TRUE(arrow->arrowSprite);
  EXPECT_EQ(arrow->arrowSprite->getParent(), arrow->overlayNode.get());
  EXPECT_EQ(arrow->arrowSprite->getName(), getNameById(159));
  EXPECT_EQ(arrow->angle, 0);

  auto* rudder = make<RudderBubble>(T::Rudder);
  ASSERT_TRUE(rudder->turnNode && rudder->innerSprite);
  EXPECT_EQ(rudder->turnNode->getName(), getNameById(96));
  EXPECT_EQ(rudder->turnNode->getParent(), rudder->overlayNode.get());
  EXPECT_EQ(rudder->innerSprite->getName(), getNameById(88));
  EXPECT_EQ(rudder->innerSprite->getParent(), rudder->turnNode.get());

  auto* linked = make<LinkedBubble>(T::Linked);
  // The piece at index i carries the shared name with i appended, so this checks the order of the
  // array as well as its contents.
  for (std::size_t i = 0; i < linked->ringPiecesA.size(); ++i) {
    ASSERT_TRUE(linked->ringPiecesA[i]) << i;
    EXPECT_EQ(linked->ringPiecesA[i]->getName(), getNameById(224) + std::to_string(i));
  }
  for (std::size_t i = 0; i < linked->ringPiecesB.size(); ++i) {
    ASSERT_TRUE(linked->ringPiecesB[i]) << i;
    EXPECT_EQ(linked->ringPiecesB[i]->getName(), getNameById(225) + std::to_string(i));
    // The resting places are compared before any turn, while each piece still sits where the
    // layout put it. Later turns move pieces between these places, so the stored values have to be
    // the untouched ones. Rotations are kept as whole degrees, hence the cast.
    EXPECT_EQ(linked->ringRestPositions[i], linked->ringPiecesB[i]->getPosition()) << i;
    EXPECT_EQ(linked->ringRestRotations[i], static_cast<int>(linked->ringPiecesB[i]->getRotation())) << i;
  }
  for (std::size_t i = 0; i < linked->centrePieces.size(); ++i) {
    ASSERT_TRUE(linked->centrePieces[i]) << i;
    EXPECT_EQ(linked->centrePieces[i]->getName(), getNameById(226) + std::to_string(i));
  }
  EXPECT_FALSE(linked->effectNode);
  EXPECT_EQ(linked->angle, 0);
  // The inner ring's places differ, so a turn really moves its pieces.
  EXPECT_NE(linked->ringRestPositions[0], linked->ringRestPositions[1]);
}

// --- Arrow ----------------------------------------------------------------------

TEST_F(TurningKinds, ArrowSwingsToTheMirroredAngleAndTakesItOnlyWhenTheSwingEnds) {
  // Both sizes and both signs are tried, as the swing mirrors the angle: 30 goes to -30 and then
  // back to 30.
  for (int start : {-90, -30, 30, 90}) {
    auto* arrow = make<ArrowBubble>(T::Arrow);
    ASSERT_NE(arrow, nullptr);
    arrow->angle = start;
    arrow->refresh();
    EXPECT_FLOAT_EQ(arrow->arrowSprite->getRotation(), static_cast<float>(start)) << start;

    arrow->rotateToDirection();
    // 10 of the 12 frames of the swing. The angle must still be the old one here, unlike the
    // rotor, rudder and linked bubble, which take their new angle as soon as the turn is called.
    tick(kSwingFrames - 3);
    EXPECT_EQ(arrow->angle, start) << start << ": still swinging";
    tick(3);
    EXPECT_EQ(arrow->angle, -start) << start;
    EXPECT_FLOAT_EQ(arrow->arrowSprite->getRotation(), static_cast<float>(-start)) << start;

    // The second swing starts from the mirrored angle, so two full swings must cancel out.
    arrow->rotateToDirection();
    tick(kSwingFrames);
    EXPECT_EQ(arrow->angle, start) << start << ": back on the next turn";
    EXPECT_FLOAT_EQ(arrow->arrowSprite->getRotation(), static_cast<float>(start)) << start;
  }
}

// The second call comes after 4 of 12 frames, when the angle is still 30. It must not count as a
// second mirroring, which would bring the angle back to 30; both calls aim at -30.
TEST_F(TurningKinds, ArrowCalledAgainMidSwingEndsWhereItsPointerShows) {
  auto* arrow = make<ArrowBubble>(T::Arrow);
  arrow->angle = 30;
  arrow->refresh();
  arrow->rotateToDirection();
  tick(4);
  arrow->rotateToDirection();
  // 26 frames, enough even for two whole swings run one after the other, so nothing is still
  // moving when the angle is compared with the pointer.
  tick(2 * kSwingFrames);
  EXPECT_FLOAT_EQ(arrow->arrowSprite->getRotation(), static_cast<float>(arrow->angle));
  EXPECT_EQ(arrow->angle, -30);
}

TEST_F(TurningKinds, ArrowWithoutItsPointerStillSwapsItsAngleOnTime) {
  auto* arrow = make<ArrowBubble>(T::Arrow);
  // With no sprite there is nothing to swing, so refresh() and rotateToDirection() have to cope
  // with null, and the change of angle cannot depend on an action that runs on the sprite.
  arrow->arrowSprite = nullptr;
  arrow->angle = -90;
  arrow->refresh();
  arrow->rotateToDirection();
  tick(kSwingFrames - 3);
  EXPECT_EQ(arrow->angle, -90);
  tick(3);
  EXPECT_EQ(arrow->angle, 90);
}

// --- Rotor and rudder -----------------------------------------------------------------

TEST_F(TurningKinds, RotorTurnsAgainstItsStepThroughSixAnglesEasingOut) {
  struct Case {
    int step;
    std::vector<int> angles;  // after each of six turns from 0
  };
  // Each turn takes step * 60 away and wraps into 0 to 300. With step 1 the first turn gives 0 -
  // 60 + 360 = 300; with step -1 it gives 60. Six turns make a full circle.
  for (const Case& c : {Case{1, {300, 240, 180, 120, 60, 0}}, Case{-1, {60, 120, 180, 240, 300, 0}}}) {
    auto* rotor = make<RotorBubble>(T::Rotor);
    ASSERT_NE(rotor, nullptr);
    rotor->step = c.step;
    for (int expected : c.angles) {
      rotor->rotateStep();
      // Checked before any frame has run: the angle is the target of the turn and is set at once,
      // while the body follows over the next frames.
      EXPECT_EQ(rotor->angle, expected) << "step " << c.step;
      tick(kTurnFrames);
      // The body has to end on the wrapped value itself, for example 300 and not -60, although
      // both look the same on screen.
      EXPECT_FLOAT_EQ(rotor->overlayNode->getRotation(), static_cast<float>(expected)) << "step " << c.step;
    }
  }
  // Eased out: half-way through the time the bar has gone well past half of its 60 degrees.
  auto* rotor = make<RotorBubble>(T::Rotor);
  rotor->step = -1;
  rotor->rotateStep();
  // 10 frames are about 0.167 s, half of 0.33 s. A turn at even speed would stand near 30 degrees
  // here, so the lower bound of 38 tells the eased turn from a linear one, and the upper bound
  // shows it has not yet ended.
  tick(10);
  EXPECT_GT(rotor->overlayNode->getRotation(), 38.0f);
  EXPECT_LT(rotor->overlayNode->getRotation(), 60.0f);
}

TEST_F(TurningKinds, RudderTurnsWithItsStepAsARemainderAndMirrorsItsWheel) {
  struct Case {
    int step;
    float mirror;
    std::vector<int> angles;
  };
  // Here the step is added, the opposite of the rotor, and the remainder keeps its sign as % does
  // in C++. So -60 stays -60 and is not turned into 300, and the sixth turn gives -360 % 360 = 0.
  for (const Case& c :
       {Case{-1, -1.0f, {-60, -120, -180, -240, -300, 0}}, Case{1, 1.0f, {60, 120, 180, 240, 300, 0}}}) {
    auto* rudder = make<RudderBubble>(T::Rudder);
    ASSERT_NE(rudder, nullptr);
    rudder->step = c.step;
    // The mirror follows from the step and is applied by refresh(), so the step has to be set
    // first.
    rudder->refresh();
    EXPECT_FLOAT_EQ(rudder->innerSprite->getScaleX(), c.mirror);
    for (int expected : c.angles) {
      rudder->rotateStep();
      EXPECT_EQ(rudder->angle, expected) << "step " << c.step;
      tick(kTurnFrames);
      EXPECT_FLOAT_EQ(rudder->turnNode->getRotation(), static_cast<float>(expected)) << "step " << c.step;
    }
    // The wheel turns inside a body that stays put.
    EXPECT_FLOAT_EQ(rudder->overlayNode->getRotation(), 0.0f);
  }
}

// --- Bounce ----------------------------------------------------------------------

// The picture of each bounce layout: round (208), flat (209), double (210).
std::string bounceFrame(int slot) {
  // Slot 210 goes through the default branch, as does any other value.
  switch (slot) {
    case 208: return "kinds/bounce_round.png";
    case 209: return "kinds/bounce_flat.png";
    default: return "kinds/bounce_double.png";
  }
}

TEST_F(TurningKinds, BounceBubbleTakesTheLayoutAndTurnOfItsCode) {
  struct Case {
    int code;
    int slot;
    float rotation;
  };
  // Each of the three layouts comes with a turn of 0, 60 and -60 degrees. The codes do not follow
  // the slots in order: 22, 29 and 30 share the flat layout, while 23, 33 and 34 share the round
  // one.
  const Case cases[] = {{22, 209, 0},   {23, 208, 0}, {29, 209, 60}, {30, 209, -60}, {33, 208, 60},
                        {34, 208, -60}, {41, 210, 0}, {42, 210, 60}, {43, 210, -60}};
  for (const Case& c : cases) {
    testing_support::LogCapture log;
    // The compact factory makes them through the class's own create.
    auto* bounce = dynamic_cast<BounceBubble*>(Bubble::createFromCodesExt(c.code, 0, -1, 0, -1, 0, 0));
    ASSERT_NE(bounce, nullptr) << c.code;
    EXPECT_TRUE(log.lines().empty()) << c.code << ": " << log.all();
    EXPECT_EQ(bounce->kind, static_cast<int>(T::Bounce));
    EXPECT_EQ(bounce->bounceCode, c.code);
    ASSERT_TRUE(bounce->overlayNode);
    ASSERT_EQ(bounce->getChildrenCount(), 1u) << c.code << ": the plain body was taken off";
    // The single child must be the overlay itself, so the field and the tree agree on which body
    // is in use.
    EXPECT_EQ(bounce->getChildren().front(), bounce->overlayNode.get());
    EXPECT_FLOAT_EQ(bounce->overlayNode->getRotation(), c.rotation) << c.code;
    EXPECT_EQ(frameOf(bounce->overlayNode->getChildByName("body")), bounceFrame(c.slot)) << c.code;
  }
}

TEST_F(TurningKinds, BounceBubbleWithAnotherCodeKeepsItsPlainBody) {
  // 24 lies right after the known code 23, and the others cover zero, a negative code and a large
  // one. The code is still stored as given, even though it picks no layout.
  for (int code : {0, 24, -5, 1000}) {
    BounceBubble* bounce = BounceBubble::create(code);
    ASSERT_NE(bounce, nullptr);
    EXPECT_EQ(bounce->bounceCode, code);
    ASSERT_TRUE(bounce->overlayNode);
    EXPECT_TRUE(bounce->overlayNode->getChildren().empty()) << code;
    EXPECT_FLOAT_EQ(bounce->overlayNode->getRotation(), 0.0f);
  }
  // The kind table's bounce bubble is such a plain one.
  auto* plain = make<BounceBubble>(T::Bounce);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->bounceCode, 0);
  EXPECT_TRUE(plain->overlayNode->getChildren().empty());
}

// --- Linked bubble: outline ------------------------------------------------------------

using Links = LinkedBubble::Links;

// Flags are written as 1 to 6, but the array counts from 0, so flag 1 sets links[0]. A flag of 0
// would index far outside the array. The empty braces start every link as false, so an empty list
// means no neighbours.
Links linksOf(const std::vector<int>& flags) {
  Links links{};
  for (int flag : flags) links[static_cast<std::size_t>(flag - 1)] = true;
  return links;
}

// Gives the indices of the visible pieces, so a whole ring can be compared in one step. A null
// piece counts as not shown. The size is a template parameter because the two rings and the centre
// differ in length.
template <std::size_t N>
std::set<int> shownOf(const std::array<engine::RefPtr<engine::Node>, N>& pieces) {
  std::set<int> shown;
  for (std::size_t i = 0; i < N; ++i)
    if (pieces[i] && pieces[i]->isVisible()) shown.insert(static_cast<int>(i));
  return shown;
}

// Both ends are included, and the extra values are merged in: span(0, 8, {16, 17}) holds 0 to 8,
// 16 and 17. This writes ring runs that wrap past the last place, 17.
std::set<int> span(int first, int last, std::set<int> more = {}) {
  for (int i = first; i <= last; ++i) more.insert(i);
  return more;
}

TEST_F(TurningKinds, LinkedBubbleShowsTheRingPiecesAndCentreOfItsLinks) {
  struct Case {
    std::vector<int> flags;
    int step;
    std::set<int> ringA;
    std::set<int> ringB;
    int centre;
  };
  // Between the two steps of the same links, ringA stays the same and ringB moves back one place.
  // For links 1 and 2, {1, 2, 10, 11} with step -1 becomes {0, 1, 9, 10} with step 1.
  const std::vector<Case> cases = {
      // No linked neighbour: the whole ring, with the centre piece of the step.
      {{}, -1, span(0, 11), span(0, 17), 0},
      {{}, 1, span(0, 11), span(0, 17), 1},
      // Both sides of one row: the straight centre for both steps.
      {{1, 2}, -1, {0, 4}, {1, 2, 10, 11}, 2},
      {{1, 2}, 1, {0, 4}, {0, 1, 9, 10}, 2},
      {{4, 5}, 1, {9, 11}, {6, 7, 15, 16}, 2},
      {{3, 6}, -1, {8, 10}, {4, 5, 13, 14}, 2},
      // Three neighbours 1, 2 and 3: no ring piece at all.
      {{1, 2, 3}, -1, {}, {}, 0},
      {{1, 2, 3}, 1, {}, {}, 1},
      {{1, 2, 3, 4, 5, 6}, 1, {}, {}, 1},
      // Rows as they stand.
      {{1}, -1, span(0, 4), span(1, 11), 0},
      {{3}, 1, {2, 3, 4, 5, 8, 10}, span(3, 13), 1},
      {{5}, -1, {0, 1, 2, 7, 9, 11}, span(0, 8, {16, 17}), 0},
      {{2, 5}, 1, {0, 7, 11}, {0, 1, 15, 16, 17}, 1},
      {{6}, 1, {0, 1, 6, 7, 8, 10}, span(0, 4, {12, 13, 14, 15, 16, 17}), 1},
      {{2, 6}, -1, {0, 6, 7, 10}, span(0, 2, {13, 14, 15, 16, 17}), 0},
      // Its step +1 ring, like every other row's, is the step -1 ring one place back.
      {{2, 6}, 1, {0, 6, 7, 10}, span(0, 1, {12, 13, 14, 15, 16, 17}), 1},
  };
  for (const Case& c : cases) {
    std::string what = "links";
    for (int flag : c.flags) what += " " + std::to_string(flag);
    what += ", step " + std::to_string(c.step);
    // A new bubble for each row, so no visibility is left over from the row before.
    auto* linked = make<LinkedBubble>(T::Linked);
    ASSERT_NE(linked, nullptr);
    // The step must be set before updateLinks(), as it decides both the centre piece and the
    // places of the inner ring.
    linked->step = c.step;
    linked->updateLinks(linksOf(c.flags));
    EXPECT_EQ(shownOf(linked->ringPiecesA), c.ringA) << what;
    EXPECT_EQ(shownOf(linked->ringPiecesB), c.ringB) << what;
    EXPECT_EQ(shownOf(linked->centrePieces), std::set<int>{c.centre}) << what;
  }
}

// Two bubbles that differ only in their step go through all 64 sets together. They are reused from
// set to set, so updateLinks() also has to show again the pieces that an earlier set had hidden.
TEST_F(TurningKinds, LinkedBubbleOutlineRulesHoldForEverySetOfLinks) {
  auto* minus = make<LinkedBubble>(T::Linked);
  auto* plus = make<LinkedBubble>(T::Linked);
  minus->step = -1;
  plus->step = 1;
  int setsWithRing = 0;
  for (int set = 0; set < 64; ++set) {
    Links links{};
    // Bit 0 stands for flag 1. Set 3, binary 000011, is therefore the neighbours 1 and 2.
    for (int flag = 0; flag < 6; ++flag) links[static_cast<std::size_t>(flag)] = (set & (1 << flag)) != 0;
    minus->updateLinks(links);
    plus->updateLinks(links);
    const std::string what = "flag set " + std::to_string(set);
    const std::set<int> ringMinus = shownOf(minus->ringPiecesB);
    const std::set<int> ringPlus = shownOf(plus->ringPiecesB);
    std::set<int> movedBack;
    // Adding 17 modulo 18 is one step back without going negative: piece 5 becomes 4, and piece 0
    // becomes 17.
    for (int piece : ringMinus) movedBack.insert((piece + 17) % 18);
    EXPECT_EQ(ringPlus, movedBack) << what;
    EXPECT_EQ(shownOf(minus->ringPiecesA), shownOf(plus->ringPiecesA)) << what;
    setsWithRing += shownOf(minus->ringPiecesA).empty() ? 0 : 1;
    // The two rings appear and vanish together; no set of links shows one without the other.
    EXPECT_EQ(ringMinus.empty(), shownOf(minus->ringPiecesA).empty()) << what;

    // The three pairs with the straight centre are flags 1 and 2, flags 4 and 5, and flags 3 and
    // 6. They must match exactly: one more neighbour, as in 1, 2 and 3, goes back to the centre of
    // the step.
    const bool straight = set == 0b000011 || set == 0b011000 || set == 0b100100;
    EXPECT_EQ(shownOf(minus->centrePieces), std::set<int>{straight ? 2 : 0}) << what;
    EXPECT_EQ(shownOf(plus->centrePieces), std::set<int>{straight ? 2 : 1}) << what;
  }
  // Guards the table as a whole: 28 of the 64 sets show a ring, and the other 36 show no ring
  // piece. A change to any row that empties or fills a ring moves this count.
  EXPECT_EQ(setsWithRing, 28);
}

TEST_F(TurningKinds, LinkedBubbleOutlineRunsTheBaseLookFirst) {
  auto* linked = make<LinkedBubble>(T::Linked);
  linked->step = -1;
  // The cloud serves as a sign that the base look ran, since it belongs to that look and not to
  // the outline.
  linked->setAttachment(BubbleAttachment::Cloud, true);
  linked->updateLinks(linksOf({1}));
  ASSERT_TRUE(linked->cloudNode);
  EXPECT_EQ(linked->cloudNode->getParent(), linked->overlayNode.get());
  // The plain refresh is the base look alone and leaves the outline as it was.
  linked->refresh();
  // The ring must still be the one that updateLinks() drew for neighbour 1 with step -1; a
  // refresh() that reset the outline would show the full ring.
  EXPECT_EQ(shownOf(linked->ringPiecesB), span(1, 11));
}

// --- Linked bubble: effect node -----------------------------------------------------------

TEST_F(TurningKinds, LinkedBubbleEffectIsMadeOnceAndFollowsTheBubble) {
  engine::Node* layer = engine::Node::create();
  scene_->addChild(layer);
  auto* linked = make<LinkedBubble>(T::Linked);
  linked->setPosition(120, 340);
  linked->setScale(0.8f);

  // A null parent must leave the bubble without an effect, so that the real call after it can
  // still create one.
  linked->attachEffectTo(nullptr);
  EXPECT_FALSE(linked->effectNode);
  linked->attachEffectTo(layer);
  // The repeated call checks that the existing node is kept; the layer's child count below would
  // be 2 otherwise.
  linked->attachEffectTo(layer);
  ASSERT_TRUE(linked->effectNode);
  EXPECT_EQ(layer->getChildrenCount(), 1u);
  EXPECT_EQ(linked->effectNode->getParent(), layer);
  EXPECT_FALSE(linked->effectNode->getChildren().empty()) << "the sample effect layout";
  EXPECT_FLOAT_EQ(linked->effectNode->getScaleX(), 0.8f);
  EXPECT_EQ(linked->effectNode->getPosition(), engine::Vec2(120, 340));

  linked->setPosition(200, 90);
  // One frame has to run before the new place is checked, because the effect sits in another
  // parent and does not move with the bubble by itself.
  tick();
  EXPECT_EQ(linked->effectNode->getPosition(), engine::Vec2(200, 90));
}

TEST_F(TurningKinds, LinkedBubbleTakesItsEffectAlongWhenItGoes) {
  engine::Node* layer = engine::Node::create();
  scene_->addChild(layer);
  {
    // This reference keeps the bubble alive after it leaves the scene, which separates leaving the
    // board from being destroyed.
    engine::RefPtr<LinkedBubble> linked(make<LinkedBubble>(T::Linked));
    linked->attachEffectTo(layer);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    // Drops the pool's own reference to the bubble. Without this the end of the block would not be
    // the moment the bubble is destroyed, and the count of 0 below would come too early.
    engine::AutoreleasePool::getInstance()->clear();
    linked->removeFromParent();
    EXPECT_EQ(layer->getChildrenCount(), 1u) << "a bubble off the board but still held keeps its effect";
  }
  EXPECT_EQ(layer->getChildrenCount(), 0u);

  // A board that holds both the bubble and its effect is taken down whole.
  engine::RefPtr<engine::Node> board(engine::Node::create());
  // Not built through make(), which would already have given the bubble the scene as its parent.
  auto* linked = dynamic_cast<LinkedBubble*>(createBubbleOfKind(T::Linked));
  ASSERT_NE(linked, nullptr);
  board->addChild(linked);
  linked->attachEffectTo(board.get());
  EXPECT_EQ(board->getChildrenCount(), 2u);
  engine::AutoreleasePool::getInstance()->clear();
  // Releasing the board destroys it with both children, while the bubble's own clean-up also wants
  // to take its effect away. There is nothing to compare afterwards: the test passes if the
  // teardown gets through without a crash.
  board = nullptr;
}

// --- Linked bubble: turns ---------------------------------------------------------------------

TEST_F(TurningKinds, LinkedBubbleAngleAccumulatesAsARemainder) {
  struct Case {
    int step;
    std::vector<int> angles;
  };
  // Same rule as the rudder: 60 times the step is added and the sign of the remainder is kept, so
  // step -1 counts down to -300 and then returns to 0.
  for (const Case& c : {Case{-1, {-60, -120, -180, -240, -300, 0}}, Case{1, {60, 120, 180, 240, 300, 0}}}) {
    auto* linked = make<LinkedBubble>(T::Linked);
    linked->step = c.step;
    for (int expected : c.angles) {
      linked->playAnimation();
      EXPECT_EQ(linked->angle, expected) << "step " << c.step;
      tick(kTurnFrames);
      // All the centre pieces turn, including the hidden ones, so a later change of links can show
      // another piece at the right angle.
      for (const auto& centre : linked->centrePieces)
        EXPECT_FLOAT_EQ(centre->getRotation(), static_cast<float>(expected)) << "step " << c.step;
    }
  }
}

TEST_F(TurningKinds, LinkedBubbleRingPiecesMoveOnOnePlacePerTurnAndComeBackAfterEighteen) {
  for (int step : {-1, 1}) {
    auto* linked = make<LinkedBubble>(T::Linked);
    linked->step = step;
    // A copy of the array, not a reference, so it keeps the starting order while the bubble
    // reorders its own.
    const auto first = linked->ringPiecesB;
    linked->playAnimation();
    tick(kTurnFrames);
    for (int i = 0; i < 18; ++i) {
      const std::size_t place = static_cast<std::size_t>(i);
      // Place i receives the piece that stood one step behind it. With step 1, place 0 gets the
      // piece from 17; with step -1 it gets the piece from 1. The added 18 keeps the dividend from
      // going negative.
      const std::size_t from = static_cast<std::size_t>((i - step + 18) % 18);
      ASSERT_EQ(linked->ringPiecesB[place].get(), first[from].get()) << "step " << step << " place " << i;
      EXPECT_EQ(linked->ringPiecesB[place]->getPosition(), linked->ringRestPositions[place]) << i;
      EXPECT_FLOAT_EQ(linked->ringPiecesB[place]->getRotation(), static_cast<float>(linked->ringRestRotations[place]))
          << i;
    }
    // 17 more turns with no frame between them, 18 in all. The order must therefore change inside
    // playAnimation() itself and not when a move ends, or calls in quick succession would lose
    // places.
    for (int turn = 1; turn < 18; ++turn) linked->playAnimation();
    tick(kTurnFrames);
    for (std::size_t i = 0; i < 18; ++i) EXPECT_EQ(linked->ringPiecesB[i].get(), first[i].get()) << i;
    // The outer ring never moves.
    for (const auto& piece : linked->ringPiecesA) EXPECT_FLOAT_EQ(piece->getRotation(), 0.0f);
  }
}

TEST_F(TurningKinds, LinkedBubblePiecesKeepTheirOwnVisibilityThroughATurn) {
  auto* linked = make<LinkedBubble>(T::Linked);
  linked->step = -1;
  linked->updateLinks(linksOf({1}));  // inner places 1 to 11 shown
  // Keeps the pieces in the order they had before the turn, so each can be followed after the
  // array has been shifted.
  const auto before = linked->ringPiecesB;
  linked->playAnimation();
  // A refresh before the move starts shows the pieces by their new places ...
  linked->updateLinks(linksOf({1}));
  tick();
  // ... but each piece goes on as it was when the turn began.
  for (std::size_t i = 0; i < 18; ++i) EXPECT_EQ(before[i]->isVisible(), i >= 1 && i <= 11) << i;
  // With step -1 each piece moves one place down: the shown piece from 1 now stands in place 0,
  // and the hidden one from 12 in place 11. The visible run is now 0 to 10, as it travels with the
  // pieces.
  EXPECT_TRUE(linked->ringPiecesB[0]->isVisible()) << "the piece from place 1";
  EXPECT_FALSE(linked->ringPiecesB[11]->isVisible()) << "the piece from place 12";
}

// --- Factory settings -------------------------------------------------------------------------

TEST_F(TurningKinds, FactoriesGiveArrowsTheirAngles) {
  struct KeywordCase {
    int code;
    int angle;
  };
  for (const KeywordCase& c : {KeywordCase{34, -30}, KeywordCase{35, 30}, KeywordCase{36, -90}, KeywordCase{37, 90}}) {
    auto* arrow = running<ArrowBubble>(Bubble::createFromCodes(c.code, 0, 2, 3));
    ASSERT_NE(arrow, nullptr) << c.code;
    EXPECT_EQ(arrow->angle, c.angle) << c.code;
    EXPECT_EQ(arrow->cellCode, c.code);
    arrow->refresh();
    EXPECT_FLOAT_EQ(arrow->arrowSprite->getRotation(), static_cast<float>(c.angle)) << c.code;
  }

  BubbleConfigData record;
  record.type = static_cast<int>(T::Arrow);
  // Indexed by the direction in the record, 0 to 3.
  const int byDirection[] = {-90, -30, 30, 90};
  for (int direction = 0; direction < 4; ++direction) {
    record.param = direction;
    auto* arrow = dynamic_cast<ArrowBubble*>(Bubble::createFromConfig(record));
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->angle, byDirection[direction]) << direction;
  }

  // Any other direction: a first draw picks 90 (odd) or 30, a second the sign (odd: negative).
  std::set<int> drawn;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    // The expected angle is worked out by making the same two draws in the same order, size first
    // and sign second. Seeding again then gives the factory the same sequence. An extra draw in
    // the factory ahead of these two would shift the results and fail here.
    engine::Random::seed(seed);
    const int size = engine::Random::next() % 2 != 0 ? 90 : 30;
    const int expected = engine::Random::next() % 2 != 0 ? -size : size;
    engine::Random::seed(seed);
    // Alternates between a direction above the valid range and one below it, so both sides lead to
    // the random choice.
    record.param = seed % 2 == 0 ? 7 : -1;
    auto* arrow = dynamic_cast<ArrowBubble*>(Bubble::createFromConfig(record));
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->angle, expected) << seed;
    drawn.insert(arrow->angle);
  }
  // The 40 seeds together must reach all four angles; otherwise the loop could pass while some
  // outcome had not been tried.
  EXPECT_EQ(drawn, (std::set<int>{-90, -30, 30, 90}));
}

TEST_F(TurningKinds, CompactFactoryGivesRotorsTheirStepStartAngleAndMirror) {
  struct Case {
    int code;
    int step;
    int angle;
    float mirror;
  };
  // The mirror is the opposite of the step. The start angles are not symmetrical: 151 starts at
  // 120 but 154 at 300.
  const Case cases[] = {{149, -1, 0, 1}, {150, -1, 60, 1}, {151, -1, 120, 1},
                        {152, 1, 0, -1}, {153, 1, 60, -1}, {154, 1, 300, -1}};
  for (const Case& c : cases) {
    auto* rotor = running<RotorBubble>(Bubble::createFromCodesExt(c.code, 0, -1, 0, -1, 0, 0));
    ASSERT_NE(rotor, nullptr) << c.code;
    EXPECT_EQ(rotor->step, c.step) << c.code;
    EXPECT_EQ(rotor->angle, c.angle) << c.code;
    EXPECT_FLOAT_EQ(rotor->overlayNode->getScaleX(), c.mirror) << c.code;
    EXPECT_FLOAT_EQ(rotor->overlayNode->getRotation(), static_cast<float>(c.angle)) << c.code;
    // The look keeps the start turn and mirror, and the first turn starts from there.
    rotor->refresh();
    EXPECT_FLOAT_EQ(rotor->overlayNode->getScaleX(), c.mirror) << c.code;
    rotor->rotateStep();
    // The rotor's usual rule from a start other than 0: code 154 gives (300 - 60 + 360) % 360 =
    // 240, and code 150 gives (60 + 60 + 360) % 360 = 120. A turn that ignored the start angle
    // would give 300 and 60.
    EXPECT_EQ(rotor->angle, (c.angle - c.step * 60 + 360) % 360) << c.code;
  }
}

TEST_F(TurningKinds, CompactFactoryGivesLinkedBubblesAndRuddersTheirTurningStep) {
  struct Case {
    int code;
    T kind;
    int step;
  };
  for (const Case& c :
       {Case{134, T::Linked, -1}, Case{135, T::Linked, 1}, Case{204, T::Rudder, -1}, Case{205, T::Rudder, 1}}) {
    Bubble* bubble = Bubble::createFromCodesExt(c.code, 0, -1, 0, -1, 0, 0);
    ASSERT_NE(bubble, nullptr) << c.code;
    EXPECT_EQ(bubble->kind, static_cast<int>(c.kind)) << c.code;
    // The casts choose the checks that fit the class; the kind compared above is what ties each
    // code to its expected class.
    if (auto* linked = dynamic_cast<LinkedBubble*>(bubble)) {
      EXPECT_EQ(linked->step, c.step) << c.code;
      // With no neighbours the centre depends on the step alone, piece 0 for -1 and piece 1 for 1,
      // which shows that the factory's step reaches the drawing.
      linked->updateLinks(Links{});
      EXPECT_EQ(shownOf(linked->centrePieces), std::set<int>{c.step == 1 ? 1 : 0}) << c.code;
    }
    if (auto* rudder = dynamic_cast<RudderBubble*>(bubble)) {
      EXPECT_EQ(rudder->step, c.step) << c.code;
      rudder->refresh();
      // The wheel's horizontal scale equals the step, so -1 gives the mirrored wheel and 1 the
      // plain one.
      EXPECT_FLOAT_EQ(rudder->innerSprite->getScaleX(), static_cast<float>(c.step)) << c.code;
    }
  }
}

}  // namespace
