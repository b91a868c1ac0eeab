/*
 * Shows the current task and pays its claim, reading and storing the task's state through
 * GameAsiaJourney and keeping none of it in the popup. init collects the layout's nodes, refresh
 * fills them from the stored state, and a tick each second updates the time left. A task found
 * expired at opening is replaced shortly after, and a second popup says so. A claim stores its
 * rewards and the next task at once, and the card catches up in a later refresh.
 */
#include "game/events/board/layer_asia_journey_task.h"

#include "engine/actions/actions.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/csv_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/board/asia_journey_board_names.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/timed/node_count_down.h"
#include "game/guide/layer_guide.h"
#include "game/home/coin_counter_target.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/home/scene_home.h"
#include "game/play/popup_layout.h"

using asia_journey::kJourneyCsv;

namespace {

constexpr int kSlotLayout = 1113;
constexpr int kSlotBox = 1117;
constexpr int kSlotTitle = 395;
constexpr int kSlotHead = 1120;
constexpr int kSlotHeadText = 1121;
constexpr int kSlotRewardBox = 88;
constexpr int kSlotRewardLabel = 1058;
constexpr int kSlotCard = 1119;
constexpr int kSlotDescription = 439;
constexpr int kSlotRibbon = 1123;
constexpr int kSlotBarPanel = 1101;
constexpr int kSlotBar = 4;
constexpr int kSlotCount = 1010;
constexpr int kSlotPicture = 1072;
constexpr int kSlotRewardText = 1131;
constexpr int kSlotCountDown = 1134;
constexpr int kSlotClose = 290;
constexpr int kSlotClaim = 1136;
constexpr int kSlotExpiredLayout = 1280;
constexpr int kSlotOk = 436;
constexpr int kSlotExpiredText = 1288;
constexpr int kSlotExpiredNote = 1289;
constexpr const char* kCountDownFile = "asia_journey/task_countdown.csb";
constexpr GameItem kDiceItem = 39;
constexpr GameItem kExtraItem = 1;
constexpr int kClaimDice = 3;
const engine::Vec2 kDiceTarget{610, 140};
const engine::Vec2 kCoinTargetShift{15, -45};

std::string row(int r) { return CsvText::getString(kJourneyCsv, r); }

// A node's position is in its parent's space, so the parent converts it; a null node or one
// without a parent gives the zero vector.
engine::Vec2 worldOf(const engine::Node* node) {
  return node && node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : engine::Vec2{};
}

// Null when the slot's node is missing or of another type, which is why refresh checks these
// pointers before use.
template <typename T>
T* slotAs(const engine::Node* parent, int slot) {
  return dynamic_cast<T*>(childBySlot(parent, slot));
}

}  // namespace

// A dice task with need 5 gives row 37, "5" and row 38, joined by spaces. The coin task alone
// groups its thousands, the points task has no closing row, and an unknown type shows the bare
// number.
std::string LayerAsiaJourneyTask::describe(int type, int need) {
  const std::string n = std::to_string(need);
  switch (type) {
    case AsiaTaskTilesMoved: return row(35) + " " + n + " " + row(36);
    case AsiaTaskDiceRolled: return row(37) + " " + n + " " + row(38);
    case AsiaTaskPointsRolled: return row(39) + " " + n;
    case AsiaTaskCoinsCollected: return row(40) + " " + CsvText::formatThousands(need) + " " + row(41);
    case AsiaTaskChestsOpened: return row(42) + " " + n + " " + row(43);
    default: return n;
  }
}

