/*
 * Plays one stage of the pair game. init lays out the screen and deals the cards; taps then fill
 * first and second, and resolvePair sends both cards off or turns them back. busy shuts out card
 * taps from the second card until the result has played, and stays on when the tries run out with
 * cards left. The booster takes the same path with two cards it turns itself, at no cost in tries.
 * Once no card is left, the stage is marked finished and the event screen replaces the board.
 */
#include "game/events/timed/node_magic_pair_board.h"

#include <algorithm>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_look.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/director.h"
#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/node_actions.h"
#include "game/core/button_press.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_magic_pair.h"
#include "game/events/timed/layer_magic_pair_notice.h"
#include "game/events/timed/layer_magic_pair_quit.h"
#include "game/events/timed/layer_magic_pair_shop.h"
#include "game/events/timed/magic_pair_card.h"
#include "game/events/timed/magic_pair_popup.h"
#include "game/events/timed/monkey_run_level_cost.h"
#include "game/home/item_coins.h"

namespace {

constexpr int kSlotLayout = 1777;
constexpr int kSlotBackground = 1117;
constexpr int kSlotWinPanel = 473;
constexpr int kSlotGiveUp = 408;
constexpr int kSlotBuyMoves = 1792;
constexpr int kSlotCloseHolder = 1787;
constexpr int kSlotClose = 290;
constexpr int kSlotBoosterHolder = 1793;
constexpr int kSlotBooster = 1794;
constexpr int kSlotBadge = 743;
constexpr int kSlotShop = 1795;
constexpr int kSlotCoins = 10;
constexpr int kSlotFirstStage = 1802;
constexpr int kSlotStageBase = 1801;
constexpr int kLastLaidStage = 10;
constexpr const char* kMovesLabel = "Text_moves";
constexpr const char* kPriceNode = "Node_price";

constexpr int kTagClose = 0;
constexpr int kTagGiveUp = 1;
constexpr int kTagBuyMoves = 2;
constexpr int kTagBooster = 3;
constexpr int kTagShop = 4;

constexpr float kTallScreenOffset = 160;
constexpr float kDesignWidth = 768;
constexpr float kDesignHeight = 1356;
constexpr float kFadeSeconds = 0.5f;
constexpr float kDealDelay = 0.5f;
constexpr float kHiddenWinY = -1280;
constexpr float kShownWinY = 500;
constexpr float kPanelSeconds = 0.3f;
constexpr float kPanelOffY = -132;
// 160 lower than kPanelOffY because the root is lifted by kTallScreenOffset: -292 + 160 = -132,
// the same height on the screen.
constexpr float kPanelOffYTall = -292;
constexpr float kGiveUpX = 360;
constexpr float kGiveUpY = 46.22f;
constexpr float kBuyMovesX = 364.27f;
constexpr float kBuyMovesY = 232.66f;
constexpr float kBoosterLock = 2.0f;
constexpr float kRevealTurnDown = 0.5f;
constexpr float kRevealStart = 0.05f;
constexpr float kRevealResolve = 0.5f;
constexpr float kThird = 0.33333334f;
constexpr int kRevealChance = 29;
constexpr int kRevealPicks = 2;
constexpr int kOpenLast = 50;
constexpr int kLeaveFirst = 80;
constexpr int kLeaveLast = 100;
constexpr std::uint8_t kDimAlpha = 200;

float panelOffY() { return isTallScreen() ? kPanelOffYTall : kPanelOffY; }

}  // namespace

NodeMagicPairBoard::~NodeMagicPairBoard() = default;

int NodeMagicPairBoard::getBoosterCount() { return getIntSetting(kBoosterKey, 2); }

// Stage 5 gives 10 tries, stage 9 the fallback of 5.
int NodeMagicPairBoard::getStageMoves() { return MonkeyRunLevelCost::movesOf(LayerMagicPair::getStage()); }

