/*
 * Plays the board game the way a player would, with the stored record and the random draws set by
 * hand. A typical case writes entries with storeEntries, opens the board, queues draws, taps a
 * button and lets frames pass before it reads the record, the coins and the scene's children. The
 * record has to be written before the board opens, and the draws queued before the tap or the
 * chest that uses them. The journey's state is static and outlives a board, so the loops over case
 * tables write a fresh record for each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprites/sprite.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_bmfont.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/events/board/layer_asia_journey_main.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/layer_asia_journey_chest_open.h"
#include "game/events/board/layer_asia_journey_result.h"
#include "game/events/board/layer_asia_journey_shop.h"
#include "game/home/item_coins.h"
#include "tests/game/events/board/asia_journey_fixture.h"

namespace {

// Both shops are found by the name they have as children of the scene; for the plain one that name
// is its layout path.
constexpr const char* kPlainShop = "shop/treasure_wheel_offer.csb";
constexpr const char* kSuperShop = "LayerAsiaJourneyShopSuperDice";

class AsiaJourneyBoard : public quillow::test::AsiaJourneyFixture {
 protected:
  // Adds a new board over the record as it stands and runs one frame. The member is a plain
  // pointer that keeps nothing alive, so it is stale once a test removes the board from the scene.
  GameAsiaJourney* open() {
    board = GameAsiaJourney::create();
    scene->addChild(board, 0, "GameAsiaJourney");
    tick();
    return board;
  }
  // Converts to whole frames at 60 a second and drops the remainder: 0.5 s is 30 frames.
  void seconds(float s) { tick(static_cast<int>(s * kTicksPerSecond)); }
  bool has(const std::string& name) const { return scene->getChildByName(name) != nullptr; }
  // A chest tile's chest as the landing opens it: its prize stored, then shown.
  LayerAsiaJourneyChestOpen* openChest(GameAsiaJourney* on) {
    // The prize is drawn and stored before the layer exists, so a test can check the record
    // straight after this call without a frame passing. The board may be null.
    auto* chest = LayerAsiaJourneyChestOpen::create(LayerAsiaJourneyChestOpen::storePrize(on));
    scene->addChild(chest, 0, "LayerAsiaJourneyChestOpen");
    return chest;
  }
  GameAsiaJourney* board = nullptr;
};

// A full bar is 12 tickets and gives 3 dice. 29 tickets are two bars with 5 left over, so 1 die
// becomes 1 + 2 * 3 = 7; 11 tickets fill no bar and change nothing.
TEST_F(AsiaJourneyBoard, OpeningTurnsFullTicketBarsIntoDiceAndReadsTheTiles) {
  struct Case {
    int tickets;
    int dice;
    int ticketsLeft;
    int diceAfter;
  };
  for (const Case& c : std::vector<Case>{{29, 1, 5, 7}, {11, 1, 11, 1}}) {
    SCOPED_TRACE(c.tickets);
    storeEntries({{0, c.tickets}, {1, c.dice}});
    open();
    EXPECT_EQ(GameAsiaJourney::getTickets(), c.ticketsLeft);
    EXPECT_EQ(GameAsiaJourney::getDice(), c.diceAfter);
    ASSERT_NE(board->ticketText(), nullptr);
    EXPECT_EQ(board->ticketText()->getString(), std::to_string(c.ticketsLeft) + "/12");
    EXPECT_EQ(board->diceText()->getString(), std::to_string(c.diceAfter));
    board->removeFromParent();
  }
  open();
  EXPECT_EQ(board->tileType(0), GameAsiaJourney::kTileStart);
  EXPECT_EQ(board->tileType(2), GameAsiaJourney::kTileChest);
  EXPECT_EQ(board->tileType(7), GameAsiaJourney::kTileFirstBuilding);
  EXPECT_EQ(board->tileType(375), GameAsiaJourney::kTileFinal);
  for (int t = 1; t < GameAsiaJourney::kTiles; ++t) EXPECT_NE(board->tileNode(t), nullptr) << t;
  // Only tiles with something to animate have a timeline: the coin point 1 has none, the normal
  // point 11 and the building 7 do.
  EXPECT_EQ(board->tileTimeline(1), nullptr) << "coin points keep their coin";
  EXPECT_NE(board->tileTimeline(11), nullptr);
  EXPECT_NE(board->tileTimeline(7), nullptr);
}

TEST_F(AsiaJourneyBoard, RollButtonIsInertWhileRunningAndOpensAShopWithoutDice) {
  storeEntries({{1, 1}, {2, 7}});
  open();
  // The flag is set by hand, with a die in stock, so that only the running roll can be what stops
  // the press.
  GameAsiaJourney::isRunning = true;
  tapCentre(board->button(1));
  tick();
  EXPECT_EQ(GameAsiaJourney::getDice(), 1);
  GameAsiaJourney::isRunning = false;

  // Takes the last die, so the presses below find none to spend. Which shop opens then depends on
  // the offer holder that shows: 0 leads to the plain shop, 1 to the super dice shop.
  GameAsiaJourney::addDice(-1);
  for (bool plainShows : {true, false}) {
    SCOPED_TRACE(plainShows);
    board->offerHolder(0)->setVisible(plainShows);
    board->offerHolder(1)->setVisible(!plainShows);
    tapCentre(board->button(1));
    tick();
    EXPECT_FALSE(GameAsiaJourney::isRunning) << "nothing rolls";
    EXPECT_EQ(has(kPlainShop), plainShows);
    EXPECT_EQ(has(kSuperShop), !plainShows);
    // Both names are tried, so a shop left from this turn can't satisfy the check of the next one.
    for (const char* name : {kPlainShop, kSuperShop})
      if (engine::Node* shop = scene->getChildByName(name)) shop->removeFromParent();
  }
}

TEST_F(AsiaJourneyBoard, CollectingPointCoinsSkipsShownOnesOneTileEveryThirtiethOfASecond) {
  open();
  std::vector<int> hidden;
  for (int t = 1; t < GameAsiaJourney::kTiles && hidden.size() < 3; ++t)
    if (board->tileType(t) == GameAsiaJourney::kTileNormal) hidden.push_back(t);
  ASSERT_EQ(hidden.size(), 3u);
  // The tile's timeline frame tells whether its coin shows. Frame 20 stands for a shown coin here,
  // and the collection has to leave it at that frame.
  board->tileTimeline(hidden[0])->gotoFrameAndPause(20);  // this coin already shows
  tick();
  board->collectAllNormalPointCoins();
  tick();
  EXPECT_EQ(board->tileTimeline(hidden[0])->getCurrentFrame(), 20);
  EXPECT_TRUE(board->tileTimeline(hidden[1])->isPlaying()) << "the first hidden coin starts at once";
  EXPECT_FALSE(board->tileTimeline(hidden[2])->isPlaying());
  // Two frames at 60 a second are the 1/30 s between tiles. The skipped coin takes no slot of its
  // own, or the second tile would have started later than the first frame.
  tick(2);
  EXPECT_TRUE(board->tileTimeline(hidden[2])->isPlaying()) << "the next one 1/30 s later";
}

TEST_F(AsiaJourneyBoard, ARollWalksToTheBuildingAndLandsThere) {
  storeEntries({{1, 3}, {2, 7}});
  open();
  const int coins = ItemCoins::getCoins();
  drawInTurn({7});  // the face of 20 points
  tapCentre(board->button(1));
  tick();
  EXPECT_TRUE(GameAsiaJourney::isRunning);
  EXPECT_EQ(GameAsiaJourney::getDice(), 2);
  // The wait adds up the roll's parts: seven steps from tile 0 to tile 7, two of 0.5 s and five of
  // 0.4 s, with 0.6 s before them and 0.8 s after. The face's 20 points would reach further, but
  // the building ends the walk.
  seconds(0.6f + 2 * 0.5f + 5 * 0.4f + 0.8f);
  EXPECT_EQ(GameAsiaJourney::getPlayerTile(), 7) << "the walk stops at the first building";
  EXPECT_EQ(GameAsiaJourney::getLastFaceIndex(), 7);
  EXPECT_EQ(LayerAsiaJourneyMain::buildingIndex, 0);
  EXPECT_TRUE(has("LayerAsiaJourneyMain"));
  seconds(1);
  EXPECT_GT(GameAsiaJourney::getBuildingRewardSecondsLeft(0), 3590) << "the building's hour runs from the landing";
  EXPECT_FALSE(GameAsiaJourney::isRunning);
  // Tile 1 on the way is a coin point; walking over it pays nothing, only landing does.
  EXPECT_EQ(ItemCoins::getCoins(), coins);
}

TEST_F(AsiaJourneyBoard, LandingTable) {
  struct Case {
    int from;
    int face;  // 0: one point
    int guide;
    int dice;
    bool panel;
    bool shop;
    bool chest;
    bool coins;
  };
  const std::vector<Case> cases{
      {5, 0, 0, 2, false, false, true, false},    // a chest tile opens the chest
      {4, 0, 0, 2, false, false, false, true},    // a coin point pays always
      {10, 0, 0, 2, false, false, false, false},  // a normal point outside the period pays nothing
      {6, 0, 3, 1, false, false, false, false},   // building at guide step 3: no panel, no shop
      {6, 0, 0, 1, true, true, false, false},     // the last die spent: the panel and the shop
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " guide " << c.guide);
    // Entry 1 holds the dice, 3 the guide step and 4 the token's tile. One point from tile 5 lands
    // on the chest tile 6, from 4 on the coin point 5, from 10 on the normal point 11 and from 6
    // on the building 7.
    storeEntries({{1, c.dice}, {3, c.guide}, {4, c.from}});
    open();
    board->offerHolder(0)->setVisible(true);
    const int coins = ItemCoins::getCoins();
    // The first draw is the die's face, the second is there for a landing that draws its prize.
    drawInTurn({c.face, 0});
    tapCentre(board->button(1));
    seconds(3);
    EXPECT_EQ(has("LayerAsiaJourneyMain"), c.panel);
    EXPECT_EQ(has(kPlainShop), c.shop);
    EXPECT_EQ(has("LayerAsiaJourneyChestOpen"), c.chest);
    seconds(3);
    EXPECT_EQ(ItemCoins::getCoins() > coins, c.coins);
    // Loops over a copy, because each removal changes the scene's own list of children.
    for (engine::Node* child : std::vector<engine::Node*>(scene->getChildren())) child->removeFromParent();
  }
}

// The press stores the whole move with the spent die: the tile reached, its
// coins, the chest's prize, the building's hour or the final building's points.
// A board gone right after it loses nothing, and the walk stores nothing more.
TEST_F(AsiaJourneyBoard, ARollIsStoredWholeAtThePress) {
  struct Case {
    const char* what;
    int from;
    std::vector<int> draws;  // the face first
    int tile;
    int dice;  // of 3 before the roll
    int coins;
    int finalProgress;  // of 50 before the roll
    bool hourStarted;
  };
  // The dice column counts the spent die: the chest's case ends at 3 - 1 + 2 = 4. On the final
  // building the token stays at 375 and the 20 points of face 7 raise the progress from 50 to 70.
  const std::vector<Case> cases{
      {"coin tile", 4, {0, 1}, 5, 2, 2000, 50, false},
      {"chest tile with two dice", 5, {0, 2}, 6, 4, 0, 50, false},
      {"building", 6, {0}, 7, 2, 0, 50, true},
      {"final building", 375, {7}, 375, 2, 0, 70, false},
  };
  for (const Case& c : cases) {
    for (const bool closeAtPress : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.what << (closeAtPress ? ", closed at the press" : ", played out"));
      storeEntries({{1, 3}, {4, c.from}, {14, 50}});
      GameAsiaJourney::isRunning = false;
      // Taken before the press, so an hour that starts later can't end before now + 3599. Where no
      // hour starts, entry 21 is still 0 and the comparison is false.
      const int now = getNowSecs();
      open();
      const int coins = ItemCoins::getCoins();
      drawInTurn(c.draws);
      // Runs once right after the press and once after the walk's time. Its last check reads
      // through entry(), which drops the cached record and loads the stored one, so the second run
      // sees what was really saved.
      const auto stored = [&] {
        EXPECT_EQ(GameAsiaJourney::getPlayerTile(), c.tile);
        EXPECT_EQ(GameAsiaJourney::getDice(), c.dice);
        EXPECT_EQ(ItemCoins::getCoins() - coins, c.coins);
        EXPECT_EQ(GameAsiaJourney::getBuildingProgress(7), c.finalProgress);
        // The building's hour is stored with its end, read as running from the next second on.
        EXPECT_EQ(entry(21) >= now + 3599, c.hourStarted);
      };
      const engine::Vec2 tokenAt = board->token()->getPosition();
      tapCentre(board->button(1));
      stored();
      if (closeAtPress) {
        board->removeFromParent();
        board = nullptr;
        // The flag is static and the walk that would clear it went with the board, so the test
        // clears it.
        GameAsiaJourney::isRunning = false;
      } else {
        EXPECT_EQ(board->token()->getPosition(), tokenAt) << "the token has not moved yet";
      }
      seconds(8);
      stored();
      for (engine::Node* child : std::vector<engine::Node*>(scene->getChildren())) child->removeFromParent();
    }
  }
}

// The progress stops at 100: 70 + 40 gives 100, not 110. The result opens only when 100 is
// reached, so 98 + 2 opens it and 97 + 2 = 99 doesn't.
TEST_F(AsiaJourneyBoard, SparksOnTheFinalTileRaiseItsProgressAndFinishTheJourney) {
  struct Case {
    int progress;
    int sparks;
    int after;
    bool result;
  };
  const int now = getNowSecs();
  for (const Case& c :
       std::vector<Case>{{70, 40, 100, true}, {50, 40, 90, false}, {98, 2, 100, true}, {97, 2, 99, false}}) {
    SCOPED_TRACE(testing::Message() << c.progress << " + " << c.sparks);
    // Face 7 of the super die is 40 points, face 1 of the super die 4 (two sparks of the plain die's 2).
    storeEntries({{1, 2}, {4, 375}, {6, c.sparks == 40 ? now + 600 : 0}, {14, c.progress}});
    open();
    drawInTurn({c.sparks == 40 ? 7 : 1});
    tapCentre(board->button(1));
    seconds(0.6f + 1.2f + 0.8f);
    EXPECT_EQ(GameAsiaJourney::getBuildingProgress(7), c.after);
    EXPECT_EQ(GameAsiaJourney::getPlayerTile(), 375);
    seconds(2);
    EXPECT_EQ(has("LayerAsiaJourneyResult"), c.result);
    EXPECT_FALSE(GameAsiaJourney::isRunning);
    for (engine::Node* child : std::vector<engine::Node*>(scene->getChildren())) child->removeFromParent();
  }
}

TEST_F(AsiaJourneyBoard, ChestPrizesPayOnceAndExtraCoinsOnlyToTheBoard) {
  struct Case {
    int draw;
    bool board;
    int extraCoins;
    int dice;
  };
  const std::vector<Case> cases{
      {4, true, 2000, 0}, {8, false, 5000, 0}, {6, false, 3000, 0}, {2, true, 0, 2}, {2, false, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "prize " << c.draw << (c.board ? " with" : " without") << " the board");
    storeEntries({{3, 6}, {17, 4}, {18, 5}});
    if (c.board) open();
    drawInTurn({c.draw});
    // Null is passed explicitly, because the member may still point to the board an earlier case
    // removed.
    auto* chest = openChest(c.board ? board : nullptr);
    EXPECT_EQ(chest->prize(), c.draw);
    EXPECT_EQ(GameAsiaJourney::getTaskCurrentCount(), 1) << "a chests task counts the chest";
    seconds(5);
    EXPECT_FALSE(has("LayerAsiaJourneyChestOpen"));
    EXPECT_EQ(GameAsiaJourney::getExtraCoins(), c.extraCoins);
    EXPECT_EQ(GameAsiaJourney::getDice(), c.dice);
    EXPECT_EQ(ItemStore::getCount(40), 3) << "the extra coins' icon is no item";
    for (engine::Node* child : std::vector<engine::Node*>(scene->getChildren())) child->removeFromParent();
  }
}

// Prize 5 is the balloon. With 9 tiles or fewer to fly it is not given and the next draw, 3, takes
// its place.
TEST_F(AsiaJourneyBoard, ABalloonNearABuildingBecomesAnotherPrize) {
  storeEntries({{3, 6}, {4, 1}});
  open();
  ASSERT_LE(board->getBalloonDistance(), 9);
  drawInTurn({5, 3});
  auto* chest = openChest(board);
  EXPECT_EQ(chest->prize(), 3);
}

// Beyond 9 tiles the balloon stays the prize. The record moves to the landing tile at once, while
// the token and the layer wait for the tap, so the tile reads the same before and after the
// flight.
TEST_F(AsiaJourneyBoard, ABalloonWaitsForTheTapBeforeTheBuildingGuideStarts) {
  storeEntries({{3, 0}, {4, 120}});
  open();
  const int distance = board->getBalloonDistance();
  ASSERT_GT(distance, 9);
  const engine::Vec2 tokenAt = board->token()->getPosition();
  drawInTurn({5});
  auto* chest = openChest(board);
  ASSERT_EQ(chest->prize(), 5);
  EXPECT_EQ(GameAsiaJourney::getPlayerTile(), 120 + distance) << "the carry is stored with the chest";
  seconds(4);
  EXPECT_TRUE(has("LayerAsiaJourneyChestOpen")) << "it waits for the tap";
  EXPECT_EQ(board->token()->getPosition(), tokenAt) << "the token waits for the balloon";
  ASSERT_NE(chest->chestButton(), nullptr);
  EXPECT_TRUE(chest->chestButton()->isEnabled());
  tapCentre(chest->chestButton());
  seconds(4);
  EXPECT_FALSE(has("LayerAsiaJourneyChestOpen"));
  EXPECT_EQ(GameAsiaJourney::getPlayerTile(), 120 + distance);
}

TEST_F(AsiaJourneyBoard, TheResultCountsUpAndPaysTheJourneyThenTheRestartStartsAgain) {
  // The first argument counts thousands, the others ones, tens and hundreds: 42, 1, 2, 3 gives
  // 42321. The sum is capped at 100000, which is why 100 with three nines doesn't give 100999.
  EXPECT_EQ(LayerAsiaJourneyResult::countUpValue(100, 9, 9, 9), 100000);
  EXPECT_EQ(LayerAsiaJourneyResult::countUpValue(42, 1, 2, 3), 42321);
  storeEntries({{3, 6}, {4, 375}, {15, 7000}, {14, 100}, {5, getNowSecs() + 100}});
  open();
  auto* result = LayerAsiaJourneyResult::create();
  scene->addChild(result, 0, getNameById(1107));
  // The count-up lasts 100 frames; just after it the label shows the base 100,000, and the 7,000
  // extra coins of entry 15 are added later.
  seconds(100.0f / 60.0f + 0.1f);
  ASSERT_NE(result->totalLabel(), nullptr);
  EXPECT_EQ(result->totalLabel()->getString(), "100,000");
  seconds(2);
  EXPECT_EQ(result->totalLabel()->getString(), "107,000");
  const int coins = ItemCoins::getCoins();
  tapCentre(result->buttonWithTag(0));
  // The second tap comes in the same frame as the first, before the layer can leave, and must not
  // pay again.
  tapCentre(result->buttonWithTag(0));
  seconds(3);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 107000) << "once";
  auto* restart = dynamic_cast<LayerAsiaJourneyRestart*>(scene->getChildByName("LayerAsiaJourneyRestart"));
  ASSERT_NE(restart, nullptr);
  EXPECT_FALSE(has(getNameById(1107)));
  // Scrolls away from the top first, so the position check at the end can only pass if the restart
  // moved the board back.
  board->scrollView()->jumpToPercentVertical(60);
  tapCentre(restart->buttonWithTag(0));
  seconds(0.5f);
  EXPECT_EQ(GameAsiaJourney::getPlayerTile(), 0);
  EXPECT_EQ(GameAsiaJourney::getDice(), 2);
  EXPECT_EQ(GameAsiaJourney::getExtraCoins(), 0);
  EXPECT_EQ(GameAsiaJourney::getGuideBuilding(), 6);
  EXPECT_GT(GameAsiaJourney::getExtraCoinsSecondsLeft(), 0);
  EXPECT_FLOAT_EQ(board->scrollView()->getInnerContainerPosition().y,
                  board->scrollView()->getContentSize().height - board->scrollView()->getInnerContainerSize().height)
      << "the board is back at its top";
}

// The claim stores the coins with a claimed mark. A result shown again before the
// restart (the app went between the claim and the restart press) pays nothing;
// the restart takes the mark away, so the next journey pays again.
TEST_F(AsiaJourneyBoard, AJourneyClaimedOncePaysOnceUntilTheRestart) {
  storeEntries({{3, 6}, {4, 375}, {15, 7000}, {14, 100}, {5, getNowSecs() + 100}});
  open();
  const int coins = ItemCoins::getCoins();
  // Waits 3.5 s so that the count-up has ended before the tap, then 3 s for the payment and the
  // change to the restart layer.
  const auto claimResult = [this] {
    auto* result = LayerAsiaJourneyResult::create();
    scene->addChild(result, 0, getNameById(1107));
    seconds(3.5f);
    tapCentre(result->buttonWithTag(0));
    seconds(3);
  };
  claimResult();
  EXPECT_EQ(ItemCoins::getCoins(), coins + 107000);
  EXPECT_EQ(getIntSetting(kAsiaJourneyClaimedKey, 0), 1) << "the mark is stored with the coins";
  if (engine::Node* restart = scene->getChildByName("LayerAsiaJourneyRestart")) restart->removeFromParent();

  claimResult();
  EXPECT_EQ(ItemCoins::getCoins(), coins + 107000) << "a claimed journey pays nothing again";
  auto* restart = dynamic_cast<LayerAsiaJourneyRestart*>(scene->getChildByName("LayerAsiaJourneyRestart"));
  ASSERT_NE(restart, nullptr) << "it still leads to the restart";
  tapCentre(restart->buttonWithTag(0));
  seconds(0.5f);
  EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey(kAsiaJourneyClaimedKey)) << "the new journey is unclaimed";

  // Entry 15 is 0 this time, so the new journey pays the bare 100000 on top of the 107000 paid
  // before.
  storeEntries({{3, 6}, {4, 375}, {15, 0}, {14, 100}, {5, getNowSecs() + 100}});
  claimResult();
  EXPECT_EQ(ItemCoins::getCoins(), coins + 107000 + 100000) << "the next journey pays";
}

}  // namespace
