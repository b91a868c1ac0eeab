// The editor board's statics and set-up: the level read through the compact
// reader, the scroll view and grid, the shooter and its aim display, the hidden
// HUD widgets, the listeners and the level start.
#include "game/editor/layer_editor_board.h"
#include "game/shop/layer_add_bubbles_animation.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener.h"
#include "engine/layout/timeline.h"
#include "engine/sprites/sprite.h"
#include "engine/system/clock.h"
#include "engine/system/log.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "game/board/event_tickets.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/core/java_bridge.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/guide/layer_guide.h"
#include "game/guide/layer_guide_hand.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_level_hud.h"
#include "game/play/layer_level_lost_popup.h"
#include "game/play/node_color_charge_jar.h"
#include "game/play/node_shots_counter.h"
#include "game/play/play_nodes.h"

LayerEditorBoard* LayerEditorBoard::instance = nullptr;
std::vector<int> LayerEditorBoard::rands;
// Index 0 places the cannon, its ring, the first aim dot and the first shooter bubble; index 1
// places the second bubble.
const std::array<engine::Vec2, 3> LayerEditorBoard::bottomBubblePoses{engine::Vec2{360, 200}, engine::Vec2{420, 100},
                                                                      engine::Vec2{300, 100}};

namespace {

// Name-table slots of the board's layouts and their children.
constexpr int kSlotRootLayout = 301;
constexpr int kSlotBlockerLayout = 302;
constexpr int kSlotBlocker = 286;
constexpr int kSlotShotsRing = 304;
constexpr int kSlotEditorLayout = 322;
constexpr int kSlotScrollView = 323;
constexpr int kSlotCannon = 358;
constexpr int kSlotMainSprite = 105;
constexpr int kSlotAimPiece = 360;
constexpr int kSlotPieceNode = 323;
constexpr int kSlotPieceSprite = 90;
constexpr int kSlotPieceLeft = 365;
constexpr int kSlotPieceRight = 368;
constexpr int kSlotAimEnd = 370;
constexpr int kSlotEndLeft = 372;
constexpr int kSlotEndRight = 374;
constexpr int kSlotCannonRing = 376;
constexpr int kSlotFireMarker = 377;
constexpr int kSlotShooterRing = 337;
constexpr int kSlotShooterGlow = 339;

constexpr const char* kEditorLayoutName = "LayerEditor";
constexpr const char* kPlayTimesKey = "level_play_times";
constexpr const char* kWideTopLine = "begin/delegation/prac_digest.png";
constexpr const char* kTopLine = "begin/delegation/prac_loose.png";
constexpr const char* kTargetMarkerFrame = "begin/moscow/poss_boating.png";
constexpr int kWideColumns = 12;

constexpr int kBlockerZ = 2;
constexpr int kShooterZ = 6;
constexpr int kEffectsZ = 9;
constexpr int kGuideZ = 1;
constexpr int kTouchPriority = 1;
constexpr float kTallLayoutY = 80;
constexpr float kDesignWidth = 720;
constexpr float kTallInnerHeight = 1440;
constexpr float kInnerHeight = 1280;
// Half the square root of 3, about 0.866: the distance between rows of touching circles, in cell
// widths, when each row sits in the gaps of the one before.
constexpr double kRowStepFactor = 1.732050807569 * 0.5;
// Margin at the left and at the right of the grid, so it is taken off the visible width twice.
constexpr float kEdge = 2;
constexpr float kBubblePictureWidth = 120;
constexpr int kVisibleRows = 11;
constexpr int kTallVisibleRows = 12;
constexpr int kNarrowColumns = 10;
constexpr int kNarrowRowsLess = 2;
constexpr float kSlideSeconds = 1.5f;
// The level start comes 0.1 s after its delay: 0.6 s on level 1, 1.5 s on the others.
constexpr float kFirstLevelStartDelay = 0.6f;
constexpr float kLevelStartDelay = 1.5f;
constexpr int kAnalyticsLevels = 500;
constexpr int kAnalyticsLevelStep = 50;
constexpr std::uint32_t kMicrosPerSecond = 1000000;
constexpr const char* kCloseSound = "bd_bla_object";
constexpr float kCloseSeconds = 1.0f / 3;

// The shooter's display: dots shrink by 0.6 from one to the next, ends by 0.7.
constexpr int kAimDots = 4;
constexpr float kDotShrink = 0.6f;
constexpr float kEndShrink = 0.7f;
constexpr int kDotLastFrame = 121;
constexpr int kEndLastFrame = 120;
constexpr int kFireMarkerLastFrame = 90;
constexpr float kCannonScale = 0.75f;
constexpr int kShooterRingFrame = 52;
constexpr int kShooterGlowLastFrame = 480;

// Loops frames 0 to lastFrame of a layout. A layout without a timeline is still returned and
// simply stands still; null means that the layout itself could not be made.
engine::Node* playLooping(int slot, int lastFrame) {
  engine::Node* node = createSlotLayout(slot);
  if (node == nullptr) return nullptr;
  if (engine::Timeline* timeline = runSlotLayoutTimeline(slot, node)) timeline->gotoFrameAndPlay(0, lastFrame, true);
  return node;
}

// Goes down one child per slot. A missing child turns the rest of the walk into null, and a last
// node that is not a sprite gives null too, so callers need a single check.
engine::Sprite* spriteBySlots(engine::Node* root, std::initializer_list<int> slots) {
  engine::Node* node = root;
  for (int slot : slots) node = node != nullptr ? childBySlot(node, slot) : nullptr;
  return dynamic_cast<engine::Sprite*>(node);
}

}  // namespace

