// Touches on a popup loaded from the sample layout, as the game's popups take
// them: one handler per widget, switching on the tag, over a full-screen
// background panel that catches what the buttons let through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/core/touch.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "tests/engine/layout/sample_popup_fixture.h"

namespace engine {
namespace {

// The ok button's centre in the world with the popup at rest: the panel (600 × 700,
// centred on (360, 640)) has its origin at (60, 290); ok sits at (300, 90) in it.
const Vec2 kOkCentre(360, 380);
// Outside every button, on the background.
const Vec2 kEmpty(650, 1200);

class PopupTouchTest : public quillow::test::SamplePopupFixture {
 protected:
  void SetUp() override {
    SamplePopupFixture::SetUp();
    if (HasFatalFailure()) return;
    ok = dynamic_cast<ui::Button*>(root->getChildByName("frame")->getChildByName("panel")->getChildByName("ok"));
    ASSERT_NE(ok, nullptr);
    background = dynamic_cast<ui::Layout*>(root->getChildByName("background"));
    ASSERT_NE(background, nullptr);
    for (ui::Widget* w : {static_cast<ui::Widget*>(ok), static_cast<ui::Widget*>(background)}) {
      w->addTouchEventListener([this](Ref* sender, ui::TouchEventType type) {
        static const char* const kTypes[] = {"began", "moved", "ended", "cancelled"};
        log.push_back(std::to_string(static_cast<Node*>(sender)->getTag()) + ":" + kTypes[static_cast<int>(type)]);
      });
    }
  }
  // Presses at the first point, moves through the rest and releases at the last.
  void touch(const std::vector<Vec2>& path) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    RefPtr<Touch> t(Touch::create(0, path.front()));
    dispatcher->dispatchTouch(EventTouch::Phase::Began, t.get());
    for (std::size_t i = 1; i < path.size(); ++i) {
      t->moveTo(path[i]);
      dispatcher->dispatchTouch(EventTouch::Phase::Moved, t.get());
    }
    dispatcher->dispatchTouch(EventTouch::Phase::Ended, t.get());
  }

  ui::Button* ok = nullptr;          // tag 1
  ui::Layout* background = nullptr;  // tag -1
  std::vector<std::string> log;
};

TEST_F(PopupTouchTest, ButtonSequencesOverTheBackground) {
  const struct {
    const char* what;
    bool enabled;
    bool swallow;
    std::vector<Vec2> path;
    std::vector<std::string> expected;
  } cases[] = {
      {"press and release on the button", true, true, {kOkCentre}, {"1:began", "1:ended"}},
      {"release at the box's corner", true, true, {kOkCentre, {419, 403}}, {"1:began", "1:moved", "1:ended"}},
      {"moved out, released outside", true, true, {kOkCentre, {460, 380}}, {"1:began", "1:moved", "1:cancelled"}},
      {"out and back in", true, true, {kOkCentre, kEmpty, kOkCentre}, {"1:began", "1:moved", "1:moved", "1:ended"}},
      {"pressed beside the button", true, true, {kEmpty}, {"-1:began", "-1:ended"}},
      {"disabled: the background gets it", false, true, {kOkCentre}, {"-1:began", "-1:ended"}},
      {"not swallowing: both get it", true, false, {kOkCentre}, {"1:began", "-1:began", "1:ended", "-1:ended"}},
  };
  for (const auto& c : cases) {
    log.clear();
    ok->setEnabled(c.enabled);
    ok->setSwallowTouches(c.swallow);
    touch(c.path);
    EXPECT_EQ(log, c.expected) << c.what;
  }
}

TEST_F(PopupTouchTest, HitBoxFollowsTheTimelineAndHiddenAncestors) {
  Timeline* timeline = LayoutReader::createTimeline(quillow::test::kSamplePopup);
  ASSERT_NE(timeline, nullptr);
  timeline->runOn(root);
  // Frame 0: the panel at half scale with the frame 100 lower, so ok is 60 × 24 around (360, 410).
  timeline->gotoFrameAndPause(0);
  background->setTouchEnabled(false);
  touch({kOkCentre});
  EXPECT_TRUE(log.empty());
  touch({{360, 410}});
  touch({{389, 421}});
  EXPECT_EQ(log, (std::vector<std::string>{"1:began", "1:ended", "1:began", "1:ended"}));
  // Frame 100 hides the frame node: nothing under it takes a touch.
  log.clear();
  timeline->gotoFrameAndPause(35);
  touch({kOkCentre});
  timeline->gotoFrameAndPause(100);
  touch({kOkCentre});
  EXPECT_EQ(log, (std::vector<std::string>{"1:began", "1:ended"}));
}

}  // namespace
}  // namespace engine
