// Placement arithmetic shared by popups, HUD rows and flying effects: slots of
// a horizontal row of items, and control points of curved flights.
#pragma once

#include "engine/core/geometry.h"

// The position of item `index` (0-based) of a row of `count` items around
// `centre`, `spacing` apart in whole points; y stays centre.y.
engine::Vec2 getRowSlotPosition(const engine::Vec2& centre, int index, int count, int spacing);

// A Bezier control point on the segment from `from` to `to` at the fraction t,
// pushed sideways by bend × the segment's length: to the right of the direction
// of travel, or to the left.
engine::Vec2 getCurveControlPointRight(const engine::Vec2& from, const engine::Vec2& to, float bend, float t);
engine::Vec2 getCurveControlPointLeft(const engine::Vec2& from, const engine::Vec2& to, float bend, float t);
