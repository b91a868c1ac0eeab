// The aim line: the path of a shot traced in small steps with its wall and
// bounce-bubble reflections, the cell it lands in, the removal preview, and
// the drawing of the line and of its looks.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/node.h"
#include "engine/sprites/sprite.h"
#include "engine/system/log.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/bounce_bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/play_nodes.h"

namespace {

// The aim's own values of 2 pi and pi, kept for identical paths.
constexpr float kTwoPi = 6.283185f;
constexpr float kPi = 3.1415925f;
constexpr float kStepLength = 5.0f;
// Steps wider than this are halved (both ways alike), so a steep aim cannot jump a cell.
constexpr float kMaxStepWidth = 10.0f;
constexpr int kMaxSteps = 1200;
constexpr float kWallMargin = 15.0f;
constexpr float kBottomEnd = -60.0f;
// The rotating board's top wall, lower on the 1280 design height.
constexpr float kRotatingTopWall = 1265.0f;
constexpr float kTallRotatingTopWall = 1425.0f;
constexpr float kTallDesignHeight = 1440.0f;
constexpr float kMaxAimAngle = 65.0f;
constexpr engine::Vec2 kNoAimEnd{-1000, -100};
constexpr engine::Vec2 kNoBouncePoint{-1, -1};
// A bounce bubble next to the path deflects it within this many cell widths.
constexpr float kDeflectorReach = 0.5f * 1.5f;
constexpr float kNudge = 5.0f;
constexpr float kSegmentLength = 360.0f;
constexpr std::size_t kSegmentCount = 4;
constexpr int kBeamSteps = 200;
constexpr std::uint8_t kParkFigureDimmed = 100;
constexpr std::uint8_t kOpaque = 255;
constexpr int kBeamKind = 42;
constexpr int kRotorKind = static_cast<int>(BubbleTypes::Rotor);
constexpr int kBounceKind = static_cast<int>(BubbleTypes::Bounce);
constexpr int kFragileKind = static_cast<int>(BubbleTypes::Fragile);
constexpr int kLeafKind = static_cast<int>(BubbleTypes::Leaf);
constexpr int kNormalKind = static_cast<int>(BubbleTypes::Normal);
constexpr int kIceBallShotKind = static_cast<int>(BubbleTypes::IceBallShot);
// Bounce codes with a way of their own.
constexpr int kCodeTurnBack = 23;
constexpr int kCodeDropDown = 34;
constexpr int kCodeSideways = 41;
constexpr int kCodeUpRight = 42;

// Beam directions in degrees.
constexpr int kBeamRight = 0;
constexpr int kBeamLeft = 180;
constexpr int kBeamUpLeft = 240;
constexpr int kBeamUpRight = 300;

float toDegrees(float y, float x) { return std::atan2(y, x) * 360.0f / kTwoPi; }

// Degrees from straight up, positive to the right.
float aimAngle(engine::Vec2 v) { return std::atan2(v.y, v.x) * -360.0f / kTwoPi + 90.0f; }

float tanDegrees(float e) { return std::tan(e / 360.0f * 2.0f * kPi); }

// Moves an angle off the values where the reflection would run straight along
// a wall or back into the bubble.
float nudge(float e) {
  if (std::fabs(e) < kNudge) e += e >= 0 ? kNudge : -kNudge;
  if (e > 360.0f - kNudge) e -= kNudge;
  if (std::fabs(std::fabs(e) - 180.0f) < kNudge) e += e < 180.0f ? -kNudge : kNudge;
  return e;
}

bool between(float low, float value, float high) { return low < value && value < high; }

bool isNoCell(PlateIdx cell) { return cell == kNoCell; }

PlateIdx beamStep(PlateIdx cell, int direction) {
  const bool odd = (cell.row & 1) != 0;
  switch (direction) {
    case kBeamRight:
      return {cell.column + 1, cell.row};
    case kBeamLeft:
      return {cell.column - 1, cell.row};
    case kBeamUpLeft:
      return {odd ? cell.column : cell.column - 1, cell.row - 1};
    case kBeamUpRight:
      return {odd ? cell.column + 1 : cell.column, cell.row - 1};
    default:
      return kNoCell;
  }
}

struct AimLook {
  const char* head;
  const char* a;
  const char* b;
  const char* c;
  int glow;
};
constexpr std::array<AimLook, 9> kLooks{{
    {"begin/placement/libr_animal.png", "begin/placement/libr_teapot.png", "begin/placement/libr_experience.png",
     "begin/placement/appe_connect.png", 0},
    {"begin/placement/libr_london.png", "begin/placement/libr_national.png", "begin/placement/libr_smtp.png",
     "begin/placement/appe_bondy.png", 1},
    {"begin/placement/libr_http.png", "begin/placement/libr_lifetime.png", "begin/placement/libr_deduction.png",
     "begin/placement/appe_missing.png", 2},
    {"begin/placement/libr_multicast.png", "begin/placement/libr_component.png", "begin/placement/libr_xml.png",
     "begin/placement/appe_default.png", 3},
    {"begin/placement/libr_simplifying.png", "begin/placement/libr_blackboard.png",
     "begin/placement/libr_impossible.png", "begin/placement/appe_teamwork.png", 4},
    {"begin/placement/libr_process.png", "begin/placement/libr_object.png", "begin/placement/libr_geography.png",
     "begin/placement/appe_egg.png", 5},
    {"begin/placement/libr_animal.png", "begin/placement/libr_there.png", "begin/placement/libr_queue.png",
     "begin/placement/appe_exam.png", 0},
    {"begin/placement/libr_london.png", "begin/placement/appe_database.png", "begin/placement/libr_dbms.png",
     "begin/placement/appe_canadian.png", 0},
    {"begin/placement/libr_multicast.png", "begin/placement/libr_annotation.png", "begin/placement/libr_revoke.png",
     "begin/placement/appe_cube.png", 3},
}};
constexpr int kNoLook = -1;
// The look of each colour 0..12 (index into kLooks).
constexpr std::array<int, 13> kColourLooks{kNoLook, 0, 1, 2, 3, 4, 5, 1, 3, kNoLook, 6, 7, 8};
constexpr int kLookFire = 6;
constexpr int kLookSpecial = 7;
constexpr int kLookBlue = 8;
constexpr int kLookGreen = 2;
constexpr int kLookWater = 3;

int lookOfArmedBall() {
  if (LayerCannonSpecialBall::isBlueBall()) return kLookBlue;
  if (LayerCannonSpecialBall::isRainbowBall()) return kLookSpecial;
  if (LayerCannonSpecialBall::isWaterBall()) return kLookWater;
  if (LayerCannonSpecialBall::isBirdBall()) return kLookSpecial;
  if (LayerCannonSpecialBall::isFireBall()) return kLookFire;
  if (LayerCannonSpecialBall::isMagicBall()) return kLookSpecial;
  if (LayerCannonSpecialBall::isGreenBall()) return kLookGreen;
  return kNoLook;
}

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

engine::Vec2 LayerGameplay::shooterSlot(int i) const {
  if (i >= 0 && i < static_cast<int>(bottomBubblePoses.size())) return bottomBubblePoses[static_cast<std::size_t>(i)];
  return cannonPosition;
}

void LayerGameplay::addAimPoint(engine::Vec2 point) {
  aimPoints.push_back(point);
  if (isNoCell(firstLeafCell)) aimPointsToLeaf.push_back(point);
}

bool LayerGameplay::stopAimAtWall(engine::Vec2& point) {
  if (!LayerCannonSpecialBall::isBlueBall()) return false;
  const float right = boardSize.width - kWallMargin;
  if (point.x >= right) {
    point.x = right;
  } else if (point.x <= kWallMargin) {
    point.x = kWallMargin;
  } else {
    return false;
  }
  addAimPoint(point);
  return true;
}

bool LayerGameplay::followBeam(Bubble* bubble, PlateIdx cell) {
  if (kindsOnBoard[kBeamKind] == 0) return false;
  auto* start = dynamic_cast<EmptyBubble*>(bubble);
  if (start == nullptr || start->beamMark < 0) return false;
  addAimPoint(cellToPosition(cell));
  landingCell = cell;
  int direction = start->beamMark;
  PlateIdx current = cell;
  for (int step = 0; step < kBeamSteps; ++step) {
    const PlateIdx next = beamStep(current, direction);
    if (!isValidCell(next)) break;
    auto* empty = dynamic_cast<EmptyBubble*>(bubbleAt(next));
    if (empty == nullptr) break;
    current = next;
    landingCell = next;
    if (empty->beamMark < 0 || empty->beamMark == direction) continue;
    // Two beams running against each other end the walk.
    if (empty->beamMark + direction == kBeamLeft) break;
    addAimPoint(cellToPosition(next));
    direction = empty->beamMark;
  }
  if (!(current == cell)) addAimPoint(cellToPosition(current));
  return true;
}

void LayerGameplay::findAimPath(engine::Vec2 aim) {
  aimEndPoint = {0, 0};
  const engine::Vec2 start = shooterSlot(0);
  aimPoints.assign(1, start);
  aimPointsToLeaf.assign(1, start);
  landingCell = kNoCell;
  firstLeafCell = kNoCell;
  aimLeftBoard = false;
  float ox = 0;
  float oy = 0;
  float sx = 1;
  float sy = 1;
  int lastTurn = -1;
  int missCount = 0;
  engine::Vec2 lastBounce = kNoBouncePoint;
  const float width = boardSize.width;
  const bool rotating = levelMode == kModeRotating;
  const float topWall = boardSize.height >= kTallDesignHeight ? kTallRotatingTopWall : kRotatingTopWall;
  const float topLine = topLinePosition().y;

  for (int step = 0; step < kMaxSteps; ++step) {
    float dx = aim.x / aim.y * kStepLength * sx;
    float dy = kStepLength * sy;
    // A level aim has no step to take.
    if (!std::isfinite(dx)) return;
    while (std::fabs(dx) > kMaxStepWidth) {
      dx *= 0.5f;
      dy *= 0.5f;
    }
    ox += dx;
    oy += dy;
    engine::Vec2 point{start.x + ox, start.y + oy};
    if (stopAimAtWall(point)) return;
    if (point.x >= width - kWallMargin || point.x <= kWallMargin) {
      point.x = point.x >= width - kWallMargin ? width - kWallMargin : kWallMargin;
      sx = -sx;
      ox = point.x - start.x;
      addAimPoint(point);
      lastTurn = -1;
      lastBounce = point;
      continue;
    }
    if (point.y < kBottomEnd) {
      aimEndPoint = point;
      addAimPoint(point);
      landingCell = positionToCell(point);
      aimLeftBoard = true;
      clearAllMarks();
      return;
    }
    const PlateIdx cell = positionToCell(point);
    Bubble* bubble = bubbleAt(cell);
    const bool shielded = kindsOnBoard[kRotorKind] != 0 && isShieldedByRotor(bubble);
    if (rotating) {
      if (point.y >= topWall) {
        point.y = topWall;
        sy = -sy;
        addAimPoint(point);
        lastTurn = -1;
        lastBounce = point;
        continue;
      }
    } else if (point.y >= topLine) {
      point.y = topLine;
      aimEndPoint = point;
      addAimPoint(point);
      if (bubble != nullptr && bubble->isValidEndCell() && !shielded) landingCell = cell;
      return;
    }
    if (!isValidCell(cell) || bubble == nullptr) continue;
    if (computeWallBounce(bubble, cell, aim, sy, sx, point, lastTurn, missCount, lastBounce)) return;
    if (followBeam(bubble, cell)) return;
    if (bubble->kind == kFragileKind || bubble->kind == kLeafKind) {
      if (bubble->hasAttachment(BubbleAttachment::Ice) || bubble->hasAttachment(BubbleAttachment::BeeCell) ||
          bubble->hasAttachment(BubbleAttachment::AlienMonster)) {
        aimEndPoint = point;
        aimPoints.push_back(point);
        return;
      }
      landingCell = cell;
      if (isNoCell(firstLeafCell) && bubble->kind == kLeafKind) {
        aimPointsToLeaf.push_back(point);
        firstLeafCell = cell;
      }
      continue;
    }
    if (bubble->isValidEndCell() && !shielded) {
      landingCell = cell;
      continue;
    }
    aimEndPoint = point;
    aimPoints.push_back(point);
    // These balls land on the bubble they hit, not in the free cell before it.
    if (LayerCannonSpecialBall::isWaterBall() || LayerCannonSpecialBall::isFireBall() ||
        LayerCannonSpecialBall::isMagicBall() || LayerCannonSpecialBall::isGreenBall())
      landingCell = cell;
    return;
  }
}

bool LayerGameplay::computeWallBounce(Bubble* hit, PlateIdx cell, engine::Vec2& aim, float& ySign, float& xSign,
                                      engine::Vec2 point, int& lastTurn, int& missCount, engine::Vec2 lastBounce) {
  if (kindsOnBoard[kBounceKind] == 0) return false;
  Bubble* deflector = hit->kind == kBounceKind ? hit : nullptr;
  if (deflector == nullptr) {
    float farthest = -1;
    for (const PlateIdx& neighbour : getNeighbours(cell)) {
      Bubble* candidate = bubbleAt(neighbour);
      if (candidate == nullptr || candidate->kind != kBounceKind) continue;
      const float d = cellToPosition(neighbour).distance(point);
      if (d < cellWidth * kDeflectorReach && d > farthest) {
        farthest = d;
        deflector = candidate;
      }
    }
  }
  if (deflector == nullptr) {
    // Two steps in a row without a deflector near forget the last one's turn.
    if (missCount++ >= 1) lastTurn = -1;
    return false;
  }
  const engine::Vec2 centre = deflector->getPosition();
  float beta = toDegrees(point.y - centre.y, point.x - centre.x);
  do {
    beta += 360.0f;
  } while (beta < 0);
  while (beta > 360.0f) beta -= 360.0f;

  if (LayerCannonSpecialBall::isBlueBall() || LayerCannonSpecialBall::isBirdBall()) {
    landingCell = cell;
    aimEndPoint = point;
    aimPoints.push_back(point);
    return true;
  }
  const int turn = deflector->overlayNode != nullptr ? static_cast<int>(std::lround(deflector->overlayNode->getRotation())) : 0;
  // A deflector reflects once while the path stays on it.
  if (turn == lastTurn) return false;
  lastTurn = turn;
  const auto* bounce = dynamic_cast<const BounceBubble*>(deflector);
  const int code = bounce != nullptr ? bounce->bounceCode : 0;
  const float travel = toDegrees(aim.y, aim.x * xSign);

  switch (turn) {
    case 60: {
      if (code == kCodeUpRight)
        ENGINE_LOG_INFO("\n\n%d agleBounce1####%d### angleToBounce1= %f", code, 1, static_cast<double>(beta));
      ENGINE_LOG_INFO("%d angleBounce1####%d### angleToBounce1= %f", code, 1, static_cast<double>(beta));
      if (code == kCodeUpRight && (beta < 10 || between(240, beta, 360))) {
        xSign = 1;
        aim = {50, 500};
        ySign = -1;
        addAimPoint(point);
        return false;
      }
      if (between(0, travel + 60, 90)) ySign = -1;
      float e = 240 - travel;
      if (e > 360) e -= 360;
      e = nudge(e);
      aim.x = aim.y / tanDegrees(e);
      if (between(90, beta, 260)) {
        xSign = 1;
        aim.x = -std::fabs(aim.x);
      }
      if (!(lastBounce == kNoBouncePoint) && lastBounce.x > centre.x) {
        xSign = 1;
        aim.x = beta < 120 || between(300, beta, 360) ? std::fabs(aim.x) : -std::fabs(aim.x);
      }
      addAimPoint(point);
      return false;
    }
    case -60: {
      float e = travel - 60;
      if (e < 0) e += 360;
      e = 360 - e;
      if (between(60, beta, 150)) {
        aim.y = std::fabs(aim.y);
        ySign = 1;
      }
      e += 60;
      if (e > 360) e -= 360;
      e = nudge(e);
      aim.x = aim.y / tanDegrees(e);
      if (code == kCodeDropDown && between(240, beta, 300)) {
        ySign = -1;
        aim = {50, 500};
      }
      if (between(90, beta, 150)) ySign = -ySign;
      if (between(60, beta, 240)) {
        xSign = 1;
        aim.x = -std::fabs(aim.x);
      }
      if (between(240, beta, 360) || between(0, beta, 70)) {
        xSign = 1;
        aim.x = std::fabs(aim.x);
      }
      if (!(lastBounce == kNoBouncePoint) && lastBounce.x > centre.x) {
        xSign = 1;
        aim.x = std::fabs(aim.x);
      }
      if (aim.x * xSign < 0)
        ENGINE_LOG_INFO("%d angleBounce1####%d### angleToBounce1= %f", code, 1, static_cast<double>(beta));
      addAimPoint(point);
      return false;
    }
    case 0:
      if (code == kCodeTurnBack && between(110, beta, 250)) {
        xSign = 1;
        aim = {-500, 50};
      } else if (code == kCodeSideways && (beta > 290 || beta < 70)) {
        xSign = 1;
        aim = {1000, 100};
      } else {
        ySign = -ySign;
      }
      addAimPoint(point);
      return false;
    default:
      missCount = 0;
      return false;
  }
}

int LayerGameplay::updateAimLine(engine::Vec2 aim) {
  if (LayerCannonSpecialBall::isBirdBall()) aim.x = 0;
  const float angle = aimAngle(aim);
  if (aim.y <= 0 || std::fabs(angle) >= kMaxAimAngle) {
    aimEndPoint = kNoAimEnd;
    landingCell = kNoCell;
    firstLeafCell = kNoCell;
    aimPoints.clear();
    aimPointsToLeaf.clear();
    setNodeShown(aimRoot.get(), false);
    clearAllMarks();
    refreshEveryMarker(*this);
    if (levelMode == kModePark && parkTibboNode != nullptr) parkTibboNode->setOpacity(kOpaque);
    return 0;
  }
  if (specialBallLayer != nullptr) specialBallLayer->setRotation(static_cast<float>(static_cast<int>(angle)));
  if (!aimSegments.empty() && aimSegments[0] != nullptr) aimSegments[0]->setRotation(angle);
  if (cannonNode != nullptr) cannonNode->setRotation(angle);
  if (cannonTopNode != nullptr) cannonTopNode->setRotation(angle);
  setNodeShown(aimRoot.get(), true);
  findAimPath(aim);
  Bubble* landing = bubbleAt(landingCell);

  int score = 0;
  const bool armed = LayerCannonSpecialBall::isArmed();
  setNodeShown(landingMarker.get(), false);
  setNodeShown(fireBallMarker.get(), false);
  auto showOnLanding = [this](engine::Node* marker) {
    if (marker == nullptr) return;
    marker->setVisible(true);
    marker->setPosition(cellToPosition(landingCell));
  };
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
    clearAllMarks();
  } else if (landing != nullptr && !shooterBubbles.empty() && shooterBubbles[0] != nullptr) {
    Bubble* shooter = shooterBubbles[0].get();
    if (shooter->kind == kNormalKind || shooter->kind == kIceBallShotKind) showOnLanding(landingMarker.get());
    clearAllMarks();
    const int group = findColourGroup(landingCell, shooter->color(), 3, 0, true);
    const int contacts = onShotLanded(shooter, landingCell, false);
    score = group + 3 * contacts;
    // Nothing would go: the preview shows no marks.
    if (contacts == 0 && group <= 2) clearAllMarks();
  }
  refreshEveryMarker(*this);

