/*
 * Keeps the daily claim in the key-value store and plays the popup around it. lastClaim sorts
 * today against the stored claim, and getDailyRewardIndex and isClaimedToday turn that into the
 * cycle index and the claimed state that refresh draws. A touch on the claim button goes through
 * onTouch to claim, where storeClaim writes the day and its rewards before the first animation
 * starts. What follows is only show: rain, flower growth, then grantRewards flying the icons, with
 * the last icon closing the popup. The chosen index and boosters stay in members, so the delayed
 * callbacks show exactly what was stored.
 */
#include "game/home/layer_daily_reward.h"

#include <algorithm>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_transform.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/calendar.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/coin_counter_target.h"
#include "game/home/home_popup_chooser.h"
#include "game/home/item_coins.h"
#include "game/level/level_store.h"

// Set by init whether the popup was built or its layout was missing, and not cleared here, so it
// holds for the rest of the run.
bool LayerDailyReward::hasShow = false;

namespace {

// These are ids for the name table, not node names. getNameById turns the layout id into the file
// to load, and the day prefix into a name that init completes with 1 to 7.
constexpr int kSlotLayout = 1518;
constexpr int kSlotDim = 286;
constexpr int kSlotPanel = 1520;
constexpr int kSlotClose = 290;
constexpr int kSlotContent = 288;
constexpr int kSlotClaim = 1531;
constexpr int kSlotTitle = 300;
constexpr int kSlotTitlePicture = 736;
constexpr int kSlotWide = 1526;
constexpr int kSlotFlowerGroup = 1527;
constexpr int kSlotFlowerHolder = 1528;
constexpr int kSlotMessagePanel = 1530;
constexpr int kSlotDays = 1532;
constexpr int kSlotDayPrefix = 1533;
constexpr int kSlotTodayFrame = 1096;
constexpr int kSlotClaimedSign = 1538;
constexpr int kSlotClaimedCover = 1000;
constexpr int kSlotNormalFace = 1535;
constexpr int kSlotTodayFace = 1536;
constexpr int kSlotDayLabelHolder = 89;
constexpr int kSlotDayLabel = 1540;

constexpr int kTextTitle = 104;
constexpr int kTextUnclaimed = 105;
constexpr int kTextClaim = 106;
constexpr int kTextClaimed = 107;
constexpr int kTextDay = 108;
constexpr int kMessageLines = 3;

constexpr int kTagClose = 0;
constexpr int kTagClaim = 2;

constexpr float kTallPanelY = 160;
constexpr float kTallWiden = 160;
// The opening, the rain and the closing are three frame ranges of the one timeline in timeline_,
// so playing one of them replaces whichever was running.
constexpr int kOpenFirstFrame = 0;
constexpr int kOpenLastFrame = 30;
constexpr int kRainFirstFrame = 120;
constexpr int kRainLastFrame = 247;
constexpr int kCloseFirstFrame = 483;
constexpr int kCloseLastFrame = 513;
constexpr std::uint8_t kDimAlpha = 200;
constexpr std::uint8_t kCoverAlpha = 170;

constexpr const char* kFlowerSkeleton = "att_online/att_persistence/daily_flower.skel";
constexpr const char* kFlowerAtlas = "att_online/att_persistence/daily_flower.atlas";
constexpr const char* kRainSkeleton = "att_online/att_car/rainning.skel";
constexpr const char* kRainAtlas = "att_online/att_car/rainning.atlas";
constexpr const char* kRainName = "saRain";
constexpr const char* kRainAnimation = "animation";
// The flower's looping stage animations and the one-shot growths between them.
constexpr const char* kIdleNames[] = {"plant1", "plant2", "plant3", "plant4", "plant5", "plant6", "plant7", "plant8"};
// Entry n leads from idle stage n to stage n + 1, so there is one growth for each of the seven
// cycle indexes and one idle more than growths.
constexpr const char* kGrowNames[] = {"plant1_2", "plant2_3", "plant3_4", "plant4_5",
                                      "plant5_6", "plant6_7", "plant7_8"};
constexpr float kGrowSeconds = 1.8333f;

constexpr const char* kOpenSound = "bd_ime_overhead";
constexpr const char* kClaimSound = "bd_she_profile";
constexpr const char* kRainSound = "bd_gla_easterbunny";
constexpr const char* kRewardSound = "bd_bea_restless";
constexpr const char* kCloseSound = "bd_bla_object";

constexpr float kButtonShrink = 0.5f;
constexpr float kMessageWait = 0.3f;
constexpr float kMessageScale = 0.2f;
constexpr float kMessageBackWait = 1.0f;
constexpr float kIconStartX = 110;
constexpr float kIconY = 640;
constexpr float kTallIconY = 720;
constexpr float kJumpSeconds = 1.0f;
constexpr float kJumpHeight = 100;
constexpr float kLandedWait = 1.0f;
constexpr float kAfterFlightWait = 0.3f;
constexpr float kIconShrink = 0.5f;
constexpr float kBoosterAWait = 0.3f;
constexpr float kBoosterBWait = 0.6f;
constexpr float kBoosterFlightScale = 0.6f;
constexpr float kCloseButtonRemoveDelay = 0.5f;
constexpr float kCloseRemoveDelay = 5.0f / 12.0f;

// The first day with booster A, the day with booster B too.
constexpr int kFirstBoosterDay = 3;
constexpr int kLastDay = 6;
// Days here are cycle indexes from 0, so this is the third day. It has to stay one below
// kFirstBoosterDay: the coins icon closes the popup up to this index and a booster icon closes it
// from the next one on, which gives every day exactly one closer.
constexpr int kLastCoinsOnlyDay = 2;
constexpr GameItem kFirstRewardBooster = 3;

int iconY() { return static_cast<int>(isTallScreen() ? kTallIconY : kIconY); }

// A booster drawn for a claim: booster 3 or 4.
GameItem drawBooster() { return kFirstRewardBooster + engine::Random::next() % 2; }

// Today against the last claim.
enum class ClaimDay { Never, Same, Next, Later, Earlier };

// By the day of the year alone: a store without the full date. Today follows
// the stored day also across the turn of a year.
ClaimDay byDayOfYear(int today, int last) {
  // -1 is the default lastClaim reads when no day is stored.
  if (last == -1) return ClaimDay::Never;
  if (today == last) return ClaimDay::Same;
  const int lastDayOfPreviousYear = engine::calendar::daysInYear(getYear() - 1) - 1;
  // Days of the year count from 0: after a claim on 31 December of a 365-day year the stored day
  // is 364, and on 1 January today is 0 and 365 - 1 matches it, so the cycle goes on.
  if (today == last + 1 || (today == 0 && last == lastDayOfPreviousYear)) return ClaimDay::Next;
  return ClaimDay::Later;
}

ClaimDay lastClaim() {
  const int last = getIntSetting(kDailyDayKey, -1);
  const int date = getIntSetting(kDailyDateKey, 0);
  // The full date counts only beside the day it was stored with; a day written
  // without it (or a date that is none) leaves the day of the year to decide.
  if (last == -1 || date <= 0 || engine::calendar::dayOfYear(date) != last) return byDayOfYear(getDayOfYear(), last);
  // Full day numbers keep years apart. With 20000 stored, 20000 is Same, 20001 Next, 20002 or more
  // Later and 19999 Earlier. The same date a year on is Later here, while the day of the year
  // alone would call it Same.
  const int today = getLocalDayNumber();
  if (today == date) return ClaimDay::Same;
  if (today == date + 1) return ClaimDay::Next;
  if (today > date) return ClaimDay::Later;
  return ClaimDay::Earlier;
}

// Today claimed at the cycle index: its day of the year and its full date.
void writeClaim(int index) {
  // Both callers run this inside a store transaction, so the index and the two forms of the date
  // change together. lastClaim relies on the day and the date belonging to the same claim.
  setIntSetting(kDailyIndexKey, index);
  setIntSetting(kDailyDayKey, getDayOfYear());
  setIntSetting(kDailyDateKey, getLocalDayNumber());
}

}  // namespace