bool LayerAsiaJourneyTask::init() {
  if (!engine::Layer::init()) return false;
  engine::Node* root = openLayout(kSlotLayout);
  engine::Node* box = childBySlot(root, kSlotBox);
  setJourneyText(box, kSlotTitle, 8);
  head_ = childBySlot(box, kSlotHead);
  setJourneyText(head_.get(), kSlotHeadText, 9);
  rewardBox_ = childBySlot(box, kSlotRewardBox);
  setJourneyText(rewardBox_.get(), kSlotRewardLabel, 11);
  rewardText_ = childBySlot(rewardBox_.get(), kSlotRewardText);
  card_ = childBySlot(box, kSlotCard);
  description_ = slotAs<engine::ui::Text>(card_.get(), kSlotDescription);
  ribbon_ = childBySlot(card_.get(), kSlotRibbon);
  engine::Node* barPanel = childBySlot(card_.get(), kSlotBarPanel);
  bar_ = slotAs<engine::ui::LoadingBar>(barPanel, kSlotBar);
  count_ = slotAs<engine::ui::Text>(barPanel, kSlotCount);
  picture_ = childBySlot(card_.get(), kSlotPicture);
  countDown_ = NodeCountDown::create();
  countDown_->bindNode(childBySlot(box, kSlotCountDown), this, kCountDownFile);
  countDown_->showSeconds(GameAsiaJourney::getTaskSecondsLeft());
  schedule([this](float dt) { tick(dt); }, 1.0f, "asia_journey_task_tick");
  bindButton(childBySlot(root, 288), kSlotClose, 0);
  if (engine::ui::Widget* claim = bindButton(box, kSlotClaim, 1))
    claimLabel_ = claim->getChildByName<engine::ui::Text>("Text");
  refresh();
  // The popup tests for expiry here alone: a task that runs out while it is open is not replaced
  // by tick, which just redraws the time.
  if (GameAsiaJourney::getTaskSecondsLeft() == 0) {
    // Until this fires, the card shows the expired task. The new one is started before refresh, so
    // the card already holds it when the notice opens.
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f / 6.0f), engine::CallFunc::create([this] {
                                         ENGINE_LOG_INFO("asia journey: the task's time ran out, a new task starts");
                                         GameAsiaJourney::startNewTask();
                                         refresh();
                                         if (engine::Node* parent = getParent())
                                           if (LayerAsiaJourneyTaskExpired* expired =
                                                   LayerAsiaJourneyTaskExpired::create())
                                             parent->addChild(expired, 0, "LayerAsiaJourneyTaskExpired");
                                       })));
  } else {
    // The guide is tried just for a task that still has time. The home scene and its guide are
    // looked up when the delay ends.
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f / 3.0f), engine::CallFunc::create([this] {
                                         LayerGuide* guide =
                                             SceneHome::instance ? SceneHome::instance->getGuide() : nullptr;
                                         if (guide && card_) guide->tryShowJourneyTaskGuide(card_.get());
                                       })));
  }
  return true;
}

void LayerAsiaJourneyTask::tick(float) {
  if (countDown_) countDown_->showSeconds(GameAsiaJourney::getTaskSecondsLeft());
}

void LayerAsiaJourneyTask::refresh() {
  const int need = GameAsiaJourney::getTaskNeed();
  const int progress = GameAsiaJourney::getTaskCurrentCount();
  const int finished = GameAsiaJourney::getTaskFinishCount();
  if (description_) setFittedText(description_.get(), describe(GameAsiaJourney::getTaskType(), need));
  // Finish counts 0, 1 and 2 still carry the extra reward; from 3 on, the heading, ribbon and
  // reward box are hidden.
  const bool extra = finished < kPaidExtras;
  for (engine::Node* node : {head_.get(), ribbon_.get(), rewardBox_.get()})
    if (node) node->setVisible(extra);
  static const char* const kOrders[kPaidExtras] = {"1st", "2nd", "3rd"};
  // The extra check bounds the index above and std::max bounds it below: count 2 picks "3rd" and a
  // negative count picks "1st".
  if (ribbon_ && extra)
    if (auto* text = ribbon_->getChildByName<engine::ui::Text>("Text")) text->setString(kOrders[std::max(0, finished)]);
  // Progress 3 of 12 gives 25 percent. The need is the divisor, so a task's need must be above 0.
  if (bar_) bar_->setPercent(static_cast<float>(progress) * 100.0f / static_cast<float>(need));
  if (count_) count_->setString(std::to_string(progress) + "/" + std::to_string(need));
  // The same comparison in onButton decides between closing and claiming, so the label matches
  // what a press does; change both together.
  if (claimLabel_) setFittedText(claimLabel_.get(), row(progress < need ? 10 : 19));
}

