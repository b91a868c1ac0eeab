// The bubble base: starting values, the per-frame placement of the top-layer
// animations, the predicates the boards ask and the state operations.
#include "game/bubbles/bubble.h"

#include <cstdio>

#include "engine/actions/actions.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/name_table.h"

// Keeps a board bubble's decoration states and answers the boards' questions about colour,
// protection and reachability from them. Colour questions go through color(), which returns None
// when a decoration hides the colour; the matching predicates add the phantom rule and the second
// colour on top of it. init must run before any predicate or operation is used, because the member
// initialisers of 0 are not the resting values of several states. The state operations store the
// new state first and only then drive the animation, so the predicates answer for the new state at
// once, even when no overlay exists to show it.
engine::Node* Bubble::nodeTopRoot = nullptr;
engine::Node* Bubble::nodeBottomRoot = nullptr;
int Bubble::bubbleSet = 0;

namespace {

constexpr int kStateHidesColour = 2;  // rope, tibbo, cover and phantom state 2
constexpr int kTibboFacingFirst = 1;
// Equal to kStateHidesColour, so a tibbo in this facing makes color() return None and turning it
// round brings the colour back.
constexpr int kTibboFacingSecond = 2;
constexpr float kNotMarked = -1.0f;
constexpr int kConnected = 1;

constexpr float kPhantomFadeSeconds = 0.33f;
constexpr std::uint8_t kPhantomSolidOpacity = 255;
constexpr std::uint8_t kPhantomFadedOpacity = 100;
constexpr float kShieldTurnSeconds = 0.33f;
constexpr int kShieldStepDegrees = 60;
constexpr float kTibboTurnQueueDelay = 0.266667f;

bool hidesColour(int state) { return state == kStateHidesColour; }

}  // namespace

Bubble::Bubble() = default;

Bubble::~Bubble() {
  // The top-layer animations live under the board's top layer, not under the bubble.
  for (engine::RefPtr<engine::SkeletonAnimation>* animation :
       {&flyAnimation, &snowMonsterAnimation, &octopusAnimation}) {
    if (*animation) (*animation)->removeFromParent();
    *animation = nullptr;
  }
}

bool Bubble::init() {
  // When the node's own init fails, the fields keep their member initialisers and the caller gets
  // false.
  if (!engine::Node::init()) return false;
  phantomState = kNoDecoration;
  ropeState = kNoDecoration;
  alienState = 0;
  ironChainCode = kNoDecoration;
  helmetState = kNoDecoration;
  vineChainCode = kNoDecoration;
  movesChange = kNoMovesChange;
  shieldAngle = kNoDecoration;
  glowwormCount = 0;
  tibboState = kNoDecoration;
  inked = false;
  // The member initialiser of 0 would count as marked, since a delay of 0 or more means removal is
  // pending; the start value has to be below 0.
  markDelay = kNotMarked;
  jarChargeMarker = kNoDecoration;
  coverState = kNoDecoration;
  shieldStep = 0;
  markType = 0;
  connectState = kConnected;
  reachState = 0;
  // This virtual call belongs in init: made from the constructor, it would reach the base version
  // and ignore a kind's override.
  if (carriesTopLayerAnimations()) scheduleUpdate();
  return true;
}

void Bubble::update(float) {
  const engine::Vec2 offset = overlayNode ? overlayNode->getPosition() : engine::Vec2();
  // The overlay's position is in the bubble's own space, so it is scaled before it is added. At
  // (100, 200) with scale 0.5 and an overlay offset of (10, -4), the animations go to (105, 198).
  // The bubble's rotation is not taken into account, and the result fits only a layer that shares
  // the coordinates of the bubble's parent.
  const engine::Vec2 place(getPositionX() + offset.x * getScaleX(), getPositionY() + offset.y * getScaleY());
  for (engine::SkeletonAnimation* animation : {flyAnimation.get(), snowMonsterAnimation.get(), octopusAnimation.get()})
    if (animation != nullptr) animation->setPosition(place);
}

void Bubble::describe(std::string& out) const {
  // Large enough for the longest text: 17 fixed characters, up to 11 for each of the three 32-bit
  // numbers and the terminator make 51.
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, " kind=%d colour=%d z=%d", kind, static_cast<int>(color()), getLocalZOrder());
  out += buffer;
  engine::Node::describe(out);
}

// --- Colours and matching ----------------------------------------------------

