// Localised text: the language table (620 text ids × 30 languages, read once at
// start-up from "ocean/painter.csv"), the player's language setting, and the
// language rules for fonts and line breaking. The table is process-wide static data.
#pragma once

#include <string>

inline constexpr int kLanguageCount = 30;
inline constexpr int kLanguageTableRows = 620;

// Reads the language table (replacing what an earlier call read) and then
// deciphers the name table, which happens once per process whatever the calls.
void loadLanguageTable();

// The language column 0..29 stored in "painter_index" (default 0).
int getLanguage();
void setLanguage(int language);

// The text of an id in the current language or in a given one. An id outside
// 0..619 or a language outside 0..29 gives the empty text.
std::string getStringById(int id);
std::string getStringByIdInLanguage(int id, int language);

// Every byte lies in 32..126 (true for the empty text).
bool isPlainAscii(const std::string& text);
// False for the languages written without spaces between words.
bool languageUsesSpaces();
// The font file for a text in the current language: plain ASCII always takes
// the western font, other texts the font of their language when it has one.
std::string fontFileForText(const std::string& text);

// The text with LF put in so that it has `lines` lines: split by code points
// for languages without spaces, by words otherwise. Invalid UTF-8 in a
// language without spaces gives the empty text; fewer than 1 line leaves the text unchanged.
std::string breakIntoLines(const std::string& text, int lines);

// The place of the current language in the settings' language list (0 for language 0 and unknown values).
int getLanguageListPosition();
