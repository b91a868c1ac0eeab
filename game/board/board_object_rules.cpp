/*
 * Carries out what a turn or a removal sets off on the board: bubbles change places or kind, locks
 * and ropes let go, cannons and worms add bubbles, and prizes fly to the HUD. The functions keep
 * no state of their own and reach the grid, the layers and the random draws through BoardAccess.
 * Moves write the grid at once and let actions catch the picture up, while area conversions change
 * a cell when their wait is over. Draws come in a fixed order, so an added or moved draw shifts
 * the results of those after it. Delayed callbacks keep pointers to the board, layer or HUD, which
 * must outlive them.
 */
#include "game/board/board_object_rules.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>

#include "engine/actions/actions.h"
#include "engine/layout/timeline.h"
#include "engine/particles/motion_streak.h"
#include "engine/particles/particle_system.h"
#include "engine/sprites/blend_func.h"
#include "engine/sprites/sprite.h"
#include "engine/system/log.h"
#include "game/board/board_hud.h"
#include "game/board/board_marks.h"
#include "game/board/level_end_rules.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/board/removal_effect_rules.h"
#include "game/bubbles/kinds/cannon_bubble.h"
#include "game/bubbles/kinds/colour_bottle_bubble.h"
#include "game/bubbles/kinds/crystal_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/worm_bubble.h"
#include "game/bubbles/tibbo_bubble_figure.h"
#include "game/core/layout_math.h"
#include "game/core/name_table.h"
#include "game/core/node_effects.h"
#include "game/core/sound.h"

namespace {

// False for null, so the result of bubbleIn can be passed straight in, also for cells without a
// bubble.
bool isKindOf(const Bubble* bubble, BubbleTypes kind) {
  return bubble != nullptr && bubble->kind == static_cast<int>(kind);
}

// Ring index of each walker heading (left, right, lower left, upper right, lower right, upper left).
constexpr std::array<int, 6> kWalkRingIndex{1, 4, 2, 5, 3, 0};
constexpr float kRingMoveSeconds = 0.33f;

// Chain links: a lock frees the links of its line in the directions it names.
using Step = HexStep;

bool rowLink(int code) { return code == 16 || code == 35 || code == 38; }
// Links of both diagonals pass the same test, so the direction of a release comes from the lock's
// step and not from the link's code.
bool diagonalLink(int code) { return code == 17 || code == 18 || code == 36 || code == 37 || code == 39 || code == 40; }

// One direction to walk from a lock, with the test a link must pass for the walk to go on.
struct ChainLine {
  Step step;
  bool (*accepts)(int code);
};

// Locks 19, 20 and 21 free two opposite directions, 44 to 49 a single one. The empty list for
// other codes is how releaseChainLock tells that a bubble carries no lock.
std::vector<ChainLine> lockLines(int lock) {
  switch (lock) {
    case 19: return {{Step::Right, rowLink}, {Step::Left, rowLink}};
    case 44: return {{Step::Right, rowLink}};
    case 47: return {{Step::Left, rowLink}};
    case 20: return {{Step::UpLeft, diagonalLink}, {Step::DownRight, diagonalLink}};
    case 21: return {{Step::UpRight, diagonalLink}, {Step::DownLeft, diagonalLink}};
    case 45: return {{Step::DownRight, diagonalLink}};
    case 46: return {{Step::UpRight, diagonalLink}};
    case 48: return {{Step::UpLeft, diagonalLink}};
    case 49: return {{Step::DownLeft, diagonalLink}};
    default: return {};
  }
}
// Delay per link counted from the lock: the third link shows its release after 0.6 s.
constexpr float kLinkStep = 0.2f;

// Conversions.
constexpr float kWindmillWait = 0.5f;
constexpr int kWindmillEffectFrames = 48;
constexpr int kWindmillCentreFrames = 65;
constexpr int kGlassReach = 2;
// Rings 0, 1 and 2 turn after about 0.33, 0.5 and 0.67 s, counting kGlassStart.
constexpr float kGlassRingStep = 10.0f / 60.0f;
constexpr float kGlassStart = 0.33333334f;
constexpr float kRingSlack = 0.1f;
// Half the square root of 3. On a hexagonal grid the corners of ring k lie k cell widths away, and
// the nearest points of its sides k times this.
constexpr float kRingInner = 0.86602545f;
constexpr int kGlassEffectFrames = 48;
constexpr int kPotEffectFrames = 60;
constexpr int kPotColourChildSlot = 183;
constexpr int kPaintColourCount = 6;

// Bubbles with a second colour fail this test, so paintAreaOneColour replaces them instead of
// recolouring them.
bool isSingleColourNormal(const Bubble& bubble) {
  const NormalBubble* normal = bubble.asNormalBubble();
  return bubble.kind == static_cast<int>(BubbleTypes::Normal) && normal != nullptr &&
         normal->secondColour == BubbleColors::None;
}

// Asked when the wait of convertArea is over, not when it starts, so a mirror boss gets the
// delayed action but keeps its kind.
bool keepsItsKind(const Bubble& bubble) {
  return bubble.kind == static_cast<int>(BubbleTypes::MirrorBoss) ||
         bubble.kind == static_cast<int>(BubbleTypes::MirrorBossPart);
}

// The cannon.
constexpr float kCannonShowSeconds = 0.73333335f;
// Lower and upper distance of rings 2, 3 and 4 in cell widths, with the same slack as the glass
// rings: 2 * 0.866 - 0.1 = 1.632 and 2 + 0.1 = 2.1. The bands don't overlap, so a cell falls into
// one at most.
constexpr std::array<std::array<float, 2>, 3> kCannonBands{{{1.6320509f, 2.1f}, {2.4980764f, 3.1f}, {3.364102f, 4.1f}}};
constexpr int kCannonReach = 6;

// Flights to the HUD. One prize in four gives a ball: draws 0 to 24 of 100.
constexpr int kPrizeBallShare = 24;
constexpr float kPrizeBallGrow = 0.33f;
constexpr float kPrizeBallWait = 0.2f;
constexpr float kPrizeBallFlight = 0.33f;
constexpr int kSlotCoin = 325;
constexpr int kCoinLoopEndFrame = 11;
constexpr int kCoinZ = 1;
constexpr int kCoinsPerCoin = 10;
constexpr float kCoinGrow = 1.0f / 3;
constexpr float kCoinRise = 5.0f / 12;
// Negative while y grows upwards, so the coin first sinks by 100 before it sets off for the icon.
constexpr float kCoinRiseBy = -100;
constexpr int kCoinArrivalFrames = 60;

constexpr float kTrailFade = 0.7f;
constexpr float kTrailMinSegment = 5;
constexpr float kTrailStroke = 50;
constexpr const char* kTrailTexture = "begin/placement/appe_year.png";
constexpr const char* kTrailParticles[] = {"begin/client_server/beau_scientist.plist",
                                           "begin/client_server/beau_frustrated.plist"};
constexpr float kTrailLingerSeconds = 0.7f;
constexpr int kGemZ = 1;
constexpr int kGemFirstFrame = 30;
constexpr int kGemLastFrame = 61;
constexpr float kGemGrowScale = 1.5f;
constexpr float kGemGrowSeconds = 0.3f;
constexpr float kGemShrinkSeconds = 0.43333334f;
constexpr float kGemWait = 0.3f;
constexpr float kGemEndScale = 0.7f;
constexpr float kGemPathBend = 0.3f;
constexpr float kGemPathMinX = 10;
constexpr int kGemFlightFrameRange = 20;
constexpr int kGemFlightBaseFrames = 40;
constexpr float kFramesPerSecond = 60;
constexpr int kGemArrivalFrames = 60;
constexpr int kGemArrivalScore = 510;

constexpr float kFramesPerSecondSparks = 60;
constexpr float kSparkTrailFade = 0.7f;
constexpr float kSparkTrailSegment = 5;
constexpr float kSparkTrailStroke = 15;
constexpr float kSparkScale = 0.15f;
constexpr float kSparkCurveBend = 0.5f;
constexpr float kSparkCurvePoint = 0.3f;
constexpr float kSparkDropBase = 200;
constexpr int kSparkDropSpread = 50;
constexpr float kSparkLeftEdge = 10;
constexpr int kSparkFlightFrames = 45;
constexpr int kSparkWaitSpread = 100;
constexpr float kSparkWaitSeconds = 0.41666666f;

}  // namespace

