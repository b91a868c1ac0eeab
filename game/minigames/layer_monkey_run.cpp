/*
 * Keeps the run in the key-value store and draws the main popup from it, so the static functions
 * work with no popup on screen. A level reported as won leaves a stored flag; the next refresh
 * stores the level-up and any milestone reward in one transaction and only then starts the
 * animation, which goes through runFinish and moveRunner to enablePlay. The play button is
 * disabled during that chain. Paying for a level goes through onButton, which takes the tickets
 * first and then plays the opening.
 */
#include "game/minigames/layer_monkey_run.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/notification_center.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_clock.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/magic_pair_popup.h"
#include "game/events/timed/race_milestones.h"
#include "game/events/timed/timed_event_state.h"
#include "game/home/home_popup_chooser.h"
#include "game/level/level_store.h"
#include "game/minigames/layer_mini_game_help.h"
#include "game/minigames/layer_mini_game_restart.h"
#include "game/minigames/layer_mini_game_shop.h"
#include "game/play/popup_layout.h"

namespace {

// A stored value that is not a whole number reads as the default, logged once per key.
int readStoredCount(const char* key, int defaultValue) {
  engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
  const int value = store->getIntegerForKey(key, defaultValue);
  // Only a value equal to the default is in doubt, as it may be stored or may be the fallback.
  // Asking again with another default settles it: a stored 30 reads 30 both times, while an
  // unreadable value reads 30 and then 31.
  if (value != defaultValue || !store->hasKey(key) || store->getIntegerForKey(key, defaultValue + 1) == value)
    return value;
  // The ticket count is read once a second while the popup is open, so without this set the same
  // warning would fill the log.
  static std::set<std::string> logged;
  if (logged.insert(key).second)
    ENGINE_LOG_WARN("monkey run: \"%s\" is not a whole number, read as %d", key, defaultValue);
  return defaultValue;
}

}  // namespace

int LayerMonkeyRun::getSecondsLeft() { return eventSecondsLeft(endTime, kMonkeyRunEndKey, kTwoDayRunWindow); }

bool LayerMonkeyRun::shouldAutoShow() {
  const int shown = getIntSetting(kMonkeyRunShowTimeKey, 0);
  const std::int64_t now = getNowSecs();
  // Subtracted in 64 bits, so that an odd stored end cannot overflow an int.
  const std::int64_t left = static_cast<std::int64_t>(loadEventEnd(endTime, kMonkeyRunEndKey)) - now;
  // A fresh run has 172786 to 172800 s left.
  const bool fresh = left >= kRunSeconds - kFreshRunSeconds && left <= kRunSeconds;
  if (!fresh && !(left > 0 && left <= kRunSeconds && hasEnoughTickets())) return false;
  // A stored time of 0 means not shown yet. Exactly 480 s after the last showing is still too
  // early.
  return shown == 0 || now - shown > kShowPause;
}

void LayerMonkeyRun::markShownNow() { setIntSetting(kMonkeyRunShowTimeKey, getNowSecs()); }

// The cached endTime is not touched here; whoever starts a run has to set it as well, or
// getSecondsLeft goes on with the old end.
void LayerMonkeyRun::resetEvent() {
  setIntSetting(kMonkeyRunLevelKey, 1);
  setIntSetting(kMonkeyRunTicketsKey, kStartTickets);
  setDoubleSetting(kMonkeyRunEndKey, static_cast<double>(getNowSecs()) + kRunSeconds);
  setIntSetting(kMonkeyRunRestartsKey, 0);
  setLevelFinished(false);
}

int LayerMonkeyRun::getTickets() { return std::max(0, readStoredCount(kMonkeyRunTicketsKey, kStartTickets)); }

void LayerMonkeyRun::addTickets(int n) {
  const int stored = readStoredCount(kMonkeyRunTicketsKey, kStartTickets);
  // The sum is formed in 64 bits and clamped, so a count near the int limit stays there instead of
  // wrapping. A stored -5 plus 3 gives 3, not -2.
  const std::int64_t sum = stored < 0 ? n : static_cast<std::int64_t>(stored) + n;
  setIntSetting(kMonkeyRunTicketsKey, static_cast<int>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX)));
}

int LayerMonkeyRun::getLevel() { return std::max(1, getIntSetting(kMonkeyRunLevelKey, 1)); }

int LayerMonkeyRun::getLevelCost() { return MonkeyRunLevelCost::costOf(getLevel()); }

