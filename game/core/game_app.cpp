#include "game/core/game_app.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "engine/core/director.h"
#include "engine/core/glview.h"
#include "engine/core/scene.h"
#include "engine/system/audio.h"
#include "engine/system/file_utils.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/core/java_bridge.h"
#include "game/core/localized_text.h"
#include "game/core/native_entry_points.h"
#include "game/core/settings.h"
#include "game/home/item_coins.h"
#include "game/home/scene_home.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_win.h"
#include "game/play/scene_game.h"

namespace {

constexpr float kDesignWidth = 720;
constexpr float kDesignHeightNormal = 1280;
constexpr float kDesignHeightTall = 1440;
constexpr float kViewZoom = 1.0f;
constexpr const char* kViewName = "Quillow";
// Only this exact answer of value 1 means a tall screen. The flag and the
// design height follow the same test: a missing method (-1) or another answer
// gets the normal height and none of the tall-screen shifts, which would move
// popups and rows off a 1280-point design.
constexpr int kTallScreenAnswer = 1;
constexpr const char* kSearchPaths[] = {"champion_micro", "menu_lantern"};
// Device languages the game has a column for.
constexpr int kLastDeviceLanguage = 29;

constexpr std::int32_t kDaySeconds = 86400;
constexpr std::int32_t kMonthSeconds = 30 * kDaySeconds;
// Start analytics run from almost a day before the first start to the end of its 366th day.
constexpr std::int32_t kFirstAnalyticsSecond = -(kDaySeconds - 1);
constexpr std::int32_t kLastAnalyticsSecond = 366 * kDaySeconds - 1;
constexpr int kSecondDay = 1;
constexpr int kSeventhDay = 6;

// The coins migration multiplies the balance by this.
constexpr std::int64_t kCoinsMigrationFactor = 100;

// Seconds from the first start, in the wrapping 32-bit arithmetic of the game clock.
std::int32_t secondsSinceFirstStart() {
  const auto now = static_cast<std::uint32_t>(getNowSecs());
  const auto first = static_cast<std::uint32_t>(getIntSetting(kStartTimeKey, 0));
  return static_cast<std::int32_t>(now - first);
}

// The first start's keys land together: a store killed between "hasRun" and
// "versions" would read as an old store at the next launch and get the coins
// migration.
void handleFirstStart(int deviceLanguage, int tallAnswer) {
  engine::KeyValueStore::getInstance()->transaction([] {
    setBoolSetting(kHasRunKey, true);
    setIntSetting(kVersionsKey, kDataVersion);
    setIntSetting(kStartTimeKey, getNowSecs());
  });
  if (deviceLanguage >= 0 && deviceLanguage <= kLastDeviceLanguage) setLanguage(deviceLanguage);
  char value[64];
  std::snprintf(value, sizeof value, "lang@%d#screen%d", deviceLanguage, tallAnswer);
  logEvent("a_game_install", value);
  const int group = getMinute() % 2 == 1 ? 2 : 1;
  setIntSetting(kAbGroupKey, group);
  logEvent(kAbGroupKey, std::to_string(group).c_str());
}

void sendStartAnalytics(int startsBefore, std::int32_t sinceFirst, int level, int deviceLanguage, int version) {
  if (sinceFirst < kFirstAnalyticsSecond || sinceFirst > kLastAnalyticsSecond) return;
  char value[160];
  std::snprintf(value, sizeof value, "start_times@%03d#enter_days@%03d#enter_mons@%02d#max_level@%04d#lang@%d#ver@%d",
                startsBefore, sinceFirst / kDaySeconds, sinceFirst / kMonthSeconds, level, deviceLanguage, version);
  logEvent("a_game_start", value);
  if (sinceFirst >= kSecondDay * kDaySeconds && sinceFirst < (kSecondDay + 1) * kDaySeconds)
    logEvent("a_game_day2", value);
  else if (sinceFirst >= kSeventhDay * kDaySeconds && sinceFirst < (kSeventhDay + 1) * kDaySeconds)
    logEvent("a_game_day7", value);
}

// Stores older than version 100 kept coins at a hundredth of today's value.
// The flag and the coins land in one transaction: a crash between them never
// pays twice nor loses the migration.
void migrateOldCoins(int version) {
  if (version >= kDataVersion || getBoolSetting(kCoinsMigratedKey, false)) return;
  engine::KeyValueStore::getInstance()->transaction([] {
    setBoolSetting(kCoinsMigratedKey, true);
    const std::int64_t coins = ItemCoins::getCoins();
    // A balance that the multiplication would take past the largest int keeps that largest int.
    const std::int64_t added =
        std::min<std::int64_t>(coins * (kCoinsMigrationFactor - 1), std::numeric_limits<int>::max());
    ItemCoins::addCoins(static_cast<int>(std::max<std::int64_t>(added, 0)));
  });
}

// The play scene for a player who has not won level 1, else the home scene.
// A scene whose init failed is logged and the other one (or a bare scene)
// runs instead, so that the launch always ends with a running scene.
engine::Scene* makeFirstScene() {
  engine::Scene* scene = nullptr;
  if (LevelStore::getCurrentLevel() == kFirstLevel) {
    scene = SceneGame::createScene();
    if (!scene) ENGINE_LOG_ERROR("start-up: the play scene could not be made");
  }
  if (!scene) {
    SceneHome::fromType = EnterFromStartUp;
    scene = SceneHome::createScene();
    if (!scene) ENGINE_LOG_ERROR("start-up: the home scene could not be made");
  }
  if (!scene) scene = engine::Scene::create();
  return scene;
}

}  // namespace

