// The area-building layer of the home scene. For now it holds what the home
// popup chooser asks of it; the layer comes with the house's own work.
#pragma once

class LayerBuild final {
 public:
  LayerBuild() = delete;
  // The build button's guide is due; tests switch the answer through guideStandIn.
  static bool needsButtonGuide() { return guideStandIn; }
  static inline bool guideStandIn = false;

  // The guide flags; kept in memory until the building config exists, so each guide shows once a run.
  // The build-screen guide was shown (build config entry 1).
  static bool isBuildGuideShown() { return buildGuideShown; }
  static void setBuildGuideShown() { buildGuideShown = true; }
  // The area-building button's guide was shown (build config entry 36).
  static bool isButtonGuideShown() { return buttonGuideShown; }
  static void setButtonGuideShown() { buttonGuideShown = true; }
  static inline bool buildGuideShown = false;
  static inline bool buttonGuideShown = false;
};
