/*
 * Counts a finished building's coins up on a popup and pays them when they are collected. init
 * queues the count-up steps on the popup and then looks up the layout; countUpStep changes the
 * shown number until its last step unlocks collect, which pays, stores the progress and starts the
 * removal. The amount is a static that is read at each step and again at payment, so it must stay
 * unchanged while the popup lives. Label, button and timeline may be missing; the count and the
 * payment work without them.
 */
#include "game/merge/layer_merge_build_reward.h"

#include <vector>

#include "engine/actions/actions.h"
#include "engine/core/notification_center.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/node_effects.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/item_coins.h"
#include "game/merge/layer_merge_board.h"
#include "game/merge/layer_merge_build.h"
#include "game/merge/merge_layouts.h"
#include "game/merge/scene_merge.h"

namespace {

constexpr int kSlotLayout = 3701;
constexpr int kSlotPanel = 288;
constexpr int kSlotCoinLabel = 3536;
constexpr int kSlotCollect = 290;
// (widget slot, text id) of the two texts.
constexpr int kTexts[][2] = {{760, 435}, {761, 436}};
constexpr int kTitleText = 434;
constexpr int kCollectText = 437;
constexpr int kOpenLastFrame = 55;
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
constexpr int kHalfWay = 60;
constexpr float kStepSeconds = 1.0f / 60.0f;
constexpr float kRemoveDelay = 1.0f / 3.0f;
constexpr float kButtonGrowSeconds = 0.3f;
constexpr float kParticleY = 38;
constexpr const char* kOpenSound = "bd_tem_theatre";
constexpr const char* kCloseSound = "bd_bla_object";
constexpr const char* kParticles = "terrible/trav_toilet.plist";
constexpr const char* kIndexKey = "merge_build_index";
constexpr const char* kAllKey = "merge_build_all";
constexpr const char* kChanged = "merge_build_item_finish";
constexpr int kScreenSlot = 3700;
constexpr int kLastBuilding = LayerMergeBuild::kBuildings - 1;

}  // namespace

int LayerMergeBuildReward::rewardCoins = 0;

LayerMergeBuildReward* LayerMergeBuildReward::create() { return engine::createAutoreleased<LayerMergeBuildReward>(); }

bool LayerMergeBuildReward::init() {
  if (!engine::Layer::init()) return false;
  playSound(kOpenSound, false);
  shownText_ = CsvText::formatThousands(0);
  // The count-up runs on the popup itself, so that it runs without a layout too.
  std::vector<engine::FiniteTimeAction*> steps;
  // 120 steps of 1/60 second each, so the count takes about two seconds.
  for (int i = 0; i < kSteps; ++i) {
    steps.push_back(engine::DelayTime::create(kStepSeconds));
    steps.push_back(engine::CallFunc::create([this] { countUpStep(); }));
  }
  runAction(engine::Sequence::create(steps));

  engine::Timeline* timeline = nullptr;
  engine::Node* root = addPopupLayout(this, kSlotLayout, kOpenLastFrame, &timeline);
  timeline_ = timeline;
  // A missing layout is no failure: the pointers stay null and each later use tests them.
  if (!root) return true;
  engine::Node* panel = childBySlot(root, kSlotPanel);
  setPopupTitle(panel, kTitleText);
  for (const auto& [slot, id] : kTexts)
    if (auto* text = dynamic_cast<engine::ui::Text*>(childBySlot(panel, slot))) setLocalizedText(text, id);
  coinLabel_ = childBySlot(panel, kSlotCoinLabel);
  if (coinLabel_) setNodeText(coinLabel_.get(), shownText_);
  collectButton_ = dynamic_cast<engine::ui::Widget*>(childBySlot(panel, kSlotCollect));
  if (collectButton_) {
    collectButton_->setTag(0);
    // Disabled and at zero scale until the last count-up step enables it and grows it to full
    // size.
    collectButton_->setEnabled(false);
    collectButton_->setScale(0);
    if (engine::Node* text = collectButton_->getChildByName("Text")) setNodeText(text, getStringById(kCollectText));
    collectButton_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  }
  return true;
}