GameApp::GameApp() { registerGameEntryPoints(); }

// The app's exit: what the store holds reaches the disk.
GameApp::~GameApp() {
  engine::Audio::getInstance()->pauseAll();
  engine::KeyValueStore::getInstance()->sync();
}

void GameApp::initContextAttributes() {
  engine::GLContextAttrs attrs;
  attrs.redBits = 8;
  attrs.greenBits = 8;
  attrs.blueBits = 8;
  attrs.alphaBits = 8;
  attrs.depthBits = 24;
  attrs.stencilBits = 8;
  attrs.multisamplingCount = 0;
  engine::GLView::setGLContextAttrs(attrs);
}

bool GameApp::onLaunch() {
  engine::Director* director = engine::Director::getInstance();
  engine::GLView* view = director->getOpenGLView();

  const int tallAnswer = getValueFromJava(kJavaValueTallScreen);
  const int deviceLanguage = getValueFromJava(kJavaValueDeviceLanguage);
  const bool tall = tallAnswer == kTallScreenAnswer;
  setTallScreen(tall ? 1 : 0);
  const float designHeight = tall ? kDesignHeightTall : kDesignHeightNormal;
  if (!view) {
    view = engine::GLView::createWithRect(kViewName, engine::Rect(0, 0, kDesignWidth, designHeight), kViewZoom);
    director->setOpenGLView(view);
  }
  director->setAnimationInterval(engine::kDefaultAnimationInterval);
  view->setDesignResolutionSize(kDesignWidth, designHeight, engine::ResolutionPolicy::EXACT_FIT);
  for (const char* path : kSearchPaths) engine::FileUtils::getInstance()->addSearchPath(path);
  loadLanguageTable();

  const int startsBefore = getIntSetting(kStartTimesKey, 0);
  setIntSetting(kStartTimesKey, startsBefore < std::numeric_limits<int>::max() ? startsBefore + 1 : startsBefore);
  if (!getBoolSetting(kHasRunKey, false)) handleFirstStart(deviceLanguage, tallAnswer);
  LayerLevelWin::lastWinTime = getIntSetting(kLastWinTimeKey, 0);

  const std::int32_t sinceFirst = secondsSinceFirstStart();
  const int level = LevelStore::getCurrentLevel();
  const int version = getIntSetting(kVersionsKey, 1);
  sendStartAnalytics(startsBefore, sinceFirst, level, deviceLanguage, version);
  migrateOldCoins(version);

  director->runWithScene(makeFirstScene());
  return true;
}

// The app may be killed in the background without another call: the store is
// synced in full here, so that a power loss costs no more than the moments
// since.
void GameApp::onEnterBackground() {
  engine::Director::getInstance()->stopAnimation();
  engine::Audio::getInstance()->pauseAll();
  engine::KeyValueStore::getInstance()->sync();
}

void GameApp::onEnterForeground() {
  engine::Director::getInstance()->startAnimation();
  engine::Audio::getInstance()->resumeAll();
}
