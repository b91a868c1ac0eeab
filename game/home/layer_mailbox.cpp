/*
 * Shows the stored mails and lets the player claim or delete the selected one. The class-wide list
 * is the data, selected_ is an index into it, and refresh draws both. Claiming and deleting follow
 * one pattern: change the list, save it, redraw, and post a notification for listeners elsewhere.
 * Since the list is shared and outlives the popup, the static functions work without one open, and
 * they load the stored mails when they find the list empty.
 */
#include "game/home/layer_mailbox.h"

#include <algorithm>
#include <string>

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/layout/timeline.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_bmfont.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_clock.h"
#include "game/core/localized_text.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/coin_counter_target.h"
#include "game/home/item_coins.h"
#include "game/home/node_mail_row.h"
#include "game/play/popup_layout.h"

std::vector<Mail> LayerMailbox::mails;

namespace {

constexpr int kSlotLayout = 3266;
constexpr int kSlotClose = 290;
constexpr int kSlotEmptyPanel = 3272;
constexpr int kSlotMailPanel = 3273;
constexpr int kSlotEmptyText = 3274;
constexpr int kSlotHeading = 3275;
constexpr int kSlotList = 323;
constexpr int kSlotTitle = 1080;
constexpr int kSlotClaimedLabel = 1649;
constexpr int kSlotAmount = 3279;
constexpr int kSlotClaimedPanel = 3280;
constexpr int kSlotClaim = 2424;
constexpr int kSlotDelete = 3282;
constexpr int kSlotDeleteCaption = 300;
constexpr int kTextDelete = 539;
constexpr int kTextHeading = 540;
constexpr int kTextTitleStart = 541;
constexpr int kTextTitleEnd = 542;
constexpr int kTextEmpty = 544;
constexpr int kTextClaim = 545;
constexpr int kTextClaimed = 546;
constexpr int kEmptyLines = 2;
constexpr int kTitleLines = 4;
constexpr int kTagClose = 0;
constexpr int kTagClaim = 1;
constexpr int kTagDelete = 2;
constexpr const char* kTextChild = "Text";
constexpr const char* kTouchSound = "bd_she_profile";

// The list's inner size: fixed up to three mails, growing from four.
constexpr float kListWidth = 225;
constexpr float kListFixedHeight = 419;
constexpr std::size_t kScrollingMails = 4;
constexpr float kListMargin = 10;
constexpr float kRowX = 7;

// The coins leave the amount label from this point of it.
const engine::Vec2 kCoinsFrom(50, 50);

void setTextOf(engine::Node* node, int textId, int lines) {
  auto* text = dynamic_cast<engine::ui::Text*>(node);
  if (text == nullptr) return;
  if (lines > 1)
    setLocalizedTextLines(text, textId, lines);
  else
    setLocalizedText(text, textId);
}

void showNode(engine::Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

// The sign is tested before the cast, because -1 would turn into a huge unsigned index. selected_
// does become -1 when the last mail is deleted.
bool isInside(int index) { return index >= 0 && static_cast<std::size_t>(index) < LayerMailbox::mails.size(); }

}  // namespace

LayerMailbox* LayerMailbox::create() { return engine::createAutoreleased<LayerMailbox>(); }

void LayerMailbox::loadMails() { mails = parseMails(getStringSetting(kMailsKey, ""), getNowSecs()); }

void LayerMailbox::saveMails() { setStringSetting(kMailsKey, formatMails(mails)); }

void LayerMailbox::addMail(int rank, int coins, int time) {
  // An empty list may only mean that nothing has been loaded yet. Saving without this load would
  // replace the stored mails with the new one alone.
  if (mails.empty()) loadMails();
  mails.push_back(Mail{rank, coins, false, time});
  saveMails();
}

int LayerMailbox::getUnreadMailCount() {
  if (mails.empty()) loadMails();
  return static_cast<int>(std::count_if(mails.begin(), mails.end(), [](const Mail& m) { return !m.claimed; }));
}

Mail LayerMailbox::mailAt(int index) { return isInside(index) ? mails[static_cast<std::size_t>(index)] : Mail{}; }

bool LayerMailbox::init() {
  if (!engine::Layer::init()) return false;
  root_ = openPopup(this, kSlotLayout, timeline_);
  engine::Node* panel = popupPanel(root_.get());
  emptyPanel_ = childBySlot(panel, kSlotEmptyPanel);
  mailPanel_ = childBySlot(panel, kSlotMailPanel);
  engine::Node* mail = mailPanel_.get();
  list_ = dynamic_cast<engine::ui::ScrollView*>(childBySlot(mail, kSlotList));
  title_ = childBySlot(mail, kSlotTitle);
  claimedLabel_ = childBySlot(mail, kSlotClaimedLabel);
  amount_ = childBySlot(mail, kSlotAmount);
  claimedPanel_ = childBySlot(mail, kSlotClaimedPanel);

  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  bindPopupButton(panel, kSlotClose, kTagClose, handler);
  claimButton_ = bindPopupButton(mail, kSlotClaim, kTagClaim, handler);
  deleteButton_ = bindPopupButton(mail, kSlotDelete, kTagDelete, handler);

  setTextOf(childBySlot(emptyPanel_.get(), kSlotEmptyText), kTextEmpty, kEmptyLines);
  setTextOf(childBySlot(mail, kSlotHeading), kTextHeading, 1);
  if (claimedPanel_) setTextOf(claimedPanel_->getChildByName(kTextChild), kTextClaimed, 1);
  setSlotCaption(mail, kSlotClaim, kTextClaim);
  setSlotCaption(deleteButton_.get(), kSlotDeleteCaption, kTextDelete);

  if (list_) {
    // Clears the children that come with the layout, so that the list holds just the rows made by
    // rebuildRows.
    list_->removeAllChildrenWithCleanup(true);
    list_->setScrollBarWidth(0);
  }
  selected_ = 0;
  if (mails.empty()) loadMails();
  refresh();
  return true;
}

// The index is not checked. One outside the list shows an all-zero mail, and claiming or deleting
// then does nothing.
void LayerMailbox::select(int index) {
  selected_ = index;
  refresh();
}

void LayerMailbox::rebuildRows() {
  // Rows leave the scroll list before the references are dropped; clearing rows_ alone would leave
  // the old nodes on screen, still held by their parent.
  for (const auto& row : rows_) row->removeFromParent();
  rows_.clear();
  const std::size_t n = mails.size();
  const float height =
      n >= kScrollingMails ? static_cast<float>(n) * kRowStep * kRowScale + kListMargin : kListFixedHeight;
  if (list_) list_->setInnerContainerSize(engine::Size(kListWidth, height));
  for (std::size_t i = 0; i < n; ++i) {
    const int index = static_cast<int>(i);
    NodeMailRow* row = NodeMailRow::create();
    if (row == nullptr) continue;
    row->setOwner(this, index);
    row->setScale(kRowScale);
    row->refresh(index == selected_);
    // Rows are placed from the top down, 91.3 apart (110 * 0.83). Five mails give a height of
    // 466.5, with the first row at y 456.5 and the fifth at 91.3.
    row->setPosition(kRowX, height - static_cast<float>(i) * kRowStep * kRowScale - kListMargin);
    if (list_) list_->addChild(row);
    rows_.emplace_back(row);
  }
}

void LayerMailbox::refresh() {
  const bool empty = mails.empty();
  showNode(emptyPanel_.get(), empty);
  showNode(mailPanel_.get(), !empty);
  // The rows and the right side keep their old content here, as the panel that holds them is
  // hidden.
  if (empty) return;

  // Rows are rebuilt only when the number of mails has changed. Selecting or claiming keeps the
  // number, so the existing rows are just redrawn.
  if (rows_.size() != mails.size()) {
    rebuildRows();
  } else {
    for (const auto& row : rows_) row->refresh(row->index() == selected_);
  }

  const Mail m = mailAt(selected_);
  // Rank 7 gives " 7th " between the two texts in language 0 and " 7 " in the others.
  const std::string title = getStringById(kTextTitleStart) + " " + std::to_string(m.rank) +
                            (getLanguage() == 0 ? "th " : " ") + getStringById(kTextTitleEnd);
  if (auto* label = dynamic_cast<engine::ui::Text*>(title_.get())) setFittedTextLines(label, title, kTitleLines);
  showNode(claimedLabel_.get(), m.claimed);
  if (auto* amount = dynamic_cast<engine::ui::TextBMFont*>(amount_.get()))
    amount->setString(CsvText::formatThousands(m.coins));
  // Claim and delete exclude each other: an unclaimed mail offers only the claim, a claimed one
  // only the deletion.
  showNode(claimButton_.get(), !m.claimed);
  showNode(deleteButton_.get(), m.claimed);
  showNode(claimedPanel_.get(), m.claimed);
}

void LayerMailbox::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  const auto* button = dynamic_cast<engine::Node*>(sender);
  if (button == nullptr) return;
  switch (button->getTag()) {
    case kTagClose:
      closing_ = true;
      closePopup(this, timeline_.get());
      break;
    case kTagClaim:
      playSound(kTouchSound, false);
      claimSelected();
      break;
    case kTagDelete:
      playSound(kTouchSound, false);
      deleteSelected();
      break;
    default: break;
  }
}

