/*
 * Builds node trees and timelines from JSON layout documents. A file is read and parsed once and
 * kept by name; a TreeBuilder then walks the JSON depth first, making each node, applying its
 * settings and adding its children, while a Reader checks field types and holds the first error.
 * One bad field makes the whole tree null, whereas a bad timeline track is dropped on its own. The
 * first build of a file also records its settings if all its nodes are plain, and later loads
 * rebuild from that record instead of the JSON.
 */
#include "engine/layout/layout_reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/labels/label.h"
#include "engine/labels/label_metric.h"
#include "engine/layout/timeline.h"
#include "engine/particles/particle_system.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "engine/system/file_utils.h"
#include "engine/system/json_document.h"
#include "engine/system/kept_by_name.h"
#include "engine/system/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/text_bmfont.h"

namespace engine {

namespace {

// An atlas cell no picture could hold; larger sizes are refused (they would not fit the label's int cells).
constexpr float kMaxAtlasCell = 1000000;
// Keyframes a track may hold at most; frames are kept within this range.
constexpr int kMaxTrackKeys = 100000;
constexpr int kMaxFrame = 10000000;

// The object's first member of that name, as cJSON_GetObjectItemCaseSensitive
// finds it. The readers ask for many names that a node lacks: the first
// letter rules out most members without a string comparison.
const cJSON* field(const cJSON* object, const char* key) {
  if (object == nullptr || key == nullptr) return nullptr;
  for (const cJSON* member = object->child; member != nullptr; member = member->next) {
    // Array elements carry no name, so a lookup in an array ends here with null. Callers can
    // therefore ask for a field before they have checked that the value is an object.
    if (member->string == nullptr) return nullptr;
    if (member->string[0] == key[0] && std::strcmp(member->string, key) == 0) return member;
  }
  return nullptr;
}

// Must pass before a value is cast to int, because converting a double outside the int range is
// undefined. 3.0 passes; 3.5 and 3e9 do not.
bool isIntegral(const cJSON* item) {
  return cJSON_IsNumber(item) && std::isfinite(item->valuedouble) &&
         std::floor(item->valuedouble) == item->valuedouble && item->valuedouble >= std::numeric_limits<int>::min() &&
         item->valuedouble <= std::numeric_limits<int>::max();
}

// The finite test matters because an overflowing literal such as 1e999 can parse to infinity and
// still be a JSON number.
bool isFiniteNumber(const cJSON* item) { return cJSON_IsNumber(item) && std::isfinite(item->valuedouble); }

// Rounds first, then clamps: 254.6 gives 255, 300 gives 255 and -3 gives 0. Without the clamp the
// cast would wrap 300 to 44.
std::uint8_t byteOf(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Reads fields of one layout, keeping the first reason it fails.
class Reader final {
 public:
  // Returns false so that a reader can report and give up in one statement. The node path is added
  // at the time of the call, so a failure has to be reported before leave() removes the node's
  // name.
  bool fail(const std::string& why) {
    if (error_.empty()) error_ = why + where();
    return false;
  }
  const std::string& error() const { return error_; }

  // Each reader leaves out untouched when the field is absent and fails on a wrong type.
  bool text(const cJSON* o, const char* key, std::string& out) {
    // A field written as JSON null is present, so it fails as a wrong type and does not count as
    // left out. The same holds for the readers below.
    const cJSON* v = field(o, key);
    if (v == nullptr) return true;
    if (!cJSON_IsString(v)) return fail(std::string("'") + key + "' is not a string");
    out = v->valuestring;
    return true;
  }
  bool number(const cJSON* o, const char* key, float& out) {
    const cJSON* v = field(o, key);
    if (v == nullptr) return true;
    if (!isFiniteNumber(v)) return fail(std::string("'") + key + "' is not a number");
    out = static_cast<float>(v->valuedouble);
    return true;
  }
  bool integer(const cJSON* o, const char* key, int& out) {
    const cJSON* v = field(o, key);
    if (v == nullptr) return true;
    if (!isIntegral(v)) return fail(std::string("'") + key + "' is not an integer");
    out = static_cast<int>(v->valuedouble);
    return true;
  }
  bool boolean(const cJSON* o, const char* key, bool& out) {
    const cJSON* v = field(o, key);
    if (v == nullptr) return true;
    if (!cJSON_IsBool(v)) return fail(std::string("'") + key + "' is not true or false");
    out = cJSON_IsTrue(v);
    return true;
  }
  bool numbers(const cJSON* v, const char* key, float* out, int minCount, int maxCount, int& count) {
    // A value that is not an array gets count -1, which fails the length test below with the same
    // message. `out` must have room for maxCount floats, and may be partly written when a later
    // item is bad.
    count = cJSON_IsArray(v) ? cJSON_GetArraySize(v) : -1;
    if (count < minCount || count > maxCount)
      return fail(std::string("'") + key + "' is not a list of numbers of the right length");
    for (int i = 0; i < count; ++i) {
      const cJSON* item = cJSON_GetArrayItem(v, i);
      if (!isFiniteNumber(item)) return fail(std::string("'") + key + "' holds a value that is not a number");
      out[i] = static_cast<float>(item->valuedouble);
    }
    return true;
  }
  bool vec2(const cJSON* o, const char* key, Vec2& out) {
    const cJSON* v = field(o, key);
    if (v == nullptr) return true;
    // Filled apart from `out`, so a bad second number does not leave the caller with half a
    // vector.
    float n[2];
    int count = 0;
    if (!numbers(v, key, n, 2, 2, count)) return false;
    out = Vec2(n[0], n[1]);
    return true;
  }
  bool size(const cJSON* o, const char* key, Size& out) {
    // Starts from the caller's size, so an absent field passes the sign test with the old values
    // and writes them back unchanged.
    Vec2 v(out.width, out.height);
    if (!vec2(o, key, v)) return false;
    if (v.x < 0 || v.y < 0) return fail(std::string("'") + key + "' is negative");
    out = Size(v.x, v.y);
    return true;
  }
  bool color(const cJSON* o, const char* key, Color4B& out) {
    const cJSON* v = field(o, key);
    if (v == nullptr) return true;
    // Alpha starts at 255 and stays there when the list holds three numbers: [255, 0, 0] is opaque
    // red, [255, 0, 0, 128] is half transparent.
    float n[4] = {0, 0, 0, 255};
    int count = 0;
    if (!numbers(v, key, n, 3, 4, count)) return false;
    out = Color4B(byteOf(n[0]), byteOf(n[1]), byteOf(n[2]), byteOf(n[3]));
    return true;
  }
  bool color3(const cJSON* o, const char* key, Color3B& out) {
    // Goes through color(), so a fourth number is accepted and checked, then dropped. Seeding with
    // `out` keeps the caller's colour when the field is absent.
    Color4B c(out, 255);
    if (!color(o, key, c)) return false;
    out = Color3B(c.r, c.g, c.b);
    return true;
  }

  // The name stays alive while its node is built, which is as long as it stays entered.
  void enter(std::string_view name) { path_.push_back(name); }
  // Has to follow each enter(), on failure too, or later errors would name the wrong node.
  void leave() { path_.pop_back(); }
  // Counts a node; false past the limit.
  bool countNode() { return ++nodes_ <= kMaxLayoutNodes; }

 private:
  // Joins the entered names from the root down, as in " (at node 'menu/title')". An unnamed node
  // between the two shows as 'menu//title'; before any node is entered the result is empty.
  std::string where() const {
    if (path_.empty()) return std::string();
    std::string p;
    for (const std::string_view n : path_) {
      if (!p.empty()) p += '/';
      p += n;
    }
    return " (at node '" + p + "')";
  }
  // Empty means that nothing has failed so far; buildTree and readTrack test it that way.
  std::string error_;
  std::vector<std::string_view> path_;
  // Runs over the whole tree and does not go down in leave(), so the limit is on the total and not
  // on one branch.
  int nodes_ = 0;
};

// A frame name wins over an image file when both are given, and the returned type tells the widget
// which of the two `name` is. With neither, `name` is empty and the type LOCAL. `name` is of use
// only when `ok` is true.
ui::TextureResType pictureOf(Reader& r, const cJSON* o, const char* frameKey, const char* imageKey, std::string& name,
                             bool& ok) {
  std::string frame, image;
  ok = r.text(o, frameKey, frame) && r.text(o, imageKey, image);
  name = frame.empty() ? image : frame;
  return frame.empty() ? ui::TextureResType::LOCAL : ui::TextureResType::PLIST;
}

// An empty or unknown word falls back to LEFT without an error; vAlignOf falls back to TOP and
// directionOf to VERTICAL in the same way.
TextHAlignment hAlignOf(const std::string& s) {
  if (s == "center") return TextHAlignment::CENTER;
  if (s == "right") return TextHAlignment::RIGHT;
  return TextHAlignment::LEFT;
}

TextVAlignment vAlignOf(const std::string& s) {
  if (s == "center") return TextVAlignment::CENTER;
  if (s == "bottom") return TextVAlignment::BOTTOM;
  return TextVAlignment::TOP;
}

// "none" has to be spelled out to get NONE, since a missing direction means VERTICAL.
ui::ScrollView::Direction directionOf(const std::string& s) {
  if (s == "horizontal") return ui::ScrollView::Direction::HORIZONTAL;
  if (s == "both") return ui::ScrollView::Direction::BOTH;
  if (s == "none") return ui::ScrollView::Direction::NONE;
  return ui::ScrollView::Direction::VERTICAL;
}

// The settings every kind of node takes, as read from its entry; what the entry
// leaves out keeps the node's own value.
struct CommonSettings {
  // Tells applyCommon which setScale overload to call. Uniform keeps its number in scale.x and
  // leaves scale.y unused.
  enum class ScaleKind { None, Uniform, Pair };
  std::string name;
  std::string custom;
  // Empty when the entry does not name the field; applyCommon then falls back to the node's own
  // value, or for size sets nothing.
  std::optional<int> tag;
  std::optional<Vec2> position;
  std::optional<Vec2> anchor;
  std::optional<Size> size;
  // The plain fields from here on have no absent state: applyCommon writes them to the node either
  // way, so their initial values are what an entry that leaves them out gets.
  float rotation = 0;
  bool visible = true;
  int opacity = 255;
  Color3B color = Color3B::WHITE;
  int z = 0;
  ScaleKind scaleKind = ScaleKind::None;
  Vec2 scale;
};

// Reads the settings in a fixed order, so that the first bad field is the one reported.
bool readCommon(Reader& r, const cJSON* o, const std::string& name, CommonSettings& out) {
  out.name = name;
  // Read into locals first, because the readers report an absent field as success. The field()
  // tests further down decide which values count as given.
  int tag = 0;
  Vec2 position, anchor;
  Size size;
  if (!r.integer(o, "tag", tag) || !r.vec2(o, "position", position) || !r.vec2(o, "anchor", anchor) ||
      !r.size(o, "size", size) || !r.number(o, "rotation", out.rotation) || !r.boolean(o, "visible", out.visible) ||
      !r.integer(o, "opacity", out.opacity) || !r.color3(o, "color", out.color) || !r.integer(o, "z", out.z) ||
      !r.text(o, "customProperty", out.custom)) {
    return false;
  }
  if (field(o, "tag")) out.tag = tag;
  if (field(o, "position")) out.position = position;
  if (field(o, "anchor")) out.anchor = anchor;
  if (field(o, "size")) out.size = size;
  if (const cJSON* v = field(o, "scale")) {
    // A single number and a pair are both allowed: 2 is stored as Uniform with x 2, [2, 3] as
    // Pair. Anything else goes to vec2, which reports the error.
    if (isFiniteNumber(v)) {
      out.scaleKind = CommonSettings::ScaleKind::Uniform;
      out.scale = Vec2(static_cast<float>(v->valuedouble), 0);
    } else {
      if (!r.vec2(o, "scale", out.scale)) return false;
      out.scaleKind = CommonSettings::ScaleKind::Pair;
    }
  }
  return true;
}

// Gives the node its settings; a node sized by its text or picture keeps its own size.
void applyCommon(Node* node, const CommonSettings& s, bool sizedByText) {
  // The fallbacks are taken before any setter runs, so they are the values the node was created
  // with and not ones changed by the scale or size calls below.
  const int tag = s.tag.value_or(node->getTag());
  const Vec2 position = s.position.value_or(node->getPosition());
  const Vec2 anchor = s.anchor.value_or(node->getAnchorPoint());
  if (s.scaleKind == CommonSettings::ScaleKind::Uniform)
    node->setScale(s.scale.x);
  else if (s.scaleKind == CommonSettings::ScaleKind::Pair)
    node->setScale(s.scale.x, s.scale.y);
  // For a node sized by its content, a "size" in the entry is still checked by readCommon but has
  // no effect.
  if (s.size && !sizedByText) node->setContentSize(*s.size);
  node->setName(s.name);
  node->setTag(tag);
  node->setAnchorPoint(anchor);
  node->setPosition(position);
  node->setRotation(s.rotation);
  node->setVisible(s.visible);
  // The clamp comes before the narrowing cast, so 300 becomes 255 and not 44.
  node->setOpacity(static_cast<std::uint8_t>(std::clamp(s.opacity, 0, 255)));
  node->setColor(s.color);
  // children() and buildPlainEntry() read this value back when they add the node to its parent, so
  // it has to be set before then.
  node->setLocalZOrder(s.z);
  node->setCustomProperty(s.custom);
}

// A tree of plain nodes only, in the order its nodes are built: each entry's
// settings and how many entries below it are its children.
struct PlainEntry {
  CommonSettings settings;
  // Direct children only. A root with children A and C, where A holds B, is stored as root 2, A 1,
  // B 0, C 0; order and counts together are enough to rebuild the tree.
  int children = 0;
};
struct PlainTree {
  // Sprite sheets the document names. They are kept because a rebuild must load them as the first
  // build did, even though no plain node uses a frame.
  std::vector<std::string> sheets;
  std::vector<PlainEntry> entries;
};

// Recursive builder for one tree, to be used with a single Reader so that the path, the node count
// and the first error cover the whole tree. build() makes the node, applies the common settings,
// then the inner size, then the children; a null from any level passes up to the root.
class TreeBuilder final {
 public:
  // With a record, the build also writes down the settings of its nodes while
  // every node is a plain one; the first other kind ends the record.
  explicit TreeBuilder(Reader& reader, PlainTree* record = nullptr) : r_(reader), record_(record) {}
  // Says only that no other kind of node was met. An invalid tree can also give true, so buildTree
  // tests for failure first.
  bool recordedWholeTree() const { return record_ != nullptr; }

  // The node of one entry with its subtree, autoreleased; null when it is invalid.
  Node* build(const cJSON* o, int depth) {
    if (!cJSON_IsObject(o)) {
      r_.fail("a node is not an object");
      return nullptr;
    }
    // The root has depth 1. The test stands before any child is visited, so it also bounds the
    // recursion. Failures up to this node's enter() are reported with the parent's path.
    if (depth > kMaxLayoutDepth) {
      r_.fail("the tree is deeper than the limit");
      return nullptr;
    }
    if (!r_.countNode()) {
      r_.fail("the tree holds more nodes than the limit");
      return nullptr;
    }
    // An entry without a type is a plain node.
    std::string type = "node", name;
    if (!r_.text(o, "type", type) || !r_.text(o, "name", name)) return nullptr;
    // The reader keeps a view of this local string, so `name` must stay unchanged until leave().
    r_.enter(name);
    Node* node = make(type, o);
    // A plain node is none of the kinds the settings treat apart, so it skips the type tests.
    const bool plain = type == "node";
    // Done before common(), so this node is not recorded. Entries written earlier remain in the
    // record until buildTree throws them away.
    if (!plain) record_ = nullptr;
    // common() appends this node's entry next, so the current size is the index it will get. With
    // no record the value is not used.
    const std::size_t entry = record_ != nullptr ? record_->entries.size() : 0;
    // The order counts: common() sets the node's own size before innerSize() sets the container,
    // and children come last. A failed node needs no delete here because it is autoreleased.
    if (node && !(common(node, o, plain, name) && (plain || innerSize(node, o)) && children(node, o, depth, entry)))
      node = nullptr;
    r_.leave();
    return node;
  }

 private:
  // A null from here usually comes with a reason in the reader, but a failed create() call leaves
  // none, and the log line of buildTree then ends without one.
  Node* make(const std::string& type, const cJSON* o) {
    if (type == "node") return Node::create();
    if (type == "sprite") return sprite(o);
    if (type == "image") return image(o);
    if (type == "button") return button(o);
    if (type == "text") return text(o);
    if (type == "bmtext") return bitmapText(o);
    if (type == "label") return label(o);
    if (type == "atlas") return atlas(o);
    if (type == "panel") return panel(ui::Layout::create(), o);
    if (type == "scrollview") return scrollView(ui::ScrollView::create(), o);
    if (type == "listview") return listView(o);
    if (type == "loadingbar") return loadingBar(o);
    if (type == "particle") return particle(o);
    r_.fail("unknown node type '" + type + "'");
    return nullptr;
  }

  Node* sprite(const cJSON* o) {
    std::string frame, image;
    if (!r_.text(o, "frame", frame) || !r_.text(o, "image", image)) return nullptr;
    Sprite* s = nullptr;
    if (!frame.empty()) s = Sprite::createWithSpriteFrameName(frame);
    // The image file is also the fallback for a frame that is not found, unlike in pictureOf,
    // where a frame name rules the image out. With no picture at all the sprite is still made, so
    // the layout loads with a warning.
    if (s == nullptr && !image.empty()) s = Sprite::create(image);
    if (s == nullptr && (!frame.empty() || !image.empty()))
      ENGINE_LOG_WARN("layout: a sprite without its picture stays empty");
    return s ? s : Sprite::create();
  }

  Node* image(const cJSON* o) {
    std::string name;
    bool ok = false;
    const ui::TextureResType type = pictureOf(r_, o, "frame", "image", name, ok);
    if (!ok) return nullptr;
    ui::ImageView* view = ui::ImageView::create();
    // Without a name the view is left without a texture, which is not an error.
    if (view && !name.empty()) view->loadTexture(name, type);
    return view;
  }

  Node* button(const cJSON* o) {
    std::string normal, pressed, disabled;
    bool ok1 = false, ok2 = false, ok3 = false;
    // All three states are read before the results are tested; if several are bad, the reader
    // keeps the first message.
    const ui::TextureResType t1 = pictureOf(r_, o, "frame", "image", normal, ok1);
    const ui::TextureResType t2 = pictureOf(r_, o, "pressedFrame", "pressedImage", pressed, ok2);
    const ui::TextureResType t3 = pictureOf(r_, o, "disabledFrame", "disabledImage", disabled, ok3);
    if (!ok1 || !ok2 || !ok3) return nullptr;
    ui::Button* b = ui::Button::create();
    if (b == nullptr) return nullptr;
    // Empty names are passed on here, while image() and loadingBar() skip the load.
    b->loadTextureNormal(normal, t1);
    b->loadTexturePressed(pressed, t2);
    b->loadTextureDisabled(disabled, t3);
    return b;
  }

  Node* text(const cJSON* o) {
    std::string value, font, hAlign, vAlign;
    float fontSize = ui::kDefaultTextFontSize;
    Color4B color = Color4B::WHITE;
    Size area;
    if (!r_.text(o, "text", value) || !r_.text(o, "font", font) || !r_.number(o, "fontSize", fontSize) ||
        !r_.color(o, "textColor", color) || !r_.text(o, "hAlign", hAlign) || !r_.text(o, "vAlign", vAlign) ||
        !r_.size(o, "areaSize", area)) {
      return nullptr;
    }
    ui::Text* t = ui::Text::create(value, font, fontSize);
    if (t == nullptr) return nullptr;
    t->setTextColor(color);
    t->setTextHorizontalAlignment(hAlignOf(hAlign));
    t->setTextVerticalAlignment(vAlignOf(vAlign));
    // One positive axis is enough, so [200, 0] is passed on. An absent or all-zero area leaves the
    // text as created.
    if (area.width > 0 || area.height > 0) t->setTextAreaSize(area);
    return t;
  }

  Node* bitmapText(const cJSON* o) {
    std::string value, font;
    // Stays in force when the entry has no "glyphSize", as size() then writes the same value back.
    Size glyph = kDefaultGlyphSize;
    if (!r_.text(o, "text", value) || !r_.text(o, "font", font) || !r_.size(o, "glyphSize", glyph)) return nullptr;
    ui::TextBMFont* t = ui::TextBMFont::create(value, font);
    if (t) t->setGlyphSize(glyph);
    return t;
  }

  Node* label(const cJSON* o) {
    std::string value, font;
    float fontSize = ui::kDefaultTextFontSize;
    Color4B color = Color4B::WHITE;
    if (!r_.text(o, "text", value) || !r_.text(o, "font", font) || !r_.number(o, "fontSize", fontSize) ||
        !r_.color(o, "textColor", color)) {
      return nullptr;
    }
    Label* l = Label::createWithTTF(value, font, fontSize);
    if (l) l->setTextColor(color);
    return l;
  }

  Node* atlas(const cJSON* o) {
    // Digits are the usual content, so the map starts at "0" unless the entry says otherwise.
    std::string value, image, start = "0";
    Size cell;
    if (!r_.text(o, "text", value) || !r_.text(o, "image", image) || !r_.size(o, "cellSize", cell) ||
        !r_.text(o, "startChar", start)) {
      return nullptr;
    }
    // size() counts bytes, so a character outside ASCII, which takes two or more in UTF-8, is
    // refused as well.
    if (start.size() != 1) {
      r_.fail("'startChar' is not one character");
      return nullptr;
    }
    // Has to come before the casts below, which are undefined for a float beyond the int range.
    // Fractions are cut off by them: a cell 24.9 wide becomes 24.
    if (cell.width > kMaxAtlasCell || cell.height > kMaxAtlasCell) {
      r_.fail("'cellSize' is larger than any picture");
      return nullptr;
    }
    Label* l = Label::createWithCharMap(image, static_cast<int>(cell.width), static_cast<int>(cell.height),
                                        static_cast<unsigned char>(start[0]));
    if (l) l->setString(value);
    return l;
  }

  // Also the first step for scroll and list views, which hand in their own object. A null object
  // gives null back, so those callers need no check of their own after create().
  Node* panel(ui::Layout* p, const cJSON* o) {
    if (p == nullptr) return nullptr;
    Color3B background;
    int opacity = 255;
    bool clipping = false;
    if (!r_.color3(o, "backgroundColor", background) || !r_.integer(o, "backgroundOpacity", opacity) ||
        !r_.boolean(o, "clipping", clipping)) {
      return nullptr;
    }
    // The presence of the field decides, not its value, so a panel without "backgroundColor" keeps
    // the fill type it was created with, while the opacity is set in both cases.
    if (field(o, "backgroundColor")) {
      p->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
      p->setBackGroundColor(background);
    }
    p->setBackGroundColorOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)));
    p->setClippingEnabled(clipping);
    return p;
  }

