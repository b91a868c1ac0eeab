// The level editor's board: the current level laid out on its own grid inside a
// vertical scroll view, rows laid from the bottom; a touch picks the edit
// cursor cell, C copies the cell's record into the brush, V pastes it, S saves
// the board as compact level text. The aim line is driven by the guides and by
// the automatic shot. The board shares the play board's rules (board_rules.h)
// with rule values of its own. Created and owned by the editor scene.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/keyboard.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"
#include "game/board/board_interface.h"
#include "game/board/board_marks.h"
#include "game/board/board_object_rules.h"
#include "game/board/board_rules.h"
#include "game/board/board_state_connection.h"
#include "game/board/group_search.h"
#include "game/bubbles/bubble_types.h"
#include "game/level/level_records.h"
#include "game/play/level_hud_link.h"

namespace engine {
class Event;
class EventListener;
class SkeletonAnimation;
class Node;
class Sprite;
class Timeline;
class Touch;
namespace ui {
class ScrollView;
class Widget;
}  // namespace ui
}  // namespace engine

class Bubble;
class LayerCannonSpecialBall;
class LayerGuideHand;
class LayerLevelHud;
class NodeColorChargeJar;
class NodeShotsCounter;

class LayerEditorBoard final : public engine::Layer, public BoardInterface {
 public:
  static LayerEditorBoard* create();
  ~LayerEditorBoard() override;
  const char* getTypeName() const override { return "LayerEditorBoard"; }

  // --- Statics ---------------------------------------------------------------------
  // The board of the running editor scene; null when none.
  static LayerEditorBoard* instance;
  // Preset draws for the board's random source, taken from the back first; tests fill it.
  static std::vector<int> rands;
  // The shooter slots in board coordinates: the current bubble and the cannon, the next bubble, a third.
  static const std::array<engine::Vec2, 3> bottomBubblePoses;
  // Where the S key saves a level, below the writable data folder, followed by the level number.
  static constexpr const char* kSavedLevelPath = "BubbleLevelsPopEditor/level";

