/*
 * Checks the SQLite-backed store of typed values: what survives a reopen, how types convert, and
 * what happens with threads, killed processes, refused writes and damaged, locked or read-only
 * files. The tests go through one process-wide store, so each opens it on a temporary folder and
 * closes it at the end. The session sees a write at once even when the file refuses it; the value
 * then stays pending until a later write, sync or close lands it. An unusable file is moved aside
 * under a name ending in .broken-N, and rows that still read are copied into a fresh store.
 */
#include "engine/system/key_value_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/system/log.h"
#include "tests/support/child_process.h"
#include "tests/support/failing_store_writes.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::KeyValueStore;
using testing_support::TempDir;
namespace fs = std::filesystem;

KeyValueStore& store() { return *KeyValueStore::getInstance(); }

// The folder is a member of the fixture, so it outlives TearDown and is still there when the store
// writes its last data at the close.
class KeyValueStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(store().open(dir.path())); }
  void TearDown() override { store().close(); }
  // Closing and opening on the same folder makes the reads that follow come from the file and not
  // from what the session remembers. A failed ASSERT leaves only this helper, so the calling test
  // would run on.
  void reopen() {
    store().close();
    ASSERT_TRUE(store().open(dir.path()));
  }
  TempDir dir;
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopenWithTheirTypes) {
  // The smallest int is written as a subtraction because 2147483648 does not fit an int and so
  // cannot simply be negated as one.
  store().setIntegerForKey("goldCount", -2147483647 - 1);
  store().setBoolForKey("hasRun", true);
  store().setDoubleForKey("end_time", 1234567.25);
  store().setStringForKey("activities_valid", "1*4*7");
  store().setStringForKey("empty", "");
  // The length is given so that the string runs past its NUL byte: 6 bytes, the NUL, 6 more and
  // the 2 bytes of one UTF-8 letter make 15. It serves as key and as value, and a key cut at the
  // NUL would show up below as "before".
  const std::string withNul("before\0after \xC3\xA9", 15);
  store().setStringForKey(withNul, withNul);
  store().setIntegerForKey("overwritten", 1);
  store().setStringForKey("overwritten", "now text");
  store().setIntegerForKey("deleted", 9);
  store().deleteKey("deleted");
  reopen();
  EXPECT_EQ(store().getIntegerForKey("goldCount", 0), INT_MIN);
  EXPECT_TRUE(store().getBoolForKey("hasRun", false));
  EXPECT_EQ(store().getDoubleForKey("end_time", 0), 1234567.25);
  EXPECT_EQ(store().getStringForKey("activities_valid", ""), "1*4*7");
  EXPECT_TRUE(store().hasKey("empty"));
  EXPECT_EQ(store().getStringForKey("empty", "default"), "");
  EXPECT_EQ(store().getStringForKey(withNul, ""), withNul);
  EXPECT_FALSE(store().hasKey("before"));
  EXPECT_EQ(store().getStringForKey("overwritten", ""), "now text");
  // An overwrite replaces the type along with the value: the key now holds text, so the integer
  // getter gives its default -5 and not the old 1.
  EXPECT_EQ(store().getIntegerForKey("overwritten", -5), -5);
  EXPECT_FALSE(store().hasKey("deleted"));
}