  Node* scrollView(ui::ScrollView* view, const cJSON* o) {
    // Null means either that the view was not created or that a panel field was bad; in both cases
    // `view` must not be used further.
    if (panel(view, o) == nullptr) return nullptr;
    std::string direction;
    bool bounce = false;
    if (!r_.text(o, "direction", direction) || !r_.boolean(o, "bounce", bounce)) return nullptr;
    view->setDirection(directionOf(direction));
    view->setBounceEnabled(bounce);
    return view;
  }

  Node* listView(const cJSON* o) {
    ui::ListView* list = ui::ListView::create();
    // Runs the panel and scroll view steps on the list first. It also covers a list that was not
    // created, so `list` is not null below.
    if (scrollView(list, o) == nullptr) return nullptr;
    float margin = 0;
    if (!r_.number(o, "itemsMargin", margin)) return nullptr;
    list->setItemsMargin(margin);
    return list;
  }

  Node* loadingBar(const cJSON* o) {
    std::string name, direction;
    bool ok = false;
    const ui::TextureResType type = pictureOf(r_, o, "frame", "image", name, ok);
    // A bar without "percent" is full. For the direction, any word but "right" means LEFT.
    float percent = 100;
    if (!ok || !r_.number(o, "percent", percent) || !r_.text(o, "direction", direction)) return nullptr;
    ui::LoadingBar* bar = ui::LoadingBar::create();
    if (bar == nullptr) return nullptr;
    if (!name.empty()) bar->loadTexture(name, type);
    bar->setPercent(percent);
    bar->setDirection(direction == "right" ? ui::LoadingBar::Direction::RIGHT : ui::LoadingBar::Direction::LEFT);
    return bar;
  }