  // --- Engine callbacks ------------------------------------------------------------------
  // Reads the current level (always through the compact reader) and builds the
  // board, the shooter and the hidden HUD widgets; false when the level makes no grid.
  bool init() override;
  void update(float dt) override;
  void onEnter() override;
  void onExit() override;
  // A touch-down picks the cursor cell and highlights it; moves only dismiss the
  // guide hands; releases do nothing. Nothing here aims or shoots.
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);
  // C copies, V pastes, S saves; every other key does nothing.
  void onKeyReleased(engine::KeyCode key, engine::Event* event);

  // --- Grid geometry ----------------------------------------------------------------------
  GridView gridView() const { return GridView{grid, columnCount, rowCount, startLine}; }
  // Vertical distance between two rows, in whole points.
  int rowStep() const;
  bool isValidCell(PlateIdx cell) const { return gridView().isValidCell(cell); }
  // Any slot of the grid rectangle, the outer slot of odd rows included; else null.
  Bubble* getBubbleAt(PlateIdx cell) const { return gridView().bubbleAt(cell); }
  // Cell centres on the board node: row 0 highest, the bottom row half a cell up.
  engine::Vec2 cellToPosition(PlateIdx cell) const;
  // The cell under a point of the board node; not clamped to the grid.
  PlateIdx positionToCell(const engine::Vec2& point) const;
  std::vector<PlateIdx> getNeighbours(PlateIdx cell) const;
  // Puts the bubble into a slot of the grid rectangle: placed, refreshed, scaled,
  // told its cell; with removeOld the slot's node leaves its parent. The caller adds it to boardNode.
  void setBubbleAt(PlateIdx cell, Bubble* bubble, bool removeOld);
  engine::Vec2 getTopLinePosition() const;
  // The upper edge of the first playable row: paths end 3 points below it.
  float topEdge() const;

  // --- Random draws -------------------------------------------------------------------------
  // The next preset value from the back of rands, else the board's own generator
  // (seeded once when the board is built). Never negative.
  int randomInt();
  // A colour of levelColours in ascending order by one draw; red when there is none.
  BubbleColors pickLevelColour();
  // A random solid normal bubble that effects may remove and no earlier pick
  // reserved; it is reserved (mark -2). Null when none is found.
  Bubble* pickRandomNormalBubble(bool preferVisibleRows);
  // The most frequent colour of the cells' bubbles, the lower on ties; None when none counts.
  BubbleColors getMostFrequentColour(const std::vector<PlateIdx>& cells) const;

  // --- Board state ----------------------------------------------------------------------------
  // 1 + the lowest row holding a bubble (kind-41 cells left out; an empty cell next
  // to a kind-36 bubble counts); 0 for none.
  int countFilledRows() const;
  // The same-colour groups of solid normal bubbles; leaves no marks.
  int countColourGroups();
  void clearAllMarks();
  void clearMarksWithDelay(int delay);
  void rebuildLevelColours();
  // The goal count: filled rows, the level colours, the kinds present (the cone
  // blaster's lower half settled), the solid normal bubbles and those with a gem;
  // then, once per level, the goal of the level's mode: met, the level end starts 0.5 s later.
  void updateGoals();
  // The goal update, then linked bubbles join their neighbours, every other bubble refreshes, all are placed.
  void updateLinkedBubbles();
  void repositionAllBubbles();
  Bubble* findFirstBubbleOfKind(BubbleTypes kind) const;
  int getCurrentShooterKind() const;
  BubbleColors getCurrentShooterColour() const;
  // The HUD goal counter at its value by the mode: 0 for the kind-10 mode, the gems for the gem mode, else the goals.
  void refreshGoalCounter();
  // The level end: the shots left fly out as bonus bubbles for points and coins
  // with the confetti, the score file is written, the board opens and the piggy-bank
  // check follows once they are done (at once with no shot left).
  void popRemainingBubbles(int shotsLeft);
  void playLevelEndConfetti();
  // The piggy-bank introduction while the bank runs, is not full and not bought; else the win popup.
  void checkPiggyBankPopup();
  // The level-win popup, once however often it is called.
  void showLevelWin() override;
  // The touch blocker swallows touches while the board is not touchable.
  void setBoardTouchable(bool touchable);
  void cancelSpecialBall() override;
  bool goalIsMet() const override { return levelCompleted; }
  int goalsToMeet() const override { return goalCount; }
  LayerLevelHud* levelHud() const override { return hud.get(); }
  bool clearNetFlag(Bubble* bubble);
  void addLevelQuestCount(int count);
  // The press look; a release plays the close sound and the board leaves its parent 1/3 s later.
  // No widget of the board is bound to it.
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // Shots given by the extra-moves video or booster: the continue offer is taken, and
  // the "+n" bubbles fly into the shooter, each one shot more on this board.
  void addExtraBubbles(int count) override;

  // --- Aim path ------------------------------------------------------------------------------------
  // The whole trace of an aim vector (relative to shooter slot 0, y > 0) by the editor's path rule.
  void findAimPath(engine::Vec2 aim);
  // Kind-42 rays onto the empty cells the trace follows (nothing without kind 42 on the board).
  void markRayCells();
  // Which bubbles a straight shot from the cannon reaches; the snap uses it.
  void computeReachability();

  // --- Aim display ------------------------------------------------------------------------------------
  // The cannon turned, the path traced, the target marked and previewed, the
  // segments drawn; hidden for y <= 0 or 65 degrees or more. Returns the preview score.
  int updateAimLine(engine::Vec2 aim);
  void hideAimLine();
  void refreshBubbleLooks();
  // The blue ball's two columns in every row on the screen, seen from the cannon along the aim.
  int markBlueBallLine(float degrees);
  void updateAimLineColour();
  // Tries 360 aims across the range and shoots the best (the first of equal
  // scores), or at once at a bubble with a bee cell when the score is 2 or more.
  void autoAimAndShoot();

  // --- Shooter queue ------------------------------------------------------------------------------------
  // Starts a shot along the last aim path: the armed ball's payment (a bought
  // ball that cannot be paid is taken back and not fired), the blue ball's line,
  // or a shot bubble that flies; the board is closed for touches meanwhile.
  void tryShoot();
  // Exchanges the two queue bubbles' colours and swings them past each other,
  // for a touch on the cannon (offset from slot 0), no ball armed and 2 shots or more.
  void swapShooterBubbles(engine::Vec2 offset);
  // The queue by shots left: both from 2, the current one alone at 1, none at 0.
  void updateShooterDisplay();
  // The level's fixed queue first, else a helpful colour by the level's chance, else a level colour.
  BubbleColors pickNextShooterColour();
  std::vector<BubbleColors> findBestShooterColours();
  // The removable coloured bubbles a straight shot reaches that have a reached free cell next to them.
  std::vector<Bubble*> findReachableTargets();
  // Queue bubbles whose colour left the board take a level colour.
  void recolourShooterBubbles();
  // Chameleons in `rows` rows up from the lowest take the shooter's colour (the crown colour while a ball is armed).
  void recolourChameleonBubbles(int rows);
  // Arms a special ball (0..6): the queue and the count hide. A ball the board gives is not bought: shooting it costs
  // nothing.
  void useBooster(int index, bool bought = true) override;
  // One flight segment along aimPathPoints at 2000 points a second, then the next;
  // the landing once the path is used up.
  void moveShotBubble(Bubble* shot);
  // Sparkles along one flight segment.
  void playShotTrail(engine::Vec2 from, engine::Vec2 to);
  // Leaves and colour tokens within a cell of the segment are knocked off as the
  // shot passes; the tokens are caught for the turn end.
  void knockPassThroughBubbles(engine::Vec2 from, engine::Vec2 to, float duration);
  // The wobble of the four rings of bubbles around the landing cell.
  void wobbleAroundCell(PlateIdx cell);
  // The cell (0) and the rings around it (1, 2, ...), of the type; empty cells only for type 3. Returns the count.
  int markRings(PlateIdx centre, int rings, BubbleMarkTypes type);
  // Neighbours of the cell lose attachment 2.
  void clearNeighbourAttachment2(PlateIdx cell);
  // The countdowns of the visible rows tick; a used-up one turns into a normal bubble. True when one did.
  bool tickCountdownBubbles();

  // --- Special areas ------------------------------------------------------------------------------------
  // Markers put removal marks (delay in seconds, mark type) on every cell an area
  // reaches, empty cells included; a bubble that already has a delay is skipped
  // (the centre aside), and the specials newly marked go off in turn, from their
  // own delay, once the marker has finished.
  // The marker of the cell's kind, from its bubble's own delay; nothing off the grid.
  void markSpecialArea(PlateIdx cell);
  // Kind 3: the centre, then its six neighbours 1/6 s later, each with its heading.
  void markNeighbourRing(PlateIdx cell, float delay);
  // Kind 4 and the bomb ball: the centre, ring 1 after 1/3 s, ring 2 after 2/3 s.
  void markBombArea(PlateIdx cell, float delay);
  // Kind 7 and the line ball: the whole row, 7/60 s a column from the centre.
  void markRowLine(PlateIdx cell, float delay);
  // Kind 8 and the column ball: six cells straight up, 11/60 s each.
  void markColumnUp(PlateIdx cell, float delay);
  // Kind 12: up to 11 cells along the arrow, 3.75/60 s each, over what it cannot take.
  void markArrowPath(PlateIdx cell, float delay);
  // Kind 14: every removable bubble of its colour in the visible rows, 7/6 s later.
  void markColourTargets(PlateIdx cell, float delay);
  // Kind 43: the beam over empty, marked cells and leaves, and the ring where it ends.
  void markBeamArea(PlateIdx cell, float delay);
  // Kind 44: the cone of 3 rows (5 when grown) above it; plain bubbles are spared.
  void markVolcanoCone(PlateIdx cell, int seconds);
  // The bottom-rows ball: the visible rows from the middle line outwards, after 1.8 s.
  void markBottomRows();
  // The colour ball: the landing cell, then its colour in the visible rows by distance in cells.
  void markColourSweep(PlateIdx cell);
  // The connected crystals from the cell, all with the same delay.
  void markGlassGroup(PlateIdx cell, int seconds);
  // The cracking bubbles of the hit one's bar with fewer cracks crack too; true when one broke.
  bool crackAlongBar(Bubble* hit);
  // The colour fish next to the landing cell change colour; true when a group formed.
  bool recolourAdjacentColourFish(PlateIdx cell, BubbleColors colour);
  // The top of the visible rows: they run from the lowest filled one up, at most visibleRowCount of them.
  int firstVisibleRow() const;

  // --- Removal and dropping ------------------------------------------------------------------------------
  // Hands every marked bubble to its removal, group waves turned into seconds
  // (0.2 s less 0.03 s per wave of the largest mark, at least 0.05 s; 0.1 s with a
  // cone blaster on the board). With the follow-up: the drop pass, then the quest
  // count and the turn end (neither once the level is complete; no turn end while
  // recoloured cells wait), then the new groups among those cells. Returns the longest removal time.
  float removeMarkedBubbles(bool followUp);
  // New groups of 3 or more among the cells recoloured during the removal, removed,
  // then a drop pass and the turn end; false when no cell waits.
  bool matchPendingCells();
  // A cone blaster next to a group member goes off a tenth of a second a wave after it.
  void triggerAdjacentSpecial44(Bubble* member);
  // The grid for the hanging flood (markConnectedToTop with kEditorHoldRule); the
  // filled rows are counted afresh first, as every flood of this board wants them.
  HoldBoard holdBoard();
  // One drop pass: nets with nothing around go first, then every bubble that does not hang drops and scores.
  void dropUnconnectedBubbles();
  // Nets and anchors with only empty cells around them let go.
  void releaseLooseNets();
  // The level's end: every bubble falls, the grid stays.
  void dropAllBubbles();
  std::vector<Bubble*> getNeighbourBubbles(PlateIdx cell) const;
  // One marked bubble's removal after its delay: a chain, a dirt cover or a tie
  // takes the hit instead and the bubble stays; a gift turns into a booster
  // bubble at once; any other bubble leaves its cell to an empty one at once and
  // plays its removal at the end of the delay.
  void removeBubbleWithEffect(Bubble* bubble, float delay);
  // The removal of a bubble that has left the cell: the neighbours' and the
  // carried tokens' reactions, the kind's effect, the bottom-rows tail and the score
  // (an empty cell reached by an area scores nothing).
  void playRemovalEffect(PlateIdx cell, Bubble* bubble);
  // The minus-two token: two shots fewer, with two minus signs flying to the counter; true when it had one.
  bool takeTwoShots(Bubble* bubble);
  // The plus-two token: two shots more, each arriving with the counter's pulse; true when it had one.
  bool grantExtraShots(Bubble* bubble);
  // The colour-charge jar fed by a plain bubble; true when a jar was filled completely.
  bool feedColourJar(Bubble* bubble);
  // When the minus-two sound last played, in game-clock seconds: it plays at most once in 2 s.
  static std::int32_t lastFewerShotsSoundTime;
  // The turn's end: the marks go, the goals are counted, the rows slide to their
  // cells when the filled rows changed, the caught colour tokens fly into the
  // cannon, the shooter reloads (or the continue offer opens with no shot left),
  // and after at least 0.2 s the turn closes: the links are redone, a shot that
  // took more than 30 goal bubbles is praised, a pending continue offer opens,
  // and the board opens for touches.
  void runTurnEnd();
  // Every bubble slides to its cell's position, for at least the given time when
  // one moves far; returns the slide time (the given one when none moved far).
  float layOutRows(float wait = 0);
  // The colour tokens the shot caught fly into the cannon after the delay and give the current bubble their colour.
  void flyCaughtBubblesToShooter(float delay);
  // The next bubble jumps into the cannon after the delay and a new next one grows;
  // with no shot left the goals are counted and, unless the level is complete, the continue offer opens.
  void reloadShooter(float delay);
  // The continue offer on the board's parent, once under its name.
  void openContinueOffer();
  // The board's objects take their turn (arrows, flips, colour cars, cannons,
  // thorns, counters, phantoms, toggles and spreading covers near the bottom,
  // smoke everywhere), then their sounds once each; 1 when a hub is on the board.
  int advanceTurnObjects();
  // The cannon's shot into a free cell near it; true when it fired.
  bool fireCannon(Bubble* cannon);
  // Worms of the visible rows spit a bubble towards the first gap on their side,
  // pushing the bubbles between; a spent worm turns into a normal bubble of this
  // board's next colour. True when one spat.
  bool letWormsSpit();
  // The rotation step: hubs turn their rings, rotors and shields turn, walkers hop 0.1 s later; true when a hub turned.
  bool advanceRotatingObjects();

  // --- What a removal sets off ---------------------------------------------------------------------
  // Ice off the neighbours; a neighbouring gift not itself being removed opens.
  void thawNeighboursAndOpenGifts(PlateIdx cell);
  // A roped bubble frees every roped or tied bubble joined to it.
  void releaseRopeGroup(Bubble* bubble);
  // Next to a removed solid normal bubble or colour car: colour flowers and ice
  // bubbles turn normal in its colour (flowers join recolouredCells), covers come
  // off and tied bubbles become roped (unless the removed one was roped).
  void convertNeighboursOnPop(Bubble* bubble);
  // A carried gem flies to the HUD's goal icon, 510 points on arrival; then the event tickets. True when a gem flew.
  bool collectGoalItem(Bubble* bubble);
  void giveEventCollectibles(Bubble* bubble);
  // A chain lock frees the links along its line or lines, 0.2 s a step.
  void releaseChain(Bubble* bubble);
  // The kind-10 prize: one in four (none while a ball is armed) a booster bubble
  // flies into the cannon and arms its ball, which cannot be cancelled; else a coin.
  void grantPopReward(engine::Vec2 at);
  // A coin flies to the HUD's coin icon: 10 level coins on arrival.
  void flyCoinToHud(engine::Vec2 at);
  // A glowworm set free at the point waits on the board for the next turn end.
  void spawnGlowworm(engine::Vec2 at);
  // A kind-14 bubble's sparks fly to its targets.
  void flySparksToTargets(Bubble* bubble);
  // Kind 17: the two rings around the cell take one level colour after 0.5 s.
  void paintAreaOneColour(PlateIdx cell);
  // Kind 44: fireballs fly over the cone it took (the cone's cells were marked already).
  void playVolcanoEffect(Bubble* volcano);
  // Kind 39: the cell and the two rings around it turn into glass.
  void turnAreaToGlass(PlateIdx cell, BubbleColors colour);

  // --- Level start ----------------------------------------------------------------------------------
  // One step of the level start delay + 0.1 s from now: the next chosen
  // booster (items 6, 5, 4, 3), then the video booster, then the guides and the board opens.
  void startLevelSequence(float delay);
  // The video-won booster becomes its selection and the sequence restarts; false when none was won.
  bool startVideoBoosterSequence();
  // Three picked plain bubbles become a big bomb, a kind-7 booster and a prop.
  void addPreLevelBoosters();
  // Up to count picked plain bubbles get glowworms; nothing at all for a count below 1.
  void addGlowworms(int count);
  // Strikes 1/3 s apart at picked plain bubbles pop their colour groups; the strikes are no shot.
  void playLightningBooster(int strikes);
  // The glowworms waiting on the board jump onto plain bubbles whose groups then pop, ending in the next turn end.
  void releaseGlowworms();
  // The level-1 and level-7 sweeping cursors, the level-4 guide over glowworm bubbles, the level-2 shooter guide.
  void showLevel1Cursor();
  void hideLevel1Cursor();
  void showLevel7Guide();
  void hideLevel7Guide();
  void showLevel4Guide();
  void showLevel2Guide();
  // The selection index whose booster came by video: it is applied without using an item.
  int videoBoosterFlag = -1;
  // Turn ends run on this board, for the journal and the tests.
  std::int32_t turnEndCount = 0;

  // --- Keys and the level file ------------------------------------------------------------------------------
  void copyCursorCell();
  void pasteBrush();
  // The compact level text of the board: the level settings with the board's
  // mode, size and start line, then one "B" line per bubble from the bottom row up.
  std::string buildEditorLevelText() const;
  // Writes it to kSavedLevelPath + level below the data folder; false, logged, when it cannot be written.
  bool saveLevelText();

  // --- Group search -----------------------------------------------------------------------
  // The same-colour group of a cell in waves (marks 0, 1, ...): members match the
  // colour, and link through any bubble marked with the wave before. Returns the
  // members, or 0 with the marks undone when fewer than minimum.
  int findColourGroup(PlateIdx start, BubbleColors colour, int minimum, int startDepth, bool cloudFlag);
  // The same for the colour of a bubble: members are removable by effects and
  // share its colour, and learn their cells; a faded start stays marked.
  int findColourGroup(PlateIdx start, const Bubble& like, int minimum, int startDepth, bool cloudFlag);
  // The reactions of the specials next to the cell to a landing shot (null from
  // the aim preview): 1 something goes off, -1 the shot bursts, -2 a kind-26
  // neighbour takes the shot's group with it, 0 nothing; a later neighbour overrides an earlier one.
  int onShotLanded(Bubble* shot, PlateIdx cell, bool byPlainShot);

  // --- Fields ------------------------------------------------------------------------------------------------
  std::vector<engine::RefPtr<engine::Node>> aimDotNodes;
  engine::Size visibleSize;
  engine::RefPtr<engine::Node> shooterNode;
  std::vector<engine::RefPtr<engine::Sprite>> aimEndSprites;
  std::int32_t gemGoalCount = 0;
  std::int32_t filledRowCount = 0;
  engine::RefPtr<engine::ui::ScrollView> boardScrollView;
  std::int32_t levelPlayTimes = 0;
  std::array<std::uint8_t, kBubbleTypeCount> kindPresent{};
  engine::RefPtr<LayerLevelHud> hud;
  std::vector<engine::RefPtr<Bubble>> shooterBubbles;
  std::vector<engine::RefPtr<Bubble>> caughtColourBubbles;
  float bubbleScale = 1.0f;
  std::vector<engine::RefPtr<engine::Sprite>> aimDotGlowSprites;
  PlateIdx cursorCell{-1, 0};
  std::vector<PlateIdx> recolouredCells;
  bool continueOfferPending = false;
  engine::RefPtr<engine::Sprite> topLineSprite;
  std::int32_t visibleRowCount = 0;
  std::int32_t columnCount = 0;
  float cellSize = 0;
  engine::RefPtr<engine::Node> cannonNode;
  engine::RefPtr<engine::Node> boardNode;
  engine::RefPtr<engine::Node> effectsNode;
  std::int32_t level = 0;
  engine::RefPtr<engine::Timeline> shooterTimeline;
  std::vector<engine::RefPtr<engine::SkeletonAnimation>> glowworms;
  engine::RefPtr<engine::Node> currentBubbleEffect;
  std::int32_t goalCount = 0;
  engine::RefPtr<NodeShotsCounter> shotsCounter;
  engine::RefPtr<engine::Node> cannonRingNode;
  std::vector<engine::RefPtr<engine::Node>> aimEndNodes;
  std::set<BubbleColors> levelColours;
  std::vector<engine::Vec2> aimPathPoints;
  std::int32_t dropCount = 0;
  std::int32_t shotPathStep = 0;
  engine::RefPtr<NodeColorChargeJar> colourJar;
  engine::Vec2 aimEndPoint;
  engine::RefPtr<engine::Node> sceneLayout;
  engine::RefPtr<engine::Node> linkNode;
  bool aimPathLeavesBottom = false;
  std::vector<engine::RefPtr<engine::Sprite>> aimDotSprites;
  bool levelCompleted = false;
  // The record the C key copied: code -2 no brush yet, -1 an empty cell, 0 or more a bubble.
  BubbleData brush;
  std::int32_t rowCount = 0;
  engine::RefPtr<LayerCannonSpecialBall> specialBallLayer;
  engine::RefPtr<engine::ui::Widget> touchBlocker;
  PlateIdx passThroughCell = kNoCell;
  std::array<engine::RefPtr<engine::Node>, 6> cannonColourNodes;
  engine::RefPtr<engine::Sprite> cannonColourSprite;
  // Rows from the top, columnCount slots each; every slot holds a node once the board is built.
  std::vector<BubbleRow> grid;
  std::vector<engine::Vec2> passThroughPathPoints;
  PlateIdx aimEndCell = kNoCell;
  engine::RefPtr<engine::Node> fireTargetMarker;
  engine::RefPtr<engine::Sprite> targetMarkerSprite;
  engine::RefPtr<LayerGuideHand> guideHand;
  PlateIdx lastAimCell = kNoCell;
  // The level's mode and first playable row, as the level store gave them.
  std::int32_t levelMode = 0;
  std::int32_t startLine = 0;
  // The goal count and filled rows when the last shot landed.
  std::int32_t goalCountAtShot = 0;
  std::int32_t filledRowCountAtShot = 0;

 private:
  // The board's cell geometry for the shared rules.
  class BoardCells final : public CellGeometry {
   public:
    explicit BoardCells(const LayerEditorBoard& board) : board_(board) {}
    engine::Vec2 cellCentre(PlateIdx cell) const override { return board_.cellToPosition(cell); }
    PlateIdx cellUnder(const engine::Vec2& point) const override { return board_.positionToCell(point); }

   private:
    const LayerEditorBoard& board_;
  };
  // The board as the shared turn rules see it.
  class Access final : public BoardAccess {
   public:
    explicit Access(LayerEditorBoard& board) : board_(board) {}
    Bubble* bubbleIn(PlateIdx cell) const override { return board_.getBubbleAt(cell); }
    bool cellInPlay(PlateIdx cell) const override { return board_.isValidCell(cell); }
    engine::Vec2 centreOf(PlateIdx cell) const override { return board_.cellToPosition(cell); }
    std::vector<PlateIdx> neighboursOf(PlateIdx cell) const override { return board_.getNeighbours(cell); }
    void putInCell(PlateIdx cell, Bubble* bubble) override;
    void setGridSlot(PlateIdx cell, Bubble* bubble) override;
    engine::Node* effectLayer() const override { return board_.effectsNode.get(); }
    engine::Node* boardLayer() override { return &board_; }
    float bubbleScale() const override { return board_.bubbleScale; }
    float cellWidth() const override { return board_.cellSize; }
    BubbleColors drawLevelColour() override { return board_.pickLevelColour(); }
    int draw() override { return board_.randomInt(); }
    void runLater(float delay, std::function<void()> step) override;

   private:
    LayerEditorBoard& board_;
  };
  bool initLevelScene();
  void initShooter();
  void initShooterBubbles();
  void layLevelBubbles();
  void addTouchListener();
  void removeTouchListener();
  // The grid as it is now, for the shared rules' traces.
  AimPath aimPath();
  void landShot(Bubble* shot);
  void landPlainShot(Bubble* shot);
  void landSpecialShot(Bubble* shot);
  // The board as the shared group searches read it, with its cone-blaster marker.
  struct EditorCones;
  GroupBoard<EditorCones> groupBoard(const EditorCones& cones) const;

  Access access_{*this};
  // The HUD as the steps both boards share reach it.
  LevelHudLink hudLink_{hud, shotsCounter};
  std::minstd_rand generator_;
  engine::RefPtr<engine::EventListener> touchListener_;
};
