// The boss kinds: the boss's layers, floor and action states with their
// animations and throw sound, the skull's opening and closing, the mirror
// boss's element skin, cracks and badge, the mechanic villain, and the boss
// level sample built through its boss configuration.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/layout/timeline.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "engine/system/audio.h"
#include "game/bubbles/kinds/boss_bubble.h"
#include "game/bubbles/kinds/boss_part_bubble.h"
#include "game/bubbles/bubble_kind_classes.h"
#include "game/bubbles/kinds/mechanic_villain_bubble.h"
#include "game/bubbles/kinds/mirror_boss_bubble.h"
#include "game/bubbles/kinds/skull_bubble.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/level/level_store.h"
#include "tests/game/bubbles/bubble_factory_env.h"
#include "tests/game/bubbles/bubble_look_support.h"
#include "tests/support/log_capture.h"

namespace {

using quillow::test::LookFixture;

// The full path as the audio record keeps it; timesPlayed is given only the bare name.
constexpr const char* kThrowSound = "sax/bd_anc_canoe.ogg";

// Frames of 1/60 s that cover the seconds and one frame more.
int framesPast(float seconds) { return static_cast<int>(seconds * 60.0f) + 1; }

// Adds a bottom layer to the look fixture, because the boss places its floor there and not among
// its own children.
class BossKinds : public LookFixture {
 protected:
  void SetUp() override {
    // The base has to run first, since it provides the board used below.
    LookFixture::SetUp();
    bottom = engine::Node::create();
    // A sibling of the board with order -1, so what it holds is drawn beneath the board.
    board->getParent()->addChild(bottom, -1);
    Bubble::nodeBottomRoot = bottom;
  }

  template <typename T>
  T* make(BubbleTypes kind) {
    // A factory result of another class becomes null here and is not added to the board, so each
    // test asserts on the pointer before using it.
    auto* bubble = dynamic_cast<T*>(createBubbleOfKind(kind));
    if (bubble != nullptr) board->addChild(bubble);
    return bubble;
  }

  // Reads track 0. A missing skeleton gives an empty name, so a comparison fails instead of
  // crashing.
  static std::string animationOf(const engine::SkeletonAnimation* skeleton) {
    return skeleton == nullptr ? "" : skeleton->getCurrentAnimationName(0);
  }
  // An id of -1 means that no sound was started, and it is ruled out before the audio engine is
  // asked.
  static bool soundRuns(int id) { return id != -1 && engine::Audio::getInstance()->isPlaying(id); }

  // Not an owning pointer; the parent node keeps the layer alive.
  engine::Node* bottom = nullptr;
};

// --- The boss --------------------------------------------------------------------

TEST_F(BossKinds, BossStandsOnItsElementWithGlowAndAFloorOnTheBottomLayer) {
  // Starts capturing before the boss is built, so that anything logged during construction fails
  // the test.
  testing_support::LogCapture log;
  auto* boss = make<BossBubble>(BubbleTypes::Boss);
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(log.lines().empty()) << log.all();
  EXPECT_EQ(boss->kind, 52);
  EXPECT_EQ(boss->actionState, BossBubble::kIdle);
  EXPECT_EQ(boss->throwSoundId, -1);

  const std::vector<engine::Node*>& layers = boss->overlayNode->getChildren();
  // Asserted rather than expected because the layers are indexed below. Their order is the drawing
  // order: element, boss, glow.
  ASSERT_EQ(layers.size(), 3u);
  auto* element = dynamic_cast<engine::SkeletonAnimation*>(layers[0]);
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->getSkeletonFile(), "att_online/att_theunitedstates/BossElementEffect.skel");
  EXPECT_EQ(element->getSkinName(), "UnActive");
  EXPECT_EQ(animationOf(element), "Wait");
  EXPECT_TRUE(element->getCurrent(0)->getLoop());

