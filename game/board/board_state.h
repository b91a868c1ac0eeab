// The board's grid of bubbles and the rules that read it: cells and their
// neighbours, cell centres on the screen and back, the searches and marks over
// the grid. Nothing here needs the scene graph, so the play layer, the level
// editor's board and the tests share it. The grid retains its bubbles; the node
// they are added to owns them on the screen.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "game/board/board_cell.h"
#include "game/board/board_marks.h"
#include "game/board/board_rules.h"
#include "game/board/group_search.h"
#include "game/board/shooter_rules.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_types.h"

namespace engine {
class Node;
}

class BoardState {
 public:
  BoardState() = default;
  BoardState(const BoardState&) = default;
  BoardState(BoardState&&) = default;
  BoardState& operator=(const BoardState&) = default;
  BoardState& operator=(BoardState&&) = default;
  virtual ~BoardState() = default;

  // Bubble pictures are this many points wide; a bubble's scale is the cell width over it.
  static constexpr float kBubblePictureWidth = 120.0f;
  // Cells start 2 points in from the screen's left edge.
  static constexpr float kEdgeMargin = 2.0f;
  // Rows that fit the screen: 11, 12 on a tall screen, 2 fewer with 10 columns.
  static constexpr int kVisibleRows = 11;
  static constexpr int kTallVisibleRows = 12;
  static constexpr int kNarrowBoardColumns = 10;
  static constexpr int kNarrowBoardRowsLess = 2;
  // Level modes with rules of their own: the park (its board hangs lower), the
  // raccoon, the villain start, the rotating board and the defeat creature.
  static constexpr int kModePark = 1;
  static constexpr int kModeRaccoon = 3;
  static constexpr int kModeVillainStart = 4;
  static constexpr int kModeRotating = 6;
  static constexpr int kModeDefeatCreature = 7;

  // --- The grid ------------------------------------------------------------
  // Rows from the top, each with columnCount slots; odd rows use one slot less.
  std::vector<BubbleRow> grid;
  std::int32_t columnCount = 0;
  std::int32_t rowCount = 0;
  // The visible size of the screen when the level started.
  engine::Size boardSize{720, 1280};
  float cellWidth = 0;
  float bubbleScale = 1.0f;
  // Rows from the top down to the lowest row holding a bubble (kept by the turn steps).
  std::int32_t lowestRowCount = 0;
  std::int32_t visibleRowLimit = 0;
  // The colours 1 to 8 on the board and one flag per kind id, as the turn's goal step collects them.
  std::set<BubbleColors> boardColours;
  std::array<std::uint8_t, kBubbleTypeCount> kindsOnBoard{};
  // The rotating board's pivot (its kind-57 bubble), turn in degrees and spin.
  PlateIdx rotationPivot = kNoCell;
  engine::RefPtr<Bubble> pivotBubble;
  float rotationAngle = 0;
  float rotationSpin = 0;
  // The park tibbo's target cell; rays and free-cell searches leave it out.
  PlateIdx parkTarget = kNoCell;
  // The level's mode and first row in play, taken when the grid is sized; rows
  // above the start line stay in the grid but are no cells of the board.
  std::int32_t levelMode = 0;
  std::int32_t startLine = 0;
  // Where the shot rays start: the cannon mouth.
  engine::Vec2 cannonPosition{360, 150};

  // --- Set-up ----------------------------------------------------------------
  // Sizes an empty grid for the level; false, with nothing changed, when the size makes no board.
  bool setGridSize(int columns, int rows, bool tallScreen);
  // Lays the level store's layout of the level set into the grid, adding every
  // bubble to parent; every slot left over gets an empty bubble. Returns the
  // number of non-empty keyword cells (the level's bubble total).
  int layLevelBubbles(int levelSet, engine::Node* parent);
  // Puts bubble into the cell: placed, scaled, refreshed, given the cell and
  // stored. With removeOld the cell's old bubble leaves the screen with the
  // extra nodes it keeps; without, it stays where it is. Cells outside the grid are left alone.
  void setBubbleAt(PlateIdx cell, Bubble* bubble, bool removeOld);
  // How many empty rows the bottom needs: 1 for no rows, else one per filled row of the last two.
  int emptyRowsNeeded() const;
  // Appends a row of empty bubbles, added to parent at their cell centres.
  void appendEmptyRow(engine::Node* parent);
  // Every bubble at the centre of its cell; on the rotating board all but the pivot turn against the board.
  void placeBubbles() const;
  // One frame of the rotating board; true when it turned.
  bool advanceRotation(float dt);

  // --- Cells -----------------------------------------------------------------
  // Vertical distance between two rows, in whole points.
  int rowPitch() const;
  // The grid as the shared rules read it.
  GridView gridView() const { return GridView{grid, columnCount, rowCount, startLine}; }
  bool isValidCell(PlateIdx cell) const { return gridView().isValidCell(cell); }
  // The stored bubble of a slot inside the grid, whatever the parity and the start line; else null.
  Bubble* bubbleAt(PlateIdx cell) const { return gridView().bubbleAt(cell); }
  // The valid neighbours in their fixed order: left, right, the two above, the two below.
  std::vector<PlateIdx> getNeighbours(PlateIdx cell) const;
  std::vector<Bubble*> getNeighbourBubbles(PlateIdx cell) const;

