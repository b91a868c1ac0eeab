// quillow-host: plays the Java shell around the game library, headless.
#include <iostream>
#include <string>
#include <vector>

#include "app/host/host.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return quillow::host::hostMain(args, std::cout, std::cerr);
}
