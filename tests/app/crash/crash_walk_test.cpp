// The crash walk: a money session is played again and again, stopped dead
// right after its first, second, third... store commit, as a killed app is,
// and the game is launched again on the store it left. Every commit must
// hold a grant together with its mark, and the relaunch must open the store
// cleanly and grant nothing that was not pending.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Store = std::map<std::string, std::string>;  // key -> value as text

constexpr int kDiedAfterCommits = 86;  // quillow-host's status for --die-after-commits
constexpr int kMostCommits = 4000;     // a session with more has lost its way

// Runs quillow-host with the arguments, its output into a file; its exit status, or -1.
int runHost(const std::vector<std::string>& args, const std::string& outFile) {
  std::vector<std::string> words = {QUILLOW_HOST_PATH};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Every row of the store file in a data folder, as another process reads it.
std::optional<Store> readStore(const std::string& folder) {
  const std::string path = folder + "/player.sqlite";
  if (!fs::exists(path)) return Store{};
  sqlite3* db = nullptr;
  std::optional<Store> rows;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM kv", -1, &all, nullptr) == SQLITE_OK) {
      rows.emplace();
      int rc;
      while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        const auto* value = sqlite3_column_text(all, 1);
        (*rows)[reinterpret_cast<const char*>(sqlite3_column_text(all, 0))] =
            value ? reinterpret_cast<const char*>(value) : "";
      }
      if (rc != SQLITE_DONE) rows.reset();
      sqlite3_finalize(all);
    }
  }
  sqlite3_close(db);
  return rows;
}

// What the player holds: coins, boosters and the event tickets.
bool isGoods(const std::string& key) {
  const auto endsWith = [&key](const std::string& tail) {
    return key.size() >= tail.size() && key.compare(key.size() - tail.size(), tail.size(), tail) == 0;
  };
  return key == "goldCount" || key.rfind("booster_count", 0) == 0 || key == "magic_booster_count" || key == "wwt" ||
         endsWith("_ticket");
}

// A bought product waiting for its grant, or a paid jackpot drop waiting for its slot or refund.
bool isPendingUnit(const std::string& key) { return key.rfind("item_bought", 0) == 0 || key == "jackpot_drop_paid"; }

double number(const Store& s, const std::string& key) {
  auto it = s.find(key);
  return it == s.end() ? 0 : std::atof(it->second.c_str());
}

std::set<std::string> changedKeys(const Store& before, const Store& after) {
  std::set<std::string> keys;
  for (const auto& [k, v] : after)
    if (auto it = before.find(k); it == before.end() || it->second != v) keys.insert(k);
  for (const auto& [k, v] : before)
    if (!after.count(k)) keys.insert(k);
  return keys;
}

std::string describe(const std::set<std::string>& keys, const Store& before, const Store& after) {
  std::string text;
  for (const std::string& k : keys) {
    auto b = before.find(k), a = after.find(k);
    text += " " + k + " " + (b == before.end() ? "-" : b->second) + "->" + (a == after.end() ? "-" : a->second);
  }
  return text;
}

// What a session script sets beside its play: the values its own store lines
// write (they set the scene and decide nothing), its launch time and the Java
// side's answers, which a relaunch takes over.
struct ScriptSetting {
  std::set<std::pair<std::string, std::string>> stores;  // key, value as the store file shows it
  std::vector<std::string> launchArgs;
};

ScriptSetting readScriptSetting(const std::string& script) {
  ScriptSetting setting;
  std::ifstream in(script);
  std::string line;
  bool launchLines = true;  // clock and value lines before any other set the launch
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string verb, first, rest;
    if (!(words >> verb) || verb[0] == '#') continue;
    words >> first;
    std::getline(words >> std::ws, rest);
    if (verb == "store") {
      if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
      if (rest == "true" || rest == "false") rest = rest == "true" ? "1" : "0";
      setting.stores.emplace(first, rest);
    } else if (launchLines && verb == "clock") {
      setting.launchArgs.insert(setting.launchArgs.end(), {"--clock", first + " " + rest});
    } else if (launchLines && verb == "value") {
      setting.launchArgs.insert(setting.launchArgs.end(), {"--value", first + "=" + rest});
    } else {
      launchLines = false;
    }
  }
  return setting;
}

struct Session {
  const char* name;
  // The session's reward path keeps goods in memory until an animation ends;
  // its store write is being moved to the press on another branch. The walk
  // still runs and must still find the fault; once it passes, flip this.
  bool knownToFail;
};

std::ostream& operator<<(std::ostream& out, const Session& s) { return out << s.name; }

class CrashWalk : public ::testing::TestWithParam<Session> {};

