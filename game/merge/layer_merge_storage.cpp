/*
 * Keeps merge items in numbered slots and shows them in a popup with one cell per slot. The slots
 * are two parallel static lists, family and level, stored in the settings as one text. The
 * functions that change a slot reload the lists first, work on them and then save, so they act on
 * the stored state and need no open popup. A change of the slot count is saved and posted as a
 * notification, on which an open popup runs refresh again and adds the new cells.
 */
#include "game/merge/layer_merge_storage.h"

#include <algorithm>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/notification_center.h"
#include "engine/core/ref.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_flags.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/core/split_string.h"
#include "game/merge/item_merge_build_icon.h"
#include "game/merge/layer_merge_storage_buy_slot.h"
#include "game/merge/merge_layouts.h"
#include "game/merge/merge_text.h"
#include "game/merge/node_merge_item.h"

namespace {

constexpr const char* kItemsKey = "merge_storage";
constexpr const char* kCountKey = "merge_storage_count";
constexpr const char* kCountChanged = "merge_storage_count_changed";
// From slot 18 on the prices repeat the seven costs at indexes 11 to 17, scaled up; getSlotPrice
// does the sum.
constexpr int kBlockStart = 18;
constexpr int kBlockFirst = 11;
constexpr int kBlockLength = 7;
constexpr int kSlotLayout = 3562;
constexpr int kSlotPanel = 288;
constexpr int kSlotPanelMain = 289;
constexpr int kSlotClose = 290;
constexpr int kSlotDescription = 1080;
constexpr int kSlotScroll = 323;
constexpr int kTitleText = 420;
constexpr int kDescriptionText = 421;
constexpr int kOpenLastFrame = 20;
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
// The 20 frames from 80 to 100 at 60 a second, so the popup goes when its closing animation has
// ended.
constexpr float kRemoveDelay = 1.0f / 3.0f;
constexpr float kTallY = 80;
constexpr int kColumns = 4;
constexpr int kSlotsInView = 17;
constexpr int kCellWidth = 130;
constexpr int kCellHeight = 123;
constexpr int kHalfCell = 65;
constexpr int kTopAndBottom = 131;
constexpr float kViewWidth = 520;
constexpr float kViewHeight = 609;
constexpr float kCellScale = 0.95f;
constexpr const char* kSound = "bd_hom_ring";

// The family is checked before maxLevels is indexed with it, so a family outside the table never
// reaches the array.
bool isStorable(int family, int level) {
  return family > kMergeNoItem && family < kMergeFamilyCount && level >= 1 && level <= NodeMergeItem::maxLevels[family];
}

}  // namespace

const std::array<int, 18> LayerMergeStorage::costs = {
    0, 0, 0, 100, 500, 1500, 6000, 12000, 24000, 36000, 50000, 100000, 150000, 200000, 250000, 300000, 400000, 500000};
std::vector<int> LayerMergeStorage::types;
std::vector<int> LayerMergeStorage::levels;

LayerMergeStorage* LayerMergeStorage::create() { return engine::createAutoreleased<LayerMergeStorage>(); }

// Undoes the addObserver of init, so that a later count change does not call a popup that is gone.
LayerMergeStorage::~LayerMergeStorage() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

bool LayerMergeStorage::init() {
  if (!engine::Layer::init()) return false;
  playSound(kSound, false);
  engine::Node* root = createSlotLayout(kSlotLayout);
  if (root) {
    addChild(root);
    root->setPositionY(isTallScreen() ? kTallY : 0);
    addDimBackground(root);
    timeline_ = runSlotLayoutTimeline(kSlotLayout, root);
    if (timeline_) timeline_->play(0, kOpenLastFrame, false);
    engine::Node* panel = childBySlot(root, kSlotPanel);
    if (auto* close = dynamic_cast<engine::ui::Widget*>(findBySlots(panel, {kSlotPanelMain, kSlotClose}))) {
      close->setTag(0);
      close->addTouchEventListener(
          [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
    }
    setPopupTitle(panel, kTitleText);
    if (auto* text = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotDescription)))
      setLocalizedTextLines(text, kDescriptionText, 2);
    scroll_ = dynamic_cast<engine::ui::ScrollView*>(childBySlot(panel, kSlotScroll));
  }
  if (!scroll_) {
    // Without its layout the popup still lays its cells out, in a view of its own.
    scroll_ = engine::ui::ScrollView::create();
    addChild(scroll_.get());
  }
  scroll_->setScrollBarWidth(0);
  // Clears what the layout put into the view. refresh takes any cell it finds under a slot's
  // number for one it made earlier.
  scroll_->removeAllChildrenWithCleanup(true);
  refresh();
  engine::NotificationCenter::getInstance()->addObserver(this, &LayerMergeStorage::onSlotCountChanged, kCountChanged);
  return true;
}

