// The name table: 3,800 fixed texts of at most 63 bytes that layouts, widget
// names and asset names are fetched by, stored shifted and deciphered once.
// The table is static data of the library; nothing owns it.
#pragma once

#include <string>

#include "game/core/asset_ciphers.h"

// Defined by the build from assets/name_table.txt, in its shifted form.
extern unsigned char nameTable[kNameTableSlots][kNameTableSlotSize];

// Adds the shift back to every byte, once per process: a second call changes
// nothing, because a second shift would spoil every text. True when this call did it.
bool decipherNameTable();
bool isNameTableDeciphered();

// The text of slot n up to its first NUL; the empty text (and a log line) for
// a slot outside 0..3,799. Deciphers the table first if start-up has not yet.
std::string getNameById(int n);
