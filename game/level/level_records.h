// The plain records the level readers produce and the boards consume: cells of
// the compact and configuration formats, their attachments and the boss set-ups.
// Value types: whoever holds a copy owns it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One cell of a compact level. Its row counts from the bottom: the board puts it
// at grid row cy - 1 - row.
struct BubbleData {
  std::int32_t col = 0;
  std::int32_t row = 0;
  std::int32_t cellTypeId = 0;
  std::int32_t code2 = 0;    // colour code, or above 6 a random-group code
  std::int32_t subCode = 0;  // extra code, 0 or less for none
  std::int32_t code = 0;     // bubble code of the extended code factory
  std::int32_t topCode = 0;  // cover code, 0 or less for none
  std::int32_t param = 0;    // colour override of a random-colour cell
  std::string text1;
  std::string text2;

  bool operator==(const BubbleData&) const = default;
};

// One attachment of a configuration cell; readers always write both fields.
struct BubbleTopData {
  std::int32_t type = 0;  // BubbleAttachment id
  std::int32_t value = -1;

  bool operator==(const BubbleTopData&) const = default;
};

// One cell in the form the kind factory takes; its row counts from the top.
struct BubbleConfigData {
  std::int32_t col = 0;
  std::int32_t row = 0;
  std::int32_t param = 0;  // direction or variant of the kind
  std::int32_t type = 0;   // BubbleTypes id, 0 for an empty cell
  std::int32_t color = 0;  // BubbleColors value
  std::int32_t color2 = 0;
  std::vector<BubbleTopData> tops;

  bool operator==(const BubbleConfigData&) const = default;
};

// A grid point of the boss set-up: x is the column, y the row.
struct GridPoint {
  float x = 0.0f;
  float y = 0.0f;

  bool operator==(const GridPoint&) const = default;
};

inline constexpr std::int32_t kDefaultGlowwormRate = 13;

// Boss configuration of a boss level read from the configuration format.
struct DefeatData {
  std::int32_t bl = 0;            // hits the boss takes before it is beaten
  std::int32_t glowwormRate = 0;  // readers put kDefaultGlowwormRate when the file gives none
  std::vector<std::vector<GridPoint>> throwPaths;
  std::vector<BubbleConfigData> throwBubbles;
  std::vector<std::int32_t> throwWeights;  // percent, parallel to throwBubbles
  GridPoint bossPos;

  bool operator==(const DefeatData&) const = default;
};

// Throw settings of the defeat creature of a boss level read from the XML format.
struct DefeatThrowData {
  std::int32_t bossGoal = 0;
  std::int32_t bossAvgJumpRows = 0;
  std::int32_t badBubbleCount = 0;
  BubbleConfigData badBubble;

  bool operator==(const DefeatThrowData&) const = default;
};

// One card of a card level (a retired format).
struct CardData {
  std::int32_t id = 0;
  std::int32_t num = -1;
  std::int32_t t = 0;
  std::int32_t r = 0;
  std::int32_t z = 0;
  std::int32_t i = 0;
  std::int32_t l = 0;
  std::int32_t b = 0;
  std::int32_t s = 0;
  std::int32_t g = 0;
  std::int32_t fl = 0;
  std::int32_t st = 0;
  std::int32_t var = 0;
  std::int32_t w = 0;
  std::vector<std::int32_t> o;
  float x = 0.0f;
  float y = 0.0f;

  bool operator==(const CardData&) const = default;
};
