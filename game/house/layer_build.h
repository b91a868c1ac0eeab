// The area-building screen's guide flags. For now they are kept in memory (the
// building config comes with the house's own work), so each guide shows once a run.
#pragma once

class LayerBuild final {
 public:
  LayerBuild() = delete;
  // The build-screen guide was shown (build config entry 1).
  static bool isBuildGuideShown() { return buildGuideShown; }
  static void setBuildGuideShown() { buildGuideShown = true; }
  // The area-building button's guide was shown (build config entry 36).
  static bool isButtonGuideShown() { return buttonGuideShown; }
  static void setButtonGuideShown() { buttonGuideShown = true; }

  static inline bool buildGuideShown = false;
  static inline bool buttonGuideShown = false;
};
