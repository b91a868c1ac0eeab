// Reads every include of engine/, platform/ and game/ and prints each one the
// include table of docs/architecture.md does not allow, with its file, line and
// rule. Exits 1 when any include breaks a rule, 2 when the table cannot be read.
//   include_directions_check SOURCE_DIR
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tests/layering/include_rules.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: include_directions_check SOURCE_DIR\n";
    return 2;
  }
  const fs::path root = argv[1];
  std::ifstream document(root / "docs" / "architecture.md");
  std::vector<quillow::layering::IncludeRule> rules;
  std::string error;
  if (!document || !quillow::layering::readIncludeRules(document, rules, error)) {
    std::cerr << "docs/architecture.md: " << (document ? error : "cannot be read") << "\n";
    return 2;
  }
  std::vector<std::string> files;
  for (const char* top : {"engine", "platform", "game"}) {
    std::error_code walkError;
    for (fs::recursive_directory_iterator it(root / top, walkError), end; !walkError && it != end;
         it.increment(walkError)) {
      const fs::path& p = it->path();
      if (it->is_regular_file() && (p.extension() == ".h" || p.extension() == ".cpp"))
        files.push_back(fs::relative(p, root).generic_string());
    }
    if (walkError) {
      std::cerr << top << ": " << walkError.message() << "\n";
      return 2;
    }
  }
  std::sort(files.begin(), files.end());
  int broken = 0;
  for (const std::string& file : files) {
    std::ifstream source(root / file);
    for (const auto& b : quillow::layering::checkIncludes(rules, file, source)) {
      std::cout << b.file << ":" << b.line << ": #include \"" << b.include << "\" breaks the rule " << b.rule << "\n";
      ++broken;
    }
  }
  return broken == 0 ? 0 : 1;
}
