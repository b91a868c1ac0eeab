#include "app/host/host.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/assetc/asset_cipher_rules.h"
#include "app/host/host_application.h"
#include "app/host/host_board.h"
#include "app/host/host_merge.h"
#include "app/host/host_jackpot.h"
#include "app/host/host_editor.h"
#include "app/host/host_numbers.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener.h"
#include "engine/core/glview.h"
#include "engine/core/node_dump.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/audio.h"
#include "engine/system/clock.h"
#include "engine/system/file_utils.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "game/bubbles/bubble.h"
#include "game/core/layer_message_popup.h"
#include "game/home/scene_home.h"
#include "game/level/level_store.h"
#include "game/merge/merge_random.h"
#include "game/play/scene_base.h"
#include "game/play/scene_game.h"
#include "platform/application.h"
#include "platform/game_entry_points.h"
#include "platform/java_bridge_stand_in.h"

namespace quillow::host {
namespace fs = std::filesystem;

namespace {

// The one touch the host plays, as a one-finger Java shell would.
constexpr int kTouchId = 0;
// Shown assets go above whatever the scene holds.
constexpr int kShowZOrder = 1000;
// The keyword levels' folder: level 1, which the launch plays, is there in every asset folder of the game.
constexpr const char* kLaunchAssetFolder = "holiday";
// The fade into a home scene that `home` starts.
constexpr float kHomeFadeSeconds = 0.6f;

// Reads a whole script file; a missing, unreadable file or a folder gives the reason.
std::string readScriptFile(const std::string& path, std::string& out) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) return "no such file";
  if (fs::is_directory(status)) return "it is a folder";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "it cannot be read";
  std::ostringstream all;
  all << in.rdbuf();
  if (in.bad()) return "it cannot be read";
  out = all.str();
  return {};
}

const char* levelName(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Debug: return "debug";
    case engine::LogLevel::Info: return "info";
    case engine::LogLevel::Warn: return "warn";
    case engine::LogLevel::Error: return "error";
    case engine::LogLevel::Off: break;
  }
  return "";
}

// A node as a touch line names it: its type and name, and the names of the
// nodes above it up to the scene.
std::string describeNode(const engine::Node* node) {
  std::string path;
  for (const engine::Node* up = node->getParent(); up; up = up->getParent()) {
    const std::string name = up->getName().empty() ? up->getTypeName() : up->getName();
    path = path.empty() ? name : name + "/" + path;
  }
  std::string text = std::string(node->getTypeName()) + " \"" + node->getName() + "\"";
  if (!path.empty()) text += " in " + path;
  return text;
}

std::string describeTakers(const std::vector<engine::EventListenerTouchOneByOne*>& takers) {
  if (takers.empty()) return "none";
  std::string text;
  for (const engine::EventListenerTouchOneByOne* l : takers) {
    if (!text.empty()) text += ", ";
    if (const engine::Node* node = l->getAssociatedNode())
      text += describeNode(node);
    else
      text += "a listener of fixed priority " + std::to_string(l->getFixedPriority());
  }
  return text;
}

// Stored and wanted values are equal as numbers when both are numbers, else as text.
bool sameValue(const std::string& stored, const std::string& wanted) {
  const std::optional<double> a = parseNumber(stored);
  const std::optional<double> b = parseNumber(wanted);
  if (a && b) return *a == *b;
  return stored == wanted;
}

// What a stored value's text is, as expect value tells them apart.
const char* valueKind(const std::string& text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return "a text";
  if (text == "true" || text == "false") return "a flag";
  return "a number";
}

// When the stored and the wanted value are of two kinds, the note that says so.
std::string typeDifference(const std::string& stored, const std::string& wanted) {
  const std::string a = valueKind(stored), b = valueKind(wanted);
  if (a == b) return {};
  return ", " + a + ", and " + wanted + " is " + b;
}

std::string describeScene(const engine::Scene* scene) {
  if (!scene) return "scene none";
  std::string line = std::string("scene ") + scene->getTypeName();
  if (!scene->getName().empty()) line += " \"" + scene->getName() + "\"";
  return line;
}