void LayerMailbox::claimSelected() {
  if (!isInside(selected_)) return;
  Mail& mail = mails[static_cast<std::size_t>(selected_)];
  // Together with setting the flag before the coins are added, this keeps a mail from paying
  // twice.
  if (mail.claimed) return;
  mail.claimed = true;
  const int coins = mail.coins;
  // The claimed mail and its coins are stored together; the coins then fly
  // over the running scene (the home scene the inbox opened on) to show them.
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  // The start point is taken in world space and converted to the scene's own space below. Without
  // an amount label it is the origin.
  const engine::Vec2 from = amount_ ? amount_->convertToWorldSpace(kCoinsFrom) : engine::Vec2();
  engine::KeyValueStore::getInstance()->transaction([&] {
    saveMails();
    ItemCoins::addCoinsAndFly(scene, scene ? scene->convertToNodeSpace(from) : from, coinCounterTarget(scene), coins);
  });
  refresh();
  // Posted after the save and the flag, so that a listener asking for the unread count gets the
  // lower number.
  engine::NotificationCenter::getInstance()->postNotification(kNotificationMailChanged);
}

void LayerMailbox::deleteSelected() {
  // Covers the empty list, where selected_ may be 0 or -1. The claimed flag is not tested here;
  // refresh shows the delete button for claimed mails only.
  if (!isInside(selected_)) return;
  const Mail chosen = mails[static_cast<std::size_t>(selected_)];
  // The mail is looked up by value, so among equal mails the first one is erased.
  const auto it = std::find(mails.begin(), mails.end(), chosen);
  if (it != mails.end()) mails.erase(it);
  saveMails();
  engine::NotificationCenter::getInstance()->postNotification(kNotificationMailChanged);
  // The index normally stays, which selects the mail that moved up into the gap. Deleting the last
  // of three moves it from 2 to 1, and deleting the only mail makes it -1.
  if (static_cast<std::size_t>(selected_) >= mails.size()) selected_ = static_cast<int>(mails.size()) - 1;
  refresh();
}
