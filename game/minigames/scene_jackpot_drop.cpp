// The jackpot event's stored state and the drop board's set-up: its scene
// with a physics world, its widgets, and the bodies of the play field.
#include "game/minigames/scene_jackpot_drop.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/core/camera.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/layout/timeline.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/core/node_video_watcher.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/item_coins.h"

namespace {

constexpr int kMostTickets = 5;
constexpr int kAutoShowSpacing = 780;
constexpr int kAutoShowFreeDrops = 2;

constexpr engine::Vec2 kGravity{0, -500};
constexpr float kTallLift = 80;

// Widgets, by name-table slot.
constexpr int kSlotRoot = 3381;
constexpr int kRootOpenEndFrame = 130;
constexpr int kSlotPanel = 3383;
constexpr int kSlotField = 3384;
constexpr int kSlotClose = 452;
constexpr int kSlotTitleBox = 3386;
constexpr int kSlotInfoBox = 3387;
constexpr int kSlotInfoTop = 3388;
constexpr int kSlotInfo = 456;
constexpr int kSlotDrop = 3390;
constexpr int kSlotDropLabel = 3391;
constexpr int kSlotPriceBox = 3392;
constexpr int kSlotCoinPrice = 3393;
constexpr int kSlotFreePrice = 3395;
constexpr int kSlotCoinPriceLabel = 3400;
constexpr int kSlotFreePriceLabel = 3401;
constexpr int kSlotFieldLabelBox = 3396;
constexpr int kSlotFieldLabel = 3399;
constexpr int kSlotCoins = 10;
constexpr int kSlotCup = 3414;
constexpr int kSlotBall = 3417;
constexpr int kSlotResult = 3432;
constexpr int kSlotPrizeBox = 3433;
constexpr int kSlotResultButton = 3434;
constexpr int kSlotResultLabel = 3436;
constexpr int kSlotLight = 3444;
constexpr int kSlotRing = 3446;
constexpr int kSlotJackpotSkeleton = 3437;
constexpr int kSlotBoxSkeleton = 3438;
constexpr int kSlotPinLights = 3418;
constexpr int kPrizeIcons = 17;
constexpr float kResultY = 350.09f;
constexpr engine::Color4B kResultDim{0, 0, 0, 200};

// Bodies.
constexpr int kSlotBox = 3416;
constexpr int kSlotSpinner = 3419;
constexpr int kSlotPaddleLeft = 3420;
constexpr int kSlotPaddleRight = 3421;
constexpr int kSlotBar = 3423;
constexpr int kSlotBlock = 3424;
constexpr int kSlotWallRight = 3425;
constexpr int kSlotWallLeft = 3426;
constexpr int kSlotSlotWall = 3427;
// Pins take the tags 1 to 42, the ball has 0 and the other tagged bodies 43 to 50. One more pin
// would share the left paddle's tag.
constexpr int kPins = 42;
constexpr int kTagBall = 0;
constexpr int kTagPaddleLeft = 43;
constexpr int kTagPaddleRight = 44;
constexpr int kTagBox = 45;
constexpr int kTagBar = 46;
constexpr int kTagBlock = 47;
constexpr int kTagWallRight = 48;
constexpr int kTagWallLeft = 49;
constexpr int kTagCup = 50;
constexpr float kFriction = 0.5f;
constexpr float kBounce = 0.8f;
constexpr float kBallBounce = 1.1f;
constexpr float kBallDensity = 6;
constexpr float kBallMass = 250;
constexpr float kEdgeBorder = 2;
constexpr std::uint32_t kContactMask = 1;

using Points = std::vector<engine::Vec2>;
// One outline serves both paddles.
const Points kPaddle{{-16.26f, 32.14f},  {-10.85f, 31.14f},  {18.99f, 0.70f},    {19.99f, -2.30f}, {19.59f, -5.10f},
                     {-11.26f, -34.74f}, {-16.27f, -34.94f}, {-19.07f, -31.73f}, {-19.07f, 27.96f}};
// The last point repeats the first, because an edge chain does not close itself.
const Points kBar{{-94, 21}, {-94, -21}, {92, -21}, {92, 21}, {-94, 21}};
// Between its ends x swings between 188.40 and 205.47, which gives the side wall a zigzag face.
// Both side walls are built from this line.
const Points kWall{{212.58f, 190.65f}, {212.58f, 160.65f}, {188.40f, 120.12f}, {205.47f, 83.50f},  {188.40f, 49.02f},
                   {205.47f, 12.40f},  {188.40f, -27.06f}, {205.47f, -60.83f}, {188.40f, -97.45f}, {207.00f, -133.71f}};
// Runs from the left rim at y 27 down to y 2 and up to the right rim, leaving the top open for the
// ball to fall in.
const Points kCupEdge{{-23.97f, 27}, {-21, 15}, {-14, 7}, {0, 2}, {13, 7}, {20, 15}, {22.5f, 27}};
// The sets A to E are lines before any offset or mirroring; kSlotWalls says which panel uses
// which.
const Points kSlotSetA{{2.8f, 191.82f},  {2.8f, 66.82f},   {44.5f, 1.82f},
                       {44.5f, 118.82f}, {47.5f, 123.82f}, {50.5f, 118.82f}};
const Points kSlotSetB{{3.22f, 158.5f},  {3.22f, 32.5f},   {44.22f, 0.5f},
                       {44.22f, 119.5f}, {47.22f, 124.5f}, {50.22f, 119.5f}};
const Points kSlotSetC{{2.63f, 141.27f},  {2.63f, 18.27f}, {43.63f, 1.27f},
                       {43.63f, 120.27f}, {47, 125.27f},   {50.5f, 120.27f}};
const Points kSlotSetD{{2.49f, 133.05f}, {2, 12.04f}, {44, 2.04f}, {44, 122.04f}, {46.2f, 127.04f}, {48.5f, 122.04f}};
const Points kSlotSetE{{0.94f, 204.29f}, {0.94f, -19},     {42.94f, -19},
                       {42.94f, 204.3f}, {45.94f, 209.3f}, {48.94f, 204.3f}};
// points refers to a shared set and owns nothing. The offset is already given for the final side,
// so mirrored turns the points only.
struct SlotWall {
  const Points* points;
  engine::Vec2 offset;
  bool mirrored;
};
// Panels 1..9: the right half is the left half's mirror image, its sets turned
// about the vertical axis and its offsets mirrored, so that each right slot
// opens and slopes as its left twin (unmirrored sets made walls of neighbouring
// slots cross and left slots too narrow for the ball).
const std::array<SlotWall, 9> kSlotWalls{{{&kSlotSetA, {-15.65f, -55.21f}, false},
                                          {&kSlotSetB, {-16.65f, -44.21f}, false},
                                          {&kSlotSetC, {-15.65f, -40.21f}, false},
                                          {&kSlotSetD, {-15.65f, -39.21f}, false},
                                          {&kSlotSetE, {-13.1f, -78.04f}, false},
                                          {&kSlotSetD, {15.65f, -39.21f}, true},
                                          {&kSlotSetC, {15.65f, -40.21f}, true},
                                          {&kSlotSetB, {16.65f, -44.21f}, true},
                                          {&kSlotSetA, {15.65f, -55.21f}, true}}};

// Works on a copy, because panels share their sets: panels 1 and 9 both use set A, and turning the
// set itself would turn both walls. For panel 9 the x of 2.8 becomes -2.8.
Points slotWallPoints(const SlotWall& wall) {
  Points points = *wall.points;
  if (wall.mirrored)
    for (engine::Vec2& p : points) p.x = -p.x;
  return points;
}

constexpr engine::Vec2 kCupStart{-111, -574.41f};
// The cup swings from x -111 to 237 and back, 1.5 s each way.
constexpr float kCupTravel = 348;
constexpr float kCupSeconds = 1.5f;
constexpr float kSpinnerTurn = 180;
constexpr float kSpinnerSeconds = 3.5f;
constexpr float kBoxTurn = 720;
constexpr float kBoxSeconds = 4;

constexpr const char* kJackpotSkeleton = "att_online/att_alone/jackpot.skel";
constexpr const char* kJackpotAtlas = "att_online/att_alone/jackpot.atlas";
constexpr float kJackpotSkeletonScale = 1.14f;
constexpr engine::Vec2 kJackpotSkeletonAt{0, -230};
constexpr const char* kBoxSkeleton = "att_online/att_delegate/jackpot_box";
constexpr engine::Vec2 kBoxSkeletonAt{-130, 0};
constexpr float kBoxSkeletonWait = 2;
constexpr engine::Vec2 kConfettiBoxAt{720, 0};

// A node of another type comes back as null, just like a missing one, so callers have a single
// case to check.
template <typename T>
T* slotChild(const engine::Node* parent, int slot) {
  return dynamic_cast<T*>(childBySlot(parent, slot));
}

engine::ui::Text* slotText(const engine::Node* parent, int slot) { return slotChild<engine::ui::Text>(parent, slot); }

// The material every body starts from, then the board's friction and contact mask.
void setUpBody(engine::PhysicsBody* body, float restitution) {
  body->setFriction(kFriction);
  body->setRestitution(restitution);
  body->setContactTestBitmask(kContactMask);
}

// Attaches a non-dynamic body to the node with the tag; a missing node is logged and skipped.
void attachStatic(engine::Node* node, engine::PhysicsBody* body, int tag, float restitution, const char* what) {
  if (node == nullptr) {
    ENGINE_LOG_WARN("jackpot: the board has no %s; its body is left out", what);
    return;
  }
  body->setDynamic(false);
  setUpBody(body, restitution);
  // The slot walls pass kInvalidTag and so keep whatever tag their node has.
  if (tag != engine::kInvalidTag) node->setTag(tag);
  engine::setPhysicsBody(node, body);
}

// The end must lie ahead, but by no more than one run length; an end further off, such as after
// the clock was set back, counts as no run.
bool runIsOn(int end, int now) { return end > now && end - now <= SceneJackpotDrop::kRunSeconds; }

void loadEndTime() {
  // -1 means not read yet, so later calls use the cached end. A missing key gives 0, which runIsOn
  // takes for a run long over.
  if (SceneJackpotDrop::endTime != -1) return;
  const double stored = engine::KeyValueStore::getInstance()->getDoubleForKey(kJackpotEndTimeKey, 0);
  // Truncated toward zero; a value no int holds reads as no run.
  SceneJackpotDrop::endTime = std::isfinite(stored) && std::abs(stored) < 2147483647.0 ? static_cast<int>(stored) : 0;
}

}  // namespace

