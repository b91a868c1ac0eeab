// The villa list: rows filled from the villa state, the choice of a villa,
// the locked notice, and the unlock show that ends in a new home scene.
#include "game/house/game_villa_view.h"

#include <cstdio>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_look.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/director.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/node_effects.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/home/item_villa_collect_bar.h"
#include "game/home/scene_home.h"
#include "game/house/game_villa.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotLayout = 798;
constexpr int kSlotPanelHolder = 288;
constexpr int kSlotPanel = 289;
constexpr int kSlotClose = 290;
constexpr int kSlotScroll = 804;
constexpr int kSlotRowPrefix = 805;
constexpr int kSlotBadge = 806;
constexpr int kSlotBadgeText = 807;
constexpr int kSlotTint = 808;
constexpr int kSlotProgress = 809;
constexpr int kSlotProgressText = 649;
constexpr int kSlotProgressBar = 4;
constexpr int kSlotTitle = 812;
constexpr int kSlotRedDot = 818;
constexpr int kSlotNotice = 574;
constexpr int kSlotNoticePanel = 575;
constexpr int kSlotNoticeExtra = 577;
constexpr int kSlotText = 456;
constexpr int kTextLocked = 236;
constexpr int kTextComplete = 256;
constexpr int kTextTitle = 257;

constexpr float kTallLift = 160;
constexpr int kNoticeZ = 20;
constexpr int kEffectZ = 9;
constexpr int kNoticeLastFrame = 120;
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
// The closing animation runs from frame 80 to 100; those 20 frames last a third of a second at 60
// frames per second, so a change to one value calls for a change to the other.
constexpr float kRemoveDelay = 1.0f / 3.0f;
constexpr std::uint8_t kGrey = 180;
constexpr std::uint8_t kWhite = 255;
constexpr float kRowTop = 1630.18f;
constexpr float kRowStep = 361;
constexpr float kRedDotX = 685.04f;
// This is 168.21 above kRowTop, and it falls by the same kRowStep, so the dot keeps that distance
// from whichever row it marks.
constexpr float kRedDotTop = 1798.39f;
constexpr float kEffectX = 359;
constexpr float kSweepX = 30;
constexpr float kSweepBelowRow = 146;

// The unlock show's steps, one after the other.
constexpr float kShowFirst = 0.1f;
constexpr float kShowLockOpen = 0.333333f;
constexpr float kShowSweep = 0.266667f;
constexpr float kShowEnd = 6.5f;
constexpr float kLockFade = 0.8f;
constexpr float kTopScroll = 1.0f;
constexpr float kBottomScroll = 2.0f;

constexpr const char* kLockSkeleton = "att_online/att_conversation/building_lock";
constexpr const char* kSweepSkeleton = "att_online/att_equality/sweep_light";
constexpr const char* kUnlockEffects[] = {"independent/cd_ice_aeroplane.plist", "independent/cd_eai_twentyfirst.plist"};
constexpr const char* kCloseSound = "bd_bla_object";
constexpr const char* kRowSound = "bd_she_profile";
constexpr const char* kRedDotKey = "show_villa_red_dot";
constexpr const char* kChosenVillaKey = "villa2InIndex";
constexpr const char* kSecondGuideKey = "guide_villa2";

std::string progressText(int bought, int count) {
  // 24 bytes hold the longest case: two ints of 11 characters each with their sign, the slash and
  // the closing zero.
  char text[24];
  std::snprintf(text, sizeof text, "%d/%d", bought, count);
  return text;
}

engine::SkeletonAnimation* centredSkeleton(const char* base) {
  engine::SkeletonAnimation* skeleton = createBubbleSkeleton(base);
  if (skeleton) skeleton->setAnchorPoint({0.5f, 0.5f});
  return skeleton;
}

// The index is not checked here; setProgress passes villas that come from the row loop or have
// passed runUnlockShow's range test.
int pieceCount(int villa) { return GameVilla::kPieceCounts[static_cast<std::size_t>(villa)]; }

