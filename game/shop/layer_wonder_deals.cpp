/*
 * Keeps the ladder's progress as three integers in a stored list and shows it as seven rows. The
 * current deal number is the base for everything: getDealRow maps it to a table row, and refresh
 * gives row i the deal current + i. takeCurrentDeal changes only the stored number, while
 * advanceDeals only animates, so the number must have moved on before the animation starts. init
 * records where the rows rest; advanceDeals slides each row towards the place above it, and
 * finishAdvance puts the rows back and renumbers them.
 */
#include "game/shop/layer_wonder_deals.h"

#include <algorithm>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/notification_center.h"
#include "engine/system/log.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/node_count_down.h"
#include "game/home/home_popup_chooser.h"
#include "game/level/level_store.h"
#include "game/play/popup_layout.h"
#include "game/shop/layer_coin_store.h"
#include "game/shop/node_wonder_deals_item.h"

// clang-format off
const std::array<std::array<int, LayerWonderDeals::kDealValues>, LayerWonderDeals::kDeals> LayerWonderDeals::rewards{{
    {1, 0, 14, 1000, 0, 0, 0, 0, 0, 0},
    {1, 0, 6, 1, 0, 0, 0, 0, 0, 0},
    {1, 0, 14, 1000, 0, 0, 0, 0, 0, 0},
    {1, 0, 2, 2, 0, 0, 0, 0, 0, 0},
    {4, 299, 3, 2, 4, 2, 14, 10000, 1, 2},
    {1, 0, 14, 2000, 0, 0, 0, 0, 0, 0},
    {1, 0, 2, 2, 0, 0, 0, 0, 0, 0},
    {4, 0, 6, 2, 4, 2, 0, 1, 5, 2},
    {1, 0, 7, 20, 0, 0, 0, 0, 0, 0},
    {1, 0, 6, 1, 0, 0, 0, 0, 0, 0},
    {1, 0, 5, 1, 0, 0, 0, 0, 0, 0},
    {2, 0, 14, 1000, 7, 20, 0, 0, 0, 0},
    {4, 299, 4, 2, 6, 2, 0, 1, 3, 2},
    {1, 0, 8, 20, 0, 0, 0, 0, 0, 0},
    {1, 0, 6, 1, 0, 0, 0, 0, 0, 0},
    {4, 0, 5, 2, 4, 2, 1, 2, 3, 2},
    {1, 0, 2, 2, 0, 0, 0, 0, 0, 0},
    {1, 0, 14, 2000, 0, 0, 0, 0, 0, 0},
    {1, 0, 4, 1, 0, 0, 0, 0, 0, 0},
    {1, 0, 14, 2000, 0, 0, 0, 0, 0, 0},
    {1, 0, 14, 1000, 0, 0, 0, 0, 0, 0},
    {1, 0, 3, 1, 0, 0, 0, 0, 0, 0},
    {1, 0, 2, 2, 0, 0, 0, 0, 0, 0},
    {4, 299, 4, 2, 6, 2, 14, 10000, 1, 2},
    {1, 0, 14, 2000, 0, 0, 0, 0, 0, 0},
    {1, 0, 2, 2, 0, 0, 0, 0, 0, 0},
    {4, 0, 4, 2, 3, 2, 0, 2, 6, 2},
    {1, 0, 5, 2, 0, 0, 0, 0, 0, 0},
    {1, 0, 7, 20, 0, 0, 0, 0, 0, 0},
    {1, 0, 4, 1, 0, 0, 0, 0, 0, 0},
    {1, 0, 14, 2000, 0, 0, 0, 0, 0, 0},
    {1, 0, 14, 1000, 0, 0, 0, 0, 0, 0},
    {1, 0, 3, 1, 0, 0, 0, 0, 0, 0},
}};
// clang-format on

