/*
 * Steps the director through its main loop with tick(n) and checks what a tick runs, when scene
 * changes take effect and what is freed afterwards. A typical test starts a scene with runScene(),
 * registers timers, hooks, components or listeners that write into counters or traces, ticks a
 * known number of times and compares. Scene requests are only queued, so the tests tick before
 * they expect a new running scene. The numbers rest on 60 ticks to a second, and runScene() itself
 * accounts for one counted frame. Comparing Ref::getLiveObjectCount() at two points shows whether
 * a scene was really released.
 */
#include "engine/core/director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener.h"
#include "engine/core/glview.h"
#include "engine/core/layer.h"
#include "engine/core/scene.h"
#include "engine/system/audio.h"
#include "engine/system/clock.h"
#include "engine/system/file_utils.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Director;
using engine::Node;
using engine::Ref;
using engine::Scene;
using engine::TickPhase;

Director* director() { return Director::getInstance(); }

// A per-node player of one animation slot that writes its name into a trace each step.
template <TickPhase Phase>
class TracePlayer final : public engine::Component {
 public:
  // The phase comes from the template argument, so players of different phases are different types
  // and a player cannot change its phase later.
  TracePlayer() : Component(Phase) {}
  bool init(const std::string& name, std::vector<std::string>* trace) {
    name_ = name;
    // The trace is borrowed, not owned. It must outlive the player, because onCleanup() writes to
    // it as well, possibly as late as the fixture's tear-down.
    trace_ = trace;
    return true;
  }
  void onUpdate(float) override { trace_->push_back(name_); }
  void onCleanup() override { trace_->push_back(name_ + " cleanup"); }

 private:
  std::string name_;
  std::vector<std::string>* trace_ = nullptr;
};

// The player comes back autoreleased, so the caller has to give it an owner at once: the tests
// either pass it straight to addComponent() or hold it in a RefPtr.
template <TickPhase Phase>
TracePlayer<Phase>* makePlayer(const std::string& name, std::vector<std::string>* trace) {
  return engine::createAutoreleased<TracePlayer<Phase>>(name, trace);
}

class DirectorTest : public quillow::test::EngineFixture {
 protected:
  // Outlives the scenes, which the fixture tears down after the test body.
  std::vector<std::string> trace_;
};