// --- Rotation step ----------------------------------------------------------------------

std::vector<PlateIdx> ringCells(PlateIdx cell) {
  // Counter-clockwise from the upper left: upper left, left, lower left, lower right, right, upper
  // right. turnRing moves bubbles along this order and kWalkRingIndex points into it, so it must
  // not change. Cells off the grid are included; callers test them.
  const int p = cell.row & 1;
  const int c = cell.column;
  const int r = cell.row;
  return {PlateIdx{c - 1 + p, r - 1}, PlateIdx{c - 1, r}, PlateIdx{c - 1 + p, r + 1},
          PlateIdx{c + p, r + 1},     PlateIdx{c + 1, r}, PlateIdx{c + p, r - 1}};
}

// Moves the bubbles around the centre by step places, clockwise for a positive step. Cells out of
// play, without a bubble or holding a ringKind bubble drop out of the ring, so the others pass
// over them.
void turnRing(BoardAccess& board, PlateIdx centre, int step, BubbleTypes ringKind) {
  std::vector<PlateIdx> cells;
  for (const PlateIdx& cell : ringCells(centre)) {
    const Bubble* bubble = board.bubbleIn(cell);
    if (board.cellInPlay(cell) && bubble != nullptr && bubble->kind != static_cast<int>(ringKind))
      cells.push_back(cell);
  }
  const int n = static_cast<int>(cells.size());
  if (n < 2) return;
  // The bubbles are read and held before the first write. Otherwise a slot already overwritten
  // would be read again, and a bubble out of its slot could lose its last reference.
  std::vector<engine::RefPtr<Bubble>> moving;
  for (const PlateIdx& cell : cells) moving.emplace_back(board.bubbleIn(cell));
  for (int i = 0; i < n; ++i) {
    // Adding n before the second modulo keeps the index from going negative. With five cells and
    // step 1, bubble 0 goes to ((-1 % 5) + 5) % 5 = 4.
    const PlateIdx to = cells[static_cast<std::size_t>((((i - step) % n) + n) % n)];
    Bubble* bubble = moving[static_cast<std::size_t>(i)].get();
    board.setGridSlot(to, bubble);
    bubble->runAction(engine::MoveTo::create(kRingMoveSeconds, board.centreOf(to)));
  }
}

