// The turn and removal rules that the play board and the level editor's board
// share over one small view of a board: rings turning their six cells, walkers
// hopping, chain locks freeing their links, the windmill's one-colour area, the
// paint pot's glass rings, the cannon's shot, the coin and gem flights to the
// HUD. Where the boards differ a rule value says how.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "game/board/board_cell.h"
#include "game/bubbles/bubble_types.h"

namespace engine {
class Node;
}
class Bubble;
class BoardHud;
class ColourBottleBubble;
class NormalBubble;
class WormBubble;

// What the shared rules read and change of a board. Each board keeps one for its lifetime.
class BoardAccess {
 public:
  BoardAccess() = default;
  BoardAccess(const BoardAccess&) = delete;
  BoardAccess& operator=(const BoardAccess&) = delete;
  virtual ~BoardAccess() = default;
  // The bubble of a slot of the grid rectangle; null outside it.
  virtual Bubble* bubbleIn(PlateIdx cell) const = 0;
  // A cell in play: inside the grid, at or below the start line, not an odd row's outer slot.
  virtual bool cellInPlay(PlateIdx cell) const = 0;
  virtual engine::Vec2 centreOf(PlateIdx cell) const = 0;
  virtual std::vector<PlateIdx> neighboursOf(PlateIdx cell) const = 0;
  // A new bubble takes the cell: added to the bubble layer, the old node removed.
  virtual void putInCell(PlateIdx cell, Bubble* bubble) = 0;
  // The grid's slot holds the bubble, which learns its cell; no node changes parent.
  virtual void setGridSlot(PlateIdx cell, Bubble* bubble) = 0;
  // The layer effects go on, the layer flights go on.
  virtual engine::Node* effectLayer() const = 0;
  virtual engine::Node* boardLayer() = 0;
  virtual float bubbleScale() const = 0;
  virtual float cellWidth() const = 0;
  virtual BubbleColors drawLevelColour() = 0;
  // The board's own random source (a preset list first in tests).
  virtual int draw() = 0;
  // Runs the step once after the delay, on the board.
  virtual void runLater(float delay, std::function<void()> step) = 0;
};

// --- Worm spit ---------------------------------------------------------------------

// The worm in the cell spits when it has spit left and an empty cell lies on its
// side of the row (right for variant worms) before the row's end or another worm:
// the bubbles between move one slot away from it and the empty one comes next to
// it. Only the slots change; the cells whose bubbles moved are appended to moved,
// from the far end, for the board to show the move. Returns the cell next to the
// worm that the spat bubble takes, or kNoCell when the worm does not spit.
PlateIdx shiftForWormSpit(BoardAccess& board, PlateIdx wormCell, const WormBubble& worm, std::vector<PlateIdx>& moved);

// Where the two boards' worm spits differ.
struct WormSpitRule {
  // A worm in an odd row's outer slot spits too (the play board lays every slot of a level row).
  bool outerSlots;
  // Heard once for each spit; none when null.
  const char* sound;
  // How long the spat bubble takes from the worm to its cell.
  float flight;
  // After the turn's delay the pushed bubbles and the spat one move to their
  // cells here and the worm learns whether it spat; else only the slots change
  // (the board's row layout slides them later), the spat bubble shows once its
  // flight is over and the worm learns at once.
  bool movesHere;
};
inline constexpr WormSpitRule kPlayWormSpit{
    .outerSlots = true, .sound = "bd_mat_address_of", .flight = 0.73333335f, .movesHere = true};
inline constexpr WormSpitRule kEditorWormSpit{
    .outerSlots = false, .sound = nullptr, .flight = 0.7333333f, .movesHere = false};

// The rows whose worms spit: from the lowest filled row up, at most count of
// them, none above the start line.
struct WormRows {
  int lowest = -1;
  int count = 0;
  int startLine = 0;
  int columns = 0;
};

// Every worm of the rows, from the bottom row up and each row from the left,
// spits as shiftForWormSpit says: a new normal bubble of a level colour takes
// the cell next to it, hidden at the worm until it has flown; then the worm's
// turn (WormBubble::onHit), a spent one taking the board's next shooter colour.
// Each worm is done before the next is found, so the draws keep that order.
// True when a worm spat.
bool spitWorms(BoardAccess& board, const WormRows& rows, const WormSpitRule& rule, float delay,
               const std::function<BubbleColors()>& nextShooterColour);

// --- Rotation step -----------------------------------------------------------------

// The six cells around a cell in ring order, off-board ones included: upper
// left, left, lower left, lower right, right, upper right.
std::vector<PlateIdx> ringCells(PlateIdx cell);
// The ring of six around the centre turns by step places. Only the ring's cells in
// play that hold a bubble not of the centre's kind take part and turn among
// themselves, so every bubble keeps exactly one cell. A ring of fewer than two does nothing.
void turnRing(BoardAccess& board, PlateIdx centre, int step, BubbleTypes ringKind);
// How long after the rotation step a walker hops, and whether the wait is an
// action of the walker's bubble or of the board.
struct WalkerHopRule {
  float delay;
  bool onWalker;
};
inline constexpr WalkerHopRule kPlayWalkerHop{0.3f, false};
inline constexpr WalkerHopRule kEditorWalkerHop{0.1f, true};
// The walker on the cell's bubble hops onto the solid normal bubble ahead, else
// onto the one behind and turns round; false when neither is there (it stays).
bool hopWalker(BoardAccess& board, PlateIdx cell, Bubble& carrier, const WalkerHopRule& rule);

