// quillow-levels: see levels_tool.h.
#include <iostream>
#include <string>
#include <vector>

#include "app/levels/levels_tool.h"

// Drops argv[0], so the tool sees only the words after the program name.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return runLevelsTool(args, std::cout, std::cerr);
}
