// The normal bubble's own look: colour picture and phantom, second colour,
// dirt and lantern, gem or tibbo figure, glowworms, crown, cover, fill booster,
// iron chain and tickets; isPlain and the gem node.
#include "game/bubbles/kinds/normal_bubble.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "engine/system/random.h"
#include "game/bubbles/tibbo_bubble_figure.h"
#include "game/level/level_store.h"
#include "tests/game/bubbles/bubble_look_support.h"

namespace {

using quillow::test::childLine;
using quillow::test::childNames;
using quillow::test::countOf;
using quillow::test::makeNormal;
using Change = std::function<void(NormalBubble&)>;

constexpr BubbleColors kRed = BubbleColors::Red;
constexpr BubbleColors kGreen = BubbleColors::Green;
constexpr BubbleColors kBlue = BubbleColors::Blue;
// None of the rows in the colour-picture test expects this frame, so finding it after a refresh
// proves that the picture was left alone.
constexpr const char* kSentinelFrame = "begin/moscow/poss_crtp.png";
// Level 25 lies in the twenties, where a gem is drawn as a picture with a glint; level 15 lies in
// the tens, where it becomes a tibbo figure.
constexpr int kEvenDecadeLevel = 25;
constexpr int kOddDecadeLevel = 15;
// The gem pictures of colours 1 to 8.
const char* const kGemPictures[] = {"poss_rainfall",    "poss_composite", "poss_defer",  "poss_bed",
                                    "poss_performance", "poss_hi",        "poss_status", "poss_adult"};

// Fixture for the look tests. A test sets fields on a bubble, calls refresh and then reads the
// body's children, because the fields by themselves do not change what is drawn.
class NormalBubbleLook : public quillow::test::LookFixture {
 protected:
  void SetUp() override {
    LookFixture::SetUp();
    // The level decides which form a gem takes, so it is set for every test, after the base class
    // has prepared its state. The odd-decade test overrides it.
    LevelStore::setCurrentLevel(kEvenDecadeLevel);
  }
  NormalBubble* make(BubbleColors colour, BubbleColors second = BubbleColors::None) {
    return onBoard(makeNormal(colour, second));
  }
  // A missing sprite gives an empty name, so a comparison fails with a message instead of a crash.
  static std::string frameOf(const engine::Sprite* sprite) { return sprite ? sprite->getSpriteFrameName() : ""; }
};

// No refresh is called here: creation alone must leave a complete bubble, with its body attached
// and its colour picture set.
TEST_F(NormalBubbleLook, CreateBuildsTheBodyAndShowsTheColour) {
  NormalBubble* bubble = NormalBubble::create(BubbleColors::Purple);
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->kind, 1);
  ASSERT_TRUE(bubble->overlayNode);
  EXPECT_EQ(bubble->overlayNode->getParent(), bubble);
  ASSERT_TRUE(bubble->colourSprite);
  EXPECT_EQ(bubble->colourSprite->getName(), "Sprite_colour");
  EXPECT_EQ(frameOf(bubble->colourSprite.get()), "begin/moscow/appe_in_place.png");
  EXPECT_FLOAT_EQ(bubble->markDelay, -1.0f);
  EXPECT_EQ(bubble->secondColour, BubbleColors::None);
  EXPECT_EQ(bubble->getLocalZOrder(), 0);
  EXPECT_TRUE(bubble->isPlain());
}