int SceneJackpotDrop::endTime = -1;

// Reads the value as an int and as a double and accepts it only when both agree: 3 gives 3, while
// a stored 2.5 equals no int and reads 0. A negative count reads 0 too.
int SceneJackpotDrop::readStoredCount(const char* key) {
  const int stored = getIntSetting(key, 0);
  const double exact = engine::KeyValueStore::getInstance()->getDoubleForKey(key, 0);
  if (stored < 0 || exact != static_cast<double>(stored)) return 0;
  return stored;
}

int SceneJackpotDrop::getSecondsLeft() {
  loadEndTime();
  const int now = getNowSecs();
  // The result is either -1 or between 1 and kRunSeconds, never 0, since runIsOn needs an end
  // later than now.
  return runIsOn(endTime, now) ? endTime - now : -1;
}

// Needs a run that is on, at least two free drops, and more than 780 s since the last showing,
// where a stored 0 means not shown yet. init marks the showing, so opening the board by hand
// starts the pause as well.
bool SceneJackpotDrop::shouldAutoShow() {
  const int last = getIntSetting(kJackpotLastShowKey, 0);
  const int now = getNowSecs();
  loadEndTime();
  if (!runIsOn(endTime, now)) return false;
  if (getFreeDrops() < kAutoShowFreeDrops) return false;
  return last == 0 || now - last > kAutoShowSpacing;
}

