// The Dream Dash board screen: its build, the opening, the buttons, the labels
// and bars, the observers of the dice and the free-dice gift, and its popups.
#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_look.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_repeat.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_spawn.h"
#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_clock.h"
#include "game/core/node_effects.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/board/dream_dash_nodes.h"
#include "game/events/board/game_dream_dash.h"
#include "game/events/board/layer_dream_dash_help.h"
#include "game/events/board/layer_dream_dash_offer.h"
#include "game/events/board/layer_dream_dash_sale.h"
#include "game/home/item_store.h"
#include "game/home/scene_home.h"
#include "game/play/play_nodes.h"

namespace {

constexpr int kSlotLayout = 614;
constexpr int kSlotFirstGift = 705;
constexpr int kSlotClaim = 485;
constexpr int kSlotPopupTitle = 487;
constexpr int kThirdTitleText = 554;
constexpr int kCompleteTitleText = 555;
constexpr int kFirstGiftTitleText = 556;
constexpr const char* kOpenSound = "bd_twe_trousers";
constexpr const char* kDiceSkeleton = "att_online/att_stick/dice_white";
constexpr const char* kFlyingOfferSkeleton = "att_online/att_more/dd_flying_offer";
constexpr float kBobHeight = 10;
constexpr float kBobSeconds = 0.66f;
// Dice in the first gift while bFirstBuy is set; otherwise it holds one.
constexpr int kFirstBuyDice = 5;

// The token's point on each square; every board shares the loop.
constexpr std::array<engine::Vec2, DreamDashBoard::kSquares> kArrowPos{{
    {241.4f, 918.2f}, {316.4f, 918.2f}, {391.4f, 918.2f}, {466.4f, 918.2f}, {541.4f, 918.2f}, {616.4f, 918.2f},
    {650.0f, 853.2f}, {650.0f, 788.2f}, {650.0f, 723.2f}, {650.0f, 658.2f}, {650.0f, 593.2f}, {650.0f, 528.2f},
    {650.0f, 463.2f}, {650.0f, 398.2f}, {650.0f, 333.2f}, {616.4f, 268.2f}, {541.4f, 268.2f}, {466.4f, 268.2f},
    {391.4f, 268.2f}, {316.4f, 268.2f}, {241.4f, 268.2f}, {110.0f, 330.0f}, {120.0f, 398.3f}, {130.0f, 466.6f},
    {140.0f, 534.8f}, {150.1f, 603.1f}, {160.1f, 671.4f}, {170.1f, 739.7f}, {180.1f, 807.9f}, {190.1f, 876.2f},
}};
// An item lies this far below the token's point.
constexpr float kToolDrop = 70;

struct NamedButton {
  const char* name;
  int tag;
};
// Button_sale and Button_buy share a tag and open the same sale, so buildNodes tells the buy
// button apart by name. The first gift's claim button is not listed, because it is wired when its
// popup opens.
constexpr std::array<NamedButton, 9> kButtons{{
    {"Button_back", GameDreamDash::TagBack},
    {"Button_sale", GameDreamDash::TagSale},
    {"Button_buy", GameDreamDash::TagSale},
    {"Button_roll", GameDreamDash::TagRoll},
    {"Button_play", GameDreamDash::TagPlay},
    {"Button_third_claim", GameDreamDash::TagThirdClaim},
    {"Button_complete_claim", GameDreamDash::TagCompleteClaim},
    {"Button_help", GameDreamDash::TagHelp},
    {"Button_hint_close", GameDreamDash::TagHintClose},
}};

// Gives null when the node is missing or has another type, which is why users of these labels and
// bars test them first.
template <class T>
T* named(engine::Node* root, const std::string& name) {
  return dynamic_cast<T*>(findNamedNode(root, name));
}

// Shortens the count to thousands with one decimal, cut off rather than rounded: 12345 becomes
// "+12,3k" and 950 becomes "+0,9k".
std::string goldStarText(int stars) {
  return "+" + std::to_string(stars / 1000) + "," + std::to_string(stars / 100 % 10) + "k";
}

GameDreamDash* instance = nullptr;

}  // namespace

GameDreamDash* GameDreamDash::create() { return engine::createAutoreleased<GameDreamDash>(); }

