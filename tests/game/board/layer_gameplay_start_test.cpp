/*
 * Follows the play layer from its creation to the moment the board accepts touches: messages and
 * events sent, the slide-in, start delays per mode, the goal counter, and the lifetime of the
 * layer and its nodes. A test writes a level file where it needs one, starts the level through the
 * fixture, then advances time frame by frame and looks at the layer. Calls to the platform land in
 * a journal that each start empties first. The layer's instance pointer is shared state, so
 * several tests check when it is set and cleared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/system/file_utils.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/widget.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/cracking_bubble.h"
#include "game/bubbles/kinds/smoke_bubble.h"
#include "game/core/game_flags.h"
#include "game/core/settings.h"
#include "game/level/level_file.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_hud.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/support/asset_fixture.h"
#include "tests/support/board_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using platform::JavaCall;
using quillow::test::checkBoardInvariant;

// Twelve columns of three colours, over `rows` rows.
std::string keywordLevel(int rows, const std::string& header = "MODE 0\n") {
  // The header line selects the mode. Odd rows leave their last column empty, so they hold eleven
  // bubbles against twelve in the even ones.
  std::string text = header;
  for (int r = 0; r < rows; ++r) text += r % 2 == 0 ? "1 1 2 2 3 3 1 1 2 2 3 3\n" : "2 2 3 3 1 1 2 2 3 3 1 0\n";
  return text;
}

class PlayLayerStart : public AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    java = &platform::JavaBridgeStandIn::installFresh();
    setTallScreen(0);
    setIntSetting("a_test_bubble", 0);
    scene_ = runScene();
  }
  // The layer and the scene are let go before the director is reset, and the bridge is replaced
  // once more so that no recorded calls pass to the next test.
  void TearDown() override {
    layer_ = nullptr;
    scene_ = nullptr;
    engine::Director::getInstance()->reset();
    quillow::test::resetLevelLayout();
    platform::JavaBridgeStandIn::installFresh();
    AssetFixture::TearDown();
  }

  // A level file as the game stores it, in the test's own assets.
  void writeLevel(const std::string& name, const std::string& text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    decodeLevelBytes(bytes);  // the cipher is its own inverse
    writeAsset(name, std::string(bytes.begin(), bytes.end()));
  }
  void writeKeywordLevel(int level, const std::string& text) {
    writeLevel("holiday/topic_" + std::to_string(level) + ".data", text);
  }

  // The play layer of the level on the running scene; null when its init failed.
  LayerGameplay* start(int level) {
    // The level has to be selected before the layer is created, as the board is built during
    // creation. The journal is emptied in between, so it holds the calls of this start alone. An
    // earlier layer loses the reference in layer_ but stays a child of the scene until it is
    // removed.
    LevelStore::setCurrentLevel(level);
    java->clearJournal();
    layer_ = engine::createAutoreleased<LayerGameplay>();
    if (layer_) scene_->addChild(layer_.get());
    return layer_.get();
  }

  std::vector<JavaCall> calls(JavaCall::Kind kind) const {
    std::vector<JavaCall> out;
    for (const JavaCall& call : java->journal())
      if (call.kind == kind) out.push_back(call);
    return out;
  }

  // The gate blocks touches while it is enabled. A layer that has no gate counts as not open, so
  // waiting for it runs to the limit.
  bool boardOpen() const { return layer_->touchGate && !layer_->touchGate->isEnabled(); }
  // Frames until the board opens for touches, at most `limit`.
  int framesUntilOpen(int limit) {
    // The check comes before the tick, so a board that is open already gives 0, and -1 means it
    // was shut at every check.
    for (int frame = 0; frame < limit; ++frame) {
      if (boardOpen()) return frame;
      tick();
    }
    return -1;
  }

  platform::JavaBridgeStandIn* java = nullptr;
  engine::RefPtr<engine::Scene> scene_;
  engine::RefPtr<LayerGameplay> layer_;
};

TEST_F(PlayLayerStart, SkinSetOneWhateverTheGroup) {
  for (const int group : {0, 1, 2}) {
    setIntSetting("a_test_bubble", group);
    // Starts from a different set, so the 1 expected below must have been written by the start
    // itself.
    Bubble::bubbleSet = 2;
    ASSERT_NE(start(1), nullptr) << group;
    EXPECT_EQ(Bubble::bubbleSet, 1) << group;
  }
}

TEST_F(PlayLayerStart, LevelStartMessageFromLevelTen) {
  for (const int level : {9, 10}) {
    ASSERT_NE(start(level), nullptr) << level;
    // The whole list is compared: level 9 expects it to be empty, and any further message fails
    // the test at level 10 too.
    std::vector<JavaCall> expected;
    if (level >= 10) expected.push_back(JavaCall{JavaCall::Kind::Message, 201, 0, {}, {}});
    EXPECT_EQ(calls(JavaCall::Kind::Message), expected) << level;
  }
}

TEST_F(PlayLayerStart, PlayCountEventBelowLevel500AndTheCountIsNotStored) {
  struct Case {
    int level;
    int storedPlays;
    std::vector<JavaCall> events;
  };
  // The event's value is the level padded to three digits, then the play count with this play
  // included: level 1 without earlier plays gives 001@1, and level 499 with two stored plays gives
  // 499@3.
  const Case cases[] = {
      {499, 0, {{JavaCall::Kind::Event, 0, 0, "a_enter_play_times9", "499@1"}}},
      {499, 2, {{JavaCall::Kind::Event, 0, 0, "a_enter_play_times9", "499@3"}}},
      {1, 0, {{JavaCall::Kind::Event, 0, 0, "a_enter_play_times0", "001@1"}}},
      {500, 0, {}},
  };
  for (const Case& c : cases) {
    writeKeywordLevel(c.level, keywordLevel(4));
    setIntSetting("level_play_times", c.storedPlays);
    ASSERT_NE(start(c.level), nullptr) << c.level;
    EXPECT_EQ(LayerGameplay::levelPlayTimes, c.storedPlays + 1);
    // The default of -1 differs from every stored count used here, so a setting that vanished
    // would be noticed as well.
    EXPECT_EQ(getIntSetting("level_play_times", -1), c.storedPlays) << "not written back";
    EXPECT_EQ(calls(JavaCall::Kind::Event), c.events) << c.level;
  }
}

TEST_F(PlayLayerStart, BoardSlidesInExceptOnTheFirstLevel) {
  ASSERT_NE(start(1), nullptr);
  EXPECT_EQ(layer_->bubbleLayer->getPosition(), (engine::Vec2{0, 0}));
  writeKeywordLevel(2, keywordLevel(30));
  ASSERT_NE(start(2), nullptr);
  // From two screens up (the board is taller than one), after 0.3 s, in 1.2 s.
  EXPECT_FLOAT_EQ(layer_->bubbleLayer->getPosition().y, -2 * 1280.0f);
  // The 18 frames are the 0.3 s of waiting, during which nothing moves. The next 71 end at frame
  // 89, one short of the 90 that make up 1.5 s, so the board is still above its place; the last
  // tick brings it there.
  tick(18);
  EXPECT_FLOAT_EQ(layer_->bubbleLayer->getPosition().y, -2 * 1280.0f);
  tick(71);
  EXPECT_LT(layer_->bubbleLayer->getPosition().y, 0.0f);
  tick(1);
  EXPECT_EQ(layer_->bubbleLayer->getPosition(), (engine::Vec2{0, 0}));
  // A short board starts one board height plus one screen up.
  writeKeywordLevel(3, keywordLevel(4));
  ASSERT_NE(start(3), nullptr);
  EXPECT_FLOAT_EQ(layer_->bubbleLayer->getPosition().y, -4 * layer_->cellWidth - 1280.0f);
}

TEST_F(PlayLayerStart, VisibleRowsByScreenColumnsAndStartLine) {
  struct Case {
    bool tall;
    std::string header;
    int columns;
    int visibleRows;
  };
  // The tall screen shows one row more at either width, and ten columns show two rows fewer than
  // twelve on either screen.
  const Case cases[] = {
      {false, "MODE 0\n", 12, 11},
      {true, "MODE 0\n", 12, 12},
      {false, "MODE 0\n", 10, 9},
      {true, "MODE 0\n", 10, 10},
  };
  for (const Case& c : cases) {
    setTallScreen(c.tall ? 1 : 0);
    std::string text = c.header;
    for (int r = 0; r < 4; ++r) {
      for (int k = 0; k < c.columns; ++k) text += k > 0 ? " 1" : "1";
      text += "\n";
    }
    writeKeywordLevel(5, text);
    ASSERT_NE(start(5), nullptr);
    EXPECT_EQ(layer_->columnCount, c.columns);
    EXPECT_EQ(layer_->visibleRowLimit, c.visibleRows) << c.columns << " tall " << c.tall;
  }
  setTallScreen(0);
}

TEST_F(PlayLayerStart, VillainIntroDelaysTheStartOnTheFirstPlayOnly) {
  writeKeywordLevel(6, keywordLevel(4, "MODE 4\n"));
  struct Case {
    int storedPlays;
    int framesToOpen;  // the start, then the shooter's 1.5 s and 0.1 s more
  };
  // 2.6667 s is a little over 160 frames.
  for (const Case& c : {Case{0, 161 + 96}, Case{1, 96}}) {
    // The stored count is that of earlier plays, so 0 means a first play: the intro's 161 frames
    // and the usual 96 add up to 257. With 1 stored, the intro does not hold the start back and 96
    // remain.
    setIntSetting("level_play_times", c.storedPlays);
    ASSERT_NE(start(6), nullptr);
    EXPECT_EQ(framesUntilOpen(400), c.framesToOpen) << "plays before " << c.storedPlays;
  }
}

TEST_F(PlayLayerStart, DefeatCreatureStartsTheLevelOnceWhenItLands) {
  writeKeywordLevel(7, keywordLevel(4, "MODE 7\n"));
  ASSERT_NE(start(7), nullptr);
  ASSERT_TRUE(layer_->defeatCreatureNode);
  EXPECT_FALSE(layer_->defeatCreatureNode->isVisible());
  EXPECT_EQ(layer_->defeatCursor, kNoCell);
  // At 60 frames a second this is 90 frames of waiting and 18 of jumping.
  tick(108);  // 1.5 s wait and the 0.3 s jump
  EXPECT_TRUE(layer_->defeatCreatureNode->isVisible());
  tick(30);  // past the second step of the landing
  // The slide-in is over; the start waits to open the board.
  EXPECT_EQ(layer_->bubbleLayer->getNumberOfRunningActions(), 0u);
  EXPECT_TRUE(layer_->touchGate->isEnabled());
  // The start begins at frame 108, when the creature lands, and takes 96 more, so the board opens
  // at frame 204. As 138 have passed, 66 remain. A second start triggered by a later step of the
  // landing would shift this number.
  EXPECT_EQ(framesUntilOpen(200), 108 + 96 - 138);
}

TEST_F(PlayLayerStart, ALevelWithoutCellsGivesNoBoard) {
  // Three ways to end up without cells: level 77 gets no file from this test, level 8 gets an
  // empty one, and 851 has lines but none that places a bubble.
  writeKeywordLevel(8, "");
  writeLevel("boating/translate851", "M 0\nL 0/30\n");
  for (const int level : {77, 8, 851}) {
    // A new capture for each level, so the message has to come from that level's own start.
    testing_support::LogCapture log;
    EXPECT_EQ(start(level), nullptr) << level;
    EXPECT_TRUE(log.contains("play board: level")) << level << "\n" << log.all();
    EXPECT_EQ(LayerGameplay::instance, nullptr);
  }
  tick(5);
  // A running board keeps the pointer when another level fails to start.
  engine::RefPtr<LayerGameplay> running = start(1);
  ASSERT_TRUE(running);
  // The failed start leaves layer_ null, so the local reference is what still gives the test
  // access to the running board. The failing layer must not clear an instance pointer that belongs
  // to another one.
  EXPECT_EQ(start(8), nullptr);
  EXPECT_EQ(LayerGameplay::instance, running.get());
  running->removeFromParent();
  running = nullptr;
  tick();  // the autorelease pool lets go of it
  EXPECT_EQ(LayerGameplay::instance, nullptr);
  // A size of no columns is the reader's to refuse: the board keeps the default width.
  writeLevel("boating/translate851", "S 0/5\nB 0/8/1/0/-1/0/-1\n");
  ASSERT_NE(start(851), nullptr);
  EXPECT_GT(layer_->columnCount, 0);
}

TEST_F(PlayLayerStart, InstanceLastsAsLongAsItsLayer) {
  ASSERT_NE(start(1), nullptr);
  EXPECT_EQ(LayerGameplay::instance, layer_.get());
  tick(3);
  // Both owners have to let go, the scene as parent and the fixture's reference, before the layer
  // is destroyed and the pointer cleared.
  layer_->removeFromParent();
  layer_ = nullptr;
  EXPECT_EQ(LayerGameplay::instance, nullptr);
  EXPECT_EQ(Bubble::nodeTopRoot, nullptr);
  // A cracking bubble made now finds no board to put its crack on.
  engine::RefPtr<CrackingBubble> late = CrackingBubble::create();
  EXPECT_FALSE(late->crackNode);
  // The next level's layer takes over, and the scene's end clears it again.
  ASSERT_NE(start(1), nullptr);
  // This time the scene alone keeps the layer alive. Replacing the scene is not enough, since
  // scene_ still holds the old one; the layer goes after that reference is dropped too.
  layer_ = nullptr;
  engine::Director::getInstance()->replaceScene(engine::Scene::create());
  tick(2);
  scene_ = nullptr;
  tick(2);
  EXPECT_EQ(LayerGameplay::instance, nullptr);
}

// Puts a smoke bubble into a cell of the running board, its cloud attached as the layer's start does.
SmokeBubble* putSmoke(LayerGameplay& layer, PlateIdx cell) {
  // The clouds are attached through the layer's own pass, which takes no cell. A second call
  // therefore meets the smoke bubble placed earlier, whose cloud must be neither replaced nor
  // doubled.
  SmokeBubble* smoke = SmokeBubble::create(SmokeBubble::kCodeOnLarge);
  layer.bubbleLayer->addChild(smoke);
  layer.setBubbleAt(cell, smoke, true);
  layer.attachSmokeClouds();
  return smoke;
}

TEST_F(PlayLayerStart, SmokeCloudsGoOnTheEffectLayerOnce) {
  writeKeywordLevel(11, "MODE 0\n1 1 1 2 2 3 3 1 1 2 2 3\n");
  ASSERT_NE(start(11), nullptr);
  SmokeBubble* first = putSmoke(*layer_, PlateIdx{0, 0});
  ASSERT_TRUE(first->cloud);
  engine::Node* cloud = first->cloud.get();
  SmokeBubble* second = putSmoke(*layer_, PlateIdx{11, 0});
  EXPECT_EQ(first->cloud.get(), cloud) << "a cloud is made once";
  ASSERT_TRUE(second->cloud);
  EXPECT_EQ(cloud->getParent(), layer_->effectLayer.get());
  EXPECT_EQ(second->cloud->getParent(), layer_->effectLayer.get());
}

// A replaced cracking or smoke bubble takes its node on the board's layers along.
TEST_F(PlayLayerStart, ReplacedBubbleTakesItsOwnNodesAlong) {
  writeKeywordLevel(11, "MODE 0\n1 1 1 2 2 3 3 1 1 2 2 3\n");
  ASSERT_NE(start(11), nullptr);
  putSmoke(*layer_, PlateIdx{0, 0});
  // Held by a reference so that its fields can still be read after the board has dropped it.
  engine::RefPtr<CrackingBubble> cracking = CrackingBubble::create();
  layer_->attachOuterLooks(cracking.get());
  ASSERT_TRUE(cracking->crackNode);
  EXPECT_EQ(cracking->crackNode->getParent(), layer_->underLayer.get());
  layer_->bubbleLayer->addChild(cracking.get());
  layer_->setBubbleAt(PlateIdx{3, 0}, cracking.get(), true);
  // The bubble gives up its pointer to the crack when it is replaced, so a separate reference is
  // needed to see that the node has lost its parent. The same goes for the cloud below.
  engine::RefPtr<engine::Node> crack = cracking->crackNode;
  engine::RefPtr<SmokeBubble> smoke = dynamic_cast<SmokeBubble*>(layer_->bubbleAt(PlateIdx{0, 0}));
  ASSERT_TRUE(smoke && smoke->cloud);
  engine::RefPtr<engine::Node> cloud = smoke->cloud;
  // Column 3 replaces the cracking bubble and column 0 the smoke bubble, each with an empty one.
  for (const int column : {3, 0}) {
    Bubble* empty = Bubble::createFromCodes(0, 0, column, 0);
    layer_->bubbleLayer->addChild(empty);
    layer_->setBubbleAt(PlateIdx{column, 0}, empty, true);
  }
  EXPECT_EQ(crack->getParent(), nullptr);
  EXPECT_FALSE(cracking->crackNode);
  EXPECT_EQ(cracking->getParent(), nullptr);
  EXPECT_EQ(cloud->getParent(), nullptr);
  EXPECT_FALSE(smoke->cloud);
  EXPECT_EQ(checkBoardInvariant(*layer_, layer_->bubbleLayer.get()), "");
}

TEST_F(PlayLayerStart, GoalCounterFollowsTheMode) {
  writeKeywordLevel(11, "MODE 0\n1 1 1 2 2 3 3 1 1 2 2 3\n");
  ASSERT_NE(start(11), nullptr);
  LevelStore::defeatData.bl = 4;
  layer_->defeatThrow.bossGoal = 6;
  layer_->parkTarget = PlateIdx{2, 9};
  struct Case {
    int mode;
    bool goalReached;
    int count;
  };
  // Each mode reads another source, and the values set above differ so that a mix-up shows. Mode 1
  // gives 9, the row of the park target; mode 4 gives the 4 from the defeat data; mode 7 gives the
  // boss goal of 6. Mode 6 counts a single goal, 1 until it is reached and 0 after.
  const Case cases[] = {{0, false, 12}, {1, false, 9}, {4, false, 4}, {5, false, 0},
                        {6, false, 1},  {6, true, 0},  {7, false, 6}};
  for (const Case& c : cases) {
    // The mode is switched on the running layer, so one board serves all the cases. The goals are
    // updated before the counter that shows them.
    layer_->levelMode = c.mode;
    layer_->goalReached = c.goalReached;
    layer_->updateGoals();
    layer_->updateGoalCounter();
    EXPECT_EQ(layer_->hud->targetCount, c.count) << "mode " << c.mode;
  }
  LevelStore::defeatData = DefeatData{};
}

// With nothing but the level files, no layout, sprite or skeleton: every mode's
// board still builds, starts and opens.
TEST_F(PlayLayerStart, MissingContentIsSkipped) {
  const struct {
    int level;
    const char* header;
  } cases[] = {{12, "MODE 0\n"}, {13, "MODE 1\n"}, {14, "MODE 3\n"},
               {15, "MODE 4\n"}, {16, "MODE 6\n"}, {17, "MODE 7\n"}};
  for (const auto& c : cases) writeKeywordLevel(c.level, keywordLevel(6, c.header));
  // With no search paths and the root moved to the test's own directory, the level files written
  // just before are all that can be found.
  engine::FileUtils::getInstance()->setSearchPaths({});
  engine::FileUtils::getInstance()->setAssetRoot(assetDir());
  for (const auto& c : cases) {
    ASSERT_NE(start(c.level), nullptr) << c.header;
    EXPECT_EQ(checkBoardInvariant(*layer_, layer_->bubbleLayer.get()), "") << c.header;
    // Without layouts there is no gate, so the opening cannot be waited for. The 400 frames below
    // are more than the 257 of a first play with the villain's intro, so delayed steps get their
    // turn with the nodes absent.
    EXPECT_FALSE(layer_->touchGate);
    tick(400);
    layer_->removeFromParent();
  }
}

TEST_F(PlayLayerStart, EverySampleLevelBuildsAWholeBoard) {
  struct Case {
    int group;
    std::vector<int> levels;
  };
  const Case cases[] = {
      {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {0, {851, 852, 853, 854, 855}},
      {0, {2001, 2002, 2003, 2004, 2005}},
      {2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
  };
  for (const Case& c : cases) {
    setIntSetting("a_test_bubble", c.group);
    for (const int level : c.levels) {
      ASSERT_NE(start(level), nullptr) << level << " group " << c.group;
      EXPECT_EQ(checkBoardInvariant(*layer_, layer_->bubbleLayer.get()), "") << level << " group " << c.group;
      EXPECT_GT(layer_->columnCount, 0);
      // One frame lets the new layer run before it is removed, and the removal keeps the 39 layers
      // of this test from piling up in the scene.
      tick();
      layer_->removeFromParent();
    }
  }
}

}  // namespace
