// A rigid body on a node: its shapes (circles, boxes, edges), material, and
// run-time state (velocity, gravity on or off, rotation on or off). The body is
// a component of its node, which retains it; the physics world of the node's
// scene takes it into its simulation on its next step. Lengths are points,
// angles of shapes follow the node, angular velocity is radians per second
// counter-clockwise. Shape vertices are measured from the node's anchor point.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/geometry.h"

class b2Body;
class b2Fixture;

namespace engine {

class Node;
class PhysicsWorld;

struct PhysicsMaterial {
  float density = 0.1f;
  float restitution = 0.5f;
  float friction = 0.5f;
};

class PhysicsBody final : public Component {
 public:
  enum class ShapeKind : std::uint8_t { Circle, Box, Edges };
  // One shape of the body; Edges holds the segments as consecutive point pairs.
  struct Shape {
    ShapeKind kind = ShapeKind::Circle;
    float radius = 0;
    Size size;
    Vec2 offset;
    std::vector<Vec2> points;
  };

  // A dynamic circle of the radius (the only kind the game makes dynamic).
  static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = {}, const Vec2& offset = {});
  // A solid box centred on the anchor point (plus offset).
  static PhysicsBody* createBox(const Size& size, const PhysicsMaterial& material = {}, const Vec2& offset = {});
  // The four edges of a box; a static body. The border width only draws, edges stay thin.
  static PhysicsBody* createEdgeBox(const Size& size, const PhysicsMaterial& material = {}, float border = 1,
                                    const Vec2& offset = {});
  // The edges of a closed polygon (last point joined to the first); a static body.
  static PhysicsBody* createEdgePolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material = {},
                                        float border = 1, const Vec2& offset = {});
  // The edges of an open chain through the points; a static body.
  static PhysicsBody* createEdgeChain(const std::vector<Vec2>& points, const PhysicsMaterial& material = {},
                                      float border = 1, const Vec2& offset = {});

  ~PhysicsBody() override;
  void onUpdate(float) override {}
  void onDetach() override;
  void describe(std::string& out) const override;

  Node* getNode() const { return getOwner(); }
  const std::vector<Shape>& getShapes() const { return shapes_; }

  // Dynamic bodies fall and bounce; the others stay where their node puts them
  // and, when the node moves or turns, push what they meet.
  void setDynamic(bool dynamic);
  bool isDynamic() const { return dynamic_; }
  // Off: world gravity does not act on the body (it keeps its velocity).
  void setGravityEnable(bool enable);
  bool isGravityEnabled() const { return gravity_; }
  // Off: the body never turns.
  void setRotationEnable(bool enable);
  bool isRotationEnabled() const { return rotation_; }

  // On every shape of the body. Two bodies in contact take the product of their
  // values, so a restitution above 1 adds speed only against a partner of 1 or more.
  void setRestitution(float restitution);
  float getRestitution() const { return material_.restitution; }
  void setFriction(float friction);
  float getFriction() const { return material_.friction; }
  // Recomputes the mass from the shapes; a mass set before is dropped.
  void setDensity(float density);
  // A mass of its own for a dynamic body, whatever its density.
  void setMass(float mass);
  float getMass() const;

  // Contacts are reported when one body's category meets the other's test mask.
  void setCategoryBitmask(std::uint32_t mask) { category_ = mask; }
  std::uint32_t getCategoryBitmask() const { return category_; }
  void setContactTestBitmask(std::uint32_t mask) { contactTest_ = mask; }
  std::uint32_t getContactTestBitmask() const { return contactTest_; }

  // Points per second.
  void setVelocity(const Vec2& velocity);
  Vec2 getVelocity() const;
  void setAngularVelocity(float radiansPerSecond);
  float getAngularVelocity() const;
  // The body's origin (its node's anchor point) in world points.
  Vec2 getPosition() const;

  // The node's tag, kInvalidTag without a node.
  int getTag() const;

  PhysicsBody();
  bool init(Shape shape, const PhysicsMaterial& material, bool dynamic);

 private:
  friend class PhysicsWorld;
  static PhysicsBody* createWith(Shape shape, const PhysicsMaterial& material, bool dynamic);
  void applyMass();

  std::vector<Shape> shapes_;
  PhysicsMaterial material_;
  bool dynamic_ = false;
  bool gravity_ = true;
  bool rotation_ = true;
  float mass_ = -1;  // below 0: from the density
  std::uint32_t category_ = 0xFFFFFFFFu;
  std::uint32_t contactTest_ = 0;
  Vec2 velocity_;
  float angularVelocity_ = 0;

  // Set while a world simulates the body.
  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  // The node's world origin and angle (radians) as last matched with the body.
  Vec2 syncedOrigin_;
  double syncedAngle_ = 0;
  bool seen_ = false;
};

// Attaches the body to the node (one body per node: an earlier one goes).
void setPhysicsBody(Node* node, PhysicsBody* body);
PhysicsBody* getPhysicsBody(const Node* node);

}  // namespace engine
