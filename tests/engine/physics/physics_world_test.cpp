/*
 * Runs physics bodies attached to scene nodes and checks both directions of the link: the step
 * moves the node of a dynamic body, and nodes moved by actions or code carry their bodies along.
 * The fixture makes a scene with its own world and a gravity of 500 units per second squared
 * downwards; place attaches a body to a node and adds it to the tree. Time advances by tick, 60 to
 * the second. Contacts come from real collisions or are injected, and are recorded as pairs of
 * tags.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_body.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Node;
using engine::PhysicsBody;
using engine::Vec2;

class PhysicsWorldTest : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    scene = engine::createSceneWithPhysics();
    world = engine::getPhysicsWorld(scene);
    ASSERT_NE(world, nullptr);
    world->setGravity({0, -500});
    runScene(scene);
  }

  // A node with the body at the point, added to the scene (or to the parent).
  Node* place(PhysicsBody* body, const Vec2& at, int tag, Node* parent = nullptr) {
    Node* node = Node::create();
    node->setPosition(at);
    node->setTag(tag);
    engine::setPhysicsBody(node, body);
    (parent != nullptr ? parent : scene)->addChild(node);
    return node;
  }

  // Every contact begin, as the two tags.
  void recordContacts() {
    // The callback writes to the fixture's vector through a pointer. The scene is given as owner,
    // so the listener hears contacts while that scene runs.
    auto* log = &contacts;
    world->addContactListener(
        scene, [log](const engine::PhysicsContact& c) { log->emplace_back(c.bodyA->getTag(), c.bodyB->getTag()); });
  }

  engine::Scene* scene = nullptr;
  engine::PhysicsWorld* world = nullptr;
  std::vector<std::pair<int, int>> contacts;
};

TEST_F(PhysicsWorldTest, CircleFallsUnderGravityAndItsNodeFollows) {
  Node* ball = place(PhysicsBody::createCircle(10), {300, 1000}, 1);
  tick(60);
  // Half of 500 × 1 s², give or take the solver's stepping.
  EXPECT_NEAR(ball->getPositionY(), 1000 - 250, 8);
  EXPECT_NEAR(ball->getPositionX(), 300, 0.01);
  EXPECT_NEAR(engine::getPhysicsBody(ball)->getVelocity().y, -500, 10);
  // Node and body must agree after the step, or drawing and collisions would drift apart.
  EXPECT_NEAR(engine::getPhysicsBody(ball)->getPosition().y, ball->getPositionY(), 0.01);
}

TEST_F(PhysicsWorldTest, GravityOffKeepsABodyStillUntilSwitchedOn) {
  PhysicsBody* body = PhysicsBody::createCircle(10);
  body->setGravityEnable(false);
  Node* ball = place(body, {300, 1000}, 1);
  tick(60);
  EXPECT_FLOAT_EQ(ball->getPositionY(), 1000);
  body->setGravityEnable(true);
  // Half a second of free fall is 0.5 × 500 × 0.25 = 62.5 units, so the bound of 50 leaves room
  // for the stepping.
  tick(30);
  EXPECT_LT(ball->getPositionY(), 1000 - 50);
}

TEST_F(PhysicsWorldTest, StepRunsAfterTheSchedulesOfTheSameTick) {
  Node* ball = place(PhysicsBody::createCircle(10), {300, 1000}, 1);
  // Lets the ball start falling, so that the next step moves it by a visible amount.
  tick();
  std::vector<float> seen;
  ball->schedule([&seen, ball](float) { seen.push_back(ball->getPositionY()); }, "watch");
  const float before = ball->getPositionY();
  tick();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FLOAT_EQ(seen[0], before) << "the schedule runs before this tick's step";
  EXPECT_LT(ball->getPositionY(), before);
}

TEST_F(PhysicsWorldTest, BodyUnderATurningNodeTurnsWithItAndPushesARestingCircle) {
  Node* spinner = Node::create();
  spinner->setPosition(300, 300);
  scene->addChild(spinner);
  Node* paddle = place(PhysicsBody::createEdgeBox({40, 40}), {100, 0}, 2, spinner);
  PhysicsBody* restingBody = PhysicsBody::createCircle(10);
  restingBody->setGravityEnable(false);
  // 71 units right and up from the spinner is a distance of about 100, the paddle's own radius, so
  // the circle lies on the arc halfway through the quarter turn.
  Node* resting = place(restingBody, {371, 371}, 3);
  // A quarter turn counter-clockwise sweeps the paddle from (400, 300) to (300, 400).
  spinner->runAction(engine::RotateBy::create(1.0f, -90));
  // One tick more than the 60 the action takes, so the body is checked after a step that follows
  // the finished turn.
  tick(61);
  const Vec2 paddleAt = engine::getPhysicsBody(paddle)->getPosition();
  EXPECT_NEAR(paddleAt.x, 300, 0.5);
  EXPECT_NEAR(paddleAt.y, 400, 0.5);
  EXPECT_GT(restingBody->getVelocity().length(), 1) << "the swept circle was pushed";
  EXPECT_GT(resting->getPosition().distance({371, 371}), 1);
}

TEST_F(PhysicsWorldTest, StaticBodyMovedByAnActionCarriesItsShape) {
  PhysicsBody* floor = PhysicsBody::createBox({200, 20});
  floor->setDynamic(false);
  // Without bounce on either body the ball settles on the floor instead of hopping, and its final
  // height can be checked.
  floor->setRestitution(0);
  Node* floorNode = place(floor, {300, 100}, 2);
  floorNode->runAction(engine::MoveBy::create(1.0f, {0, 300}));
  PhysicsBody* ballBody = PhysicsBody::createCircle(10);
  ballBody->setRestitution(0);
  Node* ball = place(ballBody, {300, 500}, 1);
  // The floor rises for the first second; the other three let the ball come to rest.
  tick(240);
  // The ball rests on the raised floor: its top at 410, the ball's centre 10 higher.
  EXPECT_NEAR(ball->getPositionY(), 420, 2);
}

TEST_F(PhysicsWorldTest, DynamicBodyMovedByCodeJumpsThere) {
  PhysicsBody* body = PhysicsBody::createCircle(10);
  // With gravity off, the move by code is what changes the position, and the result can be
  // compared exactly.
  body->setGravityEnable(false);
  Node* ball = place(body, {100, 100}, 1);
  tick();
  ball->setPosition(400, 700);
  // The step has to take over the node's new place; writing the body's old position back would
  // undo the move.
  tick();
  EXPECT_NEAR(body->getPosition().x, 400, 0.01);
  EXPECT_NEAR(body->getPosition().y, 700, 0.01);
}

TEST_F(PhysicsWorldTest, RestitutionAboveOneBouncesHigherThanTheDrop) {
  PhysicsBody* floor = PhysicsBody::createEdgeChain({{-300, 0}, {300, 0}});
  floor->setRestitution(1.1f);
  place(floor, {360, 100}, 2);
  PhysicsBody* ballBody = PhysicsBody::createCircle(10);
  ballBody->setRestitution(1.1f);
  Node* ball = place(ballBody, {360, 300}, 1);
  float highestAfterBounce = 0;
  bool bounced = false;
  // The ball's centre drops from 300 to 110, 10 above the edge, which takes about 0.87 s. Three
  // seconds leave time for the fall and the top of the first bounce.
  for (int i = 0; i < 180; ++i) {
    tick();
    if (ballBody->getVelocity().y > 0) bounced = true;
    // Heights before the bounce are left out, since they belong to the drop from 300 and not to
    // the rebound.
    if (bounced) highestAfterBounce = std::max(highestAfterBounce, ball->getPositionY());
  }
  EXPECT_TRUE(bounced);
  EXPECT_GT(highestAfterBounce, 300);
}

TEST_F(PhysicsWorldTest, ContactBeginReportsTheTwoTagsOnceWhenTheMasksMeet) {
  struct Case {
    const char* what;
    std::uint32_t ballMask;
    std::uint32_t floorMask;
    std::size_t reports;
  };
  const Case cases[] = {
      {"both test", 1, 1, 1},
      {"one tests", 1, 0, 1},
      {"neither tests", 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Gives the case a fresh scene and world, so no body or listener of the previous case is left
    // in them. The contact list belongs to the fixture and has to be cleared separately.
    SetUp();
    contacts.clear();
    recordContacts();
    PhysicsBody* floor = PhysicsBody::createBox({400, 20});
    floor->setDynamic(false);
    floor->setContactTestBitmask(c.floorMask);
    floor->setRestitution(0);
    place(floor, {360, 100}, 7);
    PhysicsBody* ball = PhysicsBody::createCircle(10);
    ball->setRestitution(0);
    ball->setContactTestBitmask(c.ballMask);
    place(ball, {360, 200}, 3);
    // The ball lands after about 0.57 s (80 units) and lies on the floor for the rest of the 3 s,
    // so a begin reported again during a lasting contact would raise the count.
    tick(180);
    ASSERT_EQ(contacts.size(), c.reports) << c.what;
    if (c.reports == 1) {
      const auto [a, b] = contacts[0];
      // Which body comes first in a real contact is not fixed, so both orders pass.
      EXPECT_TRUE((a == 3 && b == 7) || (a == 7 && b == 3)) << c.what << ": " << a << ", " << b;
    }
    TearDown();
  }
  // The last case has already been torn down; this gives the framework's own TearDown a live
  // fixture to end.
  SetUp();
}

TEST_F(PhysicsWorldTest, InjectedContactReachesRunningListenersOnly) {
  recordContacts();
  // Never added to the scene, so its listener must stay silent.
  Node* away = Node::create();
  std::vector<int> awayCalls;
  world->addContactListener(away, [&awayCalls](const engine::PhysicsContact&) { awayCalls.push_back(1); });
  Node* a = place(PhysicsBody::createCircle(5), {100, 100}, 0);
  Node* b = place(PhysicsBody::createCircle(5), {600, 100}, 12);
  // The circles are 500 apart and no tick runs, so the recorded contact can come from this call
  // alone. An injected pair keeps its order.
  world->injectContactBegin(engine::getPhysicsBody(a), engine::getPhysicsBody(b));
  ASSERT_EQ(contacts.size(), 1u);
  EXPECT_EQ(contacts[0], std::make_pair(0, 12));
  EXPECT_TRUE(awayCalls.empty()) << "a listener whose owner is not in a running tree hears nothing";
  EXPECT_EQ(world->findBodyByTag(12), engine::getPhysicsBody(b));
  // A null body is ignored: no report is added.
  world->injectContactBegin(nullptr, engine::getPhysicsBody(b));
  EXPECT_EQ(contacts.size(), 1u);
}

TEST_F(PhysicsWorldTest, BodyLeavesTheWorldWithItsNode) {
  Node* ball = place(PhysicsBody::createCircle(10), {300, 1000}, 1);
  tick();
  EXPECT_EQ(world->getBodyCount(), 1u);
  ball->removeFromParent();
  // The body count is read after a tick here, as it is after the node was added.
  tick();
  EXPECT_EQ(world->getBodyCount(), 0u);
}

TEST_F(PhysicsWorldTest, MassOfItsOwnWinsOverTheDensity) {
  PhysicsBody* body = PhysicsBody::createCircle(10);
  body->setDensity(6);
  // Set after the density and checked after a step, so neither the density nor joining the world
  // may replace the 250.
  body->setMass(250);
  place(body, {300, 1000}, 1);
  tick();
  EXPECT_FLOAT_EQ(body->getMass(), 250);
}

}  // namespace