  ASSERT_EQ(layers[1], boss->bossSkeleton.get());
  EXPECT_EQ(boss->bossSkeleton->getSkeletonFile(), "att_online/att_syntax/villain.skel");
  EXPECT_EQ(boss->bossSkeleton->getAtlasFile(), "att_online/att_syntax/villain.atlas");
  EXPECT_FLOAT_EQ(boss->bossSkeleton->getScale(), 1.8f);
  EXPECT_EQ(animationOf(boss->bossSkeleton.get()), "idle");

  engine::Node* glow = layers[2];
  EXPECT_FLOAT_EQ(glow->getScale(), 1.8f);
  EXPECT_FALSE(glow->getChildren().empty()) << getNameById(274);
  ASSERT_TRUE(boss->kindTimeline);
  // The timeline drives the glow layer alone. For the skull further down, the same field targets
  // the whole overlay.
  EXPECT_EQ(boss->kindTimeline->getTarget(), glow);
  EXPECT_TRUE(boss->kindTimeline->isPlaying());
  EXPECT_EQ(boss->kindTimeline->getEndFrame(), 250);

  ASSERT_TRUE(boss->floorNode);
  // The floor lies outside the boss's own tree, so it neither moves nor disappears with its boss
  // unless the boss sees to it.
  EXPECT_EQ(boss->floorNode->getParent(), bottom);
  auto* floorTimeline = boss->floorNode->getComponent<engine::Timeline>();
  ASSERT_NE(floorTimeline, nullptr);
  EXPECT_TRUE(floorTimeline->isPlaying());
  EXPECT_EQ(floorTimeline->getEndFrame(), 1450);
}

TEST_F(BossKinds, FloorFollowsTheBossAndLeavesWithIt) {
  auto* boss = make<BossBubble>(BubbleTypes::Boss);
  ASSERT_NE(boss, nullptr);
  boss->setPosition(300, 700);
  // The floor takes over the position during an update, not inside setPosition, so a frame has to
  // pass before the comparison. The second move shows that it keeps following and is not placed
  // just once.
  tick();
  EXPECT_EQ(boss->floorNode->getPosition(), engine::Vec2(300, 700));
  boss->setPosition(320, 650);
  tick();
  EXPECT_EQ(boss->floorNode->getPosition(), engine::Vec2(320, 650));

  boss->removeFromParent();
  // Gives the removal a frame to take effect before the bottom layer is checked.
  tick();
  EXPECT_TRUE(bottom->getChildren().empty()) << "no floor is left under an empty cell";
}

TEST_F(BossKinds, BossBuildsWithoutABoardButHasNoFloor) {
  // Undoes the fixture's setting before the boss is built, as the floor is attached during
  // construction.
  Bubble::nodeBottomRoot = nullptr;
  auto* boss = make<BossBubble>(BubbleTypes::Boss);
  ASSERT_NE(boss, nullptr);
  EXPECT_FALSE(boss->floorNode);
  // Runs the updates that would move the floor, which must cope with there being none.
  tick(2);
}

// One step of a boss scenario: an operation, or time passing.
struct BossStep {
  enum Kind { Throw, StopThrow, Hit, HitHard, Win, Lose, Wait } kind;
  // Read only for Wait. The default lets the other steps be written with their kind alone.
  float seconds = 0;
};

// The expected values describe the boss after the last step, not after each one.
struct BossCase {
  const char* what;
  std::vector<BossStep> steps;
  int state;
  const char* animation;
  bool soundRunning;
  // Counts every start, including sounds stopped since, so a repeated throw that began a second
  // sound would give 2.
  int throwSoundsStarted;
};

using S = BossStep;

