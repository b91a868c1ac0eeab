/*
 * Drives the message popup from opening to removal, inside a running scene on the sample assets.
 * Tests open it through one helper, send touches through the view as a player would, and step
 * frames by hand to check the look, sounds and timeline at exact moments. Two tests call the close
 * handler directly, to cover a missing sender and a missing layout.
 */
#include "game/core/layer_message_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/glview.h"
#include "engine/core/layer.h"
#include "engine/core/scene.h"
#include "engine/system/audio.h"
#include "engine/system/file_utils.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "tests/support/asset_fixture.h"
#include "tests/support/log_capture.h"

namespace {

// The purchase notice's layout, with its title and button texts.
constexpr const char* kLayout = "PurpleColors_list_http.csb";
constexpr int kTitleId = 17;
constexpr int kTextId = 8;
constexpr int kButtonId = 3;

class MessagePopup : public AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    // Placeholder bytes are enough, since the tests compare only the names of the played files.
    writeAsset("sax/bd_ime_overhead.ogg", "ogg");
    writeAsset("sax/bd_bla_object.ogg", "ogg");
    engine::FileUtils::getInstance()->addSearchPath("menu_lantern");
    loadLanguageTable();
    // The flag outlives a single test, so it is cleared here and again in TearDown; a leftover
    // value would move the popup's root.
    setTallScreen(0);
    scene = runScene();
  }
  void TearDown() override {
    setTallScreen(0);
    AssetFixture::TearDown();
  }

  // Created, added and built the way callers do; left open long enough to finish its opening.
  LayerMessagePopup* open(int lines = 1, const std::string& layout = kLayout) {
    LayerMessagePopup* popup = LayerMessagePopup::create();
    scene->addChild(popup, 10);
    popup->init(layout, kTitleId, kTextId, kButtonId, lines);
    // The opening ends at frame 35, so 40 ticks leave the timeline at rest on its last frame.
    tick(40);
    return popup;
  }

  // The slot is a name table id, looked up two panels below the root. Neither panel is checked for
  // null, so this suits only layouts that contain both.
  engine::ui::Widget* widget(LayerMessagePopup* popup, int slot) const {
    engine::Node* panel = popup->getRoot()->getChildByName(getNameById(288))->getChildByName(getNameById(289));
    return panel->getChildByName<engine::ui::Widget>(getNameById(slot));
  }

  // A touch in design points, as the Java shell delivers one.
  void touch(void (engine::GLView::*phase)(int, float, float), const engine::Vec2& point) {
    // The phase is a pointer to a view method, so begin, move and end share one conversion to
    // window pixels. The touch id is always 0, which makes successive calls one finger's gesture.
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const engine::Vec2 pixel = view->designToWindow(point);
    (view->*phase)(0, pixel.x, pixel.y);
  }

  // Worked out at the time of the call, so the point follows a node that is being scaled or moved.
  static engine::Vec2 centre(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  }

  // File names in the order played, since the record was last cleared.
  std::vector<std::string> sounds() const {
    std::vector<std::string> files;
    for (const auto& record : engine::Audio::getInstance()->played()) files.push_back(record.file);
    return files;
  }

  engine::Scene* scene = nullptr;
};

TEST_F(MessagePopup, BuildsFromItsLayoutAndOpens) {
  LayerMessagePopup* popup = open();
  EXPECT_EQ(sounds(), std::vector<std::string>{"sax/bd_ime_overhead.ogg"});
  ASSERT_NE(popup->getRoot(), nullptr);
  EXPECT_EQ(popup->getRoot()->getParent(), popup);
  EXPECT_EQ(popup->getRoot()->getPositionY(), 0);
  ASSERT_NE(popup->getTimeline(), nullptr);
  EXPECT_EQ(popup->getTimeline()->getStartFrame(), 0);
  EXPECT_EQ(popup->getTimeline()->getEndFrame(), 35);
  EXPECT_EQ(popup->getTimeline()->getCurrentFrame(), 35);

  // The background holds a single child, a black layer of the same size at alpha 200 of 255, which
  // dims the scene without hiding it.
  engine::Node* background = popup->getRoot()->getChildByName(getNameById(286));
  ASSERT_EQ(background->getChildrenCount(), 1u);
  auto* dim = dynamic_cast<engine::LayerColor*>(background->getChildren()[0]);
  ASSERT_NE(dim, nullptr);
  EXPECT_EQ(dim->getColor4B(), engine::Color4B(0, 0, 0, 200));
  EXPECT_EQ(dim->getContentSize(), background->getContentSize());

  ASSERT_NE(popup->getTitleText(), nullptr);
  ASSERT_NE(popup->getButtonText(), nullptr);
  EXPECT_EQ(popup->getTitleText()->getString(), getStringById(kTitleId));
  EXPECT_EQ(popup->getButtonText()->getString(), getStringById(kButtonId));
}

