// The merge scene: its layout, the board and every widget bound to their
// holders, the help at the first visit, and the close, help and shop buttons.
#include "game/merge/scene_merge.h"

#include "engine/actions/actions.h"
#include "engine/core/notification_center.h"
#include "engine/layout/layout_reader.h"
#include "engine/system/log.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/home/item_coins.h"
#include "game/merge/item_blue_chest.h"
#include "game/merge/item_button_storage.h"
#include "game/merge/item_merge_build_icon.h"
#include "game/merge/item_order_icon.h"
#include "game/merge/item_set_icon.h"
#include "game/merge/layer_merge_board.h"
#include "game/merge/layer_merge_help.h"
#include "game/merge/layer_merge_store.h"
#include "game/merge/merge_layouts.h"
#include "game/merge/node_merge_item_info.h"
#include "game/merge/node_merge_tip_flat.h"

namespace {

constexpr const char* kShowKey = "merge_showtime";
constexpr const char* kGuideKey = "merge_guide";
constexpr const char* kHelpName = "LayerMergeHelp";
constexpr const char* kStoreName = "LayerMergeStore";
constexpr const char* kCheckShowLayer = "check_show_layer";
constexpr const char* kOpenSound = "bd_hom_ring";
constexpr const char* kPressSound = "bd_she_profile";

// Name-table slots of the scene layout and its nodes.
constexpr int kSlotLayout = 3712;
constexpr int kSlotPanel = 288;
constexpr int kSlotBoardArea = 3716;
constexpr int kSlotBottom = 1091;
constexpr int kSlotTop = 2;
constexpr int kSlotFooter = 1059;
constexpr int kSlotBuildHolder = 3721;
constexpr int kSlotBuildSlot = 3722;
constexpr int kSlotChests[ItemBlueChest::kKinds] = {3723, 3724, 3725};
// Holder i gets the chest kind at index i: slot 3723 shows kind 0, slot 3724 kind 2 and slot 3725
// kind 1.
constexpr int kChestKindsByHolder[ItemBlueChest::kKinds] = {0, 2, 1};
constexpr int kSlotItemInfo = 3726;
constexpr int kSlotFooterInner = 3727;
constexpr int kSlotStorage = 3728;
constexpr int kSlotTip = 3729;
constexpr int kSlotSetIcon = 3730;
constexpr int kSlotOrderIcon = 3731;
constexpr int kSlotCoins = 10;
constexpr int kSlotClose = 290;
constexpr int kSlotShop = 3734;
constexpr int kSlotHelp = 1093;

constexpr int kOpenLastFrame = 60;
constexpr int kCloseFirstFrame = 100;
constexpr int kCloseLastFrame = 140;
constexpr float kTallOffset = 80;
constexpr float kTallInfoDrop = 40;
constexpr float kInfoScaleSeconds = 0.5f;
// Equals 40 frames at 60 frames a second, the length of the close range 100 to 140 at that rate;
// change them together.
constexpr float kCloseSeconds = 0.6666667f;
constexpr int kChestZOrder = 2;

// Shifts the node from where it stands, so repeated calls add up. Null is skipped, which lets the
// callers pass a failed lookup straight in.
void moveY(engine::Node* node, float dy) {
  if (node) node->setPositionY(node->getPositionY() + dy);
}

}  // namespace

SceneMerge* SceneMerge::create() { return engine::createAutoreleased<SceneMerge>(); }

