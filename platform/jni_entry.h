// Native methods of the Java side's game activity, exported from the game
// library under the Java native-method naming rule:
//
//   QUILLOW_JNI_ENTRY(void, onItemBought)(JNIEnv*, jobject, jint productId) { ... }
//
// defines Java_org_quillow_GameActivity_onItemBought. The rule turns '_' in a
// name into "_1", so entry names are plain letters and digits (checked at
// compile time). Java may call them from any thread; they run on that thread.
#pragma once

#include <jni.h>

// The game activity's class path with '/' written as '_' ("org/quillow/GameActivity").
#ifndef QUILLOW_JNI_ACTIVITY
#define QUILLOW_JNI_ACTIVITY org_quillow_GameActivity
#endif

#define QUILLOW_JNI_JOIN(a, b, c, d) a##b##c##d
#define QUILLOW_JNI_SYMBOL(mangledClass, method) QUILLOW_JNI_JOIN(Java_, mangledClass, _, method)

// An exported native method of a given class (its path with '/' written as '_').
#define QUILLOW_JNI_ENTRY_OF(mangledClass, returnType, method)                                                 \
  static_assert(::platform::jni::isPlainJavaName(#method), "a native method name must be letters and digits"); \
  extern "C" JNIEXPORT returnType JNICALL QUILLOW_JNI_SYMBOL(mangledClass, method)

// An exported native method of the game activity.
#define QUILLOW_JNI_ENTRY(returnType, method) QUILLOW_JNI_ENTRY_OF(QUILLOW_JNI_ACTIVITY, returnType, method)

namespace platform::jni {

// True when a name needs no escaping under the naming rule: ASCII letters and digits, not starting with a digit.
constexpr bool isPlainJavaName(const char* name) {
  if (!name || !*name || (*name >= '0' && *name <= '9')) return false;
  for (const char* c = name; *c; ++c) {
    const bool letter = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z');
    const bool digit = *c >= '0' && *c <= '9';
    if (!letter && !digit) return false;
  }
  return true;
}

}  // namespace platform::jni