LayerEditorBoard* LayerEditorBoard::create() { return engine::createAutoreleased<LayerEditorBoard>(); }

LayerEditorBoard::~LayerEditorBoard() {
  // The listener's callbacks capture this. init adds it before the board enters a scene, so a
  // board that never entered one, and so never ran onExit, must drop it here.
  removeTouchListener();
  // Another board may have registered itself since; only the board that is still registered clears
  // the pointer.
  if (instance == this) instance = nullptr;
}

// The order of the steps counts. The level is read before initLevelScene takes its measures, and
// initLevelScene creates boardNode and bubbleScale, which initShooter uses. The two extra shooter
// bubbles and the hidden play widgets follow, and the level start is requested once all of them
// exist. A level without a usable grid makes init fail.
bool LayerEditorBoard::init() {
  if (!engine::Layer::init()) return false;
  brush.code = -2;
  // Column -1 is no column of the grid, so the cursor starts on no cell.
  cursorCell.column = -1;
  instance = this;
  LayerGameplay::startTime = getNowSecs();
  // One generator for the board's life, seeded once from the clock: draws close
  // together never repeat a seed.
  generator_.seed(static_cast<std::uint32_t>(engine::Clock::nowSeconds()) * kMicrosPerSecond +
                  static_cast<std::uint32_t>(engine::Clock::nowMicroseconds()));

  level = LevelStore::getCurrentLevel();
  // initLevelScene takes the grid size, the mode and the bubble records from LevelStore, so the
  // level must be read before it runs.
  LevelStore::readCompactLevel(level);
  levelCompleted = false;
  continueOfferPending = false;
  dropCount = 0;
  // The stored number of plays with this one added: a stored 0 gives 1, which initLevelScene
  // treats as a first play.
  levelPlayTimes = getIntSetting(kPlayTimesKey, 0) + 1;
  visibleSize = engine::Director::getInstance()->getVisibleSize();

  sceneLayout = createSlotLayout(kSlotRootLayout);
  if (sceneLayout) addChild(sceneLayout.get());
  if (engine::Node* blocker = createSlotLayout(kSlotBlockerLayout)) {
    addChild(blocker, kBlockerZ);
    touchBlocker = dynamic_cast<engine::ui::Widget*>(childBySlot(blocker, kSlotBlocker));
  }
  shotsCounter = NodeShotsCounter::create();
  engine::Node* ring = sceneLayout ? childBySlot(sceneLayout.get(), kSlotShotsRing) : nullptr;
  shotsCounter->attachToCannon(ring, this);
  // The ring and the counter are hidden, not left out: addExtraBubbles still adds its shots to
  // shotsCounter.
  if (ring != nullptr) ring->setVisible(false);
  shotsCounter->setVisible(false);

  if (!initLevelScene()) {
    // Cleared at once, so that nobody reaches a board without a grid through instance, however
    // long the object itself lives on.
    if (instance == this) instance = nullptr;
    return false;
  }
  initShooter();
  initShooterBubbles();

  hud = LayerLevelHud::create();
  addChild(hud.get());
  if (hud) hud->setBoard(this);
  hud->setVisible(false);
  colourJar = NodeColorChargeJar::create();
  addChild(colourJar.get());
  if (colourJar) colourJar->board = this;
  colourJar->setVisible(false);
  specialBallLayer = LayerCannonSpecialBall::create();
  addChild(specialBallLayer.get());
  specialBallLayer->setVisible(false);
  guideHand = LayerGuideHand::create();
  addChild(guideHand.get());
  guideHand->setVisible(false);
  addChild(LayerGuide::create(), kGuideZ);

  updateAimLineColour();

  addTouchListener();
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* e) { onKeyReleased(key, e); };
  // This listener is tied to the board as a node, unlike the touch listener, which the board has
  // to add and remove itself.
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

  updateLinkedBubbles();
  markRayCells();
  refreshGoalCounter();
  // The 1.5 s delay is as long as the slide that initLevelScene starts; level 1 has no slide, so
  // it can begin sooner.
  startLevelSequence(level == kFirstLevel ? kFirstLevelStartDelay : kLevelStartDelay);

  if (level < kAnalyticsLevels) {
    char value[32];
    // Two ints with their signs, the "@" and the ending null take at most 24 bytes, so the buffer
    // holds any pair.
    std::snprintf(value, sizeof value, "%03d@%d", level, levelPlayTimes);
    // Level 120 on its third play sends "120@3" under "a_enter_play_times2", as 120 / 50 is 2.
    // Levels from 500 on send nothing.
    logEvent("a_enter_play_times" + std::to_string(level / kAnalyticsLevelStep), value);
  }
  scheduleUpdate();
  return true;
}

