// What the engine knows of a skeleton without its real files: the small
// description of our own next to the skeleton ("<skeleton path>.json") with
// the animations and their durations, the skins, and the bones and slots the
// game refers to. A plain value, shared read-only by every node made from it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SkeletonAnimationInfo {
  std::string name;
  // Seconds of one play at time scale 1.
  float duration = 0;
};

struct SkeletonBoneInfo {
  std::string name;
  std::string parent;
  float x = 0;
  float y = 0;
  float rotation = 0;
  float scaleX = 1;
  float scaleY = 1;
};

struct SkeletonSlotInfo {
  std::string name;
  std::string bone;
  std::string attachment;
};

struct SkeletonData {
  std::vector<SkeletonAnimationInfo> animations;
  std::vector<std::string> skins;
  std::vector<SkeletonBoneInfo> bones;
  std::vector<SkeletonSlotInfo> slots;

  const SkeletonAnimationInfo* findAnimation(const std::string& name) const;
  bool hasSkin(const std::string& name) const;

  // The description file of a skeleton path.
  static std::string descriptionPath(const std::string& skeletonFile) { return skeletonFile + ".json"; }
  // Parses a description; nothing (with a reason) when it is malformed.
  static std::optional<SkeletonData> parse(const std::string& text, std::string* error = nullptr);
  // Reads the description of a skeleton through the search paths; null (logged) when missing or malformed.
  static std::shared_ptr<const SkeletonData> load(const std::string& skeletonFile);
};

}  // namespace engine
