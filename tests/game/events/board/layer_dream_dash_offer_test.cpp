/*
 * Opens the LayerDreamDashOffer popup for one pack at a time and checks its slots, its timeline
 * and what claiming does. A popup is created, added to a running scene and then given its pack
 * through show(); claim() closes it and posts the notifications that the fixture counts. The first
 * gift depends on state outside the popup, the static bFirstBuy and the stored
 * intervalFirstBuyTime.
 */
#include "game/events/board/layer_dream_dash_offer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/events/board/game_dream_dash.h"
#include "tests/support/engine_fixture.h"

namespace {

class DreamDashOffer : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // bFirstBuy is static, so a claim in an earlier test would still show here.
    GameDreamDash::bFirstBuy = false;
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, kNotificationDiceAdded, [this](engine::Ref*) { ++diceNotes; });
    center->addObserver(this, kNotificationDreamDashFirstGift, [this](engine::Ref*) { ++giftNotes; });
  }
  void TearDown() override {
    // The observers capture the fixture, so they must be gone before it is destroyed.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    EngineFixture::TearDown();
  }
  LayerDreamDashOffer* open(int offer) {
    engine::Scene* scene = runScene();
    LayerDreamDashOffer* popup = LayerDreamDashOffer::create();
    scene->addChild(popup);
    popup->show(offer);
    return popup;
  }
  int diceNotes = 0;
  int giftNotes = 0;
};

std::string amountOf(const engine::Node* slot) {
  auto* text = dynamic_cast<const engine::ui::Text*>(slot->getChildByName("Text_villa_progress"));
  return text ? text->getString() : "";
}

TEST_F(DreamDashOffer, EachPackShowsItsSlotsInOrder) {
  struct Case {
    int offer;
    std::vector<bool> visible;
    std::vector<std::string> amounts;  // of the shown slots, in order
    float lastX;
  };
  // The packs use different slots: pack 0 shows slots 0, 1 and 2, pack 1 slots 0, 3 and 4, pack 2
  // slots 0, 1, 4 and 5. The last shown slot stands at 148 in a row of three and at 100.77 in a
  // row of four.
  const std::vector<Case> cases{
      {0, {true, true, true, false, false, false}, {"X6", "X5", "X9"}, 148},
      {1, {true, false, false, true, true, false}, {"X12", "X9", "X9"}, 148},
      {2, {true, true, false, false, true, true}, {"X20", "X15", "X11", "X11"}, 100.77f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offer);
    LayerDreamDashOffer* popup = open(c.offer);
    EXPECT_EQ(popup->shownOffer, c.offer);
    std::vector<std::string> amounts;
    float lastX = 0;
    for (int k = 0; k < LayerDreamDashOffer::kSlots; ++k) {
      const engine::Node* slot = popup->slots[static_cast<std::size_t>(k)].get();
      ASSERT_NE(slot, nullptr);
      EXPECT_EQ(slot->isVisible(), c.visible[static_cast<std::size_t>(k)]) << k;
      // Hidden slots are skipped, so the list holds the shown amounts in order and lastX ends on
      // the last visible slot.
      if (!slot->isVisible()) continue;
      amounts.push_back(amountOf(slot));
      lastX = slot->getPosition().x;
    }
    EXPECT_EQ(amounts, c.amounts);
    EXPECT_FLOAT_EQ(lastX, c.lastX);
  }
}

TEST_F(DreamDashOffer, AnIndexOutsideThePacksShowsNothing) {
  // Valid packs are 0 to 2, so -1 and 3 lie just outside. shownOffer then stays at -1, yet the
  // slots themselves exist.
  for (int offer : {-1, 3, 70}) {
    LayerDreamDashOffer* popup = open(offer);
    EXPECT_EQ(popup->shownOffer, -1);
    for (const auto& slot : popup->slots) {
      ASSERT_NE(slot.get(), nullptr);
      EXPECT_NE(amountOf(slot.get()), "X6");
    }
  }
}

TEST_F(DreamDashOffer, TheOpeningGoesOverIntoTheIdleLoop) {
  LayerDreamDashOffer* popup = open(0);
  ASSERT_NE(popup->timeline, nullptr);
  // 0.5833 s: 35 frames of the opening, then frames 35..335 round and round.
  tick(34);
  EXPECT_EQ(popup->timeline->getEndFrame(), 35);
  // The opening ends at frame 35. The 34 ticks before stop one short of it and these two step over
  // it.
  tick(2);
  EXPECT_EQ(popup->timeline->getStartFrame(), 35);
  EXPECT_EQ(popup->timeline->getEndFrame(), 335);
  EXPECT_TRUE(popup->timeline->isPlaying());

  // Claimed before the loop began, the popup plays its closing frames to the end.
  LayerDreamDashOffer* early = open(1);
  // Claiming takes the popup out of the scene, which could free it, so the test holds its own
  // reference until the timeline has been read.
  early->retain();
  tick(25);
  early->claim();
  // 25 + 15 = 40 frames pass the 35 at which the idle loop would have started. The closing range
  // must still be in place, so the pending change may not replace it.
  tick(15);
  EXPECT_EQ(early->timeline->getStartFrame(), 343);
  EXPECT_EQ(early->timeline->getEndFrame(), 365);
  early->release();
}

TEST_F(DreamDashOffer, TheButtonActsOnceAndTheFirstGiftComesOnceADay) {
  LayerDreamDashOffer* popup = open(0);
  popup->retain();
  popup->claim();
  // The second press falls while the popup is closing and must not post anything again.
  popup->claim();
  tick(30);
  EXPECT_EQ(diceNotes, 1);
  EXPECT_EQ(giftNotes, 1);
  EXPECT_TRUE(GameDreamDash::bFirstBuy);
  EXPECT_EQ(getIntSetting("intervalFirstBuyTime", 0), getNowSecs());
  EXPECT_EQ(popup->getParent(), nullptr);
  popup->release();

  // A second pack within a day: the dice refresh, no first gift.
  GameDreamDash::bFirstBuy = false;
  // bFirstBuy was put back to false, so it would show a second gift. The time stored by the first
  // claim is less than a day old, so only the dice notification is posted.
  open(1)->claim();
  tick(30);
  EXPECT_EQ(diceNotes, 2);
  EXPECT_EQ(giftNotes, 1);
  EXPECT_FALSE(GameDreamDash::bFirstBuy);
}

}  // namespace
