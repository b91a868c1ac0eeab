// The daily level quest: the colour it asks for, the bubbles of that colour
// collected in the running level, and its icon in the home scene's top bar.
// For now the quest asks for no colour; it runs from level 20 on, and its
// icon shows while it runs. The icon is owned by the parent it is added to.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "game/bubbles/bubble_types.h"

class ItemLevelQuest final : public engine::Node {
 public:
  static ItemLevelQuest* create();
  const char* getTypeName() const override { return "ItemLevelQuest"; }

  // Adds the icon to parent; the holder shows while the quest runs.
  void bindNode(engine::Node* holder, engine::Node* parent);
  void refresh();

  // The colour the quest counts; None while no quest asks.
  static BubbleColors getTargetColor();
  // The quest runs for the player: the current level is above 19.
  static bool shouldAutoShow();
  // Quest bubbles collected in the current level.
  static int tempCount;
  // The quest's rewards wait to be shown; the quest reward popup clears it when it closes.
  static bool willReward;
  // The sprite frame of the colour the quest asks for; empty while no quest asks.
  static std::string getTargetIconPath();

  static constexpr int kFirstLevel = 20;

 private:
  engine::RefPtr<engine::Node> holder_;
};
