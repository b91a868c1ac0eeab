#include "game/shop/layer_coin_store.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/system/key_value_store.h"
#include "game/core/native_entry_points.h"
#include "game/core/settings.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using PendingPurchases = quillow::test::EngineFixture;

int counter(int productId) {
  return engine::KeyValueStore::getInstance()->getIntegerForKey(LayerCoinStore::pendingPurchaseKey(productId), -1);
}

TEST_F(PendingPurchases, ReportsRaiseAndDeliveriesLowerTheStoredCounter) {
  EXPECT_EQ(LayerCoinStore::pendingPurchaseKey(17), "item_bought17");
  EXPECT_FALSE(LayerCoinStore::hasPendingPurchase(2));
  onItemBought(2);
  onItemBought(2);
  EXPECT_EQ(counter(2), 2) << "two reports before delivery";
  EXPECT_TRUE(LayerCoinStore::hasPendingPurchase(2));
  LayerCoinStore::addPendingPurchase(2, false);
  LayerCoinStore::addPendingPurchase(2, false);
  EXPECT_FALSE(LayerCoinStore::hasPendingPurchase(2));
  LayerCoinStore::addPendingPurchase(2, false);
  EXPECT_EQ(counter(2), 0) << "consuming a counter of 0 stores 0";
  LayerCoinStore::addPendingPurchase(5, false);
  EXPECT_EQ(counter(5), 0);
}

TEST_F(PendingPurchases, ReportsOfIdsNoProductHasAreRefused) {
  testing_support::LogCapture log;
  for (int id : {0, -1, -2147483647 - 1, kMaxProductId + 1}) {
    onItemBought(id);
    EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey(LayerCoinStore::pendingPurchaseKey(id))) << id;
    EXPECT_TRUE(log.contains("unknown product " + std::to_string(id))) << log.all();
  }
  onItemBought(kMaxProductId);
  EXPECT_EQ(counter(kMaxProductId), 1);
}

// The Java side reports from threads of its own while the main thread delivers
// and writes other keys: every report is delivered exactly once.
TEST_F(PendingPurchases, ReportsFromOtherThreadsAreNeverLostOrDoubled) {
  constexpr int kThreads = 8;
  constexpr int kReportsPerThread = 60;
  constexpr std::array<int, 3> kProducts = {1, 2, 46};
  std::array<int, kProducts.size()> delivered{};
  std::atomic<int> running{kThreads};
  std::vector<std::thread> javaThreads;
  for (int t = 0; t < kThreads; ++t) {
    javaThreads.emplace_back([t, &running, &kProducts] {
      for (int i = 0; i < kReportsPerThread; ++i) onItemBought(kProducts[(t + i) % kProducts.size()]);
      running.fetch_sub(1);
    });
  }
  // The main thread's delivery check, until the reports stop and nothing is pending.
  for (int round = 0;; ++round) {
    const bool reportsDone = running.load() == 0;
    bool anyPending = false;
    for (std::size_t p = 0; p < kProducts.size(); ++p) {
      if (!LayerCoinStore::hasPendingPurchase(kProducts[p])) continue;
      anyPending = true;
      LayerCoinStore::addPendingPurchase(kProducts[p], false);
      ++delivered[p];
    }
    setIntSetting("delivery_rounds", round);
    if (reportsDone && !anyPending) break;
  }
  for (std::thread& thread : javaThreads) thread.join();

  int total = 0;
  for (std::size_t p = 0; p < kProducts.size(); ++p) {
    EXPECT_EQ(counter(kProducts[p]), 0) << kProducts[p];
    total += delivered[p];
  }
  EXPECT_EQ(total, kThreads * kReportsPerThread);
  // Thread t reports product (t + i) mod 3 for i = 0..59: each product's share is fixed.
  std::array<int, kProducts.size()> expected{};
  for (int t = 0; t < kThreads; ++t)
    for (int i = 0; i < kReportsPerThread; ++i) ++expected[(t + i) % kProducts.size()];
  EXPECT_EQ(delivered, expected);
}

}  // namespace
