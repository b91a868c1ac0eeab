// All sprite frames by name: frames of the sprite-sheet plists loaded so far,
// of the frame index "spriteframes.json" (read at the first lookup that misses),
// and frames added directly. One instance per process; it keeps one reference
// to each frame. A name first given keeps its frame: later sheets do not
// replace it.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "engine/core/ref.h"
#include "engine/sprites/sprite_frame.h"

namespace engine {

class PlistValue;

// The frame index on the search paths: frame name → sheet, size and place.
inline constexpr const char* kFrameIndexFile = "spriteframes.json";

class SpriteFrameCache final {
 public:
  static SpriteFrameCache* getInstance();

  // Adds the frames of a sprite-sheet plist (formats 0 to 3). The texture is
  // the sheet's own (its metadata, else the plist's name with ".png"), unless
  // one is given. False (logged) when the file is missing or malformed.
  bool addSpriteFramesWithFile(const std::string& plist);
  bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
  bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
  // The same from a sheet already read; plist names the sheet (for its
  // texture's folder and the log). False (logged) without a frames dictionary.
  bool addSpriteFramesWithDictionary(const PlistValue& sheet, const std::string& plist);

  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // The frame of that name, or null. A miss loads the frame index once.
  SpriteFrame* getSpriteFrameByName(const std::string& name);
  bool hasSpriteFrame(const std::string& name) { return getSpriteFrameByName(name) != nullptr; }
  void removeSpriteFrameByName(const std::string& name);
  // Drops every frame and forgets the loaded files; the index is read again at the next miss.
  void removeSpriteFrames();
  std::size_t getSpriteFrameCount() const { return frames_.size(); }

  // Reads the frame index (and the sheets it lists) now; false when absent or malformed.
  bool loadFrameIndex(const std::string& file = kFrameIndexFile);
  // The same from the index's JSON text; name is used in the log.
  bool addFrameIndexFromText(const std::string& text, const std::string& name);

 private:
  SpriteFrameCache() = default;
  bool addSheet(const std::string& plist, const std::string* textureFile);
  bool addSheetFrames(const PlistValue& root, const std::string& plist, const std::string* textureFile);

  std::map<std::string, RefPtr<SpriteFrame>> frames_;
  std::set<std::string> loadedSheets_;
  bool indexTried_ = false;
};

}  // namespace engine
