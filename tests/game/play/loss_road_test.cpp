// The loss road of the play scene: the continue offer, the confirmations, the
// lose popup, the quest reward and the editor scene, on a running level.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/board/layer_gameplay.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/home/home_popup_chooser.h"
#include "game/core/node_video_watcher.h"
#include "game/core/settings.h"
#include "game/editor/layer_editor_board.h"
#include "game/events/timed/node_magic_pair_tickets.h"
#include "game/events/timed/node_wish_wheel_tickets.h"
#include "game/home/item_coins.h"
#include "game/home/item_level_quest.h"
#include "game/home/item_star_meter.h"
#include "game/home/item_store.h"
#include "game/home/layer_lives.h"
#include "game/home/layer_settings_panel.h"
#include "game/home/scene_home.h"
#include "game/level/level_store.h"
#include "game/merge/node_merge_ticket_counter.h"
#include "game/play/layer_continue_offer.h"
#include "game/play/layer_give_up_confirm.h"
#include "game/play/layer_level_lost_popup.h"
#include "game/play/layer_level_start.h"
#include "game/play/layer_quest_reward.h"
#include "game/play/layer_quit_level_confirm.h"
#include "game/play/node_shots_counter.h"
#include "game/play/scene_game.h"
#include "game/play/scene_level_editor.h"
#include "game/shop/layer_coin_store.h"
#include "game/shop/layer_extra_moves_video.h"
#include "game/shop/treasure_express_ticket.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/support/asset_fixture.h"

namespace {

using platform::JavaCall;
constexpr auto kEnded = engine::ui::TouchEventType::ENDED;

// Unlike a plain name search, this skips the starting node itself and passes over same-named nodes
// that are not widgets, then goes on inside them. The first match in depth-first order wins; null
// means there is none.
engine::ui::Widget* findWidget(engine::Node* node, const std::string& name) {
  if (!node) return nullptr;
  for (engine::Node* child : node->getChildren()) {
    if (child->getName() == name)
      if (auto* widget = dynamic_cast<engine::ui::Widget*>(child)) return widget;
    if (engine::ui::Widget* found = findWidget(child, name)) return found;
  }
  return nullptr;
}

// Runs level 1 in a real play scene and records what the loss popups cause: posts lists three
// scene notifications in order, and java journals the calls to the platform. Popups are opened
// directly with open(), pressed through press() and then given frames with tick(). Much of what
// they read is static state, so a test sets it before the step that depends on it.
class LossRoad : public AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    java = &platform::JavaBridgeStandIn::installFresh();
    LayerSettingsPanel::musicId = -1;
    NodeVideoWatcher::isReady = false;
    // These counters are static and help decide which confirmation opens and what it lists, so a
    // value left by an earlier test would change the road taken here.
    NodeMergeTicketCounter::levelTickets = 0;
    NodeMagicPairTickets::levelTickets = 0;
    NodeWishWheelTickets::levelTickets = 0;
    TreasureExpressTicket::levelTickets = 0;
    ItemLevelQuest::pendingCount = 0;
    ItemStarMeter::starsCount = 0;
    LevelStore::setCurrentLevel(1);
    scene = SceneGame::createScene();
    runScene(scene.get());
    // The address of posts is the observers' key, which lets TearDown() remove these three without
    // touching the scene's own observers for the same names.
    engine::NotificationCenter::getInstance()->addObserver(&posts, "go_to_level",
                                                           [this](engine::Ref*) { posts.push_back("go_to_level"); });
    engine::NotificationCenter::getInstance()->addObserver(&posts, "show_lose",
                                                           [this](engine::Ref*) { posts.push_back("show_lose"); });
    engine::NotificationCenter::getInstance()->addObserver(
        &posts, "show_coins_store", [this](engine::Ref*) { posts.push_back("show_coins_store"); });
  }
  void TearDown() override {
    engine::NotificationCenter::getInstance()->removeAllObservers(&posts);
    NodeVideoWatcher::isReady = false;
    scene = nullptr;
    engine::Director::getInstance()->reset();
    engine::NotificationCenter::getInstance()->reset();
    AssetFixture::TearDown();
  }

  template <typename T>
  T* open(const std::string& name) {
    // Each popup is handed the board it serves, as the board or the popup that opens it does.
    T* popup = nullptr;
    // The type test has to happen at compile time: passing a board to create() would not compile
    // for popups whose create() takes none.
    if constexpr (std::is_same_v<T, LayerLevelLostPopup>) {
      popup = T::create(scene->gameplay.get());
    } else {
      popup = T::create();
      // The requires check lets types without a board member compile through the same helper; they
      // are simply handed none.
      if constexpr (requires { popup->board; }) popup->board = scene->gameplay.get();
    }
    scene->addChild(popup, 0, name);
    return popup;
  }
  // Reports a missing button instead of asserting here, so that the ASSERT_TRUE in a test body
  // stops that test. It sends the release alone, without a BEGAN before it.
  template <typename T>
  static bool press(T* popup, const std::string& button) {
    engine::ui::Widget* widget = findWidget(popup, button);
    if (!widget) return false;
    popup->onButtonTouch(widget, kEnded);
    return true;
  }
  // Looks at direct children of the play scene, so a popup nested deeper is not counted. One that
  // is still closing counts until it is removed, which is why tests tick before they expect 0.
  template <typename T>
  int count() const {
    int n = 0;
    for (engine::Node* child : scene->getChildren()) n += dynamic_cast<T*>(child) ? 1 : 0;
    return n;
  }
  int shotsLeft() const { return scene->gameplay->shotsCounter->shotsLeft; }
  // rfind with position 0 is a prefix test. Calls of other kinds and other events in the journal
  // are left out so that they cannot disturb the comparison.
  std::vector<JavaCall> events() const {
    std::vector<JavaCall> out;
    for (const JavaCall& call : java->journal())
      if (call.kind == JavaCall::Kind::Event && call.name.rfind("a_lose", 0) == 0) out.push_back(call);
    return out;
  }
  // The store is changed by a difference, so the amount is negative when too many are owned: going
  // from 3 to 0 adds -3.
  static void setOwned(GameItem item, int n) { ItemStore::addItem(item, n - ItemStore::getCount(item)); }

  platform::JavaBridgeStandIn* java = nullptr;
  engine::RefPtr<SceneGame> scene;
  std::vector<std::string> posts;
};

