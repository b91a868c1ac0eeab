// The daily level quest: its targets and rewards, the counting of collected
// bubbles into it, the panel's binding, refresh and tip, and the reward popup
// that pays a finished quest exactly once.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "engine/sprites/sprite.h"
#include "engine/system/clock.h"
#include "engine/ui/widget.h"
#include "game/core/game_clock.h"
#include "game/home/home_popup_chooser.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/home/item_coins.h"
#include "game/home/item_level_quest.h"
#include "game/home/layer_daily_reward.h"
#include "game/home/scene_home.h"
#include "game/level/level_store.h"
#include "game/play/layer_quest_reward.h"
#include "tests/support/content_fixture.h"
#include "tests/support/store_commits.h"
#include "engine/system/key_value_store.h"

namespace {

constexpr int kDay = 86400;
constexpr auto kBegan = engine::ui::TouchEventType::BEGAN;
constexpr auto kEnded = engine::ui::TouchEventType::ENDED;

// Turns seconds into frames at 60 a second, rounded to the nearest: 1.3097 s is 78.58 frames and
// gives 79. Tests add or take off a few frames around the result to bracket an event.
int frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

// Searches depth first below the node, without testing the node itself. A child that has the name
// but is no widget is passed over, though its own children are still searched. Null means no
// match.
engine::ui::Widget* findWidget(engine::Node* node, const std::string& name) {
  for (engine::Node* child : node->getChildren()) {
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(child); widget && child->getName() == name) return widget;
    if (engine::ui::Widget* found = findWidget(child, name)) return found;
  }
  return nullptr;
}

// The quest keeps its progress in settings and its pending count and reward flag in static
// members. The statics outlive a test, so they are reset both before and after it.
class LevelQuest : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    // The zero has to come first: countWonBubbles would otherwise add leftover bubbles to the
    // stored quest and could even pay a reward.
    ItemLevelQuest::pendingCount = 0;
    ItemLevelQuest::countWonBubbles();  // no counting left from another test
    ItemLevelQuest::rewardPending = false;
    // Level 20 is the lowest at which bubbles count and the panel shows, so tests of the level
    // limit go down to 19.
    LevelStore::setCurrentLevel(20);
    loadLanguageTable();
    scene_ = runScene();
    engine::NotificationCenter::getInstance()->addObserver(this, kNotificationCheckShowLayer,
                                                           [this](engine::Ref*) { ++checkShowLayer; });
  }
  void TearDown() override {
    // The observer's lambda writes to this fixture, so it must be gone before the fixture is.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    ItemLevelQuest::pendingCount = 0;
    ItemLevelQuest::countWonBubbles();
    ItemLevelQuest::rewardPending = false;
    ContentFixture::TearDown();
  }
  // A running quest of the kind, count and target, with its deadline a day ahead.
  static void seedQuest(int kind, int current, int target, int next = 0) {
    setIntSetting("quest_type", kind);
    setIntSetting("quest_current_count", current);
    setIntSetting("quest_finish_count", target);
    // Zero means that no next target is stored yet, and getNextTarget then works one out.
    setIntSetting("quest_next_finish_count", next);
    setIntSetting("quest_end_time", getNowSecs() + kDay);
    // Item 14 is paid into the coins, which is why the tests look for 2000 more coins after a
    // finished quest.
    setIntSetting("quest_reward_item", 14);
    setIntSetting("quest_reward_item_count", 2000);
  }
  // Binding does more than attach nodes: it replaces an unreadable quest with a new one and starts
  // the show of bubbles already counted in. Seed the settings and call countWonBubbles before it.
  // The quest becomes a child of the scene, so removeFromParent takes it away again.
  ItemLevelQuest* bind() {
    engine::Node* holder = engine::LayoutReader::createNode(getNameById(971));
    EXPECT_NE(holder, nullptr);
    holder->setPosition(70, 1139);
    scene_->addChild(holder);
    ItemLevelQuest* quest = ItemLevelQuest::create();
    quest->bindNode(holder, scene_);
    return quest;
  }
  // Null while no popup is up, and again once it has closed.
  LayerQuestReward* popup() const { return scene_->getChildByName<LayerQuestReward>(getNameById(992)); }
  // Looks at the holder's direct children only, in child order. The pointers own nothing, so fetch
  // the list afresh after bubbles may have landed.
  static std::vector<engine::Sprite*> flyingBubbles(ItemLevelQuest* quest) {
    std::vector<engine::Sprite*> out;
    for (engine::Node* child : quest->holder()->getChildren())
      if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) out.push_back(sprite);
    return out;
  }
  // Next targets drawn from the stored quest under many processor-clock seeds.
  static std::set<int> nextTargetsOverSeeds(int draws) {
    std::set<int> seen;
    for (int i = 0; i < draws; ++i) {
      // The draw is seeded from the processor clock, so without this step the rounds could repeat
      // one value.
      engine::Clock::advance(0.0013);
      // Passing true clears the stored next target after returning it. Without that, the first
      // value drawn would come back in each later round.
      seen.insert(ItemLevelQuest::getNextTarget(true));
    }
    return seen;
  }

  engine::Scene* scene_ = nullptr;
  int checkShowLayer = 0;
};

