/*
 * Opens a merge scene on the running scene and renders the merge board as text rows for printing
 * and comparing. Both uses draw their rows with rowsOf, so rows printed by mergeBoardLines,
 * without its header, can serve as the expected rows of mergeBoardDifference. The board is reached
 * through LayerMergeBoard::instance, and a null there counts as no open board.
 */
#include "app/host/host_merge.h"

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "game/merge/layer_merge_board.h"
#include "game/merge/scene_merge.h"

namespace quillow::host {
namespace {

constexpr const char* kSceneName = "SceneMerge";

// The cell's code, right-aligned in five characters.
std::string cellCode(const LayerMergeBoard& board, int column, int row) {
  const NodeMergeItem* item = board.itemAt(column, row);
  // Validity is tested first, so the item of an unused cell is not dereferenced. Family 3 at level
  // 12 in a bubble gives "3.12b", which fills the five characters.
  std::string code = !LayerMergeBoard::isValidCell(column, row) ? "x"
                     : item->isEmpty()                          ? "."
                                       : std::to_string(item->getFamily()) + "." + std::to_string(item->getLevel()) +
                                             (item->hasBubble() ? "b" : "");
  // The test keeps the unsigned subtraction from wrapping; a longer code stays whole and pushes
  // the rest of the row right.
  if (code.size() < 5) code.insert(0, 5 - code.size(), ' ');
  return " " + code;
}

std::vector<std::string> rowsOf(const LayerMergeBoard& board) {
  std::vector<std::string> rows;
  for (int row = 0; row < LayerMergeBoard::kRows; ++row) {
    std::string line = "|";
    for (int column = 0; column < LayerMergeBoard::kColumns; ++column) line += cellCode(board, column, row);
    rows.push_back(line);
  }
  return rows;
}

// Blanks at the end of a row mean nothing.
std::string trimmed(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return text;
}

}  // namespace

std::string openMergeScene() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return "merge open needs a running scene";
  // Finds a scene added below by an earlier call, because both use the same child name.
  if (scene->getChildByName(kSceneName)) return "a merge scene is open already";
  // The icon asked the clock before it could be pressed (which starts a run
  // when one is due), and takes no press while the event does not run.
  if (SceneMerge::getSecondsLeft() < 1) return "merge open: the merge event does not run (level below 23 or paused)";
  scene->addChild(SceneMerge::create(), 0, kSceneName);
  return {};
}

std::vector<std::string> mergeBoardLines() {
  const LayerMergeBoard* board = LayerMergeBoard::instance;
  if (!board) return {};
  int items = 0;
  for (int row = 0; row < LayerMergeBoard::kRows; ++row)
    for (int column = 0; column < LayerMergeBoard::kColumns; ++column) items += !board->itemAt(column, row)->isEmpty();
  // The owned list also holds the storage's slots; its empty ones are no items.
  int owned = 0;
  for (const MergeItemData& item : LayerMergeBoard::itemDatas) owned += item.family != kMergeNoItem;
  std::vector<std::string> lines = {"merge board: " + std::to_string(items) + " items, " + std::to_string(owned) +
                                    " owned"};
  for (std::string& row : rowsOf(*board)) lines.push_back(std::move(row));
  return lines;
}

std::string mergeBoardDifference(const std::vector<std::string>& rows, bool& noBoard) {
  // Set on every call, since a missing board and a differing board both return a text.
  noBoard = LayerMergeBoard::instance == nullptr;
  if (noBoard) return "expect merge board needs an open merge scene";
  const std::vector<std::string> shown = rowsOf(*LayerMergeBoard::instance);
  if (rows.size() != shown.size())
    return "the merge board has " + std::to_string(shown.size()) + " rows, the script gives " +
           std::to_string(rows.size());
  // Equal sizes make the index valid for both lists. Spacing inside a row has to match exactly,
  // and the first differing row is reported, counted from 0.
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (trimmed(rows[i]) != trimmed(shown[i])) return "row " + std::to_string(i) + " is " + shown[i];
  return {};
}

const char* mergeBoardLegend() {
  return R"(merge board cells (columns 0..6 left to right, rows 0..8 top to bottom):
  F.L    an item of family F at level L (15 is the magic stone); a trailing b: in a bonus bubble
  .      an empty cell
  x      one of the four unused cells at the bottom right
)";
}

}  // namespace quillow::host
