// The inbox: the stored mail list, the inbox popup and its rows.
#include "game/home/layer_mailbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/system/audio.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_clock.h"
#include "game/core/localized_text.h"
#include "game/core/settings.h"
#include "game/home/item_coins.h"
#include "game/home/mail.h"
#include "game/home/node_mail_row.h"
#include "tests/support/engine_fixture.h"

namespace {

constexpr auto kEnded = engine::ui::TouchEventType::ENDED;
// Numbers by which childBySlot finds the parts of the mail panel.
constexpr int kSlotClaim = 2424;
constexpr int kSlotDelete = 3282;
constexpr int kSlotTitle = 1080;

// The fallback text tells a key that was not written from one that holds an empty list, which is
// stored as "".
std::string stored() { return getStringSetting(kMailsKey, "<none>"); }

class Mailbox : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The titles are compared with texts from getStringById, so the table has to be loaded before
    // an inbox is built.
    loadLanguageTable();
    // The list is static and would carry mails over from another test.
    LayerMailbox::mails.clear();
    scene = runScene();
    // The time is read once, so mail texts built at different points of a test agree to the second
    // and can be compared as strings.
    now = getNowSecs();
    engine::NotificationCenter::getInstance()->addObserver(this, kNotificationMailChanged,
                                                           [this](engine::Ref*) { ++mailChanges; });
  }
  void TearDown() override {
    LayerMailbox::mails.clear();
    engine::Director::getInstance()->reset();
    engine::NotificationCenter::getInstance()->reset();
    EngineFixture::TearDown();
  }
  // The order matters: the text is stored first, then the list in memory is emptied, and only then
  // is the popup created, so that it reads its mails from the new text and not from a list loaded
  // before.
  LayerMailbox* open(const std::string& text) {
    setStringSetting(kMailsKey, text);
    LayerMailbox::mails.clear();
    LayerMailbox* inbox = LayerMailbox::create();
    scene->addChild(inbox, 0, "LayerInbox");
    return inbox;
  }
  // Builds one stored mail as rank, coins, claimed flag and time, joined by stars. With now at
  // 1000, mail(3, 1500, false, 100) gives "3*1500*0*900". The age is counted back from now, so a
  // larger age means an older mail.
  std::string mail(int rank, int coins, bool claimed, std::int64_t age) const {
    return std::to_string(rank) + "*" + std::to_string(coins) + "*" + (claimed ? "1" : "0") + "*" +
           std::to_string(now - age);
  }
  // The touch goes straight to the inbox, so a button that is hidden at the moment can be pressed
  // too. A missing button ends only this helper, not the test that called it.
  static void press(LayerMailbox* inbox, int slot) {
    engine::Node* button = childBySlot(inbox->mailPanel(), slot);
    ASSERT_NE(button, nullptr);
    inbox->onTouch(button, kEnded);
  }
  // A missing label gives an empty title, so the comparison in the test fails instead of a null
  // pointer being followed.
  static std::string title(LayerMailbox* inbox) {
    auto* label = dynamic_cast<engine::ui::Text*>(childBySlot(inbox->mailPanel(), kSlotTitle));
    if (label == nullptr) return "";
    return label->getString();
  }
  static std::vector<bool> selection(LayerMailbox* inbox) {
    std::vector<bool> out;
    for (const auto& row : inbox->rows()) out.push_back(row->isSelected());
    return out;
  }

  engine::Scene* scene = nullptr;
  std::int32_t now = 0;
  int mailChanges = 0;
};

}  // namespace