LayerDailyReward* LayerDailyReward::create() { return engine::createAutoreleased<LayerDailyReward>(); }

// The flag is tested first, so once a popup has been tried the store is not read for this again. A
// current level of exactly 4 is still too low.
bool LayerDailyReward::shouldAutoShow() { return !hasShow && !isClaimedToday() && LevelStore::getCurrentLevel() > 4; }

int LayerDailyReward::getDailyRewardIndex() {
  const ClaimDay day = lastClaim();
  const int index = getIntSetting(kDailyIndexKey, -1);
  // A stored index outside the cycle (other than never) starts the cycle over.
  const bool indexUsable = index >= -1 && index < kDays;
  // Index 6 wraps to 0 after the seventh day, and a stored -1 gives 0 as well.
  if (day == ClaimDay::Next && indexUsable) return (index + 1) % kDays;
  // A claim dated after today (a clock set back) stands as today's; the cycle goes on once the clock catches up.
  if (day == ClaimDay::Same || day == ClaimDay::Earlier) return indexUsable && index >= 0 ? index : 0;
  // Reached with no claim, a missed day, or an index out of range. Only the index is written, not
  // the day, so today still counts as unclaimed and repeated calls give 0 again until a claim is
  // stored.
  setIntSetting(kDailyIndexKey, 0);
  return 0;
}