// A sync leaves the values in the store file itself, its header as it was, and
// the log ready for the writes after it, which a reopen finds too.
TEST_F(KeyValueStoreTest, SyncPutsTheValuesInTheFileAndKeepsItsHeader) {
  const std::string file = dir.file(KeyValueStore::kFileName);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // The user version is a field of the database header. If a sync put a newly made header into the
  // file, the 7 would be missing from the copy checked below.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA user_version = 7", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  for (int round = 1; round <= 3; ++round) {
    store().setIntegerForKey("goldCount", round);
    ASSERT_TRUE(store().sync());
    // Written after the sync, this value may still be in the log alone. The lone copy is not asked
    // for it, but the reopen at the end must find it.
    store().setIntegerForKey("start_times", round);
    // The file alone, without its log, as a power loss right now would leave it.
    TempDir copy;
    fs::copy_file(file, copy.file("alone.sqlite"));
    sqlite3* alone = nullptr;
    ASSERT_EQ(sqlite3_open(copy.file("alone.sqlite").c_str(), &alone), SQLITE_OK);
    // Gives the first column of the first row, or -1 when the statement does not prepare or finds
    // no row. No expected value is -1, so a failed query cannot pass. Finalizing a null statement
    // does nothing, so that call needs no check.
    const auto number = [alone](const char* sql) {
      sqlite3_stmt* statement = nullptr;
      int value = -1;
      if (sqlite3_prepare_v2(alone, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int(statement, 0);
      sqlite3_finalize(statement);
      return value;
    };
    EXPECT_EQ(number("SELECT value FROM kv WHERE key = 'goldCount'"), round);
    EXPECT_EQ(number("PRAGMA user_version"), 7);
    sqlite3_close(alone);
  }
  reopen();
  EXPECT_EQ(store().getIntegerForKey("goldCount", 0), 3);
  EXPECT_EQ(store().getIntegerForKey("start_times", 0), 3);
}

// What each getter answers for a key written with another type, before and after a reopen.
TEST_F(KeyValueStoreTest, CrossTypeReadsFollowTheStoredType) {
  // One case stores a value under the key it is given, and its reader then checks that key through
  // getters of other types. Each case gets a key of its own, so all of them share one store and
  // one reopen.
  struct Case {
    const char* what;
    std::function<void(const std::string&)> write;
    std::function<bool(const std::string&)> readMatches;
  };
  auto& s = store();
  // Doubles read as int are cut toward zero and clamped to the int range: 1800.7 gives 1800, -2.9
  // gives -2 and 1e12 gives INT_MAX. Ints and bools convert into each other by way of 0 and 1 or
  // non-zero. Text is not parsed, so "12" read as int with the default -3 gives -3, and a double
  // is not taken for a bool.
  const std::vector<Case> cases = {
      {"double read as int truncates", [&](auto& k) { s.setDoubleForKey(k, 1800.7); },
       [&](auto& k) { return s.getIntegerForKey(k, -1) == 1800; }},
      {"negative double read as int truncates toward zero", [&](auto& k) { s.setDoubleForKey(k, -2.9); },
       [&](auto& k) { return s.getIntegerForKey(k, -1) == -2; }},
      {"huge double read as int saturates", [&](auto& k) { s.setDoubleForKey(k, 1e12); },
       [&](auto& k) { return s.getIntegerForKey(k, -1) == INT_MAX; }},
      {"huge negative double read as int saturates", [&](auto& k) { s.setDoubleForKey(k, -1e12); },
       [&](auto& k) { return s.getIntegerForKey(k, -1) == INT_MIN; }},
      {"int read as double is exact", [&](auto& k) { s.setIntegerForKey(k, 5); },
       [&](auto& k) { return s.getDoubleForKey(k, -1) == 5.0; }},
      {"large int read as double is exact", [&](auto& k) { s.setIntegerForKey(k, INT_MAX); },
       [&](auto& k) { return s.getDoubleForKey(k, -1) == 2147483647.0; }},
      {"true read as int is 1", [&](auto& k) { s.setBoolForKey(k, true); },
       [&](auto& k) { return s.getIntegerForKey(k, -1) == 1; }},
      {"false read as int is 0", [&](auto& k) { s.setBoolForKey(k, false); },
       [&](auto& k) { return s.getIntegerForKey(k, -1) == 0; }},
      {"non-zero int read as bool is true", [&](auto& k) { s.setIntegerForKey(k, 7); },
       [&](auto& k) { return s.getBoolForKey(k, false); }},
      {"zero int read as bool is false", [&](auto& k) { s.setIntegerForKey(k, 0); },
       [&](auto& k) { return !s.getBoolForKey(k, true); }},
      {"double read as bool gives the default", [&](auto& k) { s.setDoubleForKey(k, 1.0); },
       [&](auto& k) { return !s.getBoolForKey(k, false) && s.getBoolForKey(k, true); }},
      {"string read as int gives the default", [&](auto& k) { s.setStringForKey(k, "12"); },
       [&](auto& k) { return s.getIntegerForKey(k, -3) == -3; }},
      {"string read as double gives the default", [&](auto& k) { s.setStringForKey(k, "1.5"); },
       [&](auto& k) { return s.getDoubleForKey(k, -3) == -3; }},
      {"int read as string gives the default", [&](auto& k) { s.setIntegerForKey(k, 12); },
       [&](auto& k) { return s.getStringForKey(k, "dflt") == "dflt"; }},
      {"missing key gives every default", [](auto&) {},
       [&](auto& k) {
         return s.getIntegerForKey(k, 42) == 42 && s.getBoolForKey(k, true) && s.getDoubleForKey(k, 2.5) == 2.5 &&
                s.getStringForKey(k, "x") == "x" && !s.hasKey(k);
       }},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) cases[i].write("key" + std::to_string(i));
  // The first pass reads what the session holds and the second what came back from the file, so
  // both ways must convert alike.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < cases.size(); ++i)
      EXPECT_TRUE(cases[i].readMatches("key" + std::to_string(i))) << cases[i].what << (pass ? " (after reopen)" : "");
    reopen();
  }
}

TEST_F(KeyValueStoreTest, NotANumberReadAsIntGivesTheDefault) {
  // Casting NaN to int is undefined in C++, so the getter has to catch it before the cast. SQLite
  // keeps a NaN bound as a double as NULL, which is why the answer after a reopen is checked on
  // its own.
  store().setDoubleForKey("nan", std::nan(""));
  EXPECT_EQ(store().getIntegerForKey("nan", 17), 17);
  reopen();
  EXPECT_EQ(store().getIntegerForKey("nan", 17), 17);
}

TEST_F(KeyValueStoreTest, WatcherHearsEveryWriteWithItsValueText) {
  std::vector<std::string> heard;
  // The value arrives as text, with strings in quotes so that they differ from numbers, and
  // without a value for a deletion. Deleting a key that does not exist is not reported, so the
  // seven calls before the watcher is removed leave six lines.
  store().setWriteWatcher([&](const std::string& key, const std::optional<std::string>& value) {
    heard.push_back(key + (value ? " = " + *value : " deleted"));
  });
  store().setIntegerForKey("start_times", 2);
  store().setBoolForKey("hasRun", true);
  store().setDoubleForKey("end_time", 0.1);
  store().setDoubleForKey("whole", 1800);
  store().setStringForKey("activities_valid", "1*4");
  store().deleteKey("hasRun");
  store().deleteKey("never_written");
  store().setWriteWatcher(nullptr);
  store().setIntegerForKey("unheard", 1);
  const std::vector<std::string> expected = {
      "start_times = 2", "hasRun = true", "end_time = 0.1", "whole = 1800", "activities_valid = \"1*4\"",
      "hasRun deleted"};
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(store().getValueText("activities_valid"), "\"1*4\"");
  EXPECT_EQ(store().getValueText("hasRun"), std::nullopt);
  EXPECT_EQ(store().getValueText("unheard"), "1");
}

// The Java side raises a counter from its own thread while the main thread reads the store.
TEST_F(KeyValueStoreTest, IncrementsFromAnotherThreadAreNeverLost) {
  constexpr int kIncrements = 1000;
  std::atomic<bool> done{false};
  std::thread java([&] {
    // The change is passed in as a function, so that reading the old value and writing the new one
    // can be one step. Each of the 1000 calls must count although the main thread uses the store
    // at the same time.
    for (int i = 0; i < kIncrements; ++i) store().updateInteger("item_bought7", 0, [](int v) { return v + 1; });
    done = true;
  });
  int last = 0;
  bool monotonic = true;
  // The loop runs at least once, even if the other thread is already done. A read below the one
  // before it, or above 1000, clears the flag, which is checked after the join. No ASSERT may
  // stand before the join: leaving the test with a joinable thread would end the program.
  for (int reads = 0; !done || reads == 0; ++reads) {
    const int now = store().getIntegerForKey("item_bought7", 0);
    monotonic = monotonic && now >= last && now <= kIncrements;
    last = now;
    // A write to another key makes the two threads compete for the store as writers too, and must
    // not disturb the counter.
    store().setIntegerForKey("main_thread_key", reads);
  }
  java.join();
  EXPECT_TRUE(monotonic);
  EXPECT_EQ(store().getIntegerForKey("item_bought7", 0), kIncrements);
  reopen();
  EXPECT_EQ(store().getIntegerForKey("item_bought7", 0), kIncrements);
}

