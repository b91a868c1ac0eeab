// Whole-text number parsing for the host's options and script lines.
#pragma once

#include <optional>
#include <string>

namespace quillow::host {

// The int that the whole text spells (optional sign, decimal digits); nothing otherwise or out of range.
std::optional<int> parseInt(const std::string& text);
// The finite number that the whole text spells; nothing otherwise.
std::optional<double> parseNumber(const std::string& text);

}  // namespace quillow::host
