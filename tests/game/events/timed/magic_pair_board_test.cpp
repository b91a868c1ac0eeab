// The magic pair's card board: turning pairs, tries, bought moves, the reveal
// booster and the deal of a stage layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/scene.h"
#include "engine/system/file_utils.h"
#include "engine/system/random.h"
#include "engine/ui/widget.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_magic_pair.h"
#include "game/events/timed/magic_pair_card.h"
#include "game/events/timed/node_magic_pair_board.h"
#include "game/home/item_coins.h"
#include "tests/support/content_fixture.h"

namespace {

// Converts seconds to frames at 60 a second. The added half rounds to the nearest frame, so 0.65 s
// gives 39 and a product a hair under a whole number doesn't lose a frame in the cast.
int frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

// Opens the board in a running scene, taps its cards or buttons, lets time pass with tick, then
// reads the board's own fields. Waits are given in seconds through frames, with a frame or two to
// spare where a step must be over.
class MagicPairBoard : public quillow::test::ContentFixture {
 protected:
  // The fixed seed makes the deal the same on each run. It comes after the base set-up, so that
  // draws made there can't shift it.
  void SetUp() override {
    ContentFixture::SetUp();
    scene = runScene();
    engine::Random::seed(7);
  }
  // create takes no stage, so the stage reaches the board through the setting and must be stored
  // first. The board gets 36 frames before a test touches it.
  NodeMagicPairBoard* open(int stage = 1) {
    setIntSetting(kMagicPairStageKey, stage);
    NodeMagicPairBoard* board = NodeMagicPairBoard::create();
    scene->addChild(board, 0, getNameById(LayerMagicPair::kBoardSlot));
    tick(frames(0.6f));
    return board;
  }
  // The card of the board matching `card` (same kind), and one that does not.
  static MagicPairCard* matchOf(NodeMagicPairBoard* board, MagicPairCard* card) {
    // The pointer check keeps the card from being its own match. With its partner gone the result
    // is null.
    for (MagicPairCard* other : board->cards)
      if (other != card && other->kind == card->kind) return other;
    return nullptr;
  }
  // Gives the first card of another kind in list order, or null when the rest are all of one kind.
  static MagicPairCard* missOf(NodeMagicPairBoard* board, MagicPairCard* card) {
    for (MagicPairCard* other : board->cards)
      if (other->kind != card->kind) return other;
    return nullptr;
  }
  // Calls the tap handler directly, so both cards are turned within one frame and no position or
  // hit test is involved.
  void turn(NodeMagicPairBoard* board, MagicPairCard* a, MagicPairCard* b) {
    board->onCardTapped(a);
    board->onCardTapped(b);
  }
  void press(engine::ui::Widget* button) { tapCentre(button); }
  bool hasChild(const char* name) const { return scene->getChildByName(name) != nullptr; }
  engine::Scene* scene = nullptr;
};

TEST_F(MagicPairBoard, DealsWholePairsFromTheStageLayout) {
  NodeMagicPairBoard* board = open();
  ASSERT_EQ(board->cards.size(), 4u);
  int kinds[2] = {0, 0};
  for (MagicPairCard* card : board->cards) {
    // This has to be an ASSERT, since the kind indexes the two-element array on the next line.
    ASSERT_TRUE(card->kind == 0 || card->kind == 1);
    ++kinds[card->kind];
    EXPECT_FALSE(card->faceUp);
  }
  EXPECT_EQ(kinds[0], 2);
  EXPECT_EQ(kinds[1], 2);
  EXPECT_EQ(board->moves, 5);
}

TEST_F(MagicPairBoard, OddPlaceStaysEmpty) {
  // A stage layout with five places: two pairs are dealt, the fifth place stays empty.
  const std::string dir = tempDir() + "/magic_pair";
  std::filesystem::create_directories(dir);
  // The unnamed stream closes at the end of this statement, so the file is fully written before
  // the board looks for it.
  std::ofstream(dir + "/stage_1.csb")
      << R"({"root":{"type":"node","name":"root","children":[)"
         R"({"type":"node","name":"a"},{"type":"node","name":"b"},{"type":"node","name":"c"},)"
         R"({"type":"node","name":"d"},{"type":"node","name":"e"}]}})";
  // Must come before open, or the board would be built without the five-place layout.
  engine::FileUtils::getInstance()->addSearchPath(tempDir(), true);
  NodeMagicPairBoard* board = open();
  EXPECT_EQ(board->cards.size(), 4u);
  ASSERT_NE(board->stageLayout, nullptr);
  // The last child is the place "e". Five places hold two whole pairs, so the deal stops after
  // four cards.
  EXPECT_TRUE(board->stageLayout->getChildren().back()->getChildren().empty());
}

TEST_F(MagicPairBoard, TurningCards) {
  NodeMagicPairBoard* board = open();
  MagicPairCard* a = board->cards[0];
  board->onCardTapped(a);
  board->onCardTapped(a);
  EXPECT_EQ(board->second, nullptr) << "the first card again does nothing";
  MagicPairCard* miss = missOf(board, a);
  board->onCardTapped(miss);
  EXPECT_TRUE(board->busy);
  // The third card is the match of the first, so the check can't pass merely because the card was
  // a wrong one.
  MagicPairCard* third = matchOf(board, a);
  board->onCardTapped(third);
  EXPECT_EQ(board->second, miss) << "a third card does nothing";
  EXPECT_FALSE(third->faceUp);
  // Covers the 0.65 s before the pair is settled and the 0.75 s of turning back: 39 + 45 frames,
  // and two to spare. Only then has the try been counted, 5 to 4.
  tick(frames(0.65f) + frames(0.75f) + 2);
  EXPECT_EQ(board->moves, 4);
  EXPECT_FALSE(board->busy);
  EXPECT_FALSE(a->faceUp);
  EXPECT_EQ(board->first, nullptr);
  EXPECT_EQ(board->cards.size(), 4u);
}

TEST_F(MagicPairBoard, TheLastTryThatMatchesTheLastPairWins) {
  NodeMagicPairBoard* board = open();
  // Two moves for two pairs means that the final match also uses up the last move, so winning and
  // running out meet in the same try.
  board->moves = 2;
  MagicPairCard* a = board->cards[0];
  turn(board, a, matchOf(board, a));
  tick(frames(0.65f + 1.4333f) + 2);
  // The matched pair has left the list by now, so the first card is read again and not kept from
  // before.
  MagicPairCard* b = board->cards[0];
  turn(board, b, matchOf(board, b));
  tick(frames(0.65f + 1.4333f) + 2);
  EXPECT_EQ(board->moves, 0);
  EXPECT_TRUE(LayerMagicPair::isStageFinished());
  EXPECT_TRUE(hasChild("LayerMagicPairWin")) << "the notice";
  EXPECT_FALSE(board->giveUpPanel->isVisible()) << "no card left: no out-of-moves panels";
  // The board gives way to the event screen only after the notice, hence the long wait of 204
  // frames.
  tick(frames(3.4f));
  EXPECT_TRUE(hasChild(getNameById(LayerMagicPair::kScreenSlot).c_str()));
  EXPECT_FALSE(hasChild(getNameById(LayerMagicPair::kBoardSlot).c_str()));
}

TEST_F(MagicPairBoard, OutOfMovesAndBuyingMoves) {
  struct Case {
    int coins;
    bool bought;
  };
  // The price is 5000 coins, so the cases sit one coin below it and exactly on it.
  for (const Case& c : {Case{4999, false}, Case{5000, true}}) {
    scene->removeAllChildren();
    setIntSetting("goldCount", 0);
    // addCoins takes a difference. Subtracting the present balance lands on the wanted amount
    // whatever the case before left behind.
    ItemCoins::addCoins(c.coins - ItemCoins::getCoins());
    NodeMagicPairBoard* board = open();
    // With one move left a single miss is enough to run out.
    board->moves = 1;
    MagicPairCard* a = board->cards[0];
    turn(board, a, missOf(board, a));
    tick(frames(0.65f + 0.75f) + 2);
    EXPECT_EQ(board->moves, 0);
    EXPECT_TRUE(board->busy) << "input locked";
    ASSERT_NE(board->buyMovesPanel, nullptr);
    EXPECT_TRUE(board->buyMovesPanel->isVisible());
    EXPECT_TRUE(board->giveUpPanel->isVisible());
    // Gives the panels 24 frames to slide in before the tap aims at the button's centre.
    tick(frames(0.4f));
    press(board->buyMovesPanel);
    // One coin short, the tap opens the shop and leaves coins, moves and the lock as they were.
    // With enough, it takes 5000 coins, gives 3 moves and unlocks the board.
    EXPECT_EQ(hasChild("LayerMagicPairShop"), !c.bought) << c.coins;
    EXPECT_EQ(ItemCoins::getCoins(), c.bought ? 0 : c.coins);
    EXPECT_EQ(board->moves, c.bought ? 3 : 0);
    EXPECT_EQ(board->busy, !c.bought);
    tick(frames(0.4f));
    EXPECT_EQ(board->buyMovesPanel->isVisible(), !c.bought) << "the panels slide out after a purchase";
  }
}

TEST_F(MagicPairBoard, Booster) {
  struct Case {
    const char* what;
    int boosters;
    int coins;
    bool revealed;
    int boostersAfter, coinsAfter;
  };
  // An owned booster is spent before coins are. Without one the reveal costs 3000 coins, and at
  // 2999 nothing is taken and the shop opens instead.
  const Case cases[] = {
      {"one owned", 1, 0, true, 0, 0},
      {"none and 2999 coins", 0, 2999, false, 0, 2999},
      {"none and 3000 coins", 0, 3000, true, 0, 0},
  };
  for (const Case& c : cases) {
    scene->removeAllChildren();
    setIntSetting(NodeMagicPairBoard::kBoosterKey, c.boosters);
    ItemCoins::addCoins(c.coins - ItemCoins::getCoins());
    NodeMagicPairBoard* board = open();
    ASSERT_NE(board->boosterButton, nullptr);
    press(board->boosterButton);
    EXPECT_EQ(NodeMagicPairBoard::getBoosterCount(), c.boostersAfter) << c.what;
    EXPECT_EQ(ItemCoins::getCoins(), c.coinsAfter) << c.what;
    EXPECT_EQ(hasChild("LayerMagicPairShop"), !c.revealed) << c.what;
    // Four seconds let the whole reveal finish, so the pair has left the list: 4 cards become 2.
    tick(frames(4.0f));
    EXPECT_EQ(board->cards.size(), c.revealed ? 2u : 4u) << c.what;
    EXPECT_EQ(board->moves, 5) << "the revealed pair costs no try: " << c.what;
  }
}

TEST_F(MagicPairBoard, BoosterWaitsForAPendingPair) {
  setIntSetting(NodeMagicPairBoard::kBoosterKey, 2);
  NodeMagicPairBoard* board = open();
  MagicPairCard* a = board->cards[0];
  turn(board, a, missOf(board, a));
  // 18 frames fall inside the 0.65 s wait, so the two turned cards are still unsettled when the
  // button is pressed.
  tick(frames(0.3f));
  press(board->boosterButton);
  EXPECT_EQ(NodeMagicPairBoard::getBoosterCount(), 2) << "nothing spent while the pair waits";
  EXPECT_FALSE(board->revealing);
  // The rest of the same wait, 0.65 - 0.3 = 0.35 s, then the 0.75 s of turning back.
  tick(frames(0.35f + 0.75f) + 2);
  EXPECT_EQ(board->moves, 4);
  press(board->boosterButton);
  EXPECT_EQ(NodeMagicPairBoard::getBoosterCount(), 1) << "once the miss has turned back the booster works";
}

TEST_F(MagicPairBoard, BoosterWorksWithoutMovesButNotWithFewerThanTwoCards) {
  setIntSetting(NodeMagicPairBoard::kBoosterKey, 3);
  NodeMagicPairBoard* board = open();
  // One miss brings the board to 0 moves with its cards still there. The booster must work in that
  // state too, though card taps are locked.
  board->moves = 1;
  MagicPairCard* a = board->cards[0];
  turn(board, a, missOf(board, a));
  tick(frames(0.65f + 0.75f) + 2);
  ASSERT_EQ(board->moves, 0);
  press(board->boosterButton);
  EXPECT_EQ(NodeMagicPairBoard::getBoosterCount(), 2);
  tick(frames(3.0f));
  EXPECT_EQ(board->cards.size(), 2u);
  // Emptying the list by hand reaches the refusal without playing the last pair, which would end
  // the stage.
  board->cards.clear();
  tick(frames(2.1f));
  press(board->boosterButton);
  EXPECT_EQ(NodeMagicPairBoard::getBoosterCount(), 2) << "refused with fewer than two cards";
}

TEST_F(MagicPairBoard, RevealPicksOnLowDrawsAFreeCardThenItsMatch) {
  for (unsigned seed : {1u, 5u, 99u, 2024u}) {
    scene->removeAllChildren();
    setIntSetting(NodeMagicPairBoard::kBoosterKey, 1);
    NodeMagicPairBoard* board = open(3);
    ASSERT_EQ(board->cards.size(), 8u);
    // The picks the rule gives for this seed: sweeps of the face-down cards,
    // a card taken only on a draw of 29 or less, the first free, then its match.
    engine::Random::seed(seed);
    MagicPairCard* expectFirst = nullptr;
    MagicPairCard* expectSecond = nullptr;
    int sweeps = 0;
    // Sweeps repeat because a pass can end with no card drawn, or with the match lying before the
    // first card. The first pick is kept from one sweep to the next.
    while (!expectSecond) {
      ++sweeps;
      for (MagicPairCard* card : board->cards) {
        if (expectSecond) break;
        // Skipped cards must not use up a random number. A draw here would shift all later ones
        // away from the board's sequence.
        if (card == expectFirst || (expectFirst && card->kind != expectFirst->kind)) continue;
        // Remainders 0 to 29 take the card, 30 chances in 100: a draw of 129 takes it, 130 passes
        // it by.
        if (engine::Random::next() % 100 > 29) continue;
        if (!expectFirst)
          expectFirst = card;
        else
          expectSecond = card;
      }
    }
    // Seeding again gives the board the very numbers that the loop above has used.
    engine::Random::seed(seed);
    board->useBooster();
    // Four frames are enough for both picks, yet too few for the pair to have left the board.
    tick(frames(0.05f) + 1);
    EXPECT_EQ(board->first, expectFirst) << "seed " << seed;
    EXPECT_EQ(board->second, expectSecond) << "seed " << seed << " after " << sweeps << " sweeps";
    EXPECT_EQ(expectFirst->kind, expectSecond->kind);
    tick(frames(0.5f) + 1);
    EXPECT_EQ(board->cards.size(), 6u) << "the revealed pair leaves";
  }
}

TEST_F(MagicPairBoard, RevealWithNoFaceDownPairReturns) {
  NodeMagicPairBoard* board = open();
  board->cards.clear();
  // On an empty list no sweep could find a pair, so the reveal must end by itself and leave both
  // flags down. Otherwise the board would stay locked.
  board->useBooster();
  tick(frames(0.2f));
  EXPECT_FALSE(board->revealing);
  EXPECT_FALSE(board->busy);
  EXPECT_EQ(board->first, nullptr);
}

}  // namespace
