/*
 * Stores one property list value as a type tag plus a field for each kind of content, and converts
 * between the scalar kinds on reading. The make functions set the tag and the matching field; the
 * readers switch on the tag, so the unused fields keep their defaults. Dictionaries spread an
 * entry over three members that must stay in step: position i in keys_ and in items_ belongs to
 * the same key, and index_ maps that key to i. Reads of the wrong kind give a fallback or the
 * shared null value, and writes of the wrong kind do nothing.
 */
#include "engine/plist/plist_value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace engine {

namespace {

// The leading decimal number of a text, as strtod reads it; false when there is none.
bool leadingNumber(const std::string& text, double& out) {
  // Text after the number is ignored, so "12px" gives 12, while "px12" has no leading number and
  // fails.
  const char* begin = text.c_str();
  char* end = nullptr;
  const double v = std::strtod(begin, &end);
  if (end == begin) return false;
  out = v;
  return true;
}

// Truncates toward zero inside the int64 range; NaN has no integer value.
bool truncateToInt(double v, std::int64_t& out) {
  if (std::isnan(v)) return false;
  constexpr double kMax = 9.2233720368547748e18;  // 2^63, the first double past the range
  // Casting a double outside the int64 range is undefined, so both ends are clamped first. The
  // tests differ because -2^63 itself fits and may go through the cast, while +2^63 does not.
  if (v >= kMax) {
    out = std::numeric_limits<std::int64_t>::max();
  } else if (v < -kMax) {
    out = std::numeric_limits<std::int64_t>::min();
  } else {
    out = static_cast<std::int64_t>(v);
  }
  return true;
}

}  // namespace

PlistValue PlistValue::makeBoolean(bool value) {
  PlistValue v;
  v.type_ = Type::Boolean;
  v.boolean_ = value;
  return v;
}

PlistValue PlistValue::makeInteger(std::int64_t value) {
  PlistValue v;
  v.type_ = Type::Integer;
  v.integer_ = value;
  return v;
}

PlistValue PlistValue::makeReal(double value) {
  PlistValue v;
  v.type_ = Type::Real;
  v.real_ = value;
  return v;
}

PlistValue PlistValue::makeString(std::string value) {
  PlistValue v;
  v.type_ = Type::String;
  v.text_ = std::move(value);
  return v;
}

PlistValue PlistValue::makeDate(std::string value) {
  PlistValue v;
  v.type_ = Type::Date;
  v.text_ = std::move(value);
  return v;
}

// The bytes may contain zeros; the string keeps its own length, so they survive.
PlistValue PlistValue::makeData(std::string bytes) {
  PlistValue v;
  v.type_ = Type::Data;
  v.text_ = std::move(bytes);
  return v;
}

PlistValue PlistValue::makeArray() {
  PlistValue v;
  v.type_ = Type::Array;
  return v;
}

PlistValue PlistValue::makeDictionary() {
  PlistValue v;
  v.type_ = Type::Dictionary;
  return v;
}

bool PlistValue::asBool(bool fallback) const {
  switch (type_) {
    case Type::Boolean: return boolean_;
    case Type::Integer: return integer_ != 0;
    case Type::Real: return real_ != 0;
    case Type::String: {
      // The words are matched exactly, case included. Other text counts as a number: "0" is false,
      // "2" is true, and "maybe" gives the fallback.
      if (text_ == "true" || text_ == "YES" || text_ == "yes") return true;
      if (text_ == "false" || text_ == "NO" || text_ == "no") return false;
      double v = 0;
      return leadingNumber(text_, v) ? v != 0 : fallback;
    }
    default: return fallback;
  }
}

std::int64_t PlistValue::asInt(std::int64_t fallback) const {
  std::int64_t out = fallback;
  switch (type_) {
    case Type::Boolean: return boolean_ ? 1 : 0;
    case Type::Integer: return integer_;
    // Rounds toward zero, so 3.9 gives 3 and -3.9 gives -3; NaN gives the fallback.
    case Type::Real: return truncateToInt(real_, out) ? out : fallback;
    case Type::String: {
      double v = 0;
      return leadingNumber(text_, v) && truncateToInt(v, out) ? out : fallback;
    }
    default: return fallback;
  }
}

double PlistValue::asDouble(double fallback) const {
  switch (type_) {
    case Type::Boolean: return boolean_ ? 1 : 0;
    case Type::Integer: return static_cast<double>(integer_);
    case Type::Real: return real_;
    case Type::String: {
      double v = 0;
      return leadingNumber(text_, v) ? v : fallback;
    }
    default: return fallback;
  }
}

std::string PlistValue::asString(const std::string& fallback) const {
  switch (type_) {
    case Type::String:
    case Type::Date:
    case Type::Data: return text_;
    case Type::Boolean: return boolean_ ? "true" : "false";
    case Type::Integer: return std::to_string(integer_);
    case Type::Real: {
      // The shortest of 15 or 17 digits that reads back as the same number.
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%.15g", real_);
      // 0.1 reads back from "0.1" and stays short. The sum 0.1 + 0.2 prints as "0.3" with 15
      // digits, which reads back as another number, so it becomes "0.30000000000000004".
      if (std::strtod(buffer, nullptr) != real_) std::snprintf(buffer, sizeof buffer, "%.17g", real_);
      return buffer;
    }
    default: return fallback;
  }
}

std::size_t PlistValue::size() const { return type_ == Type::Array || type_ == Type::Dictionary ? items_.size() : 0; }

const PlistValue& PlistValue::at(std::size_t index) const {
  if (type_ != Type::Array || index >= items_.size()) return null();
  return items_[index];
}

// Growing items_ may move its elements, so references from at(), find() or operator[] do not
// outlive an append or a set of a new key.
void PlistValue::append(PlistValue value) {
  if (type_ != Type::Array) return;
  items_.push_back(std::move(value));
}

const PlistValue* PlistValue::find(const std::string& key) const {
  if (type_ != Type::Dictionary) return nullptr;
  const auto it = index_.find(key);
  return it == index_.end() ? nullptr : &items_[it->second];
}

const PlistValue& PlistValue::operator[](const std::string& key) const {
  const PlistValue* v = find(key);
  return v ? *v : null();
}

void PlistValue::set(const std::string& key, PlistValue value) {
  if (type_ != Type::Dictionary) return;
  const auto it = index_.find(key);
  if (it != index_.end()) {
    // Replaced in place, so keys_ and index_ need no change: setting a, b, then a again leaves a
    // first, with the newer value.
    items_[it->second] = std::move(value);
    return;
  }
  // The size before the push is the position the new value will take, so this must come before
  // items_ grows. Positions rather than pointers also stay right when the whole value is copied.
  index_.emplace(key, items_.size());
  keys_.push_back(key);
  items_.push_back(std::move(value));
}

// One shared constant, so the lookups can return a reference even when nothing is found.
const PlistValue& PlistValue::null() {
  static const PlistValue kNull;
  return kNull;
}

}  // namespace engine
