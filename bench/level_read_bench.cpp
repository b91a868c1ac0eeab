// Time to read each sample level: the file read, the decoding and the parse into
// the level store, per level and per byte of the file.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/system/file_utils.h"
#include "game/level/level_store.h"

namespace {

// Registers one benchmark for each entry of a fixed list of levels, and each run calls the entry's
// LevelStore reader in the timed loop. The reader gets only the level number, while the path
// beside it serves the size, the presence check and the benchmark's name, so the two must stand
// for the same file.
struct Sample {
  std::string file;
  void (*read)(int level);
  int level;
};

std::vector<Sample> samples() {
  std::vector<Sample> all;
  for (int level = 1; level <= 10; ++level)
    all.push_back({"holiday/topic_" + std::to_string(level) + ".data", LevelStore::readKeywordLevel, level});
  for (int level = 851; level <= 855; ++level)
    all.push_back({"boating/translate" + std::to_string(level), LevelStore::readCompactLevel, level});
  all.push_back({"race/put851", LevelStore::readCompactLevelAlt, 851});
  for (int level = 1; level <= 19; ++level)
    all.push_back({"appearance/out" + std::to_string(level), LevelStore::readJsonLevel, level});
  for (int level = 2001; level <= 2005; ++level)
    all.push_back({"operand/nonumber" + std::to_string(level), LevelStore::readXmlLevel, level});
  return all;
}

void readLevel(benchmark::State& state, const Sample& sample) {
  engine::FileUtils::getInstance()->setSearchPaths({QUILLOW_ASSETS_OUT});
  const std::size_t bytes = engine::FileUtils::getInstance()->getDataFromFile(sample.file).size();
  // Zero bytes ends the run before the loop, so no time is given for a level without data.
  if (bytes == 0) {
    state.SkipWithError(("sample level missing: " + sample.file).c_str());
    return;
  }
  for (auto _ : state) {
    sample.read(sample.level);
    benchmark::DoNotOptimize(LevelStore::bubbleDatas.data());
    benchmark::DoNotOptimize(LevelStore::bubbles.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["file_bytes"] = static_cast<double>(bytes);
  // Inverting the rate gives seconds per byte: 2000 bytes read in 10 us come out as 5 ns.
  state.counters["time_per_byte"] = benchmark::Counter(
      static_cast<double>(bytes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Set during static initialisation, so the benchmarks are registered before main runs them.
const bool registered = [] {
  for (const Sample& sample : samples())
    benchmark::RegisterBenchmark(("LevelRead/" + sample.file).c_str(), readLevel, sample)
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
