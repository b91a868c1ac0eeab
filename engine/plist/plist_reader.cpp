/*
 * Turns property list text into a PlistValue tree by walking the tinyxml2 document recursively.
 * parsePlist parses the XML, unwraps the plist element and hands the one root value to Parser,
 * whose containers call back into value() one level deeper for each child. The first failure
 * records its reason, and an empty optional then passes up through the callers, so a half-built
 * tree is dropped. loadPlistFile adds the file read and the logging on top, and loadPlistStrings
 * flattens the top level of that result.
 */
#include "engine/plist/plist_reader.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/system/file_utils.h"
#include "engine/system/log.h"

namespace engine {

namespace {

// Text of an element: all its text children joined (comments in between are dropped).
std::string elementText(const tinyxml2::XMLElement* e) {
  std::string text;
  // ToText gives null for anything but text, so a value split by a comment, "ab" then "cd", reads
  // as "abcd", and the text of nested elements is left out.
  for (const tinyxml2::XMLNode* n = e->FirstChild(); n; n = n->NextSibling()) {
    if (const tinyxml2::XMLText* t = n->ToText()) text += t->Value();
  }
  return text;
}

// The document keeps its whitespace, so numbers and dates pass through here before use. Text of
// nothing but whitespace becomes empty, which integer() and real() then refuse.
std::string trimmed(const std::string& s) {
  const char* ws = " \t\r\n";
  const std::size_t first = s.find_first_not_of(ws);
  if (first == std::string::npos) return std::string();
  return s.substr(first, s.find_last_not_of(ws) - first + 1);
}

int base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Whitespace is skipped and decoding ends at the first '='.
bool decodeBase64(const std::string& text, std::string& out) {
  // bits collects six bits per digit and bitCount says how many of its low bits are still
  // unwritten, below 8 after each digit. "TWE=" holds digits 19, 22 and 4: after the second, 12
  // bits are in and 77 ('M') goes out, after the third 97 ('a'), and the 2 bits left over are
  // dropped. Older bits shift off the top of the unsigned value without effect.
  unsigned int bits = 0;
  int bitCount = 0;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (c == '=') break;
    const int d = base64Digit(c);
    // Bytes decoded before a bad digit stay in out, so the caller must discard it on false, as
    // value() does.
    if (d < 0) return false;
    bits = (bits << 6) | static_cast<unsigned int>(d);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      out.push_back(static_cast<char>((bits >> bitCount) & 0xFF));
    }
  }
  return true;
}

// Recursive descent over the elements. It holds just the caller's error pointer, which may be null
// and must outlive the parser.
class Parser final {
 public:
  explicit Parser(std::string* error) : error_(error) {}

  std::optional<PlistValue> value(const tinyxml2::XMLElement* e, int depth) {
    // Checked before any descent, so the recursion is bounded. The root has depth 1, so 64 levels
    // pass and the 65th is refused.
    if (depth > kMaxPlistDepth) return fail("nesting deeper than the limit", e);
    const char* name = e->Name();
    if (std::strcmp(name, "dict") == 0) return dictionary(e, depth);
    if (std::strcmp(name, "array") == 0) return array(e, depth);
    // Strings keep their whitespace, unlike the numbers and dates, since spaces may be part of the
    // value.
    if (std::strcmp(name, "string") == 0) return PlistValue::makeString(elementText(e));
    if (std::strcmp(name, "key") == 0) return fail("a key outside a dictionary", e);
    if (std::strcmp(name, "true") == 0) return PlistValue::makeBoolean(true);
    if (std::strcmp(name, "false") == 0) return PlistValue::makeBoolean(false);
    if (std::strcmp(name, "integer") == 0) return integer(e);
    if (std::strcmp(name, "real") == 0) return real(e);
    if (std::strcmp(name, "date") == 0) return PlistValue::makeDate(trimmed(elementText(e)));
    if (std::strcmp(name, "data") == 0) {
      std::string bytes;
      if (!decodeBase64(elementText(e), bytes)) return fail("bad base64 data", e);
      return PlistValue::makeData(std::move(bytes));
    }
    return fail(std::string("unknown element <") + name + ">", e);
  }

  // Returns an empty optional so that callers can refuse in one expression. A null element means
  // that no line number is known.
  std::optional<PlistValue> fail(const std::string& why, const tinyxml2::XMLElement* e) {
    if (error_) {
      *error_ = why;
      if (e) *error_ += " at line " + std::to_string(e->GetLineNum());
    }
    return std::nullopt;
  }

