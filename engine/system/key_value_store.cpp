#include "engine/system/key_value_store.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sqlite3.h>
#include <utility>
#include <vector>

#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "engine/system/store_page_scan.h"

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

// For the statements of a write, whose failure the caller reports once.
int execQuiet(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

std::string fileName(const std::string& path) { return fs::path(path).filename().string(); }

// Starts a log that a checkpoint emptied over with one unchanged page. The
// first frame after a checkpoint carries a new log header, which SQLite syncs
// to the disk; written here, that sync is paid by the sync, not by the next
// write in the middle of play. A failure changes nothing and is not reported.
void startLogOver(sqlite3* db) {
  sqlite3_stmt* read = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &read, nullptr) != SQLITE_OK) return;
  const bool found = sqlite3_step(read) == SQLITE_ROW;
  const int version = found ? sqlite3_column_int(read, 0) : 0;
  sqlite3_finalize(read);
  if (found) execQuiet(db, ("PRAGMA user_version = " + std::to_string(version)).c_str());
}

// Moves a store file (and its WAL companions) out of the way under a free name,
// given in movedTo (empty when there was no file). True when nothing is left
// in the way of a fresh store.
bool moveAside(const std::string& path, std::string& movedTo) {
  movedTo.clear();
  std::error_code ec;
  if (!fs::exists(path, ec)) return true;
  for (int n = 1; n < 1000; ++n) {
    std::string target = path + ".broken-" + std::to_string(n);
    if (fs::exists(target, ec) || fs::exists(target + "-wal", ec) || fs::exists(target + "-shm", ec)) continue;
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
    movedTo = std::move(target);
    return true;
  }
  return false;
}

bool isBusy(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// An SQLite URI naming a file to read only; immutable also tells SQLite that
// nothing changes the file, so that it needs no lock files beside it (a
// read-only folder has no room for them).
std::string readOnlyUri(const std::string& path, bool immutable) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
}

sqlite3* openForReading(const std::string& path, bool immutable) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(readOnlyUri(path, immutable).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
      SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

// Texts are taken at their stored length: a key or value may hold a NUL.
std::string columnText(sqlite3_stmt* row, int column) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

// Whether the file's length is not a whole number of its pages (the size its
// header gives, else the smallest there is).
bool endsInsidePage(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec) return false;
  std::ifstream in(path, std::ios::binary);
  unsigned char header[18] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  std::uintmax_t pageSize = 512;
  if (in && std::memcmp(header, "SQLite format 3", 16) == 0) {
    const std::uintmax_t given = (std::uintmax_t{header[16]} << 8) | header[17];
    if (given == 1)
      pageSize = 65536;
    else if (given >= 512 && given <= 32768 && (given & (given - 1)) == 0)
      pageSize = given;
  }
  return size % pageSize != 0;
}

// Whether a store file is there but empty, with no log beside it holding its commits.
bool holdsNothing(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(path, ec) || fs::file_size(path, ec) != 0 || ec) return false;
  const std::string log = path + "-wal";
  return !fs::exists(log, ec) || fs::file_size(log, ec) == 0;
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

bool KeyValueStore::isReadOnly() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return readOnly_;
}

std::string KeyValueStore::filePath() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return (fs::path(folder_) / kFileName).string();
}

std::string KeyValueStore::openTrouble() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return trouble_;
}

int KeyValueStore::pendingCount() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return static_cast<int>(pending_.size());
}

void KeyValueStore::closeFile() {
  if (upsert_) sqlite3_finalize(upsert_);
  if (remove_) sqlite3_finalize(remove_);
  upsert_ = remove_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  readOnly_ = false;
}

void KeyValueStore::close() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  if ((db_ || retryWrites_) && !writePending())
    ENGINE_LOG_ERROR("store: %zu values could not be written before closing %s", pending_.size(), filePath().c_str());
  closeFile();
  cache_.clear();
  pending_.clear();
  writesFailing_ = false;
  openTried_ = false;
  retryWrites_ = false;
  reopened_ = false;
}

