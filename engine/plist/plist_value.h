// One value of a property list: a boolean, number, string, date, data blob,
// array or dictionary, with arrays and dictionaries holding further values.
// A plain value type: copies are deep, and nothing in it is reference counted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

class PlistValue final {
 public:
  enum class Type { Null, Boolean, Integer, Real, String, Date, Data, Array, Dictionary };

  PlistValue() = default;
  static PlistValue makeBoolean(bool value);
  static PlistValue makeInteger(std::int64_t value);
  static PlistValue makeReal(double value);
  static PlistValue makeString(std::string value);
  // A date is kept as the text the file gives (ISO 8601).
  static PlistValue makeDate(std::string value);
  // Data holds the decoded bytes.
  static PlistValue makeData(std::string bytes);
  static PlistValue makeArray();
  static PlistValue makeDictionary();

  Type getType() const { return type_; }
  bool isNull() const { return type_ == Type::Null; }
  bool isArray() const { return type_ == Type::Array; }
  bool isDictionary() const { return type_ == Type::Dictionary; }
  bool isNumber() const { return type_ == Type::Integer || type_ == Type::Real; }
  bool isString() const { return type_ == Type::String; }

  // Scalar reads convert between the kinds, as files written by different
  // tools store the same setting as <real>, <integer> or <string>: a string
  // gives its leading number, a boolean 0 or 1, anything else the fallback.
  bool asBool(bool fallback = false) const;
  std::int64_t asInt(std::int64_t fallback = 0) const;
  double asDouble(double fallback = 0) const;
  float asFloat(float fallback = 0) const { return static_cast<float>(asDouble(fallback)); }
  // Strings, dates and data as stored; numbers and booleans as text; else the fallback.
  std::string asString(const std::string& fallback = std::string()) const;

  // Arrays: elements in file order. at() past the end gives a null value.
  std::size_t size() const;
  const PlistValue& at(std::size_t index) const;
  void append(PlistValue value);

  // Dictionaries: keys in file order; a key set twice keeps its first place
  // and takes the newer value. A missing key gives a null value.
  const PlistValue* find(const std::string& key) const;
  const PlistValue& operator[](const std::string& key) const;
  bool contains(const std::string& key) const { return find(key) != nullptr; }
  void set(const std::string& key, PlistValue value);
  const std::vector<std::string>& keys() const { return keys_; }

  static const PlistValue& null();

 private:
  Type type_ = Type::Null;
  bool boolean_ = false;
  std::int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  // Array elements, or dictionary values in the order of keys_.
  std::vector<PlistValue> items_;
  std::vector<std::string> keys_;
  std::map<std::string, std::size_t> index_;
};

}  // namespace engine