TEST_F(LossRoad, CoinBuysChargeThePriceStepsAndTheLastStepRepeats) {
  setOwned(LayerContinueOffer::kContinueItem, 0);
  ItemCoins::addCoins(1000000);
  const std::vector<int> steps{LevelStore::getRepeatPurchaseCost(0), LevelStore::getRepeatPurchaseCost(1),
                               LevelStore::getRepeatPurchaseCost(2)};
  // Four buys meet three price steps: the fourth pays steps[2] again, while index still counts on
  // to 4.
  const std::vector<int> expected{steps[0], steps[1], steps[2], steps[2]};
  std::vector<int> charged;
  for (int buy = 0; buy < 4; ++buy) {
    const int coins = ItemCoins::getCoins();
    const int shots = shotsLeft();
    auto* offer = open<LayerContinueOffer>(getNameById(305));
    ASSERT_TRUE(press(offer, "Button_buy"));
    // The charge is taken at the release itself, so it is read before any frame passes; the five
    // shots and the closing get 300 frames.
    charged.push_back(coins - ItemCoins::getCoins());
    tick(300);
    EXPECT_EQ(shotsLeft(), shots + 5) << buy;
    EXPECT_EQ(count<LayerContinueOffer>(), 0) << "the offer closes";
  }
  EXPECT_EQ(charged, expected);
  EXPECT_EQ(LayerContinueOffer::index, 4);
  EXPECT_LT(steps[0], steps[1]);
}