namespace {

constexpr int kCurrentEntry = 0;
constexpr int kShownEntry = 1;
constexpr int kBoughtEntry = 2;
// The repeating part must end where the table ends: 12 + 21 = 33 = kDeals. If rows are added to
// the table, these two values have to be adjusted with it, or getDealRow points past the end or
// leaves rows out.
constexpr int kCycleStart = 12;
constexpr int kCycleLength = 21;

constexpr int kSlotLayout = 2509;
constexpr int kSlotOverlay = 2511;
constexpr int kSlotFrame = 96;
constexpr int kSlotContent = 2516;
constexpr int kSlotHeader = 89;
constexpr int kSlotTitlePicture = 2518;
constexpr int kSlotTitleText = 395;
constexpr int kSlotList = 90;
constexpr int kSlotScroll = 323;
constexpr int kSlotRow = 2522;
constexpr int kSlotListText = 1080;
constexpr int kSlotCountDownHolder = 2524;
constexpr int kSlotCountDown = 1134;
constexpr int kSlotClose = 290;
constexpr int kTitleRow = 21;
constexpr int kListRow = 23;
constexpr std::uint8_t kDimAlpha = 200;
constexpr float kTallLift = 80;
constexpr int kOpenLastFrame = 55;
// At 60 frames per second the 23 frames from 188 to 211 last 0.3833 s, which is kRemoveDelay; a
// change to one calls for a change to the other, or the popup goes before its closing animation
// ends.
constexpr int kCloseFirstFrame = 188;
constexpr int kCloseLastFrame = 211;
constexpr float kRemoveDelay = 0.3833f;
constexpr const char* kCountDownFile = "disassembler/record/libr_mummy.csb";

// The ladder's move, in seconds from its start.
constexpr float kSecondRowDelay = 0.3333f;
constexpr float kFirstMoveDelay = 0.1667f;
constexpr float kMoveStagger = 0.15f;
constexpr float kMoveSeconds = 0.4167f;
// Has to outlast the slowest row. Row 6 waits 0.1667 + 5 * 0.15 = 0.9167 s and moves for 0.4167 s,
// so it arrives after about 1.33 s, well before finishAdvance at 2.1 s.
constexpr float kAdvanceSeconds = 2.1f;

int entry(std::size_t i) { return LayerWonderDeals::loadedConfigs()[i]; }
// Writes into the loaded list and stores it at once, so each change of an entry is a save of its
// own.
void setEntry(std::size_t i, int value) {
  LayerWonderDeals::loadedConfigs()[i] = value;
  LayerWonderDeals::saveConfigs();
}

// The layer takes the node's size at this moment and does not follow a later resize, so the node
// must already have its final size.
void addDim(engine::Node* node) {
  if (!node) return;
  const engine::Size& size = node->getContentSize();
  node->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha), size.width, size.height));
}

}  // namespace

void LayerWonderDeals::resetEvent() {
  std::fill_n(loadedConfigs().begin(), kConfigLength, 0);
  saveConfigs();
}

bool LayerWonderDeals::hasPendingPurchase() { return LayerCoinStore::hasPendingPurchase(kProduct); }

// A reset sets the bought deal to 0, so a purchase delivered after it would grant deal 0 instead
// of the one paid for.
bool LayerWonderDeals::mayRestart() {
  if (!hasPendingPurchase()) return true;
  ENGINE_LOG_INFO("wonder deals: a bought deal is still to be delivered; the event does not start again yet");
  return false;
}

// Only reads the state. The caller has to call markShownNow when it shows the popup, or the answer
// stays true. A gap of exactly 1,201 s is enough.
bool LayerWonderDeals::shouldAutoShow() {
  return isRunning() && getNowSecs() - entry(kShownEntry) >= kAutoShowSeconds &&
         LevelStore::getCurrentLevel() >= kFirstAutoShowLevel;
}

void LayerWonderDeals::markShownNow() { setEntry(kShownEntry, getNowSecs()); }

int LayerWonderDeals::getCurrentDeal() { return std::max(entry(kCurrentEntry), 0); }

// There is no upper limit: after deal 32 comes 33, and getDealRow folds it back into the table. A
// stored negative value counts as 0, so taking it stores 1.
void LayerWonderDeals::takeCurrentDeal() {
  const int next = getCurrentDeal() + 1;
  setEntry(kCurrentEntry, next);
  ENGINE_LOG_INFO("wonder deals: deal %d taken, deal %d is current", next - 1, next);
}

int LayerWonderDeals::getBoughtDeal() { return std::max(entry(kBoughtEntry), 0); }

// Has to be called before the purchase becomes pending, because from then on the call changes
// nothing.
void LayerWonderDeals::setBoughtDeal(int deal) {
  if (hasPendingPurchase()) {
    ENGINE_LOG_INFO("wonder deals: deal %d is still to be delivered; the bought deal stays", getBoughtDeal());
    return;
  }
  setEntry(kBoughtEntry, deal);
}

// Deals 0 to 32 are their own rows. Deal 33 gives 0 % 21 + 12 = row 12, deal 53 gives 20 % 21 + 12
// = row 32, and deal 54 starts again at row 12. Negative deals read row 0.
int LayerWonderDeals::getDealRow(int deal) {
  if (deal < 0) return 0;
  return deal < kDeals ? deal : (deal - kDeals) % kCycleLength + kCycleStart;
}

