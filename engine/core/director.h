// The director: owner of the running scene, the GL view and the main loop.
// One instance per process. tick() runs exactly one fixed step, in this order:
//   1. apply a pending scene change (run, replace, push, pop)
//   2. animation: actions, then timeline, skeleton, particle and streak players
//   3. per-frame updates          4. interval schedules
//   5. physics                    6. fade progress (the old scene goes at its end)
//   7. visit (transforms, render recording)   8. drain the autorelease pool
// Anything started during a phase is first advanced on the next tick. Nothing
// reads a wall clock: the platform clock moves on by the step each running tick.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace engine {

class ActionManager;
class Component;
class EventDispatcher;
class GLView;
class Node;
class Renderer;
class Scene;
class Scheduler;

// The phases of a tick that other modules hook into, in the order they run.
// Timeline..Streak are inside the animation phase, after the actions.
enum class TickPhase : int {
  Actions = 0,
  Timelines,
  Skeletons,
  Particles,
  Streaks,
  Updates,
  Schedules,
  Physics,
  Visit,
};

// The animation interval the game sets: 1/60 s written as a float.
inline constexpr float kDefaultAnimationInterval = 0.016666668f;

// Slack at which a timed step counts as complete, for every clock of the
// engine (actions, schedules, fades, particles, streaks, skeleton tracks,
// scrolls): lengths of N/60 s written as rounded floats still end on tick N.
inline constexpr double kTimeTolerance = 1e-5;

// The custom event sent when the GL context was recreated (after the app comes
// back to the foreground on some devices): shader users rebuild their programs on it.
inline constexpr const char* kEventRendererRecreated = "event_renderer_recreated";

class Director final {
 public:
  static Director* getInstance();
  // Drops every scene, hook, listener, schedule and action and forgets the view
  // (tests start each case from here); then drains the autorelease pool.
  void reset();

  // --- View ----------------------------------------------------------------
  GLView* getOpenGLView() const { return view_; }
  void setOpenGLView(GLView* view);
  // The design size when a view is set, else zero.
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  Size getWinSize() const;

  // --- Main loop ----------------------------------------------------------
  void setAnimationInterval(float interval);
  float getAnimationInterval() const { return interval_; }
  // One fixed step of the animation interval.
  void tick();
  void tick(int count);
  // Ticks that ran (a stopped or ended director does not count).
  std::uint64_t getTotalFrames() const { return frames_; }
  // Seconds of tick time so far (the sum of every step, in double).
  double getTotalTime() const { return totalTime_; }
  bool isInTick() const { return inTick_; }

  // Stopped: a tick advances nothing; after a start the next tick has the normal step.
  void stopAnimation();
  void startAnimation();
  bool isAnimationStopped() const { return stopped_; }

  // The running scene exits and is released at the end of the current tick
  // (at once between ticks); later ticks do nothing, and the end hook runs.
  void end();
  bool isEnded() const { return ended_; }
  void setEndHook(std::function<void()> hook) { endHook_ = std::move(hook); }

  // The GL context came back: sends kEventRendererRecreated to its listeners
  // at once, in or between ticks and also while the animation is stopped
  // (the context returns before the loop starts again). Nothing after an end.
  void postRendererRecreated();

  // --- Scenes ---------------------------------------------------------------
  // Requests are applied at the start of the next tick; a newer request
  // replaces one not yet applied, and one made during a fade waits for its end.
  void runWithScene(Scene* scene);
  // A TransitionFade given here fades: the new scene runs at once; the old one
  // stays on screen, frozen, for the fade's duration and is then cleaned up and
  // released. Touch and key input are off during the fade.
  void replaceScene(Scene* scene);
  void replaceSceneWithFade(Scene* scene, float duration);
  // The old scene is paused below the new one (kept, not cleaned up).
  void pushScene(Scene* scene);
  // Back to the scene below; popping the only scene is a logged no-op.
  void popScene();
  // During a fade this is already the incoming scene.
  Scene* getRunningScene() const;
  std::size_t getSceneStackSize() const { return stack_.size(); }
  bool isFading() const { return fadeOut_ != nullptr; }
  // The scene of the fade that is leaving, or null.
  Scene* getOutgoingScene() const { return fadeOut_; }

  // --- Services -------------------------------------------------------------
  Scheduler* getScheduler() const { return scheduler_.get(); }
  EventDispatcher* getEventDispatcher() const { return dispatcher_.get(); }
  ActionManager* getActionManager() const { return actionManager_.get(); }
  Renderer* getRenderer() const { return renderer_.get(); }

  // Runs fn with the step in the given phase, in registration order, while the
  // director runs. Returns an id for removeTickHook. Hooks added during a tick
  // first run on the next one.
  int addTickHook(TickPhase phase, std::function<void(float)> fn);
  void removeTickHook(int id);

  // Components call these when attached to / detached from a node (see component.h).
  void registerComponent(Component* component);
  void unregisterComponent(Component* component);

 private:
  Director();
  ~Director();
  struct PendingChange;
  struct Hook {
    int id;
    TickPhase phase;
    std::function<void(float)> fn;
    bool armed;
    bool removed;
  };
  struct ComponentEntry {
    Component* component;
    bool armed;
  };

  void applyPendingChange();
  void runPhase(TickPhase phase, float dt);
  void advanceComponents(TickPhase phase, float dt);
  void advanceFade(float dt);
  void finishFade();
  void dropAllScenes();
  void visit();
  void finishEnd();
  void enterScene(Scene* scene);
  void exitScene(Scene* scene, bool cleanup);
  void armNewEntries();
  void compactLists();

  GLView* view_ = nullptr;
  float interval_ = kDefaultAnimationInterval;
  std::uint64_t frames_ = 0;
  double totalTime_ = 0;
  bool inTick_ = false;
  bool stopped_ = false;
  bool ended_ = false;
  bool endRequested_ = false;
  std::function<void()> endHook_;

  std::vector<Scene*> stack_;  // retained; the back is running
  std::unique_ptr<PendingChange> pending_;
  Scene* fadeOut_ = nullptr;  // retained while it fades out
  double fadeDuration_ = 0;
  double fadeElapsed_ = 0;

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> actionManager_;
  std::unique_ptr<EventDispatcher> dispatcher_;
  std::unique_ptr<Renderer> renderer_;
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;
  std::vector<ComponentEntry> components_;
  bool walkingComponents_ = false;
};

}  // namespace engine
