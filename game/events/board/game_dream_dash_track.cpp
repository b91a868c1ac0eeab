/*
 * Builds the Dream Dash track and runs it as timed actions over layout timelines. init() finds and
 * wires the nodes once, then show() makes the layer visible, starts the countdown and has
 * refreshBoards() pose the boards from saved settings. Wired buttons report a tag to onButton(),
 * which leaves the track, opens a popup or closes one. The all-boards coins are paid in
 * refreshBoards(); the celebration, its count-up and the follow-up after it are display. A layout
 * may lack a slot, so looked-up pointers can be null and are tested before they are dereferenced.
 */
#include "game/events/board/game_dream_dash_track.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_repeat.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_transform.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/node_effects.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/events/board/dream_dash_nodes.h"
#include "game/events/board/game_dream_dash.h"
#include "game/events/board/layer_dream_dash_help.h"
#include "game/events/board/layer_dream_dash_sale.h"
#include "game/home/item_store.h"
#include "game/home/scene_home.h"
#include "game/play/play_nodes.h"

namespace {

// Some slots name a whole layout, such as 441 for the track, others a node inside one. A node slot
// is looked up under a given parent, so one number can serve several layouts: kSlotClaim is the
// button of both popups.
constexpr int kSlotLayout = 441;
constexpr int kSlotBoardTimeline = 442;
constexpr int kSlotPanel = 444;
constexpr int kSlotTop = 445;
constexpr int kSlotTitle = 446;
constexpr int kSlotCaption = 447;
constexpr int kSlotPrize = 448;
constexpr int kSlotTimeNode = 449;
constexpr int kSlotTime = 450;
constexpr int kSlotCloseNode = 451;
constexpr int kSlotClose = 452;
constexpr int kSlotBoardButton = 453;
constexpr int kSlotBoardHidden = 456;
constexpr int kSlotSale = 457;
constexpr int kSlotSaleCaption = 458;
constexpr int kSlotHelp = 459;
constexpr int kSlotBackgroundHolder = 460;
constexpr int kSlotGuide = 461;
constexpr int kSlotGuideTextA = 467;
constexpr int kSlotGuideTextB = 470;
constexpr int kSlotBackground = 471;
constexpr int kSlotBackgroundPanel = 473;
constexpr int kSlotCelebration = 479;
constexpr int kSlotCoinPanel = 483;
constexpr int kSlotCoinLabel = 484;
constexpr int kSlotClaim = 485;
constexpr int kSlotPictureTitle = 486;
constexpr int kSlotPopupTitle = 487;
constexpr int kSlotPopupText = 456;
constexpr int kSlotClaimText = 489;
constexpr int kSlotFollowUp = 490;

// Boards use tags 1 to 5, their index plus one, so the other buttons start at 6. Adding a board
// means moving these up.
constexpr int kCloseTag = 6;
constexpr int kSaleTag = 7;
constexpr int kHelpTag = 8;
constexpr int kCelebrationTag = 9;
constexpr int kFollowUpTag = 10;

constexpr const char* kSound = "bd_twe_trousers";
constexpr float kTallOffset = 80;
// Delays are in seconds while timelines count frames, 60 to the second. kGuideSwap is the 10
// frames from 100 to 110 that show() plays before it swaps the z-orders.
constexpr float kGuideDelay = 2.2f;
constexpr float kGuideSwap = 1.0f / 6;
constexpr float kCountGap = 0.04f;
constexpr float kCountSoundGap = 0.06f;
constexpr float kCelebrationDelay = 0.3f;
constexpr int kCelebrationLoopFrom = 47;
constexpr float kCelebrationClose = 0.33333334f;
constexpr int kFollowUpLoopFrom = 36;
// Half a second is 30 frames, enough for the closing run from 335 to 357 to end before the popup
// is removed.
constexpr float kFollowUpClose = 0.5f;
constexpr const char* kDoily = "att_online/att_more/dq_doily_beenies";
constexpr const char* kBalloon = "att_online/att_barn/balloon";

GameDreamDashTrack* instance = nullptr;

engine::Node* boardNodeOf(engine::Node* panel, int i) {
  return findNamedNode(panel, "btn_level_" + std::to_string(i + 1));
}

// Accepts null, so a board whose widgets were not found passes through refreshBoards() without a
// test at each call.
void setWidgetEnabled(engine::ui::Widget* widget, bool enabled) {
  if (widget) widget->setEnabled(enabled);
}

// Also stops a run in progress on that timeline, so a call made after play() cancels the
// animation.
void putAt(engine::Timeline* timeline, int frame) {
  if (timeline) timeline->gotoFrameAndPause(frame);
}

// Adds a popup layout with its timeline and dimming to the track at z-order 5.
engine::Node* addPopupLayout(engine::Node* track, int slot, engine::RefPtr<engine::Timeline>& timeline) {
  engine::Node* layout = createSlotLayout(slot);
  // A missing layout leaves the caller's timeline as it was; callers test the returned layout
  // before they touch the timeline.
  if (!layout) {
    ENGINE_LOG_ERROR("dream dash track: no layout in slot %d", slot);
    return nullptr;
  }
  track->addChild(layout, 5);
  timeline = runSlotLayoutTimeline(slot, layout);
  addDreamDimming(layout);
  // Language 0 gets its title as a picture and the others as text, so one of the two title nodes
  // is shown and the other hidden.
  const bool pictureTitle = getLanguage() == 0;
  setNodeShown(findDreamNode(layout, kSlotPictureTitle), pictureTitle);
  setNodeShown(findDreamNode(layout, kSlotPopupTitle), !pictureTitle);
  return layout;
}

}  // namespace

