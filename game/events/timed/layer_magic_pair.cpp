/*
 * Keeps the stored numbers of the run and plays the event screen on top of them. init collects the
 * path's nodes and timelines, then refresh draws the stored stage. If a win is pending, refresh
 * first saves its outcome and then hands over to finishStage, which only animates, through timed
 * callbacks whose last one gives the play button back. Play charges the tickets and replaces the
 * screen with the board. tick rereads the stored values, so tickets changed elsewhere show up
 * within a second.
 */
#include "game/events/timed/layer_magic_pair.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/notification_center.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/progress_to.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_clock.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_magic_pair_help.h"
#include "game/events/timed/layer_magic_pair_restart.h"
#include "game/events/timed/layer_magic_pair_shop.h"
#include "game/events/timed/magic_pair_popup.h"
#include "game/events/timed/node_magic_pair_board.h"
#include "game/events/timed/race_milestones.h"
#include "game/events/timed/monkey_run_level_cost.h"
#include "game/events/timed/timed_event_state.h"
#include "game/home/home_popup_chooser.h"
#include "game/level/level_store.h"
#include "game/play/popup_layout.h"
#include "game/shop/layer_reward_popup.h"

namespace {

constexpr int kStartingTickets = 30;

}  // namespace

int LayerMagicPair::getSecondsLeft() { return eventSecondsLeft(endTime, kMagicPairEndKey, kTwoDayRunWindow); }

int LayerMagicPair::getTickets() { return std::max(0, getIntSetting(kMagicPairTicketsKey, kStartingTickets)); }

void LayerMagicPair::addTickets(int n) {
  // The sum is taken in 64 bits so it cannot overflow before the clamp: 2147483640 tickets plus 10
  // end at 2147483647. A negative n takes tickets away and stops at 0, so 5 with -8 gives 0.
  const std::int64_t sum = static_cast<std::int64_t>(getTickets()) + n;
  setIntSetting(kMagicPairTicketsKey, static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT32_MAX)));
}

int LayerMagicPair::getStage() { return std::max(1, getIntSetting(kMagicPairStageKey, 1)); }

int LayerMagicPair::getStageCost() { return MonkeyRunLevelCost::costOf(getStage()); }

bool LayerMagicPair::hasEnoughTickets() { return getTickets() >= getStageCost(); }

bool LayerMagicPair::isStageFinished() { return getIntSetting(kMagicPairFinishKey, 0) == 1; }

void LayerMagicPair::setStageFinished(bool finished) { setIntSetting(kMagicPairFinishKey, finished ? 1 : 0); }

bool LayerMagicPair::isActive() {
  // Level 30 and below have no event, whatever end is stored.
  if (LevelStore::getCurrentLevel() <= kFirstLevel - 1) return false;
  const std::int64_t end = readStoredEnd(kMagicPairEndKey);
  const std::int64_t now = getNowSecs();
  // The end second itself still counts. The upper bound turns down an end too far ahead to belong
  // to a run that has started, as after the clock was set back.
  return end >= now && end < now + kTwoDayRunWindow;
}

MagicPairProgress LayerMagicPair::computeStageProgress() {
  return MonkeyRunLevelCost::progressFrom(getStage(), getTickets());
}

bool LayerMagicPair::shouldAutoShow() {
  const std::int64_t left = static_cast<std::int64_t>(readStoredEnd(kMagicPairEndKey)) - getNowSecs();
  // With 172800 and 14 the fresh range is 172786 to 172800 seconds left. At 172790 the screen may
  // show even without enough tickets; at 100000 it needs the cost of the current stage.
  const bool fresh = left >= kRunSeconds - kFreshRunSeconds && left <= kRunSeconds;
  const bool payable = left > 0 && left <= kRunSeconds && hasEnoughTickets();
  if (!fresh && !payable) return false;
  const int shown = getIntSetting(kMagicPairShowTimeKey, 0);
  // A stored 0 means not shown yet. The comparison is strict: 900 seconds after the last showing
  // is still too early, 901 is enough.
  return shown == 0 || static_cast<std::int64_t>(getNowSecs()) - shown > kShowPause;
}

