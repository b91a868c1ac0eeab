/*
 * Looks up one key over its own read-only SQLite connection, opened and closed within the call.
 */
#include "tests/support/store_file.h"

#include <sqlite3.h>

namespace testing_support {

std::optional<std::string> valueInStoreFileAlone(const std::string& path, const std::string& key) {
  // immutable: SQLite reads the file as it lies and ignores the log beside it.
  const std::string uri = "file:" + path + "?mode=ro&immutable=1";
  sqlite3* db = nullptr;
  std::optional<std::string> value;
  // A failed open or prepare ends as nothing, just like an absent row.
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(select, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
      // The text is copied here because finalizing the statement frees SQLite's buffer.
      if (sqlite3_step(select) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
      sqlite3_finalize(select);
    }
  }
  // A failed open can still leave a handle to release; closing null does nothing.
  sqlite3_close(db);
  return value;
}

}  // namespace testing_support
