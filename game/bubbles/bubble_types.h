// The vocabulary every bubble is described by: its colour, its kind and the
// attachments that decorate it, with the kind groups the bubble predicates use.
// Plain values and lookups; nothing here owns anything.
#pragma once

#include <cstdint>
#include <optional>

// Colour of a bubble; None means no colour, or a colour hidden by a cover.
enum class BubbleColors : std::int32_t {
  None = 0,
  Red = 1,
  Yellow = 2,
  Green = 3,
  Blue = 4,
  Purple = 5,
  Pink = 6,
  Orange = 7,
  Cyan = 8,
  Crown = 9,     // the normal bubble of the crown cell code
  BigBomb = 10,  // reported by the two-ring bomb
  Rainbow = 11,  // reported by the rainbow bubble
};

// Colours 1 to 8 have body sprites, pop effects and a tint.
inline constexpr int kFirstPaintColour = 1;
inline constexpr int kLastPaintColour = 8;

// Kind of a bubble: one bubble class per id (45 has none).
enum class BubbleTypes : std::int32_t {
  Empty = 0,
  Normal = 1,
  Stone = 2,
  Bomb = 3,
  BigBomb = 4,
  MagicBall = 5,
  Rainbow = 6,
  Booster7 = 7,
  Prop = 8,
  BirdBall = 9,
  Surprise = 10,
  ColourFlower = 11,
  Arrow = 12,
  Laser = 13,
  ColourBottle = 14,
  Fragile = 15,
  Leaf = 16,
  ColourBurst = 17,
  TouchPop = 18,
  Flip = 19,
  Worm = 20,
  Countdown = 21,
  Ice = 22,
  Thorn = 23,
  Bounce = 24,
  ColourCar = 25,
  PopAssist = 26,
  Anchor = 27,
  JarDrain = 28,
  Gift = 29,
  Smoke = 30,
  Cannon = 31,
  ThornToggle = 32,
  Counter = 33,
  ColourFish = 34,
  LiveCounter = 35,
  Linked = 36,
  Cracking = 37,
  Rotor = 38,
  Paint = 39,
  Crystal = 40,
  ColourToken = 41,
  Toggle = 42,
  LineBlaster = 43,
  ConeBlaster = 44,
  ConeBlasterTail = 45,  // the cone blaster's second cell; no class, no factory
  MirrorBoss = 46,
  MirrorBossPart = 47,
  Rudder = 48,
  PaintSplash = 49,
  GlowwormNest = 50,
  JarCharge = 51,
  Boss = 52,
  BossPart = 53,
  Skull = 54,
  Missile = 55,
  Bubblifier = 56,
  MechanicVillain = 57,
  BlackHole = 58,
  MonsterHead = 59,
  FairyBunch = 60,
  Cauldron = 61,
  BottleElves = 62,
  ManEater = 63,
  IceBall = 64,
  IceBallShot = 65,
  Bee = 66,
  Broom = 67,
};

inline constexpr int kBubbleTypeCount = 68;

// Attachment ids: every bubble keeps one flag per id. Ids not named here carry no meaning.
enum class BubbleAttachment : std::int32_t {
  Fly = 0,
  Gem = 1,
  Cloud = 2,
  Ice = 3,
  Net = 5,
  Glowworms = 11,
  RandomColour = 12,
  RandomSecondColour = 13,
  RidingTibbo = 14,
  SnowMonster = 15,
  Octopus = 16,
  Crown = 17,
  Helmet = 18,
  GoldenBeetles = 19,
  BeeCell = 20,
  BeeCellCore = 21,
  AlienMonster = 22,
  Lantern = 36,
  Dirt = 37,
};

inline constexpr int kBubbleAttachmentCount = 38;

// Decorations kept outside the attachment flags start at "none".
inline constexpr int kNoDecoration = -1;
// Rope, cover and tibbo state 2 hide the colour; phantom state 2 is the faded phantom.
inline constexpr int kRopeStateFirst = 1;
inline constexpr int kRopeStateSecond = 2;
inline constexpr int kPhantomSolid = 1;
inline constexpr int kPhantomFaded = 2;
inline constexpr int kCoverFirstStage = 1;
inline constexpr int kCoverSecondStage = 2;
inline constexpr int kHelmetClosed = 0;
inline constexpr int kNoMovesChange = 0;

struct BubbleTint {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};

// Tint of colours 1 to 8; no tint for the others.
std::optional<BubbleTint> bubbleColourTint(BubbleColors colour);
// True for colours 1 to 8, the ones a board, a palette or a shooter can hold.
bool isPaintColour(int colour);
bool isKnownBubbleType(int kind);
bool isKnownAttachment(int attachment);

// Kind groups of the base predicates; any int is accepted, unknown kinds are in no group.
bool kindAffectsNeighbours(int kind);
bool kindRemovableByEffect(int kind);
bool kindIsPathTarget(int kind);
bool kindIsValidEndCell(int kind);
bool kindKeepsOwnColour(int kind);
bool kindReportsNormalColour(int kind);
bool kindHasOwnPopEffect(int kind);
bool kindIsRandomBooster(int kind);
// Z-order of the kinds that draw above the others; 0 for every other kind.
int kindZOrder(int kind);

// Iron chains: codes 16-21, 35-40 and 44-49; 16-18 and 35-40 hide a normal bubble's colour.
bool isIronChainCode(int code);
bool ironChainHidesColour(int code);

// Vine chains: codes 210 to 222; every code but 210 hides a normal bubble's colour.
struct VineChainLook {
  int picture;   // 1, 2 or 3
  int rotation;  // degrees
};
bool isVineChainCode(int code);
bool vineChainHidesColour(int code);
std::optional<VineChainLook> vineChainLook(int code);
