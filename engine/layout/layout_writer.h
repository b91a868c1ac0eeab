// Writes layout files in the engine's format (docs/layout-format.md) from
// code, so that tests and tools make fixture layouts without hand-written
// JSON. Plain values: a node spec holds its fields and children; a file spec
// holds the root, the sheets and the timeline. Fields come out in the order
// they were set; setting one again replaces its value in place.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class LayoutNodeSpec {
 public:
  explicit LayoutNodeSpec(const std::string& type = "node", const std::string& name = "");

  LayoutNodeSpec& tag(int tag) { return set("tag", tag); }
  LayoutNodeSpec& position(float x, float y) { return set("position", {x, y}); }
  LayoutNodeSpec& anchor(float x, float y) { return set("anchor", {x, y}); }
  LayoutNodeSpec& size(float width, float height) { return set("size", {width, height}); }
  LayoutNodeSpec& scale(float scale) { return set("scale", scale); }
  LayoutNodeSpec& scale(float x, float y) { return set("scale", {x, y}); }
  LayoutNodeSpec& rotation(float degrees) { return set("rotation", degrees); }
  LayoutNodeSpec& visible(bool visible) { return set("visible", visible); }
  LayoutNodeSpec& opacity(int opacity) { return set("opacity", opacity); }
  LayoutNodeSpec& color(int r, int g, int b) { return set("color", {float(r), float(g), float(b)}); }
  LayoutNodeSpec& z(int z) { return set("z", z); }
  LayoutNodeSpec& customProperty(const std::string& text) { return set("customProperty", text); }

  // Any other field: a kind's own ("text", "frame", "percent", "innerSize", ...) or a widget flag.
  LayoutNodeSpec& set(const std::string& key, const std::string& value);
  LayoutNodeSpec& set(const std::string& key, const char* value) { return set(key, std::string(value)); }
  LayoutNodeSpec& set(const std::string& key, double value);
  LayoutNodeSpec& set(const std::string& key, int value) { return set(key, static_cast<double>(value)); }
  LayoutNodeSpec& set(const std::string& key, bool value);
  LayoutNodeSpec& set(const std::string& key, std::initializer_list<float> values);
  // The value as JSON text, written as it stands.
  LayoutNodeSpec& setJson(const std::string& key, const std::string& json);

  LayoutNodeSpec& add(LayoutNodeSpec child);
  const std::vector<LayoutNodeSpec>& children() const { return children_; }

  void writeJson(std::string& out, int depth) const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;  // key, JSON value
  std::vector<LayoutNodeSpec> children_;
};

class LayoutTrackSpec {
 public:
  // path: names from the node the timeline runs on, joined by '/'; property as the format names it.
  LayoutTrackSpec(const std::string& path, const std::string& property);

  LayoutTrackSpec& key(int frame, double value);
  LayoutTrackSpec& key(int frame, std::initializer_list<float> values);
  LayoutTrackSpec& key(int frame, bool value);
  LayoutTrackSpec& key(int frame, const std::string& frameName);
  LayoutTrackSpec& key(int frame, const char* frameName) { return key(frame, std::string(frameName)); }

  void writeJson(std::string& out) const;

 private:
  std::string path_;
  std::string property_;
  std::vector<std::pair<int, std::string>> keys_;  // frame, JSON value
};

class LayoutFileSpec {
 public:
  explicit LayoutFileSpec(LayoutNodeSpec root) : root_(std::move(root)) {}

  LayoutFileSpec& spriteSheet(const std::string& plist);
  // A timeline of this many frames; tracks may then be added.
  LayoutFileSpec& timeline(int durationFrames);
  LayoutFileSpec& track(LayoutTrackSpec track);

  LayoutNodeSpec& root() { return root_; }
  std::string toJson() const;

 private:
  LayoutNodeSpec root_;
  std::vector<std::string> sheets_;
  bool hasTimeline_ = false;
  int duration_ = 0;
  std::vector<LayoutTrackSpec> tracks_;
};

// A string as a JSON string literal, quotes included.
std::string jsonQuoted(const std::string& text);

}  // namespace engine
