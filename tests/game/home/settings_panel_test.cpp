// The settings popup, its language list and the home scene's settings button.
#include "game/home/layer_settings_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/sprites/sprite.h"
#include "engine/system/audio.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/events/timed/node_magic_pair_tickets.h"
#include "game/events/timed/node_wish_wheel_tickets.h"
#include "game/home/item_level_quest.h"
#include "game/home/item_setting_button.h"
#include "game/home/layer_language_select.h"
#include "game/home/layer_mailbox.h"
#include "game/merge/node_merge_ticket_counter.h"
#include "game/minigames/node_mini_game_ticket.h"
#include "game/play/layer_give_up_confirm.h"
#include "game/play/popup_layout.h"
#include "game/shop/treasure_express_ticket.h"
#include "tests/support/engine_fixture.h"

namespace {

// Handlers are called directly with this event, which stands for a finished click on the button.
constexpr auto kEnded = engine::ui::TouchEventType::ENDED;
constexpr const char* kMenuMusic = "sax/bd_mak_drive.mp3";

// These counts are static and outlive the popup and its scene. They are cleared around each test
// and again for each case of the leave test, so that one count at a time is non-zero.
void resetLevelCounts() {
  ItemLevelQuest::pendingCount = 0;
  NodeMagicPairTickets::levelTickets = 0;
  NodeMiniGameTicket::levelTickets = 0;
  NodeWishWheelTickets::levelTickets = 0;
  TreasureExpressTicket::levelTickets = 0;
  NodeMergeTicketCounter::levelTickets = 0;
}

// Each test gets an empty running scene, and panels are added to it under the name by which the
// game code and the tests find them.
class Settings : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Panels show localized texts, so the table is loaded before a test can create one.
    loadLanguageTable();
    LayerSettingsPanel::type = LayerSettingsPanel::kHomeMode;
    // -1 means that no music track is known, which decides whether switching music off stops one
    // track or all audio.
    LayerSettingsPanel::musicId = -1;
    LayerMailbox::mails.clear();
    resetLevelCounts();
    scene = runScene();
  }
  void TearDown() override {
    LayerSettingsPanel::musicId = -1;
    LayerMailbox::mails.clear();
    resetLevelCounts();
    // Resetting the director and the notification center drops scenes and observers while the
    // fixture still exists; the observers from count() write into its counters.
    engine::Director::getInstance()->reset();
    engine::NotificationCenter::getInstance()->reset();
    EngineFixture::TearDown();
  }
  LayerSettingsPanel* open(int type) {
    // The mode is a static, so it is set before create() for the new panel to be built in it.
    LayerSettingsPanel::type = type;
    LayerSettingsPanel* panel = LayerSettingsPanel::create();
    scene->addChild(panel, 0, LayerSettingsPanel::kName);
    return panel;
  }
  static engine::Node* panelChild(LayerSettingsPanel* panel, int slot) {
    return childBySlot(popupPanel(panel->getChildByName("root")), slot);
  }
  // Returns void so that ASSERT_NE can stop here when the slot is missing. The handler is called
  // directly, so neither the button's position nor a layer above it matters.
  static void press(LayerSettingsPanel* panel, int slot) {
    engine::Node* button = panelChild(panel, slot);
    ASSERT_NE(button, nullptr) << slot;
    panel->onTouch(button, kEnded);
  }
  // Both switches carry their mark in slot 831 under the button. A missing mark also reads as not
  // shown.
  static bool offMarkShown(LayerSettingsPanel* panel, int buttonSlot) {
    engine::Node* mark = childBySlot(panelChild(panel, buttonSlot), 831);
    return mark && mark->isVisible();
  }
  static std::string flagFrame(LayerSettingsPanel* panel) {
    auto* flag = dynamic_cast<engine::Sprite*>(panelChild(panel, 829));
    return flag ? flag->getSpriteFrameName() : "";
  }
  // Returns an index into counters. Each int has its own allocation, so its address, which is both
  // the observer's key and the callback's target, stays valid when the vector grows.
  int count(const char* notification) {
    counters.push_back(std::make_unique<int>(0));
    int* counter = counters.back().get();
    engine::NotificationCenter::getInstance()->addObserver(counter, notification,
                                                           [counter](engine::Ref*) { ++*counter; });
    return static_cast<int>(counters.size()) - 1;
  }

  engine::Scene* scene = nullptr;
  std::vector<std::unique_ptr<int>> counters;
};

}  // namespace

