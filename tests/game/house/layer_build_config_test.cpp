/*
 * Checks the rules behind the building screen and the villas without opening a scene: values go
 * into the settings or the static members, a static rule is called, and the result is read back.
 * The build progress is a list of numbers joined by '*', kept in the setting build_config and in
 * LayerBuild::configs; an emptied configs is filled from the setting on the next read. The villa
 * tests build on this, since the villa opens from the progress in area 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/notification_center.h"
#include "game/core/settings.h"
#include "game/home/item_villa_collect_bar.h"
#include "game/house/game_villa.h"
#include "game/house/layer_build.h"
#include "tests/game/house/house_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

// The progress and the villa flag are static and outlive a test, so they are reset on both sides
// of it, inside the lifetime of the engine fixture.
class BuildConfigTest : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LayerBuild::configs.clear();
    GameVilla::isShow = false;
  }
  void TearDown() override {
    LayerBuild::configs.clear();
    GameVilla::isShow = false;
    EngineFixture::TearDown();
  }
  // The expected save of an untouched progress, with no star at the end: zeros(3) is 0*0*0. The
  // first zero is written before the loop, so a count of 0 still gives one.
  static std::string zeros(int count) {
    std::string text = "0";
    for (int k = 1; k < count; ++k) text += "*0";
    return text;
  }
};

TEST_F(BuildConfigTest, StoredTextLoadsPaddedAndSavesBack) {
  struct Case {
    const char* stored;
    std::vector<int> expectedHead;
    std::size_t size;
  };
  // Forty pieces, three more than the padded size of 37. The string is declared before the table
  // because the last row keeps only a pointer into it.
  std::string forty = "1";
  for (int k = 1; k < 40; ++k) forty += "*" + std::to_string(k % 4);
  const std::vector<Case> cases{
      {"5", {0, 0, 0}, 37},                    // a single piece is ignored as a whole
      {"1*0", {1, 0, 0}, 37},                  // area 1, then padding
      {"1*x*-2*7abc*", {1, 0, -2, 7, 0}, 37},  // no number reads 0, leading digits count
      {forty.c_str(), {1, 1, 2, 3, 0}, 40},    // entries past 36 are kept
  };
  for (const Case& c : cases) {
    setStringSetting("build_config", c.stored);
    LayerBuild::loadBuildConfig();
    ASSERT_EQ(LayerBuild::configs.size(), c.size) << c.stored;
    for (std::size_t i = 0; i < c.expectedHead.size(); ++i)
      EXPECT_EQ(LayerBuild::configs[i], c.expectedHead[i]) << c.stored;
  }
  LayerBuild::saveBuildConfig();
  EXPECT_EQ(getStringSetting("build_config", ""), forty) << "forty pieces go back as they came";
}

TEST_F(BuildConfigTest, FreshSaveIsThirtySevenZeros) {
  LayerBuild::setBuildGuideShown();
  setStringSetting("build_config", "");
  LayerBuild::configs.clear();
  // Saving an empty configs leaves the stored text empty; the 37 zeros appear only after a load
  // has padded the list. The default "-" tells an empty stored text from an absent one.
  LayerBuild::saveBuildConfig();
  EXPECT_EQ(getStringSetting("build_config", "-"), "");
  LayerBuild::loadBuildConfig();
  LayerBuild::saveBuildConfig();
  EXPECT_EQ(getStringSetting("build_config", ""), zeros(37));
}

TEST_F(BuildConfigTest, OutOfRangeEntriesReadAsZeroAndStayUntilChanged) {
  // Entry 0 is the area and item k of area 0 sits at entry 2 + k, so items 0, 1 and 2 read 9, -1
  // and 2 here. Only the 2 counts as built.
  setStringSetting("build_config", "7*0*9*-1*2");
  LayerBuild::configs.clear();
  EXPECT_EQ(LayerBuild::getCurrentArea(), 0) << "an area other than 0 or 1";
  EXPECT_FALSE(LayerBuild::isItemBuilt(0, 0)) << "entry 9 is no style";
  EXPECT_FALSE(LayerBuild::isItemBuilt(0, 1));
  EXPECT_TRUE(LayerBuild::isItemBuilt(0, 2));
  EXPECT_EQ(LayerBuild::getFinishedCount(0), 1);
  // Item 1 is entry 3, where -1 turns into 3. The 7 and the 9 read as zero but must survive the
  // save as they are. The tenth character is the star before the padding.
  LayerBuild::setItemEntry(0, 1, 3);
  const std::string saved = getStringSetting("build_config", "");
  EXPECT_EQ(saved.substr(0, 10), "7*0*9*3*2*") << "only the changed item is written anew";
}

TEST_F(BuildConfigTest, ItemPicturesByAreaItemAndStyle) {
  struct Case {
    int area, item, style;
    const char* path;
  };
  // Area 0 has items 0 to 18, area 1 items 0 to 14, and the style index runs from 0 to 2. One step
  // past any of these bounds gives an empty path, not a neighbour's picture.
  const std::vector<Case> cases{
      {0, 0, 0, "should/nearest/prac_waiter.png"},
      {0, 3, 2, "should/nearest/addr_give.png"},
      {0, 18, 1, "should/nearest/addr_vowel.png"},
      {1, 14, 2, "should/nearest/addr_finite.png"},
      {0, 19, 0, ""},
      {1, 15, 0, ""},
      {2, 0, 0, ""},
      {0, 0, 3, ""},
      {0, 0, -1, ""},
      {-1, 0, 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LayerBuild::getItemPicturePath(c.area, c.item, c.style), c.path)
        << c.area << " " << c.item << " " << c.style;
}

TEST_F(BuildConfigTest, AffordableCountsAndGuideRule) {
  struct Case {
    const char* name;
    int area;
    int builtInAreaZero;
    int stars;
    int affordable;
    bool buttonGuide;
  };
  // An item costs 3 stars in area 0 and 6 in area 1, and the count is capped by the items still
  // unbuilt: 10 stars would pay for three, but with 18 of 19 built the answer is 1. A negative
  // balance gives 0, not a negative count. The guide is wanted in the row with two affordable
  // items.
  const std::vector<Case> cases{
      {"2 stars in area 0", 0, 0, 2, 0, false},          {"stars for one item", 0, 0, 3, 1, false},
      {"7 stars in area 0", 0, 0, 7, 2, true},           {"6 stars in area 1", 1, 19, 6, 1, false},
      {"18 of 19 built, 10 stars", 0, 18, 10, 1, false}, {"a negative balance", 0, 0, -9, 0, false},
  };
  for (const Case& c : cases) {
    house_test::storeBuildConfig(c.area, house_test::firstItems(c.builtInAreaZero));
    GameVilla::setStarCount(c.stars);
    EXPECT_EQ(LayerBuild::canBuildCount(), c.affordable) << c.name;
    EXPECT_EQ(LayerBuild::needsButtonGuide(), c.buttonGuide) << c.name;
  }
  GameVilla::setStarCount(7);
  // The same state that asked for the guide in the table, 7 stars and nothing built, so only the
  // flag in entry 36 can turn the answer to false.
  house_test::storeBuildConfig(0, {});
  LayerBuild::setButtonGuideShown();
  EXPECT_FALSE(LayerBuild::needsButtonGuide()) << "shown once";
  EXPECT_EQ(LayerBuild::configs[36], 1);
}

TEST_F(BuildConfigTest, OfferOrderTakesTheFirstThreeUnbuilt) {
  struct Case {
    const char* name;
    int area;
    std::map<int, int> built;
    std::vector<int> offered;
  };
  std::map<int, int> allButTwo = house_test::firstItems(19);
  allButTwo.erase(15);
  allButTwo.erase(16);
  // The offer follows a fixed order that starts 3, 17, 18, 0, not the item numbers. Built items
  // are skipped, and the list gets shorter than three when fewer are left.
  const std::vector<Case> cases{
      {"new player", 0, {}, {3, 17, 18}},
      {"after the first item", 0, {{3, 1}}, {17, 18, 0}},
      {"two left", 0, allButTwo, {15, 16}},
      {"none left", 0, house_test::firstItems(19), {}},
  };
  for (const Case& c : cases) {
    house_test::storeBuildConfig(c.area, c.built);
    EXPECT_EQ(LayerBuild::getOfferedItems(c.area), c.offered) << c.name;
  }
  house_test::storeBuildConfig(1, house_test::firstItems(19), {{0, 2}});
  EXPECT_EQ(LayerBuild::getOfferedItems(1), (std::vector<int>{1, 2, 3}));
}

class VillaOpenTest : public BuildConfigTest {};

TEST_F(VillaOpenTest, OpenRuleFollowsTheSecondAreaAndTheVillas) {
  struct Case {
    const char* name;
    int areaOneFinished;
    bool allVillasComplete;
    int chosen;
    bool open;
    int villa;
  };
  // Area 1 needs all 15 items before the villa opens. Once villa 4, the last, is complete, it
  // stays closed unless a villa was chosen. A chosen index of 7 names no villa, so the highest one
  // reached, here 0, is used.
  const std::vector<Case> cases{
      {"14 of 15 in area 1", 14, false, -1, false, 0},
      {"15 of 15 in area 1", 15, false, -1, true, 0},
      {"every villa done, none chosen", 15, true, -1, false, 0},
      {"every villa done, one chosen", 15, true, 2, true, 2},
      {"a chosen index outside the villas", 15, false, 7, true, 0},
  };
  for (const Case& c : cases) {
    house_test::storeBuildConfig(1, house_test::firstItems(19), house_test::firstItems(c.areaOneFinished));
    setBoolSetting("complete_pet_4", c.allVillasComplete);
    setIntSetting("villa2InIndex", c.chosen);
    // Set to true before each call so that the check below sees initOpenState clear it, also in
    // the rows where the villa stays closed.
    setBoolSetting("show_villa_red_dot", true);
    GameVilla::initOpenState();
    EXPECT_EQ(GameVilla::isShow, c.open) << c.name;
    EXPECT_EQ(GameVilla::m_petIndex, c.villa) << c.name;
    EXPECT_EQ(GameVilla::instance, nullptr) << c.name;
    EXPECT_TRUE(getBoolSetting("unlock_pet_0", false)) << c.name;
    EXPECT_FALSE(getBoolSetting("show_villa_red_dot", true)) << c.name;
  }
}

TEST_F(VillaOpenTest, ChosenVillaIsReadOnce) {
  house_test::storeBuildConfig(1, house_test::firstItems(19), house_test::firstItems(15));
  setIntSetting("maxPetIndex", 3);
  setIntSetting("villa2InIndex", 1);
  // The choice wins over the highest villa 3, and reading it puts -1 back, so the second call
  // falls through to 3.
  GameVilla::initOpenState();
  EXPECT_EQ(GameVilla::m_petIndex, 1);
  EXPECT_EQ(getIntSetting("villa2InIndex", 0), -1);
  GameVilla::initOpenState();
  EXPECT_EQ(GameVilla::m_petIndex, 3) << "the next build uses the highest villa again";
  setIntSetting("maxPetIndex", 9);
  GameVilla::initOpenState();
  EXPECT_EQ(GameVilla::m_petIndex, 0) << "a stored highest villa outside 0..4 counts as absent";
  setIntSetting("petIndex", 3);
  EXPECT_EQ(GameVilla::getStoredPetIndex(), 3);
  setIntSetting("petIndex", -4);
  EXPECT_EQ(GameVilla::getStoredPetIndex(), 0);
}

TEST_F(VillaOpenTest, FirstGuideNeedsTheOpenVillaAndThreeStars) {
  house_test::storeBuildConfig(1, house_test::firstItems(19), house_test::firstItems(15));
  GameVilla::setStarCount(3);
  GameVilla::initOpenState();
  EXPECT_TRUE(GameVilla::needsFirstGuide());
  // The next checks break one condition at a time and keep the other two: 2 stars, then the
  // firstClearHouse flag, then a closed villa.
  GameVilla::setStarCount(2);
  EXPECT_FALSE(GameVilla::needsFirstGuide());
  GameVilla::setStarCount(3);
  setBoolSetting("firstClearHouse", true);
  EXPECT_FALSE(GameVilla::needsFirstGuide());
  GameVilla::isShow = false;
  setBoolSetting("firstClearHouse", false);
  EXPECT_FALSE(GameVilla::needsFirstGuide());
}

TEST_F(VillaOpenTest, PurchaseAndCompletionRules) {
  GameVilla::m_petIndex = 0;
  GameVilla::setStarCount(3);
  EXPECT_EQ(GameVilla::buyPiece(), GameVilla::BuyResult::Bought);
  EXPECT_EQ(GameVilla::getStarCount(), 0) << "exactly the price leaves 0";
  EXPECT_EQ(getIntSetting("furnitureIndex_0", 0), 1);
  EXPECT_EQ(GameVilla::buyPiece(), GameVilla::BuyResult::NotEnoughStars);
  EXPECT_EQ(getIntSetting("furnitureIndex_0", 0), 1);
  EXPECT_FALSE(GameVilla::completeCurrentVilla()) << "pieces are left";

  setIntSetting("furnitureIndex_0", 24);
  GameVilla::setStarCount(50);
  EXPECT_EQ(GameVilla::buyPiece(), GameVilla::BuyResult::AllBought);
  EXPECT_TRUE(GameVilla::completeCurrentVilla());
  EXPECT_EQ(GameVilla::getMaxPetIndex(), 1);
  EXPECT_TRUE(GameVilla::isUnlocked(1));
  EXPECT_TRUE(getBoolSetting("show_villa_red_dot", false));
  EXPECT_FALSE(ItemVillaCollectBar::bShowVillaGift) << "the gift waits for the purchase animation";
  GameVilla::announceUnlock(0);
  EXPECT_TRUE(ItemVillaCollectBar::bShowVillaGift);
  // The highest villa is now 1 while m_petIndex is still 0, so completing again is refused. The
  // gift flag is put back because the check on villa 4 below expects it to stay false.
  ItemVillaCollectBar::bShowVillaGift = false;
  EXPECT_FALSE(GameVilla::completeCurrentVilla()) << "an older villa completes nothing again";
  EXPECT_EQ(GameVilla::getPiecePrice(1), 6);

  // Villa 4 is the last, with 26 pieces: it is marked complete but unlocks nothing, so the highest
  // index stays 4 and no red dot is set.
  setIntSetting("maxPetIndex", 4);
  setIntSetting("furnitureIndex_4", 26);
  setBoolSetting("show_villa_red_dot", false);
  GameVilla::m_petIndex = 4;
  EXPECT_TRUE(GameVilla::completeCurrentVilla());
  EXPECT_TRUE(GameVilla::isComplete(4));
  EXPECT_EQ(GameVilla::getMaxPetIndex(), 4);
  EXPECT_FALSE(getBoolSetting("show_villa_red_dot", false));
  GameVilla::announceUnlock(4);
  EXPECT_FALSE(ItemVillaCollectBar::bShowVillaGift) << "the last villa posts nothing";
}

// The last piece completes the villa in the touch that buys it: the home
// scene may go before the purchase animation ends, and nothing is lost then.
TEST_F(VillaOpenTest, LastPieceCompletesInTheSameTouch) {
  struct Case {
    int villa;
    int stars;
    GameVilla::BuyResult result;
    int highestAfter;
    bool redDot;
  };
  const Case cases[] = {
      {0, 3, GameVilla::BuyResult::BoughtAndCompleted, 1, true},
      {1, 6, GameVilla::BuyResult::BoughtAndCompleted, 2, true},
      {4, 6, GameVilla::BuyResult::BoughtAndCompleted, 4, false},
      {0, 2, GameVilla::BuyResult::NotEnoughStars, 0, false},
  };
  for (const Case& c : cases) {
    // Brings the fixture up anew for each row, matched by the TearDown at the end of the loop, so
    // a row starts with empty configs and a closed villa.
    SetUp();
    int posted = 0;
    // The observer holds a reference to posted, which ends with this pass of the loop, so it has
    // to be removed below before that.
    engine::NotificationCenter::getInstance()->addObserver(this, "show_villa_view",
                                                           [&posted](engine::Ref*) { ++posted; });
    const std::string pieces = "furnitureIndex_" + std::to_string(c.villa);
    const int count = GameVilla::kPieceCounts[static_cast<std::size_t>(c.villa)];
    setIntSetting("maxPetIndex", c.villa);
    setIntSetting(pieces.c_str(), count - 1);
    GameVilla::m_petIndex = c.villa;
    GameVilla::setStarCount(c.stars);
    EXPECT_EQ(GameVilla::buyPiece(), c.result) << "villa " << c.villa;
    const bool bought = c.result == GameVilla::BuyResult::BoughtAndCompleted;
    EXPECT_EQ(getIntSetting(pieces.c_str(), 0), bought ? count : count - 1) << "villa " << c.villa;
    EXPECT_EQ(GameVilla::getStarCount(), bought ? 0 : c.stars) << "villa " << c.villa;
    EXPECT_EQ(GameVilla::isComplete(c.villa), bought) << "villa " << c.villa;
    EXPECT_EQ(GameVilla::getMaxPetIndex(), c.highestAfter) << "villa " << c.villa;
    EXPECT_TRUE(!bought || GameVilla::isUnlocked(c.highestAfter)) << "villa " << c.villa;
    // Villa 4 has no next villa, so index 5 must read as locked even after its purchase.
    EXPECT_EQ(GameVilla::isUnlocked(c.villa + 1), bought && c.villa < 4) << "villa " << c.villa;
    EXPECT_EQ(getBoolSetting("show_villa_red_dot", false), c.redDot) << "villa " << c.villa;
    EXPECT_FALSE(ItemVillaCollectBar::bShowVillaGift) << "villa " << c.villa;
    EXPECT_EQ(posted, 0) << "villa " << c.villa << ": the list waits for the animation";
    engine::NotificationCenter::getInstance()->removeObserver(this, "show_villa_view");
    ItemVillaCollectBar::bShowVillaGift = false;
    TearDown();
  }
}

}  // namespace
