// The home scene's icon columns and the flight of the last level's stars
// into the star chest, with what follows the last star.
#include <array>
#include <string>

#include "engine/actions/action_ease.h"
#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_spawn.h"
#include "engine/actions/action_transform.h"
#include "engine/core/notification_center.h"
#include "engine/layout/timeline.h"
#include "engine/particles/motion_streak.h"
#include "engine/particles/particle_system.h"
#include "engine/sprites/blend_func.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/layout_math.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/home/home_popup_chooser.h"
#include "game/home/item_level_quest.h"
#include "game/home/item_star_chest.h"
#include "game/home/item_star_meter.h"
#include "game/home/node_layout_timeline.h"
#include "game/home/scene_home.h"

namespace {

// The event column, top to bottom and then to the right, and the right column.
constexpr std::array<int, 15> kEventColumnSlots{3001, 3007, 3005, 3006, 3004, 3003, 3008, 3002,
                                                3009, 3010, 3012, 3011, 3013, 3014, 3015};
constexpr std::array<int, 5> kRightColumnSlots{3022, 3023, 3025, 3026, 3027};
constexpr float kColumnTopWithQuest = 1039;
constexpr float kColumnTop = 1139;
constexpr float kEventColumnX = 70;
constexpr float kEventColumnStep = 120;
constexpr float kRightColumnX = 650;
constexpr float kRowStep = 108;
// With 15 slots, the event icons fill at most two columns: counts 0 to 7 stand at x 70, counts 8
// to 14 at x 190.
constexpr int kIconsPerColumn = 8;

constexpr int kSlotStarStem = 3035;
// The star chest's holder is also the first slot of the right column, so the end point of the star
// flight depends on where layoutRightColumn last put it.
constexpr int kSlotStarChestHolder = 3022;
const engine::Vec2 kStarStart(360, 270);
// Indexed by star number k, so k must stay below 3.
const std::array<engine::Vec2, 3> kStarPoints{engine::Vec2(182, 472), engine::Vec2(360, 495), engine::Vec2(520, 474)};
constexpr float kStarStagger = 0.2f;
constexpr float kStarRiseSeconds = 1.0f / 6.0f;
constexpr float kStarRiseScale = 1.3f;
// Multiplied by 3 - k, this makes star 2 wait 0.25 s at its point, star 1 0.5 s and star 0 0.75 s.
constexpr float kStarHoldStep = 0.25f;
constexpr float kStarFlightSeconds = 0.7f;
constexpr float kStarEndScale = 0.25f;
constexpr float kStarTurn = 360;
constexpr float kCurveBend = 0.15f;
constexpr float kCurveFirst = 0.2f;
constexpr float kCurveSecond = 0.7f;
constexpr float kTrailLinger = 0.5f;
constexpr const char* kTrailTexture = "begin/placement/appe_year.png";
constexpr std::array<const char*, 2> kTrailParticles{"begin/client_server/beau_scientist.plist",
                                                     "begin/client_server/beau_frustrated.plist"};
constexpr float kStreakFade = 0.3f;
constexpr float kStreakSegment = 5;
constexpr float kStreakStroke = 50;

constexpr int kPlayBumpFrom = 10;
constexpr int kPlayBumpTo = 41;
constexpr float kLabelDelay = 0.25f;
constexpr float kChooserAfterLabel = 5.0f / 12.0f;
constexpr const char* kLabelBurst = "PurpleColors_list_year.csb";
const engine::Vec2 kLabelBurstPosition(142, 53);

constexpr const char* kShineSound = "bd_pai_shine";
constexpr const char* kArrivalSound = "bd_pro_encapsulation";
constexpr const char* kLabelSound = "bd_far_print";

float columnTop() { return ItemLevelQuest::shouldAutoShow() ? kColumnTopWithQuest : kColumnTop; }

}  // namespace

