/*
 * Keeps the state of a three-offer sale in one stored list of numbers and shows it as a popup. The
 * static methods read and write that list and look items up in two parallel tables, and refresh
 * draws the panels from them. Touching a slot opens the option picker, while touching buy opens it
 * for the first empty slot and sends the purchase message only when every slot of the offer is
 * filled. A pending purchase locks the offer's choices until its delivery has read them. tick
 * renews the countdown and switches the buy buttons off at the end.
 */
#include "game/shop/layer_flower_sale.h"

#include <algorithm>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_clock.h"
#include "game/core/java_bridge.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/node_count_down.h"
#include "game/play/popup_layout.h"
#include "game/shop/layer_coin_store.h"
#include "game/shop/sale_popup_frame.h"
#include "game/shop/layer_flower_sale_select.h"

namespace {

// The stored list is laid out by position: choices in entries 0 to 8, bought counts in 9 to 11,
// the show count in 12. Offer 1, slot 2 is entry 1 × 3 + 2 = 5. Moving a position makes lists that
// are already saved read wrongly.
constexpr int kChoiceEntries = 9;
constexpr int kBoughtEntry = 9;
constexpr int kShownEntry = 12;
constexpr int kNoChoice = -1;
constexpr int kCoinsItem = 14;
constexpr int kHour = 3600;
constexpr int kShowHours = 23;

constexpr int kSlotLayout = 1621;
constexpr int kSlotContent = 288;
constexpr int kSlotClose = 290;
constexpr int kSlotOffers = 96;
constexpr int kSlotOfferPrefix = 1037;
constexpr int kSlotCaptionBox = 1631;
constexpr int kSlotCaption = 613;
constexpr int kSlotBuy = 608;
constexpr int kSlotBought = 1637;
constexpr int kSlotLimit = 1638;
constexpr int kSlotSlotPrefix = 929;
constexpr int kSlotSlotButton = 1640;
constexpr int kSlotDesc = 439;
constexpr int kSlotCountDown = 1134;

constexpr const char* kCsv = "painter_flower_sale.csv";
constexpr int kRowTitle = 0;
constexpr int kRowCaption = 1;
constexpr int kRowLimit = 2;
constexpr int kRowDesc = 5;

constexpr int kTagClose = 0;
// Slot tags start above close (0) and buy (1 to 3). They run from 5 to 13, so another offer or
// slot needs the tag ranges checked again.
constexpr int kTagFirstSlot = 5;
constexpr int kOpenLastFrame = 50;
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
constexpr float kAutoPickerDelay = 0.5f;
constexpr float kTickSeconds = 1;
constexpr float kIconScale = 0.47f;
constexpr int kIconLabelRaise = 5;
constexpr const char* kCountDownFile = "disassembler/russian/wast_competition.csb";

bool validOffer(int offer) { return offer >= 0 && offer < LayerFlowerSale::kOffers; }

// The slot is held against the offer's own count, so slot 2 is valid for offer 2 only.
bool validSlot(int offer, int slot) {
  return validOffer(offer) && slot >= 0 && slot < LayerFlowerSale::slotCount(offer);
}

// Options per choice slot: three for offers 0 and 1, four for offer 2.
int optionCount(int offer) { return offer < 2 ? 3 : LayerFlowerSale::kOptions; }

// Each offer takes 12 places, three slots of four options, even where it uses fewer. Offer 2, slot
// 1, option 3 is 24 + 4 + 3 = 31, which is item 5 × 15. There is no range check here; optionItem
// does it first.
std::size_t tableIndex(int offer, int slot, int option) {
  return static_cast<std::size_t>(offer * 12 + slot * LayerFlowerSale::kOptions + option);
}

}  // namespace

