/*
 * Translates key codes to names and back for scripts. Letters and digits are computed by offset
 * from the first code of their range, and the other keys come from one small table that both
 * directions search, so a new named key needs a single entry there.
 */
#include "engine/core/keyboard.h"

#include <cctype>
#include <string>

namespace engine {
namespace {

struct NamedKey {
  KeyCode key;
  const char* name;
};

constexpr NamedKey kNamedKeys[] = {
    {KeyCode::KEY_BACK, "BACK"},       {KeyCode::KEY_ESCAPE, "ESCAPE"},     {KeyCode::KEY_BACKSPACE, "BACKSPACE"},
    {KeyCode::KEY_TAB, "TAB"},         {KeyCode::KEY_ENTER, "ENTER"},       {KeyCode::KEY_SPACE, "SPACE"},
    {KeyCode::KEY_LEFT_ARROW, "LEFT"}, {KeyCode::KEY_RIGHT_ARROW, "RIGHT"}, {KeyCode::KEY_UP_ARROW, "UP"},
    {KeyCode::KEY_DOWN_ARROW, "DOWN"},
};

// Indexed by distance from KEY_A, as kDigits is from KEY_0, so the order must follow the enum.
constexpr const char* kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr const char* kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

}  // namespace

const char* keyCodeName(KeyCode key) {
  const int code = static_cast<int>(key);
  const int a = static_cast<int>(KeyCode::KEY_A);
  const int zero = static_cast<int>(KeyCode::KEY_0);
  // Code 126 is 126 - 124 = 2 places after KEY_A and gives "C".
  if (code >= a && code <= static_cast<int>(KeyCode::KEY_Z)) return kLetters[code - a];
  if (code >= zero && code <= static_cast<int>(KeyCode::KEY_9)) return kDigits[code - zero];
  for (const NamedKey& k : kNamedKeys) {
    if (k.key == key) return k.name;
  }
  return "";
}

KeyCode keyCodeFromName(const char* name) {
  if (name == nullptr || name[0] == '\0') return KeyCode::KEY_NONE;
  if (name[1] == '\0') {
    // The cast to unsigned char matters: toupper is undefined for negative values, which a plain
    // char can hold.
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_A) + (c - 'A'));
    if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_0) + (c - '0'));
  }
  // A single character that is neither letter nor digit also gets here; it matches no table entry
  // and ends as KEY_NONE.
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const NamedKey& k : kNamedKeys) {
    if (upper == k.name) return k.key;
  }
  return KeyCode::KEY_NONE;
}

}  // namespace engine
