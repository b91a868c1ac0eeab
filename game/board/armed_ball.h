// The special balls the cannon can arm, by the booster bar's index, as the
// board's rules are handed them. The cannon's special-ball layer keeps which one is armed.
#pragma once

enum class ArmedBall : int { None = -1, Blue = 0, Rainbow = 1, Water = 2, Bird = 3, Fire = 4, Magic = 5, Green = 6 };