GameDreamDashTrack* GameDreamDashTrack::create() { return engine::createAutoreleased<GameDreamDashTrack>(); }

GameDreamDashTrack* GameDreamDashTrack::getInstance() {
  if (!instance) {
    instance = create();
    // The new track is autoreleased; without this reference the pool would free it and leave the
    // static pointer dangling.
    if (instance) instance->retain();
  }
  return instance;
}

GameDreamDashTrack::~GameDreamDashTrack() {
  unschedule(&GameDreamDashTrack::refreshCountdown);
  unschedule(&GameDreamDashTrack::countUp);
}

bool GameDreamDashTrack::init() {
  if (!engine::Layer::init()) return false;
  playSound(kSound, false);
  root = addDreamLayout(this, kSlotLayout, 0, timeline, "track");
  // A missing layout still counts as success: the layer exists, but no node is wired and show() is
  // not run, so no countdown is scheduled.
  if (!root) return true;
  engine::Node* r = root.get();
  panel = findDreamNode(r, kSlotPanel);
  // The root stands in for a missing panel, because the balloons are added to panel below without
  // a null test.
  if (!panel) panel = r;
  const bool tall = isTallScreen();
  const float up = tall ? kTallOffset : 0;
  if (engine::Node* top = findDreamNode(r, kSlotTop)) top->setPositionY(548.55f + up);
  if (engine::Node* time = findDreamNode(r, kSlotTimeNode)) {
    time->setPositionY(431.73f + up);
    countdownLabel = dynamic_cast<engine::ui::Text*>(findDreamNode(time, kSlotTime));
  }
  closeNode = findDreamNode(r, kSlotCloseNode);
  if (closeNode) closeNode->setPositionY(up);
  const auto act = [this](int tag) { onButton(tag); };
  wireDreamButton(findDreamNode(closeNode, kSlotClose), kCloseTag, act);
  engine::Node* sale = wireDreamButton(findDreamNode(r, kSlotSale), kSaleTag, act);
  engine::Node* help = wireDreamButton(findDreamNode(r, kSlotHelp), kHelpTag, act);
  // The whole layer is raised by the same 80 just below. On a tall screen the sale button
  // therefore ends where it was, while the help button, raised here as well, ends 160 higher.
  if (sale && tall) sale->setPositionY(sale->getPositionY() - kTallOffset);
  if (help && tall) help->setPositionY(help->getPositionY() + kTallOffset);
  setPositionY(up);
  setVisible(false);
  for (int i = 0; i < kBoards; ++i) {
    BoardNode& b = boards[static_cast<std::size_t>(i)];
    b.node = boardNodeOf(panel, i);
    if (!b.node) continue;
    // The board's button and its two inner widgets share the tag i + 1, so whichever of them takes
    // the touch, onButton() sees the same board.
    b.button = wireDreamButton(childBySlot(b.node.get(), kSlotBoardButton), i + 1, act);
    if (!b.button) continue;
    b.button->setEnabled(true);
    b.btn = wireDreamButton(b.button->getChildByName("btn"), i + 1, act);
    b.btn2 = wireDreamButton(b.button->getChildByName("btn_2"), i + 1, act);
    setNodeShown(childBySlot(b.button, kSlotBoardHidden), false);
    setNodeShown(b.button->getChildByName("icon_" + std::to_string(i + 1)), true);
  }
  if (sale) {
    // The turns add up to zero (15 - 30 + 25 - 10), so the button does not drift as the action
    // repeats. One round lasts 3.53 s.
    sale->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(3), engine::RotateBy::create(0.1f, 15), engine::RotateBy::create(0.2f, -30),
        engine::RotateBy::create(0.16f, 25), engine::RotateBy::create(0.07f, -10))));
  }
  // Stays hidden until the second stage of the guide in show().
  doily = createBubbleSkeleton(kDoily);
  if (doily) {
    doily->setScale(1.2f);
    doily->setAnimation(0, "animation", true);
    doily->setPosition(engine::Vec2(490, 361));
    doily->setRotation(90);
    doily->setVisible(false);
    r->addChild(doily.get(), 100);
  }
  const struct {
    const char* animation;
    engine::Vec2 at;
  } balloons[] = {{"animation1", {-480, -68}}, {"animation2", {490, -134}}};
  for (const auto& balloon : balloons) {
    engine::SkeletonAnimation* skeleton = createBubbleSkeleton(kBalloon);
    if (!skeleton) continue;
    skeleton->setAnimation(0, balloon.animation, true);
    skeleton->setPosition(balloon.at);
    panel->addChild(skeleton);
  }
  guide = findDreamNode(r, kSlotGuide);
  setNodeShown(guide, false);
  if (timeline) timeline->gotoFrameAndPause(0);
  // The board timelines have to exist before show(), whose refreshBoards() poses them; putAt()
  // would silently skip a null one.
  for (BoardNode& b : boards) {
    if (!b.node) continue;
    b.timeline = runSlotLayoutTimeline(kSlotBoardTimeline, b.node.get());
    putAt(b.timeline.get(), 0);
  }
  show();
  return true;
}

