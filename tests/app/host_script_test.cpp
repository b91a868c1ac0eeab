/*
 * Runs script texts through parseScript and checks the ParsedScript that comes back, without
 * starting a host. A good script gives an empty error and its commands in line order, each with
 * its kind, line number, own text and parsed arguments. A bad line gives an error that starts with
 * its line number, and the command list must then be empty, so the tests check the error before
 * they index the commands. The last test checks shownText, first alone and then through a
 * parseScript message.
 */
#include "app/host/host_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quillow::host::parseScript;
using quillow::host::ScriptCommand;
using Kind = ScriptCommand::Kind;

TEST(HostScript, BadLinesStopTheParseWithTheirLineNumber) {
  struct Case {
    std::string script;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"frames 10\n\njump 3\n",
       "line 3: unknown command 'jump'; the commands are frames, seconds, touch, key, background, foreground, clock, "
       "video-watched, video-status, item-bought, value, dump, board, renderer-recreated, show, level, editor, "
       "editor-shot, bubble, message-popup, store, "
       "home, tap, merge, jackpot, expect"},
      {"frames\n", "line 1: expected 'frames N'"},
      {"frames 1 2\n", "line 1: expected 'frames N'"},
      {"# comment\nframes -1\n", "line 2: frames needs a count from 0 to 10000000, not '-1'"},
      {"frames 10000001\n", "line 1: frames needs a count from 0 to 10000000, not '10000001'"},
      {"frames 1.5\n", "line 1: frames needs a count from 0 to 10000000, not '1.5'"},
      {"frames 99999999999\n", "line 1: frames needs a count from 0 to 10000000, not '99999999999'"},
      {"seconds -0.5\n", "line 1: seconds needs a length of time from 0 to 166666, not '-0.5'"},
      {"seconds nan\n", "line 1: seconds needs a length of time from 0 to 166666, not 'nan'"},
      {"seconds 1e9\n", "line 1: seconds needs a length of time from 0 to 166666, not '1e9'"},
      {"seconds 999999999\n", "line 1: seconds needs a length of time from 0 to 166666, not '999999999'"},
      {"touch press 1 2\n", "line 1: touch needs down, move or up, not 'press'"},
      {"touch down 1\n", "line 1: expected 'touch down|move|up X Y'"},
      {"touch up 1 y\n", "line 1: touch needs a point X Y in design coordinates"},
      {"touch move 1 1e99\n", "line 1: touch needs a point X Y in design coordinates"},
      {"key\n", "line 1: expected 'key NAME'"},
      {"key WINDOWS\n",
       "line 1: unknown key 'WINDOWS'; the keys are BACK ESCAPE BACKSPACE TAB ENTER SPACE LEFT RIGHT UP DOWN "
       "0 1 2 3 4 5 6 7 8 9 A B C D E F G H I J K L M N O P Q R S T U V W X Y Z"},
      {"background now\n", "line 1: expected 'background'"},
      {"clock 2026-02-30 10:00:00\n", "line 1: clock: '2026-02-30 10:00:00': 2026-02-30 is no day of the calendar"},
      {"clock\n", "line 1: clock needs a time YYYY-MM-DD HH:MM:SS, like \"2026-03-10 12:00:00\""},
      {"video-status ready\n", "line 1: video-status needs an integer, not 'ready'"},
      {"item-bought +-3\n", "line 1: item-bought needs an integer, not '+-3'"},
      {"item-bought\n", "line 1: expected 'item-bought ID'"},
      {"dump all\n", "line 1: expected 'dump'"},
      {"renderer-recreated 1\n", "line 1: expected 'renderer-recreated'"},
      {"show samples/sample_popup.csb 1\n", "line 1: expected 'show FILE X Y'"},
      {"bubble x 1 2\n", "line 1: bubble needs a level cell code, not 'x'"},
      {"bubble 1 2\n", "line 1: expected 'bubble CODE X Y'"},
      {"level 0\n", "line 1: level needs a level number from 1 to 3000, not '0'"},
      {"level 3001\n", "line 1: level needs a level number from 1 to 3000, not '3001'"},
      {"editor 3001 0\n", "line 1: editor needs a level number from 1 to 3000, not '3001'"},
      {"level\n", "line 1: expected 'level N'"},
      {"message-popup a.csb 1 2 3\n", "line 1: expected 'message-popup LAYOUT TITLE TEXT BUTTON LINES'"},
      {"message-popup a.csb 1 2 three 1\n", "line 1: message-popup needs text ids and a line count, not 'three'"},
      {"show samples/sample_popup.csb 1 x\n", "line 1: show needs a point X Y in design coordinates"},
      {"show samples/sample_picture.png 1 2\n",
       "line 1: show needs a layout (.csb), particle (.plist) or skeleton (.skel) asset, not "
       "'samples/sample_picture.png'"},
      {"expect\n",
       "line 1: expect needs one of: expect line TEXT, expect no-line TEXT, expect node PATH TEXT, expect scene TYPE, "
       "expect value KEY TEXT, expect no-value KEY or expect board or expect merge board (its rows on the lines that "
       "follow, each starting with \"|\")"},
      {"board now\n", "line 1: expected 'board'"},
      {"expect board 4\n", "line 1: expected 'expect board'"},
      {"frames 1\n|  r   y\n", "line 2: a board row needs 'expect board' or 'expect merge board' above it"},
      {"expect line a\n|  r\n", "line 2: a board row needs 'expect board' or 'expect merge board' above it"},
      {"expect line\n", "line 1: expect line needs a text"},
      {"expect no-line   \n", "line 1: expect no-line needs a text"},
      {"expect scene\n", "line 1: expected 'expect scene TYPE'"},
      {"expect node Button_cancel\n", "line 1: expected 'expect node PATH TEXT'"},
      {"expect value goldCount\n", "line 1: expected 'expect value KEY TEXT'"},
      {"expect no-value\n", "line 1: expected 'expect no-value KEY'"},
      {"store goldCount\n", "line 1: expected 'store KEY TEXT'"},
      {"store goldCount lots\n",
       "line 1: store needs an integer, true, false, a number or a \"quoted text\", not 'lots'"},
      {"store name \"open\n",
       "line 1: store needs an integer, true, false, a number or a \"quoted text\", not '\"open'"},
      {"home 4\n",
       "line 1: home needs where the player comes from: 0 start-up, 1 a won level, 2 a left level or 3 a mini "
       "game, not '4'"},
      {"home\n", "line 1: expected 'home N'"},
      {"tap\n", "line 1: expected 'tap NAME'"},
      {"tap a b\n", "line 1: expected 'tap NAME'"},
      {"merge\n", "line 1: expected 'merge open|board|draws DRAW ...'"},
      {"merge close\n", "line 1: merge needs open, board or draws, not 'close'"},
      {"merge open now\n", "line 1: expected 'merge open'"},
      {"merge draws 3 x\n", "line 1: merge draws takes preset draws from 0, not 'x'"},
      {"expect merge\n", std::string("line 1: expect needs one of: ") +
                             "expect line TEXT, expect no-line TEXT, expect node PATH TEXT, "
                             "expect scene TYPE, expect value KEY TEXT, expect no-value KEY or expect board or expect "
                             "merge board (its rows on the lines that follow, "
                             "each starting with \"|\")"},
      {"jackpot\n",
       "line 1: expected 'jackpot open | jackpot ball X Y | jackpot contact TAG TAG | jackpot icon X Y | jackpot row'"},
      {"jackpot open now\n",
       "line 1: expected 'jackpot open | jackpot ball X Y | jackpot contact TAG TAG | jackpot icon X Y | jackpot row'"},
      {"jackpot drop 1 2\n",
       "line 1: expected 'jackpot open | jackpot ball X Y | jackpot contact TAG TAG | jackpot icon X Y | jackpot row'"},
      {"jackpot ball 1 y\n", "line 1: jackpot ball needs a point X Y in design coordinates"},
      {"jackpot contact 0 pin\n", "line 1: jackpot contact needs two body tags"},
      {"editor-shot 3 x\n", "line 1: editor-shot takes preset draws from 0, not 'x'"},
      {"editor-shot -1\n", "line 1: editor-shot takes preset draws from 0, not '-1'"},
  };
  for (const Case& c : cases) {
    const auto parsed = parseScript(c.script);
    EXPECT_EQ(parsed.error, c.error) << c.script;
    // Commands read before the bad line are dropped as well: in the first case "frames 10" is a
    // good line, yet nothing is returned, so a caller has no half script to play.
    EXPECT_TRUE(parsed.commands.empty()) << c.script;
  }
}

