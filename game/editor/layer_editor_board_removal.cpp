// The editor board's removal and dropping:
// the bubbles that still hang, the drop pass and the level-end fall, the removal
// of the marked bubbles with its follow-up, and the groups that form among the
// cells the removal recoloured.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/system/log.h"
#include "game/board/board_marks.h"
#include "game/board/drop_rules.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/sound.h"
#include "game/editor/layer_editor_board.h"
#include "game/home/item_level_quest.h"
#include "game/home/item_star_meter.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_color_charge_jar.h"

namespace {

constexpr int kConnected = 1;
constexpr int kLoose = -1;
// Also the state of empty bubbles, so a count of loose bubbles has to leave those out.
constexpr int kGrownStage = 3;
constexpr int kClearBoardMode = 0;
// Kind-17 bubbles and row lines play on after their delay; the removal waits for them.
constexpr float kColourBurstExtra = 1.1333333f;
// Added for bubbles whose mark type is MarkKind7Area, whatever their own kind.
constexpr float kRowLineExtra = 1.3333334f;
constexpr int kPendingGroupMinimum = 3;
// Group bubbles score 10 a drop pass and 10, others 10 a pass and 50.

bool isMarked(const Bubble* bubble) { return bubble != nullptr && bubble->markDelay >= 0; }

}  // namespace

// --- Groups --------------------------------------------------------------------------------

// --- Hanging ------------------------------------------------------------------------------------

int LayerEditorBoard::markConnectedToTop() {
  // Decides in three steps what still hangs: every bubble gets a state from its own cell and
  // neighbours, the hold then spreads from those that are connected, and what stays loose is
  // counted and returned. filledRowCount is refreshed on the way, and the worms' spit and the
  // objects' turn read it too.
  filledRowCount = countFilledRows();
  // On an empty board the states are left as they were.
  if (filledRowCount == 0) return 0;
  const int rows = std::min(filledRowCount, rowCount);
  const GridView view = gridView();
  // True when at least one neighbour is a non-empty bubble that passes the test. Neighbours are
  // judged by kind and attachment, not by connectState, which is still being filled in.
  const auto holds = [&view](PlateIdx cell, auto&& test) {
    for (const PlateIdx& at : neighbourRing(view, cell))
      if (const Bubble* next = view.bubbleAt(at); next != nullptr && !next->isEmpty() && test(*next)) return true;
    return false;
  };
  // Bottom row first, because a grown cone blaster sets the state of the row below it. From the
  // top down, that row's own visit would overwrite the hold again.
  for (int row = rows - 1; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      const PlateIdx cell{column, row};
      Bubble* bubble = getBubbleAt(cell);
      if (bubble == nullptr) continue;
      // Loose is only the starting guess: an ordinary bubble keeps it here and becomes connected
      // when a flood reaches it.
      int state = kLoose;
      if (bubble->isEmpty()) {
        state = kLoose;
      } else if (row == startLine || bubble->hasAttachment(BubbleAttachment::Net)) {
        // The row at startLine is where the board hangs from, and a net holds its bubble wherever
        // it is.
        state = kConnected;
      } else if (bubble->hasAttachment(BubbleAttachment::Lantern)) {
        // A floater hangs on to any bubble that is not a floater itself.
        state = holds(cell, [](const Bubble& b) { return !b.hasAttachment(BubbleAttachment::Lantern); }) ? kConnected
                                                                                                         : kLoose;
      } else if (isKind(bubble, BubbleTypes::ConeBlaster)) {
        state = kConnected;
      } else if (isKind(bubble, BubbleTypes::Linked)) {
        // Linked bubbles do not hold each other: a pair with no other removable neighbour starts
        // loose and needs a flood to stay up.
        state = holds(cell, [](const Bubble& b) { return b.isRemovableByEffect() && !isKind(&b, BubbleTypes::Linked); })
                    ? kConnected
                    : kLoose;
      } else if (isKind(bubble, BubbleTypes::Anchor)) {
        state = holds(cell, [](const Bubble& b) { return !isKind(&b, BubbleTypes::Anchor); }) ? kConnected : kLoose;
      } else if (isKind(bubble, BubbleTypes::ColourToken)) {
        state = kConnected;
      }
      bubble->connectState = state;
      // A grown cone blaster holds the two cells below it as well.
      const auto* cone =
          isKind(bubble, BubbleTypes::ConeBlaster) ? dynamic_cast<const ConeBlasterBubble*>(bubble) : nullptr;
      if (cone == nullptr || cone->variant != kGrownStage || row + 1 >= rowCount) continue;
      // Odd rows sit half a cell to the right, so the two cells below are i - 1 and i. From row 2,
      // column 3 they are columns 2 and 3; from row 3, column 3 they are columns 3 and 4. The
      // bounds tests drop the one that falls outside at either edge.
      const int i = column + (row & 1);
      if (i >= 1 && i <= columnCount)
        if (Bubble* below = getBubbleAt(PlateIdx{i - 1, row + 1})) below->connectState = kConnected;
      if (i < columnCount)
        if (Bubble* below = getBubbleAt(PlateIdx{i, row + 1})) below->connectState = kConnected;
    }
  // The floods start at the bubbles that hold by themselves. A bubble a flood
  // reached has had its neighbours looked at already, and a later flood from it
  // would change nothing, so it starts none.
  thread_local std::vector<PlateIdx> seeds;
  // The vector is kept between calls to reuse its memory, so the seeds of the last call must go
  // first.
  seeds.clear();
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columnCount; ++column) {
      const Bubble* bubble = getBubbleAt(PlateIdx{column, row});
      if (bubble != nullptr && bubble->connectState == kConnected) seeds.push_back(PlateIdx{column, row});
    }
  for (const PlateIdx& seed : seeds) floodConnected(seed);
  int loose = 0;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columnCount; ++column) {
      const Bubble* bubble = getBubbleAt(PlateIdx{column, row});
      // Empty bubbles are loose by state but have nothing to drop, so they do not count.
      if (bubble != nullptr && !bubble->isEmpty() && bubble->connectState == kLoose) ++loose;
    }
  return loose;
}

