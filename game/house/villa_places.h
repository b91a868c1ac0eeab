// Where things stand on the villa screens, read from "house/villa_places.json"
// beside the villa layouts: per villa the picture's position and the pet's
// starting place for each run of pieces bought (with a tall-screen picture
// position where it differs), the pet's default place, and the buy beacon's
// place for every piece. A missing or malformed file, villa or entry gives the
// fallbacks below and a log line.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

class VillaPlaces final {
 public:
  static constexpr const char* kFile = "house/villa_places.json";
  static constexpr int kVillas = 5;

  struct Step {
    int from = 0;  // the first pieces-bought count of the run
    engine::Vec2 picture;
    engine::Vec2 tallPicture;
    engine::Vec2 pet;
  };
  struct Villa {
    std::vector<Step> steps;  // ascending by from
    engine::Vec2 defaultPet{800, 400};
    std::vector<engine::Vec2> beacons;
  };

  // The file from the asset search paths.
  static VillaPlaces load();
  // The tables of a file's text; name is used in log lines.
  static VillaPlaces parse(std::string_view text, std::string_view name);

  // The picture position at that many pieces bought: the screen centre when the villa has no steps.
  engine::Vec2 picture(int villa, int bought, bool tallScreen) const;
  // The pet's starting place at that many pieces bought: the default place when the villa has no steps.
  engine::Vec2 pet(int villa, int bought) const;
  engine::Vec2 defaultPet(int villa) const;
  // The beacon's place for a piece; false when the table has none.
  bool beacon(int villa, int piece, engine::Vec2& out) const;

 private:
  const Step* step(int villa, int bought) const;
  std::array<Villa, kVillas> villas_{};
};
