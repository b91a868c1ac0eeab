// The Dream Dash sale and help popups: the packs' amounts, prices and
// purchase messages, and each popup's close acting once.
#include "game/events/board/layer_dream_dash_sale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/localized_text.h"
#include "game/events/board/layer_dream_dash_help.h"
#include "game/play/play_nodes.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/java_messages.h"

namespace {

// Gives each test a loaded language table, an own recorder for the messages sent to Java and a
// running scene.
class DreamDashPopups : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    loadLanguageTable();
    java = &platform::JavaBridgeStandIn::installFresh();
    scene = runScene();
  }
  void TearDown() override {
    platform::JavaBridgeStandIn::installFresh();
    EngineFixture::TearDown();
  }
  // A missing label, or a node of another type, gives "(none)", so an equality check fails with a
  // readable text instead of dereferencing null.
  static std::string textIn(engine::Node* under, const std::string& name) {
    auto* text = dynamic_cast<engine::ui::Text*>(findNamedNode(under, name));
    return text ? text->getString() : "(none)";
  }
  platform::JavaBridgeStandIn* java = nullptr;
  engine::Scene* scene = nullptr;
};

TEST_F(DreamDashPopups, EachPackShowsItsAmountsAndPriceAndSendsItsMessage) {
  LayerDreamDashSale* sale = LayerDreamDashSale::create();
  // Held, so that the popup can be looked at once it has gone.
  const engine::RefPtr<LayerDreamDashSale> held(sale);
  scene->addChild(sale);
  struct Row {
    std::vector<std::string> amounts;
    std::string price;
  };
  const std::vector<Row> rows{
      {{"X6", "X5", "X9"}, "$ 3.99"}, {{"X12", "X9", "X9"}, "$ 7.99"}, {{"X20", "X15", "X11"}, "$ 11.99"}};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Rows count from 0 but the layout's names from 1: row 0 is bubble_1. Searching below that
    // node matters because the same label names occur in each bubble.
    engine::Node* row = findNamedNode(sale->root.get(), "bubble_" + std::to_string(r + 1));
    ASSERT_NE(row, nullptr) << r;
    EXPECT_EQ(textIn(row, "Text_amount_a"), rows[r].amounts[0]);
    EXPECT_EQ(textIn(row, "Text_amount_b"), rows[r].amounts[1]);
    EXPECT_EQ(textIn(row, "Text_amount_c"), rows[r].amounts[2]);
    EXPECT_EQ(textIn(row, "mub_1"), rows[r].price);
    EXPECT_FALSE(findNamedNode(sale->root.get(), "collect_tool_" + std::to_string(r + 1))->isVisible());
    // The tap goes through the real button, so its place and its connection to the handler are
    // tested too.
    tapCentre(findNamedNode(row, "Button_buy_pack"));
  }
  // The third pack has a fourth amount, which the rows of three above do not cover.
  EXPECT_EQ(textIn(findNamedNode(sale->root.get(), "bubble_3"), "Text_amount_d"), "X11");
  // The message number is 70 plus the row, in the order of the taps: row 2 sends 72.
  EXPECT_EQ(quillow::test::javaMessages(*java), (std::vector<int>{70, 71, 72}));
  // Buying leaves the popup open; the close button removes it once.
  tick(60);
  EXPECT_EQ(sale->getParent(), scene);
  // Both calls come before any frame has run, so the second one meets a popup that is closing but
  // still in the scene.
  sale->onButton(LayerDreamDashSale::kCloseTag);
  sale->onButton(LayerDreamDashSale::kCloseTag);
  tick(23);
  EXPECT_EQ(sale->getParent(), nullptr);
}

TEST_F(DreamDashPopups, TheHelpShowsItsParagraphsAndClosesOnce) {
  LayerDreamDashHelp* help = LayerDreamDashHelp::create();
  const engine::RefPtr<LayerDreamDashHelp> held(help);
  scene->addChild(help);
  // The title is compared with entry 328 of the language table, which is why SetUp has to load
  // that table.
  EXPECT_EQ(textIn(help->root.get(), "Text_popup_title"), getStringById(328));
  EXPECT_NE(textIn(help->root.get(), "Text_help_chests"), "");
  auto* close = dynamic_cast<engine::ui::Widget*>(findNamedNode(help->root.get(), "Button_close"));
  ASSERT_NE(close, nullptr);
  tapCentre(close);
  EXPECT_FALSE(close->isEnabled());
  // The tap has already disabled the button, so a direct call is needed to show that close()
  // itself also bears a second request.
  help->close();
  tick(21);
  EXPECT_EQ(help->getParent(), nullptr);
}

}  // namespace
