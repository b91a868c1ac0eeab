/*
 * Runs a reward board from one stored list of nine numbers: the static functions read and change
 * that list, and the popup draws it. A press goes through onTouch to spin, which draws the landing
 * cell, stores the result and starts stepCursor; that repeats itself until land flies the icon to
 * its slot and calls refresh. refresh rebuilds the labels, slots and most button states from the
 * list, corrected by walkingSlot_ and holdingBoughtBoard_ while the screen lags behind the store.
 * A bought board goes through clearBoughtBoard, holdBoughtBoard and slideInNewBoard, in that
 * order.
 */
#include "game/shop/layer_treasure_express_sale.h"

#include <algorithm>

#include "engine/actions/action_ease.h"
#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_repeat.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_transform.h"
#include "engine/core/notification_center.h"
#include "engine/layout/layout_reader.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/java_bridge.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/guide/layer_guide.h"
#include "game/home/item_coins.h"
#include "game/play/popup_layout.h"
#include "game/shop/layer_coin_store.h"
#include "game/shop/treasure_express_popups.h"

// Item ids by cell, parallel to the two amount tables below. Item 14 sits on cells 2 and 8, the
// same two that isCoinCell names and drawSpin steers to, so moving it means changing all three
// places.
const std::array<GameItem, LayerTreasureExpressSale::kCells> LayerTreasureExpressSale::rewardItems{1, 3, 14, 4, 0, 2,
                                                                                                   0, 5, 14, 6, 1, 2};
// Amounts while the sale count is even; cell 2 pays 20000 here and 50000 in the table below.
const std::array<int, LayerTreasureExpressSale::kCells> LayerTreasureExpressSale::rewardCount0{1, 2, 20000, 2, 1, 5,
                                                                                               3, 2, 10000, 2, 3, 5};
// Amounts while the sale count is odd. Cells 5 and 11 pay 5 in both tiers.
const std::array<int, LayerTreasureExpressSale::kCells> LayerTreasureExpressSale::rewardCount1{3, 4, 50000, 4, 3, 5,
                                                                                               5, 4, 30000, 4, 5, 5};

