// Actions on the target's own opacity and colour, from their values at the
// start. Values are stored as whole numbers (rounded, kept in 0..255). Owned
// like every action: by the action manager or by the container holding them.
#pragma once

#include <cstdint>

#include "engine/actions/action_interval.h"
#include "engine/core/geometry.h"

namespace engine {

class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, std::uint8_t opacity);
  bool init(float duration, std::uint8_t opacity);
  FadeTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(double t) override;

 protected:
  std::uint8_t start_ = 255;
  std::uint8_t end_ = 255;
};

// To 255.
class FadeIn final : public FadeTo {
 public:
  static FadeIn* create(float duration);
  bool init(float duration) { return FadeTo::init(duration, 255); }
  FadeIn* clone() const override;
};

// To 0.
class FadeOut final : public FadeTo {
 public:
  static FadeOut* create(float duration);
  bool init(float duration) { return FadeTo::init(duration, 0); }
  FadeOut* clone() const override;
};

class TintTo final : public ActionInterval {
 public:
  static TintTo* create(float duration, const Color3B& color);
  static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  bool init(float duration, const Color3B& color);
  TintTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(double t) override;

 private:
  Color3B start_;
  Color3B end_;
};

// Adds signed amounts to each channel.
class TintBy final : public ActionInterval {
 public:
  static TintBy* create(float duration, std::int16_t deltaRed, std::int16_t deltaGreen, std::int16_t deltaBlue);
  bool init(float duration, std::int16_t deltaRed, std::int16_t deltaGreen, std::int16_t deltaBlue);
  TintBy* clone() const override;
  void startWithTarget(Node* target) override;
  void update(double t) override;

 private:
  Color3B start_;
  std::int16_t deltaRed_ = 0;
  std::int16_t deltaGreen_ = 0;
  std::int16_t deltaBlue_ = 0;
};

}  // namespace engine
