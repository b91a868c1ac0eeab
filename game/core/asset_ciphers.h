// The two one-byte ciphers of the shipped assets: the mask over every text
// table and the shift of the name table. The game and the asset build share them.
#pragma once

#include <cstdint>

// Every byte of a stored text table is XORed with this byte.
inline constexpr std::uint8_t kTextTableMask = 0x5A;
// Every byte of the stored name table is this much below its text; deciphering adds it back.
inline constexpr std::uint8_t kNameTableShift = 0x2D;

inline constexpr int kNameTableSlots = 3800;
inline constexpr int kNameTableSlotSize = 64;
