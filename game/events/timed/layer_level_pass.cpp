/*
 * Runs the level pass: the current level decides how many steps of the season are reached, and two
 * stored indexes tell how far the free and the VIP rewards have been claimed. The static functions
 * work these out from the settings, so other code can ask without opening the popup. init builds
 * the fixed parts once, and refresh redraws whatever depends on the step, the indexes and VIP.
 * claim gives the goods and moves the indexes; close starts a new season if one is pending.
 */
#include "game/events/timed/layer_level_pass.h"

#include <algorithm>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/notification_center.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/button_press.h"
#include "game/core/game_flags.h"
#include "game/core/java_bridge.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_level_pass_offer.h"
#include "game/events/timed/layer_multi_reward.h"
#include "game/home/home_popup_chooser.h"
#include "game/level/level_store.h"
#include "game/play/play_nodes.h"
#include "game/play/popup_layout.h"

namespace {

constexpr const char* kSeasonKey = "flower_show_index";
constexpr const char* kCollectKey = "flower_collect_index";
constexpr const char* kVipCollectKey = "flower_vcollect_index";
constexpr const char* kVipKeyPrefix = "flower_vip";
constexpr const char* kResetKey = "flower_reset";

constexpr int kSlotLayout = 1541;
constexpr int kSlotOffer = 2961;
constexpr int kTextVip = 132;
constexpr int kTextOver = 141;
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
constexpr float kRemoveDelay = 0.33333334f;
constexpr int kPopupZ = 3;
constexpr int kOfferZ = 2;
constexpr float kIconScale = 0.5f;
constexpr float kRowHeight = 162.52f;
constexpr float kTallExtra = 80;
// The list stays at the top below step 4 and stops scrolling at step 19, so the last rows remain
// in view.
constexpr int kFirstScrolledStep = 4;
constexpr int kLastScrolledStep = 19;

// init does not set these tags; they come with the layout, so the numbers have to match the
// buttons there.
enum Tag { kTagClose = 0, kTagClaim = 1, kTagOffer = 2, kTagBuy = 3, kTagBuyToo = 4 };

// Keeps a stored index within -1 to kSteps, whatever the settings hold.
int clampIndex(int index) { return std::clamp(index, -1, LayerLevelPass::kSteps); }

// Levels finished in the current season: in season 0, level 1 gives 0 and level 12 gives 11. The
// result is negative if the stored season is ahead of the level, so getPassStep raises it to 0.
int levelsIntoSeason() {
  return LevelStore::getCurrentLevel() - LayerLevelPass::kSeasonLevels * LayerLevelPass::getSeason() - 1;
}

// The steps the tables are read for: never more than the table holds.
int readSteps() { return std::clamp(LayerLevelPass::getPassStep(), 0, LayerLevelPass::kSteps); }

std::string rowName(int i) { return "Row_" + std::to_string(i + 1); }

// A looping glow of the pass from its skeleton under att_online/att_solution, added to parent.
engine::SkeletonAnimation* addGlow(engine::Node* parent, const std::string& skeleton, const char* animation,
                                   const char* nodeName = "") {
  // Gives null without a parent or when the skeleton cannot be loaded. The node name matters only
  // for glows that have to be found again, as refresh does with "light".
  if (!parent) return nullptr;
  const std::string base = "att_online/att_solution/" + skeleton + "/" + skeleton;
  engine::SkeletonAnimation* glow = engine::SkeletonAnimation::createWithFile(base + ".skel", base + ".atlas");
  if (!glow) return nullptr;
  glow->setAnimation(0, animation, true);
  parent->addChild(glow, 0, nodeName);
  return glow;
}

void setVisibleNamed(engine::Node* parent, const char* name, bool visible) {
  if (engine::Node* node = parent ? parent->getChildByName(name) : nullptr) node->setVisible(visible);
}

}  // namespace

// Both tables have one entry per step, starting at index 0. An entry equal to ItemStore::kNoItem
// is a step without a reward: init hides its holder, and counting and claiming skip it.
const std::array<GameItem, LayerLevelPass::kSteps> LayerLevelPass::noramlRewards{3, -1, 4, -1, 6, -1, 5, -1, 3, -1,
                                                                                 4, -1, 5, -1, 6, -1, 3, 6,  1, 0};
const std::array<GameItem, LayerLevelPass::kSteps> LayerLevelPass::vipRewards{3, 5, 4, 4, 6, 0, 5, 2, 3, 3,
                                                                              4, 1, 5, 4, 6, 5, 3, 6, 1, 0};