namespace {

// Positions in the stored list. Reveal k lives at 4 + k, so the four reveals take 4 to 7 and the
// sale count follows at 8. Saved lists are read by these positions, so renumbering them would
// misread a running sale.
constexpr int kTicketsEntry = 0;
constexpr int kFreeRestartsEntry = 1;
constexpr int kCursorEntry = 2;
constexpr int kRevealedEntry = 3;
constexpr int kFirstRevealEntry = 4;
constexpr int kSaleCountEntry = 8;
// The starting tickets equal kSpinTickets, so a new run can pay for exactly one spin.
constexpr int kStartTickets = 10;
constexpr int kStartFreeRestarts = 1;
constexpr int kStartCursorCell = 8;
// Every spin walks at least two rounds and a cell.
constexpr int kWalkExtraSteps = 24;

// Ids that are looked up as layout and node names. For kSlotRevealSlot and kSlotCell the name is
// only a stem, to which bindNodes appends the slot or cell index.
constexpr int kSlotLayout = 2309;
constexpr int kSlotContent = 288;
constexpr int kSlotPanel = 289;
constexpr int kSlotBoardPath[] = {2313, 323, 2315};
constexpr int kSlotBoardLayout = 2316;
constexpr int kSlotRevealSlots = 2317;
constexpr int kSlotRevealSlot = 2318;
constexpr int kSlotRevealIcon = 2319;
constexpr int kSlotAmount = 181;
constexpr int kSlotTitlePicture = 300;
constexpr int kSlotTitleText = 395;
constexpr int kSlotBoardGroup = 2324;
constexpr int kSlotCursor = 2325;
constexpr int kSlotCursorLayout = 2326;
constexpr int kSlotTicketsLabel = 1832;
constexpr int kSlotSpin = 1717;
constexpr int kSlotBadge = 2330;
constexpr int kSlotTip = 2331;
constexpr int kSlotCell = 674;
constexpr int kSlotCellLabel = 2336;
constexpr int kSlotBuy = 608;
constexpr int kSlotHelp = 2338;
constexpr int kSlotRestart = 2220;
constexpr int kSlotFreeLabel = 2340;
constexpr int kSlotFreeCount = 2341;
constexpr int kSlotCoinPrice = 2342;
constexpr int kSlotClose = 290;
constexpr int kSlotCountGroup = 2344;
constexpr int kSlotCountLabel = 2347;
constexpr const char* kText = "Text";

// Set on the buttons in bindNodes and switched on in onTouch, so each must stay distinct.
constexpr int kTagClose = 0;
constexpr int kTagSpin = 1;
constexpr int kTagBuy = 2;
constexpr int kTagRestart = 3;
constexpr int kTagHelp = 4;

// Row numbers in the sale's text table, read through row().
constexpr int kRowTitle = 0;
constexpr int kRowSpin = 3;
constexpr int kRowAllRevealed = 9;
constexpr int kRowFree = 11;
constexpr int kRowTickets = 12;
constexpr int kRowAllRevealedTip = 14;
constexpr int kRowFewTickets = 15;
constexpr int kThreeLines = 3;

constexpr int kOpenLastFrame = 35;
constexpr int kCloseFirstFrame = 73;
constexpr int kCloseLastFrame = 100;
// The popup removes itself after this delay, which leaves time for the closing frames to play.
constexpr float kCloseDelay = 0.45f;
constexpr float kGuideDelay = 0.3333f;
constexpr float kBreath = 0.5f;
constexpr float kPop = 0.33f;
constexpr float kPopHold = 1.5f;
constexpr float kStepUnit = 0.025f;
constexpr int kCursorFirstFrame = 2;
constexpr int kCursorLastFrame = 10;
constexpr float kIconScale = 0.6f;
constexpr int kIconLift = 5;
constexpr float kIconFlight = 0.8f;
// The slide of a bought board: 2 s out to x -300, a 0.5 s pause, a jump to x 1300 and 2 s back,
// 4.5 s in all. It ends on kBoardX whatever x the board left from, so a layout that moves the
// board needs the same change here.
constexpr int kSlideFirstFrame = 60;
constexpr int kSlideLastFrame = 140;
constexpr float kSlideSeconds = 2.0f;
constexpr float kSlidePause = 0.5f;
constexpr float kSlideOutX = -300;
constexpr float kSlideBackFromX = 1300;
constexpr float kBoardX = 318;

constexpr const char* kHigherPrice = "US$6.99";
constexpr const char* kLowerPrice = "US$2.99";

// No bounds check: callers pass the entry constants or a reveal index already held within 0 to 3.
int entry(int i) { return LayerTreasureExpressSale::loadedConfigs()[static_cast<std::size_t>(i)]; }
// Changes only the loaded list; the caller has to call saveConfigs once its changes are complete.
void setEntry(int i, int value) { LayerTreasureExpressSale::loadedConfigs()[static_cast<std::size_t>(i)] = value; }
bool onBoard(int cell) { return cell >= 0 && cell < LayerTreasureExpressSale::kCells; }

engine::ui::Text* textOf(engine::Node* node) { return node ? node->getChildByName<engine::ui::Text>(kText) : nullptr; }
engine::ui::Text* textAt(engine::Node* parent, int slot) {
  return dynamic_cast<engine::ui::Text*>(childBySlot(parent, slot));
}

// Looks up text row n of the sale's table.
std::string row(int n) { return CsvText::getString(kTreasureExpressTexts, n); }

void setText(engine::ui::Text* label, const std::string& text) {
  if (label) setFittedText(label, text);
}

// A cell's label: "X" and a small amount, or a large one with separators.
std::string cellAmountText(int amount) {
  // 100 gives "X100", while 101 and above go through formatThousands without the "X".
  return amount < 101 ? "X" + std::to_string(amount) : CsvText::formatThousands(amount);
}

// Grows to scale 1 with a slight overshoot. The caller sets the scale to 0 first, or there is
// nothing to see.
engine::ActionInterval* popIn() { return engine::EaseBackOut::create(engine::ScaleTo::create(kPop, 1.0f)); }

}  // namespace

// ---- the stored state -------------------------------------------------------

void LayerTreasureExpressSale::resetEvent() {
  // Read before the whole list is replaced, as it is the one value that carries over. A count of 3
  // becomes 4, so the tier flips with each new run.
  const int salesStarted = loadedConfigs()[kSaleCountEntry];
  configs = {kStartTickets, kStartFreeRestarts, kStartCursorCell, 0, 0, 0, 0, 0, salesStarted + 1};
  saveConfigs();
}