bool LayerMonkeyRun::hasEnoughTickets() { return getTickets() >= getLevelCost(); }

RaceProgress LayerMonkeyRun::computeRaceProgress() {
  return MonkeyRunLevelCost::progressFrom(getLevel(), getTickets());
}

bool LayerMonkeyRun::isLevelFinished() { return getIntSetting(kMonkeyRunFinishKey, 0) != 0; }

void LayerMonkeyRun::setLevelFinished(bool finished) { setIntSetting(kMonkeyRunFinishKey, finished ? 1 : 0); }

bool LayerMonkeyRun::isOpenToPlayer() {
  if (LevelStore::getCurrentLevel() <= kFirstLevel - 1) return false;
  const std::int64_t ahead = static_cast<std::int64_t>(readStoredEnd(kMonkeyRunEndKey)) - getNowSecs();
  // An end that is exactly now still counts as open, while shouldAutoShow needs more than 0 s
  // left.
  return ahead >= 0 && ahead <= kRunSeconds;
}

// The level is read before it is moved on, so winning level 3 stores 4 and returns 3.
int LayerMonkeyRun::finishLevel() {
  const int level = getLevel();
  setLevelFinished(false);
  if (level < MonkeyRunLevelCost::kStages) setIntSetting(kMonkeyRunLevelKey, level + 1);
  return level;
}

void LayerMonkeyRun::restartRace() {
  // The race's restart and its count land together.
  engine::KeyValueStore::getInstance()->transaction([] {
    setIntSetting(kMonkeyRunLevelKey, 1);
    setLevelFinished(false);
    setIntSetting(kMonkeyRunRestartsKey, getIntSetting(kMonkeyRunRestartsKey, 0) + 1);
  });
}

// ---- The main popup ----

namespace {

constexpr int kSlotLayout = 2861;
constexpr int kSlotTrack = 1546;
constexpr int kSlotRunner = 2656;
constexpr int kSlotLevelPrefix = 1528;
constexpr int kSlotLevelTimeline = 2880;
constexpr int kSlotMilestonePrefix = 1838;
constexpr int kSlotLastMilestoneTimeline = 1839;
constexpr int kSlotMilestoneTimeline = 1840;

constexpr int kTextTitle = 349;
constexpr int kTextPlay = 350;
constexpr int kTextCost = 351;
constexpr int kTextHint = 367;
constexpr int kHintLines = 3;

// Playing a timeline from 0 to this frame shows a level or milestone being reached; parking on it
// shows one reached earlier.
constexpr int kReachedFrame = 40;
constexpr int kParticleZ = 100;
constexpr float kTwoThirds = 0.6666667f;
constexpr float kRunnerSeconds = 0.5f;
constexpr float kMilestoneDelay = 0.5f;
constexpr float kAfterMilestone = 5.35f;
const engine::Vec2 kCurtainPosition{0, 10};
const engine::Vec2 kParticlePosition{-5, -5};

constexpr const char* kCurtainSkeleton = "att_online/att_france/curtain_red.skel";
constexpr const char* kCurtainAtlas = "att_online/att_france/curtain_red.atlas";
constexpr const char* kFinishParticles = "something/yipp_waiter.plist";

// Gives null for a null node, which showFrame and the callers that play a timeline check for, so a
// track with missing nodes still opens. A found timeline is parked on frame 0, the look of a place
// not yet reached.
engine::RefPtr<engine::Timeline> nodeTimeline(int slot, engine::Node* node) {
  engine::RefPtr<engine::Timeline> timeline = node ? runSlotLayoutTimeline(slot, node) : nullptr;
  if (timeline) timeline->gotoFrameAndPause(0);
  return timeline;
}

void showFrame(engine::Timeline* timeline, int frame) {
  if (timeline) timeline->gotoFrameAndPause(frame);
}

}  // namespace

LayerMonkeyRun* LayerMonkeyRun::create() { return engine::createAutoreleased<LayerMonkeyRun>(); }

LayerMonkeyRun::~LayerMonkeyRun() = default;