// Tries the cell ahead, then the one behind, and hops to the first that holds a solid normal
// bubble. The heading is kept in jarChargeMarker; -1 or any value outside 0 to 5 returns false
// before the ring is read.
bool hopWalker(BoardAccess& board, PlateIdx cell, Bubble& carrier, const WalkerHopRule& rule) {
  const int heading = carrier.jarChargeMarker;
  if (heading < 0 || heading >= static_cast<int>(kWalkRingIndex.size())) return false;
  const std::vector<PlateIdx> ring = ringCells(cell);
  const auto solidAt = [&board](PlateIdx at) -> Bubble* {
    Bubble* bubble = board.bubbleIn(at);
    return board.cellInPlay(at) && bubble != nullptr && bubble->isSolidNormal() ? bubble : nullptr;
  };
  // Opposite headings are numbered in pairs, so flipping the lowest bit turns around: 2 (lower
  // left) becomes 3 (upper right) and back.
  const int back = heading ^ 1;
  Bubble* target = solidAt(ring[static_cast<std::size_t>(kWalkRingIndex[static_cast<std::size_t>(heading)])]);
  int newHeading = heading;
  if (target == nullptr) {
    target = solidAt(ring[static_cast<std::size_t>(kWalkRingIndex[static_cast<std::size_t>(back)])]);
    newHeading = back;
  }
  if (target == nullptr) return false;
  carrier.setLocalZOrder(target->getLocalZOrder() + 1);
  // Both bubbles are held until the hop runs, as either may leave the grid during the delay.
  const engine::RefPtr<Bubble> from(&carrier);
  const engine::RefPtr<Bubble> to(target);
  // The markers change when the delay ends, so until then the carrier still counts as the walker.
  auto hop = [from, to, newHeading] {
    to->jarChargeMarker = newHeading;
    from->jarChargeMarker = -1;
    from->refresh();
    to->refresh();
  };
  if (rule.onWalker)
    carrier.runAction(engine::Sequence::create(engine::DelayTime::create(rule.delay), engine::CallFunc::create(hop)));
  else
    board.runLater(rule.delay, hop);
  return true;
}

// --- Chain locks ---------------------------------------------------------------------------

PlateIdx hexStep(PlateIdx cell, HexStep step) {
  // Odd rows sit half a cell to the right, so their diagonal steps land one column further right:
  // UpLeft from {4, 2} is {3, 1}, but from {4, 3} it is {4, 2}.
  const int odd = (cell.row & 1) != 0 ? 1 : 0;
  switch (step) {
    case HexStep::Right: return {cell.column + 1, cell.row};
    case HexStep::Left: return {cell.column - 1, cell.row};
    case HexStep::UpLeft: return {cell.column - 1 + odd, cell.row - 1};
    case HexStep::UpRight: return {cell.column + odd, cell.row - 1};
    case HexStep::DownLeft: return {cell.column - 1 + odd, cell.row + 1};
    case HexStep::DownRight: return {cell.column + odd, cell.row + 1};
  }
  return cell;
}

bool releaseChainLock(BoardAccess& board, Bubble* removed, const std::function<void(engine::Vec2)>& showRelease) {
  // True is returned when the bubble carried a lock, even if no link was freed; otherwise nothing
  // changes and showRelease isn't called.
  if (!isKindOf(removed, BubbleTypes::Normal)) return false;
  const std::vector<ChainLine> lines = lockLines(removed->ironChainCode);
  if (lines.empty()) return false;
  const PlateIdx lock{removed->column, removed->row};
  showRelease(removed->getPosition());
  removed->ironChainCode = kNoDecoration;
  for (const ChainLine& line : lines) {
    PlateIdx cell = lock;
    // No upper bound is needed: the walk ends at the edge of play, at a bubble that is not normal
    // or at the first code the line doesn't accept. Links beyond such a gap stay.
    for (int j = 1;; ++j) {
      cell = hexStep(cell, line.step);
      if (!board.cellInPlay(cell)) break;
      Bubble* link = board.bubbleIn(cell);
      if (!isKindOf(link, BubbleTypes::Normal) || !line.accepts(link->ironChainCode)) break;
      // The code is cleared at once though the picture follows later. A second lock released on
      // this line in the meantime stops here, so the link is not freed twice.
      link->ironChainCode = kNoDecoration;
      // The action belongs to the link itself, which is why the callback can use the plain
      // pointer.
      link->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(j) * kLinkStep),
                                               engine::CallFunc::create([link, showRelease] {
                                                 showRelease(link->getPosition());
                                                 link->refresh();
                                               })));
    }
  }
  return true;
}

// --- Area conversions ------------------------------------------------------------------------

std::vector<PlateIdx> conversionArea(const BoardAccess& board, PlateIdx centre) {
  // The set drops cells reached by more than one way and sorts by column, then row, so the order
  // of the result doesn't depend on the neighbours' order. Well inside the grid this makes 1 + 6 +
  // 12 = 19 cells.
  std::set<std::pair<int, int>> cells{{centre.column, centre.row}};
  for (const PlateIdx near : board.neighboursOf(centre)) {
    cells.insert({near.column, near.row});
    for (const PlateIdx far : board.neighboursOf(near)) cells.insert({far.column, far.row});
  }
  std::vector<PlateIdx> area;
  for (const auto& [column, row] : cells)
    if (board.cellInPlay(PlateIdx{column, row})) area.push_back(PlateIdx{column, row});
  return area;
}

