/*
 * Declares the command line of quillow-host with CLI11 and turns the arguments into a
 * ParsedOptions. parseHostOptions and hostUsage both build their app through describeOptions, so
 * parsing and help share one set of declarations. The repeatable --value and --store texts are
 * first collected raw and checked while CLI11 parses, then converted in a second step that relies
 * on those checks. Output is returned as text, together with the exit status if the program should
 * end.
 */
#include "app/host/host_options.h"

#include <CLI/CLI.hpp>

#include <sstream>

#include "app/cli/cli.h"
#include "app/host/host_board.h"
#include "app/host/host_merge.h"
#include "app/host/host_numbers.h"

namespace quillow::host {
namespace {

// Written by hand and tied to nothing in the script parser: a verb, form or range changed there
// has to be changed here too. Line breaks and indentation print as they stand, and the blank line
// at the end separates the list from the board legend that scriptHelp appends.
constexpr const char* kScriptCommands = R"(script lines (# starts a comment; clock and value lines before any other set
the launch):
  frames N                 run N frames of 1/60 s
  seconds S                run the frames of S seconds
  touch down|move|up X Y   a touch at design point (X, Y), origin bottom-left;
                           its journal line names the node that took it
  key NAME                 press and release a key (BACK, ESCAPE, SPACE, A..Z, 0..9, ...)
  background | foreground  the app leaves or comes back
  clock YYYY-MM-DD HH:MM:SS
                           set the local time (a real day, from 1970); before
                           any other line it sets the launch time, over --clock
  video-watched            the Java side reports a watched video
  video-status N           the Java side reports video availability (1 = ready)
  item-bought ID           the Java side reports a bought product
  value ID N               the Java side answers N to value query ID from now on
                           (as --value does)
  store KEY TEXT           write KEY into the player store, TEXT read as expect
                           value reads it (as --store does); before any other
                           line it is written before the launch
  home N                   send the player home: a new home scene, entered from
                           N (0 start-up, 1 a won level, 2 a left level, 3 a mini
                           game), replaces the running scene with a 0.6 s fade
  tap NAME                 a touch down and up at the centre of the topmost
                           visible node of that name on the running scene;
                           PARENT/NAME names a node NAME right inside a node
                           PARENT; a path may have any number of such steps
                           (A/B/NAME), each a direct child
  dump                     print the running scene's node tree: local and world
                           position and size of every node
  board                    print the play board (or the level editor's board)
                           as a picture (below)
  merge open               open the merge scene on the running scene, as its
                           home icon does
  merge board              print the open merge board as a picture (below)
  merge draws [DRAW ...]   the merge game's random source takes the draws
                           first, in order (orders, chests, bonus items)
  level N                  make N (1 to 3000) the current level and start it in
                           a new play scene
  editor N [BOOSTER ...]   make N the current level and open it in the level
                           editor (a compact level: it reads no other format),
                           the pre-level boosters (selection entries 0 to 3,
                           items 3 to 6) chosen as the level-start popup would
  editor-shot [DRAW ...]   the level editor board's automatic shot, its random
                           source taking the draws first, in order
  show FILE X Y            put an asset on the running scene at X Y: a layout
                           (.csb) playing its timeline once, a particle file
                           (.plist) or a skeleton (.skel) looping its
                           first animation
  renderer-recreated       the engine reports a recreated renderer
  bubble CODE X Y          put the bubble of a keyword level cell code on the
                           running scene at X Y (a code of no cell stops the
                           script)
  message-popup LAYOUT TITLE TEXT BUTTON LINES
                           open a message popup from its layout with the
                           texts of those ids, its message in LINES lines
  jackpot open             replace the running scene by the jackpot drop board
  jackpot ball X Y         put the drop board's ball at X Y on the screen
  jackpot contact TAG TAG  the drop board's physics reports a contact begin
                           between the bodies of those tags (the ball is 0)
  jackpot icon X Y         put the jackpot icon on the running scene at X Y,
                           bound as the home map binds it
  jackpot row              print the count and free drops the level-win
                           popup's jackpot row shows
  expect line TEXT         some journal line so far holds TEXT
  expect no-line TEXT      no journal line so far holds TEXT
  expect node PATH TEXT    the node PATH names (as tap does, hidden or not) holds
                           TEXT in its dump line as it is now
  expect scene TYPE        the running scene is of that type
  expect value KEY TEXT    the stored value of KEY reads TEXT (5, true, 0.5,
                           "text"); numbers compare as numbers, and a value of
                           another kind (a number against a "text") never holds
  expect no-value KEY      KEY is not stored
  expect board             the board picture's rows are the lines that follow,
                           each starting with "|"
  expect merge board       the same for the open merge board's picture

The journal shows the engine's log as "log LEVEL: TEXT" lines (QUILLOW_LOG
picks the lowest level, warn by default) and ends with how many expect lines held.

exit status: 0 done, 1 an expect failed or a file or folder could not be used,
2 a bad option or script line (named by its line number).

)";

// The script commands and the board picture's legend, after the options.
std::string scriptHelp() { return std::string(kScriptCommands) + boardLegend() + mergeBoardLegend(); }

// A path option given as an empty word names no file.
std::string notEmpty(const std::string& v) { return v.empty() ? "an empty name is no path" : ""; }

