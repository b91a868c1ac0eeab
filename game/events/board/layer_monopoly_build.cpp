// The twelve-building board's town: the cash board over the next lot, the
// purchase of a building with its construction, and the completion popup
// that pays the town's reward and starts the board again.
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_look.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_spawn.h"
#include "engine/actions/action_transform.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/csv_text.h"
#include "game/core/layer_message_popup.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/node_actions.h"
#include "game/core/node_effects.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/board/layer_monopoly.h"
#include "game/events/board/layer_monopoly_items.h"
#include "game/events/board/monopoly_nodes.h"
#include "game/home/coin_counter_target.h"
#include "game/home/item_coins.h"
#include "game/play/play_nodes.h"

namespace {

// Runs the town around one stored number, the count of finished buildings, which picks the lot to
// build on next and tells when the town is complete. The cash board is rebuilt over that lot. A
// purchase stores its whole outcome first and then plays construction, building and items popup as
// timed steps. A claim goes through only with the completion popup up and a full count, and it
// resets the event. Several members are plain pointers into node trees, so they are cleared when
// those trees are taken down.
constexpr int kSlotCashBoardName = 2104;
constexpr int kSlotCashBoard = 2105;
constexpr int kSlotSparkle = 2112;
constexpr int kSlotConstruction = 2115;
constexpr int kSlotCompletionName = 2117;
constexpr int kSlotCompletion = 2137;
constexpr const char* kConstructionName = "nodeBuilding";
constexpr const char* kSparkleSkeleton = "att_online/att_more/dq_doily_beenies";
constexpr int kTextCashBoard = 304;
constexpr int kTextCompletionTitle = 312;
constexpr int kTextCompletionBody = 313;
constexpr int kTextClaim = 248;
constexpr int kTextDoneTitle = 303;
constexpr int kTextDoneBody = 305;
constexpr int kTextDoneButton = 302;
constexpr const char* kDoneLayout = "wrong/yipp_mangled.csb";
constexpr float kCashBoardRise = 20;
const engine::Vec2 kSparkleAt(0, 139);
const engine::Color4B kCostShort(255, 0, 0, 255);
const engine::Color4B kCostPaid(194, 114, 218, 255);

// The three delays add up: construction starts at 0.25 s, the building takes its place at 2.0833 s
// and the items popup opens at 3.9166 s.
constexpr float kConstructionDelay = 0.25f;
constexpr float kBuildingDelay = 1.8333f;
constexpr float kItemsDelay = 1.8333f;
constexpr int kConstructionFrames = 210;
constexpr float kBuildingFade = 0.5f;
constexpr int kCompletionOpenLast = 40;
constexpr float kClaimDelay = 1.0f / 3.0f;
constexpr int kClaimZ = 5;
constexpr int kDoneZ = 10;

void setCostColour(engine::ui::Text* cost, const engine::Color4B& colour) {
  if (!cost) return;
  cost->setTextColor(colour);
}

}  // namespace

// Starts by taking the old cash board down, so it can be called again whenever the cash or the
// finish count has changed. With every building standing, or without a town, it leaves no cash
// board.
void LayerMonopoly::buildCashBoard() {
  if (cashBoard) cashBoard->removeFromParent();
  cashBoard = nullptr;
  cashBoardTimeline = nullptr;
  // These led into the tree just removed, so they are cleared before the early returns can leave
  // them behind.
  sparkle = nullptr;
  buyButton = nullptr;
  const int k = getFinishCount();
  if (k >= kBuildings || !town) return;
  // The finish count doubles as the index of the next lot: with 4 buildings standing, lots[4]
  // keeps its children and the other lots are emptied.
  for (int i = 0; i < kBuildings; ++i)
    if (engine::Node* lot = lots[static_cast<std::size_t>(i)]; lot && i != k) lot->removeAllChildren();
  const std::string file = getNameById(kSlotCashBoard);
  cashBoard = engine::LayoutReader::createNode(file);
  if (!cashBoard) {
    ENGINE_LOG_ERROR("monopoly: no layout %s", file.c_str());
    return;
  }
  town->addChild(cashBoard.get(), 1, getNameById(kSlotCashBoardName));
  if (engine::Node* lot = lots[static_cast<std::size_t>(k)]; lot && lot->getParent()) {
    // The lot's position is in its parent's space while the board hangs on the town, so the point
    // goes through world space. A lot at (100, 300) in town space puts the board at (100, 320).
    const engine::Vec2 at = town->convertToNodeSpace(lot->getParent()->convertToWorldSpace(lot->getPosition()));
    cashBoard->setPosition(at + engine::Vec2(0, kCashBoardRise));
  }
  cashBoardTimeline = engine::LayoutReader::createTimeline(file);
  if (cashBoardTimeline) {
    cashBoardTimeline->runOn(cashBoard.get());
    cashBoardTimeline->gotoFrameAndPause(0);
  }
  setLocalizedText(findMonopolyText(cashBoard.get(), "Text_title"), kTextCashBoard);
  const int cost = nextBuildCost();
  engine::ui::Text* costLabel = findMonopolyText(cashBoard.get(), "Text_cost");
  if (costLabel) costLabel->setString(std::to_string(cost));
  buyButton =
      bindMonopolyButton(cashBoard.get(), "Button_buy", 4,
                         [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButton(sender, type); });
  // Cash equal to the cost is enough: at a cost of 50, holding 49 turns the label red and ends
  // here without the shine, while 50 goes on. The button is bound in both cases, so buyBuilding
  // checks the cash itself.
  if (getCashCount() < cost) {
    setCostColour(costLabel, kCostShort);
    return;
  }
  setCostColour(costLabel, kCostPaid);
  if (engine::SkeletonAnimation* shine = createBubbleSkeleton(kSparkleSkeleton)) {
    shine->setPosition(kSparkleAt);
    shine->setAnimation(0, "animation", true);
    cashBoard->addChild(shine, 0, getNameById(kSlotSparkle));
    sparkle = shine;
  }
}

