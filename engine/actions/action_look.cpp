#include "engine/actions/action_look.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace engine {
namespace {

// A channel at progress t from a start by a signed amount, rounded and kept in 0..255.
std::uint8_t channel(std::uint8_t start, double amount, double t) {
  const double value = std::round(start + amount * t);
  return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

Color3B tinted(const Color3B& start, double red, double green, double blue, double t) {
  return {channel(start.r, red, t), channel(start.g, green, t), channel(start.b, blue, t)};
}

}  // namespace

// --- Fade ----------------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) { return createAutoreleased<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, std::uint8_t opacity) {
  end_ = opacity;
  return initWithDuration(duration);
}

FadeTo* FadeTo::clone() const { return cloned(create(static_cast<float>(getDuration()), end_)); }

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getOpacity();
}

void FadeTo::update(double t) {
  if (target_ == nullptr) return;
  target_->setOpacity(channel(start_, static_cast<double>(end_) - start_, t));
}

FadeIn* FadeIn::create(float duration) { return createAutoreleased<FadeIn>(duration); }

FadeIn* FadeIn::clone() const { return cloned(create(static_cast<float>(getDuration()))); }

FadeOut* FadeOut::create(float duration) { return createAutoreleased<FadeOut>(duration); }

FadeOut* FadeOut::clone() const { return cloned(create(static_cast<float>(getDuration()))); }

// --- Tint ----------------------------------------------------------------------------

TintTo* TintTo::create(float duration, const Color3B& color) { return createAutoreleased<TintTo>(duration, color); }

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return create(duration, Color3B(red, green, blue));
}

bool TintTo::init(float duration, const Color3B& color) {
  end_ = color;
  return initWithDuration(duration);
}

TintTo* TintTo::clone() const { return cloned(create(static_cast<float>(getDuration()), end_)); }

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getColor();
}

void TintTo::update(double t) {
  if (target_ == nullptr) return;
  target_->setColor(tinted(start_, static_cast<double>(end_.r) - start_.r, static_cast<double>(end_.g) - start_.g,
                           static_cast<double>(end_.b) - start_.b, t));
}

TintBy* TintBy::create(float duration, std::int16_t deltaRed, std::int16_t deltaGreen, std::int16_t deltaBlue) {
  return createAutoreleased<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(float duration, std::int16_t deltaRed, std::int16_t deltaGreen, std::int16_t deltaBlue) {
  deltaRed_ = deltaRed;
  deltaGreen_ = deltaGreen;
  deltaBlue_ = deltaBlue;
  return initWithDuration(duration);
}

TintBy* TintBy::clone() const {
  return cloned(create(static_cast<float>(getDuration()), deltaRed_, deltaGreen_, deltaBlue_));
}

void TintBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getColor();
}

void TintBy::update(double t) {
  if (target_ == nullptr) return;
  target_->setColor(tinted(start_, deltaRed_, deltaGreen_, deltaBlue_, t));
}

}  // namespace engine