BubbleColors Bubble::color() const {
  // Comes before the tests by kind, so a hiding rope, tibbo or cover also blanks a rainbow, a big
  // bomb and the kinds that keep their own colour.
  if (hidesColour(ropeState) || hidesColour(tibboState) || hidesColour(coverState)) return BubbleColors::None;
  if (kind == static_cast<int>(BubbleTypes::BigBomb)) return BubbleColors::BigBomb;
  if (kind == static_cast<int>(BubbleTypes::Rainbow)) return BubbleColors::Rainbow;
  if (kindKeepsOwnColour(kind)) return keptColour();
  if (!kindReportsNormalColour(kind)) return BubbleColors::None;
  const NormalBubble* normal = asNormalBubble();
  if (normal == nullptr) return BubbleColors::None;
  // Chains and a closed helmet hide the colour of kind Normal only; other kinds that report a
  // normal colour go on to return it.
  if (kind == static_cast<int>(BubbleTypes::Normal)) {
    const bool closedHelmet = hasAttachment(BubbleAttachment::Helmet) && helmetState == kHelmetClosed;
    if (ironChainHidesColour(ironChainCode) || vineChainHidesColour(vineChainCode) || closedHelmet)
      return BubbleColors::None;
  }
  return normal->colour;
}

// A faded phantom matches nothing, although color() still reports its colour.
BubbleColors Bubble::matchingColour() const {
  if (kind == static_cast<int>(BubbleTypes::Normal) && phantomState == kPhantomFaded) return BubbleColors::None;
  return color();
}

BubbleColors Bubble::matchingSecondColour() const {
  const NormalBubble* normal = asNormalBubble();
  if (kind != static_cast<int>(BubbleTypes::Normal) || normal == nullptr) return BubbleColors::None;
  // Chains and the helmet are not looked at here, unlike in color(); hasSameColour tests the
  // closed helmet itself before it asks for the second colour.
  if (hidesColour(ropeState) || hidesColour(tibboState) || hidesColour(coverState) || hidesColour(phantomState))
    return BubbleColors::None;
  return normal->secondColour;
}

bool Bubble::hasProtectingDecoration() const {
  return ropeState == kRopeStateSecond || hasAttachment(BubbleAttachment::Ice) ||
         hasAttachment(BubbleAttachment::Dirt) || hasAttachment(BubbleAttachment::BeeCell) ||
         hasAttachment(BubbleAttachment::BeeCellCore) || hasAttachment(BubbleAttachment::AlienMonster);
}

// "No colour" is not a colour: a colourless bubble never matches colour 0.
bool Bubble::matchesColour(BubbleColors colour, bool cloudFlag, bool protectFlag) const {
  if (isEmpty() || colour == BubbleColors::None) return false;
  const BubbleColors second = matchingSecondColour();
  const bool byColour = (second != BubbleColors::None && second == colour) || colour == matchingColour();
  if (!byColour) return false;
  // The cloud decides before the other protections: a bubble with both cloud and ice matches when
  // cloudFlag is false, even if protectFlag is true.
  if (hasAttachment(BubbleAttachment::Cloud)) return !cloudFlag;
  if (hasProtectingDecoration()) return !protectFlag;
  return true;
}

bool Bubble::hasSameColour(const Bubble* other, bool cloudFlag) const {
  if (isEmpty() || other == nullptr) return false;
  const bool closedHelmet = hasAttachment(BubbleAttachment::Helmet) && helmetState == kHelmetClosed;
  const BubbleColors main = matchingColour();
  const BubbleColors second = closedHelmet ? BubbleColors::None : matchingSecondColour();
  // The other bubble's colour comes from color(), which ignores the phantom state, while this
  // bubble's comes from matchingColour(). The two sides are therefore not interchangeable, and the
  // attachments tested at the end are this bubble's alone.
  const BubbleColors otherMain = other->color();
  // As in matchesColour: no colour matches nothing, so two colourless bubbles never pair.
  auto same = [](BubbleColors a, BubbleColors b) { return a != BubbleColors::None && a == b; };
  bool match = same(main, otherMain) || same(second, otherMain);
  const NormalBubble* otherNormal = other->asNormalBubble();
  // The second pass tries the other bubble's second colour. With colours 1 and 4 here and 2 and 4
  // there, the first pass compares 1 and 4 with 2 and fails; this one finds 4 on both sides.
  if (!match && !closedHelmet && other->kind == static_cast<int>(BubbleTypes::Normal) && otherNormal != nullptr) {
    const bool otherHidden =
        hidesColour(other->ropeState) || hidesColour(other->tibboState) || hidesColour(other->coverState);
    const BubbleColors otherSecond = otherHidden ? BubbleColors::None : otherNormal->secondColour;
    match = same(otherSecond, main) || same(otherSecond, second);
  }
  if (!match) return false;
  if (hasAttachment(BubbleAttachment::Cloud)) return !cloudFlag;
  return !hasAttachment(BubbleAttachment::Ice) && !hasAttachment(BubbleAttachment::Dirt);
}

// --- Kind and decoration predicates ------------------------------------------

bool Bubble::isEmpty() const { return kind == static_cast<int>(BubbleTypes::Empty); }

