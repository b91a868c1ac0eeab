/*
 * Turns the running scene's board into lines of text and compares such rows with the ones a script
 * expects. The scene is looked up through the Director on each call, first as the play scene and
 * then as the level editor, so no board is kept between calls. Both boards go through one grid
 * drawing built from fixed-width cell codes. Header, beam and shooter lines are added for printing
 * only and take no part in the comparison.
 */
#include "app/host/host_board.h"

#include <cstdio>

#include "engine/core/director.h"
#include "game/board/layer_gameplay.h"
#include "game/editor/layer_editor_board.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/countdown_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/toggle_bubble.h"
#include "game/home/item_star_meter.h"
#include "game/play/node_shots_counter.h"
#include "game/play/scene_game.h"
#include "game/play/scene_level_editor.h"

namespace quillow::host {

namespace {

// Letters of colours 1 to 9 (9 is the crown); '?' for any other colour.
char colourLetter(BubbleColors colour) {
  // The leading blank fills index 0, so a colour's number is its index: 1 gives 'r' and 9 gives
  // 'w'.
  static constexpr char kLetters[] = " rygbpkocw";
  const auto value = static_cast<int>(colour);
  if (value < 0) return '?';
  // sizeof counts the closing zero byte, so 11 - 1 leaves indexes 0 to 9, and a value of 10 gives
  // '?'.
  return value < static_cast<int>(sizeof kLetters) - 1 ? kLetters[value] : '?';
}

bool hasAnyAttachment(const Bubble& bubble) {
  for (const std::uint8_t flag : bubble.attachments)
    if (flag != 0) return true;
  return false;
}

// Four characters: the kind (blank for a normal bubble, a dot for an empty
// cell, else its number), the colour letter, and '*' when it carries an attachment.
std::string cellCode(const Bubble* bubble) {
  // A cell without a bubble still takes four characters, so the cells after it stay in their
  // columns.
  if (bubble == nullptr) return "  ? ";
  char code[8];
  const char mark = hasAnyAttachment(*bubble) ? '*' : ' ';
  // The two plain kinds are told by number, and a countdown comes before the general case because
  // its digit replaces the colour. With count 5 and an attachment, a countdown of kind 12 gives
  // "125*". The remainder by 100 holds the kind to two digits, so kind 112 would read as 12.
  if (bubble->kind == static_cast<int>(BubbleTypes::Empty))
    std::snprintf(code, sizeof code, "  .%c", mark);
  else if (bubble->kind == static_cast<int>(BubbleTypes::Normal))
    std::snprintf(code, sizeof code, "  %c%c", colourLetter(bubble->color()), mark);
  else if (const auto* countdown = dynamic_cast<const CountdownBubble*>(bubble))
    std::snprintf(code, sizeof code, "%02d%c%c", bubble->kind % 100,
                  countdown->count >= 0 && countdown->count <= 9 ? static_cast<char>('0' + countdown->count) : '?',
                  mark);
  else
    std::snprintf(code, sizeof code, "%02d%c%c", bubble->kind % 100,
                  bubble->color() == BubbleColors::None ? ' ' : colourLetter(bubble->color()), mark);
  return code;
}

}  // namespace

std::string boardHeader(const BoardState& board) {
  return "board " + std::to_string(board.columnCount) + " columns, " + std::to_string(board.rowCount) +
         " rows, start line " + std::to_string(board.startLine) + ", mode " + std::to_string(board.levelMode);
}

std::vector<std::string> boardPicture(const BoardState& board) { return gridPicture(board.gridView()); }

std::vector<std::string> gridPicture(const GridView& board) {
  std::vector<std::string> lines;
  for (int row = 0; row < board.rowCount; ++row) {
    const bool odd = (row & 1) != 0;
    std::string line = odd ? "|  " : "|";
    const int cells = odd ? board.columnCount - 1 : board.columnCount;
    for (int column = 0; column < cells; ++column) line += cellCode(board.bubbleAt(PlateIdx{column, row}));
    while (line.size() > 1 && line.back() == ' ') line.pop_back();
    // Blanks at the end are gone by now, though the opening '|' stays: a red normal bubble and an
    // empty cell make "|  r   . ", stored as "|  r   .". Expected rows must end the same way to
    // match.
    lines.push_back(line);
  }
  return lines;
}

// The shooter queue as cell codes (an invisible bubble in brackets), the shots left and the score.
std::string shooterLine(const LayerGameplay& layer) {
  std::string line = "shooter";
  for (const engine::RefPtr<Bubble>& bubble : layer.shooterBubbles) {
    std::string code = cellCode(bubble.get());
    while (!code.empty() && code.front() == ' ') code.erase(code.begin());
    while (!code.empty() && code.back() == ' ') code.pop_back();
    // Trimming strips only the outer blanks, so a plain red bubble shows as "r", or "(r)" when
    // hidden, while the inner blank of a code such as "12 *" stays.
    line += bubble->isVisible() ? " " + code : " (" + code + ")";
  }
  // The score is a static of ItemStarMeter, not part of the layer; a layer without a counter reads
  // as 0 shots.
  line += ", " + std::to_string(layer.shotsCounter ? layer.shotsCounter->shotsLeft : 0) + " shots left, score " +
          std::to_string(ItemStarMeter::score);
  return line;
}

// One line per beam emitter: its cell, direction, whether it shines and the cells its beam reaches.
static std::vector<std::string> beamLines(const BoardState& board) {
  std::vector<std::string> lines;
  // Odd rows are scanned over their outer slot too; the cast gives null for a missing bubble or
  // one of another type, and those are skipped.
  for (int row = 0; row < board.rowCount; ++row)
    for (int column = 0; column < board.columnCount; ++column)
      if (const auto* emitter = dynamic_cast<const ToggleBubble*>(board.bubbleAt(PlateIdx{column, row})))
        lines.push_back("beam at (" + std::to_string(column) + ", " + std::to_string(row) + ") angle " +
                        std::to_string(emitter->angle) + (emitter->on ? " on, " : " off, ") +
                        std::to_string(emitter->beamLength) + " cells");
  return lines;
}

// The editor board: its header, its rows, the cursor cell and the brush's code, the shots, score and turn ends.
std::vector<std::string> editorBoardLines(const LayerEditorBoard& editor) {
  std::vector<std::string> lines{"editor board " + std::to_string(editor.columnCount) + " columns, " +
                                 std::to_string(editor.rowCount) + " rows, start line " +
                                 std::to_string(editor.startLine) + ", mode " + std::to_string(editor.levelMode)};
  for (std::string& row : gridPicture(editor.gridView())) lines.push_back(std::move(row));
  lines.push_back("cursor (" + std::to_string(editor.cursorCell.column) + ", " + std::to_string(editor.cursorCell.row) +
                  "), brush " +
                  (editor.brush.code == -2 ? std::string("none") : "code " + std::to_string(editor.brush.code)));
  lines.push_back(std::to_string(editor.shotsCounter ? editor.shotsCounter->shotsLeft : 0) + " shots left, score " +
                  std::to_string(ItemStarMeter::score) + ", turn ends " + std::to_string(editor.turnEndCount));
  return lines;
}

LayerGameplay* runningPlayBoard() {
  // The cast of a null scene is null too, so the caller gets null when no scene runs. The returned
  // pointer does not own the layer, so fetch it again after a scene change.
  auto* scene = dynamic_cast<SceneGame*>(engine::Director::getInstance()->getRunningScene());
  return scene != nullptr ? scene->gameplay.get() : nullptr;
}

LayerEditorBoard* runningEditorBoard() {
  auto* scene = dynamic_cast<SceneLevelEditor*>(engine::Director::getInstance()->getRunningScene());
  return scene != nullptr ? scene->board.get() : nullptr;
}

std::vector<std::string> runningBoardLines() {
  const LayerGameplay* layer = runningPlayBoard();
  if (layer == nullptr) {
    if (const LayerEditorBoard* editor = runningEditorBoard()) return editorBoardLines(*editor);
    return {"board: no play board"};
  }
  std::vector<std::string> lines{boardHeader(*layer)};
  for (std::string& row : boardPicture(*layer)) lines.push_back(std::move(row));
  for (std::string& beam : beamLines(*layer)) lines.push_back(std::move(beam));
  lines.push_back(shooterLine(*layer));
  return lines;
}

std::string boardDifference(const std::vector<std::string>& rows) {
  std::vector<std::string> picture;
  if (const LayerGameplay* layer = runningPlayBoard())
    picture = boardPicture(*layer);
  else if (const LayerEditorBoard* editor = runningEditorBoard())
    picture = gridPicture(editor->gridView());
  else
    return "there is no play board";
  // Runs to the longer of the two lists, so a missing or surplus row counts as a difference. With
  // two rows drawn, three wanted and the first two equal, the answer names row 2, which reads 'no
  // row'.
  for (std::size_t i = 0; i < picture.size() || i < rows.size(); ++i) {
    const std::string shown = i < picture.size() ? picture[i] : "no row";
    const std::string wanted = i < rows.size() ? rows[i] : "no row";
    if (shown != wanted) return "row " + std::to_string(i) + " reads '" + shown + "', not '" + wanted + "'";
  }
  return {};
}

const char* boardLegend() {
  // This text describes what cellCode, gridPicture and the line builders print, so a change to a
  // code or letter there needs one here.
  return R"(board picture: one line per grid row from the top, odd rows shifted by half
a cell (their outer slot is no cell and not shown); each cell takes four
characters: the kind (blank for a normal bubble, "." for an empty cell, else
its kind number), its colour (r red, y yellow, g green, b blue, p purple,
k pink, o orange, c cyan, w crown; a countdown shows its count instead),
and "*" when it carries an attachment. A line for each beam emitter follows
(its cell, direction, on or off, the cells its beam reaches); a last line shows the shooter's bubbles in the same codes (one hidden, as
after a shot, in brackets), the shots left and the level's score. In the level
editor the rows are the editor board's, a line shows the cursor cell and the
brush's code (none before the first copy), and a last line the shots left, the
score and how many turn ends the board has run.
)";
}

}  // namespace quillow::host
