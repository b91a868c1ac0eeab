#include "engine/core/ref.h"

#include <algorithm>
#include <atomic>

#include "engine/system/log.h"

namespace engine {
namespace {

std::atomic<long> liveObjects{0};

// Destructors may pool new objects while the pool drains; they are drained in
// further rounds, up to this many.
constexpr int kMaxDrainRounds = 1000;

}  // namespace

Ref::Ref() { ++liveObjects; }

Ref::~Ref() { --liveObjects; }

void Ref::retain() { ++referenceCount_; }

void Ref::release() {
  if (referenceCount_ == 0) {
    ENGINE_LOG_ERROR("release of an object with no reference left");
    return;
  }
  if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::getInstance()->addObject(this);
  return this;
}

long Ref::getLiveObjectCount() { return liveObjects.load(); }

AutoreleasePool* AutoreleasePool::getInstance() {
  static AutoreleasePool* pool = new AutoreleasePool();
  return pool;
}

void AutoreleasePool::addObject(Ref* object) {
  if (object) objects_.push_back(object);
}

void AutoreleasePool::clear() {
  // A drain started by a destructor inside a drain leaves the rest to the outer one.
  if (draining_) return;
  draining_ = true;
  // The two lists swap roles each round and keep their room, so a frame's drain allocates nothing.
  for (int round = 0; round < kMaxDrainRounds && !objects_.empty(); ++round) {
    batch_.swap(objects_);
    for (Ref* object : batch_) object->release();
    batch_.clear();
  }
  draining_ = false;
  if (!objects_.empty()) ENGINE_LOG_ERROR("autorelease pool still holds %zu objects after draining", objects_.size());
}

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
