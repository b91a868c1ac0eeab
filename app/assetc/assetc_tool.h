// quillow-assetc: turns the plain asset sources into the files the game reads.
// Level files get the level key applied by position, text tables get the mask
// byte (behind a UTF-8 byte-order mark), everything else is copied. It also
// writes the shifted name table as a C++ source.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quillow::assetc {

// Runs one command; `args` are the words after the program name. Returns 0 when
// done, 1 when a file or folder could not be read or written (one line on `err`
// naming it), 2 for a bad command line.
int runAssetc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quillow::assetc
