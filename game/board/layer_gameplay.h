// The play layer of a running level: the board of bubbles and everything that
// plays on it. The play scene owns it; its nodes belong to the scene graph and
// the layer keeps references to the ones it works with. The class statics
// outlive it, and `instance` points at the running layer only while that layer exists.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "game/board/board_interface.h"
#include "game/board/board_object_rules.h"
#include "game/board/board_state.h"
#include "game/bubbles/bubble_types.h"
#include "game/level/level_records.h"
#include "game/play/level_hud_link.h"
#include "game/play/level_start_boosters.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
class Event;
class FiniteTimeAction;
}  // namespace engine
namespace engine::ui {
class Widget;
}  // namespace engine::ui

class Bubble;
class BeeBubble;
class ColourBottleBubble;
class ConeBlasterBubble;
class LayerCannonSpecialBall;
class LayerGuide;
class MirrorBossBubble;
class LayerGuideHand;
class LayerLevelHud;
class NodeColorChargeJar;
class NodeShotsCounter;
class NormalBubble;
class MissileBubble;
class GlowwormNestBubble;

// Where the defeat creature's search ended: the bubble it sits on and the row it
// counts as its own (the row above the bubble, row 1 at the top); no cell when
// the searched rows held no plain bubble.
struct DefeatCursorSearch {
  PlateIdx cell = kNoCell;
  int creatureRow = 0;
};

class LayerGameplay final : public engine::Layer, public BoardState, public BoardInterface {
 public:
  LayerGameplay();
  // Clears `instance` and the bubbles' board layers when they belong to this layer.
  ~LayerGameplay() override;

  const char* getTypeName() const override { return "LayerGameplay"; }

  // --- Class statics ----------------------------------------------------------
  // The layer of the running level; null when no play layer exists.
  static LayerGameplay* instance;
  // The game clock when the level started.
  static int startTime;
  // How many times the current level has been started ("level_play_times" plus one).
  static int levelPlayTimes;
  // A count shared with the level-end steps and the popups.
  static int bottomLeftBubble;
  // The pool of prepared random values, shared by every level; the base scene tops it up.
  static std::vector<int> rands;
  // World positions of the shooter's three slots (current, next, third); slot 0 is the cannon mouth.
  static std::vector<engine::Vec2> bottomBubblePoses;

  // The board's random source: the last value of the prepared pool, taken out,
  // or the C library generator seeded from the time of day when the pool is empty.
  // Never negative; callers take it modulo their range.
  static int randomInt();

  // Builds a layout under parent at position, plays its timeline once from frame 0
  // to endFrame and removes it after endFrame / 60 s. Null when the layout is missing.
  static engine::Node* playLayoutEffect(engine::Node* parent, const std::string& path, const engine::Vec2& position,
                                        int endFrame);

  // --- Life cycle -------------------------------------------------------------
  // Reads the current level and builds its scene, board, shooter and widgets, then
  // starts it. False, with a log line, when the level has no cells to build.
  bool init() override;
  // The rotating board's turn, every frame.
  void update(float dt) override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  // --- Level scene and board build ----------------------------------------------
  // Grid size, the board's layers, the level's bubbles, the board frame; false when the level makes no grid.
  bool initLevelScene();
  // The park mode's extra rows, park tibbo and first walk; no tibbo in other modes.
  void initBoard();
  // The cannon, the aim line's pieces and ends, the glow nodes and the two landing markers.
  void initShooter();
  // The shooter ring and the first two shooter bubbles, invisible until the shooter display shows them.
  void initShooterBubbles();
  // Keeps empty rows below the lowest bubbles: none, one or two new rows at the bottom.
  void buildBubbleRow();
  // A bubble for a boss throw: a weighted throw cell of the level, else a normal bubble.
  Bubble* makeBossThrowBubble();
  // Looks of every bubble again; linked bubbles join their linked neighbours.
  void refreshAllBubbles();
  void refreshAllMarkers();
  // Every smoke bubble's cloud goes onto the effect layer.
  void attachSmokeClouds();
  // An empty node added to the layer.
  engine::Node* createTempNode();
  // Runs the step once after the delay, on a temporary node of the layer that then goes.
  void runAfter(float delay, std::function<void()> step);
  // Every grid node at its cell's centre, the board frame at the top line.
  void refreshBoardPositions();
  // The HUD's goal counter from the goal of the level's mode.
  void updateGoalCounter();
  // Opens the board for touches, or closes it: the touch gate blocks while the board is closed.
  void setBoardTouchable(bool touchable);

  // --- Goals (layer_gameplay_goal_scan.cpp) -------------------------------------------
  // The turn's board summary rebuilt from scratch (lowest row, colours, kinds,
  // special lists, goal tallies), the HUD counter, and the goal decision by mode:
  // once met, the level end starts half a second later, once.
  void updateGoals();

  // --- Shooter queue display (layer_gameplay_queue.cpp) ---------------------------------
  // The shooter bubbles shown again after delay (after a special ball, a swap or a refill); repick recolours them
  // first.
  void showShooterBubbles(float delay, bool repick);

