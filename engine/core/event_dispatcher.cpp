/*
 * Registers listeners, works out who hears an event and in what order, and calls them. Handlers
 * run under a depth counter and over a snapshot of listeners, with hears() asked just before a
 * call because an earlier handler may have removed, disabled or paused the next. Removal clears a
 * flag and strips the listener from touch claims; compact() erases the list entry once no dispatch
 * runs. A began builds a claim, the listeners that took the touch, and later phases go to that
 * claim rather than to the whole list. References are paired by hand: hold() with compact(), a
 * claim's with releaseClaim() or removeEventListener().
 */
#include "engine/core/event_dispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/touch.h"
#include "engine/system/log.h"

namespace engine {
namespace {

// Counts nested dispatches. A handler that sends another event takes the depth from 1 to 2 and
// back to 1, and compact() waits for 0. The destructor lowers it on every way out of the scope,
// exceptions included.
struct DispatchGuard {
  explicit DispatchGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DispatchGuard() { --depth_; }
  int& depth_;
};

// Drawing order of a tree: children with z < 0, the node, then the rest.
void collectDrawingOrder(const Node* node, std::vector<const Node*>& out) {
  // Relies on the children being sorted by local z, since the first loop stops at the first child
  // that is not negative. Children at -1, 0 and 2 give: child -1, the node, child 0, child 2, with
  // each child expanded to its own subtree.
  const auto& children = node->getChildren();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collectDrawingOrder(children[i], out);
  out.push_back(node);
  for (; i < children.size(); ++i) collectDrawingOrder(children[i], out);
}

// Rank of each node of the running scene from front (0) to back.
std::unordered_map<const Node*, std::size_t> frontToBackRanks() {
  std::unordered_map<const Node*, std::size_t> ranks;
  Scene* scene = Director::getInstance()->getRunningScene();
  if (scene == nullptr) return ranks;
  std::vector<const Node*> order;
  collectDrawingOrder(scene, order);
  // Global z sorts above the tree order: a higher global z is drawn later, so nearer.
  std::stable_sort(order.begin(), order.end(),
                   [](const Node* a, const Node* b) { return a->getGlobalZOrder() < b->getGlobalZOrder(); });
  // Reverses the drawing positions: of three nodes, the one drawn first gets rank 2 and the one
  // drawn last gets rank 0.
  for (std::size_t i = 0; i < order.size(); ++i) ranks[order[i]] = order.size() - 1 - i;
  return ranks;
}

using ListenerList = std::vector<RefPtr<EventListener>>;

}  // namespace

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::hold(EventListener* listener) {
  // A listener removed during a dispatch is still on the list until the
  // dispatch ends; registering it again reuses that entry.
  if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) return;
  // One retain per list entry, given back by compact(). The early return above skips it, so a
  // reused entry does not gain a second reference.
  listener->retain();
  listeners_.push_back(listener);
}

bool EventDispatcher::registerListener(EventListener* listener, Node* node, int fixedPriority) {
  if (listener == nullptr) return false;
  if (listener->registered_) {
    ENGINE_LOG_ERROR("event listener registered twice");
    return false;
  }
  hold(listener);
  listener->registered_ = true;
  listener->node_ = node;
  listener->fixedPriority_ = fixedPriority;
  // A fresh number on every registration, so a listener removed and added again goes behind its
  // equals even when hold() reused its old slot.
  listener->order_ = nextOrder_++;
  return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (node == nullptr) return;
  registerListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
  if (fixedPriority == 0) {
    ENGINE_LOG_ERROR("fixed priority 0 is kept for scene-graph listeners");
    return;
  }
  registerListener(listener, nullptr, fixedPriority);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
  EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
  addEventListenerWithFixedPriority(listener, 1);
  return listener;
}

// Clearing registered_ first silences the listener at once, even in a dispatch already under way.
// The release inside the loop gives back a claim's reference and cannot be the last one, because
// listeners_ keeps its own until compact(). A claim left without takers stays until its touch
// finishes.
void EventDispatcher::removeEventListener(EventListener* listener) {
  if (listener == nullptr || !listener->registered_) return;
  listener->registered_ = false;
  for (Claim& claim : claims_) {
    auto& takers = claim.takers;
    auto it = std::find(takers.begin(), takers.end(), listener);
    if (it != takers.end()) {
      takers.erase(it);
      listener->release();
    }
  }
  compact();
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
  if (node == nullptr) return;
  // Matches are gathered first because removeEventListener() may erase from listeners_, which
  // would invalidate the iteration over it.
  std::vector<EventListener*> matching;
  for (EventListener* l : listeners_) {
    if (l->registered_ && l->node_ == node) matching.push_back(l);
  }
  for (EventListener* l : matching) removeEventListener(l);
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
  std::vector<EventListener*> matching;
  for (EventListener* l : listeners_) {
    if (l->registered_ && l->getType() == EventListener::Type::Custom &&
        static_cast<EventListenerCustom*>(l)->getEventName() == eventName) {
      matching.push_back(l);
    }
  }
  for (EventListener* l : matching) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
  std::vector<EventListener*> all(listeners_.begin(), listeners_.end());
  for (EventListener* l : all) removeEventListener(l);
  // With no dispatch running, the claims emptied above are dropped too, which releases their
  // touches. Going from the last index down keeps the remaining indices valid as entries are
  // erased.
  if (dispatching_ == 0) {
    for (std::size_t i = claims_.size(); i-- > 0;) releaseClaim(i);
  }
}

