#include "app/assetc/assetc_tool.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/assetc/asset_cipher_rules.h"
#include "app/cli/cli.h"
#include "game/core/asset_ciphers.h"

namespace fs = std::filesystem;

namespace quillow::assetc {
namespace {

// A file or folder that could not be used, as one line naming it.
struct Failure {
  std::string text;
};

std::string reason(const std::error_code& ec) { return ec.message(); }
std::string lastReason() { return std::strerror(errno); }

// Reads a whole regular file; a folder, a missing or an unreadable file is a failure.
std::optional<Failure> readAll(const fs::path& p, std::string& out) {
  std::error_code ec;
  const fs::file_status status = fs::status(p, ec);
  if (ec || !fs::exists(status)) return Failure{"cannot read " + p.string() + ": no such file"};
  if (!fs::is_regular_file(status)) return Failure{"cannot read " + p.string() + ": not a file"};
  std::ifstream in(p, std::ios::binary);
  if (!in) return Failure{"cannot read " + p.string() + ": " + lastReason()};
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) return Failure{"cannot read " + p.string() + ": " + lastReason()};
  out = s.str();
  return std::nullopt;
}

// Writes through a temporary file beside the target, so that a failed write
// leaves the old file whole; an unchanged file is not touched (no rebuilds).
std::optional<Failure> writeIfChanged(const fs::path& p, const std::string& data) {
  std::string old;
  std::error_code ec;
  if (fs::is_regular_file(p, ec) && !readAll(p, old) && old == data) return std::nullopt;
  if (fs::is_directory(p, ec)) return Failure{"cannot write " + p.string() + ": it is a folder"};
  const fs::path parent = p.parent_path();
  if (!parent.empty()) {
    fs::create_directories(parent, ec);
    if (ec) return Failure{"cannot make the folder " + parent.string() + ": " + reason(ec)};
  }
  fs::path tmp = p;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return Failure{"cannot write " + p.string() + ": " + lastReason()};
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    if (!out) {
      fs::remove(tmp, ec);
      return Failure{"cannot write " + p.string() + ": " + lastReason()};
    }
  }
  fs::rename(tmp, p, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(tmp, ignored);
    return Failure{"cannot write " + p.string() + ": " + reason(ec)};
  }
  return std::nullopt;
}

std::optional<Failure> readRules(const fs::path& file, AssetCipherRules& rules) {
  std::string text;
  if (auto failure = readAll(file, text)) return failure;
  if (auto why = rules.read(text, file.string())) return Failure{*why};
  return std::nullopt;
}

std::optional<Failure> buildAssets(const fs::path& src, const fs::path& out) {
  std::error_code ec;
  if (!fs::is_directory(src, ec))
    return Failure{"the source folder " + src.string() +
                   (fs::exists(src, ec) ? " is not a folder" : " does not exist")};
  AssetCipherRules rules;
  if (auto failure = readRules(src / kCipherRulesFile, rules)) return failure;
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(src, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  if (ec) return Failure{"cannot list the source folder " + src.string() + ": " + reason(ec)};
  std::sort(files.begin(), files.end());
  fs::create_directories(out, ec);
  if (ec || !fs::is_directory(out, ec)) return Failure{"cannot make the output folder " + out.string()};
  for (const fs::path& f : files) {
    const std::string rel = fs::relative(f, src).generic_string();
    if (rel == kCipherRulesFile || rel == "CMakeLists.txt" || rel == "name_table.txt") continue;
    std::string data;
    if (auto failure = readAll(f, data)) return failure;
    if (auto failure = writeIfChanged(out / rel, rules.encode(rel, data))) return failure;
  }
  return std::nullopt;
}

// The name table source: one "slot<TAB>text" per line; '#' starts a comment line.
std::optional<Failure> buildNameTable(const fs::path& in, const fs::path& out) {
  std::string text;
  if (auto failure = readAll(in, text)) return failure;
  std::vector<unsigned char> table(static_cast<std::size_t>(kNameTableSlots) * kNameTableSlotSize, 0);
  // The line that named each slot: a slot named twice is a mistake in the table,
  // and copying the second text over the first would keep the longer one's tail.
  std::vector<int> namedOn(static_cast<std::size_t>(kNameTableSlots), 0);
  std::istringstream file(text);
  int lineNo = 0;
  for (std::string line; std::getline(file, line);) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    char* end = nullptr;
    const long slot = std::strtol(line.c_str(), &end, 10);
    const std::string name = tab == std::string::npos ? std::string() : line.substr(tab + 1);
    if (tab == std::string::npos || end != line.c_str() + tab || slot < 0 || slot >= kNameTableSlots ||
        name.size() >= static_cast<std::size_t>(kNameTableSlotSize)) {
      return Failure{in.string() + ":" + std::to_string(lineNo) + ": bad name-table line (SLOT<TAB>TEXT, slot 0 to " +
                     std::to_string(kNameTableSlots - 1) + ", text under " + std::to_string(kNameTableSlotSize) +
                     " bytes)"};
    }
    int& first = namedOn[static_cast<std::size_t>(slot)];
    if (first != 0)
      return Failure{in.string() + ":" + std::to_string(lineNo) + ": slot " + std::to_string(slot) +
                     " is named already on line " + std::to_string(first)};
    first = lineNo;
    std::copy(name.begin(), name.end(), table.begin() + slot * kNameTableSlotSize);
  }
  std::ostringstream s;
  s << "// Generated by quillow-assetc from assets/name_table.txt; do not edit.\n"
    << "#include \"game/core/name_table.h\"\n\n"
    << "alignas(64) unsigned char nameTable[kNameTableSlots][kNameTableSlotSize] = {\n";
  for (int slot = 0; slot < kNameTableSlots; ++slot) {
    s << "{";
    for (int b = 0; b < kNameTableSlotSize; ++b) {
      const unsigned v = static_cast<unsigned char>(table[slot * kNameTableSlotSize + b] - kNameTableShift);
      s << v << (b + 1 < kNameTableSlotSize ? "," : "");
    }
    s << "},\n";
  }
  s << "};\n";
  return writeIfChanged(out, s.str());
}

}  // namespace

int runAssetc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "Turns the plain asset sources into the files the game reads, and writes the\n"
      "name table as a C++ source.\n",
      "quillow-assetc"};
  app.require_subcommand(1);
  std::string src, dest, table, source;
  CLI::App* assets =
      app.add_subcommand("assets", "encipher the sources of SRC_DIR into OUT_DIR by the rules of SRC_DIR/ciphers.txt");
  assets->add_option("SRC_DIR", src, "the plain sources")->required();
  assets->add_option("OUT_DIR", dest, "where the game's files go (made when missing)")->required();
  CLI::App* names = app.add_subcommand("name-table", "write the shifted name table as a C++ source");
  names->add_option("NAME_TABLE", table, "the name table text: SLOT<TAB>TEXT lines")->required();
  names->add_option("OUT_CPP", source, "the C++ source to write")->required();
  if (const auto status = cli::parse(app, args, out, err)) return *status;
  const std::optional<Failure> failure = assets->parsed() ? buildAssets(src, dest) : buildNameTable(table, source);
  return failure ? cli::fail(err, app, failure->text) : cli::kExitDone;
}

}  // namespace quillow::assetc
