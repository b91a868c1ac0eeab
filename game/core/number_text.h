// Whole-text decimal numbers in the game's data files (level attributes,
// layout properties): the text must be a number from end to end.
#pragma once

#include <optional>
#include <string_view>

// The number the whole text spells: blanks around it and one leading '+' are
// allowed, as hand-written files have them; nothing for any other text.
std::optional<double> parseWholeNumber(std::string_view text);
// That number, or `fallback` with one log line naming `what` and the text.
double wholeNumberOr(std::string_view text, double fallback, const char* what);
