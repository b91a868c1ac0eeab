// The area-building offer popup: up to three unbuilt items of the current area
// with their star costs; a purchase takes the stars, records the item and sends
// the stars flying before the building screen shows its styles. The home scene owns it.
#pragma once

#include <array>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class LayerBuildSelect final : public engine::Layer {
 public:
  static constexpr int kRows = 3;
  static LayerBuildSelect* create();
  ~LayerBuildSelect() override;
  const char* getTypeName() const override { return "LayerBuildSelect"; }
  bool init() override;
  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // The item offered in each row, -1 for a hidden row.
  const std::array<int, kRows>& getOffered() const { return offered_; }
  engine::ui::Widget* getBuyButton(int row) const;

 private:
  void buy(int row);
  void flyStar(int row, int star, int cost);
  void starArrived(int row, int star, int cost);

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> closeButton_;
  engine::RefPtr<engine::Node> progressBar_;
  engine::RefPtr<engine::Node> progressText_;
  std::array<engine::RefPtr<engine::Node>, kRows> rows_;
  std::array<engine::RefPtr<engine::ui::Widget>, kRows> buyButtons_;
  std::array<engine::RefPtr<engine::Node>, kRows> costTexts_;
  std::array<engine::RefPtr<engine::Node>, kRows> pictures_;
  std::array<int, kRows> offered_{-1, -1, -1};
  int area_ = 0;
  bool bought_ = false;
};
