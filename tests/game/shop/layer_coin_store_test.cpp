/*
 * Tests the stored counter of bought but undelivered products: purchase reports raise it,
 * deliveries lower it, and what a delivery grants has to reach the store together with the lowered
 * counter. The first tests make single calls and read the counter straight from the key-value
 * store singleton, the next two let threads race for the units, and the durability tests fail
 * writes, reopen the store or kill a child process. Values in memory can be ahead of the file, so
 * what was saved is checked by reading the file itself or by opening the store again.
 */
#include "game/shop/layer_coin_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <barrier>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/system/key_value_store.h"
#include "game/core/native_entry_points.h"
#include "game/core/settings.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/failing_store_writes.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_file.h"
#include "tests/support/temp_dir.h"

namespace {

using PendingPurchases = quillow::test::EngineFixture;

// The default of -1 tells a key that was never written from a stored 0, which the tests below
// treat as different results.
int counter(int productId) {
  return engine::KeyValueStore::getInstance()->getIntegerForKey(LayerCoinStore::pendingPurchaseKey(productId), -1);
}

TEST_F(PendingPurchases, ReportsRaiseAndDeliveriesLowerTheStoredCounter) {
  EXPECT_EQ(LayerCoinStore::pendingPurchaseKey(17), "item_bought17");
  EXPECT_FALSE(LayerCoinStore::hasPendingPurchase(2));
  onItemBought(2);
  onItemBought(2);
  EXPECT_EQ(counter(2), 2) << "two reports before delivery";
  EXPECT_EQ(testing_support::valueInStoreFileAlone(engine::KeyValueStore::getInstance()->filePath(), "item_bought2"),
            "2")
      << "a report is synced into the store file at once";
  EXPECT_TRUE(LayerCoinStore::hasPendingPurchase(2));
  // With false the call lowers the counter by one, with true it raises it: 2 goes to 1, then to 0,
  // and a third call stays at 0.
  LayerCoinStore::addPendingPurchase(2, false);
  LayerCoinStore::addPendingPurchase(2, false);
  EXPECT_FALSE(LayerCoinStore::hasPendingPurchase(2));
  LayerCoinStore::addPendingPurchase(2, false);
  EXPECT_EQ(counter(2), 0) << "consuming a counter of 0 stores 0";
  // Product 5 was never reported, so its key is missing here. The delivery still writes a 0,
  // otherwise counter(5) would give -1.
  LayerCoinStore::addPendingPurchase(5, false);
  EXPECT_EQ(counter(5), 0);
}

TEST_F(PendingPurchases, ANegativeStoredCounterReadsAsNoneAndTheNextReportCounts) {
  struct Case {
    int stored;
    bool report;
    int after;
  };
  // The lowest int is written as a subtraction because 2147483648 does not fit an int literal. A
  // stored -5 counts as 0, so a report gives 1 and a delivery leaves 0, while 3 goes to 4 as
  // usual.
  const Case cases[] = {{-5, true, 1}, {-2147483647 - 1, true, 1}, {-5, false, 0}, {3, true, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored << (c.report ? " reported" : " delivered"));
    // A new capture for each case, so that the message of an earlier negative value cannot stand
    // in for this one or spoil the case of 3.
    testing_support::LogCapture log;
    setIntSetting(LayerCoinStore::pendingPurchaseKey(7).c_str(), c.stored);
    // The stored 3 makes the left side false, so this line checks the negative cases alone.
    EXPECT_FALSE(c.stored < 0 && LayerCoinStore::hasPendingPurchase(7));
    if (c.report)
      onItemBought(7);
    else
      LayerCoinStore::addPendingPurchase(7, false);
    EXPECT_EQ(counter(7), c.after);
    EXPECT_EQ(log.contains("reads as 0"), c.stored < 0) << log.all();
  }
}

TEST_F(PendingPurchases, ReportsOfIdsNoProductHasAreRefused) {
  testing_support::LogCapture log;
  for (int id : {0, -1, -2147483647 - 1, kMaxProductId + 1}) {
    onItemBought(id);
    EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey(LayerCoinStore::pendingPurchaseKey(id))) << id;
    EXPECT_TRUE(log.contains("unknown product " + std::to_string(id))) << log.all();
  }
  // The highest id is still accepted, which puts the border between kMaxProductId and the id after
  // it.
  onItemBought(kMaxProductId);
  EXPECT_EQ(counter(kMaxProductId), 1);
}

