/*
 * Drives the fixed-step loop and owns the scene stack and the engine services. Scene requests only
 * fill pending_; applyPendingChange() carries them out at the start of a tick, once no fade is
 * running. The director holds one reference for each scene in stack_ or fadeOut_ and releases it
 * after the scene has exited. Hooks and components removed during a tick are only marked, then
 * erased by compactLists() at its end, so walks by index stay valid.
 */
#include "engine/core/director.h"

#include <algorithm>

#include "engine/actions/action_manager.h"
#include "engine/core/component.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/glview.h"
#include "engine/core/renderer.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/system/audio.h"
#include "engine/system/clock.h"
#include "engine/system/log.h"

namespace engine {

// A scene request waiting for the next tick.
struct Director::PendingChange {
  enum class Kind { Run, Replace, Push, Pop };
  Kind kind;
  // Retained, so the pool drain at the end of the current tick cannot free a scene that has no
  // other holder yet. Null for Pop.
  RefPtr<Scene> scene;
  // Seconds; above 0 only for a Replace that fades, and ignored when the stack is empty.
  double fade = 0;
};

Director* Director::getInstance() {
  // Never destroyed: nodes released during process exit still reach it.
  static Director* director = new Director();
  return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      dispatcher_(std::make_unique<EventDispatcher>()),
      renderer_(std::make_unique<Renderer>()) {}

// Defined here because the unique_ptr members need the complete service types, which the header
// only declares.
Director::~Director() = default;

void Director::reset() {
  pending_.reset();
  // Runs before the services are emptied, so exit and cleanup handlers still find their schedules,
  // listeners and actions in place.
  dropAllScenes();
  scheduler_->unscheduleAll();
  dispatcher_->removeAllEventListeners();
  dispatcher_->setInputEnabled(true);
  actionManager_->removeAllActions();
  hooks_.clear();
  components_.clear();
  if (view_ != nullptr) {
    view_->release();
    view_ = nullptr;
  }
  renderer_->setRecording(false);
  renderer_->clearCommands();
  renderer_->setVisibleRect(Rect::ZERO);
  interval_ = kDefaultAnimationInterval;
  frames_ = 0;
  totalTime_ = 0;
  stopped_ = false;
  ended_ = false;
  endRequested_ = false;
  endHook_ = nullptr;
  fadeDuration_ = 0;
  fadeElapsed_ = 0;
  AutoreleasePool::getInstance()->clear();
}

// --- View ------------------------------------------------------------------------

void Director::setOpenGLView(GLView* view) {
  if (view == view_) return;
  // Retained before the old view is released, in case the old one held the last other reference to
  // it.
  if (view) view->retain();
  if (view_) view_->release();
  view_ = view;
  renderer_->setVisibleRect(view_ ? view_->getVisibleRect() : Rect::ZERO);
}

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : Size::ZERO; }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2::ZERO; }

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size::ZERO; }

// --- Main loop ---------------------------------------------------------------------

void Director::setAnimationInterval(float interval) {
  if (interval <= 0) {
    ENGINE_LOG_WARN("animation interval %f refused", static_cast<double>(interval));
    return;
  }
  interval_ = interval;
}

void Director::stopAnimation() { stopped_ = true; }

void Director::startAnimation() { stopped_ = false; }

void Director::postRendererRecreated() {
  if (ended_) return;
  dispatcher_->dispatchCustomEvent(kEventRendererRecreated);
}

void Director::tick(int count) {
  for (int i = 0; i < count; ++i) tick();
}

void Director::tick() {
  // inTick_ turns a tick called from inside a tick into a no-op. A stopped director returns before
  // the clock moves or the pool drains.
  if (ended_ || stopped_ || inTick_) return;
  inTick_ = true;
  // Read once, so an interval changed during the tick applies from the next one.
  const float dt = interval_;
  Clock::advance(dt);
  // Must precede the scene change: hooks and components that an entering scene adds stay unarmed
  // until the next tick.
  armNewEntries();
  applyPendingChange();
  actionManager_->update(dt);
  runPhase(TickPhase::Actions, dt);
  for (TickPhase p : {TickPhase::Timelines, TickPhase::Skeletons, TickPhase::Particles, TickPhase::Streaks}) {
    runPhase(p, dt);
  }
  scheduler_->runUpdates(dt);
  runPhase(TickPhase::Updates, dt);
  scheduler_->runTimers(dt);
  runPhase(TickPhase::Schedules, dt);
  runPhase(TickPhase::Physics, dt);
  advanceFade(dt);
  visit();
  runPhase(TickPhase::Visit, dt);
  Audio::getInstance()->endTick();
  ++frames_;
  totalTime_ += dt;
  compactLists();
  // An end asked for in any phase waits until here, so the remaining phases still run with their
  // scenes in place.
  if (endRequested_) finishEnd();
  inTick_ = false;
  // Last, so autoreleased objects made in this tick stay alive through all its phases.
  AutoreleasePool::getInstance()->clear();
}

