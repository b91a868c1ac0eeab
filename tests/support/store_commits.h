// The keys of each store commit while a recorder lives: a test sees which
// writes landed together, as a killed app would leave them.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/system/key_value_store.h"

namespace testing_support {

class StoreCommits {
 public:
  StoreCommits();
  ~StoreCommits();
  StoreCommits(const StoreCommits&) = delete;
  StoreCommits& operator=(const StoreCommits&) = delete;

  using Keys = std::set<std::string>;
  const std::vector<Keys>& commits() const { return commits_; }
  // The commits that wrote key.
  std::vector<Keys> with(const std::string& key) const;

 private:
  std::vector<Keys> commits_;
  Keys writing_;
  engine::KeyValueStore::WriteWatcher previousWrite_;
  engine::KeyValueStore::CommitWatcher previousCommit_;
};

}  // namespace testing_support
