// The merge board's cells, its stored plate ("merge_plate"), a new board's
// fill, the selection, adding and removing items, free cells, tips and the guide step.
#include "game/merge/layer_merge_board.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/core/notification_center.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "game/core/game_clock.h"
#include "game/core/split_string.h"
#include "game/guide/layer_guide.h"
#include "game/merge/item_merge_build_icon.h"
#include "game/merge/layer_merge_set.h"
#include "game/merge/layer_merge_storage.h"
#include "game/merge/merge_layouts.h"
#include "game/merge/merge_random.h"
#include "game/merge/merge_text.h"
#include "game/merge/node_merge_item_info.h"
#include "game/merge/scene_merge.h"

namespace {

constexpr const char* kPlateKey = "merge_plate";
constexpr const char* kBubblesKey = "merge_bubbles";
constexpr const char* kPlateChanged = "merge_plate_data_change";

// The cell pitches are 603/7 and 777/9 as 32-bit floats; the first centre sits at (53, 55).
constexpr float kColumnPitch = 86.14286f;
constexpr float kRowPitch = 86.333336f;
constexpr float kFirstCentreX = 53;
constexpr float kFirstCentreY = 55;
// The hit test's board edges and its cell size (the pitch rounded, as the board has always hit-tested).
constexpr float kHitLeft = 12;
constexpr float kHitRight = 615;
constexpr float kHitBottom = 16;
constexpr float kHitTop = 793;
constexpr int kHitCell = 86;

constexpr int kSlotSelectionFrame = 3579;
constexpr int kSelectionLastFrame = 60;

// A new board: the two items of the merge guide, then four families of level 1.
constexpr int kGuideFamily = 4;
struct FillPass {
  MergeItemType family;
  int count;
  int chance;  // percent
};
// With the two guide items the passes ask for 2 + 7 + 9 + 9 + 8 = 35 items, and the board has 59
// usable cells, so an empty board has room for all of them.
constexpr FillPass kFillPasses[] = {{5, 7, 20}, {2, 9, 20}, {7, 9, 20}, {8, 8, 30}};
// Sweeps of a pass before it gives up; a pass needs a handful.
constexpr int kMostSweeps = 10000;

constexpr int kTipCycle = 5;
constexpr int kTipPulses = 5;

}  // namespace

LayerMergeBoard* LayerMergeBoard::instance = nullptr;
std::vector<MergeItemData> LayerMergeBoard::itemDatas;

LayerMergeBoard* LayerMergeBoard::create() { return engine::createAutoreleased<LayerMergeBoard>(); }

// Cleared only when it still points here: a newer board may have taken the pointer over before
// this one dies.
LayerMergeBoard::~LayerMergeBoard() {
  if (instance == this) instance = nullptr;
}

// Row 0 is the top row, while y grows upwards, hence 8 - row. Cell (0, 0) is centred at (53,
// 745.67) and cell (0, 8) at (53, 55).
engine::Vec2 LayerMergeBoard::getCellPosition(int column, int row) {
  return engine::Vec2(static_cast<float>(column) * kColumnPitch + kFirstCentreX,
                      static_cast<float>(8 - row) * kRowPitch + kFirstCentreY);
}

bool LayerMergeBoard::isOnGrid(int column, int row) {
  return column >= 0 && column < kColumns && row >= 0 && row < kRows;
}

// Columns 5 and 6 of rows 7 and 8, the bottom right corner, take no items. That leaves 59 of the
// 63 cells; the four others still have a node in the grid.
bool LayerMergeBoard::isValidCell(int column, int row) { return isOnGrid(column, row) && !(column >= 5 && row >= 7); }

bool LayerMergeBoard::hitTest(const engine::Vec2& p, int& column, int& row) {
  // The edges themselves count as off the board, and column and row are then left untouched. A
  // true result may still name one of the four corner cells, so callers also ask isValidCell.
  if (!(p.x > kHitLeft && p.x < kHitRight && p.y > kHitBottom && p.y < kHitTop)) return false;
  // The area is slightly larger than 7 by 9 cells of 86, so the clamps are needed: x = 614.5 gives
  // 602 / 86 = 7, which becomes column 6, and y = 792.5 gives row 8 - 9 = -1, which becomes row 0.
  column = std::clamp(static_cast<int>(p.x - kHitLeft) / kHitCell, 0, kColumns - 1);
  row = std::clamp(kRows - 1 - static_cast<int>(p.y - kHitBottom) / kHitCell, 0, kRows - 1);
  return true;
}

// Null off the grid and before init has built it. After init each cell of the grid has a node, and
// an empty cell is a node holding no item, so callers test isEmpty rather than null.
NodeMergeItem* LayerMergeBoard::itemAt(int column, int row) const {
  if (!isOnGrid(column, row) || grid_.empty()) return nullptr;
  return grid_[column][row];
}

