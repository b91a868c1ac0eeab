/*
 * Builds the strip popup and keeps three arrays by row number: the row node, its scale and whether
 * its badge shows. init places the strip at the selected building and fills the arrays; after that
 * scroll events go through onScroll to rowScale and setRowScale. Button releases go through
 * onTouch to press, which tells rows from the close button by tag alone. The first press sets
 * closing_, and later ones do nothing while the closing animation runs.
 */
#include "game/merge/layer_merge_over_view.h"

#include <cmath>
#include <string>

#include "engine/actions/actions.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/merge/layer_merge_build.h"
#include "game/merge/merge_layouts.h"

namespace {

constexpr int kSlotLayout = 3687;
constexpr int kSlotPanel = 288;
constexpr int kSlotTop = 2;
constexpr int kSlotCloseGroup = 1936;
constexpr int kSlotClose = 290;
constexpr int kSlotStrip = 3696;
constexpr int kSlotScroll = 323;
constexpr int kSlotBadge = 90;
constexpr int kSlotRowButton = 385;
constexpr int kBadgeText = 433;
// Must stay outside 0 to kRows - 1, because press takes a tag in that range for a building.
constexpr int kTagClose = 6;
constexpr int kOpenLastFrame = 69;
constexpr int kCloseFirstFrame = 169;
constexpr int kCloseLastFrame = 236;
// The 67 frames from 169 to 236 at 60 a second, so the layer stays until the closing animation has
// played.
constexpr float kRemoveDelay = 1.1166667f;
constexpr float kTallY = 80;
constexpr float kTallCloseY = 20;
constexpr float kFar = 0.8f;
constexpr float kGrowth = 0.2f;
constexpr int kScreenSlot = 3700;
constexpr const char* kSound = "bd_hom_ring";

}  // namespace

LayerMergeOverView* LayerMergeOverView::create() { return engine::createAutoreleased<LayerMergeOverView>(); }

// The inner container moves left as the strip scrolls, so its distance over kSpacing is the row
// now in front, fractions included. At x = -861.6 that is 861 / 574.43, about 1.5, so rows 1 and 2
// are both drawn at about 0.9. A row one spacing or more away stays at 0.8.
float LayerMergeOverView::rowScale(int row, float innerX) {
  const float p = std::fabs(std::trunc(innerX)) / kSpacing;
  const float d = std::fabs(static_cast<float>(row) - p);
  return d <= 1 ? (1 - d) * kGrowth + kFar : kFar;
}

bool LayerMergeOverView::init() {
  if (!engine::Layer::init()) return false;
  playSound(kSound, false);
  const bool tall = isTallScreen();
  engine::Node* panel = nullptr;
  if (engine::Node* root = createSlotLayout(kSlotLayout)) {
    addChild(root);
    root->setPositionY(tall ? kTallY : 0);
    addDimBackground(root);
    timeline_ = runSlotLayoutTimeline(kSlotLayout, root);
    if (timeline_) timeline_->play(0, kOpenLastFrame, false);
    panel = childBySlot(root, kSlotPanel);
  }
  if (engine::Node* top = childBySlot(panel, kSlotTop)) top->setPositionY(tall ? kTallY : 0);
  engine::Node* closeGroup = childBySlot(panel, kSlotCloseGroup);
  if (closeGroup) closeGroup->setPositionY(tall ? kTallCloseY : 0);
  auto wire = [this](engine::Node* node, int tag) {
    auto* button = dynamic_cast<engine::ui::Widget*>(node);
    if (!button) return;
    button->setTag(tag);
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  };
  wire(childBySlot(closeGroup, kSlotClose), kTagClose);
  scroll_ = dynamic_cast<engine::ui::ScrollView*>(findBySlots(panel, {kSlotStrip, kSlotScroll}));
  // This view has no row children, so the rows_ entries stay null; the lookups below have to allow
  // for that.
  if (!scroll_) {
    // Without its layout the strip still scrolls, in a view of its own.
    scroll_ = engine::ui::ScrollView::create();
    scroll_->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
    scroll_->setContentSize(engine::Size(kSpacing, kSpacing));
    scroll_->setInnerContainerSize(engine::Size(kSpacing * kRows, kSpacing));
    addChild(scroll_.get());
  }
  scroll_->setScrollBarWidth(0);
  const int selected = LayerMergeBuild::getSelectedBuilding();
  // Building 2 puts the container at -1148.86, which rowScale reads as row 2 in front.
  scroll_->setInnerContainerPosition(engine::Vec2(-kSpacing * static_cast<float>(selected), 0));
  scroll_->addEventListener([this](engine::Ref*, engine::ui::ScrollView::EventType) { onScroll(); });
  // The badge follows the building being built, the position and the large row the selected one;
  // the two can differ.
  const int building = LayerMergeBuild::getBuildIndex();
  for (int i = 0; i < kRows; ++i) {
    rows_[i] = scroll_->getChildByName("Item_" + std::to_string(i));
    badges_[i] = i == building;
    if (engine::Node* badge = childBySlot(rows_[i], kSlotBadge)) {
      badge->setVisible(badges_[i]);
      if (engine::Node* text = badge->getChildByName("Text")) setNodeText(text, getStringById(kBadgeText));
    }
    wire(scroll_->getChildByName(getNameById(kSlotRowButton) + std::to_string(i)), i);
    setRowScale(i, i == selected ? 1.0f : kFar);
  }
  return true;
}

// The scale is noted even when the row has no node, so getRowScale answers for all five rows.
void LayerMergeOverView::setRowScale(int row, float scale) {
  scales_[row] = scale;
  if (rows_[row]) rows_[row]->setScale(scale);
}

void LayerMergeOverView::onScroll() {
  const float x = scroll_->getInnerContainerPosition().x;
  for (int i = 0; i < kRows; ++i) setRowScale(i, rowScale(i, x));
}

void LayerMergeOverView::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  if (auto* button = dynamic_cast<engine::Node*>(sender)) press(button->getTag());
}

// Any tag closes the popup, the close button's included; the building is changed only afterwards.
// The layer is still attached at that point, since its removal waits for kRemoveDelay, so
// getParent can be asked for the building screen. Without that screen a row tap just closes.
void LayerMergeOverView::press(int tag) {
  if (closing_) return;
  closing_ = true;
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
  playSound(kSound, false);
  if (tag < 0 || tag >= kRows || !getParent() || !getParent()->getChildByName(getNameById(kScreenSlot))) return;
  // Showing the building already shown changes nothing.
  if (tag != LayerMergeBuild::getSelectedBuilding()) LayerMergeBuild::selectBuilding(tag, false);
}