// The guide's texts are searched under guide rather than root, so init() has to find the guide
// before show() calls this.
void GameDreamDashTrack::refreshTexts() {
  engine::Node* r = root.get();
  setDreamText(r, kSlotTitle, 553);
  setDreamText(r, kSlotCaption, 562);
  setDreamText(r, kSlotSaleCaption, 550);
  setDreamText(guide, kSlotGuideTextA, 563, 2);
  setDreamText(guide, kSlotGuideTextB, 564, 2);
}

void GameDreamDashTrack::show() {
  playSound(kSound, false);
  setVisible(true);
  if (timeline) timeline->play(0, 70, false);
  // Zero stands for not stored yet. The first showing writes the time and later ones leave it
  // alone.
  if (getIntSetting("dream_showtime", 0) == 0) setIntSetting("dream_showtime", getNowSecs());
  // Fills the label at once; the scheduled call first comes a second later.
  refreshCountdown(0);
  schedule(&GameDreamDashTrack::refreshCountdown, 1);
  refreshTexts();
  refreshBoards();
  // Built once and kept in background, so a further show() does not stack a second one on the
  // holder.
  if (!background) {
    if (engine::Node* holder = findDreamNode(root.get(), kSlotBackgroundHolder)) {
      background = createSlotLayout(kSlotBackground);
      if (background) {
        holder->addChild(background.get());
        if (engine::Timeline* t = runSlotLayoutTimeline(kSlotBackground, background.get())) t->play(0, 155, false);
        // The five clouds' float is the layout animation's own; headless it has no effect.
        if (engine::Node* clouds = findDreamNode(background.get(), kSlotBackgroundPanel))
          if (isTallScreen()) clouds->setPositionY(clouds->getPositionY() + kTallOffset);
      }
    }
  }
  setNodeShown(guide, false);
  setNodeShown(doily.get(), false);
  setNodeShown(closeNode, true);
  engine::Node* first = boards[0].node.get();
  // The guide starts one step above the first board; the delayed action below swaps the two so
  // that the board comes out on top.
  if (first) first->setLocalZOrder(14);
  if (guide) guide->setLocalZOrder(15);
  if (getBoolSetting("showDreamDashLevelGuide", false)) return;
  setNodeShown(guide, true);
  // With the close button hidden, leave() is reached by tapping the current board, and leave(true)
  // shows the button again.
  setNodeShown(closeNode, false);
  // Stored as the guide starts, not as it ends, so leaving halfway does not bring it back on the
  // next visit.
  setBoolSetting("showDreamDashLevelGuide", true);
  // The guide uses the same timeline as the opening. Waiting 2.2 s lets the opening's 70 frames,
  // about 1.17 s, finish first.
  runAction(engine::Sequence::create(engine::DelayTime::create(kGuideDelay), engine::CallFunc::create([this] {
                                       if (timeline) timeline->play(100, 110, false);
                                     }),
                                     engine::DelayTime::create(kGuideSwap), engine::CallFunc::create([this] {
                                       if (guide) guide->setLocalZOrder(14);
                                       if (boards[0].node) boards[0].node->setLocalZOrder(15);
                                       if (timeline) timeline->play(110, 160, false);
                                       setNodeShown(doily.get(), true);
                                     })));
}