bool LayerTreasureExpressSale::hasPendingPurchase() {
  // Both tiers are asked for, as ids 82 - 50 = 32 and 83 - 50 = 33, so the answer does not depend
  // on which tier is current.
  return LayerCoinStore::hasPendingPurchase(kLowerTierMessage - 50) ||
         LayerCoinStore::hasPendingPurchase(kHigherTierMessage - 50);
}

bool LayerTreasureExpressSale::mayRestart() {
  if (!hasPendingPurchase()) return true;
  ENGINE_LOG_INFO("treasure express: a bought board is still to be delivered; the sale does not start again yet");
  return false;
}

int LayerTreasureExpressSale::ticket() { return entry(kTicketsEntry); }
// Can be negative, since each restart takes one off even when it is paid for; test for below 1,
// not for 0.
int LayerTreasureExpressSale::getFreeRestarts() { return entry(kFreeRestartsEntry); }
int LayerTreasureExpressSale::index() {
  const int cell = entry(kCursorEntry);
  // The result is always a valid index into the cell arrays, whatever was stored.
  return onBoard(cell) ? cell : 0;
}
int LayerTreasureExpressSale::getRevealedCount() { return entry(kRevealedEntry); }
// Checks only the range of k, not the revealed count: after a reset the old cells can still be
// read here. holdBoughtBoard depends on that, and other callers must compare k with the count
// themselves.
int LayerTreasureExpressSale::getRevealedCell(int k) {
  if (k < 0 || k >= kSlots) return -1;
  const int cell = entry(kFirstRevealEntry + k);
  return onBoard(cell) ? cell : -1;
}
int LayerTreasureExpressSale::getSaleCount() { return entry(kSaleCountEntry); }
bool LayerTreasureExpressSale::isHigherTier() { return getSaleCount() % 2 != 0; }

int LayerTreasureExpressSale::getCellCount(int cell) {
  // Guards the table lookups below, which have no range check of their own.
  if (!onBoard(cell)) return 0;
  const auto i = static_cast<std::size_t>(cell);
  return isHigherTier() ? rewardCount1[i] : rewardCount0[i];
}

void LayerTreasureExpressSale::addTickets(int n) {
  // A negative n takes tickets away: 3 tickets and n = -5 leave 0.
  setEntry(kTicketsEntry, std::max(0, ticket() + n));
  saveConfigs();
}

std::string LayerTreasureExpressSale::priceLabel() { return isHigherTier() ? kHigherPrice : kLowerPrice; }
int LayerTreasureExpressSale::purchaseMessage() { return isHigherTier() ? kHigherTierMessage : kLowerTierMessage; }

int LayerTreasureExpressSale::drawSpin(int p) {
  // A plain draw of 0 to 11, each cell being reachable. Cells already revealed are not excluded,
  // so one cell can fill two slots. This number is drawn even when it is replaced below, which
  // matters to the order of the random sequence.
  int a = engine::Random::next() % kCells;
  const int revealed = getRevealedCount();
  // Looks only at the first count reveals, because entries past the revealed count may be left
  // from an earlier board.
  auto noCoinCellAmong = [](int count) {
    for (int k = 0; k < count; ++k)
      if (isCoinCell(entry(kFirstRevealEntry + k))) return false;
    return true;
  };
  // The third reveal of a board without a coin cell lands on one half of the time, the fourth always.
  if (revealed == 2 && noCoinCellAmong(2)) {
    // The -p cancels the starting cell in landingCell: p + (13 - p) + 25 = 38, which is cell 2,
    // and 6 more is cell 8. With p = 8 the draw is 5 or 11. In the other half of the cases the
    // plain draw stands, and it may stop on a coin cell too.
    if (engine::Random::next() % 100 <= 49) a = (engine::Random::next() % 2) * 6 - p + 13;
  } else if (revealed == 3 && noCoinCellAmong(3)) {
    // The same formula without the 50 in 100 test. For p from 0 to 11 it gives 2 to 19, so the
    // walk never gets shorter than its usual minimum.
    a = (engine::Random::next() % 2) * 6 - p + 13;
  }
  return a;
}

