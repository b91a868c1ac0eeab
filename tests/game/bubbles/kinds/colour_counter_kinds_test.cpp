// The colour-taking, colour-changing, counter and toggle kinds: their bodies from
// the sample assets, the colours they report and show, the state operations the
// board calls on them, and the settings the level factories give them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/layout/timeline.h"
#include "engine/sprites/sprite.h"
#include "engine/system/random.h"
#include "engine/ui/text.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble_kind_classes.h"
#include "game/bubbles/kinds/colour_car_bubble.h"
#include "game/bubbles/kinds/colour_fish_bubble.h"
#include "game/bubbles/kinds/colour_flower_bubble.h"
#include "game/bubbles/kinds/colour_token_bubble.h"
#include "game/bubbles/kinds/countdown_bubble.h"
#include "game/bubbles/kinds/counter_bubble.h"
#include "game/bubbles/kinds/cracking_bubble.h"
#include "game/bubbles/kinds/flip_bubble.h"
#include "game/bubbles/kinds/ice_bubble.h"
#include "game/bubbles/kinds/live_counter_bubble.h"
#include "game/bubbles/kinds/magic_ball_bubble.h"
#include "game/bubbles/kinds/mirror_boss_part_bubble.h"
#include "game/bubbles/kinds/paint_bubble.h"
#include "game/bubbles/kinds/thorn_toggle_bubble.h"
#include "game/bubbles/kinds/toggle_bubble.h"
#include "game/core/name_table.h"
#include "tests/game/bubbles/bubble_factory_env.h"
#include "tests/game/bubbles/bubble_look_support.h"
#include "tests/game/bubbles/kinds/kind_body_checks.h"

namespace {

using C = BubbleColors;
using T = BubbleTypes;
using quillow::test::timesPlayed;

// A missing sprite reads as an empty name, so a lookup that failed shows up as a plain mismatch in
// the comparison and not as a crash.
std::string frameOf(const engine::Sprite* sprite) { return sprite == nullptr ? "" : sprite->getSpriteFrameName(); }

// Layout effects are added under their parent with their root's name.
int effectsUnder(const engine::Node* parent) { return static_cast<int>(quillow::test::unnamedLayouts(parent).size()); }

class ColourCounterKinds : public quillow::test::LookFixture {
 protected:
  // Casts the new bubble to the class the test expects and puts it on the board. A bubble of
  // another class gives null and is not placed, so the caller's assertion reports it. With Kind
  // set to Bubble the cast fits each kind, which the table test uses.
  template <typename Kind>
  Kind* make(T kind) {
    auto* bubble = dynamic_cast<Kind*>(createBubbleOfKind(kind));
    if (bubble != nullptr) onBoard(bubble);
    return bubble;
  }
};

// --- Bodies --------------------------------------------------------------------

using quillow::test::KindCase;
using quillow::test::Play;

// Rest rows give one frame and leave the second at its default, and a resting frame need not be 0:
// LiveCounter rests at 85. The flower loops from 5 to 150, which matters later, because its opened
// pose is frame 151, just past the loop.
const KindCase kBodyCases[] = {
    {T::MagicBall, 129, Play::Loop, 0, 35},
    {T::ColourFlower, 140, Play::Loop, 5, 150},
    {T::Flip, 192, Play::None},
    {T::Countdown, 199, Play::None},
    {T::Ice, 146, Play::Rest, 0},
    {T::ColourCar, 152, Play::Rest, 0},
    {T::ThornToggle, 133, Play::Rest, 0},
    {T::Counter, 178, Play::Rest, 0},
    {T::ColourFish, 217, Play::Rest, 0},
    {T::LiveCounter, 220, Play::Rest, 85},
    {T::Cracking, 228, Play::Rest, 0},
    {T::Paint, 234, Play::Loop, 0, 100},
    {T::ColourToken, 240, Play::Loop, 0, 196},
    {T::Toggle, 244, Play::Rest, 0},
    {T::MirrorBossPart, -1, Play::None},
};

TEST_F(ColourCounterKinds, EachKindBuildsItsBodyAndTimelineFromTheSampleAssets) {
  for (const KindCase& c : kBodyCases)
    quillow::test::expectKindBody(
        c, [this](T kind) { return make<Bubble>(kind); }, [this](int frames) { tick(frames); });
}

TEST_F(ColourCounterKinds, EachKindFindsTheNodesOfItsBody) {
  auto* flower = make<ColourFlowerBubble>(T::ColourFlower);
  auto* ice = make<IceBubble>(T::Ice);
  auto* car = make<ColourCarBubble>(T::ColourCar);
  auto* fish = make<ColourFishBubble>(T::ColourFish);
  auto* paint = make<PaintBubble>(T::Paint);
  auto* token = make<ColourTokenBubble>(T::ColourToken);
  auto* countdown = make<CountdownBubble>(T::Countdown);
  auto* counter = make<CounterBubble>(T::Counter);
  auto* toggle = make<ToggleBubble>(T::Toggle);
  auto* flip = make<FlipBubble>(T::Flip);
  // The ten casts are checked together before a field is read, so a kind built with the wrong
  // class stops the test here.
  ASSERT_TRUE(flower && ice && car && fish && paint && token && countdown && counter && toggle && flip);
  EXPECT_TRUE(flower->colourSprite && ice->colourSprite && car->colourSprite);
  EXPECT_TRUE(ice->iceBlockNode);
  EXPECT_TRUE(car->carNode);
  EXPECT_TRUE(fish->fishSprite && paint->paintSprite && token->tokenSprite);
  for (const auto& mark : paint->colourMarks) EXPECT_TRUE(mark);
  EXPECT_TRUE(countdown->numberSprite);
  EXPECT_TRUE(counter->countLabel && counter->armedMarker);
  for (const auto& segment : toggle->beamSegments) EXPECT_TRUE(segment);
  EXPECT_TRUE(toggle->beamBase);
  EXPECT_TRUE(flip->signSprite);
  // The starting values of the kinds' own fields.
  EXPECT_EQ(countdown->count, 5);
  EXPECT_FALSE(counter->armed);
  EXPECT_EQ(flip->direction, 1);
  EXPECT_EQ(make<LiveCounterBubble>(T::LiveCounter)->live, 0);
  // The list needs one element type, so each pointer is cast to the base class. These three kinds
  // hold the normal-bubble fields although their kind is not Normal, and both the mark delay and
  // the iron chain code must start at -1, not at 0.
  for (Bubble* normalKind : {static_cast<Bubble*>(flower), static_cast<Bubble*>(ice), static_cast<Bubble*>(car)}) {
    EXPECT_FLOAT_EQ(normalKind->markDelay, -1.0f);
    EXPECT_EQ(normalKind->ironChainCode, -1);
    EXPECT_NE(normalKind->asNormalBubble(), nullptr);
  }
}

// --- Colours --------------------------------------------------------------------

TEST_F(ColourCounterKinds, ReportedColourIsTheKindsOwnOrNone) {
  auto* flower = make<ColourFlowerBubble>(T::ColourFlower);
  auto* ice = make<IceBubble>(T::Ice);
  auto* car = make<ColourCarBubble>(T::ColourCar);
  auto* magic = make<MagicBallBubble>(T::MagicBall);
  // The colour is written straight into the field, as make() builds the bubble by kind alone and
  // takes no colour.
  magic->colour = C::Blue;
  struct Case {
    Bubble* bubble;
    C reported;
  };
  // The flower and ice start without a colour and the car starts red. The fish and the mirror part
  // report the colour they were created with, while the pot and the token were also given one and
  // still report None.
  const Case cases[] = {
      {flower, C::None},
      {ice, C::None},
      {car, C::Red},
      {magic, C::Blue},
      {onBoard(ColourFishBubble::create(C::Green)), C::Green},
      {onBoard(MirrorBossPartBubble::create(C::Purple)), C::Purple},
      // The pot's and the token's colours choose pictures only.
      {onBoard(PaintBubble::create(C::Yellow)), C::None},
      {onBoard(ColourTokenBubble::create(C::Pink)), C::None},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.bubble, nullptr);
    EXPECT_EQ(c.bubble->color(), c.reported) << c.bubble->kind;
  }
  // Once the board hands them a colour the flower and the ice report it.
  flower->colour = C::Orange;
  // No refresh follows, so color() must read the field as it stands and not a value kept from an
  // earlier look.
  ice->colour = C::Cyan;
  EXPECT_EQ(flower->color(), C::Orange);
  EXPECT_EQ(ice->color(), C::Cyan);
}

