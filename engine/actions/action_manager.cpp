#include "engine/actions/action_manager.h"

#include <cassert>

#include "engine/actions/action.h"
#include "engine/core/node.h"
#include "engine/system/log.h"

namespace engine {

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
  if (state.actions == 0) state.paused = paused;
  ++state.actions;
  entries_.push_back(Entry{action, target, false});
  action->startWithTarget(target);
}

void ActionManager::markRemoved(Entry& entry) {
  if (entry.removed) return;
  entry.removed = true;
  ++removedEntries_;
  entry.action->scheduled_ = false;
  auto it = targets_.find(entry.target);
  if (it != targets_.end() && --it->second.actions == 0) targets_.erase(it);
  entry.action->stop();
}

void ActionManager::compact() {
  if (walking_ > 0 || removedEntries_ == 0) return;
  std::vector<Entry> dropped;
  std::size_t kept = 0;
  for (Entry& entry : entries_) {
    if (entry.removed) {
      dropped.push_back(entry);
    } else {
      entries_[kept++] = entry;
    }
  }
  entries_.resize(kept);
  removedEntries_ = 0;
  // Releasing may destroy nodes and callbacks whose destructors call back in;
  // the lists are consistent by now.
  for (const Entry& entry : dropped) {
    entry.action->release();
    entry.target->release();
  }
}

template <typename Match>
void ActionManager::removeMatching(const Node* target, bool firstOnly, Match match) {
  if (target != nullptr && targets_.find(target) == targets_.end()) return;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (entry.removed || (target != nullptr && entry.target != target) || !match(entry)) continue;
    markRemoved(entry);
    if (firstOnly) break;
  }
  compact();
}

void ActionManager::removeAction(Action* action) {
  if (action == nullptr || !action->scheduled_) return;
  removeMatching(nullptr, true, [action](const Entry& entry) { return entry.action == action; });
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
  removeMatching(target, true, [tag](const Entry& entry) { return entry.action->getTag() == tag; });
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
  removeMatching(target, false, [tag](const Entry& entry) { return entry.action->getTag() == tag; });
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
  if (target == nullptr) return;
  removeMatching(target, false, [](const Entry&) { return true; });
}

void ActionManager::removeAllActions() {
  removeMatching(nullptr, false, [](const Entry&) { return true; });
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  if (targets_.find(target) == targets_.end()) return nullptr;
  for (const Entry& entry : entries_) {
    if (!entry.removed && entry.target == target && entry.action->getTag() == tag) return entry.action;
  }
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsByTarget(const Node* target) const {
  auto it = targets_.find(target);
  return it == targets_.end() ? 0 : it->second.actions;
}

std::size_t ActionManager::getNumberOfRunningActions() const { return entries_.size() - removedEntries_; }

void ActionManager::pauseTarget(const Node* target) {
  auto it = targets_.find(target);
  if (it != targets_.end()) it->second.paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
  auto it = targets_.find(target);
  if (it != targets_.end()) it->second.paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
  auto it = targets_.find(target);
  return it != targets_.end() && it->second.paused;
}

void ActionManager::update(float dt) {
  ++walking_;
  // Entries added during the walk sit past this count and wait for the next one.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].removed) continue;
    auto state = targets_.find(entries_[i].target);
    if (state == targets_.end() || state->second.paused) continue;
    Action* action = entries_[i].action;
    action->step(dt);
    // The step may have added entries (the vector may have moved) or removed this one.
    if (!entries_[i].removed && action->isDone()) markRemoved(entries_[i]);
  }
  --walking_;
  compact();
}

}  // namespace engine
