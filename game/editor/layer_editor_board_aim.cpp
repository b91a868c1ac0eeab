// The editor board's touches and aim: a touch-down picks the cursor cell; the
// aim path is the shared trace with the editor's rule; the aim display draws
// it and previews what a shot would take; the automatic shot picks the best aim.
#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/core/touch.h"
#include "engine/sprites/sprite.h"
#include "engine/system/log.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "game/board/aim_skins.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/editor/layer_editor_board.h"
#include "game/guide/layer_guide_hand.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/play_nodes.h"

namespace {

// The aim's own value of 2 pi, kept for identical angles.
constexpr float kTwoPi = 6.283185f;
constexpr float kMaxAimAngle = 65.0f;
constexpr engine::Vec2 kNoAimEnd{-1000, -100};
// Divisor that turns a piece's length into its Y scale: a 180-point piece of the path is drawn at
// scale 0.5.
constexpr float kSegmentLength = 360.0f;
// Caps the drawn path as well as the nodes that are hidden and reused; a path of six pieces shows
// its first four.
constexpr std::size_t kSegmentCount = 4;
// The blue ball's columns are looked for from two left of the grid to one right of it.
constexpr int kBlueFirstColumn = -2;
constexpr float kNoMiss = 360.0f;
// The automatic shot: aims (x, 200) for x = -360, -358, ... 358.
constexpr float kAutoAimFirstX = -360;
constexpr float kAutoAimLastX = 358;
// Whole steps of 2 add up exactly in float, so the loop does end on 358: (358 + 360) / 2 + 1 = 360
// aims. The flattest, (-360, 200), leans about 60.9 degrees and so stays within kMaxAimAngle.
constexpr float kAutoAimStepX = 2;
constexpr float kAutoAimY = 200;
constexpr int kPromptScore = 2;

// Degrees from straight up, positive to the right.
float aimAngle(engine::Vec2 v) { return std::atan2(v.y, v.x) * -360.0f / kTwoPi + 90.0f; }

// Tests the plain rectangle: neither startLine nor the shorter odd rows count here, unlike a
// question about playable cells.
bool insideGrid(const LayerEditorBoard& board, PlateIdx cell) {
  return cell.column >= 0 && cell.column < board.columnCount && cell.row >= 0 && cell.row < board.rowCount;
}

void setFrame(engine::Sprite* sprite, const char* frame) {
  if (sprite != nullptr) sprite->setSpriteFrame(frame);
}

}  // namespace

// Hands the trace the board's own result members to fill. findAimPath returns nothing, so its
// callers read aimPathPoints, aimEndCell and passThroughCell afterwards.
AimPath LayerEditorBoard::aimPath() {
  return AimPath{aimPathPoints, passThroughPathPoints, aimEndPoint, aimEndCell, passThroughCell, aimPathLeavesBottom};
}

// --- Aim path -------------------------------------------------------------------------

void LayerEditorBoard::findAimPath(engine::Vec2 aim) {
  const GridView view = gridView();
  // A named local, so that the geometry outlives the trace call at the end.
  const BoardCells cells(*this);
  const AimBoard board{.view = view,
                       .geometry = cells,
                       .start = bottomBubblePoses[0],
                       .width = visibleSize.width,
                       .topLine = topEdge() - 3,
                       .hasTopWall = false,
                       .topWall = 0,
                       .cellWidth = cellSize,
                       .bouncersPresent = kindPresent[static_cast<std::size_t>(BubbleTypes::Bounce)] != 0,
                       .raysPresent = kindPresent[static_cast<std::size_t>(BubbleTypes::Toggle)] != 0,
                       .rotorsPresent = kindPresent[static_cast<std::size_t>(BubbleTypes::Rotor)] != 0,
                       .shooterIsNormal = getCurrentShooterKind() == static_cast<int>(BubbleTypes::Normal),
                       .armedBall = LayerCannonSpecialBall::armedBall()};
  traceAimPath(kEditorAimPath, board, aim, aimPath());
}

void LayerEditorBoard::markRayCells() {
  // Without rays on the board the marking is skipped. The leading :: below is needed because the
  // member of the same name would otherwise hide the shared function.
  if (kindPresent[static_cast<std::size_t>(BubbleTypes::Toggle)] == 0) return;
  ::markRayCells(gridView(), filledRowCount);
}

void LayerEditorBoard::computeReachability() {
  // Start, width and top line repeat the values findAimPath uses; change them together, or the
  // sweep and the trace will disagree about which cells a shot can reach.
  const ReachSweep sweep{bottomBubblePoses[0], visibleSize.width, topEdge() - 3};
  ::computeReachability(gridView(), BoardCells(*this), sweep);
}

// --- Touches ------------------------------------------------------------------------------

