// The shell tower's row on the level-win popup: the tickets out of 10, counting
// up from the count before the win by the ticket just earned in 2 s. The
// level-win popup adds it and owns it.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
namespace ui {
class LoadingBar;
class Text;
}  // namespace ui
}  // namespace engine

class LayerShellWin final : public engine::Layer {
 public:
  static LayerShellWin* create();
  ~LayerShellWin() override;
  const char* getTypeName() const override { return "LayerShellWin"; }

  // Builds the row from its layout, draws the count before the win and starts the count-up.
  bool init() override;
  // One step of the count-up; it stops after one ticket.
  void update(float dt) override;
  // The title in the current language; nothing in the game calls it.
  void refreshLanguage();
  // Shows the row with its opening frames; nothing in the game calls it.
  void show();

  static constexpr float kCountPerSecond = 0.5f;
  static constexpr float kHeadRange = 222;

  engine::RefPtr<engine::Node> layout;
  engine::RefPtr<engine::Timeline> timeline;
  engine::RefPtr<engine::ui::Text> titleLabel;
  engine::RefPtr<engine::ui::Text> countLabel;
  engine::RefPtr<engine::ui::LoadingBar> progressBar;
  engine::RefPtr<engine::Node> fullBadge;
  engine::RefPtr<engine::Node> barHead;
  // The tickets before the win, 9 once the bar is full.
  int startCount = 0;
  float progress = 0;

 private:
  // Puts the shown count, bar and badge in their nodes.
  void showCounts();
};
