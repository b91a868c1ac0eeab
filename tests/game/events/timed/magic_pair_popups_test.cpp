// The magic pair's popups around the board and the screen, and its home icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_magic_pair.h"
#include "game/events/timed/layer_magic_pair_quit.h"
#include "game/events/timed/layer_magic_pair_restart.h"
#include "game/events/timed/layer_magic_pair_shop.h"
#include "game/events/timed/magic_pair_icon.h"
#include "game/events/timed/magic_pair_popup.h"
#include "game/events/timed/node_magic_pair_board.h"
#include "game/core/game_clock.h"
#include "game/minigames/layer_mini_game_buy_complete.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/support/content_fixture.h"

namespace {

// Rounds to the nearest frame at 60 a second: 0.34 s gives 20, so the "+ 1" in the tests waits 21
// frames, just past a third of a second.
int frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

class MagicPairPopups : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    java = &platform::JavaBridgeStandIn::installFresh();
    // endTime is a static that outlives the test. Setting it to -1 makes the run's end be read
    // from the settings again.
    LayerMagicPair::endTime = -1;
    scene = runScene();
  }
  void TearDown() override {
    platform::JavaBridgeStandIn::installFresh();
    LayerMagicPair::endTime = -1;
    ContentFixture::TearDown();
  }
  // Lets 30 frames pass after adding the popup, so that it has come in before a button is tapped.
  template <class Popup>
  Popup* add(const char* name) {
    Popup* popup = Popup::create();
    scene->addChild(popup, 0, name);
    tick(frames(0.5f));
    return popup;
  }
  // A failed ASSERT leaves only this helper, so a missing button is reported and the calling test
  // goes on to its next check.
  void press(engine::Node* under, int slot) {
    engine::Node* button = findMagicPairNode(under, slot);
    ASSERT_NE(button, nullptr) << "slot " << slot;
    tapCentre(button);
  }
  bool has(const std::string& name) const { return scene->getChildByName(name) != nullptr; }
  // Keeps only the message calls, in the order they were made, so that a test can compare the ids
  // as a sequence.
  std::vector<int> messages() const {
    std::vector<int> ids;
    for (const platform::JavaCall& call : java->journal())
      if (call.kind == platform::JavaCall::Kind::Message) ids.push_back(call.id);
    return ids;
  }
  platform::JavaBridgeStandIn* java = nullptr;
  engine::Scene* scene = nullptr;
};

TEST_F(MagicPairPopups, QuitKeepsPlayingOrLeavesTheBoard) {
  const std::string board = getNameById(LayerMagicPair::kBoardSlot);
  const std::string screen = getNameById(LayerMagicPair::kScreenSlot);
  struct Case {
    const char* what;
    int slot;
    bool boardStays;
  };
  for (const Case& c : {Case{"keep playing", 1477, true}, Case{"close", 290, true}, Case{"quit", 1478, false}}) {
    scene->removeAllChildren();
    // The board is added under its slot's name, the one has looks for, and without the event
    // screen. A screen found later was therefore brought in by the popup.
    scene->addChild(NodeMagicPairBoard::create(), 0, board);
    auto* quit = add<LayerMagicPairQuit>("LayerMagicPairQuit");
    press(quit->root.get(), c.slot);
    EXPECT_EQ(has(board), c.boardStays) << c.what << ": the board goes at once on quit";
    EXPECT_FALSE(has(screen)) << c.what;
    // The popup goes in all three cases, but only quitting brings the event screen.
    tick(frames(0.34f) + 1);
    EXPECT_FALSE(has("LayerMagicPairQuit")) << c.what;
    EXPECT_EQ(has(screen), !c.boardStays) << c.what << ": the screen 1/3 s later";
  }
}