bool NodeMagicPairBoard::init() {
  if (!engine::Layer::init()) return false;
  playSound("bd_ime_overhead", false);
  const std::string file = getNameById(kSlotLayout);
  root = createSlotLayout(kSlotLayout);
  if (!root) {
    ENGINE_LOG_ERROR("magic pair board: no layout %s", file.c_str());
    return true;
  }
  addChild(root.get());
  const float lift = isTallScreen() ? kTallScreenOffset : 0;
  root->setPositionY(lift);
  if (engine::Node* backdrop = childBySlot(root.get(), 286)) {
    const engine::Size& size = backdrop->getContentSize();
    backdrop->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha), size.width, size.height));
  }
  timeline = runSlotLayoutTimeline(kSlotLayout, root.get());
  if (timeline) timeline->play(0, kOpenLast, false);

  if (engine::Node* background = childBySlot(root.get(), kSlotBackground)) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The larger ratio lets the picture cover the screen both ways: 1536 x 2048 gives max(2, 1.51)
    // = 2. A screen within the design size leaves it unscaled.
    if (visible.width > kDesignWidth || visible.height > kDesignHeight)
      background->setScale(std::max(visible.width / kDesignWidth, visible.height / kDesignHeight));
    background->setOpacity(0);
    background->runAction(engine::FadeIn::create(kFadeSeconds));
  }
  winPanel = childBySlot(root.get(), kSlotWinPanel);
  if (winPanel) winPanel->setPositionY(kHiddenWinY);
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButton(sender, type); };
  // Finds, tags and connects a button. A missing one gives null, so the members set from it are
  // tested before use.
  auto bind = [&](engine::Node* under, int slot, int tag) -> engine::ui::Widget* {
    auto* button = dynamic_cast<engine::ui::Widget*>(childBySlot(under, slot));
    if (!button) return nullptr;
    button->setTag(tag);
    button->addTouchEventListener(handler);
    return button;
  };
  giveUpPanel = bind(root.get(), kSlotGiveUp, kTagGiveUp);
  buyMovesPanel = bind(root.get(), kSlotBuyMoves, kTagBuyMoves);
  bind(childBySlot(root.get(), kSlotCloseHolder), kSlotClose, kTagClose);
  boosterButton = bind(childBySlot(root.get(), kSlotBoosterHolder), kSlotBooster, kTagBooster);
  bind(root.get(), kSlotShop, kTagShop);
  for (auto [panel, text] : {std::pair<engine::Node*, int>{giveUpPanel, 501}, {buyMovesPanel, 502}}) {
    if (!panel) continue;
    // Hidden until refresh finds the tries used up.
    panel->setVisible(false);
    if (auto* label = dynamic_cast<engine::ui::Text*>(panel->getChildByName("Text"))) setLocalizedText(label, text);
  }
  if (auto* caption = dynamic_cast<engine::ui::Text*>(root->getChildByName("Text_moves_caption")))
    setLocalizedText(caption, 500);
  movesLabel = dynamic_cast<engine::ui::Text*>(root->getChildByName(kMovesLabel));
  if (boosterButton) {
    boosterBadge = childBySlot(boosterButton, kSlotBadge);
    boosterPrice = boosterButton->getChildByName(kPriceNode);
  }
  if (engine::Node* coins = childBySlot(root.get(), kSlotCoins))
    if (ItemCoins* counter = ItemCoins::create()) counter->bindNode(coins, root.get());

  deal();
  busy = false;
  first = second = nullptr;
  // Tries and cards must be in place before refresh: with less than 1 try and cards on the board
  // it would lock the board and slide the panels in.
  moves = getStageMoves();
  refresh();
  return true;
}

