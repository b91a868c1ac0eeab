/*
 * Points the engine's shared file, store, clock and audio objects at a state private to one test,
 * then undoes it. SetUp makes the folder that the asset writers build their paths on, so a derived
 * fixture must run it before writing assets. TearDown closes the store before its folder is
 * deleted.
 */
#include "tests/support/temp_env.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/system/audio.h"
#include "engine/system/clock.h"
#include "engine/system/file_utils.h"
#include "engine/system/key_value_store.h"
#include "game/core/asset_ciphers.h"

namespace fs = std::filesystem;

void TempEnvTest::SetUp() {
  std::string pattern = (fs::temp_directory_path() / "quillow-test-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  dir_ = pattern;
  fs::create_directories(fs::path(dir_) / "assets");
  auto* files = engine::FileUtils::getInstance();
  files->setAssetRoot("");
  files->setSearchPaths({dir_ + "/assets", QUILLOW_ASSETS_OUT});
  files->setWritablePath(dir_ + "/data");
  ASSERT_TRUE(engine::KeyValueStore::getInstance()->open(dir_ + "/data"));
  engine::Clock::setLocalTime(2026, 3, 15, 12, 0, 0);
  engine::Audio::getInstance()->reset();
}

void TempEnvTest::TearDown() {
  engine::KeyValueStore::getInstance()->close();
  engine::Audio::getInstance()->reset();
  engine::Clock::resetToSystem();
  engine::FileUtils::getInstance()->setSearchPaths({});
  std::error_code ec;
  // When mkdtemp fails, SetUp returns early but GoogleTest still runs TearDown, with `dir_` empty
  // and nothing to remove.
  if (!dir_.empty()) fs::remove_all(dir_, ec);
}

void TempEnvTest::writeAsset(const std::string& name, const std::string& bytes) const {
  const fs::path path = fs::path(dir_) / "assets" / name;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

void TempEnvTest::writeTextTable(const std::string& name, const std::string& plainText) const {
  writeAsset(name, maskTextTable(plainText));
}

// The mark goes on before the XOR, so its three bytes are masked too: "ab" is stored as five
// bytes. A second XOR with the same mask gives the marked text back.
std::string maskTextTable(const std::string& plainText) {
  std::string stored = "\xEF\xBB\xBF" + plainText;
  for (char& c : stored) c = static_cast<char>(c ^ kTextTableMask);
  return stored;
}
