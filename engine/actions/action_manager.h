// Runs the actions of every node. The director owns one and steps it in the
// animation phase of each tick; Node::runAction, stopAllActions, stopAction,
// stopActionByTag, getActionByTag and getNumberOfRunningActions forward here,
// and the node pauses / resumes its target when it stops / starts running.
//
// Actions are stepped in the global order in which they were started. One
// started during a walk (inside a callback, say) is first stepped on the next
// walk, with its start state captured when it was added. Removal and addition
// are safe at any time, also from inside a step. The manager retains every
// running action and its target until the action ends or is removed.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager final {
 public:
  ActionManager() = default;
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // Starts action on target at once and steps it from the next walk on.
  // paused: the target does not run now (the node passes !isRunning() ||
  // isPaused()); it only counts for a target with no actions here yet, else the
  // target's pause state stands. A null action or target is ignored; an action
  // that already runs is refused (an assertion in debug builds, a log line otherwise).
  void addAction(Action* action, Node* target, bool paused);

  // Each stops the actions it names at once; they are not stepped again.
  void removeAction(Action* action);
  // The first action of target with this tag, in start order.
  void removeActionByTag(int tag, const Node* target);
  void removeAllActionsByTag(int tag, const Node* target);
  void removeAllActionsFromTarget(const Node* target);
  void removeAllActions();

  // The first running action of target with this tag, or null.
  Action* getActionByTag(int tag, const Node* target) const;
  std::size_t getNumberOfRunningActionsByTarget(const Node* target) const;
  std::size_t getNumberOfRunningActions() const;

  // A paused target's actions keep their elapsed time frozen.
  void pauseTarget(const Node* target);
  void resumeTarget(const Node* target);
  bool isTargetPaused(const Node* target) const;

  // The director's animation phase: one step of dt for every running action of
  // an unpaused target that was started before this call.
  void update(float dt);

 private:
  struct Entry {
    Action* action;  // retained
    Node* target;    // retained
    bool removed;
  };
  struct TargetState {
    std::size_t actions = 0;
    bool paused = false;
  };

  // Stops the entry's action and takes it out of the counts; the references are
  // dropped by compact(), at once outside a walk and after it inside one.
  void markRemoved(Entry& entry);
  void compact();
  template <typename Match>
  void removeMatching(const Node* target, bool firstOnly, Match match);

  std::vector<Entry> entries_;
  std::unordered_map<const Node*, TargetState> targets_;
  std::size_t removedEntries_ = 0;
  int walking_ = 0;
};

}  // namespace engine