// The picture is set on a sentinel first, so "no change" shows.
TEST_F(NormalBubbleLook, ColourPictureByColourAndPhantomState) {
  struct Case {
    int colour;
    int phantom;
    const char* frame;  // null: left as it was
    int opacity;        // 77: left as it was
  };
  // Opacity is written just in some cases. Colour 1 sets it with or without a phantom state, and
  // state 2 sets 128 for most colours, while 7 and 9 leave it alone even then. Colours 0 and 10
  // have no picture, so both the frame and the opacity stay as they were.
  const Case cases[] = {
      {1, -1, "begin/moscow/appe_suspend.png", 255},
      {1, 1, "begin/moscow/appe_air.png", 255},
      {1, 2, "begin/moscow/appe_air.png", 128},
      {2, -1, "begin/moscow/appe_busy.png", 77},
      {2, 2, "begin/moscow/appe_fix.png", 128},
      {3, 1, "begin/moscow/appe_just.png", 77},
      {4, 2, "begin/moscow/appe_digital.png", 128},
      {5, 1, "begin/moscow/appe_sealed.png", 77},
      {6, 2, "begin/moscow/appe_subset.png", 128},
      {7, 2, "begin/moscow/appe_override.png", 77},
      {8, 1, "begin/moscow/appe_only.png", 77},
      {9, -1, "begin/moscow/appe_poi.png", 77},
      {9, 2, "begin/moscow/appe_poi.png", 77},
      {0, -1, nullptr, 77},
      {10, 2, nullptr, 77},
  };
  for (const Case& c : cases) {
    NormalBubble* bubble = make(static_cast<BubbleColors>(c.colour));
    ASSERT_TRUE(bubble->colourSprite);
    bubble->colourSprite->setSpriteFrame(kSentinelFrame);
    // 77 matches none of the opacities the code sets (255 and 128), so it works as a sentinel in
    // the same way as the frame.
    bubble->colourSprite->setOpacity(77);
    bubble->phantomState = c.phantom;
    bubble->refresh();
    EXPECT_EQ(frameOf(bubble->colourSprite.get()), c.frame ? c.frame : kSentinelFrame) << c.colour << " " << c.phantom;
    EXPECT_EQ(bubble->colourSprite->getOpacity(), c.opacity) << c.colour << " " << c.phantom;
  }
}

TEST_F(NormalBubbleLook, SecondColourOverlayIsMadeChangedAndRemoved) {
  NormalBubble* bubble = make(kRed, kBlue);
  bubble->refresh();
  ASSERT_TRUE(bubble->secondColourNode);
  // The raw pointer is kept to compare identity: changing the second colour must swap the picture
  // inside the same node, not build another node.
  engine::Node* node = bubble->secondColourNode.get();
  EXPECT_EQ(node->getName(), "TopMerge");
  EXPECT_EQ(node->getParent(), bubble->overlayNode.get());
  EXPECT_EQ(node->getLocalZOrder(), 0);
  EXPECT_EQ(frameOf(bubble->secondColourSprite.get()), "begin/moscow/appe_brightly.png");

  bubble->secondColour = BubbleColors::Orange;
  bubble->refresh();
  EXPECT_EQ(bubble->secondColourNode.get(), node) << "a new second colour keeps the node";
  EXPECT_EQ(frameOf(bubble->secondColourSprite.get()), "begin/moscow/poss_edi.png");
  EXPECT_EQ(countOf(childNames(bubble->overlayNode.get()), "TopMerge"), 1);

  // Setting the colour to None has to clear both references as well as the child. A sprite
  // reference left behind would point at a picture that is no longer on the bubble.
  bubble->secondColour = BubbleColors::None;
  bubble->refresh();
  EXPECT_FALSE(bubble->secondColourNode);
  EXPECT_FALSE(bubble->secondColourSprite);
  EXPECT_EQ(countOf(childNames(bubble->overlayNode.get()), "TopMerge"), 0);

  // Level sets 3 and 4 use the wide board's layout (its sample half picture is drawn 1.1 wide).
  for (int levelSet : {0, 3, 4}) {
    // The level set is read when the overlay is made, so each round sets the statics first and
    // then builds a fresh bubble.
    LevelStore::levelSet = levelSet;
    Bubble::bubbleSet = 1;
    NormalBubble* other = make(kGreen, BubbleColors::Cyan);
    other->refresh();
    ASSERT_TRUE(other->secondColourSprite) << levelSet;
    // The width of 1.1 comes from the sample layout and tells which of the two layouts was loaded;
    // the frame check below confirms that the picture changes with it.
    EXPECT_FLOAT_EQ(other->secondColourSprite->getScaleX(), levelSet == 0 ? 1.0f : 1.1f) << levelSet;
    EXPECT_EQ(frameOf(other->secondColourSprite.get()),
              levelSet == 0 ? "begin/moscow/spend/xslt_complain.png" : "begin/moscow/spend/xslt_august.png");
  }
}