bool LayerDailyReward::isClaimedToday() {
  const ClaimDay day = lastClaim();
  return day == ClaimDay::Same || day == ClaimDay::Earlier;
}

void LayerDailyReward::saveDailyClaim() {
  // The index is worked out before writeClaim stores today. For a day already claimed it gives the
  // stored index back, so the cycle does not advance twice.
  engine::KeyValueStore::getInstance()->transaction([] { writeClaim(getDailyRewardIndex()); });
}

std::vector<engine::Vec2> LayerDailyReward::landingPoints(int index) {
  const float y = static_cast<float>(iconY());
  // The number of points has to match what grantRewards reads: it takes landings[1] from index 3
  // on and landings[2] at index 6. The points are in the popup's own coordinates, at the same
  // height the icons start from.
  if (index >= kLastDay) return {{210, y}, {360, y}, {510, y}};
  if (index >= kFirstBoosterDay) return {{260, y}, {460, y}};
  return {{360, y}};
}

bool LayerDailyReward::init() {
  if (!engine::Layer::init()) return false;
  playSound(kOpenSound, false);
  const std::string layout = getNameById(kSlotLayout);
  root_ = engine::LayoutReader::createNode(layout);
  if (!root_) {
    // Not offered again in this run: the chooser would only meet the same missing file.
    ENGINE_LOG_ERROR("daily reward: no layout %s; the popup is not shown", layout.c_str());
    // The flag is set on this failing path too, because shouldAutoShow would otherwise stay true
    // and the popup be tried again.
    hasShow = true;
    return false;
  }
  addChild(root_.get());
  // The nodes found from here on are kept as plain pointers. They belong to the tree under root_,
  // which this popup holds, so they stay valid only while they remain in that tree.
  dim_ = childBySlot(root_.get(), kSlotDim);
  if (dim_) {
    const engine::Size& size = dim_->getContentSize();
    dim_->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha), size.width, size.height));
  }
  panel_ = childBySlot(root_.get(), kSlotPanel);
  if (panel_) panel_->setPositionY(isTallScreen() ? kTallPanelY : 0);
  timeline_ = engine::LayoutReader::createTimeline(layout);
  if (timeline_) {
    timeline_->runOn(root_.get());
    timeline_->play(kOpenFirstFrame, kOpenLastFrame, false);
  }

  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  engine::Node* content = childBySlot(panel_, kSlotContent);
  closeButton_ = dynamic_cast<engine::ui::Widget*>(childBySlot(panel_, kSlotClose));
  claimButton_ = dynamic_cast<engine::ui::Widget*>(childBySlot(content, kSlotClaim));
  // One handler serves both buttons and tells them apart by tag. onTouch treats every tag other
  // than kTagClose as a claim, so a further button would need its own case there.
  for (auto [button, tag] : {std::pair{closeButton_, kTagClose}, std::pair{claimButton_, kTagClaim}}) {
    if (!button) continue;
    button->setTag(tag);
    button->addTouchEventListener(handler);
  }
  if (claimButton_)
    if (auto* label = claimButton_->getChildByName<engine::ui::Text>("Text")) setLocalizedText(label, kTextClaim);

  engine::Node* days = childBySlot(content, kSlotDays);
  for (int n = 0; n < kDays; ++n) {
    engine::Node* day = days ? days->getChildByName(getNameById(kSlotDayPrefix) + std::to_string(n + 1)) : nullptr;
    DaySlot& slot = slots_[n];
    slot.todayFrame = childBySlot(day, kSlotTodayFrame);
    slot.claimedSign = childBySlot(day, kSlotClaimedSign);
    slot.claimedCover = childBySlot(day, kSlotClaimedCover);
    slot.normalFace = childBySlot(day, kSlotNormalFace);
    slot.todayFace = childBySlot(day, kSlotTodayFace);
    if (auto* label =
            dynamic_cast<engine::ui::Text*>(childBySlot(childBySlot(day, kSlotDayLabelHolder), kSlotDayLabel)))
      setLocalizedText(label, kTextDay);
  }

  if (engine::Node* title = childBySlot(panel_, kSlotTitle)) {
    auto* label = title->getChildByName<engine::ui::Text>("Text");
    if (label) setLocalizedText(label, kTextTitle);
    // Language 0 has its title as a picture; the other languages show the text label instead.
    const bool picture = getLanguage() == 0;
    if (label) label->setVisible(!picture);
    if (engine::Node* image = childBySlot(title, kSlotTitlePicture)) image->setVisible(picture);
  }
  if (isTallScreen())
    if (engine::Node* wide = childBySlot(root_.get(), kSlotWide)) {
      engine::Size size = wide->getContentSize();
      size.width += kTallWiden;
      wide->setContentSize(size);
    }

  engine::Node* flowerGroup = childBySlot(root_.get(), kSlotFlowerGroup);
  flowerHolder_ = childBySlot(flowerGroup, kSlotFlowerHolder);
  messagePanel_ = childBySlot(flowerGroup, kSlotMessagePanel);
  if (messagePanel_) message_ = messagePanel_->getChildByName<engine::ui::Text>("Text");
  flower_ = engine::SkeletonAnimation::createWithFile(kFlowerSkeleton, kFlowerAtlas, 1);
  if (flower_ && flowerHolder_) {
    flower_->setPosition(engine::Vec2(0, 0));
    flowerHolder_->addChild(flower_);
  } else {
    // Without a holder no parent would keep the skeleton, so the plain pointer is dropped. The
    // code that animates the flower checks it for null and the popup works without it.
    flower_ = nullptr;
  }
  // Comes after all the lookups, since it draws through the pointers gathered above.
  refresh();
  hasShow = true;
  return true;
}

