// The colour-charge jars: their layout and placement, the fills that fly in,
// the full jar's glow and the tap that gives the jar's special ball.
#include "game/play/node_color_charge_jar.h"

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/actions/actions.h"
#include "engine/layout/layout_reader.h"
#include "engine/particles/particle_system.h"
#include "engine/sprites/sprite.h"
#include "engine/system/log.h"
#include "game/board/board_interface.h"
#include "game/board/layer_gameplay.h"
#include "game/core/bar_to.h"
#include "game/core/layout_math.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/guide/layer_guide.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_level_hud.h"

namespace {

constexpr int kSlotLayout = 381;
constexpr int kSlotJarGroup = 383;
// The jar's index is appended to this name to find its widget, so jar 2 is the child whose name
// ends in "2".
constexpr int kSlotJarPrefix = 384;
constexpr int kSlotButton = 385;
constexpr int kSlotBar = 4;
constexpr int kSlotGlow = 389;
constexpr int kSlotGlowTimeline = 390;
constexpr int kGlowLastFrame = 200;

// These numbers index jars, kLooks and LevelStore::boosterFills alike and end the widget names;
// changing one means changing the order in each of those places.
constexpr int kRedJar = 0;
constexpr int kBlueJar = 1;
constexpr int kGreenJar = 2;
constexpr int kYellowJar = 3;
// The jars' rows: the first row's y, and the green jar's above the red one.
constexpr float kLowRowY = 170;
constexpr float kHighRowY = 290;

// Not only a size: a fill of exactly this amount flies as a sprite along a curve, any other as a
// particle in a straight line.
constexpr int kSpriteAmount = 30;
constexpr float kSpriteFlight = 0.7f;
constexpr float kSpriteScale = 0.7f;
constexpr const char* kSpriteFrame = "begin/moscow/cake/take_waste.png";
constexpr const char* kArrivalEffect = "begin/sql_instead.csb";
constexpr int kArrivalFrames = 60;
constexpr int kJarLayerZ = 29;
constexpr int kParticleZ = 100;
// Flights take a thousandth of a second per point; landings scatter 15 points.
constexpr float kSecondsPerPoint = 0.001f;
constexpr int kScatter = 30;
constexpr int kScatterHalf = 15;
constexpr float kBarRun = 0.5f;
constexpr float kFullBarRun = 1.0f;
constexpr int kFullParticles = 50;
constexpr float kFullParticleStep = 0.02f;
constexpr int kFirePlainFill = 5;
constexpr int kGreenDropFill = 15;
constexpr float kGreenBarRun = 0.2f;
constexpr float kEmptyRun = 0.33f;
constexpr int kReleaseFrames = 60;
constexpr float kTapRun = 0.33f;
constexpr float kTapScale = 0.9f;
constexpr std::uint8_t kTapShade = 180;
constexpr float kTappedFill = 99;
constexpr const char* kFullSound = "bd_toi_newquay";
constexpr const char* kTapSound = "bd_she_profile";

struct JarLook {
  const char* flyIn;
  const char* release;
  const char* tap;
  int ball;  // the special ball the tap arms
};
// Rows follow the jar numbers: red, blue, green, yellow. Blue and yellow arm the same ball, 2.
constexpr std::array<JarLook, NodeColorChargeJar::kJarCount> kLooks{{
    {"independent/cd_cit_property.plist", "fan/buil_mummy.csb", "independent/cd_cd_hungry.plist", 4},
    {"independent/cd_fir_pack.plist", "fan/buil_aloud.csb", "independent/cd_enu_dinosaur.plist", 2},
    {"independent/cd_mec_tall.plist", "fan/buil_overhead.csb", "independent/cd_res_example.plist", 6},
    {"independent/cd_sti_exciting.plist", "fan/buil_code.csb", "independent/cd_tra_third_party.plist", 2},
}};

// For a non-negative random number this gives -15..14: 0 becomes -15 and 29 becomes 14.
int scatter() { return LayerGameplay::randomInt() % kScatter - kScatterHalf; }

engine::Vec2 scattered(const engine::Vec2& at) {
  const auto dx = static_cast<float>(scatter());
  const auto dy = static_cast<float>(scatter());
  return at + engine::Vec2{dx, dy};
}

}  // namespace