  // --- Geometry ----------------------------------------------------------------
  // Cell centres in the bubble layer, with the board's scroll; the plain forms ignore the rotation.
  engine::Vec2 cellToPositionRaw(PlateIdx cell) const;
  PlateIdx positionToCellRaw(const engine::Vec2& point) const;
  engine::Vec2 cellToPosition(PlateIdx cell) const;
  PlateIdx positionToCell(const engine::Vec2& point) const;
  // The board's cell geometry for the shared rules: centres with the scroll and
  // the turn, the unturned mapping worked out once. Valid while the board is unchanged.
  class ScreenCells;

  // The unturned point-to-cell mapping with its constants worked out once, for
  // searches that map many points; positionToCellRaw is one use of it.
  using CellMapping = PlainCellGrid;
  CellMapping cellMapping() const;

  // One more than the lowest row holding a bubble other than empty and colour-token ones; 0 for none.
  int countRowsToLowestBubble() const;
  // The top edge of the board, where rays stop.
  engine::Vec2 topLinePosition() const;

  // --- Searches and marks --------------------------------------------------------
  // From a cell, depth first: open cells (empty, or golden beetles) get connectState 1
  // and spread; other unvisited, unmarked neighbours get 0.
  void floodOpenCells(PlateIdx cell);
  // The colour most of the cells show (the lowest on a tie), None when none counts.
  BubbleColors getMostFrequentColour(const std::vector<PlateIdx>& cells) const;
  // reachState 1 for every cell a shot ray from the cannon crosses and every bubble it hits first, else -1.
  void markReachableBubbles();
  // Reachable empty bubbles next to a connected bubble of the colour (None: of any),
  // from the row below the lowest bubbles upwards.
  std::vector<Bubble*> findEmptyCellsNextToColour(BubbleColors colour);
  // Spreads connection from a connected cell: unvisited bubbles become 1 and spread;
  // empty cells become 0, or 1 next to a connected linked bubble, and stop.
  void markConnectedFrom(PlateIdx cell);

  // --- Group searches and removal marks -------------------------------------------
  // Searches only put marks (markDelay, markType); the removal takes the marked bubbles later.
  // The same-colour group of a cell, in waves from the start depth: the start bubble
  // joins whatever its colour, every other member must match. Returns the members
  // marked, or 0, with this search's marks undone, when fewer than minimum.
  int findColourGroup(PlateIdx start, BubbleColors colour, int minimum, int startDepth, bool cloudFlag);
  // As findColourGroup, with members matching the reference bubble's colours.
  int findGroupMatching(PlateIdx start, const Bubble* reference, int minimum, int startDepth, bool cloudFlag);
  // The bubbles of the colour's group at the cell, marked; no minimum, the marks stay.
  std::vector<Bubble*> collectColourGroup(PlateIdx start, BubbleColors colour);
  // The unmarked mirror boss next to a boss part, and its unmarked parts, get the
  // mark; the boss's tag is the side it is hit from. Null, nothing marked, when none is next to it.
  Bubble* markMirrorBoss(Bubble* part, float mark, BubbleMarkTypes type);
  // A rotor two cells or less away along its bar's axis shields the bubble.
  bool isShieldedByRotor(const Bubble* bubble) const;
  // Unmarked cone blasters next to a group member are drawn in just after it.
  void markConeBlastersAround(Bubble* bubble);
  void clearAllMarks();

  // --- Special areas (layer_gameplay_special_marks.cpp, layer_gameplay_ball_areas.cpp,
  // layer_gameplay_kind_markers.cpp) ---------------------------------------------------
  // Markers only put removal marks with delays in seconds; a marked special they
  // reach goes off in turn through markSpecialArea once the marker has finished.
  // The marker of the kind in the cell, started from that bubble's own mark.
  void markSpecialArea(PlateIdx cell);
  // The arrow and the line it points along, one cell every 1/16 s, up to 11 cells.
  void markArrowLine(PlateIdx cell, float delay);
  // The bottle and every bubble of its colour in the rows in play; a bottle without a colour draws one.
  void markBottleBubbles(PlateIdx cell, float delay);
  // The bubble of the cell and every bubble of its colour in the rows in play, the distance in cells as delay.
  void markColourWave(PlateIdx cell);
  // The connected crystals from the cell, all with the same mark.
  void markCrystalCluster(PlateIdx cell, float mark);
  // The special balls' areas; kinds 4, 6, 7 and 8 use them when set off.
  // Two columns seen from the shooter along the aim, in every row up to the screen's top. Returns the bubbles marked.
  int markBlueBallLineFrom(float angle, const engine::Vec2& shooter);
  void markKind4Area(PlateIdx cell, float delay);
  void markPropArea(PlateIdx cell, float delay);
  void markRainbowArea(PlateIdx cell, float delay);
  void markKind7Area(PlateIdx cell, float delay);
  void markBottomRowArea();
  // The special bubbles' own areas.
  void markKind3Area(PlateIdx cell, float delay);
  void markKind43Line(PlateIdx cell, float delay);
  // The cone blaster's area, from its cell, with a start delay in whole seconds.
  void markKind44Cone(PlateIdx cell, int delay);
  void markBeeTargets(PlateIdx cell, float delay);
  void markBroomSweep(PlateIdx cell, float delay);
  void markKind65Area(PlateIdx cell, float delay);
  // The cell (mark 0) and the rings around it (mark 1, 2, ...), all of the type. Returns the bubbles marked.
  int markRings(PlateIdx cell, int rings, BubbleMarkTypes type);

