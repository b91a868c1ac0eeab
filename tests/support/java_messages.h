// The message ids the game sent to the Java side stand-in, oldest first.
// Header-only: include it from tests that link the platform stand-in.
#pragma once

#include <vector>

#include "platform/java_bridge_stand_in.h"

namespace quillow::test {

inline std::vector<int> javaMessages(const platform::JavaBridgeStandIn& java) {
  std::vector<int> out;
  for (const platform::JavaCall& call : java.journal())
    if (call.kind == platform::JavaCall::Kind::Message) out.push_back(call.id);
  return out;
}

}  // namespace quillow::test
