// The scene-graph node: a place in the tree with its transform, look (visible,
// opacity, colour), identity (tag, name), children in drawing order, and what
// runs on it (per-frame update, interval schedules, actions, components).
// A parent retains its children; a node is otherwise owned by whoever retains it.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace engine {

class Action;
class Component;
class Renderer;
class Scheduler;

// Repeat count of an interval schedule that never stops by itself.
inline constexpr unsigned int kRepeatForever = 0xFFFFFFFEu;
// Tag of a node or action that was never given one.
inline constexpr int kInvalidTag = -1;

class Node : public Ref {
 public:
  using ScheduleCallback = std::function<void(float)>;

  Node();
  static Node* create();
  // Base init succeeds; subclasses chain to it.
  virtual bool init();
  ~Node() override;

  // Kind of the node as the tree dump prints it ("Node", "Scene", "Sprite", ...).
  virtual const char* getTypeName() const { return "Node"; }
  // Extra "key=value" fields for the tree dump; subclasses append " key=value" pieces.
  virtual void describe(std::string& out) const;

  // --- Transform ---------------------------------------------------------
  // The position is where the anchor point sits in the parent's space.
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return position_; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  // The z coordinate only matters to cameras and 3D players; 2D transforms ignore it.
  void setPositionZ(float z) { positionZ_ = z; }
  float getPositionZ() const { return positionZ_; }
  void setPosition3D(const Vec3& p);
  Vec3 getPosition3D() const { return {position_.x, position_.y, positionZ_}; }