// A holder that is hidden now keeps no gap, so the layout has to run again after an icon appears
// or goes.
void SceneHome::layoutEventIcons() {
  const float top = columnTop();
  int n = 0;
  for (int slot : kEventColumnSlots) {
    engine::Node* holder = findHolder(slot);
    if (!holder) continue;
    // The integer division picks the column and the remainder the row: n = 7 gives (70, top -
    // 756), while n = 9 gives (190, top - 108).
    holder->setPosition(kEventColumnX + static_cast<float>(n / kIconsPerColumn) * kEventColumnStep,
                        top - static_cast<float>(n % kIconsPerColumn) * kRowStep);
    // Only a visible holder uses up its place. A hidden one is still positioned, at the spot the
    // next visible one will take.
    if (holder->isVisible()) ++n;
  }
}

// Has no wrap to a second column: with all five holders visible the last one stands at top - 432.
void SceneHome::layoutRightColumn() {
  const float top = columnTop();
  int n = 0;
  for (int slot : kRightColumnSlots) {
    engine::Node* holder = findHolder(slot);
    if (!holder) continue;
    holder->setPosition(kRightColumnX, top - static_cast<float>(n) * kRowStep);
    if (holder->isVisible()) ++n;
  }
}

// Star nodes are looked up in the chest bar by the stem name plus 1, 2 and so on. Those below the
// star count fly and the rest are hidden. With no stars nothing flies, so endStarFlight is not
// reached from here.
void SceneHome::playStarFlight() {
  const int stars = ItemStarMeter::getStars();
  // Stars left in flight by a scene that went before they landed show at once.
  if (stars <= 0 && ItemStarChest::starsInFlight != 0) {
    // Cleared before the refresh, so the chest redraws with no stars counted as in flight.
    ItemStarChest::starsInFlight = 0;
    if (starChest_) starChest_->refresh();
  }
  for (int k = 0; k < ItemStarMeter::kStars; ++k) {
    engine::Node* star =
        chestBar_ ? chestBar_->getChildByName(getNameById(kSlotStarStem) + std::to_string(k + 1)) : nullptr;
    if (!star) continue;
    if (k >= stars) {
      star->setVisible(false);
      continue;
    }
    flyStar(k, stars);
  }
}

