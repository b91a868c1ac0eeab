// The fixed data of the five villa screens: layout files and picture sizes,
// the pieces that replace an old piece, the extra parts that belong to a
// piece, the pieces that tint and bounce a paired part, and how each purchase
// reveals its piece. Plain constant data; the villa screen reads it.
#pragma once

#include <span>
#include <string>

#include "engine/core/geometry.h"

namespace villa {

inline constexpr int kVillas = 5;
// Pieces and their parts rest at this scale; their bounce and pop end on it.
inline constexpr float kPieceScale = 1.428f;

// The villa's store key of a pattern with one %d.
std::string villaKey(const char* pattern, int villa);
// The pet's place held inside its drag bounds: x in [-50, 1550] ([-450, 1950]
// in the wide villa 1), y in [30, 1610].
engine::Vec2 clampPetPlace(int villa, const engine::Vec2& place);

// The villa's layout file and its picture's size in points.
const char* layoutFile(int villa);
engine::Size pictureSize(int villa);
// The layout sits this much higher in villa 4.
float layoutLift(int villa);

// The piece has an old version "furniture_old_%d" in the layout.
bool hasOldPiece(int villa, int piece);
// The old piece only waits 1 s and hides instead of fading out.
bool oldPieceJustWaits(int villa, int piece);

// An extra part: the node of a name-table slot that shows with its piece.
// Inside the button of its piece when insidePiece, else a child of the picture.
// A part kept as laid out is not hidden while its piece is missing.
struct ExtraPart {
  int slot;
  int piece;
  bool insidePiece;
  bool asLaidOut = false;
};
std::span<const ExtraPart> extraParts(int villa);

// Pieces tinted grey while pressed.
bool isTintedPiece(int villa, int piece);
// The name-table slot of the part that bounces with the piece (tinted too in
// villa 3 and 4), or 0.
int pairedPart(int villa, int piece);
bool pairedPartTints(int villa);

// How a purchase that brings the pieces bought to `bought` shows its piece.
struct Reveal {
  bool fade = false;  // fades in; else pops in after popDelay
  float popDelay = 0.4f;
  int fadeOutPiece = -1;  // this piece's button fades out over 1 s and hides
  // A part of the villa revealed in its own way: the node of a name-table
  // slot, inside the button of piece insidePiece (or a child of the picture
  // when -1), popping after the delay (small: the smaller pop) or fading in.
  struct Part {
    int slot = 0;
    int insidePiece = -1;
    float delay = 0;
    bool small = false;
    bool fadeIn = false;
  };
  Part parts[2]{};
  int partCount = 0;
};
Reveal revealFor(int villa, int bought);

// Waiting after the reveal before the beacon moves on.
float revealWait(int villa, int bought);

}  // namespace villa