void LayerDailyReward::showIdle(int stage) {
  // The range runs to kDays, not kDays - 1, because there are eight idle stages: a claimed seventh
  // day asks for stage 7, which is "plant8".
  if (flower_) flower_->setAnimation(0, kIdleNames[std::clamp(stage, 0, kDays)], true);
}

void LayerDailyReward::refresh() {
  // Everything drawn here comes from the store, so a call after storeClaim shows the claimed
  // state. This read can itself write index 0 when the cycle is broken.
  const int today = getDailyRewardIndex();
  const bool claimed = isClaimedToday();
  auto show = [](engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
  };
  for (int n = 0; n < kDays; ++n) {
    const DaySlot& slot = slots_[n];
    show(slot.todayFrame, n == today);
    // With today at index 2, days 0 and 1 carry the claimed sign and cover, and day 2 gets them
    // once claimed. The today frame stays on day 2 either way.
    const bool done = n < today || (n == today && claimed);
    show(slot.claimedSign, done);
    show(slot.claimedCover, done);
    show(slot.normalFace, n != today || claimed);
    show(slot.todayFace, n == today && !claimed);
  }
  show(closeButton_, claimed);
  show(claimButton_, !claimed);
  // The flower is one stage further once today is claimed: index 2 shows "plant3" before the claim
  // and "plant4" after it.
  showIdle(claimed ? today + 1 : today);
  if (message_) setLocalizedTextLines(message_, claimed ? kTextClaimed : kTextUnclaimed, kMessageLines);
}

void LayerDailyReward::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button) return;
  if (button->getTag() == kTagClose) {
    if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
    // The close button also runs the chooser again, as the closing after the rewards does,
    // so the visit's other popups still come.
    removeHomePopupAfter(this, kCloseButtonRemoveDelay);
    playSound(kCloseSound, false);
    return;
  }
  // claimIndex_ turns non-negative only when a claim was stored, so later touches during the show
  // do nothing, while a refused claim leaves it at -1.
  if (claimIndex_ >= 0) return;
  claim();
}