void Director::armNewEntries() {
  scheduler_->beginTick();
  for (Hook& h : hooks_) h.armed = true;
  for (ComponentEntry& e : components_) e.armed = true;
}

void Director::runPhase(TickPhase phase, float dt) {
  const std::size_t count = hooks_.size();
  // The fixed count leaves out hooks added while walking; the size check covers a list emptied by
  // reset() from within a hook.
  for (std::size_t i = 0; i < count && i < hooks_.size(); ++i) {
    if (hooks_[i].phase != phase || !hooks_[i].armed || hooks_[i].removed) continue;
    // Copied: the hook may remove itself or add others while it runs.
    std::function<void(float)> fn = hooks_[i].fn;
    fn(dt);
  }
  advanceComponents(phase, dt);
}

void Director::advanceComponents(TickPhase phase, float dt) {
  walkingComponents_ = true;
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
    Component* c = components_[i].component;
    // A null slot is a component unregistered earlier in this tick.
    if (c == nullptr || !components_[i].armed || c->getPhase() != phase) continue;
    Node* owner = c->getOwner();
    if (owner == nullptr || !owner->isRunning() || owner->isPaused()) continue;
    // onUpdate may detach the component or remove its node; these references keep both alive until
    // it returns.
    RefPtr<Component> keep(c);
    RefPtr<Node> keepOwner(owner);
    c->onUpdate(dt);
  }
  walkingComponents_ = false;
}

void Director::compactLists() {
  std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
  if (!walkingComponents_) std::erase_if(components_, [](const ComponentEntry& e) { return e.component == nullptr; });
}

int Director::addTickHook(TickPhase phase, std::function<void(float)> fn) {
  // reset() does not restart the numbering, so an old id cannot remove a hook added after it.
  const int id = nextHookId_++;
  hooks_.push_back(Hook{id, phase, std::move(fn), false, false});
  return id;
}

void Director::removeTickHook(int id) {
  for (Hook& h : hooks_) {
    if (h.id == id) h.removed = true;
  }
  if (!inTick_) compactLists();
}

// The list holds a plain pointer, so a component must be unregistered before it is destroyed.
void Director::registerComponent(Component* component) { components_.push_back(ComponentEntry{component, false}); }

void Director::unregisterComponent(Component* component) {
  for (ComponentEntry& e : components_) {
    if (e.component == component) e.component = nullptr;
  }
  if (!inTick_) compactLists();
}

void Director::visit() {
  if (renderer_->isRecording()) renderer_->clearCommands();
  // Visited before the running scene, so the outgoing scene's commands are recorded ahead of the
  // incoming one's.
  if (fadeOut_ != nullptr) fadeOut_->visit(*renderer_, AffineTransform::IDENTITY, false);
  if (!stack_.empty()) stack_.back()->visit(*renderer_, AffineTransform::IDENTITY, false);
  renderer_->finishFrame();
}

// --- End -----------------------------------------------------------------------

void Director::end() {
  if (ended_) return;
  if (inTick_)
    endRequested_ = true;
  else
    finishEnd();
}

void Director::finishEnd() {
  endRequested_ = false;
  // Set before the scenes go, so an exit handler that calls end() returns at once instead of
  // entering here again.
  ended_ = true;
  pending_.reset();
  dropAllScenes();
  dispatcher_->setInputEnabled(true);
  if (endHook_) endHook_();
}

// --- Scenes ------------------------------------------------------------------------

Scene* Director::getRunningScene() const { return stack_.empty() ? nullptr : stack_.back(); }

void Director::runWithScene(Scene* scene) {
  if (scene == nullptr) return;
  if (auto* fade = dynamic_cast<TransitionFade*>(scene)) {
    replaceScene(fade);
    return;
  }
  pending_ = std::make_unique<PendingChange>(PendingChange{PendingChange::Kind::Run, RefPtr<Scene>(scene), 0});
}

void Director::replaceScene(Scene* scene) {
  if (scene == nullptr) return;
  if (auto* fade = dynamic_cast<TransitionFade*>(scene)) {
    // Only the inner scene and the duration are taken; the fade object itself never goes on the
    // stack.
    replaceSceneWithFade(fade->getInScene(), fade->getDuration());
    return;
  }
  pending_ = std::make_unique<PendingChange>(PendingChange{PendingChange::Kind::Replace, RefPtr<Scene>(scene), 0});
}

