// Key codes of the keyboard events. The letters are contiguous from A = 124
// to Z = 149 (so C = 126, S = 142, V = 145); the other keys sit below them.
#pragma once

namespace engine {

enum class KeyCode : int {
  KEY_NONE = 0,
  KEY_BACK = 6,
  KEY_ESCAPE = 7,
  KEY_BACKSPACE = 8,
  KEY_TAB = 9,
  KEY_ENTER = 10,
  KEY_SPACE = 11,
  KEY_LEFT_ARROW = 20,
  KEY_RIGHT_ARROW = 21,
  KEY_UP_ARROW = 22,
  KEY_DOWN_ARROW = 23,
  KEY_0 = 76,
  KEY_1,
  KEY_2,
  KEY_3,
  KEY_4,
  KEY_5,
  KEY_6,
  KEY_7,
  KEY_8,
  KEY_9,
  KEY_A = 124,
  KEY_B,
  KEY_C,
  KEY_D,
  KEY_E,
  KEY_F,
  KEY_G,
  KEY_H,
  KEY_I,
  KEY_J,
  KEY_K,
  KEY_L,
  KEY_M,
  KEY_N,
  KEY_O,
  KEY_P,
  KEY_Q,
  KEY_R,
  KEY_S,
  KEY_T,
  KEY_U,
  KEY_V,
  KEY_W,
  KEY_X,
  KEY_Y,
  KEY_Z,
};

// The key's name as the host's scripts write it ("C", "ESCAPE", "SPACE"); "" for an unknown code.
const char* keyCodeName(KeyCode key);
// The reverse; KEY_NONE for an unknown name. Single letters and digits match either case.
KeyCode keyCodeFromName(const char* name);

}  // namespace engine
