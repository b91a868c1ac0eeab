/*
 * Parses prefix rules into an ordered list, then picks a cipher by path and applies it to a file's
 * bytes. Each read replaces the earlier rules, and until one succeeds in adding a rule every path
 * is copied. Both ciphers XOR the bytes in place.
 */
#include "app/assetc/asset_cipher_rules.h"

#include <sstream>

#include "game/core/asset_ciphers.h"
#include "game/level/level_key.h"

namespace quillow::assetc {

std::optional<std::string> AssetCipherRules::read(const std::string& text, const std::string& fileName) {
  rules_.clear();
  std::istringstream in(text);
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string prefix, kind;
    if (!(words >> prefix >> kind)) continue;
    if (kind == "level")
      rules_.push_back({prefix, Cipher::Level});
    else if (kind == "table")
      rules_.push_back({prefix, Cipher::Table});
    else if (kind == "copy")
      rules_.push_back({prefix, Cipher::Copy});
    else
      return fileName + ":" + std::to_string(lineNo) + ": unknown cipher '" + kind + "' (level, table or copy)";
  }
  return std::nullopt;
}

AssetCipherRules::Cipher AssetCipherRules::cipherFor(const std::string& relativePath) const {
  // The first match wins, so a narrower prefix must stand above a wider one: with "a/" listed
  // before "a/b", "a/b.txt" takes the rule of "a/".
  for (const Rule& r : rules_)
    if (relativePath.compare(0, r.prefix.size(), r.prefix) == 0) return r.cipher;
  return Cipher::Copy;
}

std::string AssetCipherRules::encode(const std::string& relativePath, std::string data) const {
  switch (cipherFor(relativePath)) {
    case Cipher::Copy: break;
    case Cipher::Level:
      for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(data[i] ^ kLevelKey[i % kLevelKeyLength]);
      break;
    case Cipher::Table:
      // The mark goes in before the mask, so it is masked too; empty data becomes three bytes.
      if (data.compare(0, 3, "\xEF\xBB\xBF") != 0) data.insert(0, "\xEF\xBB\xBF");
      for (char& ch : data) ch = static_cast<char>(ch ^ kTextTableMask);
      break;
  }
  return data;
}

}  // namespace quillow::assetc