  // --- Level start and board extras (layer_gameplay_level_start.cpp, layer_gameplay_extras.cpp) ---
  // The timed start: the shooter queue shows, the chosen and the video-won
  // pre-level boosters apply one after the other, then the first guides and the board opens.
  void startLevel();
  // Runs applyNextBooster once, delay + 0.1 s from now.
  void startBoosterSequence(float delay);
  // The next chosen booster (items 6, 5, 4, 3 in that order), then the video booster, then the end.
  void applyNextBooster();
  // Turns the video-won booster into its flag and restarts the sequence; false when none was won.
  bool applyVideoBooster();
  // Three reserved plain bubbles of the visible rows become a big bomb, a water ball and a prop.
  void addThreeBoosterBubbles();
  // Up to count reserved plain bubbles of the visible rows get elves; nothing at all for a count below 1.
  void addGlowworms(int count);
  // The board as the shared start boosters see it.
  StartBoosterStage startBoosterStage();
  // count extra shots fly into the shooter (the booster, the continue offer, the video rewards).
  void addExtraBubbles(int count) override;
  // Three strikes 1/3 s apart, each at a reserved plain bubble of the visible rows, pop its colour group.
  void playLightningBooster(int strikes);
  // Event tickets on plain bubbles while timed events run (not in mode 4).
  void placeEventTickets();
  // Random-colour bubbles may take their neighbours' most frequent colour on a level played again.
  void applyColourHelp();
  // The colour help's chance in percent.
  static int colourHelpChance(int level, int playTimes, int difficulty);
  // The flag index (0..3 for items 3..6) whose booster came by video: it is applied without a charge.
  int videoBoosterFlag = -1;
  // --- Per-turn kind updates -----------------------------------------------------------
  // The beam emitters measure their beams again: at the level build and every turn end.
  void updateBeams();
  // The same on any board: nothing without an emitter on the board (kind flag 42);
  // else every empty cell loses its beam mark, and every emitter in play that is on
  // walks its direction through up to 20 empty cells in a row, counting them as
  // its beam and marking each one that another empty cell follows.
  static void updateBeams(BoardState& board);
  // The shot's count on every countdown in play: a countdown that had already
  // reached 0 turns into a normal bubble. True when one turned.
  bool tickCountdownBubbles();
  // Crown bubbles in the rows rows up from the lowest take the colour of the
  // current shooter bubble, or the crown colour while a special ball is armed.
  void updateCrownColours(int rows);
  // The crowns the shooter's changes reach: this many rows beyond the visible ones.
  static constexpr int kCrownRowsBeyondVisible = 2;

  // --- Touch and boosters ----------------------------------------------------------------
  // Arms a special ball (index 0..6) from a booster: bought balls are paid when shot, given ones never.
  void useBooster(int index, bool bought = true) override;
  // Takes the special ball out of the cannon and shows the shooter bubbles again.
  void cancelSpecialBall() override;
  bool goalIsMet() const override { return goalReached; }
  int goalsToMeet() const override { return goalsLeft; }
  LayerLevelHud* levelHud() const override { return hud.get(); }

  // --- Aim line ---------------------------------------------------------------------------
  // The aim vector (touch minus shooter slot 0) of a touch ends up here: no aim
  // outside the 65-degree cone; else the cannon turns, the path is traced, the
  // removal preview marked and the line drawn. Returns the preview score.
  int updateAimLine(engine::Vec2 aim);
  // Traces the path of a shot by the board's aim rule (5-point steps), with its bounces, its landing cell and its end.
  void findAimPath(engine::Vec2 aim);
  // The aim line's pictures and glow by the armed ball or the shooter's colour.
  void updateAimLineColour();
  // Every bubble's removal marker shown from its current marks (the preview's markers go once the marks are cleared).
  void refreshAimHelpers();
  // The shooter slot i; the cannon position when the ring gave no slots.
  engine::Vec2 shooterSlot(int i) const;

  // --- Colour fish and changed cells (layer_gameplay_match.cpp) ------------------------
  // Colour fish next to the cell take the shot colour (one in ten a random one);
  // then the shot's group is searched again from wave 5. True when a group formed.
  bool recolourFishAround(PlateIdx cell, BubbleColors colour);
  // Groups of three that formed where bubbles changed in the turn are removed. True when one was.
  bool popGroupsAtChangedCells();

  // --- Dropping (layer_gameplay_drop.cpp) -----------------------------------------------
  // Every bubble that no longer hangs from the top falls (or flies, or stays, by its kind).
  void dropUnconnectedBubbles();
  // Anchors with no neighbour lose their hold; lone anchor bubbles are removed.
  void releaseLooseAnchors();
  // Score, goal counter and goal item of one dropped bubble; an empty bubble takes its cell while it falls.
  void animateDroppedBubbles(Bubble* bubble);
  // The won level's board falls off as a whole.
  void dropAllBubbles();

  // --- Goal items and event tickets (layer_gameplay_goal_items.cpp) ---------------------
  // A gem (a rescued tibbo in odd level decades) flies to the HUD's goal icon and
  // counts on arrival; true when the bubble carried one. Event tickets go in any case.
  bool collectGoalItem(Bubble* bubble);
  // The tickets of the running events on a solid normal bubble fly to their counters.
  void giveEventCollectibles(Bubble* bubble);