bool SceneMerge::init() {
  if (!engine::Layer::init()) return false;
  playSound(kOpenSound, false);
  // shouldAutoShow reads this same key and waits until more than 540 s have passed since it, so
  // each opening, by hand or by itself, restarts that wait.
  setIntSetting(kShowKey, getNowSecs());

  root_ = createSlotLayout(kSlotLayout);
  // An empty node stands in for a missing layout, so the code below can use root_ without a null
  // check.
  if (!root_) {
    ENGINE_LOG_ERROR("merge scene: no layout; the scene stays empty");
    root_ = engine::Node::create();
  }
  addChild(root_);
  addDimBackground(root_);
  timeline_ = runSlotLayoutTimeline(kSlotLayout, root_);
  if (timeline_) timeline_->play(0, kOpenLastFrame, false);

  engine::Node* panel = childBySlot(root_, kSlotPanel);
  engine::Node* boardArea = childBySlot(panel, kSlotBoardArea);
  engine::Node* bottom = childBySlot(panel, kSlotBottom);
  engine::Node* top = childBySlot(panel, kSlotTop);
  engine::Node* footer = childBySlot(panel, kSlotFooter);
  const bool tall = isTallScreen();
  root_->setPositionY(tall ? kTallOffset : 0);
  // The footer's y is set outright, unlike the relative shifts below: its place in the layout is
  // replaced, by 0 on a normal screen too.
  if (footer) footer->setPositionY(tall ? kTallOffset : 0);
  // root_ has already risen by 80 and carries the panel with it. With unscaled nodes the bottom's
  // -80 therefore cancels that rise, while the top's +80 adds to it and makes 160.
  if (tall) {
    moveY(top, kTallOffset);
    moveY(bottom, -kTallOffset);
  }

  ItemMergeBuildIcon* buildIcon = ItemMergeBuildIcon::create();
  buildIcon->bindNode(findBySlots(bottom, {kSlotBuildHolder, kSlotBuildSlot}), this);

  // The board is made before the chests, the item info and the storage button, because each of
  // them is linked to it further down.
  board_ = LayerMergeBoard::create();
  board_->setPosition(0, 0);
  // board_ is a raw pointer to an autoreleased object, so it needs a parent that keeps it; without
  // a board area the scene itself takes it.
  if (boardArea)
    boardArea->addChild(board_);
  else
    addChild(board_);
  board_->setScene(this);

  for (int i = 0; i < ItemBlueChest::kKinds; ++i) {
    engine::Node* holder = childBySlot(boardArea, kSlotChests[i]);
    ItemBlueChest* chest = ItemBlueChest::create();
    chest->bindNode(holder, this, kChestKindsByHolder[i]);
    chest->setBoard(board_);
    // The holders are siblings of the board under boardArea; the higher order draws them over
    // siblings of a lower one.
    if (holder) holder->setLocalZOrder(kChestZOrder);
  }

  itemInfoHolder_ = childBySlot(top, kSlotItemInfo);
  itemInfo_ = NodeMergeItemInfo::create();
  itemInfo_->bindNode(itemInfoHolder_, this);
  itemInfo_->setBoard(board_);
  if (itemInfoHolder_) {
    // The holder went up by 80 with top, so taking 40 back leaves it 40 above its layout place
    // within the panel.
    if (tall) moveY(itemInfoHolder_, -kTallInfoDrop);
    // Starts at nothing and grows to full size in half a second; the close branch of onTouch
    // shrinks the same holder back to 0.
    itemInfoHolder_->setScale(0);
    itemInfoHolder_->runAction(engine::ScaleTo::create(kInfoScaleSeconds, 1));
  }

  if (tall) moveY(childBySlot(footer, kSlotFooterInner), kTallOffset);

  storageButton_ = ItemButtonStorage::create();
  // Without a panel the scene becomes the parent, so the widget has an owner either way; the set
  // and order icons below do the same.
  storageButton_->bindNode(childBySlot(bottom, kSlotStorage), panel ? panel : this);
  board_->setStorageButton(storageButton_);

  NodeMergeTipFlat::create()->bindNode(childBySlot(panel, kSlotTip), this);
  ItemSetIcon::create()->bindNode(childBySlot(bottom, kSlotSetIcon), panel ? panel : this);
  ItemOrderIcon::create()->bindNode(childBySlot(bottom, kSlotOrderIcon), panel ? panel : this);

  coinHolder_ = childBySlot(top, kSlotCoins);
  ItemCoins::create()->bindNode(coinHolder_, this);

  const std::pair<engine::Node*, int> buttons[] = {{childBySlot(top, kSlotClose), kTagClose},
                                                   {childBySlot(bottom, kSlotShop), kTagShop},
                                                   {childBySlot(top, kSlotHelp), kTagHelp}};
  for (const auto& [node, tag] : buttons) {
    // A node that is missing or is no widget is passed over, so its button just does not react.
    // The tag set here is what onTouch later uses to pick the action.
    auto* button = dynamic_cast<engine::ui::Widget*>(node);
    if (!button) continue;
    button->setTag(tag);
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  }

  // Only the exact value 1 opens the help; the default 0 does not. Writing 2 afterwards keeps it
  // from opening again at the next visit.
  if (getIntSetting(kGuideKey, 0) == 1) {
    addChild(LayerMergeHelp::create(), 0, kHelpName);
    setIntSetting(kGuideKey, 2);
  }
  return true;
}

void SceneMerge::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // showButtonPress stands first so that it gets every touch event, even while the scene is
  // closing. closing_ then drops the press, so the close sequence cannot be started twice.
  if (!showButtonPress(sender, type) || closing_) return;
  playSound(kPressSound, false);
  auto* button = dynamic_cast<engine::Node*>(sender);
  // A sender that is no node gives -1, which matches none of the tags and falls to the default.
  switch (button ? button->getTag() : -1) {
    case kTagClose:
      closing_ = true;
      if (itemInfoHolder_) itemInfoHolder_->runAction(engine::ScaleTo::create(kInfoScaleSeconds, 0));
      if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
      // The scene stays for the close frames, then posts check_show_layer while it is still
      // attached to its parent, and removes itself last.
      runAction(engine::Sequence::create(engine::DelayTime::create(kCloseSeconds), engine::CallFunc::create([] {
                                           engine::NotificationCenter::getInstance()->postNotification(kCheckShowLayer);
                                         }),
                                         engine::RemoveSelf::create()));
      playSound(kOpenSound, false);
      break;
    case kTagHelp:
      // The name keeps a second help layer from being stacked on an open one. It also finds the
      // one init opened, which is added under the same name.
      if (!getChildByName(kHelpName)) addChild(LayerMergeHelp::create(), 0, kHelpName);
      break;
    case kTagShop:
      if (!getChildByName(kStoreName)) addChild(LayerMergeStore::create(), 0, kStoreName);
      break;
    default: break;
  }
}
