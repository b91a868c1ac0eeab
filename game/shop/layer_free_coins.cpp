// The free-coins popup: the watches and their regain clock, the rolled
// rewards, the popup's view and buttons, and the home scene's share of a
// watched video.
#include "game/shop/layer_free_coins.h"

#include <algorithm>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_repeat.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_transform.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/layer_message_popup.h"
#include "game/core/name_table.h"
#include "game/core/node_actions.h"
#include "game/core/node_video_watcher.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/play/popup_layout.h"
#include "game/shop/layer_free_coins_reward.h"
#include "game/shop/shop_popup.h"

namespace {

// The saved values are found only under these names. Under a changed key the watches would read as
// kMaxWatches and the clock start as 0.
constexpr const char* kWatchesKey = "free_coins_w_times";
constexpr const char* kStartKey = "free_coins_add_start_time";

constexpr int kSlotLayout = 2212;
constexpr int kSlotName = 3063;
constexpr int kSlotClose = 290;
constexpr int kSlotWatch = 2218;
constexpr int kSlotMessage = 509;
constexpr int kSlotTitleText = 395;
constexpr int kSlotBoard = 1002;
constexpr int kSlotReroll = 2220;
constexpr int kSlotIndicator = 935;
constexpr int kSlotCounter = 739;
constexpr int kSlotRewardRow = 2223;
constexpr int kSlotReward = 2224;
constexpr int kSlotWheel = 944;
constexpr int kSlotEffectHolder = 1925;
constexpr int kSlotCountdownBox = 2227;
constexpr int kSlotCountdownText = 904;
constexpr int kSlotRays = 2230;
constexpr int kSlotRevealEffect = 1909;
constexpr const char* kTextChild = "Text";
constexpr const char* kImageChild = "Image";

constexpr int kTextTitle = 22;
constexpr int kTextWatch = 23;
constexpr int kTextNoVideo = 24;
constexpr int kTextMessage = 25;

constexpr const char* kNoVideoLayout = "menu_lantern/PurpleColors_list_aloud.csb";
constexpr int kNoVideoTitle = 46;
constexpr int kNoVideoText = 47;
constexpr int kNoVideoButton = 48;
constexpr int kNoVideoLines = 2;

constexpr const char* kOpenSound = "bd_hom_ring";
constexpr const char* kRevealSound = "bd_fun_poi";

constexpr int kOpenLastFrame = 20;
constexpr int kRevealFirstFrame = 32;
constexpr int kRevealLastFrame = 72;
constexpr int kCloseFirstFrame = 200;
constexpr int kCloseLastFrame = 220;
// These delays only hold back the reveal; rollRewards changes the rewards themselves at once.
constexpr float kFirstRollDelay = 0.5f;
constexpr float kRerollDelay = 0.01f;
constexpr float kRerollPause = 0.5f;
// A roll after a watched video: without a watch or a video left the popup stays on its opened frame.
constexpr float kAfterVideoDelay = 1.5f;
constexpr float kRevealEffectDelay = 0.38333333f;
constexpr float kRevealEffectSeconds = 2.0f;
const engine::Vec2 kRevealEffectAt(121, 101);
const engine::Vec2 kRewardIconAt(45, 80);
constexpr float kRewardIconScale = 0.6f;
constexpr int kRewardIconOffset = -15;

// Coins of 1,000 + 50 per step; four in five rolls one slot becomes a booster.
constexpr int kCoinsBase = 1000;
constexpr int kCoinsStep = 50;
constexpr int kCoinsSteps = 4;
constexpr int kBoosterChance = 80;
constexpr std::array<GameItem, 3> kBoosters{3, 4, 2};
// The third booster comes twice when the clock's last two digits are at most this.
constexpr int kDoubleBoosterBelow = 28;

// Clamps on the way in as getWatches does on the way out, so a count written here stays within
// 0..kMaxWatches.
void storeWatches(int watches) { setIntSetting(kWatchesKey, std::clamp(watches, 0, LayerFreeCoins::kMaxWatches)); }
// A start of 0 marks a stopped clock.
void storeStart(int start) { setIntSetting(kStartKey, start); }

// The old icon goes first, so a new roll replaces the picture instead of stacking a second one on
// it. When no icon can be made, the slot stays empty.
void setRewardIcon(engine::Node* slot, GameItem item, int amount) {
  if (!slot) return;
  slot->removeAllChildren();
  if (engine::Node* icon = ItemStore::createItemIcon(item, amount, kRewardIconOffset, false)) {
    icon->setPosition(kRewardIconAt);
    icon->setScale(kRewardIconScale);
    slot->addChild(icon);
  }
}

// The slot's endless sway: a small rock and a bob, each of its own period.
void sway(engine::Node* slot) {
  // The turns add up to zero (2 - 4 + 2 degrees), so the slot ends each 4-second round where it
  // began and does not drift however often it repeats.
  slot->runAction(engine::RepeatForever::create(engine::Sequence::create(engine::RotateBy::create(1.0f, 2.0f),
                                                                         engine::RotateBy::create(2.0f, -4.0f),
                                                                         engine::RotateBy::create(1.0f, 2.0f))));
  // The bob cancels out the same way within 3.6 seconds. Rock and bob line up again only after 36
  // seconds, which keeps the sway from looking mechanical.
  slot->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::MoveBy::create(0.8f, engine::Vec2(0, 2)), engine::MoveBy::create(2.0f, engine::Vec2(0, -4)),
      engine::MoveBy::create(0.8f, engine::Vec2(0, 2)))));
}

}  // namespace

