// A host session script: one command per line, parsed whole before anything
// runs, so that a bad line stops the session with its line number.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/keyboard.h"

namespace quillow::host {

struct ScriptCommand {
  enum class Kind {
    Frames,
    Seconds,
    Touch,
    Key,
    Background,
    Foreground,
    Clock,
    VideoWatched,
    VideoStatus,
    ItemBought,
    Value,
    Dump,
    Board,
    Level,
    Editor,
    RendererRecreated,
    Show,
    Bubble,
    MessagePopup,
    Expect,
    Store,
    Home,
    Tap,
    Merge,
    Jackpot,
    EditorShot,
  };
  enum class TouchPhase { Down, Move, Up };
  enum class ExpectKind { Line, NoLine, Node, Scene, Value, NoValue, Board, MergeBoard };

  Kind kind = Kind::Frames;
  int line = 0;      // 1-based line of the script
  std::string text;  // the line as written, without surrounding blanks
  int number = 0;    // frames, video status, product id, bubble code, level, home kind
  std::vector<int>
      ids;  // message popup: title, text and button text ids, lines; editor shot and merge draws: preset draws
  double seconds = 0;
  TouchPhase touch = TouchPhase::Down;
  float x = 0, y = 0;  // touch point in design coordinates
  engine::KeyCode key = engine::KeyCode::KEY_NONE;
  std::string clock;  // "YYYY-MM-DD HH:MM:SS"
  std::string file;   // asset shown by show, layout of a message popup
  ExpectKind expect = ExpectKind::Line;
  std::string subject;            // expected text, scene type or key; stored key; tapped name
  std::string wanted;             // expected or stored value text; expect node: the text its dump line holds
  std::vector<std::string> rows;  // expect board: the picture's rows that follow it
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::string error;  // "line N: ..." when a line is bad
};

// The largest run one frames or seconds line may ask for (about 46 hours of frames).
inline constexpr int kMaxFramesPerLine = 10'000'000;

ParsedScript parseScript(const std::string& text);

// A value to store, read from a text as `expect value` reads stored values: an
// integer, true or false, another number, or a "quoted" text.
struct StoreText {
  enum class Type { Int, Bool, Double, String } type = Type::Int;
  int integer = 0;
  bool flag = false;
  double number = 0;
  std::string text;
};
std::optional<StoreText> parseStoreText(const std::string& text);
// The forms parseStoreText takes, for error messages.
inline constexpr const char* kStoreTextForms = "an integer, true, false, a number or a \"quoted text\"";

// The text with every byte that is not printable text (control bytes, bytes
// outside valid UTF-8) shown as \xNN, for messages that quote a script.
std::string shownText(const std::string& text);

// What show puts on the running scene, told by the asset's name.
enum class ShowKind { None, Layout, Particles, Skeleton };
ShowKind showKindOf(const std::string& file);

}  // namespace quillow::host