// Returns without effect when the town is full or the cash is short; both are read afresh here
// instead of being taken from how the cash board looks.
void LayerMonopoly::buyBuilding() {
  const int k = getFinishCount();
  const int cost = nextBuildCost();
  if (k >= kBuildings || getCashCount() < cost) return;
  // The cash, the new building and the building's rewards are stored in one
  // step, so that leaving at any point of the construction keeps them all and
  // the items popup only shows them; every button waits for the popup.
  building = true;
  setCashBoardStatus(kStatusClose);
  if (sparkle) sparkle->removeFromParent();
  sparkle = nullptr;
  // Drawn once, ahead of the transaction, so that the rewards stored below are the very ones the
  // popup shows later; a second draw could show another booster.
  const LayerMonopolyItems::Rewards rewards = LayerMonopolyItems::drawRewards();
  engine::KeyValueStore::getInstance()->transaction([&] {
    addCash(-cost);
    setIntSetting(kMonopolyFinishKey, k + 1);
    for (const ItemStore::Item& item : rewards) ItemStore::addItem(item.id, item.count);
  });
  ENGINE_LOG_INFO("monopoly: building %d bought for %d cash", k + 1, cost);
  // The stored count is now k + 1, while k still indexes the lot just bought. For the last
  // building k is 11, and the stored 12 would point past the last lot.
  engine::Node* lot = lots[static_cast<std::size_t>(k)];
  engine::Node* house = buildings[static_cast<std::size_t>(k)];
  runAfter(this, kConstructionDelay, [this, lot, house] {
    playSound("bd_rec_technology", false);
    if (lot) lot->setVisible(false);
    // The effect goes on the lot's parent because the lot itself has just been hidden. Its name is
    // how the next step finds it again.
    if (lot && lot->getParent())
      if (engine::Node* site = playLayoutEffectOnce(lot->getParent(), getNameById(kSlotConstruction),
                                                    lot->getPosition(), kConstructionFrames))
        site->setName(kConstructionName);
    runAfter(this, kBuildingDelay, [lot, house] {
      // Looked up by name instead of captured, so an effect that has already gone is simply not
      // found.
      if (lot && lot->getParent())
        if (engine::Node* site = lot->getParent()->getChildByName(kConstructionName)) site->removeFromParent();
      if (house) {
        house->setVisible(true);
        house->setOpacity(0);
        house->setScale(1);
        // The 0.5 s fade runs beside the stretch and squash, which takes 0.3 + 0.2 + 0.1 + 0.1 =
        // 0.7 s and ends at a scale of exactly 1.
        house->runAction(engine::FadeIn::create(kBuildingFade));
        house->runAction(
            engine::Sequence::create(engine::ScaleTo::create(0.3f, 1, 1.5f), engine::ScaleTo::create(0.2f, 1.1f, 0.8f),
                                     engine::ScaleTo::create(0.1f, 1, 1.05f), engine::ScaleTo::create(0.1f, 1, 1)));
      }
      playSound("bd_aer_eai", false);
    });
  });
  // The items popup opens on the board's parent, so that it comes even when the board went meanwhile.
  engine::Node* parent = getParent();
  if (!parent) parent = this;
  // Holding a reference keeps the board object alive until the delayed step, which still writes to
  // it after it may have left the scene.
  engine::RefPtr<LayerMonopoly> self(this);
  runAfterDelay(parent, engine::CallFunc::create([self, parent, rewards] {
                  // Set before the popup can be pressed: its collect handler reads this flag to
                  // choose where the rewards fly, and clears it on closing.
                  LayerMonopoly::isMonopoly = true;
                  if (LayerMonopolyItems* items = LayerMonopolyItems::create()) {
                    items->showRewards(rewards);
                    parent->addChild(items, kClaimZ);
                  }
                  self->building = false;
                }),
                kConstructionDelay + kBuildingDelay + kItemsDelay);
}