// A child process writes in a loop and reports every write after the call returned;
// it is killed at several points, and every reported write must be in the reopened store.
TEST(KeyValueStoreDurability, KilledWriterKeepsEveryAcknowledgedWrite) {
  // Far more writes than the largest kill point of 150, so the writer is still in its loop when
  // the signal comes. If it ran out of writes, it would not end by a signal and the status check
  // would fail.
  constexpr int kMaxWrites = 100000;
  for (int killAfter : {1, 2, 17, 150}) {
    TempDir dir;
    testing_support::ChildProcess writer([&dir](testing_support::ChildProcess& self) {
      engine::Log::setPrintLevel(engine::LogLevel::Off);
      // The child opens the store itself, because an SQLite connection must not be carried across
      // a fork.
      KeyValueStore& s = store();
      // _exit skips the exit handlers and buffered output inherited from the test process. The
      // code also makes the parent's signal check fail, so a failed open is not mistaken for the
      // kill.
      if (!s.open(dir.path())) _exit(3);
      for (int i = 0; i < kMaxWrites; ++i) {
        const std::string key = "k" + std::to_string(i);
        switch (i % 3) {
          case 0: s.setIntegerForKey(key, i); break;
          case 1: s.setDoubleForKey(key, i + 0.5); break;
          default: s.setStringForKey(key, "v" + std::to_string(i)); break;
        }
        // The counter is written after the key and before the report. With 16 as the last reported
        // number, the reopened store may therefore hold 16, or 17 if the kill fell between this
        // write and its report.
        s.setIntegerForKey("counter", i);
        self.report(&i, sizeof i);
      }
    });
    ASSERT_TRUE(writer.started());
    int acknowledged = -1;
    int received = 0;
    int value;
    // Reading goes on after the kill until the child's end is closed, because the writer may have
    // reported more before the signal took effect. Those writes count as acknowledged too, so the
    // last number can be higher than the kill point suggests.
    while (writer.read(&value, sizeof value)) {
      acknowledged = value;
      if (++received == killAfter) writer.kill();
    }
    const int status = writer.wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer should have been killed, status " << status;
    // Numbers start at 0, so 17 reports mean that the last one is at least 16.
    ASSERT_GE(acknowledged, killAfter - 1);

    ASSERT_TRUE(store().open(dir.path()));
    EXPECT_FALSE(fs::exists(store().filePath() + ".broken-1")) << "the killed writer's store must open cleanly";
    int missing = 0;
    for (int i = 0; i <= acknowledged; ++i) {
      const std::string key = "k" + std::to_string(i);
      bool ok = false;
      switch (i % 3) {
        case 0: ok = store().getIntegerForKey(key, -1) == i; break;
        case 1: ok = store().getDoubleForKey(key, -1) == i + 0.5; break;
        default: ok = store().getStringForKey(key, "") == "v" + std::to_string(i); break;
      }
      missing += ok ? 0 : 1;
    }
    EXPECT_EQ(missing, 0) << "killed after " << killAfter << " acknowledgements";
    const int counter = store().getIntegerForKey("counter", -1);
    EXPECT_TRUE(counter == acknowledged || counter == acknowledged + 1) << counter << " vs " << acknowledged;
    store().close();
  }
}

// The store is not opened in SetUp here: each test first puts a file, a lock or a limit in place
// and then opens the store itself to see what it makes of that.
class KeyValueStoreRecovery : public ::testing::Test {
 protected:
  void TearDown() override { store().close(); }
  std::string storeFile() const { return dir.file(KeyValueStore::kFileName); }
  // A store made by plain SQLite (rollback journal) with goldCount 250, then
  // more SQL; the connection is handed back open.
  sqlite3* writeStoreByHand(const std::string& moreSql) const {
    sqlite3* db = nullptr;
    // These are EXPECTs because ASSERT returns without a value and cannot be used in a function
    // that returns one.
    EXPECT_EQ(sqlite3_open(storeFile().c_str(), &db), SQLITE_OK);
    // The table needs just these columns, or the store would take the file for another layout and
    // move it aside. The 0 is the type that goes with an integer value. The added SQL may leave a
    // transaction open, which the caller then ends through the returned connection.
    const std::string sql =
        "CREATE TABLE kv (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
        "INSERT INTO kv VALUES ('goldCount', 0, 250);" +
        moreSql;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    return db;
  }
  // Opens the salvaged store again: it is whole and holds as many of the keys.
  void expectReopenedStoreHolds(int kept, int keys, const std::function<std::string(int)>& key) {
    store().close();
    ASSERT_TRUE(store().open(dir.path()));
    // The first damaged file already holds the name .broken-1, so a second one would appear only
    // if the fresh store were itself found unusable.
    EXPECT_FALSE(fs::exists(storeFile() + ".broken-2")) << "the fresh store is whole";
    int found = 0;
    for (int i = 0; i < keys; ++i) found += store().hasKey(key(i)) ? 1 : 0;
    EXPECT_EQ(found, kept);
  }
  TempDir dir;
  testing_support::LogCapture log;
};

