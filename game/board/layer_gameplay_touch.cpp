// The cannon and aim nodes, the three touch phases on the board and the
// booster that arms a special ball.
#include <string>

#include "engine/core/touch.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/sprites/sprite.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/guide/layer_guide_hand.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_shots_counter.h"
#include "game/play/play_nodes.h"

namespace {

// Builds the cannon and the hidden parts of the aim line once, then steers them by touch. A press
// refreshes the reach marks and the line's colour and draws the line, a move redraws it, and a
// release either swaps the shooter bubbles or shoots. Aim vectors are measured from shooter slot
// 0, the same point the cannon is placed on. Once goalReached is set, touches and boosters do
// nothing more here.
constexpr int kSlotCannon = 358;
constexpr int kSlotAimPiece = 360;
constexpr int kSlotAimEnd = 370;
constexpr int kSlotCannonTop = 376;
constexpr int kSlotFireBallMarker = 377;
constexpr int kSlotPicture = 105;
constexpr int kSlotPieceBody = 323;
constexpr int kSlotPieceInner = 90;
constexpr int kSlotPieceLeft = 365;
constexpr int kSlotPieceRight = 368;
constexpr int kSlotEndLeft = 372;
constexpr int kSlotEndRight = 374;
constexpr const char* kLandingMarkerFrame = "begin/moscow/poss_boating.png";
constexpr const char* kGlowPrefix = "Node0";
constexpr int kGlowCount = 6;
constexpr int kAimRootZ = 6;
constexpr float kCannonScale = 0.75f;
constexpr int kPieceFirstFrame = 121;
constexpr int kEndFrame = 120;
constexpr int kFireMarkerLastFrame = 90;
// The pieces and their ends shrink along the line.
constexpr float kPieceScales[] = {1.0f, 0.6f, 0.36f, 0.216f};
// One end is built per entry, each 0.7 times the one before, so the length of this list sets how
// many ends the line can have.
constexpr float kEndScales[] = {1.0f, 0.7f, 0.49f, 0.343f};
constexpr const char* kBoosterSound = "bd_hea_bee";
constexpr std::uint8_t kOpaque = 255;

// Gives null both when the slot has no child and when the child is not a sprite; keepSprite then
// drops it.
engine::Sprite* spriteBySlot(engine::Node* node, int slot) {
  return dynamic_cast<engine::Sprite*>(childBySlot(node, slot));
}

// The lists therefore hold no nulls, but after a missing sprite an index in them no longer matches
// the index of its segment.
void keepSprite(std::vector<engine::RefPtr<engine::Sprite>>& list, engine::Sprite* sprite) {
  if (sprite != nullptr) list.emplace_back(sprite);
}

// A layout with its own timeline, or null (a missing layout leaves the piece out).
engine::Node* createTimedLayout(int slot, engine::Timeline** timeline) {
  const std::string path = getNameById(slot);
  engine::Node* node = engine::LayoutReader::createNode(path);
  *timeline = nullptr;
  if (node == nullptr) return nullptr;
  *timeline = engine::LayoutReader::createTimeline(path);
  // The timeline is attached to the node before the caller starts or pauses it. A layout without a
  // timeline still returns its node, so callers test the two separately.
  if (*timeline != nullptr) (*timeline)->runOn(node);
  return node;
}

}  // namespace

