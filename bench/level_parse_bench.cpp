// The JSON and XML level readers against the bare cJSON and tinyxml2 parse of the
// same decoded sample texts, timed in the same run: "ratio" is the reader's time
// from text over the parse's, so the reader's own work costs ratio - 1 parses
// (goal: ratio <= 2). "file_ratio" is the whole read from the enciphered file over
// the same parse, and "file_over_text" the file read over the read from text: the
// file lookup, read and decoding add at most 10 % (goal: file_over_text <= 1.1).
// Names resolve as in the game: two search folders that lack the level files, then
// the asset root. Those figures are of cached reads (the level-file cache keeps
// every file once read); the first reads are timed too, each with the cache
// emptied first: "first_file_ratio" is the whole first read over the parse, and
// "first_layer_ratio" the file layer's first read (look-up, read, decoding) over
// a bare POSIX open, read and XOR of the same file (goal: <= 1.1).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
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
  std::string fileName;
  std::string fullPath;
};

// The floor under a first read: open, one sized read, the key applied, close.
std::size_t bareFirstRead(const std::string& path, std::vector<std::uint8_t>& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    return 0;
  }
  bytes.resize(static_cast<std::size_t>(info.st_size));
  const ssize_t n = ::read(fd, bytes.data(), bytes.size());
  ::close(fd);
  bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  decodeLevelBytes(bytes);
  return bytes.size();
}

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
    const std::string fileName = format.fileName(level);
    samples.push_back(
        {level, std::move(text), fileName, engine::FileUtils::getInstance()->fullPathForFilename(fileName)});
  }
  engine::FileUtils* files = engine::FileUtils::getInstance();
  using Clock = std::chrono::steady_clock;
  Clock::duration readerTime{};
  Clock::duration fileTime{};
  Clock::duration parseTime{};
  Clock::duration firstFileTime{};
  Clock::duration firstLayerTime{};
  Clock::duration bareFirstTime{};
  std::string layerText;
  std::vector<std::uint8_t> bareBytes;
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
    // First reads: the cache emptied before each, outside the timing.
    for (const SampleText& sample : samples) {
      files->purgeCachedEntries();
      const Clock::time_point t0 = Clock::now();
      format.readFile(sample.level);
      const Clock::time_point t1 = Clock::now();
      firstFileTime += t1 - t0;
      files->purgeCachedEntries();
      const Clock::time_point t2 = Clock::now();
      benchmark::DoNotOptimize(readLevelText(sample.fileName, layerText));
      const Clock::time_point t3 = Clock::now();
      benchmark::DoNotOptimize(bareFirstRead(sample.fullPath, bareBytes));
      const Clock::time_point t4 = Clock::now();
      firstLayerTime += t3 - t2;
      bareFirstTime += t4 - t3;
    }
    // The cached reads of the next round find every file kept again.
    for (const SampleText& sample : samples) format.readFile(sample.level);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["reader_us"] = std::chrono::duration<double, std::micro>(readerTime).count() / iterations;
  state.counters["file_us"] = std::chrono::duration<double, std::micro>(fileTime).count() / iterations;
  state.counters["parse_us"] = std::chrono::duration<double, std::micro>(parseTime).count() / iterations;
  const double parseSeconds = std::chrono::duration<double>(parseTime).count();
  state.counters["ratio"] = std::chrono::duration<double>(readerTime).count() / parseSeconds;
  state.counters["file_ratio"] = std::chrono::duration<double>(fileTime).count() / parseSeconds;
  const auto micros = [iterations](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() / iterations;
  };
  state.counters["first_file_us"] = micros(firstFileTime);
  state.counters["first_layer_us"] = micros(firstLayerTime);
  state.counters["bare_first_us"] = micros(bareFirstTime);
  state.counters["first_file_ratio"] = std::chrono::duration<double>(firstFileTime).count() / parseSeconds;
  state.counters["first_layer_ratio"] =
      std::chrono::duration<double>(firstLayerTime).count() / std::chrono::duration<double>(bareFirstTime).count();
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
