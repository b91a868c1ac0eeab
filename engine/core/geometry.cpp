/*
 * Defines the shared constants and the geometry too long for the header: distances, rectangle
 * tests and affine transforms. Transform arithmetic runs in double and narrows to float when a
 * point is produced.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

const Vec2 Vec2::ZERO{0, 0};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Size Size::ZERO{0, 0};
const Rect Rect::ZERO{0, 0, 0, 0};
const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color3B Color3B::GRAY{166, 166, 166};
const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
// Empty braces suffice because the member defaults already form the identity.
const AffineTransform AffineTransform::IDENTITY{};

float Vec2::length() const { return std::sqrt(x * x + y * y); }

float Vec2::distance(const Vec2& o) const { return (*this - o).length(); }

// Compares per axis, not by distance: (3, 4) matches the origin at tolerance 4, though it lies 5
// away.
bool Vec2::fuzzyEquals(const Vec2& o, float tolerance) const {
  return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
}

bool Rect::containsPoint(const Vec2& p) const {
  return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

// Negates the four ways of being apart. Touching edges count, so x ranges 0 to 10 and 10 to 20
// intersect if the y ranges meet.
bool Rect::intersectsRect(const Rect& r) const {
  return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() || r.getMaxY() < getMinY());
}

Vec2 AffineTransform::apply(const Vec2& p) const {
  return {static_cast<float>(a * p.x + c * p.y + tx), static_cast<float>(b * p.x + d * p.y + ty)};
}

// All four corners are needed, as a rotation can make any of them the extreme. A quarter turn
// (a=0, b=1, c=-1, d=0) takes size 4 by 2 to the box at (-2, 0) sized 2 by 4.
Rect AffineTransform::applyToBox(const Size& size) const {
  const Vec2 corners[4] = {apply({0, 0}), apply({size.width, 0}), apply({0, size.height}),
                           apply({size.width, size.height})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::concat(const AffineTransform& in) const {
  AffineTransform r;
  r.a = a * in.a + c * in.b;
  r.b = b * in.a + d * in.b;
  r.c = a * in.c + c * in.d;
  r.d = b * in.c + d * in.d;
  // The inner offset passes through this transform's linear part first. Scale 2 with tx 10 around
  // an inner tx of 3 gives 2·3 + 10 = 16; the other order gives 13.
  r.tx = a * in.tx + c * in.ty + tx;
  r.ty = b * in.tx + d * in.ty + ty;
  return r;
}

bool AffineTransform::isInvertible() const { return std::fabs(a * d - b * c) > 1e-300; }

AffineTransform AffineTransform::inverse() const {
  const double det = a * d - b * c;
  if (!isInvertible()) return IDENTITY;
  AffineTransform r;
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  // The offset that undoes tx and ty after the inverted linear part. For scale 2 and tx 10, det is
  // 4 and this is -20 / 4 = -5, so 16 maps back to 16·0.5 - 5 = 3.
  r.tx = (c * ty - d * tx) / det;
  r.ty = (b * tx - a * ty) / det;
  return r;
}

}  // namespace engine