// offer × 12 + choice slot × 4 + option; the unused places hold item 0 × 0.
const std::array<GameItem, 36> LayerFlowerSale::selectItems{
    1, 0, 15, 0, 3, 4, 6,  0, 0,  0, 0, 0,  //
    1, 0, 5,  0, 4, 6, 15, 0, 0,  0, 0, 0,  //
    0, 1, 15, 6, 2, 3, 4,  5, 14, 5, 6, 15,
};
// Shares its index with selectItems, so the two tables must be changed together. Item 0 is also a
// real option (place 1 is item 0 × 5), so an unused place cannot be told by its id; the limits in
// slotCount and optionCount keep it out.
const std::array<int, 36> LayerFlowerSale::selectItemsCounts{
    8,  5,  5,  0,  10, 8,  8,  0,  0,     0,  0, 0,  //
    12, 8,  25, 0,  11, 7,  2,  0,  0,     0,  0, 0,  //
    9,  13, 8,  28, 50, 20, 15, 15, 24000, 12, 8, 3,
};

void LayerFlowerSale::resetEvent() {
  configs.assign(kConfigLength, 0);
  // The choices need -1 after the zero fill, because 0 means that the first option was chosen.
  for (int i = 0; i < kChoiceEntries; ++i) configs[static_cast<std::size_t>(i)] = kNoChoice;
  saveConfigs();
}

bool LayerFlowerSale::mayRestart() {
  for (int offer = 0; offer < kOffers; ++offer)
    if (isPending(offer)) return false;
  return true;
}

// Offers 0 to 2 stand for products 34 to 36, so the product numbers must stay consecutive.
bool LayerFlowerSale::isPending(int offer) { return LayerCoinStore::hasPendingPurchase(kFirstProduct + offer); }

bool LayerFlowerSale::shouldAutoShow() {
  const int left = getSecondsLeft();
  // After the end the hours read 0 and entry 23 would match: the sale must run.
  if (left < 1) return false;
  // The whole hours left must equal 23 less the shows so far. With 83,400 seconds left and no show
  // yet, both sides are 23; after one show the left side is 22, which matches once less than 23
  // hours remain.
  return kShowHours - loadedConfigs()[kShownEntry] == left / kHour;
}

// Has to follow each automatic show, or shouldAutoShow stays true for the rest of that hour.
void LayerFlowerSale::markShownNow() {
  loadedConfigs()[kShownEntry] += 1;
  saveConfigs();
}

int LayerFlowerSale::slotCount(int offer) { return offer < 2 ? 2 : 3; }

int LayerFlowerSale::getChoice(int offer, int slot) {
  if (!validOffer(offer) || slot < 0 || slot >= kMaxSlots) return kNoChoice;
  const int value = loadedConfigs()[static_cast<std::size_t>(offer * 3 + slot)];
  // The limit depends on the offer: a stored 3 is a choice for offer 2, but reads as none for
  // offers 0 and 1, whose options end at 2.
  return value >= 0 && value < optionCount(offer) ? value : kNoChoice;
}

void LayerFlowerSale::setChoice(int offer, int slot, int value) {
  if (!validOffer(offer) || slot < 0 || slot >= kMaxSlots) return;
  // The value is stored unchecked; getChoice filters it when it is read.
  loadedConfigs()[static_cast<std::size_t>(offer * 3 + slot)] = value;
  saveConfigs();
}

int LayerFlowerSale::getBoughtCount(int offer) {
  if (!validOffer(offer)) return 0;
  // Only the returned value is limited. addBoughtCount sets no upper bound on the entry, so a
  // stored 3 is reported as 2.
  return std::clamp(loadedConfigs()[static_cast<std::size_t>(kBoughtEntry + offer)], 0, kMaxBought);
}

void LayerFlowerSale::addBoughtCount(int offer) {
  if (!validOffer(offer)) return;
  loadedConfigs()[static_cast<std::size_t>(kBoughtEntry + offer)] += 1;
  saveConfigs();
}

ItemStore::Item LayerFlowerSale::optionItem(int offer, int slot, int option) {
  // An unset choice arrives here as option -1 and yields no item, so callers can pass the result
  // of getChoice straight in and then test for kNoItem.
  if (!validSlot(offer, slot) || option < 0 || option >= optionCount(offer)) return {};
  const std::size_t i = tableIndex(offer, slot, option);
  return {selectItems[i], selectItemsCounts[i]};
}

