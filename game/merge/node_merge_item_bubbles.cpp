// The bonus bubbles of merge items: the timers of all cells as one static
// list saved under "merge_bubbles", and a cell's bubble node.
#include <string>

#include "engine/actions/actions.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "game/core/game_clock.h"
#include "game/core/split_string.h"
#include "game/merge/layer_merge_board.h"
#include "game/merge/merge_layouts.h"
#include "game/merge/merge_text.h"
#include "game/merge/node_merge_item.h"

namespace {

constexpr const char* kBubblesKey = "merge_bubbles";
constexpr int kSlotBubble = 3473;
constexpr int kBubbleLastFrame = 9;
constexpr const char* kBubbleName = "NodeBubble";
constexpr float kBubbleFadeSeconds = 0.3f;

// Removes the first record of the cell; false when it has none.
bool eraseFirstRecord(int column, int row) {
  auto& records = NodeMergeItem::bubblesEndTime;
  for (auto it = records.begin(); it != records.end(); ++it) {
    if (it->column == column && it->row == row) {
      // Erasing invalidates the iterator, so the search ends here; one record is enough because
      // adding and parsing keep one per cell.
      records.erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace

// Shared by all cells, which find their entry by column and row. Changes reach the store only
// through saveMergeBubbles().
std::vector<MergeBubbleRecord> NodeMergeItem::bubblesEndTime;

int NodeMergeItem::getMergeBubbleSecondsLeft(int column, int row) {
  const std::int64_t now = getNowSecs();
  for (const MergeBubbleRecord& r : bubblesEndTime) {
    if (r.column != column || r.row != row) continue;
    // Subtracted in 64 bits, so a far-off stored end time cannot overflow. An end 45 s ahead gives
    // 45, while one 61 s ahead gives 0, just like one that has passed.
    const std::int64_t left = static_cast<std::int64_t>(r.endTime) - now;
    return left >= 0 && left <= kBubbleSeconds ? static_cast<int>(left) : 0;
  }
  return 0;
}

// The first record of a cell wins: a second add leaves its end time as it was. More than
// kBubbleSeconds would read as no time left straight away.
void NodeMergeItem::addMergeBubbleRecord(int column, int row, int seconds) {
  for (const MergeBubbleRecord& r : bubblesEndTime)
    if (r.column == column && r.row == row) return;
  bubblesEndTime.push_back({column, row, static_cast<std::int32_t>(getNowSecs() + seconds)});
}

std::string NodeMergeItem::formatMergeBubbles(const std::vector<MergeBubbleRecord>& records, std::int32_t now) {
  std::string text;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const MergeBubbleRecord& r = records[i];
    // Ended records stay in the list and are only left out of the text: at time 100, (4, 1, 90)
    // and (2, 3, 150) give "2*3*150".
    if (now >= r.endTime) continue;
    text += std::to_string(r.column) + "*" + std::to_string(r.row) + "*" + std::to_string(r.endTime);
    if (i + 1 != records.size()) text += "*";
  }
  return text;
}

std::vector<MergeBubbleRecord> NodeMergeItem::parseMergeBubbles(const std::string& text) {
  std::vector<MergeBubbleRecord> records;
  const std::vector<std::string> pieces = splitString(text, "*", false);
  // Only full groups of three are read, so 8 pieces give two records at most and the last two
  // pieces are ignored.
  for (std::size_t i = 0; i + 2 < pieces.size(); i += 3) {
    const MergeBubbleRecord r{readLeadingInt(pieces[i]), readLeadingInt(pieces[i + 1]), readLeadingInt(pieces[i + 2])};
    if (!LayerMergeBoard::isOnGrid(r.column, r.row)) {
      ENGINE_LOG_WARN("merge bubbles: a timer for cell (%d, %d) off the board skipped", r.column, r.row);
      continue;
    }
    bool known = false;
    // The first timer of a cell is kept and later ones dropped, the same rule as in
    // addMergeBubbleRecord.
    for (const MergeBubbleRecord& k : records) known = known || (k.column == r.column && k.row == r.row);
    if (!known) records.push_back(r);
  }
  return records;
}

void NodeMergeItem::saveMergeBubbles() {
  engine::KeyValueStore::getInstance()->setStringForKey(kBubblesKey, formatMergeBubbles(bubblesEndTime, getNowSecs()));
}

void NodeMergeItem::loadMergeBubbles() {
  // Replaces the whole list. End times are not checked here, so ended records can remain until a
  // purge.
  bubblesEndTime = parseMergeBubbles(engine::KeyValueStore::getInstance()->getStringForKey(kBubblesKey, ""));
}

// Touches the list and not the cells: a cell still showing a bubble whose record is dropped here
// loses its item at its next refresh. The save happens even when nothing was dropped.
void NodeMergeItem::purgeMergeBubbleRecords() {
  const std::int64_t now = getNowSecs();
  std::erase_if(bubblesEndTime, [now](const MergeBubbleRecord& r) {
    const std::int64_t left = static_cast<std::int64_t>(r.endTime) - now;
    return left <= 0 || left > kBubbleSeconds;
  });
  saveMergeBubbles();
}

void NodeMergeItem::setMergeBubble(bool on, bool record, int seconds) {
  if (on) {
    // A bubble already shown keeps its node and timer; the new seconds are ignored.
    if (bubbleNode_) return;
    bubble_ = true;
    bubbleNode_ = createLoopingSlotLayout(kSlotBubble, kBubbleLastFrame);
    addChild(bubbleNode_, 2, kBubbleName);
    // Without record, the cell's timer must already be in the list, or the next refresh finds 0
    // seconds left and empties the cell.
    if (record) {
      addMergeBubbleRecord(getColumn(), getRow(), seconds);
      saveMergeBubbles();
    }
    return;
  }
  bubble_ = false;
  if (!bubbleNode_) return;
  eraseFirstRecord(getColumn(), getRow());
  bubbleNode_->removeFromParent();
  bubbleNode_ = nullptr;
  // With record false the timer leaves the list but the stored text keeps it until the next save.
  if (record) saveMergeBubbles();
}

void NodeMergeItem::removeMergeBubble() {
  if (!bubble_) return;
  if (bubbleNode_) {
    engine::Node* node = bubbleNode_;
    // Let go before the fade starts, so setMergeBubble can put up a new bubble while the old node
    // fades and removes itself.
    bubbleNode_ = nullptr;
    node->runAction(
        engine::Sequence::create(engine::FadeOut::create(kBubbleFadeSeconds), engine::RemoveSelf::create()));
  }
  bubble_ = false;
  // The timer goes at once, without waiting for the fade. The item stays in the cell; on expiry,
  // refresh() empties it after this call.
  eraseFirstRecord(getColumn(), getRow());
  saveMergeBubbles();
}
