// A parsed JSON document (cJSON) that frees itself, for the engine's readers
// of JSON files: the frame index, layouts and skeleton descriptions.
#pragma once

#include <cjson/cJSON.h>

#include <memory>
#include <string_view>

namespace engine {

using JsonDocument = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// The document of the whole text; null when it is not well-formed JSON.
inline JsonDocument parseJson(std::string_view text) {
  return JsonDocument(cJSON_ParseWithLength(text.data(), text.size()), &cJSON_Delete);
}

}  // namespace engine
