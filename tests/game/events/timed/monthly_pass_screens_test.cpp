// The monthly pass's screens on the sample layouts: the pass's scroll, rows,
// claim buttons and glows, its close, the VIP offer's sums and tips, and the
// way from a VIP claim without VIP to the offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/localized_text.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_level_pass.h"
#include "game/events/timed/layer_monthly_pass.h"
#include "game/events/timed/layer_monthly_pass_help.h"
#include "game/events/timed/layer_monthly_pass_unlock.h"
#include "game/guide/layer_guide.h"
#include "game/home/home_popup_chooser.h"
#include "game/play/play_nodes.h"
#include "tests/support/engine_fixture.h"

namespace {

// Opens the pass, its VIP offer and its notice in a running scene, presses their buttons through
// onTouch() and checks nodes, settings and notifications. Screens take their state from the
// settings when they are created, so openPass() writes the store first and adds the layer
// afterwards. Delays are counted in ticks at this rate, and the timing tests check shortly before
// and shortly after the expected moment. The fixture counts two notifications, which shows when
// closing the pass reports to the rest of the game.
constexpr int kTicksPerSecond = 60;

// Builds a stored claim list of 30 flags joined by "*", with the first `reached` set: 9 gives nine
// "1" and then twenty-one "0". The separator is left out before the first flag, as a leading one
// would add an empty entry.
std::string allClaimed(int reached) {
  std::string text;
  for (int i = 0; i < 30; ++i) text += std::string(i ? "*" : "") + (i < reached ? "1" : "0");
  return text;
}

class MonthlyPassScreens : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Captions are compared with getStringById(), so the language table has to be loaded before a
    // screen is created.
    loadLanguageTable();
    auto* center = engine::NotificationCenter::getInstance();
    // Both callbacks capture this fixture, so TearDown() must remove them before the object goes
    // away.
    center->addObserver(this, kNotificationCheckShowLayer, [this](engine::Ref*) { ++checks; });
    center->addObserver(this, kNotificationUpdateFarmPassIcon, [this](engine::Ref*) { ++farmIconUpdates; });
  }
  void TearDown() override {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Director::getInstance()->reset();
    EngineFixture::TearDown();
  }
  // Each call runs a new scene, and `scene` then points to the latest one. Claims left out are
  // stored as empty strings, so nothing carries over from an earlier call in the same test.
  LayerMonthlyPass* openPass(int won, bool vip, const std::string& claimed = "", const std::string& vipClaimed = "") {
    setIntSetting("monthly_finished_level", won);
    setIntSetting("monthly_vip", vip ? 1 : 0);
    setStringSetting("monthly_collected", claimed);
    setStringSetting("monthly_collected_vip", vipClaimed);
    scene = runScene();
    LayerMonthlyPass* pass = LayerMonthlyPass::create();
    scene->addChild(pass, 0, "LayerMonthlyPass");
    return pass;
  }
  // Sends a whole tap, BEGAN and then ENDED, straight to the owner's handler without hit testing,
  // so a layer lying on top doesn't block it. A null node fails the test, but the ASSERT returns
  // only from this helper and the caller runs on.
  template <typename T>
  static void press(T* owner, engine::Node* node) {
    ASSERT_NE(node, nullptr);
    owner->onTouch(node, engine::ui::TouchEventType::BEGAN);
    owner->onTouch(node, engine::ui::TouchEventType::ENDED);
  }
  // A missing node counts as not shown, so a check for false passes both for a hidden node and for
  // one that was never bound.
  static bool shown(const engine::RefPtr<engine::Node>& node) { return node && node->isVisible(); }
  static std::string caption(const engine::RefPtr<engine::Node>& node) {
    auto* text = node ? node->getChildByName<engine::ui::Text>("Text") : nullptr;
    return text ? text->getString() : "";
  }

  engine::Scene* scene = nullptr;
  int checks = 0;
  int farmIconUpdates = 0;
};

TEST_F(MonthlyPassScreens, OpensScrolledToTheCurrentStep) {
  struct Case {
    int won;
    bool scrolled;
    float y;
  };
  // The layout's own place, as a pass below 50 won levels leaves it.
  const float ownY = openPass(0, false)->scrollView()->getInnerContainerPosition().y;
  // The offset is -129 for each step not yet reached: 95 wins reach 9 of 30, so 21 * 129 = 2709.
  // At 299 wins one step is left, hence -129. 49 wins reach only 4 steps and the scroll stays
  // where the layout put it, so that row's y is unused.
  const Case cases[] = {{95, true, -2709}, {50, true, -3225}, {299, true, -129}, {49, false, 0}};
  for (const Case& c : cases) {
    LayerMonthlyPass* pass = openPass(c.won, false);
    ASSERT_NE(pass->scrollView(), nullptr);
    ASSERT_EQ(pass->rows().size(), 30u);
    EXPECT_FLOAT_EQ(pass->scrollView()->getInnerContainerPosition().y, c.scrolled ? c.y : ownY) << c.won;
    // Step 1 at the top, each next one 129 lower.
    EXPECT_FLOAT_EQ(pass->rows()[0].background->getParent()->getPositionY(), 3828);
    EXPECT_FLOAT_EQ(pass->rows()[29].background->getParent()->getPositionY(), 3828 - 129 * 29);
  }
}

