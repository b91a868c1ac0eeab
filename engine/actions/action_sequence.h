// Members one after another; the length is the sum of theirs. The sequence
// retains its members.
#pragma once

#include <type_traits>
#include <vector>

#include "engine/actions/action_chain.h"
#include "engine/core/ref.h"

namespace engine {

class Sequence final : public ActionChain {
 public:
  // Null members (a create that failed) are skipped with a log line.
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  template <typename... Actions>
  requires(std::is_convertible_v<Actions, FiniteTimeAction*>&&...) static Sequence* create(FiniteTimeAction* first,
                                                                                           Actions... rest) {
    return create(std::vector<FiniteTimeAction*>{first, rest...});
  }
  bool init(const std::vector<FiniteTimeAction*>& actions);
  Sequence* clone() const override;

  std::size_t getActionCount() const { return members_.size(); }

 protected:
  std::size_t segmentCount() const override { return members_.size(); }
  FiniteTimeAction* segmentAction(std::size_t index) const override { return members_[index].action.get(); }
  double segmentBegin(std::size_t index) const override { return members_[index].begin; }

 private:
  // Each member with the time it begins, in one list.
  struct Member {
    RefPtr<FiniteTimeAction> action;
    double begin;
  };
  std::vector<Member> members_;
};

}  // namespace engine
