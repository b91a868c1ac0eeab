// Reading the villa screens' place tables.
#include "game/house/villa_places.h"

#include <algorithm>
#include <string>

#include "engine/system/file_utils.h"
#include "engine/system/json_document.h"
#include "engine/system/log.h"

namespace {

// The point of a JSON [x, y] pair of numbers.
bool readPoint(const cJSON* item, engine::Vec2& out) {
  // The output is written only after both numbers check out, so a failed read leaves the caller's
  // value as it was. parse() relies on this to keep defaults. A null item is no array, so an
  // absent member fails here too.
  if (!cJSON_IsArray(item) || cJSON_GetArraySize(item) != 2) return false;
  const cJSON* x = cJSON_GetArrayItem(item, 0);
  const cJSON* y = cJSON_GetArrayItem(item, 1);
  if (!cJSON_IsNumber(x) || !cJSON_IsNumber(y)) return false;
  out = {static_cast<float>(x->valuedouble), static_cast<float>(y->valuedouble)};
  return true;
}

// Runs of piece counts start at 0..kMaxFrom; anything else is no step.
constexpr int kMaxFrom = 64;
constexpr float kScreenCentreX = 360;
constexpr float kScreenCentreY = 640;
constexpr float kTallScreenCentreY = 720;

}  // namespace

// An empty file counts as a missing one. The tables returned then have no steps and no beacons,
// but every query still answers from its fallback.
VillaPlaces VillaPlaces::load() {
  const std::string text = engine::FileUtils::getInstance()->getStringFromFile(kFile);
  if (text.empty()) {
    ENGINE_LOG_WARN("villa places: %s is missing, every villa uses the fallbacks", kFile);
    return {};
  }
  return parse(text, kFile);
}

VillaPlaces VillaPlaces::parse(std::string_view text, std::string_view name) {
  VillaPlaces places;
  const engine::JsonDocument doc = engine::parseJson(text);
  // Text that does not parse and a document without the member both end as null here, so one check
  // below covers them.
  const cJSON* villas = doc ? cJSON_GetObjectItemCaseSensitive(doc.get(), "villas") : nullptr;
  if (!cJSON_IsArray(villas)) {
    ENGINE_LOG_WARN("villa places: %.*s holds no villa list, every villa uses the fallbacks",
                    static_cast<int>(name.size()), name.data());
    return places;
  }
  int index = 0;
  // Villas are matched by their position in the list. Entries past the fifth are ignored, and a
  // shorter list leaves the remaining villas at their defaults.
  for (const cJSON* entry = villas->child; entry && index < kVillas; entry = entry->next, ++index) {
    Villa& villa = places.villas_[static_cast<std::size_t>(index)];
    int dropped = 0;
    // Only a pet place that is present but malformed counts as dropped; an absent one silently
    // keeps the default.
    if (const cJSON* pet = cJSON_GetObjectItemCaseSensitive(entry, "defaultPet");
        pet && !readPoint(pet, villa.defaultPet))
      ++dropped;
    const cJSON* steps = cJSON_GetObjectItemCaseSensitive(entry, "steps");
    for (const cJSON* item = cJSON_IsArray(steps) ? steps->child : nullptr; item; item = item->next) {
      Step step;
      const cJSON* from = cJSON_GetObjectItemCaseSensitive(item, "from");
      // A step needs its start and both points, or it is left out whole. The range is tested on
      // the double before the int is taken, so 65 and -1 are dropped while 3.7 becomes 3.
      if (!cJSON_IsNumber(from) || from->valuedouble < 0 || from->valuedouble > kMaxFrom ||
          !readPoint(cJSON_GetObjectItemCaseSensitive(item, "picture"), step.picture) ||
          !readPoint(cJSON_GetObjectItemCaseSensitive(item, "pet"), step.pet)) {
        ++dropped;
        continue;
      }
      step.from = from->valueint;
      // The tall position is optional: absent or malformed, it takes the normal one and is not
      // counted as dropped.
      if (!readPoint(cJSON_GetObjectItemCaseSensitive(item, "tallPicture"), step.tallPicture))
        step.tallPicture = step.picture;
      villa.steps.push_back(step);
    }
    // step() keeps the last run that matches, so the runs must ascend. The sort is stable, so of
    // two runs with the same start the later one in the file wins.
    std::stable_sort(villa.steps.begin(), villa.steps.end(),
                     [](const Step& a, const Step& b) { return a.from < b.from; });
    const cJSON* beacons = cJSON_GetObjectItemCaseSensitive(entry, "beacons");
    for (const cJSON* item = cJSON_IsArray(beacons) ? beacons->child : nullptr; item; item = item->next) {
      engine::Vec2 point;
      // A beacon's index is its piece number, so an unreadable one is replaced and not skipped.
      // With a bad second entry, piece 1 gets the screen centre and piece 2 still gets the third
      // point.
      if (!readPoint(item, point)) {
        ++dropped;
        point = {kScreenCentreX, kScreenCentreY};
      }
      villa.beacons.push_back(point);
    }
    if (dropped > 0)
      ENGINE_LOG_WARN("villa places: %.*s villa %d has %d unreadable entries", static_cast<int>(name.size()),
                      name.data(), index, dropped);
  }
  return places;
}

// With runs starting at 0, 4 and 9, a count of 6 gives the run from 4. A count below the first
// start still gives the first run, so null means only a bad villa number or a villa without steps.
// The pointer leads into this object's tables and must not outlive them.
const VillaPlaces::Step* VillaPlaces::step(int villa, int bought) const {
  if (villa < 0 || villa >= kVillas) return nullptr;
  const std::vector<Step>& steps = villas_[static_cast<std::size_t>(villa)].steps;
  const Step* found = steps.empty() ? nullptr : &steps.front();
  for (const Step& s : steps)
    if (s.from <= bought) found = &s;
  return found;
}

engine::Vec2 VillaPlaces::picture(int villa, int bought, bool tallScreen) const {
  if (const Step* s = step(villa, bought)) return tallScreen ? s->tallPicture : s->picture;
  return {kScreenCentreX, tallScreen ? kTallScreenCentreY : kScreenCentreY};
}

engine::Vec2 VillaPlaces::pet(int villa, int bought) const {
  if (const Step* s = step(villa, bought)) return s->pet;
  return defaultPet(villa);
}

engine::Vec2 VillaPlaces::defaultPet(int villa) const {
  // A villa number out of range gets the default written in the struct, the same place a villa has
  // when the file names none.
  if (villa < 0 || villa >= kVillas) return Villa{}.defaultPet;
  return villas_[static_cast<std::size_t>(villa)].defaultPet;
}

bool VillaPlaces::beacon(int villa, int piece, engine::Vec2& out) const {
  // The negative test must come before the cast to an unsigned index below. On false the output
  // keeps the caller's value.
  if (villa < 0 || villa >= kVillas || piece < 0) return false;
  const std::vector<engine::Vec2>& beacons = villas_[static_cast<std::size_t>(villa)].beacons;
  if (static_cast<std::size_t>(piece) >= beacons.size()) return false;
  out = beacons[static_cast<std::size_t>(piece)];
  return true;
}
