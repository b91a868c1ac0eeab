// The sale offer popups: the table of the five kinds, building, the buy and close buttons.
#include "game/shop/layer_sales_offer.h"

#include <array>
#include <initializer_list>
#include <vector>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/java_bridge.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/play/popup_layout.h"
#include "game/shop/shop_popup.h"

namespace {

constexpr int kSlotPanelHolder = 288;
constexpr int kSlotPanel = 289;
constexpr int kSlotClose = 290;
constexpr int kSlotTitleText = 395;
constexpr int kSlotFirstOfferName = 2965;
constexpr int kMessageOfProduct = 50;
constexpr const char* kCsvFile = "painter_sales.csv";
constexpr const char* kOpenSound = "bd_ime_overhead";
constexpr const char* kBuySound = "bd_she_profile";
constexpr float kFramesPerSecond = 60;

// A text row of the csv table in the node at a slot path from the layout
// root; lines 0 fits it in its box, more breaks it into that many lines first.
struct OfferText {
  // Name-table slots, one per level, walked down from the layout root.
  std::vector<int> path;
  int row;
  int lines;
};

// One row of the table below, filled by position, so a new field has to be added to all five rows
// at the same place. The frame numbers refer to the row's own layout.
struct OfferKind {
  const char* typeName;
  int layoutSlot;
  int openLastFrame;
  // The opening ends in a loop of these frames (0, 0: it holds its last frame).
  int loopFirstFrame;
  int loopLastFrame;
  int closeFirstFrame;
  int closeLastFrame;
  std::vector<int> buyPath;
  // The node holding the title picture and text.
  std::vector<int> titlePath;
  int titleRow;
  // The title switches by language only where the layout has the picture.
  bool titleNeedsPicture;
  std::vector<OfferText> texts;
  int product;
};

const std::vector<int> kPanel{kSlotPanelHolder, kSlotPanel};

// Copies kPanel and appends the slots: inPanel({3305, 613}) gives 288, 289, 3305, 613.
std::vector<int> inPanel(std::initializer_list<int> slots) {
  std::vector<int> path = kPanel;
  path.insert(path.end(), slots);
  return path;
}

// The index of a row is its sale kind, so the order must not change. The table is built on the
// first call because its rows copy kPanel, which is itself filled at run time. Kind 4 is the one
// with a loop: it opens over frames 0 to 355, repeats 115 to 355 and closes over 355 to 375.
const std::array<OfferKind, SalesOfferManager::kKinds>& offerKinds() {
  static const std::array<OfferKind, SalesOfferManager::kKinds> kinds{{
      {"LayerSalesOfferType0",
       3293,
       65,
       0,
       0,
       100,
       120,
       inPanel({436}),
       inPanel({3071}),
       0,
       false,
       {{inPanel({439}), 2, 2}, {inPanel({3305, 613}), 1, 0}},
       17},
      {"LayerSalesOfferType1",
       430,
       20,
       0,
       0,
       80,
       100,
       inPanel({436}),
       kPanel,
       5,
       true,
       {{inPanel({439}), 6, 2}, {inPanel({440}), 7, 0}},
       16},
      {"LayerSalesOfferType2", 2488, 20, 0, 0, 80, 100, inPanel({436}), kPanel, 8, false, {{inPanel({613}), 1, 0}}, 15},
      {"LayerSalesOfferType3",
       1015,
       20,
       0,
       0,
       80,
       100,
       inPanel({436}),
       kPanel,
       11,
       true,
       {{inPanel({439}), 12, 1}, {inPanel({440}), 7, 0}},
       14},
      {"LayerSalesOfferType4",
       601,
       355,
       115,
       355,
       355,
       375,
       {kSlotPanelHolder, 96, 608},
       kPanel,
       9,
       false,
       {{inPanel({439}), 10, 1}, {{kSlotPanelHolder, 612, 613}, 1, 0}},
       13},
  }};
  return kinds;
}

// The index is not checked, and a negative kind would become a huge one after the cast. openOn and
// init test validKind before they get here; another caller has to do the same.
const OfferKind& offerKind(ESalesType kind) { return offerKinds()[static_cast<std::size_t>(kind)]; }

bool validKind(ESalesType kind) { return kind >= 0 && kind < SalesOfferManager::kKinds; }

}  // namespace

const char* LayerSalesOffer::getTypeName() const { return offerKind(kind_).typeName; }

std::string LayerSalesOffer::nodeName(ESalesType kind) { return getNameById(kSlotFirstOfferName + kind); }