TEST_F(DirectorTest, TickRunsThePhasesInOrderWithTheFixedStep) {
  Scene* scene = runScene();
  std::vector<std::string>& trace = trace_;
  std::vector<float> steps;
  Node* node = Node::create();
  scene->addChild(node);
  struct Updating final : Node {
    std::vector<std::string>* trace = nullptr;
    std::vector<float>* steps = nullptr;
    void update(float dt) override {
      trace->push_back("update");
      steps->push_back(dt);
    }
  };
  auto* updating = engine::createAutoreleased<Updating>();
  updating->trace = &trace;
  updating->steps = &steps;
  node->addChild(updating);
  updating->scheduleUpdate();
  // The interval equals one tick step, so the timer fires in both ticks. A clearly longer one
  // would leave "interval" out of the first round.
  node->schedule([&](float) { trace.push_back("interval"); }, 0.016666668f, "interval");
  // Registered out of order on purpose: the phase decides, not the registration.
  director()->addTickHook(TickPhase::Physics, [&](float dt) {
    trace.push_back("physics");
    steps.push_back(dt);
  });
  node->addComponent(makePlayer<TickPhase::Streaks>("streak", &trace));
  node->addComponent(makePlayer<TickPhase::Timelines>("timeline", &trace));
  director()->addTickHook(TickPhase::Actions, [&](float) { trace.push_back("actions"); });
  node->addComponent(makePlayer<TickPhase::Skeletons>("skeleton", &trace));
  tick(2);
  // One tick's full order: the hook and component phases from actions to streaks, then update(),
  // then interval timers, and physics last. Hooks and components share the same phase order, so a
  // new phase has to be given its place here.
  const std::vector<std::string> once = {"actions", "timeline", "skeleton", "streak", "update", "interval", "physics"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(trace, twice);
  // Exact equality is intended: the update and the physics hook get the fixed step itself, not a
  // measured time that is merely close to it.
  for (float dt : steps) EXPECT_EQ(dt, engine::kDefaultAnimationInterval);
  // Two ticks here plus the one frame already counted by runScene() make 3.
  EXPECT_EQ(director()->getTotalFrames(), 3u);
}

TEST_F(DirectorTest, ComponentsRunOnlyWhileTheirNodeRunsAndStopOnCleanup) {
  Scene* scene = runScene();
  std::vector<std::string>& trace = trace_;
  Node* node = Node::create();
  scene->addChild(node);
  // The RefPtr keeps the player valid for the owner check at the end, after the node has let go of
  // it.
  engine::RefPtr<engine::Component> player(makePlayer<TickPhase::Particles>("p", &trace_));
  node->addComponent(player.get());
  EXPECT_EQ(player->getOwner(), node);
  tick();
  // Detaching drops the parent's hold on the node, so this reference is what allows it to be added
  // again below.
  engine::RefPtr<Node> keep(node);
  // Passing false detaches without cleanup: the component stays attached and merely stops being
  // stepped.
  node->removeFromParentAndCleanup(false);
  tick(2);  // detached: paused
  scene->addChild(node);
  tick();
  node->removeFromParent();  // cleanup reaches the player
  // The first "p" is from the tick before detaching and the second from the tick after the node
  // was added again. The two detached ticks add nothing, and cleanup writes exactly one entry.
  EXPECT_EQ(trace, (std::vector<std::string>{"p", "p", "p cleanup"}));
  node->removeComponent(player.get());
  EXPECT_EQ(player->getOwner(), nullptr);
}

TEST_F(DirectorTest, FadeReplaceFreezesTheOldSceneAndFreesItAtTheEnd) {
  // Taken before any scene exists, so that the count at the end can be tied to the last scene
  // alone.
  const long baseline = Ref::getLiveObjectCount();
  Scene* oldScene = runScene();
  bool granted = false;
  // 4.35 s is 261 ticks. The old scene gets only 239 of them before it is replaced, so the timer
  // can fire only if the old scene keeps running during or after the fade.
  oldScene->scheduleOnce([&](float) { granted = true; }, 4.35f, "grant");
  tick(239);  // 4.0 s of the old scene
  int touchesSeen = 0;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
    ++touchesSeen;
    return true;
  };
  Scene* newScene = Scene::create();
  engine::Layer* layer = engine::Layer::create();
  newScene->addChild(layer);
  director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
  std::vector<std::uint64_t> newSceneTicks;
  // Scheduled while the new scene is not running yet, so the probe stays silent until the
  // replacement is applied.
  newScene->schedule([&](float) { newSceneTicks.push_back(director()->getTotalFrames()); }, "probe");
  director()->replaceScene(engine::TransitionFade::create(0.6f, newScene));
  EXPECT_EQ(director()->getRunningScene(), oldScene);  // applied at the next tick
  tick();
  EXPECT_EQ(director()->getRunningScene(), newScene);
  EXPECT_TRUE(director()->isFading());
  EXPECT_FALSE(oldScene->isRunning());
  EXPECT_TRUE(newScene->isRunning());
  EXPECT_EQ(newSceneTicks.size(), 1u);  // the incoming scene runs from the fade's first tick
  director()->getOpenGLView()->handleTap(0, 100, 100);
  director()->getOpenGLView()->handleKeyRelease(engine::KeyCode::KEY_BACK);
  EXPECT_EQ(touchesSeen, 0);  // input is off during the fade
  // The apply tick was the first of the fade, so these 34 bring it to 35 of 36 ticks, one short of
  // the end.
  tick(34);
  EXPECT_TRUE(director()->isFading());
  tick();  // 36 ticks = 0.6 s after the apply tick
  EXPECT_FALSE(director()->isFading());
  // About 375 ticks have now passed since the timer was set, well beyond its 261, so a false
  // "granted" proves that the old scene froze for good.
  tick(100);
  EXPECT_FALSE(granted);
  // The same tap as during the fade now gets through, which shows that the zero above came from
  // blocked input and not from a listener that was never reached.
  director()->getOpenGLView()->handleTap(0, 100, 100);
  EXPECT_EQ(touchesSeen, 1);
  // The old scene is gone: only the new scene's objects are alive.
  director()->replaceScene(Scene::create());
  tick();
  EXPECT_EQ(Ref::getLiveObjectCount(), baseline + 2);  // the running scene and its camera
}

TEST_F(DirectorTest, ReplaceRequestsWaitForTheNextTickAndTheLatestWins) {
  runScene();
  // Held by a RefPtr because the second request supersedes this one, and the test still reads the
  // scene afterwards.
  engine::RefPtr<Scene> a(Scene::create());
  Scene* b = Scene::create();
  director()->replaceScene(a.get());
  director()->replaceScene(b);
  tick();
  EXPECT_EQ(director()->getRunningScene(), b);
  EXPECT_FALSE(a->isRunning());
  // A request during a fade runs after the fade has ended.
  Scene* c = Scene::create();
  // A fade of 0.1 s lasts 6 ticks. The next tick applies it, the one after finds it still under
  // way with d waiting, and the 10 further ticks see it end and d take over.
  director()->replaceSceneWithFade(c, 0.1f);
  tick();
  Scene* d = Scene::create();
  director()->replaceScene(d);
  tick();
  EXPECT_EQ(director()->getRunningScene(), c);
  tick(10);
  EXPECT_EQ(director()->getRunningScene(), d);
}

