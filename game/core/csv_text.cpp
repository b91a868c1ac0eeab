/*
 * Serves table cells from a one-file cache and groups digits for display. The cache holds every
 * language's cells, so a language change needs no new read; the column is picked at each call. The
 * cache is static and changed without a lock.
 */
#include "game/core/csv_text.h"

#include "game/core/localized_text.h"
#include "game/core/text_table.h"

std::string CsvText::lastLangFile;
std::vector<std::vector<std::string>> CsvText::allLines;

std::string CsvText::getString(const std::string& fileName, int row) {
  const int language = getLanguage();
  const auto cellOf = [language](const std::vector<std::string>& cells) -> std::string {
    if (language < 0 || static_cast<std::size_t>(language) >= cells.size()) return {};
    return cells[static_cast<std::size_t>(language)];
  };
  const auto hasRow = [row] { return row >= 0 && static_cast<std::size_t>(row) < allLines.size(); };
  // A row outside the cached table falls through to a new read, so a table that came back empty is
  // tried again at the next call.
  if (fileName == lastLangFile && hasRow()) return cellOf(allLines[static_cast<std::size_t>(row)]);

  lastLangFile = fileName;
  allLines.clear();
  std::vector<std::string> cells;
  parseTextTable(
      readTextTableFile("ocean/" + fileName),
      [&cells](std::size_t, std::size_t, std::string&& text) { cells.push_back(std::move(text)); },
      [&cells](std::size_t) {
        // The cells collected so far become one row; the clear then makes the moved-from vector
        // ready for the next.
        allLines.push_back(std::move(cells));
        cells.clear();
      });
  return hasRow() ? cellOf(allLines[static_cast<std::size_t>(row)]) : std::string();
}

std::string CsvText::formatThousands(int n) { return formatThousandsText(std::to_string(n)); }

std::string CsvText::formatThousandsText(const std::string& digits) {
  const bool negative = !digits.empty() && digits[0] == '-';
  const std::string_view body = std::string_view(digits).substr(negative ? 1 : 0);
  std::string out;
  out.reserve(body.size() + body.size() / 3 + 1);
  std::size_t taken = 0;
  for (std::size_t i = body.size(); i-- > 0;) {
    out.insert(out.begin(), body[i]);
    // The i > 0 test prevents a leading comma: "123456" gives "123,456", not ",123,456".
    if (++taken % 3 == 0 && i > 0) out.insert(out.begin(), ',');
  }
  return negative ? "-" + out : out;
}
