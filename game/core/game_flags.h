// Process-wide answers that layouts and rules ask for: the tall-screen flag
// (set once at start-up), the level-10 gate and the villa-first switch.
#pragma once

// Any non-zero value sets the flag.
void setTallScreen(int value);
bool isTallScreen();
// The current level is 10 or more.
bool isLevelAtLeastTen();
// The villa never opens before the map in this game.
bool isShowVillaFirst();