void GameDreamDashTrack::refreshCountdown(float) {
  // Once the run's time is up the label stays at zero instead of counting into negative values.
  if (countdownLabel) countdownLabel->setString(formatCountdown(std::max(0, GameDreamDash::getSecondsLeft())));
}

// Poses the boards from the stored progress, either at once or, after a board was finished, with
// the finish and unlock animations. It also pays the all-boards prize when that is due.
void GameDreamDashTrack::refreshBoards() {
  // The same reading as the board screen's, so both agree on a stored board outside 0..4.
  current_ = DreamDashBoard::board();
  const int old = std::clamp(getIntSetting("dice_level_old", 0), 0, kBoards - 1);
  const bool animate = getBoolSetting("showDiceLevelAni", false);
  setNodeText(findDreamNode(root.get(), kSlotPrize), std::to_string(kAllBoardsPrize));
  if (getBoolSetting("bCompleteAllBoards", false)) {
    // The prize and its cleared flag go together: a kill can neither lose it nor pay it twice.
    engine::KeyValueStore::getInstance()->transaction([] {
      setBoolSetting("bCompleteAllBoards", false);
      ItemStore::addItem(ItemStore::kCoins, kAllBoardsPrize);
    });
    // The coins are already stored here, so closing the track before the celebration opens costs
    // the player nothing.
    runAction(engine::Sequence::create(engine::DelayTime::create(kCelebrationDelay),
                                       engine::CallFunc::create([this] { openCelebration(); })));
  }
  const int c = current_;
  if (animate) {
    // Cleared before the animation starts, so it is shown once even if the track is left midway.
    setBoolSetting("showDiceLevelAni", false);
    BoardNode& now = boards[static_cast<std::size_t>(c)];
    setWidgetEnabled(now.button, false);
    if (engine::Timeline* t = boards[static_cast<std::size_t>(std::min(old, kBoards - 1))].timeline.get())
      t->play(60, kFrameFinished, false);
    // The delays follow the frames: 0.8333 s is the 50 frames from 60 to 110 of the finished
    // board, and 1.25 s the 75 frames from 120 to 195 of the unlocking one. Its widgets are
    // enabled again after both, about 2.08 s in. c is captured by value, so the delayed steps keep
    // to this call's board.
    runAction(engine::Sequence::create(engine::DelayTime::create(kUnlockDelay), engine::CallFunc::create([this, c] {
                                         BoardNode& b = boards[static_cast<std::size_t>(c)];
                                         if (b.timeline) b.timeline->play(120, kFrameCurrent, false);
                                       }),
                                       engine::DelayTime::create(kEnableDelay), engine::CallFunc::create([this, c] {
                                         BoardNode& b = boards[static_cast<std::size_t>(c)];
                                         setWidgetEnabled(b.btn, true);
                                         setWidgetEnabled(b.button, true);
                                       })));
    for (int i = 0; i < kBoards; ++i) {
      BoardNode& b = boards[static_cast<std::size_t>(i)];
      // With c = 2 and old = 1, board index 0 is set to finished and 2 to 4 to locked. Index 1
      // matches neither test, and that is what keeps its running finish animation from being
      // stopped by putAt().
      if (i >= c) {
        setWidgetEnabled(b.btn, false);
        putAt(b.timeline.get(), kFrameLocked);
      }
      // After a whole pass every board shows finished while the first unlocks.
      if (c == 0 || i < c - 1) putAt(b.timeline.get(), kFrameFinished);
    }
    return;
  }
  for (int i = 0; i < kBoards; ++i) {
    BoardNode& b = boards[static_cast<std::size_t>(i)];
    setWidgetEnabled(b.btn, i <= c);
    // The second putAt() overrides the first for boards already passed. With c = 2, indexes 0 and
    // 1 end at 110, index 2 at 195, and 3 and 4 at 0.
    putAt(b.timeline.get(), i <= c ? kFrameCurrent : kFrameLocked);
    if (i < c) putAt(b.timeline.get(), kFrameFinished);
  }
}