void Director::replaceSceneWithFade(Scene* scene, float duration) {
  if (scene == nullptr) return;
  // Replacing pending_ also drops the earlier request's reference to its scene. A negative
  // duration becomes 0, which is a plain replace.
  pending_ = std::make_unique<PendingChange>(
      PendingChange{PendingChange::Kind::Replace, RefPtr<Scene>(scene), std::max(0.0, static_cast<double>(duration))});
}

void Director::pushScene(Scene* scene) {
  if (scene == nullptr) return;
  pending_ = std::make_unique<PendingChange>(PendingChange{PendingChange::Kind::Push, RefPtr<Scene>(scene), 0});
}

void Director::popScene() {
  // Counts applied changes only: a push requested in this same tick is not on the stack yet.
  if (stack_.size() <= 1) {
    ENGINE_LOG_WARN("popScene: no scene below the running one; nothing to pop");
    return;
  }
  pending_ = std::make_unique<PendingChange>(PendingChange{PendingChange::Kind::Pop, nullptr, 0});
}

void Director::dropAllScenes() {
  if (fadeOut_ != nullptr) finishFade();
  while (!stack_.empty()) {
    Scene* scene = stack_.back();
    // Taken off before it exits, so its handlers no longer see it as the running scene; the
    // stack's reference is released last.
    stack_.pop_back();
    exitScene(scene, true);
    scene->release();
  }
}

void Director::enterScene(Scene* scene) {
  if (!scene->isRunning()) scene->onEnter();
}

void Director::exitScene(Scene* scene, bool cleanup) {
  // Handlers in onExit may drop other references, and cleanup still needs the scene afterwards.
  RefPtr<Scene> keep(scene);
  // A scene below a pushed one, or one fading out, has already exited, so only its cleanup is left
  // to run.
  if (scene->isRunning()) scene->onExit();
  if (cleanup) scene->cleanup();
}

void Director::applyPendingChange() {
  // A request made during a fade waits until the fade has ended.
  if (!pending_ || fadeOut_ != nullptr) return;
  // Moved out first, so a request made by an enter or exit handler below is stored for the next
  // tick and not lost.
  std::unique_ptr<PendingChange> change = std::move(pending_);
  Scene* scene = change->scene.get();
  using Kind = PendingChange::Kind;
  if (change->kind == Kind::Pop) {
    if (stack_.size() <= 1) return;
    Scene* top = stack_.back();
    stack_.pop_back();
    exitScene(top, true);
    top->release();
    enterScene(stack_.back());
    return;
  }
  if (scene == getRunningScene()) return;
  // A scene already below on the stack cannot be entered a second time.
  if (std::find(stack_.begin(), stack_.end(), scene) != stack_.end()) {
    ENGINE_LOG_ERROR("scene change refused: the scene is already on the scene stack");
    return;
  }
  // This is the stack's own reference; the one in the request ends when this function returns.
  scene->retain();
  if (stack_.empty()) {
    stack_.push_back(scene);
    enterScene(scene);
    return;
  }
  if (change->kind == Kind::Push) {
    // Without cleanup, so the scene can be entered again when the one above it is popped.
    exitScene(stack_.back(), false);
    stack_.push_back(scene);
    enterScene(scene);
    return;
  }
  Scene* old = stack_.back();
  // Swapped before the old scene exits, so its handlers already get the new scene from
  // getRunningScene(). The stack's reference to the old one passes to this function, or to
  // fadeOut_ during a fade.
  stack_.back() = scene;
  if (change->fade > 0) {
    // The old scene stays on screen until the fade ends but is frozen from the
    // start: nothing of it advances, so a replaced scene's pending steps never run.
    fadeOut_ = old;
    fadeDuration_ = change->fade;
    fadeElapsed_ = 0;
    dispatcher_->setInputEnabled(false);
    exitScene(old, false);
    enterScene(scene);
    return;
  }
  exitScene(old, true);
  old->release();
  enterScene(scene);
}

void Director::advanceFade(float dt) {
  if (fadeOut_ == nullptr) return;
  fadeElapsed_ += dt;
  // The tick that starts the fade counts too: at 1/60 s steps, a 0.5 s fade ends on its 30th tick,
  // before visit(), so the old scene is not drawn in that tick.
  if (fadeElapsed_ < fadeDuration_ - kTimeTolerance) return;
  finishFade();
}

void Director::finishFade() {
  Scene* old = fadeOut_;
  // Cleared first, so cleanup handlers see the fade as over.
  fadeOut_ = nullptr;
  exitScene(old, true);
  old->release();
  dispatcher_->setInputEnabled(true);
}

}  // namespace engine