// Writes a value read by parseStoreText under its own type.
void writeStored(const std::string& key, const StoreText& v) {
  engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
  switch (v.type) {
    case StoreText::Type::Int: store->setIntegerForKey(key, v.integer); break;
    case StoreText::Type::Bool: store->setBoolForKey(key, v.flag); break;
    case StoreText::Type::Double: store->setDoubleForKey(key, v.number); break;
    case StoreText::Type::String: store->setStringForKey(key, v.text); break;
  }
}

// Whether the node's name and the names of the nodes right above it read the
// path's parts from its end: "Holder/Button" is a node "Button" in a node "Holder".
bool matchesPath(const engine::Node* node, const std::vector<std::string>& path) {
  for (auto part = path.rbegin(); part != path.rend(); ++part, node = node->getParent())
    if (!node || node->getName() != *part) return false;
  return true;
}

// The last node the path names in drawing order (children below z 0, the node,
// then the others), so the one drawn on top. With shownOnly hidden branches are
// skipped, so what it finds is visible with every node above it.
const engine::Node* topmostNamed(const engine::Node* node, const std::vector<std::string>& path,
                                 bool shownOnly = true) {
  if (shownOnly && !node->isVisible()) return nullptr;
  const engine::Node* found = nullptr;
  const std::vector<engine::Node*>& children = node->getChildren();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
    if (const engine::Node* n = topmostNamed(children[i], path, shownOnly)) found = n;
  if (matchesPath(node, path)) found = node;
  for (; i < children.size(); ++i)
    if (const engine::Node* n = topmostNamed(children[i], path, shownOnly)) found = n;
  return found;
}

std::vector<std::string> splitPath(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t slash; (slash = text.find('/', start)) != std::string::npos; start = slash + 1)
    parts.push_back(text.substr(start, slash - start));
  parts.push_back(text.substr(start));
  return parts;
}

// Clock, value and store lines before any other command set the launch.
bool setsTheLaunch(ScriptCommand::Kind kind) {
  return kind == ScriptCommand::Kind::Clock || kind == ScriptCommand::Kind::Value || kind == ScriptCommand::Kind::Store;
}