void LayerEditorBoard::addTouchListener() {
  // Both init and onEnter call this; without the check the second call would register another
  // listener and each touch would be handled twice.
  if (touchListener_) return;
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  touches->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  touches->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(touches, kTouchPriority);
  // Kept so that removeTouchListener can name the listener to the dispatcher, and as the sign that
  // one is registered.
  touchListener_ = touches;
}

// Can be called again without effect: onExit and the destructor both do so, and the second call
// finds null.
void LayerEditorBoard::removeTouchListener() {
  if (touchListener_) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_.get());
  touchListener_ = nullptr;
}

// The fixed-priority listener belongs to no node: it is there while the board is
// on a running scene (from its set-up on), and never outlives the board.
void LayerEditorBoard::onEnter() {
  engine::Layer::onEnter();
  addTouchListener();
}

void LayerEditorBoard::onExit() {
  removeTouchListener();
  engine::Layer::onExit();
}

void LayerEditorBoard::update(float) {}

// Copies the level's measures, builds the scroll view and the nodes inside it, and fills the grid.
// It returns false before it has made any node when the grid has no cells. A missing layout,
// scroll view or top line is no failure; the board goes on without it.
bool LayerEditorBoard::initLevelScene() {
  // Besides refusing an empty board, this keeps columnCount from being 0 in the division for
  // cellSize.
  if (LevelStore::cx < 1 || LevelStore::cy < 1) {
    ENGINE_LOG_WARN("editor board: level %d has a grid of %d columns and %d rows; no board is built", level,
                    LevelStore::cx, LevelStore::cy);
    return false;
  }
  rowCount = LevelStore::cy;
  columnCount = LevelStore::cx;
  startLine = LevelStore::startLine;
  levelMode = LevelStore::mode;
  const bool tall = isTallScreen();
  // A 10-column board has larger cells and so shows two rows fewer: 11 - 2 = 9 on a normal screen,
  // 12 - 2 = 10 on a tall one, each plus startLine.
  visibleRowCount =
      (tall ? kTallVisibleRows : kVisibleRows) - (columnCount == kNarrowColumns ? kNarrowRowsLess : 0) + startLine;
  // A visible width of 720 with 10 columns gives 716 / 10 = 71.6, and a bubble scale of 71.6 /
  // 120, about 0.6.
  cellSize = (visibleSize.width - 2 * kEdge) / static_cast<float>(columnCount);
  bubbleScale = cellSize / kBubblePictureWidth;
  grid.clear();

  if (engine::Node* layout = createSlotLayout(kSlotEditorLayout)) {
    addChild(layout, 0, kEditorLayoutName);
    layout->setPosition(0, tall ? kTallLayoutY : 0);
    boardScrollView = dynamic_cast<engine::ui::ScrollView*>(childBySlot(layout, kSlotScrollView));
  }
  if (boardScrollView) {
    boardScrollView->setSwallowTouches(false);
    // Cut to a whole number: 40 rows of 71.6 give 2480. Short levels fall back to the minimum
    // height below, so the container is never lower than 1280, or 1440 on a tall screen.
    const auto height = static_cast<float>(
        static_cast<int>(static_cast<double>(rowCount) * static_cast<double>(cellSize) * kRowStepFactor));
    boardScrollView->setInnerContainerSize(
        engine::Size{kDesignWidth, std::max(height, tall ? kTallInnerHeight : kInnerHeight)});
  }
  boardNode = engine::Node::create();
  // Without a scroll view the board hangs directly on this layer: it is still shown, but nothing
  // scrolls it.
  if (boardScrollView)
    boardScrollView->addChild(boardNode.get());
  else
    addChild(boardNode.get());
  linkNode = engine::Node::create();
  boardNode->addChild(linkNode.get());
  effectsNode = engine::Node::create();
  // At z 9 the effects lie above the shooter, which initShooter adds to the same node at 6.
  boardNode->addChild(effectsNode.get(), kEffectsZ);

  if (level != kFirstLevel) {
    // The slide starts the board's height plus one screen below its place, but at most two screens
    // below. With a screen height of 1280 and cells of 71.6, 10 rows start at -1996, while 40 rows
    // would need -4144 and are held at -2560.
    const float y0 = std::max(-2 * visibleSize.height, -(cellSize * static_cast<float>(rowCount)) - visibleSize.height);
    boardNode->setPosition(0, y0);
    boardNode->runAction(engine::EaseSineOut::create(engine::MoveTo::create(kSlideSeconds, engine::Vec2{0, 0})));
  }
  LayerLevelLostPopup::totalBubbleCount = 0;

  // Each slot exists and is null before the bubbles are laid; layLevelBubbles takes null as a free
  // cell.
  grid.assign(static_cast<std::size_t>(rowCount), BubbleRow(static_cast<std::size_t>(columnCount)));
  layLevelBubbles();
  topLineSprite = engine::Sprite::createWithSpriteFrameName(columnCount == kWideColumns ? kWideTopLine : kTopLine);
  if (topLineSprite) boardNode->addChild(topLineSprite.get());
  // Laying the bubbles sets their cell and scale but no position, so this has to follow it.
  repositionAllBubbles();

  // The tickets pick among the normal bubbles of the grid, so the grid must be filled by now.
  placeRunningEventTickets([this] { return pickRandomNormalBubble(false); }, [this] { return randomInt(); });
  // The picks reserve their bubbles; the board starts with none reserved.
  clearAllMarks();
  glowworms.clear();
  caughtColourBubbles.clear();
  // Skipped only on a first play of a level whose difficulty is below 1.
  if (levelPlayTimes > 1 || LevelStore::difficulty >= 1) countColourGroups();
  return true;
}

