/*
 * Covers the two small views around the tower: the home icon, with its countdown and ticket badge,
 * and the win row that counts one new ticket up. Both take their state from the static end time or
 * the stored ticket count, so the tests set those first and then build, refresh or tick the view.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_clock.h"
#include "game/core/localized_text.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_shell_event.h"
#include "game/events/timed/layer_shell_win.h"
#include "game/events/timed/node_shell_icon.h"
#include "tests/support/engine_fixture.h"

namespace {

class ShellViews : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LayerShellEvent::endTime = -1;
    scene = runScene();
  }
  void TearDown() override {
    LayerShellEvent::endTime = -1;
    EngineFixture::TearDown();
  }
  engine::Scene* scene = nullptr;
};

class ShellIcon : public ShellViews {
 protected:
  // The holder is the visible layout and the icon the node that drives it, so tests look at the
  // holder. bindNode also puts the icon into the scene, which is why both are removed before
  // binding again.
  NodeShellIcon* bindIcon() {
    holder = createSlotLayout(3237);
    scene->addChild(holder.get());
    icon = NodeShellIcon::create();
    icon->bindNode(holder.get(), scene);
    return icon.get();
  }
  std::string countdown() const {
    return dynamic_cast<engine::ui::Text*>(childBySlot(childBySlot(childBySlot(holder.get(), 385), 950), 751))
        ->getString();
  }
  bool badgeShown() const { return childBySlot(childBySlot(holder.get(), 385), 743)->isVisible(); }

  engine::RefPtr<engine::Node> holder;
  engine::RefPtr<NodeShellIcon> icon;
};

TEST_F(ShellIcon, CountsTheRunDownAndHidesOnTheTickAfterItsEnd) {
  struct Case {
    int left;
    const char* text;
  };
  // 90061 is 86400 + 3600 + 60 + 1, hence one day and 01:01:01. Below 86400 the day part is left
  // out.
  const Case cases[] = {{90061, "1d 01:01:01"}, {59, "00:00:59"}, {86400, "1d 00:00:00"}, {86399, "23:59:59"}};
  for (const Case& c : cases) {
    LayerShellEvent::endTime = getNowSecs() + c.left;
    bindIcon();
    EXPECT_EQ(scene->getChildByName("LayerShellIcon"), icon.get());
    EXPECT_TRUE(holder->isVisible()) << c.left;
    EXPECT_EQ(countdown(), c.text) << c.left;
    icon->removeFromParent();
    holder->removeFromParent();
  }
  LayerShellEvent::endTime = getNowSecs() + 2;
  bindIcon();
  EXPECT_TRUE(holder->isVisible());
  LayerShellEvent::endTime = getNowSecs();
  EXPECT_TRUE(holder->isVisible()) << "until the next tick";
  // Sixty frames make a second; one more makes sure the icon's tick has run.
  tick(61);
  EXPECT_FALSE(holder->isVisible());
}

TEST_F(ShellIcon, ATapOpensTheTowerScreenOverTheHomeScene) {
  LayerShellEvent::endTime = getNowSecs() + 1000;
  bindIcon();
  tapCentre(childBySlot(holder.get(), 385));
  LayerShellEvent* tower = nullptr;
  for (engine::Node* child : scene->getChildren())
    if (auto* found = dynamic_cast<LayerShellEvent*>(child)) tower = found;
  // The screen has to be a direct child of the scene, and a missing one must stop the test before
  // its order is read.
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(tower->getLocalZOrder(), 1);
}

TEST_F(ShellIcon, HiddenWithoutARunAndBadgeByTheStoredTickets) {
  bindIcon();
  EXPECT_FALSE(holder->isVisible());
  struct Case {
    int stored;
    bool badge;
  };
  LayerShellEvent::endTime = getNowSecs() + 1000;
  for (const Case& c : {Case{9, false}, Case{10, true}, Case{11, true}, Case{0, false}}) {
    setIntSetting("shell_ticket", c.stored);
    // Stored tickets and end time are read again on refresh, so the hidden holder also comes back
    // here. The badge starts at ten stored tickets.
    icon->refresh();
    EXPECT_EQ(badgeShown(), c.badge) << c.stored;
    EXPECT_TRUE(holder->isVisible());
  }
}

// The ticket is stored before the row is built, so the row starts one below the stored count. A
// ticket is worth 10 percent and 22.2 points of head travel: 9 tickets put the head at 199.8. The
// badge follows the final count, so it shows while the label still says 9/10.
TEST_F(ShellViews, WinRowCountsOneTicketUpInTwoSeconds) {
  struct Case {
    int ticketsBefore;
    const char* first;
    const char* last;
    float firstPercent;
    float firstHead;
    bool badge;
  };
  const Case cases[] = {
      {0, "0/10", "1/10", 0, 0, false},
      {9, "9/10", "10/10", 90, 199.8f, true},
      {4, "4/10", "5/10", 40, 88.8f, false},
  };
  for (const Case& c : cases) {
    setIntSetting("shell_ticket", c.ticketsBefore);
    LayerShellEvent::addTickets(1);
    LayerShellWin* row = LayerShellWin::create();
    scene->addChild(row);
    ASSERT_NE(row->countLabel, nullptr);
    ASSERT_NE(row->progressBar, nullptr);
    ASSERT_NE(row->barHead, nullptr);
    EXPECT_EQ(row->countLabel->getString(), c.first) << c.ticketsBefore;
    EXPECT_FLOAT_EQ(row->progressBar->getPercent(), c.firstPercent) << c.ticketsBefore;
    EXPECT_NEAR(row->barHead->getPositionX(), c.firstHead, 1e-3) << c.ticketsBefore;
    EXPECT_EQ(row->fullBadge->isVisible(), c.badge) << "the badge from the start";
    tick(60);
    EXPECT_EQ(row->countLabel->getString(), c.first) << "half way";
    // With the 60 frames above this makes 122, just past two seconds.
    tick(62);
    EXPECT_EQ(row->countLabel->getString(), c.last) << c.ticketsBefore;
    EXPECT_FLOAT_EQ(row->progressBar->getPercent(), c.firstPercent + 10) << c.ticketsBefore;
    EXPECT_NEAR(row->barHead->getPositionX(), c.firstHead + 22.2f, 1e-3) << c.ticketsBefore;
    // Once the count is done the row stops asking for updates.
    EXPECT_FALSE(row->isUpdateScheduled());
    row->removeFromParent();
  }
}

// Twelve stored tickets count as ten, so the row still runs from 9 to 10.
TEST_F(ShellViews, WinRowWithMoreThanTenStoredStaysFull) {
  setIntSetting("shell_ticket", 12);
  LayerShellWin* row = LayerShellWin::create();
  scene->addChild(row);
  EXPECT_EQ(row->countLabel->getString(), "9/10");
  tick(130);
  EXPECT_EQ(row->countLabel->getString(), "10/10");
  EXPECT_TRUE(row->fullBadge->isVisible());
  // The table is loaded after the row was built, so the title has to come from refreshLanguage.
  loadLanguageTable();
  row->refreshLanguage();
  EXPECT_EQ(row->titleLabel->getString(), "Shell Tower");
}

}  // namespace