bool Bubble::isSolidNormal() const {
  return kind == static_cast<int>(BubbleTypes::Normal) && phantomState != kPhantomFaded;
}

bool Bubble::hasGem() const {
  return kind == static_cast<int>(BubbleTypes::Normal) && hasAttachment(BubbleAttachment::Gem);
}

bool Bubble::hasCode() const { return hasAttachment(BubbleAttachment::Glowworms); }

bool Bubble::affectsNeighbours() const { return kindAffectsNeighbours(kind); }

// Narrower than isProtected: dirt and an alien monster protect a bubble but do not block touch.
bool Bubble::isTouchBlocked() const {
  return ropeState == kRopeStateSecond || hasAttachment(BubbleAttachment::Ice) ||
         hasAttachment(BubbleAttachment::BeeCell) || hasAttachment(BubbleAttachment::BeeCellCore);
}

bool Bubble::isProtected() const { return hasProtectingDecoration(); }

bool Bubble::isRemovableByEffect() const {
  if (!kindRemovableByEffect(kind)) return false;
  // The chain and phantom tests hold for kind Normal only, whereas the bee cell attachments below
  // rule out a bubble of any kind.
  if (kind == static_cast<int>(BubbleTypes::Normal) &&
      (ironChainHidesColour(ironChainCode) || vineChainHidesColour(vineChainCode) || phantomState == kPhantomFaded))
    return false;
  return !hasAttachment(BubbleAttachment::BeeCell) && !hasAttachment(BubbleAttachment::BeeCellCore);
}

// A faded phantom counts as a target whatever its kind says, but the second rope state overrules
// both.
bool Bubble::isPathTarget() const {
  return ropeState != kRopeStateSecond && (kindIsPathTarget(kind) || phantomState == kPhantomFaded);
}

bool Bubble::isValidEndCell() const {
  return ropeState != kRopeStateSecond && (phantomState == kPhantomFaded || kindIsValidEndCell(kind));
}

// --- State operations ----------------------------------------------------------

void Bubble::setCoverState(int state) {
  coverState = state;
  // Refreshing after the state is stored lets refresh work from the new value, and the test below
  // then sees the timeline as refresh left it.
  refresh();
  if (!coverTimeline) return;
  if (state == kCoverSecondStage)
    coverTimeline->play(kCoverFirstStageFrame, kCoverSecondStageFrame, false);
  else if (state == kCoverFirstStage)
    coverTimeline->play(0, kCoverFirstStageFrame, false);
}

void Bubble::togglePhantom() {
  std::uint8_t opacity = 0;
  if (phantomState == kPhantomFaded) {
    phantomState = kPhantomSolid;
    opacity = kPhantomSolidOpacity;
  } else if (phantomState == kPhantomSolid) {
    phantomState = kPhantomFaded;
    opacity = kPhantomFadedOpacity;
  } else {
    // Any other state means the bubble is no phantom, and it stays that way.
    return;
  }
  NormalBubble* normal = asNormalBubble();
  // Only the look takes time: the predicates already treat the bubble as faded or solid while the
  // sprite is still fading.
  if (normal != nullptr && normal->colourSprite)
    normal->colourSprite->runAction(engine::FadeTo::create(kPhantomFadeSeconds, opacity));
}

void Bubble::rotateShield() {
  if (shieldAngle < 0) return;
  // Adding 360 keeps the remainder from going negative, as C++ gives it the sign of the dividend.
  // From angle 0 with step -1 the sum is 300, so the angle is 300; a stored -60 would read as no
  // shield at the next call. A step of 0 leaves the angle alone.
  shieldAngle = (shieldAngle + shieldStep * kShieldStepDegrees + 360) % 360;
  if (!overlayNode) return;
  engine::Node* shield = overlayNode->getChildByName(getNameById(kSlotShieldName));
  if (shield == nullptr) return;
  shield->runAction(
      engine::EaseSineOut::create(engine::RotateTo::create(kShieldTurnSeconds, static_cast<float>(shieldAngle))));
}

void Bubble::toggleTibboFacing() {
  const char* turn = nullptr;
  const char* idle = nullptr;
  if (tibboState == kTibboFacingSecond) {
    tibboState = kTibboFacingFirst;
    turn = "01";
    idle = "idle02";
  } else if (tibboState == kTibboFacingFirst) {
    tibboState = kTibboFacingSecond;
    turn = "02";
    idle = "idle01";
  } else {
    return;
  }
  if (!overlayNode) return;
  auto* tibbo = overlayNode->getChildByName<engine::SkeletonAnimation>(getNameById(kSlotRidingTibboName));
  if (tibbo == nullptr) return;
  tibbo->setAnimation(0, turn, false);
  // Queued on the same track as the turn, so the looping idle follows it rather than replacing it.
  tibbo->addAnimation(0, idle, true, kTibboTurnQueueDelay);
}
