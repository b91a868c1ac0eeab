// Members together: all start at once and the group ends with its longest
// member; shorter ones hold their end state. The group retains its members.
#pragma once

#include <type_traits>
#include <vector>

#include "engine/actions/action_interval.h"
#include "engine/core/ref.h"

namespace engine {

class Spawn final : public ActionInterval {
 public:
  // Null members (a create that failed) are skipped with a log line.
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  template <typename... Actions>
  requires(std::is_convertible_v<Actions, FiniteTimeAction*>&&...) static Spawn* create(FiniteTimeAction* first,
                                                                                        Actions... rest) {
    return create(std::vector<FiniteTimeAction*>{first, rest...});
  }
  bool init(const std::vector<FiniteTimeAction*>& actions);
  Spawn* clone() const override;

  void startWithTarget(Node* target) override;
  void stop() override;
  // An ease around the group eases every member: the longest ones take the
  // progress as it is, the shorter ones the same time on their own length.
  void update(double t) override;

  std::size_t getActionCount() const { return members_.size(); }

 private:
  struct Member {
    RefPtr<FiniteTimeAction> action;
    bool finished = false;
  };
  std::vector<Member> members_;
};

}  // namespace engine