bool LayerMergeBoard::init() {
  if (!engine::Layer::init()) return false;
  selection_ = engine::Vec2(-1, -1);
  selectionFrame_ = createLoopingSlotLayout(kSlotSelectionFrame, kSelectionLastFrame);
  addChild(selectionFrame_, 1);
  selectionFrame_->setVisible(false);

  // The nodes must exist before the plate is loaded or a new board is filled, as both write into
  // them through itemAt. From here on items move by changing the nodes' contents; the nodes keep
  // their cells.
  grid_.assign(kColumns, std::vector<NodeMergeItem*>(kRows, nullptr));
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      NodeMergeItem* item = NodeMergeItem::create(
          kMergeNoItem, 0, engine::Vec2(static_cast<float>(column), static_cast<float>(row)), this);
      item->setPosition(getCellPosition(column, row));
      addChild(item);
      grid_[column][row] = item;
    }
  }

  if (!loadMergeBoard()) fillNewBoard();
  // Saving right after loading writes back the plate without its dropped cells and expired
  // bubbles, and also builds the first owned list and tips. The notice it posts goes out before
  // `instance` points at this board.
  saveMergeBoard();
  ItemMergeBuildIcon::finishedItems.clear();
  ItemMergeBuildIcon::rebuildDeliverableItems();

  instance = this;
  tipCounter_ = 0;
  tipPulses_ = 0;
  dragging_ = false;
  schedule(&LayerMergeBoard::onSecondTick, 1.0f);
  return true;
}

void LayerMergeBoard::fillNewBoard() {
  itemAt(5, 1)->set(kGuideFamily, 1);
  itemAt(6, 1)->set(kGuideFamily, 1);
  for (const FillPass& pass : kFillPasses) {
    int placed = 0;
    for (int sweep = 0; placed < pass.count && sweep < kMostSweeps; ++sweep) {
      for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
          // Drawn before the other tests, so a sweep uses 63 draws whatever the board holds.
          // Sweeps start at the top row and a pass stops placing once its count is reached, so the
          // upper rows tend to fill first.
          const int draw = mergeRand() % 100;
          NodeMergeItem* item = itemAt(column, row);
          if (draw < pass.chance && placed < pass.count && isValidCell(column, row) && item->isEmpty()) {
            item->set(pass.family, 1);
            ++placed;
          }
        }
      }
    }
    if (placed < pass.count)
      ENGINE_LOG_WARN("merge board: only %d of %d items of family %d placed", placed, pass.count, pass.family);
    LayerMergeSet::unlockMergeCollectionItem(pass.family, 1, true);
  }
}

// Touches only the store. A live board keeps its cells, and its next saveMergeBoard writes them to
// the plate again.
void LayerMergeBoard::resetEvent() {
  auto* store = engine::KeyValueStore::getInstance();
  store->setStringForKey(kPlateKey, "");
  store->setStringForKey(kBubblesKey, "");
}

std::string LayerMergeBoard::formatPlate(const std::vector<MergePlateCell>& cells) {
  std::string text;
  for (const MergePlateCell& cell : cells) text += std::to_string(cell.family) + "*" + std::to_string(cell.level) + "*";
  return text;
}

bool LayerMergeBoard::parsePlate(const std::string& text, std::vector<MergePlateCell>& cells, int* dropped) {
  // The result has 63 cells even when the function returns false, so callers may index it without
  // checking its size. Cells the text doesn't reach stay empty.
  cells.assign(kCells, MergePlateCell{});
  if (dropped) *dropped = 0;
  if (text.size() < kShortestPlate) return false;
  const std::vector<std::string> pieces = splitString(text, "*", false);
  if (pieces.size() < 2) return false;
  // Halving rounds down, so a last piece without a partner is ignored, and pairs beyond the 63rd
  // are not read.
  const std::size_t pairs = std::min<std::size_t>(pieces.size() / 2, kCells);
  for (std::size_t k = 0; k < pairs; ++k) {
    MergePlateCell cell{readLeadingInt(pieces[2 * k]), readLeadingInt(pieces[2 * k + 1])};
    // Pairs run row by row: k = 12 is column 5, row 1, and k = 54 is column 5, row 7, a corner
    // cell in which a stored item is dropped.
    const int column = static_cast<int>(k) % kColumns;
    const int row = static_cast<int>(k) / kColumns;
    if (cell.family != kMergeNoItem &&
        (!NodeMergeItem::isValidItem(cell.family, cell.level) || !isValidCell(column, row))) {
      cell = MergePlateCell{};
      if (dropped) ++*dropped;
    }
    cells[k] = cell;
  }
  return true;
}