  // --- Random targets (layer_gameplay_targets.cpp) -----------------------------------------
  // A random plain normal bubble, reserved (mark -2) so that no later pick takes it.
  Bubble* pickRandomNormalBubble(bool visibleRowsOnly);
  // A random bubble an area effect may take; nothing is reserved.
  Bubble* pickRandomMarkableBubble(bool visibleRowsOnly);

  // --- Park figure (layer_gameplay_park.cpp) ---------------------------------------
  // The free cells joined to the rows from startRow up or to the park tibbo, and its target.
  void markParkArea(int startRow);
  void spreadParkArea(PlateIdx cell);
  // The park tibbo's path over the marked area, from its cell first; the bubbles'
  // markDelay must be "far" (100000) before the first call.
  std::vector<PlateIdx> findParkPath(PlateIdx from, PlateIdx to, int depth);
  // After a move in the park: true when the tibbo starts to climb (its climb ends the move).
  bool checkParkFigurePath();
  // One step of the tibbo's climb; the empty path ends it, at row 0 with the win.
  void moveParkFigure(std::deque<PlateIdx> path);

  // --- Board scroll (layer_gameplay_scroll.cpp) ---------------------------------------
  // Every bubble, the park tibbo, the defeat creature and the board frame move to
  // where the rows now sit; the move's length in seconds.
  float moveRowsIntoPlace();
  // Drops what hangs loose and scrolls when the rows are off their place, then ends the move.
  void settleRowsThenFinishMove(float delay, bool checkPark);

  // Whether the bubble in cell (0, 0) sits more than 5 points off its row's place.
  bool rowsOffPlace() const;

  // --- Turn end (layer_gameplay_turn_end.cpp) -------------------------------------------
  // The chain after a shot's removals: follow-up matches, fly bubbles, rotations, then the turn end.
  void checkBeforeNextTurn(bool afterRemoval);
  // The scroll, the monsters and objects, the worms, fairies and refill, then the end of the move.
  void runTurnEnd();
  // The end of every move: looks, praise, the park climb, the board opens, the continue offer.
  void onMovesUsedUp(bool checkPark);
  void refreshBoardLooks();
  // Each fly bubble moves once to a cell by its colour; true when any was handled.
  bool moveFlyBubbles();
  std::vector<Bubble*> findFlyLandingCells();
  // The worms spit a bubble towards the nearest gap of their row; true when one spat.
  bool spitWormBubbles(float delay);
  // Mode 4: whether a boss route has a gap behind its skull.
  bool hasBrokenBossRoute();
  // Moves each broken route one step on, every `step` seconds until none has a gap; the largest gap index.
  int advanceBossRoutes(float step, bool thenEndTurn);

  // --- Per-turn board objects (layer_gameplay_objects.cpp) ---------------------------------
  // Every object in the rows from the lowest bubbles up acts once: arrows, flips,
  // colour cars, thorns, phantoms, toggles, riders, move tags and spreading
  // counters near the bottom, smoke, riding tibbos and monster heads everywhere;
  // then their sounds, once each, and the heads' spit.
  void runObjectTurn();
  // Rings and rudders turn their six cells, rotors and shields turn, walkers hop;
  // true when a ring turned.
  bool rotateBoardObjects();
  // The rider on the cell's bubble jumps onto a neighbour, leaving its mark
  // (ice, ink) behind; unmarked neighbours first.
  void moveSnowMonster(PlateIdx cell);
  void moveOctopus(PlateIdx cell);
  // Up to three new bubbles fly from the head into free cells near the board's centre.
  void spitMonsterHeadBubbles(Bubble* head);

  // The shots are used up.
  bool outOfMoves = false;
  // Glowworms set free during the shot, flown off by launchElves.
  std::vector<engine::RefPtr<engine::Node>> pendingElves;

  // --- Defeat creature (layer_gameplay_defeat.cpp) ----------------------------------------------
  // After a wave of hits the creature jumps after the delay to a bubble higher
  // up, fills the empty cells around it and clears the rows far below it; the
  // first call places it without a jump. No plain bubble left beats it.
  void moveDefeatCursor(float delay);
  // Every bubble more than five rows below the creature is removed, which ends the turn.
  void clearRowsBelowCursor();
  // The search from the start row upwards, row 0 left out: the last plain bubble
  // of the first row that has one, in the inner columns from (draw + 1) on; then
  // the last non-empty bubble of that row in the same order.
  DefeatCursorSearch findDefeatCursorCell(int startRow, int draw) const;
  // Every empty neighbour of the cell gets a new normal bubble of a board colour.
  void fillEmptyCellsAround(PlateIdx cell);
  // No bubble is left for the creature: the level is won and its end starts 1.5 s later.
  void beatDefeatCreature();

