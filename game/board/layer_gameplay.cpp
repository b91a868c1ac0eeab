// The play layer's statics, its start and its end: init reads the level and
// builds the level's scene, board, shooter and widgets in a fixed order; a layer
// that goes takes the pointers to itself and to its board layers with it.
#include "game/board/layer_gameplay.h"

#include <cstdio>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/log.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_clock.h"
#include "game/core/java_bridge.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/guide/layer_guide.h"
#include "game/guide/layer_guide_hand.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_color_charge_jar.h"
#include "game/play/node_shots_counter.h"

// init points this at the new layer and puts the earlier pointer back if the level cannot be
// built.
LayerGameplay* LayerGameplay::instance = nullptr;
int LayerGameplay::startTime = 0;
int LayerGameplay::bottomLeftBubble = 0;
// Static, so the positions outlive a layer; init takes the first one as the cannon's position.
std::vector<engine::Vec2> LayerGameplay::bottomBubblePoses;

namespace {

constexpr int kLevelStartMessageLevel = 10;
constexpr int kLevelStartMessage = 201;
constexpr const char* kAbGroupKey = "a_test_bubble";
constexpr const char* kPlayTimesKey = "level_play_times";
constexpr int kSkinSetOfGroup1 = 0;
constexpr int kSkinSetOfGroup2 = 1;
constexpr int kPlaySkinSet = 1;
// The play-count event goes out below this level, one event name per 50 levels.
constexpr int kPlayTimesEventLevels = 500;
constexpr int kPlayTimesEventStep = 50;

constexpr int kSlotRootLayout = 301;
constexpr int kSlotBoardLayout = 302;
constexpr int kBoardLayoutZ = 2;
constexpr int kSlotTouchGate = 286;
constexpr int kSlotShotsRing = 304;
constexpr int kGuideLayerZ = 1;

constexpr const char* kRaccoonSkeleton = "att_online/att_boston/racoon.skel";
constexpr const char* kRaccoonAtlas = "att_online/att_boston/racoon.atlas";
constexpr int kSlotRaccoonName = 260;
constexpr const char* kVillainIntroSkeleton = "att_online/att_syntax/villain_start.skel";
constexpr const char* kVillainIntroAtlas = "att_online/att_syntax/villain_start.atlas";
constexpr engine::Vec2 kVillainIntroPosition{360, 0};
// The level starts when the intro's villain has left the screen.
constexpr float kVillainIntroStart = 2.6667f;
// Counted from the start of the level: the intro node goes 2.6667 + 1.0 = 3.6667 seconds after it
// was added.
constexpr float kVillainIntroLinger = 1.0f;

constexpr int kSlotDefeatCreature = 1389;
constexpr int kDefeatCreatureZ = 11;
constexpr const char* kDefeatCreatureSkeleton = "att_online/att_will/octopus_villain.skel";
constexpr const char* kDefeatCreatureAtlas = "att_online/att_will/octopus_villain.atlas";
constexpr float kDefeatCreatureDropHeight = 1000;
constexpr float kDefeatCreatureWait = 1.5f;
constexpr float kDefeatCreatureJump = 0.3f;
constexpr float kDefeatCreatureJumpHeight = 250;
constexpr float kDefeatCreatureSettle = 0.41666666f;
}  // namespace

LayerGameplay::LayerGameplay() = default;

LayerGameplay::~LayerGameplay() {
  // Another layer may have taken over instance by now, and its pointer must not be cleared.
  if (instance == this) instance = nullptr;
  // Steps still waiting on the board's nodes call back into this layer: they stop with it.
  for (engine::Node* child : std::vector<engine::Node*>(getChildren())) child->cleanup();
  // The children still exist here: the node base releases them after this body.
  for (engine::Node** root : {&Bubble::nodeTopRoot, &Bubble::nodeBottomRoot})
    for (const engine::Node* n = *root; n != nullptr; n = n->getParent())
      if (n == this) {
        *root = nullptr;
        // Ends only the walk up the parents of this root; the outer loop still checks the other
        // one.
        break;
      }
}

