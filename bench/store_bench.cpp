// The key-value store's write against a bare prepared SQLite upsert on a file
// with the same settings (WAL, synchronous FULL), measured side by side in one
// run so that the ratio shows what the store's cache, lock and typing cost.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class BareUpsert final {
 public:
  explicit BareUpsert(const std::string& path) {
    sqlite3_open(path.c_str(), &db_);
    sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                      "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db_, "INSERT INTO kv(key, type, value) VALUES(?1, 0, ?2) "
                            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, &upsert_, nullptr);
  }
  ~BareUpsert() {
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
  }
  bool ready() const { return upsert_ != nullptr; }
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

void BM_StoreWriteAgainstBareUpsert(benchmark::State& state) {
  engine::Log::setPrintLevel(engine::LogLevel::Off);
  const std::string folder = quillow::bench::makeTempFolder();
  engine::KeyValueStore& store = *engine::KeyValueStore::getInstance();
  if (folder.empty() || !store.open(folder + "/store")) {
    state.SkipWithError("cannot open the store");
    return;
  }
  double storeSeconds = 0;
  double bareSeconds = 0;
  {
    fs::create_directories(folder + "/bare");
    BareUpsert bare(folder + "/bare/bare.sqlite");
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
  store.close();
  std::error_code ec;
  fs::remove_all(folder, ec);
  const double n = static_cast<double>(state.iterations());
  state.counters["store_us"] = benchmark::Counter(storeSeconds * 1e6 / n);
  state.counters["bare_us"] = benchmark::Counter(bareSeconds * 1e6 / n);
  state.counters["ratio"] = benchmark::Counter(bareSeconds > 0 ? storeSeconds / bareSeconds : 0);
}
BENCHMARK(BM_StoreWriteAgainstBareUpsert)->Unit(benchmark::kMicrosecond);

}  // namespace
