/*
 * Groups the store's written keys by commit: the write watcher gathers them in a set, and the
 * commit watcher files that set and starts an empty one.
 */
#include "tests/support/store_commits.h"

#include <optional>

namespace testing_support {

StoreCommits::StoreCommits() {
  engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
  previousWrite_ = store->setWriteWatcher(
      [this](const std::string& key, const std::optional<std::string>&) { writing_.insert(key); });
  previousCommit_ = store->setCommitWatcher([this] {
    commits_.push_back(writing_);
    writing_.clear();
  });
}

// Both lambdas hold `this`, so the earlier watchers go back before the members die.
StoreCommits::~StoreCommits() {
  engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
  store->setWriteWatcher(previousWrite_);
  store->setCommitWatcher(previousCommit_);
}

std::vector<StoreCommits::Keys> StoreCommits::with(const std::string& key) const {
  std::vector<Keys> found;
  for (const Keys& keys : commits_)
    if (keys.count(key)) found.push_back(keys);
  return found;
}

}  // namespace testing_support
