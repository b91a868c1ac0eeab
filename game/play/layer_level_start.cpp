/*
 * Prepares a level: shows its number and the boosters to take along, and starts it by the play
 * button or after a watched video. init binds the layout and starts a tick that refreshes the
 * popup once a second. The buttons share one handler and are told apart by tag. Playing, closing
 * and the video reward each set leaving_, which blocks later touches and video notifications, and
 * stop observing. The selection and the booster won by video are static, so they outlive the popup
 * when the scene is replaced.
 */
#include "game/play/layer_level_start.h"

#include <cstdint>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_repeat.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/particles/particle_system.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/node_actions.h"
#include "game/core/node_video_watcher.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_jigsaw.h"
#include "game/guide/layer_guide.h"
#include "game/home/item_pre_level_booster.h"
#include "game/home/item_store.h"
#include "game/home/layer_lives.h"
#include "game/home/scene_home.h"
#include "game/level/level_store.h"
#include "game/play/layer_item_activate.h"
#include "game/play/popup_layout.h"
#include "game/play/scene_game.h"

namespace {

// Name-table slots of the popup's layouts and widgets.
constexpr int kSlotLayout = 2259;
constexpr int kSlotVideoLayout = 2281;
constexpr int kSlotTitleHolder = 300;
constexpr int kSlotLevel = 2266;
constexpr int kSlotPick = 2267;
constexpr int kSlotHint = 2268;
constexpr int kSlotVideoHolder = 2269;
constexpr int kSlotVideoButton = 2270;
constexpr int kSlotVideoIcon = 2271;
constexpr int kSlotPlayButton = 2272;
constexpr int kSlotCloseButton = 290;
constexpr int kSlotUnlimitedPanel = 2273;
constexpr int kSlotUnlimitedLabel = 2274;
constexpr int kSlotUnlimitedMarkStem = 2275;
constexpr int kSlotBoosterStem = 2278;
constexpr const char* kTextChild = "Text";

constexpr int kTagClose = 0;
constexpr int kTagPlay = 1;
constexpr int kTagVideo = 2;
constexpr int kTextTitle = 43;
constexpr int kTextPick = 39;
constexpr int kTextHint = 40;

// Below this level the video button sits in its other place.
constexpr int kVideoPlaceLevel = 9;
// Added once to the place the layout gives the button: (100, 40) would become (115, 55).
const engine::Vec2 kVideoButtonShift(15, 15);
constexpr float kGuideDelay = 0.33f;

constexpr float kTallScreenOffset = 80;
constexpr int kVideoZOrder = 1;
constexpr const char* kVideoLayerName = "LayerPlayLevelV";
constexpr std::uint8_t kVideoDimAlpha = 200;
constexpr int kVideoLastFrame = 176;
// The reward runs on these delays in a row: 0.167 s before the icons start to change, 2.133 s of
// changing every 0.1 s, 0.217 s until the sparkle and 1.2 s until the level, about 3.7 s in all.
constexpr float kRouletteStart = 1.0f / 6.0f;
constexpr float kRouletteStep = 0.1f;
constexpr float kRouletteSeconds = 2.133f;
constexpr float kSparkleDelay = 0.217f;
constexpr float kPlayDelay = 1.2f;
constexpr const char* kSparkle = "terrible/trav_image.plist";
constexpr int kSparkleZOrder = 100;
constexpr int kRouletteTag = 0x7e1;

constexpr const char* kIconStem = "background/difference/booster_item_10";
constexpr const char* kOpenSound = "bd_ime_overhead";
constexpr const char* kTouchSound = "bd_she_profile";
constexpr const char* kVideoSound = "bd_fin_boy";
constexpr const char* kGoToLevel = "go_to_level";

// Maps a counter that keeps growing to the pictures 1 to 4. Counter 5 gives 5 % 4 + 1 = 2, which
// is put after the stem, so the frame is "booster_item_102.png" in the stem's folder.
std::string videoIconFrame(int counter) { return kIconStem + std::to_string(counter % 4 + 1) + ".png"; }

void showIcon(engine::Node* icon, int counter) {
  if (auto* image = dynamic_cast<engine::ui::ImageView*>(icon))
    image->loadTexture(videoIconFrame(counter), engine::ui::TextureResType::PLIST);
}

// Unlimited lives count even when the stock is 0. The play and the video button both ask this
// before they go on.
bool canStartLevel() { return LayerLives::hasUnlimitedLives() || LayerLives::getLivesCount() >= 1; }

}  // namespace

std::array<bool, 4> LayerLevelStart::isSelect{};
// The item number won by video, not an index; -1 means that none was won since the last popup
// opened.
int LayerLevelStart::videoFinalBooster = -1;