// Works in two passes: first the level's records, then an empty bubble for each cell still free.
// Later code thus finds a bubble in each cell, except where even the empty one could not be
// created.
void LayerEditorBoard::layLevelBubbles() {
  for (const BubbleData& record : LevelStore::bubbleDatas) {
    // Records count rows from the opposite end: with 40 rows, record row 0 becomes grid row 39 and
    // record row 39 becomes 0.
    const int row = rowCount - 1 - record.row;
    const PlateIdx cell{record.col, row};
    // A record outside the grid, or a second one for a cell, has no slot.
    if (getBubbleAt(cell) != nullptr || record.col < 0 || record.col >= columnCount || row < 0 || row >= rowCount) {
      ENGINE_LOG_WARN("editor board: level %d cell (%d, %d) lies outside the %d x %d grid or is doubled; skipped",
                      level, record.col, record.row, columnCount, rowCount);
      continue;
    }
    Bubble* bubble = Bubble::createFromCodesExt(record.code, record.subCode, record.code2, record.topCode, record.param,
                                                record.col, row);
    // A code that gives no bubble leaves the slot null, and the second pass puts an empty bubble
    // there.
    if (bubble == nullptr) continue;
    bubble->levelData = record;
    // The copied record still has the file's row; it is replaced so that levelData.row and the
    // bubble's own row agree.
    bubble->levelData.row = row;
    bubble->setScale(bubbleScale);
    bubble->column = cell.column;
    bubble->row = cell.row;
    boardNode->addChild(bubble);
    // The grid holds a reference of its own besides that of boardNode, so taking a bubble off its
    // parent does not free it while the slot still points to it.
    grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(record.col)] = bubble;
  }
  for (int row = 0; row < rowCount; ++row)
    for (int column = 0; column < columnCount; ++column) {
      engine::RefPtr<Bubble>& slot = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      if (slot) continue;
      EmptyBubble* empty = EmptyBubble::create();
      if (empty == nullptr) continue;
      empty->setScale(bubbleScale);
      empty->column = column;
      empty->row = row;
      empty->levelData.col = column;
      empty->levelData.row = row;
      // Empty cells have no record, so their data is filled in by hand, with code -1 for "no
      // bubble".
      empty->levelData.code = -1;
      boardNode->addChild(empty);
      slot = empty;
    }
}