  Node* particle(const cJSON* o) {
    std::string plist;
    if (!r_.text(o, "plist", plist)) return nullptr;
    if (ParticleSystem* system = ParticleSystem::create(plist)) return system;
    // Not a failure, so the rest of the layout still loads. The entry's type is not "node", so it
    // ends the record even though a plain node is returned, and a later load tries the particle
    // file again.
    ENGINE_LOG_WARN("layout: particle file '%s' missing; an empty node stands in", plist.c_str());
    return Node::create();
  }

  // The fields every kind has, then the widget flags.
  bool common(Node* node, const cJSON* o, bool plain, const std::string& name) {
    CommonSettings settings;
    if (!readCommon(r_, o, name, settings)) return false;
    // Appended before the children are built, which gives the parent-first order that
    // buildPlainEntry relies on. The child count starts at 0 and is raised by children().
    if (record_ != nullptr) record_->entries.push_back(PlainEntry{settings, 0});
    // Sprites belong here too, since their picture gives the size. Image views, buttons and
    // loading bars do not, so they take the size from the entry.
    const bool sizedByText = !plain && (dynamic_cast<ui::Text*>(node) || dynamic_cast<ui::TextBMFont*>(node) ||
                                        dynamic_cast<Label*>(node) || dynamic_cast<Sprite*>(node));
    applyCommon(node, settings, sizedByText);
    if (plain) return true;
    if (auto* widget = dynamic_cast<ui::Widget*>(node)) return widgetFlags(widget, o);
    return true;
  }