void GameDreamDashTrack::onButton(int tag) {
  playSound("bd_she_profile", false);
  if (tag >= 1 && tag <= kBoards) {
    // Only the current board opens. Finished boards keep their widgets enabled, so tapping one
    // makes the sound and does nothing else.
    if (tag == current_ + 1) leave(true);
    return;
  }
  switch (tag) {
    case kCloseTag: leave(false); return;
    case kSaleTag:
      // The sale popup is a child of the track and goes away with it. The help popup below goes to
      // the parent when there is one, so the track's own shift on tall screens does not move it.
      if (LayerDreamDashSale* sale = LayerDreamDashSale::create()) addChild(sale, 2);
      return;
    case kHelpTag:
      if (LayerDreamDashHelp* help = LayerDreamDashHelp::create())
        (getParent() ? getParent() : this)->addChild(help, 2);
      return;
    case kCelebrationTag: {
      engine::ui::Widget* button = celebrationButton();
      // The button is disabled on the first press, so a second press during the closing frames
      // stops here and cannot queue a second follow-up.
      if (!celebration || !button || !button->isEnabled()) return;
      playSound(kSound, false);
      button->setEnabled(false);
      if (celebrationTimeline) celebrationTimeline->play(346, 368, false);
      // Runs on the track because the popup is removed by this very action. The follow-up is added
      // first, so the screen is not bare between the two.
      runAction(engine::Sequence::create(engine::DelayTime::create(kCelebrationClose), engine::CallFunc::create([this] {
                                           openFollowUp();
                                           if (celebration) celebration->removeFromParent();
                                           celebration = nullptr;
                                         })));
      return;
    }
    case kFollowUpTag: {
      auto* button = dynamic_cast<engine::ui::Widget*>(findDreamNode(followUp.get(), kSlotClaim));
      if (!followUp || !button || !button->isEnabled()) return;
      button->setEnabled(false);
      playSound(kSound, false);
      // A press before the idle loop began cancels its start, so the closing frames play.
      followUp->stopAllActions();
      if (followUpTimeline) followUpTimeline->play(335, 357, false);
      runAction(engine::Sequence::create(engine::DelayTime::create(kFollowUpClose), engine::CallFunc::create([this] {
                                           if (followUp) followUp->removeFromParent();
                                           // Clearing the pointer lets openFollowUp() build the
                                           // popup again, since it returns while one is held.
                                           followUp = nullptr;
                                         })));
      return;
    }
    default: return;
  }
}

// Plays the closing frames and removes the track, optionally opening the board screen. leaving_
// turns a second call into a no-op, so two quick taps cannot start two removals or open the board
// twice.
void GameDreamDashTrack::leave(bool openBoard) {
  if (leaving_) return;
  leaving_ = true;
  if (openBoard) {
    setNodeShown(guide, false);
    setNodeShown(doily.get(), false);
    setNodeShown(closeNode, true);
  }
  playSound(kSound, false);
  if (timeline) timeline->play(335, 360, false);
  // The delay equals the 25 closing frames from 335 to 360 at 60 per second. The board screen is
  // requested right away, while these frames still play.
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
  if (openBoard) SceneHome::showEventLayer(LayerKindDreamDash);
}

// Looked up anew on each call, so no stored pointer to the button can outlive the popup.
engine::ui::Widget* GameDreamDashTrack::celebrationButton() const {
  return dynamic_cast<engine::ui::Widget*>(findDreamNode(celebration.get(), kSlotClaim));
}

