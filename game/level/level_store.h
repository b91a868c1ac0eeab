// The level store: the player's current level and every piece of the level being
// played. A class of statics only; the level readers reset the members they own
// and keep the rest, the boards and HUD read them. It owns all its containers.
#pragma once

#include <array>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "game/bubbles/bubble_types.h"
#include "game/level/level_records.h"

struct cJSON;

// Level sets: which reader loads a level.
inline constexpr int kLevelSetCompact = 0;
inline constexpr int kLevelSetKeyword = 1;
inline constexpr int kLevelSetCompactAlt = 2;
inline constexpr int kLevelSetJson = 3;
inline constexpr int kLevelSetXml = 4;

// The key of the current level in the key-value store.
inline constexpr const char* kLevelIdKey = "levelId";
inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 3000;
inline constexpr int kRandomGroupCount = 13;
inline constexpr int kJarCount = 4;
inline constexpr int kStarCount = 3;

class LevelStore final {
 public:
  LevelStore() = delete;

  // The current level, stored under "levelId".
  static int getCurrentLevel();
  static void setCurrentLevel(int level);
  static bool isOddLevelDecade();

  static int selectLevelSet();
  static int getUndoCost(int n);
  static int getRepeatPurchaseCost(int n);
  static BubbleColors colorFromLevelCode(int code);

  // Readers: each reads the file of `level`, decodes it and fills the store.
  static void readKeywordLevel(int level);
  static void readCompactLevel(int level);
  static void readCompactLevelAlt(int level);
  static void parseKeywordLevel(int level, const std::string& text);
  static void parseCompactLevel(int level, const std::string& text);
  static std::string buildLevelSettingsText();

  // Configuration formats: JSON levels with the boss set-up, XML levels. The parse
  // functions take decoded text and return false, leaving the store as it was and
  // logging why, when the text is no level of their format. The read functions
  // then empty the cells only, so that a missing or damaged file is no level.
  static void readJsonLevel(int level);
  static bool parseJsonLevel(int level, const std::string& text);
  static void readDefeatConfig(const cJSON* config);
  static void readXmlLevel(int level);
  static bool parseXmlLevel(int level, const std::string& text);
  static BubbleConfigData parseXmlBubbleCode(const std::string& code);
  static BubbleColors colorFromXmlLetter(char letter);

  // Level pipeline: the compact writers and the readers of older formats, which
  // nothing in the game's flow calls. Written files land in the writable folder.
  static void writeCompactLevelText(int level, bool jarFlag, const std::vector<BubbleColors>& queue);
  static void writeGridLevelText(int level);
  static std::string buildCompactLevelText(bool jarFlag, const std::vector<BubbleColors>& queue);
  static std::string buildGridLevelText();
  static void readRowTableLevel(int level);
  static bool parseRowTableLevel(int level, const std::string& text, const std::string& starText);
  static BubbleData parseRowTableCell(const std::string& text);
  static BubbleColors colorFromJsonCode(int code);
  static void readGridXmlLevel(int level);
  static bool parseGridXmlLevel(int level, const std::string& text);
  static void readGridJsonLevel(int level);
  static bool parseGridJsonLevel(int level, const std::string& text);
  static void readCardLevel(int level);
  static bool parseCardLevel(const std::string& text);
  static void readPlistLevelSettings(int level);
  static bool parsePlistLevelSettings(const std::string& text);

  // True when the layout of the current level set holds at least one cell; a level
  // whose file was missing or damaged has none, and the board refuses to start it.
  static bool hasLevelCells();

  // Level selection.
  static int levelSet;

  // Geometry and rules.
  static int mode;
  static int cx;
  static int cy;
  static int startLine;
  static int bottomBubbleCounts;
  static int difficulty;
  static std::vector<int> starScores;
  static std::vector<float> boosterFills;
  static std::vector<BubbleColors> randomColors;
  static std::deque<BubbleColors> orderColors;
  static std::vector<BubbleColors> tmpColors;
  static std::array<std::vector<BubbleColors>, kRandomGroupCount> tibboPopRandomColors;
  static std::array<bool, kRandomGroupCount> tibboPopRandomIsGlobal;
  static std::set<int> randomIds;

  // Layouts: each reader fills one of them.
  static std::vector<std::vector<int>> bubbles;
  static std::vector<std::vector<int>> bubbleExtras;
  static std::vector<BubbleData> bubbleDatas;
  static std::vector<BubbleConfigData> bubbleCoinfigDatas;
  static DefeatData defeatData;
  static DefeatThrowData defeatThrowData;

  // Price tables and card-level values.
  static std::vector<int> cancelCost;
  static std::vector<int> bottomCardCost;
  static int wildCost;
  static std::vector<int> boosterCost;
  static std::vector<int> boosterType;
  static std::vector<int> continuousRewardScores;
  static std::vector<int> continuousRewardCoins;
  static std::vector<int> bottomCardRewardScores;
  static int bottomNum;
  static int bottomCardRewardCoins;
  static int cardSendInterval;
  static int cardFlyInterval;
  static int passRate;
  static int sendCardPosY;
  static std::vector<CardData> cards;
};