TEST_F(DirectorTest, PushKeepsTheSceneBelowAndPopReturnsToIt) {
  Scene* base = runScene();
  int baseTicks = 0;
  base->schedule([&](float) { ++baseTicks; }, "count");
  tick(2);
  Scene* top = Scene::create();
  director()->pushScene(top);
  tick(5);
  EXPECT_EQ(director()->getRunningScene(), top);
  EXPECT_EQ(director()->getSceneStackSize(), 2u);
  EXPECT_FALSE(base->isRunning());
  EXPECT_EQ(baseTicks, 2);
  // Counted while both scenes are alive, so the difference after the pop is just what the popped
  // scene owned.
  const long withTop = Ref::getLiveObjectCount();
  director()->popScene();
  tick();
  EXPECT_EQ(director()->getRunningScene(), base);
  // The count goes from 2 to 3 in the very tick that applies the pop: the base scene is resumed
  // before that tick's timers run, and the five ticks under the top scene were not made up.
  EXPECT_EQ(baseTicks, 3);
  EXPECT_EQ(Ref::getLiveObjectCount(), withTop - 2);  // the popped scene and its camera
  // Popping the only scene does nothing; a following replace does the work.
  director()->popScene();
  Scene* next = Scene::create();
  director()->replaceScene(next);
  tick();
  EXPECT_EQ(director()->getRunningScene(), next);
  EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(DirectorTest, StoppedDirectorAdvancesNothingAndResumesWithoutCatchingUp) {
  Scene* scene = runScene();
  int calls = 0;
  scene->schedule([&](float) { ++calls; }, 1.0f, "second");
  // Half of the one-second interval. With the 29 ticks after the restart it makes 59, and the 60th
  // fires the timer.
  tick(30);
  const std::int64_t clockBefore = engine::Clock::nowSeconds() * 1000000 + engine::Clock::nowMicroseconds();
  const std::uint64_t framesBefore = director()->getTotalFrames();
  director()->stopAnimation();
  // Ten seconds' worth of ticks, enough to fire the timer many times if stopped time were counted
  // or caught up later.
  tick(600);
  EXPECT_EQ(director()->getTotalFrames(), framesBefore);
  EXPECT_EQ(engine::Clock::nowSeconds() * 1000000 + engine::Clock::nowMicroseconds(), clockBefore);
  EXPECT_EQ(calls, 0);
  director()->startAnimation();
  tick(29);
  EXPECT_EQ(calls, 0);
  tick();
  EXPECT_EQ(calls, 1);
  // Each running tick moves the platform clock by one step.
  const std::int64_t clockAfter = engine::Clock::nowSeconds() * 1000000 + engine::Clock::nowMicroseconds();
  // Only the 30 ticks after the restart count: 30 * 16666.668 is about 500000 microseconds. The
  // tolerance leaves one microsecond a tick for rounding to whole microseconds.
  EXPECT_NEAR(static_cast<double>(clockAfter - clockBefore), 30 * 16666.668, 30.0);
}

TEST_F(DirectorTest, EndReleasesTheSceneAfterTheTickAndLaterTicksDoNothing) {
  const long baseline = Ref::getLiveObjectCount();
  Scene* scene = runScene();
  int hookCalls = 0;
  director()->setEndHook([&] { ++hookCalls; });
  int ticksAfterEnd = 0;
  bool endedWithinTick = true;
  scene->schedule(
      [&](float) {
        // end() only records the request. The scene has to stay alive until the tick is over,
        // since this callback goes on to use it.
        director()->end();
        endedWithinTick = director()->isEnded();
        // A timer added after end() must never run, because the scene is released before another
        // tick could reach it.
        scene->schedule([&](float) { ++ticksAfterEnd; }, "after");
      },
      0, 0, 0, "ender");
  tick();
  EXPECT_FALSE(endedWithinTick);  // the tick that asked still finishes
  EXPECT_TRUE(director()->isEnded());
  EXPECT_EQ(director()->getRunningScene(), nullptr);
  EXPECT_EQ(hookCalls, 1);
  const std::uint64_t frames = director()->getTotalFrames();
  tick(10);
  EXPECT_EQ(director()->getTotalFrames(), frames);
  EXPECT_EQ(ticksAfterEnd, 0);
  // Back to the starting count, so the scene, its camera and the pending timer's owner are all
  // gone.
  EXPECT_EQ(Ref::getLiveObjectCount(), baseline);
}

TEST_F(DirectorTest, RendererRecreatedReachesItsListenersAtOnceEvenWhileStopped) {
  Scene* scene = runScene();
  std::vector<std::string> heard;
  auto* listener = engine::EventListenerCustom::create(
      engine::kEventRendererRecreated, [&](engine::EventCustom* e) { heard.push_back(e->getEventName()); });
  director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);
  // Asked from inside a tick, between ticks, and while the loop is stopped in the background.
  scene->schedule([&](float) { director()->postRendererRecreated(); }, 0, 0, 0, "in tick");
  tick();
  EXPECT_EQ(heard.size(), 1u);
  director()->stopAnimation();
  // No tick follows before the check, so the second entry can only come from delivery inside this
  // call and not from a queue emptied by the loop.
  director()->postRendererRecreated();
  director()->startAnimation();
  EXPECT_EQ(heard, (std::vector<std::string>{"event_renderer_recreated", "event_renderer_recreated"}));
  director()->getEventDispatcher()->removeEventListener(listener);
  director()->postRendererRecreated();
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(DirectorTest, OneShotSoundsAreDoneAfterTheirTick) {
  runScene();
  // The file holds three letters, not real sound data: the test needs it to be found, not decoded.
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("ogg", tempDir() + "/sounds/sax/pop.ogg"));
  // With this search path the relative name "sax/pop.ogg" resolves to the file just written.
  engine::FileUtils::getInstance()->addSearchPath(tempDir() + "/sounds");
  engine::Audio* audio = engine::Audio::getInstance();
  const int once = audio->playEffect("sax/pop.ogg");
  const int loop = audio->playEffect("sax/pop.ogg", true);
  ASSERT_GE(once, 0);
  EXPECT_TRUE(audio->isPlaying(once));
  tick();
  // A one-shot is over after a single tick, while the looping effect below keeps its id playing.
  EXPECT_FALSE(audio->isPlaying(once));
  EXPECT_TRUE(audio->isPlaying(loop));
}