// Chooses the bubbles now and converts them after the wait. Marked ones already belong to a
// removal and are passed over, as are empty cells, bosses, their parts and skulls. The cell is
// compared with the bubble again at the end of the wait.
void convertArea(BoardAccess& board, PlateIdx centre, float wait,
                 const std::function<void(Bubble*, PlateIdx)>& convert) {
  for (const PlateIdx cell : conversionArea(board, centre)) {
    Bubble* bubble = board.bubbleIn(cell);
    if (bubble == nullptr || bubble->markDelay != kUnmarked || bubble->isEmpty()) continue;
    if (isKindOf(bubble, BubbleTypes::Boss) || isKindOf(bubble, BubbleTypes::BossPart) ||
        isKindOf(bubble, BubbleTypes::Skull))
      continue;
    BoardAccess* access = &board;
    bubble->runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                               engine::CallFunc::create([access, bubble, cell, convert] {
                                                 // A bubble that left its cell meanwhile (dropped, replaced) stays as
                                                 // it is.
                                                 if (access->bubbleIn(cell) == bubble && !keepsItsKind(*bubble))
                                                   convert(bubble, cell);
                                               })));
  }
}

// When no bubble can be created, the cell keeps its old one and null is returned.
NormalBubble* replaceWithNormal(BoardAccess& board, PlateIdx cell, BubbleColors colour, const char* effect,
                                int frames) {
  NormalBubble* normal = NormalBubble::create(colour);
  if (normal == nullptr) return nullptr;
  normal->refresh();
  board.putInCell(cell, normal);
  playLayoutEffectOnce(normal, effect, engine::Vec2(0, 0), frames);
  return normal;
}

void paintAreaOneColour(BoardAccess& board, PlateIdx centre) {
  // Drawn once, before the wait, so that the whole area gets the same colour.
  const BubbleColors colour = board.drawLevelColour();
  BoardAccess* access = &board;
  convertArea(board, centre, kWindmillWait, [access, colour](Bubble* bubble, PlateIdx cell) {
    if (isSingleColourNormal(*bubble)) {
      NormalBubble* normal = bubble->asNormalBubble();
      // Recoloured in place, so the bubble keeps its other state and loses just its cloud. The
      // figure inside holds a colour of its own and has to be told separately, before refresh
      // redraws the bubble.
      normal->colour = colour;
      if (normal->tibboFigure) normal->tibboFigure->assignColour(colour);
      bubble->setAttachment(BubbleAttachment::Cloud, false);
      bubble->refresh();
      playLayoutEffectOnce(bubble, "begin/sql_flexibility.csb", engine::Vec2(0, 0), kWindmillEffectFrames);
      return;
    }
    replaceWithNormal(*access, cell, colour, "begin/sql_flexibility.csb", kWindmillEffectFrames);
  });
  // This effect hangs on the effect layer and not on a bubble, so it needs the bubble scale set by
  // hand.
  if (engine::Node* effect = playLayoutEffectOnce(board.effectLayer(), "begin/sql_broke.csb", board.centreOf(centre),
                                                  kWindmillCentreFrames))
    effect->setScale(board.bubbleScale());
  playSound("bd_lon_http", false);
}

void turnAreaToGlass(BoardAccess& board, PlateIdx cell, BubbleColors colour) {
  const engine::Vec2 potPosition = board.centreOf(cell);
  const float width = board.cellWidth();
  BoardAccess* access = &board;
  // The square is just a rough cut around the pot; the distance test below decides which cells
  // take part.
  for (int dr = -kGlassReach - 1; dr <= kGlassReach; ++dr)
    for (int dc = -kGlassReach - 1; dc <= kGlassReach; ++dc) {
      const PlateIdx at{cell.column + dc, cell.row + dr};
      // The width is a divisor below, so zero or less skips the cell.
      if (!board.cellInPlay(at) || width <= 0) continue;
      const float d = (board.centreOf(at) - potPosition).length() / width;
      // The first ring whose band holds the distance wins. 1.73 widths is past ring 1 (up to 1.1)
      // and inside ring 2 (1.63 to 2.1); 1.3 falls between the bands and is left out.
      int ring = -1;
      for (int k = 0; k <= kGlassReach && ring < 0; ++k)
        if (static_cast<float>(k) * kRingInner - kRingSlack < d && d < static_cast<float>(k) + kRingSlack) ring = k;
      if (ring < 0) continue;
      Bubble* bubble = board.bubbleIn(at);
      const bool own = at == cell;
      // The pot's own cell turns to glass even when it is empty or already marked, which the other
      // cells must not be.
      if (bubble == nullptr || (!own && (bubble->isEmpty() || bubble->markDelay != kUnmarked))) continue;
      // The wait grows with the ring, so the glass spreads outwards from the pot.
      bubble->runAction(engine::Sequence::create(
          engine::DelayTime::create(static_cast<float>(ring) * kGlassRingStep + kGlassStart),
          engine::CallFunc::create([access, at] {
            CrystalBubble* glass = CrystalBubble::create();
            if (glass == nullptr) return;
            glass->refresh();
            access->putInCell(at, glass);
            playLayoutEffectOnce(glass, "begin/sql_flexibility.csb", engine::Vec2(0, 0), kGlassEffectFrames);
          })));
    }
  playSound("bd_ban_image", false);
  engine::Node* effect =
      playLayoutEffectOnce(board.effectLayer(), "begin/data_savepoint.csb", potPosition, kPotEffectFrames);
  if (effect == nullptr) return;
  effect->setScale(board.bubbleScale());
  // The effect has one child for each paint colour, named by this prefix and a digit from 1 to 6.
  // Just the one matching the colour is shown; a colour outside that range hides them all.
  const std::string prefix = getNameById(kPotColourChildSlot);
  for (int digit = 1; digit <= kPaintColourCount; ++digit)
    if (engine::Node* child = effect->getChildByName(prefix + std::to_string(digit)))
      child->setVisible(digit == static_cast<int>(colour));
}

