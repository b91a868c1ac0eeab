/*
 * Plays the villa as the home scene's backdrop: stored progress goes in, the scene is built and
 * run, and purchases, reveals, pet, dragging and guide are checked over time. storeVilla() has to
 * come before openHome(), because the screen reads the stored pieces, stars and villa while it is
 * built. A press then changes the stored progress at once, and animations, the list of villas and
 * the notifications follow on later frames. Many tables call SetUp() and TearDown() by hand around
 * each row to start from clean settings. The last two tests check the table of places that
 * positions the picture, pet and beacon.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/home/item_coins.h"
#include "game/home/item_villa_collect_bar.h"
#include "game/home/layer_daily_reward.h"
#include "game/home/scene_home.h"
#include "game/house/game_villa.h"
#include "game/house/game_villa_screen.h"
#include "game/house/game_villa_view.h"
#include "game/house/layer_build.h"
#include "game/house/layer_villa_guide.h"
#include "game/house/villa_places.h"
#include "game/level/level_store.h"
#include "tests/game/house/house_test_support.h"
#include "tests/support/content_fixture.h"

namespace {

// Adding 0.5 before the cast rounds to the nearest frame: 1.8 s gives 108, even if the float
// product falls just under it.
int frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

// Builds per-villa setting names, such as "furnitureIndex_2" for villa 2. The result is a
// temporary, so c_str() on it is good only within the same statement.
std::string key(const char* stem, int villa) { return stem + std::to_string(villa); }

// gtest calls SetUp() and TearDown() once around each test, and the table tests call them again
// for each row, so both have to work when repeated on the same object.
class VillaScreen : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    house_test::enterVillaTest();
    setTallScreen(0);
    // With this flag stored the first-visit guide does not open over the screen; VillaGuide sets
    // it back to false to get the guide.
    setBoolSetting("firstClearHouse", true);
    // Needed because one object serves several rows: posts from the row before would otherwise be
    // counted again.
    posts_ = 0;
    engine::NotificationCenter::getInstance()->addObserver(this, "show_villa_view", [this](engine::Ref*) { ++posts_; });
  }
  void TearDown() override {
    // The observer holds a pointer to this fixture, so it goes before the rest is taken down.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    house_test::leaveVillaTest();
    setTallScreen(0);
    ContentFixture::TearDown();
  }
  // Villas before `highest` complete, the highest unlocked, `bought` pieces in the current villa.
  static void storeVilla(int highest, int bought, int stars, int current = -1) {
    for (int villa = 0; villa < highest; ++villa) {
      setIntSetting(key("furnitureIndex_", villa).c_str(), GameVilla::kPieceCounts[villa]);
      setBoolSetting(key("complete_pet_", villa).c_str(), true);
    }
    // Runs up to and including the highest villa: that one is unlocked but, unlike those before
    // it, not complete.
    for (int villa = 0; villa <= highest; ++villa) setBoolSetting(key("unlock_pet_", villa).c_str(), true);
    setIntSetting("maxPetIndex", highest);
    // Without a current villa the highest one is shown; only an explicit current is written to its
    // setting.
    const int shown = current < 0 ? highest : current;
    if (current >= 0) setIntSetting("villa2InIndex", current);
    // Comes after the loop so that it wins over the full count written there: storeVilla(1, 23, 6,
    // 0) first stores 24 pieces for villa 0 and then 23.
    setIntSetting(key("furnitureIndex_", shown).c_str(), bought);
    GameVilla::setStarCount(stars);
  }
  // A home scene with both building areas finished, so the villa is its backdrop.
  GameVillaScreen* openHome() {
    // The config must be stored before the scene is created, since the finished areas are what
    // make the scene use the villa as its backdrop.
    house_test::storeBuildConfig(1, house_test::firstItems(19), house_test::firstItems(15));
    home_ = SceneHome::createScene();
    EXPECT_NE(home_, nullptr);
    runScene(home_);
    // One second leaves room for the chooser, which holds the map's touches at first; a press made
    // earlier would not test the purchase.
    tick(frames(1.0f));
    EXPECT_TRUE(GameVilla::isShow);
    GameVillaScreen* screen = GameVillaScreen::live();
    EXPECT_NE(screen, nullptr);
    EXPECT_TRUE(home_->isHomeTouchEnabled()) << "the chooser has handed the map its touches";
    // May be null after a failed EXPECT, so the callers check it with ASSERT_NE before use.
    return screen;
  }
  // Sends a full click straight to the screen's handler, without hit testing, so it works wherever
  // the picture has been dragged.
  static void press(GameVillaScreen* screen, engine::Node* button) {
    ASSERT_NE(button, nullptr);
    screen->onFurnitureTouch(button, engine::ui::TouchEventType::BEGAN);
    screen->onFurnitureTouch(button, engine::ui::TouchEventType::ENDED);
  }
  GameVillaView* list() const { return dynamic_cast<GameVillaView*>(home_->getChildByName(GameVillaView::kName)); }
  engine::Node* notice() const { return home_->getChildByName(getNameById(573)); }
  // A node's position is given in its parent's space, so the conversion goes through the parent
  // and not the node.
  static engine::Vec2 world(const engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
  }

  // Not owned: the running director keeps the scene alive, so this pointer must not be used once a
  // test has put another scene in its place.
  SceneHome* home_ = nullptr;
  int posts_ = 0;
};

// Covers the border of the price: 3 stars at price 3 leave 0, 7 at price 6 leave 1, and one star
// short spends nothing and shows the notice. With all 24 pieces bought, 30 stars stay untouched
// and no notice appears.
TEST_F(VillaScreen, PurchaseSpendsThePriceOrShowsTheNotice) {
  struct Case {
    const char* name;
    int villa;
    int bought;
    int stars;
    int boughtAfter;
    int starsAfter;
    bool notice;
  };
  const Case cases[] = {
      {"villa 0, exactly its price of 3", 0, 0, 3, 1, 0, false},
      {"villa 0, one star short", 0, 5, 2, 5, 2, true},
      {"villa 1 costs 6", 1, 3, 7, 4, 1, false},
      {"villa 2, 5 of 6 stars", 2, 0, 5, 0, 5, true},
      {"villa 0 all bought", 0, 24, 30, 24, 30, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives the row fresh settings, as the row before has stored pieces and stars.
    SetUp();
    storeVilla(c.villa, c.bought, c.stars);
    GameVillaScreen* screen = openHome();
    ASSERT_NE(screen, nullptr);
    auto* price = dynamic_cast<engine::ui::Text*>(childBySlot(screen->priceButton(), 568));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), c.villa == 0 ? "3" : "6");
    press(screen, screen->priceButton());
    EXPECT_EQ(GameVilla::getPiecesBought(c.villa), c.boughtAfter);
    EXPECT_EQ(GameVilla::getStarCount(), c.starsAfter);
    EXPECT_EQ(notice() != nullptr, c.notice);
    if (c.notice) {
      EXPECT_FALSE(home_->isHomeTouchEnabled()) << "the notice holds the map";
      // The notice keeps the map for 2 s; the extra frame makes sure that the step which frees it
      // has run.
      tick(frames(2.0f) + 1);
      EXPECT_TRUE(home_->isHomeTouchEnabled());
    } else if (c.boughtAfter > c.bought) {
      EXPECT_FALSE(home_->isHomeTouchEnabled()) << "the flight holds the map";
      press(screen, screen->priceButton());
      EXPECT_EQ(GameVilla::getPiecesBought(c.villa), c.boughtAfter) << "no purchase during the flight";
      // The purchase flight lasts 1.6 s, and the map's touches come back when it ends.
      tick(frames(1.6f) + 1);
      EXPECT_TRUE(home_->isHomeTouchEnabled());
    } else {
      EXPECT_FALSE(screen->beacon()->isVisible());
      tick(frames(0.5f));
      // With nothing left to buy the press only makes a piece bounce, and half a second later it
      // must be back at its normal scale.
      EXPECT_EQ(screen->piece(3)->getScale(), 1.428f) << "the piece bounced back";
    }
    TearDown();
  }
}

TEST_F(VillaScreen, TheLastPieceStoresTheStageAndTheGiftAtThePress) {
  // The home scene replaced right after the press, before the bar shows the
  // completion: the piece, the villa's stage and its gift are stored, once.
  storeVilla(1, GameVilla::kPieceCounts[1] - 1, 6);
  GameVillaScreen* screen = openHome();
  ASSERT_NE(screen, nullptr);
  // The pending gift is static; it is cleared so that a value found below can only come from this
  // press.
  ItemVillaCollectBar::giftToShow.reset();
  const int coins = ItemCoins::getCoins();
  press(screen, screen->priceButton());
  EXPECT_EQ(GameVilla::getPiecesBought(1), GameVilla::kPieceCounts[1]);
  EXPECT_EQ(getIntSetting("villaCollectTimes_1", 0), 1);
  ASSERT_TRUE(ItemVillaCollectBar::giftToShow.has_value());
  // Read from the pending gift instead of being written as a number, so the test holds whatever
  // amount the gift has.
  const int gift = ItemVillaCollectBar::giftToShow->coins;
  EXPECT_EQ(ItemCoins::getCoins(), coins + gift);
  runScene();
  // Eight seconds are enough for any late step to run; a second payment or a second count would
  // show up here.
  tick(frames(8.0f));
  EXPECT_EQ(ItemCoins::getCoins(), coins + gift);
  EXPECT_EQ(getIntSetting("villaCollectTimes_1", 0), 1);
  ItemVillaCollectBar::giftToShow.reset();
}

TEST_F(VillaScreen, TheBeaconOpensThePanelAndBuysFromItInSomeVillas) {
  struct Case {
    int villa;
    bool secondPressBuys;
  };
  for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{3, true}, Case{4, false}}) {
    SCOPED_TRACE(c.villa);
    SetUp();
    // 13 is more than twice either price, 2 * 3 = 6 and 2 * 6 = 12, which is what brings up the
    // pointing hand.
    storeVilla(c.villa, 0, 13);
    GameVillaScreen* screen = openHome();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->pointingHand()->isVisible()) << "more than twice the price";
    press(screen, screen->buyButton());
    EXPECT_TRUE(screen->isPanelOpen());
    EXPECT_FALSE(screen->pointingHand()->isVisible());
    // The first press only opened the panel. In villas 0, 1 and 3 this one buys and closes it; in
    // 2 and 4 it does nothing and the panel stays open.
    press(screen, screen->buyButton());
    EXPECT_EQ(GameVilla::getPiecesBought(c.villa), c.secondPressBuys ? 1 : 0);
    EXPECT_EQ(screen->isPanelOpen(), !c.secondPressBuys);
    tick(frames(2.0f));
    // In the villas that bought, the panel is closed already and must stay so; in the other two
    // this press is what closes it.
    press(screen, childBySlot(screen->getChildren().front(), 462));
    EXPECT_FALSE(screen->isPanelOpen()) << "the background closes it";
    TearDown();
  }
}

TEST_F(VillaScreen, ThePetTalksOnceAtATime) {
  storeVilla(0, 0, 0);
  GameVillaScreen* screen = openHome();
  ASSERT_NE(screen, nullptr);
  engine::Node* bubble = nullptr;
  // The bubble is known only by its "guide" child, so the pet's children are searched for one that
  // has it.
  for (engine::Node* child : screen->petHolder()->getChildren())
    if (child->getChildByName("guide")) bubble = child;
  ASSERT_NE(bubble, nullptr);
  auto* said = dynamic_cast<engine::ui::Text*>(childBySlot(bubble->getChildByName("guide"), 456));
  ASSERT_NE(said, nullptr);
  press(screen, screen->petHolder());
  const std::string first = said->getString();
  EXPECT_FALSE(first.empty());
  // No time passes in this loop, so all 22 presses fall into the first speech and must leave its
  // text alone.
  for (int r = 0; r < 22; ++r) {
    press(screen, screen->petHolder());
    EXPECT_EQ(said->getString(), first) << "busy for 3.83 s";
  }
  tick(frames(3.9f));
  bool changed = false;
  // A new speech can turn out to be the same one again, so up to 40 presses are tried, with 3.9 s
  // between them to outlast the 3.83 s of each.
  for (int r = 0; r < 40 && !changed; ++r) {
    press(screen, screen->petHolder());
    changed = said->getString() != first;
    tick(frames(3.9f));
  }
  EXPECT_TRUE(changed) << "a new speech once the bubble is free";
}

TEST_F(VillaScreen, TheLastPieceOpensTheListAfterItsAnimation) {
  struct Case {
    const char* name;
    int highest;
    int current;
    float listAfter;  // 0: no list
    bool completes;
    int highestAfter;
    bool redDot;
  };
  const Case cases[] = {
      {"villa 0, with its 2 s wait", 0, -1, 3.85f, true, 1, true},
      {"villa 1", 1, -1, 3.15f, true, 2, true},
      {"villa 4 completes without a gift", 4, -1, 0, true, 4, false},
      {"an older villa completes nothing again", 1, 0, 0, false, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const int villa = c.current < 0 ? c.highest : c.current;
    storeVilla(c.highest, GameVilla::kPieceCounts[villa] - 1, 6, c.current);
    // storeVilla() marked this older villa complete. The mark is removed so that the test can see
    // that buying its last piece does not set it again.
    if (c.current >= 0) setBoolSetting(key("complete_pet_", villa).c_str(), false);
    GameVillaScreen* screen = openHome();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->villa(), villa);
    press(screen, screen->priceButton());
    EXPECT_EQ(GameVilla::getPiecesBought(villa), GameVilla::kPieceCounts[villa]);
    EXPECT_EQ(GameVilla::isComplete(villa), c.completes) << "completed in the touch";
    // The next villa is unlocked within the press, 0 to 1 or 1 to 2, before any animation runs;
    // from villa 4 the highest stays 4.
    EXPECT_EQ(GameVilla::getMaxPetIndex(), c.highestAfter);
    EXPECT_EQ(getBoolSetting("show_villa_red_dot", false), c.redDot);
    if (c.listAfter > 0) {
      // For villa 0, 3.85 s is 231 frames: at 229 there is no list and no post, and at 232 both
      // must be there. For villa 1 the same checks fall on frames 187 and 190.
      tick(frames(c.listAfter) - 2);
      EXPECT_EQ(list(), nullptr);
      EXPECT_EQ(posts_, 0);
      tick(3);
      EXPECT_NE(list(), nullptr);
      EXPECT_EQ(posts_, 1);
    } else {
      // Six seconds go well past the longest wait in the table, 3.85 s, so a list that was merely
      // late would be caught.
      tick(frames(6.0f));
      EXPECT_EQ(list(), nullptr);
      EXPECT_EQ(posts_, 0);
    }
    TearDown();
  }
}

TEST_F(VillaScreen, AHomeReplacedDuringTheFlightLeavesTheVillaComplete) {
  // 23 of 24 pieces and exactly the price, so the press both completes villa 0 and uses up its
  // stars.
  storeVilla(0, 23, 3);
  GameVillaScreen* screen = openHome();
  ASSERT_NE(screen, nullptr);
  press(screen, screen->priceButton());
  // One second is still inside the 1.6 s flight, so the scene is replaced before the piece has
  // been revealed.
  tick(frames(1.0f));
  runScene();
  tick(frames(4.0f));
  EXPECT_EQ(GameVillaScreen::live(), nullptr);
  EXPECT_TRUE(GameVilla::isComplete(0));
  EXPECT_TRUE(GameVilla::isUnlocked(1));
  EXPECT_EQ(GameVilla::getMaxPetIndex(), 1);
  EXPECT_EQ(GameVilla::getStarCount(), 0);
  // The stored result is complete without the animation; only the notification that opens the list
  // is tied to its end.
  EXPECT_EQ(posts_, 0) << "the gift waits for an animation that never ended";
}

TEST_F(VillaScreen, RevealShowsEachPieceItsOwnWay) {
  // The purchase reveals the piece 1.8 s after the touch.
  constexpr float kReveal = 1.8f;
  struct Case {
    const char* name;
    // The count after the purchase, which is one more than the index of the piece: 14 means that
    // piece 13 is being revealed.
    int boughtAfter;
  };
  const Case cases[] = {{"b 14 fades piece 12 out", 14},
                        {"b 15 pops after 1 s", 15},
                        {"b 8 pops piece 7's parts", 8},
                        {"b 4 fades the old piece out", 4},
                        {"b 1 only hides the old piece", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Stores one piece fewer, so that the press brings the count to boughtAfter.
    storeVilla(0, c.boughtAfter - 1, 3);
    GameVillaScreen* screen = openHome();
    ASSERT_NE(screen, nullptr);
    const int p = c.boughtAfter - 1;
    engine::Node* piece = screen->piece(p);
    ASSERT_NE(piece, nullptr);
    EXPECT_FALSE(piece->isVisible());
    // Null for pieces that replace nothing, so only the rows that use it assert that it exists.
    engine::Node* old = screen->picture()->getChildByName("furniture_old_" + std::to_string(p));
    press(screen, screen->priceButton());
    // frames(1.8f) is 108; one more frame puts the check just after the reveal has begun.
    tick(frames(kReveal) + 1);
    switch (c.boughtAfter) {
      case 14: {
        // Buying piece 13 also takes piece 12 away, so two fades are followed: 13 in at once, 12
        // still fading after half a second and hidden after 1.1 s.
        engine::Node* twelve = screen->piece(12);
        EXPECT_TRUE(piece->isVisible());
        EXPECT_LT(piece->getOpacity(), 255) << "piece 13 fades in";
        tick(frames(0.5f));
        EXPECT_TRUE(twelve->isVisible());
        EXPECT_LT(twelve->getOpacity(), 255) << "piece 12 fades out";
        tick(frames(0.6f));
        EXPECT_FALSE(twelve->isVisible());
        break;
      }
      case 15:
        // The piece pops 1 s after the reveal, so it is still hidden at 0.9 s, shown at 1.1 s and
        // at full scale 0.6 s later.
        tick(frames(0.9f));
        EXPECT_FALSE(piece->isVisible());
        tick(frames(0.2f));
        EXPECT_TRUE(piece->isVisible());
        tick(frames(0.6f));
        EXPECT_FLOAT_EQ(piece->getScale(), 1.428f);
        break;
      case 8: {
        engine::Node* left = childBySlot(screen->piece(7), 520);
        engine::Node* right = childBySlot(screen->piece(7), 521);
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        // The parts start hidden and already scaled down, then pop to full size; checking the
        // scale here catches a pop that begins too big.
        EXPECT_FALSE(left->isVisible());
        EXPECT_FLOAT_EQ(left->getScale(), 0.52f) << "the small pop";
        tick(frames(1.6f));
        EXPECT_TRUE(left->isVisible());
        EXPECT_TRUE(right->isVisible());
        EXPECT_FLOAT_EQ(left->getScale(), 1.0f);
        break;
      }
      case 4:
        ASSERT_NE(old, nullptr);
        tick(frames(0.5f));
        EXPECT_TRUE(old->isVisible());
        // Halfway through its fade the old piece has clearly lost opacity; by 1.1 s it is hidden.
        EXPECT_LT(old->getOpacity(), 200);
        tick(frames(0.6f));
        EXPECT_FALSE(old->isVisible());
        break;
      case 1:
        ASSERT_NE(old, nullptr);
        tick(frames(0.5f));
        EXPECT_TRUE(old->isVisible());
        // The contrast to the row above: the old piece keeps full opacity while it waits and then
        // vanishes in one step.
        EXPECT_EQ(old->getOpacity(), 255) << "it only waits";
        tick(frames(0.6f));
        EXPECT_FALSE(old->isVisible());
        break;
      default: break;
    }
    tick(frames(3.0f));
    EXPECT_EQ(screen->beacon()->isVisible(), c.boughtAfter < 24);
    engine::Vec2 beacon;
    // Pieces are numbered from 0, so the count bought is also the index of the next one: after 14
    // purchases the beacon belongs to piece 14.
    ASSERT_TRUE(VillaPlaces::load().beacon(0, c.boughtAfter, beacon));
    EXPECT_EQ(screen->beacon()->getPosition(), beacon) << "the beacon moved on to the next piece";
    TearDown();
  }
}

TEST_F(VillaScreen, ExtraPartsShowWithTheirPieceAndPressedPiecesTint) {
  struct Case {
    const char* name;
    int villa;
    int bought;
    int slot;
    bool shownAtFirst;
    bool tintsPart;
  };
  const Case cases[] = {
      {"villa 1: the window comes with piece 2", 1, 2, 527, false, false},
      {"villa 0: the sofa's button stays as laid out", 0, 3, 518, true, false},
      {"villa 3: the arch tints with piece 2", 3, 2, 544, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    storeVilla(c.villa, c.bought, 6);
    GameVillaScreen* screen = openHome();
    ASSERT_NE(screen, nullptr);
    engine::Node* part = childBySlot(screen->picture(), c.slot);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->isVisible(), c.shownAtFirst);
    // The piece the part belongs to is the one bought next.
    engine::Node* piece = screen->piece(c.bought);
    // A press that is then cancelled tints the piece and restores it without doing anything else,
    // so the purchase below starts from an unchanged screen.
    screen->onFurnitureTouch(piece, engine::ui::TouchEventType::BEGAN);
    EXPECT_EQ(piece->getColor().r, 213) << "a tinted piece";
    // Only in villa 3 does the extra part take the tint together with its piece; in the other two
    // rows it stays at 255.
    EXPECT_EQ(part->getColor().r, c.tintsPart ? 213 : 255);
    screen->onFurnitureTouch(piece, engine::ui::TouchEventType::CANCELED);
    EXPECT_EQ(piece->getColor().r, 255);
    EXPECT_EQ(part->getColor().r, 255);
    tick(frames(0.5f));
    press(screen, screen->priceButton());
    // Long enough for the reveal at 1.8 s and the fade or pop after it, so the part must be
    // showing by now.
    tick(frames(3.5f));
    EXPECT_TRUE(part->isVisible()) << "shown with its piece";
    TearDown();
  }
}

TEST_F(VillaScreen, DraggingStopsAtThePictureEdgesAndThePetBounds) {
  struct Case {
    const char* name;
    int villa;
    bool tall;
  };
  const Case cases[] = {
      {"villa 0", 0, false}, {"villa 0 tall", 0, true}, {"villa 1 (wide)", 1, false}, {"villa 4 (lower)", 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Comes after SetUp(), which resets the flag to 0, and before the scene is built, which takes
    // its view height from it.
    setTallScreen(c.tall ? 1 : 0);
    storeVilla(c.villa, 0, 0);
    GameVillaScreen* screen = openHome();
    ASSERT_NE(screen, nullptr);
    const float width = c.villa == 1 ? 2400.0f : 1600.0f;
    const float height = c.villa == 4 ? 1484.0f : 1584.0f;
    const float view = c.tall ? 1440.0f : 1280.0f;
    const engine::Vec2 away(5, 5);  // no pet there
    screen->onTouchBegan(away);
    // The distance is far beyond the picture, so what counts is where it stops. In villa 0 the
    // centre stops at 800, 792, with the left and bottom edges on the screen's.
    screen->onTouchMoved(away, {100000, 100000});
    EXPECT_EQ(screen->picture()->getPosition(), engine::Vec2(width / 2, height / 2)) << "left and bottom edges";
    screen->onTouchMoved(away, {-100000, -100000});
    // The opposite corner: villa 0 on the normal screen gives 720 - 800 = -80 and 1280 - 792 =
    // 488; villa 4 on the tall one gives -80 and 1440 - 742 = 698.
    EXPECT_EQ(screen->picture()->getPosition(), engine::Vec2(720 - width / 2, view - height / 2))
        << "right and top edges";
    screen->onTouchEnded(away);

    // Measured after the picture has moved, so that the touch lands on the pet and drags it
    // instead of the picture.
    const engine::Vec2 pet = world(screen->petHolder());
    screen->onTouchBegan(pet);
    screen->onTouchMoved(pet, {-100000, 100000});
    // The pet's range is as wide as the picture: -50 to 1550 is 1600, and -450 to 1950 is 2400 for
    // the wide villa. Its height runs from 30 to 1610.
    EXPECT_EQ(screen->petHolder()->getPosition(), engine::Vec2(c.villa == 1 ? -450.0f : -50.0f, 1610));
    screen->onTouchMoved(pet, {100000, -100000});
    EXPECT_EQ(screen->petHolder()->getPosition(), engine::Vec2(c.villa == 1 ? 1950.0f : 1550.0f, 30));
    screen->onTouchEnded(pet);
    // Releasing the pet stores its clamped place, not the distance the finger went.
    EXPECT_EQ(getIntSetting(key("villa_game_cat_pos_x_", c.villa).c_str(), -1), c.villa == 1 ? 1950 : 1550);
    EXPECT_EQ(getIntSetting(key("villa_game_cat_pos_y_", c.villa).c_str(), -1), 30);
    TearDown();
  }
}

TEST_F(VillaScreen, ADraggedPetKeepsItsPlaceUntilTheScreenIsBuiltAgain) {
  storeVilla(0, 0, 3);
  GameVillaScreen* screen = openHome();
  ASSERT_NE(screen, nullptr);
  const VillaPlaces places = VillaPlaces::load();
  EXPECT_EQ(screen->petHolder()->getPosition(), places.pet(0, 0));
  const engine::Vec2 pet = world(screen->petHolder());
  screen->onTouchBegan(pet);
  screen->onTouchMoved(pet, {40, 25});
  screen->onTouchEnded(pet);
  // The drag is added to the place from the table: 550, 380 and 40, 25 give 590, 405.
  const engine::Vec2 dragged = places.pet(0, 0) + engine::Vec2(40, 25);
  press(screen, screen->priceButton());
  tick(frames(4.0f));
  EXPECT_EQ(screen->petHolder()->getPosition(), dragged) << "kept after the purchase";

  SceneHome* again = SceneHome::createScene();
  runScene(again);
  tick(frames(1.0f));
  GameVillaScreen* rebuilt = GameVillaScreen::live();
  ASSERT_NE(rebuilt, nullptr);
  // A new screen takes the table's place for one bought piece and lets the dragged one go.
  EXPECT_EQ(rebuilt->petHolder()->getPosition(), places.pet(0, 1)) << "the step's place on a new screen";
}

TEST_F(VillaScreen, StoredPlacesAndCountsOutsideTheirBoundsReadClamped) {
  struct Case {
    const char* name;
    int stored;
    int bought;
  };
  // Both rows are stored as they are, past the range on purpose: 99 has to read as 24 and -5 as 0,
  // and the beacon and first piece follow the clamped count.
  for (const Case& c : {Case{"above the count", 99, 24}, Case{"below 0", -5, 0}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    storeVilla(0, c.stored, 3);
    GameVillaScreen* screen = openHome();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->piecesBought(), c.bought);
    EXPECT_EQ(screen->beacon()->isVisible(), c.bought < 24);
    EXPECT_EQ(screen->piece(0)->isVisible(), c.bought > 0);
    setIntSetting("villa_game_cat_pos_x_0", 99999);
    setIntSetting("villa_game_cat_pos_y_0", -99999);
    // Places the pet again from the stored numbers: x 99999 is held at 1550 and y -99999 at 30,
    // the same limits as for dragging.
    screen->placePictureAndPet(2);
    EXPECT_EQ(screen->petHolder()->getPosition(), engine::Vec2(1550, 30));
    TearDown();
  }
}

TEST_F(VillaScreen, TheTouchedPetDancesOnceAndIdlesOnItsClock) {
  storeVilla(0, 0, 0);
  GameVillaScreen* screen = openHome();
  ASSERT_NE(screen, nullptr);
  const float wait = screen->idleWait();
  // The first wait is one of three lengths, chosen anew for each screen, so the test accepts any
  // of them within a small tolerance.
  const bool known =
      std::abs(wait - 6.833334f) < 1e-3f || std::abs(wait - 8.5f) < 1e-3f || std::abs(wait - 10.166668f) < 1e-3f;
  EXPECT_TRUE(known) << wait;
  engine::SkeletonAnimation* pet = screen->pet();
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->getCurrentAnimationName(), "idle1");

  const engine::Vec2 at = world(screen->petHolder());
  // Beginning a touch on the pet is enough to start its mood, before any release; which of the two
  // animations plays is left open.
  screen->onTouchBegan(at);
  ASSERT_TRUE(screen->isPetBusy());
  const std::string mood = pet->getCurrentAnimationName();
  EXPECT_TRUE(mood == "dance" || mood == "smile") << mood;
  // The track entry serves as identity: a restart would play a new entry, even under the same
  // animation name.
  const engine::TrackEntry* playing = pet->getCurrent();
  const engine::Vec2 before = screen->petHolder()->getPosition();
  tick(frames(0.5f));
  screen->onTouchEnded(at);
  screen->onTouchBegan(at);
  EXPECT_EQ(pet->getCurrent(), playing) << "a second touch does not restart it";
  screen->onTouchMoved(at, {10, 0});
  EXPECT_EQ(screen->petHolder()->getPosition(), before + engine::Vec2(10, 0)) << "but drags the pet";
  screen->onTouchEnded(at);
  // With the 0.5 s above this makes 1.6 s since the first touch, by which time the mood is over
  // and the idle is back.
  tick(frames(1.1f));
  EXPECT_FALSE(screen->isPetBusy());
  EXPECT_EQ(pet->getCurrentAnimationName(), "idle1");

  // The idle sequence starts once the timer reaches the wait, then every 16.83 s.
  const float left = screen->idleWait() - screen->idleTimer();
  tick(frames(left) + 1);
  EXPECT_NEAR(screen->idleWait(), 16.833332f, 1e-4f);
  // A small value shows that the timer started again when the sequence began.
  EXPECT_LT(screen->idleTimer(), 0.1f);
  tick(frames(2.1f));
  // The sequence opens with the same idle1 that was playing before, so only the change to idle2
  // proves that it has started.
  EXPECT_EQ(pet->getCurrentAnimationName(), "idle2") << "idle1, then idle2, idle1, idle3 and idle1 looping";
}

// Reuses the villa fixture but clears the first-visit flag after SetUp() has set it, so that the
// guide can open.
class VillaGuide : public VillaScreen {
 protected:
  LayerVillaGuide* openGuide(int stars) {
    setBoolSetting("firstClearHouse", false);
    storeVilla(0, 0, stars);
    GameVillaScreen* screen = openHome();
    EXPECT_NE(screen, nullptr);
    // The home scene may have opened the guide by itself, and then that one is returned; otherwise
    // one is opened here and given a frame to start.
    for (engine::Node* child : home_->getChildren())
      if (auto* guide = dynamic_cast<LayerVillaGuide*>(child)) return guide;
    LayerVillaGuide* guide = LayerVillaGuide::openOn(*home_);
    tick();
    return guide;
  }
  // The guide acts on the release alone, so no press is sent before it.
  static void release(LayerVillaGuide* guide, int slot) {
    engine::Node* button = childBySlot(guide->layout(), slot);
    ASSERT_NE(button, nullptr);
    guide->onButton(button, engine::ui::TouchEventType::ENDED);
  }
  // Searches the scene's children and does not follow a guide pointer, which may be freed once the
  // guide has closed.
  bool guideOnHome() const {
    for (engine::Node* child : home_->getChildren())
      if (dynamic_cast<LayerVillaGuide*>(child)) return true;
    return false;
  }
};

TEST_F(VillaGuide, BuysTheFirstPieceWithExactlyItsPrice) {
  int checks = 0;
  engine::NotificationCenter::getInstance()->addObserver(this, "check_show_layer",
                                                         [&checks](engine::Ref*) { ++checks; });
  LayerVillaGuide* guide = openGuide(3);
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(getBoolSetting("firstClearHouse", false)) << "stored at step 1";
  // Cleared again so that the check after the next button shows a second write and not the one
  // from step 1.
  setBoolSetting("firstClearHouse", false);
  release(guide, 656);
  EXPECT_TRUE(getBoolSetting("firstClearHouse", false)) << "stored again at next";
  GameVillaScreen* screen = GameVillaScreen::live();
  EXPECT_TRUE(screen->isPanelOpen());
  EXPECT_FALSE(home_->isHomeTouchEnabled());
  // The panel takes 0.75 s to open and the map's touches are off meanwhile; the buy button is
  // released only after that.
  tick(frames(0.75f) + 1);
  ASSERT_TRUE(home_->isHomeTouchEnabled());
  release(guide, 657);
  EXPECT_EQ(GameVilla::getPiecesBought(0), 1);
  EXPECT_EQ(GameVilla::getStarCount(), 0);
  EXPECT_FALSE(screen->isPanelOpen());
  EXPECT_TRUE(guide->isClosing());
  // frames(4.03f) is 242: at 240 the notification has not been posted, and by 243 it has come once
  // and the guide is gone.
  tick(frames(4.03f) - 2);
  EXPECT_EQ(checks, 0);
  tick(3);
  EXPECT_EQ(checks, 1);
  EXPECT_FALSE(guideOnHome());
}

// 2 stars against a price of 3: the panel closes, nothing is spent, and the guide stays open even
// after 5 s, longer than its closing takes.
TEST_F(VillaGuide, TooFewStarsOnlyClosesThePanel) {
  LayerVillaGuide* guide = openGuide(2);
  ASSERT_NE(guide, nullptr);
  release(guide, 656);
  tick(frames(0.75f) + 1);
  release(guide, 657);
  EXPECT_FALSE(GameVillaScreen::live()->isPanelOpen());
  EXPECT_EQ(GameVilla::getPiecesBought(0), 0);
  EXPECT_EQ(GameVilla::getStarCount(), 2);
  EXPECT_FALSE(guide->isClosing());
  tick(frames(5.0f));
  EXPECT_TRUE(guideOnHome());
}

TEST_F(VillaGuide, WithoutAVillaScreenItOnlyClosesItself) {
  LayerVillaGuide* guide = openGuide(6);
  ASSERT_NE(guide, nullptr);
  // Clearing the static instance makes the villa unreachable for the guide while the home scene is
  // still running.
  GameVilla::instance = nullptr;
  // The second release meets a guide that is already closing; it must still buy nothing, although
  // 6 stars would be enough.
  for (int slot : {656, 657}) {
    SCOPED_TRACE(slot);
    release(guide, slot);
    EXPECT_TRUE(guide->isClosing());
    EXPECT_EQ(GameVilla::getPiecesBought(0), 0);
    EXPECT_EQ(GameVilla::getStarCount(), 6);
  }
  tick(frames(4.1f));
  EXPECT_FALSE(guideOnHome());
}

TEST_F(VillaScreen, TheSampleVillasPutEachBeaconOnItsPiecesHint) {
  const VillaPlaces places = VillaPlaces::load();
  EXPECT_EQ(places.picture(0, 0, false), engine::Vec2(433, 792));
  EXPECT_EQ(places.pet(0, 0), engine::Vec2(550, 380));
  const char* layouts[] = {"PurpleColors_hole_video.csb", "PurpleColors_hole_image.csb", "PurpleColors_hole_silent.csb",
                           "PurpleColors_hole_way.csb", "PurpleColors_hole_operate.csb"};
  for (int villa = 0; villa < GameVilla::kVillaCount; ++villa) {
    SCOPED_TRACE(villa);
    // The layout is never added to a scene, so this reference is what keeps its nodes alive during
    // the checks.
    engine::RefPtr<engine::Node> root(engine::LayoutReader::createNode(layouts[villa]));
    ASSERT_NE(root, nullptr);
    // The group's name counts villas from 1, while the hints inside it count pieces from 0.
    engine::Node* hints = childBySlot(root.get(), 444)->getChildByName("node_guide_" + std::to_string(villa + 1));
    ASSERT_NE(hints, nullptr);
    for (int piece = 0; piece < GameVilla::kPieceCounts[villa]; ++piece) {
      engine::Vec2 beacon;
      ASSERT_TRUE(places.beacon(villa, piece, beacon)) << piece;
      engine::Node* hint = hints->getChildByName("guide_" + std::to_string(piece));
      ASSERT_NE(hint, nullptr) << piece;
      // Ties the two sources together: moving a hint in a layout without changing the table, or
      // the other way round, fails here with the piece's number.
      EXPECT_EQ(beacon, hint->getPosition()) << piece;
    }
  }
  engine::Vec2 first;
  engine::Vec2 second;
  ASSERT_TRUE(places.beacon(0, 0, first));
  ASSERT_TRUE(places.beacon(0, 1, second));
  EXPECT_EQ(first, engine::Vec2(800, 320));
  EXPECT_EQ(second, engine::Vec2(880, 780));
}

TEST(VillaPlaces, ReadsItsTablesAndBadTextFallsBack) {
  const char* text = R"({"villas": [
    {"defaultPet": [10, 20], "steps": [{"from": 0, "picture": [433, 792], "pet": [550, 380]},
                                       {"from": 4, "picture": [1, 2], "tallPicture": [1, 3], "pet": [5, 6]},
                                       {"from": "x", "picture": [0, 0], "pet": [0, 0]}],
     "beacons": [[800, 320], [880, 780], "bad"]}]})";
  // Parses text directly, without a fixture. The step whose "from" is not a number and the beacon
  // that is not a pair are bad on purpose and must not spoil the entries beside them.
  const VillaPlaces places = VillaPlaces::parse(text, "test");
  EXPECT_EQ(places.picture(0, 0, false), engine::Vec2(433, 792));
  EXPECT_EQ(places.picture(0, 3, true), engine::Vec2(433, 792)) << "no tall variant: the same";
  // The step with the highest "from" not above the count applies: 3 pieces still use step 0, 5 and
  // 9 use the step from 4, and the tall screen gets its own picture place there.
  EXPECT_EQ(places.picture(0, 5, true), engine::Vec2(1, 3));
  EXPECT_EQ(places.pet(0, 9), engine::Vec2(5, 6));
  EXPECT_EQ(places.defaultPet(0), engine::Vec2(10, 20));
  engine::Vec2 beacon;
  ASSERT_TRUE(places.beacon(0, 1, beacon));
  EXPECT_EQ(beacon, engine::Vec2(880, 780));
  // Index 3 lies past the three listed entries, so the lookup reports false.
  EXPECT_FALSE(places.beacon(0, 3, beacon));
  // The fallback is the middle of the screen: 360, 640 normally and 360, 720 on a tall one, as the
  // bad texts below show.
  EXPECT_EQ(places.picture(3, 0, false), engine::Vec2(360, 640)) << "a villa the file lacks";
  // Empty text, broken JSON, an array at the top and a number in place of the list all have to
  // give the same fallback and no beacon.
  for (const char* bad : {"", "{", "[]", R"({"villas": 5})"}) {
    const VillaPlaces none = VillaPlaces::parse(bad, "bad");
    EXPECT_EQ(none.picture(0, 0, true), engine::Vec2(360, 720)) << bad;
    EXPECT_FALSE(none.beacon(0, 0, beacon)) << bad;
  }
}

}  // namespace