  // Normalised point of the content box that the position refers to.
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchor_; }
  Vec2 getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }

  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }

  // Uniform scale sets both axes; getScale reads the x scale. Negative values mirror.
  virtual void setScale(float scale);
  void setScale(float scaleX, float scaleY);
  virtual void setScaleX(float scaleX);
  virtual void setScaleY(float scaleY);
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // Degrees, clockwise positive.
  virtual void setRotation(float degrees);
  float getRotation() const { return rotationZ_; }
  // x and y turns are stored for 3D players only; z is the 2D rotation.
  void setRotation3D(const Vec3& degrees);
  Vec3 getRotation3D() const { return {rotationX_, rotationY_, rotationZ_}; }

  // --- Look --------------------------------------------------------------
  // The node's own flag; ancestors are not consulted.
  virtual void setVisible(bool visible);
  bool isVisible() const { return visible_; }

  // The own value reads back exactly; the displayed value is own × parent's displayed / 255.
  virtual void setOpacity(std::uint8_t opacity);
  std::uint8_t getOpacity() const { return opacity_; }
  std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
  virtual void setColor(const Color3B& color);
  const Color3B& getColor() const { return color_; }
  const Color3B& getDisplayedColor() const { return displayedColor_; }
  // Cascading is on by default: a node's displayed values pass to its children.
  void setCascadeOpacityEnabled(bool enabled);
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  void setCascadeColorEnabled(bool enabled);
  bool isCascadeColorEnabled() const { return cascadeColor_; }

  // --- Identity ----------------------------------------------------------
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  // Free-form data a layout gives a node ("W*H" fit boxes, "key*value" lists); empty when absent.
  void setCustomProperty(const std::string& text) { customProperty_ = text; }
  const std::string& getCustomProperty() const { return customProperty_; }

  // --- Order -------------------------------------------------------------
  // Children are ordered by (local z, arrival). Changing the z re-stamps the
  // arrival, so the node goes in front of siblings of equal z.
  virtual void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZOrder_; }
  // Sorts drawing and scene-graph touch priority above the tree order (higher is in front).
  void setGlobalZOrder(float z) { globalZOrder_ = z; }
  float getGlobalZOrder() const { return globalZOrder_; }

  // --- Tree --------------------------------------------------------------
  // Adding retains the child; a child that already has a parent is refused (logged).
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void addChild(Node* child, int localZOrder, const std::string& name);

  Node* getParent() const { return parent_; }
  // Children in drawing order (local z, then arrival).
  const std::vector<Node*>& getChildren() const { return children_; }
  std::size_t getChildrenCount() const { return children_.size(); }
  // Direct children only; the first match in child order, or null.
  // Virtual so that containers whose children live in an inner node (scroll views) can forward.
  virtual Node* getChildByName(const std::string& name) const;
  Node* getChildByTag(int tag) const;
  template <typename T>
  T* getChildByName(const std::string& name) const {
    return dynamic_cast<T*>(getChildByName(name));
  }

  // Removal with cleanup (the default) stops everything of the node and its whole
  // subtree (actions, schedules, listeners, components) for good. Without cleanup
  // they are only paused until the node runs again.
  void removeFromParent() { removeFromParentAndCleanup(true); }
  void removeFromParentAndCleanup(bool cleanup);
  // Children that are not ours, and names or tags nobody has, are ignored.
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByName(const std::string& name, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  virtual void removeAllChildrenWithCleanup(bool cleanup);

  // --- Space conversion --------------------------------------------------
  // Local point → parent: position + R(−rotation) · S(scale) · (p − anchor × content size).
  AffineTransform getNodeToParentTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  // The same, measured from the anchor point instead of the content box origin.
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  // The world transform the last visit computed.
  const AffineTransform& getVisitedWorldTransform() const { return visitedWorld_; }

  // --- Running state -----------------------------------------------------
  // Running: in the running scene's tree (or the incoming scene of a fade).
  bool isRunning() const { return running_; }
  // Called when the node (or an ancestor) joins / leaves a running tree; they
  // resume / pause what runs on the node. Overrides must chain to the base.
  virtual void onEnter();
  virtual void onExit();
  // Stops actions, schedules, listeners and components of this node and its subtree.
  virtual void cleanup();
  // Pauses / resumes schedules, actions, listeners and components of this node only.
  void pause();
  void resume();
  bool isPaused() const { return paused_; }

  // --- Per-frame update and schedules ------------------------------------
  // Called each tick with the fixed step once scheduleUpdate was called, while the node runs.
  virtual void update(float dt);
  void scheduleUpdate();
  void unscheduleUpdate();
  bool isUpdateScheduled() const;

  // Calls callback every interval seconds (0 = every tick). The first call comes
  // after delay when delay > 0, else after one interval; then repeat more calls
  // (kRepeatForever for no end). Scheduling an existing key replaces its timing.
  void schedule(ScheduleCallback callback, float interval, unsigned int repeat, float delay, const std::string& key);
  void schedule(ScheduleCallback callback, float interval, const std::string& key);
  void schedule(ScheduleCallback callback, const std::string& key);
  void scheduleOnce(ScheduleCallback callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  // Member callbacks: the key is made from the member pointer, so unschedule(&T::f) finds it.
  template <typename T>
  void schedule(void (T::*method)(float), float interval = 0, unsigned int repeat = kRepeatForever, float delay = 0) {
    T* self = static_cast<T*>(this);
    schedule([self, method](float dt) { (self->*method)(dt); }, interval, repeat, delay, memberKey(method));
  }
  template <typename T>
  void scheduleOnce(void (T::*method)(float), float delay) {
    T* self = static_cast<T*>(this);
    scheduleOnce([self, method](float dt) { (self->*method)(dt); }, delay, memberKey(method));
  }
  template <typename T>
  void unschedule(void (T::*method)(float)) {
    unschedule(memberKey(method));
  }
  template <typename T>
  bool isScheduled(void (T::*method)(float)) const {
    return isScheduled(memberKey(method));
  }
  // Drops the update and every interval schedule of this node.
  void unscheduleAllCallbacks();

  // --- Actions (kept by the action manager) ------------------------------
  // Runs an action on this node; it starts on the next tick. Returns the action.
  Action* runAction(Action* action);
  // Only this node's own actions; children, schedules and components are untouched.
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const;

  // --- Components (per-node players) -------------------------------------
  // The node retains its components; see component.h for how they run.
  void addComponent(Component* component);
  void removeComponent(Component* component);
  const std::vector<Component*>& getComponents() const { return components_; }
  template <typename T>
  T* getComponent() const {
    for (Component* c : components_) {
      if (auto* typed = dynamic_cast<T*>(c)) return typed;
    }
    return nullptr;
  }

  // --- Visit -------------------------------------------------------------
  // Walks the subtree in drawing order (children with z < 0, the node, the
  // rest), caching world transforms and letting visible nodes draw.
  virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld, bool parentTransformChanged);
  // Records what the node draws; the plain node draws nothing.
  virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld, bool transformChanged);

  // Arrival stamp among siblings (for ordering; larger is newer).
  std::uint64_t getArrivalOrder() const { return arrival_; }

 protected:
  // Lets a subclass act when its parent's displayed opacity or colour changes.
  virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
  virtual void updateDisplayedColor(const Color3B& parentColor);

 private:
  template <typename M>
  static std::string memberKey(M method) {
    char bytes[sizeof(M)];
    std::memcpy(bytes, &method, sizeof(M));
    std::string key = "member:";
    for (char b : bytes) {
      static const char* const hex = "0123456789abcdef";
      key += hex[(static_cast<unsigned char>(b) >> 4) & 0xF];
      key += hex[static_cast<unsigned char>(b) & 0xF];
    }
    return key;
  }
  void insertChild(Node* child, int localZOrder);
  void detachChild(Node* child, bool cleanup);
  void markTransformDirty();
  void pauseAttached();
  void resumeAttached();

  Vec2 position_;
  float positionZ_ = 0;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotationX_ = 0;
  float rotationY_ = 0;
  float rotationZ_ = 0;
  bool visible_ = true;
  std::uint8_t opacity_ = 255;
  std::uint8_t displayedOpacity_ = 255;
  Color3B color_;
  Color3B displayedColor_;
  bool cascadeOpacity_ = true;
  bool cascadeColor_ = true;
  int tag_ = kInvalidTag;
  std::string name_;
  std::string customProperty_;
  int localZOrder_ = 0;
  float globalZOrder_ = 0;
  std::uint64_t arrival_ = 0;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::vector<Component*> components_;
  bool running_ = false;
  bool paused_ = false;
  bool transformDirty_ = true;
  AffineTransform visitedWorld_;
};

}  // namespace engine
