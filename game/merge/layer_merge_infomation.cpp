/*
 * Builds the popup once in init and fills it in setItem, which can run again for another item
 * because it sets row visibility both ways. init finds the parts of the layout by slot and keeps
 * the title, the picture and the row container, so it must have run before setItem. Closing goes
 * from the button through onTouch to close, which hands the layer and the timeline kept since init
 * to closeMergePopup.
 */
#include "game/merge/layer_merge_infomation.h"

#include <string>

#include "engine/system/log.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/merge/layer_merge_set.h"
#include "game/merge/merge_layouts.h"
#include "game/merge/merge_popups.h"

namespace {

constexpr int kSlotLayout = 3606;
constexpr int kSlotPanelHolder = 288;
constexpr int kSlotPanel = 289;
constexpr int kSlotClose = 290;
constexpr int kSlotPicture = 105;
constexpr int kSlotTitle = 1080;
constexpr int kSlotFirstLabel = 3616;
constexpr int kSlotSecondLabel = 3617;
constexpr int kSlotRows = 3618;
constexpr int kSlotRowPrefix = 929;
constexpr int kSlotLock = 3595;
constexpr int kSlotLevelBadge = 3596;
constexpr int kHeadingText = 406;
constexpr int kFirstLabelText = 407;
constexpr int kSecondLabelText = 408;
constexpr int kSecondLabelLines = 2;
constexpr int kFirstFamilyText = 449;
constexpr int kOpenLastFrame = 20;
constexpr const char* kSound = "bd_hom_ring";

}  // namespace

LayerMergeInfomation* LayerMergeInfomation::create() { return engine::createAutoreleased<LayerMergeInfomation>(); }

bool LayerMergeInfomation::init() {
  if (!engine::Layer::init()) return false;
  playSound(kSound, false);
  engine::Timeline* timeline = nullptr;
  layout_ = addPopupLayout(this, kSlotLayout, kOpenLastFrame, &timeline);
  // The member is a RefPtr, so the timeline stays alive until close hands it on.
  timeline_ = timeline;
  engine::Node* panel = findBySlots(layout_, {kSlotPanelHolder, kSlotPanel});
  closeButton_ = dynamic_cast<engine::ui::Widget*>(childBySlot(panel, kSlotClose));
  wireMergeButton(closeButton_, 0,
                  [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  setPopupTitle(panel, kHeadingText);
  picture_ = dynamic_cast<engine::Sprite*>(childBySlot(panel, kSlotPicture));
  title_ = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotTitle));
  setLocalizedText(dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotFirstLabel)), kFirstLabelText);
  setLocalizedTextLines(dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotSecondLabel)), kSecondLabelText,
                        kSecondLabelLines);
  rows_ = childBySlot(panel, kSlotRows);
  return true;
}

// Rows count from 1, and a row's name is the prefix text followed by its number. The result is
// null when init found no container or no child has that name, so callers must check it.
engine::Node* LayerMergeInfomation::getRow(int number) const {
  return rows_ ? rows_->getChildByName(getNameById(kSlotRowPrefix) + std::to_string(number)) : nullptr;
}

void LayerMergeInfomation::setItem(MergeItemType family, int level) {
  family_ = family;
  level_ = level;
  // Decided before family serves as an index into maxLevels or an offset to the text ids; family
  // 3, for example, takes its name from text 452.
  const bool known = family >= 0 && family < kMergeFamilyCount;
  if (!known) ENGINE_LOG_WARN("merge information: no family %d; its rows stay hidden", family);
  setFittedText(title_,
                (known ? getStringById(kFirstFamilyText + family) : std::string()) + " lv." + std::to_string(level));
  if (picture_) picture_->setSpriteFrame(NodeMergeItem::getMergeItemImage(family, level));
  // With 0 levels the loop below hides each row it finds. A family of 10 levels would show rows 1
  // to 10 and hide 11 to 16.
  const int levels = known ? NodeMergeItem::maxLevels[static_cast<std::size_t>(family)] : 0;
  for (int k = 1; k <= kRows; ++k) {
    engine::Node* row = getRow(k);
    if (!row) continue;
    row->setVisible(k <= levels);
    if (k > levels) continue;
    if (engine::Node* badge = childBySlot(row, kSlotLevelBadge))
      setNodeText(badge->getChildByName("Text"), std::to_string(k));
    // The rows show every level reached, above the one looked at too.
    const bool reached = LayerMergeSet::isMergeItemUnlocked(family, k);
    // Lock and picture are opposites, and both are set each time so that nothing is left over from
    // the item shown before.
    if (engine::Node* lock = childBySlot(row, kSlotLock)) lock->setVisible(!reached);
    if (auto* picture = dynamic_cast<engine::Sprite*>(childBySlot(row, kSlotPicture))) {
      picture->setVisible(reached);
      if (reached) picture->setSpriteFrame(NodeMergeItem::getMergeItemImage(family, k));
    }
  }
}

void LayerMergeInfomation::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (showButtonPress(sender, type)) close();
}

void LayerMergeInfomation::close() {
  // The flag is never cleared: a second press during the closing must not run closeMergePopup
  // again.
  if (closing_) return;
  closing_ = true;
  closeMergePopup(this, timeline_.get(), kSound);
}
