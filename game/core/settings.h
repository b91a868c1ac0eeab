// One-line wrappers around the engine's key-value store: every call reads or
// writes the store at once, so nothing is cached and no save step exists.
#pragma once

#include <string>

int getIntSetting(const char* key, int defaultValue);
void setIntSetting(const char* key, int value);
bool getBoolSetting(const char* key, bool defaultValue);
void setBoolSetting(const char* key, bool value);
double getDoubleSetting(const char* key, double defaultValue);
void setDoubleSetting(const char* key, double value);
std::string getStringSetting(const char* key, const std::string& defaultValue);
void setStringSetting(const char* key, const std::string& value);