// A file that is not a usable store is kept under another name and a fresh store is used.
TEST_F(KeyValueStoreRecovery, UnusableFileIsMovedAsideAndAFreshStoreWorks) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The first 16 bytes mark a file as an SQLite database. Their closing NUL is added by hand,
  // since a string built from the literal stops before it. With 4080 bytes of filler the file is
  // 4096 bytes long and looks like a database only at its start.
  std::string headerThenGarbage = std::string("SQLite format 3") + '\0' + std::string(4080, '\x5a');
  const std::vector<Case> cases = {
      {"text", std::string(5000, 'x')},
      {"database header followed by garbage", headerThenGarbage},
  };
  for (const Case& c : cases) {
    std::error_code ec;
    // Leftovers of the case before would take the name .broken-1 and shift the number expected
    // below.
    fs::remove_all(dir.path(), ec);
    dir.write(KeyValueStore::kFileName, c.bytes);
    log.clear();
    ASSERT_TRUE(store().open(dir.path())) << c.what;
    EXPECT_EQ(dir.read(std::string(KeyValueStore::kFileName) + ".broken-1"), c.bytes) << c.what;
    EXPECT_TRUE(log.contains("moved aside")) << c.what << ": " << log.all();
    store().setIntegerForKey("goldCount", 250);
    store().close();
    ASSERT_TRUE(store().open(dir.path()));
    EXPECT_EQ(store().getIntegerForKey("goldCount", 0), 250) << c.what;
    EXPECT_FALSE(fs::exists(storeFile() + ".broken-2")) << c.what << ": the fresh store is not moved again";
    store().close();
  }
}

// The number in the name moves on when a name is taken, so an earlier damaged file is not
// overwritten: the first stays at .broken-1 and the second goes to .broken-2.
TEST_F(KeyValueStoreRecovery, SecondBrokenFileDoesNotReplaceTheFirst) {
  dir.write(KeyValueStore::kFileName, "first broken store, long enough to be read as a header.....");
  ASSERT_TRUE(store().open(dir.path()));
  store().close();
  dir.write(KeyValueStore::kFileName, "second broken store, long enough to be read as a header....");
  ASSERT_TRUE(store().open(dir.path()));
  EXPECT_EQ(dir.read(std::string(KeyValueStore::kFileName) + ".broken-1").substr(0, 5), "first");
  EXPECT_EQ(dir.read(std::string(KeyValueStore::kFileName) + ".broken-2").substr(0, 6), "second");
}

// A valid SQLite file whose table has other columns is kept, not written into.
TEST_F(KeyValueStoreRecovery, DatabaseOfAnotherLayoutIsMovedAside) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(storeFile().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(db, "CREATE TABLE kv (name TEXT); INSERT INTO kv VALUES ('keep me')", nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);
  ASSERT_TRUE(store().open(dir.path()));
  EXPECT_TRUE(fs::exists(storeFile() + ".broken-1"));
  store().setStringForKey("name", "fresh");
  EXPECT_EQ(store().getStringForKey("name", ""), "fresh");
}

// A store that another process holds locked is a good store: it must not be moved aside.
TEST_F(KeyValueStoreRecovery, LockedStoreIsNotMovedAside) {
  // The exclusive transaction holds its lock until the COMMIT below, so the open fails because the
  // file is busy and not because it is damaged. Once the lock is gone, the same file opens with
  // its 250.
  sqlite3* db = writeStoreByHand("BEGIN EXCLUSIVE");
  EXPECT_FALSE(store().open(dir.path()));
  EXPECT_FALSE(fs::exists(storeFile() + ".broken-1"));
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  ASSERT_TRUE(store().open(dir.path()));
  EXPECT_EQ(store().getIntegerForKey("goldCount", 0), 250);
}

TEST_F(KeyValueStoreRecovery, EmptyFileIsAFreshStoreNotABrokenOne) {
  // SQLite takes a file of zero bytes for an empty database, so there is nothing to put aside.
  dir.write(KeyValueStore::kFileName, "");
  ASSERT_TRUE(store().open(dir.path()));
  EXPECT_FALSE(fs::exists(storeFile() + ".broken-1"));
  store().setBoolForKey("hasRun", true);
  EXPECT_TRUE(store().getBoolForKey("hasRun", false));
}

TEST_F(KeyValueStoreRecovery, UnwritableFolderKeepsValuesForTheSessionAndSaysSo) {
  // A plain file in the folder's place stops every user, root included, whom missing write
  // permission would not stop.
  dir.write("not_a_folder", "a file where the store folder should be");
  EXPECT_FALSE(store().open(dir.file("not_a_folder")));
  EXPECT_FALSE(store().isOpen());
  EXPECT_EQ(dir.read("not_a_folder"), "a file where the store folder should be");
  // Although the open failed, the store still takes writes and answers from memory for the rest of
  // the session.
  store().setIntegerForKey("goldCount", 3);
  EXPECT_EQ(store().getIntegerForKey("goldCount", 0), 3);
  EXPECT_TRUE(log.contains("kept in memory only")) << log.all();
}

// What another connection finds in the file: the key's value as stored, or nothing.
std::optional<std::string> valueInFile(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<std::string> found;
  // A connection of its own sees only what has been committed, not what the store holds pending.
  // The result stays empty both when the file cannot be opened and when the key is missing.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_STATIC);
      // The text is copied into the string here, because finalizing the statement frees the
      // column's memory.
      if (sqlite3_step(select) == SQLITE_ROW) found = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
      sqlite3_finalize(select);
    }
  }
  // SQLite usually hands back a connection even when the open fails, and it must still be closed;
  // closing null does nothing.
  sqlite3_close(db);
  return found;
}

// The disk member makes the store's writes fail on demand. As the first member it is built before
// the store opens and destroyed after the store has closed.
class KeyValueStoreFailingWrites : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(store().open(dir.path())); }
  void TearDown() override {
    // Writes are let through again before the close, so that a test that stopped while they were
    // failing can still put its pending values in the file.
    disk.setFailing(false);
    store().close();
  }
  std::string inFile(const std::string& key) const {
    return valueInFile(store().filePath(), key).value_or("(missing)");
  }
  void reopenAndExpect(const std::vector<std::pair<std::string, std::string>>& values) {
    store().close();
    ASSERT_TRUE(store().open(dir.path()));
    // Values are compared in their text form, which shows the type as well: a string is expected
    // with its quotes.
    for (const auto& [key, text] : values) EXPECT_EQ(store().getValueText(key), text) << key;
  }
  testing_support::FailingStoreWrites disk;
  TempDir dir;
  testing_support::LogCapture log;
};

