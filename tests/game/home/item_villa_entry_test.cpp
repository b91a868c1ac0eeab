/*
 * Binds a villa entry to its layout and checks that the star label takes up a changed balance when
 * refresh() is called, and not before.
 */
#include "game/home/item_villa_entry.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/name_table.h"
#include "game/house/game_villa.h"
#include "tests/support/engine_fixture.h"

namespace {

class VillaEntry : public quillow::test::EngineFixture {};

// The villa screens find the entry by its node name and refresh it when the star balance changes.
TEST_F(VillaEntry, ShowsTheStarBalanceUnderItsName) {
  engine::Scene* scene = runScene();
  engine::Node* holder = engine::LayoutReader::createNode(getNameById(1005));
  ASSERT_NE(holder, nullptr);
  scene->addChild(holder);
  GameVilla::setStarCount(17);
  ItemVillaEntry* entry = ItemVillaEntry::create();
  entry->bindNode(holder, scene);
  // With an empty name the lookup below would prove nothing, since an unnamed node could match it
  // too.
  ASSERT_FALSE(getNameById(579).empty());
  EXPECT_EQ(scene->getChildByName(getNameById(579)), entry);
  // The pointer is kept across refresh(), so refresh() has to change this Text in place and not
  // build a new label.
  auto* label = childBySlot(holder, 897)->getChildByName<engine::ui::Text>("Text");
  EXPECT_EQ(label->getString(), "17");
  GameVilla::setStarCount(230);
  EXPECT_EQ(label->getString(), "17") << "until refreshed";
  dynamic_cast<ItemVillaEntry*>(scene->getChildByName(getNameById(579)))->refresh();
  EXPECT_EQ(label->getString(), "230");
}

}  // namespace
