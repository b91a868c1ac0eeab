// The daily level quest as the board sees it: the colour it asks for and the
// bubbles of that colour collected in the running level. The quest itself comes
// with the home screen; until then it asks for no colour and never shows.
#pragma once

#include <string>

#include "game/bubbles/bubble_types.h"

namespace engine {
class Node;
}  // namespace engine

class ItemLevelQuest final {
 public:
  ItemLevelQuest() = delete;

  // The colour the quest counts; None while no quest asks.
  static BubbleColors getTargetColor();
  // The quest is running for the player.
  static bool shouldAutoShow();
  // Quest bubbles collected in the current level.
  static int tempCount;
  // The quest's rewards wait to be shown; the quest reward popup clears it when it closes.
  static bool willReward;
  // The sprite frame of the colour the quest asks for; empty while no quest asks.
  static std::string getTargetIconPath();
  // Plays the quest item's tip bubble; noted until the quest item is built.
  static void showBubbleTip(engine::Node* item);
};