void LayerEditorBoard::floodConnected(PlateIdx cell) {
  // Marked bubbles keep -1 and pass nothing on; a marked seed still spreads.
  spreadHold(gridView(), cell, false);
}

// Cells without a bubble object are left out, but empty bubbles are included, so callers must test
// what they get.
std::vector<Bubble*> LayerEditorBoard::getNeighbourBubbles(PlateIdx cell) const {
  std::vector<Bubble*> bubbles;
  for (const PlateIdx& at : getNeighbours(cell))
    if (Bubble* bubble = getBubbleAt(at)) bubbles.push_back(bubble);
  return bubbles;
}

// --- Dropping ------------------------------------------------------------------------------------

void LayerEditorBoard::releaseLooseNets() {
  releaseLooseHolds(gridView(), filledRowCount, [this](Bubble* anchor) { removeBubbleWithEffect(anchor, 0); });
}

// One drop pass: pay for the pass, release the nets that no longer hold, work out afresh what
// hangs, then clear and animate every loose bubble.
void LayerEditorBoard::dropUnconnectedBubbles() {
  if (colourJar) colourJar->addGreenJarFill();
  // Every pass pays its number in level coins, one that drops nothing too.
  ++dropCount;
  // The payment grows with each pass: the third one pays 3, which makes 1 + 2 + 3 = 6 in all.
  LayerLevelHud::changeCoins(dropCount);
  // Must come before the marking, which counts every bubble with a net as connected; a net
  // released later would keep its bubbles up for this pass.
  releaseLooseNets();
  markConnectedToTop();
  int dropped = 0;
  for (int row = rowCount - 1; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      const PlateIdx cell{column, row};
      // The counted reference keeps the bubble alive after the placeholder has taken its cell,
      // since the code below still animates or removes it.
      const engine::RefPtr<Bubble> bubble(getBubbleAt(cell));
      if (!bubble || bubble->isEmpty() || bubble->connectState == kConnected) continue;
      ++dropped;
      ItemStarMeter::addScore(dropScore(dropCount));
      // In this mode the target counts normal bubbles still on the board, so each one that drops
      // lowers it by one.
      if (levelMode == kClearBoardMode && bubble->isSolidNormal() && hud) hud->changeTargetCount(-1);
      if (colourJar) colourJar->fillFireJar(bubble->getPosition());
      // The cell is emptied before the bubble leaves, so the grid already shows the hole while the
      // fall is still playing.
      if (Bubble* placeholder = Bubble::createFromCodes(0, 0, column, row)) {
        if (boardNode) boardNode->addChild(placeholder);
        setBubbleAt(cell, placeholder, false);
      }
      // The first match wins: a goal item is collected even if it carries a lantern, and a linked
      // bubble with a lantern leaves as a floater.
      if (collectGoalItem(bubble.get())) {
        bubble->removeFromParent();
      } else if (bubble->hasAttachment(BubbleAttachment::Lantern)) {
        popFloaterBalloon(effectsNode.get(), *bubble, bubbleScale, [] { return std::rand(); });
        bubble->removeFromParent();
      } else if (auto* linked = dynamic_cast<LinkedBubble*>(bubble.get())) {
        breakLinkedBubble(effectsNode.get(), linked, bubbleScale);
      } else {
        // Three separate statements fix the order of the draws. Written as arguments of the call,
        // they could be evaluated in any order.
        const int side = randomInt();
        const int lift = randomInt();
        const int time = randomInt();
        fallByDraws(bubble.get(), side, lift, time);
      }
    }
  if (dropped > 0) ENGINE_LOG_INFO("editor board: drop pass %d dropped %d bubbles", dropCount, dropped);
}

// Lets every non-empty bubble fall, connected or not. It pays no score or coins and leaves the
// grid entries in place.
void LayerEditorBoard::dropAllBubbles() {
  for (int row = rowCount - 1; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      Bubble* bubble = getBubbleAt(PlateIdx{column, row});
      if (bubble == nullptr || bubble->isEmpty()) continue;
      const int side = randomInt();
      const int lift = std::rand();
      const int time = randomInt();
      fallByDraws(bubble, side, lift, time);
    }
}

