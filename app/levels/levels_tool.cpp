// The commands of quillow-levels: the formats it knows, reading one level into
// the store, converting the older formats, and the text it prints of the store.
#include "app/levels/levels_tool.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <sstream>

#include "engine/system/file_utils.h"
#include "game/level/level_file.h"
#include "game/level/level_store.h"

namespace {

constexpr int kExitDone = 0;
constexpr int kExitUsage = 1;
constexpr int kExitMissing = 2;
constexpr int kExitNotALevel = 3;
constexpr int kExitNotWritten = 4;
constexpr const char* kDefaultDataFolder = "data";

std::string numbered(const char* prefix, int level, const char* suffix = "") {
  return prefix + std::to_string(level) + suffix;
}

// One level format: where its files are, how its text is read, and where a
// reader that converts writes its compact text.
struct LevelFormat {
  const char* name;
  const char* summary;
  std::string (*fileName)(int level);
  bool plain;
  bool (*parse)(int level, const std::string& text);
  const char* convertedFolder;
};

const LevelFormat kFormats[] = {
    {"keyword", "keyword text, levels up to 850", [](int l) { return numbered("holiday/topic_", l, ".data"); }, false,
     [](int l, const std::string& t) { LevelStore::parseKeywordLevel(l, t); return true; }, nullptr},
    {"compact", "compact text, levels 851 to 2000", [](int l) { return numbered("boating/translate", l); }, false,
     [](int l, const std::string& t) { LevelStore::parseCompactLevel(l, t); return true; }, nullptr},
    {"compact-alt", "compact text of the second compact set", [](int l) { return numbered("race/put", l); }, false,
     [](int l, const std::string& t) { LevelStore::parseCompactLevel(l, t); return true; }, nullptr},
    {"json", "JSON levels 1 to 19 of A/B group 2", [](int l) { return numbered("appearance/out", l); }, false,
     LevelStore::parseJsonLevel, nullptr},
    {"xml", "XML levels from 2001 on", [](int l) { return numbered("operand/nonumber", l); }, false,
     LevelStore::parseXmlLevel, nullptr},
    {"row-table", "older row-table JSON, converted to compact text",
     [](int l) { return numbered("levels/level", l, ".data"); }, false,
     [](int l, const std::string& t) {
       const std::string stars = engine::FileUtils::getInstance()->getStringFromFile(numbered("KingdomScore/level_", l, ".txt"));
       return LevelStore::parseRowTableLevel(l, t, stars);
     },
     "levelsKingdomUn/level"},
    {"grid-xml", "older grid XML, converted to compact text", [](int l) { return numbered("levels/level", l, ".data"); },
     false, LevelStore::parseGridXmlLevel, "BubbleLevelsPopNew10/level"},
    {"grid-json", "older grid JSON", [](int l) { return numbered("levels/level", l, ".data"); }, false,
     LevelStore::parseGridJsonLevel, nullptr},
    {"card", "card-level JSON", [](int l) { return numbered("levels/level", l, ".data"); }, false,
     [](int, const std::string& t) { return LevelStore::parseCardLevel(t); }, nullptr},
    {"plist", "property-list level settings (not enciphered)", [](int l) { return numbered("levelData/level_", l, ".xml"); },
     true, [](int, const std::string& t) { return LevelStore::parsePlistLevelSettings(t); }, nullptr},
};

const LevelFormat* findFormat(const std::string& name) {
  for (const LevelFormat& format : kFormats)
    if (name == format.name) return &format;
  return nullptr;
}

void printUsage(std::ostream& out) {
  out << "usage: quillow-levels [--assets DIR] [--data DIR] COMMAND\n"
         "  read FORMAT LEVEL     read the level file and print the level store\n"
         "  convert FORMAT LEVEL  convert an older level file into compact text in the data folder\n"
         "  formats               list the formats\n"
         "Level files are looked up in the asset folder (default: the built sample assets);\n"
         "converted text is written only inside the data folder (default: ./data).\n";
}

template <typename Container>
std::string joined(const Container& values, const char* separator = "/") {
  std::ostringstream out;
  bool first = true;
  for (const auto& v : values) {
    if (!first) out << separator;
    out << static_cast<int>(v);
    first = false;
  }
  return out.str();
}

std::string configCell(const BubbleConfigData& cell) {
  std::vector<int> tops;
  for (const BubbleTopData& top : cell.tops) tops.push_back(top.type);
  std::ostringstream out;
  out << cell.col << "/" << cell.row << " kind " << cell.type << " colour " << cell.color << " colour2 " << cell.color2
      << " param " << cell.param;
  if (!tops.empty()) out << " tops " << joined(tops, ",");
  return out.str();
}

void describeBoss(std::ostream& out) {
  const DefeatData& d = LevelStore::defeatData;
  if (d.throwPaths.empty() && d.throwBubbles.empty() && d.bl == 0) return;
  out << "boss hits " << d.bl << ", glowworm rate " << d.glowwormRate << ", at " << d.bossPos.x << "/" << d.bossPos.y << "\n";
  for (std::size_t i = 0; i < d.throwBubbles.size() && i < d.throwWeights.size(); ++i)
    out << "throw " << d.throwWeights[i] << "%: " << configCell(d.throwBubbles[i]) << "\n";
  for (const auto& path : d.throwPaths) {
    out << "route";
    for (const GridPoint& p : path) out << " " << p.x << "/" << p.y;
    out << "\n";
  }
}

void describeCards(std::ostream& out) {
  using S = LevelStore;
  if (S::cards.empty() && S::cancelCost.empty() && S::boosterCost.empty()) return;
  out << "card level: bottom " << S::bottomNum << ", reward coins " << S::bottomCardRewardCoins << ", send interval "
      << S::cardSendInterval << ", fly interval " << S::cardFlyInterval << ", pass rate " << S::passRate << ", send y "
      << S::sendCardPosY << "\n";
  out << "cancel cost " << joined(S::cancelCost) << "; bottom card cost " << joined(S::bottomCardCost) << "; booster cost "
      << joined(S::boosterCost) << "; booster types " << joined(S::boosterType) << "\n";
  out << "continuous scores " << joined(S::continuousRewardScores) << "; continuous coins "
      << joined(S::continuousRewardCoins) << "; bottom card scores " << joined(S::bottomCardRewardScores) << "\n";
  for (const CardData& c : S::cards)
    out << "card " << c.id << " num " << c.num << " t " << c.t << " r " << c.r << " z " << c.z << " i " << c.i << " l "
        << c.l << " b " << c.b << " s " << c.s << " g " << c.g << " fl " << c.fl << " st " << c.st << " var " << c.var
        << " w " << c.w << " o " << joined(c.o) << " at " << c.x << "/" << c.y << "\n";
}

// Converts the level number strictly: digits with an optional sign, nothing else.
bool parseLevelNumber(const std::string& text, int& level) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, level);
  return ec == std::errc() && ptr == end && !text.empty();
}