int LayerLevelPass::getSeason() { return getIntSetting(kSeasonKey, 0) < 0 ? 0 : getIntSetting(kSeasonKey, 0); }
void LayerLevelPass::setSeason(int season) { setIntSetting(kSeasonKey, season); }
int LayerLevelPass::getCollectIndex() { return clampIndex(getIntSetting(kCollectKey, 0)); }
void LayerLevelPass::setCollectIndex(int index) { setIntSetting(kCollectKey, index); }
// Starts at -1 where the free index starts at 0. claim and refresh test i >= index with i from 0,
// so both values mean there that no step has been claimed.
int LayerLevelPass::getVipCollectIndex() { return clampIndex(getIntSetting(kVipCollectKey, -1)); }
void LayerLevelPass::setVipCollectIndex(int index) { setIntSetting(kVipCollectKey, index); }
bool LayerLevelPass::isSeasonResetPending() { return getIntSetting(kResetKey, 0) == 1; }
void LayerLevelPass::setSeasonResetPending(bool pending) { setIntSetting(kResetKey, pending ? 1 : 0); }

// The season number is part of the key, as in flower_vip3 for season 3. VIP therefore ends with
// its season without having to be cleared.
bool LayerLevelPass::isVip() { return getIntSetting((kVipKeyPrefix + std::to_string(getSeason())).c_str(), 0) == 1; }

void LayerLevelPass::setVip() { setIntSetting((kVipKeyPrefix + std::to_string(getSeason())).c_str(), 1); }

// Counts finished steps only: with ten levels to a step, level 35 of season 0 gives 34 / 10 = 3.
// It can exceed kSteps once the season is over, so table reads go through readSteps.
int LayerLevelPass::getPassStep() { return std::max(0, levelsIntoSeason()) / kStepLevels; }

// The last level of the season still belongs to it; the season is over from the level after that.
bool LayerLevelPass::isSeasonOver() {
  return LevelStore::getCurrentLevel() > kSeasonLevels * getSeason() + kSeasonLevels;
}

bool LayerLevelPass::shouldAutoShow() { return LevelStore::getCurrentLevel() > kAutoShowAfterLevel; }

// Levels done in the step on show. With ten levels to a step, level 10 gives 9 and level 11 gives
// 10, so a finished step shows as full and not as empty. The first level of a season has no step
// behind it and gives 0.
int LayerLevelPass::progressInStep() {
  const int level = LevelStore::getCurrentLevel();
  const int x = (level - 1) % kStepLevels;
  if (x != 0) return x;
  return level % kSeasonLevels == 1 ? 0 : kStepLevels;
}

// With anyVip true, VIP rewards count even for a player without VIP. The free side needs the loop
// because a reached step may be empty, while for VIP comparing the index with the step is enough.
bool LayerLevelPass::hasUnclaimedPassReward(bool anyVip) {
  const int step = readSteps();
  bool free = false;
  for (int i = std::max(0, getCollectIndex()); i < step; ++i)
    if (noramlRewards[static_cast<std::size_t>(i)] != ItemStore::kNoItem) free = true;
  const bool vip = getVipCollectIndex() < step;
  return free || (vip && (anyVip || isVip()));
}

// Looks only at steps from the claimed index up to the reached step: with 3 claimed and step 5,
// these are indexes 3 and 4. VIP rewards are added only for a player who has VIP.
int LayerLevelPass::countClaimablePassRewards() {
  if (levelsIntoSeason() < kStepLevels) return 0;
  const int step = readSteps();
  int n = 0;
  for (int i = std::max(0, getCollectIndex()); i < step; ++i)
    if (noramlRewards[static_cast<std::size_t>(i)] != ItemStore::kNoItem) ++n;
  if (isVip())
    for (int i = std::max(0, getVipCollectIndex()); i < step; ++i)
      if (vipRewards[static_cast<std::size_t>(i)] != ItemStore::kNoItem) ++n;
  return n;
}

LayerLevelPass* LayerLevelPass::create() { return engine::createAutoreleased<LayerLevelPass>(); }