// Does nothing while a dispatch runs, so callers run it after their guard's scope has closed. In
// nested dispatches the outermost call does the erasing.
void EventDispatcher::compact() {
  if (dispatching_ > 0) return;
  std::vector<EventListener*> gone;
  std::erase_if(listeners_, [&gone](EventListener* l) {
    if (l->registered_) return false;
    gone.push_back(l);
    return true;
  });
  // Released after the erase, so that whatever a listener's destruction sets off meets a list
  // already in order. node_ is cleared because the listener may live on with another owner.
  for (EventListener* l : gone) {
    l->node_ = nullptr;
    l->release();
  }
}

// The registered_ test has to come first: a removed listener keeps its node_ until compact(), and
// the node may be gone by then.
bool EventDispatcher::hears(const EventListener* listener) const {
  if (!listener->registered_ || !listener->enabled_) return false;
  if (listener->node_ == nullptr) return true;
  return listener->node_->isRunning() && !listener->node_->isPaused();
}

// Builds the snapshot in three groups. Fixed priorities 3, -1, 1 and -5 plus some node listeners
// come out as -5, -1, the node listeners, 1, 3. A non-null eventName needs type Custom, since the
// cast below depends on it.
ListenerList EventDispatcher::orderedListeners(EventListener::Type type, const std::string* eventName) const {
  std::vector<EventListener*> below, graph, above;
  for (EventListener* l : listeners_) {
    if (!l->registered_ || l->getType() != type) continue;
    if (eventName && static_cast<EventListenerCustom*>(l)->getEventName() != *eventName) continue;
    if (l->node_ != nullptr)
      graph.push_back(l);
    else if (l->fixedPriority_ < 0)
      below.push_back(l);
    else
      above.push_back(l);
  }
  auto byPriority = [](const EventListener* a, const EventListener* b) {
    return a->fixedPriority_ != b->fixedPriority_ ? a->fixedPriority_ < b->fixedPriority_ : a->order_ < b->order_;
  };
  std::sort(below.begin(), below.end(), byPriority);
  std::sort(above.begin(), above.end(), byPriority);
  // The scene tree is walked only if a node listener matched. A node outside the running scene has
  // no rank and sorts behind all ranked ones.
  if (!graph.empty()) {
    const auto ranks = frontToBackRanks();
    auto rankOf = [&ranks](const EventListener* l) {
      auto it = ranks.find(l->node_);
      return it == ranks.end() ? ranks.size() : it->second;
    };
    std::sort(graph.begin(), graph.end(), [&](const EventListener* a, const EventListener* b) {
      const std::size_t ra = rankOf(a), rb = rankOf(b);
      return ra != rb ? ra < rb : a->order_ < b->order_;
    });
  }
  ListenerList ordered;
  ordered.reserve(below.size() + graph.size() + above.size());
  ordered.insert(ordered.end(), below.begin(), below.end());
  ordered.insert(ordered.end(), graph.begin(), graph.end());
  ordered.insert(ordered.end(), above.begin(), above.end());
  return ordered;
}

EventDispatcher::Claim* EventDispatcher::findClaim(const Touch* touch) {
  for (Claim& c : claims_) {
    if (c.touch == touch) return &c;
  }
  return nullptr;
}

const EventDispatcher::Claim* EventDispatcher::findClaim(const Touch* touch) const {
  for (const Claim& c : claims_) {
    if (c.touch == touch) return &c;
  }
  return nullptr;
}

void EventDispatcher::releaseClaim(std::size_t index) {
  // Moved out and erased before any release, so claims_ no longer shows this touch when the
  // references go.
  Claim claim = std::move(claims_[index]);
  claims_.erase(claims_.begin() + static_cast<std::ptrdiff_t>(index));
  for (EventListenerTouchOneByOne* l : claim.takers) l->release();
  claim.touch->release();
}

