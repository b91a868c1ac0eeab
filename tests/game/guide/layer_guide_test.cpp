// The guide overlay: its buttons' tags, the targets it copies and taps on,
// and the steps with their progress counters.
#include "game/guide/layer_guide.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/sprites/render_texture.h"
#include "engine/system/audio.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/settings.h"
#include "game/events/board/game_asia_journey.h"
#include "game/guide/guide_steps.h"
#include "game/home/item_pre_level_booster.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_start.h"
#include "game/shop/layer_treasure_express_sale.h"
#include "tests/support/content_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Vec2;
using engine::ui::TouchEventType;

// Puts a fresh overlay on a running scene for a test. Targets go on the same scene below it, so a
// tap at a target meets the overlay first, as it does in the game.
class Guide : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    loadLanguageTable();
    scene = runScene();
    guide = LayerGuide::create();
    // Layer 1 lies above the targets, which are added at 0.
    scene->addChild(guide, 1);
    tick();
  }
  void TearDown() override {
    // These fields are static and would otherwise carry a sale, a journey or a chosen booster into
    // the next test.
    LayerTreasureExpressSale::endTime = -1;
    GameAsiaJourney::configs.clear();
    LayerLevelStart::isSelect.fill(false);
    setTallScreen(0);
    ContentFixture::TearDown();
  }
  // A button on the scene under the overlay that counts its releases.
  engine::ui::Button* addTarget(const Vec2& at, int& releases) {
    engine::ui::Button* button = engine::ui::Button::create();
    button->setContentSize({100, 100});
    button->setPosition(at);
    // The listener keeps a reference to the caller's counter, so that variable must live as long
    // as the button can be tapped.
    button->addTouchEventListener([&releases](engine::Ref*, TouchEventType type) {
      if (type == TouchEventType::ENDED) ++releases;
    });
    scene->addChild(button, 0);
    return button;
  }
  // A plain node that takes no touches, for tests that look at the overlay alone. Its anchor is
  // the middle, so its position is also the point the guide aims at.
  engine::Node* addNode(const Vec2& at) {
    engine::Node* node = engine::Node::create();
    node->setContentSize({40, 40});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(at);
    scene->addChild(node, 0);
    return node;
  }
  // A level-start popup linked to the overlay, with booster 3 owned and its guide shown.
  LayerLevelStart* openBoosterGuideOverPopup() {
    LevelStore::setCurrentLevel(30);
    ItemStore::addItem(3, 1);
    LayerLevelStart* popup = LayerLevelStart::create();
    scene->addChild(popup, 0);
    tick();
    // The link comes before the guide is shown: the tap on a booster guide selects the booster on
    // the linked popup.
    popup->linkGuide(guide);
    guide->tryShowBoosterGuide({360, 640}, 3);
    return popup;
  }
  // Calls the handler directly and skips the hit test. Tests about which node receives a touch use
  // tapCentre() instead.
  void release(engine::ui::Widget* button) { guide->onGuideTouch(button, TouchEventType::ENDED); }
  bool has(const char* name) const { return guide->getChildByName(name) != nullptr; }
  // Null when there is no copy, and also when the copy is another kind of node.
  const engine::CapturedSprite* copy() const {
    return dynamic_cast<const engine::CapturedSprite*>(guide->getChildByName(LayerGuide::kCopyName));
  }
  // Counts the plays since the record was last cleared.
  std::size_t touchSounds() const {
    std::size_t n = 0;
    for (const auto& record : engine::Audio::getInstance()->played())
      if (record.file == "sax/bd_she_profile.ogg") ++n;
    return n;
  }
  // The worker over one target with the catcher's tag changed afterwards, as steps do.
  void showWithTag(int tag, engine::Node* target) {
    guide->showPlaceGuide("hint", 1, 500, 0, {0, 110}, target);
    // showPlaceGuide() sets tag 8 itself, so the wanted tag has to be written after it.
    guide->tapCatcher->setTag(tag);
  }

  engine::Scene* scene = nullptr;
  LayerGuide* guide = nullptr;
};

