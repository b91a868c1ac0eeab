/*
 * Hands out presets in order from file-wide state, then draws from the engine; a served preset
 * stays used until the list is replaced.
 */
#include "game/merge/merge_random.h"

#include <cstddef>
#include <utility>

#include "engine/system/random.h"

namespace {

std::vector<int> presets;
std::size_t nextPreset = 0;

}  // namespace

int mergeRand() {
  if (nextPreset < presets.size()) {
    const int value = presets[nextPreset++];
    return value < 0 ? 0 : value;
  }
  return engine::Random::next();
}

void setMergeRandomPresets(std::vector<int> values) {
  presets = std::move(values);
  nextPreset = 0;
}