// The Java side reports from threads of its own while two threads deliver
// (a scene's check and another one's) and the main thread writes other keys:
// every report is delivered exactly once, whoever delivers.
TEST_F(PendingPurchases, ReportsFromOtherThreadsAreDeliveredExactlyOnceByTwoDeliverers) {
  constexpr int kThreads = 8;
  constexpr int kReportsPerThread = 60;
  constexpr int kDeliverers = 2;
  constexpr std::array<int, 3> kProducts = {1, 2, 46};
  engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
  std::array<std::array<int, kProducts.size()>, kDeliverers> delivered{};
  std::atomic<int> running{kThreads};
  std::vector<std::thread> javaThreads;
  for (int t = 0; t < kThreads; ++t) {
    javaThreads.emplace_back([t, &running, &kProducts] {
      for (int i = 0; i < kReportsPerThread; ++i) onItemBought(kProducts[(t + i) % kProducts.size()]);
      // Lowered after the thread's last report, so a value of 0 means that all 480 reports are in
      // the store.
      running.fetch_sub(1);
    });
  }
  // Each delivery grants through the store, in the step that takes its unit.
  const auto deliverUntilDone = [&](int deliverer) {
    for (;;) {
      // Has to be read before the products are scanned. Read afterwards, the last report could
      // land behind the scan and still be seen as done, and the deliverer would leave with a unit
      // pending.
      const bool reportsDone = running.load() == 0;
      bool anyTaken = false;
      for (std::size_t p = 0; p < kProducts.size(); ++p) {
        const std::string granted = "granted" + std::to_string(kProducts[p]);
        if (!LayerCoinStore::takePendingPurchase(
                kProducts[p], [&] { store->updateInteger(granted, 0, [](int n) { return n + 1; }); }))
          continue;
        anyTaken = true;
        // Each deliverer writes its own row, so the plain ints need no lock. They are read after
        // both have finished.
        ++delivered[static_cast<std::size_t>(deliverer)][p];
      }
      if (reportsDone && !anyTaken) return;
    }
  };
  std::thread second(deliverUntilDone, 1);
  deliverUntilDone(0);
  second.join();
  for (std::thread& thread : javaThreads) thread.join();

  // Thread t reports product (t + i) mod 3 for i = 0..59: each product's share is fixed.
  std::array<int, kProducts.size()> expected{};
  // Each thread makes 60 reports over 3 products, 20 for each, so 8 threads give an expected 160
  // per product.
  for (int t = 0; t < kThreads; ++t)
    for (int i = 0; i < kReportsPerThread; ++i) ++expected[(t + i) % kProducts.size()];
  for (std::size_t p = 0; p < kProducts.size(); ++p) {
    EXPECT_EQ(counter(kProducts[p]), 0) << kProducts[p];
    // How the units split between the two deliverers depends on timing; the sum does not.
    EXPECT_EQ(delivered[0][p] + delivered[1][p], expected[p]) << kProducts[p];
    EXPECT_EQ(store->getIntegerForKey("granted" + std::to_string(kProducts[p]), 0), expected[p]) << kProducts[p];
  }
}

// Two deliverers start together on one pending unit, round after round:
// exactly one of them takes and grants it.
TEST_F(PendingPurchases, TwoDeliverersRacingForOneUnitGrantItOnce) {
  constexpr int kRounds = 300;
  constexpr int kProduct = 7;
  engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
  // The first wait of a round lets both go for the unit after it is stored, and the second holds
  // the check back until both attempts have ended.
  std::barrier sync(2);
  std::array<int, 2> taken{};
  int doubled = 0;
  const auto race = [&](int who) {
    for (int round = 0; round < kRounds; ++round) {
      if (who == 0) onItemBought(kProduct);
      sync.arrive_and_wait();
      if (LayerCoinStore::takePendingPurchase(kProduct,
                                              [&] { store->updateInteger("granted", 0, [](int n) { return n + 1; }); }))
        ++taken[static_cast<std::size_t>(who)];
      sync.arrive_and_wait();
      if (who == 0 && store->getIntegerForKey("granted", 0) != round + 1) {
        ++doubled;
        // Puts the total back in step so that one bad round counts once. If round 4 left 6 instead
        // of 5, going on from 6 would make each later round look wrong too.
        store->setIntegerForKey("granted", round + 1);
      }
      sync.arrive_and_wait();
    }
  };
  std::thread other(race, 1);
  race(0);
  other.join();
  EXPECT_EQ(doubled, 0) << "rounds whose unit was granted twice or never";
  EXPECT_EQ(taken[0] + taken[1], kRounds);
  EXPECT_EQ(counter(kProduct), 0);
}