  // After the scroll view's own size, so that the inner container covers it.
  bool innerSize(Node* node, const cJSON* o) {
    auto* view = dynamic_cast<ui::ScrollView*>(node);
    // The field is ignored without an error on nodes that are not scroll views.
    if (view == nullptr || field(o, "innerSize") == nullptr) return true;
    Size inner;
    if (!r_.size(o, "innerSize", inner)) return false;
    view->setInnerContainerSize(inner);
    return true;
  }

  bool widgetFlags(ui::Widget* w, const cJSON* o) {
    // Starts from the widget's own flags, so absent fields keep them. All four are read before the
    // first setter, so a bad flag changes nothing on the widget.
    bool touch = w->isTouchEnabled(), swallow = w->isSwallowTouches(), enabled = w->isEnabled(), bright = w->isBright();
    if (!r_.boolean(o, "touchEnabled", touch) || !r_.boolean(o, "swallow", swallow) ||
        !r_.boolean(o, "enabled", enabled) || !r_.boolean(o, "bright", bright)) {
      return false;
    }
    w->setSwallowTouches(swallow);
    w->setTouchEnabled(touch);
    w->setEnabled(enabled);
    w->setBright(bright);
    return true;
  }

  // `entry` is the node's place in the record, while there is one.
  bool children(Node* node, const cJSON* o, int depth, std::size_t entry) {
    const cJSON* list = field(o, "children");
    if (list == nullptr) return true;
    if (!cJSON_IsArray(list)) return r_.fail("'children' is not a list");
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, list) {
      Node* child = build(item, depth + 1);
      // One invalid child makes its parent invalid too, and so on up to the root.
      if (child == nullptr) return false;
      node->addChild(child, child->getLocalZOrder());
      // The record is tested after build(), because a child of another kind may just have ended
      // it. The entry is reached by index since building the child can grow the vector, which
      // would invalidate a reference.
      if (record_ != nullptr) ++record_->entries[entry].children;
    }
    // A list view places its items once they all arrived.
    if (auto* listView = dynamic_cast<ui::ListView*>(node)) listView->doLayout();
    return true;
  }

  Reader& r_;
  // Not owned. Set to null for good at the first node that is not plain.
  PlainTree* record_;
};

