// The commands of quillow-levels: the formats it knows, reading one level into
// the store, converting the older formats, and the text it prints of the store.
#include "app/levels/levels_tool.h"

#include <CLI/CLI.hpp>
#include <cjson/cJSON.h>
#include <stdlib.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include "app/cli/cli.h"
#include "engine/system/log.h"

#include "engine/system/file_utils.h"
#include "game/bubbles/bubble.h"
#include "game/level/level_file.h"
#include "game/level/level_store.h"

namespace {

// A usage error exits with quillow::cli::kExitUsage.
constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;  // a file missing, no level of its format, or not written
constexpr const char* kDefaultDataFolder = "data";

// With level 12, the keyword format's prefix "holiday/topic_" and suffix ".data" give
// "holiday/topic_12.data". The number is written without leading zeros.
std::string numbered(const char* prefix, int level, const char* suffix = "") {
  return prefix + std::to_string(level) + suffix;
}

// One level format: where its files are, how its text is read, and where a
// reader that converts writes its compact text.
enum class Syntax { Text, Json, Xml };

// One row of kFormats. The function pointers are filled by lambdas without captures or by
// LevelStore readers, so a row holds no state of its own; whatever parse reads lands in the static
// members of LevelStore.
struct LevelFormat {
  const char* name;
  Syntax syntax;  // what the text is written in: a parse error has a line in JSON and XML
  const char* summary;
  std::string (*fileName)(int level);
  // True when the file is stored without the level key: readLevel then hands the raw bytes to
  // parse, skipping both readLevelText and the test for a plain source.
  bool plain;
  bool (*parse)(int level, const std::string& text);
  // Null when the format does not convert. Otherwise it is a prefix and not just a folder: the
  // level number is appended directly, so "levelsKingdomUn/level" becomes
  // "levelsKingdomUn/level12" under the writable path.
  const char* convertedFolder;
  int firstLevel = 0;  // the level numbers the game reads this format for; 0: any
  int lastLevel = 0;
};

// Rows are found by name: formatOfText, textProblems and checkLevelBytes compare against these
// names as literals, so a renamed row must be renamed there too, or findFormat answers null for
// it. The order here is the order in which formats are listed to the user. Rows that leave out the
// last two fields get 0, which switches the range test off.
const LevelFormat kFormats[] = {
    {"keyword", Syntax::Text, "keyword text, levels up to 850",
     [](int l) { return numbered("holiday/topic_", l, ".data"); }, false,
     [](int l, const std::string& t) {
       // The answer is true whatever the text held, so a keyword level is not refused here. What
       // is wrong with it reaches the report through the reader's log lines and through
       // keywordTextProblems.
       LevelStore::parseKeywordLevel(l, t);
       return true;
     },
     nullptr, 1, 850},
    {"compact", Syntax::Text, "compact text, levels 851 to 2000",
     [](int l) { return numbered("boating/translate", l); }, false,
     [](int l, const std::string& t) {
       LevelStore::parseCompactLevel(l, t);
       return true;
     },
     nullptr, 851, 2000},
    {"compact-alt", Syntax::Text, "compact text of the second compact set",
     [](int l) { return numbered("race/put", l); }, false,
     [](int l, const std::string& t) {
       LevelStore::parseCompactLevel(l, t);
       return true;
     },
     nullptr},
    {"json", Syntax::Json, "JSON levels 1 to 19 of A/B group 2", [](int l) { return numbered("appearance/out", l); },
     false, LevelStore::parseJsonLevel, nullptr, 1, 19},
    {"xml", Syntax::Xml, "XML levels from 2001 on", [](int l) { return numbered("operand/nonumber", l); }, false,
     LevelStore::parseXmlLevel, nullptr, 2001, kLastLevel},
    {"row-table", Syntax::Json, "older row-table JSON, converted to compact text",
     [](int l) { return numbered("levels/level", l, ".data"); }, false,
     [](int l, const std::string& t) {
       // The stars come from a second file, found through the current search paths. Whoever calls
       // parse must have set those paths first, as runLevelsTool and checkLevelBytes do.
       const std::string stars =
           engine::FileUtils::getInstance()->getStringFromFile(numbered("KingdomScore/level_", l, ".txt"));
       return LevelStore::parseRowTableLevel(l, t, stars);
     },
     "levelsKingdomUn/level"},
    {"grid-xml", Syntax::Xml, "older grid XML, converted to compact text",
     [](int l) { return numbered("levels/level", l, ".data"); }, false, LevelStore::parseGridXmlLevel,
     "BubbleLevelsPopNew10/level"},
    {"grid-json", Syntax::Json, "older grid JSON", [](int l) { return numbered("levels/level", l, ".data"); }, false,
     LevelStore::parseGridJsonLevel, nullptr},
    {"card", Syntax::Json, "card-level JSON", [](int l) { return numbered("levels/level", l, ".data"); }, false,
     [](int, const std::string& t) { return LevelStore::parseCardLevel(t); }, nullptr},
    {"plist", Syntax::Xml, "property-list level settings (not enciphered)",
     [](int l) { return numbered("levelData/level_", l, ".xml"); }, true,
     [](int, const std::string& t) { return LevelStore::parsePlistLevelSettings(t); }, nullptr},
};

// The match is exact, including case. The pointer leads into the constant table, so it may be kept
// for the whole run.
const LevelFormat* findFormat(const std::string& name) {
  for (const LevelFormat& format : kFormats)
    if (name == format.name) return &format;
  return nullptr;
}

// Values are cast to int, so flags print as 0 or 1 and a fractional value would lose its fraction.
// The values 3, 5 and 7 give "3/5/7"; an empty container gives an empty string.
template <typename Container>
std::string joined(const Container& values, const char* separator = "/") {
  std::ostringstream out;
  bool first = true;
  for (const auto& v : values) {
    if (!first) out << separator;
    out << static_cast<int>(v);
    first = false;
  }
  return out.str();
}

std::string configCell(const BubbleConfigData& cell) {
  std::vector<int> tops;
  for (const BubbleTopData& top : cell.tops) tops.push_back(top.type);
  std::ostringstream out;
  out << cell.col << "/" << cell.row << " kind " << cell.type << " colour " << cell.color << " colour2 " << cell.color2
      << " param " << cell.param;
  if (!tops.empty()) out << " tops " << joined(tops, ",");
  return out.str();
}

void describeBoss(std::ostream& out) {
  const DefeatData& d = LevelStore::defeatData;
  // Levels without a boss print nothing: all three members must be empty or zero for that, so a
  // boss with hits but no routes is still described.
  if (d.throwPaths.empty() && d.throwBubbles.empty() && d.bl == 0) return;
  out << "boss hits " << d.bl << ", glowworm rate " << d.glowwormRate << ", at " << d.bossPos.x << "/" << d.bossPos.y
      << "\n";
  // The weights and bubbles are parallel lists. The loop stops at the end of the shorter one, so
  // both indexes stay in range when their lengths differ.
  for (std::size_t i = 0; i < d.throwBubbles.size() && i < d.throwWeights.size(); ++i)
    out << "throw " << d.throwWeights[i] << "%: " << configCell(d.throwBubbles[i]) << "\n";
  for (const auto& path : d.throwPaths) {
    out << "route";
    for (const GridPoint& p : path) out << " " << p.x << "/" << p.y;
    out << "\n";
  }
}

void describeCards(std::ostream& out) {
  using S = LevelStore;
  // Any one of these three lists is enough to print the whole card section. For a level of another
  // format they are expected empty, and the section is left out.
  if (S::cards.empty() && S::cancelCost.empty() && S::boosterCost.empty()) return;
  out << "card level: bottom " << S::bottomNum << ", reward coins " << S::bottomCardRewardCoins << ", send interval "
      << S::cardSendInterval << ", fly interval " << S::cardFlyInterval << ", pass rate " << S::passRate << ", send y "
      << S::sendCardPosY << "\n";
  out << "cancel cost " << joined(S::cancelCost) << "; bottom card cost " << joined(S::bottomCardCost)
      << "; booster cost " << joined(S::boosterCost) << "; booster types " << joined(S::boosterType) << "\n";
  out << "continuous scores " << joined(S::continuousRewardScores) << "; continuous coins "
      << joined(S::continuousRewardCoins) << "; bottom card scores " << joined(S::bottomCardRewardScores) << "\n";
  for (const CardData& c : S::cards)
    out << "card " << c.id << " num " << c.num << " t " << c.t << " r " << c.r << " z " << c.z << " i " << c.i << " l "
        << c.l << " b " << c.b << " s " << c.s << " g " << c.g << " fl " << c.fl << " st " << c.st << " var " << c.var
        << " w " << c.w << " o " << joined(c.o) << " at " << c.x << "/" << c.y << "\n";
}

// Converts the level number strictly: digits with an optional sign, nothing else.
bool parseLevelNumber(const std::string& text, int& level) {
  const char* end = text.data() + text.size();
  // from_chars skips no blanks and takes a minus but no plus, so "+5" and " 5" are refused. For
  // "12x" it stops at the x and ptr is not end; a number too large for int gives an error code. In
  // the "12x" case level has already been set to 12, so callers must go by the returned bool and
  // not by level.
  const auto [ptr, ec] = std::from_chars(text.data(), end, level);
  return ec == std::errc() && ptr == end && !text.empty();
}

// Defined below, with the checker.
const LevelFormat* formatOfText(std::string_view whole, const std::string& fileName);

// Serves both read and convert. The text is located, taken out of its enciphered form where the
// format has one, and parsed into LevelStore; then either the store is printed or the converted
// file is looked for. The search paths must be set before the call, and for a format that converts
// the writable path too.
int readLevel(const LevelFormat& format, int level, bool convert, std::ostream& out, std::ostream& err) {
  const std::string name = format.fileName(level);
  engine::FileUtils* files = engine::FileUtils::getInstance();
  // A missing file is said once, here, not also by the reader's log.
  if (!files->isFileExist(name)) {
    err << "quillow-levels: " << name << " is missing from the asset folder " << files->getSearchPaths().front()
        << "\n";
    return kExitFailed;
  }
  std::vector<std::uint8_t> bytes;
  files->getDataFromFile(name, bytes);
  std::string text(bytes.begin(), bytes.end());
  // A plain source read through the level key is noise: what check says of it is what helps.
  if (!format.plain && formatOfText(text, name)) {
    const std::string path = files->fullPathForFilename(name);
    out << "file: " << path << "\n";
    // This call points the shared FileUtils at other search paths and at a temporary writable
    // folder. The path was therefore worked out before it, and the function returns without
    // another lookup.
    checkLevelBytes(text, path, format.name, out);
    err << "quillow-levels: " << name << " is a plain source; the game reads levels built by quillow-assetc, "
        << "so this is what check says of it\n";
    return kExitFailed;
  }
  if (!format.plain) readLevelText(name, text);
  // The converters report nothing: a text that is there after the call, and was
  // not before it, is what tells that the conversion was written.
  const std::string converted =
      convert ? engine::FileUtils::getInstance()->getWritablePath() + format.convertedFolder + std::to_string(level)
              : "";
  // Passing an error code keeps is_regular_file from throwing: a path that cannot be examined
  // simply counts as not written.
  std::error_code ignored;
  // Without this, a file left by an earlier run would pass the test below and a failed conversion
  // would be reported as written.
  if (convert) files->removeFile(converted);
  // The store may be partly filled when this answers false, so nothing of it is printed in that
  // case.
  if (!format.parse(level, text)) {
    err << "quillow-levels: " << name << " is no " << format.name << " level\n";
    return kExitFailed;
  }
  if (!convert) {
    out << describeLevelStore();
    return kExitDone;
  }
  if (!std::filesystem::is_regular_file(converted, ignored)) {
    err << "quillow-levels: " << converted << " could not be written\n";
    return kExitFailed;
  }
  out << "wrote " << converted << "\n";
  return kExitDone;
}

}  // namespace