// Returns false when there is no usable plate, which tells init to fill a new board. The owned
// list is then made of the storage's items alone, until the save in init rebuilds it.
bool LayerMergeBoard::loadMergeBoard() {
  itemDatas.clear();
  // The timers first, so that the owned list leaves out the items in bubbles.
  NodeMergeItem::loadMergeBubbles();
  std::vector<MergePlateCell> cells;
  int dropped = 0;
  const bool found = parsePlate(engine::KeyValueStore::getInstance()->getStringForKey(kPlateKey, ""), cells, &dropped);
  if (found) {
    if (dropped > 0) ENGINE_LOG_WARN("merge plate: %d stored cells held no valid item and are empty now", dropped);
    for (int k = 0; k < kCells; ++k) {
      const int column = k % kColumns;
      const int row = k / kColumns;
      itemAt(column, row)->set(cells[k].family, cells[k].level);
      if (cells[k].family != kMergeNoItem && NodeMergeItem::getMergeBubbleSecondsLeft(column, row) < 1)
        itemDatas.push_back({cells[k].family, cells[k].level, 1});
    }
  }
  LayerMergeStorage::appendStoredItems(itemDatas);

  const std::int64_t now = getNowSecs();
  std::vector<MergeBubbleRecord> kept;
  for (const MergeBubbleRecord& r : NodeMergeItem::bubblesEndTime) {
    NodeMergeItem* item = itemAt(r.column, r.row);
    const std::int64_t left = static_cast<std::int64_t>(r.endTime) - now;
    // A bubble that has run out takes its item with it. An end time further ahead than a full
    // bubble lasts, as after the clock was set back, is treated the same way.
    if (left <= 0 || left > NodeMergeItem::kBubbleSeconds) {
      item->clearMergeItem();
    } else if (!item->isEmpty()) {
      item->setMergeBubble(true, false, 0);
      kept.push_back(r);
    }
  }
  // Timers of empty cells go with the expired ones.
  NodeMergeItem::bubblesEndTime = kept;
  NodeMergeItem::purgeMergeBubbleRecords();
  return found;
}

// Call this after the cells have their final contents: it rebuilds the owned list and the tips
// from them as well as the stored plate. An item in a bubble is written to the plate but left out
// of the owned list.
void LayerMergeBoard::saveMergeBoard() {
  itemDatas.clear();
  std::vector<MergePlateCell> cells;
  cells.reserve(kCells);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const NodeMergeItem* item = itemAt(column, row);
      cells.push_back({item->getFamily(), item->getLevel()});
      if (!item->isEmpty() && !item->hasBubble()) itemDatas.push_back({item->getFamily(), item->getLevel(), 1});
    }
  }
  LayerMergeStorage::appendStoredItems(itemDatas);
  // Written before the notice, so that its observers read the new plate.
  engine::KeyValueStore::getInstance()->setStringForKey(kPlateKey, formatPlate(cells));
  engine::NotificationCenter::getInstance()->postNotification(kPlateChanged);
  findMergeTips();
}

// Brings the frame and the info panel in line with selection_, so code that changes the selection
// calls this afterwards. A negative x alone means no selection, and a selection on an empty cell
// is dropped here.
void LayerMergeBoard::refresh() {
  NodeMergeItemInfo* info = scene_ ? scene_->getItemInfo() : nullptr;
  NodeMergeItem* item =
      selection_.x < 0 ? nullptr : itemAt(static_cast<int>(selection_.x), static_cast<int>(selection_.y));
  if (item && !item->isEmpty()) {
    selectionFrame_->setPosition(getCellPosition(item->getColumn(), item->getRow()));
    selectionFrame_->setVisible(true);
    if (info) info->selectMergeItem(item, item->getColumn(), item->getRow());
    return;
  }
  if (selection_.x >= 0) selection_.x = -1;
  selectionFrame_->setVisible(false);
  if (info) info->selectMergeItem(nullptr, 0, 0);
}

int LayerMergeBoard::countFreeCells() const {
  int free = 0;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (isValidCell(column, row) && itemAt(column, row)->isEmpty()) ++free;
  return free;
}

NodeMergeItem* LayerMergeBoard::firstFreeCell() const {
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (isValidCell(column, row) && itemAt(column, row)->isEmpty()) return itemAt(column, row);
  return nullptr;
}

bool LayerMergeBoard::hasFreeCells(int n) const {
  int found = 0;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (isValidCell(column, row) && itemAt(column, row)->isEmpty() && ++found == n) return true;
  return false;
}

bool LayerMergeBoard::canAddItems(int n) const { return countFreeCells() >= n; }

