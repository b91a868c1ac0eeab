// Reading members of a cJSON tree the way the JSON level formats need: by exact
// name, with a fallback for a member that is absent or of another type. The
// tree stays owned by whoever parsed it; JsonDocument owns a parsed tree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <cjson/cJSON.h>

struct JsonDocumentDeleter {
  void operator()(cJSON* root) const { cJSON_Delete(root); }
};
using JsonDocument = std::unique_ptr<cJSON, JsonDocumentDeleter>;

// Parses the text (cJSON keeps its own nesting limit); null when it is no JSON.
JsonDocument parseJsonText(const std::string& text);

// The member of that name when `object` is an object and the member has the type; else null.
const cJSON* jsonObject(const cJSON* object, const char* name);
const cJSON* jsonArray(const cJSON* object, const char* name);
const cJSON* jsonNumberItem(const cJSON* object, const char* name);
const cJSON* jsonStringItem(const cJSON* object, const char* name);

// A number item as an int (truncated, saturated) or a double; the fallback for anything else.
int jsonItemInt(const cJSON* item, int fallback);
double jsonItemNumber(const cJSON* item, double fallback);
int jsonInt(const cJSON* object, const char* name, int fallback);
double jsonNumber(const cJSON* object, const char* name, double fallback);
std::string jsonString(const cJSON* object, const char* name);
// Every element of an array as an int, elements that are no number as 0; empty for no array.
std::vector<int> jsonIntList(const cJSON* array);