// Takes no level because LevelStore is static: the text shows whatever the last parse left there,
// so the call belongs directly after a successful one. Parts that are empty for the format at hand
// are mostly left out, while mode, grid, shots, stars and jars are printed for every level.
std::string describeLevelStore() {
  using S = LevelStore;
  std::ostringstream out;
  out << "mode " << S::mode << "\n";
  out << "grid " << S::cx << " x " << S::cy << ", start line " << S::startLine << "\n";
  out << "shots " << S::bottomBubbleCounts << "\n";
  out << "stars " << joined(S::starScores) << "\n";
  out << "jars " << joined(S::boosterFills) << "\n";
  if (!S::randomColors.empty()) out << "palette " << joined(S::randomColors) << "\n";
  if (!S::orderColors.empty()) out << "queue " << joined(S::orderColors) << "\n";
  for (std::size_t k = 0; k < S::tibboPopRandomColors.size(); ++k)
    if (!S::tibboPopRandomColors[k].empty())
      out << "group " << k << " palette " << joined(S::tibboPopRandomColors[k]) << "\n";
  // Looks for one set flag, then prints the whole list once and stops. When no flag is set, the
  // line is left out.
  for (bool flag : S::tibboPopRandomIsGlobal) {
    if (!flag) continue;
    out << "group flags " << joined(S::tibboPopRandomIsGlobal) << "\n";
    break;
  }
  if (!S::randomIds.empty()) out << "random ids " << joined(S::randomIds) << "\n";
  for (std::size_t i = 0; i < S::bubbles.size(); ++i) {
    out << "row " << i << ":";
    for (std::size_t j = 0; j < S::bubbles[i].size(); ++j) {
      out << " " << S::bubbles[i][j];
      // The overlay grid may have fewer rows or shorter rows than the code grid, so both indexes
      // are tested before it is read. A cell with code 7 and overlay 3 prints as "7/3"; with
      // overlay 0 or none it prints as "7".
      const bool overlay = i < S::bubbleExtras.size() && j < S::bubbleExtras[i].size() && S::bubbleExtras[i][j] != 0;
      if (overlay) out << "/" << S::bubbleExtras[i][j];
    }
    out << "\n";
  }
  for (const BubbleData& c : S::bubbleDatas)
    out << "B " << c.col << "/" << c.row << "/" << c.code << "/" << c.subCode << "/" << c.code2 << "/" << c.topCode
        << "/" << c.param << "\n";
  for (const BubbleConfigData& cell : S::bubbleCoinfigDatas) out << "cell " << configCell(cell) << "\n";
  describeBoss(out);
  const DefeatThrowData& t = S::defeatThrowData;
  if (t.bossGoal != 0 || t.bossAvgJumpRows != 0 || t.badBubbleCount != 0)
    out << "defeat goal " << t.bossGoal << ", jump rows " << t.bossAvgJumpRows << ", bad bubbles " << t.badBubbleCount
        << " of " << configCell(t.badBubble) << "\n";
  describeCards(out);
  return out.str();
}