TEST_F(MonthlyPassScreens, RowsFromTheStoredState) {
  struct Case {
    const char* name;
    int won;
    bool vip;
    std::string claimed;
    std::string vipClaimed;
    bool freeButtons;  // on every reached row
    bool vipButtons;
    bool glow;
    bool vipTicks;
    int vipCaption;
  };
  // Without VIP the reached VIP rows still offer a button and glow, but with caption 133 instead
  // of 144. The damaged list "x*y*z" has no set flag and reads as nothing claimed; its 30 wins
  // reach three rows.
  const Case cases[] = {
      {"VIP, all claimed", 95, true, allClaimed(9), allClaimed(9), false, false, false, true, 144},
      {"VIP, none claimed", 95, true, "", "", true, true, true, false, 144},
      {"no VIP", 95, false, allClaimed(9), "", false, true, true, false, 133},
      {"no VIP, damaged", 30, false, "x*y*z", "", true, true, true, false, 133},
  };
  for (const Case& c : cases) {
    LayerMonthlyPass* pass = openPass(c.won, c.vip, c.claimed, c.vipClaimed);
    const int reached = c.won / 10;
    EXPECT_EQ(shown(pass->unlockButton()), !c.vip) << c.name;
    for (int i = 0; i < 30; ++i) {
      const LayerMonthlyPass::Row& row = pass->rows()[static_cast<std::size_t>(i)];
      const bool r = i < reached;
      EXPECT_EQ(shown(row.reached), r) << c.name << " step " << i + 1;
      EXPECT_EQ(row.background->getColor().r, r ? 255 : 200) << c.name << " step " << i + 1;
      EXPECT_EQ(shown(row.freeButton), r && c.freeButtons) << c.name << " step " << i + 1;
      EXPECT_EQ(shown(row.vipButton), r && c.vipButtons) << c.name << " step " << i + 1;
      // The glow is a child that exists or doesn't, so its presence is checked and not its
      // visibility.
      EXPECT_EQ(row.vipPanel->getChildByName("light") != nullptr, r && c.glow) << c.name << " step " << i + 1;
      EXPECT_EQ(shown(row.vipTick), r && c.vipTicks) << c.name << " step " << i + 1;
      if (r) {
        // Checked even where the button is hidden: the caption follows VIP alone, not the claims.
        EXPECT_EQ(caption(row.vipButton), getStringById(c.vipCaption)) << c.name;
      }
      auto* panel = dynamic_cast<engine::ui::Widget*>(row.vipPanel.get());
      ASSERT_NE(panel, nullptr);
      // A panel that swallowed touches would keep a drag that starts on it from reaching the
      // scroll view.
      EXPECT_FALSE(panel->isSwallowTouches());
    }
  }
}

TEST_F(MonthlyPassScreens, VipClaimWithoutVipOpensTheOffer) {
  // 20 wins reach steps 1 and 2, which gives one row for the VIP press and another for the free
  // claim.
  LayerMonthlyPass* pass = openPass(20, false);
  press(pass, pass->rows()[0].vipButton.get());
  auto* offer = dynamic_cast<LayerMonthlyPassUnlock*>(scene->getChildByName("LayerMonthlyPassOffer"));
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->getLocalZOrder(), 2);
  // openPass() stored an empty list, and it must still be empty: asking for VIP without having it
  // records no claim.
  EXPECT_EQ(getStringSetting("monthly_collected_vip", "none"), "");
  // A free claim records its step and redraws the row.
  press(pass, pass->rows()[1].freeButton.get());
  EXPECT_TRUE(LayerMonthlyPass::isClaimed(1, false));
  EXPECT_FALSE(shown(pass->rows()[1].freeButton));
  EXPECT_TRUE(shown(pass->rows()[1].freeTick));
}

TEST_F(MonthlyPassScreens, GuideStepTwoAThirdOfASecondAfterOpening) {
  setIntSetting("monthly_guide", 1);
  LayerMonthlyPass* pass = openPass(20, false);
  LayerGuide* guide = LayerGuide::create();
  scene->addChild(guide, 10);
  tick();
  ASSERT_EQ(LayerGuide::instance, guide);
  EXPECT_FALSE(guide->isVisible());
  // With the tick above this makes 18 ticks, just short of the 20 in a third of a second. The 4
  // further down bring it to 22, so the guide has to appear in between.
  tick(kTicksPerSecond / 3 - 3);
  EXPECT_FALSE(guide->isVisible());
  tick(4);
  EXPECT_TRUE(guide->isVisible());
  EXPECT_NE(pass->getParent(), nullptr);
}