// A missing setting reads as kMaxWatches, so a new player starts with all of them.
int LayerFreeCoins::getWatches() { return std::clamp(getIntSetting(kWatchesKey, kMaxWatches), 0, kMaxWatches); }

int LayerFreeCoins::getRegainStart() { return getIntSetting(kStartKey, 0); }

// The sum is taken in 64 bits, so a large delta reaches the clamp without overflowing. A sum below
// 1 restarts the clock, even for a delta of 0 on an empty count; a caller that wants to keep the
// running hour has to store its start again afterwards.
void LayerFreeCoins::changeFreeCoinsWatches(int delta) {
  const long long sum = static_cast<long long>(getWatches()) + delta;
  if (sum < 1) storeStart(getNowSecs());
  storeWatches(static_cast<int>(std::clamp<long long>(sum, 0, kMaxWatches)));
}

// Pays out whole regain hours and keeps the part hour. With 1 watch, start 10000 and now 17500,
// the 7500 seconds hold 2 full hours: the count goes to 3 and the start moves to 17200, so the
// remaining 300 seconds count towards the next watch.
void LayerFreeCoins::refreshFreeCoinsWatches() {
  const int start = getRegainStart();
  const int now = getNowSecs();
  const int watches = getWatches();
  // Without a running clock nothing comes back. It is started here only for an empty count; one to
  // three watches without a clock stay as they are until the last one is used.
  if (start < 1) {
    if (watches == 0 && start == 0) storeStart(now);
    return;
  }
  if (now < start) {
    // The clock was set back: the regain hour starts again.
    storeStart(0);
    if (watches == 0) storeStart(now);
    return;
  }
  if (watches >= kMaxWatches) return;
  const long long hours = (static_cast<long long>(now) - start) / kRegainSeconds;
  const int missing = kMaxWatches - watches;
  if (hours < missing) {
    changeFreeCoinsWatches(static_cast<int>(hours));
    // Must follow the change above: with 0 watches and no full hour yet, changeFreeCoinsWatches(0)
    // sets the start to now, and this line puts the old start back. In the other order each
    // refresh would push the countdown back to a full hour.
    storeStart(static_cast<int>(start + hours * kRegainSeconds));
  } else {
    // No more than the missing watches are given, however long the wait: 10 hours with 1 watch
    // left add 3.
    changeFreeCoinsWatches(missing);
  }
  if (getWatches() == kMaxWatches) storeStart(0);
}

void LayerFreeCoins::onVideoWatched(engine::Node* homeScene) {
  if (!homeScene) return;
  // The reward popup has to come first: its init copies the rewards on offer and takes the watch.
  // The roll below then overwrites the shared arrays and sees the lowered count, so after the last
  // watch no reveal is played.
  if (LayerFreeCoinsReward* reward = LayerFreeCoinsReward::create())
    homeScene->addChild(reward, 1, "LayerFreeCoinsReward");
  if (auto* popup = dynamic_cast<LayerFreeCoins*>(homeScene->getChildByName(getNameById(kSlotName))))
    popup->rollRewards(kAfterVideoDelay);
}

LayerFreeCoins* LayerFreeCoins::create() { return engine::createAutoreleased<LayerFreeCoins>(); }

LayerFreeCoins::~LayerFreeCoins() {
  // The handlers hold a bare this, while the buttons are counted references that may be held
  // elsewhere too. Clearing the listeners keeps a late touch from calling into a destroyed popup.
  for (engine::ui::Widget* button : {watchButton_.get(), rerollButton_.get(), closeButton_.get()})
    if (button) button->addTouchEventListener(nullptr);
}

