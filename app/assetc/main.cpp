// quillow-assetc: see assetc_tool.h.
#include <iostream>
#include <string>
#include <vector>

#include "app/assetc/assetc_tool.h"

int main(int argc, char** argv) {
  // Needs argc of at least 1: the range starts past argv[0], the program name.
  const std::vector<std::string> args(argv + 1, argv + argc);
  return quillow::assetc::runAssetc(args, std::cout, std::cerr);
}
