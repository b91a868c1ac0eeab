// The area reward popup: the rewards credited and the next area entered as it
// opens, the claim enabled after its show, and the icons' flight down.
#include "game/house/layer_build_reward.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_repeat.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_spawn.h"
#include "engine/actions/action_transform.h"
#include "engine/core/director.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/name_table.h"
#include "engine/particles/particle_system.h"
#include "game/core/node_effects.h"
#include "game/core/sound.h"
#include "game/home/scene_home.h"
#include "game/house/layer_build.h"
#include "game/play/popup_layout.h"

namespace {

// Pays out an area's eight rewards and runs the popup that presents them. storeAreaReward does all
// the crediting; the popup only shows the result. init builds the layout and fills the cells,
// onTouch lets one claim through, and claim flies new icons to the landing point while the popup
// closes. setMovedToNextArea has to be called before the claim, because claim reads the flag to
// decide whether the last icon's landing replaces the home scene.
constexpr int kSlotLayout = 3129;
constexpr int kSlotClaim = 1208;
constexpr int kSlotCells = 288;
constexpr int kSlotCell = 674;
constexpr int kSlotText = 3073;
constexpr int kTextReward = 21;
constexpr int kTagClaim = 0;
constexpr int kOpenLastFrame = 180;
constexpr int kCloseLastFrame = 200;
constexpr float kIconScale = 0.85f;
constexpr float kLandedScale = 0.5f;
constexpr float kEffectScale = 0.5f;
constexpr float kJumpHeight = 250;
constexpr int kEffectZ = 1;
constexpr float kRemoveDelay = 1.0f / 3.0f;
const engine::Vec2 kLanding(360, 50);
constexpr const char* kLandingEffect = "independent/cd_dol_matching.plist";
constexpr const char* kOpenSound = "bd_app_bring";
constexpr const char* kSecondSound = "bd_hie_draw";
constexpr const char* kThirdSound = "bd_blo_wheel";
constexpr const char* kCountSound = "bd_bos_flight";
constexpr const char* kFlightSound = "bd_rel_nepal";
constexpr const char* kCloseSound = "bd_bla_object";
constexpr int kCountSounds = 8;

// Each call builds a new icon, so the one init puts in a cell and the one claim sends flying are
// separate nodes. The result can be null, and both callers check for it.
engine::Node* rewardIcon(int i) {
  const auto index = static_cast<std::size_t>(i);
  engine::Node* icon = ItemStore::createRewardIcon(LayerBuildReward::rewardItems[index],
                                                   LayerBuildReward::rewardCounts[index], 0, true, false);
  if (icon) icon->setScale(kIconScale);
  return icon;
}

}  // namespace

// The two arrays are read in parallel, so index 0 credits item 14 with a count of 5000. The area's
// last item must already count as built when this runs, or isAreaComplete(0) is false and the area
// stays at 0.
bool LayerBuildReward::storeAreaReward() {
  for (int i = 0; i < kRewards; ++i)
    ItemStore::addItem(rewardItems[static_cast<std::size_t>(i)], rewardCounts[static_cast<std::size_t>(i)]);
  // The area moves on together with its reward, so a reward is never paid without the switch.
  const bool moved = LayerBuild::getCurrentArea() == 0 && LayerBuild::isAreaComplete(0);
  if (moved) LayerBuild::setCurrentArea(1);
  ENGINE_LOG_INFO("build reward: eight rewards credited%s", moved ? ", the second area begins" : "");
  return moved;
}

LayerBuildReward* LayerBuildReward::create() { return engine::createAutoreleased<LayerBuildReward>(); }

LayerBuildReward::~LayerBuildReward() {
  // The listener captures this, and the button is reference-counted and may outlive the popup, so
  // it is detached here.
  if (claimButton_) claimButton_->addTouchEventListener(nullptr);
}

