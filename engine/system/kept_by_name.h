// Values made from files the game never changes while it runs (parsed layouts,
// particle settings), kept by file name so that a name is read and parsed once.
// Everything kept goes when the file layer clears its found paths (asset root,
// search paths, a write), as the kept level files do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/system/file_utils.h"

namespace engine {

template <typename T>
class KeptByName final {
 public:
  // The file layer's clearing count to take before reading a file, for keep().
  static std::uint64_t clearingsNow() { return FileUtils::getInstance()->clearingCount(); }

  // The value kept for the name; null when there is none.
  std::shared_ptr<T> find(const std::string& name) {
    const std::uint64_t clearings = clearingsNow();
    const std::lock_guard<std::mutex> lock(mutex_);
    dropIfStale(clearings);
    const auto found = values_.find(name);
    return found == values_.end() ? nullptr : found->second;
  }

  // Keeps the value made from a read that began at `clearings`; a clearing since
  // may have come from a change of this very file, so then it is not kept.
  void keep(const std::string& name, std::uint64_t clearings, std::shared_ptr<T> value) {
    if (clearingsNow() != clearings) return;
    const std::lock_guard<std::mutex> lock(mutex_);
    if (clearings < clearings_) return;
    dropIfStale(clearings);
    // Such files are few; past this many the kept ones start over.
    if (values_.size() >= kMaxKept) values_.clear();
    values_.emplace(name, std::move(value));
  }

 private:
  static constexpr std::size_t kMaxKept = 512;

  void dropIfStale(std::uint64_t clearings) {
    if (clearings == clearings_) return;
    values_.clear();
    clearings_ = clearings;
  }

  std::mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<T>> values_;
  std::uint64_t clearings_ = 0;
};

}  // namespace engine
