/*
 * Shows what the roll paid and, at the claim, plays how it arrives. init copies
 * LayerJigsaw::rolledReward, so the popup must be made after the roll has stored it. claim then
 * either lets the jigsaw screen bring in the piece or flies the item, and lets go of the held
 * coins. A third of a second later the 3D die comes back, or the dice shop opens if no dice are
 * left, and the popup removes itself.
 */
#include "game/events/timed/layer_jigsaw_reward.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_jigsaw_dice_shop.h"
#include "game/home/coin_counter_target.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotLayout = 1985;
constexpr int kSlotPanel = 288;
constexpr int kSlotTitle = 395;
constexpr int kSlotDesc = 439;
constexpr int kSlotClaim = 436;
constexpr int kSlotIconHolder = 932;
constexpr int kSlotScreen = 1996;
constexpr int kSlotDiceShop = 1997;
constexpr int kTitleRow = 9;
constexpr int kClaimRow = 10;
constexpr int kDescRow = 11;
constexpr int kOpenLastFrame = 35;
constexpr float kFlightScale = 0.6f;
constexpr float kPostDelay = 0.33333334f;
constexpr const char* kCsvFile = "painter_flower_sale.csv";

void setRowText(engine::Node* parent, int slot, int row) {
  if (auto* text = dynamic_cast<engine::ui::Text*>(childBySlot(parent, slot)))
    setFittedText(text, CsvText::getString(kCsvFile, row));
}

}  // namespace

LayerJigsawReward* LayerJigsawReward::create() { return engine::createAutoreleased<LayerJigsawReward>(); }

LayerJigsawReward::~LayerJigsawReward() {
  if (claim_) claim_->addTouchEventListener(nullptr);
}

bool LayerJigsawReward::init() {
  if (!engine::Layer::init()) return false;
  engine::Node* root = openPopup(this, kSlotLayout, timeline_);
  // Must follow openPopup, which supplies timeline_; this sets the opening range to frames 0 to
  // 35.
  if (timeline_) timeline_->play(0, kOpenLastFrame, false);
  engine::Node* panel = childBySlot(root, kSlotPanel);
  setRowText(panel, kSlotTitle, kTitleRow);
  setRowText(panel, kSlotDesc, kDescRow);
  claim_ = bindPopupButton(panel, kSlotClaim, 0,
                           [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  if (claim_)
    if (auto* text = dynamic_cast<engine::ui::Text*>(claim_->getChildByName("Text")))
      setFittedText(text, CsvText::getString(kCsvFile, kClaimRow));
  // A piece face with the picture complete paid as the coin face does, and its die shows so.
  reward_ = LayerJigsaw::rolledReward;
  // Without this, a piece roll on a finished picture would leave rewardIndex at the piece face
  // while the popup shows coins.
  if (reward_.item == ItemStore::kCoins) LayerJigsaw::rewardIndex = 1;
  if (engine::Node* holder = childBySlot(panel, kSlotIconHolder)) {
    icon_ = ItemStore::createRewardIcon(reward_.item, reward_.count, 0, true, true);
    if (icon_) holder->addChild(icon_.get());
  }
  return true;
}

// Takes ownership until the claim; if the popup goes unclaimed, its destruction releases the
// coins.
void LayerJigsawReward::holdCoins(std::unique_ptr<HeldCoins> coins) { coins_ = std::move(coins); }

void LayerJigsawReward::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button || button->getTag() != 0) return;
  // Set before claim, so a second tap cannot bring the piece in twice or start another flight and
  // another shop.
  closing_ = true;
  claim();
}

// Plays the reward according to its item. Without a parent there is nowhere to show a piece or a
// flight, but the held coins are still released and the closing steps are still queued.
void LayerJigsawReward::claim() {
  engine::Node* parent = getParent();
  // The roll stored the reward; the claim only shows it.
  if (reward_.item == LayerJigsaw::kPieceItem) {
    // The piece comes in on the jigsaw screen beside this popup; without one it is only stored.
    auto* screen = parent ? dynamic_cast<LayerJigsaw*>(parent->getChildByName(getNameById(kSlotScreen))) : nullptr;
    // openRandomPiece also shows the chest the piece reached, so nothing more is played here for a
    // piece.
    if (screen)
      screen->openRandomPiece();
    else
      ENGINE_LOG_INFO("jigsaw: no screen to show the piece on");
  } else if (parent) {
    playSound("bd_bea_restless", false);
    // Starts from the icon's place in world coordinates, read before the closing frames begin. If
    // no icon could be made, the flight starts at 360, 640.
    const engine::Vec2 from = icon_ ? icon_->convertToWorldSpaceAR(engine::Vec2::ZERO) : engine::Vec2(360, 640);
    ItemStore::showItemFlight(reward_.item, parent, from, coinCounterTarget(parent), reward_.count, kFlightScale);
  }
  // Coins held since the roll reach the counters as the claim flies them.
  coins_.reset();
  // The same closing range as closeJigsawPopup uses by default, followed by the same delay, but
  // with the dice check between showing the die and removing the popup.
  if (timeline_) timeline_->play(80, 100, false);
  playSound("bd_bla_object", false);
  // The sequence runs on this popup, so RemoveSelf must come last: the callback still needs the
  // popup's parent.
  runAction(engine::Sequence::create(engine::DelayTime::create(kPostDelay), engine::CallFunc::create([this] {
                                       LayerJigsaw::showDice3d();
                                       engine::Node* owner = getParent();
                                       // The roll took its die before this popup opened, so the
                                       // count is already final. A roll made with 1 die finds 0
                                       // here and goes on to the shop; one made with 3 finds 2 and
                                       // stops with the 3D die showing.
                                       if (!owner || LayerJigsaw::getDice() != 0) return;
                                       // The last die is spent: the shop offers more.
                                       LayerJigsaw::showDice2d();
                                       // The shop is added to the parent, not to this popup, so it
                                       // survives the removal that follows. Its own close brings
                                       // the 3D die back.
                                       if (LayerJigsawDiceShop* shop = LayerJigsawDiceShop::create())
                                         owner->addChild(shop, 0, getNameById(kSlotDiceShop));
                                     }),
                                     engine::RemoveSelf::create()));
}