// --- Chain locks ------------------------------------------------------------------------

// One step between cells; odd rows sit half a cell to the right.
enum class HexStep { Right, Left, UpLeft, UpRight, DownLeft, DownRight };
PlateIdx hexStep(PlateIdx cell, HexStep step);

// A removed normal bubble with a chain lock frees the links on the lock's line or
// lines: the codes clear at once, each link shows its release 0.2 s a step from
// the lock later. The lock's own release shows at once. False for no lock.
bool releaseChainLock(BoardAccess& board, Bubble* removed, const std::function<void(engine::Vec2)>& showRelease);

// --- Area conversions -----------------------------------------------------------------------

// The cells within two steps of the centre, the centre too, each once, by column then row; cells in play only.
std::vector<PlateIdx> conversionArea(const BoardAccess& board, PlateIdx centre);
// Each bubble of the area that is unmarked, not empty and no boss runs the
// conversion after the wait, while it still holds its cell.
void convertArea(BoardAccess& board, PlateIdx centre, float wait,
                 const std::function<void(Bubble*, PlateIdx)>& convert);
// A new normal bubble of the colour takes the cell and plays the effect on itself.
NormalBubble* replaceWithNormal(BoardAccess& board, PlateIdx cell, BubbleColors colour, const char* effect, int frames);
// The windmill: the area takes one level colour after 0.5 s (a single-colour
// normal bubble is repainted, anything else replaced by a normal bubble).
void paintAreaOneColour(BoardAccess& board, PlateIdx centre);
// The paint pot: its own cell and the unmarked bubbles of the two rings around it
// turn into glass, 1/3 s and then 1/6 s a ring later; the burst shows the pot's colour.
void turnAreaToGlass(BoardAccess& board, PlateIdx cell, BubbleColors colour);

// --- Cannon -------------------------------------------------------------------------------------

// The cannon shoots a bubble of its kept colour into an empty neighbour (tried
// cyclically from a random start), else into the nearest of three rings of
// empty cells within six rows and columns; false when there is no target or it
// does not fire this turn. The new bubble shows once the cannon's shot has flown.
bool fireCannon(BoardAccess& board, Bubble* cannon);

// --- Flights to the HUD ------------------------------------------------------------------------

// The kind-10 prize (the egg): a coin for a draw above 24 of 100, and whenever a ball is armed already.
bool prizeIsCoin(int draw, bool ballArmed);
// The special ball a prize booster bubble of the kind arms; none for other kinds.
std::optional<int> prizeBallIndex(int kind);
// The prize's booster bubble grows at the point on the layer, waits, flies into
// the cannon and arms its ball there. The ball counts as armed from now on (the
// cannon's armed index takes it), so another prize on its way gives a coin.
void flyPrizeBallToCannon(engine::Node* layer, Bubble* booster, engine::Vec2 at, engine::Vec2 cannon, float scale,
                          int& armedIndex, const std::function<void(int)>& arm);

// A coin grows at the board point, flies with its trail to the HUD's coin icon
// and adds 10 level coins on arrival. Two draws of the board's source.
void flyCoinToHud(BoardAccess& board, BoardHud& hud, engine::Vec2 at);
// The two control points of the gem's path, as shares of the way to the goal icon.
struct GemPathRule {
  float first;
  float second;
};
inline constexpr GemPathRule kPlayGemPath{0.39f, 0.61f};
inline constexpr GemPathRule kEditorGemPath{0.45f, 0.45f};
// The goal gem of a normal bubble at start (board layer point) grows, flies to
// the HUD's goal icon and counts one goal and, with score, 510 points on arrival.
void flyGoalGem(BoardAccess& board, BoardHud& hud, const NormalBubble& bubble, engine::Vec2 start,
                const GemPathRule& path, bool score);
// A flying item's trail on the layer at the start: a white additive streak and two particle systems, hidden until it
// flies.
std::vector<engine::Node*> addFlightTrail(engine::Node* layer, engine::Vec2 start);

// --- Neighbours of a removal ------------------------------------------------------------------

// The neighbours' ice melts silently; a neighbouring gift that is not itself being removed opens into a booster bubble.
void thawNeighboursAndOpenGifts(BoardAccess& board, PlateIdx cell);
// A roped bubble's rope is cut, and so is every rope joined to it, one sound each.
void releaseRopeGroup(BoardAccess& board, Bubble* bubble);
// A colour bottle's sparks fly on curves to the bubbles it takes, each in its tag's time; none without targets.
void flySparksToTargets(BoardAccess& board, ColourBottleBubble* bottle);