// --- Cannon ---------------------------------------------------------------------------------------

bool fireCannon(BoardAccess& board, Bubble* bubble) {
  // Fires at an empty neighbour if there is one, else at an empty cell of the nearest ring that
  // has one. False means that nothing was fired and the grid is unchanged.
  auto* cannon = dynamic_cast<CannonBubble*>(bubble);
  if (cannon == nullptr) return false;
  const PlateIdx at{cannon->column, cannon->row};
  PlateIdx target = kNoCell;
  const std::vector<PlateIdx> around = board.neighboursOf(at);
  if (!around.empty()) {
    // A random start with a cyclic search: with six neighbours and a draw of 10, the order is 4,
    // 5, 0, 1, 2, 3. No draw is taken when there are no neighbours.
    const std::size_t start = static_cast<std::size_t>(board.draw()) % around.size();
    for (std::size_t i = 0; i < around.size() && target == kNoCell; ++i) {
      const PlateIdx cell = around[(start + i) % around.size()];
      if (isKindOf(board.bubbleIn(cell), BubbleTypes::Empty)) target = cell;
    }
  }
  if (target == kNoCell && board.cellWidth() > 0) {
    std::array<std::vector<PlateIdx>, kCannonBands.size()> bands;
    const engine::Vec2 from = board.centreOf(at);
    for (int c = at.column - kCannonReach; c < at.column + kCannonReach; ++c)
      for (int r = at.row - kCannonReach; r < at.row + kCannonReach; ++r) {
        const PlateIdx cell{c, r};
        if (!board.cellInPlay(cell) || !isKindOf(board.bubbleIn(cell), BubbleTypes::Empty)) continue;
        // Measured in cell widths, so the bands hold for any size of cell.
        const float distance = board.centreOf(cell).distance(from) / board.cellWidth();
        for (std::size_t b = 0; b < bands.size(); ++b)
          if (distance > kCannonBands[b][0] && distance < kCannonBands[b][1]) bands[b].push_back(cell);
      }
    // From the nearest band outwards; the break keeps a further one from replacing the target and
    // from taking another draw.
    for (const std::vector<PlateIdx>& band : bands)
      if (!band.empty()) {
        // Every cell of a band is empty: the cyclic search from a random start takes the start.
        target = band[static_cast<std::size_t>(board.draw()) % band.size()];
        break;
      }
  }
  // fireAt is asked after a target is known and before the grid changes, so a refusal costs
  // neither a colour draw nor a cell.
  if (target == kNoCell || !cannon->fireAt(board.centreOf(target))) return false;
  if (cannon->shotColour == BubbleColors::None) cannon->shotColour = board.drawLevelColour();
  NormalBubble* shot = NormalBubble::create(cannon->shotColour);
  // Still true: the cannon has already fired, even though no bubble lands.
  if (shot == nullptr) return true;
  // The shot takes its cell at once but stays hidden for about 0.73 s, so other rules see the cell
  // as filled while the cannon is still playing.
  shot->setVisible(false);
  shot->refresh();
  shot->runAction(engine::Sequence::create(engine::DelayTime::create(kCannonShowSeconds), engine::Show::create()));
  board.putInCell(target, shot);
  shot->setPosition(board.centreOf(target));
  return true;
}

// --- Flights to the HUD --------------------------------------------------------------------------

bool prizeIsCoin(int draw, bool ballArmed) { return draw % 100 > kPrizeBallShare || ballArmed; }

// The numbers are ArmedBall values: BigBomb gives 4 (Fire), Laser 0 (Blue). Bird and Magic have no
// prize kind, and kinds without a ball give nullopt instead of -1.
std::optional<int> prizeBallIndex(int kind) {
  switch (static_cast<BubbleTypes>(kind)) {
    case BubbleTypes::BigBomb: return 4;
    case BubbleTypes::Rainbow: return 1;
    case BubbleTypes::Booster7: return 2;
    case BubbleTypes::Prop: return 6;
    case BubbleTypes::Laser: return 0;
    default: return std::nullopt;
  }
}

void flyPrizeBallToCannon(engine::Node* layer, Bubble* booster, engine::Vec2 at, engine::Vec2 cannon, float scale,
                          int& armedIndex, const std::function<void(int)>& arm) {
  if (booster == nullptr || layer == nullptr) return;
  const std::optional<int> index = prizeBallIndex(booster->kind);
  // Set at the start of the flight, while arm runs on landing about 0.86 s later, so whoever reads
  // the index in between already finds the ball. A kind without a ball leaves it alone but still
  // flies.
  if (index) armedIndex = *index;
  booster->setPosition(at);
  booster->setScale(0);
  booster->refresh();
  layer->addChild(booster);
  booster->runAction(engine::Sequence::create(
      engine::ScaleTo::create(kPrizeBallGrow, scale), engine::DelayTime::create(kPrizeBallWait),
      engine::MoveTo::create(kPrizeBallFlight, cannon), engine::CallFunc::create([index, arm] {
        if (index) arm(*index);
      }),
      engine::RemoveSelf::create()));
}

