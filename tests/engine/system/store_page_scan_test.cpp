/*
 * Checks a scan that reads the store's rows from the bytes of its SQLite file. The fixture fills a
 * store, closes it and keeps the file's bytes in memory. One test compares the scanned rows with
 * what was written; the other feeds altered copies to the scan, whose second argument is the
 * write-ahead log.
 */
#include "engine/system/store_page_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>

#include "engine/system/key_value_store.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::KeyValueStore;
using engine::ScannedStoreRow;

// A small store written by the store itself: ints, a double, texts of every
// length class, one that overflows its page, and a NaN.
class StorePageScan : public ::testing::Test {
 protected:
  void SetUp() override {
    KeyValueStore& store = *KeyValueStore::getInstance();
    ASSERT_TRUE(store.open(dir.path()));
    store.transaction([&store] {
      // The literal 2147483648 does not fit an int, so the smallest int is written as a
      // subtraction.
      store.setIntegerForKey("goldCount", -2147483647 - 1);
      store.setIntegerForKey("levelId", 31);
      store.setBoolForKey("hasRun", true);
      store.setDoubleForKey("end_time", 1234567.25);
      store.setDoubleForKey("nan", std::nan(""));
      store.setStringForKey("empty", "");
      store.setStringForKey("inbox_mails", "3*1500*0*828014400");
      store.setStringForKey("long", std::string(10000, 'q'));
      for (int i = 0; i < 300; ++i) store.setIntegerForKey("booster_count" + std::to_string(i), i);
    });
    store.close();
    file = dir.read(KeyValueStore::kFileName);
  }
  testing_support::TempDir dir;
  std::string file;
};

TEST_F(StorePageScan, EveryRowOfAWholeFileReadsWithItsType) {
  std::map<std::string, ScannedStoreRow> rows;
  for (ScannedStoreRow& row : engine::scanStoreLeafPageBytes(file, "")) rows[row.key] = row;
  // Eight named keys and 300 counters. The map would hide a key that came twice.
  ASSERT_EQ(rows.size(), 308u);
  EXPECT_EQ(rows["goldCount"].type, 0);
  EXPECT_EQ(rows["goldCount"].number, -2147483648.0);
  EXPECT_EQ(rows["hasRun"].type, 1);
  EXPECT_EQ(rows["hasRun"].number, 1);
  EXPECT_EQ(rows["end_time"].type, 2);
  EXPECT_EQ(rows["end_time"].number, 1234567.25);
  // SQLite stores a NaN as NULL, so the row comes back without a number.
  EXPECT_TRUE(rows["nan"].isNull);
  EXPECT_EQ(rows["empty"].type, 3);
  EXPECT_EQ(rows["empty"].text, "");
  EXPECT_EQ(rows["inbox_mails"].text, "3*1500*0*828014400");
  EXPECT_EQ(rows["long"].text, std::string(10000, 'q')) << "an overflowing value comes back whole";
  EXPECT_EQ(rows["booster_count299"].number, 299);
}

// Damaged bytes anywhere (a cut end, a log of garbage) never crash the scan
// nor give a row of a type the store does not know.
TEST_F(StorePageScan, DamagedBytesAreReadWithoutHarm) {
  // The fixed seed makes a failing round repeatable.
  std::mt19937 random(20260310);
  for (int round = 0; round < 300; ++round) {
    std::string damaged = file;
    const int hits = 1 + round % 40;
    for (int i = 0; i < hits; ++i) damaged[random() % damaged.size()] = static_cast<char>(random() % 256);
    if (round % 3 == 0) damaged.resize(random() % damaged.size());
    // Rounds divisible by 15 both cut the file and use a log, and the cut can leave 0 bytes; the +
    // 1 keeps the modulus above zero and lets the whole copy be chosen.
    const std::string wal = round % 5 == 0 ? damaged.substr(0, random() % (damaged.size() + 1)) : std::string();
    for (const ScannedStoreRow& row : engine::scanStoreLeafPageBytes(damaged, wal)) {
      ASSERT_GE(row.type, 0) << "round " << round;
      ASSERT_LE(row.type, 3) << "round " << round;
    }
  }
  // These inputs are shorter than a SQLite file header and serve as file and log alike; no rows
  // may come out.
  for (const char* bytes : {"", "S", "SQLite format 3", "\x0d\xff\xff\xff\xff\xff\xff\xff\xff"})
    EXPECT_TRUE(engine::scanStoreLeafPageBytes(bytes, bytes).empty()) << bytes;
}

}  // namespace