TEST_F(ColourCounterKinds, OwnColourPicturesFollowTheColourAndOtherColoursKeepThePicture) {
  struct Case {
    T kind;
    std::vector<std::string> frames;  // colours 1 to 6
  };
  const Case cases[] = {
      {T::ColourFish,
       {"begin/moscow/appe_garden.png", "begin/moscow/appe_app.png", "begin/moscow/appe_fly.png",
        "begin/moscow/appe_click.png", "begin/moscow/appe_yellow.png", "begin/moscow/appe_space.png"}},
      {T::Paint,
       {"begin/moscow/appe_cent.png", "begin/moscow/appe_serialize.png", "begin/moscow/appe_continue.png",
        "begin/moscow/appe_minimum.png", "begin/moscow/appe_connected.png", "begin/moscow/appe_twelfth.png"}},
      {T::ColourToken,
       {"begin/moscow/poss_translate.png", "begin/moscow/poss_ocean.png", "begin/moscow/poss_painter.png",
        "begin/moscow/poss_shine.png", "begin/moscow/poss_minus.png", "begin/moscow/poss_metadata.png"}},
  };
  // Returns the bubble as its base class, so that one loop can refresh it, together with the
  // sprite that its colour picks. The three classes name that sprite differently, hence a branch
  // for each.
  auto makeOf = [this](T kind, C colour) -> std::pair<Bubble*, engine::Sprite*> {
    if (kind == T::ColourFish) {
      auto* fish = onBoard(ColourFishBubble::create(colour));
      return {fish, fish->fishSprite.get()};
    }
    if (kind == T::Paint) {
      auto* paint = onBoard(PaintBubble::create(colour));
      return {paint, paint->paintSprite.get()};
    }
    auto* token = onBoard(ColourTokenBubble::create(colour));
    return {token, token->tokenSprite.get()};
  };
  for (const Case& c : cases) {
    for (int colour = 1; colour <= 6; ++colour) {
      auto [bubble, sprite] = makeOf(c.kind, static_cast<C>(colour));
      ASSERT_NE(sprite, nullptr);
      // The colours run from 1 and the list from 0, so colour 4 is compared with entry 3.
      EXPECT_EQ(frameOf(sprite), c.frames[static_cast<std::size_t>(colour - 1)]) << static_cast<int>(c.kind);
    }
    // A colour without a picture keeps whatever the sprite showed before.
    auto [bubble, sprite] = makeOf(c.kind, C::Green);
    // None of these four has an entry in the picture lists. The bubble was created green, which is
    // colour 3, so after each refresh the sprite must still show entry 2.
    for (C other : {C::Orange, C::Cyan, C::None, C::Crown}) {
      // Each class declares its own colour field, so it has to be written through the matching
      // type. The bubble is of one of the three classes, so one of these casts succeeds and the
      // other two do nothing.
      if (auto* fish = dynamic_cast<ColourFishBubble*>(bubble)) fish->colour = other;
      if (auto* paint = dynamic_cast<PaintBubble*>(bubble)) paint->colour = other;
      if (auto* token = dynamic_cast<ColourTokenBubble*>(bubble)) token->colour = other;
      bubble->refresh();
      EXPECT_EQ(frameOf(sprite), c.frames[2]) << static_cast<int>(c.kind) << " colour " << static_cast<int>(other);
    }
  }
}

TEST_F(ColourCounterKinds, PaintPotShowsOnlyTheMarkOfItsColour) {
  // Colour 0 matches no mark, since the index would have to be -1, so the whole row must be
  // hidden. Colour 3 lights index 2, the node named Sprite_mark3, and nothing else.
  for (int colour = 0; colour <= 8; ++colour) {
    PaintBubble* paint = onBoard(PaintBubble::create(static_cast<C>(colour)));
    ASSERT_NE(paint, nullptr);
    for (int i = 0; i < PaintBubble::kColourMarkCount; ++i) {
      ASSERT_TRUE(paint->colourMarks[static_cast<std::size_t>(i)]);
      EXPECT_EQ(paint->colourMarks[static_cast<std::size_t>(i)]->getName(), "Sprite_mark" + std::to_string(i + 1));
      EXPECT_EQ(paint->colourMarks[static_cast<std::size_t>(i)]->isVisible(), i == colour - 1)
          << "colour " << colour << " mark " << i + 1;
    }
  }
}

TEST_F(ColourCounterKinds, FishAndPotChangeColourWithTheirSounds) {
  ColourFishBubble* fish = onBoard(ColourFishBubble::create(C::Red));
  PaintBubble* paint = onBoard(PaintBubble::create(C::Red));
  // The test does not call refresh() after either change, so changeColour() itself must update the
  // field, the picture and, on the pot, the marks.
  fish->changeColour(C::Blue);
  paint->changeColour(C::Green);
  EXPECT_EQ(fish->color(), C::Blue);
  EXPECT_EQ(frameOf(fish->fishSprite.get()), "begin/moscow/appe_click.png");
  EXPECT_EQ(paint->colour, C::Green);
  EXPECT_EQ(frameOf(paint->paintSprite.get()), "begin/moscow/appe_continue.png");
  EXPECT_TRUE(paint->colourMarks[2]->isVisible());
  EXPECT_FALSE(paint->colourMarks[0]->isVisible());
  // Each sound must have played exactly once: one for the fish and one for the pot. Creating the
  // bubbles must not add to the count.
  EXPECT_EQ(timesPlayed("bd_act_compete"), 1);
  EXPECT_EQ(timesPlayed("bd_pai_tea"), 1);
}