int LayerTreasureExpressSale::landingCell(int p, int a) {
  // The + 1 is there because stepCursor also makes a step when its count is 0. From cell 8 with a
  // = 5, stepCursor starts at 29 and makes 30 steps: 8 + 30 = 38, cell 2. Adding kCells before the
  // second remainder keeps the result in 0 to 11 even for a negative sum. This must agree with the
  // walk, or the cursor stops on one cell and another is revealed.
  return ((p + a + kWalkExtraSteps + 1) % kCells + kCells) % kCells;
}

// ---- the popup ----------------------------------------------------------------

LayerTreasureExpressSale* LayerTreasureExpressSale::create() {
  return engine::createAutoreleased<LayerTreasureExpressSale>();
}

LayerTreasureExpressSale::~LayerTreasureExpressSale() {
  // The touch handlers capture this popup. Another holder may keep a button alive longer, so the
  // handlers are taken off before the popup's memory goes.
  for (engine::ui::Widget* button :
       {spinButton_.get(), buyButton_.get(), restartButton_.get(), helpButton_.get(), closeButton_.get()})
    if (button) button->addTouchEventListener(nullptr);
}

bool LayerTreasureExpressSale::init() {
  if (!engine::Layer::init()) return false;
  playSound("bd_ime_overhead", false);
  // A raw pointer receives the timeline from addPopupLayout, and timeline_ then holds a reference
  // to it.
  engine::Timeline* timeline = nullptr;
  root_ = addPopupLayout(this, getNameById(kSlotLayout), &timeline);
  if (!root_) return false;
  timeline_ = timeline;
  if (timeline_) timeline_->play(0, kOpenLastFrame, false);
  // Must come before refresh, which draws only into nodes that have been bound.
  bindNodes(root_.get());
  refresh();
  // The guide step waits a third of a second and runs as this popup's own action.
  // LayerGuide::instance is tested when the delay ends, not now.
  runAction(engine::Sequence::create(engine::DelayTime::create(kGuideDelay), engine::CallFunc::create([this] {
                                       if (LayerGuide::instance)
                                         LayerGuide::instance->tryShowTreasureExpressGuideStep2(spinButton_.get());
                                     })));
  return true;
}

void LayerTreasureExpressSale::bindNodes(engine::Node* root) {
  engine::Node* content = childBySlot(root, kSlotContent);
  engine::Node* boardNode = content;
  // Each slot in the path is looked up inside the node found before it, so the order of the path
  // is the nesting of the layout.
  for (int slot : kSlotBoardPath) boardNode = childBySlot(boardNode, slot);
  board_ = boardNode;
  if (board_) {
    boardTimeline_ = engine::LayoutReader::createTimeline(getNameById(kSlotBoardLayout));
    if (boardTimeline_) {
      // The board has its own timeline, apart from the popup's, so that the slide animation can
      // loop while the popup stands still. It rests on frame 0.
      boardTimeline_->runOn(board_.get());
      boardTimeline_->gotoFrameAndPause(0);
    }
  }
  engine::Node* slots = childBySlot(board_.get(), kSlotRevealSlots);
  for (int k = 0; k < kSlots; ++k) {
    engine::Node* slot = slots ? slots->getChildByName(getNameById(kSlotRevealSlot) + std::to_string(k)) : nullptr;
    slotIcons_[static_cast<std::size_t>(k)] = childBySlot(slot, kSlotRevealIcon);
    slotLabels_[static_cast<std::size_t>(k)] = textAt(slot, kSlotAmount);
  }

  engine::Node* panel = childBySlot(content, kSlotPanel);
  // Language 0 shows the title as a picture; any other shows the text label instead.
  const bool pictureTitle = getLanguage() == 0;
  if (engine::Node* picture = childBySlot(panel, kSlotTitlePicture)) picture->setVisible(pictureTitle);
  if (engine::ui::Text* title = textAt(panel, kSlotTitleText)) {
    title->setVisible(!pictureTitle);
    setFittedText(title, row(kRowTitle));
  }

  // The cells and the cursor hang in this group, while the reveal slots hang under board_. land
  // therefore has to convert positions between the two.
  engine::Node* group = childBySlot(panel, kSlotBoardGroup);
  cursor_ = childBySlot(group, kSlotCursor);
  if (cursor_) {
    cursorTimeline_ = engine::LayoutReader::createTimeline(getNameById(kSlotCursorLayout));
    if (cursorTimeline_) {
      cursorTimeline_->runOn(cursor_.get());
      cursorTimeline_->gotoFrameAndPause(0);
    }
  }
  ticketsLabel_ = textAt(group, kSlotTicketsLabel);
  // One handler serves all five buttons; onTouch tells them apart by tag.
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  spinButton_ = bindPopupButton(group, kSlotSpin, kTagSpin, handler);
  if (spinButton_) {
    // An endless one-second breath that swaps a 2% squeeze between width and height.
    spinButton_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kBreath, 0.98f, 1.02f), engine::ScaleTo::create(kBreath, 1.02f, 0.98f))));
    setText(textOf(spinButton_.get()), row(kRowSpin));
  }
  badge_ = childBySlot(group, kSlotBadge);
  if (engine::ui::Text* badgeText = textOf(badge_.get()))
    setFittedTextLines(badgeText, row(kRowAllRevealed), kThreeLines);
  tip_ = childBySlot(group, kSlotTip);
  if (tip_) tip_->setVisible(false);
  tipText_ = textOf(tip_.get());
  for (int i = 0; i < kCells; ++i) {
    engine::Node* cellNode = group ? group->getChildByName(getNameById(kSlotCell) + std::to_string(i)) : nullptr;
    cells_[static_cast<std::size_t>(i)] = cellNode;
    cellLabels_[static_cast<std::size_t>(i)] = textAt(cellNode, kSlotCellLabel);
  }
  setCellLabels();

  buyButton_ = bindPopupButton(panel, kSlotBuy, kTagBuy, handler);
  priceLabel_ = textOf(buyButton_.get());
  helpButton_ = bindPopupButton(panel, kSlotHelp, kTagHelp, handler);
  restartButton_ = bindPopupButton(panel, kSlotRestart, kTagRestart, handler);
  freeLabel_ = childBySlot(restartButton_.get(), kSlotFreeLabel);
  if (auto* free = dynamic_cast<engine::ui::Text*>(freeLabel_.get())) setFittedText(free, row(kRowFree));
  freeCountLabel_ = textAt(restartButton_.get(), kSlotFreeCount);
  coinPrice_ = childBySlot(restartButton_.get(), kSlotCoinPrice);
  closeButton_ = bindPopupButton(panel, kSlotClose, kTagClose, handler);

  ticketsCountLabel_ = textAt(childBySlot(root, kSlotCountGroup), kSlotCountLabel);
}

