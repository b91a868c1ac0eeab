/*
 * Turns sprite-sheet plists and a JSON index into named frames in one map. A plist goes through
 * addSheet, which remembers loaded files, then addSheetFrames, which settles the format of each
 * entry and has frameFromEntry parse it. The index can list sheets, loaded the same way, and
 * describe single frames itself. Both routes store through addSpriteFrame, where the first frame
 * under a name stays. A failed lookup reads the index once, until removeSpriteFrames allows
 * another try.
 */
#include "engine/sprites/sprite_frame_cache.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/plist/plist_reader.h"
#include "engine/system/file_utils.h"
#include "engine/system/json_document.h"
#include "engine/system/log.h"

namespace engine {

namespace {

// The numbers of a sheet string such as "{{2,4},{30,40}}", in order.
std::vector<float> numbersIn(const std::string& text) {
  std::vector<float> out;
  const char* p = text.c_str();
  while (*p != '\0') {
    if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
      char* end = nullptr;
      const double v = std::strtod(p, &end);
      // A lone sign or dot is no number: strtod leaves end at p, and the step below moves past it
      // so the loop cannot stall.
      if (end != p) {
        // An infinite value such as "1e999" is kept as 0, so the numbers after it hold their
        // positions.
        out.push_back(std::isfinite(v) ? static_cast<float>(v) : 0.0f);
        p = end;
        continue;
      }
    }
    ++p;
  }
  return out;
}

// Fewer than four numbers give an empty rect, not a partial one. Sizes lose their sign, so
// "{{2,4},{-30,40}}" is 30 × 40 at (2,4) and passes the size check in SpriteFrame::init.
Rect rectIn(const std::string& text) {
  const std::vector<float> n = numbersIn(text);
  return n.size() >= 4 ? Rect(n[0], n[1], std::fabs(n[2]), std::fabs(n[3])) : Rect();
}

Vec2 pointIn(const std::string& text) {
  const std::vector<float> n = numbersIn(text);
  return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2();
}

Size sizeIn(const std::string& text) {
  const std::vector<float> n = numbersIn(text);
  return n.size() >= 2 ? Size(std::fabs(n[0]), std::fabs(n[1])) : Size();
}

// A sheet's texture: its metadata's file, beside the plist when given without a folder.
std::string sheetTexture(const std::string& plist, const PlistValue& root) {
  const PlistValue& meta = root["metadata"];
  std::string texture = meta["realTextureFileName"].asString();
  if (texture.empty()) texture = meta["textureFileName"].asString();
  if (texture.empty()) {
    // Without a name in the metadata, the plist's extension is replaced: "ui/a.plist" gives
    // "ui/a.png". A dot before the last slash belongs to a folder, so "ui.v2/a" gives
    // "ui.v2/a.png".
    const std::size_t dot = plist.find_last_of('.');
    const std::size_t slash = plist.find_last_of('/');
    texture = (dot == std::string::npos || (slash != std::string::npos && dot < slash) ? plist : plist.substr(0, dot)) +
              ".png";
    // The folder is already part of this name, so it must not be added again.
    return texture;
  }
  return texture.find('/') == std::string::npos ? folderOf(plist) + texture : texture;
}

// Goes by the key only one layout has. An entry with "frame" is read as 2, which differs from 1
// only in honouring "rotated".
int guessFormat(const PlistValue& entry) {
  if (entry.contains("textureRect")) return 3;
  if (entry.contains("frame")) return 2;
  return 0;
}

SpriteFrame* frameFromEntry(const PlistValue& entry, int format, const std::string& texture) {
  switch (format) {
    case 0: {
      const Rect rect(entry["x"].asFloat(), entry["y"].asFloat(), std::fabs(entry["width"].asFloat()),
                      std::fabs(entry["height"].asFloat()));
      const Vec2 offset(entry["offsetX"].asFloat(), entry["offsetY"].asFloat());
      Size original(std::fabs(entry["originalWidth"].asFloat()), std::fabs(entry["originalHeight"].asFloat()));
      // An original size of 0 × 0 falls back to the rect's size; otherwise the sprite would take
      // no room.
      if (original.width == 0 && original.height == 0) original = rect.size;
      return SpriteFrame::create(texture, rect, false, offset, original);
    }
    case 1:
    case 2: {
      const Rect rect = rectIn(entry["frame"].asString());
      Size original = sizeIn(entry["sourceSize"].asString());
      if (original.width == 0 && original.height == 0) original = rect.size;
      return SpriteFrame::create(texture, rect, format == 2 && entry["rotated"].asBool(),
                                 pointIn(entry["offset"].asString()), original);
    }
    case 3: {
      Rect rect = rectIn(entry["textureRect"].asString());
      const Size spriteSize = sizeIn(entry["spriteSize"].asString());
      // Replaces only the size: textureRect "{{2,4},{40,30}}" with spriteSize "{30,40}" gives 30 ×
      // 40 at (2,4).
      if (spriteSize.width > 0 || spriteSize.height > 0) rect.size = spriteSize;
      Size original = sizeIn(entry["spriteSourceSize"].asString());
      if (original.width == 0 && original.height == 0) original = rect.size;
      return SpriteFrame::create(texture, rect, entry["textureRotated"].asBool(),
                                 pointIn(entry["spriteOffset"].asString()), original);
    }
    default: return nullptr;
  }
}

// Wants exactly count finite numbers. A bad item can leave out partly overwritten, so callers must
// not use it after false.
bool jsonNumbers(const cJSON* array, float* out, int count) {
  if (!cJSON_IsArray(array) || cJSON_GetArraySize(array) != count) return false;
  for (int i = 0; i < count; ++i) {
    const cJSON* item = cJSON_GetArrayItem(array, i);
    if (!cJSON_IsNumber(item) || !std::isfinite(item->valuedouble)) return false;
    out[i] = static_cast<float>(item->valuedouble);
  }
  return true;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  static SpriteFrameCache instance;
  return &instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return addSheet(plist, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
  return addSheet(plist, &textureFile);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
  return loadedSheets_.count(plist) != 0;
}

bool SpriteFrameCache::addSheet(const std::string& plist, const std::string* textureFile) {
  // The plist name alone is the key: adding a loaded sheet with another texture file returns true
  // and changes nothing.
  if (loadedSheets_.count(plist) != 0) return true;
  const std::optional<PlistValue> root = loadPlistFile(plist);
  if (!root || !addSheetFrames(*root, plist, textureFile)) return false;
  // Noted only after success, so a sheet that failed can be tried again.
  loadedSheets_.insert(plist);
  return true;
}

// Does not mark the sheet as loaded, so a later load of the same plist by file still reads it.
bool SpriteFrameCache::addSpriteFramesWithDictionary(const PlistValue& sheet, const std::string& plist) {
  return addSheetFrames(sheet, plist, nullptr);
}

bool SpriteFrameCache::addSheetFrames(const PlistValue& root, const std::string& plist,
                                      const std::string* textureFile) {
  const PlistValue& frames = root["frames"];
  if (!frames.isDictionary()) {
    ENGINE_LOG_WARN("sprite frames: '%s' has no frames dictionary", plist.c_str());
    return false;
  }
  const std::string texture = textureFile ? *textureFile : sheetTexture(plist, root);
  const int declared = static_cast<int>(root["metadata"]["format"].asInt(-1));
  for (const std::string& name : frames.keys()) {
    const PlistValue& entry = frames[name];
    if (!entry.isDictionary()) continue;
    // A declared 2 holds for the whole sheet; a value such as 7 is ignored, and each entry is then
    // judged by its own keys.
    const int format = declared >= 0 && declared <= 3 ? declared : guessFormat(entry);
    SpriteFrame* frame = frameFromEntry(entry, format, texture);
    if (frame == nullptr) continue;
    addSpriteFrame(frame, name);
    const PlistValue& aliases = entry["aliases"];
    // An alias is another key to the same frame object, whose own name does not change.
    for (std::size_t i = 0; i < aliases.size(); ++i) addSpriteFrame(frame, aliases.at(i).asString());
  }
  return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (frame == nullptr || name.empty() || frames_.count(name) != 0) return;
  // Set after the duplicate check, so a refused frame is not renamed.
  if (frame->getName().empty()) frame->setName(name);
  frames_.emplace(name, frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
  auto it = frames_.find(name);
  if (it == frames_.end() && !indexTried_) {
    loadFrameIndex();
    // Searched again because loading the index may have added the name.
    it = frames_.find(name);
  }
  return it == frames_.end() ? nullptr : it->second.get();
}

// The sheet still counts as loaded, so adding its plist again does not bring the name back.
// Aliases of the frame stay.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeSpriteFrames() {
  frames_.clear();
  // Must go together with the frames, or addSheet would report a sheet as loaded while its frames
  // are gone.
  loadedSheets_.clear();
  indexTried_ = false;
}

bool SpriteFrameCache::loadFrameIndex(const std::string& file) {
  // Set before the read, so a missing index is not looked for again at each miss.
  indexTried_ = true;
  std::string text;
  if (!FileUtils::getInstance()->getStringFromFile(file, text)) return false;
  return addFrameIndexFromText(text, file);
}

bool SpriteFrameCache::addFrameIndexFromText(const std::string& text, const std::string& file) {
  const JsonDocument root = parseJson(text);
  if (!root || !cJSON_IsObject(root.get())) {
    ENGINE_LOG_WARN("sprite frames: index '%s' is not a JSON object", file.c_str());
    return false;
  }
  const cJSON* sheets = cJSON_GetObjectItemCaseSensitive(root.get(), "sheets");
  const cJSON* sheet = nullptr;
  cJSON_ArrayForEach(sheet, sheets) {
    // Sheets come before the single entries, so their frames win a shared name. A sheet that fails
    // does not stop the rest.
    if (cJSON_IsString(sheet)) addSheet(sheet->valuestring, nullptr);
  }
  const cJSON* frames = cJSON_GetObjectItemCaseSensitive(root.get(), "frames");
  const cJSON* entry = nullptr;
  cJSON_ArrayForEach(entry, frames) {
    const cJSON* texture = cJSON_GetObjectItemCaseSensitive(entry, "sheet");
    float size[2] = {0, 0};
    if (entry->string == nullptr || !cJSON_IsString(texture) ||
        !jsonNumbers(cJSON_GetObjectItemCaseSensitive(entry, "size"), size, 2) || size[0] < 0 || size[1] < 0) {
      ENGINE_LOG_WARN("sprite frames: index entry '%s' needs a sheet and a size", entry->string ? entry->string : "");
      continue;
    }
    // Without a rect the frame starts at the texture's corner: size [30,40] gives the rect
    // (0,0,30,40).
    float rect[4] = {0, 0, size[0], size[1]};
    float offset[2] = {0, 0};
    const cJSON* rectItem = cJSON_GetObjectItemCaseSensitive(entry, "rect");
    const cJSON* offsetItem = cJSON_GetObjectItemCaseSensitive(entry, "offset");
    if ((rectItem && !jsonNumbers(rectItem, rect, 4)) || (offsetItem && !jsonNumbers(offsetItem, offset, 2))) {
      ENGINE_LOG_WARN("sprite frames: index entry '%s' has a bad rect or offset", entry->string);
      continue;
    }
    const bool rotated = cJSON_IsTrue(cJSON_GetObjectItemCaseSensitive(entry, "rotated"));
    // The rect's size loses its sign and the original size was checked above, so the size check in
    // init passes.
    SpriteFrame* frame =
        SpriteFrame::create(texture->valuestring, Rect(rect[0], rect[1], std::fabs(rect[2]), std::fabs(rect[3])),
                            rotated, Vec2(offset[0], offset[1]), Size(size[0], size[1]));
    addSpriteFrame(frame, entry->string);
  }
  // Skipped entries do not make the index fail.
  return true;
}

}  // namespace engine