TEST_F(NormalBubbleLook, DirtHidesTheColourLanternReplacesIt) {
  struct Case {
    const char* what;
    BubbleColors colour;
    bool dirt, lantern, gem;
    bool colourShown;
    const char* lanternPicture;  // null: no lantern overlay
  };
  // Dirt outranks the lantern: with both set, no lantern is made. A gem outranks both in one
  // respect, as the colour picture, which then shows the gem, stays visible under either.
  const Case cases[] = {
      {"plain", kGreen, false, false, false, true, nullptr},
      {"dirt", kGreen, true, false, false, false, nullptr},
      {"lantern", kGreen, false, true, false, false, "begin/moscow/appe_subroutine.png"},
      {"lantern, pink", BubbleColors::Pink, false, true, false, false, "begin/moscow/appe_skeleton.png"},
      {"lantern, orange keeps the layout's picture", BubbleColors::Orange, false, true, false, false,
       "begin/moscow/appe_mirror.png"},
      {"dirt and lantern: no lantern", kGreen, true, true, false, false, nullptr},
      {"gem under dirt shows", kGreen, true, false, true, true, nullptr},
      {"gem under a lantern shows", kGreen, false, true, true, true, "begin/moscow/appe_subroutine.png"},
  };
  for (const Case& c : cases) {
    NormalBubble* bubble = make(c.colour);
    bubble->setAttachment(BubbleAttachment::Dirt, c.dirt);
    bubble->setAttachment(BubbleAttachment::Lantern, c.lantern);
    bubble->setAttachment(BubbleAttachment::Gem, c.gem);
    bubble->refresh();
    EXPECT_EQ(bubble->colourSprite->isVisible(), c.colourShown) << c.what;
    EXPECT_EQ(countOf(childNames(bubble->overlayNode.get()), "TopLantern"), c.lanternPicture ? 1 : 0) << c.what;
    if (c.lanternPicture == nullptr) continue;
    ASSERT_TRUE(bubble->lanternNode) << c.what;
    // The picture sits two levels down, in Node_lantern inside the lantern node, so its dump line
    // is searched for the expected frame.
    const std::string picture =
        quillow::test::childLine(bubble->lanternNode->getChildByName("Node_lantern"), "Sprite_lantern");
    EXPECT_NE(picture.find(std::string("frame=") + c.lanternPicture), std::string::npos) << c.what << picture;
    EXPECT_NE(childLine(bubble->overlayNode.get(), "TopLantern").find("range=0..120 playing loop"), std::string::npos);
  }

  // Taking the lantern off brings the colour back, but the overlay node is kept. Code that needs
  // to know whether a lantern is lit must therefore ask the attachment, not the node.
  NormalBubble* lit = make(kRed);
  lit->setAttachment(BubbleAttachment::Lantern, true);
  lit->refresh();
  lit->setAttachment(BubbleAttachment::Lantern, false);
  lit->refresh();
  EXPECT_TRUE(lit->colourSprite->isVisible());
  EXPECT_TRUE(lit->lanternNode) << "the lantern stays for the bubble's life";
}