// Null means that no cell was made for this index yet; refresh makes one then.
LayerMergeStorageBuySlot* LayerMergeStorage::getCell(int index) const {
  return scroll_ ? dynamic_cast<LayerMergeStorageBuySlot*>(scroll_->getChildByName(std::to_string(index))) : nullptr;
}

// Runs on opening and after each count change. A cell already there is only moved, as its refresh
// is called here just once, when it is made.
void LayerMergeStorage::refresh() {
  loadStoredItems();
  // With 18 slots the height is 4 * 123 + 131 = 623. The buy cell, index 18, is in row 4 and its
  // centre is at 623 - 65 - 492 = 66, so the last row stays inside the view.
  const int count = getSlotCount();
  const float height =
      count > kSlotsInView ? static_cast<float>(count / kColumns * kCellHeight + kTopAndBottom) : kViewHeight;
  scroll_->setInnerContainerSize(engine::Size(kViewWidth, height));
  // A buy cell follows the last slot while slots are still for sale.
  const int cells = count < kMostSlots ? count + 1 : count;
  for (int i = 0; i < cells; ++i) {
    LayerMergeStorageBuySlot* cell = getCell(i);
    if (!cell) {
      cell = LayerMergeStorageBuySlot::create();
      cell->setSlot(i);
      cell->refresh();
      cell->setScale(kCellScale);
      scroll_->addChild(cell, 0, std::to_string(i));
    }
    // The y axis points up, so rows are measured down from the height; when that grows, the old
    // cells have to move as well. The four columns are centred at 65, 195, 325 and 455 of the 520
    // width.
    cell->setPosition(engine::Vec2(static_cast<float>(i % kColumns * kCellWidth + kHalfCell),
                                   height - kHalfCell - static_cast<float>(i / kColumns * kCellHeight)));
  }
}

// A release during the closing animation is dropped, so the removal is scheduled only once.
void LayerMergeStorage::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  closing_ = true;
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
  playSound(kSound, false);
}

void LayerMergeStorage::onSlotCountChanged(engine::Ref*) { refresh(); }

// The clamp holds a stored count outside the range to its limits. Loops over the slots rely on
// this together with loadStoredItems, which makes the lists at least this long.
int LayerMergeStorage::getSlotCount() {
  return std::clamp(getIntSetting(kCountKey, kFirstSlots), kFirstSlots, kMostSlots);
}

// Reads pairs of family and level: "3*2*0*0" is a level 2 item of family 3 in slot 0 and an empty
// slot 1. A last field without a partner is ignored. The lists are filled up to the slot count,
// while entries beyond it are kept and saved again.
void LayerMergeStorage::loadStoredItems() {
  types.clear();
  levels.clear();
  const std::string text = getStringSetting(kItemsKey, "");
  const std::vector<std::string> fields = text.empty() ? std::vector<std::string>{} : splitString(text, "*", false);
  int dropped = 0;
  for (std::size_t k = 0; k + 1 < fields.size(); k += 2) {
    int family = readLeadingInt(fields[k]);
    int level = readLeadingInt(fields[k + 1]);
    // An invalid pair becomes an empty slot instead of being skipped, so the items after it keep
    // their slot numbers.
    if (family != kMergeNoItem && !isStorable(family, level)) {
      ++dropped;
      family = kMergeNoItem;
    }
    if (family == kMergeNoItem) level = 0;
    types.push_back(family);
    levels.push_back(level);
  }
  if (dropped > 0) ENGINE_LOG_WARN("merge storage: %d stored slots held no valid item and read as empty", dropped);
  const std::size_t count = static_cast<std::size_t>(getSlotCount());
  if (types.size() < count) {
    types.resize(count, 0);
    levels.resize(count, 0);
  }
}

