/*
 * Turns the text of a session script into a list of ScriptCommand values, or into one error that
 * names the first bad line. parseScript walks the lines and hands each command to parseLine, which
 * looks its verb up in the verbs() table, checks the word count and calls the parser of that row.
 * A parser fills the fields its kind uses and returns an empty string or an error text, to which
 * parseScript adds the line number. Commands are only read here, not run.
 */
#include "app/host/host_script.h"

#include <cmath>
#include <sstream>
#include <utility>

#include "app/host/host_jackpot.h"
#include "app/host/host_numbers.h"
#include "engine/system/utf8.h"
#include "game/level/level_store.h"

namespace quillow::host {
namespace {

// Touch coordinates beyond this are no point of any screen.
constexpr double kMaxCoordinate = 100000;
// The fixed step that "seconds" counts in.
constexpr double kFrameSeconds = 1.0 / 60.0;

// Splits at any run of blanks and knows no quotes, so "two words" in quotes becomes two entries.
// Parsers of free text therefore take it from the original line with restAfter.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The blanks that separate words: the same set the word split skips.
constexpr const char* kBlanks = " \t\r\n\f\v";

// A text of nothing but blanks gives an empty string.
std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// The rest of a line after its first `count` words, blanks trimmed.
std::string restAfter(const std::string& line, int count) {
  // Each round skips blanks and then one word, leaving pos at the blank behind it. For the line
  // store KEY "a  b" a count of 2 gives "a  b" with both inner blanks kept. A line with nothing
  // after those words gives an empty string.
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
  // The limit itself is still allowed. The test runs on the doubles, before they are narrowed to
  // float, and a refused point leaves c untouched.
  if (!x || !y || std::fabs(*x) > kMaxCoordinate || std::fabs(*y) > kMaxCoordinate) return false;
  c.x = static_cast<float>(*x);
  c.y = static_cast<float>(*y);
  return true;
}

// One script line split into words, with the text after each word at hand.
struct Line {
  // A reference, so a Line must not outlive the string it was made from.
  const std::string& text;
  // w[0] is the verb, so the arguments start at w[1].
  std::vector<std::string> w;
};

// One script command: its verb, the form its usage names, the number of words
// after the verb (-1: the parser counts itself) and the parser of the words.
struct Verb {
  const char* name;
  const char* form;
  // parseLine enforces a count of 0 or more before it calls parse, which is why those parsers
  // index w without a size test. A row with -1 has to test the size before it reads past w[0].
  int args;
  std::string (*parse)(const Line& line, ScriptCommand& c);
};

using Kind = ScriptCommand::Kind;

std::string largestSeconds() {
  // Rounded down so that the message does not offer a length that would be refused: a limit of 100
  // frames is 1.67 s and would show as 1.
  return std::to_string(static_cast<long>(std::floor(kMaxFramesPerLine * kFrameSeconds)));
}

// Every key name that `key` takes, in code order.
std::string keyNames() {
  std::string names;
  for (int code = 0; code <= static_cast<int>(engine::KeyCode::KEY_Z); ++code) {
    const char* name = engine::keyCodeName(static_cast<engine::KeyCode>(code));
    // An empty name marks a code with nothing to list.
    if (*name == '\0') continue;
    if (!names.empty()) names += ' ';
    names += name;
  }
  return names;
}

std::string parseFrames(const Line& l, ScriptCommand& c) {
  const std::optional<int> n = parseInt(l.w[1]);
  if (!n || *n < 0 || *n > kMaxFramesPerLine)
    return "frames needs a count from 0 to " + std::to_string(kMaxFramesPerLine) + ", not '" + l.w[1] + "'";
  c.number = *n;
  return {};
}

std::string parseSeconds(const Line& l, ScriptCommand& c) {
  const std::optional<double> s = parseNumber(l.w[1]);
  // Compared in frames: 2 s count as 120. The length itself is stored, not the frame count.
  if (!s || *s < 0 || *s / kFrameSeconds > kMaxFramesPerLine)
    return "seconds needs a length of time from 0 to " + largestSeconds() + ", not '" + l.w[1] + "'";
  c.seconds = *s;
  return {};
}

// The phase is stored before the point is checked, so c can be half filled on an error;
// parseScript then drops it.
std::string parseTouch(const Line& l, ScriptCommand& c) {
  if (l.w[1] == "down")
    c.touch = ScriptCommand::TouchPhase::Down;
  else if (l.w[1] == "move")
    c.touch = ScriptCommand::TouchPhase::Move;
  else if (l.w[1] == "up")
    c.touch = ScriptCommand::TouchPhase::Up;
  else
    return "touch needs down, move or up, not '" + l.w[1] + "'";
  if (!parsePoint(l.w[2], l.w[3], c)) return "touch needs a point X Y in design coordinates";
  return {};
}

std::string parseKey(const Line& l, ScriptCommand& c) {
  c.key = engine::keyCodeFromName(l.w[1].c_str());
  // KEY_NONE stands for a name that was not found, so it cannot be asked for as a key.
  if (c.key == engine::KeyCode::KEY_NONE) return "unknown key '" + l.w[1] + "'; the keys are " + keyNames();
  return {};
}

std::string parseNothing(const Line&, ScriptCommand&) { return {}; }

// Fits parseJackpot, which takes bare words, to the parser type of the table.
std::string parseJackpotLine(const Line& l, ScriptCommand& c) { return parseJackpot(l.w, c); }

std::string parseShow(const Line& l, ScriptCommand& c) {
  if (!parsePoint(l.w[2], l.w[3], c)) return "show needs a point X Y in design coordinates";
  // Judged by the name's ending alone; whether the asset exists is not tested here.
  if (showKindOf(l.w[1]) == ShowKind::None)
    return "show needs a layout (.csb), particle (.plist) or skeleton (.skel) asset, not '" + l.w[1] + "'";
  c.file = l.w[1];
  return {};
}

std::string parseBubble(const Line& l, ScriptCommand& c) {
  const std::optional<int> code = parseInt(l.w[1]);
  if (!code) return "bubble needs a level cell code, not '" + l.w[1] + "'";
  if (!parsePoint(l.w[2], l.w[3], c)) return "bubble needs a point X Y in design coordinates";
  // Any integer is accepted at this point, whether or not it is the code of a cell.
  c.number = *code;
  return {};
}

// A level number the game has: 1 to the last level.
std::string parseLevel(const Line& l, ScriptCommand& c) {
  const std::optional<int> n = parseInt(l.w[1]);
  // The message starts with the verb as written, because the level and editor commands share this
  // parser.
  if (!n || *n < kFirstLevel || *n > kLastLevel)
    return l.w[0] + " needs a level number from " + std::to_string(kFirstLevel) + " to " + std::to_string(kLastLevel) +
           ", not '" + l.w[1] + "'";
  c.number = *n;
  return {};
}

// The editor's level, and the pre-level boosters chosen on the level-start popup (selection entries 0 to 3).
std::string parseEditor(const Line& l, ScriptCommand& c) {
  // The table leaves the count open for editor, so this test has to come before parseLevel reads
  // w[1].
  if (l.w.size() < 2) return "editor needs a level number";
  if (std::string why = parseLevel(l, c); !why.empty()) return why;
  // "editor 12 0 2" gives number 12 and ids {0, 2}. Order and repeats are kept as written.
  for (std::size_t i = 2; i < l.w.size(); ++i) {
    const std::optional<int> entry = parseInt(l.w[i]);
    if (!entry || *entry < 0 || *entry > 3) return "editor boosters are selection entries 0 to 3, not '" + l.w[i] + "'";
    c.ids.push_back(*entry);
  }
  return {};
}

// The editor's automatic shot, after the board's random source takes the given draws first, in order.
std::string parseEditorShot(const Line& l, ScriptCommand& c) {
  // The loop starts right after the verb, and no draws at all is valid: ids then stays empty.
  for (std::size_t i = 1; i < l.w.size(); ++i) {
    const std::optional<int> n = parseInt(l.w[i]);
    if (!n || *n < 0) return "editor-shot takes preset draws from 0, not '" + l.w[i] + "'";
    c.ids.push_back(*n);
  }
  return {};
}

std::string parseMessagePopup(const Line& l, ScriptCommand& c) {
  // The table fixes the line at six words, so ids ends up with four numbers: title, text, button
  // and line count, in that order.
  for (std::size_t i = 2; i < l.w.size(); ++i) {
    const std::optional<int> n = parseInt(l.w[i]);
    if (!n) return "message-popup needs text ids and a line count, not '" + l.w[i] + "'";
    c.ids.push_back(*n);
  }
  c.file = l.w[1];
  return {};
}

std::string parseClock(const Line& l, ScriptCommand& c) {
  // Takes the whole rest of the line, because a time has a blank between date and clock. The text
  // is what the command keeps; the parsed time below serves as a check.
  c.clock = restAfter(l.text, 1);
  if (c.clock.empty()) return std::string("clock needs a time ") + kClockForm;
  ClockTime time;
  const std::string why = parseClockTime(c.clock, time);
  return why.empty() ? "" : "clock: " + why;
}

std::string parseValue(const Line& l, ScriptCommand& c) {
  const std::optional<int> id = parseInt(l.w[1]);
  const std::optional<int> answer = parseInt(l.w[2]);
  if (!id || !answer) return "value needs a query id and its answer, two integers";
  // The query id comes first, the answer second.
  c.ids = {*id, *answer};
  return {};
}

// Shared by video-status and item-bought, so the message takes the verb from the line.
std::string parseInteger(const Line& l, ScriptCommand& c) {
  const std::optional<int> n = parseInt(l.w[1]);
  if (!n) return l.w[0] + " needs an integer, not '" + l.w[1] + "'";
  c.number = *n;
  return {};
}

std::string parseStore(const Line& l, ScriptCommand& c) {
  // A minimum instead of an exact count, since a quoted text may hold blanks and so split into
  // several words.
  if (l.w.size() < 3) return "expected 'store KEY TEXT'";
  c.subject = l.w[1];
  c.wanted = restAfter(l.text, 2);
  // Tested but stored as text, so whoever runs the command has to read it with parseStoreText
  // again.
  if (!parseStoreText(c.wanted)) return std::string("store needs ") + kStoreTextForms + ", not '" + c.wanted + "'";
  return {};
}

std::string parseHome(const Line& l, ScriptCommand& c) {
  const std::optional<int> n = parseInt(l.w[1]);
  if (!n || *n < 0 || *n > 3)
    return "home needs where the player comes from: 0 start-up, 1 a won level, 2 a left level or 3 a mini game, "
           "not '" +
           l.w[1] + "'";
  c.number = *n;
  return {};
}

std::string parseTap(const Line& l, ScriptCommand& c) {
  // The path is kept whole; it is neither split at its slashes nor looked up here.
  c.subject = l.w[1];
  return {};
}

std::string parseMerge(const Line& l, ScriptCommand& c) {
  if (l.w.size() < 2) return "expected 'merge open|board|draws DRAW ...'";
  c.subject = l.w[1];
  // Handled before the two other forms because it alone takes further words. "merge draws" with no
  // number passes and leaves ids empty.
  if (c.subject == "draws") {
    for (std::size_t i = 2; i < l.w.size(); ++i) {
      const std::optional<int> n = parseInt(l.w[i]);
      if (!n || *n < 0) return "merge draws takes preset draws from 0, not '" + l.w[i] + "'";
      c.ids.push_back(*n);
    }
    return {};
  }
  if (c.subject != "open" && c.subject != "board") return "merge needs open, board or draws, not '" + c.subject + "'";
  // A known form with words left over gets its own usage text.
  if (l.w.size() != 2) return "expected 'merge " + c.subject + "'";
  return {};
}

constexpr const char* kExpectForms =
    "expect line TEXT, expect no-line TEXT, expect node PATH TEXT, expect scene TYPE, expect value KEY TEXT, "
    "expect no-value KEY or "
    "expect board or expect merge board (its rows on the lines that follow, each starting with \"|\")";

std::string parseExpect(const Line& l, ScriptCommand& c) {
  using Expect = ScriptCommand::ExpectKind;
  const std::string form = l.w.size() > 1 ? l.w[1] : "";
  // Hides the word splitter of the same name inside this function. n counts every word of the
  // line, "expect" included, so "expect scene TYPE" needs 3.
  auto words = [&](std::size_t n, const char* usage) -> std::string {
    return l.w.size() == n ? "" : std::string("expected '") + usage + "'";
  };
  if (form == "line" || form == "no-line") {
    c.expect = form == "line" ? Expect::Line : Expect::NoLine;
    // Skips "expect" and the form; the rest is one text and may hold blanks.
    c.subject = restAfter(l.text, 2);
    if (c.subject.empty()) return "expect " + form + " needs a text";
  } else if (form == "node") {
    if (l.w.size() < 4) return "expected 'expect node PATH TEXT'";
    c.expect = Expect::Node;
    // The path is a single word, so it cannot hold a blank; all that follows it is the wanted
    // text.
    c.subject = l.w[2];
    c.wanted = restAfter(l.text, 3);
  } else if (form == "scene") {
    c.expect = Expect::Scene;
    if (auto e = words(3, "expect scene TYPE"); !e.empty()) return e;
    c.subject = l.w[2];
  } else if (form == "value") {
    if (l.w.size() < 4) return "expected 'expect value KEY TEXT'";
    c.expect = Expect::Value;
    c.subject = l.w[2];
    c.wanted = restAfter(l.text, 3);
  } else if (form == "no-value") {
    c.expect = Expect::NoValue;
    if (auto e = words(3, "expect no-value KEY"); !e.empty()) return e;
    c.subject = l.w[2];
  } else if (form == "board") {
    // The rows are not known yet: parseScript appends the lines starting with "|" to this command
    // as it reads them.
    c.expect = Expect::Board;
    if (auto e = words(2, "expect board"); !e.empty()) return e;
  } else if (form == "merge" && l.w.size() == 3 && l.w[2] == "board") {
    c.expect = Expect::MergeBoard;
  } else {
    return std::string("expect needs one of: ") + kExpectForms;
  }
  return {};
}

// Every script command. A new command is one row here, one kind in
// ScriptCommand and one case in the host's dispatch.
const std::vector<std::pair<Kind, Verb>>& verbs() {
  // Built on the first call and shared by later ones. Names are compared whole, so the order of
  // the rows matters only for the list in verbNames.
  static const std::vector<std::pair<Kind, Verb>> table = {
      {Kind::Frames, {"frames", "frames N", 1, parseFrames}},
      {Kind::Seconds, {"seconds", "seconds S", 1, parseSeconds}},
      {Kind::Touch, {"touch", "touch down|move|up X Y", 3, parseTouch}},
      {Kind::Key, {"key", "key NAME", 1, parseKey}},
      {Kind::Background, {"background", "background", 0, parseNothing}},
      {Kind::Foreground, {"foreground", "foreground", 0, parseNothing}},
      {Kind::Clock, {"clock", "clock YYYY-MM-DD HH:MM:SS", -1, parseClock}},
      {Kind::VideoWatched, {"video-watched", "video-watched", 0, parseNothing}},
      {Kind::VideoStatus, {"video-status", "video-status N", 1, parseInteger}},
      {Kind::ItemBought, {"item-bought", "item-bought ID", 1, parseInteger}},
      {Kind::Value, {"value", "value ID N", 2, parseValue}},
      {Kind::Dump, {"dump", "dump", 0, parseNothing}},
      {Kind::Board, {"board", "board", 0, parseNothing}},
      {Kind::RendererRecreated, {"renderer-recreated", "renderer-recreated", 0, parseNothing}},
      {Kind::Show, {"show", "show FILE X Y", 3, parseShow}},
      {Kind::Level, {"level", "level N", 1, parseLevel}},
      {Kind::Editor, {"editor", "editor N [BOOSTER ...]", -1, parseEditor}},
      {Kind::EditorShot, {"editor-shot", "editor-shot [DRAW ...]", -1, parseEditorShot}},
      {Kind::Bubble, {"bubble", "bubble CODE X Y", 3, parseBubble}},
      {Kind::MessagePopup, {"message-popup", "message-popup LAYOUT TITLE TEXT BUTTON LINES", 5, parseMessagePopup}},
      {Kind::Store, {"store", "store KEY TEXT", -1, parseStore}},
      {Kind::Home, {"home", "home N", 1, parseHome}},
      {Kind::Tap, {"tap", "tap NAME", 1, parseTap}},
      {Kind::Merge, {"merge", "merge open|board|draws DRAW ...", -1, parseMerge}},
      {Kind::Jackpot, {"jackpot", kJackpotForm, -1, parseJackpotLine}},
      {Kind::Expect, {"expect", "expect ...", -1, parseExpect}},
  };
  return table;
}

std::string verbNames() {
  std::string names;
  for (const auto& [kind, verb] : verbs()) names += std::string(names.empty() ? "" : ", ") + verb.name;
  return names;
}

// Parses one non-empty line into c; returns an error text or "".
std::string parseLine(const std::string& text, ScriptCommand& c) {
  // The caller passes a trimmed, non-empty text, so w[0] exists.
  const Line line{text, words(text)};
  for (const auto& [kind, verb] : verbs()) {
    if (line.w[0] != verb.name) continue;
    // One more for the verb: touch has 3 arguments, so "touch down 10 20" is 4 words.
    if (verb.args >= 0 && line.w.size() != static_cast<std::size_t>(verb.args) + 1)
      return std::string("expected '") + verb.form + "'";
    c.kind = kind;
    return verb.parse(line, c);
  }
  return "unknown command '" + line.w[0] + "'; the commands are " + verbNames();
}

}  // namespace

// Tries the forms in a fixed order: quoted string, bool, int, double. Quotes come first, so "true"
// in quotes is a string and not a bool. Int comes before double, so 5 is an integer and 5.0 a
// double, and a whole number too large for int ends up as a double.
std::optional<StoreText> parseStoreText(const std::string& text) {
  StoreText v;
  // The size test keeps a lone quote character from counting as both ends. Quotes further inside
  // stay in the text, since there are no escapes.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    v.type = StoreText::Type::String;
    v.text = text.substr(1, text.size() - 2);
    return v;
  }
  if (text == "true" || text == "false") {
    v.type = StoreText::Type::Bool;
    v.flag = text == "true";
    return v;
  }
  if (const std::optional<int> n = parseInt(text)) {
    // The type is not assigned in this branch and stays what a new StoreText has, so changing that
    // default would change how integers are read.
    v.integer = *n;
    return v;
  }
  if (const std::optional<double> d = parseNumber(text)) {
    v.type = StoreText::Type::Double;
    v.number = *d;
    return v;
  }
  return std::nullopt;
}

