/*
 * Picks what follows a won level: the piggy bank's introduction, handed the winning board, or the
 * win popup straight away. Each is added under a fixed name and looked up by it first, so a
 * repeated call does not stack a second one.
 */
#include "game/play/level_win_flow.h"

#include <string>

#include "engine/core/node.h"
#include "engine/system/key_value_store.h"
#include "game/core/name_table.h"
#include "game/play/layer_level_win.h"
#include "game/shop/layer_piggy_bank.h"
#include "game/shop/layer_piggy_bank_intro.h"

namespace {

constexpr int kSlotPiggyIntroName = 379;
constexpr int kSlotWinPopupName = 380;

}  // namespace

void showLevelWinOnce(engine::Node* board) {
  if (board == nullptr) return;
  const std::string name = getNameById(kSlotWinPopupName);
  if (board->getChildByName(name) != nullptr) return;
  // The win is stored in one step: its counts, its time and its coins.
  engine::KeyValueStore::getInstance()->transaction([&] {
    LayerLevelWin* popup = LayerLevelWin::create();
    // Leaves only the lambda: with no popup, nothing is added or reported.
    if (popup == nullptr) return;
    board->addChild(popup, 0, name);
    popup->reportWinAnalytics();
  });
}

void checkPiggyBankOrWin(engine::Node* board, BoardInterface* winner) {
  if (board == nullptr) return;
  if (LayerPiggyBank::getSecondsLeft() < 1 || LayerPiggyBank::getCoins() >= LayerPiggyBank::fullCoinsCount ||
      LayerPiggyBank::isBought()) {
    showLevelWinOnce(board);
    return;
  }
  engine::Node* scene = board->getParent();
  const std::string name = getNameById(kSlotPiggyIntroName);
  // With the introduction already up, or no parent to carry it, the popup is not opened here
  // either.
  if (scene == nullptr || scene->getChildByName(name) != nullptr) return;
  if (LayerPiggyBankIntro* intro = LayerPiggyBankIntro::create()) {
    intro->board = winner;
    scene->addChild(intro, 0, name);
  }
}