void LayerDailyReward::claim() {
  playSound(kClaimSound, false);
  // The store comes first: if the popup goes away during the show, the rewards are already the
  // player's. When today turns out to be claimed, the redraw swaps the claim button for the close
  // button.
  if (!storeClaim()) {
    ENGINE_LOG_INFO("daily reward: today is claimed already; nothing paid");
    refresh();
    return;
  }
  if (claimButton_) {
    claimButton_->setEnabled(false);
    claimButton_->runAction(engine::ScaleTo::create(kButtonShrink, 0));
  }
  if (messagePanel_)
    messagePanel_->runAction(
        engine::Sequence::create(engine::DelayTime::create(kMessageWait), engine::ScaleTo::create(kMessageScale, 0)));
  // The message panel is gone 0.5 s after the touch (0.3 s wait, 0.2 s shrink), well inside the
  // 2.2 s of rain, so its text can change unseen before it grows back.
  if (timeline_) timeline_->play(kRainFirstFrame, kRainLastFrame, false);
  if (flowerHolder_)
    if (engine::SkeletonAnimation* rain = engine::SkeletonAnimation::createWithFile(kRainSkeleton, kRainAtlas, 1)) {
      rain->setPosition(engine::Vec2(0, 0));
      flowerHolder_->addChild(rain, 1, kRainName);
      rain->setAnimation(0, kRainAnimation, true);
    }
  playSound(kRainSound, false);

  // Measured from the touch, the rain ends at 2.2 s and the growth starts. The message panel is
  // back at 3.4 s (1.0 s wait, 0.2 s scaling) and starts grantRewards, while the idle animation
  // takes over from the growth at about 4.03 s.
  runAction(engine::Sequence::create(engine::DelayTime::create(kRainSeconds), engine::CallFunc::create([this] {
                                       if (flowerHolder_)
                                         if (engine::Node* rain = flowerHolder_->getChildByName(kRainName))
                                           rain->removeFromParent();
                                       // The index is read when the callback runs; it is still the
                                       // claimed one because onTouch lets no second claim through.
                                       // Index 2 plays "plant3_4", starting from the stage shown
                                       // before the touch.
                                       if (flower_) flower_->setAnimation(0, kGrowNames[claimIndex_], false);
                                       if (message_) setLocalizedTextLines(message_, kTextClaimed, kMessageLines);
                                       if (messagePanel_)
                                         messagePanel_->runAction(engine::Sequence::create(
                                             engine::DelayTime::create(kMessageBackWait),
                                             engine::ScaleTo::create(kMessageScale, 1),
                                             engine::CallFunc::create([this] { grantRewards(); })));
                                     }),
                                     engine::DelayTime::create(kGrowSeconds), engine::CallFunc::create([this] {
                                       showIdle(std::min(claimIndex_ + 1, kLastDay));
                                       // The button is still scaled to nothing at this point, and
                                       // the claimIndex_ check in onTouch ignores it; the next
                                       // refresh hides it.
                                       if (claimButton_) claimButton_->setEnabled(true);
                                     })));
}

bool LayerDailyReward::storeClaim() {
  bool stored = false;
  // The lambda refers to the local flag, which is read right after the call, so it has to run
  // before transaction returns.
  engine::KeyValueStore::getInstance()->transaction([this, &stored] {
    // Checked again inside the transaction, as the day may have been claimed since the popup was
    // last drawn. Leaving here changes neither the members nor the store.
    if (isClaimedToday()) return;
    // The index has to be taken before writeClaim. Both boosters are drawn on every claim but
    // stored only from their day on: index 2 stores 3000 coins alone, index 3 stores 3500 coins
    // and booster A, index 6 stores 5000 coins and both.
    claimIndex_ = getDailyRewardIndex();
    boosterA_ = drawBooster();
    boosterB_ = drawBooster();
    writeClaim(claimIndex_);
    ItemCoins::addCoins(coinsOfDay(claimIndex_));
    if (claimIndex_ >= kFirstBoosterDay) ItemStore::addItem(boosterA_, 1);
    if (claimIndex_ >= kLastDay) ItemStore::addItem(boosterB_, 1);
    stored = true;
  });
  if (stored)
    ENGINE_LOG_INFO("daily reward: day %d claimed, %d coins%s stored", claimIndex_ + 1, coinsOfDay(claimIndex_),
                    claimIndex_ >= kLastDay           ? " and two boosters"
                    : claimIndex_ >= kFirstBoosterDay ? " and a booster"
                                                      : "");
  return stored;
}