void SceneJackpotDrop::markShownNow() { setIntSetting(kJackpotLastShowKey, getNowSecs()); }

int SceneJackpotDrop::getTickets() { return std::min(readStoredCount(kJackpotTicketsKey), kMostTickets); }

// Adds to the capped count, not to the stored one, and does not cap the sum: 5 plus 2 is stored as
// 7 and read back as 5 by getTickets.
void SceneJackpotDrop::addJackpotTickets(int n) { setIntSetting(kJackpotTicketsKey, getTickets() + n); }

void SceneJackpotDrop::addJackpotFreeDrops(int n) { setIntSetting(kJackpotFreeDropsKey, getFreeDrops() + n); }

int SceneJackpotDrop::getFreeDrops() { return readStoredCount(kJackpotFreeDropsKey); }

// A payment mark that is still set stands for a drop that was paid but never reached a slot.
// Returns true whenever a mark was cleared, even an unknown one that refunds nothing.
bool SceneJackpotDrop::refundUnlandedDrop() {
  const int paid = getIntSetting(kJackpotDropPaidKey, kDropNotPaid);
  if (paid == kDropNotPaid) return false;
  // The refund and the cleared mark are stored together, so a stop in between can neither refund a
  // drop twice nor lose it.
  engine::KeyValueStore::getInstance()->transaction([paid] {
    if (paid == kDropPaidFree)
      addJackpotFreeDrops(1);
    else if (paid == kDropPaidCoins)
      ItemCoins::addCoins(kDropPrice);
    // Unknown marks are cleared too, or the warning would come back at each opening.
    setIntSetting(kJackpotDropPaidKey, kDropNotPaid);
  });
  if (paid == kDropPaidFree || paid == kDropPaidCoins)
    ENGINE_LOG_INFO("jackpot: a drop paid with %s never reached a slot; it is refunded",
                    paid == kDropPaidFree ? "a free drop" : "coins");
  else
    ENGINE_LOG_WARN("jackpot: unknown drop payment mark %d is cleared", paid);
  return true;
}

