// Node makers shared by the bubble looks: layouts by name-table slot, their
// timelines run on the node, skeletons with the atlas beside the skeleton file,
// and text set on whichever text node a layout holds. Every maker returns a
// fresh autoreleased node (or null when the asset is missing) for the caller to add.
#pragma once

#include <string>

namespace engine {
class Node;
class Timeline;
class SkeletonAnimation;
}  // namespace engine

// Name-table slots of the overlays that both the look and the state operations find by name.
inline constexpr int kSlotRidingTibboName = 32;
inline constexpr int kSlotShieldName = 34;
// The cover layout's timeline: it grows to the first stage by this frame, then to the second.
inline constexpr int kCoverFirstStageFrame = 20;
inline constexpr int kCoverSecondStageFrame = 40;

// The time scale drawn for a skeleton overlay so that neighbours do not move in step: 0.95, 1.0 or 1.05.
float drawOverlayTimeScale();

// The root node of the layout whose path name-table slot `slot` holds; null when missing.
engine::Node* createSlotLayout(int slot);
// The timeline of that layout, not bound to any node; null when missing.
engine::Timeline* createSlotLayoutTimeline(int slot);
// The timeline of that layout, already run on node (not yet played); null when missing.
engine::Timeline* runSlotLayoutTimeline(int slot, engine::Node* node);
// A skeleton from "<base>.skel" and "<base>.atlas", at scale 1; null when missing.
engine::SkeletonAnimation* createBubbleSkeleton(const std::string& base);
// The same from a skeleton file and an atlas file given in full.
engine::SkeletonAnimation* createBubbleSkeleton(const std::string& skeletonFile, const std::string& atlasFile);
// Sets the text of a text widget, bitmap-font text or label; other nodes and null are left alone.
void setNodeText(engine::Node* node, const std::string& text);
// The direct child named by name-table slot `slot`, or null.
engine::Node* childBySlot(const engine::Node* parent, int slot);