bool readKey(Reader& r, TimelineProperty property, const cJSON* pair, TimelineKey& key) {
  if (!cJSON_IsArray(pair) || cJSON_GetArraySize(pair) != 2 || !isIntegral(cJSON_GetArrayItem(pair, 0))) {
    return r.fail("a key is not [frame, value]");
  }
  // The frame is clamped, not refused: -5 becomes 0. Keys can therefore end up on the same frame,
  // which the stable sort in readTrack allows for.
  key.frame = std::clamp(static_cast<int>(cJSON_GetArrayItem(pair, 0)->valuedouble), 0, kMaxFrame);
  const cJSON* value = cJSON_GetArrayItem(pair, 1);
  int count = 0;
  switch (property) {
    case TimelineProperty::Position: return r.numbers(value, "position", key.values, 2, 2, count);
    case TimelineProperty::Scale:
      if (isFiniteNumber(value)) {
        // A single number scales both axes: 2 is stored as (2, 2), the same as [2, 2].
        key.values[0] = key.values[1] = static_cast<float>(value->valuedouble);
        return true;
      }
      return r.numbers(value, "scale", key.values, 2, 2, count);
    case TimelineProperty::Rotation:
    case TimelineProperty::Opacity:
      if (!isFiniteNumber(value)) return r.fail("a key value is not a number");
      key.values[0] = static_cast<float>(value->valuedouble);
      return true;
    case TimelineProperty::Color: return r.numbers(value, "color", key.values, 3, 3, count);
    case TimelineProperty::Visible:
      if (!cJSON_IsBool(value)) return r.fail("a visibility key is not true or false");
      key.flag = cJSON_IsTrue(value);
      return true;
    case TimelineProperty::Frame:
      if (!cJSON_IsString(value)) return r.fail("a frame key is not a name");
      key.text = value->valuestring;
      return true;
  }
  return false;
}