TEST_F(ColourCounterKinds, FlowerOpensIntoTheColourItWasGiven) {
  auto* flower = make<ColourFlowerBubble>(T::ColourFlower);
  flower->refresh();
  EXPECT_FALSE(flower->colourSprite->isVisible()) << "a colourless bud shows no colour";

  // The kind and the colour are written first because revertToNormal() takes no arguments and
  // works from the fields it finds.
  flower->kind = static_cast<int>(T::Normal);
  flower->colour = C::Blue;
  flower->revertToNormal();
  EXPECT_TRUE(flower->colourSprite->isVisible());
  EXPECT_EQ(frameOf(flower->colourSprite.get()), Bubble::getBubbleSpritePath(C::Blue));
  // The body stops on 151, one frame past the idle loop that ends at 150, so the loop cannot draw
  // the bud again over the opened flower.
  EXPECT_EQ(flower->kindTimeline->getCurrentFrame(), 151);
  EXPECT_FALSE(flower->kindTimeline->isPlaying());
  // The sprite is already visible but fully transparent. Visibility and opacity are separate here:
  // the first says the bubble has a colour, the second lets the burst play before the picture
  // fades in.
  EXPECT_EQ(flower->colourSprite->getOpacity(), 0);
  std::vector<engine::Node*> bursts = quillow::test::unnamedLayouts(flower->overlayNode.get());
  ASSERT_EQ(bursts.size(), 1u);
  engine::Node* picture = bursts[0]->getChildByName(getNameById(105));
  ASSERT_NE(picture, nullptr);
  // The burst picture carries the paint tint of blue, not the engine's pure blue. The next test
  // covers colours that have no tint.
  EXPECT_EQ(picture->getColor(), engine::Color3B(6, 181, 255));
  // The rules of the board must not wait for the animation: the bubble counts as a solid normal
  // one and reports blue while its picture is still transparent.
  EXPECT_TRUE(flower->isSolidNormal());
  EXPECT_EQ(flower->color(), C::Blue);

  // Still hidden during the wait, then faded in; the burst is gone after its 20 frames.
  tick(12);
  EXPECT_EQ(flower->colourSprite->getOpacity(), 0);
  tick(12);
  EXPECT_EQ(flower->colourSprite->getOpacity(), 255);
  EXPECT_EQ(effectsUnder(flower->overlayNode.get()), 0);
}

TEST_F(ColourCounterKinds, FlowerGivenNoPaintColourGetsNoTint) {
  // Neither None nor Crown has a paint tint. White multiplies a picture by one in each channel and
  // so leaves it as drawn, which makes it the value to expect for an untinted burst. The burst
  // itself is still added.
  for (C colour : {C::None, C::Crown}) {
    auto* flower = make<ColourFlowerBubble>(T::ColourFlower);
    flower->colour = colour;
    flower->revertToNormal();
    std::vector<engine::Node*> bursts = quillow::test::unnamedLayouts(flower->overlayNode.get());
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->getChildByName(getNameById(105))->getColor(), engine::Color3B(255, 255, 255));
  }
}

TEST_F(ColourCounterKinds, IceShowsItsBlockUntilItMeltsIntoAColour) {
  auto* ice = make<IceBubble>(T::Ice);
  ice->refresh();
  EXPECT_TRUE(ice->iceBlockNode->isVisible());
  EXPECT_FALSE(ice->colourSprite->isVisible());

  // The body is a layout root under the bubble too.
  const int layoutsBefore = effectsUnder(ice);
  // The layouts are counted before the change and compared as a difference afterwards, because the
  // ice already has its body layout among its children.
  ice->colour = C::Yellow;
  ice->kind = static_cast<int>(T::Normal);
  ice->revertToNormal();
  EXPECT_FALSE(ice->iceBlockNode->isVisible());
  EXPECT_TRUE(ice->colourSprite->isVisible());
  EXPECT_EQ(frameOf(ice->colourSprite.get()), Bubble::getBubbleSpritePath(C::Yellow));
  EXPECT_EQ(effectsUnder(ice), layoutsBefore + 1) << "the thaw plays on the bubble itself";
  // After 41 ticks the thaw must have removed itself, bringing the count back. An effect that
  // stayed would pile up on the bubble.
  tick(41);
  EXPECT_EQ(effectsUnder(ice), layoutsBefore);
}

// The first seed from `from` on whose first draw gives that glint wait (in steps of 2 s).
unsigned seedForGlintDraw(int draw, unsigned from = 1) {
  // The loop has no upper limit and ends when a seed fits, so the requested draw must lie between
  // 0 and 19. A request for 20 could not be met by the remainder and would run on.
  for (unsigned seed = from;; ++seed) {
    engine::Random::seed(seed);
    // The test draw has used up the first number of this seed. The caller therefore seeds again
    // with the returned value, so that the bubble receives the same draw.
    if (engine::Random::next() % 20 == draw) return seed;
  }
}

TEST_F(ColourCounterKinds, IceGlintsAfterItsDrawnWaitAndAlwaysPlaysThrough) {
  // A draw of 3 waits 6 s before the first glint.
  engine::Random::seed(seedForGlintDraw(3));
  auto* ice = make<IceBubble>(T::Ice);
  // At 60 ticks a second the 6 s wait ends at tick 360. The checks stand at 358 and 362, which
  // leaves two ticks of slack on either side for how the steps are counted.
  tick(6 * 60 - 2);
  EXPECT_FALSE(ice->kindTimeline->isPlaying());
  tick(4);
  EXPECT_TRUE(ice->kindTimeline->isPlaying());
  EXPECT_EQ(ice->kindTimeline->getStartFrame(), 5);
  EXPECT_EQ(ice->kindTimeline->getEndFrame(), 28);

  // A draw of 0 would wait nothing and restart the glint every frame; it reaches its end instead.
  engine::Random::seed(seedForGlintDraw(0));
  // This relies on the ice drawing its wait as the first random number after seeding. A new draw
  // placed earlier in its creation would shift the wait and break both halves of the test.
  auto* quick = make<IceBubble>(T::Ice);
  int highest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    tick(1);
    // The highest frame is kept because the glint may have ended and begun again by the last tick.
    // A glint restarted on each tick would hang near its first frame, 5, and not get to 28.
    highest = std::max(highest, quick->kindTimeline->getCurrentFrame());
  }
  EXPECT_EQ(highest, 28);
}

