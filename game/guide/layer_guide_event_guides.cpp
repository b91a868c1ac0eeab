// The guide steps of the sales, the monthly pass and the merge game: each builds
// the overlay itself around its target and advances its counter before it shows.
#include <vector>

#include "engine/system/log.h"
#include "game/core/game_flags.h"
#include "game/events/timed/layer_monthly_pass.h"
#include "game/guide/guide_steps.h"
#include "game/guide/layer_guide.h"
#include "game/merge/scene_merge.h"
#include "game/shop/layer_treasure_express_sale.h"

namespace {

using CatcherPlace = LayerGuide::CatcherPlace;
using FingerPlace = LayerGuide::FingerPlace;
using Nudge = LayerGuide::Nudge;

constexpr const char* kTreasureTexts = "painter_treasure_express.csv";
constexpr engine::Vec2 kScreenCentre{640, 360};
constexpr engine::Vec2 kDesignCentre{360, 640};
constexpr engine::Vec2 kOrderItemPoint{102, 161};
// Scale for a catcher that should take a tap well away from the target too; at this size its exact
// position hardly matters.
constexpr float kCatchAnywhere = 100;
constexpr float kHighTarget = 640;

const GuideCounter kTreasureCounter = keyCounter("te_guide");
const GuideCounter kMonthlyCounter = keyCounter("monthly_guide");
const GuideCounter kMergeCounter = keyCounter("merge_guide");
// The order and build counters start in layer_guide_steps.cpp, where their first steps take them
// from 0 to 1; the steps here carry on from 1.
const GuideCounter kMergeOrderCounter = keyCounter("merge_order_guide");
const GuideCounter kMergeBuildCounter = keyCounter("merge_build_guide");

// The node's local (0, 0), which is its lower left corner whatever its anchor.
engine::Vec2 originInWorld(const engine::Node* node) { return node->convertToWorldSpace(engine::Vec2{}); }
// Half the content size taken through the node's transform, so the result is the middle at any
// anchor or scale: a 200 by 100 node converts its local (100, 50).
engine::Vec2 centreInWorld(const engine::Node* node) {
  const engine::Size& size = node->getContentSize();
  return node->convertToWorldSpace(engine::Vec2{size.width / 2, size.height / 2});
}

// With less than one second left, the sale steps are not due and te_guide stays where it is, so a
// hint can still come when time is left again.
bool treasureSaleRuns() { return LayerTreasureExpressSale::getSecondsLeft() >= 1; }

}  // namespace

int LayerGuide::tryShowTreasureExpressGuide(engine::Node* icon) {
  if (!advanceGuideCounter(*this, kTreasureCounter, 0, treasureSaleRuns(), icon)) return 0;
  const engine::Vec2 w = anchorInWorld(icon);
  // The finger's angle goes with the side it stands on: 90 to the right of the target, -90 to the
  // left, 0 above and 180 below. Change offset and angle together.
  showSelfBuilt(guideText({kTreasureTexts, 1}), 2, 360, CatcherPlace{1, w, 8}, FingerPlace{true, {w.x + 90, w.y}, 90},
                {icon}, Nudge::Set);
  return 1;
}

int LayerGuide::tryShowTreasureExpressGuideStep2(engine::Node* target) {
  if (!advanceGuideCounter(*this, kTreasureCounter, 1, treasureSaleRuns(), target)) return 0;
  const engine::Vec2 w = centreInWorld(target);
  showSelfBuilt(guideText({kTreasureTexts, 2}), 1, 350, CatcherPlace{1, w, 8}, FingerPlace{true, {w.x, w.y - 90}, 180},
                {target}, Nudge::Set);
  return 1;
}

int LayerGuide::tryShowTreasureExpressGuideStep3(engine::Node* target) {
  if (!advanceGuideCounter(*this, kTreasureCounter, 2, treasureSaleRuns(), target)) return 0;
  const engine::Vec2 w = centreInWorld(target);
  // Text 4 goes with counter value 2, so text numbers cannot be worked out from the step. The
  // enlarged catcher carries tag 6, where the two earlier sale steps use tag 8 at scale 1.
  showSelfBuilt(guideText({kTreasureTexts, 4}), 2, 250, CatcherPlace{kCatchAnywhere, w, 6},
                FingerPlace{true, {w.x, w.y + 90}, 0}, {target}, Nudge::Multiply);
  return 1;
}

int LayerGuide::tryShowMonthlyPassGuide(engine::Node* icon) {
  // Only the opening step asks shouldAutoShow; once it has moved the counter to 1, step 2 depends
  // on the counter and its target alone.
  if (!advanceGuideCounter(*this, kMonthlyCounter, 0, LayerMonthlyPass::shouldAutoShow(), icon)) return 0;
  const engine::Vec2 w = anchorInWorld(icon);
  showSelfBuilt(guideText({nullptr, 94}), 2, 500, CatcherPlace{1, w, 8}, FingerPlace{true, {w.x - 90, w.y}, -90},
                {icon}, Nudge::Set);
  return 1;
}