void LayerTreasureExpressSale::setCellLabels() {
  for (int i = 0; i < kCells; ++i)
    setText(cellLabels_[static_cast<std::size_t>(i)].get(), cellAmountText(getCellCount(i)));
}

// In the cells' parent space, which suits the cursor because both are children of the same group.
// A missing cell gives the origin.
engine::Vec2 LayerTreasureExpressSale::cellPosition(int cell) const {
  const engine::Node* node = onBoard(cell) ? cells_[static_cast<std::size_t>(cell)].get() : nullptr;
  return node ? node->getPosition() : engine::Vec2{0, 0};
}

int LayerTreasureExpressSale::shownReveals() const {
  // The stored count is already 0 by now, but the four cell entries are untouched, so refresh can
  // still draw them.
  if (holdingBoughtBoard_) return kSlots;
  const int stored = std::clamp(getRevealedCount(), 0, kSlots);
  // On the third spin the store already says 3 while walkingSlot_ is 2, so a refresh during the
  // walk shows 2 and does not give the result away.
  return isWalking() ? std::min(stored, walkingSlot_) : stored;
}

void LayerTreasureExpressSale::refresh() {
  // The "/10" is plain text, here and in spin; it has to follow kSpinTickets if that changes.
  setText(ticketsLabel_.get(), row(kRowTickets) + std::to_string(ticket()) + "/10");
  setText(ticketsCountLabel_.get(), "x" + std::to_string(ticket()));
  // During a walk the stored cell is already the landing, so the cursor is placed on the walk's
  // own cell instead.
  if (cursor_) cursor_->setPosition(cellPosition(isWalking() ? walkPosition_ : index()));

  const int shown = shownReveals();
  const bool full = shown > 3;
  if (buyButton_) buyButton_->setEnabled(full && !holdingBoughtBoard_);
  // A bought board waits for its delivery: a restart now would change what the purchase pays.
  if (restartButton_) restartButton_->setEnabled(full && !holdingBoughtBoard_ && !hasPendingPurchase());
  // Left alone during a walk, when spin has switched the button off; without the test a refresh
  // would switch it on again.
  if (spinButton_ && !isWalking()) spinButton_->setEnabled(!full);

  const int restarts = getFreeRestarts();
  if (coinPrice_) coinPrice_->setVisible(restarts < 1);
  if (freeLabel_) freeLabel_->setVisible(restarts > 0);
  if (freeCountLabel_) {
    freeCountLabel_->setVisible(restarts > 0);
    setText(freeCountLabel_.get(), std::to_string(restarts) + "/1");
  }

  for (int k = 0; k < kSlots; ++k) {
    engine::Node* holder = slotIcons_[static_cast<std::size_t>(k)].get();
    engine::ui::Text* label = slotLabels_[static_cast<std::size_t>(k)].get();
    // Emptied first, so that repeated refreshes do not stack icons.
    if (holder) holder->removeAllChildren();
    const int cell = k < shown ? getRevealedCell(k) : -1;
    if (cell < 0) {
      if (label) label->setVisible(false);
      continue;
    }
    const int amount = getCellCount(cell);
    if (holder) {
      if (engine::Node* icon =
              ItemStore::createItemIcon(rewardItems[static_cast<std::size_t>(cell)], amount, 0, false)) {
        // The icon's own amount is hidden because the slot label shows it.
        if (engine::Node* iconText = icon->getChildByName(kText)) iconText->setVisible(false);
        icon->setScale(kIconScale);
        holder->addChild(icon);
      }
    }
    if (label) {
      label->setVisible(true);
      // Coin amounts go without the "x": "x4" for four of an item, but a bare number for coins.
      setText(label, (isCoinCell(cell) ? "" : "x") + CsvText::formatThousands(amount));
    }
  }

  setCellLabels();
  setText(priceLabel_.get(), priceLabel());
  if (badge_) {
    if (!full)
      badge_->setScale(0);
    else
      popBadge();
  }
}

