// The play layer of a running level: the board of bubbles and everything that
// plays on it. The play scene owns it; its nodes belong to the scene graph and
// the layer keeps references to the ones it works with. The class statics
// outlive it, and `instance` points at the running layer only while that layer exists.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "game/board/board_state.h"
#include "game/bubbles/bubble_types.h"
#include "game/level/level_records.h"

namespace engine {
class EventListenerTouchOneByOne;
class SkeletonAnimation;
class Timeline;
class Touch;
class Event;
}  // namespace engine
namespace engine::ui {
class Widget;
}  // namespace engine::ui

class Bubble;
class LayerCannonSpecialBall;
class LayerGuide;
class LayerGuideHand;
class LayerLevelHud;
class NodeColorChargeJar;
class NodeShotsCounter;

class LayerGameplay final : public engine::Layer, public BoardState {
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
  // Every grid node at its cell's centre, the board frame at the top line.
  void refreshBoardPositions();
  // The HUD's goal counter from the goal of the level's mode.
  void updateGoalCounter();
  // Opens the board for touches, or closes it: the touch gate blocks while the board is closed.
  void setBoardTouchable(bool touchable);

  // --- Steps built with their own features (least forms until then) --------------
  void updateGoals();
  void placeEventTickets();
  void applyColourHelp();
  void markParkArea(int lastRow);
  std::vector<PlateIdx> findParkPath(PlateIdx from, PlateIdx to, int depth);
  void moveParkFigure(std::deque<PlateIdx> path);
  void moveDefeatCursor(float delay);
  void updateAimLineColour();
  void startLevel();
  void showShooterBubbles(float delay, bool repick);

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

  // --- Shooter colours ----------------------------------------------------------------
  // A colour of the board (ascending colour order) by one draw; red, with no draw, on an empty board.
  BubbleColors randomLevelColour();
  // The colour of the next shooter bubble: the level's fixed queue first, then a
  // random board colour. The random colour is drawn even when the queue answers.
  BubbleColors pickNextShooterColour();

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
  engine::RefPtr<engine::Node> aimRoot;
  // Points of the current aim line, the cell the shot lands in, and whether it leaves the board.
  std::vector<engine::Vec2> aimPoints;
  PlateIdx landingCell = kNoCell;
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

 private:
  void addModeExtras();
  void startDefeatCreature();
  bool levelStarted_ = false;
};