bool KeyValueStore::open(const std::string& folder) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  close();
  trouble_.clear();
  folder_ = folder;
  std::error_code ec;
  fs::create_directories(folder, ec);
  const std::string path = (fs::path(folder) / kFileName).string();
  OpenResult result = openFile(path);
  if (result == OpenResult::Ok && sqlite3_db_readonly(db_, "main") == 1) readOnly_ = true;
  if (result == OpenResult::Unusable) {
    // Closing would move the log into a file that is not understood: both are
    // kept as they are, for the salvage.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    closeFile();
    cache_.clear();
    // A store that cannot be written (a read-only place, a full disk) may still
    // be whole: one whose every row reads is used as it is, never moved aside.
    if (fs::exists(path, ec) && openReadOnly(path)) result = OpenResult::Ok;
  }
  if (result == OpenResult::Unusable && holdsNothing(path)) {
    // An empty file with no log (a store never written, a full disk at its
    // creation) holds nothing to keep: the session starts empty in memory and
    // the file is tried again at the next write.
    closeFile();
    cache_.clear();
    retryWrites_ = true;
    openTried_ = true;
    ENGINE_LOG_ERROR(
        "store: %s cannot be set up; values of this session are kept in memory and written as soon "
        "as it can be written",
        path.c_str());
    trouble_ = fileName(path) + " cannot be set up: values are kept in memory until it can be written";
    return false;
  }
  if (result == OpenResult::Unusable) {
    // A locked store belongs to another process and is kept where it is; anything else is moved aside.
    std::string movedTo;
    if (moveAside(path, movedTo)) {
      result = openFile(path);
      if (result == OpenResult::Ok && !movedTo.empty()) salvage(movedTo);
    }
  }
  if (result == OpenResult::Ok) {
    if (readOnly_) {
      ENGINE_LOG_WARN(
          "store: %s cannot be written; its values are read and the writes of this session are kept "
          "in memory only",
          path.c_str());
      trouble_ = fileName(path) + " cannot be written: its values are read, writes are kept in memory only";
      retryWrites_ = true;
    }
    return true;
  }
  closeFile();
  cache_.clear();
  openTried_ = true;
  const char* why = result == OpenResult::Busy ? "is locked by another process" : "cannot be used";
  ENGINE_LOG_ERROR("store: %s %s; values of this session are kept in memory only", path.c_str(), why);
  trouble_ = fileName(path) + " " + why + ": values are kept in memory only";
  return false;
}

bool KeyValueStore::readRow(sqlite3_stmt* row, int firstColumn, Rows& rows) {
  const int type = sqlite3_column_int(row, firstColumn + 1);
  if (sqlite3_column_type(row, firstColumn) == SQLITE_NULL || type < 0 || type > 3) return false;
  Value v{static_cast<Type>(type), 0, {}};
  if (v.type == Type::String) {
    v.text = columnText(row, firstColumn + 2);
  } else if (sqlite3_column_type(row, firstColumn + 2) == SQLITE_NULL) {
    v.number = std::nan("");  // SQLite keeps a NaN double as NULL
  } else {
    v.number = sqlite3_column_double(row, firstColumn + 2);
  }
  rows[columnText(row, firstColumn)] = std::move(v);
  return true;
}

int KeyValueStore::readAllRows(sqlite3* db, Rows& rows) {
  sqlite3_stmt* all = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &all, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(all)) == SQLITE_ROW) readRow(all, 0, rows);
  sqlite3_finalize(all);
  if (rc == SQLITE_DONE) return SQLITE_OK;
  rows.clear();
  return rc;
}