void flyCoinToHud(BoardAccess& board, BoardHud& hud, engine::Vec2 at) {
  engine::Node* layer = board.boardLayer();
  if (layer == nullptr) return;
  engine::Node* coin = createSlotLayout(kSlotCoin);
  // A plain node stands in for a missing layout, so that the coins are still counted and still
  // land.
  if (coin == nullptr) coin = engine::Node::create();
  coin->setName("egg coins");
  // Drawn even without a spin timeline, so that the draws after it stay the same.
  const float spin = 0.5f + static_cast<float>(board.draw() % 10) * 0.03f;
  if (engine::Timeline* timeline = runSlotLayoutTimeline(kSlotCoin, coin)) {
    timeline->setTimeSpeed(spin);
    timeline->gotoFrameAndPlay(0, kCoinLoopEndFrame, true);
  }
  coin->setPosition(at);
  coin->setScale(0);
  layer->addChild(coin, kCoinZ);
  // 40 to 59 frames at 60 a second: a draw of 27 gives 47 frames, about 0.78 s.
  const float flight = static_cast<float>(board.draw() % 20 + 40) / 60.0f;
  const engine::Vec2 icon = hud.coinIconWorldPosition();
  // The coin counts as it sets off, so a win paid before it lands includes it; the landing shows it.
  hud.countCoinsOnTheWay(kCoinsPerCoin);
  // The trail starts in the middle of the sequence because it needs the coin's position after the
  // sinking. It gets the same flight time as the move that follows. landCoins must pass the same
  // amount as was counted on the way.
  coin->runAction(engine::Sequence::create(
      engine::EaseSineIn::create(engine::Spawn::create(engine::ScaleTo::create(kCoinGrow, 1.0f),
                                                       engine::MoveBy::create(kCoinRise, {0, kCoinRiseBy}))),
      engine::CallFunc::create(
          [layer, coin, icon, flight] { startCoinTrail(layer, coin->getPosition(), icon, flight); }),
      engine::EaseCubicIn::create(engine::MoveTo::create(flight, icon)), engine::CallFunc::create([layer, &hud, icon] {
        playSound("bd_bee_two_phase", false);
        hud.landCoins(kCoinsPerCoin);
        playLayoutEffectOnce(layer, "begin/sql_map.csb", icon, kCoinArrivalFrames);
      }),
      engine::RemoveSelf::create()));
}

// The nodes come back already on the layer but hidden; showing, moving and removing them is up to
// the caller. Parts that can't be created are left out, and a null layer gives an empty list.
std::vector<engine::Node*> addFlightTrail(engine::Node* layer, engine::Vec2 start) {
  std::vector<engine::Node*> trail;
  if (layer == nullptr) return trail;
  if (engine::MotionStreak* streak = engine::MotionStreak::create(kTrailFade, kTrailMinSegment, kTrailStroke,
                                                                  engine::Color3B::WHITE, kTrailTexture)) {
    streak->setBlendFunc(engine::BlendFunc::ADDITIVE);
    streak->setPosition(start);
    layer->addChild(streak);
    trail.push_back(streak);
  }
  for (const char* file : kTrailParticles)
    if (engine::ParticleSystem* particles = addParticleEffect(layer, file, start, {0.5f, 0.5f}, 1.0f))
      trail.push_back(particles);
  for (engine::Node* node : trail) node->setVisible(false);
  return trail;
}

void flyGoalGem(BoardAccess& board, BoardHud& hud, const NormalBubble& bubble, engine::Vec2 start,
                const GemPathRule& rule, bool score) {
  engine::Node* layer = board.boardLayer();
  if (layer == nullptr) return;
  const float scale = board.bubbleScale();
  playSound("bd_mul_silent", false);
  // Held because the trail waits about a second before startTrail uses it.
  std::vector<engine::RefPtr<engine::Node>> trail;
  for (engine::Node* node : addFlightTrail(layer, start)) trail.emplace_back(node);

  engine::Node* gem = bubble.createGemNode();
  engine::RefPtr<engine::Timeline> timeline;
  if (gem != nullptr) {
    timeline = bubble.createGemTimeline();
    if (timeline) {
      timeline->runOn(gem);
      timeline->play(kGemFirstFrame, kGemLastFrame, false);
    }
  }
  // Without its layout the gem still flies, unseen, so the goal still counts on arrival.
  if (gem == nullptr) gem = engine::Node::create();
  layer->addChild(gem, kGemZ);
  gem->setPosition(start);
  gem->setScale(scale);

  // The icon's world position is brought into the layer's space, where the gem moves. Without a
  // HUD the gem ends where it began, and the rest of the sequence runs as usual.
  const engine::Vec2 end = hud.hasHud() ? layer->convertToNodeSpace(hud.goalIconWorldPosition()) : start;
  engine::BezierConfig path;
  path.controlPoint1 = getCurveControlPointLeft(start, end, kGemPathBend, rule.first);
  path.controlPoint2 = getCurveControlPointLeft(start, end, kGemPathBend, rule.second);
  // Keeps the curve from swinging out past the left edge. The end point is not clamped.
  path.controlPoint1.x = std::max(path.controlPoint1.x, kGemPathMinX);
  path.controlPoint2.x = std::max(path.controlPoint2.x, kGemPathMinX);
  path.endPosition = end;
  const float flight =
      static_cast<float>(board.draw() % kGemFlightFrameRange + kGemFlightBaseFrames) / kFramesPerSecond;

  engine::Node* const flying = gem;
  // The gem layout keeps the last frame of its loop in the node's tag.
  auto loop = engine::CallFunc::create([timeline, flying] {
    // A tag of 0 or less names no last frame, so the loop then runs over the whole timeline.
    if (timeline) timeline->play(0, flying->getTag() > 0 ? flying->getTag() : timeline->getDuration(), true);
  });
  // Takes the same path and flight time as the gem, so the two stay together. The nodes linger 0.7
  // s after arrival, as long as the streak needs to fade, before they are removed.
  auto startTrail = engine::CallFunc::create([trail, path, flight] {
    for (const engine::RefPtr<engine::Node>& node : trail) {
      node->setVisible(true);
      node->runAction(engine::Sequence::create(engine::BezierTo::create(flight, path),
                                               engine::MoveBy::create(kTrailLingerSeconds, engine::Vec2{0, 1}),
                                               engine::RemoveSelf::create()));
    }
  });
  // The goal counts down here and not at the removal: 0.3 + 0.43 + 0.3 s plus the flight, so
  // between 1.7 and 2.02 s after the start.
  auto arrive = engine::CallFunc::create([layer, &hud, end, score] {
    playSound("bd_isl_join", false);
    hud.changeGoalCount(-1);
    playLayoutEffectOnce(layer, "begin/sql_evidence.csb", end, kGemArrivalFrames);
    if (score) hud.addStarScore(kGemArrivalScore);
  });
  gem->runAction(engine::Sequence::create(engine::ScaleTo::create(kGemGrowSeconds, scale * kGemGrowScale),
                                          engine::ScaleTo::create(kGemShrinkSeconds, scale), loop,
                                          engine::DelayTime::create(kGemWait), startTrail,
                                          engine::Spawn::create(engine::BezierTo::create(flight, path),
                                                                engine::ScaleTo::create(flight, scale * kGemEndScale)),
                                          arrive, engine::RemoveSelf::create()));
}