NodeColorChargeJar* NodeColorChargeJar::create() { return engine::createAutoreleased<NodeColorChargeJar>(); }

// Colours without a jar give -1, which canFill refuses, so the fills can pass the result on
// unchecked.
int NodeColorChargeJar::jarIndex(BubbleColors colour) {
  switch (colour) {
    case BubbleColors::Red: return kRedJar;
    case BubbleColors::Yellow: return kYellowJar;
    case BubbleColors::Green: return kGreenJar;
    case BubbleColors::Blue: return kBlueJar;
    default: return -1;
  }
}

bool NodeColorChargeJar::init() {
  if (!engine::Node::init()) return false;
  layout = engine::LayoutReader::createNode(getNameById(kSlotLayout));
  if (layout == nullptr) {
    ENGINE_LOG_WARN("colour jars: no layout, the jars take nothing");
    return true;
  }
  addChild(layout.get());
  if (engine::Timeline* timeline = engine::LayoutReader::createTimeline(getNameById(kSlotLayout))) {
    timeline->runOn(layout.get());
    timeline->gotoFrameAndPause(0);
  }
  engine::Node* group = layout->getChildByName(getNameById(kSlotJarGroup));
  for (int i = 0; i < kJarCount; ++i) {
    Jar& jar = jars[static_cast<std::size_t>(i)];
    jar.fill = 0;
    const auto index = static_cast<std::size_t>(i);
    // A list shorter than four leaves the remaining jars off. With fills {1, 0}, red is on, blue
    // is off by its 0, and green and yellow are off for want of an entry.
    jar.enabled = index < LevelStore::boosterFills.size() && LevelStore::boosterFills[index] > 0;
    if (group != nullptr) jar.widget = group->getChildByName(getNameById(kSlotJarPrefix) + std::to_string(i));
    if (jar.widget == nullptr) {
      // A jar that cannot be seen must not take fills, whatever the level asks for.
      jar.enabled = false;
      continue;
    }
    jar.widget->setVisible(jar.enabled);
    jar.button = jar.widget->getChildByName<engine::ui::Widget>(getNameById(kSlotButton));
    jar.bar = jar.widget->getChildByName<engine::ui::LoadingBar>(getNameById(kSlotBar));
    jar.glow = jar.widget->getChildByName(getNameById(kSlotGlow));
    if (jar.button != nullptr) {
      jar.button->setTag(i);
      jar.button->addTouchEventListener(
          [this, i](engine::Ref*, engine::ui::TouchEventType type) { onJarTouched(i, type); });
    }
    if (jar.glow != nullptr) {
      jar.glowTimeline = engine::LayoutReader::createTimeline(getNameById(kSlotGlowTimeline));
      if (jar.glowTimeline != nullptr) {
        jar.glowTimeline->runOn(jar.glow.get());
        // The glow loops from the start, even while hidden; refresh only switches its visibility.
        jar.glowTimeline->play(0, kGlowLastFrame, true);
      }
    }
  }
  // The red and yellow jars stand on the low row; the green one goes above the
  // red one when that shows, the blue one takes the yellow one's place when that does not.
  const auto placeY = [this](int i, float y) {
    // Only y changes; x stays as the layout has it.
    if (engine::Node* widget = jars[static_cast<std::size_t>(i)].widget.get())
      widget->setPosition(engine::Vec2{widget->getPosition().x, y});
  };
  placeY(kRedJar, kLowRowY);
  placeY(kYellowJar, kLowRowY);
  // Runs after the loop because it needs the red jar's final enabled state: with red shown, red
  // stands at 170 and green at 290; without it, green stands at 170.
  placeY(kGreenJar, jars[kRedJar].enabled ? kHighRowY : kLowRowY);
  // While the yellow jar shows, the blue one keeps the height the layout gave it.
  if (!jars[kYellowJar].enabled) placeY(kBlueJar, kLowRowY);
  refresh();
  return true;
}

// Sets each bar to its counted fill at once, without animation, and is the one place that shows or
// hides the glow. Callers that animate a bar therefore refresh when the run ends.
void NodeColorChargeJar::refresh() {
  for (Jar& jar : jars) {
    if (jar.bar != nullptr) jar.bar->setPercent(jar.fill);
    if (jar.glow != nullptr) jar.glow->setVisible(jar.fill >= kFull);
  }
}