bool LayerLevelPass::init() {
  if (!engine::Layer::init()) return false;
  root_ = openPopup(this, kSlotLayout, timeline_);
  panel_ = popupPanel(root_.get());
  engine::Node* panel = panel_.get();
  // Without a panel the popup still counts as created; refresh makes the same test and does
  // nothing.
  if (!panel) return true;
  const bool over = isSeasonOver();
  setVisibleNamed(panel, "Text_season_end", !over);
  if (auto* text = panel->getChildByName<engine::ui::Text>("Text_over")) {
    text->setVisible(over);
    setLocalizedText(text, kTextOver);
  }
  const int x = progressInStep();
  if (auto* text = panel->getChildByName<engine::ui::Text>("Text_progress"))
    setFittedText(text, std::to_string(x) + "/10");
  if (auto* bar = panel->getChildByName<engine::ui::LoadingBar>("LoadingBar_progress"))
    bar->setPercent(static_cast<float>(x * 10));
  // The level that ends the step shown in the bar. Level 12 has x = 1 and gives 20; level 11 has x
  // = 10 and gives 10, which fits its full bar.
  if (auto* text = panel->getChildByName<engine::ui::Text>("Text_level"))
    text->setString(std::to_string(LevelStore::getCurrentLevel() - x + 9));
  addGlow(findNamedNode(panel, "Node_glow_blue"), "Cross_light_square", "blue_light");
  addGlow(findNamedNode(panel, "Node_glow_purple"), "Cross_light_square", "purple_light");
  addGlow(findNamedNode(panel, "Node_track_green"), "farm_pass_green", "animation1");
  addGlow(findNamedNode(panel, "Node_track_gold"), "farm_pass_gold", "animation2");
  for (const char* name : {"Button_close", "Button_claim", "Button_offer", "Button_buy", "Button_buy_lock"})
    if (auto* button = dynamic_cast<engine::ui::Widget*>(findNamedNode(panel, name)))
      button->addTouchEventListener([this](engine::Ref* s, engine::ui::TouchEventType t) { onButtonTouch(s, t); });

  engine::Node* rows = findNamedNode(panel, "Node_rows");
  const int firstLevel = kSeasonLevels * getSeason() + 1;
  for (int i = 0; i < kSteps && rows; ++i) {
    engine::Node* row = rows->getChildByName(rowName(i));
    if (!row) continue;
    const auto index = static_cast<std::size_t>(i);
    const std::pair<const char*, GameItem> holders[] = {{"Holder_vip", vipRewards[index]},
                                                        {"Holder_free", noramlRewards[index]}};
    for (const auto& [name, id] : holders) {
      engine::Node* holder = row->getChildByName(name);
      if (!holder) continue;
      // The icons are created here once. They do not depend on progress, so refresh changes only
      // the marks around them.
      holder->setVisible(id != ItemStore::kNoItem);
      if (id == ItemStore::kNoItem) continue;
      if (engine::Node* icon = ItemStore::createItemIcon(id, 1, 0, false)) {
        icon->setScale(kIconScale);
        holder->addChild(icon);
      }
    }
    if (auto* text = row->getChildByName<engine::ui::Text>("Text_level"))
      text->setString(std::to_string(firstLevel + 9 + kStepLevels * i));
  }
  refresh();
  return true;
}

// Can be called repeatedly: it sets every mark from the stored state instead of changing what is
// there. claim calls it again after moving the indexes.
void LayerLevelPass::refresh() {
  engine::Node* panel = panel_.get();
  if (!panel) return;
  const int step = getPassStep();
  const int collect = getCollectIndex();
  const int vcollect = getVipCollectIndex();
  const bool vip = isVip();
  if (engine::Node* rows = findNamedNode(panel, "Node_rows")) {
    const int shown = std::min(step, kLastScrolledStep);
    // Moves up one row height per step from step 4 on: step 3 gives 0, step 4 gives 162.52 and
    // step 6 gives 487.56. A tall screen adds 80 once scrolling has begun.
    const float offset = shown >= kFirstScrolledStep ? kRowHeight * static_cast<float>(shown - kFirstScrolledStep + 1) +
                                                           (isTallScreen() ? kTallExtra : 0)
                                                     : 0;
    rows->setPositionY(offset);
    for (int i = 0; i < kSteps; ++i) {
      engine::Node* row = rows->getChildByName(rowName(i));
      if (!row) continue;
      const bool reached = i < step;
      setVisibleNamed(row, "Sprite_claimed", i < collect);
      setVisibleNamed(row, "Sprite_claim", i >= collect && reached);
      setVisibleNamed(row, "Sprite_lock", !vip);
      // The light sits on every reached row whose VIP reward is still to claim.
      engine::Node* light = row->getChildByName("Node_light");
      // Finding the old glow by name keeps repeated refreshes from piling up a new one on the same
      // row.
      engine::Node* glow = light ? light->getChildByName("light") : nullptr;
      const bool lit = reached && i >= vcollect;
      if (lit && light && !glow) addGlow(light, "edging_light_yellow", "animation", "light");
      if (!lit && glow) glow->removeFromParent();
      setVisibleNamed(row, "Sprite_vip_claimed", reached && i < vcollect && vip);
    }
  }
  if (auto* claim = dynamic_cast<engine::ui::Widget*>(findNamedNode(panel, "Button_claim")))
    claim->setEnabled(hasUnclaimedPassReward(false));
  setVisibleNamed(panel, "Node_buy", !vip);
  if (auto* text = panel->getChildByName<engine::ui::Text>("Text_vip")) {
    text->setVisible(vip);
    if (vip) setLocalizedText(text, kTextVip);
  }
}