TEST_F(MessagePopup, TwoOrMoreLinesBreakTheMessage) {
  const std::string text = getStringById(kTextId);
  ASSERT_EQ(text, "Booster ready");
  const struct {
    int lines;
    std::string shown;
  } cases[] = {{0, text}, {1, text}, {2, breakIntoLines(text, 2)}};
  // Guards the test itself: if the helper returned the text unbroken, the two-line row would pass
  // without showing a break.
  ASSERT_NE(cases[2].shown.find('\n'), std::string::npos);
  for (const auto& c : cases) {
    LayerMessagePopup* popup = open(c.lines);
    ASSERT_NE(popup->getMessageText(), nullptr);
    EXPECT_EQ(popup->getMessageText()->getString(), c.shown) << c.lines;
  }
}

// The popup's root sits 80 points up on a tall screen (any non-zero flag value), at 0 otherwise.
TEST_F(MessagePopup, SitsHigherOnATallScreen) {
  // The closing 0 row shows that each new popup reads the flag afresh and that the raised position
  // does not stick.
  const struct {
    int flag;
    float y;
  } cases[] = {{0, 0.0f}, {1, 80.0f}, {-1, 80.0f}, {0, 0.0f}};
  for (const auto& c : cases) {
    setTallScreen(c.flag);
    EXPECT_EQ(open()->getRoot()->getPositionY(), c.y) << c.flag;
  }
}

// Pressing either button gives the pressed look; releasing on it closes the
// popup, which goes 1/3 s later; dragging off restores the look and keeps it open.
TEST_F(MessagePopup, ButtonsPressReleaseAndDragOff) {
  for (int slot : {436, 290}) {
    SCOPED_TRACE(slot);
    // Both buttons are tried in one test, so the first pass's sounds must go before the second
    // compares the full list.
    engine::Audio::getInstance()->clearRecord();
    // The extra reference keeps the popup alive once the scene lets go of it, so its parent can
    // still be read at the end.
    engine::RefPtr<LayerMessagePopup> popup = open();
    engine::ui::Widget* button = widget(popup.get(), slot);
    ASSERT_NE(button, nullptr);
    const engine::Vec2 on = centre(button);

    touch(&engine::GLView::handleTouchBegin, on);
    EXPECT_FLOAT_EQ(button->getScale(), 0.9f);
    EXPECT_EQ(button->getColor(), engine::Color3B(180, 180, 180));
    touch(&engine::GLView::handleTouchMove, engine::Vec2(5, 5));
    EXPECT_FLOAT_EQ(button->getScale(), 0.9f) << "a move changes nothing";
    // The release lands in the corner, outside the button, so it counts as a cancelled press: the
    // look returns, but there is no close sound and no removal.
    touch(&engine::GLView::handleTouchEnd, engine::Vec2(5, 5));
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    EXPECT_EQ(button->getColor(), engine::Color3B::WHITE);
    tick(60);
    EXPECT_EQ(popup->getParent(), scene) << "a press dragged off keeps the popup";
    EXPECT_EQ(sounds(), std::vector<std::string>{"sax/bd_ime_overhead.ogg"});

    touch(&engine::GLView::handleTouchBegin, on);
    touch(&engine::GLView::handleTouchEnd, on);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    EXPECT_EQ(button->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"sax/bd_ime_overhead.ogg", "sax/bd_bla_object.ogg"}));
    // The closing section runs from frame 80 to 100, and those 20 frames at 60 per second are the
    // third of a second before removal.
    EXPECT_EQ(popup->getTimeline()->getStartFrame(), 80);
    EXPECT_EQ(popup->getTimeline()->getEndFrame(), 100);
    // 19 ticks stop just short of the 20-frame close and two more pass it, which pins the delay
    // from both sides.
    tick(19);
    EXPECT_EQ(popup->getParent(), scene);
    tick(2);
    EXPECT_EQ(popup->getParent(), nullptr);
  }
}