// The faults of one walk; empty when every kill left a sound store.
std::vector<std::string> walk(const std::string& name) {
  const std::string script = std::string(QUILLOW_SOURCE_DIR) + "/app/sessions/" + name + ".session";
  const ScriptSetting setting = readScriptSetting(script);
  testing_support::TempDir work;
  const std::string relaunch = work.file("relaunch.session");
  std::ofstream(relaunch) << "seconds 5\n";
  std::vector<std::string> faults;
  const auto fault = [&faults](int n, const std::string& what) {
    faults.push_back("killed after commit " + std::to_string(n) + ": " + what);
  };
  Store previous;
  int n = 1;
  for (; n <= kMostCommits; ++n) {
    const std::string data = work.file("data-" + std::to_string(n));
    fs::create_directories(data);
    const int status =
        runHost({"--data", data, "--script", script, "--die-after-commits", std::to_string(n)}, work.file("journal"));
    if (status != kDiedAfterCommits) {
      if (status != 0) faults.push_back("the session ends with status " + std::to_string(status));
      break;
    }
    const std::optional<Store> left = readStore(data);
    if (!left) {
      fault(n, "the store left behind does not read");
      break;
    }
    // A commit that raises what the player holds carries the mark that decided it.
    const std::set<std::string> changed = changedKeys(previous, *left);
    const bool raised = std::any_of(changed.begin(), changed.end(), [&](const std::string& k) {
      return isGoods(k) && number(*left, k) > number(previous, k);
    });
    const bool marked = std::any_of(changed.begin(), changed.end(), [](const std::string& k) { return !isGoods(k); });
    const bool setup = changed.size() == 1 && setting.stores.count({*changed.begin(), (*left).at(*changed.begin())});
    if (raised && !marked && !setup) fault(n, "goods granted without their mark:" + describe(changed, previous, *left));

    // The relaunch opens the store as it was left and grants only what was pending.
    std::vector<std::string> relaunchArgs = {"--data", data, "--script", relaunch};
    relaunchArgs.insert(relaunchArgs.end(), setting.launchArgs.begin(), setting.launchArgs.end());
    const int again = runHost(relaunchArgs, work.file("relaunch"));
    std::ifstream journal(work.file("relaunch"));
    const std::string text((std::istreambuf_iterator<char>(journal)), std::istreambuf_iterator<char>());
    if (again != 0 || text.find("store trouble") != std::string::npos || fs::exists(data + "/player.sqlite.broken-1"))
      fault(n, "the relaunch did not open the store cleanly (status " + std::to_string(again) + ")");
    const std::optional<Store> after = readStore(data);
    if (after) {
      const std::set<std::string> relaunched = changedKeys(*left, *after);
      const bool grew = std::any_of(relaunched.begin(), relaunched.end(), [&](const std::string& k) {
        return isGoods(k) && number(*after, k) > number(*left, k);
      });
      const bool unitTaken = std::any_of(relaunched.begin(), relaunched.end(), [&](const std::string& k) {
        return isPendingUnit(k) && number(*after, k) < number(*left, k);
      });
      // A store killed before its first launch was stored launches as a fresh
      // install, with its start goods; an event the kill kept from starting
      // starts now, with its own.
      const bool firstLaunch = !left->count("hasRun");
      const bool eventStarts = std::any_of(relaunched.begin(), relaunched.end(), [](std::string k) {
        std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return std::tolower(c); });
        return k.find("endtime") != std::string::npos;
      });
      if (grew && !unitTaken && !firstLaunch && !eventStarts)
        fault(n, "the relaunch granted goods with no pending unit:" + describe(relaunched, *left, *after));
    }
    previous = *left;
    fs::remove_all(data);
  }
  if (n > kMostCommits) faults.push_back("more than " + std::to_string(kMostCommits) + " commits");
  if (n == 1) faults.push_back("the session made no commit");
  return faults;
}

TEST_P(CrashWalk, EveryCommitKeepsGoodsWithTheirMark) {
  const Session& session = GetParam();
  const std::vector<std::string> faults = walk(session.name);
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  if (session.knownToFail) {
    if (faults.empty()) FAIL() << session.name << " now passes the crash walk: mark it as passing";
    GTEST_SKIP() << session.name << " is known to fail until its reward is stored at its press:" << all;
  }
  EXPECT_TRUE(faults.empty()) << session.name << ":" << all;
}

// The money sessions: every kind of grant, spend and claim the game stores.
INSTANTIATE_TEST_SUITE_P(
    MoneySessions, CrashWalk,
    ::testing::Values(
        Session{"piggy_bank", false}, Session{"coin_store", false}, Session{"home_daily_reward", false},
        Session{"chest_open", false}, Session{"home_settings", false}, Session{"wish_wheel", false},
        Session{"home_treasure_express", false}, Session{"level_win", false}, Session{"asia_journey_building", false},
        Session{"asia_journey", false}, Session{"dream_dash", false}, Session{"monopoly", false},
        Session{"home_wonder_deals_bought", false}, Session{"home_jigsaw_rewards", false},
        Session{"home_jigsaw_chest", false}, Session{"home_lives", false}, Session{"home_jigsaw_screen", false},
        Session{"home_treasure_wheel", false}, Session{"home_build_complete", false},
        Session{"villa_last_piece", false}, Session{"home_level_pass", false}, Session{"monthly_pass", false},
        Session{"shell_tower", false}, Session{"magic_pair", false}, Session{"home_wonder_deals", false},
        Session{"merge-orders", false}, Session{"home_double_reward", false}, Session{"magic_pair_restart", false},
        Session{"monkey-run-milestone", false}, Session{"monkey-run-finish", false}, Session{"home_quest", false},
        Session{"home_road", false}, Session{"level_win_shell", false}, Session{"dream_dash_gift", false},
        Session{"asia_journey_result", false}, Session{"asia_journey_super_dice", false},
        Session{"jigsaw_convert", false}, Session{"monopoly_gift", false}, Session{"home_sale", false},
        Session{"home_magical_sale", false}, Session{"home_flower_sale", false}, Session{"jackpot-drop", false}),
    [](const ::testing::TestParamInfo<Session>& info) {
      // A test name holds no dash; session names may.
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

}  // namespace
