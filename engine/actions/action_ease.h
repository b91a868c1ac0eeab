// Easing: an interval action that runs another one with its progress bent by a
// curve. It wraps any interval action, a group or another ease (eases compose).
// The ease retains the action it wraps.
#pragma once

#include "engine/actions/action_interval.h"
#include "engine/core/ref.h"

namespace engine {

enum class EaseCurve {
  SineIn,
  SineOut,
  SineInOut,
  CubicIn,
  CubicOut,
  CubicInOut,
  BackOut,
};

// Overshoot of the back-out curve.
inline constexpr double kEaseBackOvershoot = 1.70158;

// The curve's value at progress t; every curve gives exactly 0 at t ≤ 0 and 1 at t ≥ 1.
double easeValue(EaseCurve curve, double t);

class ActionEase : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(double t) override;
  ActionInterval* getInnerAction() const { return inner_.get(); }
  EaseCurve getCurve() const { return curve_; }

 protected:
  ActionEase() = default;
  bool initWithAction(ActionInterval* inner, EaseCurve curve);

 private:
  RefPtr<ActionInterval> inner_;
  EaseCurve curve_ = EaseCurve::SineIn;
};

// One class per curve, so that call sites read EaseSineIn::create(action).
template <EaseCurve Curve>
class Ease final : public ActionEase {
 public:
  // Null when the action to ease is null.
  static Ease* create(ActionInterval* inner) { return createAutoreleased<Ease>(inner); }
  bool init(ActionInterval* inner) { return initWithAction(inner, Curve); }
  Ease* clone() const override { return cloned(create(getInnerAction()->clone())); }
};

using EaseSineIn = Ease<EaseCurve::SineIn>;
using EaseSineOut = Ease<EaseCurve::SineOut>;
using EaseSineInOut = Ease<EaseCurve::SineInOut>;
using EaseCubicIn = Ease<EaseCurve::CubicIn>;
using EaseCubicOut = Ease<EaseCurve::CubicOut>;
using EaseCubicInOut = Ease<EaseCurve::CubicInOut>;
using EaseBackOut = Ease<EaseCurve::BackOut>;

}  // namespace engine