TEST(MailText, ReadsWholeGroupsOfFourAndWritesThemBack) {
  struct Case {
    const char* text;
    std::vector<Mail> mails;
  };
  // Four fields make one mail and a shorter rest is dropped: nine fields give two mails, three
  // give none. Fields are read leniently: "12abc" counts as 12, while letters, an empty field or a
  // number too large for the type count as 0. For the claimed flag, any of these means false and 7
  // means true.
  const Case cases[] = {
      {"", {}},
      {"3*1500*0*100", {{3, 1500, false, 100}}},
      {"1*2*x*4", {{1, 2, false, 4}}},
      {"1*2*7*4", {{1, 2, true, 4}}},
      {"a*b*c*d", {{0, 0, false, 0}}},
      {"1*2*3", {}},
      {"1*2*0*4*5*6*0*8*9", {{1, 2, false, 4}, {5, 6, false, 8}}},
      {"***", {{0, 0, false, 0}}},
      {"99999999999*-5*0*12abc", {{0, -5, false, 12}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseMails(c.text, 1000), c.mails);
  }
  EXPECT_EQ(formatMails({}), "");
  EXPECT_EQ(formatMails({{3, 1500, true, 100}, {1, 900, false, 7}}), "3*1500*1*100*1*900*0*7");
}

TEST(MailText, ClaimedMailsExpireAfterThirtyOneDaysUnclaimedNever) {
  constexpr std::int32_t kNow = 828100800;
  struct Case {
    bool claimed;
    std::int64_t age;
    bool kept;
  };
  // The limit is 31 * 86400 = 2678400 s. A claimed mail of exactly that age is gone, and one a
  // second younger stays. A negative age is a mail dated in the future, which is kept.
  const Case cases[] = {
      {true, 2678399, true},  {true, 2678400, false},   {true, -86400, true},
      {false, 2678400, true}, {false, 800000000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.claimed) + " aged " + std::to_string(c.age));
    // The age has 64 bits, so the subtraction does too. The oldest row gives 828100800 - 800000000
    // = 28100800, which fits the 32-bit time of a mail.
    const Mail m{2, 10, c.claimed, static_cast<std::int32_t>(kNow - c.age)};
    EXPECT_EQ(parseMails(formatMails({m}), kNow).size(), c.kept ? 1u : 0u);
  }
  // A mail aged far back on the game clock does not wrap into the future.
  EXPECT_TRUE(parseMails(formatMails({{1, 1, true, -2000000000}}), 2000000000).empty());
}

TEST_F(Mailbox, LoadsOnFirstUseAndDroppedMailsLeaveTheStoreAtTheNextSave) {
  // The first mail is claimed and exactly at the age limit, so it is dropped when the list is
  // read. The second is unclaimed and stays.
  setStringSetting(kMailsKey, mail(1, 100, true, 2678400) + "*" + mail(2, 200, false, 5));
  // No popup exists here: asking for the count is what loads the list, which SetUp left empty.
  EXPECT_EQ(LayerMailbox::getUnreadMailCount(), 1);
  ASSERT_EQ(LayerMailbox::mails.size(), 1u) << "the expired claimed mail is dropped at load";
  EXPECT_EQ(stored().substr(0, 2), "1*") << "and stays stored until the next save";
  // Adding a mail writes the whole list in memory back, and only this removes the expired mail
  // from the setting.
  LayerMailbox::addMail(4, 400, now);
  EXPECT_EQ(stored(), mail(2, 200, false, 5) + "*" + mail(4, 400, false, 0));
  EXPECT_EQ(LayerMailbox::getUnreadMailCount(), 2);
}

TEST_F(Mailbox, AnEmptyListShowsTheEmptyPanel) {
  LayerMailbox* inbox = open("");
  // Both panels are present whatever the list holds; the number of mails decides only which one is
  // visible.
  ASSERT_NE(inbox->emptyPanel(), nullptr);
  ASSERT_NE(inbox->mailPanel(), nullptr);
  EXPECT_TRUE(inbox->emptyPanel()->isVisible());
  EXPECT_FALSE(inbox->mailPanel()->isVisible());
  EXPECT_TRUE(inbox->rows().empty());
}