TEST_F(ColourCounterKinds, CarRepaintRefreshesAtOnceAndAgainAThirdOfASecondLater) {
  auto* car = make<ColourCarBubble>(T::ColourCar);
  car->refresh();
  EXPECT_EQ(frameOf(car->colourSprite.get()), Bubble::getBubbleSpritePath(C::Red));
  // The repaint must show green at once and play frames 10 to 40, without the test calling
  // refresh().
  car->assignColour(C::Green);
  EXPECT_EQ(car->color(), C::Green);
  EXPECT_EQ(frameOf(car->colourSprite.get()), Bubble::getBubbleSpritePath(C::Green));
  EXPECT_TRUE(car->kindTimeline->isPlaying());
  EXPECT_EQ(car->kindTimeline->getStartFrame(), 10);
  EXPECT_EQ(car->kindTimeline->getEndFrame(), 40);
  // The colour written behind its back shows only with the delayed refresh.
  car->colour = C::Purple;
  // A third of a second is 20 ticks. After 18 the old picture must still stand, and after 22 the
  // delayed refresh must have read the field again and found purple.
  tick(18);
  EXPECT_EQ(frameOf(car->colourSprite.get()), Bubble::getBubbleSpritePath(C::Green));
  tick(4);
  EXPECT_EQ(frameOf(car->colourSprite.get()), Bubble::getBubbleSpritePath(C::Purple));
}

TEST_F(ColourCounterKinds, MarkedMirrorBossPartNeverShowsTheMarker) {
  MirrorBossPartBubble* part = onBoard(MirrorBossPartBubble::create(C::Red));
  part->markDelay = 0.3f;
  part->refresh();
  engine::Node* marker = part->overlayNode->getChildByName(getNameById(35));
  // The marker has to exist for the check to mean something: the part lets the shared look add it
  // and then hides it, and does not prevent it from being made.
  ASSERT_NE(marker, nullptr) << "the base look adds the marker";
  EXPECT_FALSE(marker->isVisible());
  // A later marker update must keep it hidden as well, since the board may call refreshMarker()
  // without a full refresh.
  part->refreshMarker();
  EXPECT_FALSE(part->overlayNode->getChildByName(getNameById(35))->isVisible());
  part->markDelay = -1;
  part->refreshMarker();
  // With the mark gone the node is removed and not just hidden, so the lookup must find nothing.
  EXPECT_EQ(part->overlayNode->getChildByName(getNameById(35)), nullptr);
}

// --- Counters -----------------------------------------------------------------------

TEST_F(ColourCounterKinds, CountdownStepsDownWithTheTurningNumberUntilZeroAndIsUsedUpAfter) {
  // Entry n - 1 is the picture of number n, so the starting count of 5 shows entry 4. There is no
  // picture for 0.
  const std::vector<std::string> numbers = {"begin/moscow/actual/take_traffic.png", "begin/moscow/actual/take_take.png",
                                            "begin/moscow/actual/take_monitor.png",
                                            "begin/moscow/actual/take_close.png",
                                            "begin/moscow/actual/take_trigger.png"};
  auto* countdown = make<CountdownBubble>(T::Countdown);
  countdown->refresh();
  EXPECT_EQ(frameOf(countdown->numberSprite.get()), numbers[4]);
  // From 5 to 4, the effect's old number shows entry 4 (the five) and its new number entry 3 (the
  // four). From 1 to 0, the old one shows entry 0 and the new one is hidden, as zero has no
  // picture.
  for (int expected = 4; expected >= 0; --expected) {
    // Every step that lowers the count answers true, the one down to 0 too.
    EXPECT_TRUE(countdown->decrementCount()) << expected;
    EXPECT_EQ(countdown->count, expected);
    std::vector<engine::Node*> effects = quillow::test::unnamedLayouts(countdown->overlayNode.get());
    ASSERT_EQ(effects.size(), 1u) << expected;
    // Both numbers are named by the same id, 200, so a search by that name could not tell them
    // apart. They are reached through their separate holders.
    engine::Node* oldHolder = effects[0]->getChildByName(getNameById(201));
    engine::Node* newHolder = effects[0]->getChildByName(getNameById(203));
    ASSERT_TRUE(oldHolder && newHolder);
    auto* oldNumber = oldHolder->getChildByName<engine::Sprite>(getNameById(200));
    auto* newNumber = newHolder->getChildByName<engine::Sprite>(getNameById(200));
    EXPECT_EQ(frameOf(oldNumber), numbers[static_cast<std::size_t>(expected)]);
    EXPECT_EQ(newNumber->isVisible(), expected > 0);
    EXPECT_EQ(newHolder->getChildByName(getNameById(207))->isVisible(), expected > 0);
    if (expected > 0) {
      EXPECT_EQ(frameOf(newNumber), numbers[static_cast<std::size_t>(expected - 1)]);
      EXPECT_EQ(frameOf(countdown->numberSprite.get()), numbers[static_cast<std::size_t>(expected - 1)]);
    }
    // The effect must be over before the next step, because each round expects exactly one on the
    // overlay. After the last round the same wait leaves none, which the final check needs.
    tick(30);
  }
  // At 0 it is used up: false, and nothing more happens.
  EXPECT_FALSE(countdown->decrementCount());
  EXPECT_EQ(countdown->count, 0);
  EXPECT_EQ(effectsUnder(countdown->overlayNode.get()), 0);
}

TEST_F(ColourCounterKinds, CountdownAboveFiveKeepsItsPicture) {
  auto* countdown = make<CountdownBubble>(T::Countdown);
  countdown->refresh();
  const std::string five = frameOf(countdown->numberSprite.get());
  // The highest number with a picture is 5, so a count of 7 leaves the five that was already
  // showing.
  countdown->count = 7;
  countdown->refresh();
  EXPECT_EQ(frameOf(countdown->numberSprite.get()), five);
  // A null sprite must be accepted quietly. There is nothing to compare afterwards, so returning
  // from the call is the whole check.
  CountdownBubble::setNumberSprite(nullptr, 3);
}

