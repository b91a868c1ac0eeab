// The monster kinds: their bodies from the sample assets, the meals of the
// man-eater and the black hole, the turn steps of the monster head, worm,
// cannon and smoke, the cauldron's drop, and the settings the factories give them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "engine/system/audio.h"
#include "engine/system/random.h"
#include "game/bubbles/kinds/black_hole_bubble.h"
#include "game/bubbles/bubble_kind_classes.h"
#include "game/bubbles/kinds/cannon_bubble.h"
#include "game/bubbles/kinds/cauldron_bubble.h"
#include "game/bubbles/kinds/man_eater_bubble.h"
#include "game/bubbles/kinds/monster_head_bubble.h"
#include "game/bubbles/kinds/smoke_bubble.h"
#include "game/bubbles/kinds/worm_bubble.h"
#include "game/core/name_table.h"
#include "tests/game/bubbles/bubble_factory_env.h"
#include "tests/game/bubbles/bubble_look_support.h"

namespace {

using T = BubbleTypes;
using quillow::test::timesPlayed;

// 60 ticks of the fixed step make a second.
constexpr int kTicksPerSecond = 60;
// The product is cut down to whole ticks and two more are added, so a wait ends just past the
// duration even after rounding. 0.5 s gives 30 + 2 = 32 ticks; 0.833333 s gives 49 + 2 = 51, since
// the product falls just short of 50.
int ticksFor(float seconds) { return static_cast<int>(seconds * kTicksPerSecond) + 2; }

// Reads track 0. A missing skeleton yields a marker text instead of a crash, so a failed
// comparison says what was absent.
std::string animationOf(const engine::SkeletonAnimation* skeleton) {
  return skeleton != nullptr ? skeleton->getCurrentAnimationName(0) : "<no skeleton>";
}
// False also covers a missing skeleton and an empty track, so a false result does not prove that
// an animation is playing once. The tests pair it with animationOf for that reason.
bool loops(const engine::SkeletonAnimation* skeleton) {
  return skeleton != nullptr && skeleton->getCurrent(0) != nullptr && skeleton->getCurrent(0)->getLoop();
}

// Fixture for the monster tests: each test gets a running scene with an empty board node in it.
// The scene has to run because the tests step actions, timelines and skeletons with tick.
class MonsterKinds : public BubbleFactoryTest {
 protected:
  void SetUp() override {
    BubbleFactoryTest::SetUp();
    scene_ = runScene();
    board_ = engine::Node::create();
    scene_->addChild(board_);
    resetBoardStatics();
    engine::Audio::getInstance()->clearRecord();
  }
  // The board statics are cleared before the base class takes its own environment down, in the
  // reverse of the order in SetUp.
  void TearDown() override {
    resetBoardStatics();
    BubbleFactoryTest::TearDown();
  }
  // These two are static and outlive a test, so they are cleared on both sides of each one. A
  // colour left in the queue would otherwise be picked by a later test's board.
  static void resetBoardStatics() {
    LayerGameplay::instance = nullptr;
    LevelStore::orderColors.clear();
  }

  // A bubble on the running board at a position, refreshed as the board leaves it.
  template <typename Kind>
  Kind* onBoard(Bubble* bubble, engine::Vec2 at = engine::Vec2(200, 300)) {
    // A null bubble and one of another class both give null here, and neither is added to the
    // board. Callers that go on to use the result assert on it first.
    auto* made = dynamic_cast<Kind*>(bubble);
    if (made == nullptr) return nullptr;
    board_->addChild(made);
    // The position is set after the bubble has its parent, so it is in board coordinates. The
    // default (200, 300) is the point from which the cannon's expected angles are worked out.
    made->setPosition(at);
    made->refresh();
    return made;
  }
  // Prey for the eating tests: a plain blue bubble, which both the man-eater and the black hole
  // accept.
  NormalBubble* normalOnBoard(engine::Vec2 at) {
    return onBoard<NormalBubble>(NormalBubble::create(BubbleColors::Blue), at);
  }

