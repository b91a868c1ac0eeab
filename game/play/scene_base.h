// The common base of the game's full scenes (home, play, editor). Every frame it
// tops up the shared pool of prepared random numbers that the board draws from
// first, its video watcher announces watched rewarded videos, it opens the coin
// store on request, and once a second it delivers the products the player has
// bought, whichever scene shows. A scene is owned by the director while it runs.
#pragma once

#include "engine/core/scene.h"

namespace engine {
class Ref;
}

class SceneBase : public engine::Scene {
 public:
  static SceneBase* createScene();
  // Removes every observer of the scene (those of derived scenes too) and stops the delivery tick.
  ~SceneBase() override;

  const char* getTypeName() const override { return "SceneBase"; }

  bool init() override;
  // The random-pool step: in the first half of every 0.2 s window, while the pool
  // holds fewer than kRandomPoolTarget values, one value goes in at a random place.
  void update(float dt) override;

  // "show_coins_store": the coin store on the scene, under its name.
  void onShowCoinsStore(engine::Ref* sender);
  // The once-a-second delivery of bought products, in the order of the product
  // groups; some groups deliver one product per run. A product is taken off its
  // counter in the same store step as its grant, so a product whose grant cannot
  // be made yet (its popup grants and is not there) stays pending.
  void deliverPendingPurchases();

  // Seconds of base-scene frames within the current 0.2 s window of the pool step.
  static float getRandomPoolWindowTime();
  // Empties the pool and restarts its window, as at the start of the process; for a
  // host that plays several launches in one process.
  static void resetRandomPool();

  static constexpr int kRandomPoolTarget = 500;
  static constexpr int kCoinStoreZ = 1;
  static constexpr float kDeliveryInterval = 1.0f;

 private:
  void deliveryTick(float elapsed);
};