// Writes every entry of the lists, not just those within the slot count. They must have been
// loaded before, or stored items would be lost.
void LayerMergeStorage::saveStoredItems() {
  std::string text;
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (i > 0) text += '*';
    text += std::to_string(types[i]) + '*' + std::to_string(levels[i]);
  }
  setStringSetting(kItemsKey, text);
}

bool LayerMergeStorage::hasFreeSlot() {
  loadStoredItems();
  const int count = getSlotCount();
  for (int i = 0; i < count; ++i)
    if (types[i] == kMergeNoItem) return true;
  return false;
}

// Takes the first empty slot. False means that the item was not storable or that no slot was free,
// and the caller still has the item to deal with. The lists are saved in either case.
bool LayerMergeStorage::storeItem(MergeItemType family, int level) {
  loadStoredItems();
  bool stored = false;
  if (isStorable(family, level)) {
    const int count = getSlotCount();
    for (int i = 0; i < count && !stored; ++i) {
      if (types[i] != kMergeNoItem) continue;
      types[i] = family;
      levels[i] = level;
      stored = true;
    }
  }
  saveStoredItems();
  return stored;
}

// Takes one item per call, from the lowest slot that matches both family and level, so duplicates
// stay. An empty slot never counts as a match, and without a match nothing is saved.
bool LayerMergeStorage::removeStoredItem(MergeItemType family, int level) {
  loadStoredItems();
  const int count = getSlotCount();
  for (int i = 0; i < count; ++i) {
    if (types[i] != family || levels[i] != level || family == kMergeNoItem) continue;
    types[i] = kMergeNoItem;
    levels[i] = 0;
    saveStoredItems();
    return true;
  }
  return false;
}

// A slot number outside the current count leaves the stored text as it is.
void LayerMergeStorage::clearSlot(int slot) {
  loadStoredItems();
  if (slot < 0 || slot >= getSlotCount()) return;
  types[slot] = kMergeNoItem;
  levels[slot] = 0;
  saveStoredItems();
}

// The result is held between kFirstSlots and kMostSlots, for a negative n too. The count is saved
// before the notification is posted, because the popup's refresh reads it back from the settings.
void LayerMergeStorage::addSlots(int n) {
  int count = getSlotCount() + n;
  if (count < kFirstSlots + 1) count = kFirstSlots;
  count = std::min(count, kMostSlots);
  setIntSetting(kCountKey, count);
  engine::NotificationCenter::getInstance()->postNotification(kCountChanged);
}

// The first 18 slots are priced from the table. Slot 18 has step 0 and costs 100000 * 10 =
// 1000000; slot 25 has step 7, starts the second round and costs 100000 * 10 * 2 = 2000000. A
// negative slot costs 0.
long long LayerMergeStorage::getSlotPrice(int slot) {
  if (slot < 0) return 0;
  if (slot < kBlockStart) return costs[slot];
  const int step = slot - kBlockStart;
  return static_cast<long long>(costs[kBlockFirst + step % kBlockLength]) * 10 * (1 + step / kBlockLength);
}

// Goes through the slots within the count only; empty ones are passed on as well, with level 0.
void LayerMergeStorage::offerDeliverableItems() {
  loadStoredItems();
  const int count = getSlotCount();
  for (int i = 0; i < count; ++i) ItemMergeBuildIcon::addDeliverableItem(types[i], levels[i]);
}

// Adds to the end of the caller's list and leaves what is in it. Lists already in memory are used
// without another look at the settings.
void LayerMergeStorage::appendStoredItems(std::vector<MergeItemData>& items) {
  if (types.empty()) loadStoredItems();
  // Empty slots go in as (0, 0, 1) too; every reader of the list skips family 0.
  for (std::size_t i = 0; i < types.size(); ++i) items.push_back({types[i], levels[i], 1});
}

// Only the items' text is written; the slot count has its own key and stays.
void LayerMergeStorage::resetEvent() { setStringSetting(kItemsKey, ""); }
