// The daily level quest's count of a level: the popped bubbles of the quest's
// colour, added when the turn goes on and only while the quest runs.
#include <gtest/gtest.h>

#include <vector>

#include "game/board/board_marks.h"
#include "game/core/settings.h"
#include "game/home/item_level_quest.h"
#include "game/level/level_store.h"
#include "tests/game/board/play_layer_fixture.h"

namespace {

using quillow::test::PlayLayerFixture;

class QuestCount : public PlayLayerFixture {
 protected:
  void TearDown() override {
    ItemLevelQuest::pendingCount = 0;
    PlayLayerFixture::TearDown();
  }
};

TEST_F(QuestCount, PoppedBubblesOfTheQuestColourCountFromLevelTwenty) {
  struct Case {
    const char* what;
    int level;
    int kind;  // 1 asks for red, 2 for yellow, 0 for blue, -1 no quest
    int before;
    int counted;
  };
  for (const Case& c : std::vector<Case>{{"three reds", 20, 1, 0, 3},
                                         {"one yellow", 20, 2, 0, 1},
                                         {"no blue among them", 20, 0, 0, 0},
                                         {"no quest yet", 20, -1, 0, 0},
                                         {"below level 20", 19, 1, 0, 0},
                                         {"a negative rest carried", 20, 1, -2, 3}}) {
    SCOPED_TRACE(c.what);
    LevelStore::setCurrentLevel(1);  // the play layer builds on a sample level
    build(quillow::test::boardText({"1 1 1 2 2"}));
    LevelStore::setCurrentLevel(c.level);
    setIntSetting("quest_type", c.kind);
    ItemLevelQuest::pendingCount = c.before;
    for (int column = 0; column < 4; ++column) mark(column, 0, 0, MarkGroup);
    layer_->removeMarkedBubbles(true);
    EXPECT_EQ(ItemLevelQuest::pendingCount, c.before) << "counted when the turn goes on";
    tick(60);
    EXPECT_EQ(ItemLevelQuest::pendingCount, c.before + c.counted);
  }
}

}  // namespace
