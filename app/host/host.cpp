#include "app/host/host.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/host/host_application.h"
#include "app/host/host_board.h"
#include "engine/core/director.h"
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
#include "game/bubbles/bubble.h"
#include "game/core/layer_message_popup.h"
#include "game/level/level_store.h"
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

bool readFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  out = all.str();
  return true;
}

std::string describeScene(const engine::Scene* scene) {
  if (!scene) return "scene none";
  std::string line = std::string("scene ") + scene->getTypeName();
  if (!scene->getName().empty()) line += " \"" + scene->getName() + "\"";
  return line;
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

void Host::note(const std::string& text) {
  const engine::Director* director = engine::Director::getInstance();
  const std::uint64_t frame = director->getTotalFrames() + (director->isInTick() ? 1 : 0);
  out_ << '[' << frame << "] " << text << '\n';
  journal_.push_back(text);
  isEcho_.push_back(false);
}

int Host::run() {
  std::string scriptText;
  if (!options_.script.empty() && !readFile(options_.script, scriptText)) {
    err_ << "quillow-host: cannot read the script " << options_.script << "\n";
    return kExitBadInput;
  }
  const ParsedScript script = parseScript(scriptText);
  if (!script.error.empty()) {
    err_ << "quillow-host: " << options_.script << ": " << script.error << "\n";
    return kExitBadInput;
  }
  if (!setUp()) return kExitBadInput;

  platform::Application* app = platform::nativeInit();
  note(std::string("launch ") + (app && app->start() ? "true" : "false"));
  int status = kExitDone;
  for (const ScriptCommand& command : script.commands) {
    if (command.kind != ScriptCommand::Kind::Expect) {
      note("> " + command.text);
      isEcho_.back() = true;
    }
    if (!execute(command)) {
      status = kExitExpectFailed;
      break;
    }
  }
  tearDown();
  return status;
}

bool Host::setUp() {
  std::error_code ec;
  if (!fs::is_directory(options_.assets, ec)) {
    err_ << "quillow-host: the asset folder " << options_.assets << " does not exist\n";
    return false;
  }
  fs::create_directories(options_.data, ec);
  if (!fs::is_directory(options_.data, ec)) {
    err_ << "quillow-host: cannot make the data folder " << options_.data << "\n";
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
  engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
  store->open(options_.data);
  // A store moved aside, read-only or held in memory shows in the journal, where an expect sees it.
  if (const std::string trouble = store->openTrouble(); !trouble.empty()) note("store trouble: " + trouble);
  if (!options_.clock.empty()) engine::Clock::setLocalTime(options_.clock);

  platform::JavaBridgeStandIn& java = platform::JavaBridgeStandIn::installFresh();
  for (const auto& [id, answer] : options_.values) java.setValue(id, answer);
  java.setListener([this](const platform::JavaCall& call) { note(platform::describe(call)); });
  engine::NotificationCenter::getInstance()->setPostWatcher([this](const std::string& name) { note("notify " + name); });
  engine::KeyValueStore::getInstance()->setWriteWatcher(
      [this](const std::string& key, const std::optional<std::string>& value) {
        note("store " + key + (value ? " = " + *value : " deleted"));
      });
  engine::Audio::getInstance()->setPlayWatcher([this](const engine::Audio::Record& r) { note(describePlay(r)); });
  watching_ = true;

  platform::Application::setFactory(factory_);
  lastScene_ = nullptr;
  return true;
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
  engine::KeyValueStore::getInstance()->close();
  engine::Audio::getInstance()->setPlayWatcher(nullptr);
  platform::JavaBridgeStandIn::installFresh();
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

bool Host::execute(const ScriptCommand& c) {
  using Kind = ScriptCommand::Kind;
  engine::Director* director = engine::Director::getInstance();
  platform::Application* app = platform::Application::getInstance();
  const platform::GameEntryPoints& entries = platform::gameEntryPoints();
  switch (c.kind) {
    case Kind::Frames:
      tick(c.number);
      break;
    case Kind::Seconds: {
      const double step = director->getAnimationInterval();
      tick(c.seconds <= 0 ? 0 : static_cast<int>(std::ceil((c.seconds - engine::kTimeTolerance) / step)));
      break;
    }
    case Kind::Touch:
    case Kind::Key: {
      engine::GLView* view = director->getOpenGLView();
      if (!view) {
        note("input ignored: no view");
        break;
      }
      if (c.kind == Kind::Key) {
        view->handleKeyPress(c.key);
        view->handleKeyRelease(c.key);
        break;
      }
      const engine::Vec2 pixel = view->designToWindow(engine::Vec2(c.x, c.y));
      if (c.touch == ScriptCommand::TouchPhase::Down) view->handleTouchBegin(kTouchId, pixel.x, pixel.y);
      else if (c.touch == ScriptCommand::TouchPhase::Move) view->handleTouchMove(kTouchId, pixel.x, pixel.y);
      else view->handleTouchEnd(kTouchId, pixel.x, pixel.y);
      break;
    }
    case Kind::Background:
      if (!app || !app->enterBackground()) note("background ignored: the app is not in the foreground");
      break;
    case Kind::Foreground:
      if (!app || !app->enterForeground()) note("foreground ignored: the app is not in the background");
      break;
    case Kind::Clock:
      engine::Clock::setLocalTime(c.clock);
      break;
    case Kind::VideoWatched:
      if (entries.onVideoWatched) entries.onVideoWatched();
      else note("no game entry for video-watched");
      break;
    case Kind::VideoStatus:
      if (entries.onVideoStatus) entries.onVideoStatus(c.number);
      else note("no game entry for video-status");
      break;
    case Kind::ItemBought:
      if (entries.onItemBought) entries.onItemBought(c.number);
      else note("no game entry for item-bought");
      break;
    case Kind::RendererRecreated:
      director->postRendererRecreated();
      break;
    case Kind::Show:
      show(c);
      break;
    case Kind::Bubble:
    case Kind::MessagePopup:
      showGameNode(c);
      break;
    case Kind::Dump: {
      std::istringstream tree(engine::dumpNodeTree(director->getRunningScene()));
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
    case Kind::Expect:
      return expect(c);
  }
  return true;
}

// Puts an asset on the running scene: a layout playing its timeline once, a
// particle system that removes itself, or a skeleton looping its first animation.
void Host::show(const ScriptCommand& c) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) {
    note("show ignored: no running scene");
    return;
  }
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
    case ShowKind::None:
      break;
  }
  if (!node) {
    note("show failed: " + c.file + " could not be loaded");
    return;
  }
  node->setPosition(engine::Vec2(c.x, c.y));
  scene->addChild(node, kShowZOrder);
  note("show " + c.file);
}

// Puts one of the game's own nodes on the running scene: a bubble made by the
// level factory from a cell code, or a message popup built from its layout.
void Host::showGameNode(const ScriptCommand& c) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) {
    note("ignored: no running scene");
    return;
  }
  if (c.kind == ScriptCommand::Kind::Bubble) {
    Bubble* bubble = Bubble::createFromCodes(c.number, 0, 0, 0);
    if (!bubble) {
      note("bubble " + std::to_string(c.number) + " makes no bubble");
      return;
    }
    bubble->refresh();
    bubble->setPosition(engine::Vec2(c.x, c.y));
    scene->addChild(bubble, kShowZOrder);
    note("bubble " + std::to_string(c.number) + " kind " + std::to_string(bubble->kind));
    return;
  }
  LayerMessagePopup* popup = LayerMessagePopup::create();
  if (!popup) return;
  scene->addChild(popup, kShowZOrder);
  popup->init(c.file, c.ids[0], c.ids[1], c.ids[2], c.ids[3]);
  note("message popup " + c.file);
}