// Makes the scene with its physics world first, then the board, and then connects the two. Returns
// null only when the scene itself cannot be made; without a board the bare scene is returned.
engine::Scene* SceneJackpotDrop::createScene() {
  engine::Scene* scene = engine::createSceneWithPhysics();
  if (scene == nullptr) return nullptr;
  engine::PhysicsWorld* physics = engine::getPhysicsWorld(scene);
  if (physics != nullptr) physics->setGravity(kGravity);
  SceneJackpotDrop* board = create();
  if (board == nullptr) return scene;
  // create has already run init by now, so init and the functions it calls cannot count on the
  // world or the camera.
  board->setPhysicsWorld(physics);
  scene->addChild(board);
  board->camera = scene->getDefaultCamera();
  if (board->camera != nullptr) board->cameraStart = board->camera->getPosition3D();
  if (physics != nullptr) {
    // The callback holds a plain pointer to the board, so the listener must go before the board
    // does; cleanup removes it by the id kept here.
    board->contactListener_ =
        physics->addContactListener(board, [board](const engine::PhysicsContact& c) { board->onContact(c); });
  }
  return scene;
}

SceneJackpotDrop* SceneJackpotDrop::create() { return engine::createAutoreleased<SceneJackpotDrop>(); }

// init registers this object with the notification center, which would otherwise go on calling a
// board that no longer exists.
SceneJackpotDrop::~SceneJackpotDrop() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void SceneJackpotDrop::cleanup() {
  // Removed here and not in the destructor, because a board that is still referenced may outlive
  // the scene's physics world. An id of 0 means no listener, so a second cleanup removes nothing.
  if (world != nullptr && contactListener_ != 0) world->removeContactListener(contactListener_);
  contactListener_ = 0;
  engine::Layer::cleanup();
}