LayerLevelStart* LayerLevelStart::create() { return engine::createAutoreleased<LayerLevelStart>(); }

// Repeats the cleanup of onExit for a popup that is destroyed without having left a scene. Both
// calls do nothing the second time.
LayerLevelStart::~LayerLevelStart() {
  stopObserving();
  unlinkGuide();
}

// Takes an item number and turns it into an index by subtracting kFirstBooster. Numbers outside
// the popup's boosters give null, and so does a booster that init has not created yet.
ItemPreLevelBooster* LayerLevelStart::getBooster(int item) const {
  if (item < kFirstBooster || item >= kFirstBooster + kBoosters) return nullptr;
  return boosters_[static_cast<std::size_t>(item - kFirstBooster)].get();
}

// The link goes both ways, so the old guide is released first; otherwise it would keep pointing at
// this popup. Null only unlinks.
void LayerLevelStart::linkGuide(LayerGuide* guide) {
  unlinkGuide();
  guide_ = guide;
  if (guide) guide->levelStart = this;
}

// The guide's pointer is cleared only while it still names this popup, so a link that another
// popup has made in the meantime survives.
void LayerLevelStart::unlinkGuide() {
  if (guide_ && guide_->levelStart == this) guide_->levelStart = nullptr;
  guide_ = nullptr;
}

// Can be called repeatedly: the flag lets only the first call after a registration reach the
// notification center. That call drops all observers of this popup, so one added later for another
// message would go too.
void LayerLevelStart::stopObserving() {
  if (!observing_) return;
  observing_ = false;
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

// Unhooks the popup as soon as it leaves the scene, since something else may still hold a
// reference that delays the destructor. Observers are added in init only, so entering a scene
// again does not bring them back.
void LayerLevelStart::onExit() {
  stopObserving();
  unlinkGuide();
  engine::Layer::onExit();
}

bool LayerLevelStart::init() {
  if (!engine::Layer::init()) return false;
  playSound(kOpenSound, false);
  engine::Timeline* timeline = nullptr;
  root_ = addPopupLayout(this, getNameById(kSlotLayout), &timeline);
  timeline_ = timeline;
  engine::Node* panel = popupPanel(root_.get());
  if (engine::Node* title = childBySlot(panel, kSlotTitleHolder))
    if (auto* text = title->getChildByName<engine::ui::Text>(kTextChild)) setLocalizedText(text, kTextTitle);
  if (auto* text = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotPick))) setLocalizedText(text, kTextPick);
  if (auto* text = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotHint))) setLocalizedText(text, kTextHint);
  if (auto* text = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotLevel)))
    setFittedText(text, std::to_string(LevelStore::getCurrentLevel()));

  // Stays true only if each booster is either in stock or running unlimited.
  bool nothingToBuy = true;
  for (int i = 0; i < kBoosters; ++i) {
    // The array is static, so a choice made in an earlier popup would otherwise carry over to this
    // level.
    isSelect[static_cast<std::size_t>(i)] = false;
    ItemPreLevelBooster* booster = ItemPreLevelBooster::create();
    // The item is assigned before bindNode, which is given only the slot and the popup.
    booster->item = i + kFirstBooster;
    // Layout names count from 1 while the arrays count from 0: index 0 looks for the stem followed
    // by "1".
    engine::Node* slot = panel ? panel->getChildByName(getNameById(kSlotBoosterStem) + std::to_string(i + 1)) : nullptr;
    booster->bindNode(slot, this);
    boosters_[static_cast<std::size_t>(i)] = booster;
    if (ItemStore::getCount(booster->item) < 1 && !ItemStore::isUnlimitedActive(booster->item)) nothingToBuy = false;
  }
  engine::Node* videoHolder = childBySlot(panel, kSlotVideoHolder);
  videoButton_ = dynamic_cast<engine::ui::Widget*>(childBySlot(videoHolder, kSlotVideoButton));
  videoIcon_ = childBySlot(videoButton_.get(), kSlotVideoIcon);
  // Either condition is enough. The shift is done here and not in refresh, which runs every second
  // and would move the button further each time.
  if (videoButton_ && (nothingToBuy || LevelStore::getCurrentLevel() < kVideoPlaceLevel))
    videoButton_->setPosition(videoButton_->getPosition() + kVideoButtonShift);

  auto onTouch = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); };
  if (videoButton_) {
    videoButton_->setTag(kTagVideo);
    videoButton_->addTouchEventListener(onTouch);
  }
  if (auto* playButton = dynamic_cast<engine::ui::Widget*>(childBySlot(panel, kSlotPlayButton))) {
    playButton->setTag(kTagPlay);
    playButton->addTouchEventListener(onTouch);
  }
  if (auto* closeButton = dynamic_cast<engine::ui::Widget*>(childBySlot(panel, kSlotCloseButton))) {
    closeButton->setTag(kTagClose);
    closeButton->addTouchEventListener(onTouch);
  }
  unlimitedPanel_ = childBySlot(panel, kSlotUnlimitedPanel);
  unlimitedLabel_ = dynamic_cast<engine::ui::Text*>(childBySlot(unlimitedPanel_.get(), kSlotUnlimitedLabel));

  // The guide is looked up when the delay ends, so one linked right after create is still found.
  // It is offered for boosters whose unlock level is exactly the current level, at the world
  // position of the holder's anchor point.
  runAfterDelay(this, engine::CallFunc::create([this] {
                  // The linked overlay of the home scene, else the running scene's.
                  LayerGuide* guide = guide_ ? guide_.get() : LayerGuide::instance;
                  if (guide == nullptr) return;
                  const int level = LevelStore::getCurrentLevel();
                  for (const auto& booster : boosters_)
                    if (booster && booster->holder() && ItemStore::getUnlockLevel(booster->item) == level)
                      guide->tryShowBoosterGuide(booster->holder()->convertToWorldSpaceAR(engine::Vec2{}),
                                                 booster->item);
                }),
                kGuideDelay);

  // Clears the result of an earlier video, so that a level started by the play button does not
  // inherit it.
  videoFinalBooster = -1;
  iconCounter = 0;
  // Needs the boosters, the video icon and the unlimited panel bound above; it fills them at once
  // instead of after the first tick.
  refresh();
  observing_ = engine::NotificationCenter::getInstance()->addObserver(this, &LayerLevelStart::onVideoWatched,
                                                                      kNotificationVideoWatched);
  schedule([this](float elapsed) { tick(elapsed); }, 1.0f, "level_start_tick");
  return true;
}

