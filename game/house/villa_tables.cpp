// The villa screens' fixed tables.
#include "game/house/villa_tables.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>

namespace villa {

namespace {

// Answers the villa screens' questions from constant tables and switches, all keyed by a villa
// number from 0 to 4. The functions keep no state, so they can be called in any order. An unknown
// villa gets villa 0's layout and size, and an empty or neutral answer from the part, tint and
// pairing lookups. The same slot and piece numbers recur in the extra parts, the paired parts and
// the reveals, so a change to one usually has to be carried through the others.
bool validVilla(int villa) { return villa >= 0 && villa < kVillas; }

// Converts without checking: the caller tests the villa first, since a negative number would
// become a huge index.
std::size_t at(int villa) { return static_cast<std::size_t>(villa); }

bool among(int value, std::initializer_list<int> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// The position in each of these arrays is the villa number, so the order of entries matters and
// all the arrays must stay aligned.
constexpr std::array<const char*, kVillas> kLayouts{"PurpleColors_hole_video.csb", "PurpleColors_hole_image.csb",
                                                    "PurpleColors_hole_silent.csb", "PurpleColors_hole_way.csb",
                                                    "PurpleColors_hole_operate.csb"};
constexpr std::array<float, kVillas> kWidths{1600, 2400, 1600, 1600, 1600};
constexpr std::array<float, kVillas> kHeights{1584, 1584, 1584, 1584, 1484};
constexpr float kVillaFourLift = 50;

// The old-piece table: per villa the piece numbers that have an old version.
constexpr std::array<std::initializer_list<int>, kVillas> kOldPieces{{
    {0, 1, 2, 3, 5, 6, 7, 8, 9, 12, 14, 16},
    {0, 1, 2, 11, 12},
    {0, 1, 2, 7, 8, 10, 15, 18},
    {0, 1, 2, 4},
    {0, 1, 2},
}};

// Slots 520 and 521 are listed twice, inside piece 7 and inside piece 23, so a slot alone does not
// identify a part here; slot and piece together do.
constexpr ExtraPart kVillaZeroParts[] = {{518, 3, false, true},  {519, 6, false, true},  {522, 16, false, true},
                                         {523, 19, false, true}, {524, 22, false, true}, {520, 7, true},
                                         {521, 7, true},         {520, 23, true},        {521, 23, true}};
constexpr ExtraPart kVillaOneParts[] = {{527, 2, false}, {518, 3, false}, {529, 4, false}, {530, 12, false}};
constexpr ExtraPart kVillaTwoParts[] = {{527, 2, false}, {529, 4, false}, {533, 5, false}, {534, 6, false},
                                        {535, 6, false}, {536, 7, false}, {537, 7, false}, {538, 7, false},
                                        {539, 7, false}, {540, 9, false}, {541, 9, false}, {542, 15, false},
                                        {543, 17, false}};
// Slots 536 to 538 also belong to piece 7 in villa 2; the villa decides which list applies.
constexpr ExtraPart kVillaThreeParts[] = {{544, 2, false},  {547, 2, false}, {548, 2, false}, {545, 5, false},
                                          {549, 5, false},  {550, 5, false}, {551, 5, false}, {546, 7, false},
                                          {536, 7, false},  {537, 7, false}, {538, 7, false}, {555, 9, false},
                                          {556, 14, false}, {557, 14, false}};
constexpr ExtraPart kVillaFourParts[] = {{518, 3, false},  {560, 4, false},  {561, 4, false},
                                         {558, 19, false}, {562, 25, false}, {563, 25, false}};

constexpr float kPetMinX = -50;
constexpr float kPetMaxX = 1550;
// The wide bounds reach 400 points further on each side, half of the 800 by which villa 1's
// picture is wider than the 1600 of the others.
constexpr float kWidePetMinX = -450;
constexpr float kWidePetMaxX = 1950;
constexpr float kPetMinY = 30;
constexpr float kPetMaxY = 1610;

}  // namespace

std::string villaKey(const char* pattern, int villa) {
  // The key is cut at 47 characters, so a pattern has to stay short enough for the villa number to
  // survive, or different villas would share a key.
  char key[48];
  std::snprintf(key, sizeof key, pattern, villa);
  return key;
}

// A place of (-200, 1700) becomes (-50, 1610) in villa 0 but (-200, 1610) in villa 1, where only y
// is out of bounds.
engine::Vec2 clampPetPlace(int villa, const engine::Vec2& place) {
  const bool wide = villa == 1;
  return {std::clamp(place.x, wide ? kWidePetMinX : kPetMinX, wide ? kWidePetMaxX : kPetMaxX),
          std::clamp(place.y, kPetMinY, kPetMaxY)};
}

const char* layoutFile(int villa) { return validVilla(villa) ? kLayouts[at(villa)] : kLayouts[0]; }

engine::Size pictureSize(int villa) {
  if (!validVilla(villa)) villa = 0;
  return {kWidths[at(villa)], kHeights[at(villa)]};
}

float layoutLift(int villa) { return villa == kVillas - 1 ? kVillaFourLift : 0; }

// The range test comes first and short-circuits, so the table is never indexed with a bad villa.
bool hasOldPiece(int villa, int piece) { return validVilla(villa) && among(piece, kOldPieces[at(villa)]); }

// True for pieces 0 and 1 in villas 0 to 2, and for piece 0 alone in villas 3 and 4. It does not
// test that an old piece exists; hasOldPiece() answers that.
bool oldPieceJustWaits(int villa, int piece) { return villa <= 2 ? piece <= 1 : piece == 0; }

// The spans view constant arrays that live as long as the program, so callers may keep them
// without copying.
std::span<const ExtraPart> extraParts(int villa) {
  switch (villa) {
    case 0: return kVillaZeroParts;
    case 1: return kVillaOneParts;
    case 2: return kVillaTwoParts;
    case 3: return kVillaThreeParts;
    case 4: return kVillaFourParts;
    default: return {};
  }
}

bool isTintedPiece(int villa, int piece) {
  switch (villa) {
    case 0: return among(piece, {3, 6, 16, 19, 22});
    case 1: return among(piece, {2, 3, 4});
    case 2:
    case 3: return among(piece, {2, 4, 5, 6, 7, 9, 15, 17});
    case 4: return among(piece, {3, 4, 19, 25});
    default: return false;
  }
}

// Gives one slot even where a piece has several extra parts: piece 2 of villa 3 has 544, 547 and
// 548, and only 544 is paired. Zero can mean none because no part uses slot 0.
int pairedPart(int villa, int piece) {
  switch (villa) {
    case 0:
      switch (piece) {
        case 3: return 518;
        case 6: return 519;
        case 16: return 522;
        case 19: return 523;
        case 22: return 524;
        default: return 0;
      }
    case 1: return piece == 12 ? 530 : 0;
    case 3:
      switch (piece) {
        case 2: return 544;
        case 5: return 545;
        case 7: return 546;
        default: return 0;
      }
    case 4: return piece == 19 ? 558 : 0;
    default: return 0;
  }
}

bool pairedPartTints(int villa) { return villa == 3 || villa == 4; }

// The count includes the purchase just made, so the piece being shown is numbered one less: in
// villa 0 a count of 8 shows piece 7, and its parts 520 and 521 sit inside piece 7. Counts not
// listed for fading pop in.
Reveal revealFor(int villa, int bought) {
  Reveal reveal;
  auto addPart = [&reveal](Reveal::Part part) {
    // The record has room for two parts and a third would be ignored without notice, so a reveal
    // with more needs a larger array.
    if (reveal.partCount < 2) reveal.parts[reveal.partCount++] = part;
  };
  switch (villa) {
    case 0:
      reveal.fade = (bought >= 1 && bought <= 10) || among(bought, {13, 14, 17, 18});
      // 15 is absent from the fade list above, which is what lets this longer delay take effect.
      if (bought == 15) reveal.popDelay = 1.0f;
      // Piece 13 fades in while the button of piece 12 fades out.
      if (bought == 14) reveal.fadeOutPiece = 12;
      if (bought == 8) {
        addPart({520, 7, 1.0f, true, false});
        addPart({521, 7, 1.0f, true, false});
      }
      // Piece 23 itself pops at the default 0.4 s, so its two parts pop just before and just after
      // it.
      if (bought == 24) {
        addPart({520, 23, 0.3f, true, false});
        addPart({521, 23, 0.5f, true, false});
      }
      break;
    case 1:
      reveal.fade = (bought >= 1 && bought <= 7) || (bought >= 9 && bought <= 12) || bought == 15;
      // Part 530 follows its piece 12 by 0.2 s.
      if (bought == 13) {
        reveal.popDelay = 1.0f;
        addPart({530, -1, 1.2f, false, false});
      }
      break;
    case 2: reveal.fade = (bought >= 1 && bought <= 4) || among(bought, {7, 8, 12, 15}); break;
    case 3:
      reveal.fade = (bought >= 1 && bought <= 4) || among(bought, {7, 8, 9, 14, 20});
      if (bought == 6) addPart({545, -1, 0.6f, false, false});
      // Here the part fades in together with its piece, as both counts are in the fade list; the
      // part popped at count 6 instead follows its piece's 0.4 s by 0.2 s.
      if (bought == 3) addPart({544, -1, 0, false, true});
      if (bought == 8) addPart({546, -1, 0, false, true});
      break;
    case 4:
      reveal.fade = (bought >= 1 && bought <= 5) || among(bought, {7, 14, 20});
      if (bought == 20) addPart({558, -1, 0, false, true});
      break;
    default: break;
  }
  return reveal;
}

// The longer wait covers the three villa 0 purchases that set their own pop delays.
float revealWait(int villa, int bought) { return villa == 0 && among(bought, {8, 15, 24}) ? 2.0f : 1.3f; }

}  // namespace villa
