/*
 * Forwards each typed read and write to the one KeyValueStore instance and keeps no state of its
 * own.
 */
#include "game/core/settings.h"

#include "engine/system/key_value_store.h"

// The default goes along with each read and is not written here, so callers that share a key
// should pass the same default.
int getIntSetting(const char* key, int defaultValue) {
  return engine::KeyValueStore::getInstance()->getIntegerForKey(key, defaultValue);
}

// Does not sync the store, as onItemBought does for a paid unit; a value that must outlive a power
// cut needs that extra call.
void setIntSetting(const char* key, int value) { engine::KeyValueStore::getInstance()->setIntegerForKey(key, value); }

bool getBoolSetting(const char* key, bool defaultValue) {
  return engine::KeyValueStore::getInstance()->getBoolForKey(key, defaultValue);
}

void setBoolSetting(const char* key, bool value) { engine::KeyValueStore::getInstance()->setBoolForKey(key, value); }

double getDoubleSetting(const char* key, double defaultValue) {
  return engine::KeyValueStore::getInstance()->getDoubleForKey(key, defaultValue);
}

void setDoubleSetting(const char* key, double value) {
  engine::KeyValueStore::getInstance()->setDoubleForKey(key, value);
}

std::string getStringSetting(const char* key, const std::string& defaultValue) {
  return engine::KeyValueStore::getInstance()->getStringForKey(key, defaultValue);
}

void setStringSetting(const char* key, const std::string& value) {
  engine::KeyValueStore::getInstance()->setStringForKey(key, value);
}
