// The feature text tables in "ocean/": one table at a time is kept in memory
// and served by row in the current language, plus the thousands separators.
// CsvText has no instances; its cache is process-wide.
#pragma once

#include <string>
#include <vector>

class CsvText final {
 public:
  CsvText() = delete;

  // The current language's cell of a row of "ocean/" + fileName. A row or cell
  // that does not exist gives the empty text. Asking for another file, or for a
  // row beyond the cached table, reads the file again.
  static std::string getString(const std::string& fileName, int row);

  // The decimal text with "," between groups of three digits: 1234567 -> 1,234,567.
  static std::string formatThousands(int n);
  // The same for a text of digits; a leading "-" stays in front of the groups.
  static std::string formatThousandsText(const std::string& digits);

 private:
  static std::string lastLangFile;
  static std::vector<std::vector<std::string>> allLines;
};