void LayerGameplay::initShooter() {
  const engine::Vec2 mouth = shooterSlot(0);
  // The root has to exist before the loops below, which hang the pieces, the ends and both markers
  // from it.
  aimRoot = engine::Node::create();
  (bubbleLayer != nullptr ? bubbleLayer.get() : static_cast<engine::Node*>(this))->addChild(aimRoot.get(), kAimRootZ);
  aimRoot->setVisible(false);

  cannonNode = engine::LayoutReader::createNode(getNameById(kSlotCannon));
  if (cannonNode != nullptr) {
    cannonNode->setPosition(mouth);
    cannonNode->setScale(kCannonScale);
    addChild(cannonNode.get());
  }
  aimHeadSprite = spriteBySlot(cannonNode.get(), kSlotPicture);

  // The line's pieces and ends hang from the aim root, so hiding it takes the whole line away.
  aimSpritesA.clear();
  aimSpritesB.clear();
  aimSegments.clear();
  for (float scale : kPieceScales) {
    engine::Timeline* timeline = nullptr;
    engine::Node* piece = createTimedLayout(kSlotAimPiece, &timeline);
    // A missing layout shortens aimSegments instead of leaving a null in it, so code that walks
    // the list must use its size and not assume four.
    if (piece == nullptr) continue;
    // Pieces keep running from frame 121 to their last frame, whereas the ends below are held
    // still on frame 120.
    if (timeline != nullptr) timeline->play(kPieceFirstFrame, timeline->getDuration(), true);
    piece->setScale(scale);
    aimRoot->addChild(piece);
    aimSegments.emplace_back(piece);
    engine::Node* body = childBySlot(piece, kSlotPieceBody);
    // Each piece gives one inner sprite to aimSpritesB and its left and right sprites to
    // aimSpritesA, so four complete pieces fill them with 4 and 8 entries.
    keepSprite(aimSpritesB, spriteBySlot(body, kSlotPieceInner));
    keepSprite(aimSpritesA, spriteBySlot(childBySlot(body, kSlotPieceLeft), kSlotPicture));
    keepSprite(aimSpritesA, spriteBySlot(childBySlot(body, kSlotPieceRight), kSlotPicture));
  }
  aimSpritesC.clear();
  aimSegmentEnds.clear();
  for (float scale : kEndScales) {
    engine::Timeline* timeline = nullptr;
    engine::Node* end = createTimedLayout(kSlotAimEnd, &timeline);
    if (end == nullptr) continue;
    if (timeline != nullptr) timeline->gotoFrameAndPause(kEndFrame);
    // Hidden one by one as well as through the root, so showing the aim root alone does not bring
    // the ends into view.
    end->setVisible(false);
    end->setScale(scale);
    aimRoot->addChild(end);
    aimSegmentEnds.emplace_back(end);
    keepSprite(aimSpritesC, spriteBySlot(childBySlot(end, kSlotEndLeft), kSlotPicture));
    keepSprite(aimSpritesC, spriteBySlot(childBySlot(end, kSlotEndRight), kSlotPicture));
  }

  cannonTopNode = engine::LayoutReader::createNode(getNameById(kSlotCannonTop));
  aimGlowNodes.clear();
  if (cannonTopNode != nullptr) {
    cannonTopNode->setPosition(mouth);
    cannonTopNode->setScale(kCannonScale);
    addChild(cannonTopNode.get());
    // The names run from Node01 to Node06. The prefix already holds the zero, so a count above 9
    // would look for Node010.
    for (int i = 1; i <= kGlowCount; ++i)
      if (engine::Node* glow = cannonTopNode->getChildByName(kGlowPrefix + std::to_string(i)))
        aimGlowNodes.emplace_back(glow);
  }
  // Only the first piece starts at the cannon's mouth; the others get no position here. The test
  // covers the case that no piece could be loaded.
  if (!aimSegments.empty()) aimSegments[0]->setPosition(mouth);

  landingMarker = engine::Sprite::createWithSpriteFrameName(kLandingMarkerFrame);
  if (landingMarker != nullptr) {
    landingMarker->setScale(bubbleScale);
    landingMarker->setVisible(false);
    aimRoot->addChild(landingMarker.get());
  }
  engine::Timeline* markerTimeline = nullptr;
  fireBallMarker = createTimedLayout(kSlotFireBallMarker, &markerTimeline);
  fireBallMarkerTimeline = markerTimeline;
  if (fireBallMarker != nullptr) {
    aimRoot->addChild(fireBallMarker.get());
    fireBallMarker->setScale(bubbleScale);
    fireBallMarker->setVisible(false);
    // The marker's animation runs from the start even though the marker is hidden, so showing it
    // needs no further call to start it.
    if (markerTimeline != nullptr) markerTimeline->play(0, kFireMarkerLastFrame, true);
  }
}

// Returns true even when the goal is reached and no aim is drawn; the later phases test
// goalReached for themselves.
bool LayerGameplay::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  if (goalReached) return true;
  hideLevel1Cursor();
  hideAimLevelCursor();
  setNodeShown(guideHand.get(), false);
  markReachableBubbles();
  updateAimLineColour();
  // Turns the touch into a direction from the shooter: a touch at (350, 500) with the shooter at
  // (300, 200) gives (50, 300).
  updateAimLine(touch->getLocation() - shooterSlot(0));
  return true;
}

// The goal can be reached between press and move, hence the repeated test. The reach marks and the
// colour stay as the press left them; only the line is drawn again.
void LayerGameplay::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
  if (goalReached) return;
  hideLevel1Cursor();
  hideAimLevelCursor();
  updateAimLine(touch->getLocation() - shooterSlot(0));
}

void LayerGameplay::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  if (goalReached) return;
  // A release on the shooter swaps and is no shot; the aim it drew goes.
  if (swapShooterBubbles(touch->getLocation() - shooterSlot(0)))
    updateAimLine({0, 0});
  else
    tryShoot();
  // Runs after a swap and after a shot alike, but not after the early return for a reached goal.
  if (levelMode == kModePark && parkTibboNode != nullptr) parkTibboNode->setOpacity(kOpaque);
}

// The shooter bubbles are only scaled to 0, not released, so they keep their slots and colours.
// The ball is armed before the booster bar and the line's colour are refreshed.
void LayerGameplay::useBooster(int index, bool bought) {
  if (goalReached) return;
  playSound(kBoosterSound, false);
  if (specialBallLayer != nullptr) specialBallLayer->armSpecialBall(index, bought);
  // The special ball takes the shooter bubbles' place until it is shot or taken out.
  for (engine::RefPtr<Bubble>& bubble : shooterBubbles)
    if (bubble != nullptr) bubble->setScale(0);
  if (shotsCounter != nullptr) shotsCounter->showCount(false);
  if (hud != nullptr) hud->refreshBoosterBar();
  updateCrownColours(visibleRowLimit + kCrownRowsBeyondVisible);
  updateAimLineColour();
}