bool LayerMonkeyRun::init() {
  if (!engine::Layer::init()) return false;
  // Marked before the layout is opened, so the 480 s pause starts even when the screen cannot be
  // opened.
  markShownNow();
  if (!openScreen({kSlotLayout, kTextTitle, kTextPlay, kTextHint, kHintLines, kCurtainSkeleton, kCurtainAtlas,
                   kCurtainPosition}))
    return true;
  if (engine::Node* track = findMagicPairNode(root.get(), kSlotTrack)) {
    runner = childBySlot(track, kSlotRunner);
    const std::string levelPrefix = getNameById(kSlotLevelPrefix);
    // The layout numbers its level nodes from 0, so race level 1 is node 0.
    for (std::size_t i = 0; i < levelNodes.size(); ++i) {
      levelNodes[i] = track->getChildByName(levelPrefix + std::to_string(i));
      levelTimelines[i] = nodeTimeline(kSlotLevelTimeline, levelNodes[i]);
    }
    const std::string milestonePrefix = getNameById(kSlotMilestonePrefix);
    for (std::size_t k = 0; k < milestoneNodes.size(); ++k) {
      milestoneNodes[k] = track->getChildByName(milestonePrefix + std::to_string(k));
      // The last milestone has a timeline layout of its own: k 3 takes slot 1839, k 0 to 2 share
      // slot 1840.
      const int slot = k + 1 == milestoneNodes.size() ? kSlotLastMilestoneTimeline : kSlotMilestoneTimeline;
      milestoneTimelines[k] = nodeTimeline(slot, milestoneNodes[k]);
    }
  }
  // Needs the nodes and timelines bound above, and starts a finish at once when a won level is
  // waiting.
  refresh();
  schedule(&LayerMonkeyRun::tick, 1.0f);
  // The popup is up now, so the request to open it again is used up.
  isRestart = 0;
  loopAfterOpening();
  return true;
}

// Scheduled once a second, and called by hand with 0 wherever a change should show at once; the
// time step is not used.
void LayerMonkeyRun::tick(float) {
  if (countdownLabel) countdownLabel->setString(formatCountdownShort(std::max(0, getSecondsLeft())));
  const bool playable = playButton && playButton->isEnabled();
  // The button is disabled during a finish, and this keeps the hint hidden for that time too.
  if (shortNote) shortNote->setVisible(!hasEnoughTickets() && playable);
  if (ticketLabel) ticketLabel->setString(std::to_string(getTickets()));
  showCost(kTextCost, getLevelCost());
}

// Redraws the track from the stored level. With a win pending it also stores the win and starts
// the animation; finishLevel clears the flag, so a second refresh does not pay the same win again.
void LayerMonkeyRun::refresh() {
  tick(0);
  const int level = getLevel();
  // A stored level above the last stage has no node. Together with getLevel's lower bound of 1
  // this keeps the index below in range.
  if (level > MonkeyRunLevelCost::kStages) return;
  const auto current = static_cast<std::size_t>(level - 1);
  // The current node is left out, since it is either parked on frame 0 or played further down.
  for (std::size_t i = 0; i < levelNodes.size(); ++i)
    if (i != current) showFrame(levelTimelines[i].get(), i < current ? kReachedFrame : 0);
  if (runner && levelNodes[current]) runner->setPositionX(levelNodes[current]->getPositionX());
  // A milestone counts as passed from the level after its even level: k 0 needs level 3, k 2 needs
  // level 7. k 3 would need level 9, so the last milestone is shown reached only by the animation
  // in runFinish.
  for (std::size_t k = 0; k < milestoneTimelines.size(); ++k)
    showFrame(milestoneTimelines[k].get(), level >= 2 * static_cast<int>(k) + 3 ? kReachedFrame : 0);
  if (!isLevelFinished()) {
    showFrame(levelTimelines[current].get(), 0);
    return;
  }
  if (playButton) playButton->setEnabled(false);
  // The finish and, at an even level, its milestone's rewards are stored now
  // in one step; the runner and the milestone popup only show them.
  std::vector<std::pair<GameItem, int>> rewards;
  engine::KeyValueStore::getInstance()->transaction([&rewards, level] {
    finishLevel();
    // Level 6 pays milestone 3; an odd level leaves the rewards empty.
    if (level % 2 == 0) rewards = storeRaceMilestone(level / 2);
  });
  // The stored level has moved on, so the cost shown is already that of the next level, while the
  // animation goes on with the captured old one.
  tick(0);
  ENGINE_LOG_INFO("monkey run: race level %d won, finishing", level);
  if (levelTimelines[current]) levelTimelines[current]->play(0, kReachedFrame, false);
  // When the node is missing the layer carries the delay, so the finish still runs and the play
  // button comes back.
  engine::Node* node = levelNodes[current] ? levelNodes[current] : this;
  // Level and rewards are captured by copy, because the locals are gone when the delay ends.
  runAfter(node, kTwoThirds, [this, level, rewards] { runFinish(level, rewards); });
}