// Expects that playStarFlight has found chestBar_ and the star node, as neither is checked again
// here. Visibility, scale and position are all set anew because the node is only hidden after a
// flight, not removed.
void SceneHome::flyStar(int k, int stars) {
  engine::Node* star = chestBar_->getChildByName(getNameById(kSlotStarStem) + std::to_string(k + 1));
  star->setVisible(true);
  star->setScale(0);
  star->setLocalZOrder(1);
  star->setPosition(kStarStart);
  const engine::Vec2 point = kStarPoints[static_cast<std::size_t>(k)];
  engine::Node* chestHolder = findHolder(kSlotStarChestHolder);
  // The holder's position is read once, at take-off, so the columns must be laid out before the
  // flight. It is used unconverted for children of the chest bar. Without a holder the curve ends
  // where it began.
  const engine::Vec2 chest = chestHolder ? chestHolder->getPosition() : point;
  engine::BezierConfig curve;
  curve.controlPoint1 = getCurveControlPointLeft(point, chest, kCurveBend, kCurveFirst);
  curve.controlPoint2 = getCurveControlPointLeft(point, chest, kCurveBend, kCurveSecond);
  curve.endPosition = chest;
  engine::Node* bar = chestBar_.get();

  // Captures the point and curve by value because it runs long after flyStar has returned. The raw
  // bar pointer holds because the action belongs to a star that is the bar's child.
  auto startTrail = [bar, point, curve] {
    std::vector<engine::Node*> trail;
    if (engine::MotionStreak* streak = engine::MotionStreak::create(kStreakFade, kStreakSegment, kStreakStroke,
                                                                    engine::Color3B::WHITE, kTrailTexture)) {
      streak->setBlendFunc(engine::BlendFunc::ADDITIVE);
      trail.push_back(streak);
    }
    for (const char* file : kTrailParticles)
      if (engine::ParticleSystem* particles = engine::ParticleSystem::create(file)) trail.push_back(particles);
    for (engine::Node* follower : trail) {
      // BezierTo starts from the node's current position, so each follower must begin at the point
      // where the star is resting.
      follower->setPosition(point);
      bar->addChild(follower);
      // Same curve, duration and easing as the star's own flight, which keeps the trail on it. The
      // extra 0.5 s outlasts the streak's 0.3 s fade, so the tail is not cut off on removal.
      follower->runAction(
          engine::Sequence::create(engine::EaseCubicIn::create(engine::BezierTo::create(kStarFlightSeconds, curve)),
                                   engine::DelayTime::create(kTrailLinger), engine::RemoveSelf::create()));
    }
  };

  // Higher k starts first and rests for less time. With three stars, star 2 lands after 0.2 + 0.33
  // + 0.25 + 0.7 = 1.48 s, star 1 after 1.93 s and star 0 after 2.38 s. The rise takes 0.33 s, not
  // 0.17 s, because the spawn waits for both scale steps.
  star->runAction(engine::Sequence::create(
      engine::DelayTime::create(static_cast<float>(stars - k) * kStarStagger),
      engine::CallFunc::create([] { playSound(kShineSound, false); }),
      engine::Spawn::create({engine::MoveTo::create(kStarRiseSeconds, point),
                             engine::Sequence::create(engine::ScaleTo::create(kStarRiseSeconds, kStarRiseScale),
                                                      engine::ScaleTo::create(kStarRiseSeconds, 1.0f))}),
      engine::DelayTime::create(static_cast<float>(3 - k) * kStarHoldStep), engine::CallFunc::create(startTrail),
      engine::Spawn::create({engine::EaseCubicIn::create(engine::BezierTo::create(kStarFlightSeconds, curve)),
                             engine::EaseCubicIn::create(engine::ScaleTo::create(kStarFlightSeconds, kStarEndScale)),
                             engine::EaseSineOut::create(engine::RotateBy::create(kStarFlightSeconds, kStarTurn))}),
      engine::Hide::create(), engine::CallFunc::create([this, k] { starArrived(k); })));
}

// Star 0 takes off last and rests longest, so its landing ends the flight for any star count. A
// change to the stagger or hold times must keep it last.
void SceneHome::starArrived(int k) {
  playSound(kArrivalSound, false);
  if (starChest_) starChest_->addStar();
  if (k == 0) endStarFlight();
}

// Clears the counts first, so they are already zero when the label, the chooser and the
// notification follow.
void SceneHome::endStarFlight() {
  ItemStarMeter::starsCount = 0;
  ItemStarChest::starsInFlight = 0;
  if (playTimeline_) playTimeline_->play(kPlayBumpFrom, kPlayBumpTo, false);
  engine::Node* button = playButton_.get();
  // The steps run on the label, or on the scene itself when there is no label, so a missing label
  // does not stop the chooser or leave touch as it was.
  engine::Node* runner = levelLabel_ ? static_cast<engine::Node*>(levelLabel_.get()) : this;
  runner->runAction(
      engine::Sequence::create(engine::DelayTime::create(kLabelDelay), engine::CallFunc::create([this, button] {
                                 refreshLevelLabel();
                                 // Without a play button only the burst is skipped; the label text
                                 // and its sound still come.
                                 if (button) {
                                   NodeLayoutTimelineOnce* burst = NodeLayoutTimelineOnce::create();
                                   burst->load(kLabelBurst, button);
                                   burst->setPosition(kLabelBurstPosition);
                                 }
                                 playSound(kLabelSound, false);
                               }),
                               engine::DelayTime::create(kChooserAfterLabel), engine::CallFunc::create([this] {
                                 // Runs 0.25 + 0.42 = 0.67 s after the last landing. Touch is
                                 // turned on as the last step, once the chooser has had its turn
                                 // and the notification's observers have been called.
                                 chooseHomePopup(*this);
                                 engine::NotificationCenter::getInstance()->postNotification(kNotificationItemBought);
                                 setHomeTouchEnabled(true);
                               })));
}
