// The rate-us popup and the quit-level button.
#include "game/home/layer_rate_us.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/layer.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "engine/system/audio.h"
#include "engine/ui/widget.h"
#include "game/core/name_table.h"
#include "game/core/node_video_watcher.h"
#include "game/core/settings.h"
#include "game/events/timed/node_magic_pair_tickets.h"
#include "game/home/home_popup_chooser.h"
#include "game/home/item_quit_level_button.h"
#include "game/level/level_store.h"
#include "game/shop/layer_extra_moves_video.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/support/java_messages.h"
#include "tests/support/asset_fixture.h"

namespace {

constexpr auto kEnded = engine::ui::TouchEventType::ENDED;

// Depth-first search below the given node, which is itself not tested. A child whose name matches
// but which is not a widget does not end the search: its own children are looked at next, then its
// siblings. The answer is null when nothing fits.
engine::ui::Widget* findWidget(engine::Node* node, const std::string& name) {
  for (engine::Node* child : node->getChildren()) {
    if (child->getName() == name)
      if (auto* widget = dynamic_cast<engine::ui::Widget*>(child)) return widget;
    if (engine::ui::Widget* found = findWidget(child, name)) return found;
  }
  return nullptr;
}

class RateUs : public AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    java_ = &platform::JavaBridgeStandIn::installFresh();
    // The flag is static and outlives a popup, so one left set by an earlier test would stop
    // shouldAutoShow from answering true here.
    LayerRateUs::hasShow = false;
    scene_ = runScene();
    engine::NotificationCenter::getInstance()->addObserver(this, kNotificationCheckShowLayer,
                                                           [this](engine::Ref*) { ++checks_; });
  }
  // The observer captures this, and the video, ticket and shown flags are static. They are put
  // back here so that no later test starts from them or calls into a fixture that is gone.
  void TearDown() override {
    LayerRateUs::hasShow = false;
    NodeVideoWatcher::isReady = false;
    NodeMagicPairTickets::levelTickets = 0;
    engine::Director::getInstance()->reset();
    engine::NotificationCenter::getInstance()->reset();
    platform::JavaBridgeStandIn::installFresh();
    AssetFixture::TearDown();
  }
  // The pointer returned is a plain one. A caller that looks at the popup after it has closed must
  // hold its own reference.
  LayerRateUs* open() {
    LayerRateUs* popup = LayerRateUs::create();
    scene_->addChild(popup);
    return popup;
  }
  std::vector<int> messages() const { return quillow::test::javaMessages(*java_); }

  platform::JavaBridgeStandIn* java_ = nullptr;
  engine::Scene* scene_ = nullptr;
  int checks_ = 0;
};

TEST_F(RateUs, OffersItselfOnRatingLevelsOncePerRunUntilRatedTwice) {
  struct Case {
    int level;
    int rated;
    bool opens;
  };
  // Level 7 against 8 and 150 against 151 show that the level decides while the count is below
  // two. A count of 1 still lets the popup open.
  const Case cases[] = {{7, 0, true}, {8, 0, false}, {150, 1, true}, {20, 2, false}, {151, 0, false}};
  for (const Case& c : cases) {
    LevelStore::setCurrentLevel(c.level);
    setIntSetting(kRateCountKey, c.rated);
    EXPECT_EQ(LayerRateUs::shouldAutoShow(), c.opens) << c.level << " " << c.rated;
  }
  LevelStore::setCurrentLevel(7);
  setIntSetting(kRateCountKey, 0);
  // Level and count are those of the first row, which answered true, so the false that follows can
  // only come from the popup having been opened.
  open();
  EXPECT_FALSE(LayerRateUs::shouldAutoShow()) << "a second visit in the same run";
}

TEST_F(RateUs, EveryButtonClosesAndRunsTheChooserAThirdOfASecondLater) {
  struct Case {
    const char* button;
    int rated;
    std::vector<int> messages;
  };
  const Case cases[] = {
      {"Button_later", 0, {}},
      {"Button_close", 0, {}},
      {"Button_rate", 1, {LayerRateUs::kRateMessage}},
  };
  for (const Case& c : cases) {
    setIntSetting(kRateCountKey, 0);
    // The old journal is taken and thrown away, so the messages compared below belong to this
    // button alone.
    java_->takeJournal();
    checks_ = 0;
    // Held, so that its removal can be seen.
    engine::RefPtr<LayerRateUs> popup = open();
    engine::ui::Widget* button = findWidget(popup.get(), c.button);
    ASSERT_NE(button, nullptr) << c.button;
    popup->onTouch(button, kEnded);
    // The second touch must change nothing: the rate button still counts 1 and sends one message,
    // and the chooser is asked once.
    popup->onTouch(button, kEnded);
    EXPECT_EQ(getIntSetting(kRateCountKey, -1), c.rated) << c.button;
    EXPECT_EQ(messages(), c.messages) << c.button;
    // 19 frames are about 0.317 s, just short of a third of a second. The two more below make 21
    // frames, 0.35 s, just past it.
    tick(19);
    EXPECT_EQ(checks_, 0) << c.button;
    tick(2);
    EXPECT_EQ(checks_, 1) << c.button;
    EXPECT_EQ(popup->getParent(), nullptr) << c.button;
  }
}

TEST_F(RateUs, TheQuitButtonTakesOneOfThreeRoutes) {
  struct Case {
    const char* name;
    bool videoOffer;
    int levelTickets;
    const char* opened;
    bool quitSound;
  };
  // The first row has tickets at stake as well, so it also proves that the video offer is chosen
  // before the warning. The last two rows differ only in the ticket count, which decides between
  // the warning and the plain quit popup.
  const Case cases[] = {
      {"extra moves first", true, 3, "LayerExtraMovesVideo", false},
      {"progress to lose", false, 3, "LayerConfirmQuitLevel", false},
      {"nothing to lose", false, 0, "LayerQuitLevel", true},
  };
  for (const Case& c : cases) {
    // A video at hand from level 51 brings the video offer first.
    NodeVideoWatcher::isReady = c.videoOffer;
    LevelStore::setCurrentLevel(c.videoOffer ? 51 : 1);
    NodeMagicPairTickets::levelTickets = c.levelTickets;
    engine::Layer* hud = engine::Layer::create();
    scene_->addChild(hud);
    engine::Node* holder = engine::LayoutReader::createNode(getNameById(923));
    ASSERT_NE(holder, nullptr);
    hud->addChild(holder);
    ItemQuitLevelButton* item = ItemQuitLevelButton::create();
    item->bindNode(holder, hud);
    engine::ui::Widget* button = findWidget(holder, getNameById(408));
    ASSERT_NE(button, nullptr);
    // Sounds from the previous round would otherwise be found by the search below.
    engine::Audio::getInstance()->clearRecord();
    item->onTouch(button, kEnded);
    // The popup is looked for under the hud, the second node given to bindNode, and not under the
    // holder of the button.
    EXPECT_NE(hud->getChildByName(c.opened), nullptr) << c.name;
    bool quitSound = false;
    for (const auto& record : engine::Audio::getInstance()->played())
      quitSound = quitSound || record.file.find("bd_she_profile") != std::string::npos;
    EXPECT_EQ(quitSound, c.quitSound) << c.name;
    // The holder and the opened popup hang below the hud and leave the scene with it, so the next
    // row starts without them.
    hud->removeFromParent();
  }
}

}  // namespace