TEST_F(MonthlyPassScreens, CloseTiming) {
  LayerMonthlyPass* pass = openPass(20, false);
  engine::Node* close = findNamedNode(pass, "Button_close");
  press(pass, close);
  // The farm pass icon is told at the press itself, while the check for the next layer waits until
  // the pass has closed.
  EXPECT_EQ(farmIconUpdates, 1);
  EXPECT_EQ(checks, 0);
  // 18 ticks are still too early and 22 are enough, so the close is pinned to about 20 ticks with
  // two to spare on either side.
  tick(kTicksPerSecond / 3 - 2);
  EXPECT_EQ(checks, 0);
  tick(4);
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(scene->getChildByName("LayerMonthlyPass"), nullptr);
}

TEST_F(MonthlyPassScreens, OfferSumsAndTips) {
  struct Case {
    int won;
    std::map<GameItem, int> reached;  // without zero totals
    std::map<GameItem, int> coming;
  };
  // Each item's reached and coming amounts add up to the same total. Ten wins move the first
  // step's bundle across: items 33 and 34 go from 55 to 5 + 50, items 35 and 36 from 30 to 5 + 25.
  const Case cases[] = {
      {0,
       {},
       {{0, 10},
        {1, 10},
        {2, 10},
        {3, 10},
        {4, 15},
        {5, 10},
        {6, 10},
        {14, 120000},
        {33, 55},
        {34, 55},
        {35, 30},
        {36, 30}}},
      {10,
       {{33, 5}, {34, 5}, {35, 5}, {36, 5}},
       {{0, 10},
        {1, 10},
        {2, 10},
        {3, 10},
        {4, 15},
        {5, 10},
        {6, 10},
        {14, 120000},
        {33, 50},
        {34, 50},
        {35, 25},
        {36, 25}}},
  };
  // Drops zero totals, so the comparison doesn't depend on whether an item without any amount is
  // listed.
  auto nonZero = [](const std::map<GameItem, int>& sums) {
    std::map<GameItem, int> out;
    for (const auto& [id, n] : sums)
      if (n != 0) out[id] = n;
    return out;
  };
  for (const Case& c : cases) {
    setIntSetting("monthly_finished_level", c.won);
    EXPECT_EQ(nonZero(LayerMonthlyPassUnlock::vipSums(true)), c.reached) << c.won;
    EXPECT_EQ(nonZero(LayerMonthlyPassUnlock::vipSums(false)), c.coming) << c.won;
  }

  // The loop left 10 wins behind. Back at 0 nothing is reached, so the offer's first panel has to
  // come up empty.
  setIntSetting("monthly_finished_level", 0);
  scene = runScene();
  LayerMonthlyPassUnlock* offer = LayerMonthlyPassUnlock::create();
  scene->addChild(offer);
  engine::Node* reachedPanel = findNamedNode(offer, "Node_event_column");
  engine::Node* comingPanel = findNamedNode(offer, "Node_chest_bar");
  ASSERT_NE(reachedPanel, nullptr);
  ASSERT_NE(comingPanel, nullptr);
  EXPECT_TRUE(reachedPanel->getChildByName("Node")->getChildren().empty());
  EXPECT_TRUE(reachedPanel->getChildByName("Node_0")->getChildren().empty());
  EXPECT_FALSE(comingPanel->getChildByName("Node")->getChildren().empty());
  // Eleven items besides the coins fill slots 0..10; slot 11 stays empty.
  EXPECT_FALSE(comingPanel->getChildByName("Node_10")->getChildren().empty());
  EXPECT_TRUE(comingPanel->getChildByName("Node_11")->getChildren().empty());

  // The perk tips: tag 134 in one line, the others in two.
  for (int tag = 133; tag <= 136; ++tag) {
    engine::Node* button = nullptr;
    // The slot of a perk isn't assumed: the slots are searched in order until a child carries the
    // tag.
    for (int k = 0; k < 12 && !button; ++k)
      for (engine::Node* child : comingPanel->getChildByName("Node_" + std::to_string(k))->getChildren())
        if (child->getTag() == tag) button = child;
    ASSERT_NE(button, nullptr) << tag;
    press(offer, button);
    auto* text = offer->tip()->getChildByName<engine::ui::Text>("Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString().empty(), false) << tag;
    // Counts line breaks, so 0 means one line and 1 means two.
    const auto breaks = std::count(text->getString().begin(), text->getString().end(), '\n');
    EXPECT_EQ(breaks, tag == 134 ? 0 : 1) << tag << " " << text->getString();
  }
}

TEST_F(MonthlyPassScreens, NoticeCloses) {
  scene = runScene();
  LayerMonthlyPassHelp* help = LayerMonthlyPassHelp::create();
  scene->addChild(help, 3, "LayerMonthlyPassHelp");
  engine::Node* button = findNamedNode(help, "Button_confirm");
  ASSERT_NE(button, nullptr);
  auto* text = button->getChildByName<engine::ui::Text>("Text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getString(), getStringById(3));
  press(help, button);
  // Half a second, 30 ticks, leaves time for the notice to close and remove itself.
  tick(kTicksPerSecond / 2);
  EXPECT_EQ(scene->getChildByName("LayerMonthlyPassHelp"), nullptr);
}

}  // namespace