// Sends one spark with a trail to each target of the bottle. Positions and tags are read now, so
// the flights don't need the targets afterwards.
void flySparksToTargets(BoardAccess& board, ColourBottleBubble* bottle) {
  engine::Node* layer = board.boardLayer();
  if (bottle == nullptr || layer == nullptr) return;
  const engine::Vec2 from = bottle->getPosition();
  for (std::size_t i = 0; i < bottle->targets.size(); ++i) {
    const Bubble* target = bottle->targets[i];
    // A null target takes no draws, but its index still counts towards the left and right
    // alternation.
    if (target == nullptr) continue;
    const engine::Vec2 to = target->getPosition();

    engine::RefPtr<engine::MotionStreak> trail(
        engine::MotionStreak::create(kSparkTrailFade, kSparkTrailSegment, kSparkTrailStroke,
                                     engine::Color3B{255, 255, 255}, "begin/placement/appe_year.png"));
    if (trail) {
      trail->setBlendFunc(engine::BlendFunc::ADDITIVE);
      trail->setPosition(from);
      trail->setVisible(false);
      layer->addChild(trail.get());
    }
    engine::Sprite* spark = engine::Sprite::createWithSpriteFrameName("begin/dirty/appe_past.png");
    if (spark == nullptr) spark = engine::Sprite::create();
    spark->setScale(kSparkScale);
    spark->setPosition(from);
    layer->addChild(spark, 1);

    // Odd targets curve to the right, even ones to the left.
    const engine::Vec2 bend = i % 2 == 1 ? getCurveControlPointRight(from, to, kSparkCurveBend, kSparkCurvePoint)
                                         : getCurveControlPointLeft(from, to, kSparkCurveBend, kSparkCurvePoint);
    // The first control point lies 151 to 200 below the second: a draw of 30 gives 200 - 30 = 170.
    engine::BezierConfig path{
        bend - engine::Vec2(0, kSparkDropBase - static_cast<float>(board.draw() % kSparkDropSpread)), bend, to};
    path.controlPoint1.x = std::max(path.controlPoint1.x, kSparkLeftEdge);
    path.controlPoint2.x = std::max(path.controlPoint2.x, kSparkLeftEdge);
    // The target's tag lengthens the flight in frames: a tag of 15 gives 60 frames, one second.
    const float flight = static_cast<float>(target->getTag() + kSparkFlightFrames) / kFramesPerSecondSparks;
    // Drawn in two statements because the order in which function arguments are evaluated isn't
    // fixed in C++; inside the call, x and y could swap. Each offset runs from -50 to 49.
    const int a = board.draw();
    const int b = board.draw();
    const engine::Vec2 wait(static_cast<float>(a % kSparkWaitSpread - kSparkWaitSpread / 2),
                            static_cast<float>(b % kSparkWaitSpread - kSparkWaitSpread / 2));
    // The spark drifts for about 0.42 s first. Its trail then appears and flies for the same time,
    // so both reach the target together.
    spark->runAction(engine::Sequence::create(
        engine::MoveBy::create(kSparkWaitSeconds, wait), engine::CallFunc::create([trail, path, flight] {
          if (trail)
            trail->runAction(engine::Sequence::create(engine::Show::create(), engine::BezierTo::create(flight, path),
                                                      engine::RemoveSelf::create()));
        }),
        engine::BezierTo::create(flight, path), engine::RemoveSelf::create()));
  }
}

// --- Neighbours of a removal -------------------------------------------------------------------

void thawNeighboursAndOpenGifts(BoardAccess& board, PlateIdx cell) {
  for (const PlateIdx around : board.neighboursOf(cell)) {
    Bubble* bubble = board.bubbleIn(around);
    if (bubble == nullptr) continue;
    // Losing the ice doesn't end the step: a gift that was frozen can open in the same pass.
    if (bubble->hasAttachment(BubbleAttachment::Ice)) {
      bubble->setAttachment(BubbleAttachment::Ice, false);
      bubble->refresh();
    }
    // A gift that is itself being removed opens by its own removal.
    if (isKindOf(bubble, BubbleTypes::Gift) && bubble->markDelay == kUnmarked)
      if (Bubble* booster =
              openGiftBubble(board.effectLayer(), bubble->getPosition(), board.bubbleScale(), board.draw()))
        board.putInCell(around, booster);
  }
}