void LayerTreasureExpressSale::popBadge() {
  if (!badge_) return;
  // Each refresh of a full board comes here, so the previous pop is stopped before a new one
  // starts. Nothing hides the badge at the end; it stays up until a refresh sets its scale to 0 or
  // the slide hides it.
  badge_->stopAllActions();
  badge_->setVisible(false);
  badge_->setScale(0);
  badge_->runAction(engine::Sequence::create(engine::Show::create(), popIn(), engine::DelayTime::create(kPopHold)));
}

void LayerTreasureExpressSale::showTip(int tipRow) {
  if (tipText_) setFittedTextLines(tipText_.get(), row(tipRow), kThreeLines);
  if (!tip_) return;
  // A second press restarts the tip instead of running two sequences against each other. It is on
  // show for 0.33 + 1.5 + 0.33 s.
  tip_->stopAllActions();
  tip_->setVisible(false);
  tip_->setScale(0);
  tip_->runAction(engine::Sequence::create(engine::Show::create(), popIn(), engine::DelayTime::create(kPopHold),
                                           engine::EaseBackOut::create(engine::ScaleTo::create(kPop, 0.0f)),
                                           engine::Hide::create()));
}

void LayerTreasureExpressSale::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button) return;
  switch (button->getTag()) {
    case kTagClose:
      if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
      runAction(engine::Sequence::create(engine::DelayTime::create(kCloseDelay), engine::RemoveSelf::create()));
      playSound("bd_bla_object", false);
      break;
    case kTagSpin:
      playSound("bd_she_profile", false);
      // The order of the tests matters: a press during a walk is ignored, and a full board is
      // reported before a lack of tickets.
      if (isWalking()) break;
      if (getRevealedCount() >= kSlots)
        showTip(kRowAllRevealedTip);
      else if (ticket() < kSpinTickets)
        showTip(kRowFewTickets);
      else
        spin();
      break;
    case kTagBuy:
      playSound("bd_she_profile", false);
      sendMessageToJava(purchaseMessage());
      break;
    case kTagRestart:
      // Asked again although refresh disables the button, because a purchase may have become
      // pending since the last refresh.
      if (hasPendingPurchase()) break;
      if (getFreeRestarts() < 1 && ItemCoins::getCoins() < kRestartCoins) {
        engine::NotificationCenter::getInstance()->postNotification(kNotificationShowCoinsStore);
        break;
      }
      playSound("bd_eig_pet", false);
      // The price (when no free restart is left) and the reset board in one store step.
      engine::KeyValueStore::getInstance()->transaction([] {
        // Must run before the free restarts are lowered below. With one left nothing is charged
        // and it drops to 0; lowered first, that free restart would cost coins.
        if (getFreeRestarts() < 1) ItemCoins::addCoins(-kRestartCoins);
        // Only the count is reset. Tickets, cursor cell and sale count stay, so the cleared board
        // keeps its tier.
        setEntry(kRevealedEntry, 0);
        setEntry(kFreeRestartsEntry, getFreeRestarts() - 1);
        saveConfigs();
      });
      refresh();
      break;
    case kTagHelp:
      playSound("bd_she_profile", false);
      // Added beside this popup rather than inside it, so without a parent no help opens.
      if (engine::Node* parent = getParent())
        if (LayerSaleTreasureExpressHelp* help = LayerSaleTreasureExpressHelp::create())
          parent->addChild(help, 0, "LayerSaleTreasureExpressHelp");
      break;
    default: break;
  }
}