// The villa list's choice is read by the next home scene's open rule.
void rebuildHomeWith(int villa) {
  // Both settings are stored before createScene, so the new home already finds the choice while it
  // is being built.
  setIntSetting(kChosenVillaKey, villa);
  setBoolSetting(kRedDotKey, false);
  if (SceneHome* home = SceneHome::createScene())
    engine::Director::getInstance()->replaceSceneWithFade(home, SceneHome::kFadeSeconds);
}

}  // namespace

GameVillaView* GameVillaView::create() { return engine::createAutoreleased<GameVillaView>(); }

// The handlers capture a bare this, and a button may be held elsewhere for longer than the list,
// so they are taken off before the list goes.
GameVillaView::~GameVillaView() {
  if (closeButton_) closeButton_->addTouchEventListener(nullptr);
  for (Row& row : rows_)
    if (row.button) row.button->addTouchEventListener(nullptr);
}

// Rows run downwards as the index grows: villa 0 lies at 1630.18 and villa 2 at 1630.18 - 722 =
// 908.18.
float GameVillaView::rowY(int villa) { return kRowTop - kRowStep * static_cast<float>(villa); }

void GameVillaView::openOnHome() {
  if (!SceneHome::instance) return;
  if (GameVillaView* view = create()) SceneHome::instance->addChild(view, 0, kName);
}

// Only a failing base layer makes this return false. A row or button that the layout lacks leaves
// its pointer null, and the later steps test for that before use.
bool GameVillaView::init() {
  if (!engine::Layer::init()) return false;
  root_ = openPopup(this, kSlotLayout, timeline_);
  if (root_) root_->setPositionY(isTallScreen() ? kTallLift : 0);
  // The close button and the rows share this handler; onTouch tells them apart by tag, so
  // kTagClose must stay outside the range of villa indices.
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  engine::Node* holder = childBySlot(root_.get(), kSlotPanelHolder);
  closeButton_ = bindPopupButton(childBySlot(holder, kSlotPanel), kSlotClose, kTagClose, handler);
  scroll_ = dynamic_cast<engine::ui::ScrollView*>(childBySlot(holder, kSlotScroll));
  if (scroll_) scroll_->setScrollBarEnabled(false);
  redDot_ = childBySlot(scroll_.get(), kSlotRedDot);
  const std::string rowPrefix = getNameById(kSlotRowPrefix);
  // rows_ has five entries, so kVillaCount must not exceed five.
  for (int villa = 0; villa < GameVilla::kVillaCount; ++villa) {
    Row& row = rows_[static_cast<std::size_t>(villa)];
    // The layout numbers its rows from 1: villa 0 is the child whose name is the prefix followed
    // by "1".
    auto* button =
        scroll_ ? dynamic_cast<engine::ui::Widget*>(scroll_->getChildByName(rowPrefix + std::to_string(villa + 1)))
                : nullptr;
    if (!button) continue;
    row.button = button;
    button->setTag(villa);
    button->addTouchEventListener(handler);
    row.lock = button->getChildByName("lock");
    if (row.lock)
      if (engine::SkeletonAnimation* lock = centredSkeleton(kLockSkeleton)) {
        // The animation hangs under the lock node, so showing or hiding that node covers both.
        row.lock->addChild(lock);
        row.lockAnimation = lock;
      }
    row.badge = childBySlot(button, kSlotBadge);
    if (auto* text = dynamic_cast<engine::ui::Text*>(childBySlot(row.badge.get(), kSlotBadgeText)))
      text->setString(getStringById(kTextComplete));
    row.tint = childBySlot(button, kSlotTint);
    row.progress = childBySlot(button, kSlotProgress);
    if (auto* title = dynamic_cast<engine::ui::Text*>(childBySlot(button, kSlotTitle)))
      title->setString(getStringById(kTextTitle) + " " + std::to_string(villa + 1));
  }
  notice_ = createSlotLayout(kSlotNotice);
  if (notice_) {
    notice_->setPosition({360, isTallScreen() ? 720.0f : 640.0f});
    addChild(notice_.get(), kNoticeZ);
    noticeTimeline_ = runSlotLayoutTimeline(kSlotNotice, notice_.get());
    // The notice rests at frame 0 until chooseVilla plays it for a locked villa.
    if (noticeTimeline_) noticeTimeline_->gotoFrameAndPause(0);
    engine::Node* panel = childBySlot(notice_.get(), kSlotNoticePanel);
    if (engine::Node* extra = childBySlot(notice_.get(), kSlotNoticeExtra)) extra->setVisible(false);
    if (engine::Node* guide = panel ? panel->getChildByName("guide") : nullptr)
      setSlotText(guide, kSlotText, kTextLocked);
  }
  // This comes last because it fills the rows, the red dot and the scroll view bound above.
  show();
  return true;
}

