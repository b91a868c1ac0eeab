/*
 * Turns builder calls into JSON text. Field and key values become JSON at the moment they are set,
 * so the write methods mostly join stored pieces with commas and indentation. toJson drives the
 * output: the sprite sheets, then the root node, which recurses into its children, then the
 * timeline with its tracks. The builders are plain values whose setters return the builder for
 * chaining, and raw JSON given to setJson goes out unchecked.
 */
#include "engine/layout/layout_writer.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Whole numbers without a fraction; others with enough digits to read back the same.
std::string jsonNumber(double value, int digits) {
  if (!std::isfinite(value)) return "null";  // JSON has no such number; the reader refuses the field
  char buffer[40];
  // Below 1e15 a double holds whole numbers exactly, so 3.0 prints as 3; larger ones take the %g
  // form, which keeps the text well inside the buffer.
  if (std::floor(value) == value && std::fabs(value) < 1e15) {
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
  } else {
    // Callers pass 9 digits for floats and 17 for doubles, enough to bring either type back
    // exactly: 0.1f in a list is written as 0.100000001.
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
  }
  return buffer;
}

std::string jsonList(std::initializer_list<float> values) {
  std::string out = "[";
  for (const float v : values) {
    // Anything beyond the opening bracket means a value is already there; an empty list gives [].
    if (out.size() > 1) out += ", ";
    out += jsonNumber(v, 9);
  }
  return out + "]";
}

void indent(std::string& out, int depth) { out.append(static_cast<std::size_t>(depth) * 2, ' '); }

}  // namespace

std::string jsonQuoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += buffer;
        } else {
          out += c;  // UTF-8 passes through as it is
        }
    }
  }
  return out + "\"";
}

// --- Nodes -------------------------------------------------------------------

LayoutNodeBuilder::LayoutNodeBuilder(const std::string& type, const std::string& name) {
  set("type", type);
  // The type is set first and so leads the output; an unnamed node gets no name field.
  if (!name.empty()) set("name", name);
}

// The set overloads all end here. The linear search keeps one entry per key, and replacing in
// place keeps the order of first setting.
LayoutNodeBuilder& LayoutNodeBuilder::setJson(const std::string& key, const std::string& json) {
  for (auto& field : fields_) {
    if (field.first == key) {
      field.second = json;
      return *this;
    }
  }
  fields_.emplace_back(key, json);
  return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::set(const std::string& key, const std::string& value) { return setJson(key, jsonQuoted(value)); }
LayoutNodeBuilder& LayoutNodeBuilder::set(const std::string& key, double value) { return setJson(key, jsonNumber(value, 17)); }
LayoutNodeBuilder& LayoutNodeBuilder::set(const std::string& key, bool value) { return setJson(key, value ? "true" : "false"); }
LayoutNodeBuilder& LayoutNodeBuilder::set(const std::string& key, std::initializer_list<float> values) {
  return setJson(key, jsonList(values));
}

// Takes the child by value, so later changes to the caller's own builder do not reach this tree.
LayoutNodeBuilder& LayoutNodeBuilder::add(LayoutNodeBuilder child) {
  children_.push_back(std::move(child));
  return *this;
}

// depth is the indentation level of the line the node starts on; the caller has already indented
// that line. With depth 1, children start 4 spaces in and the closing bracket 2.
void LayoutNodeBuilder::writeJson(std::string& out, int depth) const {
  out += "{";
  bool first = true;
  for (const auto& [key, value] : fields_) {
    out += first ? " " : ", ";
    first = false;
    out += jsonQuoted(key) + ": " + value;
  }
  if (!children_.empty()) {
    out += first ? " " : ", ";
    out += "\"children\": [\n";
    for (std::size_t i = 0; i < children_.size(); ++i) {
      indent(out, depth + 1);
      children_[i].writeJson(out, depth + 1);
      out += i + 1 < children_.size() ? ",\n" : "\n";
    }
    indent(out, depth);
    out += "]";
  }
  out += " }";
}

// --- Tracks ------------------------------------------------------------------

LayoutTrackBuilder::LayoutTrackBuilder(const std::string& path, const std::string& property)
    : path_(path), property_(property) {}

// Keys keep the order of the calls, and a repeated frame is appended again, unlike a node's field,
// which is replaced.
LayoutTrackBuilder& LayoutTrackBuilder::key(int frame, double value) {
  keys_.emplace_back(frame, jsonNumber(value, 17));
  return *this;
}

LayoutTrackBuilder& LayoutTrackBuilder::key(int frame, std::initializer_list<float> values) {
  keys_.emplace_back(frame, jsonList(values));
  return *this;
}

LayoutTrackBuilder& LayoutTrackBuilder::key(int frame, bool value) {
  keys_.emplace_back(frame, value ? "true" : "false");
  return *this;
}

LayoutTrackBuilder& LayoutTrackBuilder::key(int frame, const std::string& frameName) {
  keys_.emplace_back(frame, jsonQuoted(frameName));
  return *this;
}

// key(10, 0.5) comes out as [10, 0.5], and a list value nests, as in [0, [1, 2]].
void LayoutTrackBuilder::writeJson(std::string& out) const {
  out += "{ \"path\": " + jsonQuoted(path_) + ", \"property\": " + jsonQuoted(property_) + ", \"keys\": [";
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (i > 0) out += ", ";
    out += "[" + std::to_string(keys_[i].first) + ", " + keys_[i].second + "]";
  }
  out += "] }";
}

// --- Files -------------------------------------------------------------------

LayoutFileBuilder& LayoutFileBuilder::spriteSheet(const std::string& plist) {
  sheets_.push_back(plist);
  return *this;
}

LayoutFileBuilder& LayoutFileBuilder::timeline(int durationFrames) {
  hasTimeline_ = true;
  duration_ = durationFrames;
  return *this;
}

// A track alone is enough to bring out the timeline section; its duration stays 0 unless
// timeline() is called, before or after.
LayoutFileBuilder& LayoutFileBuilder::track(LayoutTrackBuilder track) {
  hasTimeline_ = true;
  tracks_.push_back(std::move(track));
  return *this;
}

// The root is always written, so the optional sheets end with a comma and the optional timeline
// starts with one.
std::string LayoutFileBuilder::toJson() const {
  std::string out = "{\n";
  if (!sheets_.empty()) {
    out += "  \"spriteSheets\": [";
    for (std::size_t i = 0; i < sheets_.size(); ++i) out += (i > 0 ? ", " : "") + jsonQuoted(sheets_[i]);
    out += "],\n";
  }
  out += "  \"root\": ";
  root_.writeJson(out, 1);
  if (hasTimeline_) {
    out += ",\n  \"timeline\": { \"duration\": " + std::to_string(duration_) + ", \"tracks\": [\n";
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
      out += "    ";
      tracks_[i].writeJson(out);
      out += i + 1 < tracks_.size() ? ",\n" : "\n";
    }
    out += "  ] }";
  }
  return out + "\n}\n";
}

}  // namespace engine