 private:
  std::optional<PlistValue> dictionary(const tinyxml2::XMLElement* e, int depth) {
    PlistValue dict = PlistValue::makeDictionary();
    // Each round takes a key and the element after it; k then moves onto the value, and the loop's
    // own step goes on to the next key. Two keys in a row fail inside value(), which refuses a key
    // element.
    for (const tinyxml2::XMLElement* k = e->FirstChildElement(); k; k = k->NextSiblingElement()) {
      if (std::strcmp(k->Name(), "key") != 0) return fail("a dictionary value without a key", k);
      const tinyxml2::XMLElement* v = k->NextSiblingElement();
      if (v == nullptr) return fail("a key without a value", k);
      std::optional<PlistValue> item = value(v, depth + 1);
      // Returned without calling fail again, which would overwrite the more exact reason from the
      // nested value.
      if (!item) return std::nullopt;
      dict.set(elementText(k), std::move(*item));
      k = v;
    }
    return dict;
  }

  std::optional<PlistValue> array(const tinyxml2::XMLElement* e, int depth) {
    PlistValue list = PlistValue::makeArray();
    for (const tinyxml2::XMLElement* v = e->FirstChildElement(); v; v = v->NextSiblingElement()) {
      std::optional<PlistValue> item = value(v, depth + 1);
      if (!item) return std::nullopt;
      list.append(std::move(*item));
    }
    return list;
  }

  std::optional<PlistValue> integer(const tinyxml2::XMLElement* e) {
    const std::string text = trimmed(elementText(e));
    // strtoll sets errno on overflow but does not clear it on success, so an old error would make
    // a good number fail. With it cleared, 9223372036854775808 is refused as out of range, and
    // "12px" because end stops at the 'p'.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (!text.empty() && *end == '\0' && errno == 0) return PlistValue::makeInteger(v);
    return fail("bad integer '" + text + "'", e);
  }

  std::optional<PlistValue> real(const tinyxml2::XMLElement* e) {
    const std::string text = trimmed(elementText(e));
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The empty test is needed: for empty text, end already points at the terminator and the value
    // would pass as 0.
    if (!text.empty() && *end == '\0') return PlistValue::makeReal(v);
    return fail("bad real '" + text + "'", e);
  }

  std::string* error_;
};

}  // namespace

std::optional<PlistValue> parsePlist(std::string_view xml, std::string* error) {
  // Entities are decoded and whitespace is kept. The document lives only for this call, so the
  // tree must copy its text out, as elementText does.
  tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
  Parser parser(error);
  if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
    return parser.fail(std::string("XML error: ") + doc.ErrorStr(), nullptr);
  }
  const tinyxml2::XMLElement* root = doc.RootElement();
  if (root == nullptr) return parser.fail("no root element", nullptr);
  // The wrapper must hold exactly one value and does not count as a nesting level: both paths
  // start at depth 1.
  if (std::strcmp(root->Name(), "plist") == 0) {
    const tinyxml2::XMLElement* inner = root->FirstChildElement();
    if (inner == nullptr) return parser.fail("an empty <plist>", root);
    if (inner->NextSiblingElement() != nullptr) return parser.fail("more than one value in <plist>", root);
    return parser.value(inner, 1);
  }
  return parser.value(root, 1);
}

std::optional<PlistValue> loadPlistFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!FileUtils::getInstance()->getDataFromFile(path, bytes)) {
    ENGINE_LOG_WARN("plist: cannot read '%s'", path.c_str());
    return std::nullopt;
  }
  std::string error;
  std::optional<PlistValue> root =
      parsePlist(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error);
  if (!root) ENGINE_LOG_WARN("plist: '%s' is malformed: %s", path.c_str(), error.c_str());
  return root;
}

std::map<std::string, std::string> loadPlistStrings(const std::string& path) {
  std::map<std::string, std::string> out;
  const std::optional<PlistValue> root = loadPlistFile(path);
  if (!root || !root->isDictionary()) return out;
  for (const std::string& key : root->keys()) {
    const PlistValue& v = (*root)[key];
    if (v.isArray() || v.isDictionary()) continue;
    // Data values arrive here as their raw decoded bytes, not as base64 text.
    out[key] = v.asString();
  }
  return out;
}

}  // namespace engine