void GameVillaView::show() {
  highest_ = GameVilla::getMaxPetIndex();
  const bool unlocking = ItemVillaCollectBar::bShowVillaGift;
  // The show only queues its steps here. The first one runs 0.1 s later, after fillRow below has
  // given the rows their starting look.
  if (unlocking) runUnlockShow(highest_);
  if (redDot_) {
    redDot_->setVisible(getBoolSetting(kRedDotKey, false));
    redDot_->setPosition({kRedDotX, kRedDotTop - kRowStep * static_cast<float>(highest_)});
  }
  if (!getBoolSetting(kSecondGuideKey, false) && highest_ == 1) setBoolSetting(kSecondGuideKey, true);
  // While the show is pending, the newest villa is drawn as locked although the store already
  // counts it as unlocked, so that the show has a lock to open.
  for (int villa = 0; villa < GameVilla::kVillaCount; ++villa) fillRow(villa, unlocking && villa == highest_);
  if (!scroll_) return;
  if (highest_ <= 1) {
    scroll_->scrollToTop(kTopScroll, true);
  } else if (highest_ >= 3 && unlocking) {
    // The jump is immediate because the lock starts to open after about 0.43 s, while the 2 s
    // scroll would still be moving. Without a show, or with highest_ at 2, the list scrolls
    // instead.
    scroll_->jumpToBottom();
  } else {
    scroll_->scrollToBottom(kBottomScroll, true);
  }
}

// A locked row is grey with its lock shown, a complete one has the badge, and one in progress has
// the bar. The bar is hidden first, so a refill leaves no old one behind.
void GameVillaView::fillRow(int villa, bool unlocking) {
  Row& row = rows_[static_cast<std::size_t>(villa)];
  if (row.progress) row.progress->setVisible(false);
  const bool locked = !GameVilla::isUnlocked(villa) || unlocking;
  if (row.lock) row.lock->setVisible(locked);
  if (row.tint)
    row.tint->setColor(locked ? engine::Color3B(kGrey, kGrey, kGrey) : engine::Color3B(kWhite, kWhite, kWhite));
  const bool complete = GameVilla::isComplete(villa);
  if (row.badge) row.badge->setVisible(complete);
  if (GameVilla::isUnlocked(villa) && !complete && !unlocking) setProgress(villa, GameVilla::getPiecesBought(villa));
}

void GameVillaView::setProgress(int villa, int bought) {
  Row& row = rows_[static_cast<std::size_t>(villa)];
  if (!row.progress) return;
  row.progress->setVisible(true);
  const int count = pieceCount(villa);
  if (auto* text = dynamic_cast<engine::ui::Text*>(childBySlot(row.progress.get(), kSlotProgressText)))
    text->setString(progressText(bought, count));
  // The integer division drops the fraction: 5 of 12 pieces give 500 / 12 = 41 percent. The piece
  // count must not be zero.
  if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(childBySlot(row.progress.get(), kSlotProgressBar)))
    bar->setPercent(static_cast<float>(bought * 100 / count));
}