// State and animation are separate. After a hard hit the state returns to idle at 1.166666 s while
// "hit2" is still running, and winning or losing changes the animation but not the state. A wait
// of 1.1 s runs 67 frames, about 1.117 s, and still finds the hit state; 1.166666 s runs 70 frames
// and just passes the limit. Stopping a throw that a hit has interrupted leaves the hit animation
// in place instead of playing "faqiu3".
const BossCase kBossCases[] = {
    {"throw from idle", {{S::Throw}}, BossBubble::kThrowing, "faqiu1", true, 1},
    {"the throw loops after its wind-up", {{S::Throw}, {S::Wait, 0.8f}}, BossBubble::kThrowing, "faqiu2", true, 1},
    {"a second throw is ignored", {{S::Throw}, {S::Throw}}, BossBubble::kThrowing, "faqiu1", true, 1},
    {"stop ends the throw", {{S::Throw}, {S::Wait, 1}, {S::StopThrow}}, BossBubble::kIdle, "faqiu3", false, 1},
    {"idle after the throw's end",
     {{S::Throw}, {S::StopThrow}, {S::Wait, 0.13333f}},
     BossBubble::kIdle,
     "idle",
     false,
     1},
    {"stop without a throw does nothing", {{S::StopThrow}}, BossBubble::kIdle, "idle", false, 0},
    {"a throw waits for a hit", {{S::Hit}, {S::Throw}}, BossBubble::kHit, "hit1", false, 0},
    {"a hit that costs no life ends in idle", {{S::Hit}, {S::Wait, 0.666667f}}, BossBubble::kIdle, "idle", false, 0},
    {"and the boss throws again",
     {{S::Hit}, {S::Wait, 0.666667f}, {S::Throw}},
     BossBubble::kThrowing,
     "faqiu1",
     true,
     1},
    {"a hard hit holds the hit state", {{S::Hit}, {S::HitHard}, {S::Wait, 1.1f}}, BossBubble::kHit, "hit2", false, 0},
    {"until 1.166666 s have passed",
     {{S::Hit}, {S::HitHard}, {S::Wait, 1.166666f}},
     BossBubble::kIdle,
     "hit2",
     false,
     0},
    {"idle after the hard hit", {{S::Hit}, {S::HitHard}, {S::Wait, 2.1666f}}, BossBubble::kIdle, "idle", false, 0},
    {"a hard hit in a throw, then the stop",
     {{S::Throw}, {S::HitHard}, {S::Wait, 1.2f}, {S::StopThrow}},
     BossBubble::kIdle,
     "hit2",
     false,
     1},
    {"a hit in a throw, then the stop", {{S::Throw}, {S::Hit}, {S::StopThrow}}, BossBubble::kHit, "hit1", false, 1},
    {"win whatever the state", {{S::Throw}, {S::Win}, {S::Wait, 5}}, BossBubble::kThrowing, "win1", true, 1},
    {"lose, then idle", {{S::Lose}, {S::Wait, 1.0f}}, BossBubble::kIdle, "lose1", false, 0},
    {"idle after losing", {{S::Lose}, {S::Wait, 1.53333f}}, BossBubble::kIdle, "idle", false, 0},
    {"losing keeps the hit state", {{S::Hit}, {S::Lose}}, BossBubble::kHit, "lose1", false, 0},
};

TEST_F(BossKinds, BossActionStatesGateItsAnimationsAndTheThrowSound) {
  for (const BossCase& c : kBossCases) {
    SCOPED_TRACE(c.what);
    // The audio record is shared by all rows, so it is emptied to make the count belong to this
    // row alone.
    engine::Audio::getInstance()->clearRecord();
    auto* boss = make<BossBubble>(BubbleTypes::Boss);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(boss->bossSkeleton);
    for (const BossStep& step : c.steps) {
      switch (step.kind) {
        case S::Throw: boss->playThrow(); break;
        case S::StopThrow: boss->stopThrow(); break;
        case S::Hit: boss->playHit(); break;
        case S::HitHard: boss->playHitHard(); break;
        case S::Win: boss->playWin(); break;
        case S::Lose: boss->playLose(); break;
        // Time passes as whole frames, one more than the seconds need, so an event due exactly at
        // the given moment has happened.
        case S::Wait: tick(framesPast(step.seconds)); break;
      }
    }
    EXPECT_EQ(boss->actionState, c.state);
    EXPECT_EQ(animationOf(boss->bossSkeleton.get()), c.animation);
    EXPECT_EQ(soundRuns(boss->throwSoundId), c.soundRunning);
    EXPECT_EQ(quillow::test::timesPlayed("bd_anc_canoe"), c.throwSoundsStarted);
    // Checks the sounds by their own record ids as well as by the boss's field. A loop left
    // running after its id was forgotten would be found here.
    for (const engine::Audio::Record& record : engine::Audio::getInstance()->played())
      if (record.file == kThrowSound) {
        EXPECT_TRUE(record.loop);
        EXPECT_EQ(soundRuns(record.id), c.soundRunning);
      }
    // Takes the boss off the board so that it does not go on updating during the next row.
    boss->removeFromParent();
  }
}