// Sets the local time of a text the options or the script parser took.
void setClock(const std::string& text) {
  ClockTime t;
  if (parseClockTime(text, t).empty()) engine::Clock::setLocalTime(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::string describePlay(const engine::Audio::Record& r) {
  std::string line = std::string(r.music ? "music " : "sound ") + r.file;
  if (r.loop) line += " loop";
  if (r.id < 0) line += " (missing)";
  return line;
}

}  // namespace

Host::Host(HostOptions options, std::ostream& out, std::ostream& err)
    : factory_(makeHostApplication), options_(std::move(options)), out_(out), err_(err) {}

Host::~Host() { tearDown(); }

void Host::note(const std::string& text, bool echo) {
  std::lock_guard<std::mutex> lock(journalMutex_);
  const engine::Director* director = engine::Director::getInstance();
  const std::uint64_t frame = director->getTotalFrames() + (director->isInTick() ? 1 : 0);
  out_ << '[' << frame << "] " << text << '\n';
  journal_.push_back(text);
  isEcho_.push_back(echo);
}

int Host::run() {
  std::string scriptText;
  if (!options_.script.empty()) {
    if (const std::string why = readScriptFile(options_.script, scriptText); !why.empty()) {
      err_ << "quillow-host: cannot read the script " << options_.script << ": " << why << "\n";
      return kExitFailed;
    }
  }
  const ParsedScript script = parseScript(scriptText);
  if (!script.error.empty()) {
    err_ << "quillow-host: " << options_.script << ": " << script.error << "\n";
    return kExitBadInput;
  }
  if (!setUp()) return kExitFailed;

  // Clock, value and store lines before any other command set the time the
  // game launches at, what the Java side answers its launch queries and what
  // the player store holds at the launch.
  std::size_t next = 0;
  noteClockOverride(script);
  for (; next < script.commands.size() && setsTheLaunch(script.commands[next].kind); ++next) {
    note("> " + script.commands[next].text, true);
    execute(script.commands[next]);
  }
  platform::Application* app = platform::nativeInit();
  note(std::string("launch ") + (app && app->start() ? "true" : "false"));
  int expectsTotal = 0;
  for (const ScriptCommand& command : script.commands) expectsTotal += command.kind == ScriptCommand::Kind::Expect;
  int expectsHeld = 0;
  for (; next < script.commands.size(); ++next) {
    const ScriptCommand& command = script.commands[next];
    if (command.kind != ScriptCommand::Kind::Expect) note("> " + command.text, true);
    const Outcome outcome = execute(command);
    if (outcome.kind != Outcome::Kind::Done) return finish(&command, outcome, expectsHeld, expectsTotal);
    expectsHeld += command.kind == ScriptCommand::Kind::Expect;
  }
  return finish(nullptr, Outcome{}, expectsHeld, expectsTotal);
}

// --clock and a script's clock line both set the time: the journal says which one the launch takes.
void Host::noteClockOverride(const ParsedScript& script) {
  if (options_.clock.empty()) return;
  bool beforeOthers = true;
  for (const ScriptCommand& c : script.commands) {
    if (c.kind == ScriptCommand::Kind::Clock) {
      const std::string line = "the script's clock line " + std::to_string(c.line);
      note(beforeOthers
               ? "clock: " + line + " sets the launch time over --clock " + options_.clock
               : "clock: --clock " + options_.clock + " sets the launch time; " + line + " sets the time later");
      return;
    }
    beforeOthers = beforeOthers && setsTheLaunch(c.kind);
  }
}

int Host::finish(const ScriptCommand* stoppedAt, const Outcome& outcome, int expectsHeld, int expectsTotal) {
  std::string count = "expects: " + std::to_string(expectsHeld) + " of " + std::to_string(expectsTotal) + " held";
  if (stoppedAt && outcome.kind == Outcome::Kind::ExpectFailed)
    count += "; line " + std::to_string(stoppedAt->line) + " failed";
  if (stoppedAt && outcome.kind == Outcome::Kind::ScriptError)
    count += "; stopped at line " + std::to_string(stoppedAt->line);
  note(count);
  tearDown();
  if (!stoppedAt) return kExitDone;
  out_.flush();
  const bool failed = outcome.kind == Outcome::Kind::ExpectFailed;
  err_ << "quillow-host: " << options_.script << ": line " << stoppedAt->line << ": "
       << shownText(failed ? "failed: " + stoppedAt->text + " (" + outcome.why + ")" : outcome.why) << "\n";
  return failed ? kExitFailed : kExitBadInput;
}

bool Host::setUp() {
  std::error_code ec;
  if (!fs::is_directory(options_.assets, ec)) {
    err_ << "quillow-host: the asset folder " << options_.assets
         << (fs::exists(options_.assets, ec) ? " is not a folder" : " does not exist") << "\n";
    return false;
  }
  const std::optional<assetc::AssetCipherRules> plainRules = readPlainAssetRules();
  if (!plainRules && !assetProblem_.empty()) {
    err_ << "quillow-host: " << assetProblem_ << "\n";
    return false;
  }
  fs::create_directories(options_.data, ec);
  if (!fs::is_directory(options_.data, ec)) {
    err_ << "quillow-host: cannot make the data folder " << options_.data
         << (fs::exists(options_.data, ec) ? ": it is not a folder" : "") << "\n";
    return false;
  }
  engine::Director::getInstance()->reset();
  engine::NotificationCenter::getInstance()->reset();
  engine::Audio::getInstance()->reset();
  platform::Application::destroyInstance();
  // Every run is a fresh launch, also when one process plays several: the
  // processor clock and the prepared random values start afresh.
  engine::Clock::restartProcessor();
  SceneBase::resetRandomPool();

  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setSearchPaths({});
  files->setAssetRoot(options_.assets);
  files->setWritablePath(options_.data);
  if (plainRules) {
    // A folder of plain sources reads as its built folder would: each file is
    // enciphered by the folder's rules as the game reads it.
    const fs::path root = fs::absolute(options_.assets, ec).lexically_normal();
    files->setReadFilter([rules = *plainRules, root](const std::string& path, std::string& bytes) {
      const fs::path relative = fs::absolute(path).lexically_normal().lexically_relative(root);
      const std::string name = relative.generic_string();
      if (!relative.empty() && name.compare(0, 2, "..") != 0) bytes = rules.encode(name, std::move(bytes));
    });
  }
  engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
  store->open(options_.data);
  // A store moved aside, read-only or held in memory shows in the journal, where an expect sees it.
  if (const std::string trouble = store->openTrouble(); !trouble.empty()) note("store trouble: " + trouble);
  store->setTroubleWatcher([this](const std::string& line) { note("store trouble: " + line); });
  if (options_.dieAfterCommits > 0) {
    store->setCommitWatcher([left = options_.dieAfterCommits]() mutable {
      if (--left == 0) _exit(kDiedAfterCommits);
    });
  }
  if (plainRules) note("assets: plain sources, enciphered as they are read");
  if (!options_.clock.empty()) setClock(options_.clock);

  platform::JavaBridgeStandIn& java = platform::JavaBridgeStandIn::installFresh();
  java_ = &java;
  for (const auto& [id, answer] : options_.values) java.setValue(id, answer);
  java.setListener([this](const platform::JavaCall& call) { note(platform::describe(call)); });
  engine::NotificationCenter::getInstance()->setPostWatcher(
      [this](const std::string& name) { note("notify " + name); });
  engine::KeyValueStore::getInstance()->setWriteWatcher(
      [this](const std::string& key, const std::optional<std::string>& value) {
        note("store " + key + (value ? " = " + *value : " deleted"));
      });
  engine::Audio::getInstance()->setPlayWatcher([this](const engine::Audio::Record& r) { note(describePlay(r)); });
  for (const auto& [key, value] : options_.store) writeStored(key, value);
  // The engine's log goes into the journal, from the level it would print at, instead of stderr.
  previousPrintLevel_ = engine::Log::printLevel();
  const engine::LogLevel shown = previousPrintLevel_;
  previousSink_ = engine::Log::setSink([this, shown](engine::LogLevel level, const std::string& text) {
    if (shown != engine::LogLevel::Off && level >= shown) note(std::string("log ") + levelName(level) + ": " + text);
  });
  engine::Log::setPrintLevel(engine::LogLevel::Off);
  watching_ = true;

  platform::Application::setFactory(factory_);
  lastScene_ = nullptr;
  return true;
}

// A folder of plain sources holds its cipher rules; a built one holds the
// game's files and no rules. Anything else is no asset folder: the reason
// goes to assetProblem_.
std::optional<assetc::AssetCipherRules> Host::readPlainAssetRules() {
  assetProblem_.clear();
  const fs::path folder(options_.assets);
  std::error_code ec;
  const fs::path rulesFile = folder / assetc::kCipherRulesFile;
  if (!fs::exists(rulesFile, ec)) {
    if (!fs::is_directory(folder / kLaunchAssetFolder, ec))
      assetProblem_ = "the asset folder " + options_.assets + " holds no game assets (no " + kLaunchAssetFolder +
                      " folder); give a folder built by quillow-assetc or the plain sources it builds from";
    return std::nullopt;
  }
  std::ifstream in(rulesFile, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  assetc::AssetCipherRules rules;
  if (!in) {
    assetProblem_ = "cannot read " + rulesFile.string();
    return std::nullopt;
  }
  if (const std::optional<std::string> why = rules.read(text.str(), rulesFile.string())) {
    assetProblem_ = *why;
    return std::nullopt;
  }
  return rules;
}

void Host::tearDown() {
  if (!watching_) return;
  watching_ = false;
  platform::Application::destroyInstance();
  platform::Application::setFactory(nullptr);
  engine::Director::getInstance()->reset();
  engine::NotificationCenter::getInstance()->setPostWatcher(nullptr);
  engine::NotificationCenter::getInstance()->reset();
  engine::KeyValueStore::getInstance()->setWriteWatcher(nullptr);
  engine::KeyValueStore::getInstance()->setTroubleWatcher(nullptr);
  engine::KeyValueStore::getInstance()->setCommitWatcher(nullptr);
  engine::KeyValueStore::getInstance()->close();
  engine::Audio::getInstance()->setPlayWatcher(nullptr);
  engine::FileUtils::getInstance()->setReadFilter(nullptr);
  platform::JavaBridgeStandIn::installFresh();
  engine::Log::setSink(std::move(previousSink_));
  engine::Log::setPrintLevel(previousPrintLevel_);
  lastScene_ = nullptr;
}

void Host::tick(int frames) {
  engine::Director* director = engine::Director::getInstance();
  for (int i = 0; i < frames; ++i) {
    director->tick();
    noticeSceneChange();
  }
}

void Host::noticeSceneChange() {
  const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (scene == lastScene_) return;
  lastScene_ = scene;
  note(describeScene(scene));
}

Host::Outcome Host::execute(const ScriptCommand& c) {
  using Kind = ScriptCommand::Kind;
  engine::Director* director = engine::Director::getInstance();
  platform::Application* app = platform::Application::getInstance();
  const platform::GameEntryPoints& entries = platform::gameEntryPoints();
  switch (c.kind) {
    case Kind::Frames: tick(c.number); break;
    case Kind::Seconds: {
      const double step = director->getAnimationInterval();
      tick(c.seconds <= 0 ? 0 : static_cast<int>(std::ceil((c.seconds - engine::kTimeTolerance) / step)));
      break;
    }
    case Kind::Touch: touch(c); break;
    case Kind::Key:
      if (engine::GLView* view = director->getOpenGLView()) {
        view->handleKeyPress(c.key);
        view->handleKeyRelease(c.key);
      } else {
        note("input ignored: no view");
      }
      break;
    case Kind::Background:
      if (!app || !app->enterBackground()) note("background ignored: the app is not in the foreground");
      break;
    case Kind::Foreground:
      if (!app || !app->enterForeground()) note("foreground ignored: the app is not in the background");
      break;
    case Kind::Clock: setClock(c.clock); break;
    case Kind::Value:
      if (java_) java_->setValue(c.ids.at(0), c.ids.at(1));
      break;
    case Kind::VideoWatched:
      if (entries.onVideoWatched)
        entries.onVideoWatched();
      else
        note("no game entry for video-watched");
      break;
    case Kind::VideoStatus:
      if (entries.onVideoStatus)
        entries.onVideoStatus(c.number);
      else
        note("no game entry for video-status");
      break;
    case Kind::ItemBought:
      if (entries.onItemBought)
        entries.onItemBought(c.number);
      else
        note("no game entry for item-bought");
      break;
    case Kind::RendererRecreated: director->postRendererRecreated(); break;
    case Kind::Show: return show(c);
    case Kind::Bubble:
    case Kind::MessagePopup: return showGameNode(c);
    case Kind::Dump: {
      std::istringstream tree(engine::dumpNodeTree(director->getRunningScene(), engine::DumpGeometry::LocalAndWorld));
      for (std::string line; std::getline(tree, line);) note("| " + line);
      break;
    }
    case Kind::Board:
      for (const std::string& line : runningBoardLines()) note(line);
      break;
    case Kind::Level:
      // The player is sent to the level, as the level map does: it becomes the
      // current level and a new play scene starts it.
      LevelStore::setCurrentLevel(c.number);
      director->replaceScene(SceneGame::createScene());
      break;
    case Kind::Store: writeStored(c.subject, *parseStoreText(c.wanted)); break;
    case Kind::Home:
      // The player is sent home as a level or a mini game sends them.
      SceneHome::fromType = static_cast<EnterLevelFromType>(c.number);
      if (SceneHome* home = SceneHome::createScene())
        director->replaceSceneWithFade(home, kHomeFadeSeconds);
      else
        note("home: the home scene could not be made");
      break;
    case Kind::Tap: return tap(c);
    case Kind::Merge: return merge(c);
    case Kind::EditorShot:
      if (!shootInLevelEditor(c.ids)) note("editor-shot: no editor board is running");
      break;
    case Kind::Editor: enterLevelEditor(c.number, c.ids); break;
    case Kind::Expect: return expect(c);
    case Kind::Jackpot: {
      std::string error;
      for (const std::string& line : runJackpot(c, error)) note(line);
      if (!error.empty()) return {Outcome::Kind::ScriptError, error};
      break;
    }
  }
  return {};
}

// The merge game: its scene opened as the home icon opens it, or its board printed.
Host::Outcome Host::merge(const ScriptCommand& c) {
  if (c.subject == "draws") {
    setMergeRandomPresets(c.ids);
    note("merge draws: " + std::to_string(c.ids.size()) + " preset");
    return {};
  }
  if (c.subject == "open") {
    const std::string why = openMergeScene();
    if (!why.empty()) return {Outcome::Kind::ScriptError, why};
    note("merge scene opened");
    return {};
  }
  const std::vector<std::string> lines = mergeBoardLines();
  if (lines.empty()) return {Outcome::Kind::ScriptError, "merge board needs an open merge scene"};
  for (const std::string& line : lines) note(line);
  return {};
}

// A touch down and up at the centre of the topmost visible node of a name.
Host::Outcome Host::tap(const ScriptCommand& c) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  const engine::Node* node = scene ? topmostNamed(scene, splitPath(c.subject)) : nullptr;
  if (!node)
    return {Outcome::Kind::ScriptError, "tap: no visible node is named '" + c.subject + "' on the running scene"};
  const engine::Size size = node->getContentSize();
  const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  ScriptCommand press = c;
  press.x = centre.x;
  press.y = centre.y;
  for (ScriptCommand::TouchPhase phase : {ScriptCommand::TouchPhase::Down, ScriptCommand::TouchPhase::Up}) {
    press.touch = phase;
    touch(press);
  }
  return {};
}

// Plays a touch phase and notes who took the touch: the listeners that took
// it as it went down, named by their nodes, or none.
void Host::touch(const ScriptCommand& c) {
  engine::Director* director = engine::Director::getInstance();
  engine::GLView* view = director->getOpenGLView();
  if (!view) {
    note("input ignored: no view");
    return;
  }
  const engine::Vec2 pixel = view->designToWindow(engine::Vec2(c.x, c.y));
  engine::EventDispatcher* dispatcher = director->getEventDispatcher();
  std::ostringstream at;
  at << "(" << c.x << "," << c.y << ")";
  if (c.touch == ScriptCommand::TouchPhase::Down) {
    touchWasSeen_ = false;
    dispatcher->setTouchTakenWatcher([this](const std::vector<engine::EventListenerTouchOneByOne*>& takers) {
      touchWasSeen_ = true;
      lastTaker_ = describeTakers(takers);
    });
    view->handleTouchBegin(kTouchId, pixel.x, pixel.y);
    dispatcher->setTouchTakenWatcher(nullptr);
    if (!touchWasSeen_) lastTaker_ = "none (input is off)";
    note("touch down " + at.str() + " taken by " + lastTaker_);
    return;
  }
  if (c.touch == ScriptCommand::TouchPhase::Move)
    view->handleTouchMove(kTouchId, pixel.x, pixel.y);
  else
    view->handleTouchEnd(kTouchId, pixel.x, pixel.y);
  const char* phase = c.touch == ScriptCommand::TouchPhase::Move ? "move " : "up ";
  note(std::string("touch ") + phase + at.str() + " to " + (lastTaker_.empty() ? "none" : lastTaker_));
  if (c.touch == ScriptCommand::TouchPhase::Up) lastTaker_.clear();
}

// Puts an asset on the running scene: a layout playing its timeline once, a
// particle system that removes itself, or a skeleton looping its first animation.
Host::Outcome Host::show(const ScriptCommand& c) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return {Outcome::Kind::ScriptError, "show needs a running scene; the first comes with the first frame"};
  engine::Node* node = nullptr;
  switch (showKindOf(c.file)) {
    case ShowKind::Layout:
      node = engine::LayoutReader::createNode(c.file);
      if (node) {
        if (engine::Timeline* timeline = engine::LayoutReader::createTimeline(c.file)) {
          timeline->runOn(node);
          timeline->play(0, timeline->getDuration(), false);
        }
      }
      break;
    case ShowKind::Particles:
      if (engine::ParticleSystem* particles = engine::ParticleSystem::create(c.file)) {
        particles->setAutoRemoveOnFinish(true);
        node = particles;
      }
      break;
    case ShowKind::Skeleton:
      if (engine::SkeletonAnimation* skeleton = engine::SkeletonAnimation::createWithFile(c.file, "", 1)) {
        if (const engine::SkeletonAnimationInfo* first = skeleton->getAnimationByIndex(0))
          skeleton->setAnimation(0, first->name, true);
        node = skeleton;
      }
      break;
    case ShowKind::None: break;
  }
  if (!node)
    return {Outcome::Kind::ScriptError, "show: " + c.file + " does not load from the asset folder " + options_.assets};
  node->setPosition(engine::Vec2(c.x, c.y));
  scene->addChild(node, kShowZOrder);
  note("show " + c.file);
  return {};
}

