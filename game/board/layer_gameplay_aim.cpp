// The aim line: the path of a shot traced in small steps with its wall and
// bounce-bubble reflections, the cell it lands in, the removal preview, and
// the drawing of the line and of its looks.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/node.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "engine/system/log.h"
#include "game/board/aim_skins.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/bounce_bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/play_nodes.h"

namespace {

// The aim's own value of 2 pi, kept for identical angles.
constexpr float kTwoPi = 6.283185f;
// The rotating board's top wall, lower on the 1280 design height.
constexpr float kRotatingTopWall = 1265.0f;
constexpr float kTallRotatingTopWall = 1425.0f;
// Board heights from this value up take the tall top wall: 1440 gives 1425, while 1439 still gives
// 1265.
constexpr float kTallDesignHeight = 1440.0f;
// Degrees to either side of straight up; the limit itself is already out of range, so exactly 65
// hides the aim.
constexpr float kMaxAimAngle = 65.0f;
constexpr engine::Vec2 kNoAimEnd{-1000, -100};
// The drawn length of a piece at a vertical scale of 1; a stretch of 180 is drawn at scale 0.5.
constexpr float kSegmentLength = 360.0f;
// Four pieces join five points, so a path with more bends is drawn only as far as its fifth point.
constexpr std::size_t kSegmentCount = 4;
constexpr std::uint8_t kParkFigureDimmed = 100;
constexpr std::uint8_t kOpaque = 255;
constexpr int kBeamKind = 42;
constexpr int kRotorKind = static_cast<int>(BubbleTypes::Rotor);
constexpr int kBounceKind = static_cast<int>(BubbleTypes::Bounce);
constexpr int kNormalKind = static_cast<int>(BubbleTypes::Normal);
constexpr int kIceBallShotKind = static_cast<int>(BubbleTypes::IceBallShot);
// Degrees from straight up, positive to the right.
float aimAngle(engine::Vec2 v) { return std::atan2(v.y, v.x) * -360.0f / kTwoPi + 90.0f; }

bool isNoCell(PlateIdx cell) { return cell == kNoCell; }

void setFrame(engine::Sprite* sprite, const char* frame) {
  if (sprite != nullptr) sprite->setSpriteFrame(frame);
}

// Every bubble shows its removal marker from its marks, rows from the last up.
void refreshEveryMarker(BoardState& board) {
  for (auto row = board.grid.rbegin(); row != board.grid.rend(); ++row)
    for (engine::RefPtr<Bubble>& bubble : *row)
      if (bubble) bubble->refreshMarker();
}

}  // namespace

// Must run after marks are set or cleared, or the markers on screen keep showing the previous
// preview.
void LayerGameplay::refreshAimHelpers() { refreshEveryMarker(*this); }

// An index outside the list, negative ones included, falls back to the cannon's position, so a
// shot has a starting point even when the list is empty.
engine::Vec2 LayerGameplay::shooterSlot(int i) const {
  if (i >= 0 && i < static_cast<int>(bottomBubblePoses.size())) return bottomBubblePoses[static_cast<std::size_t>(i)];
  return cannonPosition;
}

// Gathers the board's current state for the tracer and hands it the member fields that take the
// result. The previous path and landing cell are replaced, so read them only after this call.
void LayerGameplay::findAimPath(engine::Vec2 aim) {
  const GridView view = gridView();
  const ScreenCells cells(*this);
  const AimBoard board{.view = view,
                       .geometry = cells,
                       .start = shooterSlot(0),
                       .width = boardSize.width,
                       .topLine = topLinePosition().y,
                       .hasTopWall = levelMode == kModeRotating,
                       .topWall = boardSize.height >= kTallDesignHeight ? kTallRotatingTopWall : kRotatingTopWall,
                       .cellWidth = cellWidth,
                       .bouncersPresent = kindsOnBoard[kBounceKind] != 0,
                       .raysPresent = kindsOnBoard[kBeamKind] != 0,
                       .rotorsPresent = kindsOnBoard[kRotorKind] != 0,
                       .shooterIsNormal = true,
                       .armedBall = LayerCannonSpecialBall::armedBall()};
  traceAimPath(kPlayAimPath, board, aim,
               AimPath{aimPoints, aimPointsToLeaf, aimEndPoint, landingCell, firstLeafCell, aimLeftBoard});
}