  for (std::size_t i = 0; i < kSegmentCount; ++i) {
    if (i < aimSegments.size()) setNodeShown(aimSegments[i].get(), false);
    if (i < aimSegmentEnds.size()) setNodeShown(aimSegmentEnds[i].get(), false);
  }
  const std::vector<engine::Vec2>& points = !isNoCell(firstLeafCell) && !armed ? aimPointsToLeaf : aimPoints;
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

void LayerGameplay::updateAimLineColour() {
  for (engine::RefPtr<engine::Node>& glow : aimGlowNodes) setNodeShown(glow.get(), false);
  int look = lookOfArmedBall();
  if (look == kNoLook && !shooterBubbles.empty() && shooterBubbles[0] != nullptr) {
    const Bubble& shooter = *shooterBubbles[0];
    const int colour = shooter.kind == kIceBallShotKind ? static_cast<int>(BubbleColors::Blue)
                                                        : static_cast<int>(shooter.color());
    if (colour >= 0 && colour < static_cast<int>(kColourLooks.size())) look = kColourLooks[static_cast<std::size_t>(colour)];
  }
  if (look == kNoLook) return;
  const AimLook& chosen = kLooks[static_cast<std::size_t>(look)];
  setFrame(aimHeadSprite.get(), chosen.head);
  for (engine::RefPtr<engine::Sprite>& sprite : aimSpritesA) setFrame(sprite.get(), chosen.a);
  for (engine::RefPtr<engine::Sprite>& sprite : aimSpritesB) setFrame(sprite.get(), chosen.b);
  for (engine::RefPtr<engine::Sprite>& sprite : aimSpritesC) setFrame(sprite.get(), chosen.c);
  if (chosen.glow < static_cast<int>(aimGlowNodes.size())) setNodeShown(aimGlowNodes[static_cast<std::size_t>(chosen.glow)].get(), true);
}
