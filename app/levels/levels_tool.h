// quillow-levels, the level pipeline's command line: reads a level of any format
// into the level store and prints what the store then holds, checks level files
// for a designer (format, grid, cells and every problem the readers log), or
// converts a file of an older format into compact level text inside the
// writable data folder. Plain functions over the store; the tool owns nothing
// beyond one call.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Runs one command; `args` are the words after the program name. Returns the exit
// status: 0 done; 1 a level file missing, no level of its format, converted text
// not written, or a checked file that has a problem, does not read or reads to no cells; 2 a bad
// command line.
int runLevelsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The checker's report of one level file's bytes (`name` names it and gives its
// level number and set): its format, grid, cell count and every problem, the
// readers' own and what they take without a word (stray tokens, short or long
// rows, unknown codes, cells outside the grid, a level number outside the
// format's range), each as "problem: FILE:LINE: what". `forcedFormat` empty: the
// format is told from the text. False when the bytes have a problem, do not
// read or read to no cells.
bool checkLevelBytes(const std::string& bytes, const std::string& name, const std::string& forcedFormat,
                     std::ostream& out);

// What the level store holds, one item per line; empty members are left out.
std::string describeLevelStore();