bool LayerEditorBoard::onTouchBegan(engine::Touch* touch, engine::Event*) {
  // Once the level is complete the touch is still claimed, but the cursor and the marks stay as
  // they are.
  if (levelCompleted) return true;
  if (guideHand) guideHand->setVisible(false);
  hideLevel1Cursor();
  hideLevel7Guide();
  clearAllMarks();
  const engine::Vec2 at = touch != nullptr ? touch->getLocation() : engine::Vec2{};
  const float scroll = boardScrollView ? boardScrollView->getInnerContainerPosition().y : 0;
  const int step = rowStep();
  if (step > 0 && cellSize > 0) {
    // Inverts the row layout, where a centre lies at cellSize / 2 + (rowCount - 1 - row) * step,
    // after taking out the scroll offset. The extra half step makes the truncating cast pick the
    // nearest row. With 10 rows, a cell size of 72, a step of 62 and no scroll, y = 98 gives 9 -
    // (98 - 36 - 31) / 62 = 8.5, hence row 8.
    const auto row = static_cast<std::int32_t>(static_cast<float>(rowCount - 1) -
                                               (at.y - scroll - cellSize / 2 - static_cast<float>(step / 2)) /
                                                   static_cast<float>(step));
    // Odd rows sit half a cell further right, so the row has to be known before the column. With a
    // cell size of 72, x = 80 is column 1 in an even row (78 / 72) but column 0 in an odd one (42
    // / 72).
    const float x = (row & 1) != 0 ? at.x - 2 - cellSize / 2 : at.x - 2;
    cursorCell = {static_cast<std::int32_t>(x / cellSize), row};
  }
  // A touch outside the playable cells still moves cursorCell; just the highlight is left out.
  if (isValidCell(cursorCell)) {
    if (Bubble* bubble = getBubbleAt(cursorCell)) {
      bubble->markDelay = 0;
      bubble->refresh();
    }
  }
  refreshBubbleLooks();
  return true;
}

// Moves only dismiss the guide hands of the first levels; no touch aims on this board.
void LayerEditorBoard::onTouchMoved(engine::Touch*, engine::Event*) {
  hideLevel1Cursor();
  hideLevel7Guide();
}

void LayerEditorBoard::onTouchEnded(engine::Touch*, engine::Event*) {}

// --- Aim display ---------------------------------------------------------------------------------