// KEY=TEXT with a key and a value as parseStoreText reads it.
std::optional<std::pair<std::string, StoreText>> parseStoreOption(const std::string& v) {
  // The first '=' splits, so the text may hold more of them: name="a=b" gives the key name and the
  // string a=b. An '=' at position 0 would mean an empty key and is refused.
  const std::size_t eq = v.find('=');
  if (eq == std::string::npos || eq == 0) return std::nullopt;
  // A bare word such as abc is no value. A string needs its double quotes, and they have to reach
  // the program, so a shell needs them escaped or wrapped in single quotes.
  const std::optional<StoreText> value = parseStoreText(v.substr(eq + 1));
  if (!value) return std::nullopt;
  return std::make_pair(v.substr(0, eq), *value);
}

// CLI11 keeps references to o, values and stores and writes through them while parsing, so all
// three have to outlive the parse. An option that is not given leaves its field as it was, so
// defaults have to be set before parsing.
void describeOptions(CLI::App& app, HostOptions& o, std::vector<std::string>& values,
                     std::vector<std::string>& stores) {
  app.description(
      "Plays the app's Java shell around the game library, headless, and prints a\n"
      "journal of what the game does: scene changes, Java calls and analytics events,\n"
      "store writes, sounds, notifications and the engine's log, each with its frame.\n");
  app.add_option("--assets", o.assets, "the asset folder (default: the built sample assets)")->type_name("DIR");
  app.add_option("--data", o.data, "the player store folder (default: ./quillow-data)")->type_name("DIR");
  app.add_option("--script", o.script, "a session script to play after the launch")->type_name("FILE");
  // Gathers raw strings, because o.values is a map that is filled after the parse. A check follows
  // the CLI11 convention: an empty string accepts the value, any other text is the error message.
  app.add_option("--value", values,
                 "the Java side answers N to value query ID (repeatable; unanswered ids give -1, "
                 "as a missing Java method does)")
      ->type_name("ID=N")
      ->check([](const std::string& v) -> std::string {
        // npos is tested first because eq + 1 would wrap to 0 and read the whole text as the
        // answer. "7=-1" passes; "7=" fails, since an empty text is no integer.
        const std::size_t eq = v.find('=');
        if (eq != std::string::npos && parseInt(v.substr(0, eq)) && parseInt(v.substr(eq + 1))) return {};
        return "'" + v + "' is not ID=N with two integers";
      });
  app.add_option("--store", stores,
                 std::string("writes KEY into the player store before the launch (repeatable); TEXT is ") +
                     kStoreTextForms + ", as expect value reads it")
      ->type_name("KEY=TEXT")
      ->check([](const std::string& v) -> std::string {
        // Runs the same function that later converts the text and drops its result, so whatever
        // passes here also converts.
        return parseStoreOption(v) ? "" : "'" + v + "' is not KEY=TEXT with TEXT " + kStoreTextForms;
      });
  app.add_option("--clock", o.clock,
                 "the local time at launch; it then moves with the frames. A script's clock lines before its "
                 "other lines win over it (the journal says so)")
      ->type_name("\"YYYY-MM-DD HH:MM:SS\"")
      ->check([](const std::string& v) -> std::string {
        // The parsed time is thrown away: this only validates, and o.clock keeps the text as
        // given.
        ClockTime time;
        return parseClockTime(v, time);
      });
  app.add_option("--die-after-commits", o.dieAfterCommits,
                 "stop dead (exit status 86, nothing cleaned up) right after the Nth store commit, as a "
                 "killed app does; for crash tests")
      ->type_name("N")
      ->check([](const std::string& v) -> std::string {
        // 0 is refused although it is the field's default; leaving the option out is the way to
        // say never.
        const std::optional<int> n = parseInt(v);
        return n && *n > 0 ? "" : "'" + v + "' is not a count of 1 or more";
      });
  // Runs after the options are added, because get_option throws for a name it does not know.
  // Without the check an empty --script would pass for no script at all, which means launch only.
  for (const char* path : {"--assets", "--data", "--script"}) app.get_option(path)->check(notEmpty);
}

}  // namespace

ParsedOptions parseHostOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  HostOptions& o = parsed.options;
#ifdef QUILLOW_DEFAULT_ASSETS
  // Set before the parse so that --assets overrides it. Without the macro the folder stays empty
  // unless the option is given.
  o.assets = QUILLOW_DEFAULT_ASSETS;
#endif
  std::vector<std::string> values, stores;
  // The first argument is the description, left empty because describeOptions sets it; the second
  // is the program name.
  CLI::App app{"", "quillow-host"};
  describeOptions(app, o, values, stores);
  // Collects the output instead of printing it, so the caller decides when it goes to stdout and
  // stderr.
  std::ostringstream out, err;
  parsed.exit = cli::parse(app, args, out, err, scriptHelp());
  parsed.out = out.str();
  parsed.err = err.str();
  // Has to come before the conversion: after a usage error the collected texts may not have passed
  // their checks, and the unwrapping below tests nothing. In that case options.values and
  // options.store stay empty.
  if (parsed.exit) return parsed;
  for (const std::string& v : values) {
    const std::size_t eq = v.find('=');
    // "7=1" becomes values[7] = 1. An id given twice keeps its last answer.
    o.values[*parseInt(v.substr(0, eq))] = *parseInt(v.substr(eq + 1));
  }
  // Unlike the answers above, repeated keys are all kept, in command line order.
  for (const std::string& v : stores) o.store.push_back(*parseStoreOption(v));
  return parsed;
}

// Builds the same app on throwaway variables, which are there just to give the options something
// to bind to. No arguments are parsed, and the script help added is the one parseHostOptions
// passes.
std::string hostUsage() {
  HostOptions o;
  std::vector<std::string> values, stores;
  CLI::App app{"", "quillow-host"};
  describeOptions(app, o, values, stores);
  return cli::usage(app, scriptHelp());
}

}  // namespace quillow::host