// The match is exact, including case. `out` is left as it was when the name is unknown.
bool propertyOf(const std::string& name, TimelineProperty& out) {
  static const struct {
    const char* name;
    TimelineProperty property;
  } kProperties[] = {
      {"position", TimelineProperty::Position}, {"scale", TimelineProperty::Scale},
      {"rotation", TimelineProperty::Rotation}, {"opacity", TimelineProperty::Opacity},
      {"color", TimelineProperty::Color},       {"visible", TimelineProperty::Visible},
      {"frame", TimelineProperty::Frame},
  };
  for (const auto& p : kProperties) {
    if (name == p.name) {
      out = p.property;
      return true;
    }
  }
  return false;
}

std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // Empty parts and "." are skipped, so "a//./b/" gives "a" and "b", and an empty path or "."
    // gives an empty list. ".." has no special meaning and is kept as a name.
    if (!part.empty() && part != ".") parts.push_back(part);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return parts;
}

// One track, or nothing (logged) when it is unusable; the rest of the timeline still loads.
std::optional<TimelineTrack> readTrack(const cJSON* entry, const std::string& file) {
  // A reader of its own for each track, so the error of a dropped track does not carry over to the
  // next one.
  Reader r;
  TimelineTrack track;
  std::string path, property;
  const cJSON* keys = field(entry, "keys");
  if (!cJSON_IsObject(entry) || !r.text(entry, "path", path) || !r.text(entry, "property", property)) {
    // An empty error means the object test failed, since the two text reads were then not reached.
    ENGINE_LOG_WARN("layout '%s': a track is dropped: %s", file.c_str(),
                    r.error().empty() ? "not an object" : r.error().c_str());
    return std::nullopt;
  }
  if (!propertyOf(property, track.property) || !cJSON_IsArray(keys) || cJSON_GetArraySize(keys) == 0 ||
      cJSON_GetArraySize(keys) > kMaxTrackKeys) {
    ENGINE_LOG_WARN("layout '%s': track '%s' %s is dropped: unknown property or no keys", file.c_str(), path.c_str(),
                    property.c_str());
    return std::nullopt;
  }
  track.path = splitPath(path);
  const cJSON* pair = nullptr;
  cJSON_ArrayForEach(pair, keys) {
    TimelineKey key;
    if (!readKey(r, track.property, pair, key)) {
      ENGINE_LOG_WARN("layout '%s': track '%s' %s is dropped: %s", file.c_str(), path.c_str(), property.c_str(),
                      r.error().c_str());
      return std::nullopt;
    }
    track.keys.push_back(std::move(key));
  }
  // Puts the keys in frame order whatever the order in the file. Keys on one frame stay in file
  // order: 10, 0, 10 becomes 0, first 10, second 10.
  std::stable_sort(track.keys.begin(), track.keys.end(),
                   [](const TimelineKey& a, const TimelineKey& b) { return a.frame < b.frame; });
  return track;
}