// Builds the shared screen on first use. The extra retain keeps it alive when it is removed from
// its parent; if creation gives null, the next call tries again.
GameDreamDash* GameDreamDash::getInstance() {
  if (!instance) {
    instance = create();
    if (instance) instance->retain();
  }
  return instance;
}

// The observers and scheduled calls refer to this object, so they must be gone before it is.
GameDreamDash::~GameDreamDash() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  unschedule(&GameDreamDash::secondTick);
  unschedule(&GameDreamDash::countUp);
}

void GameDreamDash::openEvent() { SceneHome::showEventLayer(openLayerKind()); }

// Looks up the token's point. The table runs clockwise from the top left: along the top, down the
// right side, back along the bottom and up the left. A square outside the range is clamped to the
// first or last point instead of reading past the table.
engine::Vec2 GameDreamDash::squarePoint(int square) {
  return kArrowPos[static_cast<std::size_t>(std::clamp(square, 0, DreamDashBoard::kSquares - 1))];
}

// Square 0 has its token at (241.4, 918.2), so its item lies at (241.4, 848.2).
engine::Vec2 GameDreamDash::toolPoint(int square) { return squarePoint(square) - engine::Vec2(0, kToolDrop); }

// The order matters: tickets are converted before the labels are filled, and the nodes are found
// before the observers and show use them. If the layout can't be loaded, the layer still counts as
// created but stays empty, without observers.
bool GameDreamDash::init() {
  if (!engine::Layer::init()) return false;
  setIntSetting("dream_showtime", getNowSecs());
  convertTickets();
  root = addDreamLayout(this, kSlotLayout, 0, timeline, "board");
  if (!root) return true;
  buildNodes();
  auto* center = engine::NotificationCenter::getInstance();
  center->addObserver(this, kNotificationDiceAdded, [this](engine::Ref*) { onDiceAdded(); });
  center->addObserver(this, kNotificationDreamDashFirstGift, [this](engine::Ref*) { openFirstGiftPopup(); });
  show();
  return true;
}

void GameDreamDash::buildNodes() {
  engine::Node* r = root.get();
  board = findNamedNode(r, "Node_board");
  // Later code adds icons to board and converts points through it without a null test, so the root
  // stands in when the node is missing.
  if (!board) board = r;
  token = findNamedNode(r, "Sprite_token");
  const auto act = [this](int tag) { onButton(tag); };
  for (const NamedButton& b : kButtons) {
    engine::ui::Widget* button = wireDreamButton(findNamedNode(r, b.name), b.tag, act);
    if (b.tag == TagRoll) rollButton = button;
    if (std::string(b.name) == "Button_buy") buyButton = button;
  }
  diceLabel = named<engine::ui::Text>(r, "Text_dice");
  ticketsLabel = named<engine::ui::Text>(r, "Text_tickets");
  ticketsBar = named<engine::ui::LoadingBar>(r, "Bar_tickets");
  coinBar = named<engine::ui::LoadingBar>(r, "Bar_coins");
  goldStarLabel = named<engine::ui::Text>(r, "Text_gold_star");
  prizeLabel = named<engine::ui::Text>(r, "Text_prize");
  countdownLabel = named<engine::ui::Text>(r, "Text_time");
  // Boards are counted from 0 but their nodes from 1: board 0 shows bg_1, map_1 and node_bg_1 and
  // hides the rest.
  const int b = DreamDashBoard::board();
  for (int i = 1; i <= DreamDashBoard::kBoards; ++i) {
    const bool shown = i == b + 1;
    for (const char* stem : {"bg_", "map_", "node_bg_"})
      setNodeShown(findNamedNode(r, stem + std::to_string(i)), shown);
  }
  // The board's figure is one third of its bar. A figure of 100 would label the marks 100, 200 and
  // 300, matching the factor of 3 in refreshBars.
  const int third = DreamDashBoard::kMoneyData[static_cast<std::size_t>(b)];
  for (int i = 0; i < 3; ++i)
    setNodeText(dreamTextOf(findNamedNode(r, "gold_item_" + std::to_string(i + 1))), std::to_string((i + 1) * third));
  for (int i = 1; i <= 12; ++i) setNodeShown(findNamedNode(r, "img_money_" + std::to_string(i)), false);
  // The dice wait hidden until a roll, at x = 300 for the first and 420 for the second. A skeleton
  // that can't be made leaves a null entry, which the roll skips.
  for (std::size_t k = 0; k < dice.size(); ++k) {
    dice[k] = createBubbleSkeleton(kDiceSkeleton);
    if (!dice[k]) continue;
    dice[k]->setPosition(engine::Vec2(300 + 120 * static_cast<float>(k), 600));
    dice[k]->setVisible(false);
    r->addChild(dice[k].get(), 20);
  }
  setLocalizedText(named<engine::ui::Text>(r, "Text_third_title"), kThirdTitleText);
  setLocalizedText(named<engine::ui::Text>(r, "Text_complete_title"), kCompleteTitleText);
  for (const char* popup : {"Node_hint", "Node_third", "Node_complete", "Node_wheel"})
    setNodeShown(findNamedNode(r, popup), false);
}