// Builds the cannon, four dots, four end pieces, the ring and two markers under one hidden node.
// Parts whose layout or sprite is missing are left out, so the lists can be shorter than four and
// the same index in two lists need not mean the same dot.
void LayerEditorBoard::initShooter() {
  shooterNode = engine::Node::create();
  boardNode->addChild(shooterNode.get(), kShooterZ);
  shooterNode->setVisible(false);
  const engine::Vec2 slot0 = bottomBubblePoses[0];

  cannonNode = createSlotLayout(kSlotCannon);
  if (cannonNode) {
    cannonNode->setPosition(slot0);
    cannonNode->setScale(kCannonScale);
    shooterNode->addChild(cannonNode.get());
    cannonColourSprite = spriteBySlots(cannonNode.get(), {kSlotMainSprite});
  }
  aimDotGlowSprites.clear();
  aimDotSprites.clear();
  aimDotNodes.clear();
  float scale = 1;
  // The scales are 1, 0.6, 0.36 and 0.216. A dot that cannot be made is skipped, but the scale
  // still shrinks, so the later ones keep their size.
  for (int i = 0; i < kAimDots; ++i, scale *= kDotShrink) {
    engine::Node* dot = playLooping(kSlotAimPiece, kDotLastFrame);
    if (dot == nullptr) continue;
    aimDotNodes.emplace_back(dot);
    dot->setVisible(false);
    dot->setScale(scale);
    shooterNode->addChild(dot);
    if (engine::Sprite* s = spriteBySlots(dot, {kSlotPieceNode, kSlotPieceSprite})) aimDotSprites.emplace_back(s);
    // Up to two glow sprites per dot, left before right, in one flat list: with nothing missing,
    // dot i has entries 2i and 2i + 1.
    for (int side : {kSlotPieceLeft, kSlotPieceRight})
      if (engine::Sprite* s = spriteBySlots(dot, {kSlotPieceNode, side, kSlotMainSprite}))
        aimDotGlowSprites.emplace_back(s);
  }
  aimEndSprites.clear();
  aimEndNodes.clear();
  scale = 1;
  // The same scheme with the scales 1, 0.7, 0.49 and 0.343.
  for (int i = 0; i < kAimDots; ++i, scale *= kEndShrink) {
    engine::Node* end = playLooping(kSlotAimEnd, kEndLastFrame);
    if (end == nullptr) continue;
    aimEndNodes.emplace_back(end);
    end->setVisible(false);
    end->setScale(scale);
    shooterNode->addChild(end);
    for (int side : {kSlotEndLeft, kSlotEndRight})
      if (engine::Sprite* s = spriteBySlots(end, {side, kSlotMainSprite})) aimEndSprites.emplace_back(s);
  }
  cannonRingNode = createSlotLayout(kSlotCannonRing);
  if (cannonRingNode) {
    cannonRingNode->setPosition(slot0);
    cannonRingNode->setScale(kCannonScale);
    shooterNode->addChild(cannonRingNode.get());
    // Index 0 looks for "Node01", index 1 for "Node02"; the fixed "0" suits single-digit numbers
    // only.
    for (std::size_t i = 0; i < cannonColourNodes.size(); ++i)
      cannonColourNodes[i] = findNamedNode(cannonRingNode.get(), "Node0" + std::to_string(i + 1));
  }
  // Only the first dot gets its place here, at the cannon; the others are hidden and not yet
  // positioned.
  if (!aimDotNodes.empty()) aimDotNodes[0]->setPosition(slot0);
  targetMarkerSprite = engine::Sprite::createWithSpriteFrameName(kTargetMarkerFrame);
  if (targetMarkerSprite) {
    // Gives the marker the scale of the grid's bubbles, so bubbleScale must already be set by
    // initLevelScene.
    targetMarkerSprite->setScale(bubbleScale);
    shooterNode->addChild(targetMarkerSprite.get());
  }
  fireTargetMarker = playLooping(kSlotFireMarker, kFireMarkerLastFrame);
  if (fireTargetMarker) {
    fireTargetMarker->setScale(bubbleScale);
    shooterNode->addChild(fireTargetMarker.get());
  }
}

