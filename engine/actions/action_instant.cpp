/*
 * Carries out effects that take no time: a step or a progress update leads to one guarded
 * perform() call, which the subclass fills in. Starting again rearms the guard, so the same object
 * can act once in each run. Clones go through create() with the stored settings and so begin
 * unperformed.
 */
#include "engine/actions/action_instant.h"

#include "engine/core/node.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  performed_ = false;
}

void ActionInstant::step(double) { update(1.0); }

void ActionInstant::update(double) {
  // A stopped or unstarted action has no target, so the perform() bodies can use target_
  // unchecked.
  if (performed_ || target_ == nullptr) return;
  // Set before the call, so a callback that re-enters update() cannot perform twice in the same
  // run.
  performed_ = true;
  perform();
}

CallFunc* CallFunc::create(std::function<void()> function) { return createAutoreleased<CallFunc>(std::move(function)); }

bool CallFunc::init(std::function<void()> function) {
  function_ = std::move(function);
  return true;
}

CallFunc* CallFunc::clone() const { return cloned(create(function_)); }

void CallFunc::perform() {
  if (!function_) return;
  // The callback may stop this action and drop the last reference to it.
  RefPtr<CallFunc> keep(this);
  // Calling a local copy keeps the closure and its captures alive even if the callback replaces
  // function_ through init().
  const std::function<void()> function = function_;
  function();
}

RemoveSelf* RemoveSelf::create(bool cleanup) { return createAutoreleased<RemoveSelf>(cleanup); }

bool RemoveSelf::init(bool cleanup) {
  cleanup_ = cleanup;
  return true;
}

RemoveSelf* RemoveSelf::clone() const { return cloned(create(cleanup_)); }

void RemoveSelf::perform() { target_->removeFromParentAndCleanup(cleanup_); }

Show* Show::create() { return createAutoreleased<Show>(); }

Show* Show::clone() const { return cloned(create()); }

void Show::perform() { target_->setVisible(true); }

Hide* Hide::create() { return createAutoreleased<Hide>(); }

Hide* Hide::clone() const { return cloned(create()); }

void Hide::perform() { target_->setVisible(false); }

ToggleVisibility* ToggleVisibility::create() { return createAutoreleased<ToggleVisibility>(); }

ToggleVisibility* ToggleVisibility::clone() const { return cloned(create()); }

void ToggleVisibility::perform() { target_->setVisible(!target_->isVisible()); }

Place* Place::create(const Vec2& position) { return createAutoreleased<Place>(position); }

bool Place::init(const Vec2& position) {
  position_ = position;
  return true;
}

Place* Place::clone() const { return cloned(create(position_)); }

void Place::perform() { target_->setPosition(position_); }

}  // namespace engine
