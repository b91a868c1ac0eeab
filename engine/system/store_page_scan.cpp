/*
 * Recovers rows without walking the table's tree: the file is cut into pages, committed log pages
 * replace the older ones, and the cells of leaf pages are decoded into rows.
 * scanStoreLeafPageBytes() settles on a page size or tries several, and for each runs
 * collectPages() and then scanPages(), which passes every plausible cell through payload() and
 * readRecord(). Pages are views into the caller's two buffers, while the returned rows own their
 * strings. A cell that fails a check is skipped and the scan goes on.
 */
#include "engine/system/store_page_scan.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace engine {
namespace {

using Bytes = std::string_view;

constexpr char kHeaderMagic[] = "SQLite format 3";
constexpr std::size_t kFileHeader = 100;
constexpr std::size_t kWalHeader = 32;
constexpr std::size_t kFrameHeader = 24;
constexpr unsigned char kTableLeaf = 0x0D;
constexpr int kColumns = 3;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Reads a big-endian number without a bounds check, so callers must first make sure that width
// bytes exist at that offset.
std::uint32_t be(Bytes b, std::size_t at, int width) {
  std::uint32_t v = 0;
  for (int i = 0; i < width; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

// An SQLite varint at b[at]; nothing when it runs past the end.
std::optional<std::uint64_t> varint(Bytes b, std::size_t& at) {
  std::uint64_t v = 0;
  for (int i = 0; i < 9; ++i) {
    if (at >= b.size()) return std::nullopt;
    const auto c = static_cast<unsigned char>(b[at++]);
    // The ninth byte gives all eight of its bits, the earlier ones seven each: 0x81 0x00 reads as
    // 1 * 128 + 0 = 128.
    if (i == 8) return (v << 8) | c;
    v = (v << 7) | (c & 0x7f);
    if (!(c & 0x80)) return v;
  }
  return v;
}

bool validPageSize(std::uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

// The file's pages by number, with the committed frames of the log over them.
struct Pages {
  // Views, not copies: the file and log buffers must outlive this map.
  std::map<std::uint32_t, Bytes> byNumber;
  std::size_t usable = 0;
};

Pages collectPages(Bytes file, Bytes wal, std::size_t pageSize, std::size_t reserved) {
  Pages pages;
  pages.usable = pageSize - reserved;
  // Page numbers start at 1, as SQLite counts them. A cut-off last page is kept at its shorter
  // length, so readers check page.size() and not the page size.
  for (std::size_t at = 0, n = 1; at < file.size(); at += pageSize, ++n)
    pages.byNumber[static_cast<std::uint32_t>(n)] = file.substr(at, pageSize);
  // A log written for another page size is left out, since its frames would be cut at the wrong
  // places.
  if (wal.size() < kWalHeader || be(wal, 8, 4) != pageSize) return pages;
  // Frames of the log's current run carry its salts; the ones after its last
  // commit were never committed.
  const std::uint32_t salt1 = be(wal, 16, 4), salt2 = be(wal, 20, 4);
  std::map<std::uint32_t, Bytes> uncommitted;
  for (std::size_t at = kWalHeader; at + kFrameHeader + pageSize <= wal.size(); at += kFrameHeader + pageSize) {
    if (be(wal, at + 8, 4) != salt1 || be(wal, at + 12, 4) != salt2) break;
    uncommitted[be(wal, at, 4)] = wal.substr(at + kFrameHeader, pageSize);
    // A nonzero field here marks a commit frame. Only then do the gathered pages replace those of
    // the file; a later frame for the same page has already overwritten the earlier one.
    if (be(wal, at + 4, 4) != 0) {
      for (auto& [number, page] : uncommitted) pages.byNumber[number] = page;
      uncommitted.clear();
    }
  }
  return pages;
}

// The payload of a cell whose first local bytes lie at b[at], with the rest
// from its overflow pages; nothing when a page of the chain is missing.
std::optional<std::string> payload(const Pages& pages, Bytes page, std::size_t at, std::uint64_t size) {
  // SQLite's rule for how much of a payload stays in the leaf. With 4096 usable bytes, maxLocal is
  // 4061 and minLocal 489. A payload of 5000 gives k = 489 + 4511 % 4092 = 908, which fits, so 908
  // bytes are local and 4092 fill one overflow page. For 4500, k is 4500, which is too much, so
  // 489 stay local.
  const std::size_t u = pages.usable;
  const std::size_t maxLocal = u - 35;
  const std::size_t minLocal = (u - 12) * 32 / 255 - 23;
  std::size_t local = size;
  if (size > maxLocal) {
    const std::size_t k = minLocal + (size - minLocal) % (u - 4);
    local = k <= maxLocal ? k : minLocal;
  }
  if (at + local > page.size()) return std::nullopt;
  std::string bytes(page.substr(at, local));
  if (local == size) return bytes;
  if (at + local + 4 > page.size()) return std::nullopt;
  std::uint32_t next = be(page, at + local, 4);
  // Each page may appear once in a chain; one that loops back is given up instead of repeating
  // bytes.
  std::set<std::uint32_t> seen;
  while (bytes.size() < size) {
    auto it = pages.byNumber.find(next);
    if (it == pages.byNumber.end() || !seen.insert(next).second || it->second.size() < u) return std::nullopt;
    // The first four bytes of an overflow page hold the number of the next, which leaves u - 4 for
    // data.
    const std::size_t take = std::min<std::size_t>(u - 4, size - bytes.size());
    bytes.append(it->second.substr(4, take));
    next = be(it->second, 0, 4);
  }
  return bytes;
}

// One row of the store's table from a record, or nothing when the record is
// not one: three columns, a text key, a type of 0 to 3 and a value of that type.
std::optional<ScannedStoreRow> readRecord(Bytes record) {
  std::size_t at = 0;
  const auto headerSize = varint(record, at);
  if (!headerSize || *headerSize > record.size() || *headerSize < 2) return std::nullopt;
  std::uint64_t serial[kColumns];
  int columns = 0;
  while (at < *headerSize) {
    const auto type = varint(record, at);
    if (!type || columns == kColumns) return std::nullopt;
    serial[columns++] = *type;
  }
  if (columns != kColumns || at != *headerSize) return std::nullopt;
  const auto sizeOf = [](std::uint64_t t) -> std::uint64_t {
    // Body bytes for serial types 0 to 9. Types 8 and 9 stand for the constants 0 and 1 and take
    // none; 10 and 11 are refused below.
    static constexpr std::uint64_t kIntSizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (t <= 9) return kIntSizes[t];
    return t >= 12 ? (t - 12) / 2 : UINT64_MAX;
  };
  std::uint64_t total = *headerSize;
  for (const std::uint64_t t : serial) {
    const std::uint64_t s = sizeOf(t);
    // Checking each size against the record first keeps the sum from overflowing.
    if (s == UINT64_MAX || s > record.size()) return std::nullopt;
    total += s;
  }
  // Header and body must fill the record exactly, which also keeps the reads below in bounds.
  // Serials 23, 8 and 2 mean a 5-byte key, type 0 and a 2-byte value: 4 + 5 + 0 + 2 = 11 bytes.
  if (total != record.size()) return std::nullopt;
  const auto isText = [](std::uint64_t t) { return t >= 13 && t % 2 == 1; };
  const auto isInt = [](std::uint64_t t) { return (t >= 1 && t <= 6) || t == 8 || t == 9; };
  const auto readInt = [&](std::uint64_t t, std::size_t from) -> std::int64_t {
    // Types 8 and 9 return before record[from] is touched, as that offset may be the record's end.
    if (t == 8) return 0;
    if (t == 9) return 1;
    const auto n = static_cast<int>(sizeOf(t));
    // Starting from all ones when the top bit is set extends the sign: the single byte 0xFE
    // becomes -2.
    std::uint64_t v = static_cast<unsigned char>(record[from]) & 0x80 ? ~std::uint64_t{0} : 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(record[from + static_cast<std::size_t>(i)]);
    return static_cast<std::int64_t>(v);
  };
  if (!isText(serial[0]) || !isInt(serial[1])) return std::nullopt;
  std::size_t body = *headerSize;
  ScannedStoreRow row;
  row.key = std::string(record.substr(body, sizeOf(serial[0])));
  body += sizeOf(serial[0]);
  const std::int64_t type = readInt(serial[1], body);
  body += sizeOf(serial[1]);
  if (type < 0 || type > 3) return std::nullopt;
  row.type = static_cast<int>(type);
  const std::uint64_t value = serial[2];
  if (row.type == 3) {
    if (!isText(value)) return std::nullopt;
    row.text = std::string(record.substr(body, sizeOf(value)));
  } else if (value == 0) {
    row.isNull = true;
  } else if (value == 7) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
      bits = (bits << 8) | static_cast<unsigned char>(record[body + static_cast<std::size_t>(i)]);
    // The bits were assembled by value from big-endian bytes, so the copy is right whatever the
    // machine's byte order.
    std::memcpy(&row.number, &bits, sizeof row.number);
  } else if (isInt(value)) {
    row.number = static_cast<double>(readInt(value, body));
  } else {
    return std::nullopt;
  }
  return row;
}

std::vector<ScannedStoreRow> scanPages(const Pages& pages) {
  std::vector<ScannedStoreRow> rows;
  for (const auto& [number, page] : pages.byNumber) {
    // On page 1 the leaf header follows the 100-byte file header, yet cell pointers still count
    // from the page's start.
    const std::size_t header = number == 1 ? kFileHeader : 0;
    if (page.size() < header + 8 || static_cast<unsigned char>(page[header]) != kTableLeaf) continue;
    const std::uint32_t cells = be(page, header + 3, 2);
    for (std::uint32_t i = 0; i < cells; ++i) {
      const std::size_t pointerAt = header + 8 + 2 * static_cast<std::size_t>(i);
      if (pointerAt + 2 > page.size()) break;
      std::size_t at = be(page, pointerAt, 2);
      // Cell content lies after the pointer array, so an offset before its own pointer cannot be a
      // cell.
      if (at < pointerAt || at >= page.size()) continue;
      const auto size = varint(page, at);
      const auto rowId = varint(page, at);
      if (!size || !rowId || *size > (std::uint64_t{1} << 31)) continue;
      const std::optional<std::string> bytes = payload(pages, page, at, *size);
      if (!bytes) continue;
      std::optional<ScannedStoreRow> row = readRecord(*bytes);
      if (!row) continue;
      row->rowId = static_cast<std::int64_t>(*rowId);
      rows.push_back(std::move(*row));
    }
  }
  return rows;
}

}  // namespace

std::vector<ScannedStoreRow> scanStoreLeafPages(const std::string& path) {
  return scanStoreLeafPageBytes(readFile(path), readFile(path + "-wal"));
}

std::vector<ScannedStoreRow> scanStoreLeafPageBytes(std::string_view file, std::string_view wal) {
  std::vector<std::size_t> sizes;
  std::size_t reserved = 0;
  // The compared length includes the literal's closing zero byte, which is part of the 16-byte
  // magic.
  if (file.size() >= kFileHeader && std::memcmp(file.data(), kHeaderMagic, sizeof kHeaderMagic) == 0) {
    std::uint32_t size = be(file, 16, 2);
    // 65536 does not fit in two bytes, so the format stores it as 1.
    if (size == 1) size = 65536;
    reserved = static_cast<unsigned char>(file[20]);
    // The bound on reserved keeps the subtractions in payload() from wrapping: a 512-byte page
    // still has at least 257 usable bytes.
    if (validPageSize(size) && reserved < size / 2) sizes.push_back(size);
  }
  if (sizes.empty()) {
    reserved = 0;
    for (std::size_t size = 512; size <= 65536; size *= 2) sizes.push_back(size);
  }
  std::vector<ScannedStoreRow> best;
  for (const std::size_t size : sizes) {
    std::vector<ScannedStoreRow> rows = scanPages(collectPages(file, wal, size, reserved));
    // Only a strictly larger count wins, so on a tie the smaller page size stays.
    if (rows.size() > best.size()) best = std::move(rows);
  }
  return best;
}

}  // namespace engine
