// The merge game's play field: 7 columns by 9 rows of cells, each one
// NodeMergeItem. Drops merge equal items, swap other pairs, copy with the
// magic stone or go into the storage; chests pour items, some merges release
// a bonus bubble, and a pulse hints at a mergeable pair. The plate is stored
// as "merge_plate" after every change. The merge scene makes the board and
// owns it as its child; `instance` points at it while it lives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "game/merge/node_merge_item.h"

class ItemButtonStorage;
class SceneMerge;

// One owned item as buildings and orders read it.
struct MergeItemData {
  std::int32_t family = 0;
  std::int32_t level = 0;
  std::int32_t count = 1;
};

// One stored cell of "merge_plate".
struct MergePlateCell {
  MergeItemType family = kMergeNoItem;
  int level = 0;
};

class LayerMergeBoard final : public engine::Layer {
 public:
  static LayerMergeBoard* create();
  ~LayerMergeBoard() override;

  const char* getTypeName() const override { return "LayerMergeBoard"; }

  static constexpr int kColumns = 7;
  static constexpr int kRows = 9;
  static constexpr int kCells = kColumns * kRows;
  // A stored plate shorter than this counts as no board.
  static constexpr std::size_t kShortestPlate = 126;

  static LayerMergeBoard* instance;
  static std::vector<MergeItemData> itemDatas;

  bool init() override;
  // Empties the stored plate and the bubble timers: the next board is a new one.
  static void resetEvent();
  bool loadMergeBoard();
  void saveMergeBoard();
  void refresh();

  void onMergeBoardDrop(const engine::Vec2& fromCell, const engine::Vec2& worldPoint);
  void onMergeItemDragged(const engine::Vec2& fromCell, const engine::Vec2& worldPoint);
  void swapMergeItems(NodeMergeItem* a, NodeMergeItem* b);

  bool addMergeBoardItem(MergeItemType family, int level);
  bool removeMergeBoardItem(MergeItemType family, int level);
  void removeMergeItemAt(int column, int row);
  // At least n empty valid cells: found one by one (false for n <= 0) or
  // counted as a whole (true for n <= 0). Orders ask the first, chests the second.
  bool hasFreeCells(int n) const;
  bool canAddItems(int n) const;

  void spawnChestItems(int count, int maxLevel);
  NodeMergeItem* spawnMergeBonusBubble(MergeItemType family, int level);

  void findMergeTips();
  void showMergeTip();
  void onSecondTick(float dt);
  void checkMergeGuide();

  // Offers the stored plate's items outside bubbles to the building icon; needs no board.
  static void collectPlateItemsForBuild();

  // Geometry: cell centres in board coordinates and the hit test of a board point.
  static engine::Vec2 getCellPosition(int column, int row);
  static bool isValidCell(int column, int row);
  static bool isOnGrid(int column, int row);
  // False off the board; else the hit cell.
  static bool hitTest(const engine::Vec2& boardPoint, int& column, int& row);

  // The stored plate text: family "*" level "*" for each of the 63 cells.
  static std::string formatPlate(const std::vector<MergePlateCell>& cells);
  // The cells of a stored plate (at most 63, in cell order); false when the
  // text counts as no board. Pairs that are no valid item come back empty.
  static bool parsePlate(const std::string& text, std::vector<MergePlateCell>& cells, int* dropped = nullptr);

  NodeMergeItem* itemAt(int column, int row) const;
  const engine::Vec2& getSelection() const { return selection_; }
  void setSelection(const engine::Vec2& cell) { selection_ = cell; }
  bool isDragging() const { return dragging_; }
  const std::vector<NodeMergeItem*>& getTips() const { return tips_; }
  float getTipCounter() const { return tipCounter_; }
  int getTipPulses() const { return tipPulses_; }
  engine::Node* getSelectionFrame() const { return selectionFrame_; }

  void setScene(SceneMerge* scene) { scene_ = scene; }
  SceneMerge* getScene() const { return scene_; }
  void setStorageButton(ItemButtonStorage* button) { storageButton_ = button; }
  ItemButtonStorage* getStorageButton() const { return storageButton_; }

 private:
  // Fills a new board: the two guide items and four families of level 1.
  void fillNewBoard();
  // The empty valid cells in row-major order.
  int countFreeCells() const;
  NodeMergeItem* firstFreeCell() const;
  // The bonus item grows out of the merged cell and jumps to its own.
  void playBonusBubble(NodeMergeItem* bonus, const engine::Vec2& from);

  std::vector<std::vector<NodeMergeItem*>> grid_;
  engine::Vec2 selection_{-1, -1};
  engine::Node* selectionFrame_ = nullptr;
  std::vector<NodeMergeItem*> tips_;
  float tipCounter_ = 0;
  int tipPulses_ = 0;
  bool dragging_ = false;
  ItemButtonStorage* storageButton_ = nullptr;
  SceneMerge* scene_ = nullptr;
};