void GameDreamDashTrack::openCelebration() {
  if (celebration) return;
  playSound("bd_cou_other", false);
  celebration = addPopupLayout(this, kSlotCelebration, celebrationTimeline);
  if (!celebration) return;
  engine::Node* c = celebration.get();
  setDreamText(c, kSlotPopupTitle, 312);
  setDreamText(c, kSlotPopupText, 313, 2);
  engine::ui::Widget* button =
      wireDreamButton(findDreamNode(c, kSlotClaim), kCelebrationTag, [this](int tag) { onButton(tag); });
  if (button) {
    setDreamText(button, kSlotClaimText, 310);
    // Hidden until countUp() reaches the target, which takes over two seconds. The idle loop has
    // begun by then, so a press cannot come before the loop's delayed start.
    button->setVisible(false);
  }
  if (celebrationTimeline) {
    celebrationTimeline->play(0, kCelebrationLoopFrom, false);
    // The loop starts at frame 47, 0.7833 s after the opening began.
    playTimelineAfterDelay(c, celebrationTimeline.get(), kCelebrationLoopFrom, 346, 0);
  }
  engine::Node* coinPanel = findDreamNode(c, kSlotCoinPanel);
  addParticleEffect(coinPanel, "independent/cd_thr_dump.plist", engine::Vec2(160, -70), engine::Vec2(0.5f, 0.5f), 0.5f);
  setNodeText(findDreamNode(coinPanel, kSlotCoinLabel), "0");
  // Resets the whole count state, so a later celebration starts from zero again.
  countShown = 0;
  counting = true;
  countSound = true;
  soundTimer = 0;
  schedule(&GameDreamDashTrack::countUp, kCountGap);
}

// One tick of the count-up: it closes part of the remaining gap, so the number runs fast at first
// and slows toward the target. The sound has its own timer; at ticks of 0.04 s and a gap of 0.06 s
// it plays on every second tick.
void GameDreamDashTrack::countUp(float dt) {
  soundTimer += dt;
  if (soundTimer >= kCountSoundGap && countSound) {
    soundTimer = 0;
    playSound("bd_che_pay", false);
  }
  const int gap = countTarget - countShown;
  // From 60000 the first ticks show 10000, 18333 and 25277. The thresholds keep integer division
  // from stalling: a gap of 7 or more moves by at least 1, one of 3 to 6 is halved, and a smaller
  // one jumps to the target.
  if (std::abs(gap) >= 7) {
    countShown += gap / 6;
  } else if (std::abs(gap) < 3) {
    countShown = countTarget;
    counting = false;
    countSound = false;
  } else {
    countShown += gap / 2;
  }
  engine::Node* coinPanel = findDreamNode(celebration.get(), kSlotCoinPanel);
  setNodeText(findDreamNode(coinPanel, kSlotCoinLabel), std::to_string(countShown));
  if (counting) return;
  // Reached on the tick that hits the target. The claim button appears now, so the popup cannot be
  // closed while the number still runs.
  unschedule(&GameDreamDashTrack::countUp);
  if (engine::ui::Widget* button = celebrationButton()) {
    button->setVisible(true);
    button->setScale(0.1f);
    button->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.1f), engine::ScaleTo::create(0.1f, 1.0f)));
  }
}

void GameDreamDashTrack::openFollowUp() {
  // One follow-up at a time; onButton() clears the pointer once the popup has closed.
  if (followUp) return;
  playSound(kSound, false);
  followUp = addPopupLayout(this, kSlotFollowUp, followUpTimeline);
  if (!followUp) return;
  engine::Node* f = followUp.get();
  engine::ui::Widget* button = wireDreamButton(findDreamNode(findDreamNode(f, kSlotPanel), kSlotClaim), kFollowUpTag,
                                               [this](int tag) { onButton(tag); });
  setDreamText(f, kSlotPopupTitle, 553);
  setDreamText(f, kSlotPopupText, 565, 3);
  if (button) setDreamText(button, kSlotClaimText, 561);
  if (followUpTimeline) {
    followUpTimeline->play(0, kFollowUpLoopFrom, false);
    // The loop starts at frame 36, 0.6 s after the opening began.
    playTimelineAfterDelay(f, followUpTimeline.get(), kFollowUpLoopFrom, 335, 0);
  }
}
