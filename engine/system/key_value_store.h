// The persistent key-value store that keeps all player state: int, bool,
// double and string values under string keys, on SQLite. Every set is
// committed before it returns (WAL, synchronous FULL), so a process killed
// right after a set keeps it. Safe to use from several threads.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore final {
 public:
  static KeyValueStore* getInstance();

  static constexpr const char* kFileName = "player.sqlite";

  // Opens (or creates) the store in a folder. A file that cannot be opened or is
  // corrupt is moved aside as "<file>.broken-N", never deleted, and a fresh store
  // is used; a file locked by another process is left alone. When no file can be
  // used, false: the values of this session then live in memory only.
  // Reopening closes the previous store first.
  bool open(const std::string& folder);
  void close();
  bool isOpen() const;
  std::string filePath() const;

  int getIntegerForKey(const std::string& key, int defaultValue = 0);
  bool getBoolForKey(const std::string& key, bool defaultValue = false);
  double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
  std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

  void setIntegerForKey(const std::string& key, int value);
  void setBoolForKey(const std::string& key, bool value);
  void setDoubleForKey(const std::string& key, double value);
  void setStringForKey(const std::string& key, const std::string& value);

  bool hasKey(const std::string& key);
  void deleteKey(const std::string& key);

  // A key's value as text: ints and doubles in decimal (doubles in their
  // shortest exact form), bools as true/false, strings in double quotes;
  // nothing for a missing key.
  std::optional<std::string> getValueText(const std::string& key);

  // One watcher hears every write once it is made, with the value as
  // getValueText shows it (nothing for a deletion). It runs under the store's
  // lock, on the writing thread. Returns the previous watcher.
  using WriteWatcher = std::function<void(const std::string& key, const std::optional<std::string>& value)>;
  WriteWatcher setWriteWatcher(WriteWatcher watcher);

  // Reads an int, lets the caller change it and writes it back, all under the
  // store's lock: a counter raised from another thread is never lost.
  template <typename F>
  int updateInteger(const std::string& key, int defaultValue, F&& change) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const int value = change(getIntegerForKey(key, defaultValue));
    setIntegerForKey(key, value);
    return value;
  }

 private:
  enum class Type { Int = 0, Bool = 1, Double = 2, String = 3 };
  struct Value {
    Type type;
    double number = 0;
    std::string text;
  };

  enum class OpenResult { Ok, Busy, Unusable };

  KeyValueStore() = default;
  OpenResult openFile(const std::string& path);
  void ensureOpen();
  void put(const std::string& key, Value value);
  const Value* find(const std::string& key);
  static std::string showValue(const Value& value);

  mutable std::recursive_mutex mutex_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  std::string folder_;
  std::map<std::string, Value> cache_;
  WriteWatcher writeWatcher_;
  bool openTried_ = false;  // an open failed: stay in memory instead of retrying on every call
};

}  // namespace engine
