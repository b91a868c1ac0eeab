/*
 * Builds the settings popup from slot ids, sends its buttons through one tagged touch handler and
 * keeps the display in step with two stored integers, one for effects and one for music. The
 * static part answers whether sound or music is on and runs the menu music, so it works with no
 * panel open. A switch writes its setting first and then calls refresh, which reads all state back
 * instead of being told what changed. The static type is read by each refresh, the first one
 * during init, so it has to be set before create. Two notifications lead to refresh as well.
 */
#include "game/home/layer_settings_panel.h"

#include <string>

#include "engine/core/notification_center.h"
#include "engine/layout/timeline.h"
#include "engine/sprites/sprite.h"
#include "engine/system/audio.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/localized_text.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/events/timed/node_magic_pair_tickets.h"
#include "game/events/timed/node_wish_wheel_tickets.h"
#include "game/home/item_level_quest.h"
#include "game/home/layer_language_select.h"
#include "game/home/layer_mailbox.h"
#include "game/merge/node_merge_ticket_counter.h"
#include "game/minigames/node_mini_game_ticket.h"
#include "game/play/layer_give_up_confirm.h"
#include "game/play/layer_quit_level_confirm.h"
#include "game/play/popup_layout.h"
#include "game/shop/treasure_express_ticket.h"

