/*
 * Gives a test its own asset folder below the engine fixture's temporary folder and fills it with
 * raw files or masked text tables. A table passes through maskTextTable and is then written like
 * other files.
 */
#include "tests/support/asset_fixture.h"

#include <filesystem>
#include <fstream>

#include "engine/system/file_utils.h"
#include "game/core/asset_ciphers.h"

namespace fs = std::filesystem;

void AssetFixture::SetUp() {
  // Must come first: it creates the temporary folder and clears the search paths, which would drop
  // the one added below.
  EngineFixture::SetUp();
  fs::create_directories(assetDir());
  engine::FileUtils::getInstance()->addSearchPath(assetDir(), true);
}

void AssetFixture::writeAsset(const std::string& name, const std::string& bytes) const {
  const fs::path path = fs::path(assetDir()) / name;
  // The name may contain subfolders, which are created as needed.
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
  // A new packaged file, as an asset update brings one: the engine forgets what it kept.
  engine::FileUtils::getInstance()->purgeCachedEntries();
}

void AssetFixture::writeTextTable(const std::string& name, const std::string& plainText) const {
  writeAsset(name, maskTextTable(plainText));
}

std::string maskTextTable(const std::string& plainText) {
  // The mark is added before masking, so its three bytes are masked too. XOR with the same mask a
  // second time gives the plain bytes back.
  std::string stored = "\xEF\xBB\xBF" + plainText;
  for (char& c : stored) c = static_cast<char>(c ^ kTextTableMask);
  return stored;
}