ItemStore::Item LayerFlowerSale::getSlotReward(int offer, int slot) {
  if (!validOffer(offer)) return {};
  if (slot == 0) return {kCoinsItem, rewardCoins[static_cast<std::size_t>(offer)]};
  // Reward slots run one ahead of choice slots because the coins take slot 0. For offer 0, reward
  // slot 1 with option 2 chosen reads table place 2, item 15 × 5.
  return optionItem(offer, slot - 1, getChoice(offer, slot - 1));
}

LayerFlowerSale* LayerFlowerSale::create() { return engine::createAutoreleased<LayerFlowerSale>(); }

LayerFlowerSale::~LayerFlowerSale() = default;

bool LayerFlowerSale::init() {
  if (!engine::Layer::init()) return false;
  root = openPopup(this, kSlotLayout, timeline);
  if (timeline) timeline->play(0, kOpenLastFrame, false);
  engine::Node* content = childBySlot(root.get(), kSlotContent);
  showSaleTitle(content, kCsv, kRowTitle);
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  bindPopupButton(content, kSlotClose, kTagClose, handler);

  engine::Node* list = childBySlot(content, kSlotOffers);
  const std::string offerPrefix = getNameById(kSlotOfferPrefix);
  const std::string slotPrefix = getNameById(kSlotSlotPrefix);
  for (int o = 0; o < kOffers; ++o) {
    const auto oi = static_cast<std::size_t>(o);
    engine::Node* panel = list ? list->getChildByName(offerPrefix + std::to_string(o)) : nullptr;
    // The arrays keep null for a panel that was not found, which is why refresh and tick test each
    // pointer before using it.
    if (!panel) continue;
    setFittedText(dynamic_cast<engine::ui::Text*>(childBySlot(childBySlot(panel, kSlotCaptionBox), kSlotCaption)),
                  CsvText::getString(kCsv, kRowCaption));
    // Buy tags are the offer number plus one, since 0 belongs to the close button; onTouch takes
    // the one off again.
    buyButtons[oi] = bindPopupButton(panel, kSlotBuy, o + 1, handler);
    boughtLabels[oi] = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotBought));
    setFittedText(dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotLimit)), CsvText::getString(kCsv, kRowLimit));
    for (int s = 0; s < kMaxSlots; ++s) {
      engine::Node* slot = panel->getChildByName(slotPrefix + std::to_string(s));
      slotNodes[oi][static_cast<std::size_t>(s)] = slot;
      if (slot)
        slotButtons[oi][static_cast<std::size_t>(s)] =
            bindPopupButton(slot, kSlotSlotButton, kTagFirstSlot + 3 * o + s, handler);
    }
  }
  setFittedText(dynamic_cast<engine::ui::Text*>(childBySlot(content, kSlotDesc)), CsvText::getString(kCsv, kRowDesc));

  countDown = NodeCountDown::create();
  countDown->bindNode(childBySlot(content, kSlotCountDown), this, kCountDownFile);
  // Fills in the time at once, so the countdown does not wait for the first tick.
  countDown->showSeconds(getSecondsLeft());
  schedule(&LayerFlowerSale::tick, kTickSeconds);

  refresh();
  autoOpenPicker();
  return true;
}

// Used for the first drawing and again by the picker after a choice. It can be repeated freely,
// because the old icon is taken off before a new one is added.
void LayerFlowerSale::refresh() {
  const bool running = getSecondsLeft() >= 1;
  for (int o = 0; o < kOffers; ++o) {
    const auto oi = static_cast<std::size_t>(o);
    if (buyButtons[oi])
      buyButtons[oi]->setEnabled(running && loadedConfigs()[static_cast<std::size_t>(kBoughtEntry + o)] < kMaxBought);
    for (int s = 0; s < kMaxSlots; ++s) {
      engine::Node* slot = slotNodes[oi][static_cast<std::size_t>(s)];
      if (!slot) continue;
      if (engine::Node* old = slot->getChildByName("content")) old->removeFromParent();
      const ItemStore::Item item = optionItem(o, s, getChoice(o, s));
      // A slot without a valid choice stays empty, its old icon already removed.
      if (item.id == ItemStore::kNoItem) continue;
      engine::Node* icon = ItemStore::createItemIcon(item.id, item.count, kIconLabelRaise, true);
      if (!icon) continue;
      const engine::Size& size = slot->getContentSize();
      icon->setPosition(size.width / 2, size.height / 2);
      icon->setScale(kIconScale);
      slot->addChild(icon, 0, "content");
    }
    setFittedText(boughtLabels[oi], std::to_string(getBoughtCount(o)) + "/2");
  }
}

