// The tutorial guide overlay over the play layer or the home scene; hidden
// while no guide step runs.
// Owned by the layer it is added to.
#pragma once

#include <string>
#include <vector>

#include "engine/core/layer.h"

class LayerLevelStart;

class LayerGuide final : public engine::Layer {
 public:
  static LayerGuide* create();
  const char* getTypeName() const override { return "LayerGuide"; }
  bool init() override;

  // Offers the first board guide, pointing at the shots ring and the two shooter
  // bubbles. Until the tutorial steps come it only writes a log line.
  static void tryShowBubbleGuide(engine::Node* ring, engine::Node* current, engine::Node* next);

  // The level-start guide steps; until the tutorial steps come each only logs and records its call.
  // The booster guide of a booster on its unlock level ("booster_guide%d"; booster 6 has its own step).
  static void showBoosterGuide(int item, engine::Node* icon);
  static void showBoosterButtonHint(engine::Node* button);
  // The level-20 guide at a bubble; null when the board has no target.
  static void showLevel20BubbleGuide(engine::Node* bubble);
  // The steps called so far, oldest first; tests clear it.
  static std::vector<std::string> recordedSteps;
  // The level-4 guide over the given elf bubbles; until the tutorial steps come it only writes a log line.
  static void showLevel4Guide(const std::vector<engine::Node*>& bubbles);
  // Offer the guide steps of a full jar: the fire jar's (step 2) and the green jar's
  // (step 4). Until the tutorial steps come they only write a log line.
  static void tryShowBubbleGuideStep2(int jar);
  static void tryShowBubbleGuideStep4(int jar);
  // The home build guide on the build button's holder; until the tutorial steps
  // come it only records its call and shows nothing.
  static bool tryShowHomeBuildGuide(engine::Node* holder);

  // The level-start popup on the same scene while it is open; the popup sets and clears it.
  LayerLevelStart* levelStart = nullptr;
  // The merge game's guide steps, each advancing its own key once and true
  // when shown; until the tutorial steps come each only logs and records its call.
  // "merge_guide" 2 -> 3 at the two guide items of the board.
  static bool tryShowMergeGuideStep3(engine::Node* first, engine::Node* second);
  // "merge_buy_item_guide" 0 -> 1 at a new bonus bubble and the buy button.
  static bool tryShowMergeBuyItemGuide(engine::Node* item, engine::Node* buyButton);
  // "merge_storage_guide" 0 -> 1 at the storage button.
  static bool tryShowMergeStorageGuide(engine::Node* target);
};
