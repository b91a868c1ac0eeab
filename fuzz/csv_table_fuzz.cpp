// Feeds arbitrary bytes to the text-table reader: as unmasked table text to the
// parser, and as a stored table file to the language table and to CsvText, then
// breaks the cells into lines. Nothing may crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/system/file_utils.h"
#include "engine/system/key_value_store.h"
#include "game/core/csv_text.h"
#include "game/core/localized_text.h"
#include "game/core/text_table.h"

namespace {

// Stays empty until setUp has made the folder, so the set-up runs on the first input only.
std::string folder;

void setUp() {
  const std::filesystem::path base =
      std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  std::string pattern = (base / "quillow-fuzz-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  folder = pattern;
  std::filesystem::create_directories(folder + "/assets/ocean");
  engine::FileUtils::getInstance()->setSearchPaths({folder + "/assets"});
  engine::KeyValueStore::getInstance()->open(folder + "/data");
  // The store is closed before the folder holding its data is deleted. The handler can still read
  // folder, which was constructed before this registration and so is destroyed after it runs.
  std::atexit([] {
    engine::KeyValueStore::getInstance()->close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  });
}

void writeStored(const std::string& name, const std::uint8_t* data, std::size_t size) {
  // Truncating keeps the tail of a longer earlier input out of this one.
  std::ofstream out(folder + "/assets/ocean/" + name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (folder.empty()) setUp();

  // Views the input in place with no NUL added, so the parser has to stop at size.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t cellBytes = 0;
  parseTextTable(
      text,
      [&](std::size_t, std::size_t, std::string&& cell) {
        cellBytes += cell.size();
        if (cell.find_first_of("\t#") != std::string::npos) std::abort();
        // Cells may only drop bytes, never add them: three input bytes can give at most three cell
        // bytes in total.
        if (cellBytes > size) std::abort();
      },
      [](std::size_t) {});

  writeStored("painter.csv", data, size);
  writeStored("feature.csv", data, size);
  // Gives languages from -2 to 31: byte 0 gives -2, 33 gives 31 and 34 wraps to -2. Empty input
  // uses 0.
  setLanguage(size > 0 ? data[0] % 34 - 2 : 0);
  loadLanguageTable();
  for (int id : {-1, 0, 1, 2, 619, 620}) {
    const std::string s = getStringById(id);
    for (int lines : {0, 1, 2, 3, 7}) breakIntoLines(s, lines);
  }
  for (int row : {-1, 0, 1, 5}) {
    const std::string s = CsvText::getString("feature.csv", row);
    breakIntoLines(s, 2);
    CsvText::formatThousandsText(s);
  }
  return 0;
}