TEST_F(MessagePopup, ASecondReleaseWithinAThirdOfASecondRemovesItOnce) {
  engine::RefPtr<LayerMessagePopup> popup = open();
  // Counted with the popup already in the scene, so a single removal leaves exactly one child
  // fewer.
  const std::size_t childrenBefore = scene->getChildrenCount();
  engine::ui::Widget* button = widget(popup.get(), 436);
  touch(&engine::GLView::handleTouchBegin, centre(button));
  touch(&engine::GLView::handleTouchEnd, centre(button));
  // Halfway through the 20-frame close, so the popup is still in the scene and its button still
  // takes touches.
  tick(10);
  // The closing frames shrink the panel: the button is pressed where it is now.
  touch(&engine::GLView::handleTouchBegin, centre(button));
  touch(&engine::GLView::handleTouchEnd, centre(button));
  EXPECT_EQ(sounds(),
            (std::vector<std::string>{"sax/bd_ime_overhead.ogg", "sax/bd_bla_object.ogg", "sax/bd_bla_object.ogg"}));
  tick(60);
  EXPECT_EQ(popup->getParent(), nullptr);
  EXPECT_EQ(scene->getChildrenCount(), childrenBefore - 1);
  // No delayed action from either release may be left on the popup after it has gone.
  EXPECT_EQ(popup->getNumberOfRunningActions(), 0u);
}

TEST_F(MessagePopup, WithoutASenderOnlyAReleaseActs) {
  engine::RefPtr<LayerMessagePopup> popup = open();
  // With no button to restyle, a press or a cancel has no effect; only the release below starts
  // the close, and 30 ticks outlast its 20 frames.
  popup->onCloseTouch(nullptr, engine::ui::TouchEventType::BEGAN);
  popup->onCloseTouch(nullptr, engine::ui::TouchEventType::CANCELED);
  tick(30);
  EXPECT_EQ(popup->getParent(), scene);
  popup->onCloseTouch(nullptr, engine::ui::TouchEventType::ENDED);
  tick(30);
  EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(MessagePopup, MissingWidgetsAndLayoutsAreSkipped) {
  writeAsset("bare_popup.csb", R"({"root": {"type": "node", "name": "Root_message", "children": [
      {"type": "node", "name": "Holder_panel", "children": [{"type": "node", "name": "Panel_main"}]}]}})");
  // Asks for two lines so that the line-breaking path also meets a layout without a message text.
  LayerMessagePopup* bare = open(2, "bare_popup.csb");
  EXPECT_NE(bare->getRoot(), nullptr);
  EXPECT_EQ(bare->getTitleText(), nullptr);
  EXPECT_EQ(bare->getMessageText(), nullptr);
  EXPECT_EQ(bare->getButtonText(), nullptr);

  // Created before the popup opens, so that it catches the message about the missing file.
  testing_support::LogCapture log;
  engine::RefPtr<LayerMessagePopup> missing = open(1, "no_such_popup.csb");
  EXPECT_EQ(missing->getRoot(), nullptr);
  EXPECT_TRUE(log.contains("no_such_popup.csb")) << log.all();
  // Closing must work without a root or timeline, or a popup whose layout failed to load would
  // stay in the scene.
  missing->onCloseTouch(nullptr, engine::ui::TouchEventType::ENDED);
  tick(30);
  EXPECT_EQ(missing->getParent(), nullptr);
}

}  // namespace