int LayerGuide::tryShowMonthlyPassGuideStep2(engine::Node* target) {
  if (!advanceGuideCounter(*this, kMonthlyCounter, 1, true, target)) return 0;
  const engine::Vec2 w = originInWorld(target);
  showSelfBuilt(guideText({nullptr, 95}), 2, 360, CatcherPlace{kCatchAnywhere, w, 6},
                FingerPlace{true, {w.x, w.y - 120}, 180}, {target}, Nudge::Set);
  return 1;
}

int LayerGuide::tryShowMergeGuide(engine::Node* icon) {
  if (!advanceGuideCounter(*this, kMergeCounter, 0, SceneMerge::getSecondsLeft() >= 1, icon)) return 0;
  // Taken in the icon's parent, not converted to world space. For an icon at y 300 the finger
  // stands at 550 on a tall screen and at 390 otherwise.
  const engine::Vec2 p = icon->getPosition();
  const bool tall = isTallScreen();
  showSelfBuilt(guideText({nullptr, 396}), 2, tall ? 425 : 505, CatcherPlace{2, p, 5},
                FingerPlace{true, {p.x, p.y + (tall ? 250.0f : 90.0f)}, 0}, {icon}, Nudge::Set);
  return 1;
}

int LayerGuide::tryShowMergeGuideStep3(engine::Node* first, engine::Node* second) {
  // Due at 2, while tryShowMergeGuide leaves the counter at 1, so the move from 1 to 2 has to
  // happen before this.
  if (!advanceGuideCounter(*this, kMergeCounter, 2, true, first)) return 0;
  const engine::Vec2 w = originInWorld(first);
  showSelfBuilt(guideText({nullptr, 397}), 2, 560, CatcherPlace{3, w, 6}, FingerPlace{true, {w.x - 90, w.y}, -90},
                {first, second}, Nudge::None);
  return 1;
}

int LayerGuide::tryShowMergeOrderGuideStep2(engine::Node* order) {
  if (!advanceGuideCounter(*this, kMergeOrderCounter, 1, true, order)) return 0;
  // A fixed point inside the order, converted so that the finger follows the order when it is
  // moved or scaled; the finger then stands 130 above it.
  const engine::Vec2 w = order->convertToWorldSpace(kOrderItemPoint);
  showSelfBuilt(guideText({nullptr, 399}), 2, 850, CatcherPlace{kCatchAnywhere, kScreenCentre, 10},
                FingerPlace{true, {w.x, w.y + 130}, 0}, {order}, Nudge::Set);
  return 1;
}

int LayerGuide::tryShowMergeStorageGuide(engine::Node* chest) {
  if (!advanceGuideCounter(*this, keyCounter("merge_storage_guide"), 0, true, chest)) return 0;
  const engine::Vec2 w = originInWorld(chest);
  showSelfBuilt(guideText({nullptr, 400}), 2, 550, CatcherPlace{kCatchAnywhere, w, 11},
                FingerPlace{true, {w.x - 100, w.y}, -90}, {chest}, Nudge::Set);
  return 1;
}

int LayerGuide::tryShowMergeBuildGuideStep2(engine::Node* target) {
  if (!advanceGuideCounter(*this, kMergeBuildCounter, 1, true, target)) return 0;
  const engine::Vec2 w = originInWorld(target);
  showSelfBuilt(guideText({nullptr, 403}), 2, 680, CatcherPlace{1, w, 8}, FingerPlace{true, {w.x, w.y + 180}, 0},
                {target}, Nudge::Set);
  return 1;
}

int LayerGuide::tryShowMergeBuildGuideStep3(engine::Node* target) {
  if (!advanceGuideCounter(*this, kMergeBuildCounter, 2, true, target)) return 0;
  showSelfBuilt(guideText({nullptr, 404}), 2, 520, CatcherPlace{kCatchAnywhere, kDesignCentre, 9},
                FingerPlace{false, {}, 0}, {target}, Nudge::Set);
  return 1;
}

int LayerGuide::tryShowMergeBuyItemGuide(engine::Node* first, engine::Node* second) {
  if (!advanceGuideCounter(*this, keyCounter("merge_buy_item_guide"), 0, true, first)) return 0;
  // The text keeps away from the first target: with the target at y 700 it sits at 260, with the
  // target at 640 or lower it sits at 720. The second node's height is not considered.
  const int textY = first->getPositionY() > kHighTarget ? 260 : 720;
  showSelfBuilt(guideText({nullptr, 405}), 4, textY, CatcherPlace{kCatchAnywhere, kScreenCentre, 9},
                FingerPlace{false, {}, 0}, {first, second}, Nudge::Set);
  return 1;
}