TEST_F(Guide, InitBuildsTheHiddenOverlayAndIsTheInstance) {
  EXPECT_EQ(LayerGuide::instance, guide);
  EXPECT_FALSE(guide->isVisible());
  ASSERT_NE(guide->tapCatcher, nullptr);
  ASSERT_NE(guide->blockingPanel, nullptr);
  ASSERT_NE(guide->text, nullptr);
  ASSERT_NE(guide->secondTargetButton, nullptr);
  ASSERT_NE(guide->thirdTargetButton, nullptr);
  EXPECT_EQ(guide->tapCatcher->getTag(), 1);
  EXPECT_EQ(guide->getDimAlpha(), 200);
  EXPECT_EQ(guide->dimLayer->getContentSize().width, guide->blockingPanel->getContentSize().width);
}

TEST_F(Guide, InstanceIsClearedWhenItsOverlayGoes) {
  guide->removeFromParent();
  // The overlay may be destroyed by now, so the fixture's pointer is dropped with it.
  guide = nullptr;
  tick();
  EXPECT_EQ(LayerGuide::instance, nullptr);
}

TEST_F(Guide, ClosingTagsRemoveCopyAndFingerAndHide) {
  for (int tag : {1, 2, 6}) {
    showWithTag(tag, addNode({200, 300}));
    // The overlay, copy and finger must be there first, or the checks after the release would pass
    // without any work done.
    ASSERT_TRUE(guide->isVisible());
    ASSERT_TRUE(has(LayerGuide::kCopyName));
    ASSERT_TRUE(has(LayerGuide::kFingerName));
    release(guide->tapCatcher.get());
    EXPECT_FALSE(guide->isVisible()) << tag;
    EXPECT_FALSE(has(LayerGuide::kCopyName)) << tag;
    EXPECT_FALSE(has(LayerGuide::kFingerName)) << tag;
  }
}

TEST_F(Guide, Tag9KeepsTheFinger) {
  showWithTag(9, addNode({200, 300}));
  release(guide->tapCatcher.get());
  EXPECT_FALSE(guide->isVisible());
  EXPECT_FALSE(has(LayerGuide::kCopyName));
  // The finger stays as a child of the hidden overlay, unlike with tags 1, 2 and 6.
  EXPECT_TRUE(has(LayerGuide::kFingerName));
}

TEST_F(Guide, Tag8HidesThenPassesTheTapToTheTargetAlsoAtCatcherScale100) {
  // At scale 100 the catcher covers the target and far more. The overlay has to hide before it
  // passes the tap on, or the catcher would take that tap itself.
  for (float scale : {1.0f, 100.0f}) {
    int releases = 0;
    engine::ui::Button* target = addTarget({200, 300}, releases);
    guide->showPlaceGuide("hint", 1, 500, 0, {0, 110}, target);
    guide->tapCatcher->setScale(scale);
    EXPECT_EQ(guide->tapCatcher->getTag(), 8);
    // A real finger on the catcher: its release injects the tap inside the handler.
    tapCentre(guide->tapCatcher.get());
    EXPECT_FALSE(guide->isVisible()) << scale;
    // Exactly one release: the tap is neither lost nor passed on twice.
    EXPECT_EQ(releases, 1) << scale;
    target->removeFromParent();
  }
}

TEST_F(Guide, BlockingPanelSwallowsTouchesWhileShown) {
  int releases = 0;
  engine::ui::Button* target = addTarget({200, 300}, releases);
  // The guide points at another place, so the tapped button lies under the blocking panel and
  // outside the catcher.
  guide->showPlaceGuide("hint", 1, 500, 0, {0, 110}, addNode({500, 900}));
  tapCentre(target);
  EXPECT_EQ(releases, 0);
  EXPECT_TRUE(guide->isVisible());
}

TEST_F(Guide, Tag3SelectsTheTaughtBoosterOnTheLinkedPopup) {
  openBoosterGuideOverPopup();
  ASSERT_TRUE(guide->isVisible());
  EXPECT_EQ(guide->taughtBooster, 3);
  // The key is written when the guide is shown, before any tap.
  EXPECT_EQ(getIntSetting("booster_guide3", 0), 1);
  release(guide->tapCatcher.get());
  EXPECT_FALSE(guide->isVisible());
  // Booster 3 is the first slot of the selection, hence index 0.
  EXPECT_TRUE(LayerLevelStart::isSelect[0]);
}

