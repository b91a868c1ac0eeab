// The 2-D physics world of a scene: a component of the scene that runs one
// fixed step per tick in the physics phase (after the interval schedules).
// Each step takes in the bodies on the nodes of its scene, moves the
// non-dynamic ones to their nodes (with the velocity that brings them there,
// so that what they push reacts), steps the solver, writes the dynamic bodies
// back to their nodes, and then reports the contacts that began. The scene
// retains its world; a world drops its bodies and listeners at its scene's cleanup.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"

class b2World;

namespace engine {

class Node;
class PhysicsBody;
class Scene;

// Points of the game per metre of the solver.
inline constexpr float kPointsPerMetre = 32;

// A contact that began: the two bodies, in the solver's order.
struct PhysicsContact {
  PhysicsBody* bodyA = nullptr;
  PhysicsBody* bodyB = nullptr;
};

class PhysicsWorld final : public Component {
 public:
  using ContactListener = std::function<void(const PhysicsContact&)>;

  static PhysicsWorld* create();
  bool init();
  ~PhysicsWorld() override;

  void onUpdate(float dt) override { step(dt); }
  void onCleanup() override;
  void describe(std::string& out) const override;

  // Points per second squared; (0, -980) until set.
  void setGravity(const Vec2& gravity);
  Vec2 getGravity() const { return gravity_; }
  void setIterations(int velocity, int position);

  // One step of dt seconds (the tick runs it; tests and benchmarks may too).
  void step(float dt);

  // Called after each step for every contact that began in it, while the
  // owner runs. The world holds the owner until the listener goes.
  int addContactListener(Node* owner, ContactListener onBegin);
  void removeContactListener(int id);

  // The test seam: reports a contact begin between two bodies to the
  // listeners at once, as a step would.
  void injectContactBegin(PhysicsBody* a, PhysicsBody* b);

  // The first body in the scene whose node has the tag, or null.
  PhysicsBody* findBodyByTag(int tag) const;
  std::size_t getBodyCount() const { return bodies_.size(); }

  PhysicsWorld();

 private:
  class ContactRecorder;
  struct Listener {
    int id;
    RefPtr<Node> owner;
    ContactListener onBegin;
  };

  void collectBodies(Node* node, std::vector<PhysicsBody*>& found) const;
  void adopt(PhysicsBody* body);
  void dropBody(PhysicsBody* body);
  void syncIn(PhysicsBody* body, float dt);
  void writeBack(PhysicsBody* body);
  void dispatch(const PhysicsContact& contact);

  Vec2 gravity_{0, -980};
  int velocityIterations_ = 8;
  int positionIterations_ = 3;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactRecorder> recorder_;
  std::vector<RefPtr<PhysicsBody>> bodies_;
  std::vector<Listener> listeners_;
  int nextListenerId_ = 1;

  friend class PhysicsBody;
};

// A scene with a physics world attached.
Scene* createSceneWithPhysics();
// The world of the scene, or null.
PhysicsWorld* getPhysicsWorld(const Node* scene);

}  // namespace engine