// Expects what onTouch has checked: no walk running, a slot free and enough tickets. The clamps
// below only keep a bad stored count inside the list.
void LayerTreasureExpressSale::spin() {
  if (spinButton_) spinButton_->setEnabled(false);
  if (closeButton_) closeButton_->setEnabled(false);
  const int from = index();
  // Drawn before any entry changes, because drawSpin reads the revealed count and cells as they
  // were before this spin.
  const int a = drawSpin(from);
  const int landing = landingCell(from, a);
  const int slot = std::clamp(getRevealedCount(), 0, kSlots - 1);
  // The spin's whole outcome is stored before the walk, so leaving mid-walk loses nothing.
  setEntry(kTicketsEntry, std::max(0, ticket() - kSpinTickets));
  setEntry(kCursorEntry, landing);
  setEntry(kFirstRevealEntry + slot, landing);
  setEntry(kRevealedEntry, std::clamp(getRevealedCount(), 0, kSlots - 1) + 1);
  saveConfigs();
  walkPosition_ = from;
  // From here isWalking() is true, and it stays so until land's reveal sets the slot back to -1.
  walkingSlot_ = slot;
  landingCell_ = landing;
  ENGINE_LOG_INFO("treasure express: spin from cell %d lands on cell %d into slot %d", from, landing, slot);
  setText(ticketsLabel_.get(), row(kRowTickets) + std::to_string(ticket()) + "/10");
  stepCursor(a + kWalkExtraSteps);
}

float LayerTreasureExpressSale::stepDelay(int steps) {
  // 0.025 s down to 7 steps left, then longer by 0.025 s a step: 0.05 s at 6 and 0.2 s at 0. A
  // step waits three times this, so the last one takes 0.6 s.
  return steps > 7 ? kStepUnit : static_cast<float>(8 - steps) * kStepUnit;
}

void LayerTreasureExpressSale::stepCursor(int steps) {
  const float d = stepDelay(steps);
  // Advanced before the cursor has jumped, so a refresh in between already places it on the new
  // cell. The remainder takes cell 11 back to 0.
  walkPosition_ = (walkPosition_ + 1) % kCells;
  if (cursorTimeline_) cursorTimeline_->play(kCursorFirstFrame, kCursorLastFrame, false);
  if (!cursor_) {
    // Without a cursor the walk has nothing to show: land at once.
    if (steps < 1)
      land();
    else
      stepCursor(steps - 1);
    return;
  }
  const engine::Vec2 target = cellPosition(walkPosition_);
  cursor_->runAction(engine::Sequence::create(
      engine::DelayTime::create(d),
      engine::CallFunc::create([steps] { playSound(steps < 1 ? "bd_rom_plwomen" : "bd_gam_declarative", false); }),
      engine::Place::create(target), engine::DelayTime::create(2 * d), engine::CallFunc::create([this, steps] {
        // The next step is started only from the end of this one, so steps never overlap. The
        // count 0 is still a step, and landing follows it.
        if (steps >= 1)
          stepCursor(steps - 1);
        else
          land();
      })));
}