KeyValueStore::OpenResult KeyValueStore::openFile(const std::string& path, bool quiet) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    if (!quiet) ENGINE_LOG_WARN("store: cannot open %s", path.c_str());
    return OpenResult::Unusable;
  }
  sqlite3_busy_timeout(db_, 2000);
  // WAL with synchronous NORMAL: a commit is in the log when it returns, which
  // a killed process cannot undo; the log reaches the disk at sync().
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                          "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)"}) {
    const int rc = quiet ? execQuiet(db_, sql) : exec(db_, sql);
    if (rc != SQLITE_OK) return isBusy(rc) ? OpenResult::Busy : OpenResult::Unusable;
  }
  if (sqlite3_prepare_v2(db_,
                         "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                         -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &remove_, nullptr) != SQLITE_OK)
    return OpenResult::Unusable;
  const int rc = readAllRows(db_, cache_);
  if (rc != SQLITE_OK) {
    if (!quiet) ENGINE_LOG_WARN("store: cannot read %s", path.c_str());
    return isBusy(rc) ? OpenResult::Busy : OpenResult::Unusable;
  }
  return OpenResult::Ok;
}

bool KeyValueStore::openReadOnly(const std::string& path) {
  // First as a live file (its write-ahead log read too); where no lock files
  // can be made, as a file that nothing changes.
  for (const bool immutable : {false, true}) {
    sqlite3* db = openForReading(path, immutable);
    if (!db) continue;
    if (readAllRows(db, cache_) == SQLITE_OK) {
      db_ = db;
      readOnly_ = true;
      return true;
    }
    sqlite3_close(db);
  }
  return false;
}

// Copies every row that still reads from a damaged store into the fresh one.
// A damaged page stops a scan; the scan goes on past it by row id, in growing
// steps, so that rows after a hole are found too. Where SQLite cannot walk the
// table at all (a damaged header or schema, smashed interior pages), the rows
// are read from the table's leaf pages themselves. Rows that the key index
// still names but that cannot be read are counted as lost; where pages are
// gone, more may be.
void KeyValueStore::salvage(const std::string& brokenPath) {
  std::error_code ec;
  sqlite3* db = openForReading(brokenPath, !fs::exists(brokenPath + "-wal", ec));
  Rows rows;
  Rows sqlRows;  // what SQLite reads, by key, with the row ids
  std::map<std::string, sqlite3_int64> sqlIds;
  std::set<sqlite3_int64> readIds;
  std::vector<sqlite3_int64> indexedIds;  // the rows the key index names
  bool holes = db == nullptr;
  // A cut file says it is longer than it is; this lets SQLite read what is left.
  if (db && execQuiet(db, "PRAGMA writable_schema=ON") == SQLITE_OK) {
    sqlite3_stmt* scan = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT rowid, key, type, value FROM kv WHERE rowid >= ?1", -1, &scan, nullptr) ==
        SQLITE_OK) {
      constexpr sqlite3_int64 kLargestStep = sqlite3_int64{1} << 60;
      constexpr sqlite3_int64 kLastId = std::numeric_limits<sqlite3_int64>::max();
      sqlite3_int64 from = std::numeric_limits<sqlite3_int64>::min();
      sqlite3_int64 step = 1;
      for (;;) {
        sqlite3_bind_int64(scan, 1, from);
        bool any = false;
        int rc;
        while ((rc = sqlite3_step(scan)) == SQLITE_ROW) {
          any = true;
          const sqlite3_int64 rowId = sqlite3_column_int64(scan, 0);
          if (readRow(scan, 1, sqlRows)) sqlIds[columnText(scan, 1)] = rowId;
          if (rowId == kLastId) break;
          from = rowId + 1;
          step = 1;
        }
        sqlite3_reset(scan);
        if (rc == SQLITE_DONE || (rc == SQLITE_ROW && from == kLastId)) break;
        holes = true;
        if (!any) {
          if (step > kLargestStep || from > kLastId - step) break;
          from += step;
          step *= 2;
        }
      }
      sqlite3_finalize(scan);
    } else {
      holes = true;
    }
    sqlite3_stmt* index = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT rowid FROM kv INDEXED BY sqlite_autoindex_kv_1 WHERE key >= ''", -1, &index,
                           nullptr) == SQLITE_OK) {
      int rc;
      while ((rc = sqlite3_step(index)) == SQLITE_ROW) indexedIds.push_back(sqlite3_column_int64(index, 0));
      holes = holes || rc != SQLITE_DONE;
      sqlite3_finalize(index);
    }
  }
  if (db) sqlite3_close(db);
  // The leaf pages' rows first: each is read whole from its page or not at all.
  for (ScannedStoreRow& found : scanStoreLeafPages(brokenPath)) {
    if (rows.count(found.key)) continue;
    Value v{static_cast<Type>(found.type), found.isNull ? std::nan("") : found.number, std::move(found.text)};
    readIds.insert(found.rowId);
    rows.emplace(std::move(found.key), std::move(v));
  }
  // SQLite's rows add what the scan could not read, but not from a file that
  // ends inside a page: SQLite reads the missing bytes as zeros and would hand
  // back a value cut short.
  if (!endsInsidePage(brokenPath)) {
    for (auto& [key, value] : sqlRows)
      if (rows.emplace(key, std::move(value)).second) readIds.insert(sqlIds[key]);
  }
  std::size_t lost = 0;
  for (const sqlite3_int64 id : indexedIds) lost += readIds.count(id) ? 0 : 1;

  const std::size_t kept = rows.size();
  for (auto& [key, value] : rows) {
    pending_[key] = value;
    cache_[key] = std::move(value);
  }
  const bool written = writePending();
  std::string counts;
  if (kept == 0 && lost == 0 && holes)
    counts = "nothing in it could be read";
  else
    counts = std::to_string(kept) + " rows kept, " + (holes ? "at least " : "") + std::to_string(lost) +
             " could not be read";
  ENGINE_LOG_WARN("store: salvaged %s into the fresh store%s: %s", brokenPath.c_str(),
                  written ? "" : " (not yet written)", counts.c_str());
  trouble_ = fileName(filePath()) + " could not be used: moved aside to " + fileName(brokenPath) + ", " + counts;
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