TEST_F(Settings, SwitchesReadOnWhenMissingAndShowTheirOffMarks) {
  struct Case {
    const char* name;
    int sound;  // -1: key missing
    int music;
    bool soundOn;
    bool musicOn;
  };
  // The stored value is an off flag: 0 or a missing key reads as on, and 1, 2 and 7 all read as
  // off.
  const Case cases[] = {
      {"both missing", -1, -1, true, true},
      {"sound off", 1, 0, false, true},
      {"music off", 0, 1, true, false},
      {"any non-zero is off", 7, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both keys are deleted for each case; otherwise a row with -1 would see what an earlier row
    // had stored.
    for (const char* key : {"asound", "amusic"}) engine::KeyValueStore::getInstance()->deleteKey(key);
    if (c.sound >= 0) setIntSetting("asound", c.sound);
    if (c.music >= 0) setIntSetting("amusic", c.music);
    EXPECT_EQ(LayerSettingsPanel::isSoundOn(), c.soundOn);
    EXPECT_EQ(LayerSettingsPanel::isMusicOn(), c.musicOn);
    LayerSettingsPanel* panel = open(LayerSettingsPanel::kHomeMode);
    EXPECT_EQ(offMarkShown(panel, 830), !c.soundOn);
    EXPECT_EQ(offMarkShown(panel, 832), !c.musicOn);
    panel->removeFromParent();
  }
}

TEST_F(Settings, SoundSwitchSilencesEffectsAndMarksTheButton) {
  LayerSettingsPanel* panel = open(LayerSettingsPanel::kHomeMode);
  press(panel, 830);
  EXPECT_EQ(getIntSetting("asound", -1), 1);
  EXPECT_TRUE(offMarkShown(panel, 830));
  // -1 instead of an audio id shows that the effect was never started while the switch is off.
  EXPECT_EQ(playSound("bd_she_profile", false), -1);
  press(panel, 830);
  EXPECT_EQ(getIntSetting("asound", -1), 0);
  EXPECT_FALSE(offMarkShown(panel, 830));
}

TEST_F(Settings, MusicOffWithoutAnIdStopsAllAudioAndTheNextStartIsNew) {
  engine::Audio* audio = engine::Audio::getInstance();
  // A looping effect does not end by itself, so if it is silent later, the switch stopped it.
  const int other = audio->playEffect("sax/bd_bla_object.ogg", true, 1.0f);
  ASSERT_TRUE(audio->isPlaying(other));
  LayerSettingsPanel* panel = open(LayerSettingsPanel::kHomeMode);
  press(panel, 832);
  EXPECT_EQ(getIntSetting("amusic", -1), 1);
  EXPECT_FALSE(audio->isPlaying(other)) << "no known music id: every sound stops";
  LayerSettingsPanel::playMenuMusic();
  EXPECT_EQ(LayerSettingsPanel::musicId, -1) << "music off: nothing starts";
  // The same button now turns music on, and since no id was known, a new track starts and its id
  // is kept in musicId.
  press(panel, 832);
  EXPECT_EQ(getIntSetting("amusic", -1), 0);
  ASSERT_NE(LayerSettingsPanel::musicId, -1);
  EXPECT_TRUE(audio->isPlaying(LayerSettingsPanel::musicId));
}

TEST_F(Settings, MusicOffAndOnInOnePopupRestartsTheTrack) {
  engine::Audio* audio = engine::Audio::getInstance();
  LayerSettingsPanel::playMenuMusic();
  const int first = LayerSettingsPanel::musicId;
  ASSERT_TRUE(audio->isPlaying(first));
  const int other = audio->playEffect("sax/bd_bla_object.ogg", true, 1.0f);
  LayerSettingsPanel* panel = open(LayerSettingsPanel::kHomeMode);
  press(panel, 832);
  EXPECT_FALSE(audio->isPlaying(first));
  EXPECT_TRUE(audio->isPlaying(other)) << "with a known id only the music stops";
  // The first start of the track is on record too; without clearing it, the search below would
  // succeed even if the second press played nothing.
  audio->clearRecord();
  press(panel, 832);
  EXPECT_NE(LayerSettingsPanel::musicId, first);
  EXPECT_TRUE(audio->isPlaying(LayerSettingsPanel::musicId));
  bool restarted = false;
  for (const auto& record : audio->played()) restarted |= record.file == kMenuMusic && record.loop;
  EXPECT_TRUE(restarted);
}

TEST_F(Settings, ModeShowsEitherTheInboxOrTheLeaveButton) {
  for (int type : {LayerSettingsPanel::kHomeMode, LayerSettingsPanel::kLevelMode}) {
    SCOPED_TRACE(type);
    LayerSettingsPanel* panel = open(type);
    ASSERT_NE(panel->inboxButton(), nullptr);
    ASSERT_NE(panel->leaveButton(), nullptr);
    // Both buttons exist in either mode and only their visibility changes, so the null checks
    // above hold for both types.
    EXPECT_EQ(panel->inboxButton()->isVisible(), type == LayerSettingsPanel::kHomeMode);
    EXPECT_EQ(panel->leaveButton()->isVisible(), type == LayerSettingsPanel::kLevelMode);
    panel->removeFromParent();
  }
}

TEST_F(Settings, LeaveAsksToGiveUpOnlyWithCollectedProgress) {
  struct Case {
    const char* name;
    // Points at the static counter that the row sets to 1; null leaves all the counts at 0, and
    // the quit question opens instead.
    int* count;
    const char* opened;
    bool giveUpCountsIt;
  };
  const Case cases[] = {
      {"nothing collected", nullptr, LayerSettingsPanel::kQuitName, false},
      {"quest bubble", &ItemLevelQuest::pendingCount, LayerSettingsPanel::kGiveUpName, true},
      {"magic-pair ticket", &NodeMagicPairTickets::levelTickets, LayerSettingsPanel::kGiveUpName, true},
      {"wish-wheel ticket", &NodeWishWheelTickets::levelTickets, LayerSettingsPanel::kGiveUpName, true},
      {"treasure-express ticket", &TreasureExpressTicket::levelTickets, LayerSettingsPanel::kGiveUpName, true},
      {"merge ticket", &NodeMergeTicketCounter::levelTickets, LayerSettingsPanel::kGiveUpName, true},
      // The settings question counts the mini-game ticket; the give-up popup's own check does not.
      {"mini-game ticket", &NodeMiniGameTicket::levelTickets, LayerSettingsPanel::kGiveUpName, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetLevelCounts();
    if (c.count) *c.count = 1;
    // Each case has its own parent. The follow-up popup is added beside the panel, so removing
    // this node clears whatever the case opened.
    engine::Node* hud = engine::Node::create();
    scene->addChild(hud);
    LayerSettingsPanel::type = LayerSettingsPanel::kLevelMode;
    LayerSettingsPanel* panel = LayerSettingsPanel::create();
    hud->addChild(panel, 0, LayerSettingsPanel::kName);
    press(panel, 834);
    EXPECT_NE(hud->getChildByName(c.opened), nullptr);
    // Checks the give-up popup's own condition next to the panel's choice; the two differ in the
    // last row only.
    EXPECT_EQ(LayerGiveUpConfirm::hasProgressToLose(), c.giveUpCountsIt);
    // Half a second gives the panel time to close, so its name must be gone from the parent by
    // then.
    tick(30);
    EXPECT_EQ(hud->getChildByName(LayerSettingsPanel::kName), nullptr) << "the popup closed";
    hud->removeFromParent();
  }
}

TEST_F(Settings, LanguageButtonsStoreTheirColumnAndTheListStaysOpen) {
  LayerSettingsPanel* panel = open(LayerSettingsPanel::kHomeMode);
  press(panel, 826);
  auto* list = dynamic_cast<LayerLanguageSelect*>(panel->getChildByName(LayerSettingsPanel::kLanguagesName));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->buttons().size(), 30u);
  for (const auto& button : list->buttons()) ASSERT_NE(button, nullptr);
  const int updates = count("update_language");
  const int changes = count("lang_changed");

  list->onTouch(list->buttons()[1].get(), kEnded);
  // The stored number is not the list position: position 1 stores 2, while position 0 stores 0.
  // The flag file follows the position plus one, so the same choice shows picture 2.
  EXPECT_EQ(getLanguage(), 2);
  EXPECT_EQ(*counters[static_cast<std::size_t>(changes)], 1);
  EXPECT_EQ(*counters[static_cast<std::size_t>(updates)], 1) << "the popup answers once";
  EXPECT_EQ(flagFrame(panel), "background/energy/menu_bg13_ui_2.png");
  EXPECT_EQ(list->selectionFrame()->getPosition(), list->buttons()[1]->getPosition());

  list->onTouch(list->buttons()[0].get(), kEnded);
  EXPECT_EQ(getLanguage(), 0);
  EXPECT_EQ(flagFrame(panel), "background/energy/menu_bg13_ui_1.png");
  // A full second would be enough for a closing animation, so finding the same list afterwards
  // shows that none was started.
  tick(60);
  EXPECT_EQ(panel->getChildByName(LayerSettingsPanel::kLanguagesName), list) << "a choice leaves the list open";
}

TEST_F(Settings, ListPositionsAndStoredLanguagesMapBothWays) {
  for (int p = 0; p < LayerLanguageSelect::kPositions; ++p) {
    SCOPED_TRACE(p);
    // Goes from position to language and back. For position 1 that is language 2, then position 1
    // again, then flag picture 2; two positions sharing one language would break the round trip.
    setLanguage(LayerLanguageSelect::languageAtPosition(p));
    EXPECT_EQ(getLanguageListPosition(), p);
    LayerSettingsPanel* panel = open(LayerSettingsPanel::kHomeMode);
    EXPECT_EQ(flagFrame(panel), "background/energy/menu_bg13_ui_" + std::to_string(p + 1) + ".png");
    panel->removeFromParent();
  }
}

TEST_F(Settings, AStoredLanguageOutsideTheListShowsTheFirstAndWritesNothing) {
  // One value below 0, the first one past the 30 entries, and one far beyond; they are written
  // straight to the key, without setLanguage().
  for (int stored : {-3, 30, 99}) {
    SCOPED_TRACE(stored);
    setIntSetting("painter_index", stored);
    LayerSettingsPanel* panel = open(LayerSettingsPanel::kHomeMode);
    EXPECT_EQ(flagFrame(panel), "background/energy/menu_bg13_ui_1.png");
    press(panel, 826);
    auto* list = dynamic_cast<LayerLanguageSelect*>(panel->getChildByName(LayerSettingsPanel::kLanguagesName));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->selectionFrame()->getPosition(), list->buttons()[0]->getPosition());
    // The fallback to the first entry is for display only: opening the panel and the list leaves
    // the stored number as it was.
    EXPECT_EQ(getIntSetting("painter_index", 0), stored);
    panel->removeFromParent();
  }
}

