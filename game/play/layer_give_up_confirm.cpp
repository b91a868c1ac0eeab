/*
 * Asks once more before a level is lost, with a row of what was collected in it. init first counts
 * the items above 0, then places their layouts side by side and schedules a mark over each one. A
 * release on either button starts the closing frames and the delayed removal, then leads to the
 * lost popup or back to the continue offer. The board is only passed through to whichever of them
 * opens.
 */
#include "game/play/layer_give_up_confirm.h"

#include <array>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/text.h"
#include "game/core/button_press.h"
#include "game/core/layout_math.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/node_magic_pair_tickets.h"
#include "game/events/timed/node_wish_wheel_tickets.h"
#include "game/home/item_level_quest.h"
#include "game/home/item_star_meter.h"
#include "game/merge/node_merge_ticket_counter.h"
#include "game/play/layer_level_lost_popup.h"
#include "game/play/layer_quit_level_confirm.h"
#include "game/play/popup_layout.h"
#include "game/shop/treasure_express_ticket.h"

namespace {

constexpr int kSlotLayout = 3242;
constexpr int kSlotClose = 290;
constexpr int kSlotMessage = 1080;
constexpr int kSlotRow = 3249;
constexpr int kSlotKeepPlaying = 410;
constexpr int kSlotQuestPictureHolder = 96;
constexpr int kSlotQuestPicture = 224;
constexpr int kSlotLostMark = 3265;
constexpr int kTextMessage = 99;
constexpr int kTextKeepPlaying = 100;
constexpr int kMessageLines = 2;
constexpr int kTagGiveUp = 0;
constexpr int kTagKeepPlaying = 1;
constexpr int kItemSpacing = 100;
constexpr int kOpenLastFrame = 135;
constexpr int kItemLastFrame = 59;
constexpr int kCloseFirstFrame = 215;
constexpr int kCloseLastFrame = 235;
constexpr float kLostMarkDelay = 0.76667f;
constexpr float kRemoveDelay = 0.33333334f;
constexpr float kQuestIconScale = 0.5f;
constexpr const char* kLosePopupName = "LayerLose";

// One item of the row: its layout slot and the count of the running level.
struct RowItem {
  // The name-table slot of the item's layout, which also tells the quest item from the others in
  // init.
  int layoutSlot;
  int count;
};

}  // namespace

LayerGiveUpConfirm* LayerGiveUpConfirm::create() { return engine::createAutoreleased<LayerGiveUpConfirm>(); }

// Reads class statics only, so an opener can ask before it creates the popup. Stars are shown in
// the row by init but are left out here: a level with 3 stars and no tickets or quest items gives
// false.
bool LayerGiveUpConfirm::hasProgressToLose() {
  return NodeMergeTicketCounter::levelTickets > 0 || NodeMagicPairTickets::levelTickets > 0 ||
         ItemLevelQuest::pendingCount > 0 || NodeWishWheelTickets::levelTickets > 0 ||
         TreasureExpressTicket::levelTickets > 0;
}

bool LayerGiveUpConfirm::init() {
  if (!engine::Layer::init()) return false;
  playSound("bd_ime_overhead", false);
  const std::string file = getNameById(kSlotLayout);
  root_ = addPopupLayout(this, file, nullptr);
  if (root_) {
    // The timeline is made here rather than by addPopupLayout so that opening plays frames 0 to
    // 135 alone; the closing frames 215 to 235 belong to onButtonTouch.
    timeline_ = engine::LayoutReader::createTimeline(file);
    if (timeline_) {
      timeline_->runOn(root_.get());
      timeline_->play(0, kOpenLastFrame, false);
    }
  }
  engine::Node* panel = popupPanel(root_.get());
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); };
  // The close button carries the give-up tag: closing this popup gives the level up, and only the
  // other button keeps the player in it.
  bindPopupButton(panel, kSlotClose, kTagGiveUp, handler);
  bindPopupButton(panel, kSlotKeepPlaying, kTagKeepPlaying, handler);
  setSlotCaption(panel, kSlotKeepPlaying, kTextKeepPlaying);
  if (auto* message = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotMessage)))
    setLocalizedTextLines(message, kTextMessage, kMessageLines);

  // The order here is the order in the row. The quest has to stay first, since the picture code
  // below recognises it by items[0].
  const std::array<RowItem, 6> items{{{3250, ItemLevelQuest::pendingCount},
                                      {3254, NodeMagicPairTickets::levelTickets},
                                      {3256, ItemStarMeter::getStars()},
                                      {3258, NodeMergeTicketCounter::levelTickets},
                                      {3260, NodeWishWheelTickets::levelTickets},
                                      {3262, TreasureExpressTicket::levelTickets}}};
  int shown = 0;
  // The total is needed before the first item is placed, because a position depends on both the
  // index and the number of items. Counts of 2, 0, 5, 0, 0, 1 give 3 items, at indexes 0, 1 and 2.
  for (const RowItem& item : items) shown += item.count > 0 ? 1 : 0;
  engine::Node* row = childBySlot(panel, kSlotRow);
  if (!row) return true;
  const engine::Vec2 origin(0, 0);
  for (const RowItem& item : items) {
    if (item.count <= 0) continue;
    const std::string itemFile = getNameById(item.layoutSlot);
    engine::Node* node = engine::LayoutReader::createNode(itemFile);
    if (!node) continue;
    const engine::Vec2 at = getRowSlotPosition(origin, shownItems, shown, kItemSpacing);
    node->setPosition(at);
    row->addChild(node);
    // Counted after the layout has loaded, so an item without a layout takes no index and the next
    // one moves into its place.
    ++shownItems;
    const std::string questIcon = ItemLevelQuest::getTargetIconPath();
    // Puts the current quest target's icon on the quest item; with an empty path the picture from
    // the layout stays.
    if (item.layoutSlot == items[0].layoutSlot && !questIcon.empty())
      if (auto* picture = dynamic_cast<engine::Sprite*>(
              childBySlot(childBySlot(node, kSlotQuestPictureHolder), kSlotQuestPicture))) {
        picture->setSpriteFrame(questIcon);
        picture->setScale(kQuestIconScale);
      }
    if (auto* text = node->getChildByName<engine::ui::Text>("Text")) text->setString("x" + std::to_string(item.count));
    if (engine::Timeline* own = engine::LayoutReader::createTimeline(itemFile)) {
      own->runOn(node);
      own->play(0, kItemLastFrame, false);
    }
    // The callback runs after init has returned, so it captures the position by value and a
    // counted reference to the row. The delay is the same for each item, so the marks appear
    // together.
    engine::RefPtr<engine::Node> rowRef = row;
    row->runAction(engine::Sequence::create(
        engine::DelayTime::create(kLostMarkDelay), engine::CallFunc::create([rowRef, at] {
          if (engine::Node* mark = engine::LayoutReader::createNode(getNameById(kSlotLostMark))) {
            mark->setPosition(at);
            rowRef->addChild(mark);
          }
        })));
  }
  return true;
}

void LayerGiveUpConfirm::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || chosen_) return;
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (!node) return;
  // Set before anything is opened, so a tap on the other button during the closing frames cannot
  // open a second popup.
  chosen_ = true;
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
  playSound("bd_bla_object", false);
  if (node->getTag() == kTagGiveUp) {
    // The removal waits a third of a second, so this layer is still attached and its parent can
    // take the next popup.
    if (engine::Node* parent = getParent())
      if (LayerLevelLostPopup* lose = LayerLevelLostPopup::create(board)) parent->addChild(lose, 0, kLosePopupName);
    return;
  }
  reopenContinueOffer(this, board);
}
