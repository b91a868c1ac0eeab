/*
 * Adds the strike layer's layout with its opening sound, then answers a strike with a
 * self-removing flash and a shake of shakenLayer. The shake is an action of this layer, not of the
 * board: each step hands the board a new short move, and a closing call returns it to (0, 0).
 * shaking_ marks that this return is still owed, so onExit can make it when the layer leaves
 * midway.
 */
#include "game/play/node_lightning_effect.h"

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_repeat.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/system/random.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"

namespace {

// Name-table slots: the layer's own layout and the flash.
constexpr int kSlotLayout = 302;
constexpr int kSlotFlash = 1483;
constexpr int kOpenLastFrame = 20;
constexpr int kFlashLastFrame = 33;
constexpr float kFlashSeconds = 0.55f;
constexpr float kTallScreenOffset = 80;
constexpr int kShakeActionTag = 0x5ac3;

constexpr const char* kOpenSound = "bd_ime_overhead";
constexpr const char* kFlashSound = "bd_sup_open";

}  // namespace

NodeLightningEffect* NodeLightningEffect::create() { return engine::createAutoreleased<NodeLightningEffect>(); }

bool NodeLightningEffect::init() {
  if (!engine::Layer::init()) return false;
  playSound(kOpenSound, false);
  const std::string layout = getNameById(kSlotLayout);
  if (engine::Node* root = engine::LayoutReader::createNode(layout)) {
    addChild(root);
    root->setPositionY(isTallScreen() ? kTallScreenOffset : 0);
    timeline_ = engine::LayoutReader::createTimeline(layout);
    if (timeline_) {
      timeline_->runOn(root);
      timeline_->play(0, kOpenLastFrame, false);
    }
  }
  return true;
}

void NodeLightningEffect::onExit() {
  if (shaking_) endShake();
  engine::Layer::onExit();
}

void NodeLightningEffect::playLightningAt(const engine::Vec2& point) {
  const std::string layout = getNameById(kSlotFlash);
  if (engine::Node* flash = engine::LayoutReader::createNode(layout)) {
    addChild(flash);
    flash->setPosition(point);
    if (engine::Timeline* timeline = engine::LayoutReader::createTimeline(layout)) {
      timeline->runOn(flash);
      timeline->play(0, kFlashLastFrame, false);
    }
    // The flash removes itself, so close strikes each keep their own flash while they share a
    // single shake.
    flash->runAction(engine::Sequence::create(engine::DelayTime::create(kFlashSeconds), engine::RemoveSelf::create()));
  }
  playSound(kFlashSound, false);

  // Without this stop an older shake would go on beside the new one, and its endShake would clear
  // shaking_ and reset the board in the middle of the newer shake. A full run is 30 steps of 1/12
  // s, about 2.5 s.
  stopActionByTag(kShakeActionTag);
  shaking_ = true;
  engine::Action* shake = engine::Sequence::create(
      engine::Repeat::create(engine::Sequence::create(engine::CallFunc::create([this] { shakeStep(); }),
                                                      engine::DelayTime::create(kShakeStepSeconds)),
                             kShakeSteps),
      engine::CallFunc::create([this] { endShake(); }));
  shake->setTag(kShakeActionTag);
  runAction(shake);
}

void NodeLightningEffect::shakeStep() {
  engine::Node* board = shakenLayer;
  if (!board) return;
  // This ends whatever action the board is running, not just the previous step's move.
  board->stopAllActions();
  // A non-negative draw gives -10 to 9 on each axis: 37 % 20 is 17, less 10 is 7. The target is
  // absolute, so steps do not add up and drift.
  const float x = static_cast<float>(engine::Random::next() % kShakeRange - kShakeRange / 2);
  const float y = static_cast<float>(engine::Random::next() % kShakeRange - kShakeRange / 2);
  board->runAction(engine::MoveTo::create(kShakeStepSeconds, engine::Vec2(x, y)));
}

void NodeLightningEffect::endShake() {
  shaking_ = false;
  engine::Node* board = shakenLayer;
  if (!board) return;
  // A move still running would pull the board off the origin again after the reset.
  board->stopAllActions();
  board->setPosition(engine::Vec2(0, 0));
}