  // --- Boss hits (layer_gameplay_boss_hits.cpp) ----------------------------------------------------
  // The sides a removal hits the defeat creature from: the removed cell's column
  // left of the creature's or not, or the creature's own cell.
  static constexpr int kHitFromLeft = 0;
  static constexpr int kHitFromRight = 1;
  static constexpr int kHitFromBelow = 2;
  // The defeat creature takes a hit after the delay; at no points left the level is won.
  void hitMirrorBoss(float delay, int direction);
  // The win of the creature's level, once: its cheer, and 1.5 s later the board
  // falls and the shots left pop; the creature leaves over the bottom edge at x when it leaves.
  void winDefeatLevel(bool leaves, float x);
  // A mirror boss (kind 46) removed takes a hit instead: it takes over a colour
  // two cells away, cracks and, at no points left, goes and sends the raccoon on.
  void hitMirrorBossBubble(Bubble* bubble, float delay);
  // The bubbles of the cells about ring cell widths from the cell, in row order.
  std::vector<Bubble*> findBubblesAround(PlateIdx cell, int ring) const;
  // The raccoon hops to the next mirror boss after the delay, or leaves after the last one.
  void moveBossToNext(float delay);
  // The first mirror boss of the goal list with points left, still on the board, other than the raccoon's.
  MirrorBossBubble* nextMirrorBoss() const;

  // --- Shooter colours ----------------------------------------------------------------
  // A colour of the board (ascending colour order) by one draw; red, with no draw, on an empty board.
  BubbleColors randomLevelColour();
  // The colour of the next shooter bubble: the level's fixed queue first, then
  // helpful or random colours by the level's help threshold. The random colour
  // is drawn even when the queue answers.
  BubbleColors pickNextShooterColour();
  // The help threshold in percent by level and play count.
  static int shooterHelpThreshold(int level, int playTimes);
  // Up to two colours whose shots pop the most, best first.
  std::vector<BubbleColors> findBestShotColours();
  // Keeps the shooter colours among the board's colours: a shooter bubble whose colour left the board takes a board
  // colour.
  void updateShooterColours();
  // A release on the shooter (touch minus slot 0) swaps the two bubbles; true when it did.
  bool swapShooterBubbles(engine::Vec2 touch);
  // The current and next bubble on their slots, shown by the shots left.
  void updateShooterDisplay();
  int getShooterKind() const;
  BubbleColors getShooterColour() const;
  // The level end's confetti from both screen edges.
  void playShooterParticles();

  // --- Shot landing contacts and special areas (layer_gameplay_contacts.cpp) --------------
  // The contact reactions of the six bubbles around a landing cell; the aim
  // preview calls it without a real shot (real false), which cracks, recolours,
  // washes and moves nothing. 0 nothing reacted, 1 something was set off or
  // marked, -1 a thorn-like neighbour was touched, -2 a pop assist was marked.
  int onShotLanded(Bubble* shot, PlateIdx cell, bool real);
  // The other planks of a touched cracking bubble's line take its stage.
  void crackCrackingChain(Bubble* cracking);
  // The alien monster on the bubble reacts to the landing next to it.
  void moveAlienMonster(Bubble* bubble);
  // Closed helmets on the bubbles around the cell open.
  void openHelmetsAround(PlateIdx cell);
  // The blue ball's line along the aim, seen from the cannon. Returns the bubbles marked.
  std::int32_t markBlueBallLine(float angle);
  // Three random bubbles for a missile bubble's rockets (layer_gameplay_special_marks.cpp's play side).
  void markMissileTargets(PlateIdx cell, float delay);
  // The bubbles within two cells of a paint pot turn into crystals, ring by ring.
  void crystalliseAround(PlateIdx cell, BubbleColors colour);

  // --- Level ------------------------------------------------------------------------
  std::int32_t level = 0;
  // The goals are met and the level is finishing; touches and boosters are ignored from then on.
  bool goalReached = false;
  // Extra bubbles were given in this level.
  bool extraBubblesGiven = false;
  // The rescue mode's (2) running value.
  float rescueProgress = 0;
  // Goals left by the turn's goal scan (bubbles, tibbos or items by mode).
  std::int32_t goalsLeft = 0;

  // The turn's board summary of the goal scan.
  static constexpr int kAttachmentFlagCount = 23;
  std::vector<engine::RefPtr<Bubble>> counterBubbles;
  std::vector<engine::RefPtr<Bubble>> mirrorBossBubbles;
  std::array<bool, kAttachmentFlagCount> attachmentOnBoard{};
  std::int32_t gemCount = 0;
  std::int32_t goalCount = 0;
  // Surprise bubbles (kind 10) left: the no-count mode's goal.
  std::int32_t surpriseCount = 0;
  // Bubbles with golden beetles that lost their hold; the winged flight moves them.
  std::vector<engine::RefPtr<Bubble>> looseWingedBubbles;

  // --- Scene nodes --------------------------------------------------------------------
  engine::RefPtr<engine::Node> rootLayout;
  engine::RefPtr<engine::Node> boardLayout;
  // Blocks touches on the board while it is enabled.
  engine::RefPtr<engine::ui::Widget> touchGate;
  // Parent of every bubble; moved as a whole when the level slides in.
  engine::RefPtr<engine::Node> bubbleLayer;
  // Below every bubble (z -100): the linked bubbles' effects and the cracking bubbles' cracks.
  engine::RefPtr<engine::Node> underLayer;
  engine::RefPtr<engine::Node> bottomRoot;
  engine::RefPtr<engine::Node> topRoot;
  // Above the bubbles (z 12): removal and special effects.
  engine::RefPtr<engine::Node> effectLayer;
  // The board's background picture at the top line (z 10).
  engine::RefPtr<engine::Node> boardFrame;
  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;

