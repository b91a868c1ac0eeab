/*
 * Turns the JSON description beside a skeleton into a SkeletonData value and looks up animations
 * and skins in it by name. load reads the text and hands it to parse, which takes animations,
 * skins, bones and slots in that order and gives up at the first bad entry, so a caller gets a
 * complete value or nothing. Absent lists come out empty, and absent optional fields keep the
 * defaults of their structs.
 */
#include "engine/skeleton/skeleton_data.h"

#include <cmath>

#include "engine/system/file_utils.h"
#include "engine/system/json_document.h"
#include "engine/system/log.h"

namespace engine {

namespace {

// Lists longer than this are refused: a description names a handful of each.
constexpr int kMaxEntries = 10000;

bool fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// An absent key passes unless required, and out then keeps its earlier value. A present value of
// another type, JSON null included, fails even when the key is optional.
bool readString(const cJSON* object, const char* key, std::string& out, bool required) {
  const cJSON* v = cJSON_GetObjectItemCaseSensitive(object, key);
  if (v == nullptr) return !required;
  if (!cJSON_IsString(v)) return false;
  out = v->valuestring;
  return true;
}

// An absent key passes and leaves out alone, so a bone without "scaleX" keeps 1 and an animation
// without "duration" keeps 0.
bool readNumber(const cJSON* object, const char* key, float& out) {
  const cJSON* v = cJSON_GetObjectItemCaseSensitive(object, key);
  if (v == nullptr) return true;
  if (!cJSON_IsNumber(v) || !std::isfinite(v->valuedouble)) return false;
  out = static_cast<float>(v->valuedouble);
  return true;
}

// A list field: absent is empty; anything but a list of bounded length fails.
const cJSON* listOf(const cJSON* root, const char* key, bool& ok) {
  const cJSON* v = cJSON_GetObjectItemCaseSensitive(root, key);
  // ok is overwritten by each call, so the caller must look at it before asking for the next list.
  ok = v == nullptr || (cJSON_IsArray(v) && cJSON_GetArraySize(v) <= kMaxEntries);
  return v;
}

}  // namespace

// The first match wins when names repeat, since parse does not refuse duplicates. The pointer
// leads into animations and is good only while this value lives and the list is unchanged.
const SkeletonAnimationInfo* SkeletonData::findAnimation(const std::string& name) const {
  for (const SkeletonAnimationInfo& a : animations) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

bool SkeletonData::hasSkin(const std::string& name) const {
  for (const std::string& s : skins) {
    if (s == name) return true;
  }
  return false;
}

std::optional<SkeletonData> SkeletonData::parse(const std::string& text, std::string* error) {
  const JsonDocument root = parseJson(text);
  if (!root || !cJSON_IsObject(root.get())) {
    fail(error, "not a JSON object");
    return std::nullopt;
  }
  SkeletonData data;
  bool ok = true;
  const cJSON* item = nullptr;
  const cJSON* animations = listOf(root.get(), "animations", ok);
  // A null list gives no rounds here, so an absent field needs no branch of its own.
  cJSON_ArrayForEach(item, animations) {
    SkeletonAnimationInfo a;
    if (!cJSON_IsObject(item) || !readString(item, "name", a.name, true) || !readNumber(item, "duration", a.duration) ||
        a.duration < 0) {
      fail(error, "an animation needs a name and a duration of 0 or more");
      return std::nullopt;
    }
    data.animations.push_back(std::move(a));
  }
  // Once ok is false the remaining lists are not asked for: another listOf call could set it back
  // to true and hide the failure from the check at the end.
  const cJSON* skins = ok ? listOf(root.get(), "skins", ok) : nullptr;
  cJSON_ArrayForEach(item, skins) {
    if (!cJSON_IsString(item)) {
      fail(error, "a skin is not a name");
      return std::nullopt;
    }
    data.skins.emplace_back(item->valuestring);
  }
  const cJSON* bones = ok ? listOf(root.get(), "bones", ok) : nullptr;
  cJSON_ArrayForEach(item, bones) {
    SkeletonBoneInfo b;
    if (!cJSON_IsObject(item) || !readString(item, "name", b.name, true) ||
        !readString(item, "parent", b.parent, false) || !readNumber(item, "x", b.x) || !readNumber(item, "y", b.y) ||
        !readNumber(item, "rotation", b.rotation) || !readNumber(item, "scaleX", b.scaleX) ||
        !readNumber(item, "scaleY", b.scaleY)) {
      fail(error, "a bone needs a name and numeric fields");
      return std::nullopt;
    }
    data.bones.push_back(std::move(b));
  }
  const cJSON* slots = ok ? listOf(root.get(), "slots", ok) : nullptr;
  cJSON_ArrayForEach(item, slots) {
    SkeletonSlotInfo s;
    if (!cJSON_IsObject(item) || !readString(item, "name", s.name, true) || !readString(item, "bone", s.bone, false) ||
        !readString(item, "attachment", s.attachment, false)) {
      fail(error, "a slot needs a name");
      return std::nullopt;
    }
    data.slots.push_back(std::move(s));
  }
  if (!ok) {
    fail(error, "animations, skins, bones and slots must be lists");
    return std::nullopt;
  }
  return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& skeletonFile) {
  const std::string path = descriptionPath(skeletonFile);
  std::string text;
  if (!FileUtils::getInstance()->getStringFromFile(path, text)) {
    ENGINE_LOG_WARN("skeleton: no description '%s'", path.c_str());
    return nullptr;
  }
  std::string error;
  std::optional<SkeletonData> data = parse(text, &error);
  if (!data) {
    ENGINE_LOG_WARN("skeleton: description '%s' is malformed: %s", path.c_str(), error.c_str());
    return nullptr;
  }
  return std::make_shared<const SkeletonData>(std::move(*data));
}

}  // namespace engine