void LayerTreasureExpressSale::land() {
  playSound("bd_def_teamwork", false);
  if (cursorTimeline_) cursorTimeline_->play(kCursorFirstFrame, kCursorLastFrame, false);
  // Copied because the reveal resets walkingSlot_, while the slot is still needed to find the
  // icon's holder.
  const int cell = landingCell_;
  const int slot = walkingSlot_;
  auto reveal = [this] {
    // Must come before refresh: while a walk counts as running, refresh would leave out the new
    // reveal and skip the spin button.
    walkingSlot_ = -1;
    // Only provisional, as refresh switches it off again when this was the fourth reveal. The
    // close button is not touched by refresh and has to be restored here.
    if (spinButton_) spinButton_->setEnabled(true);
    if (closeButton_) closeButton_->setEnabled(true);
    refresh();
    if (LayerGuide::instance) LayerGuide::instance->tryShowTreasureExpressGuideStep3(board_.get());
  };
  engine::Node* cellNode = cells_[static_cast<std::size_t>(cell)].get();
  engine::Node* holder = slotIcons_[static_cast<std::size_t>(slot)].get();
  engine::Node* icon =
      ItemStore::createItemIcon(rewardItems[static_cast<std::size_t>(cell)], getCellCount(cell), kIconLift, false);
  // Without the nodes for the flight the reveal happens at once; otherwise the popup would stay in
  // its walking state with the close button off.
  if (!icon || !cellNode || !cellNode->getParent() || !holder) {
    reveal();
    return;
  }
  icon->setScale(kIconScale);
  icon->setPosition(cellNode->getPosition());
  cellNode->getParent()->addChild(icon);
  // The icon flies inside the cell's parent, so the slot's origin is taken to world space and back
  // into that parent's space.
  const engine::Vec2 to = cellNode->getParent()->convertToNodeSpace(holder->convertToWorldSpace({0, 0}));
  // The flying icon is hidden before refresh puts a fresh one in the slot, so the two do not show
  // together. It removes itself last, since removal earlier would cut off the rest of the
  // sequence.
  icon->runAction(engine::Sequence::create(engine::MoveTo::create(kIconFlight, to), engine::Hide::create(),
                                           engine::CallFunc::create(reveal), engine::RemoveSelf::create()));
}

void LayerTreasureExpressSale::setButtonsEnabled(bool buy, bool close, bool restart) {
  if (buyButton_) buyButton_->setEnabled(buy);
  if (closeButton_) closeButton_->setEnabled(close);
  if (restartButton_) restartButton_->setEnabled(restart);
}

void LayerTreasureExpressSale::clearBoughtBoard() {
  // The cell entries keep their values on purpose of the display: an open popup still draws them
  // while holdingBoughtBoard_ is set.
  setEntry(kRevealedEntry, 0);
  saveConfigs();
}

void LayerTreasureExpressSale::holdBoughtBoard() {
  // Set before refresh, which would otherwise read the cleared count and empty the slots at once.
  holdingBoughtBoard_ = true;
  refresh();
}

void LayerTreasureExpressSale::slideInNewBoard() {
  if (badge_) badge_->setVisible(false);
  // All three stay off during the slide, so the popup cannot be closed or the board changed
  // through them halfway.
  setButtonsEnabled(false, false, false);
  // Loops until gotoFrameAndPause(0) at the end of the slide.
  if (boardTimeline_) boardTimeline_->play(kSlideFirstFrame, kSlideLastFrame, true);
  playSound("bd_min_metadata", false);
  if (!board_) {
    // With no board to move, the final state is set at once. A hold left on would keep
    // shownReveals at 4.
    holdingBoughtBoard_ = false;
    setButtonsEnabled(true, true, true);
    refresh();
    return;
  }
  const float y = board_->getPositionY();
  board_->runAction(
      engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, {kSlideOutX, y}),
                               engine::DelayTime::create(kSlidePause), engine::CallFunc::create([this, y] {
                                 // Released while the board is out at x -300, so the bought icons
                                 // vanish out of sight and the empty board comes in from the
                                 // right.
                                 holdingBoughtBoard_ = false;
                                 refresh();
                                 playSound("bd_egg_bcl", false);
                                 board_->setPosition(kSlideBackFromX, y);
                               }),
                               engine::MoveTo::create(kSlideSeconds, {kBoardX, y}), engine::CallFunc::create([this] {
                                 if (boardTimeline_) boardTimeline_->gotoFrameAndPause(0);
                                 // Followed by refresh on purpose: it switches buy and restart off
                                 // again for an empty board, while close, which refresh leaves
                                 // alone, stays on.
                                 setButtonsEnabled(true, true, true);
                                 refresh();
                               })));
}