// The gate for the fills. A full jar takes nothing more, but the fill that completes it is not cut
// off, so fill can end above kFull; compare it with >=, not ==.
bool NodeColorChargeJar::canFill(int jar) const {
  if (jar < 0 || jar >= kJarCount) return false;
  const Jar& j = jars[static_cast<std::size_t>(jar)];
  return j.enabled && j.fill < kFull;
}

// Does not check the index: callers pass one that canFill or onJarTouched has already tested. A
// jar without a widget gives this node's origin.
engine::Vec2 NodeColorChargeJar::jarPosition(int jar) const {
  const Jar& j = jars[static_cast<std::size_t>(jar)];
  if (j.widget == nullptr || j.widget->getParent() == nullptr) return {};
  // The widget's position is in its parent's space, while particles are children of this node, so
  // it goes through world space.
  return convertToNodeSpace(j.widget->getParent()->convertToWorldSpace(j.widget->getPosition()));
}

// Waits, moves the bar to the given percent, then calls done. The sequence runs on the bar itself,
// so stopping the bar's actions also drops a done that has not run yet.
void NodeColorChargeJar::runBar(int jar, float wait, float duration, float to, std::function<void()> done) {
  engine::ui::LoadingBar* bar = jars[static_cast<std::size_t>(jar)].bar.get();
  if (bar == nullptr) {
    // No bar to animate: the end comes after the same time.
    runAction(engine::Sequence::create(engine::DelayTime::create(wait + duration),
                                       engine::CallFunc::create(std::move(done))));
    return;
  }
  bar->runAction(engine::Sequence::create(engine::DelayTime::create(wait), BarTo::create(duration, to),
                                          engine::CallFunc::create(std::move(done))));
}

// Called once a bar has run up to full: plays the sound, offers the guide steps tied to the red
// and green jars, and lets refresh light the glow.
void NodeColorChargeJar::announceFull(int jar) {
  playSound(kFullSound, false);
  if (LayerGuide* guide = LayerGuide::instance) {
    engine::Node* widget = jars[static_cast<std::size_t>(jar)].widget.get();
    if (jar == kRedJar) guide->tryShowBubbleGuideStep2(widget);
    if (jar == kGreenJar) guide->tryShowBubbleGuideStep4(widget);
  }
  refresh();
}

void NodeColorChargeJar::addFlyingParticle(int jar, const engine::Vec2& from, const engine::Vec2& to, float duration,
                                           float delay) {
  engine::ParticleSystem* particle = engine::ParticleSystem::create(kLooks[static_cast<std::size_t>(jar)].flyIn);
  if (particle == nullptr) return;
  particle->setPosition(from);
  // Hidden until its delay is over; otherwise the fifty particles of a full fill would all sit at
  // the start point waiting.
  particle->setVisible(false);
  // Scales run from 0.5 to 2.4 in steps of 0.1: a remainder of 7 gives 1.2.
  particle->setScale(0.5f + static_cast<float>(LayerGameplay::randomInt() % 20) * 0.1f);
  addChild(particle, kParticleZ);
  particle->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(),
                                               engine::MoveTo::create(duration, to), engine::RemoveSelf::create()));
}