TEST_F(Mailbox, TheListGrowsFromFourMails) {
  struct Case {
    int mails;
    float height;
  };
  // Up to three mails keep the fixed height of 419. From four on it is 110 * 0.83 = 91.3 per row
  // plus 10: 4 * 91.3 + 10 = 375.2 and 6 * 91.3 + 10 = 557.8.
  for (const Case& c : {Case{1, 419}, Case{3, 419}, Case{4, 375.2f}, Case{6, 557.8f}}) {
    SCOPED_TRACE(c.mails);
    std::string text;
    // The star between two mails is the same as the one between fields, so the reader can tell
    // mails apart only by counting in fours.
    for (int i = 0; i < c.mails; ++i) text += (i ? "*" : "") + mail(i + 1, 100, false, 0);
    LayerMailbox* inbox = open(text);
    ASSERT_NE(inbox->list(), nullptr);
    EXPECT_NEAR(inbox->list()->getInnerContainerSize().height, c.height, 0.01);
    ASSERT_EQ(inbox->rows().size(), static_cast<std::size_t>(c.mails));
    // The first row sits 10 below the top and each further one 91.3 lower. For six mails the last
    // is at 557.8 - 456.5 - 10 = 91.3.
    EXPECT_NEAR(inbox->rows().back()->getPositionY(), c.height - (c.mails - 1) * 110 * 0.83f - 10, 0.01);
    std::vector<bool> expected(static_cast<std::size_t>(c.mails), false);
    // A freshly opened inbox has its first mail selected.
    expected[0] = true;
    EXPECT_EQ(selection(inbox), expected);
    inbox->removeFromParent();
  }
}

TEST_F(Mailbox, TitleCarriesTheRankWithAnEnglishSuffix) {
  LayerMailbox* inbox = open(mail(3, 1500, false, 0));
  EXPECT_EQ(title(inbox), breakIntoLines(getStringById(541) + " 3th " + getStringById(542), 4));
  inbox->removeFromParent();
  // The inbox is opened again after the switch so that its title is built in the new language. The
  // expected parts are also looked up after it. Here the rank stands without a suffix.
  setLanguage(2);
  inbox = open(mail(3, 1500, false, 0));
  EXPECT_EQ(title(inbox), breakIntoLines(getStringById(541) + " 3 " + getStringById(542), 4));
}

TEST_F(Mailbox, RowsShowTheAgeInDaysAndTheClaimedLook) {
  // Days are cut, not rounded: two days and 5 s show as 2D, and 86399 s, one second short of a
  // day, as 0D.
  LayerMailbox* inbox = open(mail(3, 1500, false, 86400 * 2 + 5) + "*" + mail(1, 900, true, 86399));
  ASSERT_EQ(inbox->rows().size(), 2u);
  const NodeMailRow* unclaimed = inbox->rows()[0].get();
  const NodeMailRow* claimed = inbox->rows()[1].get();
  auto* age = dynamic_cast<engine::ui::Text*>(unclaimed->ageLabel());
  ASSERT_NE(age, nullptr);
  EXPECT_EQ(age->getString(), "2D");
  EXPECT_EQ(dynamic_cast<engine::ui::Text*>(claimed->ageLabel())->getString(), "0D");
  EXPECT_EQ(age->getTextColor(), engine::Color4B(195, 116, 54, 255));
  EXPECT_EQ(dynamic_cast<engine::ui::Text*>(claimed->ageLabel())->getTextColor(), engine::Color4B(131, 131, 131, 255));
  // Both rows own the grey seal, so its visibility and not its presence marks a claimed mail.
  ASSERT_NE(unclaimed->greySeal(), nullptr);
  EXPECT_FALSE(unclaimed->greySeal()->isVisible());
  EXPECT_TRUE(claimed->greySeal()->isVisible());
}

TEST_F(Mailbox, ClaimStoresTheMailWithItsCoinsOnce) {
  const int before = ItemCoins::getCoins();
  LayerMailbox* inbox = open(mail(3, 1500, false, 0) + "*" + mail(1, 900, false, 0));
  press(inbox, kSlotClaim);
  // No frame has run since the press: the claimed flag and the coins are already stored, and the
  // flight that follows is only for show.
  EXPECT_EQ(stored(), mail(3, 1500, true, 0) + "*" + mail(1, 900, false, 0));
  EXPECT_EQ(mailChanges, 1);
  EXPECT_EQ(selection(inbox), (std::vector<bool>{false, false})) << "every row redraws unselected";
  EXPECT_FALSE(childBySlot(inbox->mailPanel(), kSlotClaim)->isVisible());
  EXPECT_TRUE(childBySlot(inbox->mailPanel(), kSlotDelete)->isVisible());
  EXPECT_EQ(ItemCoins::getCoins(), before + 1500) << "stored with the claimed mail";
  // Three seconds at 60 frames each give the flight time to end, so that a payment on landing
  // would be seen.
  tick(60 * 3);
  EXPECT_EQ(ItemCoins::getCoins(), before + 1500) << "the flight pays nothing more";
  // A second claim of the same mail pays nothing.
  press(inbox, kSlotClaim);
  // The claim button is hidden by now, but press reaches onTouch all the same, so it is the
  // claimed flag that has to stop a second payment.
  tick(60 * 3);
  EXPECT_EQ(ItemCoins::getCoins(), before + 1500);
}

