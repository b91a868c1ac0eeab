// The random draws of the merge game: the C-library sequence of the engine,
// with a list of preset values served first so that tests can fix a draw.
#pragma once

#include <vector>

// The next preset value when one is left, else the engine's next rand() value (0..kRandMax).
int mergeRand();
// Replaces the preset values (negative ones serve as 0); an empty list gives the engine's sequence only.
void setMergeRandomPresets(std::vector<int> values);