// Returns false when the colour has no jar or its jar is off or full, and then nothing flies and
// nothing is counted.
bool NodeColorChargeJar::fillBall(BubbleColors colour, const engine::Vec2& from, int amount) {
  const int jar = jarIndex(colour);
  if (!canFill(jar)) return false;
  Jar& j = jars[static_cast<std::size_t>(jar)];
  const engine::Vec2 end = jarPosition(jar);
  const engine::Vec2 target = scattered(end);
  // A flight of 700 points takes 0.7 s; the bar waits this long before it moves.
  const float d = (target - from).length() * kSecondsPerPoint;
  if (amount == kSpriteAmount) {
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(kSpriteFrame)) {
      sprite->setScale(kSpriteScale);
      sprite->setPosition(from);
      addChild(sprite, kJarLayerZ);
      engine::BezierConfig curve;
      // Lies behind the start, away from the jar, so the sprite backs off first: from (0, 0) to a
      // jar at (700, 0) this point is (-100, 0).
      curve.controlPoint1 = from + (from - end) * (1.0f / 7.0f);
      curve.controlPoint2 = getCurveControlPointRight(from, end, 0.15f, 0.7f);
      curve.endPosition = end;
      engine::Node* self = this;
      auto* flight = engine::EaseCubicIn::create(engine::BezierTo::create(kSpriteFlight, curve));
      // The streak gets its own clone, so it follows the same eased curve while the sprite runs
      // the original.
      LayerGameplay::playMotionStreak(this, from, flight->clone());
      sprite->runAction(engine::Sequence::create(flight, engine::CallFunc::create([self, target] {
                                                   LayerGameplay::playLayoutEffect(self, kArrivalEffect, target,
                                                                                   kArrivalFrames);
                                                 }),
                                                 engine::RemoveSelf::create()));
    }
  } else {
    addFlyingParticle(jar, scattered(from), target, d, 0);
  }
  const float before = j.fill;
  // Counted at once, while the bar follows later: a jar filled up by this refuses further fills
  // even before the particle lands.
  j.fill += static_cast<float>(amount);
  runBar(jar, d, kBarRun, j.fill, [this, jar, before] {
    // Reads the fill again when the bar is done, so a jar emptied in the meantime is not announced
    // as full.
    if (before < kFull && jars[static_cast<std::size_t>(jar)].fill >= kFull) announceFull(jar);
  });
  return true;
}

bool NodeColorChargeJar::fillBallFull(BubbleColors colour, const engine::Vec2& from) {
  const int jar = jarIndex(colour);
  if (!canFill(jar)) return false;
  Jar& j = jars[static_cast<std::size_t>(jar)];
  const engine::Vec2 target = scattered(jarPosition(jar));
  const float d = (target - from).length() * kSecondsPerPoint;
  // Ends bar runs still under way, which would pull against the new one, and puts the bar at the
  // fill counted so far. This has to come before fill is set to kFull, or the bar would jump to
  // the end.
  if (j.bar != nullptr) {
    j.bar->stopAllActions();
    j.bar->setPercent(j.fill);
  }
  j.fill = kFull;
  // One particle leaves every 0.02 s, the last after 0.98 s. The bar starts when the first lands
  // and runs for 1 s, so it is full just after the last one lands. They share one target, but each
  // start is scattered.
  for (int i = 0; i < kFullParticles; ++i)
    addFlyingParticle(jar, scattered(from), target, d, kFullParticleStep * static_cast<float>(i));
  // Plays the sound itself instead of calling announceFull, so this way of filling shows no guide
  // step.
  runBar(jar, d, kFullBarRun, kFull, [this] {
    playSound(kFullSound, false);
    refresh();
  });
  return true;
}

// Adds 5 to the red jar whatever bubble it came from; the particle flies to the jar's exact
// position, without scatter.
void NodeColorChargeJar::fillFireJar(const engine::Vec2& from) {
  if (!canFill(kRedJar)) return;
  Jar& j = jars[kRedJar];
  const engine::Vec2 target = jarPosition(kRedJar);
  const float d = (target - from).length() * kSecondsPerPoint;
  addFlyingParticle(kRedJar, from, target, d, 0);
  const float before = j.fill;
  j.fill += kFirePlainFill;
  // The distance sets both the wait and the run: from 400 points away the bar waits 0.4 s and then
  // moves for 0.4 s.
  runBar(kRedJar, d, d, j.fill, [this, before] {
    if (before < kFull && jars[kRedJar].fill >= kFull) announceFull(kRedJar);
    refresh();
  });
}

// Nothing flies here, so the bar starts at once. Were kFull 100, the seventh drop on an empty jar
// (105) would fill it.
void NodeColorChargeJar::addGreenJarFill() {
  if (!canFill(kGreenJar)) return;
  Jar& j = jars[kGreenJar];
  j.fill += kGreenDropFill;
  runBar(kGreenJar, 0, kGreenBarRun, j.fill, [this] {
    if (jars[kGreenJar].fill >= kFull) {
      announceFull(kGreenJar);
      // announceFull has already refreshed.
      return;
    }
    refresh();
  });
}