TEST_F(Guide, Tag3WithThePopupGoneOnlyCloses) {
  openBoosterGuideOverPopup()->removeFromParent();
  tick();
  // The overlay's link to the popup is cleared when the popup goes, so the tap cannot reach a
  // destroyed layer.
  EXPECT_EQ(guide->levelStart, nullptr);
  release(guide->tapCatcher.get());
  EXPECT_FALSE(guide->isVisible());
  EXPECT_FALSE(LayerLevelStart::isSelect[0]);
}

TEST_F(Guide, MergeOrderTagAdvancesOnceThenCloses) {
  // At 2 the first release moves the guide to 3 and swaps the text while the overlay stays open.
  // The second release closes it and leaves the key at 3.
  setIntSetting("merge_order_guide", 2);
  showWithTag(10, addNode({200, 300}));
  release(guide->tapCatcher.get());
  EXPECT_EQ(getIntSetting("merge_order_guide", 0), 3);
  EXPECT_TRUE(guide->isVisible());
  EXPECT_EQ(guide->text->getString(), breakIntoLines(getStringById(468), 3));
  release(guide->tapCatcher.get());
  EXPECT_FALSE(guide->isVisible());
  EXPECT_EQ(getIntSetting("merge_order_guide", 0), 3);
}

TEST_F(Guide, MergeStorageTagUndimsWithTheFingerMoveThenRestores) {
  setIntSetting("merge_storage_guide", 1);
  showWithTag(11, addNode({200, 300}));
  release(guide->tapCatcher.get());
  EXPECT_EQ(getIntSetting("merge_storage_guide", 0), 2);
  EXPECT_TRUE(guide->isVisible());
  // The screen is undimmed for this part and the moving finger takes the place of the still one.
  // The closing release must bring back 200, or the next guide would show without its dimming.
  EXPECT_EQ(guide->getDimAlpha(), 0);
  EXPECT_TRUE(has(LayerGuide::kFingerMoveName));
  EXPECT_FALSE(has(LayerGuide::kFingerName));
  release(guide->tapCatcher.get());
  EXPECT_FALSE(guide->isVisible());
  EXPECT_EQ(guide->getDimAlpha(), 200);
  EXPECT_FALSE(has(LayerGuide::kFingerMoveName));
}

TEST_F(Guide, EveryReleasePlaysTheTouchSoundAndOtherTypesDoNothing) {
  showWithTag(99, addNode({200, 300}));
  engine::Audio::getInstance()->clearRecord();
  guide->onGuideTouch(guide->tapCatcher.get(), TouchEventType::BEGAN);
  guide->onGuideTouch(guide->tapCatcher.get(), TouchEventType::MOVED);
  EXPECT_EQ(touchSounds(), 0u);
  // The release with tag 1 hides the overlay, and the ones after it still sound. Five releases
  // give five sounds, whatever the tag does.
  for (int tag : {99, 1, 8, 9, 0}) {
    guide->tapCatcher->setTag(tag);
    release(guide->tapCatcher.get());
  }
  EXPECT_EQ(touchSounds(), 5u);
}

TEST_F(Guide, TwoTargetStepClosesOnlyAfterBothInEitherOrder) {
  for (bool firstFirst : {true, false}) {
    // Step 6 needs the key at 5. It is written again in each round because showing the step moves
    // it on.
    setIntSetting("bubble_guide", 5);
    int a = 0;
    int b = 0;
    engine::ui::Button* first = addTarget({200, 300}, a);
    engine::ui::Button* second = addTarget({500, 300}, b);
    ASSERT_EQ(guide->tryShowBubbleGuideStep6(first, second), 1);
    EXPECT_EQ(guide->tapCatcher->getTag(), 12);
    EXPECT_EQ(guide->secondTargetButton->getTag(), 13);
    engine::ui::Widget* order[] = {guide->tapCatcher.get(), guide->secondTargetButton.get()};
    // The second round taps the second target first.
    if (!firstFirst) std::swap(order[0], order[1]);
    tapCentre(order[0]);
    EXPECT_TRUE(guide->isVisible());
    tapCentre(order[1]);
    EXPECT_FALSE(guide->isVisible());
    // Each tap is also passed on to the real button below, once.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    // Out of use, the second button is parked away from the targets, so it cannot catch a tap
    // meant for a later step. The blocking panel works again as well.
    EXPECT_FLOAT_EQ(guide->secondTargetButton->getPositionX(), LayerGuide::kParkedButtonX);
    EXPECT_TRUE(guide->blockingPanel->isEnabled());
    first->removeFromParent();
    second->removeFromParent();
  }
}