TEST_F(BossKinds, ASecondHitDoesNotRestartTheFirst) {
  auto* boss = make<BossBubble>(BubbleTypes::Boss);
  ASSERT_NE(boss, nullptr);
  boss->playHit();
  // A restart is detected by the track entry itself, since the animation name would be the same
  // either way.
  const engine::TrackEntry* first = boss->bossSkeleton->getCurrent(0);
  tick(10);
  boss->playHit();
  EXPECT_EQ(boss->bossSkeleton->getCurrent(0), first);
  // A hit right after a hard hit waits for its state to end as well.
  boss->playHitHard();
  // A plain hit would be over after 0.666667 s, but the hard hit holds until 1.166666 s. At a
  // little over 0.7 s the refusal below can therefore only come from the longer hold.
  tick(framesPast(0.7f));
  const engine::TrackEntry* hard = boss->bossSkeleton->getCurrent(0);
  boss->playHit();
  EXPECT_EQ(boss->bossSkeleton->getCurrent(0), hard);
  // Brings the time since the hard hit to more than 1.2 s, past its hold, so the next hit is
  // accepted.
  tick(framesPast(0.5f));
  boss->playHit();
  EXPECT_EQ(animationOf(boss->bossSkeleton.get()), "hit1");
}

TEST_F(BossKinds, WithSoundsOffTheBossStillThrowsAndStops) {
  // The value 1 turns sounds off here, as the empty audio record at the end confirms.
  setIntSetting("asound", 1);
  auto* boss = make<BossBubble>(BubbleTypes::Boss);
  ASSERT_NE(boss, nullptr);
  boss->playThrow();
  // With sounds off no id is stored, yet the state still changes. Throwing must therefore be
  // judged by the state and not by the id.
  EXPECT_EQ(boss->throwSoundId, -1);
  EXPECT_EQ(boss->actionState, BossBubble::kThrowing);
  boss->stopThrow();
  EXPECT_EQ(boss->actionState, BossBubble::kIdle);
  tick(framesPast(0.13333f));
  EXPECT_EQ(animationOf(boss->bossSkeleton.get()), "idle");
  // The record is empty for the whole test, so neither the throw nor its stop asked for any sound.
  EXPECT_TRUE(engine::Audio::getInstance()->played().empty());
}

// --- The skull ---------------------------------------------------------------------

std::vector<engine::ParticleSystem*> sparksOf(const Bubble* skull) {
  std::vector<engine::ParticleSystem*> sparks;
  // Looks at direct children only; the cast gives null for the body and the skeleton, which leaves
  // just the particles.
  for (engine::Node* child : skull->overlayNode->getChildren())
    if (auto* spark = dynamic_cast<engine::ParticleSystem*>(child)) sparks.push_back(spark);
  return sparks;
}