void LayerMergeBuildReward::countUpStep() {
  // Calls after the last step do nothing, so the button is unlocked once.
  if (step_ >= kSteps) return;
  const int n = ++step_;
  // With 10000 coins, step 45 counts 3750; the shown number keeps the 3000 and adds 111 * 5 + 210,
  // giving 3765. The added part runs from 210 to 1209, so the number on screen can be ahead of the
  // count or behind it.
  const int counted = static_cast<int>(static_cast<float>(rewardCoins) / kSteps * static_cast<float>(n));
  // The thousands follow the count while the lower digits roll.
  int shown = n < kSteps ? 1000 * (counted / 1000) + 111 * (n % 10) + 210 : counted;
  // The float product can miss the amount by a little, so the last step shows the exact coins.
  if (n == kSteps) shown = rewardCoins;
  shownText_ = CsvText::formatThousands(shown);
  if (coinLabel_) {
    setNodeText(coinLabel_.get(), shownText_);
    if (n == kHalfWay)
      addParticleEffect(coinLabel_.get(), kParticles, engine::Vec2(coinLabel_->getContentSize().width / 2, kParticleY),
                        {0.5f, 0.5f}, 1.0f);
  }
  if (n < kSteps) return;
  collectable_ = true;
  if (collectButton_) {
    collectButton_->setEnabled(true);
    collectButton_->runAction(engine::ScaleTo::create(kButtonGrowSeconds, 1));
  }
}

void LayerMergeBuildReward::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button || button->getTag() != 0) return;
  collect();
}

bool LayerMergeBuildReward::collect() {
  // The popup stays for a third of a second after the claim, and collected_ turns away a second
  // press in that time.
  if (!collectable_ || collected_) return false;
  collected_ = true;
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
  playSound(kCloseSound, false);
  if (collectButton_) collectButton_->setEnabled(false);

  // The coins are paid with the press, before any flight: the merge scene may
  // close while the coins fly. The last building's claim closes the run's
  // rewards in the same step, so an unclaimed one opens again later; the coins
  // and the next building are one store step, so a claim is never paid twice.
  const int index = LayerMergeBuild::getBuildIndex();
  // The index was read before this step changes it, and the code below relies on the old value. At
  // index 3 the store gets 4; at index 4 it stays 4 and only the all-claimed key marks the end.
  engine::KeyValueStore::getInstance()->transaction([&] {
    if (index >= kLastBuilding) setIntSetting(kAllKey, 1);
    ItemCoins::addCoins(rewardCoins);
    if (index < kLastBuilding) setIntSetting(kIndexKey, index + 1);
  });
  // The flight is only for show: the coins are already paid, so without a board or its scene it is
  // left out.
  if (LayerMergeBoard::instance) {
    if (SceneMerge* scene = LayerMergeBoard::instance->getScene()) {
      const bool tall = isTallScreen();
      const engine::Vec2 from(360, tall ? 720 : 640);
      engine::Node* holder = scene->getCoinHolder();
      const engine::Vec2 to = (holder ? holder->getPosition() : scene->convertToNodeSpace(ItemCoins::endPos)) +
                              engine::Vec2(-84, tall ? 160 : 0);
      ItemCoins::showCoinFlight(scene, from, to, 0);
    }
  }
  // The removal is still waiting on its delay, so getParent gives the node that holds both popup
  // and screen. After the last building there is no next one to show, and no change is posted.
  if (index < kLastBuilding) {
    // The building screen, when open, shows the new building with its list rebuilt.
    if (getParent() && getParent()->getChildByName(getNameById(kScreenSlot)))
      LayerMergeBuild::selectBuilding(index + 1, true);
    engine::NotificationCenter::getInstance()->postNotification(kChanged);
  }
  return true;
}
