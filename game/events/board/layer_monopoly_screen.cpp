// The twelve-building board screen: its layout and nodes, the buttons, the
// labels, the three animated parts and the one-second countdown.
#include <algorithm>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/notification_center.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/log.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/node_actions.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/board/layer_monopoly.h"
#include "game/events/board/layer_monopoly_extra.h"
#include "game/events/board/layer_monopoly_gift_choice.h"
#include "game/events/board/monopoly_nodes.h"
#include "game/home/home_popup_chooser.h"
#include "game/home/item_coins.h"
#include "game/home/scene_home.h"
#include "game/play/play_nodes.h"

namespace {

constexpr int kSlotLayout = 2058;
// Names of lots and buildings are one of these prefixes plus a number counted from 1, so building
// index 0 is found under number 1.
constexpr int kSlotLotPrefix = 224;
constexpr int kSlotBuildingPrefix = 2073;
constexpr int kSlotToken = 2102;
constexpr int kSlotRules = 2114;

constexpr const char* kTokenTimeline = "monopoly/token.csb";
constexpr const char* kRollTimeline = "monopoly/roll.csb";
constexpr const char* kPanelTimeline = "monopoly/no_dice.csb";
constexpr const char* kDiceSkeleton = "att_online/att_stick/dice_white.skel";
constexpr const char* kDiceAtlas = "att_online/att_stick/dice_white.atlas";
constexpr float kDiceScale = 0.58f;
constexpr int kDiceZ = 10;

// Lots and buildings sit in one of these town parts.
constexpr const char* kTownParts[] = {"Node_town", "Node_town_left", "Node_town_right"};

constexpr int kTextRoll = 299;
constexpr int kTextRollHint = 300;
constexpr int kTextNoDice = 301;
constexpr int kTextGetDice = 302;

// Node tags by which onButton tells its senders apart; init binds the first four to that handler.
constexpr int kTagRules = 0;
constexpr int kTagClose = 1;
constexpr int kTagRoll = 2;
constexpr int kTagGetDice = 3;
constexpr int kTagBuy = 4;
constexpr int kTagClaim = 5;
// The level-start popup of the home scene.
constexpr int kLayerLevelStart = 5;

constexpr int kOpenLastFrame = 75;
// These 47 frames last 0.7833 s at 60 frames a second, which is kCloseSeconds. Changing the range
// means changing that time too, or the layer goes before its animation ends.
constexpr int kCloseFirstFrame = 200;
constexpr int kCloseLastFrame = 247;
constexpr int kTokenIdleLast = 80;
constexpr float kOpenDelay = 0.1f;
constexpr float kCloseSeconds = 0.7833f;
// Matches the 25 frames of the roll button's opening and closing ranges at 60 frames a second;
// kPanelHideDelay matches the panel's 20 in the same way.
constexpr float kRollHideDelay = 5.0f / 12.0f;
constexpr float kPanelHideDelay = 1.0f / 3.0f;
constexpr float kTallShift = 80;
constexpr float kTallTopGrowth = 113.47518f;
constexpr float kDiceLabelScale = 0.8f;
constexpr float kManyDiceLabelScale = 0.7f;

}  // namespace

LayerMonopoly* LayerMonopoly::create() { return engine::createAutoreleased<LayerMonopoly>(); }

LayerMonopoly::~LayerMonopoly() = default;

