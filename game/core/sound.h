// Sound effects under the player's sound switch.
#pragma once

// Plays "sax/" + name + ".ogg" (looping when asked) and returns the engine's
// audio id; -1 when sound is off, or when the name is null or too long for the
// 63-byte path (at most 55 bytes), which plays nothing.
int playSound(const char* name, bool loop);