void LayerEditorBoard::initShooterBubbles() {
  if (engine::Node* ring = createSlotLayout(kSlotShooterRing)) {
    addChild(ring);
    ring->setPosition(bottomBubblePoses[0]);
    shooterTimeline = runSlotLayoutTimeline(kSlotShooterRing, ring);
    // Start and end are the same frame and it does not loop, so the ring stands still at frame 52.
    if (shooterTimeline) shooterTimeline->gotoFrameAndPlay(kShooterRingFrame, kShooterRingFrame, false);
  }
  shooterBubbles.clear();
  for (std::size_t i = 0; i < 2; ++i) {
    // Level colours are not known yet here: both shooter bubbles start red unless a colour was kept.
    NormalBubble* bubble = NormalBubble::create(pickLevelColour());
    if (bubble == nullptr) continue;
    addChild(bubble);
    // At scale 0 the bubble is in place but not to be seen until something scales it up.
    bubble->setScale(0);
    bubble->setPosition(bottomBubblePoses[i]);
    bubble->refresh();
    shooterBubbles.emplace_back(bubble);
  }
  currentBubbleEffect = playLooping(kSlotShooterGlow, kShooterGlowLastFrame);
  if (currentBubbleEffect && !shooterBubbles.empty()) {
    // As a child of the first bubble the glow moves and scales with it, so it is hidden as well
    // while that bubble has scale 0.
    shooterBubbles.front()->addChild(currentBubbleEffect.get());
    currentBubbleEffect->setPosition(0, 0);
  }
}

// Ends the pending continue offer first, so the offer is gone even when the animation cannot be
// created and no shots are added.
void LayerEditorBoard::addExtraBubbles(int count) {
  continueOfferPending = false;
  playSound("bd_sli_algorithm", false);
  LayerAddBubblesAnimation* animation = LayerAddBubblesAnimation::create();
  if (animation == nullptr) return;
  // The shots go to this board, whatever play board runs.
  animation->onShotArrived = [this] {
    // Each arrival adds one shot, so the counter climbs along with the animation instead of
    // jumping by count.
    if (shotsCounter) shotsCounter->changeShotsLeft(1, false);
    updateShooterDisplay();
  };
  // The callback is set before this call, so an arrival cannot come before there is something to
  // count it.
  animation->playAddBubbles(count);
  // The callback captures this board, so the animation must not outlive it; being the board's
  // child ties the two together.
  addChild(animation, 0, "LayerBubbleAddBubbles");
}

void LayerEditorBoard::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // Goes on only for a touch event that showButtonPress answers with true; for the others the
  // board stays open.
  if (!showButtonPress(sender, type)) return;
  playSound(kCloseSound, false);
  // The board stays for a third of a second after the press. Its removal then runs onExit, which
  // takes the touch listener away.
  runAction(engine::Sequence::create(engine::DelayTime::create(kCloseSeconds), engine::RemoveSelf::create()));
}
