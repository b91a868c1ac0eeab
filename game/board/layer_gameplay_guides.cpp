// The in-level tutorial steps: the sweeping aim cursors of level 1 and of the
// aim level with the pointing hand and a hint, and the guides over the board
// (the first bubble guide, the level-4 guide over the elves and the level-20 bubble guide).
#include "engine/actions/actions.h"
#include "engine/system/log.h"
#include "game/board/guide_cursor_rules.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/guide/layer_guide.h"
#include "game/guide/layer_guide_hand.h"
#include "game/level/level_store.h"
#include "game/play/node_shots_counter.h"

namespace {

// Shows and hides the tutorial aids tied to single levels. Each show or hide method tests the
// level first and does nothing on any other, so callers need no test of their own. The aim cursors
// sweep from the first bottom bubble pose, while the board guides gather nodes from the board or
// the cannon and hand them to LayerGuide, if an instance exists.
constexpr int kAimLevel = 7;
constexpr int kAimLevelInSet4 = 2;
constexpr int kAimLevelInSet3 = 3;
constexpr int kFirstGuideLevel = 2;
constexpr int kFirstGuideLevelInSet4 = 3;
constexpr int kElfGuideLevel = 4;
constexpr int kBombGuideLevel = 20;
constexpr int kBombGuideLevelSet = 1;

// With no poses filled in yet the sweep starts from the zero point instead of reading an empty
// list.
engine::Vec2 cannonMouth() {
  return LayerGameplay::bottomBubblePoses.empty() ? engine::Vec2{} : LayerGameplay::bottomBubblePoses.front();
}

}  // namespace

// Both the show and the hide method compare against this, so levelSet must stay the same between
// them or the cursor is left on screen.
int LayerGameplay::aimCursorLevel() {
  switch (LevelStore::levelSet) {
    case kLevelSetXml: return kAimLevelInSet4;
    case kLevelSetJson: return kAimLevelInSet3;
    default: return kAimLevel;
  }
}

// The JSON set shares the default level 2 here, although its aim level differs; only the XML set
// moves to 3.
int LayerGameplay::firstGuideLevel() {
  return LevelStore::levelSet == kLevelSetXml ? kFirstGuideLevelInSet4 : kFirstGuideLevel;
}

void LayerGameplay::showLevel1Cursor() {
  if (level == kFirstLevel) sweepCursor(this, kLevel1Cursor, cannonMouth());
}

void LayerGameplay::hideLevel1Cursor() {
  if (level == kFirstLevel) removeCursor(this);
}

void LayerGameplay::showAimLevelCursor() {
  if (level == aimCursorLevel()) sweepCursor(this, kAimLevelCursor, cannonMouth());
}

void LayerGameplay::hideAimLevelCursor() {
  if (level == aimCursorLevel()) removeCursor(this);
}

void LayerGameplay::showLevel4Guide() {
  if (level != kElfGuideLevel || LevelStore::levelSet == kLevelSetJson) return;
  std::vector<engine::Node*> elfBubbles;
  for (int row = rowCount - 1; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column)
      if (Bubble* bubble = bubbleAt(PlateIdx{column, row}); bubble != nullptr && bubble->glowwormCount > 0)
        elfBubbles.push_back(bubble);
  if (!elfBubbles.empty() && LayerGuide::instance) LayerGuide::instance->showLevel4Guide(elfBubbles);
}

void LayerGameplay::showFirstBoardGuide() {
  if (level != firstGuideLevel()) return;
  // A missing counter or a short shooter list gives null for that node, and the call still goes
  // ahead with it.
  engine::Node* ring = shotsCounter ? shotsCounter->ring.get() : nullptr;
  engine::Node* current = !shooterBubbles.empty() ? static_cast<engine::Node*>(shooterBubbles[0].get()) : nullptr;
  engine::Node* next = shooterBubbles.size() > 1 ? static_cast<engine::Node*>(shooterBubbles[1].get()) : nullptr;
  if (LayerGuide::instance) LayerGuide::instance->tryShowBubbleGuide(ring, current, next);
}

void LayerGameplay::showLevel20BubbleGuide() {
  if (level != kBombGuideLevel || LevelStore::levelSet != kBombGuideLevelSet) return;
  Bubble* target = nullptr;
  // Relies on lowestRowCount from the last updateGoals scan: a value of 9 searches rows 8 down to
  // 0. The null tests in both loops stop at the first bomb found, the leftmost in the
  // highest-numbered row that has one.
  for (int row = lowestRowCount - 1; row >= 0 && target == nullptr; --row)
    for (int column = 0; column < columnCount && target == nullptr; ++column)
      if (Bubble* bubble = bubbleAt(PlateIdx{column, row});
          bubble != nullptr && bubble->kind == static_cast<int>(BubbleTypes::Bomb))
        target = bubble;
  // Without a bomb there is nothing to point at: the guide stays hidden.
  if (target && LayerGuide::instance) LayerGuide::instance->showLevel20BubbleGuide(target);
}