TEST_F(ColourCounterKinds, CounterArmsOnItsFirstCallThenCountsDownToZero) {
  auto* counter = make<CounterBubble>(T::Counter);
  counter->count = 5;
  struct Step {
    int count;
    bool zero;
    engine::Color4B colour;
  };
  const engine::Color4B white(255, 255, 255, 255), red(255, 0, 0, 255);
  // The first call finds the counter unarmed, so it arms it and leaves 5 as it is. The following
  // calls take it down to 0, turning the label red from 3 on. The last row calls once more at 0:
  // the count must not go negative, and the answer is still true.
  const Step steps[] = {{5, false, white}, {4, false, white}, {3, false, red}, {2, false, red},
                        {1, false, red},   {0, true, red},    {0, true, red}};
  for (const Step& step : steps) {
    EXPECT_EQ(counter->tryCountDown(true), step.zero) << step.count;
    EXPECT_EQ(counter->count, step.count);
    EXPECT_TRUE(counter->armed);
    EXPECT_TRUE(counter->armedMarker->isVisible());
    EXPECT_EQ(counter->countLabel->getString(), std::to_string(step.count));
    EXPECT_EQ(counter->countLabel->getTextColor(), step.colour) << step.count;
  }
  // Disarmed it stops counting and greys out.
  counter->count = 6;
  // The count moves by the armed state the call finds, and its argument then sets the state for
  // the next one. The counter is still armed from the steps above, so this call lowers 6 to 5 and
  // disarms it. The second call finds it unarmed and leaves 5.
  EXPECT_FALSE(counter->tryCountDown(false));
  EXPECT_EQ(counter->count, 5);
  EXPECT_FALSE(counter->tryCountDown(false));
  EXPECT_EQ(counter->count, 5);
  EXPECT_FALSE(counter->armedMarker->isVisible());
  EXPECT_EQ(counter->countLabel->getTextColor(), engine::Color4B(128, 128, 128, 255));
  EXPECT_EQ(counter->kindTimeline->getCurrentFrame(), 0);
}

TEST_F(ColourCounterKinds, CounterWarningLoopIsNotRestartedByRefreshes) {
  auto* counter = make<CounterBubble>(T::Counter);
  counter->count = 3;
  // The fields are set directly, so refresh() alone must start the warning for an armed counter at
  // 3, with no countdown call before it.
  counter->armed = true;
  counter->refresh();
  engine::Timeline* timeline = counter->kindTimeline.get();
  EXPECT_TRUE(timeline->isPlaying());
  EXPECT_EQ(timeline->getStartFrame(), 30);
  EXPECT_EQ(timeline->getEndFrame(), 48);
  tick(5);
  // Five ticks take the loop off its first frame, so that a restart could be noticed. With no tick
  // between the two refreshes, the frame must be exactly the same; a restarted loop would be back
  // at 30.
  const int running = timeline->getCurrentFrame();
  EXPECT_GT(running, 30);
  counter->refresh();
  counter->refresh();
  EXPECT_EQ(timeline->getCurrentFrame(), running);
  // Back at 4 or more it rests again.
  counter->count = 4;
  counter->refresh();
  EXPECT_FALSE(timeline->isPlaying());
  EXPECT_EQ(timeline->getCurrentFrame(), 0);
}

TEST_F(ColourCounterKinds, LiveCounterSleepsThreeTurnEndsAfterAPop) {
  auto* live = make<LiveCounterBubble>(T::LiveCounter);
  struct Case {
    int before;
    bool argument;
    int after;
  };
  // True raises the value by one and stops at 1, while false drops it to -2 from wherever it was.
  // The bubble is awake just when the value is above 0, so 0 still counts as asleep.
  const Case cases[] = {{1, true, 1}, {0, true, 1}, {-1, true, 0}, {-2, true, -1}, {1, false, -2}, {-1, false, -2}};
  for (const Case& c : cases) {
    live->live = c.before;
    live->setLive(c.argument);
    EXPECT_EQ(live->live, c.after) << c.before << " " << c.argument;
    EXPECT_EQ(live->isLive(), c.after > 0);
  }
  live->live = 1;
  live->setLive(false);
  int turnEnds = 0;
  // The value climbs from -2 through -1 and 0 to 1, which takes three calls. The limit of 10 turns
  // a counter that does not wake into a failed comparison and not an endless loop.
  while (!live->isLive() && turnEnds < 10) {
    live->setLive(true);
    ++turnEnds;
  }
  EXPECT_EQ(turnEnds, 3);
}

// --- The cracking plank -------------------------------------------------------------

class CrackingKind : public ColourCounterKinds {
 protected:
  void SetUp() override {
    // The base fixture comes first because the layer below is added to its board.
    ColourCounterKinds::SetUp();
    // The layer is autoreleased, so it must be given a parent before the pool lets it go. The
    // assertion stands between so that a layer that failed to build is not added.
    layer = engine::createAutoreleased<LayerGameplay>();
    ASSERT_NE(layer, nullptr);
    board->addChild(layer);
    underLayer = engine::Node::create();
    // The low order of -100 draws this node beneath the layer's other children, and the layer is
    // then told to use it for pictures that belong under the bubbles.
    layer->addChild(underLayer, -100);
    layer->underLayer = underLayer;
    // A scale other than 1 lets the test see that the crack takes its size from the layer and does
    // not just keep its default.
    layer->bubbleScale = 0.75f;
  }
  // A cracking bubble as the play board lays it: its crack goes on the board's under-layer.
  CrackingBubble* makeCracking() {
    auto* cracking = make<CrackingBubble>(T::Cracking);
    // The bubble is put on the board by make() before its outer look is attached. Without this
    // second call the crack would not be placed on the under-layer by this fixture.
    if (cracking != nullptr) layer->attachOuterLooks(cracking);
    return cracking;
  }
  // Both pointers are plain references into the node tree: the board holds the layer and the layer
  // holds the under-layer, so nothing is freed here.
  LayerGameplay* layer = nullptr;
  engine::Node* underLayer = nullptr;
};

TEST_F(CrackingKind, CrackPictureLiesUnderTheBoardAndFollowsTheBubble) {
  auto* cracking = makeCracking();
  ASSERT_TRUE(cracking->crackNode);
  // The crack is not a child of the bubble, so the bubble's position, rotation and removal do not
  // reach it by themselves. The rest of this test checks that each is carried over.
  EXPECT_EQ(cracking->crackNode->getParent(), underLayer);
  EXPECT_FLOAT_EQ(cracking->crackNode->getScaleX(), 0.75f);
  ASSERT_TRUE(cracking->crackTimeline);
  EXPECT_EQ(cracking->crackTimeline->getTarget(), cracking->crackNode.get());

  cracking->setPosition(200, 300);
  cracking->overlayNode->setPosition(4, -6);
  // The crack takes the sum of the bubble's and the overlay's positions, 200 + 4 and 300 - 6. It
  // follows while frames run, so one tick has to pass before it can be compared.
  tick(1);
  EXPECT_EQ(cracking->crackNode->getPosition(), engine::Vec2(204, 294));

  cracking->angle = 60;
  cracking->refresh();
  EXPECT_FLOAT_EQ(cracking->overlayNode->getRotation(), 60.0f);
  EXPECT_FLOAT_EQ(cracking->crackNode->getRotation(), 60.0f);

  // The picture goes with the bubble.
  EXPECT_EQ(underLayer->getChildren().size(), 1u);
  // Only the bubble is removed, and the under-layer must be empty at once, with no tick in
  // between. A crack left behind would stay on the board with nothing to remove it.
  cracking->removeFromParent();
  EXPECT_TRUE(underLayer->getChildren().empty());
}