namespace {

// What a level file is made of: the bytes as stored, plain or with the level key applied.
struct SniffedText {
  // Null when neither reading of the bytes was recognised. The text is then the deciphered one and
  // enciphered is true.
  const LevelFormat* format = nullptr;
  bool enciphered = false;
  std::string text;
};

std::string_view skipBlanks(std::string_view text) {
  // Removes a UTF-8 byte order mark, which would otherwise hide the first character from the tests
  // in formatOfText. It is looked for once, before any blanks.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  return text;
}

// substr cuts the length to what is there, so a text shorter than the head compares unequal
// instead of reading past its end.
bool startsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

// The format a level text is in, told by how it starts and by its first keys;
// the file name tells the two compact sets apart. Nothing for no level text.
const LevelFormat* formatOfText(std::string_view whole, const std::string& fileName) {
  const std::string_view text = skipBlanks(whole);
  // Keys are searched for in the first 4096 bytes after the blanks. This bounds the work on a
  // large file; a key that first appears later does not count.
  const std::string_view head = text.substr(0, 4096);
  if (startsWith(text, "<")) {
    // The order of the three XML tests decides for a text that holds more than one of the tags:
    // plist wins over map, and map over level.
    if (head.find("<plist") != std::string_view::npos || head.find("DOCTYPE plist") != std::string_view::npos)
      return findFormat("plist");
    if (head.find("<map") != std::string_view::npos) return findFormat("xml");
    if (head.find("<level") != std::string_view::npos) return findFormat("grid-xml");
    return nullptr;
  }
  if (startsWith(text, "{")) {
    // This must be the very start of the text, with no blank after the brace. The JSON tests run
    // from the narrowest to the widest, and any other text with an opening brace ends up as
    // "json".
    if (startsWith(text, "{\"bubbles\"")) return findFormat("grid-json");
    if (head.find("\"bottomNum\"") != std::string_view::npos || head.find("\"cards\"") != std::string_view::npos)
      return findFormat("card");
    // A first key that begins with a digit, as in {"12": ...}, marks the row table. The size test
    // comes first so that head[1] and head[2] exist.
    if (head.size() > 2 && head[1] == '"' && std::isdigit(static_cast<unsigned char>(head[2])))
      return findFormat("row-table");
    return findFormat("json");
  }
  if (startsWith(text, "MODE ") || startsWith(text, "SIZE ")) return findFormat("keyword");
  if (startsWith(text, "M ") || startsWith(text, "S ")) {
    // Both compact sets have the same syntax, so the text cannot tell them apart. A name such as
    // "put12" selects the second set and "translate900" the first.
    return findFormat(fileName.find("put") != std::string::npos ? "compact-alt" : "compact");
  }
  return nullptr;
}

// Tells the format of the bytes as they are and, failing that, with the level key taken off.
SniffedText sniff(const std::string& bytes, const std::string& fileName) {
  // The plain reading is tried first and wins, so the level key is applied only to bytes that are
  // not recognised as they stand.
  SniffedText plain{formatOfText(bytes, fileName), false, bytes};
  if (plain.format) return plain;
  std::vector<std::uint8_t> decoded(bytes.begin(), bytes.end());
  decodeLevelBytes(decoded);
  SniffedText deciphered{nullptr, true, levelTextFromBytes(decoded)};
  deciphered.format = formatOfText(deciphered.text, fileName);
  // Returned even when its format is null, because checkLevelBytes still needs the text when the
  // user has forced a format.
  return deciphered;
}

// The level number a file name ends in ("topic_12.data" is 12); nothing when it has none.
std::optional<int> levelNumberOf(const std::filesystem::path& path) {
  // stem drops the last extension, so digits in the extension are not taken for the level.
  const std::string stem = path.stem().string();
  // First steps back over trailing characters that are not digits, then over the digits
  // themselves, so the last run of digits counts: "level2_12_old.data" gives 12.
  std::size_t end = stem.size();
  while (end > 0 && !std::isdigit(static_cast<unsigned char>(stem[end - 1]))) --end;
  std::size_t start = end;
  while (start > 0 && std::isdigit(static_cast<unsigned char>(stem[start - 1]))) --start;
  int level = 0;
  // A run of digits too long for an int is refused by parseLevelNumber, and the name then counts
  // as having no number.
  if (start < end && parseLevelNumber(stem.substr(start, end - start), level)) return level;
  return std::nullopt;
}

// The levels the game reads a format for, as a designer reads it.
std::string levelRange(const LevelFormat& format) {
  return std::to_string(format.firstLevel) + " to " + std::to_string(format.lastLevel);
}

// --- What the readers take silently, named for the designer ------------------

// One problem of a level text: its line (0: the whole text) and what is wrong.
struct TextProblem {
  int line;
  std::string what;
};

// "N" or "N/M", each an optional '-' and digits.
bool isCellToken(std::string_view token, int& code, int& overlay) {
  auto number = [](std::string_view text, int& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
  };
  // A token without a slash has overlay 0, the same as one that says so outright.
  overlay = 0;
  const std::size_t slash = token.find('/');
  if (slash == std::string_view::npos) return number(token, code);
  // "7/3" gives code 7 and overlay 3. "7/" fails because the second half is empty, and "7/3/1"
  // fails because "3/1" is not read to its end. The outputs may have been changed even when the
  // answer is false.
  return number(token.substr(0, slash), code) && number(token.substr(slash + 1), overlay);
}

// Every part of a "/"-separated list value is a whole number.
std::string listProblem(std::string_view keyword, std::string_view value) {
  std::string bad;
  forEachPiece(value, '/', [&](std::string_view part) {
    int ignored = 0, none = 0;
    // The slash test is there because isCellToken also accepts the N/M form, which is not one
    // whole number. Once a bad part is kept, later ones are passed over, so a value yields one
    // message: "STARS 10/x/y" names only 'x'.
    if (bad.empty() && (part.find('/') != std::string_view::npos || !isCellToken(part, ignored, none)))
      bad = std::string(part);
  });
  if (bad.empty()) return {};
  return std::string(keyword) + " " + std::string(value) + ": '" + bad + "' is no whole number";
}

// The words of a line as the readers split it, without a trailing carriage return.
std::vector<std::string_view> lineWords(std::string_view line) {
  // Files with CRLF line ends leave the carriage return on the last word, where it would make a
  // number or a keyword look wrong. The words are views into the line, so they must not outlive
  // the text it was cut from.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return splitLevelText(line, ' ');
}

constexpr std::size_t kMaxKeywordLineWords = 5;  // a longer line is a grid row
// The same list as in isKeywordOverlay, spelled out for the message. A change to one needs the
// other.
constexpr const char* kKeywordOverlayCodes = "0, 1, 3, 4, 5, 6, 8 or 10";

bool isKeywordOverlay(int overlay) {
  for (int known : {0, 1, 3, 4, 5, 6, 8, 10})
    if (overlay == known) return true;
  return false;
}

// Reads the text a second time, on its own, to name what the keyword reader passes over. Each line
// is sorted by its word count first and then by its first word, and a return inside the lambda
// ends that line and not the scan.
std::vector<TextProblem> keywordTextProblems(std::string_view text) {
  static const std::string_view kListKeywords[] = {"MODE", "SIZE", "LIMIT", "STARS", "DIFFICULT", "RANDOMCOLOR"};
  std::vector<TextProblem> problems;
  // The size comes from LevelStore, so this must run while the store still holds the full read of
  // this same text.
  const int columns = LevelStore::cx, rows = LevelStore::cy;
  int line = 0, gridRows = 0;
  forEachPiece(text, '\n', [&](std::string_view whole) {
    ++line;
    const std::vector<std::string_view> words = lineWords(whole);
    // The word count is tested before anything else, so a long line is judged cell by cell even if
    // it starts with a word.
    if (words.size() > kMaxKeywordLineWords) {
      ++gridRows;
      for (std::string_view token : words) {
        int code = 0, overlay = 0;
        // The three tests form a chain, so a token is reported at most once: first its shape, then
        // its code, then its overlay.
        if (!isCellToken(token, code, overlay))
          problems.push_back(
              {line, "'" + std::string(token) + "' in a grid row is no cell code (CODE or CODE/OVERLAY)"});
        else if (!Bubble::isKeywordCellCode(code))
          problems.push_back({line, "cell code " + std::to_string(code) + " names no bubble"});
        else if (!isKeywordOverlay(overlay))
          problems.push_back(
              {line, "overlay code " + std::to_string(overlay) + " names nothing (" + kKeywordOverlayCodes + ")"});
      }
      // clearLevelCells sets the columns to 0 before a read, so a text that gives no size skips
      // this test instead of having every row reported. With 11 columns, a row of 10 words is
      // reported.
      if (columns > 0 && static_cast<int>(words.size()) != columns)
        problems.push_back({line, "the row has " + std::to_string(words.size()) + " cells; SIZE gives " +
                                      std::to_string(columns) + " columns"});
      return;
    }
    if (words.size() == 1 && words[0].empty()) return;
    if (words.size() == 1) {
      problems.push_back({line, "'" + std::string(words[0]) + "' is no keyword line (KEYWORD VALUE) and no grid row"});
      return;
    }
    int code = 0, overlay = 0;
    // A line that starts with a number but is short enough to be a keyword line gets its own
    // message, since calling the number an unknown keyword would mislead.
    if (isCellToken(words[0], code, overlay)) {
      problems.push_back({line, "a grid row needs more than " + std::to_string(kMaxKeywordLineWords) +
                                    " cells; this line of " + std::to_string(words.size()) + " is read as no row"});
      return;
    }
    if (std::find(std::begin(kListKeywords), std::end(kListKeywords), words[0]) != std::end(kListKeywords)) {
      if (std::string why = listProblem(words[0], words[1]); !why.empty()) problems.push_back({line, why});
    } else if (words[0] != "OrderColor") {
      // OrderColor is accepted as a keyword, but its value does not go through listProblem.
      problems.push_back({line, "unknown keyword '" + std::string(words[0]) + "'"});
    }
    if (words.size() > 2)
      problems.push_back({line, "'" + std::string(words[2]) + "' after the value is read by nothing"});
  });
  // A text with no grid rows at all is not reported here. The line is 0 because a wrong number of
  // rows belongs to no single line.
  if (gridRows > 0 && gridRows != rows)
    problems.push_back({0, std::to_string(gridRows) + " grid rows; SIZE gives " + std::to_string(rows)});
  return problems;
}

constexpr std::size_t kCompactCellParts = 7;

// The compact counterpart of keywordTextProblems. It too relies on LevelStore holding the read of
// this text, for the column count in the cell test.
std::vector<TextProblem> compactTextProblems(std::string_view text) {
  static const std::string_view kKeywords[] = {"B",  "M",  "S",  "L",  "W",  "SL", "ST", "OC", "RC",  "RG",  "R0", "R1",
                                               "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10", "R11", "R12"};
  std::vector<TextProblem> problems;
  int line = 0;
  forEachPiece(text, '\n', [&](std::string_view whole) {
    ++line;
    const std::vector<std::string_view> words = lineWords(whole);
    if (words.size() == 1 && words[0].empty()) return;
    if (words.size() == 1) {
      problems.push_back({line, "'" + std::string(words[0]) + "' is no keyword line (KEYWORD VALUE)"});
      return;
    }
    if (std::find(std::begin(kKeywords), std::end(kKeywords), words[0]) == std::end(kKeywords)) {
      problems.push_back({line, "unknown keyword '" + std::string(words[0]) + "'"});
      return;
    }
    if (words.size() > 2)
      problems.push_back({line, "'" + std::string(words[2]) + "' after the value is read by nothing"});
    // A value with a bad part ends the line here, so a cell whose numbers do not parse is not
    // reported again for its place or its code.
    if (std::string why = listProblem(words[0], words[1]); !why.empty()) {
      problems.push_back({line, why});
      return;
    }
    if (words[0] != "B") return;
    std::vector<int> parts = parseLevelIntList(words[1]);
    // The count is settled before parts[0] to parts[2] are used, which keeps those indexes in
    // range.
    if (parts.size() != kCompactCellParts) {
      problems.push_back({line, "a cell has seven numbers COLUMN/ROW/CODE/EXTRA/COLOUR/COVER/PARAM, not " +
                                    std::to_string(parts.size())});
      return;
    }
    // Columns run from 0 to cx - 1: with 11 columns, column 10 is inside and column 11 is
    // reported. Rows are held against the fixed kMaxLevelRows, not against a size from the text.
    // The code test below still runs, so one cell can give two problems.
    if (parts[0] < 0 || parts[0] >= LevelStore::cx || parts[1] < 0 || parts[1] >= kMaxLevelRows)
      problems.push_back({line, "the cell at column " + std::to_string(parts[0]) + ", row " + std::to_string(parts[1]) +
                                    " is outside the grid of " + std::to_string(LevelStore::cx) + " columns"});
    if (!Bubble::isCompactCellCode(parts[2]))
      problems.push_back({line, "cell code " + std::to_string(parts[2]) + " names no bubble"});
  });
  return problems;
}

// The problems the line-based readers take without a word; none for the other formats.
std::vector<TextProblem> textProblems(const LevelFormat& format, std::string_view text) {
  // Copied into a std::string so that the comparisons below go by the characters and not by the
  // pointer.
  const std::string name = format.name;
  if (name == "keyword") return keywordTextProblems(text);
  if (name == "compact" || name == "compact-alt") return compactTextProblems(text);
  return {};
}

// Where the JSON or XML of the text stops parsing ("line 4", "line 1, byte 150");
// empty when it parses, or when the format has no such syntax.
std::string parseErrorPlace(const LevelFormat& format, const std::string& text) {
  if (format.syntax == Syntax::Text) return {};
  if (format.syntax == Syntax::Xml) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.c_str(), text.size()) == tinyxml2::XML_SUCCESS) return {};
    return "line " + std::to_string(doc.ErrorLineNum());
  }
  const char* end = nullptr;
  // The last argument, false, lets text follow the first JSON value without an error. On failure,
  // end is set to the place where parsing stopped.
  cJSON* json = cJSON_ParseWithLengthOpts(text.c_str(), text.size(), &end, false);
  if (json) {
    // The tree was built just to learn whether the text parses. It belongs to this function and
    // must be freed here.
    cJSON_Delete(json);
    return {};
  }
  // Falls back to the end of the text when the place is unset or outside it, so the pointer
  // arithmetic below stays within the buffer.
  if (!end || end < text.c_str() || end > text.c_str() + text.size()) end = text.c_str() + text.size();
  const auto line = 1 + std::count(text.c_str(), end, '\n');
  const std::size_t lineStart = text.rfind('\n', static_cast<std::size_t>(end - text.c_str()) - (end > text.c_str()));
  const auto byte = static_cast<std::size_t>(end - text.c_str()) - (lineStart == std::string::npos ? 0 : lineStart + 1);
  return "line " + std::to_string(line) + ", byte " + std::to_string(byte + 1);
}