// Puts one of the game's own nodes on the running scene: a bubble made by the
// level factory from a cell code, or a message popup built from its layout.
Host::Outcome Host::showGameNode(const ScriptCommand& c) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  const char* verb = c.kind == ScriptCommand::Kind::Bubble ? "bubble" : "message-popup";
  if (!scene)
    return {Outcome::Kind::ScriptError,
            std::string(verb) + " needs a running scene; the first comes with the first frame"};
  if (c.kind == ScriptCommand::Kind::Bubble) {
    if (!Bubble::isKeywordCellCode(c.number))
      return {Outcome::Kind::ScriptError, "bubble: " + std::to_string(c.number) + " is no level cell code"};
    Bubble* bubble = Bubble::createFromCodes(c.number, 0, 0, 0);
    if (!bubble) {
      note("bubble " + std::to_string(c.number) + " makes no bubble");
      return {};
    }
    bubble->refresh();
    bubble->setPosition(engine::Vec2(c.x, c.y));
    scene->addChild(bubble, kShowZOrder);
    note("bubble " + std::to_string(c.number) + " kind " + std::to_string(bubble->kind));
    return {};
  }
  if (!engine::FileUtils::getInstance()->isFileExist(c.file))
    return {Outcome::Kind::ScriptError,
            "message-popup: the layout " + c.file + " is not in the asset folder " + options_.assets};
  LayerMessagePopup* popup = LayerMessagePopup::create();
  if (!popup) return {Outcome::Kind::ScriptError, "message-popup: the popup could not be made"};
  scene->addChild(popup, kShowZOrder);
  popup->init(c.file, c.ids[0], c.ids[1], c.ids[2], c.ids[3]);
  note("message popup " + c.file);
  return {};
}