void NodeMagicPairBoard::deal() {
  const int stage = LayerMagicPair::getStage();
  // Stage 2 gives 1801 + 2 = 1803; stage 10 and those above share 1811.
  const int slot = stage <= 1 ? kSlotFirstStage : kSlotStageBase + std::min(stage, kLastLaidStage);
  stageLayout = createSlotLayout(slot);
  if (!stageLayout) {
    ENGINE_LOG_ERROR("magic pair board: no stage layout for stage %d", stage);
    return;
  }
  addChild(stageLayout);
  // The stage layout hangs on the board, not on the root, so it needs a lift of its own.
  stageLayout->setPositionY(isTallScreen() ? kTallScreenOffset : 0);
  const std::vector<engine::Node*> places(stageLayout->getChildren().begin(), stageLayout->getChildren().end());
  // Only whole pairs are dealt: an odd last place stays empty.
  const std::size_t pairs = places.size() / 2;
  if (places.size() % 2 != 0)
    ENGINE_LOG_WARN("magic pair board: stage %d has an odd number of card places (%zu), the last stays empty", stage,
                    places.size());
  // Three pairs give 0, 0, 1, 1, 2, 2. Each card below draws one entry at random and removes it,
  // so each kind lands on exactly two cards.
  std::vector<int> kinds;
  for (std::size_t k = 0; k < pairs; ++k) kinds.insert(kinds.end(), 2, static_cast<int>(k));
  for (std::size_t i = 0; i < pairs * 2; ++i) {
    MagicPairCard* card = MagicPairCard::create();
    card->bindNode(places[i], this);
    cards.push_back(card);
    const std::size_t pick = static_cast<std::size_t>(engine::Random::next()) % kinds.size();
    card->kind = kinds[pick];
    kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(pick));
    // Needs the kind set just above.
    card->setFace();
    runAfter(card, kDealDelay, [card] { card->deal(); });
  }
}

void NodeMagicPairBoard::onCardTapped(MagicPairCard* card) {
  if (busy || !card) return;
  playSound("bd_sel_homework", false);
  // The first card stays up and costs no try yet; the board stays open for the second tap.
  if (!first) {
    first = card;
    card->flipUp();
    return;
  }
  // Another tap on the open card must not make it its own pair.
  if (card == first || second) return;
  second = card;
  card->flipUp();
  // Holds through the wait and the result; checkStageEnd or the end of a miss releases it if tries
  // are left.
  busy = true;
  runAfter(this, kPairWait, [this] { resolvePair(true); });
}

// Settles the cards in first and second. A tapped pair costs a try whether it matches or not; a
// booster pair, passed with false, costs none.
void NodeMagicPairBoard::resolvePair(bool countMove) {
  if (!first || !second) return;
  if (countMove) --moves;
  MagicPairCard* a = first;
  MagicPairCard* b = second;
  if (a->kind == b->kind) {
    playSound("bd_gra_iterate", false);
    // The places are compared because a card's own position is relative to its place. The cards
    // part outwards: if b lies left of a, a goes right (1) and b goes left (-1).
    const bool secondLeft =
        b->getParent() && a->getParent() && b->getParent()->getPositionX() < a->getParent()->getPositionX();
    a->flyAway(secondLeft ? 1 : -1);
    b->flyAway(secondLeft ? -1 : 1);
    // Taken off the list while still flying, so that when the last pair goes on the last try,
    // refresh sees an empty board and does not slide in the panels.
    std::erase(cards, a);
    std::erase(cards, b);
    first = second = nullptr;
    refresh();
    runAfter(this, MagicPairCard::kLeaveSeconds, [this] { checkStageEnd(); });
    return;
  }
  a->flipDown();
  b->flipDown();
  // first and second stay set during the wait, which keeps the booster idle until the cards are
  // down. If no tries are left, refresh sets busy and the test after it leaves the lock on.
  runAfter(this, kMissWait, [this] {
    first = second = nullptr;
    refresh();
    if (moves > 0) busy = false;
  });
}

void NodeMagicPairBoard::resolveOpenPair() {
  for (MagicPairCard* a : cards) {
    if (!a->faceUp) continue;
    for (MagicPairCard* b : cards)
      if (b != a && b->faceUp && b->kind == a->kind) {
        first = a;
        second = b;
        // The return must follow at once: a match erases both cards from the list, which
        // invalidates the iterators of both loops.
        resolvePair(true);
        return;
      }
  }
}