TEST_F(DirectorTest, ViewGivesVisibleSizeScalesAndContextAttributes) {
  struct Case {
    float frameW, frameH, designW, designH;
    float scaleX, scaleY;
  };
  // Each scale is frame size over design size, taken per axis: 1080 / 720 = 1.5 across and 2400 /
  // 1440 = 1.667 up. EXACT_FIT lets the two differ, so the visible area stays the whole design
  // size with its origin at zero.
  const Case cases[] = {{720, 1280, 720, 1280, 1, 1},
                        {1080, 1920, 720, 1280, 1.5f, 1.5f},
                        {1080, 2400, 720, 1440, 1.5f, 2400.0f / 1440},
                        {720, 1440, 720, 1280, 1, 1.125f}};
  for (const Case& c : cases) {
    engine::GLView* view = engine::GLView::createWithRect("Quillow", engine::Rect(0, 0, c.frameW, c.frameH), 1.0f);
    view->setDesignResolutionSize(c.designW, c.designH, engine::ResolutionPolicy::EXACT_FIT);
    director()->setOpenGLView(view);
    EXPECT_FLOAT_EQ(view->getScaleX(), c.scaleX);
    EXPECT_FLOAT_EQ(view->getScaleY(), c.scaleY);
    EXPECT_EQ(director()->getVisibleSize(), engine::Size(c.designW, c.designH));
    EXPECT_EQ(director()->getVisibleOrigin(), engine::Vec2(0, 0));
    EXPECT_EQ(view->getViewName(), "Quillow");
  }
  engine::GLContextAttrs attrs;
  attrs.depthBits = 24;
  attrs.stencilBits = 8;
  engine::GLView::setGLContextAttrs(attrs);
  EXPECT_EQ(engine::GLView::getGLContextAttrs().stencilBits, 8);
  // A frame with no width gives no view at all, so callers have to check for null.
  EXPECT_EQ(engine::GLView::createWithRect("bad", engine::Rect(0, 0, 0, 100)), nullptr);
  // A negative interval must not reach the loop; the default is still in force afterwards.
  director()->setAnimationInterval(-1);
  EXPECT_EQ(director()->getAnimationInterval(), engine::kDefaultAnimationInterval);
}

}  // namespace