  // --- Widgets ---------------------------------------------------------------------------
  engine::RefPtr<LayerLevelHud> hud;
  engine::RefPtr<NodeShotsCounter> shotsCounter;
  engine::RefPtr<LayerCannonSpecialBall> specialBallLayer;
  engine::RefPtr<NodeColorChargeJar> colourJar;
  engine::RefPtr<LayerGuideHand> guideHand;
  engine::RefPtr<LayerGuide> guideLayer;

  // --- Shooter and aim -----------------------------------------------------------------------
  // The current shooter bubble first, then the next one.
  std::vector<engine::RefPtr<Bubble>> shooterBubbles;
  engine::RefPtr<engine::Timeline> shooterRingTimeline;
  // The glow layout on the current shooter bubble.
  engine::RefPtr<engine::Node> shooterQueueOrnament;
  // Carries the aim line; hidden while no aim is shown.
  engine::RefPtr<engine::Node> aimRoot;
  // The cannon (turned with the aim) and its top layout, which holds the six glow nodes.
  engine::RefPtr<engine::Node> cannonNode;
  engine::RefPtr<engine::Node> cannonTopNode;
  // Four line pieces (360 points long at scale 1) and the nodes at their ends.
  std::vector<engine::RefPtr<engine::Node>> aimSegments;
  std::vector<engine::RefPtr<engine::Node>> aimSegmentEnds;
  // The pictures the aim line's look sets: the cannon's head and the pieces' and ends' pictures.
  engine::RefPtr<engine::Sprite> aimHeadSprite;
  std::vector<engine::RefPtr<engine::Sprite>> aimSpritesA;
  std::vector<engine::RefPtr<engine::Sprite>> aimSpritesB;
  std::vector<engine::RefPtr<engine::Sprite>> aimSpritesC;
  std::vector<engine::RefPtr<engine::Node>> aimGlowNodes;
  // On the landing cell: the normal marker, and the fire ball's ring.
  engine::RefPtr<engine::Sprite> landingMarker;
  engine::RefPtr<engine::Node> fireBallMarker;
  engine::RefPtr<engine::Timeline> fireBallMarkerTimeline;
  // The path: shooter slot 0, every bounce, the end; the same up to the first leaf cell crossed.
  std::vector<engine::Vec2> aimPoints;
  std::vector<engine::Vec2> aimPointsToLeaf;
  // Where the path ended; (-1000, -100) while no aim is shown.
  engine::Vec2 aimEndPoint{-1000, -100};
  PlateIdx landingCell = kNoCell;
  PlateIdx firstLeafCell = kNoCell;
  // The path left the board at the bottom.
  bool aimLeftBoard = false;

  // --- Turn state -----------------------------------------------------------------------------
  // Removal waves of the running shot chain; removals of the current shot.
  std::int32_t comboCount = 0;
  std::int32_t shotRemovalCount = 0;
  // Cells whose bubbles moved or changed in the turn.
  std::vector<PlateIdx> changedCells;

  // --- Mode extras -----------------------------------------------------------------------------
  // Park mode (1): the park tibbo and its walk; the board frame shows the same figure.
  static constexpr const char* kParkTibboSkeleton = "att_online/att_meeting/ParkTibbo.skel";
  static constexpr const char* kParkTibboAtlas = "att_online/att_meeting/ParkTibbo.atlas";
  engine::RefPtr<engine::Node> parkTibboNode;
  engine::RefPtr<engine::SkeletonAnimation> parkTibboAnimation;
  std::deque<PlateIdx> parkPath;
  // Set while the tibbo flies in at the level start: that walk ends no move, so
  // its landing leaves the touch gate and a running turn alone.
  bool parkTibboEntering = false;
  // Raccoon mode (3).
  engine::RefPtr<engine::SkeletonAnimation> raccoonSkeleton;
  // Defeat-creature mode (7): the creature's layout, figure and timeline, its cell,
  // the level's throw data and the hits it still takes.
  engine::RefPtr<engine::Node> defeatCreatureNode;
  engine::RefPtr<engine::SkeletonAnimation> defeatCreature;
  engine::RefPtr<engine::Timeline> defeatCreatureTimeline;
  PlateIdx defeatCursor = kNoCell;
  DefeatThrowData defeatThrow;
  std::int32_t defeatHitsLeft = 0;
  std::int32_t defeatJumpRows = 0;
  bool defeatHitThisWave = false;
  // The creature has dropped to the bottom after a hit from below; later ones do not count.
  bool defeatDroppedFromBelow = false;

