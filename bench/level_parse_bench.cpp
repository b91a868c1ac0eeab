// The JSON and XML level readers against the bare cJSON and tinyxml2 parse of the
// same decoded sample texts, timed in the same run: "ratio" is the reader's time
// from text over the parse's, so the reader's own work costs ratio - 1 parses
// (goal: ratio <= 2). "file_ratio" is the whole read from the enciphered file over
// the same parse, and "file_over_text" the file read over the read from text: the
// file lookup, read and decoding add at most 10 % (goal: file_over_text <= 1.1).
// Names resolve as in the game: two search folders that lack the level files, then
// the asset root.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <tinyxml2.h>
#include <vector>

#include <cjson/cJSON.h>

#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "game/level/level_file.h"
#include "game/level/level_store.h"

namespace {

struct SampleText {
  int level;
  std::string text;
};

struct Format {
  const char* name;
  std::vector<int> levels;
  std::string (*fileName)(int level);
  bool (*read)(int level, const std::string& text);
  void (*readFile)(int level);
  void (*bareParse)(const std::string& text);
};

void bareJson(const std::string& text) {
  cJSON* root = cJSON_ParseWithLength(text.data(), text.size());
  benchmark::DoNotOptimize(root);
  cJSON_Delete(root);
}

void bareXml(const std::string& text) {
  tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
  benchmark::DoNotOptimize(document.Parse(text.data(), text.size()));
}

std::vector<int> range(int first, int last) {
  std::vector<int> levels;
  for (int level = first; level <= last; ++level) levels.push_back(level);
  return levels;
}

const Format kFormats[] = {
    {"json", range(1, 19), [](int l) { return "appearance/out" + std::to_string(l); }, LevelStore::parseJsonLevel,
     LevelStore::readJsonLevel, bareJson},
    {"xml", range(2001, 2005), [](int l) { return "operand/nonumber" + std::to_string(l); }, LevelStore::parseXmlLevel,
     LevelStore::readXmlLevel, bareXml},
};

void readerAgainstParse(benchmark::State& state, const Format& format) {
  engine::Log::setPrintLevel(engine::LogLevel::Off);
  engine::FileUtils::getInstance()->setAssetRoot(QUILLOW_ASSETS_OUT);
  engine::FileUtils::getInstance()->setSearchPaths({"champion_micro", "menu_lantern"});
  std::vector<SampleText> samples;
  std::size_t bytes = 0;
  for (int level : format.levels) {
    std::string text;
    if (!readLevelText(format.fileName(level), text)) {
      state.SkipWithError(("sample level missing: " + format.fileName(level)).c_str());
      return;
    }
    bytes += text.size();
    samples.push_back({level, std::move(text)});
  }
  using Clock = std::chrono::steady_clock;
  Clock::duration readerTime{};
  Clock::duration fileTime{};
  Clock::duration parseTime{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    for (const SampleText& sample : samples) benchmark::DoNotOptimize(format.read(sample.level, sample.text));
    const Clock::time_point read = Clock::now();
    for (const SampleText& sample : samples) format.readFile(sample.level);
    benchmark::DoNotOptimize(LevelStore::bubbleCoinfigDatas.data());
    const Clock::time_point parse = Clock::now();
    for (const SampleText& sample : samples) format.bareParse(sample.text);
    parseTime += Clock::now() - parse;
    fileTime += parse - read;
    readerTime += read - start;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["reader_us"] = std::chrono::duration<double, std::micro>(readerTime).count() / iterations;
  state.counters["file_us"] = std::chrono::duration<double, std::micro>(fileTime).count() / iterations;
  state.counters["parse_us"] = std::chrono::duration<double, std::micro>(parseTime).count() / iterations;
  const double parseSeconds = std::chrono::duration<double>(parseTime).count();
  state.counters["ratio"] = std::chrono::duration<double>(readerTime).count() / parseSeconds;
  state.counters["file_ratio"] = std::chrono::duration<double>(fileTime).count() / parseSeconds;
  state.counters["file_over_text"] =
      std::chrono::duration<double>(fileTime).count() / std::chrono::duration<double>(readerTime).count();
}

const bool registered = [] {
  for (const Format& format : kFormats)
    benchmark::RegisterBenchmark((std::string("LevelParse/") + format.name).c_str(), readerAgainstParse, format)
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
