// The area-building state: "build_config" read once per process and written
// through on every change, the item costs and pictures, and the counts the
// home map, the guides and the villa ask for.
#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/core/settings.h"
#include "game/core/text_setters.h"
#include "game/core/split_string.h"
#include "game/house/game_villa.h"
#include "game/house/layer_build.h"
#include "game/merge/merge_text.h"

namespace {

// Keeps the building state as one list of integers, parsed from a "*"-separated text setting and
// written back whole on each change. Reads and writes by index go through entry and setEntry,
// which load the list on first use. Costs, counts, offers and completion are worked out from the
// item entries on each call and never cached, so they follow a write at once.
constexpr const char* kConfigKey = "build_config";
constexpr const char* kSeparator = "*";
constexpr int kAreaEntry = 0;
constexpr int kBuildGuideEntry = 1;
constexpr int kButtonGuideEntry = 36;
// The two item blocks sit back to back: area 0 takes 2 + 0 to 2 + 18 = 20, and area 1 takes 21 + 0
// to 21 + 14 = 35. More items in either area would run into the next block or the guide entry at
// 36.
constexpr std::array<int, LayerBuild::kAreaCount> kFirstItemEntry{2, 21};
// Equals the style count because a stored entry is the style plus one, which leaves 0 for unbuilt.
constexpr int kHighestStyleEntry = LayerBuild::kStyleCount;

constexpr const char* kPicturePrefix = "should/nearest/";
constexpr const char* kPictureSuffix = ".png";

using StyleWords = std::array<const char*, LayerBuild::kStyleCount>;

constexpr std::array<StyleWords, 19> kAreaZeroPictures{{
    {"prac_waiter", "prac_recursion", "addr_result"},
    {"prac_rpc", "addr_everybody", "addr_another"},
    {"prac_cheer", "addr_item", "addr_praise"},
    {"prac_table", "addr_league", "addr_give"},
    {"prac_note", "addr_fast", "addr_dad"},
    {"prac_floor", "addr_scissors", "addr_windows"},
    {"prac_optimizer", "addr_enumerators", "addr_multi_tasking"},
    {"prac_formal", "addr_namespace", "addr_heap"},
    {"prac_argument", "addr_puntuation", "addr_bee"},
    {"prac_wrapper", "prac_ruler", "addr_facility"},
    {"prac_plural", "prac_sister", "addr_away"},
    {"prac_education", "prac_bloom", "addr_mangled"},
    {"prac_deaf", "prac_relax", "addr_divide"},
    {"prac_funny", "prac_mixup", "addr_grandma"},
    {"prac_coach", "prac_sweater", "addr_mechanism"},
    {"prac_second", "prac_invariants", "addr_pair"},
    {"prac_quickly", "prac_hamburger", "addr_tea"},
    {"prac_where", "prac_club", "addr_postcard"},
    {"prac_parentheses", "addr_vowel", "addr_board"},
}};

constexpr std::array<StyleWords, 15> kAreaOnePictures{{
    {"addr_poster", "addr_icecream", "addr_matching"},
    {"addr_soso", "addr_combo", "addr_factoring"},
    {"addr_neighbour", "addr_exception_safe", "addr_aggregation"},
    {"addr_task", "addr_schema", "addr_wedding"},
    {"addr_corner", "addr_send", "addr_song"},
    {"addr_linear", "addr_dial", "addr_belgium"},
    {"addr_door", "addr_kitchen", "addr_toilet"},
    {"addr_ski", "addr_explicit", "addr_newquay"},
    {"addr_long", "addr_dollar", "addr_chicken"},
    {"addr_transitive", "addr_aeroplane", "addr_address_of"},
    {"addr_ordinary", "addr_eai", "addr_bitmap"},
    {"addr_throw", "addr_twentyfirst", "addr_command"},
    {"addr_dump", "addr_trousers", "addr_finalization"},
    {"addr_allocate", "addr_implicit", "addr_boy"},
    {"addr_vertex", "addr_footfeet", "addr_finite"},
}};

bool validArea(int area) { return area >= 0 && area < LayerBuild::kAreaCount; }

bool validItem(int area, int item) {
  return validArea(area) && item >= 0 && item < LayerBuild::itemCouns[static_cast<std::size_t>(area)];
}

// An empty list means not loaded yet, since loadBuildConfig always leaves at least kConfigSize
// entries.
std::vector<int>& loadedConfigs() {
  if (LayerBuild::configs.empty()) LayerBuild::loadBuildConfig();
  return LayerBuild::configs;
}

// Has no range check of its own. It relies on callers passing an index from 0 to 36, which the
// loaded list always covers.
int entry(int index) { return loadedConfigs()[static_cast<std::size_t>(index)]; }

// Writes the whole list to the setting each time, so a change is never held only in memory.
void setEntry(int index, int value) {
  loadedConfigs()[static_cast<std::size_t>(index)] = value;
  LayerBuild::saveBuildConfig();
}

}  // namespace

std::vector<int> LayerBuild::configs;

void LayerBuild::loadBuildConfig() {
  // The screen loads again each time it opens, and without this the pieces would be appended to
  // the old list.
  configs.clear();
  const std::vector<std::string> pieces = splitString(getStringSetting(kConfigKey, ""), kSeparator, false);
  // A single piece is no list: it is ignored as a whole.
  if (pieces.size() >= 2)
    for (const std::string& piece : pieces) configs.push_back(readLeadingInt(piece));
  // Fills a short or missing text with zeros, meaning area 0, nothing built and no guide shown.
  // "0*1*3" thus reads as area 0 with the build guide shown, item 0 built in its third style and
  // the rest unbuilt. A longer list is not cut.
  if (configs.size() < static_cast<std::size_t>(kConfigSize)) configs.resize(kConfigSize, 0);
}