bool SceneJackpotDrop::init() {
  if (!engine::Layer::init()) return false;
  // Comes before the price and the coin counter are set up, so both start from the refunded
  // values.
  refundUnlandedDrop();
  markShownNow();
  busy = granted = cupHandled = false;
  lastCupX = 0;

  // Fills panel, field, cup and ball, which the price, the coin counter, the bodies and the texts
  // below rely on.
  buildWidgets();
  showPrice();
  if (engine::Node* coins = childBySlot(panel.get(), kSlotCoins)) {
    // The panel has already gone up with the root, so on a tall screen the coins rise by a further
    // 80 within it, as the close button does.
    if (isTallScreen()) coins->setPositionY(coins->getPositionY() + kTallLift);
    if (ItemCoins* counter = ItemCoins::create()) counter->bindNode(coins, this);
  }
  buildBodies();

  if (engine::Node* holder = childBySlot(panel.get(), kSlotJackpotSkeleton)) {
    if (engine::SkeletonAnimation* s = createBubbleSkeleton(kJackpotSkeleton, kJackpotAtlas)) {
      s->setScale(kJackpotSkeletonScale);
      s->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
      s->setPosition(kJackpotSkeletonAt);
      holder->addChild(s);
      s->setAnimation(0, "animation", false);
    }
  }
  if (engine::Node* holder = childBySlot(panel.get(), kSlotBoxSkeleton)) {
    if (engine::SkeletonAnimation* s = createBubbleSkeleton(kBoxSkeleton)) {
      s->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
      s->setPosition(kBoxSkeletonAt);
      holder->addChild(s);
      // The reference held by the callback keeps the skeleton alive until the delayed call has
      // run.
      engine::RefPtr<engine::SkeletonAnimation> box(s);
      // The actions run on the holder, so the holder is what stays hidden for 2 s. The animation
      // starts only after it is shown, so its first frames are not missed.
      holder->runAction(engine::Sequence::create(
          engine::Hide::create(), engine::DelayTime::create(kBoxSkeletonWait), engine::Show::create(),
          engine::CallFunc::create([box] { box->setAnimation(0, "box_show_up", false); })));
    }
  }

  // Takes each touch that gets as far as the board, so nothing beneath it reacts. The listener has
  // the board's place in the scene graph, so the buttons drawn above it are asked first.
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  touches->onTouchEnded = [](engine::Touch*, engine::Event*) {};
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
  auto* notes = engine::NotificationCenter::getInstance();
  notes->addObserver(this, &SceneJackpotDrop::openCoinStore, kNotificationShowCoinsStore);
  notes->addObserver(this, &SceneJackpotDrop::onVideoWatched, kNotificationVideoWatched);

  confettiBox = engine::Node::create();
  confettiBox->setPosition(kConfettiBoxAt);
  // Mirrors left to right whatever is added to the box.
  confettiBox->setScaleX(-1);
  addChild(confettiBox.get());

  buildVideo();
  buildGuestMeter();

  playSound("bd_hom_ring", false);
  // One update by hand, so the board does not wait for the first scheduled frame.
  update(0);
  scheduleUpdate();
  // Comes after buildWidgets, buildVideo and buildGuestMeter, because it writes the labels of the
  // finished board.
  refreshTexts();
  if (NodeVideoWatcher* watcher = NodeVideoWatcher::create()) addChild(watcher);
  return true;
}

