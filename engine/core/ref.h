// Reference counting for every engine object. An object starts with one
// reference owned by its creator; create() hands that one to the autorelease
// pool, which drops it when the director drains the pool at the end of a tick.
// Whoever keeps an object across ticks retains it (parents retain children,
// RefPtr retains what it holds).
#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace engine {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain();
  // Destroys the object when the count reaches zero.
  void release();
  // Puts the object in the autorelease pool, which releases it once per call at the next drain.
  Ref* autorelease();
  unsigned int getReferenceCount() const { return referenceCount_; }

  // Engine objects alive now, for leak tests (a baseline before, the same count after).
  static long getLiveObjectCount();

 protected:
  Ref();

 private:
  unsigned int referenceCount_ = 1;
};

// The pool of objects that were handed out autoreleased.
class AutoreleasePool final {
 public:
  static AutoreleasePool* getInstance();

  void addObject(Ref* object);
  // Releases every pooled object once per time it was added. Objects pooled by
  // destructors during the drain are released in the same drain.
  void clear();
  bool contains(const Ref* object) const;
  std::size_t size() const { return objects_.size(); }

 private:
  AutoreleasePool() = default;
  std::vector<Ref*> objects_;
  std::vector<Ref*> batch_;
  bool draining_ = false;
};

namespace detail {
template <typename T, typename InitCall>
T* createAndInit(InitCall&& initCall) {
  T* object = new (std::nothrow) T();
  if (object == nullptr) return nullptr;
  if (!initCall(*object)) {
    object->release();
    return nullptr;
  }
  object->autorelease();
  return object;
}
}  // namespace detail

// Allocates a T, runs init(args...) and autoreleases it; when init fails the
// object is destroyed at once and the result is null. This is the body of
// every engine and game create().
template <typename T, typename... Args>
T* createAutoreleased(Args&&... args) {
  return detail::createAndInit<T>([&](T& object) { return object.init(std::forward<Args>(args)...); });
}

// The same with a named init member (initWithColor, initWithFile, ...).
template <typename T, typename C, typename... Params, typename... Args>
T* createAutoreleasedWith(bool (C::*initFunction)(Params...), Args&&... args) {
  return detail::createAndInit<T>([&](T& object) { return (object.*initFunction)(std::forward<Args>(args)...); });
}

// Holds one reference to an engine object for as long as it holds it.
template <typename T>
class RefPtr final {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* object) : object_(object) {
    if (object_) object_->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
  RefPtr(RefPtr&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
  template <typename U>
  RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
  ~RefPtr() { reset(); }

  RefPtr& operator=(const RefPtr& other) {
    reset(other.object_);
    return *this;
  }
  RefPtr& operator=(RefPtr&& other) noexcept {
    if (this != &other) {
      T* old = object_;
      object_ = other.object_;
      other.object_ = nullptr;
      if (old) old->release();
    }
    return *this;
  }
  RefPtr& operator=(T* object) {
    reset(object);
    return *this;
  }
  RefPtr& operator=(std::nullptr_t) {
    reset();
    return *this;
  }

  // Retains the new object before releasing the old, so resetting to the same object is safe.
  void reset(T* object = nullptr) {
    if (object) object->retain();
    T* old = object_;
    object_ = object;
    if (old) old->release();
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(const RefPtr& other) const { return object_ == other.object_; }
  bool operator==(const T* other) const { return object_ == other; }

 private:
  T* object_ = nullptr;
};

}  // namespace engine