bool LayerFreeCoins::init() {
  if (!engine::Layer::init()) return false;
  // This call also fills timeline_, so the timeline can be used only after it. Nodes missing from
  // the layout leave their members null, and the code that uses them later tests for that.
  root_ = openShopPopup(this, kSlotLayout, kOpenSound, timeline_);
  if (timeline_) timeline_->play(0, kOpenLastFrame, false);
  engine::Node* panel = popupPanel(root_.get());
  // One handler serves all three buttons; onButtonTouch tells them apart by the tag bound here.
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); };
  closeButton_ = bindPopupButton(panel, kSlotClose, kTagClose, handler);
  watchButton_ = bindPopupButton(panel, kSlotWatch, kTagWatch, handler);
  if (watchButton_) {
    watchLabel_ = watchButton_->getChildByName<engine::ui::Text>(kTextChild);
    if (watchLabel_) setLocalizedText(watchLabel_.get(), kTextWatch);
  }
  setSlotText(panel, kSlotMessage, kTextMessage);
  setSlotText(panel, kSlotTitleText, kTextTitle);
  showTitleByLanguage(panel);

  engine::Node* board = childBySlot(panel, kSlotBoard);
  rerollButton_ = bindPopupButton(board, kSlotReroll, kTagReroll, handler);
  const std::string indicatorName = getNameById(kSlotIndicator);
  for (int k = 0; k < kMaxWatches; ++k)
    if (board)
      if (engine::Node* indicator = board->getChildByName(indicatorName + std::to_string(k)))
        indicators_[static_cast<std::size_t>(k)] = indicator->getChildByName(kImageChild);
  counter_ = dynamic_cast<engine::ui::Text*>(childBySlot(board, kSlotCounter));
  const std::string slotName = getNameById(kSlotReward);
  if (engine::Node* row = childBySlot(board, kSlotRewardRow)) {
    for (int k = 0; k < kSlots; ++k) {
      engine::Node* slot = row->getChildByName(slotName + std::to_string(k));
      slots_[static_cast<std::size_t>(k)] = slot;
      if (slot) sway(slot);
    }
  }
  engine::Node* wheel = childBySlot(board, kSlotWheel);
  effectHolder_ = childBySlot(wheel, kSlotEffectHolder);
  if (engine::Node* rays = childBySlot(wheel, kSlotRays))
    rays->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 90.0f)));
  countdownBox_ = childBySlot(board, kSlotCountdownBox);
  countdownText_ = dynamic_cast<engine::ui::Text*>(childBySlot(countdownBox_.get(), kSlotCountdownText));

  // Comes before the roll because it gives back the watches that are due. Otherwise a count that
  // is still stored as 0 would make rollRewards skip the reveal.
  refresh();
  schedule(&LayerFreeCoins::onSecondTick, 1.0f);
  rollRewards(kFirstRollDelay);
  return true;
}

void LayerFreeCoins::refresh() {
  refreshFreeCoinsWatches();
  const int watches = getWatches();
  // Indicators stand for used watches and fill up from number 0. With 1 watch left, 1 is below 4,
  // 3 and 2, so numbers 0 to 2 show and number 3 stays hidden; the counter then reads 3/4.
  for (int k = 0; k < kMaxWatches; ++k)
    if (indicators_[static_cast<std::size_t>(k)])
      indicators_[static_cast<std::size_t>(k)]->setVisible(watches < kMaxWatches - k);
  if (counter_) counter_->setString(std::to_string(kMaxWatches - watches) + "/" + std::to_string(kMaxWatches));
  if (watches == 0) {
    if (rerollButton_) rerollButton_->setEnabled(false);
    if (countdownBox_) countdownBox_->setVisible(true);
    // Seconds until the running hour is full: start 10000 and now 10600 leave 3000.
    const long long left = static_cast<long long>(getRegainStart()) + kRegainSeconds - getNowSecs();
    if (left >= 0 && countdownText_) setFittedText(countdownText_.get(), formatCountdownShort(static_cast<int>(left)));
    if (watchButton_) watchButton_->setVisible(false);
    return;
  }
  if (countdownBox_) countdownBox_->setVisible(false);
  if (watchButton_) watchButton_->setVisible(true);
  // Read again on each tick, so the buttons follow a video that arrives or goes while the popup is
  // open. Without one the watch button stays visible, as pressing it then opens the no-video
  // message.
  const bool ready = NodeVideoWatcher::isReady;
  if (watchLabel_) setLocalizedText(watchLabel_.get(), ready ? kTextWatch : kTextNoVideo);
  if (rerollButton_) rerollButton_->setEnabled(ready);
}

void LayerFreeCoins::onSecondTick(float) { refresh(); }