  // --- Level end, the win popup and the in-level guides ----------------------------------
  // The won level's remaining shots fly out as bonus bubbles for points and
  // coins; then the piggy-bank check leads to the win popup.
  void popRemainingBubbles(int shotsLeft);
  // Adds the level-win popup once and starts its sequence.
  void showLevelWin() override;
  // The piggy-bank introduction first while the bank runs and takes coins, else the win popup at once.
  void checkPiggyBankPopup();
  // The coin's trail from where its flight of the seconds starts to the HUD's coin icon.
  void startCoinTrail(const engine::Vec2& from, const engine::Vec2& to, float seconds);
  // The sweeping aim cursors of level 1 and of the aim level, with the hand and the hint.
  void showLevel1Cursor();
  void hideLevel1Cursor();
  void showAimLevelCursor();
  void hideAimLevelCursor();
  // The guide over the elf bubbles of level 4, and the first board guide over the shooter.
  void showLevel4Guide();
  // On level 20 of level set 1: the guide at the lowest bomb bubble; none when the board has no bomb.
  void showLevel20BubbleGuide();
  void showFirstBoardGuide();
  // The level of the aim cursor and of the first board guide in the level set the level was read from.
  static int aimCursorLevel();
  static int firstGuideLevel();

  // --- Removal of marked bubbles (layer_gameplay_removal.cpp) ---------------------------------
  // Takes every marked bubble off in waves, each after its delay; when finishing the
  // turn, the drop and the turn's continuation follow. Returns the seconds until the
  // last removal has played out.
  float removeMarkedBubbles(bool finishTurn);
  // One marked bubble: a decoration or protection comes off, a gift turns into a
  // booster, a two-colour bubble loses its outer colour, or the bubble pops and an
  // empty bubble takes its cell at once.
  void removeBubbleWithEffect(Bubble* bubble, float delay);
  // A normal bubble's charge for the colour jars; true when a fill booster filled its jar.
  bool feedColourJar(Bubble* bubble);
  // The shots a popped bubble carried fly to the shots counter; true when it carried any.
  bool giveBonusShots(Bubble* bubble);
  // A kind-65 shot grows at the position and flies into the cannon.
  void sendIceBallShotToShooter(engine::Vec2 position);
  // A skeletal animation played once on the effect layer at the board's scale, removed after the seconds.
  engine::SkeletonAnimation* playSkeletonEffect(const std::string& skeleton, const std::string& atlas,
                                                const std::string& animation, float seconds, engine::Vec2 position);
  // A white additive trail and two particle systems at start, all running the action.
  static void playMotionStreak(engine::Node* parent, engine::Vec2 start, engine::FiniteTimeAction* action);
  // What a fully removed bubble does once it has hidden: goals, jars, shots, its pop and its score.
  void playRemovalEffect(PlateIdx cell, Bubble* bubble);

  // --- Removal effects (layer_gameplay_removal_effects.cpp, _ice_ropes.cpp, _elves_bursts.cpp) -----------
  // The neighbours' ice melts silently; a neighbouring gift not itself being removed opens.
  void crackNeighbourIce(PlateIdx cell);
  // A gift opens into a random booster bubble (bomb, booster 7, prop or big bomb) that takes its cell.
  void openGift(PlateIdx cell, Bubble* gift);
  // A roped bubble's rope is cut, and so is every rope joined to it, one sound each.
  void loosenNeighbourRopes(Bubble* bubble);
  // A glowworm set free at the position hops off and waits in pendingElves for the turn end.
  void releaseElf(engine::Vec2 position);
  // A glowworm on parent at the position playing its hit at double speed, and its random hop (two draws).
  engine::SkeletonAnimation* createHoppingElf(engine::Node* parent, engine::Vec2 position, engine::Vec2& hop);
  // After its hop the glowworm flies at its own speed.
  static void settleElf(engine::SkeletonAnimation* elf);
  // A colour bottle's sparks fly to the bubbles it takes.
  void burstLinkedBubbles(ColourBottleBubble* bottle);
  // A cone blaster's shelf, its big form (variant 3) or the small one.
  void playShelfEffect(ConeBlasterBubble* blaster);
  // "bd_sci_associative" for shots taken by a pop, at most once in 2 s of the game clock over the whole run.
  void playShotsTakenSound();
  static std::int32_t lastShotsTakenSound;
  static bool shotsTakenSoundPlayed;
  // The removed bubble's kind: its sound, its effect and what its going sets off; the plain pop for the others.
  void playKindRemoval(PlateIdx cell, Bubble* bubble);
  // The plain pop by mark type: a cauldron's blast before it, an ice ball's change instead of it.
  void playDefaultPop(Bubble* bubble);
  // A layout effect on effectLayer at the point, at the scale.
  engine::Node* playRemovalLayout(const std::string& path, engine::Vec2 at, int frames, float scale);
  // The layout of a name-table slot with its timeline played to lastFrame once, removed after the seconds.
  engine::Node* playTimelineEffect(int slot, int lastFrame, float seconds, engine::Vec2 at);
  // Where sprites flying to the shots counter end: its count label's world position.
  engine::Vec2 shotsCounterTarget(engine::Vec2 fallback) const;
  // A move's sprite flies to the shots counter (after the wait, from a point spread
  // around from, when the wait is above 0) and lands with the landing layout.
  void flyMoveToShotsCounter(engine::Vec2 from, const std::string& frame, float spriteScale, float wait,
                             const std::string& landing, float landingScale);
  // A bottle's glowworm hops and flies onto the next shooter bubble.
  void flyBottleElfToShooter(engine::Vec2 from);
  // A bee flies out, on to its target when it has one.
  void playBeeFlight(BeeBubble* bee);
  // A broom sweeps across the board from the middle.
  void playBroomSweep(engine::Vec2 at);