void LayerMagicPair::markShownNow() { setIntSetting(kMagicPairShowTimeKey, getNowSecs()); }

void LayerMagicPair::resetEvent() {
  setIntSetting(kMagicPairStageKey, 1);
  setStageFinished(false);
}

// ---- The event screen ----

namespace {

constexpr int kSlotLayout = 1819;
constexpr int kSlotPath = 1546;
constexpr int kSlotStagePrefix = 1528;
constexpr int kSlotStageTimeline = 1837;
constexpr int kSlotChestPrefix = 1838;
constexpr int kSlotLastChestTimeline = 1839;
constexpr int kSlotChestTimeline = 1840;

constexpr int kTextTitle = 499;
constexpr int kTextPlay = 507;
constexpr int kTextCost = 508;
constexpr int kTextShort = 515;

// Stage and chest timelines rest at frame 0 while open work remains and at this frame once done;
// playing from 0 to it shows the change.
constexpr int kDoneFrame = 40;
constexpr float kThird = 0.33333334f;
constexpr float kTwoThirds = 0.6666667f;
constexpr float kBarSeconds = 0.5f;
constexpr float kChestDelay = 0.5f;
constexpr float kAfterChest = 5.35f;

constexpr const char* kSkeletonFile = "magic_pair/magic_pair_screen.skel";
constexpr const char* kSkeletonAtlas = "magic_pair/magic_pair_screen.atlas";
constexpr const char* kStageSound = "bd_inv_if";

// Chest k (0..3) is open once its stage is behind the current one (an odd
// current stage has just passed the chest before it).
bool chestOpen(int chest, int stage) { return chest < stage / 2 - 1 || (chest == stage / 2 - 1 && stage % 2 == 1); }

}  // namespace

// The contents include random picks, so asking twice can give two different lists. The finish
// sequence therefore hands on the list that was stored instead of calling this again.
std::vector<std::pair<GameItem, int>> LayerMagicPair::chestContents(int chest) { return raceMilestoneRewards(chest); }

LayerMagicPair* LayerMagicPair::create() { return engine::createAutoreleased<LayerMagicPair>(); }

LayerMagicPair::~LayerMagicPair() = default;

bool LayerMagicPair::init() {
  if (!engine::Layer::init()) return false;
  if (!openScreen({kSlotLayout, kTextTitle, kTextPlay, kTextShort, 0, kSkeletonFile, kSkeletonAtlas, {0, 0}}))
    return true;
  engine::Node* path = findMagicPairNode(root.get(), kSlotPath);
  // Without the path the node and timeline arrays stay null; the code that uses them checks each
  // entry, so countdown, tickets and buttons still work.
  if (path) {
    bar = dynamic_cast<engine::ui::Widget*>(path->getChildByName("bar"));
    const std::string stagePrefix = getNameById(kSlotStagePrefix);
    for (std::size_t i = 0; i < stageNodes.size(); ++i) {
      // Node names count from 0 while stages count from 1, so stage 1 is index 0 and stage 8 is
      // index 7.
      stageNodes[i] = path->getChildByName(stagePrefix + std::to_string(i));
      if (stageNodes[i]) stageTimelines[i] = runSlotLayoutTimeline(kSlotStageTimeline, stageNodes[i]);
      if (stageTimelines[i]) stageTimelines[i]->gotoFrameAndPause(0);
    }
    const std::string chestPrefix = getNameById(kSlotChestPrefix);
    for (std::size_t k = 0; k < chestNodes.size(); ++k) {
      chestNodes[k] = path->getChildByName(chestPrefix + std::to_string(k));
      // The last chest has a timeline slot of its own; the first three share the other one.
      const int slot = k + 1 == chestNodes.size() ? kSlotLastChestTimeline : kSlotChestTimeline;
      if (chestNodes[k]) chestTimelines[k] = runSlotLayoutTimeline(slot, chestNodes[k]);
      if (chestTimelines[k]) chestTimelines[k]->gotoFrameAndPause(0);
    }
  }
  // Runs before the schedule because refresh calls tick itself, which fills the labels at once
  // instead of a second later.
  refresh();
  schedule(&LayerMagicPair::tick, 1.0f);
  loopAfterOpening();
  return true;
}