TEST_F(KeyValueStoreFailingWrites, RefusedWriteIsReportedKeptAndWrittenWithTheNextWrite) {
  EXPECT_TRUE(store().setIntegerForKey("goldCount", 100));
  disk.setFailing(true);
  // Each refused call answers false but takes effect in the session. What is pending counts by
  // key, not by call: 250, the deletion and 300 all concern goldCount and leave only the last, so
  // with inbox_mails there are 2. The next accepted write adds hasRun, which is why the log speaks
  // of 3 values.
  EXPECT_FALSE(store().setIntegerForKey("goldCount", 250));
  EXPECT_FALSE(store().setStringForKey("inbox_mails", "1*2"));
  EXPECT_FALSE(store().deleteKey("goldCount"));
  EXPECT_FALSE(store().setIntegerForKey("goldCount", 300));
  EXPECT_EQ(store().getIntegerForKey("goldCount", 0), 300) << "the session reads what it wrote";
  EXPECT_EQ(store().pendingCount(), 2);
  EXPECT_EQ(inFile("goldCount"), "100");
  int refusals = 0;
  for (const std::string& line : log.lines()) refusals += line.find("cannot write") != std::string::npos ? 1 : 0;
  EXPECT_EQ(refusals, 1) << "one line per run of refused writes: " << log.all();

  disk.setFailing(false);
  EXPECT_TRUE(store().setBoolForKey("hasRun", true));
  EXPECT_EQ(store().pendingCount(), 0);
  EXPECT_TRUE(log.contains("3 pending values written")) << log.all();
  reopenAndExpect({{"goldCount", "300"}, {"inbox_mails", "\"1*2\""}, {"hasRun", "true"}});
}

// Pending values also land at a sync and when the store closes, with no write after them.
TEST_F(KeyValueStoreFailingWrites, PendingValuesLandAtSyncAndAtClose) {
  for (const bool atSync : {true, false}) {
    SCOPED_TRACE(atSync ? "sync" : "close");
    disk.setFailing(true);
    const std::string key = atSync ? "at_sync" : "at_close";
    EXPECT_FALSE(store().setIntegerForKey(key, 7));
    EXPECT_FALSE(store().sync()) << "a sync while the disk refuses leaves it pending";
    disk.setFailing(false);
    // In the sync round the value must be in the file while the store is still open. In the other
    // round nothing writes it before the close inside reopenAndExpect.
    if (atSync) {
      EXPECT_TRUE(store().sync());
      EXPECT_EQ(inFile(key), "7");
    }
    reopenAndExpect({{key, "7"}});
  }
}

// The writes of one transaction land together, or stay pending together.
TEST_F(KeyValueStoreFailingWrites, TransactionLandsWholeOrNotAtAll) {
  store().setIntegerForKey("item_bought1", 1);
  disk.setFailing(true);
  // The change reads the count it lowers within the transaction: item_bought1 goes from 1 to 0
  // while goldCount becomes 15000. With only one half in the file, a restart would find gold
  // without the used-up item, or the item gone without its gold.
  const auto deliver = [] {
    store().setIntegerForKey("item_bought1", store().getIntegerForKey("item_bought1", 0) - 1);
    store().setIntegerForKey("goldCount", 15000);
  };
  EXPECT_FALSE(store().transaction(deliver));
  EXPECT_EQ(inFile("item_bought1"), "1");
  EXPECT_EQ(inFile("goldCount"), "(missing)");
  EXPECT_EQ(store().getIntegerForKey("goldCount", 0), 15000);
  disk.setFailing(false);
  // A later write to an unrelated key is enough to carry both pending changes into the file.
  EXPECT_TRUE(store().setIntegerForKey("other", 1));
  EXPECT_EQ(inFile("item_bought1"), "0");
  EXPECT_EQ(inFile("goldCount"), "15000");

  // A change that throws leaves nothing behind, in the session or the file.
  EXPECT_THROW(store().transaction([] {
    store().setIntegerForKey("goldCount", 1);
    store().setIntegerForKey("fresh", 1);
    throw std::runtime_error("grant failed");
  }),
               std::runtime_error);
  // A rollback has to restore the earlier 15000, not just drop the key, while the key that was new
  // must vanish. The empty transaction at the end shows that the one that threw is no longer open.
  EXPECT_EQ(store().getIntegerForKey("goldCount", 0), 15000);
  EXPECT_FALSE(store().hasKey("fresh"));
  EXPECT_EQ(store().pendingCount(), 0);
  EXPECT_TRUE(store().transaction([] {}));
}

// Runs check in a child process that cannot write where the store lies (as
// the nobody user when the tests run as root) and hands back what it reported.
std::string runWithoutWriteRights(const std::function<std::string()>& check) {
  testing_support::ChildProcess child([&check](testing_support::ChildProcess& self) {
    constexpr uid_t kNobody = 65534;
    // Root is not held back by permission bits, so the check would prove nothing under it. The
    // group is changed first, because after setuid the process no longer has the right to change
    // it.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
    self.report(check());
  });
  if (!child.started()) return "no child";
  std::string report = child.readAll();
  const int status = child.wait();
  // A child that failed adds its status to the report, so the comparison in the calling test fails
  // and shows the reason.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (child status " + std::to_string(status) + ")";
  return report;
}