// Sets the screen to the stored state and starts its clock. Tools, token, bars and buttons are
// placed first, then the timed notices are decided from the times kept in the settings.
void GameDreamDash::show() {
  playSound(kOpenSound, false);
  if (timeline) timeline->play(0, 70, false);
  placeTools();
  if (token) {
    // An old bobbing action has to end first, or two of them would add up.
    token->stopAllActions();
    token->setPosition(squarePoint(DreamDashBoard::arrowIndex()));
  }
  bobToken();
  refreshBars();
  refreshDiceState();
  if (getIntSetting("dream_showtime", 0) == 0) setIntSetting("dream_showtime", getNowSecs());
  // Fills the countdown now; the scheduled tick first comes a second later.
  secondTick(0);
  schedule(&GameDreamDash::secondTick, 1);
  const int now = getNowSecs();
  // A missing intervalTime defaults to now, giving a difference of 0, so the very first opening
  // brings no gift. After a long enough pause the popup opens with bFirstBuy off and so offers one
  // die.
  if (static_cast<long long>(now) - getIntSetting("intervalTime", now) > kReminderPause) {
    runAction(engine::Sequence::create(engine::DelayTime::create(kNoticeDelay), engine::CallFunc::create([] {
                                         bFirstBuy = false;
                                         engine::NotificationCenter::getInstance()->postNotification(
                                             kNotificationDreamDashFirstGift);
                                       })));
  }
  setIntSetting("intervalTime", now);
  // These times default to 0, so a time that was never stored counts as long past. Both pauses
  // must be over before the offer flies.
  if (static_cast<long long>(now) - getIntSetting("intervalFirstBuyTime", 0) > LayerDreamDashOffer::kFirstGiftPause &&
      static_cast<long long>(now) - getIntSetting("intervalFlyTime", 0) > kFlyPause) {
    runAction(engine::Sequence::create(engine::DelayTime::create(kNoticeDelay),
                                       engine::CallFunc::create([this] { flyOffer(); })));
    // Stored when the flight is scheduled, not when it starts.
    setIntSetting("intervalFlyTime", now);
  }
}

// Moves the token up 10 and down 10 in 1.32 seconds, relative to where it stands, so a full cycle
// brings it back. It does not stop earlier actions; callers have to see to that.
void GameDreamDash::bobToken() {
  if (!token) return;
  token->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::MoveBy::create(kBobSeconds, engine::Vec2(0, kBobHeight)),
                               engine::MoveBy::create(kBobSeconds, engine::Vec2(0, -kBobHeight)))));
}

void GameDreamDash::placeTools() {
  // Icons are taken off the board before the list is cleared, since the slots are how this code
  // finds them.
  for (ToolSlot& slot : tools)
    if (slot.icon) slot.icon->removeFromParent();
  tools.clear();
  for (const DreamDashTool& tool : rules.dealOrRestore()) {
    ToolSlot slot{tool, ItemStore::createItemIcon(tool.item, DreamDashBoard::toolAmount(tool.item), 0, false)};
    if (slot.icon) {
      slot.icon->setPosition(toolPoint(tool.square));
      board->addChild(slot.icon.get(), 1);
    }
    // A slot is kept even without an icon, because the roll builds its list of lying items from
    // the slots.
    tools.push_back(slot);
  }
  // Brings back a gift that was placed before and not yet taken. The time test is the opposite of
  // the one in endMove, which handles the first placement while the full time is left.
  const bool restore = getBoolSetting("showGiftTime", false) && !getBoolSetting("getGiftTime", false) &&
                       getGiftSecondsLeft() != kGiftSeconds;
  if (restore) placeTimedGift(true);
}