// Touches are ignored once close has begun, so the season change in close cannot run twice.
void LayerLevelPass::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (!node) return;
  switch (node->getTag()) {
    case kTagClose: close(); break;
    case kTagClaim: claim(); break;
    case kTagOffer:
      playSound("bd_she_profile", false);
      // The offer is added under a fixed name and looked up first, so repeated taps open just one.
      // Its order is below that of the reward popup.
      if (getParent() && !getParent()->getChildByName(getNameById(kSlotOffer)))
        if (LayerLevelPassOffer* offer = LayerLevelPassOffer::create())
          getParent()->addChild(offer, kOfferZ, getNameById(kSlotOffer));
      break;
    // Only sends the purchase request; VIP is not set here.
    case kTagBuy:
    case kTagBuyToo: sendMessageToJava(kBuyMessage); break;
    default: break;
  }
}

// With VIP, step 5, 3 free steps claimed and no VIP step claimed, this gives VIP rewards 0 to 4
// and free rewards 3 and 4, then sets both indexes to 5. Without VIP the VIP index stays where it
// is, so buying VIP later in the season still opens the earlier steps.
void LayerLevelPass::claim() {
  engine::Node* parent = getParent();
  if (!parent) return;
  // The popup is filled before it has a parent, so this reference keeps it alive until then. If
  // nothing was given, it is simply dropped.
  engine::RefPtr<LayerMultiReward> popup = LayerMultiReward::create();
  if (!popup) return;
  const int step = readSteps();
  const bool vip = isVip();
  const int collect = getCollectIndex();
  const int vcollect = getVipCollectIndex();
  int added = 0;
  // The goods and the claim marks in one store step; the popup only shows them.
  engine::KeyValueStore::getInstance()->transaction([&] {
    // Storing the item and showing it are tied together here, so the popup lists exactly what was
    // added.
    const auto give = [&](GameItem item) {
      ItemStore::addItem(item, 1);
      popup->addReward(item, 1);
      ++added;
    };
    for (int i = 0; i < step; ++i) {
      const auto index = static_cast<std::size_t>(i);
      if (vip && i >= vcollect && vipRewards[index] != ItemStore::kNoItem) give(vipRewards[index]);
      if (i >= collect && noramlRewards[index] != ItemStore::kNoItem) give(noramlRewards[index]);
    }
    // Every reached step is claimed, the empty free ones too.
    if (vip && vcollect < step) setVipCollectIndex(step);
    // The indexes only move forward. They move even if every newly reached step was empty, in
    // which case no popup opens but the steps count as claimed.
    if (collect < step) setCollectIndex(step);
  });
  ENGINE_LOG_INFO("level pass: %d rewards claimed up to step %d", added, step);
  if (added > 0) {
    parent->addChild(popup.get(), kPopupZ);
    popup->show();
  }
  refresh();
}

// Plays the closing frames, changes the season if that is pending, and removes the popup a third
// of a second later.
void LayerLevelPass::close() {
  closing_ = true;
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  playSound("bd_bla_object", false);
  // The change waits for the popup to close, so an open pass does not jump to another season under
  // the player. The flag is cleared, so the season advances once, and both claim indexes start
  // again at 0.
  if (isSeasonResetPending()) {
    setSeasonResetPending(false);
    setSeason(getSeason() + 1);
    setCollectIndex(0);
    setVipCollectIndex(0);
    ENGINE_LOG_INFO("level pass: season %d begins", getSeason());
  }
  // Posted after the season change so that observers reading the pass see the new season.
  engine::NotificationCenter::getInstance()->postNotification(kNotificationUpdateFarmPassIcon);
  // The second notification goes out just before the popup is removed. Its callback captures
  // nothing, so it does not depend on this object.
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::CallFunc::create([] {
                                       engine::NotificationCenter::getInstance()->postNotification(
                                           kNotificationCheckShowLayer);
                                     }),
                                     engine::RemoveSelf::create()));
}
