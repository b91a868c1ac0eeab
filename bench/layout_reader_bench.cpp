// Cost of opening a popup's content: loading the sample layout (with its
// sheet already cached) and its timeline, and measuring label texts.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_support.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/labels/label_metric.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"

namespace {

// Times building a node tree and a timeline from one sample file, and measuring one wrapped text.
// Both loading benchmarks give up their hold on the loaded object at the end of each round, so a
// round's time covers letting go as well as creation.
constexpr const char* kSample = "samples/sample_popup.csb";

void BM_LoadLayoutTree(benchmark::State& state) {
  quillow::bench::useSampleAssets();
  for (auto _ : state) {
    engine::RefPtr<engine::Node> root(engine::LayoutReader::createNode(kSample));
    benchmark::DoNotOptimize(root.get());
    // Nothing else in the loop empties the pool, so pooled objects would pile up over the rounds;
    // root holds the tree until the round ends.
    engine::AutoreleasePool::getInstance()->clear();
  }
}
BENCHMARK(BM_LoadLayoutTree);

void BM_LoadLayoutTimeline(benchmark::State& state) {
  quillow::bench::useSampleAssets();
  for (auto _ : state) {
    engine::RefPtr<engine::Timeline> timeline(engine::LayoutReader::createTimeline(kSample));
    benchmark::DoNotOptimize(timeline.get());
    engine::AutoreleasePool::getInstance()->clear();
  }
}
BENCHMARK(BM_LoadLayoutTimeline);

void BM_MeasureText(benchmark::State& state) {
  const std::string text = "A message of some length\nthat wraps over a few lines in a popup box";
  for (auto _ : state) benchmark::DoNotOptimize(engine::measureText(text, 30, 400));
}
BENCHMARK(BM_MeasureText);

}  // namespace