Host::Outcome Host::expect(const ScriptCommand& c) {
  using Expect = ScriptCommand::ExpectKind;
  bool seen = false;
  {
    std::lock_guard<std::mutex> lock(journalMutex_);
    for (std::size_t i = 0; i < journal_.size() && !seen; ++i)
      seen = !isEcho_[i] && journal_[i].find(c.subject) != std::string::npos;
  }
  const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  const std::optional<std::string> value = c.expect == Expect::Value || c.expect == Expect::NoValue
                                               ? engine::KeyValueStore::getInstance()->getValueText(c.subject)
                                               : std::nullopt;
  std::string why;
  switch (c.expect) {
    case Expect::Line:
      if (!seen) why = "no journal line holds it";
      break;
    case Expect::NoLine:
      if (seen) why = "a journal line holds it";
      break;
    case Expect::Node: {
      // The node as it is now, hidden or not: an earlier dump cannot answer for it.
      const engine::Node* node = scene ? topmostNamed(scene, splitPath(c.subject), false) : nullptr;
      if (!node) {
        why = "no node is named '" + c.subject + "' on the running scene";
        break;
      }
      std::string line = engine::dumpNodeTree(node, engine::DumpGeometry::LocalAndWorld);
      line = line.substr(0, line.find('\n'));
      if (line.find(c.wanted) == std::string::npos) why = "it reads " + line;
      break;
    }
    case Expect::Scene:
      if (!scene || c.subject != scene->getTypeName())
        why = std::string("the running scene is ") + (scene ? scene->getTypeName() : "none");
      break;
    case Expect::Value:
      if (!value)
        why = "the key is not stored";
      else if (!sameValue(*value, c.wanted))
        why = "it reads " + *value + typeDifference(*value, c.wanted);
      break;
    case Expect::NoValue:
      if (value) why = "it reads " + *value;
      break;
    case Expect::Board: why = boardDifference(c.rows); break;
    case Expect::MergeBoard: {
      bool noBoard = false;
      why = mergeBoardDifference(c.rows, noBoard);
      if (noBoard) return {Outcome::Kind::ScriptError, why};
      break;
    }
  }
  if (why.empty()) return {};
  return {Outcome::Kind::ExpectFailed, why};
}

int hostMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParsedOptions parsed = parseHostOptions(args);
  out << parsed.out;
  err << parsed.err;
  if (parsed.exit) return *parsed.exit;
  Host host(parsed.options, out, err);
  return host.run();
}

}  // namespace quillow::host
