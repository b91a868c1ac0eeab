/*
 * Holds what a node's rigid body should be and passes changes on to Box2D while a world simulates
 * it. The factories store a shape, a material and whether the body is dynamic; nothing exists in
 * Box2D until the world adopts the body and sets body_. Before that the setters only record values
 * for the adoption to use, afterwards they also change the live body, and the velocity getters
 * read from it. On detaching, the world takes its Box2D body back.
 */
#include "engine/physics/physics_body.h"

#include <box2d/box2d.h>

#include <cstdio>
#include <utility>

#include "engine/core/node.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {

b2Vec2 toMetres(const Vec2& v) { return {v.x / kPointsPerMetre, v.y / kPointsPerMetre}; }
Vec2 toPoints(const b2Vec2& v) { return {v.x * kPointsPerMetre, v.y * kPointsPerMetre}; }

// Segments as point pairs; a polygon also closes back to its first point.
std::vector<Vec2> segments(const std::vector<Vec2>& points, bool closed, const Vec2& offset) {
  std::vector<Vec2> out;
  const std::size_t n = points.size();
  // Guards the n - 1 below against wrapping round for an empty list. A body without segments gets
  // no fixtures and so touches nothing.
  if (n < 2) return out;
  const std::size_t count = closed ? n : n - 1;
  for (std::size_t i = 0; i < count; ++i) {
    out.push_back(points[i] + offset);
    // The modulo matters only for the closing segment: points 0, 1, 2 give 0-1, 1-2 and, when
    // closed, 2-0.
    out.push_back(points[(i + 1) % n] + offset);
  }
  return out;
}

}  // namespace

PhysicsBody::PhysicsBody() : Component(TickPhase::Physics) {}

PhysicsBody::~PhysicsBody() = default;

bool PhysicsBody::init(Shape shape, const PhysicsMaterial& material, bool dynamic) {
  shapes_.push_back(std::move(shape));
  material_ = material;
  dynamic_ = dynamic;
  return true;
}

PhysicsBody* PhysicsBody::createWith(Shape shape, const PhysicsMaterial& material, bool dynamic) {
  return createAutoreleased<PhysicsBody>(std::move(shape), material, dynamic);
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset) {
  Shape s;
  s.kind = ShapeKind::Circle;
  s.radius = radius;
  s.offset = offset;
  return createWith(std::move(s), material, true);
}

PhysicsBody* PhysicsBody::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
  Shape s;
  s.kind = ShapeKind::Box;
  s.size = size;
  s.offset = offset;
  return createWith(std::move(s), material, true);
}

PhysicsBody* PhysicsBody::createEdgeBox(const Size& size, const PhysicsMaterial& material, float, const Vec2& offset) {
  const float w = size.width / 2;
  const float h = size.height / 2;
  // Corners lie around the anchor point, so a 100 by 40 box runs from (-50, -20) to (50, 20). The
  // border width is not used.
  return createEdgePolygon({{-w, -h}, {w, -h}, {w, h}, {-w, h}}, material, 1, offset);
}

PhysicsBody* PhysicsBody::createEdgePolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material, float,
                                            const Vec2& offset) {
  Shape s;
  s.kind = ShapeKind::Edges;
  // The offset is worked into the points here, so the shape's own offset stays zero for edges.
  s.points = segments(points, true, offset);
  return createWith(std::move(s), material, false);
}

PhysicsBody* PhysicsBody::createEdgeChain(const std::vector<Vec2>& points, const PhysicsMaterial& material, float,
                                          const Vec2& offset) {
  Shape s;
  s.kind = ShapeKind::Edges;
  s.points = segments(points, false, offset);
  return createWith(std::move(s), material, false);
}

void PhysicsBody::onDetach() {
  // The Box2D body carries a raw pointer to this object, so it has to go when the component leaves
  // its node.
  if (world_ != nullptr) world_->dropBody(this);
}

void PhysicsBody::describe(std::string& out) const {
  char text[96];
  std::snprintf(text, sizeof text, " body=%s%s", dynamic_ ? "dynamic" : "static", gravity_ ? "" : ",no-gravity");
  out += text;
}

void PhysicsBody::setDynamic(bool dynamic) {
  dynamic_ = dynamic;
  if (body_ != nullptr) {
    body_->SetType(dynamic ? b2_dynamicBody : b2_staticBody);
    // Box2D recomputes the mass from the fixtures on a change of type, so a mass set by hand has
    // to be put back.
    applyMass();
  }
}