void LayerBuild::saveBuildConfig() {
  std::string text;
  for (std::size_t i = 0; i < configs.size(); ++i) {
    if (i > 0) text += kSeparator;
    text += std::to_string(configs[i]);
  }
  setStringSetting(kConfigKey, text);
}

int LayerBuild::getCurrentArea() {
  const int area = entry(kAreaEntry);
  return validArea(area) ? area : 0;
}

void LayerBuild::setCurrentArea(int area) { setEntry(kAreaEntry, area); }

int LayerBuild::getItemEntry(int area, int item) {
  if (!validItem(area, item)) return 0;
  const int value = entry(kFirstItemEntry[static_cast<std::size_t>(area)] + item);
  // A stored 7 or -1 reads as unbuilt here, and so in every count and offer built on this method.
  // The stored number itself is left alone.
  return value >= 0 && value <= kHighestStyleEntry ? value : 0;
}

void LayerBuild::setItemEntry(int area, int item, int value) {
  // An unknown area or item is dropped without a save, as its index could otherwise land on
  // another entry.
  if (!validItem(area, item)) return;
  setEntry(kFirstItemEntry[static_cast<std::size_t>(area)] + item, value);
}

bool LayerBuild::isItemBuilt(int area, int item) { return getItemEntry(area, item) > 0; }

int LayerBuild::getItemCost(int area, int item) {
  if (!validItem(area, item)) return 0;
  const auto index = static_cast<std::size_t>(item);
  return area == 0 ? buildItemNeedStars[index] : buildItemNeedStars2[index];
}

// Spends the stars on paper, in item order, so the result is how many items can be bought
// together, not how many are affordable one by one. With 10 stars in area 0 at 3 each, three items
// count and 1 star is left over.
int LayerBuild::canBuildCount() {
  const int area = getCurrentArea();
  int budget = GameVilla::getStarCount();
  int count = 0;
  for (int item = 0; item < itemCouns[static_cast<std::size_t>(area)]; ++item) {
    if (isItemBuilt(area, item)) continue;
    const int cost = getItemCost(area, item);
    // Goes on instead of stopping, so a cheaper item further along could still count.
    if (cost > budget) continue;
    ++count;
    budget -= cost;
  }
  return count;
}

int LayerBuild::getFinishedCount(int area) {
  if (!validArea(area)) return 0;
  int finished = 0;
  for (int item = 0; item < itemCouns[static_cast<std::size_t>(area)]; ++item)
    if (isItemBuilt(area, item)) ++finished;
  return finished;
}

bool LayerBuild::isAreaComplete(int area) {
  // The area check has to come first, because it guards the table lookup on the right.
  return validArea(area) && getFinishedCount(area) == itemCouns[static_cast<std::size_t>(area)];
}

std::vector<int> LayerBuild::getOfferedItems(int area) {
  std::vector<int> offered;
  if (!validArea(area)) return offered;
  constexpr std::size_t kRows = 3;
  // Stops at three finds or at the end of the area, so the list is shorter near completion and
  // empty once all is built. With items 3 and 17 of area 0 built, the offer is 18, 0, 1.
  for (int k = 0; k < itemCouns[static_cast<std::size_t>(area)] && offered.size() < kRows; ++k) {
    const int item = area == 0 ? offerOrder0[static_cast<std::size_t>(k)] : k;
    if (!isItemBuilt(area, item)) offered.push_back(item);
  }
  return offered;
}

bool LayerBuild::isBuildGuideShown() { return entry(kBuildGuideEntry) > 0; }

void LayerBuild::setBuildGuideShown() { setEntry(kBuildGuideEntry, 1); }

bool LayerBuild::isButtonGuideShown() { return entry(kButtonGuideEntry) > 0; }

void LayerBuild::setButtonGuideShown() { setEntry(kButtonGuideEntry, 1); }

// Asks for at least two affordable items, which takes 6 stars in area 0 or 12 in area 1.
bool LayerBuild::needsButtonGuide() { return !isButtonGuideShown() && canBuildCount() > 1; }

std::string LayerBuild::getItemPicturePath(int area, int item, int style) {
  // Checks all three numbers before the tables are indexed; the lookup below treats any area other
  // than 0 as area 1.
  if (!validItem(area, item) || style < 0 || style >= kStyleCount) return "";
  const StyleWords& words =
      area == 0 ? kAreaZeroPictures[static_cast<std::size_t>(item)] : kAreaOnePictures[static_cast<std::size_t>(item)];
  // Area 0, item 0, style 1 gives "should/nearest/prac_recursion.png".
  return std::string(kPicturePrefix) + words[static_cast<std::size_t>(style)] + kPictureSuffix;
}

void LayerBuild::showAreaProgress(engine::Node* bar, engine::Node* text) {
  const int area = getCurrentArea();
  const int finished = getFinishedCount(area);
  const int items = itemCouns[static_cast<std::size_t>(area)];
  // The percent is cut down to a whole number, not rounded: 7 of 19 is 36.8 and shows as 36. The
  // bar therefore reaches 100 only when every item is built.
  if (auto* loading = dynamic_cast<engine::ui::LoadingBar*>(bar))
    loading->setPercent(static_cast<float>(static_cast<int>(finished * 100.0 / items)));
  if (auto* label = dynamic_cast<engine::ui::Text*>(text))
    setFittedText(label, std::to_string(finished) + "/" + std::to_string(items));
}