// Steps depend on the ones before them: the level is read before the scene, the board is built
// before the shooter and the mode's extras, and per-frame updates come last. False means no
// playable layer, either because the base failed, the level has no cells or the scene could not be
// set up.
bool LayerGameplay::init() {
  if (!engine::Layer::init()) return false;
  const int currentLevel = LevelStore::getCurrentLevel();
  if (currentLevel >= kLevelStartMessageLevel) sendMessageToJava(kLevelStartMessage);
  // A layer that cannot build its level hands the pointer back to the layer that had it.
  LayerGameplay* const previous = instance;
  // Set before the level is read and built, so anything called from here on already finds this
  // layer through instance. Each later failure return must therefore restore previous.
  instance = this;
  startTime = getNowSecs();
  level = currentLevel;

  const int group = getIntSetting(kAbGroupKey, 0);
  if (group == 1) Bubble::bubbleSet = kSkinSetOfGroup1;
  if (group == 2) Bubble::bubbleSet = kSkinSetOfGroup2;
  Bubble::bubbleSet = kPlaySkinSet;

  // Every reader leaves its result in LevelStore, which is why the cell check and defeatThrowData
  // come after the switch. A set not listed here is read as XML.
  switch (LevelStore::selectLevelSet()) {
    case kLevelSetCompact: LevelStore::readCompactLevel(level); break;
    case kLevelSetKeyword: LevelStore::readKeywordLevel(level); break;
    case kLevelSetCompactAlt: LevelStore::readCompactLevelAlt(level); break;
    case kLevelSetJson: LevelStore::readJsonLevel(level); break;
    default: LevelStore::readXmlLevel(level); break;
  }
  // A level whose file was missing, damaged or empty is no level: the play scene runs without a board.
  if (!LevelStore::hasLevelCells()) {
    ENGINE_LOG_WARN("play board: level %d has no cells; the board is not built", level);
    instance = previous;
    return false;
  }
  defeatThrow = LevelStore::defeatThrowData;

  goalReached = false;
  extraBubblesGiven = false;
  rescueProgress = 0;
  // Counts the current play too: a stored 0 gives 1, the value on which addModeExtras shows the
  // villain's intro. The setting itself is not written here.
  levelPlayTimes = getIntSetting(kPlayTimesKey, 0) + 1;
  boardSize = engine::Director::getInstance()->getVisibleSize();

  rootLayout = createSlotLayout(kSlotRootLayout);
  if (rootLayout) addChild(rootLayout.get());
  boardLayout = createSlotLayout(kSlotBoardLayout);
  // Both layouts are optional. Without this one touchGate is not assigned here, and the level is
  // still built.
  if (boardLayout) {
    addChild(boardLayout.get(), kBoardLayoutZ);
    touchGate = dynamic_cast<engine::ui::Widget*>(childBySlot(boardLayout.get(), kSlotTouchGate));
  }

  shotsCounter = NodeShotsCounter::create();
  engine::Node* ring = rootLayout ? childBySlot(rootLayout.get(), kSlotShotsRing) : nullptr;
  // The counter receives the ring before it is hidden, and receives null when the root layout or
  // its slot is absent.
  shotsCounter->attachToCannon(ring, this);
  if (ring != nullptr) ring->setVisible(false);
  if (!bottomBubblePoses.empty()) cannonPosition = bottomBubblePoses.front();

  // The last point at which init can give up; everything below runs to the end.
  if (!initLevelScene()) {
    instance = previous;
    return false;
  }
  initBoard();
  initShooter();
  initShooterBubbles();

  hud = LayerLevelHud::create();
  addChild(hud.get());
  if (hud) hud->setBoard(this);
  colourJar = NodeColorChargeJar::create();
  addChild(colourJar.get());
  if (colourJar) colourJar->board = this;
  specialBallLayer = engine::createAutoreleased<LayerCannonSpecialBall>();
  addChild(specialBallLayer.get());
  guideHand = LayerGuideHand::create();
  addChild(guideHand.get());
  guideLayer = LayerGuide::create();
  addChild(guideLayer.get(), kGuideLayerZ);

  updateAimLineColour();

  // The handlers are attached only now, when the board, shooter and widgets they may need exist.
  // They hold a bare this, so the listener must not call them after the layer has gone.
  touchListener = engine::EventListenerTouchOneByOne::create();
  touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener.get(),
                                                                                                this);

  attachSmokeClouds();
  updateGoals();
  refreshBoardPositions();
  updateBeams();

  // Needs the finished board: the raccoon looks through its bubbles, and the defeat creature is
  // added to bubbleLayer.
  addModeExtras();
  // Follows the extras so that defeatHitsLeft, which startDefeatCreature sets, already has its
  // starting value.
  updateGoalCounter();

  if (level < kPlayTimesEventLevels) {
    char value[32];
    // Level 137 on its third play sends the value "137@3" under a name ending in 2, since 137 / 50
    // is 2; level 7 is padded to "007". The highest level reported, 499, falls in group 9.
    std::snprintf(value, sizeof value, "%03d@%d", level, levelPlayTimes);
    logEvent("a_enter_play_times" + std::to_string(level / kPlayTimesEventStep), value);
  }
  scheduleUpdate();
  return true;
}

