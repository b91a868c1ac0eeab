// Drawing of distinct small random numbers and the membership test that goes with it.
#pragma once

// Fills out[0..count-1] with distinct values from 1..modulo-1, drawn from a
// generator seeded by the time of day. The game's shared rand() sequence is left
// alone. When fewer than count such values exist, the slots that cannot be
// filled get 0; the number of draws is bounded, missing values are then taken in order.
void pickDistinctRandoms(int* out, int count, int modulo);

// 1 when value is not among values[0..count-1], else 0.
int containsNot(int value, const int* values, int count);
