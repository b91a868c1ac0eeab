/*
 * Gathers item counts and plays them out as icons. addReward sums into counts_, indexed by item
 * id; show then makes two icons per item, one that stays in the popup and one on the popup's
 * parent that flies to the target. flying_ holds the number of copies still under way, and each
 * landing calls arrived, which closes the popup when the number reaches zero.
 */
#include "game/events/timed/layer_multi_reward.h"

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_spawn.h"
#include "engine/actions/action_transform.h"
#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/events/timed/layer_level_pass.h"
#include "game/play/popup_layout.h"
#include "game/shop/shop_popup.h"

namespace {

constexpr int kSlotLayout = 1597;
constexpr int kSlotTitle = 395;
constexpr int kSlotLevelPass = 1604;
constexpr int kTextTitle = 17;
constexpr int kOpenLastFrame = 20;
constexpr int kRowLength = 6;
constexpr float kUpperRowY = 35;
constexpr float kLowerRowY = -35;
constexpr int kCopyZ = 5;
constexpr float kFlightDelay = 1.0f;
constexpr float kCopyStagger = 0.1f;
constexpr float kFlightSeconds = 1.0f;
constexpr float kCopyStartScale = 0.8f;
constexpr float kCopyEndScale = 0.3f;
const engine::Vec2 kTarget(50, 1175);
const engine::Vec2 kTargetTall(50, 1335);

// x of the j-th of n icons in one row centred on 0.
float rowX(int j, int n, float spacing) {
  // n / 2 is a whole-number division, so an even row needs the half step added below. With spacing
  // 120, three icons stand at -120, 0, 120 and four at -180, -60, 60, 180.
  const float x = spacing * static_cast<float>(j - n / 2);
  return n % 2 == 0 ? x + spacing / 2 : x;
}

}  // namespace

LayerMultiReward* LayerMultiReward::create() { return engine::createAutoreleased<LayerMultiReward>(); }

bool LayerMultiReward::init() {
  if (!engine::Layer::init()) return false;
  playSound("bd_mex_disk", false);
  engine::Timeline* timeline = nullptr;
  root_ = addPopupLayout(this, getNameById(kSlotLayout), &timeline);
  timeline_ = timeline;
  // Held at the first frame until show plays the opening, when the counts are known.
  if (timeline_) timeline_->gotoFrameAndPause(0);
  container_ = popupPanel(root_.get());
  if (container_) {
    setSlotText(container_.get(), kSlotTitle, kTextTitle);
    showTitleByLanguage(container_.get(), true);
  }
  return true;
}

engine::Vec2 LayerMultiReward::slotPosition(int j, int n, float spacing) {
  if (n <= kRowLength) return {rowX(j, n, spacing), 0};
  // The upper row of six centred like the lower one, for any n.
  if (j < kRowLength) return {rowX(j, kRowLength, spacing), kUpperRowY};
  // The lower row takes what is left after six: of 8 icons, the last two stand at x -60 and 60, y
  // -35.
  return {rowX(j - kRowLength, n - kRowLength, spacing), kLowerRowY};
}

void LayerMultiReward::addReward(GameItem id, int n) {
  // The id indexes counts_ directly, so one outside the array must stop here.
  if (id < 0 || id >= kItemIds) {
    ENGINE_LOG_WARN("multi reward: item %d ignored, no such item", id);
    return;
  }
  // An item added twice still gets one icon, with the summed count.
  counts_[static_cast<std::size_t>(id)] += n;
}

int LayerMultiReward::count(GameItem id) const {
  return id >= 0 && id < kItemIds ? counts_[static_cast<std::size_t>(id)] : 0;
}

void LayerMultiReward::show() {
  if (shown_) return;
  shown_ = true;
  if (timeline_) timeline_->play(0, kOpenLastFrame, false);
  int n = 0;
  // Counted in a pass of its own, because the place of the very first icon already depends on the
  // total.
  for (int c : counts_)
    if (c > 0) ++n;
  engine::Node* parent = getParent();
  engine::Node* holder = container_ ? container_.get() : this;
  const engine::Vec2 target = isTallScreen() ? kTargetTall : kTarget;
  // The copies hang on the parent, not on the popup, so their actions can outlast it. Each
  // callback holds this reference and keeps the popup alive until its arrived call.
  engine::RefPtr<LayerMultiReward> self(this);
  int j = 0;
  for (GameItem id = 0; id < kItemIds; ++id) {
    const int c = counts_[static_cast<std::size_t>(id)];
    if (c <= 0) continue;
    // The drop is taken off y: a single row stands at -65, two rows at -30 and -100.
    const engine::Vec2 at = slotPosition(j, n) - engine::Vec2(0, kIconDrop);
    if (engine::Node* icon = ItemStore::createRewardIcon(id, c, 0, true, true)) {
      icon->setName("item");
      icon->setPosition(at);
      holder->addChild(icon);
      icons_.emplace_back(icon);
    }
    engine::Node* copy = parent ? ItemStore::createRewardIcon(id, c, 0, true, true) : nullptr;
    if (copy) {
      // Hidden through its delay, so the popup's own icon is the one seen until Show runs at the
      // start of the flight.
      copy->setVisible(false);
      parent->addChild(copy, kCopyZ);
      // The place is given in the holder's space but the copy is the parent's child, so it is
      // converted through world space.
      const engine::Vec2 from = parent->convertToNodeSpace(holder->convertToWorldSpace(at));
      copy->setPosition(from);
      copy->setScale(kCopyStartScale);
      copies_.emplace_back(copy);
      engine::BezierConfig curve;
      curve.controlPoint1 = ItemStore::randomBezierControl(from, target);
      curve.controlPoint2 = ItemStore::randomBezierControl(from, target);
      curve.endPosition = target;
      // The copy's index staggers the starts: copies 0, 1 and 2 leave after 1.0, 1.1 and 1.2 s and
      // land one second later.
      const int i = static_cast<int>(copies_.size()) - 1;
      ++flying_;
      copy->runAction(engine::Sequence::create(
          engine::DelayTime::create(kFlightDelay + kCopyStagger * static_cast<float>(i)),
          engine::CallFunc::create([] { playSound("bd_bea_restless", false); }), engine::Show::create(),
          engine::Spawn::create(engine::BezierTo::create(kFlightSeconds, curve),
                                engine::ScaleTo::create(kFlightSeconds, kCopyEndScale)),
          engine::CallFunc::create([self] { self->arrived(); }), engine::RemoveSelf::create()));
    }
    ++j;
  }
  ENGINE_LOG_INFO("multi reward: %d items shown", n);
  if (flying_ == 0) {
    // Nothing flies (no scene under the popup, or nothing won): the items land at once.
    ++flying_;
    runAction(engine::Sequence::create(engine::DelayTime::create(kFlightDelay),
                                       engine::CallFunc::create([self] { self->arrived(); })));
  }
}

void LayerMultiReward::arrived() {
  // Each landing takes one off; all but the last return here.
  if (--flying_ > 0 || landed_) return;
  landed_ = true;
  // A popup already taken off its parent has nothing to close, and the lookup below needs a
  // parent.
  if (getParent() == nullptr) return;
  closePopup(this, timeline_.get());
  // The level pass under the popup shows its new claims.
  if (auto* pass = dynamic_cast<LayerLevelPass*>(getParent()->getChildByName(getNameById(kSlotLevelPass))))
    pass->refresh();
}