namespace {

constexpr const char* kSoundKey = "asound";
constexpr const char* kMusicKey = "amusic";
constexpr const char* kMenuMusic = "sax/bd_mak_drive.mp3";
constexpr const char* kNotificationLanguageChanged = "lang_changed";
constexpr const char* kNotificationUpdateLanguage = "update_language";
constexpr const char* kTouchSound = "bd_she_profile";
constexpr const char* kTextChild = "Text";
constexpr const char* kFlagFramePrefix = "background/energy/menu_bg13_ui_";

constexpr int kSlotLayout = 819;
constexpr int kSlotClose = 290;
constexpr int kSlotTitle = 300;
constexpr int kSlotDone = 825;
constexpr int kSlotLanguage = 826;
constexpr int kSlotLanguageLabel = 828;
constexpr int kSlotFlag = 829;
constexpr int kSlotSound = 830;
constexpr int kSlotOffMark = 831;
constexpr int kSlotMusic = 832;
constexpr int kSlotLeave = 834;
constexpr int kSlotInbox = 835;
constexpr int kSlotInboxBadge = 836;
constexpr int kTextTitle = 29;
constexpr int kTextLanguage = 30;
constexpr int kTextDone = 31;

// The tag set in init is how onTouch tells the buttons apart. The buttons of kSlotClose and
// kSlotDone share kTagClose and so take the same path.
enum Tag { kTagClose = 0, kTagLanguage, kTagSound, kTagMusic, kTagLeave, kTagInbox };

// Accepts null, so refresh can pass a button or badge that the layout lacks.
void showNode(engine::Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

// Static, so the id outlives each panel: a panel opened later can still stop music that the home
// scene started.
int LayerSettingsPanel::musicId = -1;
int LayerSettingsPanel::type = LayerSettingsPanel::kHomeMode;

bool LayerSettingsPanel::isSoundOn() { return getIntSetting(kSoundKey, 0) == 0; }

bool LayerSettingsPanel::isMusicOn() { return getIntSetting(kMusicKey, 0) == 0; }

// May be called again at any time, as the home scene does on each build: an id that still plays
// ends the call, so a second loop never lies over the first. An id that has stopped is replaced by
// a new one.
void LayerSettingsPanel::playMenuMusic() {
  if (!isMusicOn()) return;
  engine::Audio* audio = engine::Audio::getInstance();
  if (musicId != -1 && audio->isPlaying(musicId)) return;
  musicId = audio->playEffect(kMenuMusic, true, 1.0f);
}

// The counters are static, so the question can be asked without a level object. A single counter
// at 1 is enough.
bool LayerSettingsPanel::hasCollectedProgress() {
  return ItemLevelQuest::pendingCount >= 1 || NodeMagicPairTickets::levelTickets >= 1 ||
         NodeMiniGameTicket::levelTickets >= 1 || NodeWishWheelTickets::levelTickets >= 1 ||
         TreasureExpressTicket::levelTickets >= 1 || NodeMergeTicketCounter::levelTickets >= 1;
}

LayerSettingsPanel* LayerSettingsPanel::create() { return engine::createAutoreleased<LayerSettingsPanel>(); }

// Ends both observers that init added, so a later notification cannot reach a destroyed panel.
LayerSettingsPanel::~LayerSettingsPanel() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

bool LayerSettingsPanel::init() {
  if (!engine::Layer::init()) return false;
  // openPopup also receives timeline_, which nothing else here fills and which close() hands on to
  // closePopup.
  root_ = openPopup(this, kSlotLayout, timeline_);
  panel_ = popupPanel(root_.get());
  engine::Node* panel = panel_.get();
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType t) { onTouch(sender, t); };
  bindPopupButton(panel, kSlotClose, kTagClose, handler);
  bindPopupButton(panel, kSlotDone, kTagClose, handler);
  bindPopupButton(panel, kSlotLanguage, kTagLanguage, handler);
  soundButton_ = bindPopupButton(panel, kSlotSound, kTagSound, handler);
  musicButton_ = bindPopupButton(panel, kSlotMusic, kTagMusic, handler);
  leaveButton_ = bindPopupButton(panel, kSlotLeave, kTagLeave, handler);
  inboxButton_ = bindPopupButton(panel, kSlotInbox, kTagInbox, handler);
  // Runs after the button fields are set, because it hides one of the inbox and leave buttons and
  // draws the off marks through them. Earlier it would find null and leave the layout's own look.
  refresh();
  auto* center = engine::NotificationCenter::getInstance();
  center->addObserver(this, &LayerSettingsPanel::onChanged, kNotificationMailChanged);
  center->addObserver(this, &LayerSettingsPanel::onChanged, kNotificationLanguageChanged);
  return true;
}

void LayerSettingsPanel::setTexts() {
  engine::Node* panel = panel_.get();
  setSlotCaption(panel, kSlotTitle, kTextTitle);
  setSlotText(panel, kSlotLanguageLabel, kTextLanguage);
  setSlotCaption(panel, kSlotDone, kTextDone);
}

void LayerSettingsPanel::refresh() {
  const bool inLevel = type == kLevelMode;
  showNode(inboxButton_.get(), !inLevel);
  showNode(leaveButton_.get(), inLevel);
  // The badge matters only in home mode; in a level its button is hidden, and the mail count is
  // not asked for.
  if (!inLevel && inboxButton_) {
    engine::Node* badge = childBySlot(inboxButton_.get(), kSlotInboxBadge);
    const int unread = LayerMailbox::getUnreadMailCount();
    showNode(badge, unread > 0);
    if (auto* count = badge ? badge->getChildByName<engine::ui::Text>(kTextChild) : nullptr)
      count->setString(std::to_string(unread));
  }
  setTexts();
  // Both buttons hold a child with the same off-mark slot. Each search starts at its own button,
  // so the marks are not mixed up.
  showNode(childBySlot(soundButton_.get(), kSlotOffMark), !isSoundOn());
  showNode(childBySlot(musicButton_.get(), kSlotOffMark), !isMusicOn());
  // List positions start at 0 and the frame files at 1: position 2 shows
  // "background/energy/menu_bg13_ui_3.png".
  if (auto* flag = dynamic_cast<engine::Sprite*>(childBySlot(panel_.get(), kSlotFlag)))
    flag->setSpriteFrame(kFlagFramePrefix + std::to_string(getLanguageListPosition() + 1) + ".png");
}

// Serves both observed notifications, so a mail change also posts "update_language", on which the
// home scene redraws its texts. The panel must not observe the name it posts, or this would call
// itself without end.
void LayerSettingsPanel::onChanged(engine::Ref* /*object*/) {
  refresh();
  engine::NotificationCenter::getInstance()->postNotification(kNotificationUpdateLanguage);
}

void LayerSettingsPanel::onTouch(engine::Ref* sender, engine::ui::TouchEventType t) {
  // showButtonPress runs before the closing_ test, so the button still gets its press handling
  // while the popup closes, but no action starts any more.
  if (!showButtonPress(sender, t) || closing_) return;
  const auto* button = dynamic_cast<engine::Node*>(sender);
  if (button == nullptr) return;
  switch (button->getTag()) {
    case kTagClose: close(); break;
    case kTagLanguage:
      playSound(kTouchSound, false);
      if (LayerLanguageSelect* list = LayerLanguageSelect::create()) addChild(list, 0, kLanguagesName);
      break;
    case kTagSound:
      playSound(kTouchSound, false);
      switchSound();
      break;
    case kTagMusic:
      playSound(kTouchSound, false);
      switchMusic();
      break;
    case kTagLeave:
      playSound(kTouchSound, false);
      openLeaveQuestion();
      break;
    case kTagInbox:
      // The inbox goes on the panel's parent, beside the panel, and so does not leave with it; the
      // language list above is a child and does.
      if (engine::Node* parent = getParent()) {
        if (LayerMailbox* inbox = LayerMailbox::create()) parent->addChild(inbox, 0, kInboxName);
      }
      break;
    default: break;
  }
}

// closing_ is not set back, so a panel closes once and then ignores its buttons.
void LayerSettingsPanel::close() {
  closing_ = true;
  closePopup(this, timeline_.get());
}

void LayerSettingsPanel::switchSound() {
  // Any value other than 0 counts as off, so a stored 5 turns to 0 just as 1 does.
  setIntSetting(kSoundKey, getIntSetting(kSoundKey, 0) != 0 ? 0 : 1);
  refresh();
}

void LayerSettingsPanel::switchMusic() {
  if (getIntSetting(kMusicKey, 0) != 0) {
    // The setting is written before the call, because playMenuMusic returns at once while
    // isMusicOn() is still false.
    setIntSetting(kMusicKey, 0);
    playMenuMusic();
  } else {
    setIntSetting(kMusicKey, 1);
    // musicId keeps its value after the stop. When music is switched on again, isPlaying is false
    // for that id and a new loop starts.
    engine::Audio* audio = engine::Audio::getInstance();
    // Without a known id, every sound stops so that the music surely does.
    if (musicId == -1)
      audio->stopAll();
    else
      audio->stop(musicId);
  }
  refresh();
}

// The parent is read and held before close(), so the steps after it do not depend on the panel
// still being attached.
void LayerSettingsPanel::openLeaveQuestion() {
  // The popup leaves first; the question goes where it was.
  engine::RefPtr<engine::Node> parent = getParent();
  close();
  if (!parent) return;
  // Collected progress brings the give-up question, and the return keeps the plain quit question
  // from opening beside it.
  if (hasCollectedProgress()) {
    if (LayerGiveUpConfirm* confirm = LayerGiveUpConfirm::create()) parent->addChild(confirm, 0, kGiveUpName);
    return;
  }
  playSound(kTouchSound, false);
  if (LayerQuitLevelConfirm* quit = LayerQuitLevelConfirm::create()) parent->addChild(quit, 0, kQuitName);
}
