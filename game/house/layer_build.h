// The area-building layer of the home scene. For now it holds what the home
// popup chooser asks of it; the layer comes with the house's own work.
#pragma once

class LayerBuild final {
 public:
  LayerBuild() = delete;
  // The build button's guide is due; tests switch the answer through guideStandIn.
  static bool needsButtonGuide() { return guideStandIn; }
  static inline bool guideStandIn = false;
};