TEST_F(LossRoad, AnOwnedItemPaysInsteadOfCoinsAndAReleaseTwiceBuysOnce) {
  // Two items are owned so that a second purchase would be possible; the remaining count of 1 then
  // proves that the second release was ignored, not merely unpayable.
  setOwned(LayerContinueOffer::kContinueItem, 2);
  const int coins = ItemCoins::getCoins();
  const int shots = shotsLeft();
  auto* offer = open<LayerContinueOffer>(getNameById(305));
  auto* owned = dynamic_cast<engine::ui::Text*>(findWidget(offer, "Text_owned"));
  ASSERT_NE(owned, nullptr);
  EXPECT_EQ(owned->getString().rfind("2 ", 0), 0u) << owned->getString();
  ASSERT_TRUE(press(offer, "Button_buy"));
  ASSERT_TRUE(press(offer, "Button_buy"));
  tick(300);
  EXPECT_EQ(ItemCoins::getCoins(), coins);
  EXPECT_EQ(ItemStore::getCount(LayerContinueOffer::kContinueItem), 1);
  EXPECT_EQ(LayerContinueOffer::index, 0);
  EXPECT_EQ(shotsLeft(), shots + 5);
}

TEST_F(LossRoad, TooFewCoinsAskForTheStoreAndTheOfferStays) {
  setOwned(LayerContinueOffer::kContinueItem, 0);
  ItemCoins::addCoins(-ItemCoins::getCoins());
  auto* offer = open<LayerContinueOffer>(getNameById(305));
  ASSERT_TRUE(press(offer, "Button_buy"));
  tick(60);
  EXPECT_EQ(posts, (std::vector<std::string>{"show_coins_store"}));
  EXPECT_EQ(count<LayerContinueOffer>(), 1);
  EXPECT_EQ(count<LayerCoinStore>(), 1);
  EXPECT_EQ(LayerContinueOffer::index, 0);
}

