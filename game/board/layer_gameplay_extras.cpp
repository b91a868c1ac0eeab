// Board extras at level set-up: event tickets on plain bubbles while timed
// events run, and the colour help that eases a level the player keeps retrying.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/board/event_tickets.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/level/level_store.h"

namespace {

// The colour help: at most 70 percent; per attempt 10 less a point per hundred levels, never below 3.
constexpr int kMostHelp = 70;
constexpr int kAttemptFactorBase = 10;
constexpr int kAttemptFactorFloor = 3;
constexpr int kLevelsPerPoint = 100;
constexpr int kPerDifficulty = 10;
constexpr int kPercent = 100;

}  // namespace

void LayerGameplay::placeEventTickets() {
  placeRunningEventTickets([this] { return pickRandomNormalBubble(false); }, [] { return engine::Random::next(); });
  // The picks reserve their bubbles; the board starts with none reserved.
  clearAllMarks();
}

int LayerGameplay::colourHelpChance(int level, int playTimes, int difficulty) {
  const int factor = std::max(kAttemptFactorBase - level / kLevelsPerPoint, kAttemptFactorFloor);
  return std::min(kMostHelp, factor * playTimes + kPerDifficulty * difficulty);
}

void LayerGameplay::applyColourHelp() {
  if (levelPlayTimes <= 1 && LevelStore::difficulty < 1) return;
  clearAllMarks();
  const int chance = colourHelpChance(level, levelPlayTimes, LevelStore::difficulty);
  int changed = 0;
  for (int row = 0; row < rowCount; ++row)
    for (int column = 0; column < columnCount; ++column) {
      const PlateIdx cell{column, row};
      Bubble* bubble = bubbleAt(cell);
      if (!bubble || !bubble->hasAttachment(BubbleAttachment::RandomColour)) continue;
      const std::vector<PlateIdx> around = getNeighbours(cell);
      if (randomInt() % kPercent >= chance) continue;
      const BubbleColors colour = getMostFrequentColour(around);
      NormalBubble* normal = bubble->asNormalBubble();
      if (colour == BubbleColors::None || !normal || colour == normal->secondColour) continue;
      normal->colour = colour;
      normal->refresh();
      ++changed;
    }
  clearAllMarks();
  if (changed > 0)
    ENGINE_LOG_INFO("colour help: %d bubbles take their neighbours' colour (chance %d%%)", changed, chance);
}
