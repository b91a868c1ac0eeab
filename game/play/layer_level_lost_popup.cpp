/*
 * Settles a lost level and leads on to either home or another try. Creating the popup does the
 * accounting at once, inside init: the life is taken, the coins are shown, the lose event is sent
 * and the star and quest counts are set to zero. After that it waits for a button. The first
 * accepted one sets chosen_, plays the closing frames and then either puts the level-start popup
 * beside this one or goes home through a notification.
 */
#include "game/play/layer_level_lost_popup.h"

#include <cstdio>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/notification_center.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/board/board_interface.h"
#include "game/core/button_press.h"
#include "game/core/java_bridge.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/home/item_level_quest.h"
#include "game/home/item_star_meter.h"
#include "game/home/layer_lives.h"
#include "game/home/scene_home.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_hud.h"
#include "game/play/layer_level_start.h"
#include "game/play/popup_layout.h"
#include "game/play/scene_game.h"

namespace {

constexpr int kSlotLayout = 285;
constexpr int kSlotLeave = 290;
constexpr int kSlotLeaveToo = 291;
constexpr int kSlotRetry = 292;
constexpr int kSlotTitles = 293;
constexpr int kSlotLevelCoins = 297;
constexpr int kSlotCoins = 298;
constexpr int kSlotZero = 299;
constexpr int kSlotTitle = 300;
constexpr int kSlotLevelStart = 3065;
constexpr int kTagRetry = 2;
constexpr int kInterstitialMessage = 3;
constexpr int kAnalyticsStep = 50;
constexpr int kPercentTenths = 10;
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
constexpr float kRemoveDelay = 0.33333334f;

struct Caption {
  int slot;
  int textId;
};

// A null node or one that is not a Text is skipped, as the cast then gives null.
void setText(engine::Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<engine::ui::Text*>(node)) label->setString(text);
}

engine::Node* textChild(engine::Node* node) { return node ? node->getChildByName("Text") : nullptr; }

}  // namespace

int LayerLevelLostPopup::totalBubbleCount = 0;

LayerLevelLostPopup* LayerLevelLostPopup::create(const BoardInterface* board) {
  return engine::createAutoreleasedWith<LayerLevelLostPopup>(&LayerLevelLostPopup::initForBoard, board);
}

// board_ has to be set before init runs, because init sends the lose event and that reads the
// board.
bool LayerLevelLostPopup::initForBoard(const BoardInterface* board) {
  board_ = board;
  return init();
}

bool LayerLevelLostPopup::init() {
  if (!engine::Layer::init()) return false;
  engine::Timeline* timeline = nullptr;
  root_ = addPopupLayout(this, getNameById(kSlotLayout), &timeline);
  timeline_ = timeline;
  engine::Node* panel = popupPanel(root_.get());
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); };
  bindPopupButton(panel, kSlotLeave, 0, handler);
  bindPopupButton(panel, kSlotLeaveToo, 1, handler);
  bindPopupButton(panel, kSlotRetry, kTagRetry, handler);
  engine::Node* titles = childBySlot(panel, kSlotTitles);
  for (const Caption& c : {Caption{294, 79}, Caption{295, 80}, Caption{296, 81}}) setSlotText(titles, c.slot, c.textId);
  setSlotCaption(panel, kSlotRetry, 77);
  setSlotCaption(panel, kSlotLeaveToo, 78);
  setSlotCaption(panel, kSlotTitle, 83);

  // The life goes during creation, so a call of create costs one even when the popup is never
  // added to a scene.
  LayerLives::setLivesCount(LayerLives::getLivesCount() - 1);
  refresh();
  sendLoseEvent();
  ItemStarMeter::starsCount = 0;
  ItemLevelQuest::pendingCount = 0;
  return true;
}

void LayerLevelLostPopup::refresh() {
  engine::Node* panel = popupPanel(root_.get());
  const std::string coins = std::to_string(LayerLevelHud::coinsCount);
  setText(childBySlot(panel, kSlotLevelCoins), coins);
  setText(textChild(childBySlot(panel, kSlotCoins)), coins);
  setText(textChild(childBySlot(panel, kSlotZero)), "0");
  playSound("bd_cof_deploy", false);
}

// Sends the level and the goals left as tenths of the bubble total, cut down by integer division,
// under an event name that groups 50 levels. Level 120 with 9 goals left and a total of 60 gives 9
// * 10 / 60 = 1, so the value is "120@1" and the name ends in 120 / 50 = 2.
void LayerLevelLostPopup::sendLoseEvent() const {
  const int level = LevelStore::getCurrentLevel();
  // Levels of the sets the board does not count have a total of 0: they send nothing.
  if (level > kLastAnalyticsLevel || totalBubbleCount <= 0) return;
  const int goalsLeft = board_ != nullptr ? board_->goalsToMeet() : 0;
  char value[32];
  std::snprintf(value, sizeof value, "%03d@%d", level, goalsLeft * kPercentTenths / totalBubbleCount);
  logEvent("a_lose_left_bubbles_percent" + std::to_string(level / kAnalyticsStep), value);
}

// showButtonPress comes first in the test, so it still handles touches after a choice; chosen_
// then stops a second button from acting while the closing frames play.
void LayerLevelLostPopup::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || chosen_) return;
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (!node) return;
  chosen_ = true;
  playSound("itemtaped", false);
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  if (node->getTag() == kTagRetry) {
    // The delay leaves the closing frames time to show before the popup goes.
    runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
    sendMessageToJava(kInterstitialMessage);
    // Removal is delayed, so the popup still has its parent here. The start popup goes to that
    // parent and therefore outlives this one.
    if (engine::Node* parent = getParent())
      if (LayerLevelStart* start = LayerLevelStart::create()) {
        // Makes LayerLevelStart::close lead home rather than only close its popup.
        start->returnHome = true;
        parent->addChild(start, 0, getNameById(kSlotLevelStart));
      }
    return;
  }
  // Leaving: a helper node on the popup waits out the closing frames, then leads home.
  engine::Node* waiter = engine::Node::create();
  // On this path the popup does not remove itself; only the helper does, after its callback has
  // run.
  addChild(waiter);
  waiter->runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::CallFunc::create([] {
                                               sendMessageToJava(kInterstitialMessage);
                                               // Set before posting, so an observer that reads it
                                               // while handling the notification finds the new
                                               // value.
                                               SceneHome::fromType = EnterFromLeftLevel;
                                               engine::NotificationCenter::getInstance()->postNotification(
                                                   kNotificationGoToLevel);
                                             }),
                                             engine::RemoveSelf::create()));
}