TEST_F(LossRoad, GivingUpGoesToTheVideoTheGiveUpListOrTheQuitConfirmation) {
  struct Case {
    const char* name;
    bool video;
    // Runs after the loop clears the counters, so a row sets up just what matters to it. Stars
    // alone do not lead to the give-up list; merge tickets or a pending quest count do.
    std::function<void()> progress;
    const char* opened;
  };
  const Case cases[] = {
      {"video offer", true, [] {}, "LayerExtraMovesVideo"},
      {"merge tickets", false, [] { NodeMergeTicketCounter::levelTickets = 2; }, "LayerConfirmQuitLevel"},
      {"quest count", false, [] { ItemLevelQuest::pendingCount = 1; }, "LayerConfirmQuitLevel"},
      {"stars only", false, [] { ItemStarMeter::starsCount = 2; }, "LayerQuitLevel"},
      {"nothing", false, [] {}, "LayerQuitLevel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NodeMergeTicketCounter::levelTickets = 0;
    ItemLevelQuest::pendingCount = 0;
    ItemStarMeter::starsCount = 0;
    // A video at hand from level 51 brings the video offer first.
    NodeVideoWatcher::isReady = c.video;
    LevelStore::setCurrentLevel(c.video ? 51 : 1);
    c.progress();
    auto* offer = open<LayerContinueOffer>(getNameById(305));
    ASSERT_TRUE(press(offer, "Button_give_up"));
    // Set by the release itself; the quit confirmation relies on it when cancelled to decide
    // whether to bring the offer back.
    EXPECT_TRUE(LayerContinueOffer::showReopen);
    tick(30);
    EXPECT_EQ(count<LayerContinueOffer>(), 0);
    engine::Node* next = scene->getChildByName(c.name == std::string("video offer") ? getNameById(2957) : c.opened);
    ASSERT_NE(next, nullptr);
    // The node name and the class differ: "LayerConfirmQuitLevel" holds a LayerGiveUpConfirm and
    // "LayerQuitLevel" a LayerQuitLevelConfirm, so both are checked.
    EXPECT_STREQ(next->getTypeName(), c.opened == std::string("LayerConfirmQuitLevel") ? "LayerGiveUpConfirm"
                                      : c.video                                        ? "LayerExtraMovesVideo"
                                                                                       : "LayerQuitLevelConfirm");
    // Neighbouring rows open popups of the same name; one left behind would be found by the next
    // row's lookup and hide a failure.
    next->removeFromParent();
  }
}

TEST_F(LossRoad, QuitBeforeTheFirstShotLeadsHomeWithoutALostLife) {
  // Static, and set by hand because no shot is fired in this test. It chooses between going home
  // at no cost and the lose popup that takes a life.
  LayerQuitLevelConfirm::hasPlayed = false;
  auto* quit = open<LayerQuitLevelConfirm>("LayerQuitLevel");
  ASSERT_TRUE(press(quit, "Button_confirm"));
  EXPECT_EQ(posts, (std::vector<std::string>{"go_to_level"}));
  EXPECT_EQ(SceneHome::fromType, EnterFromLeftLevel);
  EXPECT_EQ(LayerLives::getLivesCount(), 5);
}

TEST_F(LossRoad, QuitAfterTheFirstShotOpensOneLosePopupForTwoReleases) {
  LayerQuitLevelConfirm::hasPlayed = true;
  auto* quit = open<LayerQuitLevelConfirm>("LayerQuitLevel");
  ASSERT_TRUE(press(quit, "Button_confirm"));
  ASSERT_TRUE(press(quit, "Button_confirm"));
  tick(30);
  // Two releases with no frame between them make one post; the single popup and the drop from 5
  // lives to 4 agree with that.
  EXPECT_EQ(posts, (std::vector<std::string>{"show_lose"}));
  EXPECT_EQ(count<LayerLevelLostPopup>(), 1);
  EXPECT_EQ(LayerLives::getLivesCount(), 4);
}

TEST_F(LossRoad, CancelReopensTheOfferOnlyWhenTheOfferLedThere) {
  for (const bool fromOffer : {false, true}) {
    SCOPED_TRACE(fromOffer);
    LayerContinueOffer::showReopen = fromOffer;
    auto* quit = open<LayerQuitLevelConfirm>("LayerQuitLevel");
    ASSERT_TRUE(press(quit, "Button_cancel"));
    tick(30);
    EXPECT_EQ(count<LayerQuitLevelConfirm>(), 0);
    EXPECT_EQ(count<LayerContinueOffer>(), fromOffer ? 1 : 0);
    if (engine::Node* offer = scene->getChildByName(getNameById(305))) {
      EXPECT_FALSE(LayerContinueOffer::showReopen) << "the new offer clears it";
      offer->removeFromParent();
    }
  }
}

TEST_F(LossRoad, TheGiveUpListShowsEachCountedItemAndGivingUpOpensTheLosePopup) {
  NodeMagicPairTickets::levelTickets = 3;
  ItemStarMeter::starsCount = 1;
  TreasureExpressTicket::levelTickets = 4;
  auto* confirm = open<LayerGiveUpConfirm>("LayerConfirmQuitLevel");
  // Counts kinds with something gathered, not pieces: 3 pair tickets, 1 star and 4 treasure
  // tickets make 3 entries, not 8.
  EXPECT_EQ(confirm->shownItems, 3);
  ASSERT_TRUE(press(confirm, "Button_close"));
  tick(30);
  EXPECT_EQ(count<LayerGiveUpConfirm>(), 0);
  ASSERT_NE(dynamic_cast<LayerLevelLostPopup*>(scene->getChildByName("LayerLose")), nullptr);
}

TEST_F(LossRoad, TheLosePopupTakesOneLifeAndNeverGoesBelowNone) {
  // The life is taken while the popup is opened, so it can be removed at once without a frame or a
  // press. With 0 lives the count stays at 0.
  for (const auto& [before, after] : std::vector<std::pair<int, int>>{{5, 4}, {1, 0}, {0, 0}}) {
    LayerLives::setLivesCount(before);
    open<LayerLevelLostPopup>("LayerLose")->removeFromParent();
    EXPECT_EQ(LayerLives::getLivesCount(), after) << before;
  }
}

TEST_F(LossRoad, LoseAnalyticsBelowLevel500AndOnlyWithABubbleTotal) {
  struct Case {
    int level;
    int total;
    int goalsLeft;
    std::vector<JavaCall> expected;
  };
  // The event's value is the level padded to three digits, then the share of goals left in tenths:
  // 12 of 40 give 12 * 10 / 40 = 3, so "001@3", and 10 of 10 give "499@10". Level 500 already
  // sends nothing.
  const Case cases[] = {
      {1, 40, 12, {{JavaCall::Kind::Event, 0, 0, "a_lose_left_bubbles_percent0", "001@3"}}},
      {499, 10, 10, {{JavaCall::Kind::Event, 0, 0, "a_lose_left_bubbles_percent9", "499@10"}}},
      {500, 40, 12, {}},
      // The sets the board does not count leave the total at 0: no event, no division.
      {3, 0, 12, {}},
  };
  for (const Case& c : cases) {
    java->clearJournal();
    LevelStore::setCurrentLevel(c.level);
    // Set before the popup opens, because the event goes out during the opening and the popup is
    // removed right after it.
    LayerLevelLostPopup::totalBubbleCount = c.total;
    ASSERT_NE(LayerGameplay::instance, nullptr);
    LayerGameplay::instance->goalsLeft = c.goalsLeft;
    ItemStarMeter::starsCount = 2;
    ItemLevelQuest::pendingCount = 3;
    open<LayerLevelLostPopup>("LayerLose")->removeFromParent();
    EXPECT_EQ(events(), c.expected) << c.level;
    EXPECT_EQ(ItemStarMeter::starsCount, 0);
    EXPECT_EQ(ItemLevelQuest::pendingCount, 0);
  }
}

TEST_F(LossRoad, LeavingTheLosePopupGoesHomeOnceAfterTheClosingFrames) {
  // From level 10 on the interstitial request goes out first.
  LevelStore::setCurrentLevel(12);
  auto* popup = open<LayerLevelLostPopup>("LayerLose");
  java->clearJournal();
  ASSERT_TRUE(press(popup, "Button_leave"));
  ASSERT_TRUE(press(popup, "Button_close"));
  EXPECT_TRUE(posts.empty());
  tick(30);
  EXPECT_EQ(posts, (std::vector<std::string>{"go_to_level"}));
  EXPECT_EQ(SceneHome::fromType, EnterFromLeftLevel);
  const std::vector<JavaCall> interstitial{{JavaCall::Kind::Message, 3, 0, {}, {}}};
  // Compares the entire journal since the popup opened, so a second request or another platform
  // call would fail as well.
  EXPECT_EQ(java->journal(), interstitial);
}

TEST_F(LossRoad, RetryOpensTheLevelStartThatLeadsHomeWhenClosed) {
  auto* popup = open<LayerLevelLostPopup>("LayerLose");
  ASSERT_TRUE(press(popup, "Button_retry"));
  tick(30);
  EXPECT_EQ(count<LayerLevelLostPopup>(), 0);
  auto* start = dynamic_cast<LayerLevelStart*>(scene->getChildByName(getNameById(3065)));
  ASSERT_NE(start, nullptr);
  // The level is already lost here, so closing this popup has to lead home rather than back to the
  // board; the flag carries that.
  EXPECT_TRUE(start->returnHome);
  EXPECT_TRUE(posts.empty());
}

TEST_F(LossRoad, QuestRewardRowsAndTheCoinsFlyAsOneSum) {
  struct Case {
    int n;
    std::vector<float> xs;
  };
  // Rows are centred on x = 360: two slots stand 200 apart, three stand 150 apart. Slot 0 of 3 is
  // therefore at 360 - 150 = 210.
  for (const Case& c : {Case{1, {360}}, Case{2, {260, 460}}, Case{3, {210, 360, 510}}})
    for (int i = 0; i < c.n; ++i)
      EXPECT_EQ(LayerQuestReward::getItemSlotPosition(c.n, i).x, c.xs[static_cast<std::size_t>(i)]);
  EXPECT_EQ(LayerQuestReward::getItemSlotPosition(2, 0).y, isTallScreen() ? 688 : 608);

  ItemLevelQuest::rewardPending = true;
  int checks = 0;
  engine::NotificationCenter::getInstance()->addObserver(&checks, kNotificationCheckShowLayer,
                                                         [&](engine::Ref*) { ++checks; });
  const int coins = ItemCoins::getCoins();
  const int boosters = ItemStore::getCount(3);
  auto* reward = open<LayerQuestReward>("LayerQuestReward");
  EXPECT_FALSE(reward->isVisible());
  // Two coin entries with a booster between them: the coins add up to 100 + 50 = 150, and the
  // booster keeps slot 1 of 3, which is x = 360.
  reward->addRewardItem(ItemStore::kCoins, 100, {0, 0});
  reward->addRewardItem(3, 1, {0, 0});
  reward->addRewardItem(ItemStore::kCoins, 50, {0, 0});
  reward->show();
  tick(60);
  EXPECT_EQ(reward->icons()[1]->getPosition(), LayerQuestReward::getItemSlotPosition(3, 1));
  ASSERT_TRUE(press(reward, "Button_booster"));
  ASSERT_TRUE(press(reward, "Button_booster"));
  tick(59);
  // After 59 frames the reward is still running, so the check for the next layer is not posted
  // yet; 120 frames later it has been, once.
  EXPECT_EQ(checks, 0);
  tick(120);
  EXPECT_EQ(checks, 1);
  EXPECT_FALSE(ItemLevelQuest::rewardPending);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 150);
  EXPECT_EQ(ItemStore::getCount(3), boosters + 1) << "the booster is granted once, as it lands";
  EXPECT_EQ(count<LayerQuestReward>(), 0);
  engine::NotificationCenter::getInstance()->removeAllObservers(&checks);
}