// Every path must lead to exactly one startLevel call, or the level never begins or begins twice.
// The villain's first intro and the defeat creature make that call later from an action; the other
// paths make it at once.
void LayerGameplay::addModeExtras() {
  switch (levelMode) {
    case kModeRaccoon: {
      raccoonSkeleton = createBubbleSkeleton(kRaccoonSkeleton, kRaccoonAtlas);
      Bubble* goal = nullptr;
      // Finds the first bubble with a gem, row by row from row 0 and by column within a row: with
      // gems at column 4 of row 0 and column 1 of row 2, the first is taken. Both loops test goal,
      // so the search ends as soon as it is set.
      for (int row = 0; row < rowCount && goal == nullptr; ++row)
        for (int column = 0; column < columnCount && goal == nullptr; ++column)
          if (Bubble* bubble = bubbleAt(PlateIdx{column, row}); bubble != nullptr && bubble->hasGem()) goal = bubble;
      // A missing skeleton or a board without a gem costs only the decoration; the level starts
      // either way.
      if (raccoonSkeleton && goal != nullptr) {
        raccoonSkeleton->setAnimation(0, "Wait", true);
        goal->addChild(raccoonSkeleton.get(), 0, getNameById(kSlotRaccoonName));
      }
      startLevel();
      break;
    }
    case kModeVillainStart:
      if (levelPlayTimes == 1) {
        // Without its skeleton the intro still takes its time, so the level starts as usual.
        engine::SkeletonAnimation* villain = createBubbleSkeleton(kVillainIntroSkeleton, kVillainIntroAtlas);
        engine::Node* intro = villain != nullptr ? static_cast<engine::Node*>(villain) : engine::Node::create();
        if (villain != nullptr) villain->setAnimation(0, "animation", false);
        intro->setPosition(kVillainIntroPosition);
        addChild(intro);
        // The sequence runs on the intro node itself, so RemoveSelf has to be its last step.
        intro->runAction(engine::Sequence::create(
            engine::DelayTime::create(kVillainIntroStart), engine::CallFunc::create([this] { startLevel(); }),
            engine::DelayTime::create(kVillainIntroLinger), engine::RemoveSelf::create()));
      } else {
        startLevel();
      }
      break;
    case kModeDefeatCreature: startDefeatCreature(); break;
    default: startLevel(); break;
  }
}

// Prepares the boss fight's counters, then hides the creature above its cell and lets it drop in.
// Counted from here, it appears after 1.5 seconds, lands and starts the level at 1.8, and goes
// into its looping frames at about 2.22.
void LayerGameplay::startDefeatCreature() {
  defeatCursor = kNoCell;
  defeatHitsLeft = defeatThrow.bossGoal;
  defeatJumpRows = defeatThrow.bossAvgJumpRows;
  defeatCreatureNode = createSlotLayout(kSlotDefeatCreature);
  // An empty node stands in for a missing layout, because the position, the drop and the start of
  // the level all hang on this node.
  if (!defeatCreatureNode) defeatCreatureNode = engine::Node::create();
  bubbleLayer->addChild(defeatCreatureNode.get(), kDefeatCreatureZ);
  defeatCreatureNode->setScale(bubbleScale);
  defeatCreatureNode->setVisible(false);
  defeatCreatureTimeline = runSlotLayoutTimeline(kSlotDefeatCreature, defeatCreatureNode.get());
  // Holds the first frame until the landing callback plays the timeline. The timeline can be null,
  // so each use tests it.
  if (defeatCreatureTimeline) defeatCreatureTimeline->gotoFrameAndPause(0);
  defeatCreature = createBubbleSkeleton(kDefeatCreatureSkeleton, kDefeatCreatureAtlas);
  if (defeatCreature) {
    defeatCreature->setAnimation(0, "idle_1", true);
    defeatCreatureNode->addChild(defeatCreature.get());
  }
  // The cursor is still kNoCell up to here, so it has to be moved before its cell is turned into
  // the landing position.
  moveDefeatCursor(0);
  const engine::Vec2 landing = cellToPosition(defeatCursor);
  // Only the height differs from the landing point, so the creature comes straight down: for a
  // landing at y 500 it waits at y 1500.
  defeatCreatureNode->setPosition(landing.x, landing.y + kDefeatCreatureDropHeight);
  // The level starts once, when the creature has landed.
  defeatCreatureNode->runAction(
      engine::Sequence::create(engine::DelayTime::create(kDefeatCreatureWait), engine::Show::create(),
                               engine::JumpTo::create(kDefeatCreatureJump, landing, kDefeatCreatureJumpHeight, 1),
                               engine::CallFunc::create([this] {
                                 playSound("bd_dum_allocate", false);
                                 // Frames 0 to 20 play once for the impact; the callback after the
                                 // settle delay then repeats frames 23 to 77.
                                 if (defeatCreatureTimeline) defeatCreatureTimeline->gotoFrameAndPlay(0, 20, false);
                                 startLevel();
                               }),
                               engine::DelayTime::create(kDefeatCreatureSettle), engine::CallFunc::create([this] {
                                 if (defeatCreatureTimeline) defeatCreatureTimeline->gotoFrameAndPlay(23, 77, true);
                               })));
}
