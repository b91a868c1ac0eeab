// Layout, timeline, skeleton and text helpers of the bubble looks.
#include "game/bubbles/bubble_nodes.h"

#include "engine/labels/label.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/random.h"
#include "engine/ui/text.h"
#include "engine/ui/text_bmfont.h"
#include "game/core/name_table.h"

namespace {

constexpr float kBubbleSkeletonScale = 1.0f;

}  // namespace

// The remainder 0, 1 or 2 picks the step: a remainder of 2 gives 2 * 0.05 + 0.95 = 1.05.
float drawOverlayTimeScale() { return static_cast<float>(engine::Random::next() % 3) * 0.05f + 0.95f; }

engine::Node* createSlotLayout(int slot) {
  const std::string path = getNameById(slot);
  // A slot without a name ends here as null, so the layout reader is never asked for an empty
  // path.
  return path.empty() ? nullptr : engine::LayoutReader::createNode(path);
}

engine::Timeline* createSlotLayoutTimeline(int slot) {
  const std::string path = getNameById(slot);
  return path.empty() ? nullptr : engine::LayoutReader::createTimeline(path);
}

engine::Timeline* runSlotLayoutTimeline(int slot, engine::Node* node) {
  // The node is tested before the timeline is made, so a null node costs no layout read.
  if (node == nullptr) return nullptr;
  engine::Timeline* timeline = createSlotLayoutTimeline(slot);
  // This only ties the timeline to the node; the caller still has to call play with its frame
  // range.
  if (timeline != nullptr) timeline->runOn(node);
  return timeline;
}

engine::SkeletonAnimation* createBubbleSkeleton(const std::string& base) {
  // The extensions are appended here, so base must come without one.
  return createBubbleSkeleton(base + ".skel", base + ".atlas");
}

engine::SkeletonAnimation* createBubbleSkeleton(const std::string& skeletonFile, const std::string& atlasFile) {
  return engine::SkeletonAnimation::createWithFile(skeletonFile, atlasFile, kBubbleSkeletonScale);
}

void setNodeText(engine::Node* node, const std::string& text) {
  // The casts are tried in turn and the first match takes the text. A null node fails all three
  // casts, as does a node of another class, and nothing happens.
  if (auto* widget = dynamic_cast<engine::ui::Text*>(node))
    widget->setString(text);
  else if (auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(node))
    bitmap->setString(text);
  else if (auto* label = dynamic_cast<engine::Label*>(node))
    label->setString(text);
}

// An empty slot names nothing; it must not find the many children without a name.
engine::Node* childBySlot(const engine::Node* parent, int slot) {
  if (parent == nullptr) return nullptr;
  const std::string name = getNameById(slot);
  return name.empty() ? nullptr : parent->getChildByName(name);
}
