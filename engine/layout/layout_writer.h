// Writes layout files in the engine's format (docs/layout-format.md) from
// code, so that tests and tools make fixture layouts without hand-written
// JSON. Plain values: a node builder holds its fields and children; a file builder
// holds the root, the sheets and the timeline. Fields come out in the order
// they were set; setting one again replaces its value in place.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class LayoutNodeBuilder {
 public:
  explicit LayoutNodeBuilder(const std::string& type = "node", const std::string& name = "");

  LayoutNodeBuilder& tag(int tag) { return set("tag", tag); }
  LayoutNodeBuilder& position(float x, float y) { return set("position", {x, y}); }
  LayoutNodeBuilder& anchor(float x, float y) { return set("anchor", {x, y}); }
  LayoutNodeBuilder& size(float width, float height) { return set("size", {width, height}); }
  LayoutNodeBuilder& scale(float scale) { return set("scale", scale); }
  LayoutNodeBuilder& scale(float x, float y) { return set("scale", {x, y}); }
  LayoutNodeBuilder& rotation(float degrees) { return set("rotation", degrees); }
  LayoutNodeBuilder& visible(bool visible) { return set("visible", visible); }
  LayoutNodeBuilder& opacity(int opacity) { return set("opacity", opacity); }
  LayoutNodeBuilder& color(int r, int g, int b) { return set("color", {float(r), float(g), float(b)}); }
  LayoutNodeBuilder& z(int z) { return set("z", z); }
  LayoutNodeBuilder& customProperty(const std::string& text) { return set("customProperty", text); }

  // Any other field: a kind's own ("text", "frame", "percent", "innerSize", ...) or a widget flag.
  LayoutNodeBuilder& set(const std::string& key, const std::string& value);
  LayoutNodeBuilder& set(const std::string& key, const char* value) { return set(key, std::string(value)); }
  LayoutNodeBuilder& set(const std::string& key, double value);
  LayoutNodeBuilder& set(const std::string& key, int value) { return set(key, static_cast<double>(value)); }
  LayoutNodeBuilder& set(const std::string& key, bool value);
  LayoutNodeBuilder& set(const std::string& key, std::initializer_list<float> values);
  // The value as JSON text, written as it stands.
  LayoutNodeBuilder& setJson(const std::string& key, const std::string& json);

  LayoutNodeBuilder& add(LayoutNodeBuilder child);
  const std::vector<LayoutNodeBuilder>& children() const { return children_; }

  void writeJson(std::string& out, int depth) const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;  // key, JSON value
  std::vector<LayoutNodeBuilder> children_;
};

class LayoutTrackBuilder {
 public:
  // path: names from the node the timeline runs on, joined by '/'; property as the format names it.
  LayoutTrackBuilder(const std::string& path, const std::string& property);

  LayoutTrackBuilder& key(int frame, double value);
  LayoutTrackBuilder& key(int frame, std::initializer_list<float> values);
  LayoutTrackBuilder& key(int frame, bool value);
  LayoutTrackBuilder& key(int frame, const std::string& frameName);
  LayoutTrackBuilder& key(int frame, const char* frameName) { return key(frame, std::string(frameName)); }

  void writeJson(std::string& out) const;

 private:
  std::string path_;
  std::string property_;
  std::vector<std::pair<int, std::string>> keys_;  // frame, JSON value
};

class LayoutFileBuilder {
 public:
  explicit LayoutFileBuilder(LayoutNodeBuilder root) : root_(std::move(root)) {}

  LayoutFileBuilder& spriteSheet(const std::string& plist);
  // A timeline of this many frames; tracks may then be added.
  LayoutFileBuilder& timeline(int durationFrames);
  LayoutFileBuilder& track(LayoutTrackBuilder track);

  LayoutNodeBuilder& root() { return root_; }
  std::string toJson() const;

 private:
  LayoutNodeBuilder root_;
  std::vector<std::string> sheets_;
  bool hasTimeline_ = false;
  int duration_ = 0;
  std::vector<LayoutTrackBuilder> tracks_;
};

// A string as a JSON string literal, quotes included.
std::string jsonQuoted(const std::string& text);

}  // namespace engine
