// How a drawn picture mixes with what lies below it: source and destination
// factors, with the GL factor values, kept for render commands headless.
#pragma once

#include <cstdint>

namespace engine {

inline constexpr std::uint32_t kBlendZero = 0;
inline constexpr std::uint32_t kBlendOne = 1;
inline constexpr std::uint32_t kBlendSrcAlpha = 0x0302;
inline constexpr std::uint32_t kBlendOneMinusSrcAlpha = 0x0303;

struct BlendFunc {
  std::uint32_t src = kBlendOne;
  std::uint32_t dst = kBlendOneMinusSrcAlpha;

  constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
  constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

  // Premultiplied alpha, the default of every sprite.
  static const BlendFunc ALPHA_PREMULTIPLIED;
  static const BlendFunc ALPHA_NON_PREMULTIPLIED;
  // Source one, destination one: glows add up.
  static const BlendFunc ADDITIVE;
  static const BlendFunc DISABLE;
};

inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{kBlendOne, kBlendOneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{kBlendSrcAlpha, kBlendOneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::ADDITIVE{kBlendOne, kBlendOne};
inline constexpr BlendFunc BlendFunc::DISABLE{kBlendOne, kBlendZero};

}  // namespace engine
