// The end of a won level that both boards open: the level-win popup, or the
// piggy bank's introduction first while the bank takes coins.
#pragma once

namespace engine {
class Node;
}
class BoardInterface;

// The level-win popup added to the board under its name and reported; nothing when the board already shows one.
void showLevelWinOnce(engine::Node* board);
// The piggy-bank introduction on the board's parent while the bank runs, is not
// full and not bought (once under its name), handed the board whose win follows
// it; else the level-win popup.
void checkPiggyBankOrWin(engine::Node* board, BoardInterface* winner);
