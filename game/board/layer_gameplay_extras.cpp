// Board extras at level set-up: event tickets on plain bubbles while timed
// events run, and the colour help that eases a level the player keeps retrying.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/events/timed/layer_magic_pair.h"
#include "game/events/timed/layer_wish_wheel.h"
#include "game/level/level_store.h"
#include "game/merge/scene_merge.h"
#include "game/shop/layer_treasure_express_sale.h"

namespace {

constexpr int kTicketTries = 30;
constexpr int kTicketsPerEvent = 5;

// One timed event's ticket: its clock, the bubble's field and the value's range.
struct TicketRule {
  int (*secondsLeft)();
  std::int32_t NormalBubble::*field;
  int range;
  int offset;
};
const std::array<TicketRule, 4> kTicketRules{{
    {&SceneMerge::getSecondsLeft, &NormalBubble::mergeTickets, 4, 1},
    {&LayerMagicPair::getSecondsLeft, &NormalBubble::magicPairTickets, 7, 0},
    {&LayerWishWheel::getSecondsLeft, &NormalBubble::wishWheelTickets, 7, 0},
    {&LayerTreasureExpressSale::getSecondsLeft, &NormalBubble::treasureExpressTickets, 7, 0},
}};

// The colour help: at most 70 percent; per attempt 10 less a point per hundred levels, never below 3.
constexpr int kMostHelp = 70;
constexpr int kAttemptFactorBase = 10;
constexpr int kAttemptFactorFloor = 3;
constexpr int kLevelsPerPoint = 100;
constexpr int kPerDifficulty = 10;
constexpr int kPercent = 100;

}  // namespace

void LayerGameplay::placeEventTickets() {
  for (const TicketRule& rule : kTicketRules) {
    if (rule.secondsLeft() <= 0) continue;
    int placed = 0;
    for (int attempt = 0; attempt < kTicketTries && placed < kTicketsPerEvent; ++attempt) {
      Bubble* bubble = pickRandomNormalBubble(false);
      NormalBubble* normal = bubble ? bubble->asNormalBubble() : nullptr;
      if (!normal || !normal->isPlain()) continue;
      normal->*rule.field = engine::Random::next() % rule.range + rule.offset;
      normal->refresh();
      ++placed;
    }
  }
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
  if (changed > 0) ENGINE_LOG_INFO("colour help: %d bubbles take their neighbours' colour (chance %d%%)", changed, chance);
}
