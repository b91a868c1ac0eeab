// The album popup: the family containers shown for the buildings reached, each
// cell's picture or lock, and the reward rows of the reward levels.
#include <string>

#include "engine/sprites/sprite.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/merge/layer_merge_build.h"
#include "game/merge/layer_merge_set.h"
#include "game/merge/merge_layouts.h"
#include "game/merge/merge_popups.h"
#include "game/merge/node_merge_set_row.h"

namespace {

constexpr int kSlotLayout = 3582;
constexpr int kSlotPanelHolder = 288;
constexpr int kSlotPanel = 289;
constexpr int kSlotClose = 290;
constexpr int kSlotScroll = 323;
constexpr int kSlotContent = 96;
// The same id as kSlotPanel, used here as a name to which the family number is added.
constexpr int kSlotContainerPrefix = 289;
constexpr int kSlotCellPrefix = 3593;
constexpr int kSlotPicture = 105;
constexpr int kSlotLock = 3595;
constexpr int kSlotLevelBadge = 3596;
constexpr int kSlotRow = 3597;
constexpr int kTitleText = 389;
constexpr int kFirstFamilyText = 449;
constexpr int kOpenLastFrame = 20;
constexpr float kInnerWidth = 760;
constexpr float kLastFamilyTop = 100;
const engine::Vec2 kRowPosition(5, 95);
constexpr const char* kSound = "bd_hom_ring";

// The families each building adds to the album: 9 and 10 from the second on, and so on.
constexpr int kFirstLaterFamily = 9;
constexpr int kLastLaterFamily = 14;

}  // namespace

LayerMergeSet* LayerMergeSet::create() { return engine::createAutoreleased<LayerMergeSet>(); }

// Each layout part may be missing: its pointer is then null and the steps that need it are
// skipped. The containers have to be looked up before visibility, positions and refresh, which all
// go through families_.
bool LayerMergeSet::init() {
  if (!engine::Layer::init()) return false;
  playSound(kSound, false);
  engine::Timeline* timeline = nullptr;
  engine::Node* root = addPopupLayout(this, kSlotLayout, kOpenLastFrame, &timeline);
  timeline_ = timeline;
  engine::Node* panel = findBySlots(root, {kSlotPanelHolder, kSlotPanel});
  wireMergeButton(childBySlot(panel, kSlotClose), 0,
                  [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  setPopupTitle(panel, kTitleText);
  scroll_ = dynamic_cast<engine::ui::ScrollView*>(childBySlot(panel, kSlotScroll));
  if (scroll_) {
    scroll_->setScrollBarWidth(0);
    content_ = childBySlot(scroll_.get(), kSlotContent);
  }
  // families_ is indexed by the family number itself, so entry 0 stays null. The headings run from
  // text 450 for family 1 to 464 for family 15.
  const std::string prefix = getNameById(kSlotContainerPrefix);
  for (MergeItemType f = kFirstFamily; f <= kLastFamily; ++f) {
    families_[static_cast<std::size_t>(f)] = content_ ? content_->getChildByName(prefix + std::to_string(f)) : nullptr;
    if (engine::Node* container = families_[static_cast<std::size_t>(f)])
      setLocalizedText(container->getChildByName<engine::ui::Text>("Text"), kFirstFamilyText + f);
  }
  const int building = LayerMergeBuild::getCurrentBuilding();
  // Integer division pairs the families up: (9 - 7) / 2 and (10 - 7) / 2 are both 1. Families
  // outside 9 to 14 keep the visibility the layout gave them.
  for (MergeItemType f = kFirstLaterFamily; f <= kLastLaterFamily; ++f) {
    // Families 9 and 10 come with building 1, 11 and 12 with 2, 13 and 14 with 3.
    if (engine::Node* container = families_[static_cast<std::size_t>(f)])
      container->setVisible(building >= (f - 7) / 2);
  }
  // The content node is raised by the full height, so the containers hang below it at negative y.
  // The last family therefore moves with the height: for 3699 it sits at -3599 inside the content,
  // which is 100 above the bottom.
  const auto height = static_cast<float>(getScrollHeight());
  if (scroll_) scroll_->setInnerContainerSize(engine::Size(kInnerWidth, height));
  if (content_) content_->setPositionY(height);
  if (engine::Node* last = families_[kLastFamily]) last->setPositionY(kLastFamilyTop - height);
  refresh();
  return true;
}

// Null for a family outside 1 to 15, and also for one whose container the layout does not have.
engine::Node* LayerMergeSet::getFamilyContainer(MergeItemType family) const {
  return family >= kFirstFamily && family <= kLastFamily ? families_[static_cast<std::size_t>(family)] : nullptr;
}

// Can be run again at any time: cells belong to the layout, and a reward row made on an earlier
// pass is found by name and reused. Visibility of whole families is not touched here; init alone
// sets it.
void LayerMergeSet::refresh() {
  const std::string cellPrefix = getNameById(kSlotCellPrefix);
  const std::string rowName = getNameById(kSlotRow);
  for (MergeItemType f = kFirstFamily; f <= kLastFamily; ++f) {
    engine::Node* container = families_[static_cast<std::size_t>(f)];
    if (!container) continue;
    const int levels = NodeMergeItem::maxLevels[static_cast<std::size_t>(f)];
    for (int i = 0; i < levels; ++i) {
      engine::Node* cell = container->getChildByName(cellPrefix + std::to_string(i));
      if (!cell) continue;
      // Cell names count from 0, levels from 1, so cell i stands for level i + 1 throughout this
      // loop.
      const bool reached = isMergeItemUnlocked(f, i + 1);
      if (engine::Node* lock = childBySlot(cell, kSlotLock)) lock->setVisible(!reached);
      if (auto* picture = dynamic_cast<engine::Sprite*>(childBySlot(cell, kSlotPicture))) {
        picture->setVisible(reached);
        // A locked cell gets no new frame; its picture is merely hidden until the pair is reached.
        if (reached) picture->setSpriteFrame(NodeMergeItem::getMergeItemImage(f, i + 1));
      }
      if (engine::Node* badge = childBySlot(cell, kSlotLevelBadge))
        setNodeText(badge->getChildByName("Text"), std::to_string(i + 1));
      // Lock, picture and level number concern every cell and are done by now; only cells of
      // reward levels go on to a row.
      if (!isRewardLevel(i)) continue;
      auto* row = dynamic_cast<NodeMergeSetRow*>(cell->getChildByName(rowName));
      if (!row) {
        row = NodeMergeSetRow::create();
        row->setPosition(kRowPosition);
        row->setTag(i + 1);
        cell->addChild(row, 0, rowName);
      }
      // Set on every pass, for reused rows too, before the row is told which state to show.
      row->level = i + 1;
      row->family = f;
      // Reached is tested first, so a pair whose reached bit is clear shows as locked even when
      // its claim bit is set.
      if (!reached)
        row->showLocked();
      else if (isClaimed(f, i + 1))
        row->showClaimed();
      else
        row->showClaimable();
    }
  }
}

// The close button is the only one wired to this handler, so the sender's tag is not looked at.
void LayerMergeSet::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (showButtonPress(sender, type)) close();
}

// The flag lets a second tap during the closing animation pass without starting the close again.
void LayerMergeSet::close() {
  if (closing_) return;
  closing_ = true;
  closeMergePopup(this, timeline_.get(), kSound);
}
