// The colour tints, kind groups and chain codes of the bubble vocabulary.
#include "game/bubbles/bubble_types.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool inList(int kind, std::initializer_list<int> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Indexed by colour minus kFirstPaintColour, so the entries must stay in the order of the colour
// ids, one for each paint colour.
constexpr BubbleTint kTints[] = {
    {230, 28, 22},  {253, 212, 15}, {22, 213, 47},  {6, 181, 255},
    {171, 70, 242}, {243, 78, 223}, {254, 144, 20}, {76, 241, 249},
};

struct KindZOrder {
  int zOrder;
  std::initializer_list<int> kinds;
};

const KindZOrder kKindZOrders[] = {
    {7, {36, 38, 46, 48, 63}}, {8, {30, 57, 58, 66}}, {4, {4, 7, 8, 14}}, {5, {44}}, {2, {20, 24, 31, 33, 37, 54}},
};

constexpr int kFirstVineCode = 210;
constexpr int kLastVineCode = 222;
// Rotation of the vine chain pictures, one entry per pair of codes from 211 on.
constexpr int kVineRotations[] = {0, 180, 120, 60, 300, 240};

}  // namespace

std::optional<BubbleTint> bubbleColourTint(BubbleColors colour) {
  const int c = static_cast<int>(colour);
  // This test keeps the index inside the table: Red (1) reads entry 0 and Cyan (8) entry 7, while
  // None and Crown (9) get no tint.
  if (!isPaintColour(c)) return std::nullopt;
  return kTints[c - kFirstPaintColour];
}

bool isPaintColour(int colour) { return colour >= kFirstPaintColour && colour <= kLastPaintColour; }

bool isKnownBubbleType(int kind) { return kind >= 0 && kind < kBubbleTypeCount; }

bool isKnownAttachment(int attachment) {
  // The known ids have gaps, so a plain range test would not do: 4, 6 to 10 and 23 to 35 are
  // unknown.
  return inList(attachment, {0, 1, 2, 3, 5, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 36, 37});
}

bool kindAffectsNeighbours(int kind) { return inList(kind, {3, 4, 6, 7, 8, 12, 14, 43, 44, 45, 55, 66, 67}); }

// The list holds the exceptions, so a kind that is not in it gives true, even an id outside the
// known range.
bool kindRemovableByEffect(int kind) { return !inList(kind, {23, 24, 36, 39, 41, 48, 52, 53, 54, 57}); }

bool kindIsPathTarget(int kind) { return inList(kind, {0, 41}); }

bool kindIsValidEndCell(int kind) { return inList(kind, {0, 16, 41}); }

bool kindKeepsOwnColour(int kind) { return inList(kind, {5, 34, 46, 47, 58}); }

bool kindReportsNormalColour(int kind) { return inList(kind, {1, 11, 20, 22, 25}); }

bool kindHasOwnPopEffect(int kind) { return inList(kind, {2, 3, 6, 7}); }

bool kindIsRandomBooster(int kind) { return inList(kind, {6, 7, 8, 4, 13}); }

int kindZOrder(int kind) {
  // The first entry that lists the kind wins. No kind stands in two entries, so their order does
  // not matter; kind 44, for example, gets 5.
  for (const KindZOrder& entry : kKindZOrders)
    if (inList(kind, entry.kinds)) return entry.zOrder;
  return 0;
}

bool isIronChainCode(int code) {
  return (code >= 16 && code <= 21) || (code >= 35 && code <= 40) || (code >= 44 && code <= 49);
}

// Codes 19 to 21 and 44 to 49 are iron chains too, but they leave the colour visible.
bool ironChainHidesColour(int code) { return (code >= 16 && code <= 18) || (code >= 35 && code <= 40); }

bool isVineChainCode(int code) { return code >= kFirstVineCode && code <= kLastVineCode; }

// Only "none" and the first vine code are ruled out, so the answer has meaning only for
// kNoDecoration or a vine code.
bool vineChainHidesColour(int code) { return code != kNoDecoration && code != kFirstVineCode; }

std::optional<VineChainLook> vineChainLook(int code) {
  if (!isVineChainCode(code)) return std::nullopt;
  if (code == kFirstVineCode) return VineChainLook{1, 0};
  // Steps run from 0 to 11 and each pair shares a rotation: 211 gives picture 2 at 0 degrees, 222
  // gives step 11, picture 3 and entry 5, 240 degrees. A higher last code would need more
  // rotations.
  const int step = code - (kFirstVineCode + 1);
  return VineChainLook{step % 2 == 0 ? 2 : 3, kVineRotations[step / 2]};
}
