// The language table is read once at start-up and then looked up by id on
// every text shown; a feature table is parsed once and served from memory.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_support.h"
#include "engine/system/file_utils.h"
#include "game/core/csv_text.h"
#include "game/core/localized_text.h"

namespace {

void useSampleAssets() {
  engine::FileUtils::getInstance()->setSearchPaths({QUILLOW_ASSETS_OUT});
  quillow::bench::openTempStore();
}

void BM_LoadLanguageTable(benchmark::State& state) {
  useSampleAssets();
  for (auto _ : state) loadLanguageTable();
}
BENCHMARK(BM_LoadLanguageTable);

void BM_GetStringById(benchmark::State& state) {
  useSampleAssets();
  loadLanguageTable();
  int id = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(getStringById(id));
    id = (id + 7) % kLanguageTableRows;
  }
}
BENCHMARK(BM_GetStringById);

void BM_BreakIntoLines(benchmark::State& state) {
  useSampleAssets();
  const std::string text = "The board event has ended and every prize is waiting in the mailbox for you";
  for (auto _ : state) benchmark::DoNotOptimize(breakIntoLines(text, 3));
}
BENCHMARK(BM_BreakIntoLines);

}  // namespace