// The child's name is the guard against a second popup: while one is up, a repeated call returns
// before the sound.
void LayerMonopoly::openCompletionPopup() {
  const std::string name = getNameById(kSlotCompletionName);
  if (getChildByName(name)) return;
  playSound("bd_cou_other", false);
  engine::Layer* popup = engine::Layer::create();
  addChild(popup, kClaimZ, name);
  completionPopup = popup;
  engine::Timeline* popupTimeline = nullptr;
  engine::Node* layout = openMonopolyPopup(popup, kSlotCompletion, 200, kCompletionOpenLast, true, &popupTimeline);
  setLocalizedText(findMonopolyText(layout, "Text_title"), kTextCompletionTitle);
  setLocalizedTextLines(findMonopolyText(layout, "Text_desc"), kTextCompletionBody, 2);
  // Language 0 shows the title as a picture, the other languages as text, so exactly one of the
  // two is visible.
  const bool firstLanguage = getLanguage() == 0;
  if (engine::Node* picture = findNamedNode(layout, "Sprite_title")) picture->setVisible(firstLanguage);
  if (engine::Node* title = findNamedNode(layout, "Text_title")) title->setVisible(!firstLanguage);
  claimButton = bindMonopolyButton(layout, "Button_claim", 5,
                                   [this](engine::Ref* s, engine::ui::TouchEventType t) { onButton(s, t); });
  if (claimButton) setLocalizedText(findMonopolyText(claimButton, "Text"), kTextClaim);
  if (layout)
    addParticleEffect(layout, "independent/cd_thr_dump.plist", engine::Vec2(360, 640), engine::Vec2(0.5f, 0.5f), 1);
  // The same sum as claimCompletion pays; change both together or the label and the payout will
  // differ.
  setNodeText(findNamedNode(layout, "Text_reward"), std::to_string(kCompletionCoins + getExtraCoin()));
  completionTimeline = popupTimeline;
  ENGINE_LOG_INFO("monopoly: all %d buildings stand", kBuildings);
}

// The first press disables the claim button, so presses that arrive while the popup is closing
// return early.
void LayerMonopoly::claimCompletion() {
  auto* popup = completionPopup;
  if (!popup || getFinishCount() < kBuildings) return;
  engine::ui::Widget* claim = claimButton;
  if (claim && !claim->isEnabled()) return;
  if (claim) claim->setEnabled(false);
  // Worked out before resetEvent runs, so that the reset cannot change the amount being paid.
  const int coins = kCompletionCoins + getExtraCoin();
  const engine::Vec2 from = claim && claim->getParent() ? claim->getParent()->convertToWorldSpace(claim->getPosition())
                                                        : monopolyCentre(this);
  // The town starts again in the store step that pays it, so the reward is never lost nor paid twice.
  engine::KeyValueStore::getInstance()->transaction([&] {
    resetEvent();
    ItemCoins::addCoinsAndFly(this, from, coinCounterTarget(this), coins);
  });
  ENGINE_LOG_INFO("monopoly: town reward of %d coins claimed, the board starts again", coins);
  if (completionTimeline) completionTimeline->play(262, 284, false);
  // Once the closing frames have had their time, the message goes up and the board's texts,
  // buttons and timelines are brought in line with the reset state, the old popup being removed
  // last.
  runAfter(this, kClaimDelay, [this, popup] {
    if (LayerMessagePopup* done = LayerMessagePopup::create()) {
      addChild(done, kDoneZ);
      done->init(kDoneLayout, kTextDoneTitle, kTextDoneBody, kTextDoneButton, 2);
    }
    refreshTexts();
    setCashBoardStatus(kStatusOpen);
    if (rollNode) rollNode->setVisible(false);
    if (rollTimeline) rollTimeline->gotoFrameAndPause(0);
    if (panelTimeline) panelTimeline->gotoFrameAndPause(0);
    refreshButtons();
    schedule(&LayerMonopoly::tick, 1.0f);
    // Cleared only if the members still refer to this popup, and before its removal, so that they
    // don't point at removed nodes.
    if (completionPopup == popup) {
      completionPopup = nullptr;
      claimButton = nullptr;
      completionTimeline = nullptr;
    }
    popup->removeFromParent();
  });
}