void NodeMagicPairBoard::checkStageEnd() {
  // After a booster pair at 0 tries the board stays locked; buying tries reopens it.
  if (moves > 0) busy = false;
  if (!cards.empty()) return;
  if (winPanel) winPanel->setPositionY(kShownWinY);
  // Recorded now, so the result does not depend on the delayed steps below.
  LayerMagicPair::setStageFinished(true);
  ENGINE_LOG_INFO("magic pair board: stage %d cleared with %d tries left", LayerMagicPair::getStage(), moves);
  engine::Node* parent = getParent();
  if (parent)
    if (LayerMagicPairNotice* notice = LayerMagicPairNotice::create()) parent->addChild(notice, 0, "LayerMagicPairWin");
  runAfter(this, kWinWait, [this] {
    if (timeline) timeline->play(kLeaveFirst, kLeaveLast, false);
    runAfter(this, kThird, [this] {
      if (engine::Node* scene = getParent())
        if (LayerMagicPair* screen = LayerMagicPair::create())
          scene->addChild(screen, 0, getNameById(LayerMagicPair::kScreenSlot));
      // Comes last: the parent is needed to add the screen, and the removal may destroy the board.
      removeFromParent();
    });
  });
}

void NodeMagicPairBoard::refresh() {
  const int boosters = getBoosterCount();
  if (boosterBadge) {
    boosterBadge->setVisible(boosters > 0);
    setNodeText(boosterBadge->getChildByName("Text"), std::to_string(boosters));
  }
  if (boosterPrice) boosterPrice->setVisible(boosters < 1);
  // More than a redraw: the count is held at 0, and with cards left the board locks and the panels
  // come in. panelsShown_ keeps later calls from starting the slide again.
  if (moves < 1) {
    moves = 0;
    if (!cards.empty()) {
      busy = true;
      if (!panelsShown_) slidePanels(true);
    }
  }
  if (movesLabel) movesLabel->setString(std::to_string(moves));
}

void NodeMagicPairBoard::slidePanels(bool in) {
  panelsShown_ = in;
  const float off = panelOffY();
  const struct {
    engine::ui::Widget* panel;
    float x, y;
  } panels[] = {{giveUpPanel, kGiveUpX, kGiveUpY}, {buyMovesPanel, kBuyMovesX, kBuyMovesY}};
  for (const auto& p : panels) {
    if (!p.panel) continue;
    // Ends a slide still under way; otherwise the Hide of an earlier slide out could hide a panel
    // that has just come in.
    p.panel->stopAllActions();
    if (in) {
      p.panel->setVisible(true);
      p.panel->setPosition(engine::Vec2(p.x, off));
      p.panel->runAction(engine::MoveTo::create(kPanelSeconds, engine::Vec2(p.x, p.y)));
    } else {
      // Hide waits for the move, so the panel is seen leaving.
      p.panel->runAction(engine::Sequence::create(engine::MoveTo::create(kPanelSeconds, engine::Vec2(p.x, off)),
                                                  engine::Hide::create()));
    }
  }
}

void NodeMagicPairBoard::openShop() {
  if (engine::Node* parent = getParent())
    if (LayerMagicPairShop* shop = LayerMagicPairShop::create()) parent->addChild(shop, 0, "LayerMagicPairShop");
}