  engine::Scene* scene_ = nullptr;
  engine::Node* board_ = nullptr;
};

// --- Bodies ---------------------------------------------------------------------

struct BodyCase {
  T kind;
  int layoutSlot;  // -1: a bare node as the body
  int loopTo;      // the body timeline's loop end; -1 none, 0 held on frame 0
  // Null when the body is expected to hold no skeleton at all, which the test then checks as
  // strictly as a wrong animation.
  const char* startAnimation;
};

// Three shapes of body appear here: a bare node with just a skeleton (slot -1), a layout held on
// frame 0 with a skeleton in it (worm, cannon), and a layout that loops, with a skeleton for the
// black hole and without one for the smoke.
const BodyCase kBodies[] = {
    {T::ManEater, -1, -1, "idle"}, {T::BlackHole, 282, 330, "star_idle"}, {T::MonsterHead, -1, -1, "idle1"},
    {T::Worm, 194, 0, "idle"},     {T::Cauldron, -1, -1, "idle"},         {T::Cannon, 186, 0, "fire_off"},
    {T::Smoke, 188, 300, nullptr},
};

TEST_F(MonsterKinds, EachKindBuildsItsBodySkeletonAndTimelineFromTheSampleAssets) {
  for (const BodyCase& c : kBodies) {
    const std::string what = "kind " + std::to_string(static_cast<int>(c.kind));
    testing_support::LogCapture log;
    Bubble* bubble = createBubbleOfKind(c.kind);
    ASSERT_NE(bubble, nullptr) << what;
    board_->addChild(bubble);
    EXPECT_EQ(bubble->kind, static_cast<int>(c.kind)) << what;
    ASSERT_TRUE(bubble->overlayNode) << what;
    EXPECT_EQ(bubble->overlayNode->getParent(), bubble) << what;

    const engine::SkeletonAnimation* skeleton = nullptr;
    // The skeleton is looked for among the body's direct children by type, because the bubble is
    // held as a plain Bubble here and its class's own skeleton field is out of reach.
    for (const engine::Node* child : bubble->overlayNode->getChildren())
      if (auto* found = dynamic_cast<const engine::SkeletonAnimation*>(child)) skeleton = found;
    if (c.startAnimation != nullptr) {
      ASSERT_NE(skeleton, nullptr) << what;
      EXPECT_EQ(animationOf(skeleton), c.startAnimation) << what;
    } else {
      EXPECT_EQ(skeleton, nullptr) << what;
    }
    if (c.layoutSlot < 0) {
      // A bare body may hold its skeleton and nothing else, so an exact count catches a stray
      // child.
      EXPECT_EQ(bubble->overlayNode->getChildrenCount(), skeleton != nullptr ? 1u : 0u) << what;
    } else {
      // The skeleton is itself a child of the body, so it must not count as proof that the layout
      // loaded. The worm needs more than one child, the smoke, which has no skeleton, more than
      // zero.
      EXPECT_GT(bubble->overlayNode->getChildrenCount(), skeleton != nullptr ? 1u : 0u)
          << what << ": the layout " << getNameById(c.layoutSlot) << " loaded";
    }

    engine::Timeline* timeline = bubble->kindTimeline.get();
    if (c.loopTo < 0) {
      EXPECT_EQ(timeline, nullptr) << what;
    } else {
      ASSERT_NE(timeline, nullptr) << what;
      EXPECT_EQ(timeline->getTarget(), bubble->overlayNode.get()) << what;
      EXPECT_EQ(timeline->getCurrentFrame(), 0) << what;
      // One comparison covers both timeline cases: a loop end above 0 must be playing, while a
      // loop end of 0 must stand still on frame 0.
      EXPECT_EQ(timeline->isPlaying(), c.loopTo > 0) << what;
      if (c.loopTo > 0) {
        EXPECT_EQ(timeline->getEndFrame(), c.loopTo) << what;
      }
    }
    // The refresh comes before the log is read, so a line written by either the creation or the
    // first refresh fails the test.
    bubble->refresh();
    EXPECT_TRUE(log.lines().empty()) << what << ": " << log.all();
  }
}

// The fields are read straight after creation, with no board and no refresh, so they show what the
// factories and init set by themselves.
TEST_F(MonsterKinds, StartValuesAndDrawnLooks) {
  auto* eater = dynamic_cast<ManEaterBubble*>(createBubbleOfKind(T::ManEater));
  auto* hole = dynamic_cast<BlackHoleBubble*>(createBubbleOfKind(T::BlackHole));
  auto* head = dynamic_cast<MonsterHeadBubble*>(createBubbleOfKind(T::MonsterHead));
  auto* worm = dynamic_cast<WormBubble*>(createBubbleOfKind(T::Worm));
  auto* cannon = dynamic_cast<CannonBubble*>(createBubbleOfKind(T::Cannon));
  ASSERT_TRUE(eater && hole && head && worm && cannon);
  EXPECT_EQ(eater->eatenCount, 0);
  EXPECT_EQ(eater->skeleton->getName(), ManEaterBubble::kSkeletonName);
  EXPECT_EQ(hole->capacity, 3);
  ASSERT_TRUE(hole->targetNode);
  EXPECT_EQ(hole->targetNode->getName(), getNameById(88));
  EXPECT_EQ(head->stepCounter, 0);
  EXPECT_EQ(worm->spitCounter, 3);
  EXPECT_EQ(worm->colour, BubbleColors::None);
  EXPECT_EQ(worm->color(), BubbleColors::None);
  // The -1 in this field and in the chain code means that nothing is set; 0 would be a value of
  // its own.
  EXPECT_FLOAT_EQ(worm->markDelay, -1.0f);
  EXPECT_EQ(worm->ironChainCode, -1);
  EXPECT_EQ(worm->wormSkeleton->getPosition(), engine::Vec2(0, -55));
  EXPECT_EQ(cannon->shotCounter, 0);
  EXPECT_EQ(cannon->shotColour, BubbleColors::None);

  // Neighbours do not move in step, and cannons point their four ways.
  std::set<float> eaterSpeeds;
  std::set<float> cauldronSpeeds;
  std::set<float> cannonTurns;
  engine::Random::seed(5);
  engine::Random::seed(5);
  // Thirty rounds on a seeded generator make the outcome repeatable and leave room for every value
  // to turn up. Comparing whole sets then checks two things: no value outside the list occurs, and
  // none in the list is missing.
  for (int i = 0; i < 30; ++i) {
    eaterSpeeds.insert(dynamic_cast<ManEaterBubble*>(createBubbleOfKind(T::ManEater))->skeleton->getTimeScale());
    cauldronSpeeds.insert(dynamic_cast<CauldronBubble*>(createBubbleOfKind(T::Cauldron))->skeleton->getTimeScale());
    cannonTurns.insert(dynamic_cast<CannonBubble*>(createBubbleOfKind(T::Cannon))->skeleton->getRotation());
  }
  // The set compares floats exactly, so the speeds must come out as the same float values as these
  // literals, not merely close to them.
  EXPECT_EQ(eaterSpeeds, (std::set<float>{0.95f, 1.0f, 1.05f}));
  EXPECT_EQ(cauldronSpeeds, (std::set<float>{0.95f, 1.0f, 1.05f}));
  EXPECT_EQ(cannonTurns, (std::set<float>{0, 90, 180, 270}));
}

// --- Man-eater and black hole -----------------------------------------------------------

TEST_F(MonsterKinds, ManEaterEatsThreeNormalBubblesAndThenOnlyReportsItIsFull) {
  auto* eater = onBoard<ManEaterBubble>(createBubbleOfKind(T::ManEater));
  ASSERT_NE(eater, nullptr);
  auto* stone = onBoard<Bubble>(createBubbleOfKind(T::Stone), engine::Vec2(320, 300));

  // Refused: nothing, a kind other than 1, the man-eater itself.
  EXPECT_EQ(eater->tryAbsorb(nullptr), ManEaterBubble::kRefused);
  // The stone stands for a kind that is not eaten. The checks after the refusals make sure that a
  // refused offer leaves the parent, the meal count and the sound untouched.
  EXPECT_EQ(eater->tryAbsorb(stone), ManEaterBubble::kRefused);
  EXPECT_EQ(eater->tryAbsorb(eater), ManEaterBubble::kRefused);
  EXPECT_EQ(stone->getParent(), board_);
  EXPECT_EQ(eater->eatenCount, 0);
  EXPECT_EQ(timesPlayed("bd_wor_candle"), 0);

  // The third bubble is still eaten, but its answer is already kFull: the result tells the caller
  // the state after the meal. The count therefore reaches 3 while kEaten is returned twice.
  const int expected[3] = {ManEaterBubble::kEaten, ManEaterBubble::kEaten, ManEaterBubble::kFull};
  for (int meal = 0; meal < 3; ++meal) {
    SCOPED_TRACE(meal);
    NormalBubble* prey = normalOnBoard(engine::Vec2(260, 380));
    // The world position is taken before the meal, because the prey's own position is in board
    // coordinates now and in the body's coordinates once it has changed parent.
    const engine::Vec2 onScreen = board_->convertToWorldSpace(prey->getPosition());
    EXPECT_EQ(eater->tryAbsorb(prey), expected[meal]);
    EXPECT_EQ(eater->eatenCount, meal + 1);
    EXPECT_EQ(timesPlayed("bd_wor_candle"), meal + 1);
    EXPECT_EQ(animationOf(eater->skeleton.get()), "open_mouth");
    // Taken into the body where it was on the screen, at full size, then gone.
    ASSERT_EQ(prey->getParent(), eater->overlayNode.get());
    const engine::Vec2 now = eater->overlayNode->convertToWorldSpace(prey->getPosition());
    EXPECT_NEAR(now.x, onScreen.x, 1e-3);
    EXPECT_NEAR(now.y, onScreen.y, 1e-3);
    EXPECT_FLOAT_EQ(prey->getScale(), 1.0f);
    // The eater drops the prey when its animation ends. This reference keeps the object alive so
    // that its parent can still be read afterwards.
    const engine::RefPtr<NormalBubble> held(prey);
    tick(ticksFor(0.5f));
    EXPECT_EQ(held->getParent(), nullptr);
    // After meals 0 and 1 the body stays on show; after meal 2, the third, it is hidden. The
    // bubble itself is not removed here.
    EXPECT_EQ(eater->overlayNode->isVisible(), meal < 2) << "the body goes after the third meal's animation";
    // The mouth animation outlasts the prey, so a second wait of 51 ticks follows the first 32
    // before the skeleton is back in idle, which here plays once.
    tick(ticksFor(0.833333f));
    EXPECT_EQ(animationOf(eater->skeleton.get()), "idle");
    EXPECT_FALSE(loops(eater->skeleton.get()));
  }

  // Full: every offer answers 2 and eats nothing, whatever it is.
  NormalBubble* late = normalOnBoard(engine::Vec2(260, 380));
  EXPECT_EQ(eater->tryAbsorb(late), ManEaterBubble::kFull);
  EXPECT_EQ(eater->tryAbsorb(stone), ManEaterBubble::kFull);
  // Being full is decided before the offer is looked at: null and the stone, both refused earlier,
  // now get kFull.
  EXPECT_EQ(eater->tryAbsorb(nullptr), ManEaterBubble::kFull);
  EXPECT_EQ(late->getParent(), board_);
  EXPECT_EQ(eater->eatenCount, 3);
  EXPECT_EQ(timesPlayed("bd_wor_candle"), 3);
}

// Capacity counts down from 3 to 0, and the look follows what is left. Unlike the man-eater, the
// hole answers with a plain bool, and its last meal still counts as a success.
TEST_F(MonsterKinds, BlackHoleCalmsThenFadesAsItFillsAndTakesNoFourthBubble) {
  auto* hole = onBoard<BlackHoleBubble>(createBubbleOfKind(T::BlackHole));
  ASSERT_NE(hole, nullptr);
  auto* stone = onBoard<Bubble>(createBubbleOfKind(T::Stone), engine::Vec2(320, 300));
  EXPECT_FALSE(hole->tryEngulf(nullptr));
  EXPECT_FALSE(hole->tryEngulf(stone));
  EXPECT_FALSE(hole->tryEngulf(hole));
  EXPECT_EQ(hole->capacity, 3);

  struct Meal {
    int capacity;
    const char* animation;
    int opacity;
  };
  // The first meal changes the animation from star_idle to idle and leaves the hole opaque. The
  // second brings it to half opacity (127), the third to 0.
  const Meal meals[] = {{2, "idle", 255}, {1, "idle", 127}, {0, "idle", 0}};
  for (const Meal& meal : meals) {
    SCOPED_TRACE(meal.capacity);
    NormalBubble* prey = normalOnBoard(engine::Vec2(140, 420));
    const engine::Vec2 onScreen = board_->convertToWorldSpace(prey->getPosition());
    ASSERT_TRUE(hole->tryEngulf(prey));
    EXPECT_EQ(hole->capacity, meal.capacity);
    // The prey moves into the hole's target node, not into the body directly, so the world
    // position below is worked out from that node.
    ASSERT_EQ(prey->getParent(), hole->targetNode.get());
    const engine::Vec2 now = hole->targetNode->convertToWorldSpace(prey->getPosition());
    EXPECT_NEAR(now.x, onScreen.x, 1e-3);
    EXPECT_NEAR(now.y, onScreen.y, 1e-3);
    const engine::RefPtr<NormalBubble> held(prey);
    // The parent, animation and opacity are read after 0.7 s plus the margin, when the meal's
    // actions have finished.
    tick(ticksFor(0.7f));
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_EQ(animationOf(hole->skeleton.get()), meal.animation);
    EXPECT_EQ(hole->overlayNode->getOpacity(), meal.opacity);
  }

  // An empty hole waits for the board to remove it: a fourth bubble stays where it is.
  NormalBubble* late = normalOnBoard(engine::Vec2(140, 420));
  EXPECT_FALSE(hole->tryEngulf(late));
  EXPECT_EQ(late->getParent(), board_);
  EXPECT_EQ(hole->capacity, 0);
  // A refresh must not bring the emptied hole back into view, since the board may refresh it
  // before it is removed.
  hole->refresh();
  EXPECT_EQ(hole->overlayNode->getOpacity(), 0);
}

// --- Turn steps ---------------------------------------------------------------------------

TEST_F(MonsterKinds, MonsterHeadOpensItsMouthOnEveryThirdTurn) {
  // The step counter runs on without being reset, and the mouth opens whenever it is a multiple of
  // three: on turns 3, 6 and 9 here.
  auto* head = onBoard<MonsterHeadBubble>(createBubbleOfKind(T::MonsterHead));
  ASSERT_NE(head, nullptr);
  // Indexed by turn % 3, so turn 1 shows idle2 and turn 2 shows idle3. Index 0 belongs to the
  // opening turn, whose return to idle1 is checked separately.
  const char* const idles[3] = {"idle1", "idle2", "idle3"};
  for (int turn = 1; turn <= 9; ++turn) {
    SCOPED_TRACE(turn);
    const bool opens = turn % 3 == 0;
    EXPECT_EQ(head->eatStep(), opens);
    EXPECT_EQ(head->stepCounter, turn);
    // The two sounds exclude each other: by turn 9 the opening one has played 9 / 3 = 3 times and
    // the other 9 - 3 = 6 times.
    EXPECT_EQ(timesPlayed("bd_mou_precedence"), turn / 3);
    EXPECT_EQ(timesPlayed("bd_exp_dollar"), turn - turn / 3);
    if (!opens) {
      EXPECT_EQ(animationOf(head->skeleton.get()), idles[turn % 3]);
      EXPECT_TRUE(loops(head->skeleton.get()));
      continue;
    }
    EXPECT_EQ(animationOf(head->skeleton.get()), "open_mouth");
    EXPECT_FALSE(loops(head->skeleton.get()));
    // The wait lets open_mouth finish before the next turn, so that the return to a looping idle1
    // can be seen.
    tick(ticksFor(0.83333f));
    EXPECT_EQ(animationOf(head->skeleton.get()), "idle1");
    EXPECT_TRUE(loops(head->skeleton.get()));
  }
}

TEST_F(MonsterKinds, WormSpitsThreeTimesAndThenBecomesANormalBubbleOfTheNextShooterColour) {
  auto* worm = onBoard<WormBubble>(createBubbleOfKind(T::Worm));
  ASSERT_NE(worm, nullptr);
  ASSERT_TRUE(worm->colourSprite && worm->wormSkeleton);
  EXPECT_FALSE(worm->colourSprite->isVisible());
  EXPECT_TRUE(worm->wormSkeleton->isVisible());

  // A turn without a spit changes nothing.
  worm->onHit(false);
  EXPECT_EQ(worm->spitCounter, 3);
  EXPECT_EQ(animationOf(worm->wormSkeleton.get()), "idle");
  // Each hit with a spit lowers the counter by one, 3 to 2, 1 and 0. Reaching 0 does not turn the
  // worm yet; that takes one more call to onHit, as the kind check after the loop shows.
  for (int spits = 2; spits >= 0; --spits) {
    worm->onHit(true);
    EXPECT_EQ(worm->spitCounter, spits);
    EXPECT_EQ(animationOf(worm->wormSkeleton.get()), "active");
    tick(ticksFor(1.5f));
    EXPECT_EQ(animationOf(worm->wormSkeleton.get()), "idle");
    EXPECT_TRUE(loops(worm->wormSkeleton.get()));
  }
  EXPECT_EQ(worm->kind, static_cast<int>(T::Worm));
  EXPECT_EQ(timesPlayed("bd_bit_command"), 0);

  // Spent: the next turn turns it, spat or not, to the colour the board that asks picks.
  engine::RefPtr<LayerGameplay> layer(engine::createAutoreleased<LayerGameplay>());
  // Purple is not among the board's colours, so getting it proves that the queued order colour won
  // over the random pick.
  layer->boardColours = {BubbleColors::Green, BubbleColors::Blue};
  LevelStore::orderColors = {BubbleColors::Purple};
  // One draw is prepared and must be used up, although the queued colour decides the result.
  // Skipping that draw would shift the random numbers that follow.
  setDraws({1});
  // The colour source is handed in as a callback, so the worm needs no board of its own and asks
  // only when it has to turn.
  worm->onHit(false, [&layer] { return layer->pickNextShooterColour(); });
  EXPECT_EQ(worm->kind, static_cast<int>(T::Normal));
  EXPECT_EQ(worm->colour, BubbleColors::Purple);
  EXPECT_EQ(worm->color(), BubbleColors::Purple);
  EXPECT_EQ(drawsLeft(), 0) << "the board drew its random colour too";
  EXPECT_TRUE(LevelStore::orderColors.empty());
  EXPECT_EQ(timesPlayed("bd_bit_command"), 1);
  EXPECT_TRUE(worm->colourSprite->isVisible());
  EXPECT_EQ(worm->colourSprite->getSpriteFrameName(), Bubble::getBubbleSpritePath(BubbleColors::Purple));
  EXPECT_FALSE(worm->wormSkeleton->isVisible());
  int flashes = 0;
  // The flash is a direct child of the worm, recognised by its z-order of 60. Adding the
  // comparison counts the matching children.
  for (const engine::Node* child : worm->getChildren()) flashes += child->getLocalZOrder() == 60;
  EXPECT_EQ(flashes, 1) << "the turn's flash plays over the worm";
  tick(ticksFor(0.5f));
  flashes = 0;
  for (const engine::Node* child : worm->getChildren()) flashes += child->getLocalZOrder() == 60;
  EXPECT_EQ(flashes, 0) << "and goes when its timeline has run";
}

// Without a callback there is no one to pick a colour, and red is the fallback. The counter must
// also stay at 0 although this turn carries a spit, instead of running into negative numbers.
TEST_F(MonsterKinds, SpentWormAskedByNoBoardTakesRed) {
  auto* worm = onBoard<WormBubble>(createBubbleOfKind(T::Worm));
  ASSERT_NE(worm, nullptr);
  worm->spitCounter = 0;
  worm->onHit(true);
  EXPECT_EQ(worm->kind, static_cast<int>(T::Normal));
  EXPECT_EQ(worm->colour, BubbleColors::Red);
  EXPECT_EQ(worm->spitCounter, 0);
}

// The facing lies in the sign of the horizontal scale, while the size of 1.16 stays the same on
// both axes. The variant is set after creation, so the refresh is what applies it.
TEST_F(MonsterKinds, WormIsDrawnMirroredByItsVariant) {
  for (bool variant : {false, true}) {
    auto* worm = onBoard<WormBubble>(createBubbleOfKind(T::Worm));
    ASSERT_NE(worm, nullptr);
    worm->variant = variant;
    worm->refresh();
    EXPECT_FLOAT_EQ(worm->wormSkeleton->getScaleX(), variant ? -1.16f : 1.16f);
    EXPECT_FLOAT_EQ(worm->wormSkeleton->getScaleY(), 1.16f);
  }
}

TEST_F(MonsterKinds, CannonGlowsBeforeTheCallThatFiresEveryNthTime) {
  // What one call to fireAt must answer and show; a null in the last field marks a call that does
  // not fire.
  struct Call {
    bool fires;
    const char* now;
    const char* after;  // once the fire is over: what the cannon shows until the next call
  };
  struct Case {
    int period;
    std::vector<Call> calls;
  };
  // The glow, fire_on, announces that the next call fires. With period 3 the calls show fire_off,
  // fire_on, fire and then start over. With period 1 every next call fires, so the cannon returns
  // to the glow after each shot; longer periods return to fire_off.
  const Case cases[] = {
      {1, {{true, "fire", "fire_on"}, {true, "fire", "fire_on"}}},
      {2,
       {{false, "fire_on", nullptr},
        {true, "fire", "fire_off"},
        {false, "fire_on", nullptr},
        {true, "fire", "fire_off"}}},
      {3,
       {{false, "fire_off", nullptr},
        {false, "fire_on", nullptr},
        {true, "fire", "fire_off"},
        {false, "fire_off", nullptr}}},
  };
  for (const Case& c : cases) {
    auto* cannon = onBoard<CannonBubble>(CannonBubble::create(c.period));
    ASSERT_NE(cannon, nullptr);
    EXPECT_EQ(cannon->period, c.period);
    EXPECT_EQ(animationOf(cannon->skeleton.get()), "fire_off");
    int call = 0;
    for (const Call& step : c.calls) {
      SCOPED_TRACE("period " + std::to_string(c.period) + " call " + std::to_string(++call));
      EXPECT_EQ(cannon->fireAt(engine::Vec2(260, 360)), step.fires);
      EXPECT_EQ(animationOf(cannon->skeleton.get()), step.now);
      // Of the three animations the glow alone loops; fire and fire_off play once.
      EXPECT_EQ(loops(cannon->skeleton.get()), std::string(step.now) == "fire_on");
      if (step.after == nullptr) continue;
      // A shot sets the counter back to 0 at once, before its animation has run, so the next call
      // starts a new period.
      EXPECT_EQ(cannon->shotCounter, 0);
      tick(ticksFor(0.8f));
      EXPECT_EQ(animationOf(cannon->skeleton.get()), step.after);
      EXPECT_EQ(loops(cannon->skeleton.get()), std::string(step.after) == "fire_on");
    }
  }
}

TEST_F(MonsterKinds, FiringCannonTurnsItsBarrelToTheTarget) {
  struct Case {
    engine::Vec2 target;
    float degrees;
  };
  // The cannon stands at (200, 300); rotations turn clockwise, angles count anticlockwise.
  const Case cases[] = {{{300, 300}, 0}, {{300, 400}, -45}, {{200, 200}, 90}, {{100, 300}, -180}};
  for (const Case& c : cases) {
    // Period 1 makes the very first call fire, so no earlier calls are needed before the barrel
    // turns.
    auto* cannon = onBoard<CannonBubble>(CannonBubble::create(1));
    ASSERT_NE(cannon, nullptr);
    ASSERT_TRUE(cannon->fireAt(c.target));
    tick(ticksFor(0.3f));
    EXPECT_NEAR(cannon->skeleton->getRotation(), c.degrees, 1e-3) << c.target.x << "," << c.target.y;
  }
}

TEST_F(MonsterKinds, SmokeStartsByItsCellCode) {
  struct Case {
    int code;
    int on;
    int variant;
  };
  // The code carries two facts: 72 and 73 give variant 3, 76 and 77 variant 2, and the even one of
  // each pair starts on. Other codes, such as 74 and 0, give an off smoke of variant 0.
  const Case cases[] = {{72, 1, 3}, {73, 0, 3}, {76, 1, 2}, {77, 0, 2}, {74, 0, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    testing_support::LogCapture log;
    SmokeBubble* smoke = SmokeBubble::create(c.code);
    ASSERT_NE(smoke, nullptr) << c.code;
    EXPECT_EQ(smoke->kind, static_cast<int>(T::Smoke));
    EXPECT_EQ(smoke->on, c.on) << c.code;
    EXPECT_EQ(smoke->variant, c.variant) << c.code;
    EXPECT_FALSE(smoke->cloud) << c.code;
    EXPECT_EQ(smoke->getChildrenCount(), 1u) << "the bare body of the first init was replaced";
    EXPECT_EQ(smoke->getChildren().front(), smoke->overlayNode.get());
    EXPECT_TRUE(log.lines().empty()) << log.all();
  }
}

TEST_F(MonsterKinds, SmokeCloudFollowsTheFlagFromWhenItIsAttached) {
  struct Case {
    int code;
    const char* circulate;
    const char* start;
    const char* end;
  };
  const Case cases[] = {{73, "circulate3", "start3", "end3"}, {77, "circulate2", "start2", "end2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    auto* smoke = onBoard<SmokeBubble>(SmokeBubble::create(c.code), engine::Vec2(150, 250));
    ASSERT_NE(smoke, nullptr);
    // Scale and position are set before the cloud is attached. The cloud lives in another layer
    // and does not inherit them, so it has to copy them from the bubble.
    smoke->setScale(0.75f);
    engine::Node* layer = engine::Node::create();
    scene_->addChild(layer, 12);
    smoke->attachCloud(layer);
    ASSERT_TRUE(smoke->cloud);
    EXPECT_EQ(smoke->cloud->getParent(), layer);
    EXPECT_EQ(smoke->cloud->getPosition(), engine::Vec2(150, 250));
    EXPECT_FLOAT_EQ(smoke->cloud->getScale(), 0.75f);
    EXPECT_FALSE(smoke->cloud->isVisible()) << "an off smoke starts with its cloud hidden";
    EXPECT_EQ(animationOf(smoke->cloud.get()), c.circulate);

    // Attached once: a second layer changes nothing.
    engine::SkeletonAnimation* first = smoke->cloud.get();
    smoke->attachCloud(engine::Node::create());
    EXPECT_EQ(smoke->cloud.get(), first);

    // Switching on shows the cloud at once and plays the start animation; after 75 + 2 = 77 ticks
    // the looping circulate animation must have taken over.
    smoke->toggleSmoke();
    EXPECT_EQ(smoke->on, 1);
    EXPECT_TRUE(smoke->cloud->isVisible());
    EXPECT_EQ(animationOf(smoke->cloud.get()), c.start);
    tick(ticksFor(1.26666f));
    EXPECT_EQ(animationOf(smoke->cloud.get()), c.circulate);
    EXPECT_TRUE(loops(smoke->cloud.get()));

    // Switching off clears the flag immediately, while the cloud still plays its end animation
    // once.
    smoke->toggleSmoke();
    EXPECT_EQ(smoke->on, 0);
    EXPECT_EQ(animationOf(smoke->cloud.get()), c.end);
    EXPECT_FALSE(loops(smoke->cloud.get()));

    // Wherever the bubble goes, the cloud follows within a frame.
    smoke->setPosition(400, 500);
    tick();
    EXPECT_EQ(smoke->cloud->getPosition(), engine::Vec2(400, 500));
  }
}

TEST_F(MonsterKinds, SmokeToggledBeforeItsCloudOnlyFlipsAndTheCloudShowsTheFlagLater) {
  // The code starts the smoke switched on, so three toggles take it 1, 0, 1, 0. With no cloud yet
  // there is nothing to animate, and the flag alone carries the state until attachCloud reads it.
  auto* smoke = onBoard<SmokeBubble>(SmokeBubble::create(SmokeBubble::kCodeOnLarge));
  ASSERT_NE(smoke, nullptr);
  smoke->toggleSmoke();
  smoke->toggleSmoke();
  smoke->toggleSmoke();
  EXPECT_EQ(smoke->on, 0);
  EXPECT_FALSE(smoke->cloud);
  smoke->attachCloud(board_);
  ASSERT_TRUE(smoke->cloud);
  EXPECT_FALSE(smoke->cloud->isVisible());
  EXPECT_EQ(animationOf(smoke->cloud.get()), "circulate3");
  // A null layer after the cloud exists must leave that cloud in place.
  smoke->attachCloud(nullptr);
  EXPECT_TRUE(smoke->cloud);
}

TEST_F(MonsterKinds, SmokeHidesItsRemovalMarker) {
  auto* smoke = onBoard<SmokeBubble>(SmokeBubble::create(SmokeBubble::kCodeOnSmall));
  ASSERT_NE(smoke, nullptr);
  // The delay and type are set by hand so that the marker gets made; the test then tells a marker
  // that is hidden from one that was never created.
  smoke->markDelay = 0.5f;
  smoke->markType = 1;
  smoke->refreshMarker();
  const engine::Node* marker = smoke->overlayNode->getChildByName(getNameById(35));
  ASSERT_NE(marker, nullptr) << "the base marker is made";
  EXPECT_FALSE(marker->isVisible());
}

TEST_F(MonsterKinds, CauldronDropsItsItemTheRowsTheBoardWrote) {
  struct Case {
    int rows;
    float fall;
  };
  // One row is 120 units, so three rows make 360. A negative count is taken as no fall at all: the
  // item still appears and is removed.
  for (const Case& c : {Case{3, 360}, Case{1, 120}, Case{-2, 0}}) {
    SCOPED_TRACE(c.rows);
    auto* cauldron = onBoard<CauldronBubble>(createBubbleOfKind(T::Cauldron));
    ASSERT_NE(cauldron, nullptr);
    ASSERT_EQ(cauldron->skeleton->getName(), CauldronBubble::kSkeletonName);
    // The board writes the row count first and dropItem uses it, so the order of these two lines
    // matters.
    cauldron->dropRows = c.rows;
    cauldron->dropItem();
    EXPECT_EQ(animationOf(cauldron->skeleton.get()), "move");
    engine::Sprite* item = nullptr;
    for (engine::Node* child : cauldron->overlayNode->getChildren())
      if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) item = sprite;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getSpriteFrameName(), CauldronBubble::kItemFrame);
    EXPECT_FALSE(item->isVisible());
    const engine::RefPtr<engine::Sprite> held(item);
    // 0.33333 s is 19 whole ticks; with the margin less one this waits 20, just long enough for
    // the item to show and its fall to begin.
    tick(ticksFor(0.33333f) - 1);
    EXPECT_TRUE(item->isVisible());
    // The fall takes about 7 ticks a row: 21 for three rows, 7 for one. Stopping two ticks short,
    // after 19 or 5, catches the item on its way, below its start but above the end of the fall.
    const int fallTicks = c.rows > 0 ? c.rows * 7 : 0;
    if (fallTicks > 2) {
      tick(fallTicks - 2);
      EXPECT_LT(item->getPositionY(), 0.0f);
      EXPECT_GT(item->getPositionY(), -c.fall);
    }
    // Four more ticks carry the item past the end of its fall, and with no rows to fall past its
    // immediate removal.
    tick(4);
    EXPECT_EQ(held->getParent(), nullptr) << "the item goes when it has fallen";
    tick(ticksFor(0.83333f));
    EXPECT_EQ(animationOf(cauldron->skeleton.get()), "idle");
    EXPECT_TRUE(loops(cauldron->skeleton.get()));
  }
}

// --- Factory settings ------------------------------------------------------------------

TEST_F(MonsterKinds, FactoriesGiveWormsTheirFacingSmokesTheirCodeAndCannonsTheirPeriod) {
  // The two codes make the same worm with opposite facing, and the code itself is kept in
  // cellCode.
  for (int code : {19, 20}) {
    auto* worm = dynamic_cast<WormBubble*>(Bubble::createFromCodes(code, 0, 2, 3));
    ASSERT_NE(worm, nullptr) << code;
    EXPECT_EQ(worm->variant, code == 20);
    EXPECT_EQ(worm->cellCode, code);
  }
  for (int code : {72, 73, 76, 77}) {
    auto* smoke = dynamic_cast<SmokeBubble*>(Bubble::createFromCodesExt(code, 0, 0, 0, -1, 0, 0));
    ASSERT_NE(smoke, nullptr) << code;
    EXPECT_EQ(smoke->on, code == 72 || code == 76 ? 1 : 0) << code;
    EXPECT_EQ(smoke->variant, code <= 73 ? 3 : 2) << code;
  }
  for (int code = 78; code <= 83; ++code) {
    auto* cannon = dynamic_cast<CannonBubble*>(Bubble::createFromCodesExt(code, 0, 0, 0, -1, 0, 0));
    ASSERT_NE(cannon, nullptr) << code;
    // Code 78 alone gives a period of 3; the codes from 79 to 83 all give 2.
    EXPECT_EQ(cannon->period, code == 78 ? 3 : 2) << code;
    EXPECT_EQ(animationOf(cannon->skeleton.get()), "fire_off");
  }
}

TEST_F(MonsterKinds, ConfigurationCellsMakeTheMonstersAndFaceTheWormByDirection) {
  for (T kind : {T::BlackHole, T::MonsterHead, T::Cauldron, T::ManEater, T::Worm}) {
    BubbleConfigData record;
    record.type = static_cast<int>(kind);
    record.col = 4;
    record.row = 6;
    Bubble* bubble = Bubble::createFromConfig(record);
    ASSERT_NE(bubble, nullptr) << static_cast<int>(kind);
    EXPECT_EQ(bubble->kind, static_cast<int>(kind));
    EXPECT_EQ(bubble->column, 4);
    EXPECT_EQ(bubble->row, 6);
  }
  BubbleConfigData worm;
  worm.type = static_cast<int>(T::Worm);
  // Directions 0 and 3 fix the facing, without and with mirroring. They are tested before the
  // seeding because no random draw should decide them.
  for (int direction : {0, 3}) {
    worm.param = direction;
    auto* made = dynamic_cast<WormBubble*>(Bubble::createFromConfig(worm));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->variant, direction == 3) << direction;
  }
  std::set<bool> drawn;
  engine::Random::seed(9);
  worm.param = 7;
  // Twenty draws on a fixed seed must contain both facings; the set would hold a single value if
  // the direction were mapped to a fixed side.
  for (int i = 0; i < 20; ++i) drawn.insert(dynamic_cast<WormBubble*>(Bubble::createFromConfig(worm))->variant);
  EXPECT_EQ(drawn, (std::set<bool>{false, true})) << "any other direction faces it at random";
}

}  // namespace
