// The aim line's skin table and the two ways into it.
#include "game/board/aim_skins.h"

#include <array>
#include <cstddef>

namespace {

// The order of the rows is fixed by the indices in kColourSkins and the kSkin constants below, so
// a new row goes at the end. The last number is the cannon colour node; rows 6, 7 and 8 reuse
// nodes 0, 0 and 3.
constexpr std::array<AimSkin, 9> kSkins{{
    {"begin/placement/libr_animal.png", "begin/placement/libr_teapot.png", "begin/placement/libr_experience.png",
     "begin/placement/appe_connect.png", 0},
    {"begin/placement/libr_london.png", "begin/placement/libr_national.png", "begin/placement/libr_smtp.png",
     "begin/placement/appe_bondy.png", 1},
    {"begin/placement/libr_http.png", "begin/placement/libr_lifetime.png", "begin/placement/libr_deduction.png",
     "begin/placement/appe_missing.png", 2},
    {"begin/placement/libr_multicast.png", "begin/placement/libr_component.png", "begin/placement/libr_xml.png",
     "begin/placement/appe_default.png", 3},
    {"begin/placement/libr_simplifying.png", "begin/placement/libr_blackboard.png",
     "begin/placement/libr_impossible.png", "begin/placement/appe_teamwork.png", 4},
    {"begin/placement/libr_process.png", "begin/placement/libr_object.png", "begin/placement/libr_geography.png",
     "begin/placement/appe_egg.png", 5},
    {"begin/placement/libr_animal.png", "begin/placement/libr_there.png", "begin/placement/libr_queue.png",
     "begin/placement/appe_exam.png", 0},
    {"begin/placement/libr_london.png", "begin/placement/appe_database.png", "begin/placement/libr_dbms.png",
     "begin/placement/appe_canadian.png", 0},
    {"begin/placement/libr_multicast.png", "begin/placement/libr_annotation.png", "begin/placement/libr_revoke.png",
     "begin/placement/appe_cube.png", 3},
}};
constexpr int kNoSkin = -1;
// The skin of each colour 0..12 (index into kSkins).
constexpr std::array<int, 13> kColourSkins{kNoSkin, 0, 1, 2, 3, 4, 5, 1, 3, kNoSkin, 6, 7, 8};
// Rows 6 to 8 also serve colours 10 to 12, and rows 2 and 3 serve colours 3, 4 and 8, so changing
// a row changes both uses.
constexpr int kSkinFire = 6;
constexpr int kSkinSpecial = 7;
constexpr int kSkinBlue = 8;
constexpr int kSkinGreen = 2;
constexpr int kSkinWater = 3;

// Tests for kNoSkin before the cast, which would turn -1 into a huge index. Other indices are not
// checked. The pointer leads into a constant table and stays valid.
const AimSkin* skinAt(int index) { return index == kNoSkin ? nullptr : &kSkins[static_cast<std::size_t>(index)]; }

}  // namespace

// There is no default case, so None and values outside the enum both end at the null return.
const AimSkin* armedBallAimSkin(ArmedBall ball) {
  switch (ball) {
    case ArmedBall::Blue: return skinAt(kSkinBlue);
    case ArmedBall::Water: return skinAt(kSkinWater);
    case ArmedBall::Fire: return skinAt(kSkinFire);
    case ArmedBall::Green: return skinAt(kSkinGreen);
    case ArmedBall::Rainbow:
    case ArmedBall::Bird:
    case ArmedBall::Magic: return skinAt(kSkinSpecial);
    case ArmedBall::None: break;
  }
  return nullptr;
}

// The range is tested before the cast. Colour 7 reads entry 1 and so shares the second row with
// colour 2.
const AimSkin* colourAimSkin(int colour) {
  if (colour < 0 || colour >= static_cast<int>(kColourSkins.size())) return nullptr;
  return skinAt(kColourSkins[static_cast<std::size_t>(colour)]);
}
