/*
 * Checks how ItemStore turns an item id and a count into an icon node, puts that node into a frame
 * and flies it across the screen. An icon carries a plain and a bitmap label, which the tests read
 * through small helpers that look children up by name. Item -1 gives an empty node, while ids
 * without an icon give null. The flight tests compare stored counts before and after, because
 * storing happens at the call and the animation, advanced frame by frame with tick, must not
 * change them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/text_bmfont.h"
#include "game/home/item_store.h"
#include "tests/support/engine_fixture.h"

namespace {

using ItemIcons = quillow::test::EngineFixture;

// The label helpers use the child they look up without a null check, so they need an icon that has
// both labels and must not be given the empty node of item -1.
std::string plainText(engine::Node* icon) { return icon->getChildByName<engine::ui::Text>("Text")->getString(); }
std::string bitmapText(engine::Node* icon) {
  return icon->getChildByName<engine::ui::TextBMFont>("Text_amount")->getString();
}
bool plainShown(engine::Node* icon) { return icon->getChildByName("Text")->isVisible(); }
bool bitmapShown(engine::Node* icon) { return icon->getChildByName("Text_amount")->isVisible(); }

TEST_F(ItemIcons, AmountLabelsByItem) {
  struct Case {
    GameItem id;
    int count;
    bool bitmap;
    const char* text;
    bool plainVisible;
    bool bitmapVisible;
  };
  // The item picks the format: 12500 of item 14 is grouped as 12,500, while 2500 of item 22 is
  // shortened to +2,5k with a comma as the decimal mark. Asking for the bitmap label does not
  // guarantee it: items 22, 16 and 39 show it, but item 40 keeps the plain one. A negative count
  // keeps its sign, as in X-2.
  const Case cases[] = {
      {14, 12500, false, "12,500", true, false}, {22, 2500, true, "+2,5k", false, true},
      {40, 5000, true, "+5K", true, false},      {7, 30, false, "30min", true, false},
      {16, 5, true, "5min", false, true},        {34, 20, false, "20%", true, false},
      {37, 3, false, "3%", true, false},         {3, 2, false, "X2", true, false},
      {39, 3, true, "X3", false, true},          {28, 1, false, "X1", true, false},
      {25, 1500, false, "1,500", true, false},   {0, -2, false, "X-2", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << c.id);
    engine::RefPtr<engine::Node> icon = ItemStore::createItemIcon(c.id, c.count, 0, c.bitmap);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(plainText(icon.get()), c.text);
    EXPECT_EQ(bitmapText(icon.get()), c.text);
    EXPECT_EQ(plainShown(icon.get()), c.plainVisible);
    EXPECT_EQ(bitmapShown(icon.get()), c.bitmapVisible);
  }
  // These items do have an icon, so null would be wrong, but both labels are hidden and the plain
  // one is not given the usual X9.
  for (GameItem id : {27, 41}) {
    engine::RefPtr<engine::Node> icon = ItemStore::createItemIcon(id, 9, 0, false);
    ASSERT_NE(icon, nullptr) << id;
    EXPECT_FALSE(plainShown(icon.get()) || bitmapShown(icon.get())) << "item " << id << " shows no amount";
    EXPECT_NE(plainText(icon.get()), "X9");
  }
}

TEST_F(ItemIcons, TheTwoLooksAndTheItemsWithoutAnIcon) {
  engine::RefPtr<engine::Node> first = ItemStore::createItemIcon(25, 1, 0, false);
  engine::RefPtr<engine::Node> second = ItemStore::createItemIcon(26, 1, 0, false);
  // Both icons contain both sprites and the item decides which one is visible, so the lookup by
  // name works on either.
  EXPECT_TRUE(first->getChildByName("Sprite_look_a")->isVisible());
  EXPECT_FALSE(first->getChildByName("Sprite_look_b")->isVisible());
  EXPECT_FALSE(second->getChildByName("Sprite_look_a")->isVisible());
  EXPECT_TRUE(second->getChildByName("Sprite_look_b")->isVisible());

  // A node without children can be added to a parent like an icon; the ids in the loop below give
  // null instead, so a caller has to check for it.
  engine::RefPtr<engine::Node> none = ItemStore::createItemIcon(-1, 5, 0, false);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->getChildrenCount(), 0u) << "no item is an empty node";
  for (GameItem id : {11, 12, 13, 42, 43, -2, 44, 1000})
    EXPECT_EQ(ItemStore::createItemIcon(id, 1, 0, false), nullptr) << id;
}

TEST_F(ItemIcons, AnOffsetRaisesBothLabels) {
  engine::RefPtr<engine::Node> flat = ItemStore::createItemIcon(3, 1, 0, false);
  engine::RefPtr<engine::Node> raised = ItemStore::createItemIcon(3, 1, 5, false);
  engine::RefPtr<engine::Node> lowered = ItemStore::createItemIcon(3, 1, -15, false);
  // The hidden label moves by the same offset as the shown one, so the position does not depend on
  // which label was chosen.
  for (const char* label : {"Text", "Text_amount"}) {
    const float y = flat->getChildByName(label)->getPositionY();
    EXPECT_FLOAT_EQ(raised->getChildByName(label)->getPositionY(), y + 5) << label;
    EXPECT_FLOAT_EQ(lowered->getChildByName(label)->getPositionY(), y - 15) << label;
  }
}

// The icon is the first child of the lantern node inside the frame's panel. Null means that the
// node holds nothing, which differs from holding an empty icon node.
engine::Node* iconInFrame(engine::Node* frame) {
  engine::Node* holder = frame->getChildByName("Holder_panel")->getChildByName("Node_lantern");
  return holder->getChildren().empty() ? nullptr : holder->getChildren().front();
}

TEST_F(ItemIcons, FramesHoldTheIconAndTheRewardLightTurns) {
  engine::Node* scene = runScene();
  engine::Node* counted = ItemStore::createCountIcon(3, 4, 0, false);
  engine::Node* reward = ItemStore::createRewardIcon(14, 2000, 8, true, true);
  engine::Node* spinning = ItemStore::createRewardIconSpinning({22, 1500}, 5, true);
  // Item 42 makes createItemIcon return null, yet the frame builder still has to return a frame.
  engine::Node* empty = ItemStore::createRewardIcon(42, 1, 0, true, false);
  for (engine::Node* frame : {counted, reward, spinning, empty}) {
    ASSERT_NE(frame, nullptr);
    scene->addChild(frame);
  }
  EXPECT_FALSE(plainShown(iconInFrame(counted))) << "the amount hidden on request";
  EXPECT_FALSE(plainShown(iconInFrame(reward)));
  EXPECT_TRUE(bitmapShown(iconInFrame(reward))) << "the label choice alone decides";
  EXPECT_EQ(bitmapText(iconInFrame(reward)), "2,000");
  EXPECT_TRUE(bitmapShown(iconInFrame(spinning)));
  EXPECT_EQ(bitmapText(iconInFrame(spinning)), "+1,5k");
  ASSERT_NE(iconInFrame(empty), nullptr) << "an item without an icon leaves an empty node in the frame";
  EXPECT_EQ(iconInFrame(empty)->getChildrenCount(), 0u);

  engine::Node* light = reward->getChildByName("Holder_panel")->getChildByName("Sprite_light");
  // 300 frames at 60 a second are 5 s, half of the 10 s turn, hence 180 degrees.
  tick(300);
  EXPECT_NEAR(light->getRotation(), 180, 0.5) << "a full turn every 10 s";
}

class ItemFlights : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    scene = runScene();
    parent = engine::Node::create();
    scene->addChild(parent.get());
  }
  engine::Scene* scene = nullptr;
  // This is a second reference beside the scene's, so a test that wants the parent gone must both
  // detach it and clear this pointer.
  engine::RefPtr<engine::Node> parent;
};

// A claim's item is stored at the call; its flight only shows it, whether it
// lands, is cut short with its parent, or has no icon to fly.
TEST_F(ItemFlights, TheItemIsStoredAtTheClaimAndTheFlightOnlyShowsIt) {
  const int owned = ItemStore::getCount(3);
  ItemStore::addItemAndFly(3, parent.get(), {100, 100}, {600, 1200}, 2, 0.6f);
  EXPECT_EQ(ItemStore::getCount(3), owned + 2) << "stored at the claim";
  ASSERT_EQ(parent->getChildrenCount(), 1u);
  engine::Node* icon = parent->getChildren().front();
  EXPECT_FLOAT_EQ(icon->getScale(), 0.6f);
  // The flight takes 60 frames: after 59 the icon is still short of its goal, and the next frame
  // removes it.
  tick(59);
  EXPECT_NE(icon->getPosition(), engine::Vec2(600, 1200));
  tick();
  EXPECT_EQ(parent->getChildrenCount(), 0u) << "the icon goes as it lands";
  tick(120);
  EXPECT_EQ(ItemStore::getCount(3), owned + 2) << "the landing adds nothing";
}

TEST_F(ItemFlights, AFlightCutShortOrWithoutAnIconChangesNothingStored) {
  const int cut = ItemStore::getCount(4);
  ItemStore::addItemAndFly(4, parent.get(), {0, 0}, {300, 300}, 3, 1);
  // 30 frames end halfway through the one-second flight, so the icon is still in the air when its
  // parent goes.
  tick(30);
  parent->removeFromParent();
  parent = nullptr;
  tick(120);
  EXPECT_EQ(ItemStore::getCount(4), cut + 3);

  const int iconless = ItemStore::getCount(42);
  ItemStore::addItemAndFly(42, scene, {0, 0}, {300, 300}, 1, 1);
  tick(120);
  EXPECT_EQ(ItemStore::getCount(42), iconless + 1);

  const int shown = ItemStore::getCount(5);
  const int parentless = ItemStore::getCount(6);
  // The two calls differ in what they store: showItemFlight leaves the count of item 5 alone,
  // while addItemAndFly adds 2 of item 6 although a null parent rules out a flight.
  ItemStore::showItemFlight(5, scene, {0, 0}, {1, 1}, 2, 1);
  ItemStore::addItemAndFly(6, nullptr, {0, 0}, {1, 1}, 2, 1);
  tick(120);
  EXPECT_EQ(ItemStore::getCount(5), shown) << "a shown flight stores nothing";
  EXPECT_EQ(ItemStore::getCount(6), parentless + 2) << "stored without a parent to fly on";
}

}  // namespace