// Draws bars and labels from the shown values. While barsHeld_ is set these are not reloaded, so a
// running move or a finished board stays visible although the store is ahead. Tickets are read
// from the store regardless.
void GameDreamDash::refreshBars() {
  if (!barsHeld_) {
    shownBoard_ = DreamDashBoard::board();
    shownCollected_ = DreamDashBoard::collected();
    shownStars_ = DreamDashBoard::goldStars();
  }
  const std::size_t b = static_cast<std::size_t>(shownBoard_);
  // A board figure of 100 makes a full bar of 300, so 150 collected coins show as 50 percent.
  const float full = static_cast<float>(DreamDashBoard::kMoneyData[b] * 3);
  if (coinBar) coinBar->setPercent(static_cast<float>(shownCollected_) * 100 / full);
  const int tickets = getTickets();
  if (ticketsBar) ticketsBar->setPercent(static_cast<float>(tickets) * 100 / kTicketsPerBar);
  if (ticketsLabel) ticketsLabel->setString(std::to_string(tickets) + "/" + std::to_string(kTicketsPerBar));
  if (goldStarLabel) goldStarLabel->setString(goldStarText(shownStars_));
  if (prizeLabel) prizeLabel->setString(std::to_string(DreamDashBoard::kMoneyTotalData[b]));
}

// Roll and buy exclude each other: with at least one die the roll button shows, with none the buy
// button does.
void GameDreamDash::refreshDiceState() {
  const int count = getDiceCount();
  if (diceLabel) diceLabel->setString(std::to_string(count));
  if (rollButton) rollButton->setVisible(count >= 1);
  if (buyButton) buyButton->setVisible(count < 1);
}

// If the roll button is already visible, new dice change only the label and add sparkle. Otherwise
// the buttons are swapped, unless a move is running, in which case endMove does it.
void GameDreamDash::onDiceAdded() {
  if (diceLabel) diceLabel->setString(std::to_string(getDiceCount()));
  if (rollButton && rollButton->isVisible() && diceLabel) {
    addParticleEffect(diceLabel, "independent/cd_bee_poster.plist", engine::Vec2(), engine::Vec2(0.5f, 0.5f), 1);
    addParticleEffect(diceLabel, "independent/cd_mul_heap.plist", engine::Vec2(), engine::Vec2(0.5f, 0.5f), 1);
    return;
  }
  if (!moving_) refreshDiceState();
}

// Ignores its argument, so it can be called directly to refresh at once. It updates the event's
// countdown and, while a gift node exists, the gift's own.
void GameDreamDash::secondTick(float) {
  if (countdownLabel) countdownLabel->setString(formatCountdown(std::max(0, getSecondsLeft())));
  if (!giftNode) return;
  // The difference is taken in 64 bits and clamped to 0 to 3600 before it is narrowed to int. An
  // end time already past shows as 0.
  const long long left = static_cast<long long>(getDoubleSetting("giftTime_endTime", 0)) - getNowSecs();
  setNodeText(dreamTextOf(giftNode.get()), formatCountdownShort(static_cast<int>(std::clamp(left, 0LL, 3600LL))));
}

// Target for prize flights, with a fixed point when the layout has no Node_hud.
engine::Vec2 GameDreamDash::hudPoint() const {
  if (engine::Node* hud = findNamedNode(root.get(), "Node_hud")) return hud->convertToWorldSpace(engine::Vec2());
  return engine::Vec2(60, 1200);
}

