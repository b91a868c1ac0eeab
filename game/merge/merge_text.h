// Reading of the decimal fields of the merge game's stored lists.
#pragma once

#include <string>

// The value of the field's leading digits (after an optional sign), held to
// the int range; 0 when it starts with no digit.
int readLeadingInt(const std::string& field);
