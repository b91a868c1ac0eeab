/*
 * Gathers characters into a piece and stores it at each separator and once more at the end, so
 * "a,,b" cut at commas gives "a", "" and "b", or just "a" and "b" with skipEmpty.
 */
#include "game/core/split_string.h"

std::vector<std::string> splitString(const std::string& text, const std::string& separators, bool skipEmpty) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : text) {
    if (separators.find(c) != std::string::npos) {
      if (!(piece.empty() && skipEmpty)) pieces.push_back(piece);
      piece.clear();
    } else {
      piece.push_back(c);
    }
  }
  if (!(piece.empty() && skipEmpty)) pieces.push_back(piece);
  return pieces;
}
