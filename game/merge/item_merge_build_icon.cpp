/*
 * Keeps the static list of deliverable pairs and turns its changes into the button's animation.
 * Removing a pair or rebuilding the list posts a notice; onDeliverableChanged receives it, picks
 * the part of the timeline to play, has the picture of the newest pair set and ends in refresh,
 * which rewrites the progress and thumbnail. The list is shared by the whole class, while
 * timeline, labels and sprites belong to one button and are found in bindNode, which must run
 * before notices can be handled.
 */
#include "game/merge/item_merge_build_icon.h"

#include <algorithm>
#include <memory>

#include "engine/actions/actions.h"
#include "engine/core/notification_center.h"
#include "engine/core/ref.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/guide/layer_guide.h"
#include "game/merge/layer_merge_board.h"
#include "game/merge/layer_merge_build.h"
#include "game/merge/layer_merge_storage.h"

namespace {

constexpr const char* kChanged = "merge_build_item_finish";
constexpr int kZOrder = 10;
constexpr int kSlotLayout = 3554;
constexpr int kSlotProgressGroup = 1546;
constexpr int kSlotProgress = 3557;
constexpr int kSlotThumbnail = 3558;
constexpr int kSlotItemGroup = 3556;
constexpr int kSlotItemPicture = 105;
constexpr int kSlotCaption = 3560;
constexpr int kSlotTouch = 385;
constexpr int kCaptionText = 425;
constexpr int kScreenSlot = 3700;
constexpr float kGuideDelay = 1.9167f;
constexpr const char* kThumbnail = "assembly/visit/thumbnail";

}  // namespace

std::vector<std::pair<MergeItemType, int>> ItemMergeBuildIcon::finishedItems;

ItemMergeBuildIcon* ItemMergeBuildIcon::create() { return engine::createAutoreleased<ItemMergeBuildIcon>(); }

ItemMergeBuildIcon::~ItemMergeBuildIcon() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void ItemMergeBuildIcon::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  if (holder_) {
    holder_->setLocalZOrder(kZOrder);
    timeline_ = runSlotLayoutTimeline(kSlotLayout, holder_);
  }
  if (parent) parent->addChild(this, 0, "ItemMergeBuildIcon");
  // Without its layout's timeline the button still runs the frames it would show.
  if (!timeline_) {
    // onDeliverableChanged uses timeline_ without a null check, and its choice of branch depends
    // on the current frame, so a timeline has to exist even when the layout gave none.
    timeline_ =
        engine::Timeline::create(std::make_shared<engine::TimelineData>(engine::TimelineData{kSecondHalfEnd, {}}));
    timeline_->runOn(this);
  }
  timeline_->play(0, 0, false);
  engine::Node* progressGroup = childBySlot(holder_, kSlotProgressGroup);
  if (engine::Node* progress = childBySlot(progressGroup, kSlotProgress))
    progressLabel_ = progress->getChildByName("Text");
  thumbnailSprite_ = childBySlot(progressGroup, kSlotThumbnail);
  engine::Node* itemGroup = childBySlot(holder_, kSlotItemGroup);
  itemSprite_ = childBySlot(itemGroup, kSlotItemPicture);
  if (engine::Node* caption = childBySlot(itemGroup, kSlotCaption)) setNodeText(caption, getStringById(kCaptionText));
  if (auto* touch = dynamic_cast<engine::ui::Widget*>(childBySlot(holder_, kSlotTouch)))
    touch->addTouchEventListener([this](engine::Ref* sender, engine::ui::TouchEventType type) {
      if (showButtonPress(sender, type)) onTouch();
    });
  // Emptied before refresh, so that refresh finds no pairs and puts the timeline at frame 0. Pairs
  // gathered before the binding are dropped and have to be collected again.
  finishedItems.clear();
  refresh();
  // Observed last: by now the timeline, label and sprites that the handler works on have been
  // looked up.
  engine::NotificationCenter::getInstance()->addObserver(this, &ItemMergeBuildIcon::onDeliverableChanged, kChanged);
}