void LayerMagicPair::tick(float) {
  // getSecondsLeft gives -1 outside a run, which is shown as zero.
  if (countdownLabel) countdownLabel->setString(formatCountdownShort(std::max(0, getSecondsLeft())));
  if (ticketLabel) ticketLabel->setString(std::to_string(getTickets()));
  if (shortNote) shortNote->setVisible(getTickets() < getStageCost());
  if (costLabel) costLabel->setString(getStringById(kTextCost) + " " + std::to_string(getStageCost()));
}

void LayerMagicPair::setBar(float percent) {
  if (auto* loading = dynamic_cast<engine::ui::LoadingBar*>(bar)) loading->setPercent(percent);
}

void LayerMagicPair::moveBar(float seconds, float percent, std::function<void()> then) {
  // A missing bar must not break the chain: the callback still runs after the same time, since it
  // may open the chest or enable the play button.
  if (!bar) {
    runAfter(this, seconds, std::move(then));
    return;
  }
  bar->runAction(engine::Sequence::create(engine::ui::ProgressTo::create(seconds, percent),
                                          engine::CallFunc::create(std::move(then))));
}

void LayerMagicPair::refresh() {
  tick(0);
  // The cap keeps a larger stored stage inside the arrays, which are indexed by stage - 1 below.
  const int stage = std::min(getStage(), MonkeyRunLevelCost::kStages);
  // Only stages before the current one are done: at stage 3, indices 0 and 1 rest at the done
  // frame and index 2 at 0.
  for (std::size_t i = 0; i < stageTimelines.size(); ++i)
    if (stageTimelines[i]) stageTimelines[i]->gotoFrameAndPause(static_cast<int>(i) + 1 < stage ? kDoneFrame : 0);
  setBar(static_cast<float>(MonkeyRunLevelCost::barPercentOf(stage)));
  // At stage 2 no chest is open, at stage 3 chest 0 is, and at stage 4 still only chest 0, as
  // chest 1 waits for stage 4 to be won.
  for (std::size_t k = 0; k < chestTimelines.size(); ++k)
    if (chestTimelines[k]) chestTimelines[k]->gotoFrameAndPause(chestOpen(static_cast<int>(k), stage) ? kDoneFrame : 0);
  if (!isStageFinished() || stage < 1) return;
  // Play stays off until the finish sequence ends, so the next stage cannot be paid for while the
  // path is still moving.
  if (playButton) playButton->setEnabled(false);
  // The won stage moves on now and, at an even stage, its chest is stored with
  // it in one step; the bar and the chest popup only show them.
  std::vector<std::pair<GameItem, int>> chest;
  // Clearing the flag together with the reward keeps a screen opened again in mid-animation from
  // granting the chest twice. Winning stage 4 stores stage 5 and chest 2; winning stage 8 stores
  // chest 4 and leaves the stage at 8.
  engine::KeyValueStore::getInstance()->transaction([&chest, stage] {
    setStageFinished(false);
    if (stage < MonkeyRunLevelCost::kStages) setIntSetting(kMagicPairStageKey, stage + 1);
    if (stage % 2 == 0) chest = storeRaceMilestone(stage / 2);
  });
  engine::Node* node = stageNodes[static_cast<std::size_t>(stage - 1)];
  // The layer stands in for a missing stage node, because the sequence must run for play to be
  // enabled again.
  if (!node) node = this;
  engine::Timeline* stageTimeline = stageTimelines[static_cast<std::size_t>(stage - 1)].get();
  ENGINE_LOG_INFO("magic pair: stage %d won, finishing", stage);
  // The waits add up to one second: the stage animation starts after a third, and finishStage
  // follows two thirds later. The raw timeline pointer relies on the reference held in
  // stageTimelines.
  node->runAction(
      engine::Sequence::create(engine::DelayTime::create(kThird), engine::CallFunc::create([stageTimeline] {
                                 if (stageTimeline) stageTimeline->play(0, kDoneFrame, false);
                                 playSound(kStageSound, false);
                               }),
                               engine::DelayTime::create(kTwoThirds),
                               engine::CallFunc::create([this, stage, chest] { finishStage(stage, chest); })));
}

