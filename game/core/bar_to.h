// A loading bar's percent running linearly from where it stands to a value,
// as a timed action. Owned like every action.
#pragma once

#include "engine/actions/action_interval.h"
#include "engine/core/ref.h"
#include "engine/ui/loading_bar.h"

class BarTo final : public engine::ActionInterval {
 public:
  static BarTo* create(float duration, float to) { return engine::createAutoreleased<BarTo>(duration, to); }
  bool init(float duration, float to) {
    to_ = to;
    return initWithDuration(duration);
  }
  BarTo* clone() const override { return create(getDuration(), to_); }
  void startWithTarget(engine::Node* target) override {
    engine::ActionInterval::startWithTarget(target);
    const auto* bar = dynamic_cast<engine::ui::LoadingBar*>(target);
    from_ = bar != nullptr ? bar->getPercent() : 0;
  }
  void update(double t) override {
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(getTarget()))
      bar->setPercent(from_ + (to_ - from_) * static_cast<float>(t));
  }

 private:
  float from_ = 0;
  float to_ = 0;
};