TEST_F(Guide, ThreeTargetStepClosesOnlyAfterAllThree) {
  setIntSetting("bubble_guide", 8);
  int hits[3] = {0, 0, 0};
  engine::ui::Button* targets[3] = {addTarget({150, 300}, hits[0]), addTarget({360, 300}, hits[1]),
                                    addTarget({570, 300}, hits[2])};
  ASSERT_EQ(guide->tryShowBubbleGuideStep9(targets[0], targets[1], targets[2]), 1);
  ASSERT_NE(copy(), nullptr);
  // The three targets share one copy.
  EXPECT_EQ(copy()->getPicture().nodes.size(), 3u);
  // Tapped as third, first, second, so closing cannot depend on the order of the targets.
  engine::ui::Widget* buttons[3] = {guide->thirdTargetButton.get(), guide->tapCatcher.get(),
                                    guide->secondTargetButton.get()};
  tapCentre(buttons[0]);
  tapCentre(buttons[1]);
  EXPECT_TRUE(guide->isVisible());
  tapCentre(buttons[2]);
  EXPECT_FALSE(guide->isVisible());
  EXPECT_EQ(hits[0] + hits[1] + hits[2], 3);
  EXPECT_FLOAT_EQ(guide->secondTargetButton->getPositionX(), LayerGuide::kParkedButtonX);
  EXPECT_FLOAT_EQ(guide->thirdTargetButton->getPositionX(), LayerGuide::kParkedButtonX);
}

TEST_F(Guide, CopyIsAStillOfTheTargetsAtTheShow) {
  engine::Node* first = addNode({200, 300});
  guide->showPlaceGuide("hint", 2, 640, 0, {0, 130}, first, nullptr, nullptr);
  ASSERT_NE(copy(), nullptr);
  // The two null targets are left out of the picture.
  ASSERT_EQ(copy()->getPicture().nodes.size(), 1u);
  EXPECT_EQ(copy()->getPicture().nodes[0].node, first);
  EXPECT_TRUE(copy()->isFlippedY());
  // The copy has a fixed place of its own; where the target stands is held in its picture.
  EXPECT_EQ(copy()->getPosition(), Vec2(360, 640));
  // Remembered before the target moves, to show that the picture does not follow it.
  const double xAtShow = copy()->getPicture().nodes[0].worldTransform.tx;
  first->setPosition(600, 900);
  EXPECT_DOUBLE_EQ(copy()->getPicture().nodes[0].worldTransform.tx, xAtShow);
  // The target's scale is nudged, never left at exactly 1.
  EXPECT_FLOAT_EQ(first->getScaleX(), LayerGuide::kScaleNudge);
  // Catcher and finger at the target's anchor, the finger offset from it.
  EXPECT_EQ(guide->tapCatcher->getPosition(), Vec2(200, 300));
  // The offset {0, 130} is added to the target's place: 300 + 130 = 430.
  EXPECT_EQ(guide->getChildByName(LayerGuide::kFingerName)->getPosition(), Vec2(200, 430));
}

TEST_F(Guide, KeyedStepShowsOnceEvenWhenNeverTapped) {
  engine::Node* target = addNode({200, 300});
  EXPECT_EQ(guide->tryShowMergeOrderGuide(target), 1);
  EXPECT_EQ(getIntSetting("merge_order_guide", 0), 1);
  // Hides the overlay without a tap, as if the player had left. The step must still count as
  // shown.
  guide->setVisible(false);
  EXPECT_EQ(guide->tryShowMergeOrderGuide(target), 0);
  EXPECT_FALSE(guide->isVisible());
}