// An editor's byte-order mark before line 1 is skipped; anywhere else it is no blank.
TEST(HostScript, ByteOrderMarkOnTheFirstLineIsSkipped) {
  // The literal is split after the mark because "f" is a hex digit: joined, "\xBFf" would be read
  // as one escape too large for a char.
  const auto parsed = parseScript(
      "\xEF\xBB\xBF"
      "frames 2\nframes 3\n");
  ASSERT_EQ(parsed.error, "");
  ASSERT_EQ(parsed.commands.size(), 2u);
  EXPECT_EQ(parsed.commands[0].text, "frames 2");
  EXPECT_EQ(parsed.commands[0].line, 1);
  EXPECT_EQ(parseScript("frames 2\n\xEF\xBB\xBF"
                        "frames 3\n")
                .error,
            "line 2: unknown command '\xEF\xBB\xBF"
            "frames'; the commands are frames, seconds, touch, key, background, "
            "foreground, clock, video-watched, video-status, item-bought, value, dump, board, renderer-recreated, "
            "show, level, editor, editor-shot, bubble, "
            "message-popup, store, home, tap, merge, jackpot, expect");
}

// Form feeds and vertical tabs are blanks like spaces: a line of them is empty,
// and they separate words, also before the text of an expect line.
TEST(HostScript, EveryBlankCharacterSeparatesWords) {
  const auto parsed = parseScript("\f\v\n\fframes\v3\f\nexpect\fline\va b\f\n");
  ASSERT_EQ(parsed.error, "");
  ASSERT_EQ(parsed.commands.size(), 2u);
  EXPECT_EQ(parsed.commands[0].number, 3);
  EXPECT_EQ(parsed.commands[0].line, 2);
  // The blanks around the text are cut, the one inside it stays.
  EXPECT_EQ(parsed.commands[1].subject, "a b");
}

