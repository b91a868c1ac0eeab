/*
 * Turns the marked table of a document into prefix rules and holds the quoted includes of a source
 * file against them, line by line as plain text. The rules have to be read first; a check then
 * settles on one rule for the file's path and compares its includes with that rule alone. The
 * chosen rule is a pointer into the caller's vector, so the vector must stay alive and unchanged
 * while it is in use.
 */
#include "tests/layering/include_rules.h"

#include <cstddef>

namespace quillow::layering {
namespace {

constexpr std::string_view kBegin = "<!-- include rules -->";
constexpr std::string_view kEnd = "<!-- end include rules -->";

// The `backticked` words of one table cell.
std::vector<std::string> prefixesIn(std::string_view cell) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while ((at = cell.find('`', at)) != std::string_view::npos) {
    const std::size_t end = cell.find('`', at + 1);
    if (end == std::string_view::npos) break;
    // An empty pair of backticks is dropped, since an empty prefix would match every path.
    if (end > at + 1) out.emplace_back(cell.substr(at + 1, end - at - 1));
    at = end + 1;
  }
  return out;
}

// The cells are views into the row, so the row's text must outlive them. Text before the first bar
// or after the last one belongs to no cell.
std::vector<std::string_view> cellsOf(std::string_view row) {
  std::vector<std::string_view> cells;
  std::size_t start = row.find('|');
  while (start != std::string_view::npos) {
    const std::size_t end = row.find('|', start + 1);
    if (end == std::string_view::npos) break;
    cells.push_back(row.substr(start + 1, end - start - 1));
    // The bar that closes one cell opens the next: "| a | b |" gives " a " and " b ".
    start = end;
  }
  return cells;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The quoted name of an include line; empty for any other line.
std::string quotedInclude(std::string_view line) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string_view::npos || line[at] != '#') return {};
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string_view::npos || !startsWith(line.substr(at), "include")) return {};
  // 7 is the length of "include". The next character other than a blank must be the quote, which
  // also turns away longer words that begin the same way.
  at = line.find_first_not_of(" \t", at + 7);
  if (at == std::string_view::npos || line[at] != '"') return {};
  const std::size_t end = line.find('"', at + 1);
  if (end == std::string_view::npos) return {};
  return std::string(line.substr(at + 1, end - at - 1));
}

}  // namespace

bool readIncludeRules(std::istream& document, std::vector<IncludeRule>& rules, std::string& error) {
  rules.clear();
  bool inTable = false;
  bool closed = false;
  std::string line;
  while (std::getline(document, line)) {
    if (line.find(kBegin) != std::string::npos) {
      inTable = true;
      continue;
    }
    if (line.find(kEnd) != std::string::npos) {
      // An end marker that comes before any begin marker leaves this false, so the read fails.
      closed = inTable;
      break;
    }
    if (!inTable) continue;
    const std::vector<std::string_view> cells = cellsOf(line);
    if (cells.size() < 2) continue;
    // The prefixes are copied out as strings here, before the next getline overwrites the line
    // that the cells look into.
    IncludeRule rule{prefixesIn(cells[0]), prefixesIn(cells[1]), line};
    if (rule.files.empty()) continue;
    rules.push_back(std::move(rule));
  }
  if (!closed) {
    error = "the document has no table between \"" + std::string(kBegin) + "\" and \"" + std::string(kEnd) + "\"";
    return false;
  }
  if (rules.empty()) {
    error = "the include table holds no rule";
    return false;
  }
  return true;
}

const IncludeRule* ruleFor(const std::vector<IncludeRule>& rules, std::string_view path) {
  const IncludeRule* best = nullptr;
  // For "game/board/board_rules.cpp", the prefixes "game/" (5), "game/board/" (11) and
  // "game/board/board_rules" (22) all match, and 22 wins. Between equal lengths the earlier row
  // stays.
  std::size_t bestLength = 0;
  for (const IncludeRule& rule : rules)
    for (const std::string& prefix : rule.files)
      if (startsWith(path, prefix) && (best == nullptr || prefix.size() > bestLength)) {
        best = &rule;
        bestLength = prefix.size();
      }
  return best;
}

std::vector<BrokenRule> checkIncludes(const std::vector<IncludeRule>& rules, const std::string& path,
                                      std::istream& source) {
  std::vector<BrokenRule> broken;
  const IncludeRule* rule = ruleFor(rules, path);
  std::string line;
  for (int number = 1; std::getline(source, line); ++number) {
    const std::string include = quotedInclude(line);
    if (include.empty()) continue;
    if (rule == nullptr) {
      broken.push_back({path, number, include, "no row of the include table covers this file"});
      // One entry stands for the whole file, as every further include would repeat the same
      // reason.
      break;
    }
    bool allowed = false;
    // A rule with an empty allowed list lets no quoted include through.
    for (const std::string& prefix : rule->allowed) allowed = allowed || startsWith(include, prefix);
    if (!allowed) broken.push_back({path, number, include, rule->row});
  }
  return broken;
}

}  // namespace quillow::layering