// Builds the board from its layout and the stored state, and fails only when the base layer or the
// layout does. Other nodes may be absent: their pointers stay null and the methods that use them
// test for that.
bool LayerMonopoly::init() {
  if (!engine::Layer::init()) return false;
  const std::string layout = getNameById(kSlotLayout);
  root = engine::LayoutReader::createNode(layout);
  if (!root) {
    ENGINE_LOG_ERROR("monopoly: no layout %s", layout.c_str());
    return false;
  }
  addChild(root.get());
  timeline = engine::LayoutReader::createTimeline(layout);
  if (timeline) {
    timeline->runOn(root.get());
    timeline->gotoFrameAndPause(0);
  }
  playSound("bd_mex_disk", false);
  // Has to come before the tickets and dice are read below, so that the labels show what the
  // conversion leaves in the store.
  convertTickets();
  // The close button can be pressed within this short wait; without the test the opening range
  // would then replace the closing one on the same timeline.
  runAfter(this, kOpenDelay, [this] {
    if (closing_) return;
    if (timeline) timeline->play(0, kOpenLastFrame, false);
    refreshButtons();
  });

  engine::Node* top = findNamedNode(root.get(), "Node_top");
  if (isTallScreen()) {
    if (top) top->setPositionY(top->getPositionY() + kTallShift);
    if (engine::Node* bar = findNamedNode(root.get(), "Panel_top_bar")) {
      engine::Size size = bar->getContentSize();
      size.height += kTallTopGrowth;
      bar->setContentSize(size);
    }
  }

  // Squares are stored and indexed from 0, while the layout names their nodes from 1: square 0 is
  // Node_1.
  for (int i = 0; i < kSquares; ++i)
    squares[static_cast<std::size_t>(i)] = findNamedNode(root.get(), "Node_" + std::to_string(i + 1));
  town = findNamedNode(root.get(), kTownParts[0]);
  const std::string lotPrefix = getNameById(kSlotLotPrefix);
  const std::string buildingPrefix = getNameById(kSlotBuildingPrefix);
  for (int i = 0; i < kBuildings; ++i) {
    const std::string number = std::to_string(i + 1);
    // A lot and its building are looked up separately in each part, and the first match is kept,
    // so the two need not share a parent.
    for (const char* part : kTownParts) {
      engine::Node* parent = findNamedNode(root.get(), part);
      if (!parent) continue;
      auto& lot = lots[static_cast<std::size_t>(i)];
      auto& house = buildings[static_cast<std::size_t>(i)];
      if (!lot) lot = parent->getChildByName(lotPrefix + number);
      if (!house) house = parent->getChildByName(buildingPrefix + number);
    }
  }
  token = findNamedNode(root.get(), getNameById(kSlotToken));
  if (token) tokenTimeline = runLayoutTimeline(token.get(), kTokenTimeline, 0);

  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButton(sender, type); };
  bindMonopolyButton(root.get(), "Button_rules", kTagRules, handler);
  bindMonopolyButton(root.get(), "Button_close", kTagClose, handler);
  rollButton = bindMonopolyButton(root.get(), "Button_roll", kTagRoll, handler);
  bindMonopolyButton(root.get(), "Button_get_dice", kTagGetDice, handler);
  cashLabel = findMonopolyText(root.get(), "Text_cash");
  bonusLabel = findMonopolyText(root.get(), "Text_bonus");
  countdownLabel = findMonopolyText(root.get(), "Text_countdown");
  diceLabel = findMonopolyText(findNamedNode(root.get(), "Node_dice"), "Text");
  ticketLabel = findMonopolyText(root.get(), "Text_tickets");
  ticketBar = dynamic_cast<engine::ui::LoadingBar*>(findNamedNode(root.get(), "Bar_tickets"));
  rollNode = findNamedNode(root.get(), "Node_roll");
  if (rollNode) rollTimeline = runLayoutTimeline(rollNode, kRollTimeline, 0);
  panelNode = findNamedNode(root.get(), "Node_no_dice");
  if (panelNode) panelTimeline = runLayoutTimeline(panelNode, kPanelTimeline, 0);
  const int tickets = getTickets();
  if (ticketLabel)
    ticketLabel->setString(std::to_string(tickets % kTicketsPerBar) + "/" + std::to_string(kTicketsPerBar));
  // Whole-number division: 5 tickets of 12 give 41 per cent.
  if (ticketBar) ticketBar->setPercent(static_cast<float>(tickets * 100 / kTicketsPerBar));

  // The dice hang on the layer itself, not on the layout, because throwDie places them around the
  // board's centre in the layer's own coordinates. They stay hidden until a roll.
  for (std::size_t d = 0; d < dice.size(); ++d) {
    dice[d] = createBubbleSkeleton(kDiceSkeleton, kDiceAtlas);
    if (!dice[d]) continue;
    dice[d]->setScale(kDiceScale);
    dice[d]->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    dice[d]->setVisible(false);
    addChild(dice[d], kDiceZ);
  }
  refreshTexts();
  setCashBoardStatus(kStatusOpen);
  // Hidden so that the delayed refreshButtons finds the roll button closed and brings it in with
  // its opening animation when there are dice and nothing to buy.
  if (rollNode) rollNode->setVisible(false);
  if (rollTimeline) rollTimeline->gotoFrameAndPause(0);
  if (panelTimeline) panelTimeline->gotoFrameAndPause(0);
  if (getFinishCount() >= kBuildings) openCompletionPopup();
  // A gift the token reached before the board went away is still owed.
  if (getBoolSetting(kMonopolyGiftOwedKey, false))
    if (LayerMonopolyGiftChoice* gift = LayerMonopolyGiftChoice::create()) addChild(gift, 1);
  // One call by hand fills the countdown at once instead of leaving the layout's text until the
  // timer first fires.
  tick(0);
  schedule(&LayerMonopoly::tick, 1.0f);
  ENGINE_LOG_INFO("monopoly: board opens on square %d with %d dice, %d cash, %d buildings", getUserPos(),
                  getDiceCount(), getCashCount(), getFinishCount());
  return true;
}

void LayerMonopoly::tick(float) {
  // Once the time is over the label stays at zero instead of running into negative values.
  if (countdownLabel) setFittedText(countdownLabel, formatCountdown(std::max(0, getSecondsLeft())));
}