int LayerEditorBoard::updateAimLine(engine::Vec2 aim) {
  // Done before the angle is taken, so a sideways aim cannot push this ball past the angle limit:
  // (360, 100) would lean 74 degrees, but (0, 100) leans 0.
  if (LayerCannonSpecialBall::isBirdBall()) aim.x = 0;
  const float degrees = aimAngle(aim);
  if (aim.y <= 0 || std::fabs(degrees) >= kMaxAimAngle) {
    // The whole result of the previous trace is wiped, so nothing that runs later can follow an
    // old path.
    aimEndPoint = kNoAimEnd;
    aimEndCell = kNoCell;
    passThroughCell = kNoCell;
    aimPathPoints.clear();
    passThroughPathPoints.clear();
    if (shooterNode) shooterNode->setVisible(false);
    clearAllMarks();
    refreshBubbleLooks();
    return 0;
  }
  // The ball layer turns in whole degrees, cut towards zero (12.7 becomes 12), while the cannon
  // and its ring take the exact angle.
  if (specialBallLayer) specialBallLayer->setRotation(static_cast<float>(static_cast<int>(degrees)));
  if (!aimDotNodes.empty()) aimDotNodes[0]->setRotation(degrees);
  if (cannonNode) cannonNode->setRotation(degrees);
  if (cannonRingNode) cannonRingNode->setRotation(degrees);
  if (shooterNode) shooterNode->setVisible(true);
  findAimPath(aim);
  Bubble* target = insideGrid(*this, aimEndCell) ? getBubbleAt(aimEndCell) : nullptr;

  const auto showAt = [this](engine::Node* marker, bool shown) {
    if (marker == nullptr) return;
    marker->setVisible(shown);
    if (shown) marker->setPosition(cellToPosition(aimEndCell));
  };
  // Stays 0 for an armed ball and for a pass-through path, so the automatic shot, which needs at
  // least 1, does not fire in those cases.
  int score = 0;
  // The blue and rainbow balls have previews of their own and are asked for before the general
  // isArmed branch.
  if (LayerCannonSpecialBall::isBlueBall()) {
    showAt(targetMarkerSprite.get(), false);
    showAt(fireTargetMarker.get(), false);
    clearAllMarks();
    markBlueBallLine(degrees);
  } else if (LayerCannonSpecialBall::isRainbowBall()) {
    showAt(targetMarkerSprite.get(), true);
    showAt(fireTargetMarker.get(), false);
    clearAllMarks();
    // The marks were cleared once before the loop, so each colour's group adds to those already
    // found. A minimum of 1 lets even a single bubble count.
    for (int colour = 1; colour <= kLastPaintColour; ++colour)
      findColourGroup(aimEndCell, static_cast<BubbleColors>(colour), 1, 0, true);
    findColourGroup(aimEndCell, BubbleColors::Crown, 1, 0, false);
    onShotLanded(nullptr, aimEndCell, false);
  } else if (LayerCannonSpecialBall::isArmed()) {
    // The water, bird, fire, magic and green balls' areas come with the editor's special areas.
    showAt(targetMarkerSprite.get(), false);
    showAt(fireTargetMarker.get(), LayerCannonSpecialBall::isFireBall());
    clearAllMarks();
  } else if (!(passThroughCell == kNoCell)) {
    showAt(targetMarkerSprite.get(), false);
    showAt(fireTargetMarker.get(), false);
    clearAllMarks();
  } else {
    showAt(fireTargetMarker.get(), false);
    Bubble* current = shooterBubbles.empty() ? nullptr : shooterBubbles[0].get();
    if (target == nullptr || current == nullptr) {
      showAt(targetMarkerSprite.get(), false);
    } else {
      showAt(targetMarkerSprite.get(), isKind(current, BubbleTypes::Normal));
      clearAllMarks();
      const int group = findColourGroup(aimEndCell, current->color(), 3, 0, true);
      const int contacts = onShotLanded(current, aimEndCell, false);
      // The group is 0 or at least 3, and contacts runs from -2 to 1. Four bubbles with a special
      // set off score 4 + 3 = 7; no group and a bursting shot score -3, which the automatic shot
      // cannot choose.
      score = group + 3 * contacts;
      // A shot that would neither complete a group nor set anything off shows no highlight.
      if (group <= 2 && contacts == 0) clearAllMarks();
    }
  }
  // Refreshing walks the whole grid, so it is done when the end cell changes and not for every
  // small turn of the aim.
  if (!(aimEndCell == lastAimCell)) {
    lastAimCell = aimEndCell;
    refreshBubbleLooks();
  }

  // Everything is hidden first, otherwise pieces of an earlier, longer path would remain on
  // screen.
  for (std::size_t i = 0; i < kSegmentCount; ++i) {
    if (i < aimDotNodes.size()) aimDotNodes[i]->setVisible(false);
    if (i < aimEndNodes.size()) aimEndNodes[i]->setVisible(false);
  }
  // A plain shot's line is drawn along the pass-through points; an armed ball shows the full path.
  const bool cut = !(passThroughCell == kNoCell) && !LayerCannonSpecialBall::isArmed();
  const std::vector<engine::Vec2>& points = cut ? passThroughPathPoints : aimPathPoints;
  // The size check comes before the subtraction because size() is unsigned and 0 - 1 would wrap.
  // Three points make two pieces.
  const std::size_t pieces = points.size() < 2 ? 0 : std::min(points.size() - 1, kSegmentCount);
  for (std::size_t k = 0; k < pieces; ++k) {
    const engine::Vec2 from = points[k];
    const engine::Vec2 to = points[k + 1];
    if (k < aimDotNodes.size()) {
      engine::Node* piece = aimDotNodes[k].get();
      piece->setRotation(aimAngle(to - from));
      piece->setScaleY(from.distance(to) / kSegmentLength);
      piece->setPosition(from);
      piece->setVisible(true);
    }
    if (k < aimEndNodes.size()) {
      aimEndNodes[k]->setPosition(to);
      aimEndNodes[k]->setVisible(true);
    }
  }
  return score;
}

// Unlike a refused aim in updateAimLine, this keeps the traced path and its end cell.
void LayerEditorBoard::hideAimLine() {
  if (shooterNode) shooterNode->setVisible(false);
  clearAllMarks();
  refreshBubbleLooks();
}

void LayerEditorBoard::refreshBubbleLooks() {
  for (int row = rowCount - 1; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      Bubble* bubble = getBubbleAt(PlateIdx{column, row});
      if (bubble == nullptr) continue;
      auto* linked = dynamic_cast<LinkedBubble*>(bubble);
      if (linked == nullptr) {
        bubble->refresh();
        continue;
      }
      // Shifts the diagonal neighbours for odd rows: cell (3, 4) touches columns 2 and 3 in the
      // rows above and below, cell (3, 5) touches columns 3 and 4.
      const int o = row & 1;
      const PlateIdx around[6] = {{column - 1, row},     {column + 1, row},         {column + o - 1, row - 1},
                                  {column + o, row - 1}, {column + o - 1, row + 1}, {column + o, row + 1}};
      LinkedBubble::Links links{};
      // Each link flag belongs to the neighbour at the same index, so the order of the list above
      // must be kept: left, right, the two above, the two below.
      for (std::size_t i = 0; i < links.size(); ++i) links[i] = isKind(getBubbleAt(around[i]), BubbleTypes::Linked);
      linked->updateLinks(links);
      linked->attachEffectTo(linkNode.get());
    }
}