void EventDispatcher::dispatchTouch(EventTouch::Phase phase, Touch* touch) {
  if (touch == nullptr) return;
  // Keeps the touch alive for the whole call, as a finishing phase drops the claim's reference
  // before the handlers run.
  RefPtr<Touch> keepTouch(touch);
  if (phase == EventTouch::Phase::Began) {
    // A touch that begins while input is off gets no claim, so its later phases find nothing and
    // are ignored.
    if (!inputEnabled_) return;
    std::vector<EventListenerTouchOneByOne*> takers;
    {
      DispatchGuard guard(dispatching_);
      const ListenerList listeners = orderedListeners(EventListener::Type::TouchOneByOne, nullptr);
      EventTouch event(phase, touch);
      for (const RefPtr<EventListener>& entry : listeners) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(entry.get());
        if (!hears(l) || !l->onTouchBegan) continue;
        event.setCurrentTarget(l->getAssociatedNode());
        // A listener that removes itself inside its own handler does not become a taker, whatever
        // it returns. Swallowing counts only for a taker; a listener that declines lets the touch
        // pass on.
        if (l->onTouchBegan(touch, &event) && l->registered_) {
          l->retain();
          takers.push_back(l);
          if (l->isSwallowTouches()) break;
        }
        if (event.isStopped()) break;
      }
    }
    // Called even when nobody took the touch, and before the takers are moved into the claim.
    if (touchTakenWatcher_) touchTakenWatcher_(takers);
    if (!takers.empty()) {
      touch->retain();
      claims_.push_back(Claim{touch, std::move(takers)});
    }
    compact();
    return;
  }

  Claim* claim = findClaim(touch);
  if (claim == nullptr) return;
  const bool finishing = phase != EventTouch::Phase::Moved;
  // A counted copy, because handlers can change claims_ and leave the claim pointer dangling.
  ListenerList takers(claim->takers.begin(), claim->takers.end());
  if (finishing) {
    // Off the claim list before any handler runs: a handler may start a new touch.
    releaseClaim(static_cast<std::size_t>(claim - claims_.data()));
  }
  // Tested after the claim is released, so a touch that ends while input is off still gives up its
  // takers, though no handler is called.
  if (!inputEnabled_) return;
  {
    DispatchGuard guard(dispatching_);
    EventTouch event(phase, touch);
    for (const RefPtr<EventListener>& entry : takers) {
      auto* l = static_cast<EventListenerTouchOneByOne*>(entry.get());
      if (!hears(l)) continue;
      // A taker removed from this touch's claim by an earlier handler hears no more of it.
      if (!finishing) {
        // Looked up anew for each taker because claims_ may have changed. hears() alone is not
        // enough: a listener removed and registered again passes it but is no longer in this
        // claim. A finishing phase skips the test, its claim being gone already.
        const Claim* current = findClaim(touch);
        if (current == nullptr ||
            std::find(current->takers.begin(), current->takers.end(), l) == current->takers.end()) {
          continue;
        }
      }
      event.setCurrentTarget(l->getAssociatedNode());
      const auto& handler = phase == EventTouch::Phase::Moved   ? l->onTouchMoved
                            : phase == EventTouch::Phase::Ended ? l->onTouchEnded
                                                                : l->onTouchCancelled;
      if (handler) handler(touch, &event);
      if (event.isStopped()) break;
    }
  }
  compact();
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
  if (!inputEnabled_) return;
  {
    DispatchGuard guard(dispatching_);
    const ListenerList listeners = orderedListeners(EventListener::Type::Keyboard, nullptr);
    EventKeyboard event(key, pressed);
    for (const RefPtr<EventListener>& entry : listeners) {
      auto* l = static_cast<EventListenerKeyboard*>(entry.get());
      if (!hears(l)) continue;
      event.setCurrentTarget(l->getAssociatedNode());
      const auto& handler = pressed ? l->onKeyPressed : l->onKeyReleased;
      if (handler) handler(key, &event);
      if (event.isStopped()) break;
    }
  }
  compact();
}

// Unlike touches and keys, custom events do not look at inputEnabled_, so they are delivered
// during scene fades too.
void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
  {
    DispatchGuard guard(dispatching_);
    const ListenerList listeners = orderedListeners(EventListener::Type::Custom, &eventName);
    EventCustom event(eventName, userData);
    for (const RefPtr<EventListener>& entry : listeners) {
      auto* l = static_cast<EventListenerCustom*>(entry.get());
      if (!hears(l)) continue;
      event.setCurrentTarget(l->getAssociatedNode());
      if (l->onEvent) l->onEvent(&event);
      if (event.isStopped()) break;
    }
  }
  compact();
}

std::size_t EventDispatcher::getListenerCount() const {
  // Counts flags rather than taking the list's size, because entries removed during a dispatch
  // stay listed until it ends.
  return static_cast<std::size_t>(
      std::count_if(listeners_.begin(), listeners_.end(), [](const EventListener* l) { return l->registered_; }));
}

std::size_t EventDispatcher::getTakerCount(const Touch* touch) const {
  const Claim* claim = findClaim(touch);
  return claim ? claim->takers.size() : 0;
}

}  // namespace engine
