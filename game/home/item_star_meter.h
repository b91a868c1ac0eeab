// The level's score and stars, and the score bar at the top of the level HUD
// that fills as the player scores and lights a star at each of the level's
// three thresholds. The score and stars are class statics of the running level
// (the board adds score, the win popup reads the stars); the bar is a node
// bound to a layout by the HUD and owned by the parent it is added to.
#pragma once

#include <array>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"

namespace engine::ui {
class LoadingBar;
}

class ItemStarMeter final : public engine::Node {
 public:
  static ItemStarMeter* create();
  ~ItemStarMeter() override;
  const char* getTypeName() const override { return "ItemStarMeter"; }

  // Score += points, with a log line for the journal; the bar follows frame by frame.
  static void addScore(int points);
  static int getStars() { return starsCount; }
  // Stars by the thresholds the score has reached; below the first, unchanged.
  static void updateStars();
  // No score, no stars, an empty bar with its head hidden and no star lit.
  void reset();
  // Sets the meter up on the holder's layout, adds it to parent and makes it the
  // instance; the score and stars start from 0.
  void bindNode(engine::Node* holder, engine::Node* parent);
  // The bar grows 20 percent points a second towards the score, lighting the stars it passes.
  void update(float dt) override;
  void refresh() {}
  // The meter bound last, while it exists; else null.
  static ItemStarMeter* getInstance() { return instance_; }

  static int score;
  // 0 to 3.
  static int starsCount;

  static constexpr int kStars = 3;
  static constexpr const char* kStarLightName = "NodeGameStarLight";

 private:
  static ItemStarMeter* instance_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::LoadingBar> bar_;
  engine::RefPtr<engine::Node> head_;
  std::array<engine::RefPtr<engine::Node>, kStars> stars_;
  // The level's thresholds, taken at the bind so that the fill allocates nothing; empty when unusable.
  std::vector<int> thresholds_;
};