TEST_F(NormalBubbleLook, GemInAnEvenDecadeShowsTheGemAndItsGlint) {
  for (int colour = 1; colour <= 8; ++colour) {
    // The array starts at colour 1, hence the colour - 1 when the expected frame is looked up.
    NormalBubble* bubble = make(static_cast<BubbleColors>(colour));
    bubble->setAttachment(BubbleAttachment::Gem, true);
    bubble->refresh();
    EXPECT_EQ(frameOf(bubble->colourSprite.get()), std::string("begin/moscow/") + kGemPictures[colour - 1] + ".png");
  }

  NormalBubble* bubble = make(kBlue);
  bubble->setAttachment(BubbleAttachment::Gem, true);
  // The test repeats the two draws that the refresh will make, in the same order: the time scale
  // first, then the wait. Seeding again with the same number lets the refresh draw the same
  // values. An extra draw in between would break the match.
  engine::Random::seed(11);
  const int timeScaleDraw = engine::Random::next();
  // The remainder runs from 0 to 29, so the wait lies between 3.1 s and 3.1 + 2.9 = 6.0 s.
  const float wait = static_cast<float>(engine::Random::next() % 30) * 0.1f + 3.1f;
  engine::Random::seed(11);
  bubble->refresh();
  // A second refresh must neither add a second gem or glint nor restart the glint; the counts
  // below check the first part.
  bubble->refresh();
  const std::vector<std::string> names = childNames(bubble->overlayNode.get());
  EXPECT_EQ(countOf(names, "Sprite_gem"), 1);
  ASSERT_EQ(countOf(names, "gemLight"), 1);
  EXPECT_NE(childLine(bubble->overlayNode.get(), "Sprite_gem").find("frame=begin/moscow/appe_poi.png"),
            std::string::npos);
  auto* light = bubble->overlayNode->getChildByName<engine::SkeletonAnimation>("gemLight");
  ASSERT_NE(light, nullptr);
  // The first draw gives one of three speeds: 0.95, 1.0 or 1.05.
  EXPECT_FLOAT_EQ(light->getTimeScale(), static_cast<float>(timeScaleDraw % 3) * 0.05f + 0.95f);
  EXPECT_EQ(bubble->tibboFigure, nullptr);

  // Hidden through the drawn wait, then one shine of 0.83 s, then hidden again; and so on.
  const int waitFrames = static_cast<int>(wait * 60);
  // These two ticks also serve as the margin for the next wait: after waitFrames more, the time is
  // just past the end of the drawn wait.
  tick(2);
  EXPECT_FALSE(light->isVisible());
  EXPECT_EQ(light->getCurrentAnimationName(), "");
  tick(waitFrames);
  EXPECT_TRUE(light->isVisible());
  EXPECT_EQ(light->getCurrentAnimationName(), "animation");
  EXPECT_FALSE(light->getCurrent(0)->getLoop());
  // A shine of 0.83 s lasts about 50 ticks, so 55 are enough to see it end.
  tick(55);
  EXPECT_FALSE(light->isVisible());
  // The loop is one wait and one shine long, so the second shine is already running at this point,
  // a few ticks after its start.
  tick(waitFrames);
  EXPECT_TRUE(light->isVisible()) << "the loop runs again with the same wait";

  bubble->setAttachment(BubbleAttachment::Gem, false);
  bubble->refresh();
  EXPECT_EQ(countOf(childNames(bubble->overlayNode.get()), "Sprite_gem"), 0);
  EXPECT_EQ(countOf(childNames(bubble->overlayNode.get()), "gemLight"), 0);
}

TEST_F(NormalBubbleLook, GemInAnOddDecadeIsATibboFigureOfTheColour) {
  // Replaces the level set by the fixture; it must come before the refresh, which chooses between
  // gem picture and figure.
  LevelStore::setCurrentLevel(kOddDecadeLevel);
  Bubble::bubbleSet = 1;
  NormalBubble* bubble = make(BubbleColors::Pink);
  bubble->setAttachment(BubbleAttachment::Gem, true);
  bubble->refresh();
  ASSERT_TRUE(bubble->tibboFigure);
  EXPECT_EQ(bubble->tibboFigure->getParent(), bubble->overlayNode.get());
  ASSERT_NE(bubble->tibboFigure->getSkinSkeleton(), nullptr);
  EXPECT_EQ(bubble->tibboFigure->getSkinSkeleton()->getAtlasFile(), "att_online/att_cold/Bubble62.atlas");
  EXPECT_EQ(frameOf(bubble->colourSprite.get()), "begin/moscow/poss_different.png");
  // The glint belongs to the picture form of the gem and must not appear beside a figure.
  EXPECT_EQ(countOf(childNames(bubble->overlayNode.get()), "gemLight"), 0);
  // A repeated refresh has to keep this very object, since a rebuilt figure would start its
  // animation again.
  TibboBubbleFigure* figure = bubble->tibboFigure.get();
  bubble->refresh();
  EXPECT_EQ(bubble->tibboFigure.get(), figure) << "made once";

  bubble->setAttachment(BubbleAttachment::Gem, false);
  bubble->refresh();
  EXPECT_FALSE(bubble->tibboFigure);
  EXPECT_EQ(bubble->overlayNode->getChildrenCount(), 1u) << "only the body picture is left";
}

