#include "engine/system/key_value_store.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <sqlite3.h>
#include <utility>

#include "engine/system/file_utils.h"
#include "engine/system/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

int exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) ENGINE_LOG_WARN("store: %s: %s", sql, err ? err : "error");
  sqlite3_free(err);
  return rc;
}

// Moves a store file (and its WAL companions) out of the way under a free name.
// True when nothing is left in the way of a fresh store.
bool moveAside(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return true;
  for (int n = 1; n < 1000; ++n) {
    std::string target = path + ".broken-" + std::to_string(n);
    if (fs::exists(target, ec) || fs::exists(target + "-wal", ec)) continue;
    fs::rename(path, target, ec);
    if (ec) {
      ENGINE_LOG_ERROR("store: %s could not be used nor moved aside: %s", path.c_str(), ec.message().c_str());
      return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
      if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
    }
    ENGINE_LOG_ERROR("store: %s could not be used; moved aside to %s, starting a fresh store", path.c_str(),
                     target.c_str());
    return true;
  }
  return false;
}

bool isBusy(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

KeyValueStore* KeyValueStore::getInstance() {
  static KeyValueStore instance;
  return &instance;
}

bool KeyValueStore::isOpen() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return db_ != nullptr;
}

std::string KeyValueStore::filePath() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return (fs::path(folder_) / kFileName).string();
}

void KeyValueStore::close() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  if (upsert_) sqlite3_finalize(upsert_);
  if (remove_) sqlite3_finalize(remove_);
  upsert_ = remove_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  cache_.clear();
  openTried_ = false;
}

bool KeyValueStore::open(const std::string& folder) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  close();
  folder_ = folder;
  std::error_code ec;
  fs::create_directories(folder, ec);
  const std::string path = (fs::path(folder) / kFileName).string();
  OpenResult result = openFile(path);
  if (result == OpenResult::Unusable) {
    close();
    // A locked store belongs to another process and is kept where it is; anything else is moved aside.
    if (moveAside(path)) result = openFile(path);
  }
  if (result == OpenResult::Ok) return true;
  close();
  openTried_ = true;
  ENGINE_LOG_ERROR("store: %s %s; values of this session are kept in memory only", path.c_str(),
                   result == OpenResult::Busy ? "is locked by another process" : "cannot be used");
  return false;
}

KeyValueStore::OpenResult KeyValueStore::openFile(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    ENGINE_LOG_WARN("store: cannot open %s", path.c_str());
    return OpenResult::Unusable;
  }
  sqlite3_busy_timeout(db_, 2000);
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                          "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)"}) {
    const int rc = exec(db_, sql);
    if (rc != SQLITE_OK) return isBusy(rc) ? OpenResult::Busy : OpenResult::Unusable;
  }
  if (sqlite3_prepare_v2(db_, "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                         -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &remove_, nullptr) != SQLITE_OK)
    return OpenResult::Unusable;
  // Texts are taken at their stored length: a key or value may hold a NUL.
  const auto text = [](sqlite3_stmt* row, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
  };
  sqlite3_stmt* all = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM kv", -1, &all, nullptr) != SQLITE_OK)
    return OpenResult::Unusable;
  int rc;
  while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
    const int type = sqlite3_column_int(all, 1);
    if (sqlite3_column_type(all, 0) == SQLITE_NULL || type < 0 || type > 3) continue;
    Value v{static_cast<Type>(type), 0, {}};
    if (v.type == Type::String) {
      v.text = text(all, 2);
    } else if (sqlite3_column_type(all, 2) == SQLITE_NULL) {
      v.number = std::nan("");  // SQLite keeps a NaN double as NULL
    } else {
      v.number = sqlite3_column_double(all, 2);
    }
    cache_[text(all, 0)] = std::move(v);
  }
  sqlite3_finalize(all);
  if (rc != SQLITE_DONE) {
    ENGINE_LOG_WARN("store: cannot read %s", path.c_str());
    cache_.clear();
    return isBusy(rc) ? OpenResult::Busy : OpenResult::Unusable;
  }
  return OpenResult::Ok;
}

