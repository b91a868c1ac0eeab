// quillow-host's session: it sets the engine up on the given assets and data
// folder, launches the application as the Java shell would, plays a script and
// prints the journal of what the game does, one line per event with its frame.
// One Host runs at a time in a process (the engine is process-wide).
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/log.h"

#include "app/assetc/asset_cipher_rules.h"

#include "app/host/host_options.h"
#include "app/host/host_script.h"

namespace engine {
class Scene;
}
namespace platform {
class JavaBridgeStandIn;
class Application;
}  // namespace platform

namespace quillow::host {

// Exit statuses of a session.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;         // an expect failed, or a file or folder could not be used
inline constexpr int kExitBadInput = 2;       // a bad option or script line, or a command that cannot run
inline constexpr int kDiedAfterCommits = 86;  // stopped dead by --die-after-commits

class Host final {
 public:
  Host(HostOptions options, std::ostream& out, std::ostream& err);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Launches and plays the script; returns one of the exit statuses above.
  int run();
  // What the native init makes; the game's application unless a test gives another.
  void setApplicationFactory(std::function<std::unique_ptr<platform::Application>()> factory) {
    factory_ = std::move(factory);
  }
  // Every journal line printed so far, without the frame prefix.
  const std::vector<std::string>& journal() const { return journal_; }

 private:
  // What a command came to: done, an expect that failed, or a command that
  // could not do what it says (a script error, with its reason).
  struct Outcome {
    enum class Kind { Done, ExpectFailed, ScriptError } kind = Kind::Done;
    std::string why;
  };

  bool setUp();
  std::optional<assetc::AssetCipherRules> readPlainAssetRules();
  void tearDown();
  // One journal line at the current frame; an echo is a script command as written.
  void note(const std::string& text, bool echo = false);
  void tick(int frames);
  void noticeSceneChange();
  void noteClockOverride(const ParsedScript& script);
  Outcome execute(const ScriptCommand& command);
  Outcome expect(const ScriptCommand& command);
  Outcome show(const ScriptCommand& command);
  Outcome showGameNode(const ScriptCommand& command);
  void touch(const ScriptCommand& command);
  Outcome tap(const ScriptCommand& command);
  Outcome merge(const ScriptCommand& command);
  // The session's end: the expect count line, and the status to exit with.
  int finish(const ScriptCommand* stoppedAt, const Outcome& outcome, int expectsHeld, int expectsTotal);

  std::function<std::unique_ptr<platform::Application>()> factory_;
  HostOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  std::vector<std::string> journal_;
  std::vector<bool> isEcho_;  // per journal line: the echo of a script command
  std::mutex journalMutex_;   // the engine log may write from another thread
  const engine::Scene* lastScene_ = nullptr;
  bool watching_ = false;
  platform::JavaBridgeStandIn* java_ = nullptr;  // the Java side of this session, made by setUp
  engine::Log::Sink previousSink_;
  engine::LogLevel previousPrintLevel_ = engine::LogLevel::Warn;
  std::string assetProblem_;   // why the asset folder is none, found by readPlainAssetRules
  std::string lastTaker_;      // who took the touch that is down, for its move and up lines
  bool touchWasSeen_ = false;  // the dispatcher reported the last touch down
};

// The whole program: options, help, errors, then the session.
int hostMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quillow::host