TEST_F(MagicPairPopups, BothRestartButtonsStartAtStageOneKeepingTickets) {
  for (int slot : {290, 436}) {
    scene->removeAllChildren();
    setIntSetting(kMagicPairStageKey, 8);
    setIntSetting(kMagicPairFinishKey, 1);
    setIntSetting(kMagicPairTicketsKey, 57);
    LayerMagicPair::setStageFinished(false);
    auto* screen = LayerMagicPair::create();
    scene->addChild(screen, 0, getNameById(LayerMagicPair::kScreenSlot));
    tick(2);
    auto* restart = add<LayerMagicPairRestart>("LayerMagicPairRestart");
    press(restart->root.get(), slot);
    // The fallback differs from the expected value here and on the next line, so a setting that
    // was missing would fail the check.
    EXPECT_EQ(getIntSetting(kMagicPairStageKey, 0), 1) << slot;
    EXPECT_EQ(getIntSetting(kMagicPairFinishKey, 1), 0) << slot;
    EXPECT_EQ(LayerMagicPair::getTickets(), 57) << slot;
    // At stage 8 the first chest stands open at frame 40. Frame 0 shows that the popup made the
    // screen already in the scene draw itself again.
    EXPECT_EQ(screen->chestTimelines[0]->getCurrentFrame(), 0) << "the screen redraws at stage 1";
    tick(frames(0.34f) + 1);
    EXPECT_FALSE(has("LayerMagicPairRestart"));
  }
}

TEST_F(MagicPairPopups, ShopSendsItsPacksAsMiniGamePurchasesOfTypeZero) {
  auto* shop = add<LayerMagicPairShop>("LayerMagicPairShop");
  engine::Node* packs = findMagicPairNode(shop->root.get(), 96);
  ASSERT_NE(packs, nullptr);
  for (int n = 1; n <= 3; ++n) {
    // Set to 1 before each tap, so that the 0 found afterwards must have been written by that tap.
    LayerMiniGameBuyComplete::type = 1;
    tapCentre(childBySlot(packs->getChildByName("Node" + std::to_string(n)), 608));
    EXPECT_EQ(LayerMiniGameBuyComplete::type, 0) << n;
  }
  // One message per pack in the order of the taps, and no other message in between.
  EXPECT_EQ(messages(), (std::vector<int>{76, 77, 78}));
  press(shop->root.get(), 290);
  tick(frames(0.34f) + 1);
  EXPECT_FALSE(has("LayerMagicPairShop"));
}

TEST_F(MagicPairPopups, IconShowsWhileTheRunIsOnWithTheBadgeWhenPayable) {
  struct Case {
    const char* what;
    int left;
    int tickets;
    bool shown;
    bool badge;
  };
  // Tickets decide the badge and time decides the icon: 29 is one under stage 1's cost of 30.
  // After the run the badge keeps its own visible flag, but the holder above it is hidden.
  const Case cases[] = {
      {"payable", 5000, 62, true, true},
      {"short", 5000, 29, true, false},
      {"after the run", 0, 62, false, true},
  };
  for (const Case& c : cases) {
    scene->removeAllChildren();
    // The end is stored as now plus the seconds left, so 0 means that the run ends at this very
    // second.
    setDoubleSetting(kMagicPairEndKey, static_cast<double>(getNowSecs()) + c.left);
    LayerMagicPair::endTime = -1;
    setIntSetting(kMagicPairTicketsKey, c.tickets);
    // Builds by hand the small tree that the icon binds to: a holder, in it the button, and in
    // that the badge. Both inner nodes are found by their names from the name table, so these must
    // be set before bindNode.
    engine::Node* holder = engine::Node::create();
    auto* button = engine::ui::Widget::create();
    button->setName(getNameById(385));
    holder->addChild(button);
    engine::Node* badge = engine::Node::create();
    badge->setName(getNameById(743));
    button->addChild(badge);
    scene->addChild(holder);
    MagicPairIcon* icon = MagicPairIcon::create();
    icon->bindNode(holder, scene);
    EXPECT_EQ(holder->isVisible(), c.shown) << c.what;
    EXPECT_EQ(badge->isVisible(), c.badge) << c.what;
    // Binding also puts the icon itself into the scene under this name.
    EXPECT_EQ(scene->getChildByName("MagicPairIcon"), icon);
  }
}

}  // namespace