engine::Node* LayerDailyReward::addRewardIcon(GameItem item, int count, bool hidden) {
  engine::Node* icon = ItemStore::createItemIcon(item, count, 0, true);
  // An item without an icon still owns its place in the show.
  if (!icon) icon = engine::Node::create();
  // On the seventh day both boosters can be the same item, so this name may occur twice and does
  // not single out an icon.
  icon->setName("item_icon" + std::to_string(item));
  icon->setPosition(engine::Vec2(kIconStartX, static_cast<float>(iconY())));
  icon->setVisible(!hidden);
  addChild(icon, 1);
  return icon;
}

engine::Vec2 LayerDailyReward::flightTarget() const { return coinCounterTarget(getParent()); }

void LayerDailyReward::flyCoins(const engine::Vec2& landing) {
  // The first redraw after a stored claim: the day gets its claimed sign and the close button
  // appears as the coins leave. The flight is display only and adds nothing to the store.
  refresh();
  // The landing point is in the popup's coordinates, so it is converted to world space before it
  // is handed over with the parent scene.
  ItemCoins::showCoinFlight(getParent(), convertToWorldSpace(landing), flightTarget(), coinsOfDay(claimIndex_));
}

void LayerDailyReward::flyBooster(GameItem booster, const engine::Vec2& landing) {
  playSound(kRewardSound, false);
  ItemStore::showItemFlight(booster, getParent(), convertToWorldSpace(landing), flightTarget(), 1, kBoosterFlightScale);
}

void LayerDailyReward::grantRewards() {
  const int day = claimIndex_;
  if (dim_) {
    const engine::Size& size = dim_->getContentSize();
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kCoverAlpha), size.width, size.height));
  }
  // A local list, gone before the delayed callbacks run, which is why they capture their landing
  // point by value.
  const std::vector<engine::Vec2> landings = landingPoints(day);

  engine::Node* coins = addRewardIcon(ItemStore::kCoins, coinsOfDay(day), false);
  playSound(kRewardSound, false);
  // The coins land after 1.0 s, fly at 2.0 s and their icon is gone at 2.8 s. Only up to index 2
  // does this end the popup, as later days still have a booster on its way.
  coins->runAction(engine::Sequence::create(
      engine::JumpTo::create(kJumpSeconds, landings[0], kJumpHeight, 1), engine::DelayTime::create(kLandedWait),
      engine::CallFunc::create([this, landing = landings[0]] { flyCoins(landing); }),
      engine::DelayTime::create(kAfterFlightWait), engine::ScaleTo::create(kIconShrink, 0),
      engine::CallFunc::create([this, day] {
        if (day <= kLastCoinsOnlyDay) close();
      })));

  // One booster's run: its icon stays hidden for firstWait, then jumps, rests, flies and shrinks.
  // The closing flag must go to the icon that finishes last, because close sets the removal of the
  // whole popup going.
  auto boosterStep = [this](GameItem booster, const engine::Vec2& landing, float firstWait, bool closes,
                            bool soundAtOnce) {
    engine::Node* icon = addRewardIcon(booster, 1, true);
    if (soundAtOnce) playSound(kRewardSound, false);
    icon->runAction(engine::Sequence::create(
        engine::DelayTime::create(firstWait), engine::Show::create(), engine::CallFunc::create([soundAtOnce] {
          if (!soundAtOnce) playSound(kRewardSound, false);
        }),
        engine::JumpTo::create(kJumpSeconds, landing, kJumpHeight, 1), engine::DelayTime::create(kLandedWait),
        engine::CallFunc::create([this, booster, landing] { flyBooster(booster, landing); }),
        engine::DelayTime::create(kAfterFlightWait), engine::ScaleTo::create(kIconShrink, 0),
        engine::CallFunc::create([this, closes] {
          if (closes) close();
        })));
  };
  // Booster A finishes at 3.1 s, after the coins, and closes on indexes 3 to 5. On index 6 booster
  // B finishes at 3.4 s and closes instead.
  if (day >= kFirstBoosterDay) boosterStep(boosterA_, landings[1], kBoosterAWait, day < kLastDay, false);
  if (day >= kLastDay) boosterStep(boosterB_, landings[2], kBoosterBWait, true, true);
}

void LayerDailyReward::close() {
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  // The removal waits so that the closing frames can be seen. This is the automatic end of the
  // reward show; the close button takes its own path in onTouch with a slightly longer delay.
  removeHomePopupAfter(this, kCloseRemoveDelay);
  playSound(kCloseSound, false);
}