void SceneJackpotDrop::buildWidgets() {
  const bool tall = isTallScreen();
  root = createSlotLayout(kSlotRoot);
  if (!root) {
    ENGINE_LOG_WARN("jackpot: the board layout is missing; the board opens empty");
    // An empty node stands in for the layout, so the code below can use root without a check, and
    // the lookups under it find nothing.
    root = engine::Node::create();
  }
  addChild(root.get());
  // Lifts everything under the root at once; parts lifted again further down move by this amount
  // on top of it.
  if (tall) root->setPositionY(root->getPositionY() + kTallLift);
  rootTimeline = runSlotLayoutTimeline(kSlotRoot, root.get());
  if (rootTimeline) rootTimeline->gotoFrameAndPlay(0, kRootOpenEndFrame, false);

  panel = childBySlot(root.get(), kSlotPanel);
  field = childBySlot(panel.get(), kSlotField);
  // Finds the button, connects the member function to its touches and returns it. A slot without a
  // widget gives null and is left unconnected, so the callers check before using the button.
  const auto bind = [this](engine::Node* parent, int slot,
                           void (SceneJackpotDrop::*handler)(engine::Ref*, engine::ui::TouchEventType)) {
    auto* button = slotChild<engine::ui::Widget>(parent, slot);
    if (button != nullptr)
      button->addTouchEventListener(
          [this, handler](engine::Ref* s, engine::ui::TouchEventType t) { (this->*handler)(s, t); });
    return button;
  };
  closeButton = bind(panel.get(), kSlotClose, &SceneJackpotDrop::onCloseButton);
  if (closeButton && tall) closeButton->setPositionY(closeButton->getPositionY() + kTallLift);
  dropButton = bind(field.get(), kSlotDrop, &SceneJackpotDrop::onDropButton);
  if (dropButton) dropButton->setColor(engine::Color3B::WHITE);
  engine::Node* prices = childBySlot(panel.get(), kSlotPriceBox);
  coinPriceNode = childBySlot(prices, kSlotCoinPrice);
  freeDropNode = childBySlot(prices, kSlotFreePrice);
  if (freeDropNode) freeDropLabel = dynamic_cast<engine::ui::Text*>(freeDropNode->getChildByName("mub"));
  // The coin price is fixed and written once here; the number of free drops changes and is left to
  // showPrice.
  if (coinPriceNode) setNodeText(coinPriceNode->getChildByName("mub"), std::to_string(kDropPrice));

  cup = childBySlot(field.get(), kSlotCup);
  ball = childBySlot(field.get(), kSlotBall);
  pinLights = childBySlot(field.get(), kSlotPinLights);

  resultPanel = childBySlot(root.get(), kSlotResult);
  if (resultPanel) {
    resultPanel->setVisible(false);
    // Set from the constant, not moved from the layout's own position: 350.09, or 430.09 on a tall
    // screen.
    resultPanel->setPositionY(kResultY + (tall ? kTallLift : 0));
    engine::Node* prizes = childBySlot(resultPanel.get(), kSlotPrizeBox);
    // The icons success_1 to success_17 go to indexes 0 to 16; a missing one is kept as null, so
    // the numbering of the others does not shift.
    for (int k = 1; k <= kPrizeIcons; ++k)
      prizeIcons[static_cast<std::size_t>(k - 1)] =
          prizes != nullptr ? prizes->getChildByName("success_" + std::to_string(k)) : nullptr;
    resultLight = childBySlot(prizes, kSlotLight);
    resultRing = childBySlot(prizes, kSlotRing);
    resultLabel = slotText(prizes, kSlotResultLabel);
    resultButton = bind(resultPanel.get(), kSlotResultButton, &SceneJackpotDrop::onResultPanelTouch);
    // The button also serves as the dark backdrop: a translucent layer of its own size is put into
    // it. It starts disabled, so it takes no press while the result panel is hidden.
    if (resultButton) {
      const engine::Size size = resultButton->getContentSize();
      resultButton->addChild(engine::LayerColor::create(kResultDim, size.width, size.height));
      resultButton->setEnabled(false);
    }
  }
}

// Shows exactly one of the two prices: coins at 0 free drops, the free drop from 1 on. It must be
// called again after the number of free drops changes, as nothing here watches it.
void SceneJackpotDrop::showPrice() {
  const int freeDrops = getFreeDrops();
  setNodeText(freeDropLabel.get(), std::to_string(freeDrops));
  if (coinPriceNode) coinPriceNode->setVisible(freeDrops < 1);
  if (freeDropNode) freeDropNode->setVisible(freeDrops >= 1);
}