void PhysicsBody::setGravityEnable(bool enable) {
  gravity_ = enable;
  if (body_ != nullptr) {
    body_->SetGravityScale(enable ? 1.0f : 0.0f);
    // A sleeping body is not moved by gravity, so without waking it a resting body would hang on
    // after the switch.
    body_->SetAwake(true);
  }
}

void PhysicsBody::setRotationEnable(bool enable) {
  rotation_ = enable;
  if (body_ != nullptr) body_->SetFixedRotation(!enable);
}

void PhysicsBody::setRestitution(float restitution) {
  material_.restitution = restitution;
  if (body_ == nullptr) return;
  // Each fixture has its own copy of the value. The world's PreSolve reads the fixtures, so
  // contacts that already touch follow the change too.
  for (b2Fixture* f = body_->GetFixtureList(); f != nullptr; f = f->GetNext()) f->SetRestitution(restitution);
}

void PhysicsBody::setFriction(float friction) {
  material_.friction = friction;
  if (body_ == nullptr) return;
  for (b2Fixture* f = body_->GetFixtureList(); f != nullptr; f = f->GetNext()) f->SetFriction(friction);
}

void PhysicsBody::setDensity(float density) {
  material_.density = density;
  // Cleared first, or applyMass would put the old fixed mass back over the one from the new
  // density.
  mass_ = -1;
  if (body_ == nullptr) return;
  for (b2Fixture* f = body_->GetFixtureList(); f != nullptr; f = f->GetNext()) f->SetDensity(density);
  applyMass();
}

void PhysicsBody::setMass(float mass) {
  mass_ = mass;
  applyMass();
}

void PhysicsBody::applyMass() {
  if (body_ == nullptr || !dynamic_) return;
  // Starts from the mass the fixtures give, then scales inertia along with mass so the body turns
  // as a heavier or lighter copy of itself. With 2 from the fixtures and 5 wanted, the scale is
  // 2.5 and an inertia of 4 becomes 10.
  body_->ResetMassData();
  if (mass_ <= 0) return;
  b2MassData data;
  body_->GetMassData(&data);
  const float scale = data.mass > 0 ? mass_ / data.mass : 1.0f;
  data.I *= scale;
  data.mass = mass_;
  body_->SetMassData(&data);
}

float PhysicsBody::getMass() const {
  if (body_ != nullptr) return body_->GetMass();
  // The mass from the density is known only once there are fixtures, so before adoption a body
  // without its own mass reports 0.
  return mass_ > 0 ? mass_ : 0;
}

void PhysicsBody::setVelocity(const Vec2& velocity) {
  velocity_ = velocity;
  if (body_ != nullptr) {
    body_->SetLinearVelocity(toMetres(velocity));
    body_->SetAwake(true);
  }
}

Vec2 PhysicsBody::getVelocity() const { return body_ != nullptr ? toPoints(body_->GetLinearVelocity()) : velocity_; }

void PhysicsBody::setAngularVelocity(float radiansPerSecond) {
  angularVelocity_ = radiansPerSecond;
  if (body_ != nullptr) body_->SetAngularVelocity(radiansPerSecond);
}

float PhysicsBody::getAngularVelocity() const {
  return body_ != nullptr ? body_->GetAngularVelocity() : angularVelocity_;
}

Vec2 PhysicsBody::getPosition() const {
  // The body's origin, not its centre of mass, because the origin is what the world matches with
  // the node's anchor point.
  if (body_ != nullptr) return toPoints(body_->GetPosition());
  const Node* node = getOwner();
  return node != nullptr ? node->convertToWorldSpaceAR(Vec2::ZERO) : Vec2::ZERO;
}

int PhysicsBody::getTag() const { return getOwner() != nullptr ? getOwner()->getTag() : kInvalidTag; }

void setPhysicsBody(Node* node, PhysicsBody* body) {
  if (node == nullptr) return;
  // The old body goes first, so that the node holds at most one; a null body just removes it.
  if (PhysicsBody* old = getPhysicsBody(node)) node->removeComponent(old);
  if (body != nullptr) node->addComponent(body);
}

PhysicsBody* getPhysicsBody(const Node* node) { return node != nullptr ? node->getComponent<PhysicsBody>() : nullptr; }

}  // namespace engine
