// Cost of one physics step of the full jackpot board (42 pins, paddles turning,
// the spinning box, walls, slot walls, the moving cup) with the ball falling,
// beside a bare solver world of the same kinds of shapes stepped directly, its
// paddles, box and cup moved as kinematic bodies, as a share of one 1/60 s frame.
// The board's animations run between the timed steps, so its bodies move too.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "engine/actions/action_manager.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "game/minigames/scene_jackpot_drop.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 1.0f / 60.0f;
constexpr double kFrameSeconds = 1.0 / 60.0;

// A kinematic body of edges through `points` (metres), turning at `turn`
// radians a second or sliding at `slide` metres a second, back and forth.
struct BareMover {
  b2Body* body = nullptr;
  float turn = 0;
  float slide = 0;
  float half = 1;  // seconds each way
};

// The bare world: a falling circle among 42 static circles and 60 static
// edges, with two turning paddles, a spinning box and a sliding cup.
struct BareWorld {
  BareWorld() : world(b2Vec2(0, -15.625f)) {
    b2BodyDef still;
    b2Body* statics = world.CreateBody(&still);
    for (int k = 0; k < 42; ++k) {
      b2CircleShape pin;
      pin.m_radius = 0.15f;
      pin.m_p.Set(static_cast<float>(k % 7) * 1.5f, static_cast<float>(k / 7) * -1.5f);
      statics->CreateFixture(&pin, 0);
    }
    for (int k = 0; k < 60; ++k) {
      b2EdgeShape edge;
      edge.SetTwoSided(b2Vec2(static_cast<float>(k % 10) - 2, -10 - static_cast<float>(k / 10)),
                       b2Vec2(static_cast<float>(k % 10) - 1.5f, -10.5f - static_cast<float>(k / 10)));
      statics->CreateFixture(&edge, 0);
    }
    const b2Vec2 paddle[] = {{-0.5f, 1}, {-0.3f, 1}, {0.6f, 0}, {0.6f, -0.2f}, {-0.5f, -0.2f}};
    const b2Vec2 box[] = {{-0.7f, -0.7f}, {0.7f, -0.7f}, {0.7f, 0.7f}, {-0.7f, 0.7f}};
    const b2Vec2 cup[] = {{-0.75f, 0.85f}, {-0.65f, 0.45f}, {-0.45f, 0.2f}, {0, 0.05f},
                          {0.4f, 0.2f},    {0.6f, 0.45f},   {0.7f, 0.85f}};
    movers.push_back(mover(paddle, 5, true, {2, -3}, 0.9f, 0, 3.5f));
    movers.push_back(mover(paddle, 5, true, {7, -3}, -0.9f, 0, 3.5f));
    movers.push_back(mover(box, 4, true, {4.5f, -6}, 3.14f, 0, 4));
    movers.push_back(mover(cup, 7, false, {1, -17}, 0, 7.25f, 1.5f));
    restart();
  }
  BareMover mover(const b2Vec2* points, int count, bool loop, b2Vec2 at, float turn, float slide, float half) {
    b2BodyDef def;
    def.type = b2_kinematicBody;
    def.position = at;
    BareMover m{world.CreateBody(&def), turn, slide, half};
    b2ChainShape chain;
    if (loop)
      chain.CreateLoop(points, count);
    else
      chain.CreateChain(points, count, points[0], points[count - 1]);
    m.body->CreateFixture(&chain, 0);
    return m;
  }
  // Sets each mover's velocity for the step at time `t`, as the board sets its moved bodies'.
  void move(double t) {
    for (const BareMover& m : movers) {
      const float sign = std::fmod(t, 2.0 * m.half) < m.half ? 1.0f : -1.0f;
      m.body->SetLinearVelocity(b2Vec2(sign * m.slide, 0));
      m.body->SetAngularVelocity(sign * m.turn);
    }
  }
  void restart() {
    if (ball != nullptr) world.DestroyBody(ball);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(4.6f, 2);
    ball = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = 0.34f;
    ball->CreateFixture(&circle, 6);
  }
  b2World world;
  b2Body* ball = nullptr;
  std::vector<BareMover> movers;
};

void BM_JackpotBoardStepAgainstBareWorld(benchmark::State& state) {
  engine::Log::setPrintLevel(engine::LogLevel::Off);
  quillow::bench::startDirector();
  const std::string folder = quillow::bench::makeTempFolder();
  engine::KeyValueStore& store = *engine::KeyValueStore::getInstance();
  if (folder.empty() || !store.open(folder + "/store")) {
    state.SkipWithError("cannot open the store");
    return;
  }
  double boardSeconds = 0;
  double bareSeconds = 0;
  {
    engine::Scene* scene = SceneJackpotDrop::createScene();
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(scene);
    director->tick();
    SceneJackpotDrop* board = nullptr;
    for (engine::Node* child : scene->getChildren()) {
      if (auto* found = dynamic_cast<SceneJackpotDrop*>(child)) board = found;
    }
    if (board == nullptr || board->ballBody == nullptr || board->world == nullptr) {
      state.SkipWithError("the board has no ball");
      return;
    }
    board->ballBody->setGravityEnable(true);
    BareWorld bare;
    int steps = 0;
    for (auto _ : state) {
      // A new fall every two seconds, so the ball keeps meeting the field.
      if (++steps % 120 == 0) {
        board->ballBody->setVelocity(engine::Vec2::ZERO);
        board->placeBall({SceneJackpotDrop::kBallStartX, SceneJackpotDrop::kBallStartY});
        bare.restart();
      }
      // The spinner, the box and the cup move, untimed: the scene's animation.
      director->getActionManager()->update(kStep);
      const auto t0 = Clock::now();
      board->world->step(kStep);
      const auto t1 = Clock::now();
      bare.move(steps * static_cast<double>(kStep));
      bare.world.Step(kStep, 8, 3);
      const auto t2 = Clock::now();
      boardSeconds += std::chrono::duration<double>(t1 - t0).count();
      bareSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    director->reset();
  }
  store.close();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  const double n = static_cast<double>(state.iterations());
  state.counters["board_us"] = benchmark::Counter(boardSeconds * 1e6 / n);
  state.counters["bare_us"] = benchmark::Counter(bareSeconds * 1e6 / n);
  state.counters["ratio"] = benchmark::Counter(bareSeconds > 0 ? boardSeconds / bareSeconds : 0);
  state.counters["frame_pct"] = benchmark::Counter(boardSeconds / n / kFrameSeconds * 100);
}
BENCHMARK(BM_JackpotBoardStepAgainstBareWorld)->Unit(benchmark::kMicrosecond);

}  // namespace
