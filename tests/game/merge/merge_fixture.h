// The merge tests' fixture: the engine with the sample assets and the language
// table, every process-wide merge state back at its start, and helpers that
// store a plate, make a board or the whole merge scene on the running scene.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/widget.h"
#include "game/core/localized_text.h"
#include "game/guide/layer_guide.h"
#include "game/merge/item_merge_build_icon.h"
#include "game/merge/layer_merge_board.h"
#include "game/merge/layer_merge_build.h"
#include "game/merge/layer_merge_order.h"
#include "game/merge/layer_merge_set.h"
#include "game/merge/layer_merge_storage.h"
#include "game/merge/merge_random.h"
#include "game/merge/node_merge_item.h"
#include "game/merge/node_merge_tip_flat.h"
#include "game/merge/scene_merge.h"
#include "tests/support/engine_fixture.h"

class MergeFixture : public quillow::test::EngineFixture {
 protected:
  // (column, row, family, level)
  using Placed = std::tuple<int, int, int, int>;

  void SetUp() override {
    EngineFixture::SetUp();
    loadLanguageTable();
    resetMergeState();
    scene = runScene();
    // The merge game opens over a scene that shows guides, as the home scene does.
    scene->addChild(LayerGuide::create(), 1);
  }
  void TearDown() override {
    scene = nullptr;
    engine::Director::getInstance()->reset();
    resetMergeState();
    EngineFixture::TearDown();
  }

  static void resetMergeState() {
    NodeMergeItem::bubblesEndTime.clear();
    LayerMergeStorage::types.clear();
    LayerMergeStorage::levels.clear();
    LayerMergeBuild::selectIndex = 0;
    LayerMergeBuild::finished.assign(LayerMergeBuild::kPositions, false);
    LayerMergeSet::unlocks.clear();
    LayerMergeSet::claims.clear();
    NodeMergeTipFlat::contentString.clear();
    ItemMergeBuildIcon::finishedItems.clear();
    LayerMergeOrder::datas.clear();
    setMergeRandomPresets({});
  }

  static engine::KeyValueStore* store() { return engine::KeyValueStore::getInstance(); }

  // The plate text with only these items.
  static std::string plateOf(const std::vector<Placed>& items) {
    std::vector<MergePlateCell> cells(LayerMergeBoard::kCells);
    for (const auto& [column, row, family, level] : items)
      cells[row * LayerMergeBoard::kColumns + column] = {family, level};
    return LayerMergeBoard::formatPlate(cells);
  }
  // A plate whose valid cells all hold (2, 1) but the first `free` of them.
  static std::string plateWithFreeCells(int free) {
    std::vector<Placed> items;
    for (int row = 0; row < LayerMergeBoard::kRows; ++row)
      for (int column = 0; column < LayerMergeBoard::kColumns; ++column)
        if (LayerMergeBoard::isValidCell(column, row) && free-- <= 0) items.emplace_back(column, row, 2, 1);
    return plateOf(items);
  }
  static void storePlate(const std::vector<Placed>& items) { store()->setStringForKey("merge_plate", plateOf(items)); }

  // A board on the running scene from the stored plate; the scene owns it.
  LayerMergeBoard* makeBoard() {
    LayerMergeBoard* board = LayerMergeBoard::create();
    scene->addChild(board);
    return board;
  }
  // The merge scene on the running scene, at a level it runs on.
  SceneMerge* openMergeScene() {
    store()->setIntegerForKey("levelId", SceneMerge::kLowestLevel);
    SceneMerge* merge = SceneMerge::create();
    scene->addChild(merge, 0, "SceneMerge");
    return merge;
  }

  // The board's owned list without the storage's empty slots, which it lists as family 0.
  static std::size_t ownedItems() {
    std::size_t n = 0;
    for (const MergeItemData& item : LayerMergeBoard::itemDatas) n += item.family != kMergeNoItem;
    return n;
  }
  static std::pair<int, int> pairAt(const LayerMergeBoard* board, int column, int row) {
    const NodeMergeItem* item = board->itemAt(column, row);
    return {item->getFamily(), item->getLevel()};
  }
  static engine::Vec2 worldOf(const LayerMergeBoard* board, int column, int row) {
    return board->convertToWorldSpace(LayerMergeBoard::getCellPosition(column, row));
  }
  // The first node of that name below node, depth first.
  static engine::Node* findNamed(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    for (engine::Node* child : node->getChildren()) {
      if (child->getName() == name) return child;
      if (engine::Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
  }
  void seconds(double s) { tick(static_cast<int>(s * 60 + 0.5)); }

  engine::RefPtr<engine::Scene> scene;
};
