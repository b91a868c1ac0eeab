/*
 * Builds the treasure express's help popup and purchase-done popup and closes them again. Both
 * init methods go through openLayout for the sound, the layout, the opening frames and the
 * backdrop, then bind one button and fill in the texts. A tap on that button sets closing_, plays
 * the closing frames and queues the removal. The purchase-done popup's init also adds the rewards
 * to the ItemStore, so it must run once per purchase.
 */
#include "game/shop/treasure_express_popups.h"

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/item_store.h"
#include "game/play/popup_layout.h"
#include "game/shop/layer_treasure_express_sale.h"

namespace {

constexpr int kSlotHelpLayout = 2359;
constexpr int kSlotCompleteLayout = 2349;
constexpr int kSlotContent = 288;
constexpr int kSlotPanel = 289;
constexpr int kSlotBackdrop = 286;
constexpr int kSlotClose = 290;
constexpr int kSlotOk = 436;
constexpr int kSlotHelpTitlePicture = 758;
constexpr int kSlotTitlePicture = 300;
constexpr int kSlotTitleText = 395;
constexpr int kSlotHelpTexts[] = {760, 761, 762};
constexpr int kSlotCompleteText = 439;
constexpr int kHelpFirstRow = 6;
constexpr int kHelpTitleRow = 5;
constexpr int kCompleteTitleRow = 13;
constexpr int kCompleteTextRow = 10;
constexpr int kOkTextId = 3;

constexpr int kHelpOpenLastFrame = 108;
constexpr int kHelpCloseFirstFrame = 120;
constexpr int kHelpCloseLastFrame = 140;
constexpr std::uint8_t kHelpDimAlpha = 250;
// Doubles as the darkness openLayout takes the shared backdrop to have already. With another value
// here the purchase-done popup would still skip the replacement and keep the shared dimming.
constexpr std::uint8_t kCompleteDimAlpha = 200;
constexpr int kCompleteOpenLastFrame = 20;
constexpr int kCompleteCloseFirstFrame = 80;
constexpr int kCompleteCloseLastFrame = 100;
// Both closing ranges span 20 frames (120 to 140 and 80 to 100), which last this long at 60 frames
// a second. A longer range needs a longer delay, or the popup goes before its closing frames end.
constexpr float kRemoveDelay = 0.3333f;
constexpr float kIconScale = 0.6f;
constexpr float kFirstIconX = 113;
constexpr float kIconStep = 108;
constexpr float kIconY = 238;
constexpr int kIconLift = 5;
// The sale popup is looked up by this slot's name, the same 2358 under which TreasureExpressIcon
// adds it; the two must change together.
constexpr int kSaleSlot = 2358;
constexpr const char* kText = "Text";

// Null also when the node found is not a text widget, so callers check before use.
engine::ui::Text* textAt(engine::Node* parent, int slot) {
  return dynamic_cast<engine::ui::Text*>(childBySlot(parent, slot));
}
std::string row(int n) { return CsvText::getString(kTreasureExpressTexts, n); }

// The layout with its backdrop of the given darkness, its timeline playing the opening frames.
engine::Node* openLayout(engine::Node* popup, int slot, std::uint8_t dim, int openLast,
                         engine::RefPtr<engine::Timeline>& timeline) {
  playSound("bd_ime_overhead", false);
  engine::Timeline* opened = nullptr;
  engine::Node* root = addPopupLayout(popup, getNameById(slot), &opened);
  // The out parameter is the popup's own member, which keeps the timeline for the closing frames
  // that onTouch plays later.
  timeline = opened;
  if (!root) return nullptr;
  if (timeline) timeline->play(0, openLast, false);
  // The shared backdrop is dimmed at 200; a darker one is laid again.
  engine::Node* backdrop = childBySlot(root, kSlotBackdrop);
  if (backdrop && dim != kCompleteDimAlpha) {
    // The old dimming has to go first, because translucent layers add up: 250 alone lets about 2
    // percent of the picture through, but 250 over 200 only about 0.4 percent.
    backdrop->removeAllChildren();
    const engine::Size& size = backdrop->getContentSize();
    backdrop->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, dim), size.width, size.height));
  }
  return root;
}

// Picture and text take turns by language. The text is filled in even while it is hidden, so its
// row must exist for language 0 too.
void setTitle(engine::Node* parent, int pictureSlot, int lines, int textRow) {
  const bool picture = getLanguage() == 0;
  if (engine::Node* title = childBySlot(parent, pictureSlot)) title->setVisible(picture);
  if (engine::ui::Text* title = textAt(parent, kSlotTitleText)) {
    title->setVisible(!picture);
    setFittedTextLines(title, row(textRow), lines);
  }
}

}  // namespace

