// Reads the engine's layout files (JSON; see docs/layout-format.md) under the
// names the game uses: the node tree, and separately the timeline of the same
// file. Each load gives a fresh tree; a bad file gives null and one log line.
// A file is read and parsed once: later loads of the name build from the kept
// parse, until the file layer clears its found paths (asset root, search paths,
// a write), which drops every kept parse.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Node;
class Timeline;
struct TimelineData;

// Layout trees deeper or larger than these are refused.
inline constexpr int kMaxLayoutDepth = 64;
inline constexpr int kMaxLayoutNodes = 100000;

class LayoutReader final {
 public:
  // The root of a fresh tree, autoreleased; null (logged) when the file is
  // missing, malformed or holds an invalid node.
  static Node* createNode(const std::string& file);
  // The same from JSON text; name is used in the log line.
  static Node* createNodeFromText(const std::string& text, const std::string& name);

  // The file's timeline, unattached and autoreleased; null (logged) when the
  // file is missing or malformed. A file without a timeline gives an empty one.
  static Timeline* createTimeline(const std::string& file);
  static std::shared_ptr<const TimelineData> readTimelineData(const std::string& text, const std::string& name);
};

}  // namespace engine