// A whole store in a place the game may not write is read, not moved aside
// or started afresh: its values are there and the session's writes are kept.
TEST_F(KeyValueStoreRecovery, StoreThatCannotBeWrittenIsReadAndItsWritesKept) {
  struct Case {
    const char* what;
    fs::perms folder;
    fs::perms file;
  };
  using fs::perms;
  const perms readable = perms::owner_read | perms::group_read | perms::others_read;
  // A folder needs its execute bits for the files in it to be reached. Without them the store
  // could not be found at all, which is another case than one that can be read but not written.
  const perms listable = readable | perms::owner_exec | perms::group_exec | perms::others_exec;
  const std::vector<Case> cases = {
      {"read-only folder", listable, readable | perms::owner_write},
      {"read-only file", perms::all, readable},
      {"read-only file in a read-only folder", listable, readable},
  };
  // The child may run as another user and has to pass through this folder to reach the folder of
  // its case.
  fs::permissions(dir.path(), perms::all);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = dir.path() + "/" + c.what;
    fs::create_directories(folder);
    ASSERT_TRUE(store().open(folder));
    store().setIntegerForKey("start_times", 4);
    store().setBoolForKey("hasRun", true);
    store().setStringForKey("activities_valid", "1*4");
    store().close();
    fs::permissions(folder + "/" + KeyValueStore::kFileName, c.file);
    fs::permissions(folder, c.folder);

    // The child gathers its findings in one string, since a failed check inside it would not reach
    // the test result of the parent.
    const std::string report = runWithoutWriteRights([&folder] {
      testing_support::LogCapture childLog;
      std::string r = store().open(folder) ? "open" : "closed";
      r += store().isReadOnly() ? " read-only" : " writable";
      r += " start_times=" + std::to_string(store().getIntegerForKey("start_times", 0));
      r += " hasRun=" + std::string(store().getBoolForKey("hasRun", false) ? "true" : "false");
      r += " activities_valid=" + store().getStringForKey("activities_valid", "?");
      // The second write runs only if the first was refused, so the report says "kept" only when
      // both were.
      const bool written = store().setIntegerForKey("start_times", 5) || store().setIntegerForKey("other", 1);
      r += written ? " written" : " kept";
      r += " start_times=" + std::to_string(store().getIntegerForKey("start_times", 0));
      int sayings = 0;
      for (const std::string& line : childLog.lines()) sayings += line.find("cannot be written") != std::string::npos;
      r += " said " + std::to_string(sayings) + "; " + store().openTrouble();
      store().close();
      return r;
    });
    EXPECT_EQ(report,
              "open read-only start_times=4 hasRun=true activities_valid=1*4 kept start_times=5 said 1; "
              "player.sqlite cannot be written: its values are read, writes are kept in memory only");
    // The rights are given back so that this process can open the store for writing again and the
    // folder can be cleared away.
    fs::permissions(folder, perms::all);
    EXPECT_FALSE(fs::exists(folder + "/" + KeyValueStore::kFileName + ".broken-1"));
    ASSERT_TRUE(store().open(folder));
    // The file still holds 4, because the 5 the child wrote lived only in its memory.
    EXPECT_EQ(store().getIntegerForKey("start_times", 0), 4);
    EXPECT_EQ(store().openTrouble(), "");
    store().close();
  }
}

// A whole store that a full disk keeps from being set up for writing at the
// start is read as it is, not taken for a damaged one.
TEST_F(KeyValueStoreRecovery, FullDiskAtTheStartKeepsTheStore) {
  // This file comes from plain SQLite and has not been set up the way the store sets up its own.
  // That first change to it is what the full disk refuses.
  sqlite3_close(writeStoreByHand(""));
  testing_support::FailingStoreWrites disk;
  disk.setFailing(true);
  ASSERT_TRUE(store().open(dir.path()));
  EXPECT_EQ(store().getIntegerForKey("goldCount", 0), 250);
  EXPECT_FALSE(store().setIntegerForKey("goldCount", 300));
  EXPECT_FALSE(fs::exists(storeFile() + ".broken-1"));
  EXPECT_TRUE(store().isReadOnly());
}

// A store opened read-only at a full disk is tried again for writing at the
// next write and at every sync: what the session wrote meanwhile, a delivered
// purchase included, lands whole as soon as there is room, and the store says so.
TEST_F(KeyValueStoreRecovery, FullDiskAtTheStartIsWrittenOnceThereIsRoom) {
  // Both rounds start from the same hand-made file and differ only in what triggers the new
  // attempt: a sync or an ordinary write.
  for (const bool atSync : {false, true}) {
    SCOPED_TRACE(atSync ? "at a sync" : "at the next write");
    std::error_code ec;
    fs::remove_all(dir.path(), ec);
    fs::create_directories(dir.path());
    sqlite3_close(writeStoreByHand("INSERT INTO kv VALUES ('item_bought2', 0, 1);"));
    std::vector<std::string> heard;
    store().setTroubleWatcher([&heard](const std::string& line) { heard.push_back(line); });
    {
      // The simulated full disk lives in this inner block only, so the reopen at the end runs
      // without it.
      testing_support::FailingStoreWrites disk;
      disk.setFailing(true);
      ASSERT_TRUE(store().open(dir.path()));
      ASSERT_TRUE(store().isReadOnly());
      EXPECT_FALSE(store().transaction([] {
        store().setIntegerForKey("item_bought2", 0);
        store().setIntegerForKey("goldCount", store().getIntegerForKey("goldCount", 0) + 50000);
      }));
      EXPECT_FALSE(store().sync()) << "still full";
      EXPECT_FALSE(store().setIntegerForKey("start_times", 2));
      // Three keys wait: item_bought2 and goldCount from the transaction, start_times from the
      // write after it. A sync lands these 3, while in the other round hasRun comes along and the
      // message says 4. The gold is 250 + 50000 = 50250.
      EXPECT_EQ(store().pendingCount(), 3);
      // Being refused again is not announced; the watcher hears one line, once the store can be
      // written.
      EXPECT_TRUE(heard.empty());
      EXPECT_EQ(valueInFile(storeFile(), "goldCount"), "250");

      disk.setFailing(false);
      if (atSync)
        EXPECT_TRUE(store().sync());
      else
        EXPECT_TRUE(store().setBoolForKey("hasRun", true));
      EXPECT_FALSE(store().isReadOnly());
      EXPECT_EQ(store().pendingCount(), 0);
      EXPECT_EQ(valueInFile(storeFile(), "goldCount"), "50250");
      EXPECT_EQ(valueInFile(storeFile(), "item_bought2"), "0");
      ASSERT_EQ(heard.size(), 1u);
      EXPECT_EQ(heard[0],
                std::string("player.sqlite can be written again: ") + (atSync ? "3" : "4") + " pending values written");
      // The watcher refers to heard, which ends with this round of the loop, so it has to be taken
      // off first.
      store().setTroubleWatcher(nullptr);
      store().close();
    }
    ASSERT_TRUE(store().open(dir.path()));
    EXPECT_EQ(store().getIntegerForKey("goldCount", 0), 50250);
    EXPECT_EQ(store().getIntegerForKey("item_bought2", -1), 0);
    EXPECT_EQ(store().getIntegerForKey("start_times", 0), 2);
    EXPECT_FALSE(fs::exists(storeFile() + ".broken-1"));
    store().close();
  }
}