  // --- What a pop sets off (the removal effect calls these) ------------------------------------
  // A solid normal bubble or a colour car popped: its neighbours react (flowers
  // and ice take its colour, counters sleep, covers, helmets and ropes loosen).
  void reactToNeighbourPop(Bubble* removed);
  // A popped normal anchor frees its chain's and its vine's links, 0.2 s apart along each line.
  void releaseChainsFrom(Bubble* removed);
  // A minus-two marker and a negative shots value take shots: the counter drops at
  // once, a token per shot flies into it. False when the bubble takes none.
  bool takeShotsForBubble(Bubble* bubble);
  // Every pending fairy flies into the cannon after the delay; a normal shooter bubble takes the colour of the last.
  void flyFairiesToShooter(float delay);
  // An egg gives a booster ball (one in four, none while a ball is armed) or ten coins.
  void openEgg(engine::Vec2 position);
  // Ten coins fly to the HUD's coin icon and count on arrival.
  void flyCoinsToHud(engine::Vec2 position);
  // A paint splash bursts and gives a rainbow ball, flying into the cannon.
  void openPaintSplash(engine::Vec2 position);
  // The egg's booster bubble grows, flies into the cannon and arms its ball there, when its kind has one.
  void sendEggBallToCannon(Bubble* booster, engine::Vec2 position);
  // The special ball an egg's booster bubble of the kind arms; none for other kinds.
  static std::optional<int> eggBallIndex(int kind);
  // A ball the board gives is armed unpaid, and cannot be cancelled.
  void grantGivenBall(int index);
  // A bubblifier's pop: the bubbles within two cells turn plain normal, each of its own colour, after 1/3 s.
  void bubblifyArea(PlateIdx centre);
  // A windmill's pop: the bubbles within two cells take one colour after 0.5 s.
  void paintAreaOneColour(PlateIdx centre);
  // The cells within two steps of the centre, the centre too, by column and then row.
  std::vector<PlateIdx> conversionArea(PlateIdx centre) const;
  // Each bubble of the area that may convert does, after the wait; marked, empty and boss bubbles are left out.
  void convertArea(PlateIdx centre, float wait, const std::function<void(Bubble*, PlateIdx)>& convert);
  // A new normal bubble of the colour takes the cell and plays the effect on itself.
  NormalBubble* replaceWithNormal(PlateIdx cell, BubbleColors colour, const char* effect, int frames);
  // A popped fireworks bubble fires a rocket at each of its targets, landing as they pop.
  void launchFireworks(MissileBubble* fireworks);
  // Three elves fly to random normal bubbles and turn each one's colour group into leaves.
  void elvesChangeBubbles(GlowwormNestBubble* nest);

  // --- Shooter queue (layer_gameplay_queue.cpp) -------------------------------------------------
  // The queue pops in after the delay; with recolour its normal bubbles take new colours first.
  void refillShooterQueue(float delay);
  // A bubble made during play goes into the cannon, in front of the queue, as one more shot.
  void putBubbleInCannon(Bubble* bubble);
  // The end of the swap's flight into the cannon: the ornament shows again on
  // the new cannon bubble. The flight back to slot 1 ends with nothing.
  void finishSwapIntoCannon();

  // --- Shot launch and flight (layer_gameplay_shot.cpp) ----------------------------------------
  // Fires the shooter bubble or the armed special ball along the recorded aim path.
  void tryShoot();
  // One flight segment towards the next aim point, or the landing when the path is used up.
  void moveShotBubble(Bubble* shot);
  // Hides the aim line and clears every mark of its preview.
  void hideAimLine();
  // Sprites fading along one flight segment.
  void spawnShotTrail(engine::Vec2 from, engine::Vec2 to);
  // Leaves, fragile bubbles and colour tokens the shot passes on one segment are picked up.
  void collectPassedBubbles(engine::Vec2 from, engine::Vec2 to, float duration);
  // Sweeps the aim across the board and shoots at the best aim, when one pops anything.
  void autoShoot();

  // --- Shot landing (layer_gameplay_landing.cpp) -------------------------------------------------
  // The shot has arrived: it settles into the grid, the landing checks run in
  // order and the removal or the miss hands over to the turn end.
  void landShotBubble(Bubble* shot);
  // Attachment 2 comes off the six neighbours of the cell, with one sound for all.
  void knockOffNeighbourCovers(PlateIdx cell);
  // A special ball's row of the landing: its area, the removal, its effect, the shot gone.
  void landSpecialBall(Bubble* shot, PlateIdx cell);