// Brings the popup in line with the store. A booster that is unlocked and running unlimited is
// selected without a tap and gets its mark.
void LayerLevelStart::refresh() {
  showIcon(videoIcon_.get(), iconCounter);
  for (const auto& booster : boosters_)
    if (booster) booster->refresh();
  // -1 stands for no running booster. A time of 0 still counts as running, hence the tests for >=
  // 0 below.
  int shownTime = -1;
  for (int i = 0; i < kBoosters; ++i) {
    const int item = i + kFirstBooster;
    const bool running = ItemStore::isItemUnlocked(item) && ItemStore::isUnlimitedActive(item);
    if (running) {
      isSelect[static_cast<std::size_t>(i)] = true;
      // One label serves all boosters, and a later one overwrites an earlier one: with 600 s left
      // on the first and 90 s on the third, it shows 90 s.
      shownTime = ItemStore::getUnlimitedSecondsLeft(item);
    }
    if (engine::Node* mark = unlimitedPanel_ ? unlimitedPanel_->getChildByName(getNameById(kSlotUnlimitedMarkStem) +
                                                                               std::to_string(i + 1))
                                             : nullptr)
      mark->setVisible(running);
  }
  if (unlimitedPanel_) unlimitedPanel_->setVisible(shownTime >= 0);
  if (unlimitedLabel_ && shownTime >= 0) unlimitedLabel_->setString(formatCountdownShort(shownTime));
}

// Each second moves the video icon to the next picture and renews the countdown.
void LayerLevelStart::tick(float) {
  ++iconCounter;
  refresh();
}

void LayerLevelStart::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // The press look is handled before the leaving_ test, so the buttons still react to touches
  // while the popup is on its way out.
  if (!showButtonPress(sender, type) || leaving_) return;
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (!node) return;
  switch (node->getTag()) {
    case kTagVideo:
      // Lives are checked before the video is requested, because showVideoBooster goes straight
      // into the level without asking again.
      if (!canStartLevel()) {
        openLivesRefill();
        return;
      }
      playSound(kTouchSound, false);
      // Nothing more happens here; the reward starts when onVideoWatched hears that the video was
      // watched.
      NodeVideoWatcher::requestVideo(VideoRequestLevelStartBooster);
      return;
    case kTagPlay:
      playSound(kTouchSound, false);
      if (canStartLevel())
        play();
      else
        openLivesRefill();
      return;
    case kTagClose: close(); return;
    default: return;
  }
}

void LayerLevelStart::play() {
  leaving_ = true;
  stopObserving();
  if (SceneGame* scene = SceneGame::createScene())
    engine::Director::getInstance()->replaceSceneWithFade(scene, kPlayFadeSeconds);
}

// The refill goes to the parent under a fixed name, and that name keeps repeated taps from
// stacking a second one. leaving_ stays false, so this popup can be used again afterwards.
void LayerLevelStart::openLivesRefill() {
  engine::Node* parent = getParent();
  if (!parent || parent->getChildByName(kLivesRefillName)) return;
  if (LayerItemActivate* refill = LayerItemActivate::create()) parent->addChild(refill, 0, kLivesRefillName);
}

