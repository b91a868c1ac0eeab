// The editor board's objects in the turn end: the worms' spit, the objects'
// turn near the bottom (arrows, flips, colour cars, cannons, thorns, counters,
// phantoms, toggles, spreading covers) and the smoke everywhere, each sound once.
#include <algorithm>
#include <utility>

#include "engine/actions/actions.h"
#include "engine/system/log.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/arrow_bubble.h"
#include "game/bubbles/kinds/colour_car_bubble.h"
#include "game/bubbles/kinds/counter_bubble.h"
#include "game/bubbles/kinds/flip_bubble.h"
#include "game/bubbles/kinds/live_counter_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/smoke_bubble.h"
#include "game/bubbles/kinds/thorn_toggle_bubble.h"
#include "game/bubbles/kinds/toggle_bubble.h"
#include "game/core/node_effects.h"
#include "game/core/sound.h"
#include "game/editor/layer_editor_board.h"
#include "game/play/node_color_charge_jar.h"

namespace {

// Objects act this many rows beyond the visible ones; counters and covers in the lowest 8.
constexpr int kObjectRowsBeyondVisible = 2;
// Counted in visited rows from the bottom, so visits 0 to 7.
constexpr int kCounterRows = 8;
// A colour car draws at most this many times while it draws its own colour.
constexpr int kColourCarDraws = 11;
constexpr int kCounterEffectFrames = 60;

// Gives null for an empty cell, another kind or a failed cast, so callers can test the result
// directly. The kind is compared first, and the cast runs only on a match.
template <typename Kind>
Kind* as(Bubble* bubble, BubbleTypes kind) {
  return bubble != nullptr && bubble->kind == static_cast<int>(kind) ? dynamic_cast<Kind*>(bubble) : nullptr;
}

}  // namespace

bool LayerEditorBoard::letWormsSpit() {
  // The lowest row is the last filled one, capped to the grid: 9 filled rows of 12 give row 8, and
  // 14 filled rows of 12 would give row 11.
  const WormRows rows{.lowest = std::min(filledRowCount, rowCount) - 1,
                      .count = visibleRowCount,
                      .startLine = startLine,
                      .columns = columnCount};
  // A spent worm takes this board's next colour, whatever play board runs.
  return spitWorms(access_, rows, kEditorWormSpit, 0, [this] { return pickNextShooterColour(); });
}