// Turns the cannon, traces the path, marks what the shot would remove and then draws the line, in
// that order because each step uses the one before. Returns the preview's score, which is 0 when
// the aim is out of range.
int LayerGameplay::updateAimLine(engine::Vec2 aim) {
  // With x at zero the angle comes out as 0, so a sideways aim can't push this ball past the angle
  // limit; y must still be positive.
  if (LayerCannonSpecialBall::isBirdBall()) aim.x = 0;
  const float angle = aimAngle(aim);
  if (aim.y <= 0 || std::fabs(angle) >= kMaxAimAngle) {
    // Everything the last trace left is reset, so no later reader finds an old landing cell. The
    // cannon isn't turned on this path and keeps its last rotation.
    aimEndPoint = kNoAimEnd;
    landingCell = kNoCell;
    firstLeafCell = kNoCell;
    aimPoints.clear();
    aimPointsToLeaf.clear();
    setNodeShown(aimRoot.get(), false);
    clearAllMarks();
    refreshAimHelpers();
    // The early return skips the opacity update at the end, so a figure dimmed by the previous aim
    // has to be restored here.
    if (levelMode == kModePark && parkTibboNode != nullptr) parkTibboNode->setOpacity(kOpaque);
    return 0;
  }
  // The cast drops the fraction toward zero, 12.9 becoming 12 and -12.9 becoming -12; the cannon
  // nodes take the exact angle.
  if (specialBallLayer != nullptr) specialBallLayer->setRotation(static_cast<float>(static_cast<int>(angle)));
  if (!aimSegments.empty() && aimSegments[0] != nullptr) aimSegments[0]->setRotation(angle);
  if (cannonNode != nullptr) cannonNode->setRotation(angle);
  if (cannonTopNode != nullptr) cannonTopNode->setRotation(angle);
  setNodeShown(aimRoot.get(), true);
  findAimPath(aim);
  Bubble* landing = bubbleAt(landingCell);

  int score = 0;
  const bool armed = LayerCannonSpecialBall::isArmed();
  // Both markers start hidden because only some branches show one; otherwise a marker would linger
  // after the ball changes.
  setNodeShown(landingMarker.get(), false);
  setNodeShown(fireBallMarker.get(), false);
  auto showOnLanding = [this](engine::Node* marker) {
    if (marker == nullptr) return;
    marker->setVisible(true);
    marker->setPosition(cellToPosition(landingCell));
  };
  // Special balls are tested first, as a leaf cell counts only for an unarmed shot. Old marks are
  // cleared before new ones are set, since the rainbow's spread, for one, skips bubbles that
  // already hold an earlier delay.
  if (LayerCannonSpecialBall::isBlueBall()) {
    clearAllMarks();
    markBlueBallLine(angle);
  } else if (LayerCannonSpecialBall::isRainbowBall()) {
    showOnLanding(landingMarker.get());
    clearAllMarks();
    markRainbowArea(landingCell, 0);
    onShotLanded(nullptr, landingCell, false);
  } else if (LayerCannonSpecialBall::isWaterBall()) {
    clearAllMarks();
    markKind7Area(landingCell, 0);
    onShotLanded(nullptr, landingCell, false);
  } else if (LayerCannonSpecialBall::isBirdBall()) {
    clearAllMarks();
    markBottomRowArea();
  } else if (LayerCannonSpecialBall::isFireBall()) {
    showOnLanding(fireBallMarker.get());
    clearAllMarks();
    markKind4Area(landingCell, 0);
  } else if (LayerCannonSpecialBall::isMagicBall()) {
    clearAllMarks();
    markColourWave(landingCell);
  } else if (LayerCannonSpecialBall::isGreenBall()) {
    clearAllMarks();
    markPropArea(landingCell, 0);
  } else if (!armed && !isNoCell(firstLeafCell)) {
    // A shot that meets a leaf cell previews no removal, and its line is drawn from the points to
    // the leaf instead.
    clearAllMarks();
  } else if (landing != nullptr && !shooterBubbles.empty() && shooterBubbles[0] != nullptr) {
    Bubble* shooter = shooterBubbles[0].get();
    if (shooter->kind == kNormalKind || shooter->kind == kIceBallShotKind) showOnLanding(landingMarker.get());
    clearAllMarks();
    const int group = findColourGroup(landingCell, shooter->color(), 3, 0, true);
    const int contacts = onShotLanded(shooter, landingCell, false);
    // A group of 4 with 1 contact scores 4 + 3 * 1 = 7. A group of 2 without contacts loses its
    // marks below but still returns 2.
    score = group + 3 * contacts;
    // Nothing would go: the preview shows no marks.
    if (contacts == 0 && group <= 2) clearAllMarks();
  }
  refreshAimHelpers();

  // All pieces are hidden first, since a path with fewer bends than the last would leave old
  // pieces on screen.
  for (std::size_t i = 0; i < kSegmentCount; ++i) {
    if (i < aimSegments.size()) setNodeShown(aimSegments[i].get(), false);
    if (i < aimSegmentEnds.size()) setNodeShown(aimSegmentEnds[i].get(), false);
  }
  const std::vector<engine::Vec2>& points = !isNoCell(firstLeafCell) && !armed ? aimPointsToLeaf : aimPoints;
  // The empty test keeps the unsigned size() - 1 from wrapping round. One point gives no piece,
  // three give two, and six are cut to four.
  const std::size_t pieces = points.empty() ? 0 : std::min(points.size() - 1, kSegmentCount);
  for (std::size_t i = 0; i < pieces; ++i) {
    const engine::Vec2 from = points[i];
    const engine::Vec2 to = points[i + 1];
    if (i < aimSegments.size() && aimSegments[i] != nullptr) {
      engine::Node* piece = aimSegments[i].get();
      piece->setRotation(aimAngle(to - from));
      piece->setScaleY(from.distance(to) / kSegmentLength);
      piece->setPosition(from);
      piece->setVisible(true);
    }
    if (i < aimSegmentEnds.size() && aimSegmentEnds[i] != nullptr) {
      aimSegmentEnds[i]->setPosition(to);
      aimSegmentEnds[i]->setVisible(true);
    }
  }
  if (levelMode == kModePark && parkTibboNode != nullptr)
    parkTibboNode->setOpacity(landingCell == parkTarget ? kParkFigureDimmed : kOpaque);
  return score;
}

