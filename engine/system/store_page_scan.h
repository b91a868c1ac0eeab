// Reads the rows of a damaged key-value store straight from its table leaf
// pages, for the salvage: where the file's header, its schema, an interior
// page or its end is damaged, SQLite cannot walk the table any more, but
// every row still lies whole in its leaf page (and its overflow pages). The
// scan looks at every page of the file, with the newer pages of its
// write-ahead log laid over them, and keeps the cells that read as rows of
// the store's table (key text, type 0 to 3, value).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScannedStoreRow {
  std::int64_t rowId = 0;
  std::string key;
  int type = 0;         // the store's value type: 0 int, 1 bool, 2 double, 3 string
  bool isNull = false;  // a NaN double is kept as NULL
  double number = 0;
  std::string text;
};

// The rows found in the file at path and in path + "-wal" where it exists.
// A file whose page size cannot be read from its header is scanned at every
// page size SQLite allows, and the size that finds the most rows is taken.
std::vector<ScannedStoreRow> scanStoreLeafPages(const std::string& path);
// The same over the bytes of a file and of its log (empty for none); any bytes
// at all are read without harm.
std::vector<ScannedStoreRow> scanStoreLeafPageBytes(std::string_view file, std::string_view wal);

}  // namespace engine