// Draws everything that follows from the stored state, the token's place included. The store holds
// the final square from the moment of the roll, so a call in the middle of a walk would put the
// token at its end.
void LayerMonopoly::refreshTexts() {
  if (rollButton) {
    setLocalizedText(findMonopolyText(rollButton, "Text_roll"), kTextRoll);
    setLocalizedText(findMonopolyText(rollButton, "Text_roll_hint"), kTextRollHint);
  }
  if (root) {
    setLocalizedTextLines(findMonopolyText(root.get(), "Text_no_dice"), kTextNoDice, 3);
    setLocalizedText(findMonopolyText(findNamedNode(root.get(), "Button_get_dice"), "Text"), kTextGetDice);
  }
  showCounts();
  const int finished = getFinishCount();
  // Buildings go up in a fixed order, so the count alone tells which stand: with 3 finished,
  // houses 1 to 3 and lots 4 to 12 are visible.
  for (int i = 0; i < kBuildings; ++i) {
    if (engine::Node* house = buildings[static_cast<std::size_t>(i)]) house->setVisible(i < finished);
    if (engine::Node* lot = lots[static_cast<std::size_t>(i)]) lot->setVisible(i >= finished);
  }
  const int square = getUserPos();
  // Used as an index without a check; decide keeps the stored square in range by wrapping it at
  // kSquares.
  if (engine::Node* at = squares[static_cast<std::size_t>(square)]; at && token) {
    // A node's position counts from its parent, so the token must share the square's parent before
    // it can take over the square's position.
    if (at->getParent() && token->getParent() != at->getParent()) moveToParent(token.get(), at->getParent());
    token->setPosition(at->getPosition());
  }
  if (tokenTimeline) tokenTimeline->play(0, kTokenIdleLast, true);
}

// Labels show the stored amount less the held one, which is the part already granted but not yet
// played out. With 500 cash stored and 120 held the label reads 380. What decide holds has to be
// released in full by the landing methods, or the labels would stay behind the store.
void LayerMonopoly::showCounts() {
  const int diceCount = getDiceCount() - diceHeld_;
  if (diceLabel) {
    diceLabel->setString(std::to_string(diceCount));
    diceLabel->setScale(diceCount > 9 ? kManyDiceLabelScale : kDiceLabelScale);
  }
  if (bonusLabel) bonusLabel->setString("+" + std::to_string(getExtraCoin() - extraHeld_));
  if (cashLabel) cashLabel->setString(std::to_string(getCashCount() - cashHeld_));
}

// Brings the roll button and the no-dice panel in line with the stored counts. Visibility serves
// as the present state, so an animation starts only where something has to change. Without dice
// the panel comes up and the roll button leaves; with dice the panel leaves, and the roll button
// shows unless the next building can be paid for.
void LayerMonopoly::refreshButtons() {
  const int diceCount = getDiceCount();
  const bool panelShown = panelNode && panelNode->isVisible();
  const bool rollShown = rollNode && rollNode->isVisible();
  if (diceCount < 1) {
    if (panelNode && !panelShown) {
      panelNode->setVisible(true);
      if (panelTimeline) panelTimeline->play(0, 20, false);
    }
    if (rollShown) setRollStatus(kStatusClose);
    return;
  }
  if (panelShown) setPanelStatus(kStatusClose);
  // Once all twelve stand there is nothing to buy: the roll button follows the dice alone.
  const int finished = getFinishCount();
  // The finished count is tested first, so nextBuildCost is not asked for a building past the last
  // one.
  const bool mustBuy = finished < kBuildings && getCashCount() >= nextBuildCost();
  if (!mustBuy && !rollShown) setRollStatus(kStatusOpen);
  if (mustBuy && rollShown) setRollStatus(kStatusClose);
}

// Redraws the board from the store after a reward. The two timelines are rewound before
// refreshButtons, because that call may start them again.
void LayerMonopoly::afterReward() {
  if (getFinishCount() > kBuildings - 1) openCompletionPopup();
  refreshTexts();
  setCashBoardStatus(kStatusOpen);
  if (rollTimeline) rollTimeline->gotoFrameAndPause(0);
  if (panelTimeline) panelTimeline->gotoFrameAndPause(0);
  refreshButtons();
}

// Adds in 64 bits and clamps, so a sum past the largest int stays at 0x7FFFFFFF and a negative n
// cannot take the cash below 0. The label is redrawn at once: a caller that wants to reveal the
// amount later has to raise cashHeld_ first, as decide does.
void LayerMonopoly::addCash(int n) {
  const long long sum = static_cast<long long>(getCashCount()) + n;
  setIntSetting(kMonopolyCashKey, static_cast<int>(std::clamp<long long>(sum, 0, 0x7FFFFFFF)));
  showCounts();
}

