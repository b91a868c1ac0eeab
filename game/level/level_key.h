// The key that every level file is stored under: byte i of a file is XORed
// with byte i mod 28 of the key. The game's readers and the asset build share it.
#pragma once

#include <cstddef>

inline constexpr char kLevelKey[] = "qU1ll0w-b0bbl3s&h3x-gr1d#K3y";
inline constexpr std::size_t kLevelKeyLength = 28;
static_assert(sizeof(kLevelKey) == kLevelKeyLength + 1, "the level key has 28 characters");
