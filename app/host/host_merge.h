// The merge game for the host's journal: opening the merge scene on the
// running scene, and its board as a text picture, one line per row of cells.
// Scripts print it with `merge board` and pin it with `expect merge board`.
#pragma once

#include <string>
#include <vector>

namespace quillow::host {

// Adds a merge scene to the running scene as the home icon does, after asking
// the merge clock as the icon does; "" when done, else why not (no running
// scene, a merge scene already open, the event not running).
std::string openMergeScene();
// The running merge board's header and rows; empty when no merge scene is open.
std::vector<std::string> mergeBoardLines();
// "" when the running merge board has exactly these rows; else what differs.
// No merge scene is an error of the script line, said in `noBoard`.
std::string mergeBoardDifference(const std::vector<std::string>& rows, bool& noBoard);
// The cell codes, for --help.
const char* mergeBoardLegend();

}  // namespace quillow::host