// The stage is the one just won and has to be passed in: below stage 8 the stored stage has
// already moved on, so getStage() would give the next one.
void LayerMagicPair::finishStage(int stage, const std::vector<std::pair<GameItem, int>>& contents) {
  stage = std::clamp(stage, 1, MonkeyRunLevelCost::kStages);
  auto enablePlay = [this] {
    if (playButton) playButton->setEnabled(true);
  };
  if (stage % 2 == 1) {
    // An odd stage: the bar moves on.
    setBar(static_cast<float>(MonkeyRunLevelCost::barPercentOf(stage)));
    // Winning stage 3 moves the bar from the percent of stage 3 to that of stage 4, and play
    // returns when it arrives.
    moveBar(kBarSeconds, static_cast<float>(MonkeyRunLevelCost::barPercentOf(stage + 1)), enablePlay);
    return;
  }
  // An even stage: the bar runs to the chest, which opens with what was stored.
  const int chest = stage / 2;
  // Winning stage 6 gives chest 3, index 2, so the bar stops at 73 percent.
  moveBar(kBarSeconds, static_cast<float>(chestPercent[static_cast<std::size_t>(chest - 1)]),
          [this, stage, chest, contents, enablePlay] {
            runAfter(this, kChestDelay, [this, stage, chest, contents, enablePlay] {
              openChest(chest, contents);
              // The next step waits 5.35 seconds after the chest opens. With the bar, the pause
              // before the chest and the last bar move, play stays off for about 0.5 + 0.5 + 5.35
              // + 0.5 = 6.85 seconds.
              runAfter(this, kAfterChest, [this, stage, enablePlay] {
                // After the last stage there is no further bar position to move to, so the restart
                // popup comes up instead and play is enabled directly.
                if (stage == MonkeyRunLevelCost::kStages) {
                  addNamedPopup<LayerMagicPairRestart>(getParent(), "LayerMagicPairRestart");
                  enablePlay();
                  return;
                }
                moveBar(kBarSeconds, static_cast<float>(MonkeyRunLevelCost::barPercentOf(stage + 1)), enablePlay);
              });
            });
          });
}

// The chest counts from 1 here, unlike in chestOpen, hence the - 1 for the array.
void LayerMagicPair::openChest(int chest, const std::vector<std::pair<GameItem, int>>& contents) {
  if (engine::Timeline* chestTimeline = chestTimelines[static_cast<std::size_t>(chest - 1)].get())
    chestTimeline->play(0, kDoneFrame, false);
  showRaceMilestone(getParent(), chest, contents, "magic pair: chest");
}

void LayerMagicPair::onButton(engine::Ref* sender, engine::ui::TouchEventType type) {
  switch (pressedTag(sender, type)) {
    case kTagClose: closeScreen(); break;
    case kTagPlay: {
      // The cost is read once, so the check, the charge and the log use the same amount.
      const int cost = getStageCost();
      if (getTickets() < cost) {
        addNamedPopup<LayerMagicPairShop>(getParent(), "LayerMagicPairShop");
        break;
      }
      // The tickets are taken at the press, before the opening plays and the board is added.
      setIntSetting(kMagicPairTicketsKey, getTickets() - cost);
      ENGINE_LOG_INFO("magic pair: stage %d paid with %d tickets", getStage(), cost);
      playOpening([this] {
        // The parent is needed while the layer is still attached to it. Removal comes last, since
        // it may release the layer and the callback must not touch it afterwards.
        engine::Node* parent = getParent();
        if (parent) addNamedPopup<NodeMagicPairBoard>(parent, getNameById(kBoardSlot));
        removeFromParent();
      });
      break;
    }
    case kTagHelp: addNamedPopup<LayerMagicPairHelp>(getParent(), "LayerMagicPairHelp"); break;
    case kTagShop: addNamedPopup<LayerMagicPairShop>(getParent(), "LayerMagicPairShop"); break;
    default: break;
  }
}