void ItemMergeBuildIcon::refresh() {
  // Delivered over required, so 3 of 8 items reads "3/8".
  progress_ =
      std::to_string(LayerMergeBuild::getDeliveredCount()) + "/" + std::to_string(LayerMergeBuild::getRequiredCount());
  if (progressLabel_) setNodeText(progressLabel_, progress_);
  if (finishedItems.empty() && timeline_) timeline_->play(0, 0, false);
  // The building number completes the frame name: building 2 gives
  // "assembly/visit/thumbnail2.png".
  thumbnail_ = kThumbnail + std::to_string(LayerMergeBuild::getCurrentBuilding()) + ".png";
  if (auto* sprite = dynamic_cast<engine::Sprite*>(thumbnailSprite_)) sprite->setSpriteFrame(thumbnail_);
}

void ItemMergeBuildIcon::setItemPicture() {
  // The delayed call in onDeliverableChanged can arrive after the list has emptied, and back() on
  // an empty vector is undefined. The old picture then stays.
  if (finishedItems.empty()) return;
  itemPicture_ = NodeMergeItem::getMergeItemImage(finishedItems.back().first, finishedItems.back().second);
  if (auto* sprite = dynamic_cast<engine::Sprite*>(itemSprite_)) sprite->setSpriteFrame(itemPicture_);
}

void ItemMergeBuildIcon::onDeliverableChanged(engine::Ref*) {
  if (finishedItems.empty()) {
    timeline_->play(0, 0, false);
  } else if (timeline_->getCurrentFrame() == 0) {
    // At rest: the whole animation with the new picture.
    setItemPicture();
    timeline_->play(0, kFirstHalfEnd, false);
  } else {
    // Running: its second half, the picture changed while it is hidden.
    timeline_->play(kSecondHalfStart, kSecondHalfEnd, false);
    // The picture is chosen when the delay ends, not now, so a pair added in between is the one
    // shown.
    runAction(engine::Sequence::create(engine::DelayTime::create(kPictureDelay),
                                       engine::CallFunc::create([this] { setItemPicture(); })));
  }
  if (!finishedItems.empty()) {
    // The building guide's first step points at the button once it has shown the item.
    engine::Node* target = holder_ ? holder_ : this;
    scheduleOnce(
        [target](float) {
          // The guide layer is looked up when the delay ends, because it may have come or gone
          // since the scheduling.
          if (LayerGuide::instance) LayerGuide::instance->tryShowMergeBuildGuide(target);
        },
        kGuideDelay, "guide");
  }
  refresh();
}

void ItemMergeBuildIcon::onTouch() {
  // The selection is set before the screen is created, and also when a screen is already open and
  // the name check below stops a second one.
  LayerMergeBuild::setSelectedBuilding(LayerMergeBuild::getCurrentBuilding());
  engine::Node* parent = getParent();
  const std::string name = getNameById(kScreenSlot);
  if (!parent || parent->getChildByName(name)) return;
  if (LayerMergeBuild* screen = LayerMergeBuild::create()) parent->addChild(screen, 0, name);
}

void ItemMergeBuildIcon::addDeliverableItem(MergeItemType family, int level) {
  const std::pair<MergeItemType, int> pair(family, level);
  // Posts no notice, unlike removal, so a rebuild can add many pairs and announce them once. Pairs
  // the building doesn't need are turned away before the search for duplicates.
  if (!LayerMergeBuild::isItemNeeded(family, level)) return;
  if (std::find(finishedItems.begin(), finishedItems.end(), pair) == finishedItems.end()) finishedItems.push_back(pair);
}

void ItemMergeBuildIcon::removeDeliverableItem(MergeItemType family, int level) {
  const auto found = std::find(finishedItems.begin(), finishedItems.end(), std::make_pair(family, level));
  if (found == finishedItems.end()) return;
  // Erased before the notice, so observers see the shortened list; when the last pair goes, the
  // button returns to frame 0.
  finishedItems.erase(found);
  engine::NotificationCenter::getInstance()->postNotification(kChanged);
}

void ItemMergeBuildIcon::rebuildDeliverableItems() {
  // The size is taken before the clear, since the list is refilled from nothing: going from 2
  // pairs to 3 posts one notice, from 2 to 2 none.
  const std::size_t before = finishedItems.size();
  finishedItems.clear();
  LayerMergeBoard::collectPlateItemsForBuild();
  LayerMergeStorage::offerDeliverableItems();
  if (finishedItems.size() != before) engine::NotificationCenter::getInstance()->postNotification(kChanged);
}