TEST_F(NormalBubbleLook, GlowwormsAreMadeByCountTurnedAndHiddenByACloud) {
  NormalBubble* bubble = make(kRed);
  bubble->setAttachment(BubbleAttachment::Glowworms, true);
  bubble->glowwormCount = 3;
  bubble->refresh();
  // The glowworms are named elves0, elves1 and so on, and each is turned 50 degrees further than
  // the one before: 0, 50 and 100 for three.
  for (int i = 0; i < 3; ++i) {
    auto* glowworm = bubble->overlayNode->getChildByName<engine::SkeletonAnimation>("elves" + std::to_string(i));
    ASSERT_NE(glowworm, nullptr) << i;
    EXPECT_FLOAT_EQ(glowworm->getRotation(), static_cast<float>(i * 50)) << i;
    EXPECT_TRUE(glowworm->isVisible());
    const std::string animation = glowworm->getCurrentAnimationName();
    // Either idle animation is accepted because the choice between them is not fixed; looping is
    // required of both.
    EXPECT_TRUE(animation == "idle_2" || animation == "idle_3") << animation;
    EXPECT_TRUE(glowworm->getCurrent(0)->getLoop());
  }
  EXPECT_EQ(countOf(childNames(bubble->overlayNode.get()), "elves3"), 0);

  // A cloud hides the glowworms without removing them, so they come back with the next refresh
  // after the cloud is gone. Removing the attachment, further down, does delete the nodes.
  bubble->setAttachment(BubbleAttachment::Cloud, true);
  bubble->refresh();
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(bubble->overlayNode->getChildByName("elves" + std::to_string(i))->isVisible()) << "kept, hidden";
  bubble->setAttachment(BubbleAttachment::Cloud, false);
  bubble->refresh();
  EXPECT_TRUE(bubble->overlayNode->getChildByName("elves2")->isVisible());

  bubble->setAttachment(BubbleAttachment::Glowworms, false);
  bubble->refresh();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(bubble->overlayNode->getChildByName("elves" + std::to_string(i)), nullptr);
  EXPECT_EQ(bubble->glowwormCount, 3) << "the count stays";

  NormalBubble* single = make(kGreen);
  single->setAttachment(BubbleAttachment::Glowworms, true);
  single->refresh();
  // The test sets the attachment but no count, and one glowworm is still drawn.
  EXPECT_EQ(single->glowwormCount, 1);
  EXPECT_EQ(countOf(childNames(single->overlayNode.get()), "elves0"), 1);

  // A count beyond any level's is drawn only so far.
  NormalBubble* crowded = make(kBlue);
  crowded->setAttachment(BubbleAttachment::Glowworms, true);
  // An absurd count must not produce a node for each. The body picture is one of the 17 children
  // allowed, which leaves room for at most 16 glowworms.
  crowded->glowwormCount = 1000000;
  crowded->refresh();
  EXPECT_LE(crowded->overlayNode->getChildrenCount(), 17u);
}

TEST_F(NormalBubbleLook, CrownAndFillBoosterStayOnceMade) {
  NormalBubble* bubble = make(BubbleColors::Crown);
  bubble->setAttachment(BubbleAttachment::Crown, true);
  bubble->fillBooster = true;
  bubble->refresh();
  bubble->refresh();
  EXPECT_EQ(countOf(childNames(bubble->overlayNode.get()), "TopCrown"), 1);
  EXPECT_EQ(countOf(childNames(bubble->overlayNode.get()), "TopFillBooster"), 1);
  EXPECT_EQ(bubble->crownNode->getName(), "TopCrown");
  // Clearing the attachment and the flag has no effect on overlays that exist already: a refresh
  // adds these two but does not take them away.
  bubble->setAttachment(BubbleAttachment::Crown, false);
  bubble->fillBooster = false;
  bubble->refresh();
  EXPECT_EQ(countOf(childNames(bubble->overlayNode.get()), "TopCrown"), 1);
  EXPECT_EQ(countOf(childNames(bubble->overlayNode.get()), "TopFillBooster"), 1);
}

