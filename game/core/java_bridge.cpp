#include "game/core/java_bridge.h"

#include "game/core/settings.h"
#include "game/level/level_store.h"
#include "platform/java_bridge.h"

namespace {

// Below this level no interstitial is shown.
constexpr int kFirstInterstitialLevel = 10;
// "no_ad" holds this value when the player bought the removal of ads.
constexpr const char* kNoAdKey = "no_ad";
constexpr int kNoAdBought = 100;

}  // namespace

void sendMessageToJava(int id) {
  if (id == kJavaMessageInterstitial &&
      (LevelStore::getCurrentLevel() < kFirstInterstitialLevel || getIntSetting(kNoAdKey, 0) == kNoAdBought))
    return;
  platform::JavaBridge::current().sendMessage(id);
}

int getValueFromJava(int id) { return platform::JavaBridge::current().getValue(id); }

void logEvent(const std::string& name, const char* value) {
  platform::JavaBridge::current().logEvent(name, value ? value : "");
}

void logToJava(const std::string& line) { platform::JavaBridge::current().logLine(line); }
