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
#include <list>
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
  // The running actions of target, in start order (for the tree dump).
  std::vector<const Action*> getRunningActionsByTarget(const Node* target) const;
  std::size_t getNumberOfRunningActions() const;

  // A paused target's actions keep their elapsed time frozen.
  void pauseTarget(const Node* target);
  void resumeTarget(const Node* target);
  bool isTargetPaused(const Node* target) const;

  // The director's animation phase: one step of dt for every running action of
  // an unpaused target that was started before this call.
  void update(float dt);

 private:
  struct TargetState;
  struct Entry {
    Action* action;      // retained
    Node* target;        // retained
    TargetState* state;  // valid while the entry is not removed
    bool removed;
    bool paused;  // the target's pause state, kept here for the walk
  };
  using EntryList = std::list<Entry>;
  struct TargetState {
    std::vector<EntryList::iterator> entries;  // this target's running entries, in start order
    bool paused = false;
  };

  // Stops the entry's action and takes it out of its target's list. Its
  // references go to released: at once outside a walk, after it inside one.
  void markRemoved(EntryList::iterator it, std::vector<Entry>& released);
  void setTargetPaused(const Node* target, bool paused);
  void removeFromTarget(const Node* target, bool firstOnly, bool (*match)(const Entry&, int), int tag);
  static void releaseAll(const std::vector<Entry>& released);

  EntryList entries_;  // global start order
  std::unordered_map<const Node*, TargetState> targets_;
  std::vector<EntryList::iterator> removedInWalk_;
  int walking_ = 0;
};

}  // namespace engine
