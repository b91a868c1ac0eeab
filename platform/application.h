// The application object that the engine calls back at the moments of the
// app's life: the GL context attributes, launch finished, entering the
// background and coming back. The game derives its own; the process owns one
// instance, which the native initialisation entry makes with the factory the
// game library registered (an earlier instance is deleted).
#pragma once

#include <functional>
#include <memory>

namespace platform {

class Application {
 public:
  using Factory = std::function<std::unique_ptr<Application>()>;
  enum class Stage { Created, Running, Background };

  virtual ~Application() = default;

  // The engine's callbacks, named as the game overrides them.
  virtual void initContextAttributes() = 0;
  virtual bool onLaunch() = 0;
  virtual void onEnterBackground() = 0;
  virtual void onEnterForeground() = 0;

  // The calls in the engine's order: start() asks for the context attributes
  // and then launches, once; background and foreground then alternate. A call
  // out of that order does nothing and answers false. start() answers what the
  // launch callback answered.
  bool start();
  bool enterBackground();
  bool enterForeground();
  Stage stage() const { return stage_; }

  // The process-wide instance; null until one is set.
  static Application* getInstance();
  // Keeps app as the process-wide instance; an earlier one is deleted after the new one is in place.
  static Application* setInstance(std::unique_ptr<Application> app);
  static void destroyInstance();

  // What nativeInit makes; the game library registers it once.
  static void setFactory(Factory factory);

 private:
  Stage stage_ = Stage::Created;
};

// The native initialisation entry: makes a new application with the factory
// and keeps it as the process-wide instance. Null when no factory is set.
Application* nativeInit();

}  // namespace platform