// Overwrites the shared rewards whether or not a reveal follows, so a video reported as watched
// after this pays the new ones.
void LayerFreeCoins::rollRewards(float delay) {
  for (std::size_t k = 0; k < kSlots; ++k) {
    items[k] = ItemStore::kCoins;
    // The remainder 0..3 gives 1000, 1050, 1100 or 1150 coins.
    counts[k] = kCoinsBase + kCoinsStep * (engine::Random::next() % kCoinsSteps);
  }
  // One draw decides both the chance and the booster, and the clock picks the slot. Draw 137 at
  // clock 1720: 37 is below 80, 137 % 3 = 2 takes the last booster, and 1720 % 3 = 1 puts it into
  // the middle slot.
  const int draw = engine::Random::next();
  const int now = getNowSecs();
  if (draw % 100 < kBoosterChance) {
    // The game clock may be negative on a badly set device: the slot is taken as a remainder 0..2.
    const auto slot = static_cast<std::size_t>(((now % kSlots) + kSlots) % kSlots);
    const auto booster = static_cast<std::size_t>(draw % 3);
    items[slot] = kBoosters[booster];
    // For the last booster, clock endings 0 to 27 give two and 28 to 99 give one; 1720 ends in 20
    // and gives two.
    counts[slot] = booster == 2 && ((now % 100) + 100) % 100 < kDoubleBoosterBelow ? 2 : 1;
  }
  for (std::size_t k = 0; k < kSlots; ++k) setRewardIcon(slots_[k].get(), items[k], counts[k]);

  if (getWatches() == 0 || !NodeVideoWatcher::isReady) {
    // The delay doubles as the sign of who called. The exact float comparison holds because
    // onVideoWatched passes this very constant; another caller using the same value would get the
    // jump as well.
    if (delay == kAfterVideoDelay && timeline_) timeline_->gotoFrameAndPause(kOpenLastFrame);
    return;
  }
  // A helper child carries the wait and removes itself after the reveal. Each roll adds its own,
  // so a second roll does not cancel the reveal still pending from the first.
  engine::Node* step = engine::Node::create();
  addChild(step);
  step->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay), engine::CallFunc::create([this] { reveal(); }), engine::RemoveSelf::create()));
}

void LayerFreeCoins::reveal() {
  if (timeline_) timeline_->play(kRevealFirstFrame, kRevealLastFrame, false);
  playSound(kRevealSound, false);
  // The callback captures a counted reference to the holder instead of this, so it needs none of
  // the popup's members when it runs.
  engine::RefPtr<engine::Node> holder = effectHolder_;
  runAfterDelay(this, engine::CallFunc::create([holder] {
                  if (!holder) return;
                  engine::Node* effect = createSlotLayout(kSlotRevealEffect);
                  if (!effect) return;
                  holder->addChild(effect);
                  effect->setPosition(kRevealEffectAt);
                  if (engine::Timeline* timeline = runSlotLayoutTimeline(kSlotRevealEffect, effect))
                    timeline->play(0, timeline->getDuration(), false);
                  // The effect is removed after its fixed time, even when it has no timeline to
                  // play.
                  effect->runAction(engine::Sequence::create(engine::DelayTime::create(kRevealEffectSeconds),
                                                             engine::RemoveSelf::create()));
                }),
                kRevealEffectDelay);
}

void LayerFreeCoins::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // The press look is updated first, even while the popup closes; only the action is dropped then.
  if (!showButtonPress(sender, type) || closing_) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button) return;
  switch (button->getTag()) {
    case kTagReroll: {
      // A reroll takes no watch.
      rollRewards(kRerollDelay);
      engine::RefPtr<engine::ui::Widget> reroll = rerollButton_;
      if (reroll) reroll->setEnabled(false);
      runAfterDelay(this, engine::CallFunc::create([reroll] {
                      if (reroll) reroll->setEnabled(true);
                    }),
                    kRerollPause);
      break;
    }
    case kTagWatch:
      if (!NodeVideoWatcher::isReady) {
        engine::Node* parent = getParent();
        if (LayerMessagePopup* message = parent ? LayerMessagePopup::create() : nullptr) {
          // The message becomes a sibling of this popup, so it does not depend on the popup
          // staying open.
          parent->addChild(message, 0);
          message->init(kNoVideoLayout, kNoVideoTitle, kNoVideoText, kNoVideoButton, kNoVideoLines);
        }
      } else if (getWatches() > 0) {
        // Only asks for the video. The watch is taken when LayerFreeCoinsReward opens, so a video
        // that is never reported as watched costs none.
        NodeVideoWatcher::requestVideo(VideoRequestFreeCoins);
      }
      break;
    default:
      // Set before the close begins, so a second tap cannot begin it again. Tags other than watch
      // and reroll all end up here.
      closing_ = true;
      closeShopPopup(this, timeline_.get(), kCloseFirstFrame, kCloseLastFrame, false);
      break;
  }
}