// level is the level just won, not the stored one, which finishLevel has already moved on. Each
// later step is started from the callback of the one before, so a step that drops its callback
// would leave the play button disabled.
void LayerMonkeyRun::runFinish(int level, const std::vector<std::pair<GameItem, int>>& rewards) {
  const auto current = static_cast<std::size_t>(level - 1);
  engine::Node* node = levelNodes[current] ? levelNodes[current] : this;
  if (engine::ParticleSystem* particles = engine::ParticleSystem::create(kFinishParticles)) {
    particles->setAutoRemoveOnFinish(true);
    particles->setPosition(kParticlePosition);
    particles->setAnchorPoint({0.5f, 0.5f});
    node->addChild(particles, kParticleZ);
  }
  playSound("bd_inv_if", false);
  // Level 3 has index 2, so the runner goes on to index 3, the node of level 4.
  if (level % 2 == 1) {
    // An odd level pays nothing: the race moves on at once.
    moveRunner(levelNodes[std::min<std::size_t>(current + 1, levelNodes.size() - 1)], [this] { enablePlay(); });
    return;
  }
  // Level 4 gives milestone 2, which is kept at index 1.
  const int milestone = level / 2;
  moveRunner(milestoneNodes[static_cast<std::size_t>(milestone - 1)], [this, level, milestone, rewards] {
    runAfter(this, kMilestoneDelay, [this, level, milestone, rewards] {
      if (engine::Timeline* reached = milestoneTimelines[static_cast<std::size_t>(milestone - 1)].get())
        reached->play(0, kReachedFrame, false);
      showRaceMilestone(getParent(), milestone, rewards, "monkey run: milestone");
      // The 5.35 s count from the showing of the milestone popup, not from its closing.
      runAfter(this, kAfterMilestone, [this, level] {
        // After the last level there is no next node, and the index used below would be out of
        // range, so the restart popup comes up instead.
        if (level == MonkeyRunLevelCost::kStages) {
          addNamedPopup<LayerMiniGameRestart>(getParent(), "LayerMiniGameRestart");
          enablePlay();
          return;
        }
        // Indexes are one lower than levels, so the level just won is itself the index of the next
        // node.
        moveRunner(levelNodes[static_cast<std::size_t>(level)], [this] { enablePlay(); });
      });
    });
  });
}

// Calls then after 0.5 s in both cases; without a runner or a target only the wait is kept, so the
// chain goes on.
void LayerMonkeyRun::moveRunner(engine::Node* to, std::function<void()> then) {
  if (!runner || !to) {
    runAfter(this, kRunnerSeconds, std::move(then));
    return;
  }
  runner->runAction(
      engine::Sequence::create(engine::MoveTo::create(kRunnerSeconds, {to->getPositionX(), runner->getPositionY()}),
                               engine::CallFunc::create(std::move(then))));
}

void LayerMonkeyRun::enablePlay() {
  if (playButton) playButton->setEnabled(true);
  tick(0);
}

void LayerMonkeyRun::onButton(engine::Ref* sender, engine::ui::TouchEventType type) {
  switch (pressedTag(sender, type)) {
    case kTagClose: closeScreen(); break;
    case kTagPlay: {
      const int cost = getLevelCost();
      // A level that cannot be paid leads to the shop and leaves the stored tickets as they are.
      if (getTickets() < cost) {
        ENGINE_LOG_INFO("monkey run: %d tickets do not pay race level %d (%d)", getTickets(), getLevel(), cost);
        addNamedPopup<LayerMiniGameShop>(getParent(), "LayerMagicPairShop");
        break;
      }
      // The cost was read beforehand and is taken before the curtain moves, so the payment does
      // not depend on the animation reaching its end.
      addTickets(-cost);
      ENGINE_LOG_INFO("monkey run: race level %d paid with %d tickets, %d left", getLevel(), cost, getTickets());
      // The curtain opens and the popup goes; no race level is played here.
      playOpening([this] { removeFromParent(); });
      // Shows the lower ticket count while the curtain is still opening.
      tick(0);
      break;
    }
    case kTagHelp: addNamedPopup<LayerMiniGameHelp>(getParent(), "LayerMagicPairHelp"); break;
    case kTagShop: addNamedPopup<LayerMiniGameShop>(getParent(), "LayerMagicPairShop"); break;
    default: break;
  }
}