bool readFile(const std::string& file, std::string& text) {
  if (FileUtils::getInstance()->getStringFromFile(file, text)) return true;
  ENGINE_LOG_WARN("layout: cannot read '%s'", file.c_str());
  return false;
}

// The node tree of a parsed layout document, autoreleased; null (logged) when invalid.
// With a record, the settings of a tree of plain nodes are written into it; it
// is left empty when the tree holds another kind or is invalid.
Node* buildTree(const cJSON* doc, const std::string& name, PlainTree* record = nullptr) {
  const cJSON* root = field(doc, "root");
  if (!cJSON_IsObject(root)) {
    ENGINE_LOG_WARN("layout: '%s' has no root node", name.c_str());
    return nullptr;
  }
  const cJSON* sheets = field(doc, "spriteSheets");
  if (sheets && !cJSON_IsArray(sheets)) {
    ENGINE_LOG_WARN("layout: '%s': 'spriteSheets' is not a list", name.c_str());
    return nullptr;
  }
  const cJSON* sheet = nullptr;
  // The sheets are loaded before the tree is built, so that sprites can find their frames by name.
  // A missing list gives no rounds, and an item that is not a string is skipped without a message.
  cJSON_ArrayForEach(sheet, sheets) {
    if (!cJSON_IsString(sheet)) continue;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet->valuestring);
    if (record != nullptr) record->sheets.emplace_back(sheet->valuestring);
  }
  Reader reader;
  TreeBuilder builder(reader, record);
  Node* node = builder.build(root, 1);
  // Any reported error rejects the tree, even if a node came back.
  if (node == nullptr || !reader.error().empty()) {
    ENGINE_LOG_WARN("layout: '%s' is invalid: %s", name.c_str(), reader.error().c_str());
    // An empty record is the sign for createNode not to keep it. Clearing it also removes entries
    // and sheets written before the failure.
    if (record != nullptr) *record = PlainTree{};
    return nullptr;
  }
  if (record != nullptr && !builder.recordedWholeTree()) *record = PlainTree{};
  return node;
}

// The timeline of a parsed layout document; null (logged) when it is malformed.
std::shared_ptr<const TimelineData> readTimeline(const cJSON* doc, const std::string& name) {
  auto data = std::make_shared<TimelineData>();
  const cJSON* timeline = field(doc, "timeline");
  // A document without a timeline is valid and gets empty data; null is kept for a malformed one.
  if (timeline == nullptr) return data;
  Reader r;
  const cJSON* tracks = field(timeline, "tracks");
  // An absent duration passes with the default of the data. A negative one is refused, while one
  // above kMaxFrame is lowered to it below.
  if (!cJSON_IsObject(timeline) || !r.integer(timeline, "duration", data->duration) || data->duration < 0 ||
      (tracks && !cJSON_IsArray(tracks))) {
    ENGINE_LOG_WARN("layout: '%s' has a malformed timeline", name.c_str());
    return nullptr;
  }
  data->duration = std::min(data->duration, kMaxFrame);
  const cJSON* entry = nullptr;
  cJSON_ArrayForEach(entry, tracks) {
    // A dropped track has already been logged by readTrack and does not affect the others.
    if (std::optional<TimelineTrack> track = readTrack(entry, name)) data->tracks.push_back(std::move(*track));
  }
  return data;
}

// The parsed text; null (logged) when it is not a JSON object.
JsonDocument parseLayoutText(const std::string& text, const std::string& name) {
  JsonDocument doc = parseJson(text);
  // A document whose top level is a list or a single value parses but is refused here, since the
  // readers look fields up by name.
  if (doc && cJSON_IsObject(doc.get())) return doc;
  ENGINE_LOG_WARN("layout: '%s' is not a JSON object", name.c_str());
  return JsonDocument(nullptr, &cJSON_Delete);
}