// Value 0 is the item count, value 1 the price, and pair k sits at 2 + 2k and 3 + 2k. For deal 4,
// value 1 is 299 and pair 2 is (14, 10000). Unused pairs are zeros, and 0 is also an item number
// in some rows, so callers must stop at the count and not at the first 0.
int LayerWonderDeals::getDealValue(int deal, int i) {
  if (i < 0 || i >= kDealValues) return 0;
  return rewards[static_cast<std::size_t>(getDealRow(deal))][static_cast<std::size_t>(i)];
}

LayerWonderDeals* LayerWonderDeals::create() { return engine::createAutoreleased<LayerWonderDeals>(); }

// The close button's listener captures this layer. The button is reference counted and may outlive
// the layer, so the listener is taken off before the pointer goes stale.
LayerWonderDeals::~LayerWonderDeals() {
  unschedule(&LayerWonderDeals::tick);
  if (close_) close_->addTouchEventListener(nullptr);
}

NodeWonderDealsItem* LayerWonderDeals::row(int i) const {
  return i >= 0 && i < kRows ? rows_[static_cast<std::size_t>(i)].get() : nullptr;
}

bool LayerWonderDeals::init() {
  if (!engine::Layer::init()) return false;
  playSound("bd_ime_overhead", false);
  engine::Timeline* opened = nullptr;
  root_ = addPopupLayout(this, getNameById(kSlotLayout), &opened);
  timeline_ = opened;
  if (timeline_) timeline_->play(0, kOpenLastFrame, false);
  const float lift = isTallScreen() ? kTallLift : 0;
  // The backdrop's dim comes with the shared popup frame; the overlay gets its own.
  overlay_ = childBySlot(root_.get(), kSlotOverlay);
  addDim(overlay_.get());
  // The overlay starts hidden and appears only through showOverlay(true).
  showOverlay(false);

  engine::Node* frame = childBySlot(root_.get(), kSlotFrame);
  engine::Node* content = childBySlot(frame, kSlotContent);
  engine::Node* header = childBySlot(content, kSlotHeader);
  // Language 0 has its title as a picture; the other languages hide the picture and show the text
  // node, so only one of the two is visible.
  const bool picture = getLanguage() == 0;
  if (engine::Node* title = childBySlot(header, kSlotTitlePicture)) title->setVisible(picture);
  if (auto* title = dynamic_cast<engine::ui::Text*>(childBySlot(header, kSlotTitleText))) {
    title->setVisible(!picture);
    setFittedText(title, CsvText::getString(kWonderDealsTexts, kTitleRow));
  }

  engine::Node* list = childBySlot(content, kSlotList);
  engine::Node* scroll = childBySlot(list, kSlotScroll);
  if (auto* view = dynamic_cast<engine::ui::ScrollView*>(scroll)) view->setScrollBarWidth(0);
  const std::string rowName = getNameById(kSlotRow);
  const int current = getCurrentDeal();
  for (int i = 0; i < kRows; ++i) {
    // The layout's rows carry the shared name plus an index from 0 to 6. A missing one is logged,
    // and its item is still made, so the later loops find seven items but must check rowNode.
    engine::Node* rowNode = scroll ? scroll->getChildByName(rowName + std::to_string(i)) : nullptr;
    if (!rowNode) ENGINE_LOG_WARN("wonder deals: row %d is missing from the layout", i);
    NodeWonderDealsItem* item = NodeWonderDealsItem::create();
    item->isCurrent = i == 0;
    item->deal = current + i;
    item->bindNode(rowNode, this);
    rows_[static_cast<std::size_t>(i)] = item;
    // Taken before anything has moved: these resting places are the targets of advanceDeals and
    // the reset positions of finishAdvance.
    if (rowNode) rowPositions_[static_cast<std::size_t>(i)] = rowNode->getPosition();
  }
  if (auto* text = dynamic_cast<engine::ui::Text*>(childBySlot(list, kSlotListText)))
    setFittedText(text, CsvText::getString(kWonderDealsTexts, kListRow));

  engine::Node* countDownHolder = childBySlot(content, kSlotCountDownHolder);
  // The holder's y is replaced by lift, 0 or 80, whereas the close button further down adds lift
  // to the y it has in the layout.
  if (countDownHolder) countDownHolder->setPositionY(lift);
  countDown_ = NodeCountDown::create();
  countDown_->bindNode(childBySlot(countDownHolder, kSlotCountDown), this, kCountDownFile);
  // Shown right away, since the first tick comes only a second later.
  countDown_->showSeconds(getSecondsLeft());
  schedule(&LayerWonderDeals::tick, 1.0f);

  close_ = bindPopupButton(frame, kSlotClose, 0,
                           [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  if (close_) close_->setPositionY(close_->getPositionY() + lift);
  refresh();
  // Without this, a popup opened after the end would keep its buttons on until the first tick.
  if (!isRunning()) enableButtons(false);
  return true;
}

void LayerWonderDeals::showOverlay(bool shown) {
  if (overlay_) overlay_->setVisible(shown);
}

void LayerWonderDeals::refresh() {
  const int current = getCurrentDeal();
  for (int i = 0; i < kRows; ++i) {
    NodeWonderDealsItem* item = rows_[static_cast<std::size_t>(i)].get();
    if (!item) continue;
    item->deal = current + i;
    item->isCurrent = i == 0;
    item->refresh();
  }
  // Frame 1 is where advanceDeals starts the last row's animation, so the row rests there until
  // the ladder moves.
  if (NodeWonderDealsItem* last = row(kRows - 1)) last->holdFrame(1);
}

void LayerWonderDeals::enableButtons(bool enabled) {
  for (const auto& item : rows_)
    if (item && item->buyButton()) item->buyButton()->setEnabled(enabled);
}

// Expects takeCurrentDeal to have run. The rows keep the deals they already show throughout the
// move; the new numbers arrive with finishAdvance.
void LayerWonderDeals::advanceDeals() {
  ENGINE_LOG_INFO("wonder deals: the ladder moves up to deal %d", getCurrentDeal());
  if (NodeWonderDealsItem* first = row(0)) first->playFrames(180, 205);
  if (NodeWonderDealsItem* last = row(kRows - 1)) last->holdFrame(1);
  // The second row starts its own frames at 0.3333 s, while it is still on its way up from 0.1667
  // s to 0.5833 s.
  runAction(engine::Sequence::create(engine::DelayTime::create(kSecondRowDelay), engine::CallFunc::create([this] {
                                       if (NodeWonderDealsItem* second = row(1)) second->playFrames(60, 110);
                                     })));
  // Row 0 has no place above it and only plays its frames. Row i heads for the resting place of
  // row i - 1, starting 0.15 s after the row before it.
  for (int i = 1; i < kRows; ++i) {
    NodeWonderDealsItem* item = row(i);
    if (!item) continue;
    if (item->buyButton()) item->buyButton()->setEnabled(false);
    engine::Node* rowNode = item->rowNode();
    if (!rowNode) continue;
    std::vector<engine::FiniteTimeAction*> steps;
    steps.push_back(engine::DelayTime::create(kFirstMoveDelay + static_cast<float>(i - 1) * kMoveStagger));
    // Placed before the move, so the last row animates while it slides. The item is captured as a
    // plain pointer; rows_ holds the reference that keeps it alive as long as this layer exists.
    if (i == kRows - 1) steps.push_back(engine::CallFunc::create([item] { item->playFrames(1, 26); }));
    steps.push_back(engine::MoveTo::create(kMoveSeconds, rowPositions_[static_cast<std::size_t>(i - 1)]));
    // Placed after the move, so the sound comes as the second row reaches the top.
    if (i == 1) steps.push_back(engine::CallFunc::create([] { playSound("wonder_deal_unlock", false); }));
    rowNode->runAction(engine::Sequence::create(steps));
  }
  runAction(engine::Sequence::create(engine::DelayTime::create(kAdvanceSeconds),
                                     engine::CallFunc::create([this] { finishAdvance(); })));
}

// Position and content change in one call, so the swap does not show. If deal 5 has just become
// current, row 1 has slid to the top showing deal 5; now row 0 stands there again with deal 5 and
// row 1 is back below it with deal 6.
void LayerWonderDeals::finishAdvance() {
  for (int i = 0; i < kRows; ++i)
    if (NodeWonderDealsItem* item = row(i))
      if (item->rowNode()) item->rowNode()->setPosition(rowPositions_[static_cast<std::size_t>(i)]);
  // The event may have ended during the move, so the buttons come back only if it still runs.
  enableButtons(isRunning());
  refresh();
}

// At the end of the event the popup stays open; only the buy buttons go off, and they are switched
// off again on each later tick.
void LayerWonderDeals::tick(float) {
  const int left = getSecondsLeft();
  if (countDown_) countDown_->showSeconds(left);
  if (left <= 0) enableButtons(false);
}

void LayerWonderDeals::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button || button->getTag() != 0) return;
  // Set before the closing starts, so a second tap cannot queue another notification and removal.
  closing_ = true;
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  playSound("bd_bla_object", false);
  // The popup chooser goes on with its next popup once this one has gone.
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::CallFunc::create([] {
                                       // Posted one step before RemoveSelf, so this layer is still
                                       // attached to its parent while the observers run.
                                       engine::NotificationCenter::getInstance()->postNotification(
                                           kNotificationCheckShowLayer);
                                     }),
                                     engine::RemoveSelf::create()));
}