void LayerFlowerSale::tick(float) {
  // tick only switches buttons off. refresh tests the time as well, so a choice made after the end
  // does not switch them on again.
  const int left = getSecondsLeft();
  if (countDown) countDown->showSeconds(left);
  // A popup left open past the end sells nothing more.
  if (left < 1)
    for (engine::ui::Widget* buy : buyButtons)
      if (buy) buy->setEnabled(false);
}

void LayerFlowerSale::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button) return;
  const int tag = button->getTag();
  if (tag == kTagClose) {
    closing_ = true;
    closeSalePopup(this, timeline.get(), kCloseFirstFrame, kCloseLastFrame);
    return;
  }
  if (tag >= 1 && tag <= kOffers) {
    const int o = tag - 1;
    playSound("bd_she_profile", false);
    // Looks for the first slot without a choice. If offer 2 has only slot 0 chosen, buy opens the
    // picker for slot 1, and the player has to press buy again once all three are set.
    for (int s = 0; s < slotCount(o); ++s) {
      if (getChoice(o, s) >= 0) continue;
      openOptionPicker(slotNodes[static_cast<std::size_t>(o)][static_cast<std::size_t>(s)], o, s);
      return;
    }
    // Offers 0 to 2 send messages 84 to 86. The bought count is not raised here; the press only
    // asks for the purchase.
    sendMessageToJava(kFirstBuyMessage + o);
    return;
  }
  if (tag >= kTagFirstSlot && tag < kTagFirstSlot + kOffers * kMaxSlots) {
    // Undoes the numbering from init: tag 12 gives h = 7, which is offer 7 / 3 = 2 and slot 7 % 3
    // = 1.
    const int h = tag - kTagFirstSlot;
    playSound("bd_she_profile", false);
    openOptionPicker(slotNodes[static_cast<std::size_t>(h / 3)][static_cast<std::size_t>(h % 3)], h / 3, h % 3);
  }
}

void LayerFlowerSale::openOptionPicker(engine::Node* slotNode, int offer, int slot) {
  // The delivery of a bought offer reads its choices: they stay as they are until it lands.
  if (isPending(offer)) {
    ENGINE_LOG_INFO("flower sale: offer %d is being bought, its choices stay", offer);
    return;
  }
  if (!slotNode || !getParent()) return;
  // The picker's init reads these three statics, so they must be set before create. The position
  // is in world space because the picker is a separate layer that converts it into its own.
  LayerFlowerSaleSelect::index = offer;
  LayerFlowerSaleSelect::subIndex = slot;
  LayerFlowerSaleSelect::pos = slotNode->convertToWorldSpace(slotNode->getAnchorPointInPoints());
  if (LayerFlowerSaleSelect* picker = LayerFlowerSaleSelect::create())
    getParent()->addChild(picker, 0, "LayerFlowerSaleSelect");
}

// Looks at the choices of all offers, so one choice anywhere is enough to keep the picker from
// opening by itself.
void LayerFlowerSale::autoOpenPicker() {
  for (int i = 0; i < kChoiceEntries; ++i)
    if (loadedConfigs()[static_cast<std::size_t>(i)] >= 0) return;
  runAction(engine::Sequence::create(engine::DelayTime::create(kAutoPickerDelay),
                                     engine::CallFunc::create([this] { openOptionPicker(slotNodes[0][0], 0, 0); })));
}
