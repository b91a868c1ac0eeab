// Plain value types of the scene graph: points, sizes, rectangles, colours and
// the 2D affine transform that the node tree composes (kept in double so that
// world/node round trips stay exact to well below a point).
#pragma once

#include <cstdint>

namespace engine {

// A point or offset in floats, starting at (0, 0). The binary operators return new values; the
// compound ones change this object and return it for chaining.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float px, float py) : x(px), y(py) {}

  constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // The divisor is not checked; callers must rule out zero themselves.
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(const Vec2& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(const Vec2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Exact float comparison, so values that went through arithmetic may differ in the last bits.
  // fuzzyEquals() takes a tolerance for that case.
  constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
  constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

  float length() const;
  float distance(const Vec2& o) const;
  float dot(const Vec2& o) const { return x * o.x + y * o.y; }
  bool fuzzyEquals(const Vec2& o, float tolerance) const;

  // Declared here and defined in geometry.cpp, because the type is still incomplete inside its own
  // body and cannot hold a constexpr member of itself.
  static const Vec2 ZERO;
  static const Vec2 ANCHOR_MIDDLE;
};

// Three-component counterpart of Vec2 with value-returning operators; equality is exact here too.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float px, float py, float pz) : x(px), y(py), z(pz) {}
  constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
  constexpr bool operator!=(const Vec3& o) const { return !(*this == o); }
};

// Width and height are stored as given, with no check on sign.
struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr Size operator*(float s) const { return {width * s, height * s}; }
  constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
  constexpr bool operator!=(const Size& o) const { return !(*this == o); }

  static const Size ZERO;
};

// Stored as a corner plus a size, with the far edges and the middle derived on demand: x 5 and
// width 10 give a maximum of 15 and a middle of 10. The min and max names hold only for sizes that
// are not negative; with a negative width containsPoint() finds no point inside.
struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

  float getMinX() const { return origin.x; }
  float getMaxX() const { return origin.x + size.width; }
  float getMinY() const { return origin.y; }
  float getMaxY() const { return origin.y + size.height; }
  float getMidX() const { return origin.x + size.width / 2; }
  float getMidY() const { return origin.y + size.height / 2; }
  // Edges count as inside.
  bool containsPoint(const Vec2& p) const;
  // Shared edges or a shared corner are enough to intersect.
  bool intersectsRect(const Rect& r) const;
  constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }

  static const Rect ZERO;
};

// Eight bits per channel, and white unless given, so a default-constructed colour is not black.
struct Color3B {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;

  constexpr Color3B() = default;
  constexpr Color3B(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb) : r(pr), g(pg), b(pb) {}
  constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
  constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

  static const Color3B WHITE;
  static const Color3B BLACK;
  static const Color3B RED;
  static const Color3B GREEN;
  static const Color3B BLUE;
  static const Color3B YELLOW;
  static const Color3B GRAY;
};

// Color3B's channels plus alpha. The default is opaque white.
struct Color4B {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  constexpr Color4B() = default;
  constexpr Color4B(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb, std::uint8_t pa) : r(pr), g(pg), b(pb), a(pa) {}
  // Explicit, so a Color3B does not turn into a Color4B unnoticed. Alpha is 255 when left out.
  constexpr explicit Color4B(const Color3B& c, std::uint8_t pa = 255) : r(c.r), g(c.g), b(c.b), a(pa) {}
  constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }

  static const Color4B WHITE;
  static const Color4B BLACK;
};

// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct AffineTransform {
  // The defaults form the identity. The pair (a, b) is where the x unit vector lands and (c, d)
  // where the y unit vector lands, before the offset (tx, ty) is added.
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Computed in double but returned as float, so chaining transforms with concat() and applying
  // once rounds less than applying them one by one.
  Vec2 apply(const Vec2& p) const;
  // The upright box that the rectangle (0, 0, size) covers once transformed.
  Rect applyToBox(const Size& size) const;
  // this ∘ inner: applies inner first, then this.
  AffineTransform concat(const AffineTransform& inner) const;
  // The inverse; a singular transform (a zero scale) inverts to the identity.
  AffineTransform inverse() const;
  // Tests the determinant a·d - b·c against a tiny bound. Ask this before inverse() where the
  // identity fallback must be told apart from a real inverse.
  bool isInvertible() const;

  static const AffineTransform IDENTITY;
};

}  // namespace engine