TEST_F(Guide, StepsWhoseConditionFailsWriteNothing) {
  struct Case {
    const char* what;
    const char* key;
    int before;
    std::function<int(LayerGuide&, engine::Node*)> step;
  };
  // Level 4 fails the three conditions that depend on the level: level 5, level 67 and level 20.
  LevelStore::setCurrentLevel(4);
  const Case cases[] = {
      {"bubble step 2 off level 5", "bubble_guide", 1,
       [](LayerGuide& g, engine::Node* n) { return g.tryShowBubbleGuideStep2(n); }},
      {"treasure express with the sale off", "te_guide", 0,
       [](LayerGuide& g, engine::Node* n) { return g.tryShowTreasureExpressGuide(n); }},
      {"monthly pass below level 67", "monthly_guide", 0,
       [](LayerGuide& g, engine::Node* n) { return g.tryShowMonthlyPassGuide(n); }},
      {"level quest below level 20", "level_quest", 0,
       [](LayerGuide& g, engine::Node* n) { return g.tryShowLevelQuestGuide(n); }},
  };
  for (const Case& c : cases) {
    setIntSetting(c.key, c.before);
    EXPECT_EQ(c.step(*guide, addNode({200, 300})), 0) << c.what;
    // The fallback of -1 tells a missing key from one that holds 0.
    EXPECT_EQ(getIntSetting(c.key, -1), c.before) << c.what;
    EXPECT_FALSE(guide->isVisible()) << c.what;
  }
}