// --- Targets and rewards -----------------------------------------------------

TEST_F(LevelQuest, TheFirstQuestEverAsksForFiftyRedBubblesWithinADay) {
  ItemLevelQuest::startNextQuest();
  EXPECT_EQ(ItemLevelQuest::getType(), 1);
  EXPECT_EQ(ItemLevelQuest::getTargetColor(), BubbleColors::Red);
  EXPECT_EQ(ItemLevelQuest::getTarget(), 50);
  EXPECT_EQ(ItemLevelQuest::getCurrentCount(), 0);
  const int ahead = ItemLevelQuest::getEndTime() - getNowSecs();
  // The deadline is a whole number of hours ahead, from 24 to 28.
  EXPECT_GE(ahead, 24 * 3600);
  EXPECT_LE(ahead, 28 * 3600);
  EXPECT_EQ(ahead % 3600, 0);
  // The default of -1 tells a stored zero from a missing key.
  EXPECT_EQ(getIntSetting("quest_next_finish_count", -1), 0) << "the drawn target is not kept as the next one";
}

TEST_F(LevelQuest, NextTargetsGrowByFiftyThenAreDrawnAndADueQuestDrawsEightyOrAHundred) {
  struct Case {
    const char* what;
    int target;
    bool due;
    std::set<int> allowed;
  };
  // Up to 100 the next target is fixed: 50 leads to 100, and 100 to 150. From 150 on it is drawn
  // from seven values. Being due overrides this, so target 100 leads to 80 or 100 instead of 150.
  const std::vector<Case> cases{
      {"target 50", 50, false, {100}},
      {"target 100", 100, false, {150}},
      {"target 150", 150, false, {100, 150, 200, 300, 400, 500, 600}},
      {"target 600", 600, false, {100, 150, 200, 300, 400, 500, 600}},
      {"due with a target", 100, true, {80, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    seedQuest(1, 0, c.target);
    // One second in the past makes the quest due; seedQuest has just set the deadline a day ahead,
    // so this must follow it.
    if (c.due) setIntSetting("quest_end_time", getNowSecs() - 1);
    const std::set<int> seen = nextTargetsOverSeeds(60);
    for (int value : seen) EXPECT_TRUE(c.allowed.count(value)) << value;
    // The draws follow the processor clock: every allowed value turns up under enough seeds.
    if (c.allowed.size() > 1) {
      // With two allowed values both have to turn up in the 60 draws. With seven, five are enough,
      // which leaves room for values the draws miss.
      EXPECT_GE(seen.size(), c.allowed.size() == 2 ? 2u : 5u);
    }
  }
}

TEST_F(LevelQuest, TheNextTargetIsDrawnOnceAndResetClearsItAfterReturningIt) {
  seedQuest(2, 0, 150);
  const int first = ItemLevelQuest::getNextTarget(false);
  EXPECT_EQ(getIntSetting("quest_next_finish_count", 0), first);
  for (int i = 0; i < 5; ++i) {
    // Moving the clock changes the seed, so a second draw would be likely to show up as a
    // different target.
    engine::Clock::advance(0.01);
    EXPECT_EQ(ItemLevelQuest::getNextTarget(false), first) << "a stored next target is not drawn again";
  }
  // The reset call still returns the stored target and clears it afterwards, so a caller that
  // starts a quest must keep the returned value.
  EXPECT_EQ(ItemLevelQuest::getNextTarget(true), first);
  EXPECT_EQ(getIntSetting("quest_next_finish_count", -1), 0);
}

TEST_F(LevelQuest, TheRewardRowGrowsWithTheTarget) {
  struct Case {
    int target;
    long long now;
    int row;
  };
  // The row depends on the target and the time. At the same time 13, target 200 gives row 6 and
  // 201 gives row 8, so the change comes right after 200; 300 and 301 likewise stand on two sides
  // of a limit.
  for (const Case& c : std::vector<Case>{{150, 15, 1},
                                         {200, 13, 6},
                                         {50, 700, 0},
                                         {201, 13, 8},
                                         {250, 16, 8},
                                         {300, 17, 9},
                                         {301, 12, 10},
                                         {350, 17, 11},
                                         {600, 19, 13}}) {
    EXPECT_EQ(ItemLevelQuest::rewardRowFor(c.target, c.now), c.row) << c.target << " at " << c.now;
  }
  // A new quest stores its row's item and count.
  seedQuest(1, 0, 100, 350);
  // The seeded next target of 350 is used as it stands, so the quest's target is known without a
  // draw.
  ItemLevelQuest::startNextQuest();
  // The expected row is worked out from the current second, as the quest's own was, so no tick may
  // come between the start and this line.
  const ItemLevelQuest::Reward& row =
      ItemLevelQuest::kRewardTable[static_cast<std::size_t>(ItemLevelQuest::rewardRowFor(350, getNowSecs()))];
  EXPECT_EQ(ItemLevelQuest::getTarget(), 350);
  EXPECT_EQ(ItemLevelQuest::getRewardItem(), row.item);
  EXPECT_EQ(ItemLevelQuest::getRewardCount(), row.count);
}

TEST_F(LevelQuest, StoredValuesReadWithTheirDefaultsAndABadQuestIsNoQuest) {
  struct Kind {
    int kind;
    BubbleColors colour;
  };
  // Kinds 0 to 3 have a colour and an icon; the others tried here have no colour and an empty icon
  // path.
  for (const Kind& k : std::vector<Kind>{{0, BubbleColors::Blue},
                                         {1, BubbleColors::Red},
                                         {2, BubbleColors::Yellow},
                                         {3, BubbleColors::Green},
                                         {4, BubbleColors::None},
                                         {-1, BubbleColors::None},
                                         {-7, BubbleColors::None}}) {
    setIntSetting("quest_type", k.kind);
    EXPECT_EQ(ItemLevelQuest::getTargetColor(), k.colour) << k.kind;
    EXPECT_EQ(ItemLevelQuest::getTargetIconPath().empty(), k.colour == BubbleColors::None) << k.kind;
  }

  setIntSetting("quest_reward_item", -3);
  setIntSetting("quest_reward_item_count", 0);
  // An item of -3 and a count of 0 are not passed on: reading them gives item 9 and count 10.
  EXPECT_EQ(ItemLevelQuest::getRewardItem(), 9);
  EXPECT_EQ(ItemLevelQuest::getRewardCount(), 10);

  struct Bad {
    const char* what;
    const char* key;
    const char* text;  // stored as text when set, else the number
    int number;
  };
  for (const Bad& b : std::vector<Bad>{{"kind that does not parse", "quest_type", "red", 0},
                                       {"kind out of range", "quest_type", nullptr, 9},
                                       {"target that does not parse", "quest_finish_count", "fifty", 0},
                                       {"target below 1", "quest_finish_count", nullptr, -5}}) {
    SCOPED_TRACE(b.what);
    // Each round starts from a valid quest and spoils one key, so a single bad value is enough to
    // make the target read as 0, even when the target itself is fine.
    seedQuest(2, 10, 100);
    if (b.text)
      setStringSetting(b.key, b.text);
    else
      setIntSetting(b.key, b.number);
    EXPECT_EQ(ItemLevelQuest::getTarget(), 0) << "read as no quest";
    // Binding starts a sound quest in its place.
    ItemLevelQuest* quest = bind();
    EXPECT_GE(ItemLevelQuest::getType(), 0);
    EXPECT_LE(ItemLevelQuest::getType(), 3);
    EXPECT_GE(ItemLevelQuest::getTarget(), 1);
    // The seeded progress of 10 must not carry over into the replacement.
    EXPECT_EQ(ItemLevelQuest::getCurrentCount(), 0);
    quest->removeFromParent();
  }
}

TEST_F(LevelQuest, CollectedBubblesCountOnlyInTheQuestColourFromLevelTwenty) {
  seedQuest(0, 0, 50);
  struct Case {
    int level;
    BubbleColors colour;
    bool counted;
  };
  for (const Case& c : std::vector<Case>{{20, BubbleColors::Blue, true},
                                         {20, BubbleColors::Purple, false},
                                         {20, BubbleColors::Red, false},
                                         {19, BubbleColors::Blue, false}}) {
    ItemLevelQuest::pendingCount = 0;
    LevelStore::setCurrentLevel(c.level);
    // addCollected reports whether the bubbles counted and changes the pending count, not the
    // stored quest. Colour and level must both fit: blue counts at level 20 but not at 19.
    EXPECT_EQ(ItemLevelQuest::addCollected(c.colour, 3), c.counted);
    EXPECT_EQ(ItemLevelQuest::pendingCount, c.counted ? 3 : 0);
  }
  // Kind 8 has no colour, so the quest's colour and the bubbles' are both None; that match must
  // still count nothing.
  setIntSetting("quest_type", 8);
  LevelStore::setCurrentLevel(20);
  EXPECT_FALSE(ItemLevelQuest::addCollected(BubbleColors::None, 3)) << "no colour asked, nothing counts";
}

// --- Counting in ---------------------------------------------------------------

// A win counts its bubbles into the quest at once, as the panel will show them
// step by step: 30 bubbles at 40/50 (next target 100) finish the quest, pay
// its reward and count 20 into the next one.
TEST_F(LevelQuest, TheWinCountsTheBubblesInAndThePanelShowsTheStepsOneByOne) {
  seedQuest(1, 40, 50, 100);
  ItemLevelQuest::pendingCount = 30;
  const int coins = ItemCoins::getCoins();
  ItemLevelQuest::countWonBubbles();
  EXPECT_EQ(ItemLevelQuest::getCurrentCount(), 20);
  EXPECT_EQ(ItemLevelQuest::getTarget(), 100);
  EXPECT_EQ(ItemLevelQuest::pendingCount, 0);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 2000) << "the reward is stored with the win";
  // Stored and shown coins differ on purpose between the win and the popup: the payment is already
  // kept, while the display waits for the flight.
  EXPECT_EQ(ItemCoins::getShownCoins(), coins) << "and held back until the popup flies it";

  ItemLevelQuest* quest = bind();
  EXPECT_EQ(quest->progressLabel()->getString(), "40/50") << "the panel starts from the quest the win counted into";
  // Called directly, it takes the first step at once without waiting for the bubbles to land. 41
  // of 50 is 82 percent.
  quest->countPendingIntoQuest();
  EXPECT_EQ(quest->progressLabel()->getString(), "41/50");
  EXPECT_FLOAT_EQ(quest->progressBar()->getPercent(), 82);
  std::vector<std::string> labels{"41/50"};
  for (int i = 0; i < 200; ++i) {
    tick();
    // A text is recorded when it differs from the last one, so the list holds each step once
    // however many frames it stays. Two steps within one frame would lose an entry and fail the
    // comparison below.
    if (quest->progressLabel()->getString() != labels.back()) labels.push_back(quest->progressLabel()->getString());
  }
  // Nine more steps of 1 to 50, the next quest from 0, then twenty steps of 1.
  std::vector<std::string> expected;
  for (int c = 41; c <= 50; ++c) expected.push_back(std::to_string(c) + "/50");
  for (int c = 0; c <= 20; ++c) expected.push_back(std::to_string(c) + "/100");
  EXPECT_EQ(labels, expected);
  ASSERT_NE(popup(), nullptr);
  EXPECT_TRUE(popup()->isVisible());
  EXPECT_EQ(popup()->getLocalZOrder(), 1);
  ASSERT_EQ(popup()->icons().size(), 1u);
  EXPECT_EQ(ItemLevelQuest::getCurrentCount(), 20) << "showing stores nothing";
  EXPECT_EQ(ItemCoins::getCoins(), coins + 2000);
}

// Everything a win's counting pays lands in one commit; a panel gone before
// or during its show, or one that shows it all, adds nothing.
TEST_F(LevelQuest, TheWinsCountingIsOneCommitAndShowingItStoresNothing) {
  struct Case {
    const char* what;
    int current, target, next, pending;
    bool panelGoesEarly;
    int currentAfter, targetAfter, pendingAfter;  // -1: drawn, not checked
    int coinsPaid;                                // at least, when later quests' rewards are drawn
  };
  // In the second case 5 of the 10 bubbles finish the quest and 5 go into the next. In the third,
  // 300 bubbles fill 100 and then 150, and the rest go into a third quest whose target is drawn,
  // so its values stay unchecked. In the last, one step at target 300 is worth 3, so a single
  // bubble gives 3 and leaves -2.
  const Case cases[] = {
      {"a few bubbles", 40, 50, 100, 5, false, 45, 50, 0, 0},
      {"a finished quest", 45, 50, 100, 10, false, 5, 100, 0, 2000},
      {"enough for two quests and more", 0, 100, 150, 300, false, -1, -1, 0, 2000},
      {"the panel goes halfway", 45, 50, 100, 10, true, 5, 100, 0, 2000},
      {"a last step past the target", 0, 300, 350, 1, false, 3, 300, -2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    seedQuest(1, c.current, c.target, c.next);
    ItemLevelQuest::pendingCount = c.pending;
    const int coins = ItemCoins::getCoins();
    {
      testing_support::StoreCommits commits;
      // Progress, next quest and reward are separate values, and at most one commit may come of
      // them, so no stored state can hold one without the others.
      engine::KeyValueStore::getInstance()->transaction([] { ItemLevelQuest::countWonBubbles(); });
      EXPECT_LE(commits.commits().size(), 1u) << "one commit";
    }
    if (c.currentAfter >= 0) {
      EXPECT_EQ(ItemLevelQuest::getCurrentCount(), c.currentAfter);
    }
    if (c.targetAfter >= 0) {
      EXPECT_EQ(ItemLevelQuest::getTarget(), c.targetAfter);
    }
    EXPECT_GE(ItemCoins::getCoins(), coins + c.coinsPaid) << "the rewards are stored at the win";
    // These are read after the win and before the panel exists, so a difference found later comes
    // from the show or from its end.
    const int current = ItemLevelQuest::getCurrentCount(), target = ItemLevelQuest::getTarget();
    const int coinsAtWin = ItemCoins::getCoins();
    const auto check = [&](const char* when) {
      EXPECT_EQ(ItemLevelQuest::getCurrentCount(), current) << when;
      EXPECT_EQ(ItemLevelQuest::getTarget(), target) << when;
      EXPECT_EQ(ItemCoins::getCoins(), coinsAtWin) << when;
    };
    EXPECT_EQ(ItemLevelQuest::pendingCount, c.pendingAfter) << "a negative rest is carried";
    {
      engine::RefPtr<ItemLevelQuest> quest(bind());
      // The count begins about 1.31 s after binding, so 1.4 s takes the panel away with a few
      // steps shown. The other rounds get six seconds.
      tick(c.panelGoesEarly ? frames(1.4f) : frames(6.0f));
      // The popup goes without a press on Collect, and the coins it held back must still reach the
      // display.
      if (LayerQuestReward* reward = popup()) reward->removeFromParent();
      quest->removeFromParent();
    }
    // The block above has released the last reference held here, so whatever the panel does on its
    // way out has happened before the check.
    tick(frames(1.0f));
    check("after the show");
    EXPECT_EQ(ItemCoins::getShownCoins(), ItemCoins::getCoins()) << "nothing held back once the popup is gone";
    // The layout holder is still in the scene after its quest is gone; clearing it keeps it out of
    // the next round.
    scene_->removeAllChildren();
  }
}

TEST_F(LevelQuest, ALastStepPastTheTargetLeavesANegativeRestAndTheTipClosesLater) {
  seedQuest(1, 0, 300, 350);
  // At target 300 a step is worth 3, so one pending bubble becomes 3 of progress and 1 - 3 = -2 is
  // left.
  ItemLevelQuest::pendingCount = 1;
  ItemLevelQuest::countWonBubbles();
  EXPECT_EQ(ItemLevelQuest::getCurrentCount(), 3);
  EXPECT_EQ(ItemLevelQuest::pendingCount, -2);
  ItemLevelQuest* quest = bind();
  // The first bubble lands after 0.043 + 1 s and the counting starts 0.2667 s later.
  const int counting = frames(0.043f + 1.0f + 0.2667f) + 1;
  tick(counting);
  EXPECT_TRUE(quest->isTipOpen());
  EXPECT_EQ(quest->progressLabel()->getString(), "3/300");
  EXPECT_FLOAT_EQ(quest->progressBar()->getPercent(), 1);
  // The tip is due to close after about 175 frames. The check at 169 finds it open and the one at
  // 177 finds it closed.
  tick(frames(0.02f + 2.9f) - 6);
  EXPECT_TRUE(quest->isTipOpen());
  tick(8);
  EXPECT_FALSE(quest->isTipOpen());
  EXPECT_EQ(ItemLevelQuest::getCurrentCount(), 3) << "the negative rest is carried, not counted";
}

// --- The panel ------------------------------------------------------------------

TEST_F(LevelQuest, BelowLevelTwentyThePanelIsHiddenAndNothingIsDue) {
  LevelStore::setCurrentLevel(19);
  seedQuest(1, 45, 50);
  // 45 and 10 would be enough for 50, so it is the level alone that keeps the reward from being
  // due.
  ItemLevelQuest::pendingCount = 10;
  ItemLevelQuest* quest = bind();
  EXPECT_FALSE(quest->holder()->isVisible());
  EXPECT_FALSE(ItemLevelQuest::rewardPending);
  EXPECT_FALSE(ItemLevelQuest::shouldAutoShow());
}

TEST_F(LevelQuest, TheRewardIsPendingExactlyWhenTheBubblesFinishTheQuest) {
  struct Case {
    int current;
    int pending;
    bool due;
  };
  // 45 + 5 reaches 50 exactly and is enough, 45 + 9 runs over, and 45 + 4 stops at 49. A negative
  // pending count, as a step past the target leaves behind, does not finish a quest.
  for (const Case& c :
       std::vector<Case>{{45, 5, true}, {45, 9, true}, {45, 4, false}, {0, 0, false}, {49, -3, false}}) {
    seedQuest(1, c.current, 50);
    // Set to true first, so the rounds that expect false show that an old flag is cleared and not
    // just left unset.
    ItemLevelQuest::rewardPending = true;
    ItemLevelQuest::pendingCount = c.pending;
    ItemLevelQuest::countWonBubbles();
    ItemLevelQuest* quest = bind();
    EXPECT_TRUE(quest->holder()->isVisible());
    EXPECT_EQ(ItemLevelQuest::rewardPending, c.due) << c.current << " + " << c.pending;
    EXPECT_EQ(scene_->getChildByName(getNameById(2796)), quest);
    // The panel is looked up in the scene by name, so the old one has to go before the next round
    // binds its own.
    quest->removeFromParent();
  }
}

TEST_F(LevelQuest, FifteenBubblesFlyInOneAfterTheOtherAndTheGainRises) {
  seedQuest(1, 10, 50);
  ItemLevelQuest::pendingCount = 7;
  ItemLevelQuest::countWonBubbles();
  ItemLevelQuest* quest = bind();
  const std::vector<engine::Sprite*> bubbles = flyingBubbles(quest);
  // The number of sprites does not follow the gain: seven bubbles won still send fifteen.
  ASSERT_EQ(bubbles.size(), 15u);
  for (int i = 0; i < 15; ++i) {
    engine::Sprite* bubble = bubbles[static_cast<std::size_t>(i)];
    EXPECT_FALSE(bubble->isVisible());
    // Opacity climbs from 25 for the first sprite to 249 for the last, which stays within the
    // limit of 255.
    EXPECT_EQ(bubble->getOpacity(), 25 + 16 * i);
    EXPECT_FLOAT_EQ(bubble->getScale(), 0.4f);
    EXPECT_EQ(bubble->getPosition(), ItemLevelQuest::kBubbleStart);
    EXPECT_EQ(bubble->getSpriteFrameName(), ItemLevelQuest::getTargetIconPath());
  }
  EXPECT_EQ(quest->gainLabel()->getString(), "+7");
  EXPECT_FALSE(quest->gainLabel()->isVisible());
  // Sprite i shows after (15 - i) × 0.043 s: the last one first.
  int elapsed = 0;
  for (int i = 14; i >= 0; --i) {
    const float start = static_cast<float>(15 - i) * ItemLevelQuest::kBubbleStagger;
    // Rounded down to the last whole frame before the start: sprite 14 starts at 0.043 s, or 2.58
    // frames, so it is hidden at frame 2 and visible at frame 4.
    const int before = static_cast<int>(start * 60.0f);
    // Starts lie 2.58 frames apart, so their rounded values differ by 2 or 3. After the two frames
    // ticked below, 0 or 1 remain, and the argument cannot turn negative.
    tick(before - elapsed);
    elapsed = before;
    EXPECT_FALSE(bubbles[static_cast<std::size_t>(i)]->isVisible()) << i;
    tick(2);
    elapsed += 2;
    EXPECT_TRUE(bubbles[static_cast<std::size_t>(i)]->isVisible()) << i;
  }
  // The loop ends at frame 40, so this reaches frame 62, just past the second at which the gain
  // appears.
  tick(frames(1.0f) - elapsed + 2);
  EXPECT_TRUE(quest->gainLabel()->isVisible());
  // Every bubble has landed and gone by 0.645 + 1 s; the count has begun.
  tick(frames(0.8f));
  // The list is fetched again because the sprites in the earlier one have been removed by now.
  EXPECT_TRUE(flyingBubbles(quest).empty());
  EXPECT_NE(quest->progressLabel()->getString(), "10/50");
  tick(frames(2.0f));
  EXPECT_FALSE(quest->gainLabel()->isVisible());
  EXPECT_EQ(quest->progressLabel()->getString(), "17/50") << "seven in, and no more";
  EXPECT_EQ(ItemLevelQuest::getCurrentCount(), 17) << "as stored with the win";
  EXPECT_EQ(ItemLevelQuest::pendingCount, 0);
  EXPECT_TRUE(quest->isTipOpen());
  tick(frames(2.0f));
  EXPECT_FALSE(quest->isTipOpen()) << "the tip closes once the bubbles are in";
}

TEST_F(LevelQuest, RefreshReplacesAnOverdueOrFarQuestAndShowsTheTitleInTwoLines) {
  struct Case {
    const char* what;
    int ahead;
    bool replaced;
  };
  // Two days are 172800 s and still accepted; one second more counts as too far ahead.
  for (const Case& c : std::vector<Case>{{"a day ahead", kDay, false},
                                         {"two days ahead", 172800, false},
                                         {"past", -1, true},
                                         {"more than two days ahead", 172801, true}}) {
    SCOPED_TRACE(c.what);
    seedQuest(2, 30, 150, 200);
    ItemLevelQuest* quest = bind();
    // The deadline changes after binding, so it is the refresh below that has to notice it.
    setIntSetting("quest_end_time", getNowSecs() + c.ahead);
    quest->refresh();
    EXPECT_EQ(ItemLevelQuest::getCurrentCount(), c.replaced ? 0 : 30);
    // The stored next target of 200 is used even for an overdue quest; the draw of 80 or 100
    // applies when none is stored.
    EXPECT_EQ(ItemLevelQuest::getTarget(), c.replaced ? 200 : 150);
    const int left = ItemLevelQuest::getEndTime() - getNowSecs();
    EXPECT_EQ(quest->countdownLabel()->getString(), formatCountdown(left));
    const std::string title = quest->titleLabel()->getString();
    const int kind = ItemLevelQuest::getType();
    EXPECT_NE(title.find('\n'), std::string::npos) << title;
    ASSERT_FALSE(getStringById(119 + kind).empty());
    // Only the first eight bytes are compared, which leaves open where the line break falls
    // further on.
    EXPECT_EQ(title.substr(0, 8), getStringById(119 + kind).substr(0, 8));
    ASSERT_NE(quest->rewardHolder()->getChildByName(ItemLevelQuest::kRewardIconName), nullptr);
    quest->removeFromParent();
  }
  // The panel refreshes itself once a second: a quest that runs out is replaced without a call.
  seedQuest(2, 30, 150, 200);
  ItemLevelQuest* quest = bind();
  setIntSetting("quest_end_time", getNowSecs() + 1);
  // 61 frames take in the panel's first refresh, which keeps the quest; the next 60 take in the
  // second, which replaces it.
  tick(frames(1.0f) + 1);
  EXPECT_EQ(ItemLevelQuest::getCurrentCount(), 30) << "one second left is not yet due";
  tick(frames(1.0f));
  EXPECT_EQ(ItemLevelQuest::getCurrentCount(), 0);
  EXPECT_EQ(ItemLevelQuest::getTarget(), 200);
  EXPECT_EQ(quest->progressLabel()->getString(), "0/200");
}

TEST_F(LevelQuest, TheTipOpensOnATouchClosesOnTheNextAndClosesByItselfAfterThreeSeconds) {
  seedQuest(1, 0, 50);
  ItemLevelQuest* quest = bind();
  EXPECT_FALSE(quest->isTipOpen());
  auto* button = quest->holder()->getChildByName<engine::ui::Widget>(getNameById(385));
  ASSERT_NE(button, nullptr);
  quest->onTouch(button, kBegan);
  quest->onTouch(button, kEnded);
  EXPECT_TRUE(quest->isTipOpen());
  quest->onTouch(button, kBegan);
  quest->onTouch(button, kEnded);
  EXPECT_FALSE(quest->isTipOpen());
  // Four seconds outlast the tip's own three, so a timer left over from the first opening would
  // have fired by now.
  tick(frames(4.0f));
  EXPECT_FALSE(quest->isTipOpen()) << "a closed tip's timer is stopped";
  quest->showBubbleTip();
  // Three seconds are 180 frames: the tip is open at 178 and closed at 182.
  tick(frames(3.0f) - 2);
  EXPECT_TRUE(quest->isTipOpen());
  tick(4);
  EXPECT_FALSE(quest->isTipOpen());
}

// --- The reward, paid once ---------------------------------------------------------

TEST_F(LevelQuest, TheRewardIsPaidOnceWhetherCollectedOrLeftWithTheScene) {
  struct Case {
    const char* what;
    bool collect;
    bool pressTwice;
  };
  for (const Case& c : std::vector<Case>{{"collected", true, false},
                                         {"collected, pressed twice", true, true},
                                         {"its scene replaced first", false, false}}) {
    SCOPED_TRACE(c.what);
    checkShowLayer = 0;
    // Set by hand because no win is counted here; the popup has to clear it when it closes.
    ItemLevelQuest::rewardPending = true;
    // Read before the popup exists, so the 2000 expected at the end can be traced to the popup.
    const int coins = ItemCoins::getCoins();
    {
      // Holding a reference keeps the popup alive through the presses and its own closing; the
      // block's end lets it go before the coins are checked.
      engine::RefPtr<LayerQuestReward> reward(LayerQuestReward::create());
      scene_->addChild(reward.get(), 1, getNameById(992));
      reward->addRewardItem(14, 2000, engine::Vec2(100, 1100));
      reward->show();
      tick(frames(1.0f));
      auto* collect = findWidget(reward.get(), getNameById(385));
      ASSERT_NE(collect, nullptr);
      if (c.collect) {
        reward->onButtonTouch(collect, kBegan);
        reward->onButtonTouch(collect, kEnded);
        // The second press follows without a tick, while the popup is still in the scene, and must
        // neither pay nor close it again.
        if (c.pressTwice) {
          reward->onButtonTouch(collect, kBegan);
          reward->onButtonTouch(collect, kEnded);
        }
        tick(frames(0.5f));
        EXPECT_EQ(checkShowLayer, 0) << "not before the close";
        EXPECT_TRUE(ItemLevelQuest::rewardPending);
        tick(frames(2.0f));
        EXPECT_EQ(checkShowLayer, 1);
        EXPECT_FALSE(ItemLevelQuest::rewardPending);
        EXPECT_EQ(scene_->getChildByName(getNameById(992)), nullptr);
      } else {
        // Leaving without a press must pay as well, or the player would lose the reward with the
        // scene.
        reward->removeFromParent();
      }
    }
    // Two more seconds give a late second payment time to show up.
    tick(frames(2.0f));
    EXPECT_EQ(ItemCoins::getCoins(), coins + 2000);
  }
}

// --- On the home scene ------------------------------------------------------------

TEST_F(LevelQuest, OnTheHomeScenePlayWaitsForTheRewardUntilItIsCollected) {
  // Neither the quest guide nor the daily reward takes the scene first.
  setIntSetting("level_quest", 1);
  // This flag is static and would reach later tests, so the end of this one sets it back.
  LayerDailyReward::hasShow = true;
  seedQuest(1, 45, 50);
  ItemLevelQuest::pendingCount = 5;
  const int coins = ItemCoins::getCoins();
  // The win is counted before the home scene is built, so the scene finds a finished quest and its
  // pending reward when it starts.
  ItemLevelQuest::countWonBubbles();
  SceneHome* home = SceneHome::createScene();
  ASSERT_NE(home, nullptr);
  runScene(home);
  // popup() searches scene_, so it has to point at the home scene from here on.
  scene_ = home;
  EXPECT_TRUE(ItemLevelQuest::rewardPending);
  const auto pressPlay = [home] {
    home->onButtonTouch(home->getPlayButton(), kBegan);
    home->onButtonTouch(home->getPlayButton(), kEnded);
  };
  // The press on Play is judged by this child: null means that the press was ignored.
  const auto levelStart = [home] { return home->getChildByName(getNameById(3065)); };
  tick(frames(0.6f));
  EXPECT_FALSE(home->isHomeTouchEnabled()) << "the chooser holds the shield for the reward";
  pressPlay();
  EXPECT_EQ(levelStart(), nullptr);

  // By now 2.2 s have passed. Counting starts at about 1.31 s and five steps finish the quest, so
  // the popup is up.
  tick(frames(1.6f));
  ASSERT_NE(popup(), nullptr);
  EXPECT_TRUE(popup()->isVisible());
  // No next target was seeded, so the fixed step from 50 to 100 applies.
  EXPECT_EQ(ItemLevelQuest::getTarget(), 100) << "the next quest has started";
  EXPECT_EQ(ItemCoins::getCoins(), coins + 2000) << "stored with the win and the next quest";
  EXPECT_EQ(ItemCoins::getShownCoins(), coins) << "shown when Collect flies them";
  pressPlay();
  EXPECT_EQ(levelStart(), nullptr);

  engine::ui::Widget* collect = findWidget(popup(), getNameById(385));
  ASSERT_NE(collect, nullptr);
  popup()->onButtonTouch(collect, kBegan);
  popup()->onButtonTouch(collect, kEnded);
  tick(frames(3.0f));
  EXPECT_EQ(ItemCoins::getCoins(), coins + 2000) << "Collect pays nothing more";
  EXPECT_EQ(ItemCoins::getShownCoins(), coins + 2000);
  EXPECT_EQ(checkShowLayer, 1);
  EXPECT_FALSE(ItemLevelQuest::rewardPending);
  EXPECT_TRUE(home->isHomeTouchEnabled());
  // The same press that was ignored twice must work now, which shows that the shield was lifted
  // together with the pending flag.
  pressPlay();
  EXPECT_NE(levelStart(), nullptr);
  LayerDailyReward::hasShow = false;
}

}  // namespace