// Makes a text printable: control bytes, DEL and bytes outside well-formed UTF-8 become \x and two
// hex digits, so a tab shows as \x09. Printable ASCII and valid longer sequences pass unchanged.
std::string shownText(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  for (std::size_t i = 0; i < text.size();) {
    // Unsigned, because char may be signed and bytes from 0x80 up would then compare as negative.
    const auto byte = static_cast<unsigned char>(text[i]);
    // The length of a well-formed UTF-8 sequence starting here; 0 for a byte that starts none.
    std::size_t length = byte < 0x80                    ? 1
                         : byte >= 0xC2 && byte <= 0xDF ? 2
                         : byte >= 0xE0 && byte <= 0xEF ? 3
                         : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                        : 0;
    // The first byte gives just the expected length; the decoder judges the bytes after it. When
    // it refuses them, only this first byte is escaped and the scan goes on at the next one.
    if (length > 1 && engine::utf8ToCodePoints(std::string_view(text).substr(i, length)).has_value()) {
      shown.append(text, i, length);
      i += length;
      continue;
    }
    if (length == 1 && byte >= 0x20 && byte != 0x7F) {
      shown.push_back(text[i++]);
      continue;
    }
    shown += "\\x";
    // The high four bits come first, then the low four.
    shown.push_back(kHex[byte >> 4]);
    shown.push_back(kHex[byte & 0xF]);
    ++i;
  }
  return shown;
}