int readLevel(const LevelFormat& format, int level, bool convert, std::ostream& out, std::ostream& err) {
  const std::string name = format.fileName(level);
  std::string text;
  bool found = false;
  if (format.plain) {
    std::vector<std::uint8_t> bytes;
    found = engine::FileUtils::getInstance()->getDataFromFile(name, bytes);
    text.assign(bytes.begin(), bytes.end());
  } else {
    found = readLevelText(name, text);
  }
  if (!found) {
    err << "quillow-levels: " << name << " is missing\n";
    return kExitMissing;
  }
  // The converters report nothing: a text that is there after the call, and was
  // not before it, is what tells that the conversion was written.
  const std::string converted =
      convert ? engine::FileUtils::getInstance()->getWritablePath() + format.convertedFolder + std::to_string(level) : "";
  std::error_code ignored;
  if (convert) std::filesystem::remove(converted, ignored);
  if (!format.parse(level, text)) {
    err << "quillow-levels: " << name << " is no " << format.name << " level\n";
    return kExitNotALevel;
  }
  if (!convert) {
    out << describeLevelStore();
    return kExitDone;
  }
  if (!std::filesystem::is_regular_file(converted, ignored)) {
    err << "quillow-levels: " << converted << " could not be written\n";
    return kExitNotWritten;
  }
  out << "wrote " << converted << "\n";
  return kExitDone;
}

}  // namespace

