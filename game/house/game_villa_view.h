// The villa list: one row per villa (locked, in progress, complete), the choice
// of the villa to decorate, and the unlock show of a villa just opened by the
// completion of the one before. The home scene owns it under "GameVillaView".
#pragma once

#include <array>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

namespace engine::ui {
class ScrollView;
}

class GameVillaView final : public engine::Layer {
 public:
  static constexpr int kTagClose = 10;
  static constexpr const char* kName = "GameVillaView";

  static GameVillaView* create();
  ~GameVillaView() override;
  const char* getTypeName() const override { return "GameVillaView"; }
  bool init() override;
  // Fills the rows from the store and starts the unlock show when the gift flag is set.
  void show();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // Adds a new list to the running home scene at z 0 (the answer to "show_villa_view").
  static void openOnHome();

  // Row positions of the unlock show inside the scroll view.
  static float rowY(int villa);

 private:
  struct Row {
    engine::RefPtr<engine::ui::Widget> button;
    engine::RefPtr<engine::Node> lock;
    engine::RefPtr<engine::Node> lockAnimation;
    engine::RefPtr<engine::Node> badge;
    engine::RefPtr<engine::Node> tint;
    engine::RefPtr<engine::Node> progress;
  };
  void fillRow(int villa, bool unlocking);
  void setProgress(int villa, int bought);
  void runUnlockShow(int villa);
  void chooseVilla(int villa);

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> closeButton_;
  engine::RefPtr<engine::ui::ScrollView> scroll_;
  engine::RefPtr<engine::Node> redDot_;
  engine::RefPtr<engine::Node> notice_;
  engine::RefPtr<engine::Timeline> noticeTimeline_;
  std::array<Row, 5> rows_{};
  int highest_ = 0;
  bool leaving_ = false;
};