// Works like addCash, with extraHeld_ as the held part.
void LayerMonopoly::addExtraCoin(int n) {
  const long long sum = static_cast<long long>(getExtraCoin()) + n;
  setIntSetting(kMonopolyExtraCoinKey, static_cast<int>(std::clamp<long long>(sum, 0, 0x7FFFFFFF)));
  showCounts();
}

void LayerMonopoly::setCashBoardStatus(int status) {
  if (status == kStatusIdle) return;
  // Opening draws the board afresh: the lot, the cost and its colour follow the stored cash.
  if (status == kStatusOpen) buildCashBoard();
  // Frame 15 is the open board: opening ends there, closing starts from there and the remaining
  // statuses rest on it.
  if (cashBoardTimeline) {
    if (status == kStatusOpen)
      cashBoardTimeline->play(0, 15, false);
    else if (status == kStatusClose)
      cashBoardTimeline->play(15, 30, false);
    else
      cashBoardTimeline->gotoFrameAndPause(15);
  }
  if (sparkle) sparkle->setVisible(status != kStatusClose);
}

// Opening plays frames 0 to 25 and then loops the attention range; closing plays 75 to 100 and
// hides the node afterwards. The shown status rests on frame 25, and any other value goes straight
// to the loop, which is how roll brings the button back to life with kStatusIdle.
void LayerMonopoly::setRollStatus(int status) {
  if (!rollNode) return;
  switch (status) {
    case kStatusOpen:
      rollNode->setVisible(true);
      if (rollTimeline) rollTimeline->play(0, 25, false);
      runAfter(rollNode, kRollHideDelay, [this] {
        // The button may have been hidden during the wait, in which case the loop is not started.
        if (rollTimeline && rollNode->isVisible()) rollTimeline->play(155, 430, true);
      });
      break;
    case kStatusClose:
      if (rollTimeline) rollTimeline->play(75, 100, false);
      // Hiding waits for the closing frames; done at once, it would cut the animation off.
      runAfter(rollNode, kRollHideDelay, [this] { rollNode->setVisible(false); });
      break;
    case kStatusShown:
      if (rollTimeline) rollTimeline->gotoFrameAndPause(25);
      break;
    default:
      if (rollTimeline) rollTimeline->play(155, 430, true);
      break;
  }
}

// Follows the pattern of setRollStatus without a loop: after opening, the panel simply rests on
// frame 20.
void LayerMonopoly::setPanelStatus(int status) {
  if (!panelNode) return;
  switch (status) {
    case kStatusOpen:
      panelNode->setVisible(true);
      if (panelTimeline) panelTimeline->play(0, 20, false);
      break;
    case kStatusClose:
      if (panelTimeline) panelTimeline->play(50, 70, false);
      runAfter(panelNode, kPanelHideDelay, [this] { panelNode->setVisible(false); });
      break;
    default:
      if (panelTimeline) panelTimeline->gotoFrameAndPause(20);
      break;
  }
}

void LayerMonopoly::onButton(engine::Ref* sender, engine::ui::TouchEventType type) {
  // greyButtonPress comes first in the condition, so it gets each touch event even while the board
  // is closing.
  if (!greyButtonPress(sender, type, false) || closing_) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button) return;
  // A roll being played out or a building being bought keeps every button
  // inert, so that leaving cannot cut a step short.
  if (building || rolling) return;
  playSound("bd_she_profile", false);
  switch (button->getTag()) {
    case kTagRules: {
      const std::string name = getNameById(kSlotRules);
      // The popup is added under this name, so a second press while it is open finds it and adds
      // no other.
      if (!getChildByName(name))
        if (LayerMonopolyExtra* rules = LayerMonopolyExtra::create()) addChild(rules, kDiceZ, name);
      break;
    }
    case kTagClose:
      // Set before anything else, since it blocks further presses and the delayed opening in init
      // during the closing animation.
      closing_ = true;
      if (panelNode && panelNode->isVisible()) setPanelStatus(kStatusClose);
      if (rollNode && rollNode->isVisible()) setRollStatus(kStatusClose);
      if (timeline) timeline->play(kCloseFirstFrame, kCloseLastFrame, false);
      // The notification goes out after the animation, while the layer is still attached.
      // RemoveSelf has to be last, as it removes the node that runs this sequence.
      runAction(engine::Sequence::create(engine::DelayTime::create(kCloseSeconds), engine::CallFunc::create([] {
                                           engine::NotificationCenter::getInstance()->postNotification(
                                               kNotificationCheckShowLayer);
                                         }),
                                         engine::RemoveSelf::create()));
      break;
    case kTagRoll: roll(); break;
    case kTagGetDice: SceneHome::showEventLayer(kLayerLevelStart); break;
    case kTagBuy: buyBuilding(); break;
    case kTagClaim: claimCompletion(); break;
    default: break;
  }
}