void NodeMagicPairBoard::onButton(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  auto* button = dynamic_cast<engine::ui::Widget*>(sender);
  if (!button) return;
  switch (button->getTag()) {
    case kTagClose:
    case kTagGiveUp:
      playSound("bd_she_profile", false);
      if (engine::Node* parent = getParent())
        if (LayerMagicPairQuit* quit = LayerMagicPairQuit::create()) parent->addChild(quit, 0, "LayerMagicPairQuit");
      break;
    case kTagBuyMoves:
      // Short of coins, the shop opens and nothing is charged.
      if (ItemCoins::getCoins() < kMovesPrice) {
        openShop();
        break;
      }
      playSound("bd_sha_cairo", false);
      ItemCoins::addCoins(-kMovesPrice);
      busy = false;
      // The tries must rise before refresh, which would lock the board again at 0. refresh does
      // not take the panels away, hence the slide out after it.
      moves += kMovesBought;
      ENGINE_LOG_INFO("magic pair board: %d tries bought for %d coins", kMovesBought, kMovesPrice);
      refresh();
      slidePanels(false);
      break;
    case kTagBooster:
      if (cards.size() < 2) break;
      // A turned pair waiting for its result (or a reveal under way) keeps the booster idle.
      if (second || revealing) {
        ENGINE_LOG_INFO("magic pair board: booster ignored while a pair is pending");
        break;
      }
      // Held for 2 s against repeated taps. The timer starts before the payment, so it also runs
      // when the shop opens instead.
      button->setEnabled(false);
      runAfter(button, kBoosterLock, [button] { button->setEnabled(true); });
      playSound("bd_she_profile", false);
      // An owned booster is used up first, and coins are taken only when there is none. Without
      // enough coins the break leaves the switch, so useBooster runs only after a payment.
      if (getBoosterCount() < 1) {
        if (ItemCoins::getCoins() < kBoosterPrice) {
          openShop();
          break;
        }
        ItemCoins::addCoins(-kBoosterPrice);
      } else {
        setIntSetting(kBoosterKey, getBoosterCount() - 1);
      }
      useBooster();
      break;
    case kTagShop: openShop(); break;
    default: break;
  }
}

void NodeMagicPairBoard::useBooster() {
  bool turned = false;
  for (MagicPairCard* card : cards)
    if (card->faceUp) {
      card->flipDown();
      turned = true;
    }
  // A single open card is dropped here without costing a try.
  first = second = nullptr;
  busy = true;
  revealing = true;
  refresh();
  // The reveal starts after 0.5 + 0.05 = 0.55 s if a card has to turn down first, otherwise after
  // 0.05 s.
  runAfter(this, (turned ? kRevealTurnDown : 0.0f) + kRevealStart, [this] { pickRevealPair(); });
}

// Walks the cards pass after pass until two are up. The first card taken fixes the kind, and from
// then on only its face-down match is a candidate. With kinds 0, 1, 0, 1 a pass may take card 2,
// skip card 3 for its kind and fail the roll on card 4; the next pass then rolls for card 4 alone.
void NodeMagicPairBoard::pickRevealPair() {
  int left = kRevealPicks;
  // -1 stands for no card taken yet, as kinds start at 0.
  int kind = -1;
  while (left > 0) {
    bool candidate = false;
    for (MagicPairCard* card : cards) {
      if (left == 0) break;
      // flipUp sets faceUp at once, so the first card cannot be taken again as its own match.
      if (card->faceUp) continue;
      if (kind >= 0 && card->kind != kind) continue;
      candidate = true;
      // Rolls of 0 to 29 pass, so a candidate is taken about 30 times in 100.
      if (engine::Random::next() % 100 > kRevealChance) continue;
      card->flipUp();
      if (kind < 0) {
        first = card;
        kind = card->kind;
      } else {
        second = card;
      }
      --left;
    }
    // A pass with no face-down card to pick from ends the reveal.
    if (!candidate) {
      ENGINE_LOG_WARN("magic pair board: the reveal found no face-down pair");
      revealing = false;
      first = second = nullptr;
      if (moves > 0) busy = false;
      refresh();
      return;
    }
  }
  // Leaves the pair in view for half a second. revealing ends before the pair is settled, but busy
  // stays on while the cards fly off.
  runAfter(this, kRevealResolve, [this] {
    revealing = false;
    resolvePair(false);
  });
}
