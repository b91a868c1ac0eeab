/*
 * Holds every language's texts in one static table and picks the column by the language setting at
 * each lookup. loadLanguageTable must run first, since until then every lookup gives an empty
 * text. The font and line-breaking rules read the same setting, so a text fetched for another
 * language is still treated by the rules of the current one.
 */
#include "game/core/localized_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "engine/system/log.h"
#include "engine/system/utf8.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/text_table.h"

namespace {

constexpr const char* kLanguageKey = "painter_index";
constexpr const char* kLanguageTableFile = "ocean/painter.csv";
constexpr const char* kWesternFont = "minus/metadataall_west.ttf";

// Languages that write words without spaces; they break lines by code points.
constexpr std::array<int, 10> kLanguagesWithoutSpaces = {4, 5, 7, 8, 9, 11, 15, 16, 18, 28};
// Languages with a font of their own, "minus/metadata<N>.ttf".
constexpr std::array<int, 11> kLanguagesWithOwnFont = {4, 5, 7, 8, 9, 11, 15, 16, 18, 28, 29};
// Position in the settings' language list of languages 1..29 (language 0 is first).
constexpr std::array<int, 29> kLanguageListPositions = {2,  1,  4,  3,  5,  6,  7,  8,  9,  10, 24, 22, 12, 20, 27,
                                                        21, 13, 23, 26, 16, 11, 14, 25, 17, 18, 15, 19, 28, 29};

// Indexed by text id, then language. Cells the file does not supply stay empty.
std::array<std::array<std::string, kLanguageCount>, kLanguageTableRows> anLangStrings;

bool contains(const auto& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

bool isSpace(char c) { return c == ' '; }

// The first count % lines lines take one extra code point: 7 over 3 lines gives 3, 2 and 2.
// `lines` must not be 0, because it divides; breakIntoLines ensures that.
std::string breakByCodePoints(const std::string& text, std::size_t lines) {
  const std::optional<std::u32string> codePoints = engine::utf8ToCodePoints(text);
  if (!codePoints) {
    ENGINE_LOG_WARN("text: cannot break a text that is not UTF-8");
    return {};
  }
  const std::size_t count = codePoints->size();
  const std::size_t perLine = count / lines;
  const std::size_t longLines = count % lines;
  std::u32string out;
  std::size_t taken = 0;
  // Stopping once the text is used up avoids trailing empty lines: 2 code points over 3 lines give
  // only 2 lines.
  for (std::size_t line = 0; line < lines && taken < count; ++line) {
    if (taken > 0) out.push_back(U'\n');
    const std::size_t size = perLine + (line < longLines ? 1 : 0);
    out.append(*codePoints, taken, size);
    taken += size;
  }
  return engine::codePointsToUtf8(out).value_or(std::string());
}

// Scanning bytes is enough, because a space byte never occurs inside a multi-byte UTF-8 character.
// "one two three four five" over 2 lines puts three words on the first and two on the second; the
// space after "three" stays before the line feed.
std::string breakByWords(const std::string& text, std::size_t lines) {
  // A word starts at each non-space after a space, once a non-space was seen:
  // leading spaces belong to the first word, and each word keeps its trailing spaces.
  std::vector<std::size_t> starts;
  bool seenWord = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == 0)
      starts.push_back(0);
    else if (seenWord && !isSpace(text[i]) && isSpace(text[i - 1]))
      starts.push_back(i);
    if (!isSpace(text[i])) seenWord = true;
  }
  const std::size_t count = starts.size();
  const std::size_t perLine = count / lines;
  const std::size_t longLines = count % lines;
  std::string out;
  std::size_t word = 0;
  for (std::size_t line = 0; line < lines && word < count; ++line) {
    if (word > 0) out.push_back('\n');
    const std::size_t end = word + perLine + (line < longLines ? 1 : 0);
    const std::size_t from = starts[word];
    // After the last word there is no next start, so the line runs to the end of the text.
    const std::size_t to = end < count ? starts[end] : text.size();
    out.append(text, from, to - from);
    word = end;
  }
  return out;
}

}  // namespace

void loadLanguageTable() {
  // Clearing first keeps texts of an earlier load from showing through where the new file has no
  // cell.
  for (auto& row : anLangStrings) row.fill(std::string());
  const std::string table = readTextTableFile(kLanguageTableFile);
  if (table.empty()) ENGINE_LOG_WARN("text: %s is missing or empty", kLanguageTableFile);
  std::size_t dropped = 0;
  parseTextTable(
      table,
      [&](std::size_t row, std::size_t cell, std::string&& text) {
        // Cells outside the array are counted rather than stored, and reported in a single warning
        // after parsing.
        if (row < anLangStrings.size() && cell < anLangStrings[row].size())
          anLangStrings[row][cell] = std::move(text);
        else
          ++dropped;
      },
      [](std::size_t) {});
  if (dropped > 0) ENGINE_LOG_WARN("text: %zu cells of %s lie outside the table", dropped, kLanguageTableFile);
  decipherNameTable();
}

int getLanguage() { return getIntSetting(kLanguageKey, 0); }

// No reload is needed after this: the table already holds all columns, and the next lookup reads
// the new setting.
void setLanguage(int language) { setIntSetting(kLanguageKey, language); }

std::string getStringById(int id) { return getStringByIdInLanguage(id, getLanguage()); }

std::string getStringByIdInLanguage(int id, int language) {
  // The language is checked too, so an out-of-range stored setting gives empty texts instead of an
  // index past the row.
  if (id < 0 || id >= kLanguageTableRows || language < 0 || language >= kLanguageCount) return {};
  return anLangStrings[static_cast<std::size_t>(id)][static_cast<std::size_t>(language)];
}

bool isPlainAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // A line feed is 10 and fails this test, so a text already broken into lines does not count as
    // plain ASCII.
    return byte >= 32 && byte <= 126;
  });
}

bool languageUsesSpaces() { return !contains(kLanguagesWithoutSpaces, getLanguage()); }

std::string fontFileForText(const std::string& text) {
  const int language = getLanguage();
  // In language 5, "Hello" takes the western font, while the same text with a line feed in it
  // takes "minus/metadata5.ttf".
  if (isPlainAscii(text) || !contains(kLanguagesWithOwnFont, language)) return kWesternFont;
  char font[32];
  std::snprintf(font, sizeof font, "minus/metadata%d.ttf", language);
  return font;
}

std::string breakIntoLines(const std::string& text, int lines) {
  if (lines < 1) return text;
  const auto count = static_cast<std::size_t>(lines);
  return languageUsesSpaces() ? breakByWords(text, count) : breakByCodePoints(text, count);
}

int getLanguageListPosition() {
  const int language = getLanguage();
  if (language < 1 || language >= kLanguageCount) return 0;
  // The array starts at language 1, hence the - 1: language 1 gives 2 and language 11 gives 24. No
  // entry is 0, so 0 stays reserved for language 0 and unknown values.
  return kLanguageListPositions[static_cast<std::size_t>(language - 1)];
}