// The entry at `at` and its subtree, as buildTree makes a plain node of it; moves `at` past them.
Node* buildPlainEntry(const PlainTree& tree, std::size_t& at) {
  // `at` is shared by the whole recursion. For root 2, A 1, B 0, C 0, root takes index 0, A takes
  // 1 and its child B takes 2, so the second round of root's loop starts at C, index 3.
  const PlainEntry& entry = tree.entries[at++];
  Node* node = Node::create();
  if (node == nullptr) return nullptr;
  applyCommon(node, entry.settings, false);
  for (int i = 0; i < entry.children; ++i) {
    Node* child = buildPlainEntry(tree, at);
    if (child == nullptr) return nullptr;
    node->addChild(child, child->getLocalZOrder());
  }
  return node;
}

// The same tree as buildTree gives for the document the plain tree was read from.
Node* buildPlainTree(const PlainTree& tree, const std::string& name) {
  // Loaded again on each rebuild, in document order, as buildTree does.
  for (const std::string& sheet : tree.sheets) SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  std::size_t at = 0;
  Node* node = buildPlainEntry(tree, at);
  if (node == nullptr) ENGINE_LOG_WARN("layout: '%s' is invalid: ", name.c_str());
  return node;
}

// A layout file read and parsed once: its JSON tree, which every later load of
// the name builds its nodes from, and its timeline once one was asked for.
struct ParsedLayout {
  JsonDocument doc{nullptr, &cJSON_Delete};
  // Guards `timeline` alone; `plain` is covered by firstBuild, and `doc` is set before the layout
  // is shared.
  std::mutex timelineMutex;
  // Null until it is asked for, and still null after a malformed timeline, which is then read and
  // logged again on the next request.
  std::shared_ptr<const TimelineData> timeline;
  // The first build of a tree of plain nodes writes down their settings, so later loads read no JSON.
  std::once_flag firstBuild;
  // Written inside firstBuild and not changed afterwards, so later loads read it without a lock.
  // Null when the tree holds another kind of node or is invalid.
  std::unique_ptr<PlainTree> plain;
};

// Parsed layouts by file name. Files that do not read or parse are not kept,
// so each load logs them again.
KeptByName<ParsedLayout>& parsedLayouts() {
  static KeptByName<ParsedLayout> layouts;
  return layouts;
}

// The file's parsed layout; null (logged) when it does not read or is not a JSON object.
std::shared_ptr<ParsedLayout> parsedLayout(const std::string& file) {
  if (std::shared_ptr<ParsedLayout> kept = parsedLayouts().find(file)) return kept;
  // Taken before the file is read and handed to keep() after parsing, so the number belongs to the
  // time before the read. Keep this order.
  const std::uint64_t clearings = KeptByName<ParsedLayout>::clearingsNow();
  std::string text;
  if (!readFile(file, text)) return nullptr;
  auto parsed = std::make_shared<ParsedLayout>();
  parsed->doc = parseLayoutText(text, file);
  if (!parsed->doc) return nullptr;
  // No lock is held between find() and here, so two callers that both miss can each read the file;
  // each returns the layout it parsed itself.
  parsedLayouts().keep(file, clearings, parsed);
  return parsed;
}

// The timeline of a parsed layout, read from its tree on first use.
std::shared_ptr<const TimelineData> timelineOf(ParsedLayout& parsed, const std::string& file) {
  // Held while the timeline is read, so callers arriving together wait and then share one result.
  const std::lock_guard<std::mutex> lock(parsed.timelineMutex);
  if (parsed.timeline == nullptr) parsed.timeline = readTimeline(parsed.doc.get(), file);
  return parsed.timeline;
}

}  // namespace

Node* LayoutReader::createNode(const std::string& file) {
  // Holding the shared pointer keeps the layout alive for the whole build.
  const std::shared_ptr<ParsedLayout> parsed = parsedLayout(file);
  if (parsed == nullptr) return nullptr;
  Node* first = nullptr;
  bool builtFirst = false;
  // The first caller gets its own node out of the same pass that fills the record, and callers
  // arriving meanwhile wait until `plain` is settled.
  std::call_once(parsed->firstBuild, [&] {
    auto record = std::make_unique<PlainTree>();
    first = buildTree(parsed->doc.get(), file, record.get());
    builtFirst = true;
    if (!record->entries.empty()) parsed->plain = std::move(record);
  });
  // Tests the flag and not the pointer: a failed first build gives null and must not be tried a
  // second time in the same call.
  if (builtFirst) return first;
  if (parsed->plain != nullptr) return buildPlainTree(*parsed->plain, file);
  // Reached by later loads of trees with other kinds of nodes, and of invalid ones, which are
  // logged again each time.
  return buildTree(parsed->doc.get(), file);
}

// Parses on each call and keeps nothing. `name` serves only for the log lines.
Node* LayoutReader::createNodeFromText(const std::string& text, const std::string& name) {
  const JsonDocument doc = parseLayoutText(text, name);
  return doc ? buildTree(doc.get(), name) : nullptr;
}

Timeline* LayoutReader::createTimeline(const std::string& file) {
  const std::shared_ptr<ParsedLayout> parsed = parsedLayout(file);
  if (parsed == nullptr) return nullptr;
  // The data is const and shared, so timelines made from one file use the same tracks.
  std::shared_ptr<const TimelineData> data = timelineOf(*parsed, file);
  return data ? Timeline::create(std::move(data)) : nullptr;
}

// The result owns its data and does not depend on the parsed document, which is freed on return.
std::shared_ptr<const TimelineData> LayoutReader::readTimelineData(const std::string& text, const std::string& name) {
  const JsonDocument doc = parseLayoutText(text, name);
  return doc ? readTimeline(doc.get(), name) : nullptr;
}

}  // namespace engine