void LayerAsiaJourneyTask::onButton(int tag) {
  if (tag == 0) {
    closeWith(nullptr);
    return;
  }
  engine::ui::Widget* claim = claimButton();
  if (tag != 1 || !claim || !claim->isEnabled()) return;
  playSound("bd_fin_factoring", false);
  const int need = GameAsiaJourney::getTaskNeed();
  // A press on an unfinished task claims nothing and just closes the popup.
  if (GameAsiaJourney::getTaskCurrentCount() < need) {
    closeWith(nullptr);
    return;
  }
  const int finished = GameAsiaJourney::getTaskFinishCount();
  // Fixed before the transaction raises the count: finish count 2 pays the extra item for the
  // third and last time, and 3 pays dice alone.
  const bool extra = finished < kPaidExtras;
  // The rewards, the claim and the next task are stored together in the press, so nothing
  // is lost or left to claim again whatever happens to the popup; the card shows the new
  // task once its flight is done.
  // The flights start before the next task is drawn: both draw random numbers.
  engine::KeyValueStore::getInstance()->transaction([&] {
    ItemStore::addItem(kDiceItem, kClaimDice);
    if (extra) ItemStore::addItem(kExtraItem, 1);
    if (engine::Node* parent = getParent()) {
      ItemStore::showItemFlight(kDiceItem, parent, parent->convertToNodeSpace(worldOf(picture_.get())), kDiceTarget,
                                kClaimDice, 0.6f);
      playSound("bd_bea_restless", false);
      if (extra)
        ItemStore::showItemFlight(kExtraItem, parent, parent->convertToNodeSpace(worldOf(rewardText_.get())),
                                  coinCounterTarget(parent, kCoinTargetShift), 1, 0.6f);
    }
    GameAsiaJourney::setTaskFinishCount(finished + 1);
    GameAsiaJourney::startNewTask();
  });
  ENGINE_LOG_INFO("asia journey: task %d claimed, a new task starts", finished + 1);
  // For the next 1.5 s the card still shows the old task while the new one is stored. A press in
  // that time would be judged against the new task, so the button stays off until the delay ends.
  claim->setEnabled(false);
  // The callback holds its own reference, so the button stays alive until the delay ends.
  engine::RefPtr<engine::ui::Widget> kept(claim);
  runAction(engine::Sequence::create(engine::DelayTime::create(kClaimSeconds), engine::CallFunc::create([this, kept] {
                                       playSound("bd_tha_good", false);
                                       kept->setEnabled(true);
                                       refresh();
                                     })));
}

bool LayerAsiaJourneyTaskExpired::init() {
  if (!engine::Layer::init()) return false;
  playSound("bd_can_exception", false);
  engine::Timeline* opened = nullptr;
  root_ = addPopupLayout(this, getNameById(kSlotExpiredLayout), &opened);
  timeline_ = opened;
  // Makes the backdrop's colour layers almost opaque, 250 of 255, so the task popup still open
  // behind this one barely shows.
  if (engine::Node* backdrop = childBySlot(root_.get(), 286))
    for (engine::Node* child : backdrop->getChildren())
      if (auto* dim = dynamic_cast<engine::LayerColor*>(child)) dim->setOpacity(250);
  engine::Node* panel = popupPanel(root_.get());
  setJourneyText(panel, kSlotTitle, 0);
  if (engine::ui::Widget* ok = bindButton(panel, kSlotOk, 0))
    if (auto* text = ok->getChildByName<engine::ui::Text>("Text")) setFittedText(text, row(63));
  setJourneyText(panel, kSlotExpiredText, 22);
  setJourneyText(panel, kSlotExpiredNote, 23, 2);
  bindButton(childBySlot(root_.get(), 288), kSlotClose, 0);
  return true;
}

// The OK button and the close share tag 0, and the task popup has already started the new task, so
// closing has no task state to change.
void LayerAsiaJourneyTaskExpired::onButton(int) {
  closeWith([] { playSound("bd_tha_good", false); }, 120, 140);
}
