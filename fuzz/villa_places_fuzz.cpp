// Feeds arbitrary bytes to the reader of the villa screens' place tables
// (JSON: per villa the picture and pet steps and the beacon places), then
// looks up every villa and piece count, so that a crash or a hang shows.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/engine_fuzz_support.h"
#include "game/house/villa_places.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quillow::fuzz::silenceEngineLog();
  const VillaPlaces places =
      VillaPlaces::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
  for (int villa = -1; villa <= VillaPlaces::kVillas; ++villa)
    for (int bought = -1; bought <= 30; ++bought) {
      (void)places.picture(villa, bought, bought % 2 == 0);
      (void)places.pet(villa, bought);
      engine::Vec2 beacon;
      (void)places.beacon(villa, bought, beacon);
    }
  return 0;
}
