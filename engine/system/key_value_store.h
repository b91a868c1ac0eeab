// The persistent key-value store that keeps all player state: int, bool,
// double and string values under string keys, on SQLite. Every set is
// committed before it returns (WAL, synchronous NORMAL), so a process killed
// right after a set keeps it; sync() also makes it safe from a power loss.
// A write the file refuses is kept and written again with the next write.
// Safe to use from several threads.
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

  // Opens (or creates) the store in a folder. A valid store that cannot be
  // written (a read-only file or folder, a full disk) is read and used
  // read-only: its values are there, writes are kept pending and the file is
  // tried again for writing at every later write and sync, so the session's
  // values land as soon as it can be written. A file that cannot be
  // opened or is damaged is moved aside as "<file>.broken-N", never deleted,
  // and every row that still reads is copied into a fresh store; a file
  // locked by another process is left alone. When no file can be used, false:
  // the values of this session then live in memory only. Reopening closes the
  // previous store first.
  bool open(const std::string& folder);
  // Writes what is pending and closes; the cache is emptied.
  void close();
  bool isOpen() const;
  bool isReadOnly() const;
  std::string filePath() const;

  // What the last open found wrong with the store, in one line naming the
  // file; empty when it opened as it was. For a host to show.
  std::string openTrouble() const;

  // Hears, in one line naming the file, when a store that could not be written
  // at its open takes writes again. Runs under the store's lock. Returns the
  // previous watcher.
  using TroubleWatcher = std::function<void(const std::string& line)>;
  TroubleWatcher setTroubleWatcher(TroubleWatcher watcher);

  // Hears every commit right after it is in the file (a single write or a
  // whole transaction), under the store's lock. A crash test stops the process
  // there. Returns the previous watcher.
  using CommitWatcher = std::function<void()>;
  CommitWatcher setCommitWatcher(CommitWatcher watcher);

  int getIntegerForKey(const std::string& key, int defaultValue = 0);
  bool getBoolForKey(const std::string& key, bool defaultValue = false);
  double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
  std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

  // The value is read back at once either way. False when the file refused it
  // (or there is no file): it is kept pending and written again at the next
  // write, at sync() and at close(). Inside a transaction, true; the
  // transaction answers for its writes.
  bool setIntegerForKey(const std::string& key, int value);
  bool setBoolForKey(const std::string& key, bool value);
  bool setDoubleForKey(const std::string& key, double value);
  bool setStringForKey(const std::string& key, const std::string& value);

  bool hasKey(const std::string& key);
  bool deleteKey(const std::string& key);

  // Values written and not yet in the file.
  int pendingCount() const;

  // Writes what is pending and moves the write-ahead log into the store file
  // with a full sync, so the values are safe from a power loss too. The log is
  // then started over in place (not cut to nothing), so that the next write
  // does not have to grow the file again, nor sync a new log header. Called
  // when the app goes to the background, at exit and after a purchase. True
  // when nothing is left pending.
  bool sync();

  // Runs change under the store's lock as one transaction: every write it
  // makes lands in the file together, or none does and all stay pending
  // together. A throwing change leaves no trace. True when its writes landed.
  template <typename F>
  bool transaction(F&& change) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    beginTransaction();
    try {
      change();
    } catch (...) {
      abortTransaction();
      throw;
    }
    return commitTransaction();
  }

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
  // A pending write: a value, or nothing for a deletion.
  using Write = std::optional<Value>;
  using Rows = std::map<std::string, Value>;

  enum class OpenResult { Ok, Busy, Unusable };

  KeyValueStore() = default;
  OpenResult openFile(const std::string& path, bool quiet = false);
  bool retryWriting();
  void reportWritable(std::size_t written);
  bool openReadOnly(const std::string& path);
  void salvage(const std::string& brokenPath);
  void closeFile();
  void ensureOpen();
  bool put(const std::string& key, Write write);
  bool writePending();
  bool writeOne(const std::string& key, const Write& write);
  const Value* find(const std::string& key);
  static std::string showValue(const Value& value);
  static bool readRow(sqlite3_stmt* row, int firstColumn, Rows& rows);
  static int readAllRows(sqlite3* db, Rows& rows);
  void beginTransaction();
  bool commitTransaction();
  void abortTransaction();

  mutable std::recursive_mutex mutex_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  std::string folder_;
  Rows cache_;
  std::map<std::string, Write> pending_;
  bool writesFailing_ = false;  // logged once until the pending values land
  bool readOnly_ = false;
  std::string trouble_;
  int transactionDepth_ = 0;
  // What the keys a transaction touched held before it, to undo a throwing change.
  std::map<std::string, Write> undoCache_;
  std::map<std::string, std::optional<Write>> undoPending_;
  WriteWatcher writeWatcher_;
  bool openTried_ = false;  // an open failed: stay in memory instead of retrying on every call
  // Opened read-only or in memory although the file may take writes later
  // (refused, full): writes try it again.
  bool retryWrites_ = false;
  bool reopened_ = false;  // taken for writing again; said once the pending values land
  TroubleWatcher troubleWatcher_;
  CommitWatcher commitWatcher_;
};

}  // namespace engine