// The rows after an expect board are its picture, kept as written (inner blanks too).
TEST(HostScript, BoardRowsBelongToTheExpectAboveThem) {
  // The second row has two blanks before its bar and one at its end; these are cut, while the
  // blanks after the bar stay. Rows add no commands of their own, so five filled lines give three
  // commands.
  const auto parsed = parseScript("board\nexpect board\n|  r   y\n  |    .  02 \n\nexpect board\n");
  ASSERT_EQ(parsed.error, "");
  ASSERT_EQ(parsed.commands.size(), 3u);
  EXPECT_EQ(parsed.commands[0].kind, Kind::Board);
  EXPECT_EQ(parsed.commands[1].expect, ScriptCommand::ExpectKind::Board);
  EXPECT_EQ(parsed.commands[1].rows, (std::vector<std::string>{"|  r   y", "|    .  02"}));
  // An expect board without rows still parses, and the rows of the one before it do not carry
  // over.
  EXPECT_TRUE(parsed.commands[2].rows.empty());
}

TEST(HostScript, EveryCommandKeepsItsArguments) {
  const std::string script =
      "  # a comment line\n"
      "frames 60\r\n"
      "seconds 0.5\n"
      "touch down 360 640.5\n"
      "touch move -3 +4\n"
      "touch up 0 0\n"
      "key escape\n"
      "background\n"
      "foreground\n"
      "clock 2026-12-31   23:59:59\n"
      "video-watched\n"
      "video-status 1\n"
      "item-bought 1004\n"
      "dump\n"
      "renderer-recreated\n"
      "show samples/sample_skeleton.skel 10 -20.5\n"
      "expect line java event a_game_start  start_times@000\n"
      "expect no-line java message 3\n"
      "expect scene SceneHome\n"
      "expect value activities_valid \"1*4\"\n"
      "expect no-value hasRun\n";
  const auto parsed = parseScript(script);
  ASSERT_EQ(parsed.error, "");
  const auto& c = parsed.commands;
  // This has to be an ASSERT: with a shorter list the indexing below would read past its end.
  ASSERT_EQ(c.size(), 20u);
  EXPECT_EQ(c[0].kind, Kind::Frames);
  EXPECT_EQ(c[0].number, 60);
  EXPECT_EQ(c[0].line, 2);
  // The carriage return is not part of the stored text.
  EXPECT_EQ(c[0].text, "frames 60");
  EXPECT_EQ(c[1].kind, Kind::Seconds);
  EXPECT_DOUBLE_EQ(c[1].seconds, 0.5);
  EXPECT_EQ(c[2].touch, ScriptCommand::TouchPhase::Down);
  EXPECT_FLOAT_EQ(c[2].y, 640.5f);
  EXPECT_EQ(c[3].touch, ScriptCommand::TouchPhase::Move);
  EXPECT_FLOAT_EQ(c[3].x, -3.0f);
  // One leading plus is taken, so "+4" reads as 4, while "+-3" is refused among the bad lines.
  EXPECT_FLOAT_EQ(c[3].y, 4.0f);
  EXPECT_EQ(c[4].touch, ScriptCommand::TouchPhase::Up);
  // The script writes this key in lower case, though the error message lists the names in
  // capitals.
  EXPECT_EQ(c[5].key, engine::KeyCode::KEY_ESCAPE);
  EXPECT_EQ(c[6].kind, Kind::Background);
  EXPECT_EQ(c[7].kind, Kind::Foreground);
  // The time is kept as written, with its run of three blanks, not as parsed numbers.
  EXPECT_EQ(c[8].clock, "2026-12-31   23:59:59");
  EXPECT_EQ(c[9].kind, Kind::VideoWatched);
  EXPECT_EQ(c[10].number, 1);
  EXPECT_EQ(c[11].kind, Kind::ItemBought);
  EXPECT_EQ(c[11].number, 1004);
  EXPECT_EQ(c[12].kind, Kind::Dump);
  EXPECT_EQ(c[13].kind, Kind::RendererRecreated);
  EXPECT_EQ(c[14].kind, Kind::Show);
  EXPECT_EQ(c[14].file, "samples/sample_skeleton.skel");
  EXPECT_FLOAT_EQ(c[14].x, 10.0f);
  EXPECT_FLOAT_EQ(c[14].y, -20.5f);
  EXPECT_EQ(c[15].expect, ScriptCommand::ExpectKind::Line);
  // An expect line takes the rest of its line as one text, so the two blanks before start_times
  // stay.
  EXPECT_EQ(c[15].subject, "java event a_game_start  start_times@000");
  EXPECT_EQ(c[16].expect, ScriptCommand::ExpectKind::NoLine);
  EXPECT_EQ(c[17].subject, "SceneHome");
  EXPECT_EQ(c[18].subject, "activities_valid");
  // The wanted text keeps its quotes here, unlike a --store text, which is stored without them.
  EXPECT_EQ(c[18].wanted, "\"1*4\"");
  EXPECT_EQ(c[19].expect, ScriptCommand::ExpectKind::NoValue);
  EXPECT_EQ(c[17].line, 19);
}

}  // namespace