bool KeyValueStore::put(const std::string& key, Write write) {
  ensureOpen();
  auto cached = cache_.find(key);
  if (!write && cached == cache_.end()) return true;  // nothing to delete
  if (transactionDepth_ > 0) {
    undoCache_.try_emplace(key, cached == cache_.end() ? Write() : Write(cached->second));
    auto queued = pending_.find(key);
    undoPending_.try_emplace(key, queued == pending_.end() ? std::optional<Write>() : queued->second);
  }
  std::optional<std::string> shown;
  if (write) {
    shown = showValue(*write);
    cache_[key] = *write;
  } else {
    cache_.erase(cached);
  }
  pending_[key] = std::move(write);
  if (writeWatcher_) writeWatcher_(key, shown);
  return transactionDepth_ > 0 || writePending();
}

bool KeyValueStore::writeOne(const std::string& key, const Write& write) {
  sqlite3_stmt* statement = write ? upsert_ : remove_;
  sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (write) {
    sqlite3_bind_int(statement, 2, static_cast<int>(write->type));
    if (write->type == Type::String)
      sqlite3_bind_text(statement, 3, write->text.c_str(), static_cast<int>(write->text.size()), SQLITE_STATIC);
    else if (write->type == Type::Double)
      sqlite3_bind_double(statement, 3, write->number);
    else
      sqlite3_bind_int64(statement, 3, static_cast<sqlite3_int64>(write->number));
  }
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return done;
}

// Opens a store that could not be written at its open for writing again.
// What the session sees stays as it is: the rows read at the open, or nothing
// for an empty file, under the session's pending writes.
bool KeyValueStore::retryWriting() {
  if (!retryWrites_ || transactionDepth_ > 0) return false;
  // The read-only connection writes nothing: its statements go before the new connection's.
  for (sqlite3_stmt** statement : {&upsert_, &remove_}) {
    if (*statement) sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3* readDb = db_;
  db_ = nullptr;
  Rows session = std::move(cache_);
  cache_.clear();
  if (openFile(filePath(), true) != OpenResult::Ok || sqlite3_db_readonly(db_, "main") == 1) {
    closeFile();
    db_ = readDb;
    readOnly_ = readDb != nullptr;
    cache_ = std::move(session);
    return false;
  }
  if (readDb) {
    sqlite3_close(readDb);
    cache_ = std::move(session);
  } else {
    for (auto& [key, write] : pending_) {
      if (write)
        cache_[key] = *write;
      else
        cache_.erase(key);
    }
  }
  readOnly_ = false;
  retryWrites_ = false;
  openTried_ = false;
  reopened_ = true;
  return true;
}

// Writes every pending value in one transaction (one alone needs none), so
// values that were refused together land together.
bool KeyValueStore::writePending() {
  if (retryWrites_) retryWriting();
  if (pending_.empty()) {
    reportWritable(0);
    return true;
  }
  if (!upsert_ || readOnly_) return false;
  const bool batch = pending_.size() > 1;
  bool ok = !batch || execQuiet(db_, "BEGIN IMMEDIATE") == SQLITE_OK;
  const std::string* failedKey = nullptr;
  for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
    if (!writeOne(it->first, it->second)) {
      ok = false;
      failedKey = &it->first;
    }
  }
  if (ok && batch) ok = execQuiet(db_, "COMMIT") == SQLITE_OK;
  if (ok) {
    const std::size_t written = pending_.size();
    if (writesFailing_) ENGINE_LOG_INFO("store: %zu pending values written", written);
    writesFailing_ = false;
    pending_.clear();
    reportWritable(written);
    if (commitWatcher_) commitWatcher_();
    return true;
  }
  const std::string why = sqlite3_errmsg(db_);
  if (!sqlite3_get_autocommit(db_)) execQuiet(db_, "ROLLBACK");
  if (!writesFailing_)
    ENGINE_LOG_ERROR("store: cannot write %s: %s; %zu values are kept and written again with the next write",
                     failedKey ? failedKey->c_str() : "a transaction", why.c_str(), pending_.size());
  writesFailing_ = true;
  return false;
}

