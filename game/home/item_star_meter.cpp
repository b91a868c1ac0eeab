/*
 * Turns points into a filling bar and a star count. addScore changes only the static score;
 * update, scheduled by bindNode, moves the bar towards the score's share of the third threshold
 * and lights the stars it crosses. The star count therefore trails the score while the bar is
 * still filling, and updateStars takes it straight from the score instead. bindNode has to come
 * first, since it finds the nodes and copies the thresholds; without a bar or usable thresholds
 * points still add up, but update does nothing.
 */
#include "game/home/item_star_meter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/layout/layout_reader.h"
#include "engine/system/log.h"
#include "engine/ui/loading_bar.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/level/level_store.h"

namespace {

// Name-table slots: the meter layout, its meter node, the bar, the head, the stars' name and the star light.
constexpr int kSlotMeterLayout = 934;
constexpr int kSlotMeterNode = 935;
constexpr int kSlotBar = 4;
constexpr int kSlotHead = 183;
constexpr int kSlotStarName = 938;
constexpr int kSlotStarLight = 939;

// The third star sits at the bar's end, this far along it.
constexpr float kFullBarX = 198;
constexpr float kFillPerSecond = 20;
constexpr float kShowHeadAbove = 5;
constexpr float kHeadInset = 2;
constexpr float kResetHeadX = -2;
constexpr float kPercent = 100;
const engine::Vec2 kStarLightPosition{21, 18};
constexpr int kStarLightLastFrame = 130;
constexpr const char* kStarSound = "bd_sch_flat";

// The level's three thresholds, when it has three positive ascending ones; else none.
std::vector<int> thresholds() {
  const std::vector<int>& scores = LevelStore::starScores;
  // Checked before the copy, which reads three entries; entries after the third are ignored.
  if (scores.size() < ItemStarMeter::kStars) return {};
  std::vector<int> three(scores.begin(), scores.begin() + ItemStarMeter::kStars);
  // A positive first entry in ascending order makes the third positive too, so bindNode and update
  // can divide by it. Equal neighbours pass the check.
  if (three[0] <= 0 || !std::is_sorted(three.begin(), three.end())) return {};
  return three;
}

}  // namespace

int ItemStarMeter::score = 0;
int ItemStarMeter::starsCount = 0;
ItemStarMeter* ItemStarMeter::instance_ = nullptr;

ItemStarMeter* ItemStarMeter::create() { return engine::createAutoreleased<ItemStarMeter>(); }

ItemStarMeter::~ItemStarMeter() {
  // A newer meter may have been bound in the meantime, and its pointer has to outlive this one.
  if (instance_ == this) instance_ = nullptr;
}

void ItemStarMeter::addScore(int points) {
  score += points;
  ENGINE_LOG_INFO("score: +%d = %d", points, score);
}

void ItemStarMeter::updateStars() {
  const std::vector<int> t = thresholds();
  if (t.empty()) return;
  // From the highest down, so the first match is the answer: with 100, 200 and 300, a score of 250
  // stops at i = 1 and gives 2 stars.
  for (int i = kStars - 1; i >= 0; --i)
    if (score >= t[static_cast<std::size_t>(i)]) {
      starsCount = i + 1;
      return;
    }
}

void ItemStarMeter::reset() {
  score = 0;
  starsCount = 0;
  if (bar_) bar_->setPercent(0);
  if (head_) {
    head_->setVisible(false);
    head_->setPositionX(kResetHeadX);
  }
  // The lights are found by the name update gave them. Removing them here keeps a second run from
  // stacking a new light on an old one.
  for (const engine::RefPtr<engine::Node>& star : stars_)
    if (star)
      if (engine::Node* light = star->getChildByName(kStarLightName)) light->removeFromParent();
}

void ItemStarMeter::bindNode(engine::Node* holder, engine::Node* parent) {
  instance_ = this;
  score = 0;
  starsCount = 0;
  if (holder) {
    timeline_ = engine::LayoutReader::createTimeline(getNameById(kSlotMeterLayout));
    if (timeline_) {
      timeline_->runOn(holder);
      timeline_->gotoFrameAndPause(0);
    }
  }
  // create() hands out an autoreleased node, so it is the parent's reference that keeps the meter
  // alive.
  if (parent) parent->addChild(this);
  engine::Node* meter = holder ? holder->getChildByName(getNameById(kSlotMeterNode)) : nullptr;
  if (meter == nullptr) ENGINE_LOG_WARN("star meter: the holder has no meter node; the bar stays still");
  bar_ = meter ? meter->getChildByName<engine::ui::LoadingBar>(getNameById(kSlotBar)) : nullptr;
  head_ = meter ? meter->getChildByName(getNameById(kSlotHead)) : nullptr;
  const std::string starName = getNameById(kSlotStarName);
  thresholds_ = thresholds();
  const std::vector<int>& t = thresholds_;
  for (int i = 0; i < kStars; ++i) {
    engine::Node* star = meter ? meter->getChildByName(starName + std::to_string(i + 1)) : nullptr;
    stars_[static_cast<std::size_t>(i)] = star;
    // Places each star in proportion to the third, cut to whole units: thresholds 1000, 2500 and
    // 4000 give x = 49, 123 and 198.
    if (star && !t.empty())
      star->setPositionX(static_cast<float>(static_cast<int>(static_cast<float>(t[static_cast<std::size_t>(i)]) /
                                                             static_cast<float>(t[kStars - 1]) * kFullBarX)));
  }
  if (bar_) bar_->setPercent(0);
  if (head_) {
    head_->setPositionX(0);
    head_->setVisible(false);
  }
  scheduleUpdate();
}

void ItemStarMeter::update(float dt) {
  const std::vector<int>& t = thresholds_;
  if (!bar_ || t.empty()) return;
  const float third = static_cast<float>(t[kStars - 1]);
  // The third threshold is 100 percent: when it is 4000, a score of 1000 aims at 25.
  const float target = static_cast<float>(score) / third * kPercent;
  const float p = bar_->getPercent();
  if (p >= target) return;
  if (target > kShowHeadAbove && head_) head_->setVisible(true);
  const float x = p + kFillPerSecond * dt;
  bar_->setPercent(x);
  if (head_)
    head_->setPositionX(static_cast<float>(static_cast<int>(x / kPercent * bar_->getContentSize().width + kHeadInset)));
  for (int i = 0; i < kStars; ++i) {
    const float g = static_cast<float>(t[static_cast<std::size_t>(i)]) / third * kPercent;
    // Only the step that starts below the threshold and ends at or past it lights the star, so the
    // sound and light don't repeat on later frames. One long step can light several stars.
    if (x < g || p >= g) continue;
    playSound(kStarSound, false);
    engine::Node* star = stars_[static_cast<std::size_t>(i)].get();
    if (engine::Node* light = star ? engine::LayoutReader::createNode(getNameById(kSlotStarLight)) : nullptr) {
      light->setPosition(kStarLightPosition);
      star->addChild(light, 0, kStarLightName);
      if (engine::Timeline* glow = engine::LayoutReader::createTimeline(getNameById(kSlotStarLight))) {
        glow->runOn(light);
        glow->gotoFrameAndPlay(0, kStarLightLastFrame, false);
      }
    }
    // updateStars may have set a higher count already; a bar still passing an earlier star must
    // not lower it.
    starsCount = std::max(starsCount, i + 1);
  }
}