std::string describeLevelStore() {
  using S = LevelStore;
  std::ostringstream out;
  out << "mode " << S::mode << "\n";
  out << "grid " << S::cx << " x " << S::cy << ", start line " << S::startLine << "\n";
  out << "shots " << S::bottomBubbleCounts << "\n";
  out << "stars " << joined(S::starScores) << "\n";
  out << "jars " << joined(S::boosterFills) << "\n";
  if (!S::randomColors.empty()) out << "palette " << joined(S::randomColors) << "\n";
  if (!S::orderColors.empty()) out << "queue " << joined(S::orderColors) << "\n";
  for (std::size_t k = 0; k < S::tibboPopRandomColors.size(); ++k)
    if (!S::tibboPopRandomColors[k].empty()) out << "group " << k << " palette " << joined(S::tibboPopRandomColors[k]) << "\n";
  for (bool flag : S::tibboPopRandomIsGlobal) {
    if (!flag) continue;
    out << "group flags " << joined(S::tibboPopRandomIsGlobal) << "\n";
    break;
  }
  if (!S::randomIds.empty()) out << "random ids " << joined(S::randomIds) << "\n";
  for (std::size_t i = 0; i < S::bubbles.size(); ++i) {
    out << "row " << i << ":";
    for (std::size_t j = 0; j < S::bubbles[i].size(); ++j) {
      out << " " << S::bubbles[i][j];
      const bool overlay = i < S::bubbleExtras.size() && j < S::bubbleExtras[i].size() && S::bubbleExtras[i][j] != 0;
      if (overlay) out << "/" << S::bubbleExtras[i][j];
    }
    out << "\n";
  }
  for (const BubbleData& c : S::bubbleDatas)
    out << "B " << c.col << "/" << c.row << "/" << c.code << "/" << c.subCode << "/" << c.code2 << "/" << c.topCode << "/"
        << c.param << "\n";
  for (const BubbleConfigData& cell : S::bubbleCoinfigDatas) out << "cell " << configCell(cell) << "\n";
  describeBoss(out);
  const DefeatThrowData& t = S::defeatThrowData;
  if (t.bossGoal != 0 || t.bossAvgJumpRows != 0 || t.badBubbleCount != 0)
    out << "defeat goal " << t.bossGoal << ", jump rows " << t.bossAvgJumpRows << ", bad bubbles " << t.badBubbleCount
        << " of " << configCell(t.badBubble) << "\n";
  describeCards(out);
  return out.str();
}

int runLevelsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string assets = QUILLOW_DEFAULT_ASSETS;
  std::string data = kDefaultDataFolder;
  std::vector<std::string> words;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if ((args[i] == "--assets" || args[i] == "--data") && i + 1 < args.size()) {
      (args[i] == "--assets" ? assets : data) = args[i + 1];
      ++i;
    } else {
      words.push_back(args[i]);
    }
  }
  if (words.empty() || words[0] == "help" || words[0] == "--help" || words[0] == "-h") {
    printUsage(words.empty() ? err : out);
    return words.empty() ? kExitUsage : kExitDone;
  }
  if (words[0] == "formats" && words.size() == 1) {
    for (const LevelFormat& format : kFormats) {
      std::string pattern = format.fileName(0);
      pattern.replace(pattern.rfind('0'), 1, "N");
      out << format.name << "  " << format.summary << "  (" << pattern << ")" << (format.convertedFolder ? "  converts" : "")
          << "\n";
    }
    return kExitDone;
  }
  const bool convert = words[0] == "convert";
  if ((words[0] != "read" && !convert) || words.size() != 3) {
    printUsage(err);
    return kExitUsage;
  }
  const LevelFormat* format = findFormat(words[1]);
  int level = 0;
  if (!format || !parseLevelNumber(words[2], level)) {
    err << "quillow-levels: unknown format or level number; see 'quillow-levels formats'\n";
    return kExitUsage;
  }
  if (convert && !format->convertedFolder) {
    err << "quillow-levels: " << format->name << " levels are not converted; 'row-table' and 'grid-xml' are\n";
    return kExitUsage;
  }
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setAssetRoot("");
  files->setSearchPaths({assets});
  // Only the formats that convert write anything; the others leave no data folder behind.
  if (format->convertedFolder) files->setWritablePath(data);
  return readLevel(*format, level, convert, out, err);
}