// The cells the store holds after a read, whatever member the format fills.
std::size_t cellCount() {
  using S = LevelStore;
  // The members can be added up because clearLevelCells emptied all of them before the read. Zeros
  // in the code grid are empty cells and are not counted.
  std::size_t cells = S::bubbleDatas.size() + S::bubbleCoinfigDatas.size() + S::cards.size();
  for (const auto& row : S::bubbles)
    cells += static_cast<std::size_t>(std::count_if(row.begin(), row.end(), [](int code) { return code != 0; }));
  return cells;
}

// Without this, a second file in one check run would be counted together with the first one's
// cells. It empties the cells and the size; other members, such as stars and palettes, keep their
// values until a reader sets them.
void clearLevelCells() {
  using S = LevelStore;
  S::bubbles.clear();
  S::bubbleExtras.clear();
  S::bubbleDatas.clear();
  S::bubbleCoinfigDatas.clear();
  S::cards.clear();
  S::cx = 0;
  S::cy = 0;
}

// A temporary writable folder for the readers that also write converted text,
// so that a check leaves nothing behind.
class ScratchFolder final {
 public:
  // Owns one folder for its lifetime: made here, removed with its contents in the destructor.
  ScratchFolder() {
    // An array and not a pointer to a literal, because mkdtemp writes the final name over the X
    // characters.
    char pattern[] = "/tmp/quillow-levels-check-XXXXXX";
    // If the folder cannot be made, path_ stays empty, and the destructor then removes nothing.
    if (mkdtemp(pattern)) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  // A copy would have the same folder removed twice, the first time while the other object still
  // uses it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Reads the text into the store from empty cells, with every line the reader
// logs (info and above) collected instead of printed; the reader's answer.
bool readLogging(const LevelFormat& format, int level, const std::string& text, std::vector<std::string>& problems) {
  // The sink holds a reference to problems, which belongs to the caller, so the previous sink has
  // to be back in place before this returns.
  engine::Log::Sink previous = engine::Log::setSink([&](engine::LogLevel logLevel, const std::string& line) {
    if (logLevel >= engine::LogLevel::Info) problems.push_back(line);
  });
  const engine::LogLevel printLevel = engine::Log::printLevel();
  // Turning printing off does not stop the collecting: the lines still go to the sink, but not to
  // the terminal.
  engine::Log::setPrintLevel(engine::LogLevel::Off);
  clearLevelCells();
  const bool parsed = format.parse(level, text);
  engine::Log::setPrintLevel(printLevel);
  // Both settings are global, and lineOfProblem comes through here many times, so each call must
  // leave them as it found them.
  engine::Log::setSink(std::move(previous));
  return parsed;
}

// Texts longer than this get no line numbers: each number costs a few reads.
constexpr std::size_t kMaxNumberedLines = 5000;

// The line of a line-based level text that a problem comes from: the first line
// whose reading, with the lines before it, logs the problem when the lines
// before it alone do not. 0 when no line is its own (a problem of the whole
// text, such as a level without grid rows). Binary search over the reads of the
// text's first lines, so a problem costs a few reads.
int lineOfProblem(const LevelFormat& format, int level, const std::string& text, const std::string& problem) {
  std::vector<std::size_t> ends;  // where each line ends, past its newline
  // An end lies just past its newline, so a prefix cut there holds whole lines.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') ends.push_back(i + 1);
  // Adds the last line when no newline closes it. An empty text gets the single end 0, so there is
  // always at least one line to search.
  if (ends.empty() || ends.back() != text.size()) ends.push_back(text.size());
  if (ends.size() > kMaxNumberedLines) return 0;
  // Every probe is a full read of the first lines and overwrites LevelStore with that partial
  // level. Zero lines means the empty text.
  auto logsIt = [&](std::size_t lines) {
    std::vector<std::string> logged;
    readLogging(format, level, text.substr(0, lines == 0 ? 0 : ends[lines - 1]), logged);
    return std::find(logged.begin(), logged.end(), problem) != logged.end();
  };
  std::size_t low = 1, high = ends.size();
  while (low < high) {
    const std::size_t mid = (low + high) / 2;
    if (logsIt(mid))
      high = mid;
    else
      low = mid + 1;
  }
  // The search ends on some line even when none is to blame, so the result is confirmed. A problem
  // that the empty text logs as well, such as a lack of grid rows, fails the second test and gives
  // 0.
  if (!logsIt(low) || logsIt(low - 1)) return 0;
  return static_cast<int>(low);
}

// Reads one file as a level and reports it; false when it does not read or reads to no cells.
bool checkFile(const std::string& name, const std::string& forcedFormat, std::ostream& out) {
  namespace fs = std::filesystem;
  out << "file: " << name << "\n";
  // Prints the two report lines and returns false, so that a failing test can leave the function
  // in one statement.
  auto problem = [&](const std::string& text) {
    out << "  problem: " << name << ": " << text << "\n";
    out << "  result: does not read\n";
    return false;
  };
  std::error_code ec;
  const fs::file_status status = fs::status(name, ec);
  if (!fs::exists(status)) return problem("no such file");
  if (fs::is_directory(status)) return problem("it is a folder, not a level file");
  std::ifstream in(name, std::ios::binary);
  if (!in) return problem("it cannot be read");
  std::ostringstream all;
  // An empty file leaves an empty string here, which checkLevelBytes then reports in its own
  // words.
  all << in.rdbuf();
  if (in.bad()) return problem("it cannot be read");
  return checkLevelBytes(all.str(), name, forcedFormat, out);
}

}  // namespace

// Writes the whole report for one level and answers true only when it reads with no problem at
// all. It changes shared state on the way: LevelStore, and the asset root, search paths and
// writable path of FileUtils. The scratch folder is gone on return, so a caller that wants to look
// up or write more must set its paths again.
bool checkLevelBytes(const std::string& bytes, const std::string& name, const std::string& forcedFormat,
                     std::ostream& out) {
  namespace fs = std::filesystem;
  // Every problem names the file and, where one line holds it, the line: "FILE:LINE: what".
  auto place = [&](int line) { return name + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": "; };
  auto problem = [&](const std::string& text) {
    out << "  problem: " << place(0) << text << "\n";
    out << "  result: does not read\n";
    return false;
  };
  if (bytes.empty()) return problem("the file is empty");

  // Only the last part of the path is passed, so a folder whose name contains "put" does not
  // decide between the compact sets.
  SniffedText sniffed = sniff(bytes, fs::path(name).filename().string());
  if (!forcedFormat.empty()) {
    // The forced name replaces the format, while the choice between plain and deciphered text
    // stays with sniff. A name that findFormat does not know ends in the message below.
    sniffed.format = findFormat(forcedFormat);
    if (!formatOfText(sniffed.text, name) && formatOfText(bytes, name)) sniffed = {sniffed.format, false, bytes};
  }
  if (!sniffed.format)
    return problem(
        "no level format: neither the text nor the text with the level key taken off starts like a "
        "keyword, compact, JSON or XML level");
  const LevelFormat& format = *sniffed.format;
  const std::optional<int> named = levelNumberOf(name);
  // A file named without a number reads as the format's first level.
  const int level = named ? *named : std::max(format.firstLevel, 1);
  out << "  format: " << format.name << " (" << format.summary << "), "
      << (sniffed.enciphered ? "enciphered" : "plain source") << "\n";
  out << "  level: " << level << (named ? "" : " (the file name holds no number)") << "\n";

  // The readers look up side files (the row-table stars) beside the level's folder.
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const fs::path folder = fs::path(name).parent_path();
  files->setAssetRoot("");
  // For "x/levels/level5.data" the paths are "x" and "x/levels", so the row-table reader finds
  // "x/KingdomScore/level_5.txt".
  files->setSearchPaths({folder.parent_path().string(), folder.string()});
  ScratchFolder scratch;
  files->setWritablePath(scratch.path());

  std::vector<std::string> logged;
  // The one full read of this text. The grid, the cell count and textProblems all use the store it
  // leaves, so they must come before lineOfProblem, which replaces that store with partial reads.
  const bool parsed = readLogging(format, level, sniffed.text, logged);
  const std::string formatName = format.name;
  // A plist level holds settings and no cells, so neither the grid lines nor the test for zero
  // cells applies to it.
  const bool settingsOnly = formatName == "plist";
  const std::string errorPlace = parseErrorPlace(format, sniffed.text);
  // The reader's answer alone is not enough: the text must also parse as JSON or XML to its
  // format's syntax.
  const bool reads = parsed && errorPlace.empty();
  const std::size_t cells = cellCount();
  if (reads && !settingsOnly) {
    if (formatName != "card") out << "  grid: " << LevelStore::cx << " x " << LevelStore::cy << "\n";
    out << "  cells: " << cells << "\n";
  }
  std::vector<TextProblem> problems;
  if (!errorPlace.empty()) problems.push_back({0, "the text stops parsing at " + errorPlace});
  // Needs a number from the file name and a format with a range. "topic_900.data" read as keyword
  // is reported, since 900 is above 850; a file without a number is not.
  if (named && format.firstLevel > 0 && (*named < format.firstLevel || *named > format.lastLevel))
    problems.push_back({0, "level " + std::to_string(*named) + " is outside the " + formatName + " levels (" +
                               levelRange(format) + "): the game never reads this file for it"});
  if (reads) {
    const std::vector<TextProblem> silent = textProblems(format, sniffed.text);
    problems.insert(problems.end(), silent.begin(), silent.end());
  }
  for (const std::string& p : logged) {
    // The parse error is said once, with its line, in the designer's words.
    if (!errorPlace.empty() && p.find("does not parse") != std::string::npos) continue;
    // Line numbers are worked out for the line-based formats alone, because a cut-off JSON or XML
    // text would fail for being cut off.
    const int line = format.syntax == Syntax::Text ? lineOfProblem(format, level, sniffed.text, p) : 0;
    problems.push_back({line, p});
  }
  // Some readers refuse a text without a word; the report still says why it does not read.
  if (!parsed && logged.empty()) problems.push_back({0, "the " + formatName + " reader refuses the text"});
  std::stable_sort(problems.begin(), problems.end(),
                   [](const TextProblem& a, const TextProblem& b) { return a.line < b.line; });
  for (const TextProblem& p : problems) out << "  problem: " << place(p.line) << p.what << "\n";
  if (!reads) {
    out << "  result: does not read\n";
    return false;
  }
  if (!settingsOnly && cells == 0) {
    out << "  result: reads to no cells\n";
    return false;
  }
  // A level that reads but has problems also answers false, which gives the check command its
  // failing exit status.
  if (!problems.empty()) {
    out << "  result: reads, with the problems above\n";
    return false;
  }
  out << "  result: reads\n";
  return true;
}

namespace {

std::string formatNames() {
  std::string names;
  for (const LevelFormat& format : kFormats) names += std::string(names.empty() ? "" : ", ") + format.name;
  return names;
}

void listFormats(std::ostream& out) {
  for (const LevelFormat& format : kFormats) {
    // Level 0 puts one '0' into the name, and the last '0' becomes N: "holiday/topic_0.data" shows
    // as "holiday/topic_N.data". A suffix that itself held a '0' would be changed instead of the
    // number.
    std::string pattern = format.fileName(0);
    pattern.replace(pattern.rfind('0'), 1, "N");
    out << format.name << "  " << format.summary << "  (" << pattern << ")"
        << (format.convertedFolder ? "  converts" : "") << "\n";
  }
}

}  // namespace

// Usage is settled first, from the command line down to the format and level, before any folder is
// looked at. check works on file paths and returns before the asset folder matters; read and
// convert share the rest.
int runLevelsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string assets = QUILLOW_DEFAULT_ASSETS;
  std::string data = kDefaultDataFolder;
  CLI::App app{
      "The level pipeline's tool: reads levels of every format, checks level files\n"
      "for a designer, and converts the older formats into compact text.\n",
      "quillow-levels"};
  app.require_subcommand(1);
  // Lets --assets and --data also be given after the subcommand, as in "read xml 2001 --assets
  // DIR".
  app.fallthrough();
  app.add_option("--assets", assets, "where level files are looked up (default: the built sample assets)")
      ->type_name("DIR");
  app.add_option("--data", data, "where converted text is written (default: ./data)")->type_name("DIR");
  std::string formatName, levelText, checkFormat;
  std::vector<std::string> checked;
  CLI::App* read = app.add_subcommand("read", "read a level file of the asset folder and print the level store");
  CLI::App* convert = app.add_subcommand("convert", "convert an older level file into compact text in the data folder");
  for (CLI::App* sub : {read, convert}) {
    // Both subcommands bind the same variables. That works because exactly one subcommand is
    // required, so at most one of them fills them.
    sub->add_option("FORMAT", formatName, "the level format (see 'formats')")->required();
    // Taken as text so that parseLevelNumber decides what a number is and the message can quote
    // what was typed.
    sub->add_option("LEVEL", levelText, "the level number")->required();
  }
  CLI::App* formats = app.add_subcommand("formats", "list the formats and their file names");
  CLI::App* check =
      app.add_subcommand("check",
                         "read level files of any format, plain sources or enciphered, and report each one:\n"
                         "format, level, grid size, cell count and every problem, each as\n"
                         "'problem: FILE:LINE: what'; exit 1 when a file has a problem, does not read or\n"
                         "reads to no cells");
  check->add_option("FILE", checked, "level files")->required();
  check->add_option("--format", checkFormat, "read every file in this format instead of telling it from the text")
      ->type_name("FORMAT");
  // A value here means the run is over and is its exit status; otherwise the bound variables are
  // filled and the command can run.
  if (const auto status = quillow::cli::parse(app, args, out, err)) return *status;

