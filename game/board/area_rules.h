// Area rules the play board and the level editor's board share: the heading a
// removal effect reads from a bubble's tag, the beam's steps, the cone's cells,
// and the colour fish next to a landing shot.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/geometry.h"
#include "game/board/board_rules.h"
#include "game/bubbles/bubble_types.h"

// The heading of a point seen from a centre, in whole degrees towards zero:
// 0 straight up, 90 to the right, -90 to the left (y grows upwards).
int headingFrom(engine::Vec2 centre, engine::Vec2 point);

// The next cell of a beam heading 0, 60, 120, 180, 240 or 300 degrees
// (clockwise from the right, rows grow downwards); any other heading stays on the cell.
PlateIdx beamStep(PlateIdx cell, int heading);

// A cone's cells, row by row upwards from the row above its tip: 2, 3, 4, ...
// slots a row, following the rows' offsets, whether or not they lie on the grid.
struct ConeCell {
  PlateIdx cell;
  int rowUp;  // 1 for the row just above the tip
};
std::vector<ConeCell> coneCells(PlateIdx tip, int rows);

// Every colour fish next to the cell that shows another colour changes: by one
// draw above 89 (of 100) to levelColour(), else to the shot's colour with its
// splash. Then, once for every fish next to the cell, groupSearch runs; true
// when any found a group.
bool recolourColourFishAround(const GridView& view, PlateIdx cell, BubbleColors colour,
                              const std::function<BubbleColors()>& levelColour,
                              const std::function<int()>& groupSearch);
