#include "engine/actions/action_manager.h"

#include <algorithm>
#include <cassert>

#include "engine/actions/action.h"
#include "engine/core/node.h"
#include "engine/system/log.h"

namespace engine {
namespace {

bool anyAction(const auto&, int) { return true; }
bool hasTag(const auto& entry, int tag) { return entry.action->getTag() == tag; }

}  // namespace

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (action == nullptr || target == nullptr) {
    ENGINE_LOG_WARN("runAction: no %s given", action == nullptr ? "action" : "target");
    return;
  }
  if (action->scheduled_) {
    // Two runs of one instance would share its state; run a clone() instead.
    assert(!"runAction: this action instance already runs");
    ENGINE_LOG_ERROR("runAction: this action instance already runs; refused");
    return;
  }
  action->retain();
  target->retain();
  action->scheduled_ = true;
  TargetState& state = targets_[target];
  if (state.entries.empty()) state.paused = paused;
  entries_.push_back(Entry{action, target, &state, false, state.paused});
  state.entries.push_back(std::prev(entries_.end()));
  action->startWithTarget(target);
}

void ActionManager::markRemoved(EntryList::iterator it, std::vector<Entry>& released) {
  Entry& entry = *it;
  if (entry.removed) return;
  entry.removed = true;
  entry.action->scheduled_ = false;
  std::vector<EntryList::iterator>& own = entry.state->entries;
  own.erase(std::find(own.begin(), own.end(), it));
  if (own.empty()) targets_.erase(entry.target);
  entry.state = nullptr;
  entry.action->stop();
  if (walking_ > 0) {
    removedInWalk_.push_back(it);
  } else {
    released.push_back(entry);
    entries_.erase(it);
  }
}

// Releasing may destroy nodes and callbacks whose destructors call back in;
// the lists are consistent by the time this runs.
void ActionManager::releaseAll(const std::vector<Entry>& released) {
  for (const Entry& entry : released) {
    entry.action->release();
    entry.target->release();
  }
}

void ActionManager::removeFromTarget(const Node* target, bool firstOnly, bool (*match)(const Entry&, int), int tag) {
  auto state = targets_.find(target);
  if (state == targets_.end()) return;
  // A copy: removal edits the target's list.
  const std::vector<EntryList::iterator> own = state->second.entries;
  std::vector<Entry> released;
  for (EntryList::iterator it : own) {
    if (!match(*it, tag)) continue;
    markRemoved(it, released);
    if (firstOnly) break;
  }
  releaseAll(released);
}

void ActionManager::removeAction(Action* action) {
  if (action == nullptr || !action->scheduled_) return;
  std::vector<Entry> released;
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->action == action && !it->removed) {
      markRemoved(it, released);
      break;
    }
  }
  releaseAll(released);
}

void ActionManager::removeActionByTag(int tag, const Node* target) { removeFromTarget(target, true, hasTag, tag); }

void ActionManager::removeAllActionsByTag(int tag, const Node* target) { removeFromTarget(target, false, hasTag, tag); }

void ActionManager::removeAllActionsFromTarget(const Node* target) { removeFromTarget(target, false, anyAction, 0); }

void ActionManager::removeAllActions() {
  std::vector<Entry> released;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Taken first: markRemoved may erase it.
    auto next = std::next(it);
    markRemoved(it, released);
    it = next;
  }
  releaseAll(released);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  auto state = targets_.find(target);
  if (state == targets_.end()) return nullptr;
  for (EntryList::iterator it : state->second.entries) {
    if (hasTag(*it, tag)) return it->action;
  }
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsByTarget(const Node* target) const {
  auto state = targets_.find(target);
  return state == targets_.end() ? 0 : state->second.entries.size();
}

std::vector<const Action*> ActionManager::getRunningActionsByTarget(const Node* target) const {
  std::vector<const Action*> actions;
  auto state = targets_.find(target);
  if (state == targets_.end()) return actions;
  actions.reserve(state->second.entries.size());
  for (const EntryList::iterator& it : state->second.entries) actions.push_back(it->action);
  return actions;
}

std::size_t ActionManager::getNumberOfRunningActions() const { return entries_.size() - removedInWalk_.size(); }

void ActionManager::setTargetPaused(const Node* target, bool paused) {
  auto state = targets_.find(target);
  if (state == targets_.end()) return;
  state->second.paused = paused;
  for (EntryList::iterator it : state->second.entries) it->paused = paused;
}

void ActionManager::pauseTarget(const Node* target) { setTargetPaused(target, true); }

void ActionManager::resumeTarget(const Node* target) { setTargetPaused(target, false); }

bool ActionManager::isTargetPaused(const Node* target) const {
  auto state = targets_.find(target);
  return state != targets_.end() && state->second.paused;
}

void ActionManager::update(float dt) {
  if (entries_.empty()) return;
  ++walking_;
  // Nothing is erased from the list during the walk, and entries added by the
  // steps go after this one, waiting for the next walk.
  const EntryList::iterator last = std::prev(entries_.end());
  std::vector<Entry> released;
  for (EntryList::iterator it = entries_.begin();; ++it) {
    if (!it->removed && !it->paused) {
      it->action->step(dt);
      if (!it->removed && it->action->isDone()) markRemoved(it, released);
    }
    if (it == last) break;
  }
  if (--walking_ == 0) {
    for (EntryList::iterator it : removedInWalk_) {
      released.push_back(*it);
      entries_.erase(it);
    }
    removedInWalk_.clear();
  }
  releaseAll(released);
}

}  // namespace engine