void LayerLevelStart::close() {
  leaving_ = true;
  stopObserving();
  closePopup(this, timeline_.get());
  // An open jigsaw screen shows its 3D die again.
  LayerJigsaw::showDice3d();
  // Set by the level-lost popup on a retry: there is no level to go back to, so closing leads
  // home. The entry type is stored before the message goes out, for observers that read it at
  // once.
  if (returnHome) {
    SceneHome::fromType = EnterFromLeftLevel;
    engine::NotificationCenter::getInstance()->postNotification(kGoToLevel);
  }
}

// The notification does not tell which request it answers, so the type does; videos asked for
// elsewhere are ignored, as are those arriving once the popup is leaving.
void LayerLevelStart::onVideoWatched(engine::Ref*) {
  if (NodeVideoWatcher::type != VideoRequestLevelStartBooster || leaving_) return;
  showVideoBooster();
}

// Lays the reward screen over the popup, lets the icon run through the boosters, draws one at
// random and starts the level. The steps do not depend on the layout: if it cannot be loaded, the
// icon is null, showIcon skips it, and the draw and the level start still follow.
void LayerLevelStart::showVideoBooster() {
  leaving_ = true;
  stopObserving();
  playSound(kVideoSound, false);
  const std::string file = getNameById(kSlotVideoLayout);
  engine::Node* video = engine::LayoutReader::createNode(file);
  if (video) {
    addChild(video, kVideoZOrder, kVideoLayerName);
    video->setPositionY(isTallScreen() ? kTallScreenOffset : 0);
    if (engine::Node* panel = popupPanel(video)) {
      const engine::Size& size = panel->getContentSize();
      // At order -1 the dimming layer is drawn behind the panel's own children of order 0 and
      // above. Alpha 200 of 255 covers about 78 percent.
      panel->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kVideoDimAlpha), size.width, size.height),
                      -1);
    }
    if (engine::Timeline* timeline = engine::LayoutReader::createTimeline(file)) {
      timeline->runOn(video);
      timeline->play(0, kVideoLastFrame, false);
    }
    rouletteIcon_ = popupPanel(video) ? childBySlot(popupPanel(video), kSlotVideoIcon) : nullptr;
  }
  showIcon(rouletteIcon_.get(), iconCounter);

  // The sequence runs on a helper node and the icon changes run on the popup, so the changes can
  // be stopped by tag without touching the sequence.
  engine::Node* steps = engine::Node::create();
  addChild(steps);
  auto step = [this] {
    ++iconCounter;
    showIcon(rouletteIcon_.get(), iconCounter);
  };
  steps->runAction(
      engine::Sequence::create(engine::DelayTime::create(kRouletteStart), engine::CallFunc::create([this, step] {
                                 // An endless repeat would never let a sequence reach its next
                                 // step, so it is started as an action of its own.
                                 engine::Action* roulette = engine::RepeatForever::create(engine::Sequence::create(
                                     engine::DelayTime::create(kRouletteStep), engine::CallFunc::create(step)));
                                 roulette->setTag(kRouletteTag);
                                 runAction(roulette);
                               }),
                               engine::DelayTime::create(kRouletteSeconds), engine::CallFunc::create([this] {
                                 // Stopped before the draw, or the next change would replace the
                                 // winning picture.
                                 stopActionByTag(kRouletteTag);
                                 const int r = engine::Random::next() % kBoosters;
                                 iconCounter = r;
                                 // One draw sets both picture and prize: r = 2 shows picture 3 and
                                 // wins item kFirstBooster + 2. The prize is stored separately
                                 // because tick keeps raising iconCounter until the scene changes.
                                 videoFinalBooster = r + kFirstBooster;
                                 showIcon(rouletteIcon_.get(), iconCounter);
                               }),
                               engine::DelayTime::create(kSparkleDelay), engine::CallFunc::create([this] {
                                 if (engine::ParticleSystem* sparkle = engine::ParticleSystem::create(kSparkle)) {
                                   addChild(sparkle, kSparkleZOrder);
                                   // Half the visible size puts the sparkle in the middle of the
                                   // screen area, measured from the popup's origin.
                                   sparkle->setPosition(engine::Director::getInstance()->getVisibleSize().width / 2,
                                                        engine::Director::getInstance()->getVisibleSize().height / 2);
                                 }
                               }),
                               engine::DelayTime::create(kPlayDelay), engine::CallFunc::create([] {
                                 if (SceneGame* scene = SceneGame::createScene())
                                   engine::Director::getInstance()->replaceSceneWithFade(scene, kPlayFadeSeconds);
                               }),
                               engine::RemoveSelf::create()));
}
