#include "platform/java_bridge.h"

#include <mutex>

#include "platform/java_bridge_stand_in.h"

namespace platform {
namespace {

struct CurrentBridge {
  std::mutex mutex;
  std::shared_ptr<JavaBridge> bridge;
};

CurrentBridge& currentBridge() {
  static CurrentBridge holder;
  return holder;
}

}  // namespace

std::string describe(const JavaCall& call) {
  switch (call.kind) {
    case JavaCall::Kind::Message: return "java message " + std::to_string(call.id);
    case JavaCall::Kind::Value: return "java value " + std::to_string(call.id) + " -> " + std::to_string(call.answer);
    case JavaCall::Kind::Event: return "java event " + call.name + " " + call.value;
    case JavaCall::Kind::Log: return "java log " + call.name;
  }
  return "java ?";
}

JavaBridge::Handle JavaBridge::current() {
  CurrentBridge& holder = currentBridge();
  std::lock_guard<std::mutex> lock(holder.mutex);
  if (!holder.bridge) holder.bridge = std::make_shared<JavaBridgeStandIn>();
  // The shared pointer is copied under the lock, since install may be swapping it on another
  // thread.
  return Handle(holder.bridge);
}

std::shared_ptr<JavaBridge> JavaBridge::install(std::shared_ptr<JavaBridge> bridge) {
  if (!bridge) return nullptr;
  CurrentBridge& holder = currentBridge();
  std::lock_guard<std::mutex> lock(holder.mutex);
  // After the swap the parameter holds the earlier bridge, or null when there was none.
  std::swap(holder.bridge, bridge);
  // The previous bridge leaves with the caller, outside the lock: its destructor may call into Java.
  return bridge;
}

}  // namespace platform