// The throbbing body and the idling skull are driven separately, by a timeline on the overlay and
// by a skeleton placed below it.
TEST_F(BossKinds, SkullIdlesOnItsThrobbingBody) {
  testing_support::LogCapture log;
  auto* skull = make<SkullBubble>(BubbleTypes::Skull);
  ASSERT_NE(skull, nullptr);
  EXPECT_TRUE(log.lines().empty()) << log.all();
  EXPECT_EQ(skull->kind, 54);
  EXPECT_EQ(skull->isOpen, 0);
  EXPECT_NE(skull->overlayNode->getChildByName("base"), nullptr) << getNameById(278);
  ASSERT_TRUE(skull->kindTimeline);
  EXPECT_EQ(skull->kindTimeline->getTarget(), skull->overlayNode.get());
  EXPECT_TRUE(skull->kindTimeline->isPlaying());
  EXPECT_EQ(skull->kindTimeline->getEndFrame(), 36);
  ASSERT_TRUE(skull->skullSkeleton);
  EXPECT_EQ(skull->skullSkeleton->getParent(), skull->overlayNode.get());
  EXPECT_EQ(skull->skullSkeleton->getSkeletonFile(), "att_online/att_syntax/skull.skel");
  EXPECT_EQ(animationOf(skull->skullSkeleton.get()), "skull_idle");
  EXPECT_EQ(skull->skullSkeleton->getPosition(), engine::Vec2(0, 0));
}

TEST_F(BossKinds, SkullOpensWithSparksFromTheBossThenGoesAndCloses) {
  auto* skull = make<SkullBubble>(BubbleTypes::Skull);
  ASSERT_NE(skull, nullptr);
  engine::SkeletonAnimation* skeleton = skull->skullSkeleton.get();
  // Where the sparks start, measured in the overlay's own space, in which the skull sits at (0,
  // 0).
  const engine::Vec2 from(-80, 100);

  skull->open(from);
  EXPECT_EQ(skull->isOpen, 1);
  EXPECT_EQ(animationOf(skeleton), "skull_open");
  // Opening runs at triple speed. The speed belongs to the skeleton and not to the animation, so
  // later animations have to set it back.
  EXPECT_FLOAT_EQ(skeleton->getTimeScale(), 3.0f);
  std::vector<engine::ParticleSystem*> sparks = sparksOf(skull);
  ASSERT_EQ(sparks.size(), 2u);
  EXPECT_EQ(sparks[0]->getPosition(), from);
  // 19 frames, enough for the sparks to travel from their start to the skull.
  tick(framesPast(0.3f));
  for (engine::ParticleSystem* spark : sparks) EXPECT_EQ(spark->getPosition(), engine::Vec2(0, 0));

  // Open again while open: the route moved on; no new sparks.
  skull->open(from);
  // The same call has two meanings: on a closed skull it opens, on an open one it plays "skull_go"
  // at normal speed.
  EXPECT_EQ(animationOf(skeleton), "skull_go");
  EXPECT_FLOAT_EQ(skeleton->getTimeScale(), 1.0f);
  // 13 more frames make 32 since the opening, about 0.533 s, just beyond the sparks' 0.5 s. The
  // pointers collected earlier must not be used from here on.
  tick(framesPast(0.2f));
  EXPECT_TRUE(sparksOf(skull).empty()) << "the sparks go 0.5 s after they came";

  skull->close();
  EXPECT_EQ(skull->isOpen, 0);
  EXPECT_EQ(animationOf(skeleton), "skull_close");
  // Kept to tell a restarted closing from the one already running, as both would have the same
  // name.
  const engine::TrackEntry* closing = skeleton->getCurrent(0);
  skull->close();
  EXPECT_EQ(skeleton->getCurrent(0), closing) << "closing a closed skull does nothing";
  // 29 frames cover the closing animation, after which the skull has to loop its idle by itself.
  tick(framesPast(0.466667f));
  EXPECT_EQ(animationOf(skeleton), "skull_idle");
  EXPECT_TRUE(skeleton->getCurrent(0)->getLoop());
}

TEST_F(BossKinds, ClosedSkullStaysClosedAndAnOpenedSkullSlowsWhenClosing) {
  auto* skull = make<SkullBubble>(BubbleTypes::Skull);
  ASSERT_NE(skull, nullptr);
  // The skull was never opened, so the call must leave the idle animation alone.
  skull->close();
  EXPECT_EQ(animationOf(skull->skullSkeleton.get()), "skull_idle");
  skull->open(engine::Vec2(10, 10));
  skull->close();
  // Closing directly after opening skips "skull_go", so close has to reset the triple speed
  // itself.
  EXPECT_FLOAT_EQ(skull->skullSkeleton->getTimeScale(), 1.0f);
}