bool Host::expect(const ScriptCommand& c) {
  using Expect = ScriptCommand::ExpectKind;
  bool seen = false;
  for (std::size_t i = 0; i < journal_.size() && !seen; ++i)
    seen = !isEcho_[i] && journal_[i].find(c.subject) != std::string::npos;
  const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  const std::optional<std::string> value =
      c.expect == Expect::Value || c.expect == Expect::NoValue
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
    case Expect::Scene:
      if (!scene || c.subject != scene->getTypeName())
        why = std::string("the running scene is ") + (scene ? scene->getTypeName() : "none");
      break;
    case Expect::Value:
      if (value != c.wanted) why = value ? "it reads " + *value : "the key is not stored";
      break;
    case Expect::NoValue:
      if (value) why = "it reads " + *value;
      break;
    case Expect::Board:
      why = boardDifference(c.rows);
      break;
  }
  if (why.empty()) return true;
  out_.flush();
  err_ << "quillow-host: " << options_.script << ": line " << c.line << ": failed: " << c.text << " (" << why
       << ")\n";
  return false;
}

int hostMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParsedOptions parsed = parseHostOptions(args);
  if (!parsed.error.empty()) {
    err << "quillow-host: " << parsed.error << " (see --help)\n";
    return kExitBadInput;
  }
  if (parsed.options.help) {
    out << hostUsage();
    return kExitDone;
  }
  Host host(parsed.options, out, err);
  return host.run();
}

}  // namespace quillow::host
