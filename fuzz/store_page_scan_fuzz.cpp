// The salvage's page scan over any bytes: the first half stands for the store
// file, the rest for its write-ahead log. It must never crash nor read out of
// bounds, and every row it gives has a type of 0 to 3.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/system/store_page_scan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t half = size / 2;
  for (const engine::ScannedStoreRow& row : engine::scanStoreLeafPageBytes(bytes.substr(0, half), bytes.substr(half)))
    if (row.type < 0 || row.type > 3) std::abort();
  return 0;
}
