// The rules of an asset source folder's ciphers.txt: which files the game
// reads enciphered (level files by the level key, text tables by the mask) and
// which as they are. quillow-assetc builds a folder by them; quillow-host
// applies them to a plain folder's files as it reads them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillow::assetc {

// The file that marks a folder of plain sources (a built folder has none).
inline constexpr const char* kCipherRulesFile = "ciphers.txt";

class AssetCipherRules {
 public:
  enum class Cipher { Copy, Level, Table };

  // Reads the rules text: "PREFIX CIPHER" lines, '#' comments. Nothing when it
  // reads; otherwise "FILE:LINE: why", FILE being `fileName`.
  std::optional<std::string> read(const std::string& text, const std::string& fileName);
  // The cipher of a file by its path relative to the folder, '/' separated; copy when no rule names it.
  Cipher cipherFor(const std::string& relativePath) const;
  // The bytes as the game reads them.
  std::string encode(const std::string& relativePath, std::string data) const;

 private:
  struct Rule {
    std::string prefix;
    Cipher cipher;
  };
  std::vector<Rule> rules_;
};

}  // namespace quillow::assetc
