// The common base of the game's full scenes (home, play, editor). Every frame it
// tops up the shared pool of prepared random numbers that the board draws from
// first, and its video watcher announces watched rewarded videos. A scene is
// owned by the director while it runs.
#pragma once

#include "engine/core/scene.h"

class SceneBase : public engine::Scene {
 public:
  static SceneBase* createScene();

  bool init() override;
  // The random-pool step: in the first half of every 0.2 s window, while the pool
  // holds fewer than kRandomPoolTarget values, one value goes in at a random place.
  void update(float dt) override;

  // Delivers the products bought and not yet delivered; the scenes run it once a second.
  // For now nothing: the delivery comes with the purchases' own work.
  void deliverPendingPurchases(float elapsed);

  // Seconds of base-scene frames within the current 0.2 s window of the pool step.
  static float getRandomPoolWindowTime();
  // Empties the pool and restarts its window, as at the start of the process; for a
  // host that plays several launches in one process.
  static void resetRandomPool();

  static constexpr int kRandomPoolTarget = 500;
};