// --- Removal --------------------------------------------------------------------------------------

float LayerEditorBoard::removeMarkedBubbles(bool followUp) {
  // The first pass over the grid counts quest bubbles and finds the highest wave; the second turns
  // each mark into a delay and starts the removal. Two passes are needed because the time per wave
  // depends on the highest one. Returns the seconds until the last removal is over.
  const BubbleColors questColour = ItemLevelQuest::getTargetColor();
  int questCount = 0;
  int largestWave = 0;
  for (const BubbleRow& row : grid)
    for (const engine::RefPtr<Bubble>& bubble : row) {
      if (!isMarked(bubble.get())) continue;
      // Without a quest colour nothing counts; otherwise None would match every colourless bubble.
      if (questColour != BubbleColors::None && bubble->color() == questColour) ++questCount;
      largestWave = std::max(largestWave, static_cast<int>(bubble->markDelay));
    }
  const float unit = removalWaveUnit(largestWave, kindPresent[static_cast<std::size_t>(BubbleTypes::ConeBlaster)] != 0);
  // Only a removal with follow-up starts a new list. Calls from matchPendingCells and the
  // lightning pass false and leave it alone.
  if (followUp) recolouredCells.clear();
  float end = 0;
  int removed = 0;
  for (int row = rowCount - 1; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      Bubble* bubble = getBubbleAt(PlateIdx{column, row});
      if (!isMarked(bubble)) continue;
      const float delay = markRemovalDelay(bubble->markType, bubble->markDelay, unit, kEditorAreaMarks);
      end = std::max(end, delay);
      // A burst at 0.5 s keeps the removal going until at least 1.63 s, even if no bubble is
      // marked for later.
      if (isKind(bubble, BubbleTypes::ColourBurst)) end = std::max(end, delay + kColourBurstExtra);
      if (bubble->markType == MarkKind7Area) end = std::max(end, delay + kRowLineExtra);
      // The bubble's own cell is brought in line with the grid first, since the removal is handed
      // only the bubble.
      bubble->column = column;
      bubble->row = row;
      removeBubbleWithEffect(bubble, delay);
      ++removed;
    }
  ENGINE_LOG_INFO("editor board: %d marked bubbles go within %.2f s", removed, static_cast<double>(end));
  // Without follow-up the caller must see to the drop itself, using the returned time.
  if (followUp) {
    // The loose bubbles fall halfway through the removal and the turn ends after its second half.
    // For an end of 1 s, the drop comes at 0.5 s plus its lag and the turn end at 1 s plus both
    // lags.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(end * 0.5f + kRemovalDropAfter),
        engine::CallFunc::create([this] { dropUnconnectedBubbles(); }),
        engine::DelayTime::create(end * 0.5f + kRemovalTurnAfter), engine::CallFunc::create([this, questCount] {
          if (levelCompleted) return;
          if (questCount > 0) addLevelQuestCount(questCount);
          // With recoloured cells waiting, the turn end is left to matchPendingCells, which comes
          // next in this sequence and runs it itself; so it runs once either way.
          if (recolouredCells.empty()) runTurnEnd();
        }),
        engine::DelayTime::create(kRemovalRematchAfter), engine::CallFunc::create([this] { matchPendingCells(); })));
  }
  return end;
}

// Looks for groups of three or more around each recoloured cell, removes them, and closes the turn
// with one shared drop. Returns false and schedules nothing when no cell was recoloured.
bool LayerEditorBoard::matchPendingCells() {
  if (recolouredCells.empty()) return false;
  float longest = 0;
  // A copy, because removals inside the loop may change recolouredCells while it is being walked.
  const std::vector<PlateIdx> cells = recolouredCells;
  for (const PlateIdx& cell : cells) {
    // Cleared for each cell, so that a group found too small for one cell is not removed along
    // with the next.
    clearAllMarks();
    Bubble* bubble = getBubbleAt(cell);
    if (bubble != nullptr && bubble->color() != BubbleColors::None &&
        findColourGroup(cell, *bubble, kPendingGroupMinimum, 0, false) > 2)
      longest = std::max(longest, removeMarkedBubbles(false));
    clearAllMarks();
  }
  // Timed by the longest removal, so one drop and one turn end serve all groups. If no group was
  // large enough, longest is 0 and the turn still ends after the two lags.
  runAction(engine::Sequence::create(engine::DelayTime::create(longest * 0.5f + kRemovalDropAfter),
                                     engine::CallFunc::create([this] { dropUnconnectedBubbles(); }),
                                     engine::DelayTime::create(longest * 0.5f + kRemovalTurnAfter),
                                     engine::CallFunc::create([this] { runTurnEnd(); })));
  // Cells recoloured by these removals are dropped as well, so there is one rematch round a turn
  // and no chain of them.
  recolouredCells.clear();
  return true;
}