// Single entry for the screen's buttons. Taps during a move are dropped, not queued, which keeps
// move_ unchanged while the walk reads it.
void GameDreamDash::onButton(int tag) {
  if (moving_) return;
  // The bar's popups are answered first: a roll under the board-complete popup
  // would play on a board already handed over to the next one.
  const bool answer = tag == TagThirdClaim || tag == TagCompleteClaim || tag == TagFirstGiftClaim;
  // The first gift's claim is let through as well, since that popup is opened by a notification
  // and may appear together with a bar popup.
  if ((thirdPopup || completePopup) && !answer) return;
  if (tag == TagBack || tag == TagSale || tag == TagPlay || tag == TagHelp) playSound("bd_she_profile", false);
  switch (tag) {
    case TagBack:
      playSound(kOpenSound, false);
      SceneHome::showEventLayer(LayerKindDreamDashTrack);
      // Gone on the next step, not inside the touch that asks for it.
      stopAllActions();
      runAction(engine::RemoveSelf::create());
      return;
    case TagSale:
      if (LayerDreamDashSale* sale = LayerDreamDashSale::create()) addChild(sale, 30);
      return;
    case TagRoll: {
      // Counts taps on the roll button, including a tap whose roll is then refused by the rules.
      const int rolls = getIntSetting("showDiceGuideTimes", 0) + 1;
      setIntSetting("showDiceGuideTimes", rolls);
      if (!getBoolSetting("showDreamDashGuide", false)) {
        if (timeline) timeline->play(100, 160, false);
        setBoolSetting("showDreamDashGuide", true);
      }
      playSound("bd_adv_receive", false);
      rollDreamDashDice();
      return;
    }
    case TagPlay: SceneHome::showEventLayer(LayerKindLevelStart); return;
    case TagThirdClaim: claimThird(); return;
    case TagCompleteClaim: claimComplete(); return;
    case TagHelp:
      if (LayerDreamDashHelp* help = LayerDreamDashHelp::create()) addChild(help, 30);
      return;
    case TagFirstGiftClaim: claimFirstGift(); return;
    case TagHintClose: setNodeShown(findNamedNode(root.get(), "Node_hint"), false); return;
    default: return;
  }
}

// A second notification while the popup is open is ignored. The pointer is cleared when the claim
// completes, so the popup can open again later.
void GameDreamDash::openFirstGiftPopup() {
  if (firstGiftPopup) return;
  firstGiftPopup = createSlotLayout(kSlotFirstGift);
  if (!firstGiftPopup) return;
  firstGiftClaimed_ = false;
  addChild(firstGiftPopup.get(), 25);
  addDreamDimming(firstGiftPopup.get());
  setDreamText(firstGiftPopup.get(), kSlotPopupTitle, kFirstGiftTitleText);
  // Shows the amount by the same test of bFirstBuy that claimFirstGift uses for paying; the two
  // have to stay in step.
  setNodeText(findNamedNode(firstGiftPopup.get(), "Text_gift_amount"),
              "x" + std::to_string(bFirstBuy ? kFirstBuyDice : 1));
  wireDreamButton(findDreamNode(firstGiftPopup.get(), kSlotClaim), TagFirstGiftClaim,
                  [this](int tag) { onButton(tag); });
}

void GameDreamDash::claimFirstGift() {
  if (!firstGiftPopup || firstGiftClaimed_) return;
  firstGiftClaimed_ = true;
  // Fixed at the tap and captured by value, so a change of bFirstBuy during the delay does not
  // alter the gift.
  const int gift = bFirstBuy ? kFirstBuyDice : 1;
  runAction(engine::Sequence::create(engine::DelayTime::create(kFirstGiftDelay), engine::CallFunc::create([this, gift] {
                                       bFirstBuy = false;
                                       addDice(gift);
                                       // Follows addDice so that a count going from 0 to 1 swaps
                                       // the buy button for the roll button.
                                       refreshDiceState();
                                       if (firstGiftPopup) firstGiftPopup->removeFromParent();
                                       firstGiftPopup = nullptr;
                                     })));
}

void GameDreamDash::flyOffer() {
  flyingOffer = createBubbleSkeleton(kFlyingOfferSkeleton);
  if (!flyingOffer) return;
  auto* skeleton = static_cast<engine::SkeletonAnimation*>(flyingOffer.get());
  skeleton->setAnimation(0, "animation", true);
  playSound("bd_acc_flag", false);
  const float y = engine::Director::getInstance()->getVisibleSize().height / 2;
  flyingOffer->setPosition(engine::Vec2(360 + 400, y));
  // Starts transparent, so that the fade-in does not begin with a visible flash.
  flyingOffer->setOpacity(0);
  addChild(flyingOffer.get(), 22);
  flyingOffer->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::FadeIn::create(1.2f), engine::MoveTo::create(1.2f, engine::Vec2(360, y))),
      engine::DelayTime::create(2),
      engine::Spawn::create(engine::FadeOut::create(1.2f), engine::MoveTo::create(1.2f, engine::Vec2(360 - 400, y))),
      engine::RemoveSelf::create()));
}