TEST_F(LossRoad, TheExitConfirmationEndsTheDirector) {
  auto* exit = open<LayerExitGameConfirm>("LayerExitGame");
  ASSERT_TRUE(press(exit, "Button_confirm"));
  tick();
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
}

// A suite name of its own on the same fixture: the play scene of level 1 is already running when
// the editor scene takes its place.
class EditorScene : public LossRoad {};

TEST_F(EditorScene, HostsTheEditorBoardWithoutMusicAndAnswersTheSceneNotifications) {
  LayerSettingsPanel::musicId = -1;
  // The editor board reads its level through the compact reader: a compact sample level.
  LevelStore::setCurrentLevel(861);
  engine::RefPtr<SceneLevelEditor> editor = SceneLevelEditor::createScene();
  ASSERT_NE(editor, nullptr);
  runScene(editor.get());
  tick();
  EXPECT_EQ(LayerSettingsPanel::musicId, -1);
  ASSERT_NE(editor->board, nullptr);
  EXPECT_EQ(editor->board->getParent(), editor.get());
  engine::NotificationCenter::getInstance()->postNotification(kNotificationShowLose);
  EXPECT_NE(dynamic_cast<LayerLevelLostPopup*>(editor->getChildByName("LayerLose")), nullptr);
  NodeVideoWatcher::type = VideoRequestFiveExtraMoves;
  engine::NotificationCenter::getInstance()->postNotification(kNotificationVideoWatched);
  // Read after the post but before any frame. The check for 5 more shots holds because they are
  // added during the 240 frames that follow, not by the post itself.
  const int shots = editor->board->shotsCounter->shotsLeft;
  ASSERT_NE(editor->board->getChildByName("LayerBubbleAddBubbles"), nullptr);
  tick(240);
  EXPECT_EQ(editor->board->shotsCounter->shotsLeft, shots + 5) << "the video's moves reach the editor's own counter";
  NodeVideoWatcher::type = VideoRequestNone;
  engine::NotificationCenter::getInstance()->postNotification(kNotificationGoToLevel);
  tick(60);
  EXPECT_STREQ(engine::Director::getInstance()->getRunningScene()->getTypeName(), "SceneHome");
}

}  // namespace