// A ropeState above 0 means roped. Null and bubbles already cut return at once, so several
// removals may reach the same group. The sound plays for each bubble cut.
void releaseRopeGroup(BoardAccess& board, Bubble* bubble) {
  if (bubble == nullptr || bubble->ropeState <= 0) return;
  bubble->ropeState = 0;
  bubble->refresh();
  playSound("bd_pla_standard", false);
  // Depth first through the roped neighbours; each cut clears the rope before going on, so none is cut twice.
  for (const PlateIdx around : board.neighboursOf(PlateIdx{bubble->column, bubble->row})) {
    Bubble* next = board.bubbleIn(around);
    if (next != nullptr && next->ropeState > 0) releaseRopeGroup(board, next);
  }
}

// --- Worm spit ---------------------------------------------------------------------

PlateIdx shiftForWormSpit(BoardAccess& board, PlateIdx wormCell, const WormBubble& worm, std::vector<PlateIdx>& moved) {
  // Brings the nearest empty bubble on the worm's spitting side next to the worm by swaps along
  // the row, and returns that cell. With the worm at column 2 facing right and the gap at 5, it
  // swaps 5 with 4 and 4 with 3, moved gets 5 and 4, and the result is column 3.
  const int row = wormCell.row;
  const int step = worm.variant ? 1 : -1;
  int gap = -1;
  for (int x = wormCell.column + step; board.cellInPlay({x, row}); x += step) {
    const Bubble* other = board.bubbleIn({x, row});
    // A cell without a bubble or another worm blocks the way, even if there is a gap behind it.
    if (other == nullptr || isKind(other, BubbleTypes::Worm)) break;
    if (other->isEmpty()) {
      gap = x;
      break;
    }
  }
  // Tested before the first swap, so a worm that can't spit leaves the row as it was.
  if (gap < 0 || worm.spitCounter < 1) return kNoCell;
  // Slot by slot from the gap back to the worm: each bubble moves one slot away from it.
  for (int x = gap; x != wormCell.column + step; x -= step) {
    // Both are held, as the first write below takes the far bubble out of its slot before it is
    // put into the other.
    const engine::RefPtr<Bubble> far(board.bubbleIn({x, row}));
    const engine::RefPtr<Bubble> near(board.bubbleIn({x - step, row}));
    board.setGridSlot({x, row}, near.get());
    board.setGridSlot({x - step, row}, far.get());
    moved.push_back({x, row});
  }
  return {wormCell.column + step, row};
}

bool spitWorms(BoardAccess& board, const WormRows& rows, const WormSpitRule& rule, float delay,
               const std::function<BubbleColors()>& nextShooterColour) {
  constexpr float kShiftSeconds = 0.5f;
  bool anySpat = false;
  for (int row = rows.lowest; row >= std::max(rows.startLine, rows.lowest - rows.count + 1); --row) {
    // Odd rows have one slot less unless the rule counts the outer slots.
    const int columns = !rule.outerSlots && (row & 1) != 0 ? rows.columns - 1 : rows.columns;
    for (int column = 0; column < columns; ++column) {
      // The grid is read afresh for each column. Shifts stop at worms and never move one, so no
      // worm is met twice or skipped.
      Bubble* found = board.bubbleIn(PlateIdx{column, row});
      auto* worm = isKindOf(found, BubbleTypes::Worm) ? dynamic_cast<WormBubble*>(found) : nullptr;
      if (worm == nullptr) continue;
      std::vector<PlateIdx> moved;
      const PlateIdx spitCell = shiftForWormSpit(board, PlateIdx{column, row}, *worm, moved);
      const bool spat = spitCell != kNoCell;
      if (spat) {
        anySpat = true;
        if (rule.sound != nullptr) playSound(rule.sound, false);
        // The slots have already changed. With movesHere the shifted bubbles slide after them
        // here; otherwise these actions are left out.
        if (rule.movesHere)
          for (const PlateIdx& cell : moved)
            board.bubbleIn(cell)->runAction(engine::Sequence::create(
                engine::DelayTime::create(delay), engine::MoveTo::create(kShiftSeconds, board.centreOf(cell))));
        if (NormalBubble* spit = NormalBubble::create(board.drawLevelColour())) {
          board.putInCell(spitCell, spit);
          // Starts hidden at the worm although the grid already has it in its cell. With movesHere
          // it shows after the delay and flies over; otherwise it just becomes visible once
          // rule.flight has passed.
          spit->setPosition(worm->getPosition());
          spit->setVisible(false);
          if (rule.movesHere)
            spit->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(),
                                                     engine::MoveTo::create(rule.flight, board.centreOf(spitCell))));
          else
            spit->runAction(engine::Sequence::create(engine::DelayTime::create(rule.flight), engine::Show::create()));
        }
        ENGINE_LOG_INFO("board: the worm at %d,%d spits into %d,%d", column, row, spitCell.column, spitCell.row);
      }
      // Worms that didn't spit are told as well, with spat false. Under movesHere this waits for
      // the same delay as the slides, and the worm is held because it may leave the grid before
      // then.
      if (rule.movesHere) {
        engine::RefPtr<WormBubble> held(worm);
        board.runLater(delay, [held, spat, nextShooterColour] { held->onHit(spat, nextShooterColour); });
      } else {
        worm->onHit(spat, nextShooterColour);
      }
    }
  }
  return anySpat;
}