TEST_F(NormalBubbleLook, CoverShowsItsStageAndGrowsThroughItsTimeline) {
  NormalBubble* bubble = make(kRed);
  // Writing the state directly and refreshing jumps to the finished stage. Each stage covers 20
  // frames, so stage 2 stands on frame 40.
  bubble->coverState = 2;
  bubble->refresh();
  ASSERT_TRUE(bubble->vineNode);
  ASSERT_TRUE(bubble->coverTimeline);
  EXPECT_EQ(bubble->vineNode->getName(), "TopVine");
  EXPECT_EQ(bubble->coverTimeline->getCurrentFrame(), 40);

  NormalBubble* growing = make(kGreen);
  // Going through setCoverState plays the growth instead: stage 1 runs over frames 0 to 20, stage
  // 2 over 20 to 40, each starting where the one before ended.
  growing->setCoverState(1);
  ASSERT_TRUE(growing->coverTimeline);
  EXPECT_NE(childLine(growing->overlayNode.get(), "TopVine").find("range=0..20 playing"), std::string::npos);
  // 25 ticks are more than the 20 frames need, so the timeline must have stopped on its last frame
  // and not started over.
  tick(25);
  EXPECT_EQ(growing->coverTimeline->getCurrentFrame(), 20);
  growing->setCoverState(2);
  EXPECT_NE(childLine(growing->overlayNode.get(), "TopVine").find("range=20..40 playing"), std::string::npos);
  // A covered bubble reports no colour, although its own colour is still stored.
  EXPECT_EQ(growing->color(), BubbleColors::None);

  // A state of -1 removes the cover, and the node and its timeline have to go together, because
  // the timeline animates that node.
  growing->setCoverState(-1);
  EXPECT_FALSE(growing->vineNode);
  EXPECT_FALSE(growing->coverTimeline);
  EXPECT_EQ(countOf(childNames(growing->overlayNode.get()), "TopVine"), 0);
}

TEST_F(NormalBubbleLook, IronChainPictureAndTurnByCode) {
  struct Case {
    int code;
    const char* frame;
    float rotation;
  };
  // The sample layout's own picture is the "hardly" chain, unturned.
  const Case cases[] = {
      {16, "traf_glass", 0},         {17, "traf_glass", 60},          {18, "traf_glass", -60},
      {19, "traf_easterbunny", 0},   {20, "traf_easterbunny", 60},    {21, "traf_easterbunny", -60},
      {35, "traf_transactional", 0}, {37, "traf_transactional", -60}, {39, "traf_hardly", 60},
      {44, "traf_volatile", 0},      {46, "traf_volatile", -60},      {48, "traf_longest", 60},
      {22, "traf_hardly", 0},        {50, "traf_hardly", 0},
  };
  // Codes 16, 17 and 18 show the pattern: one picture turned by 0, 60 and -60 degrees. Codes 22
  // and 50 get a chain too, but leave the layout's picture and angle as they are.
  for (const Case& c : cases) {
    NormalBubble* bubble = make(kRed);
    bubble->ironChainCode = c.code;
    bubble->refresh();
    ASSERT_TRUE(bubble->ironChainNode) << c.code;
    EXPECT_EQ(bubble->ironChainNode->getName(), "TopIronChain");
    auto* picture = bubble->ironChainNode->getChildByName<engine::Sprite>("Sprite_main");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(frameOf(picture), std::string("begin/moscow/data/") + c.frame + ".png") << c.code;
    EXPECT_FLOAT_EQ(picture->getRotation(), c.rotation) << c.code;

    // The code is read when the chain is made. Changing it to 47 afterwards has no visible effect;
    // to show another chain, the code must pass through -1 and a refresh first.
    bubble->ironChainCode = 47;
    bubble->refresh();
    EXPECT_EQ(frameOf(picture), std::string("begin/moscow/data/") + c.frame + ".png") << "an existing chain is kept";
    bubble->ironChainCode = -1;
    bubble->refresh();
    EXPECT_FALSE(bubble->ironChainNode);
    EXPECT_EQ(countOf(childNames(bubble->overlayNode.get()), "TopIronChain"), 0);
  }
}