TEST_F(CrackingKind, EachHitCracksFurtherAndTheThirdBreaks) {
  struct Case {
    int stage;
    bool breaks;
    int bodyFrom, bodyTo;  // -1: no animation
    bool crackPlays;
  };
  // A stage of -1 is raised to 0 without a crack or an animation. Stages 0 and 1 play the next 30
  // frames of the body and the crack. From stage 2 on the hit breaks the plank and starts no
  // animation, and the stage still goes up by one.
  const Case cases[] = {{-1, false, -1, -1, false},
                        {0, false, 0, 30, true},
                        {1, false, 30, 60, true},
                        {2, true, -1, -1, false},
                        {3, true, -1, -1, false}};
  for (const Case& c : cases) {
    auto* cracking = makeCracking();
    cracking->stage = c.stage;
    // The refresh sets the resting pose of the given stage before the hit, so an animation seen
    // afterwards was started by crack().
    cracking->refresh();
    EXPECT_EQ(cracking->crack(), c.breaks) << c.stage;
    EXPECT_EQ(cracking->stage, c.stage + 1);
    EXPECT_EQ(cracking->kindTimeline->isPlaying(), c.bodyFrom >= 0) << c.stage;
    if (c.bodyFrom >= 0) {
      EXPECT_EQ(cracking->kindTimeline->getStartFrame(), c.bodyFrom);
      EXPECT_EQ(cracking->kindTimeline->getEndFrame(), c.bodyTo);
    }
    EXPECT_EQ(cracking->crackTimeline->isPlaying(), c.crackPlays) << c.stage;
  }
  // The stage poses: 0, 30, 60 and 60 beyond; a negative stage leaves the pose.
  for (auto [stage, frame] : std::vector<std::pair<int, int>>{{0, 0}, {1, 30}, {2, 60}, {5, 60}}) {
    auto* cracking = makeCracking();
    cracking->stage = stage;
    cracking->refresh();
    EXPECT_EQ(cracking->kindTimeline->getCurrentFrame(), frame) << stage;
  }
}

TEST_F(ColourCounterKinds, CrackingBubbleWithoutAPlayLayerHasNoCrackPicture) {
  // This uses the fixture without a layer, and the check makes sure no layer from elsewhere is
  // registered, since otherwise a crack picture could be made after all.
  ASSERT_EQ(LayerGameplay::instance, nullptr);
  // The capture begins before the bubble is made, so a message logged during creation, refresh,
  // hit or ticks would be found. Missing a play layer is an ordinary state here and must stay
  // silent.
  testing_support::LogCapture log;
  auto* cracking = make<CrackingBubble>(T::Cracking);
  ASSERT_NE(cracking, nullptr);
  EXPECT_FALSE(cracking->crackNode);
  cracking->stage = 1;
  cracking->refresh();
  // The hit still has to be counted and answered with no picture to play: at stage 1 the plank
  // does not break.
  EXPECT_FALSE(cracking->crack());
  // The per-frame following of the bubble must cope with there being no crack to move.
  tick(2);
  EXPECT_TRUE(log.lines().empty()) << log.all();
}

// --- Toggles ------------------------------------------------------------------------

TEST_F(ColourCounterKinds, BeamEmitterShowsItsBeamOnlyWhileOn) {
  struct Case {
    bool on;
    int angle;
    int beamLength;
    int shown;
    float baseScaleY;
  };
  // A length of 25 lights 20 segments and -4 lights none, and an emitter that is off lights none
  // whatever its length. The base is mirrored at 180 but not at 240, unlike the line blaster,
  // which also flips at 120 and 240.
  const Case cases[] = {{true, 0, 3, 3, 1},   {false, 0, 3, 0, 1},    {true, 180, 20, 20, -1},
                        {true, 240, 0, 0, 1}, {true, 300, 25, 20, 1}, {true, 300, -4, 0, 1}};
  for (const Case& c : cases) {
    auto* toggle = make<ToggleBubble>(T::Toggle);
    toggle->on = c.on;
    toggle->angle = c.angle;
    toggle->beamLength = c.beamLength;
    toggle->refresh();
    int shown = 0;
    for (int i = 0; i < ToggleBubble::kBeamSegmentCount; ++i) {
      const bool visible = toggle->beamSegments[static_cast<std::size_t>(i)]->isVisible();
      EXPECT_EQ(visible, i < c.shown) << c.beamLength << " segment " << i;
      // A visible segment adds one. The sum guards against a lit count that the segment loop could
      // not reach.
      shown += visible;
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_FLOAT_EQ(toggle->overlayNode->getRotation(), static_cast<float>(c.angle));
    EXPECT_FLOAT_EQ(toggle->beamBase->getScaleY(), c.baseScaleY) << c.angle;
    EXPECT_EQ(toggle->kindTimeline->isPlaying(), c.on);
    if (c.on) {
      EXPECT_EQ(toggle->kindTimeline->getStartFrame(), 10);
      EXPECT_EQ(toggle->kindTimeline->getEndFrame(), 70);
    } else {
      // Being off means resting on frame 0 and not merely stopping wherever the loop happened to
      // be.
      EXPECT_EQ(toggle->kindTimeline->getCurrentFrame(), 0);
    }
  }
}

TEST_F(ColourCounterKinds, OnlySwitchingEmittersToggle) {
  for (int mode : {ToggleBubble::kFixedMode, ToggleBubble::kSwitchingMode}) {
    auto* toggle = make<ToggleBubble>(T::Toggle);
    toggle->mode = mode;
    toggle->on = true;
    // With a length of 2 the first segment is visible just when the emitter is on, so it can stand
    // for the whole beam below.
    toggle->beamLength = 2;
    toggle->refresh();
    toggle->toggle();
    EXPECT_EQ(toggle->on, mode == ToggleBubble::kFixedMode) << mode;
    // No refresh() is called after toggle(), so the switch must update the beam itself.
    EXPECT_EQ(toggle->beamSegments[0]->isVisible(), toggle->on) << mode;
    // A switching emitter is turned back on by the second call and a fixed one was on throughout,
    // so both end in the same state.
    toggle->toggle();
    EXPECT_TRUE(toggle->on);
  }
}

TEST_F(ColourCounterKinds, ThornToggleTurnLoopsUntilTheNextIdleStir) {
  // The idle wait is 3, 4 or 5 s, drawn once per bubble.
  std::set<int> waits;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    engine::Random::seed(seed);
    // The test takes the draw itself to learn the wait, then seeds again so that the bubble gets
    // the same number. This works as long as the wait is the bubble's first draw.
    const int wait = engine::Random::next() % 3 + 3;
    waits.insert(wait);
    engine::Random::seed(seed);
    auto* thorns = make<ThornToggleBubble>(T::ThornToggle);
    thorns->thornsOut = true;
    thorns->refresh();
    // Thorns that are out rest on frame 30, the last frame of the going-out turn, so the turn ends
    // in the pose that refresh() sets.
    EXPECT_EQ(thorns->kindTimeline->getCurrentFrame(), 30);
    EXPECT_FALSE(thorns->kindTimeline->isPlaying());

    thorns->toggle();  // going in: the switching loop, then thorns in
    EXPECT_FALSE(thorns->thornsOut);
    engine::Timeline* timeline = thorns->kindTimeline.get();
    EXPECT_EQ(timeline->getStartFrame(), 80);
    EXPECT_EQ(timeline->getEndFrame(), 110);
    // For a wait of 3 s the stir is due at tick 180. The loop is checked at 178 and the stir at
    // 182, allowing two ticks either way.
    tick(wait * 60 - 2);
    EXPECT_TRUE(timeline->isPlaying()) << "the loop runs on";
    EXPECT_EQ(timeline->getStartFrame(), 80);
    tick(4);
    EXPECT_EQ(timeline->getStartFrame(), 110) << "the stir of thorns in";
    EXPECT_EQ(timeline->getEndFrame(), 155);
    // The stir covers 45 frames, from 110 to 155, so 50 ticks run past its end. A loop would still
    // be playing then.
    tick(50);
    EXPECT_FALSE(timeline->isPlaying()) << "a stir plays once";

    thorns->toggle();  // going out
    EXPECT_TRUE(thorns->thornsOut);
    EXPECT_EQ(timeline->getStartFrame(), 0);
    EXPECT_EQ(timeline->getEndFrame(), 30);
    // Unlike the counter's warning, this turn is not protected: a refresh jumps straight to the
    // resting pose, frame 30, even though the turn has only just begun.
    thorns->refresh();
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    // The bubble is removed before the next seed is tried, so that its idle timer does not run on
    // beside the next one.
    thorns->removeFromParent();
  }
  // The twelve seeds must have covered all three waits. If they had not, the timing checks above
  // would prove less than they seem to.
  EXPECT_EQ(waits, (std::set<int>{3, 4, 5}));
}