void KeyValueStore::ensureOpen() {
  if (db_ || openTried_) return;
  std::string folder = folder_.empty() ? FileUtils::getInstance()->getWritablePath() : folder_;
  open(folder);
}

const KeyValueStore::Value* KeyValueStore::find(const std::string& key) {
  ensureOpen();
  auto it = cache_.find(key);
  return it == cache_.end() ? nullptr : &it->second;
}

void KeyValueStore::put(const std::string& key, Value value) {
  ensureOpen();
  if (upsert_) {
    sqlite3_bind_text(upsert_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.type));
    if (value.type == Type::String)
      sqlite3_bind_text(upsert_, 3, value.text.c_str(), static_cast<int>(value.text.size()), SQLITE_TRANSIENT);
    else if (value.type == Type::Double)
      sqlite3_bind_double(upsert_, 3, value.number);
    else
      sqlite3_bind_int64(upsert_, 3, static_cast<sqlite3_int64>(value.number));
    if (sqlite3_step(upsert_) != SQLITE_DONE) ENGINE_LOG_ERROR("store: cannot write %s: %s", key.c_str(), sqlite3_errmsg(db_));
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
  }
  Value& stored = cache_[key] = std::move(value);
  if (writeWatcher_) writeWatcher_(key, showValue(stored));
}

std::string KeyValueStore::showValue(const Value& value) {
  switch (value.type) {
    case Type::Int: return std::to_string(static_cast<long long>(value.number));
    case Type::Bool: return value.number != 0 ? "true" : "false";
    case Type::Double: {
      char buffer[32];
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.number);
      return std::string(buffer, result.ptr);
    }
    case Type::String: return "\"" + value.text + "\"";
  }
  return {};
}

std::optional<std::string> KeyValueStore::getValueText(const std::string& key) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  const Value* v = find(key);
  if (!v) return std::nullopt;
  return showValue(*v);
}

KeyValueStore::WriteWatcher KeyValueStore::setWriteWatcher(WriteWatcher watcher) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return std::exchange(writeWatcher_, std::move(watcher));
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  const Value* v = find(key);
  if (!v || v->type == Type::String || std::isnan(v->number)) return defaultValue;
  // A double is read back truncated toward zero, saturated to the int range.
  double d = std::trunc(v->number);
  if (d >= 2147483647.0) return 2147483647;
  if (d <= -2147483648.0) return static_cast<int>(-2147483647 - 1);
  return static_cast<int>(d);
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  const Value* v = find(key);
  if (!v || (v->type != Type::Bool && v->type != Type::Int)) return defaultValue;
  return v->number != 0;
}

double KeyValueStore::getDoubleForKey(const std::string& key, double defaultValue) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  const Value* v = find(key);
  if (!v || v->type == Type::String) return defaultValue;
  return v->number;
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  const Value* v = find(key);
  if (!v || v->type != Type::String) return defaultValue;
  return v->text;
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  put(key, Value{Type::Int, static_cast<double>(value), {}});
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  put(key, Value{Type::Bool, value ? 1.0 : 0.0, {}});
}

void KeyValueStore::setDoubleForKey(const std::string& key, double value) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  put(key, Value{Type::Double, value, {}});
}

void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  put(key, Value{Type::String, 0, value});
}

bool KeyValueStore::hasKey(const std::string& key) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return find(key) != nullptr;
}

void KeyValueStore::deleteKey(const std::string& key) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  ensureOpen();
  if (remove_) {
    sqlite3_bind_text(remove_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(remove_) != SQLITE_DONE) ENGINE_LOG_ERROR("store: cannot delete %s: %s", key.c_str(), sqlite3_errmsg(db_));
    sqlite3_reset(remove_);
  }
  if (cache_.erase(key) && writeWatcher_) writeWatcher_(key, std::nullopt);
}

}  // namespace engine