// Goes over the grid once from the bottom up, lets each object act, and only notes which sounds
// are due, so ten toggling thorns still make one sound. Returns 1 when a linked bubble stands in
// any visited row, otherwise 0.
int LayerEditorBoard::advanceTurnObjects() {
  bool car = false;
  bool smoke = false;
  bool cannon = false;
  bool thorn = false;
  bool ticked = false;
  bool ranOut = false;
  bool phantom = false;
  bool spread = false;
  int hub = 0;
  int visit = 0;
  // Starts one row below the last filled one, and that row counts as visit 0. With 10 filled rows
  // of 12, the counter rows are rows 10 down to 3.
  for (int row = filledRowCount; row >= 0; --row, ++visit) {
    // A row outside the grid is skipped but still counted: with all 12 rows filled, visit 0 is row
    // 12, and the counters act in rows 11 down to 5.
    if (row >= rowCount) continue;
    for (int column = 0; column < columnCount; ++column) {
      const PlateIdx cell{column, row};
      // Each check reads the bubble in the cell at that moment.
      const auto here = [this, cell] { return getBubbleAt(cell); };
      if (here() == nullptr) continue;
      if (visit < visibleRowCount + kObjectRowsBeyondVisible) {
        const bool counterRow = visit < kCounterRows;
        if (auto* arrow = as<ArrowBubble>(here(), BubbleTypes::Arrow)) arrow->rotateToDirection();
        if (auto* flip = as<FlipBubble>(here(), BubbleTypes::Flip)) flip->flipDirection();
        if (auto* colourCar = as<ColourCarBubble>(here(), BubbleTypes::ColourCar)) {
          // One draw plus up to ten more. The limit ends the loop in a level whose only colour is
          // the car's own; the car then keeps its colour.
          BubbleColors colour = pickLevelColour();
          for (int draws = 1; draws < kColourCarDraws && colour == colourCar->color(); ++draws)
            colour = pickLevelColour();
          colourCar->assignColour(colour);
          car = true;
        }
        // fireCannon stands before the || on purpose: the other way round, the first cannon that
        // fired would keep all later ones from firing.
        if (isKind(here(), BubbleTypes::Cannon)) cannon = fireCannon(here()) || cannon;
        if (auto* toggle = as<ThornToggleBubble>(here(), BubbleTypes::ThornToggle)) {
          toggle->toggle();
          thorn = true;
        }
        if (auto* counter = as<CounterBubble>(here(), BubbleTypes::Counter)) {
          if (counter->tryCountDown(counterRow)) {
            // The position is copied before the hole takes the counter's cell; the counter itself
            // is not used after that.
            const engine::Vec2 at = counter->getPosition();
            if (Bubble* hole = Bubble::createFromCodes(0, 0, column, row)) {
              if (boardNode) boardNode->addChild(hole);
              setBubbleAt(cell, hole, true);
            }
            if (engine::Node* effect =
                    playLayoutEffectOnce(effectsNode.get(), "begin/data_sibling.csb", at, kCounterEffectFrames))
              effect->setScale(bubbleScale);
            ranOut = true;
          }
          // Counters above the lowest rows are called too, but they add nothing to the ticking
          // sound.
          ticked = ticked || counterRow;
        }
        // Read from the cell again, so a counter that has just run out is judged here by the hole
        // that replaced it.
        if (here()->phantomState >= 1) {
          here()->togglePhantom();
          phantom = true;
        }
        if (auto* toggle = as<ToggleBubble>(here(), BubbleTypes::Toggle)) toggle->toggle();
        if (auto* live = as<LiveCounterBubble>(here(), BubbleTypes::LiveCounter)) {
          live->setLive(counterRow);
          if (counterRow) {
            // A live counter in the counter rows changes at most one neighbour a turn. A cover at
            // stage 1 grows to 2 first; only when there is none does a plain bubble get a new
            // cover. With one neighbour at stage 1 and one plain, the plain one stays as it is.
            const std::vector<Bubble*> around = getNeighbourBubbles(cell);
            const auto grown = std::find_if(around.begin(), around.end(),
                                            [](const Bubble* b) { return b->isSolidNormal() && b->coverState == 1; });
            if (grown != around.end()) {
              (*grown)->setCoverState(2);
              spread = true;
            } else if (const auto plain = std::find_if(around.begin(), around.end(),
                                                       [](const Bubble* b) {
                                                         const NormalBubble* normal = b->asNormalBubble();
                                                         return b->isSolidNormal() && normal != nullptr &&
                                                                normal->isPlain();
                                                       });
                       plain != around.end()) {
              (*plain)->setCoverState(1);
              spread = true;
            }
          }
        }
      }
      // Outside the row limit above, so smoke and the linked check cover every visited row up to
      // the top.
      if (auto* cloud = as<SmokeBubble>(here(), BubbleTypes::Smoke)) {
        cloud->toggleSmoke();
        smoke = true;
      }
      if (isKind(here(), BubbleTypes::Linked)) hub = 1;
    }
  }
  if (car) playSound("bd_dev_lake", false);
  if (smoke) playSound("bd_bus_serialize", false);
  if (cannon) playSound("bd_cli_opinion", false);
  if (thorn) playSound("bd_imp_restriction", false);
  if (ticked) playSound("bd_odb_virtual", false);
  if (ranOut) {
    // However many counters ran out, one drop and one emptying of the jars.
    playSound("bd_bur_sequential", false);
    // Waits until the sweep is over, so that no bubble falls out of a row still to be visited. It
    // is a full drop pass, so it also raises dropCount and pays coins.
    dropUnconnectedBubbles();
    // After the drop, because the drop pass itself fills the jars; emptied earlier, they would
    // keep that fill.
    if (colourJar) colourJar->emptyAllJars();
  }
  if (phantom) playSound("bd_wor_group", false);
  if (spread) playSound("bd_mum_tcp", false);
  return hub;
}

// The leading :: picks the free function. Without it the lookup stops at this member, which takes
// one argument, and the call does not compile.
bool LayerEditorBoard::fireCannon(Bubble* cannon) { return ::fireCannon(access_, cannon); }