void KeyValueStore::reportWritable(std::size_t written) {
  if (!reopened_) return;
  reopened_ = false;
  ENGINE_LOG_WARN("store: %s can be written again; %zu pending values written", filePath().c_str(), written);
  if (troubleWatcher_)
    troubleWatcher_(fileName(filePath()) + " can be written again: " + std::to_string(written) +
                    " pending values written");
}

bool KeyValueStore::sync() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  if (transactionDepth_ > 0) return false;
  const bool written = writePending();
  if (db_ && !readOnly_) {
    // RESTART, not TRUNCATE: the log is synced and copied into the file alike,
    // but kept at its size, so that the next write reuses it in place instead
    // of growing a file cut to nothing (which costs a metadata update).
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    if (rc != SQLITE_OK)
      ENGINE_LOG_WARN("store: cannot sync %s: %s", filePath().c_str(), sqlite3_errmsg(db_));
    else
      startLogOver(db_);
  }
  return written;
}

void KeyValueStore::beginTransaction() {
  ensureOpen();
  if (transactionDepth_++ > 0) return;
  undoCache_.clear();
  undoPending_.clear();
}

bool KeyValueStore::commitTransaction() {
  if (--transactionDepth_ > 0) return true;
  undoCache_.clear();
  undoPending_.clear();
  return writePending();
}

void KeyValueStore::abortTransaction() {
  --transactionDepth_;
  for (auto& [key, before] : undoCache_) {
    if (before)
      cache_[key] = std::move(*before);
    else
      cache_.erase(key);
  }
  for (auto& [key, before] : undoPending_) {
    if (before)
      pending_[key] = std::move(*before);
    else
      pending_.erase(key);
  }
  undoCache_.clear();
  undoPending_.clear();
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

KeyValueStore::TroubleWatcher KeyValueStore::setTroubleWatcher(TroubleWatcher watcher) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return std::exchange(troubleWatcher_, std::move(watcher));
}

KeyValueStore::CommitWatcher KeyValueStore::setCommitWatcher(CommitWatcher watcher) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return std::exchange(commitWatcher_, std::move(watcher));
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

bool KeyValueStore::setIntegerForKey(const std::string& key, int value) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return put(key, Value{Type::Int, static_cast<double>(value), {}});
}

bool KeyValueStore::setBoolForKey(const std::string& key, bool value) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return put(key, Value{Type::Bool, value ? 1.0 : 0.0, {}});
}

bool KeyValueStore::setDoubleForKey(const std::string& key, double value) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return put(key, Value{Type::Double, value, {}});
}

bool KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return put(key, Value{Type::String, 0, value});
}

bool KeyValueStore::hasKey(const std::string& key) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return find(key) != nullptr;
}

bool KeyValueStore::deleteKey(const std::string& key) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return put(key, std::nullopt);
}

}  // namespace engine
