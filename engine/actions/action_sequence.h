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

  std::size_t getActionCount() const { return actions_.size(); }

 protected:
  std::size_t segmentCount() const override { return actions_.size(); }
  FiniteTimeAction* segmentAction(std::size_t index) const override { return actions_[index].get(); }
  double segmentBegin(std::size_t index) const override { return begins_[index]; }

 private:
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<double> begins_;
};

}  // namespace engine