TEST_F(NormalBubbleLook, TicketOverlaysFollowTheirCounts) {
  struct Ticket {
    std::int32_t NormalBubble::*count;
    engine::RefPtr<engine::Node> NormalBubble::*node;
    const char* name;
  };
  // Pointers to members let one loop check the five ticket kinds, each with its own count and node
  // field. The names are compared exactly as the code spells them.
  const Ticket tickets[] = {
      {&NormalBubble::magicPairTickets, &NormalBubble::magicPairTicketNode, "NodeCardMaigcPairTicket"},
      {&NormalBubble::miniGameTickets, &NormalBubble::miniGameTicketNode, "NodeCardMiniGameTicket"},
      {&NormalBubble::mergeTickets, &NormalBubble::mergeTicketNode, "NodeCardMergeTicket"},
      {&NormalBubble::wishWheelTickets, &NormalBubble::wishWheelTicketNode, "NodeWishWheelCardTicket"},
      {&NormalBubble::treasureExpressTickets, &NormalBubble::treasureExpressTicketNode,
       "NodeTreasureExpressCardTicket"},
  };
  for (const Ticket& t : tickets) {
    NormalBubble* bubble = make(kRed);
    // A negative count is not the same as 0: it neither makes an overlay nor removes one. The test
    // tries it first without a node and later with one.
    bubble->*t.count = -1;
    bubble->refresh();
    EXPECT_FALSE(bubble->*t.node) << t.name;
    bubble->*t.count = 2;
    bubble->refresh();
    ASSERT_TRUE(bubble->*t.node) << t.name;
    engine::Node* node = (bubble->*t.node).get();
    EXPECT_EQ(node->getName(), t.name);
    // The node is scaled by 2 and its last child by 0.5, so that child is drawn at 2 x 0.5 = 1,
    // its normal size.
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
    EXPECT_EQ(node->getPosition(), engine::Vec2());
    const std::string dump = engine::dumpNodeTree(node);
    EXPECT_NE(dump.find("frame=begin/moscow/poss_crtp.png"), std::string::npos) << dump;
    EXPECT_FLOAT_EQ(node->getChildren().back()->getScaleX(), 0.5f);
    EXPECT_FALSE(bubble->isPlain()) << t.name;

    bubble->*t.count = -1;
    bubble->refresh();
    EXPECT_EQ((bubble->*t.node).get(), node) << "a negative count changes nothing";
    // Zero is the value that takes the overlay away.
    bubble->*t.count = 0;
    bubble->refresh();
    EXPECT_FALSE(bubble->*t.node) << t.name;
    EXPECT_EQ(countOf(childNames(bubble->overlayNode.get()), t.name), 0);
  }
}

TEST_F(NormalBubbleLook, SecondColourGemCrownAndChainsAtOnce) {
  Bubble::bubbleSet = 1;
  NormalBubble* bubble = make(kRed, BubbleColors::Yellow);
  bubble->setAttachment(BubbleAttachment::Gem, true);
  bubble->setAttachment(BubbleAttachment::Crown, true);
  bubble->ironChainCode = 20;
  bubble->chain = true;
  bubble->refresh();
  // The second refresh shows that no overlay is added twice when many are present at the same
  // time.
  bubble->refresh();
  const std::vector<std::string> names = childNames(bubble->overlayNode.get());
  for (const char* name :
       {"Sprite_colour", "TopMerge", "Sprite_gem", "gemLight", "TopCrown", "TopIronChain", "TopChain"})
    EXPECT_EQ(countOf(names, name), 1) << name;
  // Seven names are listed and seven children expected, so an additional, unlisted overlay would
  // fail here even though each name above is found once.
  EXPECT_EQ(names.size(), 7u);
  EXPECT_EQ(frameOf(bubble->colourSprite.get()), "begin/moscow/poss_rainfall.png");
  EXPECT_TRUE(bubble->colourSprite->isVisible());
  EXPECT_EQ(frameOf(bubble->secondColourSprite.get()), "begin/moscow/spend/xslt_geography.png");
  EXPECT_NE(engine::dumpNodeTree(bubble->ironChainNode.get()).find("traf_easterbunny"), std::string::npos);
  EXPECT_EQ(bubble->getLocalZOrder(), 0);
  EXPECT_FALSE(bubble->isPlain());
  EXPECT_TRUE(bubble->hasGem());
  EXPECT_EQ(bubble->color(), kRed) << "chain 20 does not hide the colour";
  // The bubble answers to its second colour as well, while color() keeps returning the first.
  EXPECT_TRUE(bubble->matchesColour(BubbleColors::Yellow, false, true));
}