 public:
  // The pictures a bubble lays outside itself (a cracking bubble's crack below
  // the bubbles), given by the board that shows it; a plain board gives none.
  virtual void attachOuterLooks(Bubble* /*bubble*/) {}

 protected:
  // The random draws the markers need: any non-negative value, and a colour of the board.
  // A plain board draws from the engine's generator and the lowest board colour;
  // the play layer overrides them with its own random source.
  virtual int drawRandom();
  virtual BubbleColors drawBoardColour();

 private:
  // The cells a running chain of specials has set off (packed), so that no
  // special goes off twice in one chain: overlapping cones would otherwise
  // set each other off again and again.
  std::vector<std::uint64_t> chainSetOff_;
  int chainDepth_ = 0;
  void dispatchSpecialArea(PlateIdx cell, const Bubble& bubble);

 public:
  // --- Removal timing (board_state_removal.cpp) ------------------------------------------
  // Seconds between two waves of a group: shorter the larger the largest mark, 0.1 s with cone blasters.
  float removalWaveStep() const;
  // When a marked bubble goes (its delay by mark type), and when what it sets off has played out.
  static float removalDelayOf(const Bubble& bubble, float waveStep);
  static float removalEndOf(const Bubble& bubble, float delay);

  // --- Connection to the top ---------------------------------------------------------
  // connectState 1 for every bubble that hangs from the top line, an anchor or a
  // holding kind, directly or through neighbours; -1 for the loose ones. Returns the
  // number of loose non-empty bubbles.
  int markConnectedToTop();

  // --- Shot reach ----------------------------------------------------------------------
  // The bubbles a shot from the cannon hits first (side walls bounce) that have a
  // free cell a shot reaches next to them, in hit order. Clears every mark first;
  // hit bubbles and reached free cells keep mark 0.
  std::vector<Bubble*> findReachableBubbles();

 private:
  bool rotorsPresent() const { return kindsOnBoard[static_cast<std::size_t>(BubbleTypes::Rotor)] != 0; }
  // The board as the shared group searches read it, with its cone-blaster marker.
  template <typename MarkCone>
  GroupBoard<MarkCone> groupBoard(const MarkCone& markCone) const {
    return GroupBoard<MarkCone>{gridView(), rotorsPresent(),
                                kindsOnBoard[static_cast<std::size_t>(BubbleTypes::ConeBlaster)] != 0, markCone};
  }
  // The unturned y at and below which points lie under the last row.
  float lowestGridEdge() const;
  // The screen height above which no point of the turned board maps to a cell, whatever the turn.
  float turnedGridTop() const;
  // The row offset of the scroll that positionToCellRaw adds, in points.
  int scrollOffset() const;
  void storeBubble(PlateIdx cell, Bubble* bubble);
  void fillEmptySlots(engine::Node* parent);

  // The shot rays of the last reach sweep on the unturned board, with the
  // mapping they were traced through: kept while the sweep and the mapping stay the same.
  std::optional<ReachRays> reachRays_;
  CellMapping reachRaysMapping_{};
};

class BoardState::ScreenCells final : public CellGeometry {
 public:
  explicit ScreenCells(const BoardState& board);
  engine::Vec2 cellCentre(PlateIdx cell) const override { return board_.cellToPosition(cell); }
  PlateIdx cellUnder(const engine::Vec2& point) const override {
    return turned_ ? turnedCellUnder(point) : mapping_.cellAt(point);
  }
  const PlainCellGrid* plainGrid() const override { return turned_ ? nullptr : &mapping_; }

 private:
  // The cell under a point of the turned board: the point is turned back by a
  // rotation worked out once, and only a point that lands so near a cell edge
  // that rounding could tip it is mapped the slow way, so the cell is always
  // the one positionToCell gives.
  PlateIdx turnedCellUnder(const engine::Vec2& point) const;

  const BoardState& board_;
  const CellMapping mapping_;
  const bool turned_;
  engine::Vec2 pivot_;
  double turnCos_ = 1;
  double turnSin_ = 0;
  // How far positionToCell's rounding may move a point, per point of distance from the pivot.
  double slackPerDistance_ = 0;
  double perPitch_ = 0;
  double perWidth_ = 0;
};