ShowKind showKindOf(const std::string& file) {
  auto endsWith = [&](const std::string& tail) {
    // The strict comparison refuses a name that is nothing but the ending, such as ".csb". Case
    // counts, so "A.CSB" matches none.
    return file.size() > tail.size() && file.compare(file.size() - tail.size(), tail.size(), tail) == 0;
  };
  if (endsWith(".csb")) return ShowKind::Layout;
  if (endsWith(".plist")) return ShowKind::Particles;
  if (endsWith(".skel")) return ShowKind::Skeleton;
  return ShowKind::None;
}

// On an error the command list comes back empty, even when earlier lines were good, so a script
// with a bad line cannot be played in part.
ParsedScript parseScript(const std::string& text) {
  ParsedScript parsed;
  std::istringstream in(text);
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    // Counted before anything is skipped, so the numbers match the lines of the script as an
    // editor shows them.
    ++number;
    // An editor's UTF-8 byte-order mark before the first line is no part of it.
    if (number == 1 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) raw.erase(0, 3);
    // Also removes the carriage return that getline leaves on lines ending in CR LF.
    const std::string line = trim(raw);
    // '#' starts a comment only as the first character of the trimmed line; further along it
    // belongs to the command's text.
    if (line.empty() || line[0] == '#') continue;
    // A board row belongs to the expect board above it.
    if (line[0] == '|') {
      // empty() goes first because back() needs an element. Blank lines and comments between the
      // expect line and its rows do not part them, as they add no command.
      if (parsed.commands.empty() || parsed.commands.back().kind != ScriptCommand::Kind::Expect ||
          (parsed.commands.back().expect != ScriptCommand::ExpectKind::Board &&
           parsed.commands.back().expect != ScriptCommand::ExpectKind::MergeBoard)) {
        parsed.error =
            "line " + std::to_string(number) + ": a board row needs 'expect board' or 'expect merge board' above it";
        parsed.commands.clear();
        return parsed;
      }
      // Stored with its leading "|" and without blanks at the end.
      parsed.commands.back().rows.push_back(line);
      continue;
    }
    ScriptCommand c;
    c.line = number;
    c.text = line;
    const std::string error = parseLine(line, c);
    if (!error.empty()) {
      // The message may quote words of the script, so it is made printable before it goes out.
      parsed.error = "line " + std::to_string(number) + ": " + shownText(error);
      parsed.commands.clear();
      return parsed;
    }
    parsed.commands.push_back(std::move(c));
  }
  return parsed;
}

}  // namespace quillow::host
