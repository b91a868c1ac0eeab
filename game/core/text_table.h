// Reading of the game's text tables: one masked file per table, a 3-byte
// byte-order mark, rows ended by LF, cells split by TAB, "#" for a line break.
// Used by the language table and by CsvText; it keeps no state.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Reads a table file through the search paths and removes the mask. A missing
// file gives the empty text.
std::string readTextTableFile(const std::string& path);

// Walks unmasked table bytes from byte 3. onCell gets every cell that a TAB or
// LF ends, onRowEnd every LF. Cells after the last LF that a TAB ends are still
// given to onCell; the one after the last TAB is not. CR bytes stay in the text.
void parseTextTable(std::string_view unmasked,
                    const std::function<void(std::size_t row, std::size_t cell, std::string&& text)>& onCell,
                    const std::function<void(std::size_t row)>& onRowEnd);
