// Actions that happen at once: they take effect in the step that reaches them,
// once per run. Run alone they act in the next animation phase; inside a
// sequence they act in the same step as the member before them ends.
// Owned like every action: by the action manager or by the container holding them.
#pragma once

#include <functional>

#include "engine/actions/action.h"
#include "engine/core/geometry.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
 public:
  ActionInstant* clone() const override = 0;
  void startWithTarget(Node* target) override;
  void step(double dt) override;
  // Any progress value performs the action, the first time only.
  void update(double t) final;
  bool isDone() const override { return performed_; }

 protected:
  ActionInstant() = default;
  virtual void perform() = 0;

 private:
  bool performed_ = false;
};

// Calls a function (a closure with its captured values). The function may run
// actions, remove its node or post notifications.
class CallFunc final : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> function);
  bool init(std::function<void()> function);
  CallFunc* clone() const override;

 protected:
  void perform() override;

 private:
  std::function<void()> function_;
};

// Removes the target from its parent, with cleanup unless asked otherwise; safe
// inside the target's own sequence (the rest of that sequence does not run).
class RemoveSelf final : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  bool init(bool cleanup);
  RemoveSelf* clone() const override;

 protected:
  void perform() override;

 private:
  bool cleanup_ = true;
};

class Show final : public ActionInstant {
 public:
  static Show* create();
  bool init() { return true; }
  Show* clone() const override;

 protected:
  void perform() override;
};

class Hide final : public ActionInstant {
 public:
  static Hide* create();
  bool init() { return true; }
  Hide* clone() const override;

 protected:
  void perform() override;
};

class ToggleVisibility final : public ActionInstant {
 public:
  static ToggleVisibility* create();
  bool init() { return true; }
  ToggleVisibility* clone() const override;

 protected:
  void perform() override;
};

// Sets the position.
class Place final : public ActionInstant {
 public:
  static Place* create(const Vec2& position);
  bool init(const Vec2& position);
  Place* clone() const override;

 protected:
  void perform() override;

 private:
  Vec2 position_;
};

}  // namespace engine