// Gives the nodes of the play field their bodies, then sets the cup, the spinner and the box
// moving. Only the ball stays dynamic; the other bodies go through attachStatic and move with the
// actions of their nodes.
void SceneJackpotDrop::buildBodies() {
  if (field == nullptr) {
    ENGINE_LOG_WARN("jackpot: the board has no play field; no ball can drop");
    return;
  }
  if (ball) {
    // The circle is 90% of the picture's half width, so a ball 40 wide gets a radius of 18. The
    // lower bound of 1 below keeps a node without a size from making an empty circle.
    const float radius = ball->getContentSize().width * 0.5f * 0.9f;
    ballBody = engine::PhysicsBody::createCircle(std::max(radius, 1.0f));
    setUpBody(ballBody, kBallBounce);
    ballBody->setDensity(kBallDensity);
    ballBody->setMass(kBallMass);
    // Without this the ball would start to fall as soon as the board is open.
    ballBody->setGravityEnable(false);
    ballBody->setRotationEnable(false);
    ball->setTag(kTagBall);
    engine::setPhysicsBody(ball.get(), ballBody);
  } else {
    ENGINE_LOG_WARN("jackpot: the board has no ball; no ball can drop");
  }

  engine::Node* pins = field->getChildByName("dot");
  // Each pin gets its number as its tag, and its light in pinLights carries the same number in its
  // name, so one number leads to both.
  for (int k = 1; k <= kPins; ++k) {
    engine::Node* pin = pins != nullptr ? pins->getChildByName("dot_" + std::to_string(k)) : nullptr;
    // Skipped before attachStatic, because the radius needs the node; a missing pin is therefore
    // not logged.
    if (pin == nullptr) continue;
    // Only 60% of the half width, a smaller share than the ball's: a pin 20 wide gets a radius of
    // 6.
    const float radius = pin->getContentSize().width * 0.5f * 0.6f;
    attachStatic(pin, engine::PhysicsBody::createCircle(std::max(radius, 1.0f)), k, kBounce, "pin");
  }
  // The paddles are looked up inside the spinner, so turning the spinner below carries both bodies
  // along.
  engine::Node* spinner = childBySlot(field.get(), kSlotSpinner);
  attachStatic(childBySlot(spinner, kSlotPaddleLeft), engine::PhysicsBody::createEdgePolygon(kPaddle, {}, kEdgeBorder),
               kTagPaddleLeft, kBounce, "left paddle");
  attachStatic(childBySlot(spinner, kSlotPaddleRight), engine::PhysicsBody::createEdgePolygon(kPaddle, {}, kEdgeBorder),
               kTagPaddleRight, kBounce, "right paddle");
  engine::Node* box = childBySlot(field.get(), kSlotBox);
  if (box != nullptr) {
    const engine::Size size = box->getContentSize();
    // The body is 90% of the picture in both directions, so the ball has to overlap the edge a
    // little before it bounces.
    attachStatic(box, engine::PhysicsBody::createEdgeBox({size.width * 0.9f, size.height * 0.9f}, {}, kEdgeBorder),
                 kTagBox, kBounce, "spinning box");
  }
  attachStatic(childBySlot(field.get(), kSlotBar), engine::PhysicsBody::createEdgeChain(kBar, {}, 1), kTagBar, kBounce,
               "bar");
  if (engine::Node* block = childBySlot(field.get(), kSlotBlock))
    attachStatic(block, engine::PhysicsBody::createBox(block->getContentSize()), kTagBlock, kBounce, "block");
  attachStatic(childBySlot(field.get(), kSlotWallRight),
               engine::PhysicsBody::createEdgeChain(kWall, {}, kEdgeBorder, {150, 72}), kTagWallRight, kBounce,
               "right wall");
  attachStatic(childBySlot(field.get(), kSlotWallLeft),
               engine::PhysicsBody::createEdgeChain(kWall, {}, kEdgeBorder, {-150, 72}), kTagWallLeft, kBounce,
               "left wall");
  // The panels are numbered from 1 and the table from 0: k 5 is panel_6, the first mirrored one.
  for (std::size_t k = 0; k < kSlotWalls.size(); ++k) {
    engine::Node* slotPanel = field->getChildByName("panel_" + std::to_string(k + 1));
    attachStatic(
        childBySlot(slotPanel, kSlotSlotWall),
        engine::PhysicsBody::createEdgeChain(slotWallPoints(kSlotWalls[k]), {}, kEdgeBorder, kSlotWalls[k].offset),
        engine::kInvalidTag, kBounce, "slot wall");
  }
  if (cup) {
    // The body belongs to a node inside the cup and travels with it. A restitution of 0, unlike
    // the 0.8 of the other fixed bodies, keeps the cup from adding bounce.
    attachStatic(childBySlot(cup.get(), kSlotBox), engine::PhysicsBody::createEdgeChain(kCupEdge, {}, kEdgeBorder),
                 kTagCup, 0, "cup");
    // Has to be set before the moves start: they are relative, so another starting point would
    // shift the whole path.
    cup->setPosition(kCupStart);
    cup->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kCupSeconds, {kCupTravel, 0}), engine::MoveBy::create(kCupSeconds, {-kCupTravel, 0}))));
    lastCupX = cup->getPositionX();
  }
  if (spinner != nullptr) {
    // Half a turn and the same half turn back, so each round of 7 s ends at the angle it began
    // with and the angle does not grow over time.
    spinner->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseCubicInOut::create(engine::RotateBy::create(kSpinnerSeconds, kSpinnerTurn)),
        engine::EaseCubicInOut::create(engine::RotateBy::create(kSpinnerSeconds, -kSpinnerTurn)))));
  }
  if (box != nullptr) {
    // Two full turns one way in 4 s, then two back, slowing down at both ends.
    box->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::EaseSineInOut::create(engine::RotateBy::create(kBoxSeconds, kBoxTurn)),
                                 engine::EaseSineInOut::create(engine::RotateBy::create(kBoxSeconds, -kBoxTurn)))));
  }
  if (pinLights) {
    // The lights start dark, whatever the layout shows.
    for (int k = 1; k <= kPins; ++k) {
      if (engine::Node* light = pinLights->getChildByName("dot_" + std::to_string(k))) light->setVisible(false);
    }
  }
}

