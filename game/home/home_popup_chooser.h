// The home scene's popup chooser: what the home scene opens by itself. A run
// opens at most one thing (a guide step, the daily reward, an event's popup or
// screen, the merge game, or the level-start popup), taking the first row of a
// fixed table that applies. A popup that closes posts "check_show_layer", which
// runs the chooser again while its last run opened something; after three such
// runs in one visit only the level-start popup still opens by itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class SceneHome;

inline constexpr const char* kNotificationCheckShowLayer = "check_show_layer";

// One row of the table: whether it needs a scene that is not the first after
// start-up, its condition (asked only when every row above failed) and what it opens.
struct HomePopupRow {
  const char* name;
  bool needsReturn;
  std::function<bool()> applies;
  std::function<void(SceneHome&)> open;
};

// What the chooser needs of the home scene beyond the scene itself. The scene
// fills in those it has; an empty one does nothing (a guide counts as hidden).
struct HomePopupHooks {
  std::function<void(SceneHome&)> disableTouchShield;
  std::function<void(SceneHome&)> showLevelStartPopup;
  std::function<bool(SceneHome&)> isGuideVisible;
  std::function<void(SceneHome&, int layer)> showEventLayer;
  // The map node holding the widget of a name-table slot (the build button's holder).
  std::function<engine::Node*(SceneHome&, int slot)> holderOf;
};

class HomePopupChooser final {
 public:
  HomePopupChooser() = delete;

  // The 22 rows, in the order they are asked.
  static std::vector<HomePopupRow>& rows();
  static HomePopupHooks hooks;

  // The last run opened something or waits for something; a new scene starts false.
  static bool popupShown;
  // Runs of this visit that ended with popupShown; a new scene starts at 0.
  static int showLayerTimes;
  // What the rows asked for whose screens are not built yet, oldest first; tests clear it.
  static std::vector<std::string> requested;

  // "check_show_layer" on the home scene: the chooser again while popupShown.
  static void onCheckShowLayer(SceneHome& home);
};

// After the delay: posts "check_show_layer", then removes the popup. The end of
// every popup that the chooser may have opened.
void removeHomePopupAfter(engine::Node* popup, float delay);

// One run of the chooser on the home scene. The first run on a scene starts its
// visit: the counts go back to their start and the scene hears "check_show_layer".
void chooseHomePopup(SceneHome& home);
