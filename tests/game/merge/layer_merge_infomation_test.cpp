// The item information popup: the family's level line with the levels reached,
// the title of the item looked at, and the close.
#include "game/merge/layer_merge_infomation.h"

#include <string>

#include "engine/sprites/sprite.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "tests/game/merge/merge_fixture.h"
#include "tests/support/log_capture.h"

namespace {

class MergeInformation : public MergeFixture {
 protected:
  // setItem() comes after the popup has joined the scene and is what fills the rows and the title.
  // The popup belongs to the scene, so the tests remove it before opening another under the same
  // name.
  LayerMergeInfomation* open(MergeItemType family, int level) {
    LayerMergeInfomation* info = LayerMergeInfomation::create();
    scene->addChild(info, 1, "LayerMergeInfomation");
    info->setItem(family, level);
    return info;
  }
  // The item's picture within a row, or null if the slot holds no sprite.
  static engine::Sprite* pictureOf(engine::Node* row) { return dynamic_cast<engine::Sprite*>(childBySlot(row, 105)); }
};

TEST_F(MergeInformation, RowsFollowTheFamilysLevelsAndWhatIsReached) {
  // Family 15 has three levels. All rows exist from the start, and those past the family's last
  // level are only hidden.
  LayerMergeInfomation* info = open(15, 1);
  for (int k = 1; k <= LayerMergeInfomation::kRows; ++k) {
    ASSERT_NE(info->getRow(k), nullptr) << k;
    EXPECT_EQ(info->getRow(k)->isVisible(), k <= 3) << k;
  }
  info->removeFromParent();

  // Levels 1 and 9 are reached with a gap between them. Each row follows its own level, so level 2
  // stays covered although 9 is reached.
  LayerMergeSet::unlockMergeCollectionItem(4, 1, true);
  LayerMergeSet::unlockMergeCollectionItem(4, 9, true);
  info = open(4, 7);
  // The title names the level asked for even though level 7 has not been reached.
  EXPECT_EQ(info->getTitle()->getString(), getStringById(453) + " lv.7");
  struct Case {
    int row;
    bool reached;
  };
  for (const Case& c : {Case{1, true}, Case{2, false}, Case{7, false}, Case{9, true}, Case{10, false}}) {
    engine::Node* row = info->getRow(c.row);
    EXPECT_TRUE(row->isVisible()) << c.row;
    // A row shows either the picture or the cover in slot 3595, never both. The level badge is
    // filled in for both kinds.
    EXPECT_EQ(pictureOf(row)->isVisible(), c.reached) << c.row;
    EXPECT_EQ(childBySlot(row, 3595)->isVisible(), !c.reached) << c.row;
    auto* badge = childBySlot(row, 3596)->getChildByName<engine::ui::Text>("Text");
    EXPECT_EQ(badge->getString(), std::to_string(c.row));
    if (c.reached) {
      EXPECT_EQ(pictureOf(row)->getSpriteFrameName(), NodeMergeItem::getMergeItemImage(4, c.row)) << c.row;
    }
  }
  EXPECT_FALSE(info->getRow(11)->isVisible()) << "family 4 has ten levels";
  info->removeFromParent();

  testing_support::LogCapture log;
  // There is no family 20: the popup still opens, but it logs the bad family and hides every row.
  info = open(20, 3);
  EXPECT_TRUE(log.contains("merge information")) << log.all();
  for (int k = 1; k <= LayerMergeInfomation::kRows; ++k) EXPECT_FALSE(info->getRow(k)->isVisible()) << k;
}

TEST_F(MergeInformation, TheCloseButtonPlaysOutAndRemovesThePopup) {
  LayerMergeInfomation* info = open(2, 3);
  info->close();
  // The popup stays in the scene while its closing plays and is removed only after that, within
  // 0.4 seconds.
  EXPECT_EQ(scene->getChildByName("LayerMergeInfomation"), info);
  seconds(0.4);
  EXPECT_EQ(scene->getChildByName("LayerMergeInfomation"), nullptr);
}

}  // namespace
