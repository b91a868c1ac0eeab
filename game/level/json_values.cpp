// Member reads over cJSON trees for the JSON level readers.
#include "game/level/json_values.h"

#include "game/level/level_cells.h"

// Parses level text into an owned tree and reads typed values from it without ever failing loudly.
// The item lookups return null for a wrong parent, an absent name or a wrong type, and the value
// readers turn that null into a fallback, so calls can be chained unchecked. Returned items point
// into the tree and are valid only while its JsonDocument lives.
JsonDocument parseJsonText(const std::string& text) {
  return JsonDocument(cJSON_ParseWithLength(text.data(), text.size()));
}

const cJSON* jsonObject(const cJSON* object, const char* name) {
  const cJSON* item = cJSON_IsObject(object) ? cJSON_GetObjectItemCaseSensitive(object, name) : nullptr;
  return cJSON_IsObject(item) ? item : nullptr;
}

const cJSON* jsonArray(const cJSON* object, const char* name) {
  const cJSON* item = cJSON_IsObject(object) ? cJSON_GetObjectItemCaseSensitive(object, name) : nullptr;
  return cJSON_IsArray(item) ? item : nullptr;
}

const cJSON* jsonNumberItem(const cJSON* object, const char* name) {
  const cJSON* item = cJSON_IsObject(object) ? cJSON_GetObjectItemCaseSensitive(object, name) : nullptr;
  return cJSON_IsNumber(item) ? item : nullptr;
}

const cJSON* jsonStringItem(const cJSON* object, const char* name) {
  const cJSON* item = cJSON_IsObject(object) ? cJSON_GetObjectItemCaseSensitive(object, name) : nullptr;
  // The extra test guarantees text behind the item, so jsonString() can copy it without checking.
  return cJSON_IsString(item) && item->valuestring ? item : nullptr;
}

// Converts from the double so that the project's own truncation rule applies: 3.9 gives 3 and 1e12
// gives the largest int.
int jsonItemInt(const cJSON* item, int fallback) {
  return cJSON_IsNumber(item) ? truncateToInt(item->valuedouble) : fallback;
}

double jsonItemNumber(const cJSON* item, double fallback) {
  return cJSON_IsNumber(item) ? item->valuedouble : fallback;
}

int jsonInt(const cJSON* object, const char* name, int fallback) {
  return jsonItemInt(jsonNumberItem(object, name), fallback);
}

double jsonNumber(const cJSON* object, const char* name, double fallback) {
  return jsonItemNumber(jsonNumberItem(object, name), fallback);
}

// Returns a copy that outlives the tree. An absent member and an empty string look the same to the
// caller.
std::string jsonString(const cJSON* object, const char* name) {
  const cJSON* item = jsonStringItem(object, name);
  return item ? std::string(item->valuestring) : std::string();
}

std::vector<int> jsonIntList(const cJSON* array) {
  std::vector<int> values;
  if (!cJSON_IsArray(array)) return values;
  const cJSON* item = nullptr;
  // A wrong element becomes 0 and is not skipped, so positions hold: [4, "x", 7] gives 4, 0, 7.
  cJSON_ArrayForEach(item, array) values.push_back(jsonItemInt(item, 0));
  return values;
}