// Writes the localized texts only; the coin price and the number of free drops come from
// buildWidgets and showPrice.
void SceneJackpotDrop::refreshTexts() {
  // The same text goes to two labels with the same slot name, one in the cup and one in the
  // field's label box; only the parent tells them apart.
  setLocalizedText(slotText(cup.get(), kSlotFieldLabel), 319);
  setLocalizedText(slotText(childBySlot(field.get(), kSlotFieldLabelBox), kSlotFieldLabel), 319);
  setLocalizedText(slotText(dropButton.get(), kSlotDropLabel), 320);
  setLocalizedText(slotText(coinPriceNode.get(), kSlotCoinPriceLabel), 321);
  setLocalizedText(slotText(freeDropNode.get(), kSlotFreePriceLabel), 322);
  setLocalizedText(resultLabel.get(), 323);
  if (engine::Node* titleBox = childBySlot(panel.get(), kSlotTitleBox))
    setLocalizedText(dynamic_cast<engine::ui::Text*>(titleBox->getChildByName("title")), 327);
  engine::Node* info = childBySlot(panel.get(), kSlotInfoBox);
  setLocalizedText(slotText(info, kSlotInfoTop), 328);
  setLocalizedTextLines(slotText(info, kSlotInfo), 329, 4);
  refreshGuestAndVideoTexts();
}