TEST_F(ColourCounterKinds, FlipBubbleTurnsItsSignWithTheEffectOfTheSideItLeaves) {
  auto* flip = make<FlipBubble>(T::Flip);
  flip->refresh();
  EXPECT_EQ(frameOf(flip->signSprite.get()), "begin/moscow/poss_profile.png");
  flip->flipDirection();
  EXPECT_EQ(flip->direction, -1);
  EXPECT_EQ(frameOf(flip->signSprite.get()), "begin/moscow/poss_nonumber.png");
  std::vector<engine::Node*> effects = quillow::test::unnamedLayouts(flip->overlayNode.get());
  ASSERT_EQ(effects.size(), 1u);
  // The effect is named after the sign it ends on, so leaving plus plays the turn to minus.
  EXPECT_NE(effects[0]->getChildByName("turn_to_minus"), nullptr);
  // The first effect must be gone by now, because the next check expects exactly one effect on the
  // overlay again.
  tick(30);
  flip->flipDirection();
  EXPECT_EQ(flip->direction, 1);
  EXPECT_EQ(frameOf(flip->signSprite.get()), "begin/moscow/poss_profile.png");
  effects = quillow::test::unnamedLayouts(flip->overlayNode.get());
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_NE(effects[0]->getChildByName("turn_to_plus"), nullptr);
  // Any direction but 1 shows the minus sign.
  flip->direction = 3;
  flip->refresh();
  EXPECT_EQ(frameOf(flip->signSprite.get()), "begin/moscow/poss_nonumber.png");
}

// --- Factory settings -----------------------------------------------------------------

using ColourCounterFactories = BubbleFactoryTest;

TEST_F(ColourCounterFactories, CompactCodesGiveTheCounterAndToggleSettings) {
  // This is a static value shared with other tests, so it is kept here and put back after the
  // loop.
  const int savedHeight = LevelStore::cy;
  LevelStore::cy = 20;
  struct Case {
    int code;
    int row;
    std::function<void(Bubble*)> check;
  };
  // Each helper returns a check for one row. The expected values are captured by copy, because the
  // returned function runs long after the helper's parameters are gone.
  auto thorns = [](bool out) {
    return [out](Bubble* b) { EXPECT_EQ(dynamic_cast<ThornToggleBubble*>(b)->thornsOut, out); };
  };
  auto live = [](int value) {
    return [value](Bubble* b) { EXPECT_EQ(dynamic_cast<LiveCounterBubble*>(b)->live, value); };
  };
  auto counter = [](int count, bool armed) {
    return [count, armed](Bubble* b) {
      auto* c = dynamic_cast<CounterBubble*>(b);
      EXPECT_EQ(c->count, count);
      EXPECT_EQ(c->armed, armed);
    };
  };
  auto cracking = [](int stage, int angle) {
    return [stage, angle](Bubble* b) {
      auto* c = dynamic_cast<CrackingBubble*>(b);
      EXPECT_EQ(c->stage, stage);
      EXPECT_EQ(c->angle, angle);
    };
  };
  auto toggle = [](bool on, int angle, int mode) {
    return [on, angle, mode](Bubble* b) {
      auto* t = dynamic_cast<ToggleBubble*>(b);
      EXPECT_EQ(t->on, on);
      EXPECT_EQ(t->angle, angle);
      EXPECT_EQ(t->mode, mode);
    };
  };
  // With cy at 20, row 12 gives 20 - 1 - 12 = 7 and starts awake, while row 11 gives 8 and starts
  // asleep. The counter's edge lies between rows 7 and 8. The cracking codes come in threes for
  // each angle and count the stage down: 137 is stage 2 and 139 stage 0, both at -60.
  const Case cases[] = {
      {84, 3, thorns(true)},
      {85, 3, thorns(false)},
      // The live counter starts awake in the lowest eight rows (cy - 1 - row up to 7).
      {115, 12, live(1)},
      {115, 19, live(1)},
      {115, 11, live(-2)},
      {115, 0, live(-2)},
      // Counters count 133 - code; those in the top eight rows start armed.
      {124, 7, counter(9, true)},
      {129, 8, counter(4, false)},
      {126, 0, counter(7, true)},
      {137, 2, cracking(2, -60)},
      {139, 2, cracking(0, -60)},
      {140, 2, cracking(2, 0)},
      {142, 2, cracking(0, 0)},
      {143, 2, cracking(2, 60)},
      {145, 2, cracking(0, 60)},
      {173, 1, toggle(true, 0, 2)},
      {174, 1, toggle(true, 300, 2)},
      {175, 1, toggle(true, 240, 2)},
      {176, 1, toggle(true, 180, 2)},
      {177, 1, toggle(false, 0, 2)},
      {180, 1, toggle(false, 180, 2)},
      {181, 1, toggle(true, 0, 1)},
      {182, 1, toggle(true, 300, 1)},
      {184, 1, toggle(true, 180, 1)},
  };
  for (const Case& c : cases) {
    // The rows share one loop body, so the trace names the code and the row in each failure,
    // including those raised inside a check.
    SCOPED_TRACE("code " + std::to_string(c.code) + " row " + std::to_string(c.row));
    Bubble* bubble = Bubble::createFromCodesExt(c.code, 0, -1, 0, -1, 0, c.row);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubbleLabels(bubble).empty());
    c.check(bubble);
  }
  LevelStore::cy = savedHeight;
}