bool LayerMergeBoard::addMergeBoardItem(MergeItemType family, int level) {
  if (!NodeMergeItem::isValidItem(family, level)) {
    ENGINE_LOG_WARN("merge board: no item (%d, %d) to add", family, level);
    return false;
  }
  NodeMergeItem* item = firstFreeCell();
  if (!item) return false;
  item->set(family, level);
  // Only the look grows over 0.3 seconds. The item is in its cell already, so the save below
  // stores it without waiting for the animation.
  item->setScale(0);
  item->runAction(engine::ScaleTo::create(0.3f, 1));
  saveMergeBoard();
  return true;
}

// Takes the first match from the top left, one item per call. Items in bubbles don't count as
// owned and are passed over.
bool LayerMergeBoard::removeMergeBoardItem(MergeItemType family, int level) {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      NodeMergeItem* item = itemAt(column, row);
      if (item->isEmpty() || item->getFamily() != family || item->getLevel() != level || item->hasBubble()) continue;
      removeMergeItemAt(column, row);
      return true;
    }
  }
  return false;
}

void LayerMergeBoard::removeMergeItemAt(int column, int row) {
  if (!isValidCell(column, row)) return;
  NodeMergeItem* item = itemAt(column, row);
  if (item->isEmpty()) return;
  // The bubble goes while the cell still has its item; emptying the cell alone is not relied on to
  // end the timer.
  if (item->hasBubble()) item->setMergeBubble(false, true, 0);
  item->set(kMergeNoItem, 0);
  if (selection_ == item->getCell()) {
    // Reset before refresh, which then hides the frame and clears the info panel.
    selection_ = engine::Vec2(-1, -1);
    refresh();
  }
  saveMergeBoard();
}

// Fills tips_ as a flat list of pairs: an even entry is an item, the odd one after it the first
// equal item found. Three equal items A, B and C give A B, B A, C A. The pointers stay usable
// because the nodes live as long as the board, but the pairs fit only the contents of the last
// save.
void LayerMergeBoard::findMergeTips() {
  tips_.clear();
  auto tippable = [](const NodeMergeItem* item) {
    return item->getFamily() >= 1 && item->getFamily() < kMergeMagicStone && !item->hasBubble();
  };
  for (int k = 0; k < kCells; ++k) {
    NodeMergeItem* item = itemAt(k % kColumns, k / kColumns);
    if (!tippable(item)) continue;
    for (int j = 0; j < kCells; ++j) {
      NodeMergeItem* other = itemAt(j % kColumns, j / kColumns);
      if (other == item || !tippable(other) || other->getFamily() != item->getFamily() ||
          other->getLevel() != item->getLevel())
        continue;
      tips_.push_back(item);
      tips_.push_back(other);
      break;
    }
  }
}

void LayerMergeBoard::showMergeTip() {
  if (tips_.empty()) return;
  const std::size_t entry = static_cast<std::size_t>(mergeRand()) % tips_.size();
  // Rounds down to the start of the pair: entry 5 gives 4, so entries 4 and 5 pulse together.
  const std::size_t pair = entry - entry % 2;
  tips_[pair]->playTipPulse();
  tips_[pair + 1]->playTipPulse();
}

// Runs once a second. With no merge in between, ticks 1 to 4 do nothing, tick 5 resets the counter
// and grants five pulses, and the hints come at ticks 6 and 8, then 11 and 13, and so on. A merge
// sets the counter back to 0 but leaves the remaining pulses.
void LayerMergeBoard::onSecondTick(float) {
  tipCounter_ += 1;
  if (tipCounter_ >= kTipCycle) {
    tipCounter_ = 0;
    tipPulses_ = kTipPulses;
  } else if (tipPulses_ < 1) {
    return;
  }
  if (static_cast<int>(tipCounter_) % 2 == 1) {
    --tipPulses_;
    showMergeTip();
  }
}

void LayerMergeBoard::checkMergeGuide() {
  // The same two cells that fillNewBoard gives the guide items; the two places must change
  // together.
  NodeMergeItem* first = itemAt(5, 1);
  NodeMergeItem* second = itemAt(6, 1);
  if (LayerGuide::instance && LayerGuide::instance->tryShowMergeGuideStep3(first, second) == 1) {
    // Not quite 1, as the guide has always left them.
    first->setScale(0.9999f);
    second->setScale(0.9999f);
  }
}

// Reads the stored text and not the live cells, so a change on the board counts here only once
// saveMergeBoard has written it. Bubbles are judged by the timers NodeMergeItem holds in memory.
void LayerMergeBoard::collectPlateItemsForBuild() {
  std::vector<MergePlateCell> cells;
  if (!parsePlate(engine::KeyValueStore::getInstance()->getStringForKey(kPlateKey, ""), cells)) return;
  for (int k = 0; k < kCells; ++k)
    if (NodeMergeItem::getMergeBubbleSecondsLeft(k % kColumns, k / kColumns) < 1)
      ItemMergeBuildIcon::addDeliverableItem(cells[k].family, cells[k].level);
}