// --- The mirror boss ---------------------------------------------------------------------

MirrorBossBubble* makeMirrorBoss(engine::Node* board, BubbleColors colour) {
  MirrorBossBubble* boss = MirrorBossBubble::create(colour);
  // A failed creation is passed back as null for the caller's assertion instead of being added.
  if (boss != nullptr) board->addChild(boss);
  return boss;
}

// A plain node under the name with id 260 is enough to count as an element; nothing is drawn by
// it. The caller has to refresh the boss afterwards, since adding the node does not change the
// skin.
void giveElement(MirrorBossBubble* boss) {
  engine::Node* element = engine::Node::create();
  boss->elementHolder->addChild(element, 0, getNameById(260));
}

TEST_F(BossKinds, MirrorBossBuildsItsMirrorElementAndHiddenBadge) {
  testing_support::LogCapture log;
  MirrorBossBubble* boss = makeMirrorBoss(board, BubbleColors::Blue);
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(log.lines().empty()) << log.all();
  EXPECT_EQ(boss->kind, 46);
  EXPECT_EQ(boss->hitPoints, 3);
  EXPECT_FALSE(boss->kindTimeline);
  EXPECT_EQ(boss->color(), BubbleColors::Blue);
  // All four are checked together before any is dereferenced below.
  ASSERT_TRUE(boss->elementSkeleton && boss->elementHolder && boss->mirrorSkeleton && boss->badgeSprite);
  const std::vector<engine::Node*>& layers = boss->overlayNode->getChildren();
  // Only the first four layers and their order are fixed; further layers above them are allowed.
  ASSERT_GE(layers.size(), 4u);
  EXPECT_EQ(layers[0], boss->elementSkeleton.get());
  EXPECT_EQ(layers[1], boss->elementHolder.get());
  EXPECT_EQ(layers[2], boss->mirrorSkeleton.get());
  EXPECT_EQ(layers[3], boss->badgeSprite.get());
  EXPECT_FLOAT_EQ(boss->elementHolder->getScale(), 1.3f);
  EXPECT_EQ(boss->badgeSprite->getSpriteFrameName(), "begin/moscow/mouse/sick_coffee.png");
  // The badge exists from the start and is only shown or hidden later.
  EXPECT_FALSE(boss->badgeSprite->isVisible());
  // The light is a child of the mirror skeleton and not a layer of its own, so it moves with the
  // mirror.
  ASSERT_EQ(boss->mirrorSkeleton->getChildrenCount(), 1u);
  auto* light = dynamic_cast<engine::SkeletonAnimation*>(boss->mirrorSkeleton->getChildren()[0]);
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(animationOf(light), "Light");
  EXPECT_TRUE(light->getCurrent(0)->getLoop());
  // Agrees with the starting 3 hit points; fewer points select the later crack animations.
  EXPECT_EQ(animationOf(boss->mirrorSkeleton.get()), "Wait1");
}

