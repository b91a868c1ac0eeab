// The treasure express's help popup: what it shows on either screen height and
// in either language, and its close, which removes it once after a third of a
// second whatever is pressed again meanwhile.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/system/audio.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/csv_text.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/shop/layer_treasure_express_sale.h"
#include "game/shop/treasure_express_popups.h"
#include "tests/support/engine_fixture.h"

namespace {

// Slots are the numbers by which childBySlot finds a node. Both title nodes exist in either
// language and only their visibility differs, so the tests check that each is present before
// asking which one shows.
constexpr int kSlotContent = 288;
constexpr int kSlotTitlePicture = 758;
constexpr int kSlotTitleText = 395;
// In the order of the text rows: entry i shows row 6 + i.
constexpr int kHelpTexts[] = {760, 761, 762};
// A third of a second, in frames.
constexpr int kRemoveFrames = 20;

// Screen height and language are global settings, so they are put back to 0 after each test;
// otherwise the last case of a table would carry over into the next test.
class TreasureExpressHelp : public quillow::test::EngineFixture {
 protected:
  void TearDown() override {
    setTallScreen(0);
    setLanguage(0);
    EngineFixture::TearDown();
  }
  // Counts exact file matches since the last clearRecord, so a test clears the record just before
  // the step it measures.
  static int played(const std::string& name) {
    int n = 0;
    for (const auto& record : engine::Audio::getInstance()->played())
      if (record.file == "sax/" + name + ".ogg") ++n;
    return n;
  }
  // Recognises the layout among the popup's direct children by the content slot it holds, not by
  // its position in the list; null when no child has one.
  static engine::Node* layoutRoot(engine::Node* popup) {
    for (engine::Node* child : popup->getChildren())
      if (childBySlot(child, kSlotContent) != nullptr) return child;
    return nullptr;
  }
  // A missing or non-text node gives "(missing)", which fails the comparison with the row instead
  // of crashing.
  static std::string textAt(engine::Node* content, int slot) {
    auto* text = dynamic_cast<engine::ui::Text*>(childBySlot(content, slot));
    return text ? text->getString() : "(missing)";
  }
  static void press(LayerSaleTreasureExpressHelp* help) {
    help->onTouch(help->closeButton(), engine::ui::TouchEventType::BEGAN);
    help->onTouch(help->closeButton(), engine::ui::TouchEventType::ENDED);
  }
};

TEST_F(TreasureExpressHelp, ShowsItsThreeRowsAndTheTitleOfTheLanguageRaisedOnTallScreens) {
  struct Case {
    int tall;
    int language;
    float rootY;
    bool picture;
  } cases[] = {{0, 0, 0, true}, {1, 0, 80, true}, {0, 2, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tall " << c.tall << ", language " << c.language);
    setTallScreen(c.tall);
    setLanguage(c.language);
    engine::Scene* scene = runScene();
    // Cleared before create, so the single sound counted below belongs to this popup and not to
    // the case before.
    engine::Audio::getInstance()->clearRecord();
    LayerSaleTreasureExpressHelp* help = LayerSaleTreasureExpressHelp::create();
    ASSERT_NE(help, nullptr);
    scene->addChild(help);
    EXPECT_EQ(played("bd_ime_overhead"), 1);
    engine::Node* root = layoutRoot(help);
    ASSERT_NE(root, nullptr);
    EXPECT_FLOAT_EQ(root->getPositionY(), c.rootY);
    engine::Node* content = childBySlot(root, kSlotContent);
    for (int i = 0; i < 3; ++i) {
      const std::string row = CsvText::getString(kTreasureExpressTexts, 6 + i);
      // An empty row would match an empty label, so in language 0 the rows must hold text for the
      // comparison to mean something.
      if (c.language == 0) {
        EXPECT_FALSE(row.empty());
      }
      // Fitted in three lines: the words stay, breaks are only added.
      std::string shown = textAt(content, kHelpTexts[i]);
      std::erase(shown, '\n');
      EXPECT_EQ(shown, row) << "row " << 6 + i;
    }
    ASSERT_NE(childBySlot(content, kSlotTitlePicture), nullptr);
    EXPECT_EQ(childBySlot(content, kSlotTitlePicture)->isVisible(), c.picture);
    ASSERT_NE(childBySlot(content, kSlotTitleText), nullptr);
    EXPECT_EQ(childBySlot(content, kSlotTitleText)->isVisible(), !c.picture);
    ASSERT_NE(help->closeButton(), nullptr);
    EXPECT_EQ(help->closeButton()->getTag(), 0);
    help->removeFromParent();
  }
}

TEST_F(TreasureExpressHelp, CloseSoundsAtOnceAndRemovesThePopupOnceAThirdOfASecondLater) {
  engine::Scene* scene = runScene();
  LayerSaleTreasureExpressHelp* help = LayerSaleTreasureExpressHelp::create();
  ASSERT_NE(help, nullptr);
  scene->addChild(help, 0, "LayerSaleTreasureExpressHelp");
  engine::Audio::getInstance()->clearRecord();
  // A press that is only begun, or cancelled, closes nothing.
  help->onTouch(help->closeButton(), engine::ui::TouchEventType::BEGAN);
  help->onTouch(help->closeButton(), engine::ui::TouchEventType::CANCELED);
  // Five frames past the removal time, so a close wrongly started by the cancelled press would
  // have finished.
  tick(kRemoveFrames + 5);
  EXPECT_EQ(played("bd_bla_object"), 0);
  EXPECT_NE(scene->getChildByName("LayerSaleTreasureExpressHelp"), nullptr);

  press(help);
  EXPECT_EQ(played("bd_bla_object"), 1);
  // The popup is still there after 18 of the 20 frames. The second press comes then, and four more
  // frames make 22: had it restarted the wait, the popup would stay until frame 38.
  tick(kRemoveFrames - 2);
  ASSERT_NE(scene->getChildByName("LayerSaleTreasureExpressHelp"), nullptr);
  press(help);
  EXPECT_EQ(played("bd_bla_object"), 1) << "a second press while closing does nothing";
  tick(4);
  // Looked up by name because help may no longer point to a live popup.
  EXPECT_EQ(scene->getChildByName("LayerSaleTreasureExpressHelp"), nullptr);
}

}  // namespace
