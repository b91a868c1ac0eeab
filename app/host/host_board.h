// The play board as a text picture for the host's journal: one line per grid
// row, odd rows shifted by half a cell, each cell a short code for its kind,
// colour and attachments. Scripts print it with `board` and pin it with
// `expect board` followed by the rows.
#pragma once

#include <string>
#include <vector>

class BoardState;
class LayerEditorBoard;
class LayerGameplay;
struct GridView;

namespace quillow::host {

// "board C columns, R rows, start line S, mode M".
std::string boardHeader(const BoardState& board);
// One line per stored row, from the top, each starting with '|'.
std::vector<std::string> boardPicture(const BoardState& board);
// The same for any grid: the play board's or the level editor's.
std::vector<std::string> gridPicture(const GridView& board);
// The cell codes, for --help.
const char* boardLegend();
// The board of the running scene: the play scene's play layer or the editor
// scene's board; null when the running scene is neither or built none.
LayerGameplay* runningPlayBoard();
LayerEditorBoard* runningEditorBoard();
// The running play board's header and picture, else the level editor's, or one line saying there is none.
std::vector<std::string> runningBoardLines();
// Empty when the running board's (or editor board's) picture has exactly these rows; else what differs.
std::string boardDifference(const std::vector<std::string>& rows);

}  // namespace quillow::host