TEST_F(BossKinds, MirrorBossShowsItsColourOnlyWithAnElement) {
  struct Case {
    BubbleColors colour;
    bool element;
    const char* skin;
  };
  // A numbered skin needs both an element and a paint colour. Purple gives "5" with an element but
  // "UnActive" without one, and None or Rainbow stay "UnActive" even with an element.
  const Case cases[] = {
      {BubbleColors::Purple, true, "5"},      {BubbleColors::Purple, false, "UnActive"},
      {BubbleColors::None, true, "UnActive"}, {BubbleColors::Red, true, "1"},
      {BubbleColors::Cyan, true, "8"},        {BubbleColors::Rainbow, true, "UnActive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.colour));
    MirrorBossBubble* boss = makeMirrorBoss(board, c.colour);
    ASSERT_NE(boss, nullptr);
    // Checked before the element is added, so the coloured skin seen later is known to come from
    // the refresh.
    EXPECT_EQ(boss->elementSkeleton->getSkinName(), "UnActive") << "no element yet";
    if (c.element) giveElement(boss);
    boss->refresh();
    EXPECT_EQ(boss->elementSkeleton->getSkinName(), c.skin);
    EXPECT_EQ(animationOf(boss->elementSkeleton.get()), "Wait");
    EXPECT_TRUE(boss->elementSkeleton->getCurrent(0)->getLoop());
  }
}

TEST_F(BossKinds, MirrorCracksOncePerHitPointLost) {
  MirrorBossBubble* boss = makeMirrorBoss(board, BubbleColors::Green);
  ASSERT_NE(boss, nullptr);
  struct Step {
    int hitPoints;
    const char* animation;
  };
  // One boss goes through all steps in order, because the last two depend on what came before. 3,
  // 2 and 1 select "Wait1", "Wait2" and "Wait3", while 0 and 4 lie outside that range and leave
  // "Wait3" in place.
  for (const Step& step : {Step{3, "Wait1"}, Step{2, "Wait2"}, Step{1, "Wait3"}, Step{0, "Wait3"}, Step{4, "Wait3"}}) {
    boss->hitPoints = step.hitPoints;
    boss->refresh();
    EXPECT_EQ(animationOf(boss->mirrorSkeleton.get()), step.animation) << step.hitPoints;
    // A crack plays once and then holds, unlike the looping element and light.
    EXPECT_FALSE(boss->mirrorSkeleton->getCurrent(0)->getLoop());
  }
}

TEST_F(BossKinds, MarkedMirrorBossShowsItsBadgeInPlaceOfTheMarker) {
  MirrorBossBubble* boss = makeMirrorBoss(board, BubbleColors::Red);
  ASSERT_NE(boss, nullptr);
  // A delay of 0 already counts as marked; -1 is the unmarked value.
  boss->markDelay = 0;
  boss->refresh();
  EXPECT_TRUE(boss->badgeSprite->isVisible());
  const engine::Node* marker = boss->overlayNode->getChildByName(getNameById(35));
  ASSERT_NE(marker, nullptr);
  // While the boss is marked, the ordinary marker is still created but kept invisible, so the
  // badge is the only sign shown.
  EXPECT_FALSE(marker->isVisible());
  boss->markDelay = -1;
  // Refreshing the marker alone is enough to hide the badge, and it removes the marker node
  // entirely instead of hiding it.
  boss->refreshMarker();
  EXPECT_FALSE(boss->badgeSprite->isVisible());
  EXPECT_EQ(boss->overlayNode->getChildByName(getNameById(35)), nullptr);
}

// --- Factories and the boss level -------------------------------------------------------

TEST_F(BossKinds, CompactMirrorBossCellsCarryTheirColour) {
  struct Case {
    int colourCode;
    BubbleColors colour;
  };
  // Codes up to 6 name a colour directly, and they do not follow the enum by chance: 0 is blue, 1
  // is red, 3 is green, and 5 gives none.
  for (const Case& c : {Case{0, BubbleColors::Blue}, Case{1, BubbleColors::Red}, Case{3, BubbleColors::Green},
                        Case{5, BubbleColors::None}}) {
    auto* boss = dynamic_cast<MirrorBossBubble*>(Bubble::createFromCodesExt(202, 0, c.colourCode, 0, -1, 4, 2));
    ASSERT_NE(boss, nullptr) << c.colourCode;
    // The stored field and color() are compared separately, since the latter also passes through
    // the rules for kinds and decorations.
    EXPECT_EQ(boss->colour, c.colour) << c.colourCode;
    EXPECT_EQ(boss->color(), c.colour) << c.colourCode;
  }
  // Above 6 the colour code is a random-group code: drawn from the level's palette.
  LevelStore::randomColors = {BubbleColors::Yellow};
  // A palette with one entry makes the random draw certain: code 28 can only give yellow.
  auto* boss = dynamic_cast<MirrorBossBubble*>(Bubble::createFromCodesExt(202, 0, 28, 0, -1, 4, 2));
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->colour, BubbleColors::Yellow);
}