// A store file that a full disk leaves empty at its creation keeps the
// session's values in memory and takes them once there is room.
TEST_F(KeyValueStoreRecovery, FullDiskAtTheFirstLaunchIsWrittenOnceThereIsRoom) {
  {
    testing_support::FailingStoreWrites disk;
    disk.setFailing(true);
    // The answer of open is not checked: the test holds the store only to keeping the session's
    // values and landing them later.
    store().open(dir.path());
    EXPECT_FALSE(store().setIntegerForKey("goldCount", 5100));
    EXPECT_EQ(store().getIntegerForKey("goldCount", 0), 5100);
    disk.setFailing(false);
    EXPECT_TRUE(store().setBoolForKey("hasRun", true));
    EXPECT_EQ(store().getIntegerForKey("goldCount", 0), 5100);
    store().close();
  }
  EXPECT_FALSE(fs::exists(storeFile() + ".broken-1"));
  ASSERT_TRUE(store().open(dir.path()));
  EXPECT_EQ(store().getIntegerForKey("goldCount", 0), 5100);
  EXPECT_TRUE(store().getBoolForKey("hasRun", false));
}

// A store cut to half its size keeps every row that still reads, in a fresh
// store beside the damaged file.
TEST_F(KeyValueStoreRecovery, DamagedStoreKeepsTheRowsThatStillRead) {
  constexpr int kKeys = 2000;
  const auto key = [](int i) { return "furnitureIndex_" + std::to_string(i); };
  ASSERT_TRUE(store().open(dir.path()));
  for (int i = 0; i < kKeys; ++i) store().setStringForKey(key(i), "piece " + std::to_string(i));
  store().close();
  const auto fullSize = fs::file_size(storeFile());
  // The cut keeps the header and the earlier pages, so the file still begins like a good store but
  // refers to pages that are gone.
  fs::resize_file(storeFile(), fullSize / 2);
  const std::string cut = dir.read(KeyValueStore::kFileName);

  log.clear();
  ASSERT_TRUE(store().open(dir.path()));
  EXPECT_EQ(dir.read(std::string(KeyValueStore::kFileName) + ".broken-1"), cut) << "the damaged file stays as it was";
  int kept = 0;
  int wrong = 0;
  for (int i = 0; i < kKeys; ++i) {
    if (!store().hasKey(key(i))) continue;
    ++kept;
    // A lost row is allowed, a row that comes back with a wrong value is not, so the two are
    // counted apart.
    wrong += store().getStringForKey(key(i), "") == "piece " + std::to_string(i) ? 0 : 1;
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(kept, kKeys / 3) << "rows in the first half of the file still read";
  EXPECT_LT(kept, kKeys);
  const std::string counts = std::to_string(kept) + " rows kept, at least ";
  EXPECT_TRUE(log.contains("salvaged " + storeFile() + ".broken-1 into the fresh store: " + counts)) << log.all();
  const std::string trouble = store().openTrouble();
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that the text begins with this sentence.
  EXPECT_EQ(trouble.rfind("player.sqlite could not be used: moved aside to player.sqlite.broken-1, " + counts, 0), 0u)
      << trouble;
  // The key index still names rows whose own pages are gone: some are counted as lost, never more than there were.
  const int lost = std::stoi(trouble.substr(trouble.find("at least ") + 9));
  EXPECT_GT(lost, 0) << trouble;
  EXPECT_LE(kept + lost, kKeys) << trouble;
  expectReopenedStoreHolds(kept, kKeys, key);
}

// A store whose header, interior pages or end are damaged still gives back
// every row whose leaf page is whole, overflowing values included, read from
// the leaf pages where SQLite cannot walk the table any more.
class KeyValueStoreSalvage : public KeyValueStoreRecovery {
 protected:
  static constexpr int kKeys = 4000;
  static std::string key(int i) { return "furnitureIndex_" + std::to_string(i); }
  // Long enough that a table needs more than one interior page; every 97th
  // value overflows its leaf page.
  static std::string value(int i) {
    // The letter follows from i % 26 and the number stands at the end, so bytes mixed in from
    // another row are noticed: value 1 is 900 times b and then 1. Rows 0, 97, 194 and so on get
    // 9000 letters.
    return std::string(i % 97 == 0 ? 9000 : 900, static_cast<char>('a' + i % 26)) + std::to_string(i);
  }
  void writeStore() {
    ASSERT_TRUE(store().open(dir.path()));
    // One transaction makes the 4000 rows a single commit instead of thousands.
    store().transaction([] {
      for (int i = 0; i < kKeys; ++i) store().setStringForKey(key(i), value(i));
      store().setIntegerForKey("goldCount", -250);
      store().setDoubleForKey("end_time", 1234567.25);
    });
    store().close();
    // The close must have folded the log into the file. The test damages copies of the file alone,
    // and rows still in a log would be missing for a reason other than the damage.
    ASSERT_FALSE(fs::exists(storeFile() + "-wal"));
  }
  // The numbers of the table's interior pages (page 1 holds the schema).
  static std::vector<std::size_t> interiorPages(const std::string& bytes, std::size_t pageSize) {
    std::vector<std::size_t> pages;
    // The first byte of an SQLite b-tree page tells its kind, and 5 stands for an interior page of
    // a table. Page numbers start at 1, so the offset of one page size belongs to page 2. Page 1
    // is passed over because the file header stands at its start.
    for (std::size_t at = pageSize; at < bytes.size(); at += pageSize)
      if (bytes[at] == 0x05) pages.push_back(at / pageSize + 1);
    return pages;
  }
};

TEST_F(KeyValueStoreSalvage, RowsInWholeLeafPagesComeBack) {
  writeStore();
  const std::string whole = dir.read(KeyValueStore::kFileName);
  // The header keeps the page size at offset 16 as two bytes, the high one first: 0x10 and 0x00
  // give 4096. The casts keep a byte above 127 from turning negative.
  const std::size_t pageSize = (static_cast<unsigned char>(whole[16]) << 8) | static_cast<unsigned char>(whole[17]);
  const std::vector<std::size_t> interior = interiorPages(whole, pageSize);
  ASSERT_GE(interior.size(), 3u) << "the fixture needs a table of more than two levels";
  // The database header is the first 100 bytes. With it goes the page size at offset 16, so the
  // salvage cannot take that from the header.
  const auto damageHeader = [](std::string& b, std::size_t) { std::fill(b.begin(), b.begin() + 100, '\0'); };
  const auto smashInterior = [&interior](std::string& b, std::size_t size) {
    // Page n fills the bytes from (n - 1) * size up to n * size. Overwritten with 0xff it has no
    // valid kind and no pointers left, so the leaf pages below it can no longer be reached through
    // the tree.
    for (const std::size_t page : {interior.front(), interior.back()})
      std::fill(b.begin() + static_cast<std::ptrdiff_t>((page - 1) * size),
                b.begin() + static_cast<std::ptrdiff_t>(page * size), '\xff');
  };
  // A tenth of the file goes, and a third of a page more, so that the file ends inside a page and
  // not at a page border.
  const auto cutEnd = [](std::string& b, std::size_t size) { b.resize(b.size() - b.size() / 10 - size / 3); };
  struct Case {
    const char* what;
    std::vector<std::function<void(std::string&, std::size_t)>> damage;
    bool allKept;
  };
  const std::vector<Case> cases = {
      {"damaged header", {damageHeader}, true},
      {"two smashed interior pages", {smashInterior}, true},
      {"cut end", {cutEnd}, false},
      {"all three", {damageHeader, smashInterior, cutEnd}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::error_code ec;
    fs::remove_all(dir.path(), ec);
    std::string damaged = whole;
    // The damages add up on one copy in the order listed. Smashing uses page numbers taken from
    // the whole file, so it must come before the cut: in a shortened string the last of those
    // pages could lie past the end.
    for (const auto& d : c.damage) d(damaged, pageSize);
    dir.write(KeyValueStore::kFileName, damaged);
    log.clear();
    ASSERT_TRUE(store().open(dir.path()));
    // The comparison is made inside EXPECT_TRUE so that a mismatch does not print both files,
    // which are megabytes long.
    EXPECT_TRUE(dir.read(std::string(KeyValueStore::kFileName) + ".broken-1") == damaged) << "the damaged file is kept";
    int kept = 0;
    for (int i = 0; i < kKeys; ++i) {
      if (!store().hasKey(key(i))) continue;
      ++kept;
      const std::string got = store().getStringForKey(key(i), "");
      if (got != value(i)) {
        // Only the place of the first wrong byte is reported, since a value can be 9000 bytes
        // long.
        std::size_t d = 0;
        while (d < got.size() && d < value(i).size() && got[d] == value(i)[d]) ++d;
        ADD_FAILURE() << key(i) << " reads " << got.size() << " bytes, the first wrong one at " << d;
      }
    }
    // Without a cut every leaf page is still in the file, so all 4000 rows and the integer and the
    // double must return. After a cut more than 3200 have to be left, but not all.
    if (c.allKept) {
      EXPECT_EQ(kept, kKeys);
      EXPECT_EQ(store().getIntegerForKey("goldCount", 0), -250);
      EXPECT_EQ(store().getDoubleForKey("end_time", 0), 1234567.25);
    } else {
      EXPECT_GT(kept, kKeys * 8 / 10) << "rows before the cut still read";
      EXPECT_LT(kept, kKeys);
    }
    EXPECT_TRUE(log.contains("salvaged " + storeFile() + ".broken-1 into the fresh store: ")) << log.all();
    expectReopenedStoreHolds(kept, kKeys, key);
    store().close();
  }
}

// A store left by a killed app keeps its latest commits in its write-ahead
// log. When its file is damaged, the log goes aside with it (a fresh store
// beside an old log would read it as its own) and its rows come back too.
TEST_F(KeyValueStoreRecovery, DamagedStoreTakesItsLogAsideAndItsRowsBack) {
  testing_support::TempDir killed;
  ASSERT_TRUE(store().open(killed.path()));
  store().setIntegerForKey("goldCount", 250);
  store().close();
  // The first session's 250 is in the file after its close, while the writes of this one go to the
  // log. Reading 300 at the end therefore shows that the log was used.
  ASSERT_TRUE(store().open(killed.path()));
  for (int i = 0; i < 50; ++i) store().setIntegerForKey("booster_count" + std::to_string(i), i);
  store().setIntegerForKey("goldCount", 300);
  const std::string name = KeyValueStore::kFileName;
  ASSERT_TRUE(fs::exists(killed.file(name + "-wal")));
  // The files are copied while the store is open, because a close would fold the log into the file
  // and remove it. The copy is what a killed app would leave behind.
  for (const char* suffix : {"", "-wal", "-shm"}) dir.write(name + suffix, killed.read(name + suffix));
  store().close();
  std::string damaged = dir.read(name);
  // Only the header is cleared, so the file cannot be opened as a database while its log stays
  // complete.
  std::fill(damaged.begin(), damaged.begin() + 100, '\0');
  dir.write(name, damaged);
  // This string hides the fixture's log capture of the same name for the rest of the test.
  const std::string log = dir.read(name + "-wal");

  ASSERT_TRUE(store().open(dir.path()));
  EXPECT_TRUE(dir.read(name + ".broken-1") == damaged) << "the damaged file stays as it was";
  EXPECT_TRUE(dir.read(name + ".broken-1-wal") == log) << "its log goes along as it was";
  EXPECT_TRUE(fs::exists(dir.file(name + ".broken-1-shm")));
  EXPECT_EQ(store().getIntegerForKey("goldCount", 0), 300);
  int boosters = 0;
  for (int i = 0; i < 50; ++i) boosters += store().getIntegerForKey("booster_count" + std::to_string(i), -1) == i;
  EXPECT_EQ(boosters, 50);
  store().close();
  ASSERT_TRUE(store().open(dir.path()));
  EXPECT_EQ(store().getIntegerForKey("goldCount", 0), 300);
  EXPECT_FALSE(fs::exists(dir.file(name + ".broken-2")));
}

}  // namespace