// The special bubbles the line meets go off with the editor's special areas, once they are built.
int LayerEditorBoard::markBlueBallLine(float degrees) {
  const engine::Vec2 s = bottomBubblePoses[0];
  const int step = rowStep();
  int marked = 0;
  for (int row = rowCount - 1; row >= 0; --row) {
    const float centreY = cellSize / 2 + static_cast<float>((rowCount - 1 - row) * step);
    // Rows are walked upwards, so the first one above the screen ends the search.
    if (centreY > visibleSize.height) break;
    const auto missOf = [&](int column) {
      const engine::Vec2 c = cellToPosition(PlateIdx{column, row});
      return std::fabs(degrees - aimAngle(c - s));
    };
    int first = 0;
    float firstMiss = kNoMiss;
    // Columns outside the grid compete too. Near an edge the closest one may be off the grid and
    // is dropped below, rather than a bubble the line misses being marked in its place.
    for (int column = kBlueFirstColumn; column <= columnCount; ++column)
      if (const float miss = missOf(column); miss < firstMiss) {
        firstMiss = miss;
        first = column;
      }
    int second = 0;
    float secondMiss = kNoMiss;
    // Runs one column further right than the first search; requiring a larger miss than the first
    // keeps the same column from being picked twice.
    for (int column = kBlueFirstColumn; column <= columnCount + 1; ++column)
      if (const float miss = missOf(column); miss > firstMiss && miss < secondMiss) {
        secondMiss = miss;
        second = column;
      }
    for (int column : {first, second}) {
      if (column < 0 || column >= columnCount) continue;
      Bubble* bubble = getBubbleAt(PlateIdx{column, row});
      if (bubble == nullptr || !bubble->isRemovableByEffect() || bubble->isEmpty()) continue;
      bubble->markDelay = 0;
      bubble->markType = MarkGroup;
      ++marked;
    }
  }
  return marked;
}

void LayerEditorBoard::updateAimLineColour() {
  for (engine::RefPtr<engine::Node>& node : cannonColourNodes)
    if (node) node->setVisible(false);
  // An armed ball's look takes precedence over the shooter's colour. With neither, the sprites
  // keep their frames and every colour node stays hidden.
  const AimSkin* skin = armedBallAimSkin(LayerCannonSpecialBall::armedBall());
  if (skin == nullptr) skin = colourAimSkin(static_cast<int>(getCurrentShooterColour()));
  if (skin == nullptr) return;
  setFrame(cannonColourSprite.get(), skin->head);
  for (engine::RefPtr<engine::Sprite>& sprite : aimDotSprites) setFrame(sprite.get(), skin->segment);
  for (engine::RefPtr<engine::Sprite>& sprite : aimDotGlowSprites) setFrame(sprite.get(), skin->glow);
  for (engine::RefPtr<engine::Sprite>& sprite : aimEndSprites) setFrame(sprite.get(), skin->end);
  if (skin->colourNode >= 0 && skin->colourNode < static_cast<int>(cannonColourNodes.size()))
    setNodeShown(cannonColourNodes[static_cast<std::size_t>(skin->colourNode)].get(), true);
}

void LayerEditorBoard::autoAimAndShoot() {
  // Makes the first aim that ends in a cell count as a change, so updateAimLine repaints the
  // bubbles.
  lastAimCell = kNoCell;
  // The snap relies on this sweep, so it has to run before the first aim is traced.
  computeReachability();
  updateAimLineColour();
  int best = 0;
  float bestX = 0;
  for (float x = kAutoAimFirstX; x <= kAutoAimLastX; x += kAutoAimStepX) {
    const int score = updateAimLine({x, kAutoAimY});
    // The strict comparison keeps the leftmost of equal aims, and starting from 0 rules out scores
    // of 0 or less.
    if (score > best) {
      best = score;
      bestX = x;
    }
    const PlateIdx end = positionToCell(aimEndPoint);
    const Bubble* there = insideGrid(*this, end) ? getBubbleAt(end) : nullptr;
    // A bubble in a net is worth a shot at once.
    if (there != nullptr && score >= kPromptScore && there->hasAttachment(BubbleAttachment::Net)) {
      updateAimLine({x, kAutoAimY});
      tryShoot();
      return;
    }
  }
  if (best < 1) return;
  // The loop left the path of its last aim, x = 358, behind. tryShoot fires along the latest path,
  // so the best aim is traced again first.
  updateAimLine({bestX, kAutoAimY});
  tryShoot();
}