TEST_F(Guide, StepWithoutATargetOnTheScreenShowsNothingAndWritesNothing) {
  engine::RefPtr<engine::Node> offScreen = engine::Node::create();
  EXPECT_EQ(guide->tryShowBubbleGuide(nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(guide->tryShowBubbleGuide(offScreen.get(), nullptr, nullptr), 0);
  EXPECT_EQ(getIntSetting("bubble_guide", 0), 0);
  EXPECT_EQ(guide->showLevel20BubbleGuide(nullptr), 0);
  EXPECT_FALSE(guide->isVisible());
  // An overlay that is not on a running scene shows nothing either.
  engine::RefPtr<LayerGuide> loose = LayerGuide::create();
  // The target is on the scene here, so the refusal comes from the overlay's own state.
  EXPECT_EQ(loose->tryShowBubbleGuide(addNode({1, 1}), nullptr, nullptr), 0);
  EXPECT_EQ(getIntSetting("bubble_guide", 0), 0);
}

TEST_F(Guide, BoosterGuideKeysAreSeparatePerBooster) {
  LevelStore::setCurrentLevel(30);
  // Booster 3 counts as taught, which must not keep booster 4 from being shown: the key ends in
  // the booster's number.
  setIntSetting("booster_guide3", 1);
  guide->tryShowBoosterGuide({200, 300}, 3);
  EXPECT_FALSE(guide->isVisible());
  guide->tryShowBoosterGuide({200, 300}, 4);
  EXPECT_TRUE(guide->isVisible());
  EXPECT_EQ(getIntSetting("booster_guide4", 0), 1);
  EXPECT_EQ(guide->tapCatcher->getTag(), 3);
  // The finger sits 70 below the given point: 300 - 70 = 230.
  EXPECT_EQ(guide->getChildByName(LayerGuide::kFingerName)->getPosition(), Vec2(200, 230));
  EXPECT_EQ(guide->text->getString(), breakIntoLines(getStringById(54), 2));
}

TEST_F(Guide, JourneyGuideUndimsUntilAWorkerStepDimsAgain) {
  engine::Node* target = addNode({200, 300});
  // The step itself has to make its target visible.
  target->setVisible(false);
  ASSERT_EQ(guide->tryShowJourneyGuide(target), 1);
  EXPECT_TRUE(target->isVisible());
  EXPECT_EQ(guide->getDimAlpha(), 0);
  EXPECT_EQ(guide->tapCatcher->getTag(), 8);
  // The catcher is scaled far past the screen, so a tap away from the target counts too.
  EXPECT_FLOAT_EQ(guide->tapCatcher->getScaleX(), 100);
  EXPECT_EQ(GameAsiaJourney::getGuideBuilding(), 1);
  EXPECT_EQ(guide->text->getString(), breakIntoLines("Welcome to the Asia Journey!", 2));
  setIntSetting("monthly_guide", 1);
  ASSERT_EQ(guide->tryShowMonthlyPassGuideStep2(addNode({300, 300})), 1);
  // This step leaves the dimming as it finds it, so the journey guide's 0 is still there. The
  // merge order step then sets it back to 200.
  EXPECT_EQ(guide->getDimAlpha(), 0);
  ASSERT_EQ(guide->tryShowMergeOrderGuide(addNode({300, 300})), 1);
  EXPECT_EQ(guide->getDimAlpha(), 200);
}

TEST_F(Guide, TextsComeFromTheirTables) {
  struct Case {
    const char* what;
    std::function<int(LayerGuide&, engine::Node*)> step;
    std::string text;
  };
  // The sale must be running, or the treasure express step would return 0.
  LayerTreasureExpressSale::endTime = getNowSecs() + 100;
  const Case cases[] = {
      {"the first bubble guide",
       [](LayerGuide& g, engine::Node* n) { return g.tryShowBubbleGuide(n, nullptr, nullptr); },
       breakIntoLines(getStringById(153), 2)},
      {"treasure express", [](LayerGuide& g, engine::Node* n) { return g.tryShowTreasureExpressGuide(n); },
       breakIntoLines("The treasure express is here: tap it!", 2)},
      {"the build button", [](LayerGuide& g, engine::Node* n) { return g.tryShowHomeBuildGuide(n); },
       breakIntoLines(getStringById(294), 2)},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.step(*guide, addNode({200, 300})), 1) << c.what;
    // An absent string would be empty on both sides and the comparison below would pass, so the
    // expected text is checked first.
    EXPECT_FALSE(c.text.empty()) << c.what;
    EXPECT_EQ(guide->text->getString(), c.text) << c.what;
  }
}

TEST_F(Guide, TallScreenMovesTheTextOfTallSteps) {
  setTallScreen(1);
  setIntSetting("monthly_guide", 0);
  ASSERT_EQ(guide->tryShowJourneyGuide(addNode({200, 300})), 1);
  // The tall screen adds 80 to the usual 640.
  EXPECT_FLOAT_EQ(guide->textPanel->getPositionY(), 720);
  // The first show has marked the journey guide as done, so it is reopened for the second one.
  GameAsiaJourney::setGuideBuilding(0);
  setTallScreen(0);
  ASSERT_EQ(guide->tryShowJourneyGuide(addNode({200, 300})), 1);
  EXPECT_FLOAT_EQ(guide->textPanel->getPositionY(), 640);
}

TEST_F(Guide, StreakGuideShowsAFreshStreakBesideItsText) {
  engine::Node* target = addNode({200, 300});
  guide->tryShowStreakGuide(target);
  EXPECT_EQ(getIntSetting("streak_guide", 0), 1);
  ASSERT_TRUE(guide->isVisible());
  engine::Node* copyNode = guide->getChildByName(LayerGuide::kCopyName);
  ASSERT_NE(copyNode, nullptr);
  // This copy stands at the target itself, unlike the still picture of the other steps.
  EXPECT_EQ(copyNode->getPosition(), Vec2(200, 300));
  EXPECT_EQ(guide->tapCatcher->getTag(), 2);
  EXPECT_FLOAT_EQ(guide->tapCatcher->getScaleX(), 100);
  EXPECT_EQ(guide->getChildByName(LayerGuide::kFingerName)->getPosition(), Vec2(200, 230));
  guide->setVisible(false);
  // The call returns no result, so visibility alone tells whether the step ran.
  guide->tryShowStreakGuide(target);
  EXPECT_FALSE(guide->isVisible()) << "once only";
}

TEST_F(Guide, LevelQuestGuideShowsFromLevel20) {
  // Level 20 is the lowest that shows the quest guide; the test of failing conditions covers a
  // level below it.
  LevelStore::setCurrentLevel(20);
  EXPECT_EQ(guide->tryShowLevelQuestGuide(addNode({200, 300})), 1);
  EXPECT_EQ(getIntSetting("level_quest", 0), 1);
  EXPECT_EQ(guide->text->getString(), breakIntoLines(getStringById(61), 3));
}

TEST_F(Guide, MissingCsvRowShowsAnEmptyTextAndSaysSo) {
  // The capture has to exist before the lookup, or the message would be missed.
  testing_support::LogCapture log;
  EXPECT_EQ(guideText({"painter_flower_sale.csv", 99}), "");
  EXPECT_TRUE(log.contains("row 99 of painter_flower_sale.csv is missing or empty"));
  // Row 7 of the same table is found, so the empty text above is due to the row and not to the
  // table.
  EXPECT_EQ(guideText({"painter_flower_sale.csv", 7}), "Tap to open the jigsaw!");
}

}  // namespace
