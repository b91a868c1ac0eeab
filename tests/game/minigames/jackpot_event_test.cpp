/*
 * Checks the jackpot event's stored state and the two nodes that draw it, the home icon and the
 * ticket row. The end of the run is held both under a stored key and in the static
 * SceneJackpotDrop::endTime, and the static wins until it is set back to -1. Tickets, free drops
 * and the last showing are read from settings. Tests write that state first, then create or bind a
 * node, because the node takes it up at that moment, and then step frames with tick.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/minigames/layer_jackpot_tickets.h"
#include "game/minigames/node_jackpot_icon.h"
#include "game/minigames/scene_jackpot_drop.h"
#include "tests/support/asset_fixture.h"

namespace {

class JackpotEvent : public AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    // -1 means the end is not loaded yet, so the next getSecondsLeft reads the key. The static
    // outlives a test, which is why it is cleared on both sides.
    SceneJackpotDrop::endTime = -1;
  }
  void TearDown() override {
    SceneJackpotDrop::endTime = -1;
    AssetFixture::TearDown();
  }
  // Writes the key alone. A caller that wants the new end to be seen must also set endTime to -1.
  static void storeEnd(double end) { engine::KeyValueStore::getInstance()->setDoubleForKey(kJackpotEndTimeKey, end); }
};

TEST_F(JackpotEvent, SecondsLeftReadsTheStoredEndOnceAndOnlyWithinARun) {
  struct Case {
    const char* what;
    double endFromNow;
    int left;
  };
  // An end counts from 1 to 172800 seconds ahead, both limits included. Outside that the answer is
  // -1, so exactly at the end the result is -1 and not 0.
  const Case cases[] = {
      {"a run just started", 172800, 172800},
      {"a fraction truncates", 100.9, 100},
      {"the last second", 1, 1},
      {"at the end", 0, -1},
      {"ended", -5, -1},
      {"further ahead than a run lasts", 172801, -1},
  };
  for (const Case& c : cases) {
    // Without this the second case would still be answered from the first case's end.
    SceneJackpotDrop::endTime = -1;
    storeEnd(getNowSecs() + c.endFromNow);
    EXPECT_EQ(SceneJackpotDrop::getSecondsLeft(), c.left) << c.what;
  }
  // Loaded once: a later write of the key alone is not seen.
  storeEnd(getNowSecs() + 50);
  // The last case left an end 172801 s ahead loaded, which gives -1. A fresh read of the key would
  // give 50 here.
  EXPECT_EQ(SceneJackpotDrop::getSecondsLeft(), -1);
  SceneJackpotDrop::endTime = -1;
  engine::KeyValueStore::getInstance()->setStringForKey(kJackpotEndTimeKey, "soon");
  EXPECT_EQ(SceneJackpotDrop::getSecondsLeft(), -1) << "an end that is no number is no run";
}

TEST_F(JackpotEvent, AutoShowNeedsARunTwoFreeDropsAndTheSpacing) {
  struct Case {
    const char* what;
    bool running;
    int freeDrops;
    int shownAgo;  // 0: never shown
    bool show;
  };
  // The spacing is strict: 780 s since the last showing is still too soon and 781 s is enough.
  // Those two cases hold 3 free drops so that the spacing alone decides them.
  const Case cases[] = {
      {"never shown", true, 2, 0, true},        {"one free drop is not enough", true, 1, 0, false},
      {"shown 780 s ago", true, 3, 780, false}, {"shown 781 s ago", true, 3, 781, true},
      {"no run", false, 5, 0, false},
  };
  for (const Case& c : cases) {
    // Sets the loaded end directly and leaves the key alone. No run is written as 0, since -1
    // would send the next read to the key.
    SceneJackpotDrop::endTime = c.running ? getNowSecs() + 3600 : 0;
    setIntSetting(kJackpotFreeDropsKey, c.freeDrops);
    setIntSetting(kJackpotLastShowKey, c.shownAgo == 0 ? 0 : getNowSecs() - c.shownAgo);
    EXPECT_EQ(SceneJackpotDrop::shouldAutoShow(), c.show) << c.what;
  }
  SceneJackpotDrop::markShownNow();
  EXPECT_EQ(getIntSetting(kJackpotLastShowKey, 0), getNowSecs());
}

TEST_F(JackpotEvent, TicketsReadCappedAndAddAfterTheCap) {
  struct Case {
    int stored;
    int add;
    int read;
    int after;
  };
  // Adding starts from the capped count but does not cap the sum. With 9 stored, the read gives 5,
  // and adding 1 stores 6 rather than 10. Adding 0 to a stored 6 writes back 5.
  const Case cases[] = {{6, 0, 5, 5}, {9, 1, 5, 6}, {3, 1, 3, 4}, {5, -5, 5, 0}, {0, 1, 0, 1}};
  for (const Case& c : cases) {
    setIntSetting(kJackpotTicketsKey, c.stored);
    EXPECT_EQ(SceneJackpotDrop::getTickets(), c.read) << c.stored;
    SceneJackpotDrop::addJackpotTickets(c.add);
    // Reads the setting itself, because getTickets would show a stored 6 as 5. The default of -1
    // keeps a missing key from passing as 0.
    EXPECT_EQ(getIntSetting(kJackpotTicketsKey, -1), c.after) << c.stored << " + " << c.add;
  }
  setIntSetting(kJackpotFreeDropsKey, 2);
  SceneJackpotDrop::addJackpotFreeDrops(3);
  EXPECT_EQ(SceneJackpotDrop::getFreeDrops(), 5);
}

TEST_F(JackpotEvent, BadStoredCountsReadAsZero) {
  auto* store = engine::KeyValueStore::getInstance();
  for (const char* key : {kJackpotTicketsKey, kJackpotFreeDropsKey}) {
    setIntSetting(key, -4);
    EXPECT_EQ(SceneJackpotDrop::readStoredCount(key), 0) << key << " negative";
    store->setStringForKey(key, "many");
    EXPECT_EQ(SceneJackpotDrop::readStoredCount(key), 0) << key << " text";
    // A fraction is rejected as a whole: 2.5 reads as 0 and is not truncated to 2.
    store->setDoubleForKey(key, 2.5);
    EXPECT_EQ(SceneJackpotDrop::readStoredCount(key), 0) << key << " fraction";
  }
  store->setStringForKey(kJackpotFreeDropsKey, "many");
  // Adding to an unreadable count starts from 0, so the text is replaced by 1.
  SceneJackpotDrop::addJackpotFreeDrops(1);
  EXPECT_EQ(SceneJackpotDrop::getFreeDrops(), 1);
}

// The icon bound to a holder made from its layout, in a running scene.
class JackpotIcon : public JackpotEvent {
 protected:
  void SetUp() override {
    JackpotEvent::SetUp();
    scene = runScene();
  }
  // Builds a fresh holder, puts it in the scene and binds a new icon to it. Binding converts
  // tickets and draws the icon, so the settings and endTime have to be set before this is called.
  // The icon becomes a child of the scene and not of the holder, so a test that binds again
  // removes both.
  NodeJackpotIcon* bind() {
    holder = createSlotLayout(3461);
    // ASSERT macros return without a value and cannot be used in a function that returns a
    // pointer, hence EXPECT.
    EXPECT_NE(holder, nullptr);
    scene->addChild(holder);
    NodeJackpotIcon* icon = NodeJackpotIcon::create();
    icon->bindNode(holder, scene);
    return icon;
  }
  engine::Scene* scene = nullptr;
  engine::Node* holder = nullptr;
};

TEST_F(JackpotIcon, BindingTurnsFiveOrMoreTicketsIntoExactlyOneFreeDrop) {
  struct Case {
    int tickets;
    int freeDrops;
    int ticketsAfter;
  };
  // One binding makes at most one free drop and leaves no remainder: 6 tickets give one drop and 0
  // tickets, not 1. Below five nothing moves.
  const Case cases[] = {{6, 1, 0}, {5, 1, 0}, {4, 0, 4}};
  for (const Case& c : cases) {
    setIntSetting(kJackpotTicketsKey, c.tickets);
    setIntSetting(kJackpotFreeDropsKey, 0);
    SceneJackpotDrop::endTime = getNowSecs() + 60;
    NodeJackpotIcon* icon = bind();
    EXPECT_EQ(SceneJackpotDrop::getFreeDrops(), c.freeDrops) << c.tickets;
    EXPECT_EQ(getIntSetting(kJackpotTicketsKey, -1), c.ticketsAfter) << c.tickets;
    ASSERT_NE(icon->freeDropBadge, nullptr);
    EXPECT_EQ(icon->freeDropBadge->isVisible(), c.freeDrops > 0) << c.tickets;
    EXPECT_EQ(icon->getParent(), scene);
    EXPECT_EQ(icon->getName(), "LayerJackpotIcon");
    icon->removeFromParent();
    holder->removeFromParent();
  }
}

TEST_F(JackpotIcon, ShowsOnlyWhileTheRunIsOnWithItsCountdown) {
  struct Case {
    const char* what;
    int endFromNow;
    bool visible;
    const char* countdown;
  };
  // 172800 s is two full days, so the label gets a day part; one second shows none. Once the run
  // is over or out of range, the holder hides and the label stands at zero.
  const Case cases[] = {
      {"the start of a run", 172800, true, "2d 00:00:00"},
      {"one second left", 1, true, "00:00:01"},
      {"ended", 0, false, "00:00:00"},
      {"further ahead than a run lasts", 172801, false, "00:00:00"},
  };
  for (const Case& c : cases) {
    SceneJackpotDrop::endTime = getNowSecs() + c.endFromNow;
    NodeJackpotIcon* icon = bind();
    EXPECT_EQ(holder->isVisible(), c.visible) << c.what;
    ASSERT_NE(icon->countdownLabel, nullptr);
    EXPECT_EQ(icon->countdownLabel->getString(), c.countdown) << c.what;
    icon->removeFromParent();
    holder->removeFromParent();
  }
}

TEST_F(JackpotIcon, RedrawsOnceASecondAndHidesWhenTheRunEnds) {
  SceneJackpotDrop::endTime = getNowSecs() + 2;
  NodeJackpotIcon* icon = bind();
  EXPECT_TRUE(holder->isVisible());
  // 61 frames are one second and a frame, enough for the first redraw to take 2 down to 1. The
  // next 60 reach the second redraw, where nothing is left and the holder hides.
  tick(61);
  EXPECT_EQ(icon->countdownLabel->getString(), "00:00:01");
  tick(60);
  EXPECT_FALSE(holder->isVisible());
}

TEST_F(JackpotIcon, ReleaseOpensTheBoardInItsOwnScene) {
  SceneJackpotDrop::endTime = getNowSecs() + 60;
  NodeJackpotIcon* icon = bind();
  ASSERT_NE(icon->iconButton, nullptr);
  // The press alone only shrinks the button to 0.9; the scene must not change before the release.
  icon->onTouch(icon->iconButton.get(), engine::ui::TouchEventType::BEGAN);
  EXPECT_FLOAT_EQ(icon->iconButton->getScale(), 0.9f);
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
  icon->onTouch(icon->iconButton.get(), engine::ui::TouchEventType::ENDED);
  tick(2);
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  ASSERT_NE(running, scene);
  // The board is a node inside the new scene, not the scene itself, so it is looked for by type
  // among the children.
  bool hasBoard = false;
  for (engine::Node* child : running->getChildren())
    hasBoard = hasBoard || dynamic_cast<SceneJackpotDrop*>(child) != nullptr;
  EXPECT_TRUE(hasBoard);
}

// The ticket row fills over 2 s from the count before the win.
class JackpotTicketRow : public JackpotEvent {};

TEST_F(JackpotTicketRow, FillsFromTheCountBeforeTheWinToTheCountAfterIt) {
  struct Case {
    int ticketsBefore;
    const char* first;
    const char* last;
  };
  const Case cases[] = {{0, "0/5", "1/5"}, {4, "4/5", "5/5"}, {2, "2/5", "3/5"}};
  runScene();
  for (const Case& c : cases) {
    setIntSetting(kJackpotTicketsKey, c.ticketsBefore);
    // The win is stored before the row exists, so the row has to work back to the earlier count:
    // with 5 stored it starts at "4/5".
    SceneJackpotDrop::addJackpotTickets(1);
    LayerJackpotTickets* row = LayerJackpotTickets::create();
    engine::Director::getInstance()->getRunningScene()->addChild(row);
    ASSERT_NE(row->countLabel, nullptr);
    EXPECT_EQ(row->countLabel->getString(), c.first);
    tick(60);
    // At 60 of the 120 frames the new ticket is half filled, and a part of a ticket does not count
    // in the label.
    EXPECT_EQ(row->countLabel->getString(), c.first) << "half way";
    tick(62);
    EXPECT_EQ(row->countLabel->getString(), c.last);
    EXPECT_FLOAT_EQ(row->fill, 1);
    EXPECT_FALSE(row->isUpdateScheduled());
    row->removeFromParent();
  }
}

TEST_F(JackpotTicketRow, AfterAConversionTheRowEndsFullWithTheBadgeRaised) {
  // The conversion comes at 1.88 s, inside the fill, or after it under the shell-tower row;
  // from then on the row only fills on from where it stood.
  struct Case {
    int convertAtFrame;
    const char* lowestAfter;
  };
  // The fill ends at frame 120. Converting at frame 113 catches the label still at "4/5", while at
  // 125 it already reads "5/5" and must stay there.
  for (const Case& c : {Case{113, "4/5"}, Case{125, "5/5"}}) {
    const int convertAtFrame = c.convertAtFrame;
    runScene();
    setIntSetting(kJackpotTicketsKey, 4);
    setIntSetting(kJackpotFreeDropsKey, 0);
    SceneJackpotDrop::addJackpotTickets(1);
    LayerJackpotTickets* row = LayerJackpotTickets::create();
    engine::Director::getInstance()->getRunningScene()->addChild(row);
    // The labels are compared as text. That works because the counts have one digit, and a minus
    // sign sorts before the digits, so a negative count would also come out as lowest.
    std::string lowest = "5/5";
    for (int frame = 1; frame <= 200; ++frame) {
      tick();
      if (frame == convertAtFrame) {
        SceneJackpotDrop::addJackpotFreeDrops(1);
        // A zero-length update between the two writes lets the row meet the moment when the free
        // drop is already stored and the tickets are not yet taken, without moving the fill on.
        row->update(0);
        SceneJackpotDrop::addJackpotTickets(-SceneJackpotDrop::getTickets());
      }
      if (frame > convertAtFrame && row->countLabel->getString() < lowest) lowest = row->countLabel->getString();
    }
    EXPECT_EQ(row->countLabel->getString(), "5/5") << convertAtFrame;
    EXPECT_EQ(lowest, c.lowestAfter) << convertAtFrame << ": never a lower or negative count after the conversion";
    ASSERT_NE(row->freeDropBadge, nullptr);
    EXPECT_TRUE(row->freeDropBadge->isVisible());
    EXPECT_EQ(row->freeDropCountLabel->getString(), "1");
  }
}

}  // namespace