void NodeColorChargeJar::resetGreenJar() {
  Jar& j = jars[kGreenJar];
  // A full green jar is kept for the player to tap; only a partial fill is lost.
  if (j.fill >= kFull) return;
  j.fill = 0;
  runBar(kGreenJar, 0, kGreenBarRun, 0, [this] { refresh(); });
}

// Unlike resetGreenJar, this empties full jars too. Jars at 0 are skipped and so play no release
// effect.
void NodeColorChargeJar::emptyAllJars() {
  for (int i = 0; i < kJarCount; ++i) {
    Jar& j = jars[static_cast<std::size_t>(i)];
    if (j.fill <= 0) continue;
    j.fill = 0;
    if (j.widget != nullptr)
      LayerGameplay::playLayoutEffect(j.widget.get(), kLooks[static_cast<std::size_t>(i)].release, engine::Vec2{0, 0},
                                      kReleaseFrames);
    // Must come before runBar, since it would otherwise stop the emptying run as well. It also
    // drops the callbacks of earlier fills that wait on the bar.
    if (j.bar != nullptr) j.bar->stopAllActions();
    runBar(i, 0, kEmptyRun, 0, [this] { refresh(); });
  }
}

void NodeColorChargeJar::onJarTouched(int jar, engine::ui::TouchEventType type) {
  if (jar < 0 || jar >= kJarCount) return;
  Jar& j = jars[static_cast<std::size_t>(jar)];
  // Holds for every touch type, so a jar that is not full does not even shrink under the finger. A
  // ball already armed or a goal already met blocks the tap as well.
  if (j.fill < kFull || LayerCannonSpecialBall::isArmed() || (board != nullptr && board->goalIsMet())) return;
  engine::ui::Widget* button = j.button.get();
  switch (type) {
    case engine::ui::TouchEventType::BEGAN:
      if (button != nullptr) {
        button->setScale(kTapScale);
        button->setColor(engine::Color3B{kTapShade, kTapShade, kTapShade});
      }
      return;
    case engine::ui::TouchEventType::CANCELED:
      if (button != nullptr) {
        button->setScale(1);
        button->setColor(engine::Color3B::WHITE);
      }
      return;
    case engine::ui::TouchEventType::MOVED: return;
    case engine::ui::TouchEventType::ENDED: break;
  }
  if (button != nullptr) {
    button->setScale(1);
    button->setColor(engine::Color3B::WHITE);
  }
  playSound(kTapSound, false);
  // As long as kFull lies above 99, this ends the full state at once, so a second tap during the
  // flight is turned away; arm then sets the fill to 0.
  j.fill = kTappedFill;
  if (j.bar != nullptr) j.bar->runAction(BarTo::create(kTapRun, 0));
  // The particle flies to the first bottom bubble, converted from world space, or to this node's
  // origin when the list is empty.
  const engine::Vec2 mouth = LayerGameplay::bottomBubblePoses.empty()
                                 ? engine::Vec2{}
                                 : convertToNodeSpace(LayerGameplay::bottomBubblePoses[0]);
  const int ball = kLooks[static_cast<std::size_t>(jar)].ball;
  // Captures jar and ball by value because it runs 0.33 s later, after this method has returned.
  // Only then is the ball armed and the jar emptied.
  const auto arm = [this, jar, ball] {
    // A jar's ball is the level's gift: armed as given, never paid.
    if (board != nullptr) {
      board->useBooster(ball, false);
      // A jar's ball cannot be taken out again.
      LayerLevelHud* hud = board->levelHud();
      if (hud != nullptr && hud->cancelButton != nullptr) hud->cancelButton->setVisible(false);
    }
    jars[static_cast<std::size_t>(jar)].fill = 0;
    refresh();
  };
  engine::ParticleSystem* particle = engine::ParticleSystem::create(kLooks[static_cast<std::size_t>(jar)].tap);
  if (particle == nullptr) {
    // Without a particle the same delay stands in for its flight, so the ball is armed at the same
    // moment.
    runAction(engine::Sequence::create(engine::DelayTime::create(kTapRun), engine::CallFunc::create(arm)));
    return;
  }
  particle->setPosition(jarPosition(jar));
  addChild(particle, kParticleZ);
  particle->runAction(engine::Sequence::create(engine::MoveTo::create(kTapRun, mouth), engine::CallFunc::create(arm),
                                               engine::Hide::create()));
}