// An armed ball's look wins over the loaded bubble's colour. With neither, the glows are hidden
// and the sprites keep their previous frames.
void LayerGameplay::updateAimLineColour() {
  for (engine::RefPtr<engine::Node>& glow : aimGlowNodes) setNodeShown(glow.get(), false);
  const AimSkin* skin = armedBallAimSkin(LayerCannonSpecialBall::armedBall());
  if (skin == nullptr && !shooterBubbles.empty() && shooterBubbles[0] != nullptr) {
    const Bubble& shooter = *shooterBubbles[0];
    // This kind takes the blue look whatever its own colour says.
    skin = colourAimSkin(shooter.kind == kIceBallShotKind ? static_cast<int>(BubbleColors::Blue)
                                                          : static_cast<int>(shooter.color()));
  }
  if (skin == nullptr) return;
  setFrame(aimHeadSprite.get(), skin->head);
  for (engine::RefPtr<engine::Sprite>& sprite : aimSpritesA) setFrame(sprite.get(), skin->segment);
  for (engine::RefPtr<engine::Sprite>& sprite : aimSpritesB) setFrame(sprite.get(), skin->glow);
  for (engine::RefPtr<engine::Sprite>& sprite : aimSpritesC) setFrame(sprite.get(), skin->end);
  if (skin->colourNode < static_cast<int>(aimGlowNodes.size()))
    setNodeShown(aimGlowNodes[static_cast<std::size_t>(skin->colourNode)].get(), true);
}