LayerSaleTreasureExpressHelp* LayerSaleTreasureExpressHelp::create() {
  return engine::createAutoreleased<LayerSaleTreasureExpressHelp>();
}

bool LayerSaleTreasureExpressHelp::init() {
  if (!engine::Layer::init()) return false;
  engine::Node* root = openLayout(this, kSlotHelpLayout, kHelpDimAlpha, kHelpOpenLastFrame, timeline_);
  engine::Node* content = childBySlot(root, kSlotContent);
  close_ = bindPopupButton(content, kSlotClose, 0,
                           [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  // Rows 6, 7 and 8 go into slots 760, 761 and 762 in that order, so the three help rows must stay
  // next to each other in the text table.
  for (int i = 0; i < 3; ++i)
    if (engine::ui::Text* text = textAt(content, kSlotHelpTexts[i]))
      setFittedTextLines(text, row(kHelpFirstRow + i), 3);
  setTitle(content, kSlotHelpTitlePicture, 1, kHelpTitleRow);
  return true;
}

void LayerSaleTreasureExpressHelp::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // The press is handled first, so the button still reacts while the popup closes; closing_ then
  // keeps a second tap from queuing another removal.
  if (!showButtonPress(sender, type) || closing_) return;
  closing_ = true;
  if (timeline_) timeline_->play(kHelpCloseFirstFrame, kHelpCloseLastFrame, false);
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
  playSound("bd_bla_object", false);
}

LayerSaleTreasureExpressComplete* LayerSaleTreasureExpressComplete::create() {
  return engine::createAutoreleased<LayerSaleTreasureExpressComplete>();
}

bool LayerSaleTreasureExpressComplete::init() {
  if (!engine::Layer::init()) return false;
  engine::Node* root = openLayout(this, kSlotCompleteLayout, kCompleteDimAlpha, kCompleteOpenLastFrame, timeline_);
  engine::Node* panel = childBySlot(childBySlot(root, kSlotContent), kSlotPanel);
  ok_ = bindPopupButton(panel, kSlotOk, 0,
                        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  if (ok_)
    if (auto* caption = ok_->getChildByName<engine::ui::Text>(kText)) setLocalizedText(caption, kOkTextId);
  setTitle(panel, kSlotTitlePicture, 1, kCompleteTitleRow);
  if (engine::ui::Text* text = textAt(panel, kSlotCompleteText)) setFittedTextLines(text, row(kCompleteTextRow), 2);

  // The bought board is paid here, once; a stored cell off the board is skipped.
  for (int k = 0; k < LayerTreasureExpressSale::kSlots; ++k) {
    const int cell = LayerTreasureExpressSale::getRevealedCell(k);
    if (cell < 0) {
      ENGINE_LOG_WARN("treasure express: reveal %d holds no cell of the board; nothing paid for it", k);
      continue;
    }
    // The check above keeps negative cells away from this cast, which would turn -1 into the
    // largest size_t.
    const GameItem item = LayerTreasureExpressSale::rewardItems[static_cast<std::size_t>(cell)];
    const int amount = LayerTreasureExpressSale::getCellCount(cell);
    // Paid and counted before the panel is looked at, so a missing panel costs the icons but not
    // the items.
    ItemStore::addItem(item, amount);
    ++shown_;
    if (!panel) continue;
    if (engine::Node* icon = ItemStore::createItemIcon(item, amount, kIconLift, true)) {
      icon->setScale(kIconScale);
      // The place follows the reveal's number, not the count of icons so far: reveals 0 to 3 stand
      // at x 113, 221, 329 and 437, and a skipped reveal leaves its gap.
      icon->setPosition(kFirstIconX + kIconStep * static_cast<float>(k), kIconY);
      panel->addChild(icon);
    }
  }
  return true;
}

void LayerSaleTreasureExpressComplete::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button || button->getTag() != 0) return;
  closing_ = true;
  if (timeline_) timeline_->play(kCompleteCloseFirstFrame, kCompleteCloseLastFrame, false);
  // The callback comes before RemoveSelf because it reaches the sale through getParent, which
  // gives nothing once the popup has left the tree. The sale is looked up only at that moment, not
  // held from the tap, since it may have closed during the delay.
  runAction(engine::Sequence::create(
      engine::DelayTime::create(kRemoveDelay), engine::CallFunc::create([this] {
        engine::Node* parent = getParent();
        auto* sale = parent ? parent->getChildByName<LayerTreasureExpressSale>(getNameById(kSaleSlot)) : nullptr;
        if (sale) sale->slideInNewBoard();
      }),
      engine::RemoveSelf::create()));
  playSound("bd_bla_object", false);
}
