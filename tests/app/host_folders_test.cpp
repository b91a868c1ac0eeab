// The host's two folders: an asset folder of plain sources plays as the folder
// built from them, and a data folder given as a relative path holds every file
// the game writes right in it, however the writer names the file.
#include "app/host/host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "game/board/layer_gameplay.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Played {
  int status = 0;
  std::string journal, err;
};

Played play(const std::string& assets, const std::string& session, const std::string& data) {
  LayerGameplay::rands.clear();
  quillow::host::HostOptions options;
  options.assets = assets;
  options.data = data;
  options.script = std::string(QUILLOW_SOURCE_DIR) + "/app/sessions/" + session;
  std::ostringstream out, err;
  quillow::host::Host host(options, out, err);
  Played played;
  played.status = host.run();
  played.journal = out.str();
  played.err = err.str();
  return played;
}

// Runs the test from another working folder and comes back.
class WorkingFolder final {
 public:
  explicit WorkingFolder(const std::string& path) : previous_(fs::current_path()) { fs::current_path(path); }
  ~WorkingFolder() {
    std::error_code ec;
    fs::current_path(previous_, ec);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  fs::path previous_;
};

// The host's journal shows the engine's warnings, as in a plain run, while it lives.
class WarningsInTheJournal final {
 public:
  WarningsInTheJournal() { engine::Log::setPrintLevel(engine::LogLevel::Warn); }
  ~WarningsInTheJournal() { engine::Log::setPrintLevel(before_); }
  WarningsInTheJournal(const WarningsInTheJournal&) = delete;
  WarningsInTheJournal& operator=(const WarningsInTheJournal&) = delete;

 private:
  engine::LogLevel before_ = engine::Log::printLevel();
};

// Every file of the folder, relative to it, in name order.
std::vector<std::string> filesBelow(const fs::path& root) {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) names.push_back(fs::relative(e.path(), root).string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(HostAssets, PlainSourcesPlayAsTheirBuiltFolder) {
  // A file read as noise would show as the game's warnings.
  const WarningsInTheJournal warnings;
  const std::string plainLine = "[0] assets: plain sources, enciphered as they are read\n";
  for (const char* session : {"sample.session", "kinds.session", "editor-win.session"}) {
    SCOPED_TRACE(session);
    testing_support::TempDir dir;
    const Played built = play(QUILLOW_DEFAULT_ASSETS, session, dir.file("built"));
    const Played plain = play(std::string(QUILLOW_SOURCE_DIR) + "/assets/src", session, dir.file("plain"));
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(plain.journal.rfind(plainLine, 0), 0u) << plain.journal.substr(0, 200);
    EXPECT_EQ(plain.journal.substr(plainLine.size()), built.journal);
  }
}

TEST(HostDataFolder, ARelativeFolderHoldsTheScoreFileTheSavedLevelAndTheStore) {
  // The editor's save shows as a warn line of the log, which its session expects.
  const WarningsInTheJournal warnings;
  testing_support::TempDir dir;
  WorkingFolder here(dir.path());
  // A won level writes its score file; the editor's S key saves its level.
  struct Case {
    const char* session;
    const char* written;
  };
  for (const Case& c :
       {Case{"editor-win.session", "level_871.txt"}, Case{"editor_keys.session", "BubbleLevelsPopEditor/level861"}}) {
    SCOPED_TRACE(c.session);
    const std::string folder = std::string("run/") + c.session;
    const Played played = play(QUILLOW_DEFAULT_ASSETS, c.session, folder);
    ASSERT_EQ(played.status, 0) << played.err;
    const fs::path data = fs::path(dir.path()) / folder;
    EXPECT_FALSE(fs::exists(data / "run")) << "a file went below the data folder joined twice";
    const std::vector<std::string> files = filesBelow(data);
    for (const std::string& wanted : {std::string(c.written), std::string(engine::KeyValueStore::kFileName)})
      EXPECT_NE(std::find(files.begin(), files.end(), wanted), files.end()) << wanted << " is missing";
  }
}

}  // namespace