namespace {

// A script's bytes that are not text reach a message escaped, so the message stays one readable line.
TEST(HostScriptText, BytesThatAreNotTextAreShownEscaped) {
  struct Case {
    std::string text, shown;
  };
  // Valid UTF-8 passes through, while control bytes, the tab and 0x7f among them, and broken
  // sequences become \x and two lower-case hex digits per byte. The NUL case gives its length 3,
  // or the string would end after "a". \xC3 is a first byte with nothing after it, \xE2\x82 lacks
  // its third byte, and \xC0\xAF is a two-byte spelling of "/" (0x2F), which UTF-8 forbids because
  // one byte is enough.
  const std::vector<Case> cases = {
      {"plain words", "plain words"},
      {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"tab\there\x1b[1m", "tab\\x09here\\x1b[1m"},
      {"\x7f", "\\x7f"},
      {"\xff\xfe", "\\xff\\xfe"},
      {"\xC3", "\\xc3"},
      {"\xE2\x82", "\\xe2\\x82"},
      {"\xC0\xAF", "\\xc0\\xaf"},
  };
  for (const Case& c : cases) EXPECT_EQ(quillow::host::shownText(c.text), c.shown);
  // Both odd bytes touch the word jump, so they belong to the unknown command, and the message
  // must show them as shownText does.
  const quillow::host::ParsedScript parsed = quillow::host::parseScript("frames 1\n\x01jump\xff 3\n");
  // The list of commands after the semicolon is left out of the comparison.
  EXPECT_EQ(parsed.error.substr(0, parsed.error.find(';')), "line 2: unknown command '\\x01jump\\xff'");
}

}  // namespace