TEST_F(BossKinds, MechanicVillainIdlesLarger) {
  auto* villain = make<MechanicVillainBubble>(BubbleTypes::MechanicVillain);
  ASSERT_NE(villain, nullptr);
  EXPECT_EQ(villain->kind, 57);
  ASSERT_TRUE(villain->villainSkeleton);
  EXPECT_EQ(villain->villainSkeleton->getParent(), villain->overlayNode.get());
  EXPECT_EQ(villain->villainSkeleton->getSkeletonFile(), "att_online/att_mechanic/villain.skel");
  EXPECT_FLOAT_EQ(villain->villainSkeleton->getScale(), 1.5f);
  EXPECT_EQ(animationOf(villain->villainSkeleton.get()), "idle");
  EXPECT_TRUE(villain->villainSkeleton->getCurrent(0)->getLoop());
  // Only the presence of the animation is checked here; the villain itself keeps idling.
  EXPECT_NE(villain->villainSkeleton->findAnimation("win"), nullptr) << "the board plays it when the bubbles drop";
}

TEST_F(BossKinds, BossLevelBuildsItsBossPartsAndASkullAtEveryRouteHead) {
  // Chosen before the read, since the level number alone does not say which set it is taken from.
  LevelStore::levelSet = 3;
  LevelStore::readJsonLevel(10);
  ASSERT_EQ(LevelStore::mode, 4);
  const DefeatData& defeat = LevelStore::defeatData;
  // An empty list would let the loop over the paths at the end pass without checking anything.
  ASSERT_FALSE(defeat.throwPaths.empty());

  int bosses = 0;
  int parts = 0;
  std::vector<std::pair<int, int>> skulls;
  for (const BubbleConfigData& cell : LevelStore::bubbleCoinfigDatas) {
    // Every cell goes through the factory, including kinds that are not counted below, so the
    // whole level has to build.
    Bubble* bubble = Bubble::createFromConfig(cell);
    if (cell.type == 52) {
      ASSERT_NE(dynamic_cast<BossBubble*>(bubble), nullptr);
      // The boss's place is stored twice, in its cell and in the defeat data, with x as the column
      // and y as the row. The two must agree.
      EXPECT_EQ(cell.col, static_cast<int>(defeat.bossPos.x));
      EXPECT_EQ(cell.row, static_cast<int>(defeat.bossPos.y));
      ++bosses;
    } else if (cell.type == 53) {
      ASSERT_NE(dynamic_cast<BossPartBubble*>(bubble), nullptr);
      // A part only occupies its cell; the picture belongs to the boss.
      EXPECT_TRUE(bubble->overlayNode->getChildren().empty());
      ++parts;
    } else if (cell.type == 54) {
      ASSERT_NE(dynamic_cast<SkullBubble*>(bubble), nullptr);
      // Stored as column, then row, to match the x and y order of the path points compared below.
      skulls.emplace_back(bubble->column, bubble->row);
    }
  }
  EXPECT_EQ(bosses, 1);
  EXPECT_GT(parts, 0);
  for (const std::vector<GridPoint>& path : defeat.throwPaths) {
    const std::pair<int, int> head(static_cast<int>(path.front().x), static_cast<int>(path.front().y));
    // Exactly one skull must stand at the first point of each path: 0 would leave a route without
    // its skull, and 2 would mean a doubled cell. Two paths with a common head still pass, because
    // the skulls are counted and not the paths.
    EXPECT_EQ(std::count(skulls.begin(), skulls.end(), head), 1) << head.first << "," << head.second;
  }
  // The boss kinds stand against area effects; the skull draws above the board.
  for (int kind : {52, 53, 54, 57}) EXPECT_FALSE(kindRemovableByEffect(kind)) << kind;
}

}  // namespace