  if (formats->parsed()) {
    listFormats(out);
    return kExitDone;
  }
  if (check->parsed()) {
    // Tested once before the loop, so a mistyped format is a usage error and not a problem
    // repeated for every file.
    if (!checkFormat.empty() && !findFormat(checkFormat))
      return quillow::cli::usageError(err, app,
                                      "unknown format '" + checkFormat + "'; the formats are " + formatNames());
    bool allRead = true;
    // checkFile stands to the left of && so that it runs for every file; the other way round, the
    // first failure would skip the rest.
    for (const std::string& file : checked) allRead = checkFile(file, checkFormat, out) && allRead;
    return allRead ? kExitDone : kExitFailed;
  }
  const LevelFormat* format = findFormat(formatName);
  int level = 0;
  if (!format)
    return quillow::cli::usageError(err, app, "unknown format '" + formatName + "'; the formats are " + formatNames());
  if (!parseLevelNumber(levelText, level))
    return quillow::cli::usageError(err, app, "'" + levelText + "' is no level number");
  const bool converting = convert->parsed();
  if (converting && !format->convertedFolder)
    return quillow::cli::usageError(
        err, app, std::string(format->name) + " levels are not converted; 'row-table' and 'grid-xml' are");
  (void)read;
  std::error_code ec;
  // The error code form does not throw, so a path that cannot be examined is reported as an
  // ordinary failure.
  if (!std::filesystem::is_directory(assets, ec))
    return quillow::cli::fail(
        err, app,
        "the asset folder " + assets + (std::filesystem::exists(assets, ec) ? " is not a folder" : " does not exist"));
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setAssetRoot("");
  files->setSearchPaths({assets});
  // Only the formats that convert write anything; the others leave no data folder behind.
  if (format->convertedFolder) files->setWritablePath(data);
  return readLevel(*format, level, converting, out, err);
}