TEST_F(NormalBubbleLook, IsPlainOnlyWithoutAnythingToDisturb) {
  struct Case {
    const char* what;
    Change setup;
    bool plain;
  };
  // Builds a setup step that switches on one attachment. The id is captured by value because the
  // returned function is run after this call has ended.
  const auto with = [](BubbleAttachment id) { return [id](NormalBubble& b) { b.setAttachment(id, true); }; };
  // The limits matter as much as the flags: tibbo state 0 and phantom state 0 are plain, state 1
  // of either is not. For tickets any count other than 0 is an obstacle, including -1, although a
  // refresh draws nothing for it.
  const Case cases[] = {
      {"bare", [](NormalBubble&) {}, true},
      {"second colour is no obstacle", [](NormalBubble& b) { b.secondColour = kBlue; }, true},
      {"cloud is no obstacle", with(BubbleAttachment::Cloud), true},
      {"ice is no obstacle", with(BubbleAttachment::Ice), true},
      {"rope is no obstacle", [](NormalBubble& b) { b.ropeState = 2; }, true},
      {"tibbo state 0", [](NormalBubble& b) { b.tibboState = 0; }, true},
      {"phantom 0", [](NormalBubble& b) { b.phantomState = 0; }, true},
      {"gem", with(BubbleAttachment::Gem), false},
      {"glowworms", with(BubbleAttachment::Glowworms), false},
      {"crown", with(BubbleAttachment::Crown), false},
      {"bee cell", with(BubbleAttachment::BeeCell), false},
      {"bee-cell core", with(BubbleAttachment::BeeCellCore), false},
      {"lantern", with(BubbleAttachment::Lantern), false},
      {"dirt", with(BubbleAttachment::Dirt), false},
      {"riding tibbo", [](NormalBubble& b) { b.tibboState = 1; }, false},
      {"minus two", [](NormalBubble& b) { b.minusTwo = true; }, false},
      {"plus two", [](NormalBubble& b) { b.plusTwo = true; }, false},
      {"moves change", [](NormalBubble& b) { b.movesChange = -1; }, false},
      {"fill booster", [](NormalBubble& b) { b.fillBooster = true; }, false},
      {"solid phantom", [](NormalBubble& b) { b.phantomState = 1; }, false},
      {"cover", [](NormalBubble& b) { b.coverState = 1; }, false},
      {"iron chain", [](NormalBubble& b) { b.ironChainCode = 19; }, false},
      {"vine chain 210", [](NormalBubble& b) { b.vineChainCode = 210; }, false},
      {"negative ticket count", [](NormalBubble& b) { b.wishWheelTickets = -1; }, false},
      {"merge ticket", [](NormalBubble& b) { b.mergeTickets = 1; }, false},
  };
  for (const Case& c : cases) {
    NormalBubble* bubble = make(kGreen);
    // No refresh follows the setup, so isPlain has to judge by the fields themselves and not by
    // the overlay nodes.
    c.setup(*bubble);
    EXPECT_EQ(bubble->isPlain(), c.plain) << c.what;
  }
}

TEST_F(NormalBubbleLook, GemNodeOfTheColour) {
  // The range goes past both ends on purpose: colours 0 and 9 to 11 have no gem and must give null
  // for the node and the timeline alike.
  for (int colour = 0; colour <= 11; ++colour) {
    NormalBubble* bubble = make(static_cast<BubbleColors>(colour));
    // The node comes back without a parent, so the caller has to hold it or add it somewhere; here
    // a reference keeps it for the checks.
    engine::RefPtr<engine::Node> node(bubble->createGemNode());
    engine::RefPtr<engine::Timeline> timeline(bubble->createGemTimeline());
    if (colour < 1 || colour > 8) {
      EXPECT_FALSE(node) << colour;
      EXPECT_FALSE(timeline) << colour;
      continue;
    }
    ASSERT_TRUE(node) << colour;
    EXPECT_TRUE(timeline) << colour;
    // The tag comes with the layout, and colour 7 uses a different one from the other seven, which
    // shows in its tag of 20.
    EXPECT_EQ(node->getTag(), colour == 7 ? 20 : 24) << colour;
    EXPECT_EQ(node->getParent(), nullptr);
    const std::string dump = engine::dumpNodeTree(node.get());
    EXPECT_NE(dump.find(std::string("frame=begin/moscow/") + kGemPictures[colour - 1]), std::string::npos)
        << colour << dump;
  }
}

}  // namespace