// Products run down as kinds go up: kind 0 has product 17 and sends 67, kind 4 has product 13 and
// sends 63.
int LayerSalesOffer::buyMessage(ESalesType kind) { return offerKind(kind).product + kMessageOfProduct; }

LayerSalesOffer* LayerSalesOffer::openOn(engine::Node* scene, ESalesType kind) {
  if (!scene || !validKind(kind)) return nullptr;
  const std::string name = nodeName(kind);
  // The node name is the only mark that a popup of this kind is open, so this lookup and the
  // addChild below must use the same name. Popups of different kinds have different names and do
  // not block each other.
  if (scene->getChildByName(name)) return nullptr;
  LayerSalesOffer* popup = nullptr;
  switch (kind) {
    case 0: popup = LayerSalesOfferType0::create(); break;
    case 1: popup = LayerSalesOfferType1::create(); break;
    case 2: popup = LayerSalesOfferType2::create(); break;
    case 3: popup = LayerSalesOfferType3::create(); break;
    // Only kind 4 gets here, as validKind has already turned away everything outside 0 to 4.
    default: popup = LayerSalesOfferType4::create(); break;
  }
  if (popup) scene->addChild(popup, 0, name);
  return popup;
}

bool LayerSalesOffer::init() {
  if (!engine::Layer::init() || !validKind(kind_)) return false;
  const OfferKind& offer = offerKind(kind_);
  root_ = openShopPopup(this, offer.layoutSlot, kOpenSound, timeline_);
  if (!root_) return true;
  if (timeline_) timeline_->play(0, offer.openLastFrame, false);
  // A last loop frame of 0 means no loop. For kind 4 the loop is started after 355 / 60, about
  // 5.92 s, when the opening has reached its last frame; starting it sooner would cut the opening
  // off.
  if (offer.loopLastFrame > 0) {
    runAction(
        engine::Sequence::create(engine::DelayTime::create(static_cast<float>(offer.openLastFrame) / kFramesPerSecond),
                                 engine::CallFunc::create([this] { startLoop(); })));
  }
  engine::Node* panel = nodeAtSlots(root_.get(), kPanel);
  // Both buttons share this handler, and onButtonTouch tells them apart by tag alone, so each
  // button needs its tag set here.
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); };
  bindPopupButton(panel, kSlotClose, kTagClose, handler);
  // The buy button is not always in the panel (kind 4 has it under 288, 96, 608), so it is looked
  // up from the root. A node that is missing or is no widget gives null, and the popup opens
  // without a buy button.
  if (auto* buy = dynamic_cast<engine::ui::Widget*>(nodeAtSlots(root_.get(), offer.buyPath))) {
    buy->setTag(kTagBuy);
    buy->addTouchEventListener(handler);
  }
  // For kind 0 the title has a holder of its own; for the others the panel itself is the holder.
  engine::Node* titleHolder = nodeAtSlots(root_.get(), offer.titlePath);
  if (titleHolder) setCsvRowText(childBySlot(titleHolder, kSlotTitleText), kCsvFile, offer.titleRow);
  showTitleByLanguage(titleHolder, offer.titleNeedsPicture);
  for (const OfferText& text : offer.texts)
    setCsvRowText(nodeAtSlots(root_.get(), text.path), kCsvFile, text.row, text.lines);
  return true;
}

void LayerSalesOffer::startLoop() {
  const OfferKind& offer = offerKind(kind_);
  if (timeline_) timeline_->play(offer.loopFirstFrame, offer.loopLastFrame, true);
}

void LayerSalesOffer::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // showButtonPress is called first, so the button still shows its press look while the popup is
  // closing, but nothing else happens then.
  if (!showButtonPress(sender, type) || closing_) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button) return;
  // Buying neither closes the popup nor sets closing_, so the close button goes on working while
  // the purchase is under way. Any tag other than kTagBuy closes.
  if (button->getTag() == kTagBuy) {
    playSound(kBuySound, false);
    sendMessageToJava(buyMessage(kind_));
    return;
  }
  close();
}

void LayerSalesOffer::close() {
  // One close per popup; the intro's pending loop would restart the frames
  // under the closing ones, so it stops here.
  closing_ = true;
  // This has to come before closeShopPopup: called after it, it would also stop any action started
  // on this layer for the closing.
  stopAllActions();
  const OfferKind& offer = offerKind(kind_);
  closeShopPopup(this, timeline_.get(), offer.closeFirstFrame, offer.closeLastFrame, true);
}