bool LayerBuildReward::init() {
  if (!engine::Layer::init()) return false;
  engine::Timeline* opened = nullptr;
  root_ = addPopupLayout(this, getNameById(kSlotLayout), &opened);
  timeline_ = opened;
  if (timeline_) timeline_->play(0, kOpenLastFrame, false);
  claimButton_ =
      bindPopupButton(root_.get(), kSlotClaim, kTagClaim,
                      [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  // The claim stays off until the three delays below have run: 1.2167 + 1.0333 + 0.75 = 3 seconds.
  if (claimButton_) claimButton_->setEnabled(false);
  playSound(kOpenSound, false);

  // The sounds are scheduled on helper nodes, so the RemoveSelf that ends each sequence drops the
  // helper and not the popup.
  engine::Node* opener = engine::Node::create();
  addChild(opener);
  opener->runAction(engine::Sequence::create(
      engine::DelayTime::create(1.2166667f), engine::CallFunc::create([]() { playSound(kSecondSound, false); }),
      engine::DelayTime::create(1.0333333f), engine::CallFunc::create([]() { playSound(kThirdSound, false); }),
      engine::DelayTime::create(0.75f), engine::CallFunc::create([this]() {
        if (claimButton_) claimButton_->setEnabled(true);
      }),
      engine::RemoveSelf::create()));
  engine::Node* counter = engine::Node::create();
  addChild(counter);
  // Eight sounds spaced 1/30 s apart from 2.45 s on take about 0.27 s, so they are over before the
  // claim is enabled at 3 s.
  counter->runAction(engine::Sequence::create(
      engine::DelayTime::create(2.45f),
      engine::Repeat::create(engine::Sequence::create(engine::CallFunc::create([]() { playSound(kCountSound, false); }),
                                                      engine::DelayTime::create(1.0f / 30.0f)),
                             kCountSounds),
      engine::RemoveSelf::create()));

  engine::Node* cells = childBySlot(root_.get(), kSlotCells);
  const std::string cellName = getNameById(kSlotCell);
  for (int i = 0; i < kRewards; ++i) {
    const auto index = static_cast<std::size_t>(i);
    // Cell names end in a zero-based number, 0 to 7. A cell that is not found stays null, and
    // claim skips it.
    cells_[index] = cells ? cells->getChildByName(cellName + std::to_string(i)) : nullptr;
    if (cells_[index])
      if (engine::Node* icon = rewardIcon(i)) cells_[index]->addChild(icon);
  }
  setSlotText(cells, kSlotText, kTextReward);
  return true;
}

void LayerBuildReward::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || claimed_) return;
  // Set before claim runs, so a second touch cannot start another flight.
  claimed_ = true;
  if (claimButton_) claimButton_->setEnabled(false);
  claim();
}

void LayerBuildReward::claim() {
  // The icons join the home scene because the popup removes itself after 1/3 s, while the first
  // icon only takes off after 1.5 s. Without a home scene no icon flies, but the popup still
  // closes.
  engine::Node* home = SceneHome::instance;
  for (int i = 0; i < kRewards && home; ++i) {
    engine::Node* cell = cells_[static_cast<std::size_t>(i)].get();
    if (!cell) continue;
    cell->setVisible(false);
    engine::Node* icon = rewardIcon(i);
    if (!icon) continue;
    icon->setPosition(cell->convertToWorldSpaceAR(engine::Vec2::ZERO));
    home->addChild(icon);
    // One of four durations: 0.7, 0.85, 1.0 or 1.15 s.
    const float flight = 0.7f + 0.15f * static_cast<float>(engine::Random::next() % 4);
    const bool last = i == kRewards - 1;
    const bool rebuild = last && movedToNextArea_;
    // Takeoffs are 0.05 s apart: icon 0 waits 90/60 = 1.5 s and icon 7 waits 111/60 = 1.85 s. The
    // landing callback captures home and not this, since the popup is gone by then.
    icon->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(90 + 3 * i) / 60.0f),
        engine::Spawn::create(engine::JumpTo::create(flight, kLanding, kJumpHeight, 1),
                              engine::ScaleTo::create(flight, kLandedScale)),
        engine::CallFunc::create([home, rebuild]() {
          playSound(kFlightSound, false);
          if (engine::Node* effect =
                  addParticleEffect(home, kLandingEffect, kLanding, engine::Vec2(0.5f, 0.5f), kEffectScale))
            effect->setLocalZOrder(kEffectZ);
          if (rebuild)
            if (SceneHome* next = SceneHome::createScene())
              engine::Director::getInstance()->replaceSceneWithFade(next, SceneHome::kFadeSeconds);
        }),
        engine::RemoveSelf::create()));
  }
  if (timeline_) timeline_->play(kOpenLastFrame, kCloseLastFrame, false);
  playSound(kCloseSound, false);
  // The home scene is looked up again when the delay ends, and the map is refreshed before the
  // popup removes itself.
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::CallFunc::create([]() {
                                       if (SceneHome::instance) SceneHome::instance->refreshMapUi();
                                     }),
                                     engine::RemoveSelf::create()));
}
