// Splitting of stored lists and level lines at any of several separator characters.
#pragma once

#include <string>
#include <vector>

// Every character of `separators` cuts the text; empty pieces are kept unless skipEmpty.
// The empty text gives one empty piece (none with skipEmpty).
std::vector<std::string> splitString(const std::string& text, const std::string& separators, bool skipEmpty);