TEST_F(ColourCounterFactories, CompactColouredKindsTakeTheCellsColour) {
  struct Case {
    int code, extra, colourCode;
    T kind;
    C colour;
  };
  // For coloured cells the code gives the colour and the extra code the kind, so 132 makes a fish
  // whether the cell is green or purple. The mirror part instead reads the separate colour code,
  // whose numbers differ from the colour values: 0 gives blue.
  const Case cases[] = {
      {1, 158, -1, T::ColourToken, C::Red},
      {2, 157, -1, T::Paint, C::Yellow},
      {3, 132, -1, T::ColourFish, C::Green},
      {69, 132, -1, T::ColourFish, C::Purple},
      {203, 0, 0, T::MirrorBossPart, C::Blue},
      {203, 0, 3, T::MirrorBossPart, C::Green},
      // Colour codes above 6 give the part no colour.
      {203, 0, 7, T::MirrorBossPart, C::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code) + "/" + std::to_string(c.extra) + "/" + std::to_string(c.colourCode));
    // The draws are fixed for each row, so a random number taken while the bubble is built cannot
    // change the result.
    setDraws({0, 0, 0});
    Bubble* bubble = Bubble::createFromCodesExt(c.code, c.extra, c.colourCode, 0, -1, 0, 0);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->kind, static_cast<int>(c.kind));
    // The colour is read from the class's own field because color() answers None for the pot and
    // the token. The cast that fits the bubble fills it in, and None stays if none does.
    BubbleColors own = C::None;
    if (auto* token = dynamic_cast<ColourTokenBubble*>(bubble)) own = token->colour;
    if (auto* paint = dynamic_cast<PaintBubble*>(bubble)) own = paint->colour;
    if (auto* fish = dynamic_cast<ColourFishBubble*>(bubble)) own = fish->colour;
    if (auto* part = dynamic_cast<MirrorBossPartBubble*>(bubble)) own = part->colour;
    EXPECT_EQ(own, c.colour);
    EXPECT_TRUE(bubbleLabels(bubble).empty());
  }
  // A random-colour cell with the pot's extra code makes a pot of the drawn colour.
  setPalette({C::Red, C::Yellow, C::Green});
  // The first draw of 2 picks the third colour of the palette, green.
  setDraws({2, 0});
  auto* pot = dynamic_cast<PaintBubble*>(Bubble::createFromCodesExt(27, 157, -1, 0, -1, 0, 0));
  ASSERT_NE(pot, nullptr);
  EXPECT_EQ(pot->colour, C::Green);
  EXPECT_TRUE(pot->hasAttachment(BubbleAttachment::RandomColour));
}

TEST_F(ColourCounterFactories, KeywordAndConfigCellsSetTheFlipSign) {
  // Zero stands for a missing bubble or one of another class. It is neither sign, so such a cell
  // cannot pass for a flip bubble.
  auto directionOf = [](Bubble* bubble) {
    auto* flip = dynamic_cast<FlipBubble*>(bubble);
    return flip == nullptr ? 0 : flip->direction;
  };
  EXPECT_EQ(directionOf(Bubble::createFromCodes(25, 0, 1, 1)), 1);
  EXPECT_EQ(directionOf(Bubble::createFromCodes(27, 0, 1, 1)), -1);
  EXPECT_EQ(dynamic_cast<CountdownBubble*>(Bubble::createFromCodes(26, 0, 1, 1))->count, 5);
  EXPECT_EQ(Bubble::createFromCodes(42, 0, 1, 1)->kind, static_cast<int>(T::ColourFlower));

  BubbleConfigData record;
  record.type = static_cast<int>(T::Flip);
  // A parameter of 0 gives plus and 1 gives minus. Another value, here 7, leaves the sign to
  // chance, so 24 seeded cells must show both.
  record.param = 0;
  EXPECT_EQ(directionOf(Bubble::createFromConfig(record)), 1);
  record.param = 1;
  EXPECT_EQ(directionOf(Bubble::createFromConfig(record)), -1);
  std::set<int> drawn;
  engine::Random::seed(5);
  for (int i = 0; i < 24; ++i) {
    record.param = 7;
    drawn.insert(directionOf(Bubble::createFromConfig(record)));
  }
  EXPECT_EQ(drawn, (std::set<int>{-1, 1}));
}

TEST_F(ColourCounterFactories, ConfigCellsMakeTheColourKindsOfTheFormat) {
  struct Case {
    T kind;
    C colour;  // as the normal-bubble fields hold it
  };
  for (const Case& c : {Case{T::ColourFlower, C::None}, Case{T::Countdown, C::None}, Case{T::ColourCar, C::Red}}) {
    BubbleConfigData record;
    record.type = static_cast<int>(c.kind);
    // The record asks for colour 4, which is blue, yet the car must come out red and the other two
    // without a colour: these kinds start with their own colour and do not take the record's.
    record.color = 4;
    Bubble* bubble = Bubble::createFromConfig(record);
    ASSERT_NE(bubble, nullptr) << static_cast<int>(c.kind);
    EXPECT_EQ(describeBubble(bubble).colour, static_cast<int>(c.colour)) << static_cast<int>(c.kind);
  }
  // Kinds the format does not hold give nothing.
  for (T kind : {T::MagicBall, T::Ice, T::ColourFish, T::Paint, T::ColourToken, T::Counter, T::Cracking, T::Toggle,
                 T::ThornToggle, T::LiveCounter, T::MirrorBossPart}) {
    // The record is filled with nothing but the type, so the null result comes from the kind and
    // not from a bad value in another field.
    BubbleConfigData record;
    record.type = static_cast<int>(kind);
    EXPECT_EQ(Bubble::createFromConfig(record), nullptr) << static_cast<int>(kind);
  }
}

}  // namespace
