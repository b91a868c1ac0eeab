/*
 * Keeps the scene tree and everything that hangs on a node: transform, displayed look, schedules
 * and components. Adding a child retains it, sorts it in by z, hands down the displayed opacity
 * and colour, and enters it if the parent runs; removal goes the other way through exit and
 * optional cleanup. Scheduling is forwarded to the director's scheduler with the node as target,
 * so it can be paused or dropped as a group. Callbacks may edit the tree at any point, which is
 * why the loops that call them work on retained snapshots and check the parent again.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/component.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/notification_center.h"
#include "engine/core/renderer.h"
#include "engine/core/scheduler.h"
#include "engine/system/log.h"

namespace engine {
namespace {

// Arrival stamps are global so that a re-stamped child is newer than every sibling.
std::uint64_t nextArrival = 0;

// Scales one 0 to 255 channel by another, rounding down: 128 under 128 gives 16384 / 255 = 64,
// while 255 leaves the other value unchanged. The product is formed as unsigned, since it does not
// fit in 8 bits.
std::uint8_t multiplyChannel(std::uint8_t own, std::uint8_t parent) {
  return static_cast<std::uint8_t>(static_cast<unsigned>(own) * parent / 255u);
}

// Children of a node in a snapshot that keeps each one alive while callbacks run.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children) {
  return std::vector<RefPtr<Node>>(children.begin(), children.end());
}

}  // namespace

Node::Node() = default;

Node* Node::create() { return createAutoreleased<Node>(); }

bool Node::init() { return true; }

Node::~Node() {
  // Schedules, listeners and observers refer to this node by raw pointer, so they go first, before
  // any of its state is taken apart.
  Director* director = Director::getInstance();
  director->getScheduler()->unscheduleAllForTarget(this);
  director->getScheduler()->forgetTarget(this);
  director->getEventDispatcher()->removeEventListenersForTarget(this);
  NotificationCenter::getInstance()->removeAllObservers(this);
  stopAllActions();
  std::vector<Component*> components;
  // The list is emptied before any callback runs: a removeComponent call from onDetach then finds
  // nothing and cannot release a component twice.
  components.swap(components_);
  for (Component* c : components) {
    director->unregisterComponent(c);
    c->onDetach();
    c->owner_ = nullptr;
    c->release();
  }
  std::vector<Node*> children;
  children.swap(children_);
  for (Node* child : children) {
    // The child may live on through another owner, so it must not keep a pointer to this node.
    child->parent_ = nullptr;
    child->release();
  }
}

void Node::describe(std::string& out) const {
  for (const Component* c : components_) c->describe(out);
}

// --- Transform ---------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
  position_ = position;
  markTransformDirty();
}

void Node::setPosition3D(const Vec3& p) {
  positionZ_ = p.z;
  // Goes through the virtual setter, so a subclass that overrides setPosition sees 3D moves too.
  setPosition(Vec2(p.x, p.y));
}

void Node::setAnchorPoint(const Vec2& anchor) {
  anchor_ = anchor;
  markTransformDirty();
}

void Node::setContentSize(const Size& size) {
  contentSize_ = size;
  markTransformDirty();
}

void Node::setScale(float scale) {
  scaleX_ = scale;
  scaleY_ = scale;
  markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
  // Unlike the uniform overload, which writes both fields directly, this one calls the virtual
  // per-axis setters.
  setScaleX(scaleX);
  setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
  scaleX_ = scaleX;
  markTransformDirty();
}

void Node::setScaleY(float scaleY) {
  scaleY_ = scaleY;
  markTransformDirty();
}

void Node::setRotation(float degrees) {
  rotationZ_ = degrees;
  markTransformDirty();
}

void Node::setRotation3D(const Vec3& degrees) {
  rotationX_ = degrees.x;
  rotationY_ = degrees.y;
  setRotation(degrees.z);
}

void Node::markTransformDirty() { transformDirty_ = true; }

// Builds the matrix from the current fields on each call. At 90 degrees and scale 1 it has a = 0,
// b = -1, c = 1, d = 0, so the point (1, 0) turns to (0, -1), a clockwise turn with y up.
AffineTransform Node::getNodeToParentTransform() const {
  const double radians = static_cast<double>(rotationZ_) * std::numbers::pi / 180.0;
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  AffineTransform t;
  // Clockwise rotation with y up: R(−θ) = [[cos, sin], [−sin, cos]].
  t.a = cosine * scaleX_;
  t.b = -sine * scaleX_;
  t.c = sine * scaleY_;
  t.d = cosine * scaleY_;
  const double ax = static_cast<double>(anchor_.x) * contentSize_.width;
  const double ay = static_cast<double>(anchor_.y) * contentSize_.height;
  // Chooses the translation that puts the anchor point on the position. With content 100x50,
  // anchor (0.5, 0.5), scale 2, no rotation and position (200, 100), tx = 200 - 2 * 50 = 100 and
  // ty = 100 - 2 * 25 = 50, and the anchor (50, 25) maps back to (200, 100).
  t.tx = position_.x - (t.a * ax + t.c * ay);
  t.ty = position_.y - (t.b * ax + t.d * ay);
  return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  // Recomputes each ancestor instead of using the transform cached by visit, so the result is
  // right between visits as well. The parent must stand on the left of concat, because the child's
  // transform applies first.
  for (const Node* p = parent_; p != nullptr; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
  return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  // With content 100x50 and anchor (0.5, 0.5), the input (0, 0) stands for the node point (50,
  // 25).
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

// --- Look ------------------------------------------------------------------

void Node::setVisible(bool visible) { visible_ = visible; }

void Node::setOpacity(std::uint8_t opacity) {
  opacity_ = opacity;
  // A parent that does not cascade counts as fully opaque, so the node then shows its own value.
  const bool inherit = parent_ != nullptr && parent_->cascadeOpacity_;
  updateDisplayedOpacity(inherit ? parent_->displayedOpacity_ : 255);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
  displayedOpacity_ = multiplyChannel(opacity_, parentOpacity);
  // With cascading off the children receive 255 and start afresh. With it on the factors multiply
  // down the tree: 128 under a displayed 128 shows 64, and an opaque child below that shows 64
  // too.
  const std::uint8_t passed = cascadeOpacity_ ? displayedOpacity_ : 255;
  for (Node* child : children_) child->updateDisplayedOpacity(passed);
}

void Node::setColor(const Color3B& color) {
  color_ = color;
  const bool inherit = parent_ != nullptr && parent_->cascadeColor_;
  updateDisplayedColor(inherit ? parent_->displayedColor_ : Color3B::WHITE);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
  displayedColor_ = Color3B(multiplyChannel(color_.r, parentColor.r), multiplyChannel(color_.g, parentColor.g),
                            multiplyChannel(color_.b, parentColor.b));
  // White is the neutral factor for colour, as 255 is for opacity.
  const Color3B passed = cascadeColor_ ? displayedColor_ : Color3B::WHITE;
  for (Node* child : children_) child->updateDisplayedColor(passed);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
  cascadeOpacity_ = enabled;
  // Setting the unchanged value again pushes the new rule through the whole subtree.
  setOpacity(opacity_);
}

void Node::setCascadeColorEnabled(bool enabled) {
  cascadeColor_ = enabled;
  setColor(color_);
}

// --- Order and tree ------------------------------------------------------------

void Node::setLocalZOrder(int z) {
  if (parent_ == nullptr) {
    localZOrder_ = z;
    arrival_ = ++nextArrival;
    return;
  }
  auto& siblings = parent_->children_;
  // The node must leave the list before insertChild changes its z; otherwise the binary search
  // would run over a list that is no longer sorted. The find succeeds because parent_ and
  // membership in children_ are kept in step.
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_->insertChild(this, z);
}

// Needs children_ sorted by z and keeps it so. Inserting z 0 among 0, 0, 5 lands at index 2,
// before the 5. It neither retains the child nor sets its parent; the callers see to that.
void Node::insertChild(Node* child, int localZOrder) {
  child->localZOrder_ = localZOrder;
  child->arrival_ = ++nextArrival;
  // The newest arrival goes after every sibling of lower or equal z.
  auto at = std::upper_bound(children_.begin(), children_.end(), localZOrder,
                             [](int z, const Node* n) { return z < n->localZOrder_; });
  children_.insert(at, child);
}

// The child keeps the z it already has; null passes through and is refused by the overload below.
void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
  if (child == nullptr) {
    ENGINE_LOG_WARN("addChild: null child ignored");
    return;
  }
  if (child->parent_ != nullptr) {
    ENGINE_LOG_ERROR("addChild: the child already has a parent");
    return;
  }
  // The walk starts at this node, so adding a node to itself is refused too. A cycle would make
  // loops over parent_, such as getNodeToWorldTransform, run forever.
  for (const Node* n = this; n != nullptr; n = n->parent_) {
    if (n == child) {
      ENGINE_LOG_ERROR("addChild: a node cannot become its own descendant");
      return;
    }
  }
  child->retain();
  child->parent_ = this;
  insertChild(child, localZOrder);
  // Displayed values are brought up to date before onEnter, so code that runs there sees a child
  // that is fully in place.
  child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
  child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
  child->markTransformDirty();
  if (running_) child->onEnter();
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  // Set before the insertion, because in a running tree that already calls onEnter, which may look
  // at the tag.
  if (child) child->setTag(tag);
  addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (child) child->setName(name);
  addChild(child, localZOrder);
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_ != nullptr) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
  if (child == nullptr || child->parent_ != this) return;
  detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
  // Exit and cleanup run while the child is still linked, so their code can reach the parent. The
  // extra reference keeps the child alive if that code removes it.
  RefPtr<Node> keep(child);
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
  // onExit or cleanup code may already have moved the child elsewhere.
  if (child->parent_ != this) return;
  children_.erase(std::find(children_.begin(), children_.end(), child));
  child->parent_ = nullptr;
  child->markTransformDirty();
  // Gives back the reference taken by addChild; the local one still holds the child until the
  // return.
  child->release();
}

void Node::removeChildByName(const std::string& name, bool cleanup) { removeChild(getChildByName(name), cleanup); }

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  // Works on a copy because removeChild shrinks the list; a child that a callback has already
  // moved away fails the parent check there and is skipped.
  for (const RefPtr<Node>& child : snapshot(children_)) removeChild(child.get(), cleanup);
}

// --- Running state ---------------------------------------------------------------

void Node::onEnter() {
  // Set before the children are entered: a child added by a callback is then entered at once by
  // addChild, and the running_ check below keeps any child from entering twice.
  running_ = true;
  if (!paused_) resumeAttached();
  for (const RefPtr<Node>& child : snapshot(children_)) {
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onExit() {
  running_ = false;
  // Leaves paused_ alone, so a node paused by hand stays paused when it enters again.
  pauseAttached();
  for (const RefPtr<Node>& child : snapshot(children_)) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
}

void Node::cleanup() {
  // A callback below may drop the last outside reference to this node, so it holds itself until
  // the end.
  RefPtr<Node> keep(this);
  stopAllActions();
  unscheduleAllCallbacks();
  Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
  for (const RefPtr<Component>& c : std::vector<RefPtr<Component>>(components_.begin(), components_.end())) {
    c->onCleanup();
  }
  for (const RefPtr<Node>& child : snapshot(children_)) {
    if (child->parent_ == this) child->cleanup();
  }
}

void Node::pause() {
  paused_ = true;
  pauseAttached();
}

void Node::resume() {
  paused_ = false;
  // Outside a running tree only the flag is cleared; onEnter then does the resuming.
  if (running_) resumeAttached();
}

// --- Per-frame update and schedules --------------------------------------------------

void Node::update(float) {}

void Node::scheduleUpdate() {
  // The third argument is true while the node is not running or is paused, so an update requested
  // in init waits for the node to run. The lambda holds a raw this, which the destructor's
  // unscheduling keeps from outliving the node.
  Director::getInstance()->getScheduler()->scheduleUpdate(
      this, [this](float dt) { update(dt); }, !running_ || paused_, this);
}

void Node::unscheduleUpdate() { Director::getInstance()->getScheduler()->unscheduleUpdate(this); }

bool Node::isUpdateScheduled() const { return Director::getInstance()->getScheduler()->isUpdateScheduled(this); }

void Node::schedule(ScheduleCallback callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
  Director::getInstance()->getScheduler()->schedule(std::move(callback), this, interval, repeat, delay,
                                                    !running_ || paused_, key, this);
}

void Node::schedule(ScheduleCallback callback, float interval, const std::string& key) {
  schedule(std::move(callback), interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(ScheduleCallback callback, const std::string& key) {
  schedule(std::move(callback), 0.0f, kRepeatForever, 0.0f, key);
}

void Node::scheduleOnce(ScheduleCallback callback, float delay, const std::string& key) {
  // A repeat count of 0 means no calls after the first, so the callback runs once.
  schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const {
  return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

// --- Components ------------------------------------------------------------------

void Node::addComponent(Component* component) {
  if (component == nullptr) return;
  if (component->owner_ != nullptr) {
    ENGINE_LOG_ERROR("addComponent: the component already has an owner");
    return;
  }
  component->retain();
  // Owner, list and registration are all in place before onAttach, which can therefore use the
  // node.
  component->owner_ = this;
  components_.push_back(component);
  Director::getInstance()->registerComponent(component);
  component->onAttach();
}

void Node::removeComponent(Component* component) {
  auto it = std::find(components_.begin(), components_.end(), component);
  if (it == components_.end()) return;
  // Taken off the list first, so a nested removal of the same component does nothing. The owner
  // stays set during onDetach, and the release comes last because it may destroy the component.
  components_.erase(it);
  Director::getInstance()->unregisterComponent(component);
  component->onDetach();
  component->owner_ = nullptr;
  component->release();
}

// --- Visit -------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld, bool parentTransformChanged) {
  const bool changed = parentTransformChanged || transformDirty_;
  if (changed) visitedWorld_ = parentToWorld.concat(getNodeToParentTransform());
  transformDirty_ = false;
  if (!visible_) return;
  // The index carries over from the first loop to the second. As the list is sorted by z, children
  // with z -1, 0 and 3 are visited as -1, then the node draws itself, then 0 and 3 follow in front
  // of it.
  std::size_t i = 0;
  // Index walk: a draw that edits the tree must not invalidate the walk.
  for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i)
    children_[i]->visit(renderer, visitedWorld_, changed);
  draw(renderer, visitedWorld_, changed);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, visitedWorld_, changed);
}

void Node::draw(Renderer&, const AffineTransform&, bool) {}

}  // namespace engine
