/*
 * Simulates the bodies found in a scene's node tree with Box2D and keeps nodes and bodies in the
 * same place. A step gathers the bodies, drops those that are gone, adopts new ones and carries
 * node movement in; then it runs the solver, writes dynamic bodies back to their nodes and reports
 * the contacts that began. The world retains each adopted body, while the body points back to its
 * world and Box2D body; adopt ties these links and dropBody undoes them. Contacts are only
 * recorded during the solver's run, since Box2D is locked then, and reach the listeners
 * afterwards.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_body.h"
#include "engine/system/log.h"

namespace engine {

namespace {

// Closer than this the node and its body count as in the same place (points, radians).
constexpr float kSameSpot = 1e-3f;
constexpr double kSameAngle = 1e-5;
// Edges shorter than this are dropped: the solver cannot take a zero-length edge.
constexpr float kShortestEdge = 0.01f;

b2Vec2 toMetres(const Vec2& v) { return {v.x / kPointsPerMetre, v.y / kPointsPerMetre}; }
Vec2 toPoints(const b2Vec2& v) { return {v.x * kPointsPerMetre, v.y * kPointsPerMetre}; }

// Brings an angle into (-pi, pi], so a difference is the short way round: from 3.1 to -3.1 is
// -6.2, which becomes about 0.083.
double wrapAngle(double a) {
  while (a > std::numbers::pi) a -= 2 * std::numbers::pi;
  while (a <= -std::numbers::pi) a += 2 * std::numbers::pi;
  return a;
}

// The node's anchor point in world points and its world turn (radians, counter-clockwise).
void worldFrame(const Node* node, Vec2& origin, double& angle) {
  const AffineTransform t = node->getNodeToWorldTransform();
  origin = t.apply(node->getAnchorPointInPoints());
  // Read from the transformed x axis, so a positive uniform scale does not change the angle.
  angle = std::atan2(t.b, t.a);
}

PhysicsBody* bodyOf(b2Fixture* fixture) {
  // The pointer is put there by adopt and holds as long as bodies_ retains the body.
  return reinterpret_cast<PhysicsBody*>(fixture->GetBody()->GetUserData().pointer);
}

}  // namespace

class PhysicsWorld::ContactRecorder final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override {
    PhysicsBody* a = bodyOf(contact->GetFixtureA());
    PhysicsBody* b = bodyOf(contact->GetFixtureB());
    if (a == nullptr || b == nullptr) return;
    // One direction is enough: category 2 against test mask 6 is reported even if the other pair
    // of masks shares no bit. With the default test mask of 0 on both bodies nothing is reported.
    const bool tested = (a->getCategoryBitmask() & b->getContactTestBitmask()) != 0 ||
                        (b->getCategoryBitmask() & a->getContactTestBitmask()) != 0;
    // The references keep both bodies alive until dispatch, even if a listener takes one off its
    // node in between.
    if (tested) began.push_back({RefPtr<PhysicsBody>(a), RefPtr<PhysicsBody>(b)});
  }
  // Two bodies bounce with the product of their restitutions and rub with the
  // product of their frictions: a ball of 1.1 on a pin of 0.8 keeps 88 %.
  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    const b2Fixture* a = contact->GetFixtureA();
    const b2Fixture* b = contact->GetFixtureB();
    // Replaces Box2D's own mix, which is the larger restitution and the geometric mean of the
    // frictions: two frictions of 0.5 give 0.25 here, not 0.5.
    contact->SetRestitution(a->GetRestitution() * b->GetRestitution());
    contact->SetFriction(a->GetFriction() * b->GetFriction());
  }
  std::vector<std::pair<RefPtr<PhysicsBody>, RefPtr<PhysicsBody>>> began;
};

PhysicsWorld::PhysicsWorld() : Component(TickPhase::Physics) {}

PhysicsWorld* PhysicsWorld::create() { return createAutoreleased<PhysicsWorld>(); }

bool PhysicsWorld::init() {
  world_ = std::make_unique<b2World>(toMetres(gravity_));
  recorder_ = std::make_unique<ContactRecorder>();
  world_->SetContactListener(recorder_.get());
  return true;
}

// The loop ends because each entry of bodies_ has this world as its world_; dropBody ignores a
// body for which that is not so, and would then leave the list as long as it was.
PhysicsWorld::~PhysicsWorld() {
  while (!bodies_.empty()) dropBody(bodies_.back().get());
  if (world_) world_->SetContactListener(nullptr);
}

void PhysicsWorld::onCleanup() {
  while (!bodies_.empty()) dropBody(bodies_.back().get());
  // Each listener retains its owner node, so clearing the list also lets those nodes go.
  listeners_.clear();
}

void PhysicsWorld::describe(std::string& out) const {
  char text[64];
  std::snprintf(text, sizeof text, " physics=%zu", bodies_.size());
  out += text;
}

void PhysicsWorld::setGravity(const Vec2& gravity) {
  gravity_ = gravity;
  world_->SetGravity(toMetres(gravity));
}

void PhysicsWorld::setIterations(int velocity, int position) {
  velocityIterations_ = std::max(1, velocity);
  positionIterations_ = std::max(1, position);
}

void PhysicsWorld::collectBodies(Node* node, std::vector<PhysicsBody*>& found) const {
  // A parent's body comes before those of its children, which also sets the order of adoption and
  // of the search by tag.
  if (PhysicsBody* body = getPhysicsBody(node)) found.push_back(body);
  for (Node* child : node->getChildren()) collectBodies(child, found);
}

void PhysicsWorld::adopt(PhysicsBody* body) {
  // The body must be on a node here, as the starting place and angle are read from it.
  Node* node = body->getNode();
  Vec2 origin;
  double angle = 0;
  worldFrame(node, origin, angle);

  b2BodyDef def;
  // Bodies that are not dynamic start as static; syncIn makes them kinematic once their node
  // moves.
  def.type = body->dynamic_ ? b2_dynamicBody : b2_staticBody;
  def.position = toMetres(origin);
  def.angle = static_cast<float>(angle);
  def.linearVelocity = toMetres(body->velocity_);
  def.angularVelocity = body->angularVelocity_;
  def.gravityScale = body->gravity_ ? 1.0f : 0.0f;
  def.fixedRotation = !body->rotation_;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(body);
  b2Body* b = world_->CreateBody(&def);

  b2FixtureDef fixture;
  fixture.density = body->material_.density;
  fixture.restitution = body->material_.restitution;
  fixture.friction = body->material_.friction;
  for (const PhysicsBody::Shape& shape : body->shapes_) {
    switch (shape.kind) {
      case PhysicsBody::ShapeKind::Circle: {
        b2CircleShape circle;
        // The lower bound keeps a circle of zero or negative radius from becoming a degenerate
        // shape.
        circle.m_radius = std::max(shape.radius, 0.01f) / kPointsPerMetre;
        circle.m_p = toMetres(shape.offset);
        fixture.shape = &circle;
        // CreateFixture copies the shape, so a local one is enough.
        b->CreateFixture(&fixture);
        break;
      }
      case PhysicsBody::ShapeKind::Box: {
        b2PolygonShape box;
        // SetAsBox takes half sizes, hence the division by 2: a width of 64 points is passed as
        // 32, in metres.
        box.SetAsBox(std::max(shape.size.width, 0.02f) / 2 / kPointsPerMetre,
                     std::max(shape.size.height, 0.02f) / 2 / kPointsPerMetre, toMetres(shape.offset), 0);
        fixture.shape = &box;
        b->CreateFixture(&fixture);
        break;
      }
      case PhysicsBody::ShapeKind::Edges:
        // Goes pair by pair, as segments are stored as two points each; the bound skips a last
        // point without a partner.
        for (std::size_t i = 0; i + 1 < shape.points.size(); i += 2) {
          if (shape.points[i].distance(shape.points[i + 1]) < kShortestEdge) continue;
          b2EdgeShape edge;
          edge.SetTwoSided(toMetres(shape.points[i]), toMetres(shape.points[i + 1]));
          fixture.shape = &edge;
          b->CreateFixture(&fixture);
        }
        break;
    }
  }
  body->world_ = this;
  body->body_ = b;
  body->syncedOrigin_ = origin;
  body->syncedAngle_ = angle;
  // Needs body_ set and the fixtures in place: it does nothing without the first and takes the
  // mass from the second.
  body->applyMass();
  bodies_.emplace_back(body);
}

void PhysicsWorld::dropBody(PhysicsBody* body) {
  if (body == nullptr || body->world_ != this) return;
  // The entry in bodies_ may be the last reference, and the body is still in use until the end of
  // this method.
  RefPtr<PhysicsBody> keep(body);
  if (body->body_ != nullptr) {
    // Saved before the Box2D body is destroyed, so that a body adopted again goes on at the speed
    // it had.
    body->velocity_ = toPoints(body->body_->GetLinearVelocity());
    body->angularVelocity_ = body->body_->GetAngularVelocity();
    world_->DestroyBody(body->body_);
  }
  body->body_ = nullptr;
  body->world_ = nullptr;
  std::erase_if(bodies_, [body](const RefPtr<PhysicsBody>& b) { return b.get() == body; });
}

void PhysicsWorld::syncIn(PhysicsBody* body, float dt) {
  Vec2 origin;
  double angle = 0;
  worldFrame(body->getNode(), origin, angle);
  b2Body* b = body->body_;
  const bool moved =
      origin.distance(body->syncedOrigin_) > kSameSpot || std::abs(wrapAngle(angle - body->syncedAngle_)) > kSameAngle;
  if (body->dynamic_) {
    // Moved by code or an action since the last write-back: the body jumps there.
    if (moved) {
      // Only the place changes; the body keeps its velocity through the jump.
      b->SetTransform(toMetres(origin), static_cast<float>(angle));
      b->SetAwake(true);
    }
  } else if (moved || b->GetType() == b2_kinematicBody) {
    // Moves from now on: kinematic, with the velocity that takes it to the node in this step.
    if (b->GetType() != b2_kinematicBody) b->SetType(b2_kinematicBody);
    // Measured from where the body really is, so an error left by the last step is made up in this
    // one. A node that stands still gives a difference of 0, which stops the kinematic body.
    const Vec2 from = toPoints(b->GetPosition());
    const double turn = wrapAngle(angle - static_cast<double>(b->GetAngle()));
    // A move of 10 points in a step of 1/60 second gives 600 points per second, so bodies in the
    // way are pushed rather than jumped over. dt is above 0 here because step returns early
    // otherwise.
    b->SetLinearVelocity(toMetres((origin - from) / dt));
    b->SetAngularVelocity(static_cast<float>(turn / dt));
  }
  body->syncedOrigin_ = origin;
  body->syncedAngle_ = angle;
}

void PhysicsWorld::writeBack(PhysicsBody* body) {
  Node* node = body->getNode();
  b2Body* b = body->body_;
  const Vec2 world = toPoints(b->GetPosition());
  Node* parent = node->getParent();
  node->setPosition(parent != nullptr ? parent->convertToNodeSpace(world) : world);
  // With rotation off the node keeps the rotation its own code gave it.
  if (body->rotation_) {
    double parentAngle = 0;
    if (parent != nullptr) {
      const AffineTransform t = parent->getNodeToWorldTransform();
      parentAngle = std::atan2(t.b, t.a);
    }
    // Nodes turn clockwise in degrees, Box2D counter-clockwise in radians: a body at pi / 2 under
    // an unturned parent gives -90.
    node->setRotation(
        static_cast<float>(-(static_cast<double>(b->GetAngle()) - parentAngle) * 180.0 / std::numbers::pi));
  }
  // Read back from the node rather than copied from the body, so that rounding in the conversions
  // does not look like a move by code in the next syncIn.
  worldFrame(node, body->syncedOrigin_, body->syncedAngle_);
}

void PhysicsWorld::step(float dt) {
  if (dt <= 0) return;
  std::vector<PhysicsBody*> found;
  if (Node* scene = getOwner()) collectBodies(scene, found);
  // Bodies whose nodes left the scene leave the world.
  for (std::size_t i = bodies_.size(); i-- > 0;) {
    // The index runs downwards because dropBody erases from bodies_; the entries still to be
    // visited keep their places.
    PhysicsBody* body = bodies_[i].get();
    if (std::find(found.begin(), found.end(), body) == found.end()) dropBody(body);
  }
  for (PhysicsBody* body : found) {
    // A new body was placed by adopt and needs no sync in this step, and one that belongs to
    // another world is left to it.
    if (body->world_ == nullptr)
      adopt(body);
    else if (body->world_ == this)
      syncIn(body, dt);
  }

  recorder_->began.clear();
  world_->Step(dt, velocityIterations_, positionIterations_);

  for (const RefPtr<PhysicsBody>& body : bodies_) {
    if (body->dynamic_ && body->body_ != nullptr && body->getNode() != nullptr) writeBack(body.get());
  }
  // Taken out of the recorder so that listeners work against a list nothing else changes. Nodes
  // are already in their new places, and the solver is done, so listeners may add or remove
  // bodies.
  auto began = std::move(recorder_->began);
  recorder_->began.clear();
  for (const auto& [a, b] : began) dispatch({a.get(), b.get()});
}

int PhysicsWorld::addContactListener(Node* owner, ContactListener onBegin) {
  const int id = nextListenerId_++;
  // The owner is retained until the listener is removed or the world is cleaned up. A null owner
  // means the listener is called whether or not any node is running.
  listeners_.push_back({id, RefPtr<Node>(owner), std::move(onBegin)});
  return id;
}

void PhysicsWorld::removeContactListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void PhysicsWorld::injectContactBegin(PhysicsBody* a, PhysicsBody* b) {
  if (a == nullptr || b == nullptr) {
    ENGINE_LOG_WARN("physics: an injected contact needs two bodies");
    return;
  }
  // Skips the category and test masks and goes straight to the listeners, so both bodies are held
  // in case one of them removes a body.
  RefPtr<PhysicsBody> keepA(a);
  RefPtr<PhysicsBody> keepB(b);
  dispatch({a, b});
}

void PhysicsWorld::dispatch(const PhysicsContact& contact) {
  // Copied: a listener may add or remove listeners.
  const std::vector<Listener> listeners = listeners_;
  for (const Listener& l : listeners) {
    // Looked up again in the live list, because an earlier listener of this round may have removed
    // this one. Listeners added meanwhile wait for the next contact.
    const bool kept =
        std::any_of(listeners_.begin(), listeners_.end(), [&l](const Listener& k) { return k.id == l.id; });
    if (!kept || (l.owner && !l.owner->isRunning())) continue;
    l.onBegin(contact);
  }
}

PhysicsBody* PhysicsWorld::findBodyByTag(int tag) const {
  std::vector<PhysicsBody*> found;
  // Searches the tree and not bodies_, so a body that no step has adopted yet is found as well;
  // with equal tags the first in tree order wins.
  if (Node* scene = getOwner()) collectBodies(scene, found);
  for (PhysicsBody* body : found) {
    if (body->getTag() == tag) return body;
  }
  return nullptr;
}

Scene* createSceneWithPhysics() {
  Scene* scene = Scene::create();
  if (scene == nullptr) return nullptr;
  if (PhysicsWorld* world = PhysicsWorld::create()) scene->addComponent(world);
  return scene;
}

PhysicsWorld* getPhysicsWorld(const Node* scene) {
  return scene != nullptr ? scene->getComponent<PhysicsWorld>() : nullptr;
}

}  // namespace engine
