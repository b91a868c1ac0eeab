#include "game/core/name_table.h"

#include <cstring>

#include "engine/system/log.h"

namespace {

bool deciphered = false;

}  // namespace

bool decipherNameTable() {
  if (deciphered) return false;
  for (auto& slot : nameTable)
    for (unsigned char& byte : slot) byte = static_cast<unsigned char>(byte + kNameTableShift);
  deciphered = true;
  return true;
}

bool isNameTableDeciphered() { return deciphered; }

std::string getNameById(int n) {
  if (n < 0 || n >= kNameTableSlots) {
    ENGINE_LOG_WARN("name table: no slot %d", n);
    return {};
  }
  decipherNameTable();
  const char* text = reinterpret_cast<const char*>(nameTable[n]);
  // A slot always ends in NUL when built by the asset compiler; never read past it anyway.
  return std::string(text, strnlen(text, kNameTableSlotSize));
}