// A unit and its grant land in the store together: a failed write, a kill in
// the middle of the grant and a restart never deliver it twice or lose it.
class PendingPurchaseDurability : public ::testing::Test {
 protected:
  // Runs before the fixture's members are destroyed, so the store is closed while its temporary
  // folder still exists.
  void TearDown() override { engine::KeyValueStore::getInstance()->close(); }
  engine::KeyValueStore& store() { return *engine::KeyValueStore::getInstance(); }
  // Stands for a restart of the app: what is read afterwards comes from the file in the folder.
  void reopen(const std::string& folder) {
    store().close();
    ASSERT_TRUE(store().open(folder));
  }
  // Delivers one coin pack, as the scenes do.
  bool deliverPack(const std::function<void()>& duringGrant = nullptr) {
    // The callback runs as part of taking the unit. duringGrant is called when the coins are set
    // but the delivery has not returned, the moment in which the kill test stops the process.
    return LayerCoinStore::takePendingPurchase(kPack, [&] {
      store().setIntegerForKey("goldCount", store().getIntegerForKey("goldCount", 0) + kPackCoins);
      if (duringGrant) duringGrant();
    });
  }
  static constexpr int kPack = 1;
  static constexpr int kPackCoins = 15000;
  testing_support::TempDir dir;
  testing_support::LogCapture log;
};

TEST_F(PendingPurchaseDurability, NothingPendingGrantsNothing) {
  ASSERT_TRUE(store().open(dir.path()));
  bool granted = false;
  EXPECT_FALSE(LayerCoinStore::takePendingPurchase(kPack, [&] { granted = true; }));
  EXPECT_FALSE(granted);
  // Taking from a missing counter writes nothing, unlike addPendingPurchase with false, which
  // stores a 0.
  EXPECT_FALSE(store().hasKey(LayerCoinStore::pendingPurchaseKey(kPack)));
}

TEST_F(PendingPurchaseDurability, FailedWriteGrantsOnceWhetherItLandsLaterOrTheAppRestarts) {
  for (const bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "restart before the next write" : "the next write lands it");
    testing_support::FailingStoreWrites disk;
    const std::string folder = dir.file(restart ? "restart" : "write");
    ASSERT_TRUE(store().open(folder));
    onItemBought(kPack);
    disk.setFailing(true);
    EXPECT_TRUE(deliverPack()) << "the session has the coins even while the disk refuses them";
    EXPECT_EQ(store().getIntegerForKey("goldCount", 0), kPackCoins);
    // The two waiting values are the lowered counter and goldCount; the report was written before
    // the disk began to fail.
    EXPECT_EQ(store().pendingCount(), 2);
    if (restart) {
      // Closed while writes still fail, so that closing cannot land the waiting values. With the
      // two steps swapped this would no longer be the case of a lost delivery.
      store().close();
      disk.setFailing(false);
      ASSERT_TRUE(store().open(folder));
      EXPECT_EQ(counter(kPack), 1) << "neither the unit nor its grant landed";
      EXPECT_EQ(store().getIntegerForKey("goldCount", 0), 0);
      EXPECT_TRUE(deliverPack());
    } else {
      disk.setFailing(false);
      // A write of an unrelated key carries the two waiting values into the file with it, as the
      // reopened store shows below.
      EXPECT_TRUE(store().setIntegerForKey("start_times", 2));
    }
    EXPECT_FALSE(deliverPack());
    reopen(folder);
    EXPECT_EQ(counter(kPack), 0);
    EXPECT_EQ(store().getIntegerForKey("goldCount", 0), kPackCoins);
    store().close();
  }
}

// A child process delivers one pack, then is killed in the middle of the
// second pack's grant: the reopened store has the first delivery whole and the
// second not at all, so that it is delivered once more.
TEST_F(PendingPurchaseDurability, KillDuringTheGrantLeavesTheUnitPending) {
  testing_support::ChildProcess child([this](testing_support::ChildProcess& self) {
    engine::Log::setPrintLevel(engine::LogLevel::Off);
    if (!store().open(dir.path())) _exit(3);
    // Three units: the first is delivered whole, the second is cut off in its grant, the third is
    // untouched. The file must then hold a counter of 2 and 15,000 coins.
    for (int i = 0; i < 3; ++i) onItemBought(kPack);
    if (!deliverPack()) _exit(4);
    // The byte tells the parent that the grant has begun, and pause() keeps the child inside it
    // until the kill. Exit codes 3, 4 and 5 mark the points at which the child can end by itself.
    deliverPack([&self] {
      self.report("g");
      pause();
    });
    _exit(5);
  });
  char inGrant = 0;
  ASSERT_TRUE(child.started() && child.read(&inGrant, 1)) << "the child stopped before the grant";
  child.kill();
  const int status = child.wait();
  // Just an end by signal proves that the kill hit the running grant; an _exit would count as a
  // normal end.
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own, status " << status;

  ASSERT_TRUE(store().open(dir.path()));
  EXPECT_EQ(counter(kPack), 2);
  EXPECT_EQ(store().getIntegerForKey("goldCount", 0), kPackCoins);
  EXPECT_TRUE(deliverPack());
  EXPECT_EQ(counter(kPack), 1);
  EXPECT_EQ(store().getIntegerForKey("goldCount", 0), 2 * kPackCoins);
}

}  // namespace
