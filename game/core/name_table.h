// The name table: 3,800 fixed texts of at most 63 bytes that layouts, widget
// names and asset names are fetched by, stored shifted and deciphered once.
#pragma once

#include <string>

#include "game/core/asset_ciphers.h"

// Defined by the build from assets/name_table.txt, in its shifted form.
extern unsigned char nameTable[kNameTableSlots][kNameTableSlotSize];
