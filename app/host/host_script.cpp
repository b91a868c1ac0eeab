#include "app/host/host_script.h"

#include <cmath>
#include <sstream>

#include "app/host/host_numbers.h"
#include "engine/system/clock.h"

namespace quillow::host {
namespace {

// Touch coordinates beyond this are no point of any screen.
constexpr double kMaxCoordinate = 100000;
// The fixed step that "seconds" counts in.
constexpr double kFrameSeconds = 1.0 / 60.0;

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The blanks that separate words: the same set the word split skips.
constexpr const char* kBlanks = " \t\r\n\f\v";

std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// The rest of a line after its first `count` words, blanks trimmed.
std::string restAfter(const std::string& line, int count) {
  std::size_t pos = 0;
  for (int i = 0; i < count; ++i) {
    pos = line.find_first_not_of(kBlanks, pos);
    pos = line.find_first_of(kBlanks, pos);
    if (pos == std::string::npos) return {};
  }
  return trim(line.substr(pos));
}

// Reads a point in design coordinates into c.x and c.y.
bool parsePoint(const std::string& xText, const std::string& yText, ScriptCommand& c) {
  const std::optional<double> x = parseNumber(xText);
  const std::optional<double> y = parseNumber(yText);
  if (!x || !y || std::fabs(*x) > kMaxCoordinate || std::fabs(*y) > kMaxCoordinate) return false;
  c.x = static_cast<float>(*x);
  c.y = static_cast<float>(*y);
  return true;
}

// Parses one non-empty line into c; returns an error text or "".
std::string parseLine(const std::string& line, ScriptCommand& c) {
  using Kind = ScriptCommand::Kind;
  const std::vector<std::string> w = words(line);
  const std::string& verb = w[0];
  auto needArgs = [&](std::size_t n, const char* form) -> std::string {
    return w.size() == n + 1 ? "" : std::string("expected '") + form + "'";
  };
  if (verb == "frames") {
    if (auto e = needArgs(1, "frames N"); !e.empty()) return e;
    const std::optional<int> n = parseInt(w[1]);
    if (!n || *n < 0 || *n > kMaxFramesPerLine)
      return "frames needs a count from 0 to " + std::to_string(kMaxFramesPerLine) + ", not '" + w[1] + "'";
    c.kind = Kind::Frames;
    c.number = *n;
  } else if (verb == "seconds") {
    if (auto e = needArgs(1, "seconds S"); !e.empty()) return e;
    const std::optional<double> s = parseNumber(w[1]);
    if (!s || *s < 0 || *s / kFrameSeconds > kMaxFramesPerLine) return "seconds needs a length of time, not '" + w[1] + "'";
    c.kind = Kind::Seconds;
    c.seconds = *s;
  } else if (verb == "touch") {
    if (auto e = needArgs(3, "touch down|move|up X Y"); !e.empty()) return e;
    if (w[1] == "down") c.touch = ScriptCommand::TouchPhase::Down;
    else if (w[1] == "move") c.touch = ScriptCommand::TouchPhase::Move;
    else if (w[1] == "up") c.touch = ScriptCommand::TouchPhase::Up;
    else return "touch needs down, move or up, not '" + w[1] + "'";
    if (!parsePoint(w[2], w[3], c)) return "touch needs a point X Y in design coordinates";
    c.kind = Kind::Touch;
  } else if (verb == "key") {
    if (auto e = needArgs(1, "key NAME"); !e.empty()) return e;
    c.key = engine::keyCodeFromName(w[1].c_str());
    if (c.key == engine::KeyCode::KEY_NONE) return "unknown key '" + w[1] + "'";
    c.kind = Kind::Key;
  } else if (verb == "background" || verb == "foreground" || verb == "video-watched" || verb == "dump" ||
             verb == "board" || verb == "renderer-recreated") {
    if (auto e = needArgs(0, verb.c_str()); !e.empty()) return e;
    c.kind = verb == "background"      ? Kind::Background
             : verb == "foreground"    ? Kind::Foreground
             : verb == "video-watched" ? Kind::VideoWatched
             : verb == "dump"          ? Kind::Dump
             : verb == "board"         ? Kind::Board
                                       : Kind::RendererRecreated;
  } else if (verb == "show") {
    if (auto e = needArgs(3, "show FILE X Y"); !e.empty()) return e;
    if (!parsePoint(w[2], w[3], c)) return "show needs a point X Y in design coordinates";
    if (showKindOf(w[1]) == ShowKind::None)
      return "show needs a layout (.csb), particle (.plist) or skeleton (.skel) asset, not '" + w[1] + "'";
    c.kind = Kind::Show;
    c.file = w[1];
  } else if (verb == "level") {
    if (auto e = needArgs(1, "level N"); !e.empty()) return e;
    const std::optional<int> n = parseInt(w[1]);
    if (!n || *n < 1) return "level needs a level number from 1, not '" + w[1] + "'";
    c.kind = Kind::Level;
    c.number = *n;
  } else if (verb == "bubble") {
    if (auto e = needArgs(3, "bubble CODE X Y"); !e.empty()) return e;
    const std::optional<int> code = parseInt(w[1]);
    if (!code) return "bubble needs a level cell code, not '" + w[1] + "'";
    if (!parsePoint(w[2], w[3], c)) return "bubble needs a point X Y in design coordinates";
    c.kind = Kind::Bubble;
    c.number = *code;
  } else if (verb == "message-popup") {
    if (auto e = needArgs(5, "message-popup LAYOUT TITLE TEXT BUTTON LINES"); !e.empty()) return e;
    for (std::size_t i = 2; i < w.size(); ++i) {
      const std::optional<int> n = parseInt(w[i]);
      if (!n) return "message-popup needs text ids and a line count, not '" + w[i] + "'";
      c.ids.push_back(*n);
    }
    c.kind = Kind::MessagePopup;
    c.file = w[1];
  } else if (verb == "clock") {
    c.clock = restAfter(line, 1);
    if (!engine::Clock::parseLocalTime(c.clock)) return "clock needs a time like 2026-03-10 12:00:00";
    c.kind = Kind::Clock;
  } else if (verb == "video-status" || verb == "item-bought") {
    const bool status = verb == "video-status";
    if (auto e = needArgs(1, status ? "video-status N" : "item-bought ID"); !e.empty()) return e;
    const std::optional<int> n = parseInt(w[1]);
    if (!n) return verb + " needs an integer, not '" + w[1] + "'";
    c.kind = status ? Kind::VideoStatus : Kind::ItemBought;
    c.number = *n;
  } else if (verb == "expect") {
    c.kind = Kind::Expect;
    const std::string form = w.size() > 1 ? w[1] : "";
    if (form == "line" || form == "no-line") {
      c.expect = form == "line" ? ScriptCommand::ExpectKind::Line : ScriptCommand::ExpectKind::NoLine;
      c.subject = restAfter(line, 2);
      if (c.subject.empty()) return "expect " + form + " needs a text";
    } else if (form == "scene") {
      if (auto e = needArgs(2, "expect scene TYPE"); !e.empty()) return e;
      c.expect = ScriptCommand::ExpectKind::Scene;
      c.subject = w[2];
    } else if (form == "value") {
      if (w.size() < 4) return "expected 'expect value KEY TEXT'";
      c.expect = ScriptCommand::ExpectKind::Value;
      c.subject = w[2];
      c.wanted = restAfter(line, 3);
    } else if (form == "no-value") {
      if (auto e = needArgs(2, "expect no-value KEY"); !e.empty()) return e;
      c.expect = ScriptCommand::ExpectKind::NoValue;
      c.subject = w[2];
    } else if (form == "board") {
      if (auto e = needArgs(1, "expect board"); !e.empty()) return e;
      c.expect = ScriptCommand::ExpectKind::Board;
    } else {
      return "expect needs line, no-line, scene, value, no-value or board";
    }
  } else {
    return "unknown command '" + verb + "'";
  }
  return {};
}

}  // namespace

ShowKind showKindOf(const std::string& file) {
  auto endsWith = [&](const std::string& tail) {
    return file.size() > tail.size() && file.compare(file.size() - tail.size(), tail.size(), tail) == 0;
  };
  if (endsWith(".csb")) return ShowKind::Layout;
  if (endsWith(".plist")) return ShowKind::Particles;
  if (endsWith(".skel")) return ShowKind::Skeleton;
  return ShowKind::None;
}

ParsedScript parseScript(const std::string& text) {
  ParsedScript parsed;
  std::istringstream in(text);
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++number;
    const std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    // A board row belongs to the expect board above it.
    if (line[0] == '|') {
      if (parsed.commands.empty() || parsed.commands.back().kind != ScriptCommand::Kind::Expect ||
          parsed.commands.back().expect != ScriptCommand::ExpectKind::Board) {
        parsed.error = "line " + std::to_string(number) + ": a board row needs 'expect board' above it";
        parsed.commands.clear();
        return parsed;
      }
      parsed.commands.back().rows.push_back(line);
      continue;
    }
    ScriptCommand c;
    c.line = number;
    c.text = line;
    const std::string error = parseLine(line, c);
    if (!error.empty()) {
      parsed.error = "line " + std::to_string(number) + ": " + error;
      parsed.commands.clear();
      return parsed;
    }
    parsed.commands.push_back(std::move(c));
  }
  return parsed;
}

}  // namespace quillow::host