  // --- Winged bubbles and glowworms (layer_gameplay_winged.cpp) -----------------------------------
  // Reach marks (connectState) over rows `rows` up to 0: 1 for the free and winged
  // cells of row `rows` and the free or winged cells joined to a free one, 0 for
  // blocked, marked and invalid cells, -1 for the rest.
  void markFlyReach(int rows);
  // Every winged bubble that reaches a higher free cell flies into the highest
  // one, movers in turn; then the drop and the turn end. Returns their delay.
  float flyWingedBubbles();
  // The bubble takes the route's last cell at once and flies cell by cell to it.
  void moveAlongPath(Bubble* bubble, const std::vector<PlateIdx>& route);
  // The glowworms set free fly to their targets (the boss in mode 4, else the
  // lowest visible kind-7 booster or a reserved plain bubble) and hit them.
  void launchElves();

  // --- Landing specials (layer_gameplay_landing_specials.cpp) ------------------------------------
  // Counters in the lowest 8 rows count down; true when one reached zero (it is gone, the jars emptied).
  bool tickCounterBubbles();
  // The cannons of the lowest 8 rows fire into a free cell near them; true when any fired.
  bool fireCannons();
  bool fireCannon(Bubble* cannon);
  // The rings around a landed plain shot sway out and back to their cells.
  void pushNeighboursAway(PlateIdx cell);
  // Cauldrons drop onto the nearest bubbles below them; true when any was marked.
  bool checkContinueBubbles();
  // A black hole or man-eater next to the cell takes the shot: -3 swallowed, -4 eaten,
  // 1 a full man-eater's burst, 0 nothing. Without fromShot only the answer is given.
  int checkBlackHoleOrManEater(Bubble* shot, PlateIdx cell, bool fromShot);
  // In the defeat-creature mode the creature throws its bubbles into free cells next to bubbles.
  void villainAddBubbles();
  // The lowest, then leftmost, bubble of the kind; null when there is none.
  Bubble* findFirstBubbleOfKind(int kind);
  bool isCellBlocked(PlateIdx cell);
  // Swaps the two cells' bubbles and writes their new cells.
  void swapCells(PlateIdx a, PlateIdx b);
  // Takes the net off the bubble; true when it carried one.
  bool clearAttachment5(Bubble* bubble);
  // A new empty cell in the cell; the old node removed when asked.
  Bubble* replaceWithEmpty(PlateIdx cell, bool removeOld);
  void refillAfterPlus5();

  // --- Shot and removal state ---------------------------------------------------------------------
  // Shots counted in the defeat-creature mode, and the goal count kept at the landing.
  std::int32_t villainTurnCounter = 0;
  std::int32_t goalCountCopy = 0;
  // The rotating board's spin, worked out on the last flight segment and given at the landing.
  float spinImpulse = 0;
  // The shot is a kind-65 shooter bubble.
  bool shotIsKind65 = false;
  // The aim point the shot flies to next.
  std::int32_t shotPathIndex = 0;
  // Winged bubbles fly at the turn's end instead of the plain continuation.
  bool wingsMoveFlag = false;
  // Colour tokens a shot flew past, on their way out.
  std::vector<engine::RefPtr<Bubble>> pendingFairies;
  // A cracking bubble's crack goes on the under-layer, at the board's bubble scale.
  void attachOuterLooks(Bubble* bubble) override;

 protected:
  // The markers draw from the board's random source and its colours.
  int drawRandom() override;
  BubbleColors drawBoardColour() override;

 private:
  // The board as the shared turn rules see it.
  class Access final : public BoardAccess {
   public:
    explicit Access(LayerGameplay& board) : board_(board) {}
    Bubble* bubbleIn(PlateIdx cell) const override { return board_.bubbleAt(cell); }
    bool cellInPlay(PlateIdx cell) const override { return board_.isValidCell(cell); }
    engine::Vec2 centreOf(PlateIdx cell) const override { return board_.cellToPosition(cell); }
    std::vector<PlateIdx> neighboursOf(PlateIdx cell) const override { return board_.getNeighbours(cell); }
    void putInCell(PlateIdx cell, Bubble* bubble) override;
    void setGridSlot(PlateIdx cell, Bubble* bubble) override;
    engine::Node* effectLayer() const override { return board_.effectLayer.get(); }
    engine::Node* boardLayer() override { return &board_; }
    float bubbleScale() const override { return board_.bubbleScale; }
    float cellWidth() const override { return board_.cellWidth; }
    BubbleColors drawLevelColour() override { return board_.randomLevelColour(); }
    int draw() override { return LayerGameplay::randomInt(); }
    void runLater(float delay, std::function<void()> step) override { board_.runAfter(delay, std::move(step)); }

   private:
    LayerGameplay& board_;
  };
  Access access_{*this};
  // The HUD as the steps both boards share reach it.
  LevelHudLink hudLink_{hud, shotsCounter};
  // A colour token carried low by the scroll: an empty bubble takes its cell and it floats off the top.
  void floatTokenOff(PlateIdx cell, Bubble& token, const engine::Vec2& target, float d);
  void addModeExtras();
  void startDefeatCreature();
  bool levelStarted_ = false;
};
