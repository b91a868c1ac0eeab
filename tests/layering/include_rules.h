// The include directions of the library as a table of rules, and the check of
// one source file's includes against it. The table is read from the architecture
// document, so the rules a reader sees there are the rules the build enforces.
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace quillow::layering {

// Files whose path starts with one of `files` may include only paths starting
// with one of `allowed`. A file takes the rule with the longest matching prefix.
struct IncludeRule {
  std::vector<std::string> files;
  std::vector<std::string> allowed;
  // The row as the document writes it, for the report.
  std::string row;
};

// One include against the table.
struct BrokenRule {
  std::string file;
  int line = 0;
  std::string include;
  std::string rule;
};

// The rows of the table between the lines "<!-- include rules -->" and
// "<!-- end include rules -->": `| files | may include | ... |`, each cell a
// list of `backticked` path prefixes. A row whose cells hold no prefix (the
// header, the rule line) is skipped. False, with the reason, when the markers
// are missing or no rule was read.
bool readIncludeRules(std::istream& document, std::vector<IncludeRule>& rules, std::string& error);

// The rule that covers the path; null when none does.
const IncludeRule* ruleFor(const std::vector<IncludeRule>& rules, std::string_view path);

// Every quoted include of the source (`#include "x/y.h"`, spaces allowed) that its
// rule does not allow; a file no rule covers breaks on its first include. Angle
// includes name system and dependency headers and are not checked.
std::vector<BrokenRule> checkIncludes(const std::vector<IncludeRule>& rules, const std::string& path,
                                      std::istream& source);

}  // namespace quillow::layering
