#include "game/play/scene_base.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/system/clock.h"
#include "engine/system/random.h"
#include "game/board/layer_gameplay.h"
#include "engine/core/notification_center.h"
#include "game/core/name_table.h"
#include "game/core/node_video_watcher.h"
#include "game/home/item_coins.h"
#include "game/play/level_ticket_kinds.h"
#include "game/shop/layer_coin_store.h"

namespace {

// The pool step acts in windows of four twentieths of a second, in the first two of them.
constexpr float kTwentieths = 20.0f;
constexpr int kWindowTwentieths = 4;
constexpr int kActiveTwentieths = 2;
constexpr float kWindowSeconds = kWindowTwentieths / kTwentieths;
constexpr double kProcessorTicksPerSecond = 1000000.0;  // the C library's CLOCKS_PER_SEC
constexpr int kSlotCoinStoreName = 2959;

// The time summed over every base scene's frames, kept within one window: only
// its place in the window matters, and a plain running float total would stop
// moving after a few days of frames and freeze the step on or off for good.
float windowTime = 0.0f;

}  // namespace

SceneBase* SceneBase::createScene() { return engine::createAutoreleased<SceneBase>(); }

SceneBase::~SceneBase() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  unschedule(&SceneBase::deliveryTick);
}

bool SceneBase::init() {
  if (!engine::Scene::init()) return false;
  registerLevelTicketKinds();
  addChild(NodeVideoWatcher::create());
  engine::NotificationCenter::getInstance()->addObserver(this, &SceneBase::onShowCoinsStore,
                                                         kNotificationShowCoinsStore);
  scheduleUpdate();
  schedule(&SceneBase::deliveryTick, kDeliveryInterval);
  return true;
}

void SceneBase::onShowCoinsStore(engine::Ref*) {
  if (LayerCoinStore* store = LayerCoinStore::create()) addChild(store, kCoinStoreZ, getNameById(kSlotCoinStoreName));
}

void SceneBase::deliveryTick(float) { deliverPendingPurchases(); }

void SceneBase::update(float dt) {
  windowTime = std::fmod(windowTime + dt, kWindowSeconds);
  if (windowTime < 0.0f) windowTime += kWindowSeconds;
  const int twentieth = static_cast<int>(windowTime * kTwentieths) % kWindowTwentieths;
  std::vector<int>& pool = LayerGameplay::rands;
  if (twentieth >= kActiveTwentieths || pool.size() >= static_cast<std::size_t>(kRandomPoolTarget)) return;
  const auto processorTicks = static_cast<std::uint64_t>(engine::Clock::processorSeconds() * kProcessorTicksPerSecond);
  engine::Random::seed(static_cast<unsigned int>(processorTicks));
  const int value = engine::Random::next();
  const int place = engine::Random::next();
  const std::size_t size = pool.empty() ? 1 : pool.size();
  pool.insert(pool.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(place) % size), value);
}

float SceneBase::getRandomPoolWindowTime() { return windowTime; }

void SceneBase::resetRandomPool() {
  windowTime = 0.0f;
  LayerGameplay::rands.clear();
}