TEST_F(Mailbox, AFlightCutShortByANewScenePaysTheRest) {
  const int before = ItemCoins::getCoins();
  LayerMailbox* inbox = open(mail(3, 1500, false, 0));
  press(inbox, kSlotClaim);
  // Two frames leave the coin flight under way when the new scene takes the place of the one
  // holding the inbox. The sum must still be exact, with nothing lost and nothing paid twice.
  tick(2);
  runScene();
  tick(2);
  EXPECT_EQ(ItemCoins::getCoins(), before + 1500);
}

TEST_F(Mailbox, DeleteRemovesOneEqualMailAndKeepsTheSelectionInside) {
  // The last two mails are equal in all four fields, so a removal of everything that matches would
  // take both.
  LayerMailbox* inbox = open(mail(1, 10, true, 0) + "*" + mail(2, 20, true, 0) + "*" + mail(2, 20, true, 0));
  // The last index is chosen because it no longer exists after the deletion: with two mails left,
  // 2 has to drop to 1.
  inbox->select(2);
  press(inbox, kSlotDelete);
  EXPECT_EQ(stored(), mail(1, 10, true, 0) + "*" + mail(2, 20, true, 0)) << "one of the two equal mails goes";
  EXPECT_EQ(mailChanges, 1);
  EXPECT_EQ(inbox->selectedIndex(), 1) << "the new last mail is selected";
  ASSERT_EQ(inbox->rows().size(), 2u);
  EXPECT_EQ(selection(inbox), (std::vector<bool>{false, true}));
  // The first of these two presses leaves one mail and the second none. The index then becomes -1,
  // as there is nothing to select, and the empty panel takes over.
  press(inbox, kSlotDelete);
  press(inbox, kSlotDelete);
  EXPECT_EQ(stored(), "");
  EXPECT_EQ(inbox->selectedIndex(), -1);
  EXPECT_TRUE(inbox->emptyPanel()->isVisible());
  EXPECT_FALSE(inbox->mailPanel()->isVisible());
}

TEST_F(Mailbox, ClaimOrDeleteOutsideTheListOnlyPlaysTheSound) {
  const std::string text = mail(1, 10, false, 0);
  LayerMailbox* inbox = open(text);
  const int before = ItemCoins::getCoins();
  // With one mail only index 0 is valid. The three values lie below the list, directly behind its
  // end and far behind it.
  for (int index : {-1, 1, 7}) {
    SCOPED_TRACE(index);
    inbox->select(index);
    engine::Audio::getInstance()->clearRecord();
    for (int slot : {kSlotClaim, kSlotDelete}) press(inbox, slot);
    // One sound for each of the two buttons; the record was emptied just before.
    EXPECT_EQ(engine::Audio::getInstance()->played().size(), 2u);
    EXPECT_EQ(stored(), text);
    EXPECT_EQ(mailChanges, 0);
  }
  // The wait would bring out a payment that arrives late, after a flight.
  tick(60 * 3);
  EXPECT_EQ(ItemCoins::getCoins(), before);
}

TEST_F(Mailbox, TappingARowSelectsItsMail) {
  LayerMailbox* inbox = open(mail(3, 1500, false, 0) + "*" + mail(1, 900, true, 0));
  ASSERT_EQ(inbox->rows().size(), 2u);
  tick();
  // The button belongs to the row and is looked up below the row's first child, not in the mail
  // panel where press searches.
  engine::Node* button = childBySlot(inbox->rows()[1]->getChildren().front(), 385);
  ASSERT_NE(button, nullptr);
  tapCentre(button);
  EXPECT_EQ(inbox->selectedIndex(), 1);
  EXPECT_EQ(selection(inbox), (std::vector<bool>{false, true}));
  EXPECT_TRUE(childBySlot(inbox->mailPanel(), kSlotDelete)->isVisible()) << "the claimed mail shows its delete button";
}
