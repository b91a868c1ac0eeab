// The key-value store's write against a bare prepared SQLite upsert on a file
// with the same settings (WAL, synchronous NORMAL), measured side by side in
// one run so that the ratio shows what the store's cache, lock and typing
// cost. frame_pct gives a store write as a share of a 60 Hz frame (16.7 ms);
// the goal is at most 1 %. The second benchmark times the first write after
// a durable sync(), against bare SQLite after the same checkpoint (RESTART) and
// after a TRUNCATE one, whose cut log the next write has to grow again.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60;

class BareUpsert final {
 public:
  explicit BareUpsert(const std::string& path) {
    sqlite3_open(path.c_str(), &db_);
    sqlite3_exec(db_,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db_,
                       "INSERT INTO kv(key, type, value) VALUES(?1, 0, ?2) "
                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, &upsert_, nullptr);
  }
  ~BareUpsert() {
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
  }
  bool ready() const { return upsert_ != nullptr; }
  // Syncs the log and copies it into the file, as the store's sync() does.
  void checkpoint(int mode) { sqlite3_wal_checkpoint_v2(db_, nullptr, mode, nullptr, nullptr); }
  void write(const std::string& key, int value) {
    sqlite3_bind_text(upsert_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, value);
    sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};

// A fresh folder with the store open in it; the store is closed and the
// folder removed when it goes.
class StoreFolder final {
 public:
  StoreFolder() : path_(quillow::bench::makeTempFolder()) {
    engine::Log::setPrintLevel(engine::LogLevel::Off);
    open_ = !path_.empty() && engine::KeyValueStore::getInstance()->open(path_ + "/store");
  }
  ~StoreFolder() {
    engine::KeyValueStore::getInstance()->close();
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  bool open() const { return open_; }
  // A bare SQLite file in its own folder beside the store.
  std::string bareFile(const std::string& name) const {
    fs::create_directories(path_ + "/" + name);
    return path_ + "/" + name + "/bare.sqlite";
  }

 private:
  std::string path_;
  bool open_ = false;
};

void reportWrites(benchmark::State& state, double storeSeconds, double bareSeconds) {
  const double n = static_cast<double>(state.iterations());
  state.counters["store_us"] = benchmark::Counter(storeSeconds * 1e6 / n);
  state.counters["bare_us"] = benchmark::Counter(bareSeconds * 1e6 / n);
  state.counters["ratio"] = benchmark::Counter(bareSeconds > 0 ? storeSeconds / bareSeconds : 0);
  state.counters["frame_pct"] = benchmark::Counter(storeSeconds / n / kFrameSeconds * 100);
}

void BM_StoreWriteAgainstBareUpsert(benchmark::State& state) {
  StoreFolder folder;
  engine::KeyValueStore& store = *engine::KeyValueStore::getInstance();
  if (!folder.open()) {
    state.SkipWithError("cannot open the store");
    return;
  }
  double storeSeconds = 0;
  double bareSeconds = 0;
  {
    BareUpsert bare(folder.bareFile("bare"));
    if (!bare.ready()) {
      state.SkipWithError("cannot prepare the bare upsert");
      return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < 64; ++i) keys.push_back("booster_count" + std::to_string(i));
    int i = 0;
    for (auto _ : state) {
      const std::string& key = keys[static_cast<std::size_t>(i) % keys.size()];
      const auto t0 = Clock::now();
      store.setIntegerForKey(key, i);
      const auto t1 = Clock::now();
      bare.write(key, i);
      const auto t2 = Clock::now();
      storeSeconds += std::chrono::duration<double>(t1 - t0).count();
      bareSeconds += std::chrono::duration<double>(t2 - t1).count();
      ++i;
    }
  }
  reportWrites(state, storeSeconds, bareSeconds);
}
BENCHMARK(BM_StoreWriteAgainstBareUpsert)->Unit(benchmark::kMicrosecond);

double secondsOf(const std::function<void()>& work) {
  const auto t0 = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

void BM_FirstWriteAfterSync(benchmark::State& state) {
  StoreFolder folder;
  engine::KeyValueStore& store = *engine::KeyValueStore::getInstance();
  if (!folder.open()) {
    state.SkipWithError("cannot open the store");
    return;
  }
  double storeSeconds = 0, bareSeconds = 0, truncateSeconds = 0;
  {
    BareUpsert bare(folder.bareFile("bare"));
    BareUpsert truncated(folder.bareFile("truncate"));
    if (!bare.ready() || !truncated.ready()) {
      state.SkipWithError("cannot prepare the bare upsert");
      return;
    }
    int i = 0;
    for (auto _ : state) {
      // A write leaves the log with something to move; the sync moves it; then the timed write.
      store.setIntegerForKey("goldCount", i);
      store.sync();
      storeSeconds += secondsOf([&] { store.setIntegerForKey("booster_count1", i); });
      bare.write("goldCount", i);
      bare.checkpoint(SQLITE_CHECKPOINT_RESTART);
      bareSeconds += secondsOf([&] { bare.write("booster_count1", i); });
      truncated.write("goldCount", i);
      truncated.checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
      truncateSeconds += secondsOf([&] { truncated.write("booster_count1", i); });
      ++i;
    }
  }
  reportWrites(state, storeSeconds, bareSeconds);
  state.counters["bare_truncate_us"] =
      benchmark::Counter(truncateSeconds * 1e6 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FirstWriteAfterSync)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