TEST_F(Settings, ButtonBadgeLoopsWhileAMailIsUnreadAndTheInboxBadgeCounts) {
  // One unread mail is stored before the button is bound, because the badge loop has to be running
  // right after bindNode().
  setStringSetting(kMailsKey, "3*1500*0*" + std::to_string(828014400));
  engine::Node* holder = engine::LayoutReader::createNode(getNameById(2984));
  ASSERT_NE(holder, nullptr);
  engine::Node* settingsHolder = nullptr;
  // The settings holder of the home layout carries the button.
  std::vector<engine::Node*> todo{holder};
  // Walks the layout with a stack, since the holder may lie at any depth; the loop ends once it is
  // found or no nodes are left.
  while (!todo.empty() && !settingsHolder) {
    engine::Node* n = todo.back();
    todo.pop_back();
    if (n->getName() == getNameById(3021)) settingsHolder = n;
    for (engine::Node* child : n->getChildren()) todo.push_back(child);
  }
  ASSERT_NE(settingsHolder, nullptr);
  scene->addChild(holder);
  ItemSettingButton* item = ItemSettingButton::create();
  item->bindNode(settingsHolder, scene);
  ASSERT_NE(item->timeline(), nullptr);
  ASSERT_NE(item->button(), nullptr);
  EXPECT_TRUE(item->timeline()->isPlaying());
  EXPECT_EQ(item->timeline()->getStartFrame(), ItemSettingButton::kBadgeFirstFrame);
  EXPECT_EQ(item->timeline()->getEndFrame(), ItemSettingButton::kBadgeLastFrame);

  // Starts from the other mode so that the check below proves that the touch sets home mode
  // itself.
  LayerSettingsPanel::type = LayerSettingsPanel::kLevelMode;
  item->onTouch(item->button(), kEnded);
  EXPECT_EQ(LayerSettingsPanel::type, LayerSettingsPanel::kHomeMode);
  auto* panel = dynamic_cast<LayerSettingsPanel*>(scene->getChildByName(LayerSettingsPanel::kName));
  ASSERT_NE(panel, nullptr);
  engine::Node* badge = childBySlot(panel->inboxButton(), 836);
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->isVisible());
  EXPECT_EQ(badge->getChildByName<engine::ui::Text>("Text")->getString(), "1");

  press(panel, 835);
  // The inbox is added to the scene, beside the settings panel and not inside it, so the panel
  // stays open underneath.
  auto* inbox = dynamic_cast<LayerMailbox*>(scene->getChildByName(LayerSettingsPanel::kInboxName));
  ASSERT_NE(inbox, nullptr);
  // Claiming the only mail leaves nothing unread: the button's timeline stops and goes back to
  // frame 0, and the open panel's badge hides without being reopened.
  inbox->onTouch(childBySlot(inbox->mailPanel(), 2424), kEnded);
  EXPECT_FALSE(item->timeline()->isPlaying());
  EXPECT_EQ(item->timeline()->getCurrentFrame(), 0);
  EXPECT_FALSE(badge->isVisible()) << "the popup underneath refreshed on the claim";
}