// The range test comes first because the queued steps index rows_ without checking again.
void GameVillaView::runUnlockShow(int villa) {
  if (villa < 0 || villa >= GameVilla::kVillaCount) return;
  // The steps capture this, so they run on a child of the list and go when it goes.
  engine::Node* carrier = engine::Node::create();
  if (!carrier) return;
  addChild(carrier);
  const float y = rowY(villa);
  auto first = [this, villa, y]() {
    if (scroll_)
      for (const char* effect : kUnlockEffects)
        if (engine::Node* particles = addParticleEffect(scroll_.get(), effect, {kEffectX, y}, {0.5f, 0.5f}, 1.0f))
          particles->setLocalZOrder(kEffectZ);
    // Villa 0 has no row before it, and villa - 1 would fall outside the array.
    if (villa > 0) {
      Row& done = rows_[static_cast<std::size_t>(villa - 1)];
      if (done.badge) done.badge->setVisible(true);
      if (done.progress) done.progress->setVisible(false);
    }
    // The bar starts at zero here because fillRow left it hidden for the villa being unlocked.
    setProgress(villa, 0);
    if (auto* lock =
            dynamic_cast<engine::SkeletonAnimation*>(rows_[static_cast<std::size_t>(villa)].lockAnimation.get()))
      lock->setAnimation(0, "animation", false);
  };
  // The tint goes from grey to white in the same 0.8 s after which the lock is hidden, so both
  // finish together.
  auto open = [this, villa]() {
    Row& row = rows_[static_cast<std::size_t>(villa)];
    if (row.lock)
      row.lock->runAction(engine::Sequence::create(engine::DelayTime::create(kLockFade), engine::Hide::create()));
    if (row.tint) row.tint->runAction(engine::TintTo::create(kLockFade, kWhite, kWhite, kWhite));
  };
  auto sweep = [this, y]() {
    if (!scroll_) return;
    if (engine::SkeletonAnimation* light = centredSkeleton(kSweepSkeleton)) {
      light->setPosition({kSweepX, y - kSweepBelowRow});
      scroll_->addChild(light, kEffectZ);
      light->setAnimation(0, "animation", false);
    }
  };
  // The flag is cleared before the home is rebuilt; left set, it would start the show again in the
  // next list and keep its buttons blocked.
  auto end = [this, villa]() {
    ItemVillaCollectBar::bShowVillaGift = false;
    leaving_ = true;
    rebuildHomeWith(villa);
  };
  // The delays add up: first runs at 0.1 s, open at about 0.43 s, sweep at 0.7 s and end at 7.2 s,
  // when the home scene is replaced.
  carrier->runAction(engine::Sequence::create(
      engine::DelayTime::create(kShowFirst), engine::CallFunc::create(first), engine::DelayTime::create(kShowLockOpen),
      engine::CallFunc::create(open), engine::DelayTime::create(kShowSweep), engine::CallFunc::create(sweep),
      engine::DelayTime::create(kShowEnd), engine::CallFunc::create(end), engine::RemoveSelf::create()));
}

void GameVillaView::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  auto* pressed = dynamic_cast<engine::Node*>(sender);
  if (type == engine::ui::TouchEventType::BEGAN && pressed) pressed->setColor(engine::Color3B(kGrey, kGrey, kGrey));
  // A cancelled touch restores the colour too, or a finger dragged off a button would leave it
  // grey.
  if (type == engine::ui::TouchEventType::CANCELED || type == engine::ui::TouchEventType::ENDED)
    if (pressed) pressed->setColor(engine::Color3B(kWhite, kWhite, kWhite));
  if (type != engine::ui::TouchEventType::ENDED) return;
  // Buttons do nothing during the unlock show or once the list is closing or a villa is chosen.
  // The colour change above still happens.
  if (ItemVillaCollectBar::bShowVillaGift || leaving_) return;
  auto* button = dynamic_cast<engine::ui::Widget*>(sender);
  if (!button) return;
  if (button->getTag() == kTagClose) {
    leaving_ = true;
    playSound(kCloseSound, false);
    button->setTouchEnabled(false);
    if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
    // The list stays for the closing animation and then removes itself; leaving_ blocks further
    // presses in the meantime.
    runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
    return;
  }
  playSound(kRowSound, false);
  chooseVilla(button->getTag());
}

// A locked villa plays the notice and leaves the list open. An unlocked one rebuilds the home,
// even if it is the villa already shown there.
void GameVillaView::chooseVilla(int villa) {
  if (villa < 0 || villa >= GameVilla::kVillaCount) return;
  if (!GameVilla::isUnlocked(villa)) {
    if (noticeTimeline_) noticeTimeline_->play(0, kNoticeLastFrame, false);
    return;
  }
  // Set before the fade starts, so a second tap during it cannot create another home scene.
  leaving_ = true;
  rebuildHomeWith(villa);
}
