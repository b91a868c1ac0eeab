// The monthly pass's home icon on a hand-built holder: the badge and progress
// from the stored pass, the greyed icon below level 67, the highlight that
// keeps looping over refreshes while rewards are due, and holders that lack
// widgets.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_monthly_pass.h"
#include "game/events/timed/monthly_pass_icon.h"
#include "game/level/level_store.h"
#include "tests/support/engine_fixture.h"

namespace {

// Builds a small node tree by hand, binds a MonthlyPassIcon to it and reads the outcome back from
// the tree's own widgets. Data goes one way: a test writes settings and the current level, calls
// bindNode(), and checks what the icon drew, so the settings have to be in place before the bind.
// Holder keeps plain pointers to the nodes worth checking; the scene graph holds the nodes
// themselves. Later redraws come from refresh() or from the icon's notification.
struct Holder {
  engine::Node* node = nullptr;
  engine::ui::Text* badgeText = nullptr;
  engine::Node* badge = nullptr;
  engine::Node* progress = nullptr;
  engine::ui::LoadingBar* bar = nullptr;
  engine::ui::Text* progressText = nullptr;
  engine::Node* vipSign = nullptr;
};

// The icon's holder as the home layout has it; withVip false leaves out the VIP sign.
Holder makeHolder(engine::Node* parent, bool withVip) {
  Holder h;
  h.node = engine::Node::create();
  parent->addChild(h.node, 0, "Holder_monthly_pass");
  engine::ui::Button* button = engine::ui::Button::create();
  h.node->addChild(button, 0, "Button_booster");
  h.badge = engine::Node::create();
  button->addChild(h.badge, 0, "Sprite_ready");
  h.badgeText = engine::ui::Text::create();
  h.badge->addChild(h.badgeText, 0, "Text");
  h.progress = engine::Node::create();
  button->addChild(h.progress, 0, "Node_progress");
  h.bar = engine::ui::LoadingBar::create();
  h.progress->addChild(h.bar, 0, "LoadingBar_progress");
  h.progressText = engine::ui::Text::create();
  h.progress->addChild(h.progressText, 0, "Text");
  if (withVip) {
    engine::Node* lantern = engine::Node::create();
    button->addChild(lantern, 0, "Node_lantern");
    h.vipSign = engine::Node::create();
    lantern->addChild(h.vipSign, 0, "Sprite_vip");
  }
  return h;
}

class MonthlyPassIconTest : public quillow::test::EngineFixture {
 protected:
  void TearDown() override {
    engine::Director::getInstance()->reset();
    EngineFixture::TearDown();
  }
};

TEST_F(MonthlyPassIconTest, ShowsTheStoredPass) {
  struct Case {
    int level;
    int won;
    bool vip;
    bool badge;
    std::string badgeText;
    std::string progress;
    float percent;
    bool enabled;
  };
  // A step takes 10 won levels and the rest is progress to the next: 95 wins give 9 rewards and
  // "5/10", which is 50 percent. VIP adds a second reward for each step, so the same 95 wins show
  // 18. With 9 wins no step is reached and the badge hides, though its text is still set to "0".
  const Case cases[] = {
      {70, 9, false, false, "0", "9/10", 90, true},
      {70, 95, false, true, "9", "5/10", 50, true},
      {70, 95, true, true, "18", "5/10", 50, true},
      {66, 0, false, false, "0", "0/10", 0, false},
  };
  for (const Case& c : cases) {
    engine::Scene* scene = runScene();
    LevelStore::setCurrentLevel(c.level);
    // Has to be the clock's month, March. Another stored month would make the bind start a new
    // pass and wipe the won levels written next.
    setIntSetting("monthly_index", 3);
    setIntSetting("monthly_finished_level", c.won);
    setIntSetting("monthly_vip", c.vip ? 1 : 0);
    // Settings outlive a pass of the loop, so both claim lists are emptied to make each reached
    // step count as due.
    setStringSetting("monthly_collected", "");
    setStringSetting("monthly_collected_vip", "");
    Holder h = makeHolder(scene, true);
    MonthlyPassIcon* icon = MonthlyPassIcon::create();
    icon->bindNode(h.node, scene);
    EXPECT_EQ(h.badge->isVisible(), c.badge) << c.won;
    EXPECT_EQ(h.badgeText->getString(), c.badgeText) << c.won;
    EXPECT_EQ(h.progressText->getString(), c.progress) << c.won;
    EXPECT_FLOAT_EQ(h.bar->getPercent(), c.percent) << c.won;
    EXPECT_EQ(h.vipSign->isVisible(), c.vip) << c.won;
    ASSERT_NE(icon->button(), nullptr);
    EXPECT_EQ(icon->button()->isEnabled(), c.enabled) << c.level;
    EXPECT_EQ(h.progress->isVisible(), c.enabled) << c.level;
    // The red channel stands for the whole tint: 255 is untinted, 200 is greyed.
    EXPECT_EQ(h.node->getColor().r, c.enabled ? 255 : 200) << c.level;
    EXPECT_EQ(scene->getChildByName("Holder_monthly_pass") != nullptr, true);
  }
}

TEST_F(MonthlyPassIconTest, HighlightKeepsLoopingWhileRewardsAreDue) {
  engine::Scene* scene = runScene();
  LevelStore::setCurrentLevel(70);
  setIntSetting("monthly_index", 3);
  // 20 wins reach two steps on the free track, so exactly two rewards are due and the "1*1" stored
  // further down claims them both.
  setIntSetting("monthly_finished_level", 20);
  Holder h = makeHolder(scene, true);
  MonthlyPassIcon* icon = MonthlyPassIcon::create();
  icon->bindNode(h.node, scene);
  ASSERT_NE(icon->timeline(), nullptr);
  for (int i = 0; i < 3; ++i) {
    tick(10);
    icon->refresh();
    EXPECT_TRUE(icon->timeline()->isPlaying()) << "refresh " << i;
    // Start frame 1 marks the looping range. A refresh that fell back to the resting range would
    // show 0 here even if the timeline was still playing.
    EXPECT_EQ(icon->timeline()->getStartFrame(), 1) << "refresh " << i;
  }
  // A claim posts the icon's notification; nothing left to claim rests it on frame 0.
  setStringSetting("monthly_collected", "1*1");
  // No refresh() is called here, so the new range proves that the icon listens for the
  // notification itself.
  engine::NotificationCenter::getInstance()->postNotification(kNotificationUpdateMonthlyIcon);
  EXPECT_EQ(icon->timeline()->getStartFrame(), 0);
  EXPECT_EQ(icon->timeline()->getEndFrame(), 0);
  EXPECT_FALSE(h.badge->isVisible());
}

TEST_F(MonthlyPassIconTest, HoldersWithoutWidgets) {
  engine::Scene* scene = runScene();
  LevelStore::setCurrentLevel(70);
  // 40 wins are 4 steps, and VIP doubles them to the 8 expected on the badge. No month is stored
  // in this test, and the wins must survive that.
  setIntSetting("monthly_finished_level", 40);
  setIntSetting("monthly_vip", 1);
  // No VIP sign: the rest is still drawn.
  Holder h = makeHolder(scene, false);
  MonthlyPassIcon* icon = MonthlyPassIcon::create();
  icon->bindNode(h.node, scene);
  EXPECT_EQ(h.badgeText->getString(), "8");
  // An empty holder and no holder at all.
  MonthlyPassIcon* bare = MonthlyPassIcon::create();
  // This node has no button below it, so both the bind and the refresh have to cope with failed
  // lookups.
  bare->bindNode(engine::Node::create(), scene);
  bare->refresh();
  MonthlyPassIcon* none = MonthlyPassIcon::create();
  none->bindNode(nullptr, nullptr);
  none->refresh();
  EXPECT_EQ(none->button(), nullptr);
}

TEST_F(MonthlyPassIconTest, StampsTheMonthAndResetsInANewOne) {
  engine::Scene* scene = runScene();
  LevelStore::setCurrentLevel(70);
  setIntSetting("monthly_index", 2);  // February's pass, March on the clock
  setIntSetting("monthly_finished_level", 95);
  setIntSetting("monthly_vip", 1);
  Holder h = makeHolder(scene, true);
  MonthlyPassIcon* icon = MonthlyPassIcon::create();
  icon->bindNode(h.node, scene);
  // The default of -1 tells a stored 0 from a key that is absent, so the reset has to write zeros.
  EXPECT_EQ(getIntSetting("monthly_finished_level", -1), 0);
  EXPECT_EQ(getIntSetting("monthly_vip", -1), 0);
  // The refresh stamped the current month again.
  EXPECT_EQ(getIntSetting("monthly_index", -1), 3);
  // Without the reset, 95 wins with VIP would show 18 rewards here.
  EXPECT_FALSE(h.badge->isVisible());
}

}  // namespace
